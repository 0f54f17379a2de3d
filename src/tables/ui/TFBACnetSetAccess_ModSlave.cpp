/*
 * Sets up the BACnet access editor for the other models, with the same grid and sheet names.
 */
#include "tables/ui/TFBACnetSetAccess_ModSlave.h"

TFBACnetSetAccess_ModSlave::TFBACnetSetAccess_ModSlave(QWidget* parent)
    : Editor_Dialog(std::make_unique<BACnet_Access>(BACnet_Access::Other_Models), "FBACnetSetAccess_ModSlave",
                    {"ACG_BACnet_in_Read", "ACG_BACnet_in_Write"}, {"TS_BACnet_in_Read", "TS_BACnet_in_Write"}, parent)
{ }
