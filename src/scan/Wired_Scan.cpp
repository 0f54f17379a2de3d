/*
 * Runs a wired scan as a state machine that its owner drives by calling Step until Done. Set-up
 * leads to either the primary or the secondary branch, and both end in the closing states. A
 * request and the wait for its answer are two states, so no call blocks. Long frames pass through
 * Read_Telegram and Add_Wired_Answer to the sink; Num_Frame_Read and Index_Device carry a meter's
 * chain of telegrams from one request to the next and must be reset before another meter is asked.
 */
#include "scan/Wired_Scan.h"

#include "scan/Scan_Frames.h"

namespace {

uint32_t Le32(const QByteArray& f, qsizetype at)
{
    // The low byte comes first in the frame, so the loop starts at the last one: bytes 78 56 34 12
    // give 0x12345678.
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = v << 8 | static_cast<uint8_t>(f[at + i]);
    return v;
}

// The cast keeps bytes from 0x80 up from turning negative where char is signed: 0xFD gives 253,
// not -3.
uint8_t Byte_At(const QByteArray& f, qsizetype at) { return static_cast<uint8_t>(f[at]); }

}  // namespace

Wired_Scan::Wired_Scan(const Wired_Scan_Params& params, const Scan_Timing& timing, Scan_Link& link, Scan_Flags& flags,
                       Scan_Report_Sink& sink)
    : P(params), T(timing), Link(link), Flags(flags), Sink(sink)
{
    // Keeps the addresses asked within 0 to 250, so that the later casts to uint8_t lose nothing:
    // 0 to 300 becomes 0 to 250. A first address above the last is left as it is; the scan then
    // closes without asking a single address.
    if (P.First_Address < 0)
        P.First_Address = 0;
    if (P.Last_Address > 250)
        P.Last_Address = 250;
}

int Wired_Scan::Short_Timeout() const { return T.Short_Timeout(P.Baudrate, P.Remote_Timeout); }

int Wired_Scan::Req_UD2_Timeout() const { return T.Req_UD2_Timeout(P.Baudrate, P.Remote_Timeout); }

int Wired_Scan::Gateway_Timeout() const { return T.Gateway_Timeout(P.Remote_Timeout); }

void Wired_Scan::Step()
{
    if (Finished)
        return;
    if (State < Closing && Flags.Abort_Scan.load()) {
        // Drops a request still waiting for its pause, so that it does not go out during the
        // closing sequence.
        Pausing = false;
        Result_Kept.Aborted = true;
        State = Closing;
    }
    if (Pausing) {
        if (Link.Now() - Pause_Start < static_cast<uint32_t>(Pause_Ms))
            return;
        Pausing = false;
        Send(Pending, Pending_Timeout, Pending_Next);
        return;
    }
    Run_State();
}

void Wired_Scan::Send(const QByteArray& bytes, int timeout_ms, State_Id next)
{
    Link.Send(bytes, timeout_ms);
    State = next;
}

void Wired_Scan::Pause_Then_Send(int pause_ms, const QByteArray& bytes, int timeout_ms, State_Id next)
{
    if (pause_ms <= 0) {
        Send(bytes, timeout_ms, next);
        return;
    }
    // State stays on the requesting state during the pause, and Pausing keeps Step from running
    // that state again. Without it Secondary_Level, for one, would count its digit up at every
    // step of the pause.
    Pausing = true;
    Pause_Start = Link.Now();
    Pause_Ms = pause_ms;
    Pending = bytes;
    Pending_Timeout = timeout_ms;
    Pending_Next = next;
}

void Wired_Scan::Go(State_Id next) { State = next; }

void Wired_Scan::Fail()
{
    // The closing states do not store the result again, so this value stands until Closed reads
    // it. Going through them also takes the converter out of the analyzer mode after a failure.
    Flags.Result.store(Result_Failed);
    Go(Closing);
}

void Wired_Scan::Report(int kind, uint32_t address, int found) { Sink.Progress({kind, address, found, Scan_Kind()}); }

