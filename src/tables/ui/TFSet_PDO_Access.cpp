/*
 * Sets up the PDO variant of CANopen_Table, with receive names before transmit names.
 */
#include "tables/ui/TFSet_PDO_Access.h"

TFSet_PDO_Access::TFSet_PDO_Access(QWidget* parent)
    : Editor_Dialog(std::make_unique<CANopen_Table>(CANopen_Table::PDO), "FSet_PDO_Access", {"sga", "sgb"},
                    {"TS_Receive_PDO", "TS_Transmit_PDO"}, parent)
{ }
