#pragma once

#include "compiler/Compile_Error.h"
#include "compiler/Image_Block.h"
#include "compiler/bacnet/Bank_Object_Table.h"
#include "compiler/mbus/MBus_Network_Areas.h"
#include "compiler/mbus/MBus_Param_Block.h"

// The BACnet objects of the compiled M-Bus network: every value, the node
// state and identification number where the node publishes them, and the four
// command objects of the converter, grouped by object type. Their counts are
// set in the block. More objects than the table holds, or names past its
// pool, are refused naming the network file.
Compile_Status Build_MBus_Object_Table(const Project& project, const MBus_Network& network, uint32_t base,
                                       const MBus_Settings& settings, Object_Table& table, Image_Block& block);
