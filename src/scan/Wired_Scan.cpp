#include "scan/Wired_Scan.h"

#include "scan/Scan_Frames.h"

namespace {

uint32_t Le32(const QByteArray& f, qsizetype at)
{
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = v << 8 | static_cast<uint8_t>(f[at + i]);
    return v;
}

uint8_t Byte_At(const QByteArray& f, qsizetype at) { return static_cast<uint8_t>(f[at]); }

}  // namespace

Wired_Scan::Wired_Scan(const Wired_Scan_Params& params, const Scan_Timing& timing, Scan_Link& link, Scan_Flags& flags,
                       Scan_Report_Sink& sink)
    : P(params), T(timing), Link(link), Flags(flags), Sink(sink)
{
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
    if (State < 200 && Flags.Abort_Scan.load()) {
        Pausing = false;
        Result_Kept.Aborted = true;
        State = 200;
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

void Wired_Scan::Send(const QByteArray& bytes, int timeout_ms, int next)
{
    Link.Send(bytes, timeout_ms);
    State = next;
}

void Wired_Scan::Pause_Then_Send(int pause_ms, const QByteArray& bytes, int timeout_ms, int next)
{
    if (pause_ms <= 0) {
        Send(bytes, timeout_ms, next);
        return;
    }
    Pausing = true;
    Pause_Start = Link.Now();
    Pause_Ms = pause_ms;
    Pending = bytes;
    Pending_Timeout = timeout_ms;
    Pending_Next = next;
}

void Wired_Scan::Go(int next) { State = next; }

void Wired_Scan::Fail()
{
    Flags.Result.store(2);
    Go(200);
}

void Wired_Scan::Report(int kind, uint32_t address, int found) { Sink.Progress({kind, address, found, Scan_Kind()}); }

bool Wired_Scan::Add_Wired_Answer(const QByteArray& frame)
{
    Wired_Telegram t;
    t.New_Meter = Num_Frame_Read == 0 || Index_Device < 0;
    if (t.New_Meter)
        Index_Device = Meters++;
    t.Meter_Index = Index_Device;
    t.Telegram_Number = Num_Frame_Read;
    t.C_Field = Byte_At(frame, 4);
    t.Primary_Address = Byte_At(frame, 5);
    t.CI_Field = Byte_At(frame, 6);
    t.Identification = Le32(frame, 7);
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
    const bool last = !t.More_Records || Num_Frame_Read >= P.Cut_After - 1;
    ++Num_Frame_Read;
    return last;
}

void Wired_Scan::Wait_Answer(bool ack_only, int next)
{
    if (Link.Answer_Arrived()) {
        // with ack_only any other answer waits for the time-out
        if (Is_Single_Ack(Link.Take_Answer()) || !ack_only)
            Go(next);
    } else if (Link.TimeOut_Expired()) {
        Go(next);
    }
}

void Wired_Scan::Gateway_Wait(const QByteArray& expected, int next)
{
    const QString command = State == 1 ? QStringLiteral("the analyzer mode") : QStringLiteral("the line parameters");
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
    const int l = 108 + 2 * level;
    if (Flags.Stop_Scan.load()) {
        Go(200);
        return;
    }
    ++Index[level];
    for (int d = level + 1; d < 8; ++d)
        Index[d] = -1;
    if (Index[level] > 9) {
        if (level == 0) {
            Type_To_Send_In_Last_Step = 2;
            Enable_Send_In_Last_Step = true;
            Go(200);
        } else {
            Go(l - 2);
        }
        return;
    }
    Pause_Then_Send(T.Pause_Secondary_Ms, Build_Select_Secondary(Index, P.Fix_C_Field, P.Fix_C_Field_Value),
                    Short_Timeout(), l + 1);
}

void Wired_Scan::Secondary_Answer(int level)
{
    const int l = 108 + 2 * level;
    if (Link.Answer_Arrived()) {
        const QByteArray a = Link.Take_Answer();
        if (Is_Single_Ack(a)) {
            Num_Frame_Read = 0;
            Sec_Add_Next_Step = l;
            Go(124);
        } else if (a == Gateway_Text::No_Slave()) {
            Go(l);
        } else {
            Go(level < 7 ? l + 2 : 122);  // several meters answered: one digit deeper
        }
        return;
    }
    if (Link.TimeOut_Expired())
        Go(l);
}

void Wired_Scan::Run_State()
{
    const bool serial = Link.Is_Serial();
    switch (State) {
    // Start and line set-up.
    case 0:
        Enable_Send_In_Last_Step = false;
        Flags.Result.store(1);
        Sink.Phase(Scan_Phase::Opening);
        if (serial)
            Go(After_Setup());
        else
            Send(Gateway_Text::Enable_Analyzer, Gateway_Timeout(), 1);
        break;
    case 1:
        ID_Dev_Primary = -1;
        Gateway_Wait(Gateway_Text::Analyzer_Enabled(), 300);
        break;
    case 300:
        Flags.Result.store(1);
        if (serial)
            Go(After_Setup());
        else
            Send(Build_Gateway_Serial_Params(P.Baudrate, P.Parity), Gateway_Timeout(), 301);
        break;
    case 301:
        Gateway_Wait(Gateway_Text::Done(), After_Setup());
        break;

    // Primary scan.
    case 2:
        Sink.Phase(Scan_Phase::Scanning);
        ID_Dev_Primary = P.First_Address - 1;
        Report(1, 0, 0);
        Pause_Then_Send(T.Pause_Primary_Ms, Build_SND_NKE(Broadcast_Address), Short_Timeout(), 3);
        break;
    case 3:
        Wait_Answer(false, 4);
        break;
    case 4:
        Num_Frame_Read = 0;
        Index_Device = -1;
        ++ID_Dev_Primary;
        if (ID_Dev_Primary <= P.Last_Address && !Flags.Stop_Scan.load()) {
            Go(P.App_Reset ? 5 : P.SND_NKE ? 7 : 9);
        } else {
            Type_To_Send_In_Last_Step = 1;
            Enable_Send_In_Last_Step = true;
            Flags.Result.store(1);
            Go(200);
        }
        break;
    case 5:
        Pause_Then_Send(
            T.Pause_Primary_Ms,
            Build_App_Reset(static_cast<uint8_t>(ID_Dev_Primary), P.App_Reset_Byte, P.Fix_C_Field, P.Fix_C_Field_Value),
            Short_Timeout(), 6);
        break;
    case 6:
        Wait_Answer(true, P.SND_NKE ? 7 : 9);
        break;
    case 8:
        Wait_Answer(true, 9);
        break;
    case 7:
        Pause_Then_Send(T.Pause_Primary_Ms, Build_SND_NKE(static_cast<uint8_t>(ID_Dev_Primary)), Short_Timeout(), 8);
        break;
    case 9:
        Pause_Then_Send(
            T.Pause_Primary_Ms,
            Build_REQ_UD2(static_cast<uint8_t>(ID_Dev_Primary), Num_Frame_Read, P.Fix_C_Field, P.Fix_C_Field_Value),
            Req_UD2_Timeout(), 10);
        break;
    case 10: {
        ID_Dev_Found = false;
        const auto address = static_cast<uint32_t>(ID_Dev_Primary);
        if (Link.Answer_Arrived()) {
            const QByteArray a = Link.Take_Answer();
            const bool valid = Is_Valid_Long_Frame(a);
            if (valid && Byte_At(a, 5) == ID_Dev_Primary) {
                if (Add_Wired_Answer(a)) {
                    ID_Dev_Found = true;
                    Report(2, address, 1);
                    Go(4);
                } else {
                    Go(9);
                }
                return;
            }
            if (!valid) {
                Report(2, address, 0);
                Go(4);
                return;
            }
            // a valid frame from another address is a late answer to an earlier request: not ours
        }
        if (Link.TimeOut_Expired() && !ID_Dev_Found) {
            Report(2, address, 0);
            Go(4);
        }
        break;
    }

    // Secondary scan.
    case 100:
        Sink.Phase(Scan_Phase::Scanning);
        Report(1, 0, 0);
        Go(P.SND_NKE ? 101 : P.App_Reset ? 103 : 105);
        break;
    case 101:
        Pause_Then_Send(T.Pause_Secondary_Ms, Build_SND_NKE(Selected_Address), Short_Timeout(), 102);
        break;
    case 102:
        Wait_Answer(true, P.App_Reset ? 103 : 105);
        break;
    case 104:
        Wait_Answer(true, 105);
        break;
    case 103:
        Pause_Then_Send(T.Pause_Secondary_Ms,
                        Build_App_Reset(Broadcast_Address, P.App_Reset_Byte, P.Fix_C_Field, P.Fix_C_Field_Value),
                        Short_Timeout(), 104);
        break;
    case 105:
        Pause_Then_Send(T.Pause_Secondary_Ms, Build_SND_NKE(Broadcast_Address), Short_Timeout(), 106);
        break;
    case 106:
        Wait_Answer(false, 107);
        break;
    case 107:
        Index.fill(-1);
        Go(108);
        break;
    case 124:
        Pause_Then_Send(T.Pause_Secondary_Ms,
                        Build_REQ_UD2(Selected_Address, Num_Frame_Read, P.Fix_C_Field, P.Fix_C_Field_Value),
                        Req_UD2_Timeout(), 125);
        break;
    case 125:
        ID_Dev_Found = false;
        if (Link.Answer_Arrived()) {
            const QByteArray a = Link.Take_Answer();
            if (Is_Valid_Long_Frame(a)) {
                if (Add_Wired_Answer(a)) {
                    ID_Dev_Found = true;
                    Report(2, Meter_Identification, 1);
                    Go(Sec_Add_Next_Step);
                } else {
                    Go(124);
                }
            } else {
                // two meters answered the select: search one digit deeper
                if (Sec_Add_Next_Step < 122)
                    Sec_Add_Next_Step += 2;
                Go(Sec_Add_Next_Step);
            }
            return;
        }
        if (Link.TimeOut_Expired() && !ID_Dev_Found)
            Go(Sec_Add_Next_Step);
        break;

    // Closing sequence.
    case 200:
        Sink.Phase(Scan_Phase::Closing);
        Count_Disable_Analyzer = 0;
        Flags.Abort_Scan.store(false);
        Go(201);
        break;
    case 201:
        if (serial || Count_Disable_Analyzer >= 3) {
            Go(203);
        } else {
            ++Count_Disable_Analyzer;
            Send(Gateway_Text::Disable_Analyzer, Gateway_Timeout(), 202);
        }
        break;
    case 202:
        if (Link.Answer_Arrived()) {
            Go(Link.Take_Answer() == Gateway_Text::Analyzer_Disabled() ? 203 : 201);
        } else if (Link.TimeOut_Expired()) {
            Go(201);
        }
        break;
    case 203:
        Finished = true;
        Result_Kept.Result = Flags.Result.load();
        Result_Kept.Finished_Report = Enable_Send_In_Last_Step;
        Result_Kept.Meters = Meters;
        if (Enable_Send_In_Last_Step)
            Sink.Progress({3, 0, 0, Type_To_Send_In_Last_Step});
        break;
    default:
        if (State >= 108 && State <= 123) {
            const int level = (State - 108) / 2;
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
