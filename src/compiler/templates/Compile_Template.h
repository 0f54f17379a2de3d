#pragma once

#include "compiler/Compile_Run.h"

// The template-based M-Bus masters (1001, 1002, 1003): bank3.bin of the
// parameter block and the device records, with the object and distribution
// tables for the BACnet model, and for it bank4.bin of the object names.
// The templates are read from run.Template_Dir.
[[nodiscard]] Compile_Status Compile_Template_Banks(const Project& project, Compile_Run& run);
