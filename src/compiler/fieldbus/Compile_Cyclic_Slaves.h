#pragma once

#include "compiler/Compile_Run.h"

// The converters whose field bus exchanges a fixed block of input and output
// bytes with its master: PROFIBUS DP slave (product 6), PROFINET device (9)
// and EtherNet/IP adapter (12). bank1.bin: object table, an empty protocol
// area, the parameter block and, for PROFINET, the broadcast distribution table.
[[nodiscard]] Compile_Status Compile_PROFIBUS(const Project& project, Compile_Run& run);
[[nodiscard]] Compile_Status Compile_PROFINET(const Project& project, Compile_Run& run);
[[nodiscard]] Compile_Status Compile_EtherNetIP(const Project& project, Compile_Run& run);
