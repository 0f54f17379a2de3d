#pragma once

#include "tables/BACnet_Access.h"
#include "tables/ui/Table_Dialog.h"

// The BACnet object table of every other model.
class TFBACnetSetAccess_ModSlave final : public Editor_Dialog<BACnet_Access> {
public:
    explicit TFBACnetSetAccess_ModSlave(QWidget* parent = nullptr);
};
