#pragma once

#include "tables/Modbus_Requests.h"
#include "tables/ui/Table_Dialog.h"

// The request table of the Modbus RTU master.
class TFSetAccess final : public Editor_Dialog<Modbus_Requests> {
public:
    explicit TFSetAccess(QWidget* parent = nullptr);
    Modbus_Requests& Requests() const { return Edited(); }
};
