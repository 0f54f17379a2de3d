#include "scan/Wireless_Scan.h"

#include "scan/Slave_MBus.h"
#include "scan/Wireless_Reception.h"

#include <QDateTime>
#include <string.h>

Wireless_Key_Gate::~Wireless_Key_Gate()
{
    if (Pending)
        explicit_bzero(Pending->Key.data(), Pending->Key.size());
}

bool Wireless_Key_Gate::Insert(TScan_Lists& lists, int index, const TAES_Key& key)
{
    std::lock_guard lock(Mutex);
    if (!Accepting || Pending)
        return false;
    TScan_Lists::Locked l = lists.Lock();
    if (index < 0 || index >= l.Slave_wMBus_List.size() || !l.Slave_wMBus_List[index])
        return false;
    TSlave_wMBus& meter = *l.Slave_wMBus_List[index];
    if (Module == rmRadioCrafts && !Place_RadioCrafts_Key(meter.RadioCrafts_Ind_Tab_Decript, Next_Position))
        return false;
    meter.Enable_Key = true;
    meter.Key = key;
    TWireless_Key_Request request;
    request.Index = index;
    request.Meter = {meter.ALA_Manufacturer, meter.ALA_Address, meter.ALA_Version, meter.ALA_DeviceType};
    request.Key = key;
    request.Position = meter.RadioCrafts_Ind_Tab_Decript;
    Pending = request;
    explicit_bzero(request.Key.data(), request.Key.size());
    Accepting = false;
    return true;
}

void Wireless_Key_Gate::Open(TRadioModule module)
{
    std::lock_guard lock(Mutex);
    Module = module;
    Accepting = !Pending;
}

void Wireless_Key_Gate::Close()
{
    std::lock_guard lock(Mutex);
    Accepting = false;
}

std::optional<TWireless_Key_Request> Wireless_Key_Gate::Take()
{
    std::lock_guard lock(Mutex);
    std::optional<TWireless_Key_Request> request = Pending;
    // Emptying the optional leaves its bytes where they were: the key is
    // wiped first, so that only the taker holds it.
    if (Pending)
        explicit_bzero(Pending->Key.data(), Pending->Key.size());
    Pending.reset();
    return request;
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
    Link.Set_Interceptor([this](const QByteArray& datagram) { return Telegram(datagram); });
}

// The worker frees the link with the machine; the interceptor goes with it.
Wireless_Scan::~Wireless_Scan()
{
    Leave_Reception();
    Wipe_Steps();
}

void Wireless_Scan::Step()
{
    if (Finished)
        return;
    if (State < 500 && (Flags.Stop_Scan.load() || Flags.Abort_Scan.load())) {
        Result_Kept.Aborted = Flags.Abort_Scan.load();
        Go(500);
    }
    Run_State();
}

void Wireless_Scan::Fail(const QString& error)
{
    Flags.Result.store(Result_Failed);
    if (Result_Kept.Error.isEmpty())
        Result_Kept.Error = error;
    Go(500);
}

