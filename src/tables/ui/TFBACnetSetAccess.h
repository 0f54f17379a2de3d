#pragma once

#include "tables/BACnet_Access.h"
#include "tables/ui/Table_Dialog.h"

// The BACnet object table of the Modbus RTU and TCP masters.
class TFBACnetSetAccess final : public Table_Dialog {
public:
    explicit TFBACnetSetAccess(QWidget* parent = nullptr);
    BACnet_Access& Access() const { return static_cast<BACnet_Access&>(Editor()); }
};

// The BACnet object table of every other model.
class TFBACnetSetAccess_ModSlave final : public Table_Dialog {
public:
    explicit TFBACnetSetAccess_ModSlave(QWidget* parent = nullptr);
    BACnet_Access& Access() const { return static_cast<BACnet_Access&>(Editor()); }
};
