#pragma once

#include "compiler/Bank_Images.h"
#include "compiler/Image_Block.h"
#include "compiler/bacnet/Object_Counts.h"

class ParGen_File;

// The parameter block of the SNMP agent and the SNMP manager: the converter's
// own address, the BACnet side, the object counts and the addresses and
// counts of the SNMP tables behind it. Offsets of the fields this compiler fills.
namespace SNMP_Block {
inline constexpr qsizetype Fixed_Baud = 0;  // reserved
inline constexpr qsizetype MSTP_Baud_Rate = 12;
inline constexpr qsizetype Fixed_Data_Bits = 16;  // reserved, 2 bytes
inline constexpr qsizetype MSTP_Parity = 18;
inline constexpr qsizetype Host_IP_Address = 40;  // address, mask, gateway
inline constexpr qsizetype Host_Subnet_Mask = 44;
inline constexpr qsizetype Host_Gateway = 48;
inline constexpr qsizetype Config_Port = 52;  // 52 and 54: ports the block never changes
inline constexpr qsizetype Fixed_Port = 54;
inline constexpr qsizetype BACnet_UDP_Port = 56;
inline constexpr qsizetype Option_Word = 58;
inline constexpr qsizetype Serial2_Baud_Rate = 60;
inline constexpr qsizetype Fixed_Serial2_Data_Bits = 64;  // reserved, 2 bytes
inline constexpr qsizetype Serial2_Parity = 66;
inline constexpr qsizetype Device_Name = 80;
inline constexpr qsizetype Device_Name_Width = 16;
inline constexpr qsizetype Hardware_Mode = 96;
inline constexpr qsizetype Data_Area_1 = 116;
inline constexpr qsizetype Data_Area_2 = 120;
inline constexpr qsizetype Object_Table_Base = 248;
inline constexpr qsizetype MSTP_MAC_Address = 256;
inline constexpr qsizetype MSTP_Max_Master = 257;
inline constexpr qsizetype MSTP_Max_Info_Frames = 258;
inline constexpr qsizetype Reserved_300 = 300;
inline constexpr qsizetype BACnet_IP_Address = 304;  // address, mask, gateway (manager)
inline constexpr qsizetype MSTP_Network_Number = 318;
inline constexpr qsizetype IP_Device_Instance = 352;
inline constexpr qsizetype Reserved_356 = 356;
inline constexpr qsizetype Manager_Row_Count = 364;
inline constexpr qsizetype Manager_Table_Address = 368;
inline constexpr qsizetype MSTP_Device_Instance = 412;
inline constexpr qsizetype Read_Trap_Count = 416;
inline constexpr qsizetype Write_Trap_Count = 420;
inline constexpr qsizetype Read_Trap_Table_Address = 424;
inline constexpr qsizetype Write_Trap_Table_Address = 428;
inline constexpr qsizetype SNMP_Agent_Flags = 432;
inline constexpr qsizetype SNMP_Station_Name = 440;
inline constexpr qsizetype SNMP_Contact = 456;
inline constexpr qsizetype SNMP_Location = 472;
inline constexpr qsizetype SNMPv3_User = 488;
inline constexpr qsizetype SNMPv3_User_Width = 20;
inline constexpr qsizetype SNMPv3_Auth_Pass = 508;
inline constexpr qsizetype SNMPv3_Priv_Pass = 524;
inline constexpr qsizetype Text_Width = 16;  // station name, contact, location, pass phrases
}  // namespace SNMP_Block

// A fresh block with its reset values (every other byte 0).
Image_Block Reset_Param_Block_SNMP();

// Where this block keeps the object counts (no BIT STRING VALUE count).
Count_Layout SNMP_Count_Layout();

// Seals the block and appends its 2048 bytes to the image.
void Write_Param_Block_SNMP(Image_Block& block, Bank_Image& image);

enum class SNMP_Variant { Agent, Manager };

// The BACnet side of ParGen.xml into the block. Sets long_names from
// BACnet_Desc_Chars_Limit; returns BACnet_Type.
int Read_ParGen_SNMP_BACnet_Side(const ParGen_File& file, SNMP_Variant variant, Image_Block& block, bool& long_names);