// Reads the header at fixed positions 4 to 16, so a frame must have passed Is_Valid_Long_Frame
// before it comes here.
bool Wired_Scan::Add_Wired_Answer(const QByteArray& frame)
{
    Wired_Telegram t;
    // The primary scan resets both values for each address, the secondary search only
    // Num_Frame_Read, so either one marks the first telegram of a meter.
    t.New_Meter = Num_Frame_Read == 0 || Index_Device < 0;
    // The count before the increment is the index: the third meter gets index 2 and Meters becomes
    // 3.
    if (t.New_Meter)
        Index_Device = Meters++;
    t.Meter_Index = Index_Device;
    t.Telegram_Number = Num_Frame_Read;
    t.C_Field = Byte_At(frame, 4);
    t.Primary_Address = Byte_At(frame, 5);
    t.CI_Field = Byte_At(frame, 6);
    t.Identification = Le32(frame, 7);
    // Low byte first again: 0x24 followed by 0x23 gives 0x2324.
    t.Manufacturer = static_cast<uint16_t>(Byte_At(frame, 11) | Byte_At(frame, 12) << 8);
    t.Version = Byte_At(frame, 13);
    t.Medium = Byte_At(frame, 14);
    t.Access_Number = Byte_At(frame, 15);
    t.Status = Byte_At(frame, 16);
    t.Frame = frame;
    t.More_Records = Telegram_Announces_More(t);
    if (t.New_Meter)
        Meter_Identification = t.Identification;
    ++Result_Kept.Telegrams;
    Result_Kept.Meters = Meters;
    Sink.Telegram(t);
    // Num_Frame_Read is still the zero-based number of this telegram, which is why it grows only
    // afterwards. With Cut_After 3 the telegrams 0, 1 and 2 are taken and number 2 is the last;
    // with 1 the first telegram ends the chain.
    const bool last = !t.More_Records || Num_Frame_Read >= P.Cut_After - 1 || Flags.Stop_Scan.load();
    ++Num_Frame_Read;
    return last;
}

void Wired_Scan::Wait_Answer(bool ack_only, State_Id next)
{
    // with ack_only any other answer waits for the time-out
    while (Link.Answer_Arrived()) {
        // Take_Answer stands first in the test so that the answer leaves the queue in both modes;
        // otherwise the loop would meet it again.
        if (Is_Single_Ack(Link.Take_Answer()) || !ack_only) {
            Go(next);
            return;
        }
    }
    // Silence is no error here: the time-out leads to the same state as an answer, so a meter that
    // does not acknowledge a reset is still asked for its data.
    if (Link.TimeOut_Expired())
        Go(next);
}

void Wired_Scan::Gateway_Wait(const QByteArray& expected, State_Id next)
{
    // The two waiting states of the set-up share this method, and State tells which command the
    // error text must name.
    const QString command =
        State == Wait_Analyzer_Enabled ? QStringLiteral("the analyzer mode") : QStringLiteral("the line parameters");
    if (Link.Answer_Arrived()) {
        if (Link.Take_Answer() == expected) {
            Go(next);
        } else {
            Result_Kept.Error = QStringLiteral("The converter answered %1 with another text.").arg(command);
            Fail();
        }
        return;
    }
    if (Link.TimeOut_Expired()) {
        Result_Kept.Error = QStringLiteral("The converter did not answer %1.").arg(command);
        Fail();
    }
}

void Wired_Scan::Secondary_Level(int level)
{
    const int l = First_Digit + 2 * level;
    if (Flags.Stop_Scan.load()) {
        Go(Closing);
        return;
    }
    // Index holds the digits tried so far, -1 for those not set. At level 1, {1, 2, -1, ...}
    // becomes {1, 3, -1, ...}. The deeper digits go back to -1 so that a later descent starts them
    // at 0.
    ++Index[level];
    for (int d = level + 1; d < 8; ++d)
        Index[d] = -1;
    // Past 9 the digit is used up and the level above counts on: state 112 (level 2) goes back to
    // 110 (level 1). At level 0 the whole address range has been searched, and only there does the
    // secondary search enable the finished report.
    if (Index[level] > 9) {
        if (level == 0) {
            Type_To_Send_In_Last_Step = 2;
            Enable_Send_In_Last_Step = true;
            Go(Closing);
        } else {
            Go(l - 2);
        }
        return;
    }
    // The answer state directly follows its select state: 108 sends, 109 waits.
    Pause_Then_Send(T.Pause_Secondary_Ms, Build_Select_Secondary(Index, P.Fix_C_Field, P.Fix_C_Field_Value),
                    Short_Timeout(), static_cast<State_Id>(l + 1));
}

