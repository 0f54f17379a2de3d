/*
 * Runs one scan at a time as a state machine on the scan thread. A start claims In_Scan on the
 * caller's thread and queues the rest: Begin_Machine opens the transport, puts a link over it and
 * builds the machine, Tick steps it on a timer, and Finish frees all of it, clears In_Scan and
 * reports the outcome. Idle_Mutex guards what other threads share with the worker: the lists, the
 * factory, and the changes of In_Scan and Shut that waiters sleep on. Scan_Thread makes the
 * worker, moves it to its thread and takes it back before deleting it.
 */
#include "scan/TMBusScanDecode.h"

#include "scan/Serial_Transport.h"
#include "scan/Udp_Transport.h"
#include "scan/Wired_Scan.h"

#include <QTimer>
#include <chrono>
#include <exception>

class TMBusScanDecode::Sink final : public Scan_Report_Sink {
public:
    explicit Sink(TMBusScanDecode& owner) : Owner(owner) { }
    void Progress(const Scan_Progress& report) override { emit Owner.Progress_Report(report); }
    void Telegram(const Wired_Telegram& telegram) override
    {
        // A wireless start makes no writer, and a wired one makes it before its machine, so the
        // lists hold the answer by the time the signal goes out.
        if (Owner.Writer)
            Owner.Writer->Add_Wired_Answer(telegram);
        emit Owner.Telegram_Read(telegram);
    }
    void Phase(Scan_Phase phase) override { emit Owner.Phase_Changed(phase); }
    void Wireless_Meter(const Wireless_Meter_Report& report) override { emit Owner.Wireless_Meter_Heard(report); }
    void Wireless_List_Full(int max_meters) override { emit Owner.Wireless_List_Full(max_meters); }

private:
    TMBusScanDecode& Owner;
};

TMBusScanDecode::TMBusScanDecode(const Scan_Timing& timing, std::shared_ptr<const Scan_Clock> clock)
    : T(timing), Clock(clock ? std::move(clock) : std::make_shared<Steady_Scan_Clock>())
{
    // Queued connections copy their arguments between threads, which needs these types known to
    // Qt's meta-type system.
    qRegisterMetaType<Scan_Progress>();
    qRegisterMetaType<Wired_Telegram>();
    qRegisterMetaType<Scan_Phase>();
    qRegisterMetaType<Scan_Outcome>();
    qRegisterMetaType<Wireless_Meter_Report>();
    Report_Sink = std::make_unique<Sink>(*this);
}

// Defaulted here, where Sink is complete: the unique_ptr that holds it needs the full type to
// delete it.
TMBusScanDecode::~TMBusScanDecode() = default;

std::unique_ptr<Scan_Transport> TMBusScanDecode::Make_Transport(const Wired_Scan_Params& params,
                                                                const Scan_Timing& timing)
{
    if (params.Select_Hardware == shSerial)
        return std::make_unique<Serial_Transport>(params.Com_Port, params.Baudrate, params.Parity, timing);
    return std::make_unique<Udp_Transport>(params.IP_Address, params.Converter_Port, params.Local_Address,
                                           params.Local_Port);
}

void TMBusScanDecode::Set_In_Scan(bool in_scan)
{
    // Notified under the lock: a waiter may destroy the worker as soon as it has it.
    std::lock_guard lock(Idle_Mutex);
    // Storing under the lock also keeps Wait_Idle from missing the change between its test and its
    // sleep.
    Flags.In_Scan.store(in_scan);
    Idle_Changed.notify_all();
}

bool TMBusScanDecode::Claim_Scan(bool remote)
{
    std::lock_guard lock(Idle_Mutex);
    bool idle = false;
    // Test and set are one step, so of two starts at the same moment one wins. The loser leaves
    // before the stores below and cannot wipe a stop meant for the running scan.
    if (!Flags.In_Scan.compare_exchange_strong(idle, true))
        return false;
    Flags.Stop_Scan.store(false);
    Flags.Abort_Scan.store(false);
    Remote.store(remote);
    return true;
}

bool TMBusScanDecode::Start_Scan(const Wired_Scan_Params& params)
{
    if (!Claim_Scan(params.Remote_Timeout))
        return false;
    // The lists are taken on the scan thread, under their lock.
    QMetaObject::invokeMethod(
        this, [this, params] { Begin_Wired(params, Result_Lists()); }, Qt::QueuedConnection);
    // True means the scan is claimed, not that its transport opened; a failure to open comes later
    // through Scan_Finished.
    return true;
}

bool TMBusScanDecode::Start_Scan_Wireless(const Wireless_Scan_Params& params)
{
    if (!Claim_Scan(params.Remote_Timeout))
        return false;
    QMetaObject::invokeMethod(
        this, [this, params] { Begin_Wireless(params, Result_Lists()); }, Qt::QueuedConnection);
    return true;
}

