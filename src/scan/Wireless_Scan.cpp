/*
 * Runs the wireless reception as a state machine: it puts the converter into configuration mode,
 * asks for its radio module, sends that module's set-up commands, listens until stopped and then
 * closes. Datagrams come in beside the steps through the link's interceptor, which takes telegrams
 * for the meter list and leaves answers to the waiting state. Wireless_Key_Gate hands over keys
 * given during reception: Insert queues them under a mutex, and Listen takes one at a time and
 * sends it to the module as a list of steps. The gate accepts keys only between Open and Close.
 */
#include "scan/Wireless_Scan.h"

#include "scan/Slave_MBus.h"

#include <QDateTime>
#include <string.h>

QString TWireless_Key_Insert::Reason() const
{
    switch (Kind) {
    // Both outcomes are successes and give an empty reason.
    case Taken:
    case Queued:
        break;
    case Not_Receiving:
        return QStringLiteral("The key was not taken: the radio module is not receiving. Give the key while the "
                              "reception runs.");
    case No_Meter:
        return QStringLiteral("The key was not taken: the row holds no meter.");
    case No_Position:
        return QStringLiteral("The key was not taken: the radio module's key table holds %1 keys and has no free "
                              "position left.")
            .arg(RadioCrafts_Positions);
    }
    return {};
}

Wireless_Key_Gate::~Wireless_Key_Gate() { Wipe_Waiting(); }

// The caller holds Mutex, except the destructor, when no other thread may still be using the gate.
void Wireless_Key_Gate::Wipe_Waiting()
{
    // Wipes every slot, used or not. explicit_bzero is used because a plain memset of memory that
    // is not read again may be optimised away.
    for (TWireless_Key_Request& r : Waiting)
        explicit_bzero(r.Key.data(), r.Key.size());
    First = 0;
    Count = 0;
}

TWireless_Key_Insert Wireless_Key_Gate::Insert(TScan_Lists& lists, int index, const TAES_Key& key)
{
    // The gate's mutex is taken before the lists' lock. Code that already holds the lists' lock
    // must not call into the gate, or two threads could wait for each other.
    std::lock_guard lock(Mutex);
    if (!Accepting)
        return {TWireless_Key_Insert::Not_Receiving};
    TScan_Lists::Locked l = lists.Lock();
    if (index < 0 || index >= l.Slave_wMBus_List.size() || !l.Slave_wMBus_List[index])
        return {TWireless_Key_Insert::No_Meter};
    TSlave_wMBus& meter = *l.Slave_wMBus_List[index];
    const TWireless_Address identity = Identity_Of(meter);
    // Keys are typed by hand: few wait at a time. The place is found before
    // the meter takes the key, so a key refused changes nothing.
    size_t at = 0;
    // A meter whose key is still waiting is found again here, so a second key replaces the first
    // in its slot and only the newer one is downloaded.
    while (at < Count && Waiting_At(at).Meter != identity)
        ++at;
    if (at == Count && Count == Waiting.size())
        return {TWireless_Key_Insert::No_Meter};  // not reached: one per meter of a bounded list
    // Only the RadioCrafts download steps use a table position, so a Telit key skips this.
    if (Module == rmRadioCrafts && !Place_RadioCrafts_Key(meter.RadioCrafts_Ind_Tab_Decript, Next_Position))
        return {TWireless_Key_Insert::No_Position};
    meter.Enable_Key = true;
    meter.Key = key;
    // Worked out before Count grows. It is true when a download runs or a key already waits, which
    // tells the caller that this key is not the next thing the module gets.
    const bool queued = Downloading || Count > 0;
    if (at == Count)
        ++Count;
    TWireless_Key_Request& waiting = Waiting_At(at);
    waiting.Index = index;
    waiting.Meter = identity;
    waiting.Key = key;
    waiting.Position = meter.RadioCrafts_Ind_Tab_Decript;
    return {queued ? TWireless_Key_Insert::Queued : TWireless_Key_Insert::Taken};
}

void Wireless_Key_Gate::Open(TRadioModule module)
{
    std::lock_guard lock(Mutex);
    Module = module;
    // Keys already waiting are kept: reception opens the gate again after every download, and the
    // next Listen takes the following key.
    Accepting = true;
}

void Wireless_Key_Gate::Close()
{
    std::lock_guard lock(Mutex);
    Accepting = false;
    Downloading = false;
    Wipe_Waiting();
}

