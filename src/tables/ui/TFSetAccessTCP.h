#pragma once

#include "tables/Modbus_Requests.h"
#include "tables/ui/Table_Dialog.h"

// The request table of the Modbus TCP master.
class TFSetAccessTCP final : public Editor_Dialog<Modbus_Requests> {
public:
    explicit TFSetAccessTCP(QWidget* parent = nullptr);
};
