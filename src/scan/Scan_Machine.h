#pragma once

#include "scan/Scan_Clock.h"
#include "scan/Scan_Reports.h"
#include "scan/Scan_Transport.h"

#include <QByteArray>
#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>

struct Wireless_Meter_Report;

// What a scan state machine works with. A machine runs one short step per
// call of Step() and never blocks: a step sends at most one request, or looks
// at the answer mailbox and the time-out of the running exchange. A test
// steps a machine with a fake transport and a Fake_Scan_Clock.

// The flags the GUI thread and the scan thread share; single values, atomic.
struct Scan_Flags {
    std::atomic<bool> Stop_Scan{false};
    std::atomic<bool> Abort_Scan{false};
    std::atomic<bool> In_Scan{false};
    std::atomic<Scan_Result> Result{Result_None};
};

// Where a machine's reports go, in the order it raises them.
class Scan_Report_Sink {
public:
    virtual ~Scan_Report_Sink() = default;
    virtual void Progress(const Scan_Progress& report) = 0;
    virtual void Telegram(const Wired_Telegram& telegram) = 0;
    virtual void Phase(Scan_Phase phase) = 0;
    // A wireless meter heard: its row in Slave_wMBus_List and a copy of it.
    virtual void Wireless_Meter(const Wireless_Meter_Report& report) { (void)report; }
    // The first telegram of a new meter the full list of wireless meters
    // did not take, once per reception.
    virtual void Wireless_List_Full(int max_meters) { (void)max_meters; }
};

// The exchange with the converter: one request at a time, its time-out, and
// the answers to it, kept in the order they arrived. What arrived before the
// request was sent is thrown away when it is sent; an answer waits until the
// machine takes it, and a later one never replaces it. At most
// Max_Waiting_Answers wait; later ones are dropped and counted.
class Scan_Link {
public:
    static constexpr size_t Max_Waiting_Answers = 256;

    Scan_Link(Scan_Transport& transport, const Scan_Clock& clock);
    ~Scan_Link();
    Scan_Link(const Scan_Link&) = delete;
    Scan_Link& operator=(const Scan_Link&) = delete;

    // Throws away what arrived so far, sends, and starts the time-out of timeout_ms.
    void Send(const QByteArray& bytes, int timeout_ms);
    bool Answer_Arrived() const { return !Waiting.empty(); }
    // The oldest waiting answer, which leaves the mailbox.
    QByteArray Take_Answer();
    bool TimeOut_Expired() const;
    void Set_Timeout(int timeout_ms) { Timeout_Ms = timeout_ms; }
    uint32_t Now() const { return Clock.Now_Ms(); }
    bool Is_Serial() const { return Transport.Is_Serial(); }
    Scan_Transport& Transport_Used() { return Transport; }
    // Sees every datagram before the mailbox; one it returns true for does
    // not reach the mailbox (the telegrams of the wireless reception).
    void Set_Interceptor(std::function<bool(const QByteArray&)> interceptor) { Interceptor = std::move(interceptor); }
    // Answers dropped because Max_Waiting_Answers were waiting.
    uint64_t Overflowed() const { return Overflow_Count; }

private:
    void Put(const QByteArray& answer);

    Scan_Transport& Transport;
    const Scan_Clock& Clock;
    std::function<bool(const QByteArray&)> Interceptor;
    std::deque<QByteArray> Waiting;
    uint64_t Overflow_Count = 0;
    uint32_t Start_Send = 0;
    int Timeout_Ms = 0;
};

// A state machine of the scan thread.
class Scan_Machine {
public:
    virtual ~Scan_Machine() = default;
    virtual void Step() = 0;
    // The closing sequence has run: the transport may be closed.
    virtual bool Done() const = 0;
    virtual int Step_Scan() const = 0;
    // Filled once Done().
    virtual Scan_Outcome Outcome() const = 0;
};
