#pragma once

#include "tables/CANopen_Tables.h"
#include "tables/ui/Table_Dialog.h"

// The SDO requests the CANopen model makes to other devices.
class TFSet_SDO_Client_Access final : public Editor_Dialog<CANopen_Table> {
public:
    explicit TFSet_SDO_Client_Access(QWidget* parent = nullptr);
};
