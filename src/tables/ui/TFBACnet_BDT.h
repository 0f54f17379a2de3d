#pragma once

#include "tables/BACnet_BDT.h"
#include "tables/ui/Table_Dialog.h"

// The broadcast distribution table.
class TFBACnet_BDT final : public Table_Dialog {
public:
    explicit TFBACnet_BDT(QWidget* parent = nullptr);
    BACnet_BDT& BDT() const { return static_cast<BACnet_BDT&>(Editor()); }
};
