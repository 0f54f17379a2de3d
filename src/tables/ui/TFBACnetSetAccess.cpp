#include "tables/ui/TFBACnetSetAccess.h"

namespace {
const QStringList Grid_Names = {"ACG_BACnet_in_Read", "ACG_BACnet_in_Write"};
const QStringList Sheet_Names = {"TS_BACnet_in_Read", "TS_BACnet_in_Write"};
}  // namespace

TFBACnetSetAccess::TFBACnetSetAccess(QWidget* parent)
    : Editor_Dialog(std::make_unique<BACnet_Access>(BACnet_Access::Modbus_Master), "FBACnetSetAccess", Grid_Names,
                    Sheet_Names, parent)
{ }

TFBACnetSetAccess_ModSlave::TFBACnetSetAccess_ModSlave(QWidget* parent)
    : Editor_Dialog(std::make_unique<BACnet_Access>(BACnet_Access::Other_Models), "FBACnetSetAccess_ModSlave",
                    Grid_Names, Sheet_Names, parent)
{ }
