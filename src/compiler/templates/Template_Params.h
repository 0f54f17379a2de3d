#pragma once

#include "compiler/Compile_Error.h"
#include "compiler/Image_Block.h"
#include "compiler/ParGen_Reader.h"
#include "shell/Project.h"

// The parameter block at the start of bank3.bin of the template-based M-Bus
// masters: the first 284 bytes are the parameter record, the rest 0 up to the
// byte sum in the last four bytes.
namespace Template_Block {
// Fixed_*: values the firmware expects, the same in every image.
inline constexpr qsizetype IP_Address = 40;
inline constexpr qsizetype Mask = 44;
inline constexpr qsizetype Gateway = 48;
inline constexpr qsizetype First_Port = 52;
inline constexpr qsizetype Second_Port = 54;
inline constexpr qsizetype Second_Port_Copy = 56;
inline constexpr qsizetype Fixed_Option_Word = 58;
inline constexpr qsizetype Meter_Baud = 60;
inline constexpr qsizetype Meter_Data_Bits = 64;
inline constexpr qsizetype Meter_Parity = 66;
inline constexpr qsizetype Station_Name = 80;
inline constexpr qsizetype Station_Name_Width = 16;
inline constexpr qsizetype Fixed_Mode = 96;
inline constexpr qsizetype BACnet_Port = 104;
inline constexpr qsizetype PROFINET_Bytes = 116;
inline constexpr qsizetype PROFINET_Bytes_Copy = 120;
inline constexpr qsizetype Object_Counts = 132;  // 15 counts in the order of Counted_Object_Types
inline constexpr qsizetype BACnet_Device_Instance = 192;
inline constexpr qsizetype Node_Table_Address = 248;
inline constexpr qsizetype Object_Table_Address = 252;
inline constexpr qsizetype Request_Delay = 256;
inline constexpr qsizetype Fixed_Setting = 260;
inline constexpr qsizetype Node_Count = 264;
inline constexpr qsizetype Wait_Answer = 268;
inline constexpr qsizetype Idle_Time = 272;
inline constexpr qsizetype BACnet_IP_Flags = 276;  // bit 0 BBMD, bit 1 foreign devices accepted
inline constexpr qsizetype After_Object_Table = 280;
inline constexpr qsizetype Record_Size = 284;
}  // namespace Template_Block

// The parameter record with its defaults (every other byte 0).
Image_Block Reset_Template_Params();

// The readers of ParGen.xml of the three models: BACnet/IP (1001), PROFINET
// (1002), Modbus TCP slave (1003). Without a file they change nothing; a
// missing key, or one that is no number, takes the reader's default for it.
void Read_Template_ParGen_BACnet(const ParGen_File& file, Image_Block& params);
void Read_Template_ParGen_PROFINET(const ParGen_File& file, Image_Block& params);
void Read_Template_ParGen_ModbusTCP(const ParGen_File& file, Image_Block& params);

// The reader of the project's product type over its ParGen.xml.
[[nodiscard]] Compile_Status Read_Template_ParGen(const Project& project, Image_Block& params);