void Wired_Scan::Secondary_Answer(int level)
{
    const int l = First_Digit + 2 * level;
    if (Link.Answer_Arrived()) {
        const QByteArray a = Link.Take_Answer();
        // Several meters can acknowledge at the same moment and still look like one E5. The data
        // request settles it: a damaged telegram there sends the search one digit deeper.
        if (Is_Single_Ack(a)) {
            Num_Frame_Read = 0;
            // After the meter is read the search resumes at this same level, whose select state
            // counts on to the next value.
            Sec_Add_Next_Step = static_cast<State_Id>(l);
            Go(Secondary_REQ_UD2);
        } else if (a == Gateway_Text::No_Slave()) {
            Go(l);
        } else {
            // At the eighth digit (122) there is no deeper level, so its next value is tried
            // instead.
            Go(l < Last_Digit ? l + 2 : Last_Digit);  // several meters answered: one digit deeper
        }
        return;
    }
    if (Link.TimeOut_Expired())
        Go(l);
}

void Wired_Scan::Run_State()
{
    switch (State) {
    case Start:
    case Wait_Analyzer_Enabled:
    case Line_Parameters:
    case Wait_Line_Parameters:
        Run_Setup();
        break;
    // The cases above have taken 300 and 301, so plain ranges are enough here: 200 to 203 close,
    // 100 to 125 search by secondary address, the values left below 100 scan by primary address.
    default:
        if (State >= Closing && State <= Closed)
            Run_Closing();
        else if (State >= Secondary_Start && State < Closing)
            Run_Secondary();
        else if (State < Secondary_Start)
            Run_Primary();
        else
            Fail();
        break;
    }
}

void Wired_Scan::Run_Setup()
{
    const bool serial = Link.Is_Serial();
    switch (State) {
    case Start:
        Enable_Send_In_Last_Step = false;
        Flags.Result.store(Result_Normal);
        Sink.Phase(Scan_Phase::Opening);
        // A serial link has no converter to switch over, so the scan begins at once.
        if (serial)
            Go(After_Setup());
        else
            Send(Gateway_Text::Enable_Analyzer, Gateway_Timeout(), Wait_Analyzer_Enabled);
        break;
    case Wait_Analyzer_Enabled:
        ID_Dev_Primary = -1;
        Gateway_Wait(Gateway_Text::Analyzer_Enabled(), Line_Parameters);
        break;
    case Line_Parameters:
        Flags.Result.store(Result_Normal);
        if (serial)
            Go(After_Setup());
        else
            Send(Build_Gateway_Serial_Params(P.Baudrate, P.Parity), Gateway_Timeout(), Wait_Line_Parameters);
        break;
    case Wait_Line_Parameters:
        Gateway_Wait(Gateway_Text::Done(), After_Setup());
        break;
    default:
        Fail();
        break;
    }
}

Wired_Scan::Telegram_Answer Wired_Scan::Read_Telegram(int address)
{
    // Goes through the waiting answers until one decides the outcome. Those passed over neither
    // end the wait nor count as damage.
    while (Link.Answer_Arrived()) {
        const QByteArray a = Link.Take_Answer();
        if (Is_Valid_Long_Frame(a)) {
            // An address of -1 turns the check off: a selected meter answers with its own primary
            // address, which the secondary search does not know.
            if (address >= 0 && Byte_At(a, 5) != address)
                continue;  // a late answer to an earlier request: not ours
            return Add_Wired_Answer(a) ? Telegram_Answer::Last : Telegram_Answer::More;
        }
        if (!Is_Stray_Datagram(a))
            return Telegram_Answer::Damaged;
    }
    // The time-out counts only once no answer is left, so a telegram that arrived in time is not
    // lost to a late step.
    return Link.TimeOut_Expired() ? Telegram_Answer::Timed_Out : Telegram_Answer::Waiting;
}

void Wired_Scan::Primary_Telegram()
{
    ID_Dev_Found = false;
    const auto address = static_cast<uint32_t>(ID_Dev_Primary);
    switch (Read_Telegram(ID_Dev_Primary)) {
    case Telegram_Answer::Last:
        ID_Dev_Found = true;
        Report(2, address, 1);
        Go(Primary_Next_Address);
        break;
    case Telegram_Answer::More:
        // Goes straight back to the request: passing through Primary_Next_Address would reset
        // Num_Frame_Read and move on to another address.
        Go(Primary_REQ_UD2);
        break;
    case Telegram_Answer::Damaged:  // or several meters at once
    case Telegram_Answer::Timed_Out:
        // A chain that breaks after its first telegram also ends here; what the sink already got
        // stays with it.
        Report(2, address, 0);
        Go(Primary_Next_Address);
        break;
    case Telegram_Answer::Waiting:
        break;
    }
}