std::optional<TWireless_Key_Request> Wireless_Key_Gate::Take()
{
    std::lock_guard lock(Mutex);
    if (Count == 0)
        return std::nullopt;
    TWireless_Key_Request& first = Waiting_At(0);
    // Copied before the wipe, because first refers to the slot itself.
    std::optional<TWireless_Key_Request> request = first;
    // Only the taker holds the key from now on.
    explicit_bzero(first.Key.data(), first.Key.size());
    // The slots form a ring: the head moves on by one and returns to 0 after the last slot, so no
    // request has to be shifted.
    First = (First + 1) % Waiting.size();
    --Count;
    // Set under the same lock as the removal. A key given during the download is then reported as
    // queued even though no other key waits.
    Downloading = true;
    return request;
}

void Wireless_Key_Gate::Downloaded()
{
    std::lock_guard lock(Mutex);
    Downloading = false;
}

void Wireless_Key_Gate::Restart_Positions()
{
    std::lock_guard lock(Mutex);
    Next_Position = 1;
}

Wireless_Scan::Wireless_Scan(const Wireless_Scan_Params& params, const Scan_Timing& timing, Scan_Link& link,
                             Scan_Flags& flags, Scan_Report_Sink& sink, Wireless_Key_Gate& gate,
                             std::shared_ptr<TScan_Lists> lists)
    : P(params), T(timing), Link(link), Flags(flags), Sink(sink), Gate(gate), Lists(std::move(lists))
{
    // The interceptor captures this, so the link must not deliver a datagram once the machine is
    // gone.
    Link.Set_Interceptor([this](const QByteArray& datagram) { return Datagram(datagram); });
}

// The worker frees the link with the machine; the interceptor goes with it.
Wireless_Scan::~Wireless_Scan()
{
    // Covers a machine freed before its closing states ran: the gate stops accepting, and keys in
    // waiting requests or steps are wiped.
    Wireless_Receive_Message = false;
    Gate.Close();
    Wipe_Steps();
}

void Wireless_Scan::Step()
{
    if (Finished)
        return;
    if (State < Wireless_State::Closing && (Flags.Stop_Scan.load() || Flags.Abort_Scan.load())) {
        // Stop and abort take the same way out. Which one it was must be kept now, because
        // Begin_Closing clears both flags.
        Result_Kept.Aborted = Flags.Abort_Scan.load();
        Go(Wireless_State::Closing);
    }
    Run_State();
}

void Wireless_Scan::Fail(const QString& error)
{
    Flags.Result.store(Result_Failed);
    // The first error is kept, as a later one may only follow from it.
    if (Result_Kept.Error.isEmpty())
        Result_Kept.Error = error;
    Go(Wireless_State::Closing);
}

int Wireless_Scan::Timeout_Of(TWireless_Wait wait) const
{
    // Added to the two radio waits only; Gateway_Timeout is given Remote_Timeout and allows for it
    // itself.
    const int extra = P.Remote_Timeout ? T.Remote_Extra_Ms : 0;
    switch (wait) {
    case TWireless_Wait::Command:
        return T.Gateway_Timeout(P.Remote_Timeout);
    case TWireless_Wait::Configuration_List:
        return T.Radio_Config_List_Ms + extra;
    case TWireless_Wait::Position:
        return T.Radio_Position_Ms + extra;
    case TWireless_Wait::None:
        break;
    }
    return 0;
}

void Wireless_Scan::Enable_Configuration()
{
    // Returning without Go leaves the machine in this state until a stop or an abort leads to the
    // closing.
    if (Link.Is_Serial())
        return;  // the converter is configured over Ethernet only
    Sink.Phase(Scan_Phase::Opening);
    Wireless_Receive_Message = false;
    Flags.Result.store(Result_Normal);
    Link.Send(Converter_Enable_Configuration_Mode(), T.Gateway_Timeout(P.Remote_Timeout));
    Go(Wireless_State::Wait_Configuration);
}

void Wireless_Scan::Wait_Configuration()
{
    if (Link.Answer_Arrived()) {
        if (Link.Take_Answer() == Converter_Enabled_Answer())
            Go(Wireless_State::Ask_Module);
        else
            Fail(QStringLiteral("The converter answered the configuration mode with another text."));
    } else if (Link.TimeOut_Expired()) {
        Fail(QStringLiteral("The converter did not answer the configuration mode."));
    }
}

void Wireless_Scan::Ask_Module()
{
    Flags.Result.store(Result_Normal);
    Link.Send(Converter_Type_Radio_Module(), T.Gateway_Timeout(P.Remote_Timeout));
    Go(Wireless_State::Wait_Module);
}

