#pragma once

#include "Bus_Model.h"

#include <QHostAddress>
#include <QObject>
#include <QUdpSocket>
#include <functional>
#include <vector>

// The converter on the loopback interface: a UDP socket on 127.0.0.x that
// takes the converter's text commands and, in analyzer mode, forwards every
// other datagram to the simulated M-Bus line and sends back what the meters
// answer. Every datagram in and out is logged in order. It lives in the
// test's thread; the test runs that thread's event loop while it waits.
class Gateway_Simulator : public QObject {
    Q_OBJECT

public:
    enum class Mode { Normal, Analyzer };
    struct Log_Entry {
        bool From_Program;
        QByteArray Bytes;
    };

    // port 0: the system chooses one (Port() tells it).
    explicit Gateway_Simulator(const QHostAddress& address, uint16_t port = 0);
    bool Bound() const { return Socket.state() == QAbstractSocket::BoundState; }
    uint16_t Port() const { return Socket.localPort(); }

    Bus_Model Bus;
    Mode Current_Mode = Mode::Normal;

    // How the converter answers its commands: an empty answer is no answer.
    QByteArray Enable_Answer;
    QByteArray Params_Answer;
    QByteArray Disable_Answer;
    int Ignore_Disable = 0;  // the first n disable commands go unanswered and change nothing
    bool Send_No_Slave = true;  // a select no meter takes is answered "NO_SLAVE"
    // Called for every datagram from the program, before it is handled.
    std::function<void(const QByteArray&)> On_Request;
    // Called for every datagram from the program, after it was answered.
    std::function<void(const QByteArray&)> After_Reply;

    // A datagram of the converter's own, to the program's last address and port.
    void Send_To_Program(const QByteArray& bytes) { Reply(bytes); }

    std::vector<Log_Entry> Log;
    std::vector<QByteArray> From_Program() const;
    QHostAddress Program_Address;
    uint16_t Program_Port = 0;
    int Line_Baud = 0;
    int Line_Parity = -1;

private:
    void Read();
    void Handle(const QByteArray& datagram);
    void Reply(const QByteArray& bytes, int delay_ms = 0);

    QUdpSocket Socket;
};
