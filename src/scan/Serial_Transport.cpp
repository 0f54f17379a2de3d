#include "scan/Serial_Transport.h"

#include <QSerialPort>
#include <QTimer>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace {

// Unix98 pseudo-terminal slaves: character devices of majors 136 to 143.
bool Is_Pseudo_Terminal(const QString& path)
{
    struct stat st { };
    if (stat(path.toLocal8Bit().constData(), &st) != 0 || !S_ISCHR(st.st_mode))
        return false;
    return major(st.st_rdev) >= 136 && major(st.st_rdev) <= 143;
}

}  // namespace

Serial_Transport::Serial_Transport(QString port_name, int baud, int parity, const Scan_Timing& timing)
    : Port_Name(std::move(port_name)), Baud(baud > 0 ? baud : 2400), Parity(parity),
      Idle_Gap_Ms(timing.Serial_Idle_Gap(baud)), Framer(Max_Answer_Bytes)
{ }

Serial_Transport::~Serial_Transport() { Close(); }

Outcome Serial_Transport::Open()
{
    Close();
    if (Port_Name.trimmed().isEmpty())
        return Outcome::Error(QStringLiteral("No serial port is chosen."));
    Port = std::make_unique<QSerialPort>();
    Port->setPortName(Port_Name);
    if (!Port->open(QIODevice::ReadWrite)) {
        const QString why = Port->errorString();
        Port.reset();
        return Outcome::Error(QStringLiteral("Cannot open the serial port %1: %2").arg(Port_Name, why));
    }
    const QSerialPort::Parity parity = Parity == 1   ? QSerialPort::EvenParity
                                       : Parity == 2 ? QSerialPort::OddParity
                                                     : QSerialPort::NoParity;
    bool set = Port->setBaudRate(Baud) && Port->setDataBits(QSerialPort::Data8) &&
               Port->setStopBits(QSerialPort::OneStop) && Port->setFlowControl(QSerialPort::NoFlowControl);
    // A pseudo-terminal has no line: its driver keeps 8 bits without parity
    // whatever is asked, and that is no failure.
    if (set && !Port->setParity(parity))
        set = Is_Pseudo_Terminal(Port_Name);
    if (!set) {
        const QString why = Port->errorString();
        Port->close();
        Port.reset();
        return Outcome::Error(
            QStringLiteral("Cannot set the serial port %1 to %2 baud: %3").arg(Port_Name).arg(Baud).arg(why));
    }
    Port->clear();
    Idle_Timer = std::make_unique<QTimer>();
    Idle_Timer->setSingleShot(true);
    Idle_Timer->setInterval(Idle_Gap_Ms);
    QObject::connect(Idle_Timer.get(), &QTimer::timeout, Idle_Timer.get(), [this] { Idle(); });
    QObject::connect(Port.get(), &QSerialPort::readyRead, Port.get(), [this] { Read_Bytes(); });
    return Outcome::Done();
}

void Serial_Transport::Close()
{
    Idle_Timer.reset();
    if (Port) {
        Port->disconnect();
        Port->close();
        Port.reset();
    }
    Framer.Clear();
}

bool Serial_Transport::Send(const QByteArray& bytes)
{
    if (!Port)
        return false;
    return Port->write(bytes) == bytes.size();
}

void Serial_Transport::Read_Bytes()
{
    if (!Port)
        return;
    const QByteArray bytes = Port->readAll();
    if (bytes.isEmpty())
        return;
    Framer.Add(bytes);
    Deliver_Framed();
    // The idle gap counts from the last byte, while one waits for the end of an answer.
    if (Idle_Timer && !Framer.Empty())
        Idle_Timer->start();
}

void Serial_Transport::Read_Waiting()
{
    if (!Port)
        return;
    // Bytes the port's driver holds are read now, not on the event loop's
    // next pass; a poll that finds none leaves a time-out error behind.
    Read_Bytes();
    while (Port->waitForReadyRead(0))
        Read_Bytes();
    Port->clearError();
    Framer.Mark_Before_Request();
    Deliver_Framed();
}

void Serial_Transport::Deliver_Framed()
{
    while (auto answer = Framer.Next())
        Deliver(*answer);
    if (Idle_Timer && Framer.Empty())
        Idle_Timer->stop();
}

void Serial_Transport::Idle()
{
    Framer.Line_Idle();
    Deliver_Framed();
}
