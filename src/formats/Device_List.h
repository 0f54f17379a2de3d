#pragma once

#include "formats/Description.h"

// The device list of the template-based M-Bus masters (M_Bus_Custom_BR.xml in
// the project): the converter model and one Device per meter, each naming its
// template in the TEMPLATE folder. Every value is the text of an element.
// Written by the device list dialog; read by it, the compile, the exports, the
// Ethernet update and the byte count of Set Communication.
namespace Formats::Device_List {

inline constexpr Name Root = "Configuration_MBus_BACnet";
// The version in the comment after the root, whatever the product type.
inline constexpr Name Version = "2.001";

inline constexpr Name Type_Converter = "Type_Converter";
inline constexpr Name Index = "Index";

inline constexpr Name List_Devices = "List_Devices";
inline constexpr Name Device = "Device";
// The elements of a device, in the order they are written.
inline constexpr Name Template = "Template";
inline constexpr Name Description = "Description";
inline constexpr Name ID_Type = "ID_Type";
inline constexpr Name ID_MBus = "ID_MBus";
inline constexpr Name Node_State = "Node_State";
inline constexpr Name Identification_Number = "Identification_Number";
inline constexpr Name MSB = "MSB";
inline constexpr Name SST = "SST";
inline constexpr Name Third_Field = "Third_Field";
inline constexpr Name Num_Variables = "Num_Variables";
inline constexpr Name List_Vars = "List_Vars";
inline constexpr Name Var = "Var";
inline constexpr Name Enable = "Enable";

}  // namespace Formats::Device_List
