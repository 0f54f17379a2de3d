/*
 * Declares the dialog over the BACnet_BDT editor; Editor_Dialog supplies the shared behaviour.
 */
#pragma once

#include "tables/BACnet_BDT.h"
#include "tables/ui/Table_Dialog.h"

// The broadcast distribution table.
class TFBACnet_BDT final : public Editor_Dialog<BACnet_BDT> {
public:
    explicit TFBACnet_BDT(QWidget* parent = nullptr);
};
