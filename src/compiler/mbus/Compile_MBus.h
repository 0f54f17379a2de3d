#pragma once

#include "compiler/Compile_Run.h"

// The wireless M-Bus converter: one image (bank1.bin) of its object table, the
// wireless area, the key table, the parameter block and the wired area.
[[nodiscard]] Compile_Status Compile_wMBus_Slave(const Project& project, Compile_Run& run);

// The wired M-Bus converters: the new-format image (bank3.bin) with the
// broadcast distribution table, the ESP32 board's two images, then the
// images of the older hardware (bank1.bin and bank2.bin, or the serial image).
[[nodiscard]] Compile_Status Compile_MBus(const Project& project, Compile_Run& run);
