#pragma once

#include "compiler/Compile_Run.h"

#include <QByteArray>

class Image_Block;

// The BACnet / DMX converter (product 18): bank1.bin with the object table,
// the second-generation parameter block and one default level for each of
// the 512 DMX channels, loaded at 0x57800.
[[nodiscard]] Compile_Status Compile_DMX(const Project& project, Compile_Run& run);

// ParGen.xml into the block: the BACnet side and the DMX keys. dmx_mode: 1
// when the DMX side is an output, 0 when it is an input.
[[nodiscard]] Compile_Status Read_ParGen_DMX(const Project& project, Image_Block& block, bool& long_names, int& dmx_mode);

// The 512 channel defaults of the project's DMX_Default_Values file, channel
// 1 first; channels without a row, or without a file, are 0.
[[nodiscard]] Compile_Status Read_DMX_Default_Values(const Project& project, QByteArray& defaults);