void Wireless_Scan::Wait_Module()
{
    if (Link.Answer_Arrived()) {
        const QByteArray answer = Link.Take_Answer();
        // The module's name decides all that differs from here on: the set-up commands, the
        // reception state and, through RadioModule, how Datagram recognises a telegram.
        if (answer == Converter_Module_Answer(rmTelit)) {
            RadioModule = rmTelit;
            Module_Known = true;
            Begin_Steps(Telit_Setup_Steps(P.wMBus_Mode, P.wMBus_Radio_Channel), Wireless_State::Telit_Setup,
                        Wireless_State::Telit_Reception);
        } else if (answer == Converter_Module_Answer(rmRadioCrafts)) {
            RadioModule = rmRadioCrafts;
            Module_Known = true;
            // Done before this reception opens the gate, so no key gets a position from an earlier
            // count.
            Gate.Restart_Positions();
            Begin_Steps(RadioCrafts_Setup_Steps(P.wMBus_Mode), Wireless_State::RadioCrafts_Setup,
                        Wireless_State::RadioCrafts_Reception);
        } else {
            Fail(QStringLiteral("The converter named no radio module it knows."));
        }
    } else if (Link.TimeOut_Expired()) {
        Fail(QStringLiteral("The converter did not name its radio module."));
    }
}

void Wireless_Scan::Begin_Steps(TWireless_Steps steps, Wireless_State state, Wireless_State reception)
{
    // Assigning over the old steps would release their bytes unwiped.
    Wipe_Steps();
    Steps = std::move(steps);
    Index = 0;
    Sent = false;
    // Set-up and key download both end in Enter_Reception, which goes to the state kept here.
    Reception_State = reception;
    Go(state);
}

void Wireless_Scan::Run_Steps()
{
    if (Index >= Steps.size()) {
        Enter_Reception();
        return;
    }
    const TWireless_Step& step = Steps[Index];
    bool next = false;
    // Sent divides each step into sending and waiting. With two steps of which the first needs no
    // answer, one call sends the first and moves on, the next sends the second, and a later call
    // takes its answer and enters reception.
    if (!Sent) {
        Link.Send(step.Send, Timeout_Of(step.Wait));
        Sent = true;
        next = step.Wait == TWireless_Wait::None;
    } else if (Link.Answer_Arrived()) {
        if (!Wireless_Answer_Accepted(step.Answer, Link.Take_Answer())) {
            Fail(QStringLiteral("The radio module answered a command of step %1 with another answer.").arg(int(State)));
            return;
        }
        next = true;
    } else if (Link.TimeOut_Expired()) {
        // For some kinds of answer silence is accepted, and the time-out then completes the step
        // like an answer.
        if (!Wireless_Timeout_Accepted(step.Answer)) {
            Fail(QStringLiteral("The radio module did not answer a command of step %1.").arg(int(State)));
            return;
        }
        next = true;
    }
    if (next) {
        ++Index;
        Sent = false;
        // Enter_Reception clears Steps, so the reference step must not be used after this.
        if (Index >= Steps.size())
            Enter_Reception();
    }
}

void Wireless_Scan::Enter_Reception()
{
    // Has to be read before Go replaces State.
    const bool after_download =
        State == Wireless_State::Telit_Key_Download || State == Wireless_State::RadioCrafts_Key_Download;
    Wipe_Steps();
    Go(Reception_State);
    Wireless_Receive_Message = true;
    Gate.Open(RadioModule);
    // Ends the mark that Take set. A first entry after the set-up has no download to end.
    if (after_download)
        Gate.Downloaded();
    Sink.Phase(Scan_Phase::Scanning);
}

void Wireless_Scan::Listen()
{
    // One key per call: the next is taken only after the download of this one has led back to
    // reception.
    std::optional<TWireless_Key_Request> request = Gate.Take();
    if (!request)
        return;
    // Must be off before the first command goes out: in reception Datagram swallows everything,
    // and Run_Steps would get no answer but run into the time-out.
    Wireless_Receive_Message = false;
    if (RadioModule == rmTelit)
        Begin_Steps(Telit_Key_Steps(request->Meter, request->Key), Wireless_State::Telit_Key_Download,
                    Wireless_State::Telit_Reception);
    else
        Begin_Steps(RadioCrafts_Key_Steps(request->Position, request->Meter, request->Key),
                    Wireless_State::RadioCrafts_Key_Download, Wireless_State::RadioCrafts_Reception);
    // The steps now carry the key to the module, so this copy is no longer needed.
    explicit_bzero(request->Key.data(), request->Key.size());
}

void Wireless_Scan::Wipe_Steps()
{
    // The download steps carry the key.
    for (TWireless_Step& s : Steps)
        s.Send.fill(0);
    Steps.clear();
}

