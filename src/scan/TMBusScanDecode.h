#pragma once

#include "scan/Add_Wired_Answer.h"
#include "scan/Scan_Clock.h"
#include "scan/Scan_Machine.h"
#include "scan/Scan_Params.h"
#include "scan/Scan_Reports.h"
#include "scan/Scan_Timing.h"
#include "scan/Wireless_Scan.h"

#include <QObject>
#include <QThread>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

class QTimer;

// The scan worker behind the Scan & Decode dialog. It lives on its own
// thread (Scan_Thread makes and owns both) and runs one state machine at a
// time, one step per Loop_Period_Ms: the wired scan (Wired_Scan) or the
// wireless configuration and reception.
//
// From the GUI thread: Start_Scan copies its parameters into the worker and
// returns at once; Stop_Scan and Abort_Scan only set flags the machine looks
// at; InScan, Result, StopScan and AbortScan may be read at any time. Nothing
// else of the worker is touched from another thread.
//
// Reports come as signals carrying values, raised in the scan thread; a
// receiver in the GUI thread gets them queued, in the order they were raised:
//   Progress_Report   the converter's progress numbers (Scan_Progress)
//   Telegram_Read     one meter telegram with its header (Wired_Telegram),
//                     before the progress report that ends that meter
//   Wireless_Meter_Heard  a wireless meter's row in Slave_wMBus_List and a
//                     copy of it (Wireless_Meter_Report) after each telegram
//                     handled
//   Wireless_List_Full    once per reception, when the list of wireless
//                     meters is full and a new meter's telegram is not added
//   Phase_Changed     opening, scanning, closing, idle
//   Scan_Finished     once per start, after InScan has become false, with
//                     the Result and what ended the scan (Scan_Outcome)
// A receiver keeps what it needs of a report: nothing in one points into
// the worker.
class TMBusScanDecode : public QObject {
    Q_OBJECT

public:
    // Makes the transport of a scan in the scan thread; tests put a fake or a
    // simulator's address in.
    using Transport_Factory = std::function<std::unique_ptr<Scan_Transport>(const Wired_Scan_Params&)>;

    explicit TMBusScanDecode(const Scan_Timing& timing = Scan_Timing::Production(),
                             std::shared_ptr<const Scan_Clock> clock = nullptr);
    ~TMBusScanDecode() override;

    // False, changing nothing, while a scan runs. Otherwise the scan starts
    // in the scan thread at state 0 with both stop flags cleared, and InScan
    // is true from the return on. A transport that cannot be opened ends the
    // scan with Result_Failed, Scan_Outcome::Start_Failed and the reason in
    // Scan_Outcome::Error.
    bool Start_Scan(const Wired_Scan_Params& params);
    // False, changing nothing, while a scan runs; otherwise as Start_Scan,
    // with the wireless configuration and reception (Wireless_Scan), whose
    // meters go into the result lists (without them it ends at once with
    // Result_Failed).
    bool Start_Scan_Wireless(const Wireless_Scan_Params& params);
    // The key the user gave the wireless meter at Index of Slave_wMBus_List,
    // for the radio module's key table (Wireless_Key_Gate::Insert): refused,
    // changing nothing, outside reception; a key typed while another is
    // downloaded waits its turn.
    TWireless_Key_Insert Insert_Wireless_Key(int Index, const TAES_Key& Key);
    // Stop: the wired scan ends at the next address (primary, with the
    // finished report) or digit level (secondary, without it). Abort: the
    // scan goes to its closing sequence at the next step. Both only while
    // InScan is true; the closing sequence still switches the converter back.
    void Stop_Scan();
    void Abort_Scan();

    bool InScan() const { return Flags.In_Scan.load(); }
    Scan_Result Result() const { return Flags.Result.load(); }
    bool StopScan() const { return Flags.Stop_Scan.load(); }
    bool AbortScan() const { return Flags.Abort_Scan.load(); }

    // The dialog's Event_Run: false parks the loop after its current step (a
    // running scan waits where it is), true lets it run again. Runs from the
    // start. Taken by the scan thread in the order it is called.
    void Set_Event_Run(bool run);
    // Closing the dialog without waiting: a running scan is aborted and runs
    // its closing sequence on in the scan thread, and the loop parks once no
    // scan runs; without one it parks at once. A later Set_Event_Run(true)
    // cancels the parking.
    void Park_When_Idle();
    // Blocks the caller until no scan runs, at most timeout_ms; whether none runs.
    bool Wait_Idle(int timeout_ms) const;

