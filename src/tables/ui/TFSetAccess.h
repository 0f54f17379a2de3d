#pragma once

#include "tables/Modbus_Requests.h"
#include "tables/ui/Table_Dialog.h"

// The request table of the Modbus RTU master.
class TFSetAccess final : public Table_Dialog {
public:
    explicit TFSetAccess(QWidget* parent = nullptr);
    Modbus_Requests& Requests() const { return static_cast<Modbus_Requests&>(Editor()); }
};

// The request table of the Modbus TCP master.
class TFSetAccessTCP final : public Table_Dialog {
public:
    explicit TFSetAccessTCP(QWidget* parent = nullptr);
    Modbus_Requests& Requests() const { return static_cast<Modbus_Requests&>(Editor()); }
};
