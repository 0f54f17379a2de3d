#pragma once

#include "scan/Scan_Clock.h"
#include "scan/Scan_Machine.h"
#include "scan/Scan_Timing.h"
#include "scan/Scan_Transport.h"

#include <QByteArray>
#include <QTimer>
#include <functional>
#include <vector>

// A transport that keeps what is sent and answers through a test's function,
// synchronously, in the thread that sends.
struct Fake_Transport final : Scan_Transport {
    std::vector<QByteArray> Sent;
    std::function<void(const QByteArray&, Fake_Transport&)> On_Send;
    QString Open_Error;
    bool Serial = false;
    bool Closed = false;

    Outcome Open() override { return Open_Error.isEmpty() ? Outcome::Done() : Outcome::Error(Open_Error); }
    void Close() override { Closed = true; }
    bool Send(const QByteArray& bytes) override
    {
        Sent.push_back(bytes);
        if (On_Send)
            On_Send(bytes, *this);
        return true;
    }
    bool Is_Serial() const override { return Serial; }
    void Answer(const QByteArray& bytes) { Deliver(bytes); }

    // As a socket does: what Receive puts in waits for the event loop
    // (Event_Loop), or for the scan to read it before it sends (Read_Waiting).
    std::vector<QByteArray> In_Socket;
    void Receive(const QByteArray& bytes) { In_Socket.push_back(bytes); }
    void Read_Waiting() override { Event_Loop(); }
    void Event_Loop()
    {
        std::vector<QByteArray> arrived;
        arrived.swap(In_Socket);
        for (const QByteArray& d : arrived)
            Deliver(d);
    }
};

struct Recording_Sink final : Scan_Report_Sink {
    std::vector<Scan_Progress> Reports;
    std::vector<Wired_Telegram> Telegrams;
    std::vector<Scan_Phase> Phases;
    void Progress(const Scan_Progress& r) override { Reports.push_back(r); }
    void Telegram(const Wired_Telegram& t) override { Telegrams.push_back(t); }
    void Phase(Scan_Phase p) override { Phases.push_back(p); }
};

// The compressed timing with room for a meter's answer: the simulator
// answers from the test's thread, which a loaded machine may hold up for
// longer than the compressed time-outs. For scans that ask few addresses or
// get an answer to every request, where the time-outs cost little.
inline Scan_Timing Roomy_Timing()
{
    Scan_Timing t = Scan_Timing::Compressed();
    t.Frame_Margin_Ms = 400;
    return t;
}

// For a transport factory, which runs in the scan thread as a scan starts:
// calls mark in that thread once the scan's first steps would have been
// taken had its loop been running. The step timer and this one are timers of
// the same thread and fire in the order they expire, so a slow or loaded
// machine delays both alike; a test that finds nothing sent at the mark
// knows the loop did not run.
inline void Mark_After_The_First_Steps(const Scan_Timing& t, std::function<void()> mark)
{
    QTimer::singleShot(20 * t.Loop_Period_Ms, std::move(mark));
}

inline QByteArray Hex(const char* text) { return QByteArray::fromHex(QByteArray(text).replace(' ', "")); }