int Wireless_Scan::Timeout_Of(TWireless_Wait wait) const
{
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

void Wireless_Scan::Gateway_Wait(const QByteArray& expected, int next, const QString& what)
{
    if (Link.Answer_Arrived()) {
        if (Link.Take_Answer() == expected)
            Go(next);
        else
            Fail(QStringLiteral("The converter answered %1 with another text.").arg(what));
    } else if (Link.TimeOut_Expired()) {
        Fail(QStringLiteral("The converter did not answer %1.").arg(what));
    }
}

void Wireless_Scan::Module_Type()
{
    if (Link.Answer_Arrived()) {
        const QByteArray answer = Link.Take_Answer();
        if (answer == Converter_Module_Answer(rmTelit)) {
            RadioModule = rmTelit;
            Begin_Steps(Telit_Setup_Steps(P.wMBus_Mode, P.wMBus_Radio_Channel), 100, 134);
        } else if (answer == Converter_Module_Answer(rmRadioCrafts)) {
            RadioModule = rmRadioCrafts;
            Gate.Restart_Positions();
            Begin_Steps(RadioCrafts_Setup_Steps(P.wMBus_Mode), 300, 320);
        } else {
            Fail(QStringLiteral("The converter named no radio module it knows."));
        }
    } else if (Link.TimeOut_Expired()) {
        Fail(QStringLiteral("The converter did not name its radio module."));
    }
}

void Wireless_Scan::Begin_Steps(TWireless_Steps steps, int state, int reception)
{
    Wipe_Steps();
    Steps = std::move(steps);
    Index = 0;
    Sent = false;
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
    if (!Sent) {
        Link.Send(step.Send, Timeout_Of(step.Wait));
        Sent = true;
        next = step.Wait == TWireless_Wait::None;
    } else if (Link.Answer_Arrived()) {
        if (!Wireless_Answer_Accepted(step.Answer, Link.Take_Answer())) {
            Fail(QStringLiteral("The radio module answered a command of step %1 with another answer.").arg(State));
            return;
        }
        next = true;
    } else if (Link.TimeOut_Expired()) {
        if (!Wireless_Timeout_Accepted(step.Answer)) {
            Fail(QStringLiteral("The radio module did not answer a command of step %1.").arg(State));
            return;
        }
        next = true;
    }
    if (next) {
        ++Index;
        Sent = false;
        if (Index >= Steps.size())
            Enter_Reception();
    }
}

void Wireless_Scan::Enter_Reception()
{
    Wipe_Steps();
    Go(Reception_State);
    Wireless_Receive_Message = true;
    Gate.Open(RadioModule);
    Sink.Phase(Scan_Phase::Scanning);
}

void Wireless_Scan::Leave_Reception()
{
    Wireless_Receive_Message = false;
    Gate.Close();
}

void Wireless_Scan::Drop_Request()
{
    // A key given just before the end: the meter keeps it, the module does not get it.
    if (std::optional<TWireless_Key_Request> request = Gate.Take())
        explicit_bzero(request->Key.data(), request->Key.size());
}

void Wireless_Scan::Wipe_Steps()
{
    // The download steps carry the key.
    for (TWireless_Step& s : Steps)
        s.Send.fill(0);
    Steps.clear();
}

bool Wireless_Scan::Telegram(const QByteArray& datagram)
{
    if (!Wireless_Receive_Message)
        return false;
    const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(datagram.constData()),
                                         size_t(datagram.size()));
    if (!Lists || !Wireless_Length_Matches(bytes, RadioModule))
        return true;
    const int row = Decode_Wireless_Telegram(*Lists, bytes, RadioModule, QDateTime::currentDateTime());
    if (row >= 0) {
        ++Result_Kept.Telegrams;
        Sink.Wireless_Meter(row);
    }
    return true;
}

void Wireless_Scan::Run_State()
{
    switch (State) {
    case 0:
        if (Link.Is_Serial())
            return;  // the converter is configured over Ethernet only
        Sink.Phase(Scan_Phase::Opening);
        Wireless_Receive_Message = false;
        Flags.Result.store(Result_Normal);
        Link.Send(Converter_Enable_Configuration_Mode(), T.Gateway_Timeout(P.Remote_Timeout));
        Go(1);
        break;
    case 1:
        Gateway_Wait(Converter_Enabled_Answer(), 2, QStringLiteral("the configuration mode"));
        break;
    case 2:
        Flags.Result.store(Result_Normal);
        Link.Send(Converter_Type_Radio_Module(), T.Gateway_Timeout(P.Remote_Timeout));
        Go(3);
        break;
    case 3:
        Module_Type();
        break;
    case 100:
    case 200:
    case 300:
    case 400:
        Run_Steps();
        break;
    case 134:
    case 320:
        if (std::optional<TWireless_Key_Request> request = Gate.Take()) {
            Leave_Reception();
            if (RadioModule == rmTelit)
                Begin_Steps(Telit_Key_Steps(request->Meter, request->Key), 200, 134);
            else
                Begin_Steps(RadioCrafts_Key_Steps(request->Position, request->Meter, request->Key), 400, 320);
            explicit_bzero(request->Key.data(), request->Key.size());
        }
        break;

    // Closing sequence.
    case 500:
        Sink.Phase(Scan_Phase::Closing);
        Leave_Reception();
        Drop_Request();
        Wipe_Steps();
        Count_Disable_Analyzer = 0;
        Flags.Stop_Scan.store(false);
        Flags.Abort_Scan.store(false);
        Go(501);
        break;
    case 501:
        if (Link.Is_Serial() || Count_Disable_Analyzer >= 3) {
            Go(503);
        } else {
            ++Count_Disable_Analyzer;
            Link.Send(Converter_Disable_Configuration_Mode(), T.Gateway_Timeout(P.Remote_Timeout));
            Go(502);
        }
        break;
    case 502:
        if (Link.Answer_Arrived())
            Go(Link.Take_Answer() == Converter_Disabled_Answer() ? 503 : 501);
        else if (Link.TimeOut_Expired())
            Go(501);
        break;
    case 503:
        Finished = true;
        Result_Kept.Result = Flags.Result.load();
        if (Lists)
            Result_Kept.Meters = int(Lists->Lock().Slave_wMBus_List.size());
        break;
    default:
        Fail(QStringLiteral("The wireless reception reached an unknown step."));
        break;
    }
}
