#pragma once

#include "compiler/Compile_Run.h"

// The BACnet / CANopen converter (product 8): bank1.bin with the object table,
// its SDO server, SDO client and PDO tables around the parameter block, and
// the broadcast distribution table.
[[nodiscard]] Compile_Status Compile_CANopen(const Project& project, Compile_Run& run);