void Wired_Scan::Run_Primary()
{
    switch (State) {
    case Primary_Start:
        Sink.Phase(Scan_Phase::Scanning);
        // One below the first address, because Primary_Next_Address counts up before it asks: a
        // scan from 5 starts at 4.
        ID_Dev_Primary = P.First_Address - 1;
        Report(1, 0, 0);
        Pause_Then_Send(T.Pause_Primary_Ms, Build_SND_NKE(Broadcast_Address), Short_Timeout(), Primary_Wait_Broadcast);
        break;
    case Primary_Wait_Broadcast:
        Wait_Answer(false, Primary_Next_Address);
        break;
    case Primary_Next_Address:
        // With both reset, the first telegram of the next address opens a new meter instead of
        // adding to the previous one, and its first REQ_UD2 is built with number 0.
        Num_Frame_Read = 0;
        Index_Device = -1;
        ++ID_Dev_Primary;
        if (ID_Dev_Primary <= P.Last_Address && !Flags.Stop_Scan.load()) {
            // The optional requests keep a fixed order: application reset, SND_NKE, REQ_UD2. The
            // wait states choose among the later ones in the same way.
            Go(P.App_Reset ? Primary_App_Reset : P.SND_NKE ? Primary_SND_NKE : Primary_REQ_UD2);
        } else {
            // Stop ends the address range here too, so a stopped primary scan still gives its
            // finished report.
            Type_To_Send_In_Last_Step = 1;
            Enable_Send_In_Last_Step = true;
            Flags.Result.store(Result_Normal);
            Go(Closing);
        }
        break;
    case Primary_App_Reset:
        Pause_Then_Send(
            T.Pause_Primary_Ms,
            Build_App_Reset(static_cast<uint8_t>(ID_Dev_Primary), P.App_Reset_Byte, P.Fix_C_Field, P.Fix_C_Field_Value),
            Short_Timeout(), Primary_Wait_App_Reset);
        break;
    case Primary_Wait_App_Reset:
        Wait_Answer(true, P.SND_NKE ? Primary_SND_NKE : Primary_REQ_UD2);
        break;
    case Primary_SND_NKE:
        Pause_Then_Send(T.Pause_Primary_Ms, Build_SND_NKE(static_cast<uint8_t>(ID_Dev_Primary)), Short_Timeout(),
                        Primary_Wait_SND_NKE);
        break;
    case Primary_Wait_SND_NKE:
        Wait_Answer(true, Primary_REQ_UD2);
        break;
    case Primary_REQ_UD2:
        Pause_Then_Send(
            T.Pause_Primary_Ms,
            Build_REQ_UD2(static_cast<uint8_t>(ID_Dev_Primary), Num_Frame_Read, P.Fix_C_Field, P.Fix_C_Field_Value),
            Req_UD2_Timeout(), Primary_Wait_Telegram);
        break;
    case Primary_Wait_Telegram:
        Primary_Telegram();
        break;
    default:
        Fail();
        break;
    }
}

void Wired_Scan::Secondary_Telegram()
{
    ID_Dev_Found = false;
    switch (Read_Telegram(-1)) {
    case Telegram_Answer::Last:
        ID_Dev_Found = true;
        // Meter_Identification was kept from the meter's first telegram, so the report names the
        // meter by that one even when a later telegram ended the chain.
        Report(2, Meter_Identification, 1);
        Go(Sec_Add_Next_Step);
        break;
    case Telegram_Answer::More:
        Go(Secondary_REQ_UD2);
        break;
    case Telegram_Answer::Damaged:
        // two meters answered the select: search one digit deeper
        if (Sec_Add_Next_Step < Last_Digit)
            Sec_Add_Next_Step = static_cast<State_Id>(Sec_Add_Next_Step + 2);
        // From 110 the damaged case has moved on to 112, which keeps the digits so far and starts
        // the next one at 0. From 122 it stays, and the next value of the last digit is tried.
        Go(Sec_Add_Next_Step);
        break;
    case Telegram_Answer::Timed_Out:
        Go(Sec_Add_Next_Step);
        break;
    case Telegram_Answer::Waiting:
        break;
    }
}

