#pragma once

#include "compiler/Bank_Images.h"
#include "compiler/templates/Template_Records.h"

#include <cstdint>

// bank3.bin (parameter block, node, variable and request records, and for
// the BACnet model its object table and distribution table) and bank4.bin
// (the objects' names and descriptions) of the template-based M-Bus masters.
namespace Template_Layout {
inline constexpr uint32_t Records_Base = 0x51000;  // bank3.bin lies at 0x50800, its records after the block
inline constexpr uint32_t Names_Base = 0x400;  // where bank4.bin lies
inline constexpr qsizetype Node_Size = 34;
inline constexpr qsizetype Read_Var_Size = 10;
inline constexpr qsizetype Write_Var_Size = 24;
inline constexpr qsizetype Request_Size = 33;
inline constexpr qsizetype Object_Size = 24;
inline constexpr qsizetype Names_Size = 2 * TVar_BACnet::Text_Width;  // per object in bank4
}  // namespace Template_Layout

// The model writes the object table, the distribution table and bank4.bin.
bool Template_Writes_Objects(int product_type);

// The lengths the two images get (bank4 0 for a model without it), counted
// wide so that a project too large for the device can be refused.
struct Template_Image_Sizes {
    qint64 Bank3 = 0;
    qint64 Bank4 = 0;
};
Template_Image_Sizes Template_Sizes_Of(const Template_Compile& c);

// The record counts and device addresses of the nodes, the name addresses of
// the objects and the section addresses of the parameter record.
void Layout_Template_Records(Template_Compile& c);
// The per-type object counts and the node count of the parameter record.
void Count_Template_Objects(Template_Compile& c);

// The 2048-byte parameter block with its byte sum.
void Write_Template_Param_Block(const Template_Compile& c, Bank_Image& image);
// Node, read-variable, write-variable and request records; for the BACnet
// model also the object table (grouped by type, one zero record for each
// object of a type the table does not carry) and the distribution table.
void Write_Template_Records(const Template_Compile& c, Bank_Image& image);
// Name and description of every object, in list order.
void Write_Template_Names(const Template_Compile& c, Bank_Image& image);