    // The shared result lists the worker keeps the wired meters in, through
    // Wired_Answer_Writer, before it reports each telegram; taken at each
    // start. Without lists (the default) the receiver of Telegram_Read keeps
    // the meters itself.
    void Set_Result_Lists(std::shared_ptr<TScan_Lists> lists);

    const Scan_Timing& Timing() const { return T; }
    // The longest the closing sequence of the running scan can take.
    int Closing_Bound_Ms() const { return T.Closing_Bound_Ms(Remote.load()); }
    // Taken at each start.
    void Set_Transport_Factory(Transport_Factory factory);

    // The transport of the real program: UDP to the converter, or the serial port.
    static std::unique_ptr<Scan_Transport> Make_Transport(const Wired_Scan_Params& params, const Scan_Timing& timing);

signals:
    void Progress_Report(const Scan_Progress& report);
    void Telegram_Read(const Wired_Telegram& telegram);
    void Wireless_Meter_Heard(const Wireless_Meter_Report& report);
    void Wireless_List_Full(int max_meters);
    void Phase_Changed(Scan_Phase phase);
    void Scan_Finished(const Scan_Outcome& outcome);

private:
    friend class Scan_Thread;
    class Sink;

    // InScan from false to true with both stop flags cleared; false when a scan runs.
    bool Claim_Scan(bool remote);
    void Begin_Wired(const Wired_Scan_Params& params, std::shared_ptr<TScan_Lists> lists);
    void Begin_Wireless(const Wireless_Scan_Params& params, std::shared_ptr<TScan_Lists> lists);
    // The transport, its link and the machine `make` gives, or the end of a
    // scan that cannot start.
    void Begin_Machine(const Wired_Scan_Params& params, const std::function<std::unique_ptr<Scan_Machine>()>& make);
    // The end of a scan that cannot start, with the reason.
    void Fail_Start(const QString& error);
    std::shared_ptr<TScan_Lists> Result_Lists() const;
    void Tick();
    void Finish(Scan_Outcome outcome);
    void Apply_Event_Run();
    // In the scan thread: ends any scan without its closing sequence, frees
    // the transport and timer, and hands the worker back to `to`.
    void Shut_Down(QThread* to);
    void Set_In_Scan(bool in_scan);

    Scan_Timing T;
    std::shared_ptr<const Scan_Clock> Clock;
    Transport_Factory Factory;  // under Idle_Mutex
    Scan_Flags Flags;
    Wireless_Key_Gate Key_Gate;
    std::atomic<bool> Remote{false};  // of the running scan: how long its closing may take
    std::shared_ptr<TScan_Lists> Lists;  // under Idle_Mutex
    bool Shut = false;  // under Idle_Mutex: Shut_Down has run
    mutable std::mutex Idle_Mutex;
    mutable std::condition_variable Idle_Changed;

    // Scan thread only.
    bool Event_Run = true;
    bool Park_Pending = false;  // park once the running scan has finished
    std::unique_ptr<Sink> Report_Sink;
    std::unique_ptr<Scan_Transport> Transport;
    std::unique_ptr<Scan_Link> Link;
    std::unique_ptr<Scan_Machine> Machine;
    std::unique_ptr<Wired_Answer_Writer> Writer;
    QTimer* Step_Timer = nullptr;
};

// Owns the scan thread and its worker for the life of the dialog (or the
// program). Destroying it aborts a running scan, waits for its closing
// sequence at most Closing_Bound_Ms, then ends the thread and waits for it:
// no running QThread is ever destroyed.
class Scan_Thread {
public:
    explicit Scan_Thread(const Scan_Timing& timing = Scan_Timing::Production(),
                         std::shared_ptr<const Scan_Clock> clock = nullptr);
    ~Scan_Thread();
    Scan_Thread(const Scan_Thread&) = delete;
    Scan_Thread& operator=(const Scan_Thread&) = delete;

    TMBusScanDecode* Worker() const { return Scan; }

    // Aborts a running scan, waits (bounded) for its closing sequence, which
    // sends up to three disable commands, and parks the loop. Whether the
    // scan had ended within the bound.
    bool Close_Scan();
    // Closing the dialog: as Close_Scan, but the caller does not wait; the
    // closing sequence runs on in the scan thread (TMBusScanDecode::Park_When_Idle),
    // and the destructor still waits for it, bounded.
    void Close_Scan_In_Background();

private:
    QThread Thread;
    TMBusScanDecode* Scan;
};
