#pragma once

#include "compiler/Compile_Run.h"
#include "compiler/Image_Block.h"
#include "compiler/bacnet/Bank_BDT.h"
#include "compiler/bacnet/Bank_Object_Table.h"

#include <functional>

// What a product of the classic hardware composes its bank1.bin from: the
// parameter block its ParGen reader filled, the object table and, for those
// that keep one, the broadcast distribution table.
struct Classic_Bank1 {
    Image_Block Block;
    Object_Table Table;
    BDT_Table BDT{};
};

// A product's ParGen reader over the fresh block; sets long_names.
using Classic_ParGen_Reader = std::function<Compile_Status(Image_Block& block, bool& long_names)>;

// Resets the block, runs the reader and builds the object table. With
// keeps_bdt the table is read when the block says BBMD, and its address is
// set at 608.
Compile_Status Start_Classic_Bank1(const Project& project, Compile_Run& run, const Classic_ParGen_Reader& reader,
                                   bool keeps_bdt, Classic_Bank1& bank);
