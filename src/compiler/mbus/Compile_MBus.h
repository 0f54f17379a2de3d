#pragma once

#include "compiler/Compile_Run.h"

// The wireless M-Bus converter: one image (bank1.bin) of its object table, the
// wireless area, the key table, the parameter block and the wired area.
Compile_Status Compile_wMBus_Slave(const Project& project, Compile_Run& run);
