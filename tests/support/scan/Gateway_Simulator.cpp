/*
 * Turns each datagram from the program into a log entry, a possible mode change and a possible
 * reply. Read notes the sender and runs the test's hooks around Handle, which takes the two mode
 * commands in either mode and everything else only in analyzer mode. Handle answers through Reply,
 * which logs at the moment of sending, so a delayed answer stands in Log where it really went out.
 */
#include "Gateway_Simulator.h"

#include "Converter_Bytes.h"

#include <QNetworkDatagram>
#include <QNetworkProxy>
#include <QTimer>

Gateway_Simulator::Gateway_Simulator(const QHostAddress& address, uint16_t port)
    : Enable_Answer(Converter_Bytes::Analyzer_Enabled), Params_Answer(Converter_Bytes::Done),
      Disable_Answer(Converter_Bytes::Analyzer_Disabled)
{
    Socket.setProxy(QNetworkProxy::NoProxy);
    Socket.bind(address, port);
    connect(&Socket, &QUdpSocket::readyRead, this, &Gateway_Simulator::Read);
}

std::vector<QByteArray> Gateway_Simulator::From_Program() const
{
    std::vector<QByteArray> sent;
    for (const Log_Entry& e : Log)
        if (e.From_Program)
            sent.push_back(e.Bytes);
    return sent;
}

void Gateway_Simulator::Read()
{
    while (Socket.hasPendingDatagrams()) {
        const QNetworkDatagram d = Socket.receiveDatagram();
        Program_Address = d.senderAddress();
        Program_Port = static_cast<uint16_t>(d.senderPort());
        Log.push_back({true, d.data()});
        if (On_Request)
            On_Request(d.data());
        Handle(d.data());
        // Runs as soon as Handle returns, so an answer with a delay is still waiting on its timer
        // here.
        if (After_Reply)
            After_Reply(d.data());
    }
}

void Gateway_Simulator::Reply(const QByteArray& bytes, int delay_ms)
{
    if (bytes.isEmpty())
        return;
    // Copied now, since a datagram from another port may change the members before a delayed
    // answer goes out.
    const QHostAddress to = Program_Address;
    const uint16_t port = Program_Port;
    auto send = [this, bytes, to, port] {
        Log.push_back({false, bytes});
        Socket.writeDatagram(bytes, to, port);
    };
    if (delay_ms > 0)
        QTimer::singleShot(delay_ms, this, send);
    else
        send();
}

void Gateway_Simulator::Handle(const QByteArray& d)
{
    if (d == Converter_Bytes::Enable_Analyzer) {
        // An empty Enable_Answer also leaves the mode as it was, as if the command had been lost.
        if (!Enable_Answer.isEmpty())
            Current_Mode = Mode::Analyzer;
        Reply(Enable_Answer);
        return;
    }
    if (d == Converter_Bytes::Disable_Analyzer) {
        if (Ignore_Disable > 0) {
            --Ignore_Disable;
            return;
        }
        Current_Mode = Mode::Normal;
        Reply(Disable_Answer);
        return;
    }
    if (Current_Mode != Mode::Analyzer)
        return;  // in normal mode the converter does its own work
    if (d.size() == 17 && d.startsWith("Varnel_S_M:")) {
        const auto at = [&](int i) { return static_cast<uint8_t>(d[i]); };
        // Four bytes after the 11-character prefix, high byte first: 00 00 09 60 gives 9 * 256 +
        // 96 = 2400.
        Line_Baud = at(11) << 24 | at(12) << 16 | at(13) << 8 | at(14);
        Line_Parity = at(16);
        Reply(Params_Answer);
        return;
    }
    const Bus_Answer a = Bus.Request(d);
    if (a.Select_Found_None && Send_No_Slave)
        Reply(Converter_Bytes::No_Slave);
    else
        Reply(a.Bytes, a.Delay_Ms);
}
