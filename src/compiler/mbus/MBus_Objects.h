#pragma once

#include "compiler/Compile_Error.h"
#include "compiler/Image_Block.h"
#include "compiler/bacnet/Bank_Object_Table.h"
#include "compiler/mbus/MBus_Network_Areas.h"
#include "compiler/mbus/MBus_Param_Block.h"

#include <QStringList>

// The BACnet objects of the compiled M-Bus network: every value, the node
// state and identification number where the node publishes them, and the four
// command objects of the converter, grouped by object type. More objects than
// the table holds, or names past its pool, are refused naming the network file.

// Where a table's names lie, how many entries it holds and how the converter's
// four command objects are named.
struct MBus_Table_Layout {
    uint32_t Pool_Address = 0;
    int Entry_Limit = 0;
    int Name_Limit = 16;
    QStringList Command_Names;
    bool Command_Entries = true;  // the serial image keeps only their names
};

// Fills the table by the rules of the network's format.
Compile_Status Build_MBus_Objects(const Project& project, const MBus_Network& network, const MBus_Table_Layout& layout,
                                  Object_Table& table);

// The new-format table loaded at base, with its counts set in the block.
Compile_Status Build_MBus_Object_Table(const Project& project, const MBus_Network& network, uint32_t base,
                                       const MBus_Settings& settings, Object_Table& table, Image_Block& block);