bool Wireless_Scan::Datagram(const QByteArray& datagram)
{
    // The result tells the link what to do: true means the datagram is dealt with here, false
    // leaves it as an answer for the waiting state.
    const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(datagram.constData()),
                                         size_t(datagram.size()));
    // Before the module is named, a telegram of either module (the radio
    // still listening from before) is dropped; no answer of the converter
    // has that shape.
    if (!Module_Known)
        return Is_Wireless_Telegram(bytes, rmTelit) || Is_Wireless_Telegram(bytes, rmRadioCrafts);
    if (Wireless_Receive_Message) {
        if (Wireless_Length_Matches(bytes, RadioModule))
            Hear(bytes);
        return true;  // in reception nothing is an answer
    }
    // A set-up, a download or the closing waits for an answer: a telegram
    // heard meanwhile is none.
    if (!Is_Wireless_Telegram(bytes, RadioModule))
        return false;
    // During the closing states telegrams are still kept away from the answers but no longer
    // change the list.
    if (State < Wireless_State::Closing)
        Hear(bytes);
    return true;
}

void Wireless_Scan::Hear(std::span<const uint8_t> telegram)
{
    if (!Lists)
        return;
    const TWireless_Heard heard = Decode_Wireless_Telegram(*Lists, Meter_Index, telegram, RadioModule,
                                                           QDateTime::currentDateTime(), P.Max_Meters);
    // Reported once per scan; otherwise each telegram of a meter that did not fit would repeat the
    // message.
    if (heard.List_Full && !List_Full_Told) {
        List_Full_Told = true;
        Sink.Wireless_List_Full(P.Max_Meters);
    }
    // A row of -1 means the telegram reached no meter, so it is neither counted nor reported.
    if (heard.Row >= 0) {
        ++Result_Kept.Telegrams;
        Sink.Wireless_Meter(heard.Report);
    }
}

void Wireless_Scan::Begin_Closing()
{
    Sink.Phase(Scan_Phase::Closing);
    // Off before the disable command is sent, so that its answer reaches Wait_Disabled.
    Wireless_Receive_Message = false;
    Gate.Close();  // a key given just before the end: the meter keeps it, the module does not get it
    Wipe_Steps();
    Count_Disable_Analyzer = 0;
    Flags.Stop_Scan.store(false);
    Flags.Abort_Scan.store(false);
    Go(Wireless_State::Disable_Configuration);
}

void Wireless_Scan::Disable_Configuration()
{
    // Wait_Disabled comes back here on a wrong answer or a time-out. After three tries the scan
    // closes without the converter's confirmation.
    if (Link.Is_Serial() || Count_Disable_Analyzer >= 3) {
        Go(Wireless_State::Closed);
        return;
    }
    ++Count_Disable_Analyzer;
    Link.Send(Converter_Disable_Configuration_Mode(), T.Gateway_Timeout(P.Remote_Timeout));
    Go(Wireless_State::Wait_Disabled);
}

void Wireless_Scan::Wait_Disabled()
{
    if (Link.Answer_Arrived())
        Go(Link.Take_Answer() == Converter_Disabled_Answer() ? Wireless_State::Closed
                                                             : Wireless_State::Disable_Configuration);
    else if (Link.TimeOut_Expired())
        Go(Wireless_State::Disable_Configuration);
}

void Wireless_Scan::Close()
{
    Finished = true;
    Result_Kept.Result = Flags.Result.load();
    // Counts the whole list, including meters that were in it before this reception began.
    if (Lists)
        Result_Kept.Meters = int(Lists->Lock().Slave_wMBus_List.size());
}

void Wireless_Scan::Run_State()
{
    // Each case returns, so the Fail below is reached only by a value without a case. Having no
    // default lets the compiler warn when a new state is not handled here.
    switch (State) {
    case Wireless_State::Enable_Configuration:
        return Enable_Configuration();
    case Wireless_State::Wait_Configuration:
        return Wait_Configuration();
    case Wireless_State::Ask_Module:
        return Ask_Module();
    case Wireless_State::Wait_Module:
        return Wait_Module();
    case Wireless_State::Telit_Setup:
    case Wireless_State::Telit_Key_Download:
    case Wireless_State::RadioCrafts_Setup:
    case Wireless_State::RadioCrafts_Key_Download:
        return Run_Steps();
    case Wireless_State::Telit_Reception:
    case Wireless_State::RadioCrafts_Reception:
        return Listen();
    case Wireless_State::Closing:
        return Begin_Closing();
    case Wireless_State::Disable_Configuration:
        return Disable_Configuration();
    case Wireless_State::Wait_Disabled:
        return Wait_Disabled();
    case Wireless_State::Closed:
        return Close();
    }
    Fail(QStringLiteral("The wireless reception reached an unknown step."));
}