void Wired_Scan::Run_Secondary()
{
    switch (State) {
    case Secondary_Start:
        Sink.Phase(Scan_Phase::Scanning);
        Report(1, 0, 0);
        // Here SND_NKE comes before the application reset, the reverse of the primary scan.
        Go(P.SND_NKE ? Secondary_SND_NKE : P.App_Reset ? Secondary_App_Reset : Secondary_Broadcast);
        break;
    case Secondary_SND_NKE:
        Pause_Then_Send(T.Pause_Secondary_Ms, Build_SND_NKE(Selected_Address), Short_Timeout(), Secondary_Wait_SND_NKE);
        break;
    case Secondary_Wait_SND_NKE:
        Wait_Answer(true, P.App_Reset ? Secondary_App_Reset : Secondary_Broadcast);
        break;
    case Secondary_App_Reset:
        Pause_Then_Send(T.Pause_Secondary_Ms,
                        Build_App_Reset(Broadcast_Address, P.App_Reset_Byte, P.Fix_C_Field, P.Fix_C_Field_Value),
                        Short_Timeout(), Secondary_Wait_App_Reset);
        break;
    case Secondary_Wait_App_Reset:
        Wait_Answer(true, Secondary_Broadcast);
        break;
    case Secondary_Broadcast:
        Pause_Then_Send(T.Pause_Secondary_Ms, Build_SND_NKE(Broadcast_Address), Short_Timeout(),
                        Secondary_Wait_Broadcast);
        break;
    case Secondary_Wait_Broadcast:
        Wait_Answer(false, Secondary_Search);
        break;
    case Secondary_Search:
        // With every digit at -1, the first pass through First_Digit starts at 0.
        Index.fill(-1);
        Go(First_Digit);
        break;
    case Secondary_REQ_UD2:
        Pause_Then_Send(T.Pause_Secondary_Ms,
                        Build_REQ_UD2(Selected_Address, Num_Frame_Read, P.Fix_C_Field, P.Fix_C_Field_Value),
                        Req_UD2_Timeout(), Secondary_Wait_Telegram);
        break;
    case Secondary_Wait_Telegram:
        Secondary_Telegram();
        break;
    default:
        // Select states are even, answer states odd, so both level and role come from the number:
        // 111 gives level (111 - 108) / 2 = 1 and is an answer. Renumbering the states would break
        // this.
        if (State >= First_Digit && State <= Last_Digit + 1) {
            const int level = (State - First_Digit) / 2;
            if (State % 2 == 0)
                Secondary_Level(level);
            else
                Secondary_Answer(level);
        } else {
            Fail();
        }
        break;
    }
}

void Wired_Scan::Run_Closing()
{
    switch (State) {
    case Closing:
        Sink.Phase(Scan_Phase::Closing);
        Count_Disable_Analyzer = 0;
        // An abort that led here is already kept in Result_Kept.Aborted.
        Flags.Abort_Scan.store(false);
        Go(Disable_Analyzer);
        break;
    case Disable_Analyzer:
        // A wrong answer or a time-out leads back here for another try. After three the scan
        // closes anyway and keeps its result.
        if (Link.Is_Serial() || Count_Disable_Analyzer >= 3) {
            Go(Closed);
        } else {
            ++Count_Disable_Analyzer;
            Send(Gateway_Text::Disable_Analyzer, Gateway_Timeout(), Wait_Analyzer_Disabled);
        }
        break;
    case Wait_Analyzer_Disabled:
        if (Link.Answer_Arrived()) {
            Go(Link.Take_Answer() == Gateway_Text::Analyzer_Disabled() ? Closed : Disable_Analyzer);
        } else if (Link.TimeOut_Expired()) {
            Go(Disable_Analyzer);
        }
        break;
    case Closed:
        // Step returns at once from now on, so this state runs once and the finished report cannot
        // be sent twice.
        Finished = true;
        Result_Kept.Result = Flags.Result.load();
        Result_Kept.Finished_Report = Enable_Send_In_Last_Step;
        Result_Kept.Meters = Meters;
        if (Enable_Send_In_Last_Step)
            Sink.Progress({3, 0, 0, Type_To_Send_In_Last_Step});
        break;
    default:
        Fail();
        break;
    }
}
