#pragma once

#include "tables/BACnet_Access.h"
#include "tables/ui/Table_Dialog.h"

// The BACnet object table of the Modbus RTU and TCP masters.
class TFBACnetSetAccess final : public Editor_Dialog<BACnet_Access> {
public:
    explicit TFBACnetSetAccess(QWidget* parent = nullptr);
};
