#pragma once

#include "scan/Scan_Timing.h"
#include "scan/Scan_Transport.h"
#include "scan/Serial_Framer.h"

#include <memory>

class QSerialPort;
class QTimer;

// The wired line straight on a serial port: opened at the scan's baud rate,
// 8 data bits, its parity (0 none, 1 even, 2 odd) and 1 stop bit. Answers are
// framed by their structure; what has no structure ends after an idle gap of
// Scan_Timing::Serial_Idle_Gap. Before a request goes out, what the line
// brought so far is read and no byte of it becomes part of an answer.
class Serial_Transport final : public Scan_Transport {
public:
    Serial_Transport(QString port_name, int baud, int parity, const Scan_Timing& timing);
    ~Serial_Transport() override;

    Outcome Open() override;
    void Close() override;
    bool Send(const QByteArray& bytes) override;
    bool Is_Serial() const override { return true; }
    uint64_t Dropped() const override { return static_cast<uint64_t>(Framer.Dropped()); }
    void Read_Waiting() override;

private:
    void Read_Bytes();
    // Hands the complete answers over; no idle gap runs once no byte waits.
    void Deliver_Framed();
    void Idle();

    QString Port_Name;
    int Baud;
    int Parity;
    int Idle_Gap_Ms;
    Serial_Framer Framer;
    std::unique_ptr<QSerialPort> Port;
    std::unique_ptr<QTimer> Idle_Timer;
};
