/*
 * Sets up Modbus_Requests in its TCP variant; grid and sheet names pair up by position.
 */
#include "tables/ui/TFSetAccessTCP.h"

TFSetAccessTCP::TFSetAccessTCP(QWidget* parent)
    : Editor_Dialog(std::make_unique<Modbus_Requests>(Modbus_Requests::TCP), "FSetAccessTCP",
                    {"ACG_Modbus_Read", "ACG_Modbus_Write"}, {"TS_Modbus_Read", "TS_Modbus_Write"}, parent)
{ }
