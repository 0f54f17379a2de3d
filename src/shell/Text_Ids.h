#pragma once

// The names of the user-interface texts the code shows, by their number in
// shell/data/Builtin_Texts.txt and in every language file. Each name's comment
// is the built-in English text (blanks at either end left off); a test holds
// the two together, and no number has two names.
//
// A text used in one folder only is named in that folder's section; one used
// in several folders in the first.
namespace Txt {

// Texts shared by several folders
inline constexpr int Overwrite_Question = 21;  // The File already exists! Do you want to overwrite the file?

// shell/, program/, devices/

// communication/

// Set Communication: the dialog
inline constexpr int Comm_Caption = 123;  // Set Communication
inline constexpr int Comm_Desc = 124;  // Set Communication Setting
inline constexpr int Comm_OK = 125;  // OK
inline constexpr int Comm_Cancel = 126;  // Cancel
inline constexpr int Comm_Collapse = 204;  // Collapse
inline constexpr int Comm_Expand = 205;  // Expand
inline constexpr int Comm_Exit_Unsaved_Question = 267;  // Do you want to exit without saving changes?

// Set Communication: box captions
inline constexpr int Comm_Update_Box = 127;  // Ethernet Update
inline constexpr int Comm_BACnet_Box = 128;  // BACnet
inline constexpr int Comm_MSTP_Box = 135;  // BACnet
inline constexpr int Comm_BACnet_Type_Box = 140;  // BACnet Type
inline constexpr int Comm_Modbus_Master_Box = 142;  // Modbus Master
inline constexpr int Comm_Modbus_Slave_Box = 149;  // Modbus Slave
inline constexpr int Comm_Modbus_TCP_Master_Box = 154;  // Modbus TCP Master
inline constexpr int Comm_Modbus_TCP_Slave_Box = 157;  // Modbus TCP Slave
inline constexpr int Comm_DNET_Master_Box = 159;  // DeviceNet Master
inline constexpr int Comm_PROFIBUS_Slave_Box = 162;  // PROFIBUS Slave
inline constexpr int Comm_CAN_Box = 167;  // CAN
inline constexpr int Comm_CANopen_Box = 169;  // CANopen
inline constexpr int Comm_PROFINET_Box = 175;  // PROFINET
inline constexpr int Comm_DNET_Slave_Box = 179;  // DeviceNet Slave
inline constexpr int Comm_EtherNetIP_Box = 184;  // EtherNet/IP
inline constexpr int Comm_J1939_Box = 188;  // J1939
inline constexpr int Comm_NMEA2000_Box = 192;  // NMEA 2000
inline constexpr int Comm_Ethernet_Box = 196;  // Ethernet
inline constexpr int Comm_MBus_Box = 198;  // M-Bus
inline constexpr int Comm_KNX_Box = 938;  // KNX
inline constexpr int Comm_DMX_Box = 1059;  // DMX
inline constexpr int Comm_SNMP_Manager_Box = 1077;  // SNMP Manager
inline constexpr int Comm_wMBus_Box = 1221;  // wM-Bus
inline constexpr int Comm_Select_Device_Box = 1224;  // Select Device
inline constexpr int Comm_Eth2_Box = 1981;  // Ethernet

// Set Communication: row labels, check boxes and list entries
inline constexpr int Comm_BACnet_IP_Address = 129;  // IP ADDRESS
inline constexpr int Comm_BACnet_Subnet_Mask = 130;  // SUBNET Mask
inline constexpr int Comm_BACnet_Gateway = 131;  // GATEWAY
inline constexpr int Comm_BACnet_Port = 132;  // Port
inline constexpr int Comm_BACnet_Device_Name = 133;  // BACnet Device Name
inline constexpr int Comm_BACnet_Device_Id = 134;  // Device Identifier
inline constexpr int Comm_MSTP_Baudrate = 136;  // Baudrate
inline constexpr int Comm_MSTP_Parity = 137;  // Parity
inline constexpr int Comm_MSTP_MAC_Address = 138;  // MAC Address
inline constexpr int Comm_MSTP_Device_Name = 139;  // BACnet Device Name
inline constexpr int Comm_BACnet_Type = 141;  // Type
inline constexpr int Comm_Modbus_Master_Serial = 143;  // Serial
inline constexpr int Comm_Modbus_Master_Baudrate = 144;  // Baudrate
inline constexpr int Comm_Modbus_Master_Parity = 145;  // Parity
inline constexpr int Comm_Modbus_Master_Stop_Bits = 146;  // Stop Bits
inline constexpr int Comm_Modbus_Master_Timeout = 147;  // TimeOut (ms)
inline constexpr int Comm_Modbus_Master_Cyclic_Delay = 148;  // Cyclic Delay (ms)
inline constexpr int Comm_Modbus_Slave_Serial = 150;  // Serial
inline constexpr int Comm_Modbus_Slave_Baudrate = 151;  // Baudrate
inline constexpr int Comm_Modbus_Slave_Parity = 152;  // Parity
inline constexpr int Comm_Modbus_Slave_Id = 153;  // ID Device
inline constexpr int Comm_Modbus_TCP_Master_Timeout = 155;  // TimeOut (ms)
inline constexpr int Comm_Modbus_TCP_Master_Cyclic_Delay = 156;  // Cyclic Delay (ms)
inline constexpr int Comm_Modbus_TCP_Slave_Port = 158;  // Port
inline constexpr int Comm_DNET_Master_Id = 160;  // ID Device
inline constexpr int Comm_DNET_Master_Baudrate = 161;  // Baudrate
inline constexpr int Comm_PROFIBUS_Slave_Id = 163;  // ID Device
inline constexpr int Comm_PROFIBUS_Slave_Baudrate = 164;  // Baudrate
inline constexpr int Comm_PROFIBUS_Slave_Bytes_In = 165;  // Number Byte IN
inline constexpr int Comm_PROFIBUS_Slave_Bytes_Out = 166;  // Number Byte Out
inline constexpr int Comm_CAN_Baudrate = 168;  // Baudrate
inline constexpr int Comm_CANopen_Id = 170;  // ID Device
inline constexpr int Comm_CANopen_Baudrate = 171;  // Baudrate
inline constexpr int Comm_CANopen_Set_Operational = 172;  // Set Operational State at Start-Up
inline constexpr int Comm_CANopen_Network_Start_Delay = 173;  // Network Start at Start-up. Delay (s)
inline constexpr int Comm_CANopen_SDO_Timeout = 174;  // SDO Client TimeOut (1/10 ms)
inline constexpr int Comm_PROFINET_Port = 176;  // Port
inline constexpr int Comm_PROFINET_Bytes_In = 177;  // Number Byte Input
inline constexpr int Comm_PROFINET_Bytes_Out = 178;  // Number Byte Output
inline constexpr int Comm_DNET_Slave_Id = 180;  // ID Device
inline constexpr int Comm_DNET_Slave_Baudrate = 181;  // Baudrate
inline constexpr int Comm_DNET_Slave_Bytes_In = 182;  // Number Byte IN
inline constexpr int Comm_DNET_Slave_Bytes_Out = 183;  // Number Byte Out
inline constexpr int Comm_EtherNetIP_Port = 185;  // Port
inline constexpr int Comm_EtherNetIP_Bytes_In = 186;  // Number Byte Input
inline constexpr int Comm_EtherNetIP_Bytes_Out = 187;  // Number Byte Output
inline constexpr int Comm_J1939_Baudrate = 189;  // Baudrate
inline constexpr int Comm_J1939_Timeout = 190;  // Time Out Data (s)
inline constexpr int Comm_J1939_Peer_To_Peer = 191;  // Enable Peer to Peer
inline constexpr int Comm_NMEA2000_Baudrate = 193;  // Baudrate
inline constexpr int Comm_NMEA2000_Timeout = 194;  // Time Out Data (s)
inline constexpr int Comm_NMEA2000_Peer_To_Peer = 195;  // Enable Peer to Peer
inline constexpr int Comm_Ethernet_Port = 197;  // Port
inline constexpr int Comm_MBus_Baudrate = 199;  // Baudrate
inline constexpr int Comm_MBus_Parity = 200;  // Parity
inline constexpr int Comm_MBus_Cyclic_Delay = 201;  // Cyclic Delay (s)
inline constexpr int Comm_MBus_Node_State = 202;  // Node State value when slave device is not
inline constexpr int Comm_MBus_Node_State_End = 203;  // present
inline constexpr int Comm_KNX_Id = 939;  // ID Device
inline constexpr int Comm_MSTP_Device_Instance = 1049;  // Device Instance
inline constexpr int Comm_MSTP_Max_Master = 1051;  // Max Master
inline constexpr int Comm_MSTP_Max_Info_Frames = 1052;  // Max Info Frames
inline constexpr int Comm_MSTP_Network = 1055;  // Network
inline constexpr int Comm_DMX_Channels = 1060;  // Channel Number
inline constexpr int Comm_DMX_Direction = 1071;  // DMX
inline constexpr int Comm_SNMP_Manager_IP_Address = 1078;  // IP ADDRESS
inline constexpr int Comm_SNMP_Manager_Subnet_Mask = 1079;  // SUBNET Mask
inline constexpr int Comm_SNMP_Manager_Gateway = 1080;  // GATEWAY
inline constexpr int Comm_BACnet_Desc_Limit = 1152;  // BACnet description up to 32 chars
inline constexpr int Comm_MSTP_Desc_Limit = 1153;  // BACnet description up to 32 chars
inline constexpr int Comm_wMBus_Mode = 1222;  // Mode
inline constexpr int Comm_wMBus_Radio_Channel = 1223;  // Radio Channel
inline constexpr int Comm_MBus_On_Wire = 1225;  // M-Bus on Wire
inline constexpr int Comm_MBus_Wire_Not_Present = 1226;  // Not Present
inline constexpr int Comm_MBus_Wire_Present = 1227;  // Present
inline constexpr int Comm_MBus_Wait_Answer = 1286;  // Wait Answer (ms)
inline constexpr int Comm_MBus_Idle_Time = 1287;  // Idle Time (ms)
inline constexpr int Comm_PROFINET_IP_Address = 1900;  // IP ADDRESS
inline constexpr int Comm_PROFINET_Subnet_Mask = 1901;  // SUBNET Mask
inline constexpr int Comm_PROFINET_Gateway = 1902;  // GATEWAY
inline constexpr int Comm_PROFINET_Name_Of_Station = 1903;  // PROFINET Name of Station
inline constexpr int Comm_BACnet_Enable_BBMD = 1920;  // Enable BBMD
inline constexpr int Comm_BACnet_Accept_FDR = 1921;  // Accept FDR
inline constexpr int Comm_PROFINET_Auto_Calc_Bytes = 1926;  // Auto Calculation of Bytes Used
inline constexpr int Comm_SNMP_Version = 1933;  // Version
inline constexpr int Comm_SNMP_Version_1 = 1934;  // 1
inline constexpr int Comm_SNMP_Version_2 = 1935;  // 2
inline constexpr int Comm_SNMP_Version_3 = 1936;  // 3
inline constexpr int Comm_SNMP_User = 1937;  // User
inline constexpr int Comm_SNMP_Security_Level = 1938;  // Security Level
inline constexpr int Comm_SNMP_Auth_Pass = 1939;  // Authority
inline constexpr int Comm_SNMP_Auth_Mode = 1940;  // Authority Mode
inline constexpr int Comm_SNMP_Priv_Pass = 1941;  // Privacy
inline constexpr int Comm_SNMP_Priv_Mode = 1942;  // Privacy Mode
inline constexpr int Comm_Eth2_IP_Address = 1982;  // IP ADDRESS
inline constexpr int Comm_Eth2_Subnet_Mask = 1983;  // SUBNET Mask
inline constexpr int Comm_Eth2_Gateway = 1984;  // GATEWAY
inline constexpr int Comm_Modbus_TCP_Master_IP_Address = 1997;  // IP ADDRESS
inline constexpr int Comm_Modbus_TCP_Master_Subnet_Mask = 1998;  // SUBNET Mask
inline constexpr int Comm_Modbus_TCP_Master_Gateway = 1999;  // GATEWAY
inline constexpr int Comm_Modbus_Master_Slaves_Present = 2312;  // Modbus Slaves Present
inline constexpr int Comm_Modbus_Master_Array_Pos = 2313;  // Slave Present Array Position
inline constexpr int Comm_MBus_Fix_C_Field = 2316;  // Use Fix C Field
inline constexpr int Comm_EtherNetIP_IP_Address = 2317;  // IP ADDRESS
inline constexpr int Comm_EtherNetIP_Subnet_Mask = 2318;  // SUBNET Mask
inline constexpr int Comm_EtherNetIP_Gateway = 2319;  // GATEWAY
inline constexpr int Comm_MBus_Ext_Timeout = 2338;  // Extention TimeOut ms
inline constexpr int Comm_Reset_Every_24h = 2344;  // Reset Every 24h
inline constexpr int Comm_KNX_Delay = 2345;  // Delay between KNX

// Set Communication: the messages of the checks
inline constexpr int Comm_BACnet_Address_1_Error = 206;  // Error BACnet!! IP Address 1 must be between 0 and 255
inline constexpr int Comm_BACnet_Address_2_Error = 207;  // Error BACnet!! IP Address 2 must be between 0 and 255
inline constexpr int Comm_BACnet_Address_3_Error = 208;  // Error BACnet!! IP Address 3 must be between 0 and 255
inline constexpr int Comm_BACnet_Address_4_Error = 209;  // Error BACnet!! IP Address 4 must be between 0 and 255
inline constexpr int Comm_BACnet_Mask_1_Error = 210;  // Error BACnet!! SUBNET Mask 1 must be between 0 and 255
inline constexpr int Comm_BACnet_Mask_2_Error = 211;  // Error BACnet!! SUBNET Mask 2 must be between 0 and 255
inline constexpr int Comm_BACnet_Mask_3_Error = 212;  // Error BACnet!! SUBNET Mask 3 must be between 0 and 255
inline constexpr int Comm_BACnet_Mask_4_Error = 213;  // Error BACnet!! SUBNET Mask 4 must be between 0 and 255
inline constexpr int Comm_BACnet_Gateway_1_Error = 214;  // Error BACnet!! GATEWAY IP 1 must be between 0 and 255
inline constexpr int Comm_BACnet_Gateway_2_Error = 215;  // Error BACnet!! GATEWAY IP 2 must be between 0 and 255
inline constexpr int Comm_BACnet_Gateway_3_Error = 216;  // Error BACnet!! GATEWAY IP 3 must be between 0 and 255
inline constexpr int Comm_BACnet_Gateway_4_Error = 217;  // Error BACnet!! GATEWAY IP 4 must be between 0 and 255
inline constexpr int Comm_BACnet_Port_Error = 218;  // Error BACnet!! PORT must be between 0 and 65535, and different from 10000 and 10001
inline constexpr int Comm_BACnet_Device_Name_Error = 219;  // Error BACnet!! BACnet Device Name is not correct (allowed characters are "a".."z" and "0".."9")
inline constexpr int Comm_BACnet_Device_Id_Error = 220;  // Error BACnet!! Device Identifier must be between 0 and 4194303
inline constexpr int Comm_MSTP_Baudrate_Error = 221;  // Error BACnet!! Baudrate must be between 9600 and 115200
inline constexpr int Comm_MSTP_MAC_Address_Error = 222;  // Error BACnet!! MAC Address must be between 0 and 127
inline constexpr int Comm_BACnet_IP_Only_Address_1_Error = 223;  // Error BACnet!! IP Address 1 must be between 0 and 255
inline constexpr int Comm_BACnet_IP_Only_Address_2_Error = 224;  // Error BACnet!! IP Address 2 must be between 0 and 255
inline constexpr int Comm_BACnet_IP_Only_Address_3_Error = 225;  // Error BACnet!! IP Address 3 must be between 0 and 255
inline constexpr int Comm_BACnet_IP_Only_Address_4_Error = 226;  // Error BACnet!! IP Address 4 must be between 0 and 255
inline constexpr int Comm_BACnet_IP_Only_Mask_1_Error = 227;  // Error BACnet!! SUBNET Mask 1 must be between 0 and 255
inline constexpr int Comm_BACnet_IP_Only_Mask_2_Error = 228;  // Error BACnet!! SUBNET Mask 2 must be between 0 and 255
inline constexpr int Comm_BACnet_IP_Only_Mask_3_Error = 229;  // Error BACnet!! SUBNET Mask 3 must be between 0 and 255
inline constexpr int Comm_BACnet_IP_Only_Mask_4_Error = 230;  // Error BACnet!! SUBNET Mask 4 must be between 0 and 255
inline constexpr int Comm_BACnet_IP_Only_Gateway_1_Error = 231;  // Error BACnet!! GATEWAY IP 1 must be between 0 and 255
inline constexpr int Comm_BACnet_IP_Only_Gateway_2_Error = 232;  // Error BACnet!! GATEWAY IP 2 must be between 0 and 255
inline constexpr int Comm_BACnet_IP_Only_Gateway_3_Error = 233;  // Error BACnet!! GATEWAY IP 3 must be between 0 and 255
inline constexpr int Comm_BACnet_IP_Only_Gateway_4_Error = 234;  // Error BACnet!! GATEWAY IP 4 must be between 0 and 255
inline constexpr int Comm_BACnet_IP_Only_Port_Error = 235;  // Error BACnet!! PORT must be between 0 and 65535, and different from 10000
inline constexpr int Comm_PROFINET_Name_Error = 236;  // Error PROFINET!! PROFINET Name of Station is not correct (labels of "a".."z", "0".."9" and "-", not beginning or ending with "-", joined by ".", at most 240 characters; not an IP address, not "port-nnn")
inline constexpr int Comm_BACnet_IP_Only_Device_Id_Error = 237;  // Error BACnet!! Device Identifier must be between 0 and 65536
inline constexpr int Comm_Modbus_Master_Stop_Bits_Error = 238;  // Error Modbus Master!! Two Stop Bits can be selected only with None Parity
inline constexpr int Comm_Modbus_Master_Timeout_Error = 239;  // Error Modbus Master!! TimeOut must be between 0 and 100000ms
inline constexpr int Comm_Modbus_Master_Cyclic_Delay_Error = 240;  // Error Modbus Master!! Cyclic Delay must be between 0 and 10000ms
inline constexpr int Comm_MBus_Cyclic_Delay_Error = 241;  // Error M-Bus!! Cyclic Delay must be between 0 and 864000 seconds
inline constexpr int Comm_MBus_Node_State_Error = 242;  // Error M-Bus!! Node State value when slave device is not present must be between 0 and 255
inline constexpr int Comm_Modbus_Slave_Id_Error = 243;  // Error Modbus Slave!! ID Device must be between 1 and 247
inline constexpr int Comm_Modbus_TCP_Master_Port_Error = 244;  // Error Modbus TCP Master!! Port must be between 0 and 65535, and different from 10000 and
inline constexpr int Comm_Modbus_TCP_Master_Timeout_Error = 245;  // Error Modbus TCP Master!! TimeOut must be between 0 and 100000ms
inline constexpr int Comm_Modbus_TCP_Master_Cyclic_Delay_Error = 246;  // Error Modbus TCP Master!! Cyclic Delay must be between 0 and 10000ms
inline constexpr int Comm_Modbus_TCP_Slave_Port_Error = 247;  // Error Modbus TCP Slave!! Port must be between 0 and 65535, and different from 10000 and
inline constexpr int Comm_PROFIBUS_Slave_Id_Error = 248;  // Error PROFIBUS Slave!! ID Device must be between 1 and 125
inline constexpr int Comm_PROFIBUS_Slave_Bytes_In_Error = 249;  // Error PROFIBUS Slave!! Number Byte IN must be between 0 and 244
inline constexpr int Comm_PROFIBUS_Slave_Bytes_Out_Error = 250;  // Error PROFIBUS Slave!! Number Byte OUT must be between 0 and 244
inline constexpr int Comm_CANopen_Id_Error = 251;  // Error CANopen!! Device ID must be between 1 and 127
inline constexpr int Comm_CANopen_Delay_Error = 252;  // Error CANopen!! Delay must be between 0 and 255 seconds
inline constexpr int Comm_CANopen_SDO_Timeout_Error = 253;  // Error CANopen!! TimeOut SDO must be between 0 and 100000
inline constexpr int Comm_PROFINET_Port_Error = 254;  // Error PROFINET!! PORT must be equal to 34964
inline constexpr int Comm_PROFINET_Bytes_In_Error = 255;  // Error PROFINET!! Number Byte Input must be between 1 and 1439
inline constexpr int Comm_PROFINET_Bytes_Out_Error = 256;  // Error PROFINET!! Number Byte Output must be between 1 and 1439
inline constexpr int Comm_DNET_Master_Id_Error = 257;  // Error DeviceNet Master!! ID Device must be between 0 and 63
inline constexpr int Comm_DNET_Slave_Id_Error = 258;  // Error DeviceNet Slave!! ID Device must be between 0 and 63
inline constexpr int Comm_DNET_Slave_Bytes_In_Error = 259;  // Error DeviceNet Slave!! Number Byte IN must be between 0 and 455
inline constexpr int Comm_DNET_Slave_Bytes_Out_Error = 260;  // Error DeviceNet Slave!! Number Byte OUT must be between 0 and 455
inline constexpr int Comm_EtherNetIP_Port_Error = 261;  // Error EtherNet/IP!! PORT must be equal to 44818
inline constexpr int Comm_EtherNetIP_Bytes_In_Error = 262;  // Error EtherNet/IP!! Number Byte Input must be between 0 and 496
inline constexpr int Comm_EtherNetIP_Bytes_Out_Error = 263;  // Error EtherNet/IP!! Number Byte Output must be between 0 and 500
inline constexpr int Comm_J1939_Timeout_Error = 264;  // Error J1939!! TimeOut must be between 0 and 100000s
inline constexpr int Comm_NMEA2000_Timeout_Error = 265;  // Error NMEA 2000!! TimeOut must be between 0 and 100000s
inline constexpr int Comm_Ethernet_Port_Error = 266;  // Error Ethernet!! Port must be between 0 and 65535, and different from 10000 and
inline constexpr int Comm_KNX_Id_Error = 1017;  // Error KNX!! ID Device must be a valid KNX Individual Address (Ex. 15.15.255)
inline constexpr int Comm_MSTP_Device_Instance_Error = 1050;  // Error BACnet!! Device Instance must be between 0 and 4194303
inline constexpr int Comm_MSTP_Max_Master_Error = 1053;  // Error BACnet!! Max Master must be between 1 and 127
inline constexpr int Comm_MSTP_Max_Info_Frames_Error = 1054;  // Error BACnet!! Max Info Frames must be between 1 and 100
inline constexpr int Comm_MSTP_Network_Error = 1056;  // Error BACnet!! Network must be between 1 and 65534
inline constexpr int Comm_DMX_Channels_Error = 1061;  // Error DMX!! Channel Number must be between 24 and 512
inline constexpr int Comm_SNMP_Manager_Address_1_Error = 1081;  // Error SNMP Manager!! IP Address 1 must be between 0 and 255
inline constexpr int Comm_SNMP_Manager_Address_2_Error = 1082;  // Error SNMP Manager!! IP Address 2 must be between 0 and 255
inline constexpr int Comm_SNMP_Manager_Address_3_Error = 1083;  // Error SNMP Manager!! IP Address 3 must be between 0 and 255
inline constexpr int Comm_SNMP_Manager_Address_4_Error = 1084;  // Error SNMP Manager!! IP Address 4 must be between 0 and 255
inline constexpr int Comm_SNMP_Manager_Mask_1_Error = 1085;  // Error SNMP Manager!! SUBNET Mask 1 must be between 0 and 255
inline constexpr int Comm_SNMP_Manager_Mask_2_Error = 1086;  // Error SNMP Manager!! SUBNET Mask 2 must be between 0 and 255
inline constexpr int Comm_SNMP_Manager_Mask_3_Error = 1087;  // Error SNMP Manager!! SUBNET Mask 3 must be between 0 and 255
inline constexpr int Comm_SNMP_Manager_Mask_4_Error = 1088;  // Error SNMP Manager!! SUBNET Mask 4 must be between 0 and 255
inline constexpr int Comm_SNMP_Manager_Gateway_1_Error = 1089;  // Error SNMP Manager!! GATEWAY IP 1 must be between 0 and 255
inline constexpr int Comm_SNMP_Manager_Gateway_2_Error = 1090;  // Error SNMP Manager!! GATEWAY IP 2 must be between 0 and 255
inline constexpr int Comm_SNMP_Manager_Gateway_3_Error = 1091;  // Error SNMP Manager!! GATEWAY IP 3 must be between 0 and 255
inline constexpr int Comm_SNMP_Manager_Gateway_4_Error = 1092;  // Error SNMP Manager!! GATEWAY IP 4 must be between 0 and 255
inline constexpr int Comm_MBus_Wait_Answer_Error = 1282;  // Error M-Bus!! Wait Answer must be between
inline constexpr int Comm_MBus_Wait_Answer_Error_End = 1283;  // and 2000 ms
inline constexpr int Comm_MBus_Idle_Time_Error = 1284;  // Error M-Bus!! Idle Time must be between
inline constexpr int Comm_MBus_Idle_Time_Error_End = 1285;  // and 2000 ms
inline constexpr int Comm_PROFINET_Address_1_Error = 1904;  // Error PROFINET!! IP Address 1 must be between 0 and 255
inline constexpr int Comm_PROFINET_Address_2_Error = 1905;  // Error PROFINET!! IP Address 2 must be between 0 and 255
inline constexpr int Comm_PROFINET_Address_3_Error = 1906;  // Error PROFINET!! IP Address 3 must be between 0 and 255
inline constexpr int Comm_PROFINET_Address_4_Error = 1907;  // Error PROFINET!! IP Address 4 must be between 0 and 255
inline constexpr int Comm_PROFINET_Mask_1_Error = 1908;  // Error PROFINET!! SUBNET Mask 1 must be between 0 and 255
inline constexpr int Comm_PROFINET_Mask_2_Error = 1909;  // Error PROFINET!! SUBNET Mask 2 must be between 0 and 255
inline constexpr int Comm_PROFINET_Mask_3_Error = 1910;  // Error PROFINET!! SUBNET Mask 3 must be between 0 and 255
inline constexpr int Comm_PROFINET_Mask_4_Error = 1911;  // Error PROFINET!! SUBNET Mask 4 must be between 0 and 255
inline constexpr int Comm_PROFINET_Gateway_1_Error = 1912;  // Error PROFINET!! GATEWAY IP 1 must be between 0 and 255
inline constexpr int Comm_PROFINET_Gateway_2_Error = 1913;  // Error PROFINET!! GATEWAY IP 2 must be between 0 and 255
inline constexpr int Comm_PROFINET_Gateway_3_Error = 1914;  // Error PROFINET!! GATEWAY IP 3 must be between 0 and 255
inline constexpr int Comm_PROFINET_Gateway_4_Error = 1915;  // Error PROFINET!! GATEWAY IP 4 must be between 0 and 255
inline constexpr int Comm_SNMP_Auth_Pass_Error = 1960;  // !! Auth Pass string must have at least 8 characters
inline constexpr int Comm_SNMP_Priv_Pass_Error = 1963;  // !! Priv Pass string must have at least 8 characters
inline constexpr int Comm_Modbus_TCP_Slave_Address_1_Error = 1968;  // Error Modbus TCP Slave!! IP Address 1 must be between 0 and 255
inline constexpr int Comm_Modbus_TCP_Slave_Address_2_Error = 1969;  // Error Modbus TCP Slave!! IP Address 2 must be between 0 and 255
inline constexpr int Comm_Modbus_TCP_Slave_Address_3_Error = 1970;  // Error Modbus TCP Slave!! IP Address 3 must be between 0 and 255
inline constexpr int Comm_Modbus_TCP_Slave_Address_4_Error = 1971;  // Error Modbus TCP Slave!! IP Address 4 must be between 0 and 255
inline constexpr int Comm_Modbus_TCP_Slave_Mask_1_Error = 1972;  // Error Modbus TCP Slave!! SUBNET Mask 1 must be between 0 and 255
inline constexpr int Comm_Modbus_TCP_Slave_Mask_2_Error = 1973;  // Error Modbus TCP Slave!! SUBNET Mask 2 must be between 0 and 255
inline constexpr int Comm_Modbus_TCP_Slave_Mask_3_Error = 1974;  // Error Modbus TCP Slave!! SUBNET Mask 3 must be between 0 and 255
inline constexpr int Comm_Modbus_TCP_Slave_Mask_4_Error = 1975;  // Error Modbus TCP Slave!! SUBNET Mask 4 must be between 0 and 255
inline constexpr int Comm_Modbus_TCP_Slave_Gateway_1_Error = 1976;  // Error Modbus TCP Slave!! GATEWAY IP 1 must be between 0 and 255
inline constexpr int Comm_Modbus_TCP_Slave_Gateway_2_Error = 1977;  // Error Modbus TCP Slave!! GATEWAY IP 2 must be between 0 and 255
inline constexpr int Comm_Modbus_TCP_Slave_Gateway_3_Error = 1978;  // Error Modbus TCP Slave!! GATEWAY IP 3 must be between 0 and 255
inline constexpr int Comm_Modbus_TCP_Slave_Gateway_4_Error = 1979;  // Error Modbus TCP Slave!! GATEWAY IP 4 must be between 0 and 255
inline constexpr int Comm_Eth2_Address_1_Error = 1985;  // Error Ethernet!! IP Address 1 must be between 0 and 255
inline constexpr int Comm_Eth2_Address_2_Error = 1986;  // Error Ethernet!! IP Address 2 must be between 0 and 255
inline constexpr int Comm_Eth2_Address_3_Error = 1987;  // Error Ethernet!! IP Address 3 must be between 0 and 255
inline constexpr int Comm_Eth2_Address_4_Error = 1988;  // Error Ethernet!! IP Address 4 must be between 0 and 255
inline constexpr int Comm_Eth2_Mask_1_Error = 1989;  // Error Ethernet!! SubNet Mask 1 must be between 0 and 255
inline constexpr int Comm_Eth2_Mask_2_Error = 1990;  // Error Ethernet!! SubNet Mask 2 must be between 0 and 255
inline constexpr int Comm_Eth2_Mask_3_Error = 1991;  // Error Ethernet!! SubNet Mask 3 must be between 0 and 255
inline constexpr int Comm_Eth2_Mask_4_Error = 1992;  // Error Ethernet!! SubNet Mask 4 must be between 0 and 255
inline constexpr int Comm_Eth2_Gateway_1_Error = 1993;  // Error Ethernet!! Gateway 1 must be between 0 and 255
inline constexpr int Comm_Eth2_Gateway_2_Error = 1994;  // Error Ethernet!! Gateway 2 must be between 0 and 255
inline constexpr int Comm_Eth2_Gateway_3_Error = 1995;  // Error Ethernet!! Gateway 3 must be between 0 and 255
inline constexpr int Comm_Eth2_Gateway_4_Error = 1996;  // Error Ethernet!! Gateway 4 must be between 0 and 255
inline constexpr int Comm_Modbus_TCP_Master_Address_1_Error = 2300;  // Error Modbus TCP Master!! IP Address 1 must be between 0 and 255
inline constexpr int Comm_Modbus_TCP_Master_Address_2_Error = 2301;  // Error Modbus TCP Master!! IP Address 2 must be between 0 and 255
inline constexpr int Comm_Modbus_TCP_Master_Address_3_Error = 2302;  // Error Modbus TCP Master!! IP Address 3 must be between 0 and 255
inline constexpr int Comm_Modbus_TCP_Master_Address_4_Error = 2303;  // Error Modbus TCP Master!! IP Address 4 must be between 0 and 255
inline constexpr int Comm_Modbus_TCP_Master_Mask_1_Error = 2304;  // Error Modbus TCP Master!! SUBNET Mask 1 must be between 0 and 255
inline constexpr int Comm_Modbus_TCP_Master_Mask_2_Error = 2305;  // Error Modbus TCP Master!! SUBNET Mask 2 must be between 0 and 255
inline constexpr int Comm_Modbus_TCP_Master_Mask_3_Error = 2306;  // Error Modbus TCP Master!! SUBNET Mask 3 must be between 0 and 255
inline constexpr int Comm_Modbus_TCP_Master_Mask_4_Error = 2307;  // Error Modbus TCP Master!! SUBNET Mask 4 must be between 0 and 255
inline constexpr int Comm_Modbus_TCP_Master_Gateway_1_Error = 2308;  // Error Modbus TCP Master!! GATEWAY IP 1 must be between 0 and 255
inline constexpr int Comm_Modbus_TCP_Master_Gateway_2_Error = 2309;  // Error Modbus TCP Master!! GATEWAY IP 2 must be between 0 and 255
inline constexpr int Comm_Modbus_TCP_Master_Gateway_3_Error = 2310;  // Error Modbus TCP Master!! GATEWAY IP 3 must be between 0 and 255
inline constexpr int Comm_Modbus_TCP_Master_Gateway_4_Error = 2311;  // Error Modbus TCP Master!! GATEWAY IP 4 must be between 0 and 255
inline constexpr int Comm_Modbus_Master_Array_Pos_Error = 2315;  // Error Modbus Master!! Slave Present Array Position must be between 0 and
inline constexpr int Comm_EtherNetIP_Address_1_Error = 2320;  // Error EtherNet/IP!! IP Address 1 must be between 0 and 255
inline constexpr int Comm_EtherNetIP_Address_2_Error = 2321;  // Error EtherNet/IP!! IP Address 2 must be between 0 and 255
inline constexpr int Comm_EtherNetIP_Address_3_Error = 2322;  // Error EtherNet/IP!! IP Address 3 must be between 0 and 255
inline constexpr int Comm_EtherNetIP_Address_4_Error = 2323;  // Error EtherNet/IP!! IP Address 4 must be between 0 and 255
inline constexpr int Comm_EtherNetIP_Mask_1_Error = 2324;  // Error EtherNet/IP!! SUBNET Mask 1 must be between 0 and 255
inline constexpr int Comm_EtherNetIP_Mask_2_Error = 2325;  // Error EtherNet/IP!! SUBNET Mask 2 must be between 0 and 255
inline constexpr int Comm_EtherNetIP_Mask_3_Error = 2326;  // Error EtherNet/IP!! SUBNET Mask 3 must be between 0 and 255
inline constexpr int Comm_EtherNetIP_Mask_4_Error = 2327;  // Error EtherNet/IP!! SUBNET Mask 4 must be between 0 and 255
inline constexpr int Comm_EtherNetIP_Gateway_1_Error = 2328;  // Error EtherNet/IP!! GATEWAY IP 1 must be between 0 and 255
inline constexpr int Comm_EtherNetIP_Gateway_2_Error = 2329;  // Error EtherNet/IP!! GATEWAY IP 2 must be between 0 and 255
inline constexpr int Comm_EtherNetIP_Gateway_3_Error = 2330;  // Error EtherNet/IP!! GATEWAY IP 3 must be between 0 and 255
inline constexpr int Comm_EtherNetIP_Gateway_4_Error = 2331;  // Error EtherNet/IP!! GATEWAY IP 4 must be between 0 and 255
inline constexpr int Comm_MBus_Ext_Timeout_Error = 2337;  // Error M-Bus!! Extention TimeOut must be between 0 and 5000 miliseconds
inline constexpr int Comm_KNX_Delay_Error = 2346;  // Error KNX!! Delay between packet must be between 0 and 1000 milliseconds

// tables/ and formats/: the table framework and its dialogs, BACnet, BDT,
// KNX, DMX, Modbus

// tables/: CAN frames and byte maps, CANopen, J1939 and NMEA 2000, DeviceNet,
// SNMP

// mbus/

// scan/

// update/

// exports/

}  // namespace Txt
