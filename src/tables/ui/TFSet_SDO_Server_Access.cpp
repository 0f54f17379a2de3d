/*
 * Sets up the SDO_Server variant of CANopen_Table, with the read names before the write names.
 */
#include "tables/ui/TFSet_SDO_Server_Access.h"

TFSet_SDO_Server_Access::TFSet_SDO_Server_Access(QWidget* parent)
    : Editor_Dialog(std::make_unique<CANopen_Table>(CANopen_Table::SDO_Server), "FSet_SDO_Server_Access",
                    {"sga", "sgb"}, {"TS_SDO_Read", "TS_SDO_Write"}, parent)
{ }
