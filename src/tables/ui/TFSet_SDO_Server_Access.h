#pragma once

#include "tables/CANopen_Tables.h"
#include "tables/ui/Table_Dialog.h"

// The objects the CANopen model serves by SDO.
class TFSet_SDO_Server_Access final : public Editor_Dialog<CANopen_Table> {
public:
    explicit TFSet_SDO_Server_Access(QWidget* parent = nullptr);
};
