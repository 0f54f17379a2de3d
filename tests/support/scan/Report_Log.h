#pragma once

#include "scan/TMBusScanDecode.h"

#include <QObject>
#include <QTest>
#include <vector>

// The worker's reports as the dialog gets them: queued into the test's
// thread, kept in the order they arrive.
struct Report_Log : QObject {
    std::vector<Scan_Progress> Progress;
    std::vector<Wired_Telegram> Telegrams;
    std::vector<Scan_Outcome> Finished;

    explicit Report_Log(TMBusScanDecode* scan)
    {
        connect(
            scan, &TMBusScanDecode::Progress_Report, this, [this](const Scan_Progress& p) { Progress.push_back(p); },
            Qt::QueuedConnection);
        connect(
            scan, &TMBusScanDecode::Telegram_Read, this, [this](const Wired_Telegram& t) { Telegrams.push_back(t); },
            Qt::QueuedConnection);
        connect(
            scan, &TMBusScanDecode::Scan_Finished, this, [this](const Scan_Outcome& o) { Finished.push_back(o); },
            Qt::QueuedConnection);
    }
    // Waits, running the test thread's events, until n scans have ended.
    bool Wait_Finished(int timeout_ms, size_t n = 1)
    {
        return QTest::qWaitFor([&] { return Finished.size() >= n; }, timeout_ms);
    }
};
