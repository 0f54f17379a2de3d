#pragma once

#include "scan/Scan_Transport.h"

#include <QHostAddress>
#include <memory>

class QUdpSocket;

// The Ethernet path: one UDP socket bound to the local address and port,
// sending to the converter's address and port. Only datagrams from exactly
// that address and port are answers; any other, and any longer than an
// answer can be, is dropped and counted.
class Udp_Transport final : public Scan_Transport {
public:
    Udp_Transport(QString converter_address, uint16_t converter_port, QString local_address = {},
                  uint16_t local_port = 0);
    ~Udp_Transport() override;

    Outcome Open() override;
    void Close() override;
    bool Send(const QByteArray& bytes) override;
    bool Is_Serial() const override { return false; }
    uint64_t Dropped() const override { return Dropped_Count; }
    void Read_Waiting() override { Read_Datagrams(); }

    // The port the socket is bound to, once open.
    uint16_t Bound_Port() const;

private:
    void Read_Datagrams();

    QString Converter_Text;
    QString Local_Text;
    QHostAddress Converter;
    uint16_t Converter_Port;
    uint16_t Local_Port;
    std::unique_ptr<QUdpSocket> Socket;
    uint64_t Dropped_Count = 0;
};
