/*
 * Sets up the Modbus master variant of the BACnet access editor with a read and a write grid.
 */
#include "tables/ui/TFBACnetSetAccess.h"

TFBACnetSetAccess::TFBACnetSetAccess(QWidget* parent)
    : Editor_Dialog(std::make_unique<BACnet_Access>(BACnet_Access::Modbus_Master), "FBACnetSetAccess",
                    {"ACG_BACnet_in_Read", "ACG_BACnet_in_Write"}, {"TS_BACnet_in_Read", "TS_BACnet_in_Write"}, parent)
{ }
