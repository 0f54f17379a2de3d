/*
 * Builds three dialogs over one editor class, CANopen_Table, whose variant argument picks the
 * table. All share the grid names, and the two SDO dialogs also share their sheet names.
 */
#include "tables/ui/TFCANopen_Tables.h"

namespace {
// Built during static initialisation, so no static object of another source file may create these
// dialogs.
const QStringList Grid_Names = {"sga", "sgb"};
const QStringList SDO_Sheets = {"TS_SDO_Read", "TS_SDO_Write"};
}  // namespace

TFSet_SDO_Server_Access::TFSet_SDO_Server_Access(QWidget* parent)
    : Editor_Dialog(std::make_unique<CANopen_Table>(CANopen_Table::SDO_Server), "FSet_SDO_Server_Access", Grid_Names,
                    SDO_Sheets, parent)
{ }

TFSet_SDO_Client_Access::TFSet_SDO_Client_Access(QWidget* parent)
    : Editor_Dialog(std::make_unique<CANopen_Table>(CANopen_Table::SDO_Client), "FSet_SDO_Client_Access", Grid_Names,
                    SDO_Sheets, parent)
{ }

TFSet_PDO_Access::TFSet_PDO_Access(QWidget* parent)
    : Editor_Dialog(std::make_unique<CANopen_Table>(CANopen_Table::PDO), "FSet_PDO_Access", Grid_Names,
                    {"TS_Receive_PDO", "TS_Transmit_PDO"}, parent)
{ }
