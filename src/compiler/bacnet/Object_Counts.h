#pragma once

#include "compiler/Compile_Run.h"
#include "compiler/Image_Block.h"
#include "compiler/bacnet/Bank_Object_Table.h"

#include <array>
#include <vector>

// Where a parameter block keeps the object table's counters, by object type
// (the order of Object_Type_Names); -1 for a type it has no counter for.
using Count_Layout = std::array<qsizetype, Object_Type_Count>;

// The K64 layout: the K64 block and the second-generation block.
Count_Layout K64_Count_Layout();

// Stores the table's counts at their places in the block (it owns them: the
// block's earlier values are replaced). A type the table holds objects of but
// the block cannot count gives one warning per section, naming the rows: the
// objects stay in the table, the device does not learn of them.
void Put_Object_Counts(const Project& project, const Object_Table& table, const std::vector<BACnet_Object_Row>& rows,
                       const Count_Layout& layout, Image_Block& block, std::vector<Compile_Warning>& warnings);

// What the single-image products build: the product's object table from the
// given sections of its access table, the counts put into the block.
[[nodiscard]] Compile_Status Build_Counted_Object_Table(const Project& project, Object_Sections sections, bool long_names,
                                          const Count_Layout& layout, Image_Block& block, Object_Table& table,
                                          std::vector<Compile_Warning>& warnings);
