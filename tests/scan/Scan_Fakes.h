/*
 * Runs scan code in a test without a line or a gateway: one type stores the bytes sent and lets
 * the test answer them, the other stores reports in the order they arrive.
 */
#pragma once

#include "scan/Scan_Clock.h"
#include "scan/Scan_Machine.h"
#include "scan/Scan_Transport.h"

#include <QByteArray>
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

    // An empty text means the transport opened.
    QString Open() override { return Open_Error; }
    void Close() override { Closed = true; }
    bool Send(const QByteArray& bytes) override
    {
        Sent.push_back(bytes);
        // The answer is delivered before Send returns, so the sending code must be ready for it
        // when it sends. With no function set, the bytes go unanswered.
        if (On_Send)
            On_Send(bytes, *this);
        return true;
    }
    bool Is_Serial() const override { return Serial; }
    void Answer(const QByteArray& bytes) { Deliver(bytes); }
};

struct Recording_Sink final : Scan_Report_Sink {
    std::vector<Scan_Progress> Reports;
    std::vector<Wired_Telegram> Telegrams;
    std::vector<Scan_Phase> Phases;
    void Progress(const Scan_Progress& r) override { Reports.push_back(r); }
    void Telegram(const Wired_Telegram& t) override { Telegrams.push_back(t); }
    void Phase(Scan_Phase p) override { Phases.push_back(p); }
};

inline QByteArray Hex(const char* text) { return QByteArray::fromHex(QByteArray(text).replace(' ', "")); }
