#pragma once

#include "compiler/Bank_Images.h"
#include "compiler/Image_Block.h"

class ParGen_File;

// The parameter block of the second-generation products (DeviceNet slave,
// KNX, DMX): the BACnet side at the places of the K64 block, the device name
// and instance and the serial settings at places of its own, and the fields
// of each product's network. Offsets of the fields this compiler fills.
namespace Gen2 {
inline constexpr qsizetype DNet_Baud_Rate = 0;
inline constexpr qsizetype MSTP_Baud_Rate = 12;
inline constexpr qsizetype Fixed_Data_Bits = 16;  // reserved, 2 bytes
inline constexpr qsizetype MSTP_Parity = 18;
inline constexpr qsizetype DNet_MAC_ID = 28;
inline constexpr qsizetype BACnet_IP = 40;
inline constexpr qsizetype BACnet_Mask = 44;
inline constexpr qsizetype BACnet_Gateway = 48;
inline constexpr qsizetype Config_Port = 52;  // 52..57: ports these products never change
inline constexpr qsizetype Fixed_Port = 54;
inline constexpr qsizetype Fixed_Port_2 = 56;
inline constexpr qsizetype BACnet_UDP_Port = 58;
inline constexpr qsizetype Fixed_Serial_Baud = 60;  // reserved
inline constexpr qsizetype Fixed_Serial_Data_Bits = 64;  // reserved, 2 bytes
inline constexpr qsizetype Device_Name = 80;
inline constexpr qsizetype Device_Name_Width = 16;
inline constexpr qsizetype Hardware_Mode = 96;
inline constexpr qsizetype DNet_Input_Bytes = 116;
inline constexpr qsizetype DNet_Output_Bytes = 120;
inline constexpr qsizetype Object_Table_Base = 248;
inline constexpr qsizetype MSTP_MAC_Address = 256;
inline constexpr qsizetype MSTP_Max_Master = 257;
inline constexpr qsizetype MSTP_Max_Info_Frames = 258;
inline constexpr qsizetype MSTP_Network_Number = 270;
inline constexpr qsizetype Device_Instance = 308;
inline constexpr qsizetype MSTP_Baud_Rate_2 = 400;
inline constexpr qsizetype MSTP_Parity_2 = 424;
inline constexpr qsizetype Data_Bits = 436;  // 8 entries of one byte
inline constexpr qsizetype KNX_Table_Address = 444;
inline constexpr qsizetype KNX_Table_Address_2 = 448;
inline constexpr qsizetype KNX_Reserved = 452;
inline constexpr qsizetype KNX_Entry_Count = 456;
inline constexpr qsizetype KNXnet_IP_Port = 460;
inline constexpr qsizetype KNX_Individual_Address = 462;
inline constexpr qsizetype DMX_In_Channels = 476;
inline constexpr qsizetype DMX_Out_Channels = 478;
inline constexpr qsizetype DMX_Table_Address = 480;
inline constexpr qsizetype BACnet_IP_Flags = 1380;
inline constexpr qsizetype BDT_Address = 1384;
inline constexpr qsizetype KNX_Packet_Delay = 1900;
}  // namespace Gen2

// A fresh block with its reset values (every other byte 0).
Image_Block Reset_Param_Block_Gen2();

// Seals the block and appends its 2048 bytes to the image.
void Write_Param_Block_Gen2(Image_Block& block, Bank_Image& image);

// The three readers of the block's BACnet side; each stores the keys in its
// own fields and has defaults of its own.
enum class Gen2_Reader { KNX, DMX, DNet_Slave };

// The BACnet side of ParGen.xml into the block for one reader. Sets
// long_names from BACnet_Desc_Chars_Limit; returns BACnet_Type.
int Read_ParGen_Gen2_BACnet_Side(const ParGen_File& file, Gen2_Reader reader, Image_Block& block, bool& long_names);
