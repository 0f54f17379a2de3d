#pragma once

#include "compiler/Compile_Error.h"
#include "compiler/Image_Block.h"
#include "compiler/ParGen_Reader.h"

#include <cstdint>

// The parameter block of the M-Bus converters' new-format images: line
// settings of both sides, the BACnet identity, the object counts and the
// addresses of the sections around it.
namespace MBus_Block {
// Fields the firmware expects with fixed values (Fixed_*); what they mean is its own.
inline constexpr qsizetype Fixed_Baud = 0;
inline constexpr qsizetype Fixed_Baud_2 = 4;
inline constexpr qsizetype MSTP_Baud = 8;
inline constexpr qsizetype MSTP_Parity = 12;
inline constexpr qsizetype IP_Address = 40;
inline constexpr qsizetype Mask = 44;
inline constexpr qsizetype Gateway = 48;
inline constexpr qsizetype Config_Port = 52;  // UDP port of the configuration tool
inline constexpr qsizetype Other_Port = 54;
inline constexpr qsizetype Other_Port_2 = 56;
inline constexpr qsizetype Fixed_Setting = 58;  // 1 byte
inline constexpr qsizetype Product_Setting = 59;
inline constexpr qsizetype Fixed_Serial_Baud = 60;
inline constexpr qsizetype BACnet_Port = 76;
inline constexpr qsizetype MSTP_Baud_Copy = 496;
inline constexpr qsizetype Serial_Baud = 504;  // the wireless converter's serial line
inline constexpr qsizetype Meter_Baud = 508;
inline constexpr qsizetype MSTP_Parity_Byte = 520;
inline constexpr qsizetype Serial_Parity = 522;
inline constexpr qsizetype Meter_Parity = 523;
inline constexpr qsizetype MSTP_Setting = 526;
inline constexpr qsizetype Serial_Setting = 528;
inline constexpr qsizetype Meter_Setting = 529;
inline constexpr qsizetype Data_Bits = 532;  // 8 entries of one byte, one per line:
inline constexpr qsizetype MSTP_Data_Bits = Data_Bits;
inline constexpr qsizetype Serial_Data_Bits = Data_Bits + 2;
inline constexpr qsizetype Meter_Data_Bits = Data_Bits + 3;
inline constexpr qsizetype Fixed_Flags = 559;  // 4 bytes, 1 each
inline constexpr qsizetype wMBus_Key_Count = 564;
inline constexpr qsizetype wMBus_Mode = 568;
inline constexpr qsizetype Fixed_Code = 570;  // 1 byte
inline constexpr qsizetype Radio_Channel = 582;
inline constexpr qsizetype wMBus_Settings = 584;  // 3 bytes, set on the wireless converter alone
inline constexpr qsizetype Fixed_Option = 590;  // 1 byte
inline constexpr qsizetype Daily_Reset = 594;
inline constexpr qsizetype Key_Table_Address = 596;
inline constexpr qsizetype BACnet_Device_Instance = 636;
inline constexpr qsizetype Object_Counts = 640;  // 18 counts, 4 bytes each, by object type
inline constexpr qsizetype MSTP_Device_Instance = 712;
inline constexpr qsizetype MSTP_MAC = 716;
inline constexpr qsizetype MSTP_Max_Master = 717;
inline constexpr qsizetype MSTP_Max_Info_Frames = 718;
inline constexpr qsizetype MSTP_Network = 720;
inline constexpr qsizetype C_Field_Option = 728;
inline constexpr qsizetype Extension_Timeout = 872;
inline constexpr qsizetype Object_Table_Address = 1392;
inline constexpr qsizetype Wired_Area_Address = 1396;
inline constexpr qsizetype Address_Copy = 1628;  // IP address, mask, gateway
inline constexpr qsizetype BACnet_IP_Flags = 1724;
inline constexpr qsizetype BDT_Address = 1744;
inline constexpr qsizetype Device_Name = 1788;
inline constexpr qsizetype Device_Name_Width = 32;
}  // namespace MBus_Block

// A fresh block with its defaults (every other byte 0).
Image_Block Reset_MBus_Param_Block();

// What the reading of ParGen.xml gives beside the block.
struct MBus_Settings {
    uint32_t Device_Instance = 1;  // goes into the names of the command objects
    bool Long_Object_Names = false;
};

// Reads the communication settings of an M-Bus converter into a block fresh
// from its reset. Each value has three states: the reset value without a file
// (and for a branch not taken), the reader's own fallback for a key the file
// lacks, and the key's number. esp32_copy also keeps the BACnet addresses in
// the block of the ESP32 board.
[[nodiscard]] Compile_Status Read_MBus_ParGen(const Project& project, bool esp32_copy, Image_Block& block, MBus_Settings& settings);
void Read_MBus_ParGen(const ParGen_File& file, int product_type, bool esp32_copy, Image_Block& block,
                      MBus_Settings& settings);

// The M-Bus line rate of Meter_Baud: a missing key gives the first rate of
// the list (300), an index off the list 2400.
uint32_t MBus_Meter_Rate(const ParGen_File& f);
// The M-Bus line parity of Meter_Par as the older hardware and the
// template-based masters take it: 0 stays 0, 1 gives 3, anything else
// (missing included) 2.
uint32_t MBus_Meter_Parity_Code(const ParGen_File& f);

// The MS/TP rate of a BACnet_Ser_Baudrate index: the maker's model knows
// nine rates from 1200, the others six from 9600.
uint32_t MBus_MSTP_Rate(int product_type, int index);
