#pragma once

#include "compiler/Compile_Run.h"

// The BACnet / J1939 converter (product 15): bank1.bin with the object table,
// the tables of the parameter groups it receives and sends, the parameter
// block and the broadcast distribution table.
Compile_Status Compile_J1939(const Project& project, Compile_Run& run);
