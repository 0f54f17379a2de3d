#pragma once

#include "Gateway_Simulator.h"
#include "Report_Log.h"
#include "Scan_Fakes.h"
#include "scan/Slave_MBus.h"
#include "scan/TMBusScanDecode.h"
#include "shell/Scan_Lists.h"

#include <QElapsedTimer>
#include <memory>

// A scan by the real worker, on its own thread with the compressed timing
// (or another), against a gateway simulator on a loopback address of the
// test's choosing.
struct Sim_Scan {
    Gateway_Simulator Sim;
    std::shared_ptr<TScan_Lists> Lists = std::make_shared<TScan_Lists>();
    std::unique_ptr<Scan_Thread> Thread;
    TMBusScanDecode* Scan;
    Report_Log Log;
    Wired_Scan_Params Params;
    qint64 Elapsed_Ms = 0;

    explicit Sim_Scan(const char* address, const Scan_Timing& timing = Scan_Timing::Compressed())
        : Sim(QHostAddress(QString::fromLatin1(address))),
          Thread(std::make_unique<Scan_Thread>(timing)), Scan(Thread->Worker()), Log(Scan)
    {
        Scan->Set_Result_Lists(Lists);
        Params.IP_Address = QString::fromLatin1(address);
        Params.Converter_Port = Sim.Port();
        Params.Local_Address = QStringLiteral("127.0.0.1");
        Params.Baudrate = 2400;
        Params.Parity = 1;
    }

    // Starts and waits for the end; the outcome, or Result -1 when it never ended.
    Scan_Outcome Run(int timeout_ms = 30000)
    {
        QElapsedTimer clock;
        clock.start();
        if (!Scan->Start_Scan(Params))
            return {};
        if (!Log.Wait_Finished(timeout_ms))
            return {};
        Elapsed_Ms = clock.elapsed();
        return Log.Finished.front();
    }

    const std::vector<Scan_Progress>& Reports() const { return Log.Progress; }
    // The addresses reported found, in order.
    std::vector<uint32_t> Found() const
    {
        std::vector<uint32_t> f;
        for (const Scan_Progress& p : Reports())
            if (p.Kind == 2 && p.Found == 1)
                f.push_back(p.Address);
        return f;
    }
    std::vector<std::shared_ptr<TSlave_MBus>> Meters()
    {
        TScan_Lists::Locked l = Lists->Lock();
        return {l.Slave_MBus_List.begin(), l.Slave_MBus_List.end()};
    }
};
