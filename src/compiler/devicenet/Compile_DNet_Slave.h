#pragma once

#include "compiler/Compile_Run.h"

class Image_Block;

// The BACnet / DeviceNet slave converter (product 11): bank1.bin with the
// object table, an empty 32 KB area and the second-generation parameter
// block, loaded at 0x4F800.
[[nodiscard]] Compile_Status Compile_DNet_Slave(const Project& project, Compile_Run& run);

// ParGen.xml into the block: the BACnet side and the DeviceNet keys.
[[nodiscard]] Compile_Status Read_ParGen_DNet_Slave(const Project& project, Image_Block& block, bool& long_names);
