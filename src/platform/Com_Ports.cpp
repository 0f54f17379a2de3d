#include "platform/Com_Ports.h"

#include <QCollator>
#include <QSerialPortInfo>
#include <algorithm>

QStringList List_COM_Ports()
{
    QStringList ports;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
        ports.append(info.systemLocation());
    ports.removeDuplicates();
    // Natural order: ttyS2 before ttyS10.
    QCollator order;
    order.setNumericMode(true);
    std::sort(ports.begin(), ports.end(), [&](const QString& a, const QString& b) { return order.compare(a, b) < 0; });
    return ports;
}
