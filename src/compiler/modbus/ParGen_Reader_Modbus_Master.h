#pragma once

#include "compiler/Compile_Error.h"
#include "compiler/Image_Block.h"
#include "formats/Description.h"
#include "shell/Project.h"

class ParGen_File;

// ParGen.xml of the Modbus RTU master (products 0 and 3000) into the classic
// and the K64 parameter blocks. Sets long_names.
[[nodiscard]] Compile_Status Read_ParGen_Modbus_Master(const Project& project, Image_Block& classic, Image_Block& k64,
                                         bool& long_names);

// The request time-out and the cyclic delay of a master into both blocks.
void Read_Request_Timing(const ParGen_File& file, Formats::Name timeout_key, Formats::Name cyclic_key,
                         Image_Block& classic, Image_Block& k64);
