#include "tables/ui/TFBACnet_BDT.h"

TFBACnet_BDT::TFBACnet_BDT(QWidget* parent)
    : Table_Dialog(std::make_unique<BACnet_BDT>(), {"ACG"}, {}, parent)
{
    setObjectName("FBACnet_BDT");
}
