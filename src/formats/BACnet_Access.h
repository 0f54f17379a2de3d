#pragma once

#include "formats/Description.h"

// The BACnet access table (<side>_BACnet_SetAccess.xml): the objects the
// BACnet side reads and those it writes, each with its place in the process
// image. The Modbus masters write it without the Swap column.
namespace Formats::BACnet_Access {

inline constexpr Name Root = "BACnet_to_Modbus";  // for every product type

inline constexpr Name Data_Type = "Data_Type";
inline constexpr Name Eng_Unit = "Eng_Unit";
inline constexpr Name Position = "Position";
inline constexpr Name Bit = "Bit";
inline constexpr Name Length = "Length";
inline constexpr Name Swap = "Swap";  // "Y" or "N"
inline constexpr Name Mnemonic = "Mnemonic";

// Which columns a product type's table has.
enum class Variant { Modbus_Master, Other_Models };
Variant Variant_For(int product_type);

inline constexpr Name Master_Attributes[] = {Data_Type, Eng_Unit, Position, Bit, Length, Mnemonic};
inline constexpr Name Other_Attributes[] = {Data_Type, Eng_Unit, Position, Bit, Length, Swap, Mnemonic};

inline constexpr Name Read_Element = "BACnet_in_Read";
inline constexpr Name Write_Element = "BACnet_in_Write";
inline constexpr int Rows_Per_Section = 2000;

inline constexpr Section Master_Read{Read_Element, Master_Attributes, Rows_Per_Section};
inline constexpr Section Master_Write{Write_Element, Master_Attributes, Rows_Per_Section};
inline constexpr Section Other_Read{Read_Element, Other_Attributes, Rows_Per_Section};
inline constexpr Section Other_Write{Write_Element, Other_Attributes, Rows_Per_Section};

const Section& Read(Variant variant);
const Section& Write(Variant variant);

// Most rows of both sections together: 2000, or 1000 while BACnet names may
// have 32 characters.
constexpr int Max_Rows(bool long_names) { return long_names ? 1000 : 2000; }

}  // namespace Formats::BACnet_Access
