#pragma once

#include "compiler/Bank_Param_Block.h"

// The parameter block of the K64 and ESP32 hardware (bank1_K64.bin and
// bank1_ESP32.bin), with the addresses of the tables of its table image.
namespace K64 {
// Reserved fields the firmware expects with fixed values.
inline constexpr qsizetype Fixed_Baud = 0;
inline constexpr qsizetype Fixed_Baud_2 = 4;
inline constexpr qsizetype Fixed_Serial_Baud = 12;
inline constexpr qsizetype Fixed_Data_Bits = 16;  // 2 bytes
inline constexpr qsizetype Request_Timeout = 32;
inline constexpr qsizetype Cyclic_Delay = 36;
inline constexpr qsizetype BACnet_IP = 40;
inline constexpr qsizetype BACnet_Mask = 44;
inline constexpr qsizetype BACnet_Gateway = 48;
inline constexpr qsizetype Config_Port = 52;  // UDP port of the configuration tool
inline constexpr qsizetype Other_Port = 54;
inline constexpr qsizetype Other_Port_2 = 56;
inline constexpr qsizetype BACnet_Port = 58;
inline constexpr qsizetype Request_Count = 72;
inline constexpr qsizetype Hardware_Mode = 96;
inline constexpr qsizetype Mode_Byte = 97;
inline constexpr qsizetype Request_Table_Address = 196;
inline constexpr qsizetype Object_Table_Base = 248;
inline constexpr qsizetype MSTP_MAC = 256;
inline constexpr qsizetype MSTP_Max_Master = 257;
inline constexpr qsizetype MSTP_Max_Info_Frames = 258;
inline constexpr qsizetype MSTP_Network = 270;
inline constexpr qsizetype MSTP_Device_Instance = 300;
inline constexpr qsizetype BACnet_Device_Instance = 308;
inline constexpr qsizetype Object_Counts = 312;  // 18 counts, 4 bytes each
inline constexpr qsizetype Other_Address = 388;  // IP address, mask, gateway
inline constexpr qsizetype Line1_Baud = 408;  // BACnet MS/TP
inline constexpr qsizetype Line2_Baud = 412;  // Modbus
inline constexpr qsizetype Line3_Baud = 416;  // Modbus
inline constexpr qsizetype Line1_Parity = 426;
inline constexpr qsizetype Line2_Parity = 427;
inline constexpr qsizetype Line3_Parity = 428;
inline constexpr qsizetype Line2_Stop_Bits = 433;
inline constexpr qsizetype Line3_Stop_Bits = 434;
inline constexpr qsizetype Data_Bits = 436;  // 8 entries of one byte
inline constexpr qsizetype BACnet_IP_Flags = 1380;
inline constexpr qsizetype BDT_Address = 1384;
inline constexpr qsizetype Slaves_Present_Position = 1392;
inline constexpr qsizetype Modbus_RS232 = 1520;
inline constexpr qsizetype Device_Name = 1604;
inline constexpr qsizetype Device_Name_Width = 40;
inline constexpr qsizetype Octet_String_Count = 1792;
}  // namespace K64

// A fresh block with its defaults (every other byte 0).
Image_Block Reset_Param_Block_K64();

// Seals the block and appends it to the image, as every parameter block.
inline void Write_Param_Block_K64(Image_Block& block, Bank_Image& image) { Write_Param_Block(block, image); }
