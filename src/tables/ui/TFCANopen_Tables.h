#pragma once

#include "tables/CANopen_Tables.h"
#include "tables/ui/Table_Dialog.h"

// The objects the CANopen model serves by SDO.
class TFSet_SDO_Server_Access final : public Editor_Dialog<CANopen_Table> {
public:
    explicit TFSet_SDO_Server_Access(QWidget* parent = nullptr);
};

// The SDO requests the CANopen model makes to other devices.
class TFSet_SDO_Client_Access final : public Editor_Dialog<CANopen_Table> {
public:
    explicit TFSet_SDO_Client_Access(QWidget* parent = nullptr);
};

// The receive and transmit PDOs of the CANopen model.
class TFSet_PDO_Access final : public Editor_Dialog<CANopen_Table> {
public:
    explicit TFSet_PDO_Access(QWidget* parent = nullptr);
};
