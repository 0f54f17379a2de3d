#pragma once

#include "compiler/Bank_Images.h"
#include "compiler/Image_Block.h"

// The classic parameter block of bank1.bin: network settings of both sides,
// the BACnet device identity, the object counts and the addresses of the
// tables behind the block. Offsets of the fields this compiler fills.
namespace Classic {
inline constexpr qsizetype Fieldbus_Baud = 0;
inline constexpr qsizetype Serial_Baud = 12;
inline constexpr qsizetype Serial_Data_Bits = 16;
inline constexpr qsizetype Serial_Parity = 18;
inline constexpr qsizetype Serial_Stop_Bits = 20;
inline constexpr qsizetype Own_Slave_Address = 24;
inline constexpr qsizetype J1939_Device_Address = 28;
inline constexpr qsizetype Request_Timeout = 32;
inline constexpr qsizetype Cyclic_Delay = 36;
inline constexpr qsizetype BACnet_IP = 40;
inline constexpr qsizetype BACnet_Mask = 44;
inline constexpr qsizetype BACnet_Gateway = 48;
inline constexpr qsizetype Config_Port = 52;
inline constexpr qsizetype Other_Port = 54;
inline constexpr qsizetype Other_Port_2 = 56;
inline constexpr qsizetype Other_Option_Word = 58;
inline constexpr qsizetype Other_Baud = 60;
inline constexpr qsizetype Other_Data_Bits = 64;
inline constexpr qsizetype Other_Parity = 66;
inline constexpr qsizetype Other_Stop_Bits = 68;
inline constexpr qsizetype Request_Count = 72;
inline constexpr qsizetype Device_Name = 80;
inline constexpr qsizetype Device_Name_Width = 16;
inline constexpr qsizetype Hardware_Mode = 96;  // 1 byte
inline constexpr qsizetype Serial_Mode = 97;
inline constexpr qsizetype Application_Variant = 99;
inline constexpr qsizetype BACnet_Port = 104;
inline constexpr qsizetype CAN_Frame_Count = 112;
inline constexpr qsizetype Fieldbus_In_Bytes = 116;
inline constexpr qsizetype Fieldbus_Out_Bytes = 120;
inline constexpr qsizetype BACnet_Device_Instance = 168;
inline constexpr qsizetype CANopen_SDO_Timeout = 172;
// Counts and device addresses of the six CANopen tables.
inline constexpr qsizetype SDO_Server_Read_Count = 204;
inline constexpr qsizetype SDO_Server_Write_Count = 208;
inline constexpr qsizetype SDO_Client_Read_Count = 212;
inline constexpr qsizetype SDO_Client_Write_Count = 216;
inline constexpr qsizetype RPDO_Count = 220;
inline constexpr qsizetype TPDO_Count = 224;
inline constexpr qsizetype SDO_Server_Read_Address = 264;
inline constexpr qsizetype SDO_Server_Write_Address = 268;
inline constexpr qsizetype SDO_Client_Read_Address = 272;
inline constexpr qsizetype SDO_Client_Write_Address = 276;
inline constexpr qsizetype RPDO_Address = 280;
inline constexpr qsizetype TPDO_Address = 284;
inline constexpr qsizetype CANopen_Node_ID = 228;
inline constexpr qsizetype CANopen_Flags = 232;
inline constexpr qsizetype J1939_Rx_Rows = 192;
inline constexpr qsizetype J1939_Tx_Rows = 196;
inline constexpr qsizetype J1939_Flags = 200;
inline constexpr qsizetype J1939_Rx_Table_Address = 244;
inline constexpr qsizetype J1939_Tx_Table_Address = 248;
inline constexpr qsizetype CANopen_Delay = 324;
inline constexpr qsizetype MSTP_Device_Instance = 328;
inline constexpr qsizetype MSTP_MAC = 332;
inline constexpr qsizetype MSTP_Max_Master = 333;
inline constexpr qsizetype MSTP_Max_Info_Frames = 334;
inline constexpr qsizetype MSTP_Network = 336;
inline constexpr qsizetype Other_Address = 372;  // IP address, mask, gateway
inline constexpr qsizetype Station_Name = 588;
inline constexpr qsizetype Station_Name_Width = 16;
inline constexpr qsizetype BACnet_IP_Flags = 604;
inline constexpr qsizetype BDT_Address = 608;
inline constexpr qsizetype Slaves_Present_Position = 616;
inline constexpr qsizetype CAN_Table_Address = 240;
inline constexpr qsizetype PROFIBUS_Station_Address = 620;
}  // namespace Classic

// A fresh block with the defaults of the product type (every other byte 0).
Image_Block Reset_Param_Block(int product_type);

// Seals the block (byte sum in its last four bytes) and appends it to the image.
void Write_Param_Block(Image_Block& block, Bank_Image& image);
