#pragma once

#include "compiler/Compile_Run.h"

class Image_Block;

// The BACnet / KNX converters (products 16 and 2016): bank1.bin with the
// object table, the second-generation parameter block, the KNX table and the
// broadcast distribution table, loaded at 0x57800.
[[nodiscard]] Compile_Status Compile_KNX(const Project& project, Compile_Run& run);

// ParGen.xml into the block: the BACnet side and the KNX keys.
[[nodiscard]] Compile_Status Read_ParGen_KNX(const Project& project, Image_Block& block, bool& long_names);
