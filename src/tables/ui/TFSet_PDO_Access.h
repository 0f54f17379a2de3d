#pragma once

#include "tables/CANopen_Tables.h"
#include "tables/ui/Table_Dialog.h"

// The receive and transmit PDOs of the CANopen model.
class TFSet_PDO_Access final : public Editor_Dialog<CANopen_Table> {
public:
    explicit TFSet_PDO_Access(QWidget* parent = nullptr);
};
