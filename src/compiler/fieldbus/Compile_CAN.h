#pragma once

#include "compiler/Compile_Run.h"

// The BACnet / CAN converter (product 7): bank1.bin with the object table, the
// table of the frames it receives and sends, the parameter block and the
// broadcast distribution table.
[[nodiscard]] Compile_Status Compile_CAN(const Project& project, Compile_Run& run);

// Whether the compile reads a frame's Type cell as a 29-bit identifier: only
// the list text itself.
bool CAN_Type_Is_29_Bits(const QString& type);
