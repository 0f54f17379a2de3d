#include "tables/ui/TFBACnetSetAccess.h"

namespace {
const QStringList Grid_Names = {"ACG_BACnet_in_Read", "ACG_BACnet_in_Write"};
const QStringList Sheet_Names = {"TS_BACnet_in_Read", "TS_BACnet_in_Write"};
}

TFBACnetSetAccess::TFBACnetSetAccess(QWidget* parent)
    : Table_Dialog(std::make_unique<BACnet_Access>(BACnet_Access::Modbus_Master), Grid_Names, Sheet_Names, parent)
{
    setObjectName("FBACnetSetAccess");
}

TFBACnetSetAccess_ModSlave::TFBACnetSetAccess_ModSlave(QWidget* parent)
    : Table_Dialog(std::make_unique<BACnet_Access>(BACnet_Access::Other_Models), Grid_Names, Sheet_Names, parent)
{
    setObjectName("FBACnetSetAccess_ModSlave");
}
