#pragma once

#include "update/Updater_Steps.h"

#include <QStringList>

// Command lines of the TCP updaters and of the serial updater, one argument
// per entry: the program receives them apart, never through a shell.

// "FW"/"NO", "FR"/"NO", "PW"/"NO", "PR"/"NO" for the four steps, in this order.
QStringList Step_Tokens(const Update_Steps& steps);

// TCP updaters of 9, 10, 13, 14 and 18: address, port 2007, the four steps,
// the firmware image, then bin/bank1.bin and the BACnet type (9, 18) or the
// bin folder (10, 13, 14). Empty for any other product type.
QStringList TCP_Updater_Arguments(int product_type, const QString& device_address, const Update_Steps& steps,
                                  const QString& master_dir, const QString& project_dir, int bacnet_type);

// The serial device as the updater names it: a port given by its system path
// (/dev/ttyS0, \\.\COM3) as it stands, a bare name such as COM3 as \\.\COM3.
QString Serial_Device_Argument(const QString& port);

// Serial updater of 1 and 20: the port, the four steps, the serial firmware
// image and bin/bank1.bin.
QStringList Serial_Updater_Arguments(const QString& port, const Update_Steps& steps, const QString& master_dir,
                                     const QString& project_dir);
