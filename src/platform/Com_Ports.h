#pragma once

#include <QStringList>

// The serial ports present, by the system's name for them (/dev/ttyS0,
// /dev/ttyUSB0 ... on Linux), in ascending order. A port that another program
// holds open is listed too.
QStringList List_COM_Ports();
