/*
 * Asks Qt for the serial ports, drops repeated device paths and sorts the rest by number; the list
 * is built afresh on each call.
 */
#include "platform/Com_Ports.h"

#include "platform/Natural_Order.h"

#include <QSerialPortInfo>
#include <algorithm>

QStringList List_COM_Ports()
{
    QStringList ports;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
        ports.append(info.systemLocation());
    ports.removeDuplicates();
    std::sort(ports.begin(), ports.end(), Natural_Less);  // ttyS2 before ttyS10
    return ports;
}
