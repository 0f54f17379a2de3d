#pragma once

#include "compiler/Compile_Error.h"
#include "compiler/Compile_Run.h"
#include "compiler/Image_Block.h"
#include "compiler/bacnet/Bank_Object_Table.h"
#include "compiler/mbus/MBus_Network_Areas.h"
#include "compiler/mbus/MBus_Param_Block.h"

#include <QStringList>
#include <vector>

// The BACnet objects of the compiled M-Bus network: every value, the node
// state and identification number where the node publishes them, and the four
// command objects of the converter, grouped by object type. More objects than
// the table holds, or names past its pool, are refused naming the network file.

// Where a table's names lie, how many entries it holds and how the converter's
// four command objects are named.
// An object named from the network file: its name, its node's row and its
// variable's row (0 for the node's own objects), both from 1.
struct MBus_Object_Name {
    QString Name;
    int Node_Row = 0;
    int Var_Row = 0;
};

struct MBus_Table_Layout {
    uint32_t Pool_Address = 0;
    int Entry_Limit = 0;
    int Name_Limit = 16;
    QStringList Command_Names;
    bool Command_Entries = true;  // the serial image keeps only their names
    std::vector<MBus_Object_Name>* Names = nullptr;  // when given, takes every object named from the network
};

// Fills the table by the rules of the network's format.
[[nodiscard]] Compile_Status Build_MBus_Objects(const Project& project, const MBus_Network& network, const MBus_Table_Layout& layout,
                                  Object_Table& table);

// The new-format table loaded at base, with its counts set in the block.
[[nodiscard]] Compile_Status Build_MBus_Object_Table(const Project& project, const MBus_Network& network, uint32_t base,
                                       const MBus_Settings& settings, Object_Table& table, Image_Block& block,
                                       std::vector<MBus_Object_Name>* names = nullptr);

// One warning naming the nodes and variables whose object names become one
// name on the device; none when all differ.
void Warn_Shared_MBus_Names(const Project& project, const std::vector<MBus_Object_Name>& names, bool long_names,
                            std::vector<Compile_Warning>& warnings);
// The text of that warning without the file's name in front; empty when all differ.
QString Shared_MBus_Names_Notice(const std::vector<MBus_Object_Name>& names, bool long_names);
