#pragma once

#include "compiler/Compile_Error.h"
#include "compiler/Image_Block.h"
#include "shell/Project.h"

// ParGen.xml of the Modbus TCP master (product 3) into the classic and the K64
// parameter blocks. Sets long_names.
[[nodiscard]] Compile_Status Read_ParGen_ModbusTCP_Master(const Project& project, Image_Block& classic, Image_Block& k64,
                                            bool& long_names);

// ParGen.xml of the Modbus RTU slave (product 2) into the classic block.
[[nodiscard]] Compile_Status Read_ParGen_Modbus_Slave(const Project& project, Image_Block& classic, bool& long_names);

// ParGen.xml of the Modbus TCP slave (product 4) into the classic block. With
// BACnet MS/TP the Modbus TCP address takes the place of the BACnet address.
[[nodiscard]] Compile_Status Read_ParGen_ModbusTCP_Slave(const Project& project, Image_Block& classic, bool& long_names);