TWireless_Key_Insert TMBusScanDecode::Insert_Wireless_Key(int Index, const TAES_Key& Key)
{
    // This runs on the caller's thread; the shared pointer keeps the lists alive for the call even
    // if Set_Result_Lists replaces them meanwhile.
    const std::shared_ptr<TScan_Lists> lists = Result_Lists();
    if (!lists)
        return {TWireless_Key_Insert::Not_Receiving};
    return Key_Gate.Insert(*lists, Index, Key);
}

void TMBusScanDecode::Set_Transport_Factory(Transport_Factory factory)
{
    std::lock_guard lock(Idle_Mutex);
    Factory = std::move(factory);
}

std::shared_ptr<TScan_Lists> TMBusScanDecode::Result_Lists() const
{
    std::lock_guard lock(Idle_Mutex);
    return Lists;
}

void TMBusScanDecode::Stop_Scan()
{
    if (InScan())
        Flags.Stop_Scan.store(true);
}

void TMBusScanDecode::Abort_Scan()
{
    if (InScan())
        Flags.Abort_Scan.store(true);
}

void TMBusScanDecode::Set_Event_Run(bool run)
{
    QMetaObject::invokeMethod(
        this,
        [this, run] {
            // Either value overrides a pending park. With false, a running scan halts between
            // steps and InScan stays true.
            Park_Pending = false;
            Event_Run = run;
            Apply_Event_Run();
        },
        Qt::QueuedConnection);
}

void TMBusScanDecode::Park_When_Idle()
{
    Abort_Scan();
    QMetaObject::invokeMethod(
        this,
        [this] {
            // A scan parked where it was must run its closing sequence first.
            Park_Pending = Machine != nullptr;
            Event_Run = Park_Pending;
            Apply_Event_Run();
        },
        Qt::QueuedConnection);
}

bool TMBusScanDecode::Wait_Idle(int timeout_ms) const
{
    std::unique_lock lock(Idle_Mutex);
    // An idle worker returns at once, and a time-out returns the flag as it is then. Called on the
    // scan thread, this would block the very steps it waits for.
    return Idle_Changed.wait_for(lock, std::chrono::milliseconds(timeout_ms), [this] { return !Flags.In_Scan.load(); });
}

void TMBusScanDecode::Apply_Event_Run()
{
    // Before the first start there is no timer; Event_Run keeps the wish until Begin_Machine
    // applies it.
    if (!Step_Timer)
        return;
    if (Event_Run && Machine)
        Step_Timer->start();
    else
        Step_Timer->stop();
}

void TMBusScanDecode::Set_Result_Lists(std::shared_ptr<TScan_Lists> lists)
{
    std::lock_guard lock(Idle_Mutex);
    Lists = std::move(lists);
}

void TMBusScanDecode::Begin_Wired(const Wired_Scan_Params& params, std::shared_ptr<TScan_Lists> lists)
{
    Writer = std::make_unique<Wired_Answer_Writer>(std::move(lists));
    // Begin_Machine calls this only after it has made Link, so Link may still be null here. The
    // captures by reference hold because the call happens before Begin_Machine returns.
    Begin_Machine(params, [&] { return std::make_unique<Wired_Scan>(params, T, *Link, Flags, *Report_Sink); });
}

void TMBusScanDecode::Begin_Wireless(const Wireless_Scan_Params& params, std::shared_ptr<TScan_Lists> lists)
{
    if (!lists) {
        Fail_Start(QStringLiteral("The wireless reception has no list for its meters."));
        return;
    }
    // The converter's wireless port is the transport's converter port, and
    // unless told otherwise the program listens on the same port.
    Wired_Scan_Params link;
    link.Select_Hardware = params.Select_Hardware;
    link.IP_Address = params.IP_Address;
    link.Converter_Port = params.Port_Wireless;
    link.Local_Address = params.Local_Address;
    link.Local_Port = params.Local_Port ? params.Local_Port : params.Port_Wireless;
    // With serial hardware, Make_Transport opens the port named here, so IP_Address then carries
    // the port's name; baud rate and parity keep their defaults.
    link.Com_Port = params.IP_Address;
    link.Remote_Timeout = params.Remote_Timeout;
    Begin_Machine(
        link, [&] { return std::make_unique<Wireless_Scan>(params, T, *Link, Flags, *Report_Sink, Key_Gate, lists); });
}

void TMBusScanDecode::Begin_Machine(const Wired_Scan_Params& params,
                                    const std::function<std::unique_ptr<Scan_Machine>()>& make)
{
    // An exception that escaped would leave In_Scan true and every later start refused, so each
    // failure ends in Finish.
    try {
        if (!Step_Timer) {
            // Made on first use rather than in the constructor, so that the timer belongs to the
            // scan thread that starts and stops it.
            Step_Timer = new QTimer(this);
            Step_Timer->setInterval(T.Loop_Period_Ms);
            connect(Step_Timer, &QTimer::timeout, this, &TMBusScanDecode::Tick);
        }
        Transport_Factory factory;
        {
            // Copied under the lock and called outside it, so a slow factory does not hold up
            // threads that need Idle_Mutex.
            std::lock_guard lock(Idle_Mutex);
            factory = Factory;
        }
        Transport = factory ? factory(params) : Make_Transport(params, T);
        const Outcome opened =
            Transport ? Transport->Open() : Outcome::Error(QStringLiteral("No transport for the scan."));
        if (!opened.Ok()) {
            Fail_Start(opened.Text);
            return;
        }
        Link = std::make_unique<Scan_Link>(*Transport, *Clock);
        Machine = make();
        // While Event_Run is false the machine stands ready but takes no step until
        // Set_Event_Run(true).
        Apply_Event_Run();
    } catch (const std::exception& e) {
        Fail_Start(QStringLiteral("The scan could not start: %1").arg(QString::fromLocal8Bit(e.what())));
    } catch (...) {
        Fail_Start(QStringLiteral("The scan could not start: an unknown error."));
    }
}

