#include "tables/ui/TFSetAccess.h"

namespace {
const QStringList Grid_Names = {"ACG_Modbus_Read", "ACG_Modbus_Write"};
const QStringList Sheet_Names = {"TS_Modbus_Read", "TS_Modbus_Write"};
}  // namespace

TFSetAccess::TFSetAccess(QWidget* parent)
    : Editor_Dialog(std::make_unique<Modbus_Requests>(Modbus_Requests::RTU), "FSetAccess", Grid_Names, Sheet_Names,
                    parent)
{ }

TFSetAccessTCP::TFSetAccessTCP(QWidget* parent)
    : Editor_Dialog(std::make_unique<Modbus_Requests>(Modbus_Requests::TCP), "FSetAccessTCP", Grid_Names, Sheet_Names,
                    parent)
{ }
