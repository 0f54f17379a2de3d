#include "scan/Serial_Transport.h"

#include <QSerialPort>
#include <QTimer>

Serial_Transport::Serial_Transport(QString port_name, int baud, int parity, const Scan_Timing& timing)
    : Port_Name(std::move(port_name)), Baud(baud > 0 ? baud : 2400), Parity(parity),
      Idle_Gap_Ms(timing.Serial_Idle_Gap(baud)), Framer(Max_Answer_Bytes)
{ }

Serial_Transport::~Serial_Transport() { Close(); }

QString Serial_Transport::Open()
{
    Close();
    if (Port_Name.trimmed().isEmpty())
        return QStringLiteral("No serial port is chosen.");
    Port = std::make_unique<QSerialPort>();
    Port->setPortName(Port_Name);
    if (!Port->open(QIODevice::ReadWrite)) {
        const QString why = Port->errorString();
        Port.reset();
        return QStringLiteral("Cannot open the serial port %1: %2").arg(Port_Name, why);
    }
    const QSerialPort::Parity parity = Parity == 1   ? QSerialPort::EvenParity
                                       : Parity == 2 ? QSerialPort::OddParity
                                                     : QSerialPort::NoParity;
    if (!Port->setBaudRate(Baud) || !Port->setDataBits(QSerialPort::Data8) || !Port->setParity(parity) ||
        !Port->setStopBits(QSerialPort::OneStop) || !Port->setFlowControl(QSerialPort::NoFlowControl)) {
        const QString why = Port->errorString();
        Port->close();
        Port.reset();
        return QStringLiteral("Cannot set the serial port %1 to %2 baud: %3").arg(Port_Name).arg(Baud).arg(why);
    }
    Port->clear();
    Idle_Timer = std::make_unique<QTimer>();
    Idle_Timer->setSingleShot(true);
    Idle_Timer->setInterval(Idle_Gap_Ms);
    QObject::connect(Idle_Timer.get(), &QTimer::timeout, Idle_Timer.get(), [this] { Idle(); });
    QObject::connect(Port.get(), &QSerialPort::readyRead, Port.get(), [this] { Read_Bytes(); });
    return {};
}

void Serial_Transport::Close()
{
    Idle_Timer.reset();
    if (Port) {
        Port->disconnect();
        Port->close();
        Port.reset();
    }
    Framer.Flush();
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
    Framer.Add(Port->readAll());
    while (auto answer = Framer.Next())
        Deliver(*answer);
    if (!Idle_Timer)
        return;
    if (Framer.Empty())
        Idle_Timer->stop();
    else
        Idle_Timer->start();
}

void Serial_Transport::Idle()
{
    const QByteArray rest = Framer.Flush();
    if (!rest.isEmpty())
        Deliver(rest);
}