void TMBusScanDecode::Fail_Start(const QString& error)
{
    Flags.Result.store(Result_Failed);
    Scan_Outcome outcome;
    outcome.Result = Result_Failed;
    outcome.Start_Failed = true;
    outcome.Error = error;
    Finish(outcome);
}

void TMBusScanDecode::Tick()
{
    if (!Machine)
        return;
    try {
        Machine->Step();
    } catch (...) {
        // a step that throws is retried on the next pass; an abort still ends the scan
    }
    if (Machine->Done())
        Finish(Machine->Outcome());
}

// The outcome is taken by value because the machine it came from is destroyed below.
void TMBusScanDecode::Finish(Scan_Outcome outcome)
{
    if (Step_Timer)
        Step_Timer->stop();
    if (Transport) {
        // Both counts are read before their owners go: 12 bytes dropped by the transport and an
        // overflow count of 3 in the link give 15.
        outcome.Dropped = Transport->Dropped() + (Link ? Link->Overflowed() : 0);
        Link.reset();
        Transport->Close();
    }
    Machine.reset();
    Writer.reset();
    Transport.reset();
    if (Park_Pending) {
        Park_Pending = false;
        Event_Run = false;
    }
    // Cleared once the transport is closed and freed, so a waiter can reuse the port. A start
    // claimed from now on is only queued, and its Begin call runs after this function has
    // returned.
    Set_In_Scan(false);
    emit Phase_Changed(Scan_Phase::Idle);
    emit Scan_Finished(outcome);
}

void TMBusScanDecode::Shut_Down(QThread* to)
{
    if (Step_Timer)
        Step_Timer->stop();
    Machine.reset();
    Writer.reset();
    Link.reset();
    if (Transport)
        Transport->Close();
    Transport.reset();
    // A timer has to be deleted in its own thread, so it goes before the move.
    delete Step_Timer;
    Step_Timer = nullptr;
    // Set_In_Scan locks Idle_Mutex itself, and the mutex is not recursive, so the lock below is
    // taken only afterwards.
    Set_In_Scan(false);
    // Qt lets an object be pushed only out of the thread it lives in, so the worker hands itself
    // over. Shut is set after that: whoever sees it true may delete the worker from `to`.
    moveToThread(to);
    std::lock_guard lock(Idle_Mutex);
    Shut = true;
    Idle_Changed.notify_all();
}

Scan_Thread::Scan_Thread(const Scan_Timing& timing, std::shared_ptr<const Scan_Clock> clock)
    : Scan(new TMBusScanDecode(timing, std::move(clock)))
{
    Thread.setObjectName(QStringLiteral("Scan_Decode"));
    Scan->moveToThread(&Thread);
    Thread.start();
}

Scan_Thread::~Scan_Thread()
{
    // Gives a running scan its bounded time to close properly; one that overruns is cut off by
    // Shut_Down.
    Close_Scan();
    QThread* const here = QThread::currentThread();
    if (Thread.isRunning()) {
        // Queued, then waited for on our own lock: a blocking call would hand
        // the scan thread pointers into this thread's stack under Qt's
        // semaphore, a hand-over ThreadSanitizer cannot see. Everything the
        // scan thread wrote is seen here before the worker goes.
        QMetaObject::invokeMethod(
            Scan, [this, here] { Scan->Shut_Down(here); }, Qt::QueuedConnection);
        std::unique_lock lock(Scan->Idle_Mutex);
        Scan->Idle_Changed.wait(lock, [this] { return Scan->Shut; });
    }
    // The event loop may quit only now, because it had to run the queued Shut_Down.
    Thread.quit();
    Thread.wait();
    delete Scan;
}

bool Scan_Thread::Close_Scan()
{
    bool ended = true;
    if (Scan->InScan()) {
        // The abort is set before the loop is released, so a parked scan meets it at its first
        // step instead of scanning on.
        Scan->Abort_Scan();
        Scan->Set_Event_Run(true);  // a parked scan must run its closing sequence
        ended = Scan->Wait_Idle(Scan->Closing_Bound_Ms());
    }
    // If the bound ran out, this parks the scan where it stands, with InScan still true.
    Scan->Set_Event_Run(false);
    return ended;
}

void Scan_Thread::Close_Scan_In_Background() { Scan->Park_When_Idle(); }
