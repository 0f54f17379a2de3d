/*
 * Binds the BACnet_BDT editor to a dialog with one grid and no sheets.
 */
#include "tables/ui/TFBACnet_BDT.h"

TFBACnet_BDT::TFBACnet_BDT(QWidget* parent)
    : Editor_Dialog(std::make_unique<BACnet_BDT>(), "FBACnet_BDT", {"ACG"}, {}, parent)
{ }
