#include "tables/ui/TFSetAccess.h"

namespace {
const QStringList Grid_Names = {"ACG_Modbus_Read", "ACG_Modbus_Write"};
const QStringList Sheet_Names = {"TS_Modbus_Read", "TS_Modbus_Write"};
}

TFSetAccess::TFSetAccess(QWidget* parent)
    : Table_Dialog(std::make_unique<Modbus_Requests>(Modbus_Requests::RTU), Grid_Names, Sheet_Names, parent)
{
    setObjectName("FSetAccess");
}

TFSetAccessTCP::TFSetAccessTCP(QWidget* parent)
    : Table_Dialog(std::make_unique<Modbus_Requests>(Modbus_Requests::TCP), Grid_Names, Sheet_Names, parent)
{
    setObjectName("FSetAccessTCP");
}
