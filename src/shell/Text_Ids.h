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
inline constexpr int Project_Not_Valid = 18;  // Error! Project not Valid
inline constexpr int Overwrite_Question = 21;  // The File already exists! Do you want to overwrite the file?
inline constexpr int ID_Node_Used = 340;  // Error!! ID Node is already used

// shell/, program/, devices/
// The main window: the step labels and the open project
inline constexpr int Step_Begin = 0;  // Begin
inline constexpr int Step_Label_1 = 1;  // Step 1
inline constexpr int Step_Label_2 = 2;  // Step 2
inline constexpr int Step_Label_3 = 3;  // Step 3
inline constexpr int Step_Label_4 = 4;  // Step 4
inline constexpr int Step_Label_5 = 5;  // Step 5
inline constexpr int Step_Label_6 = 6;  // Step 6
inline constexpr int Step_Label_7 = 7;  // Step 7
inline constexpr int Step_Label_8 = 8;  // Step 8
inline constexpr int No_Project_Open = 9;  // None Configuration Opened
inline constexpr int No_Project_Hint = 10;  // Use Step1 to open or create new configuration
inline constexpr int Project_Open_Label = 11;  // Opened Configuration of the Converter :
inline constexpr int New_Version_Link = 19;  // New Version Available. Click Here for more Details
inline constexpr int Step_Label_9 = 22;  // Step 9

// The main window's step buttons (the three glyph buttons' hints first)
inline constexpr int Step_Information_Hint = 12;  // Information
inline constexpr int Step_Options_Hint = 13;  // Options
inline constexpr int Step_Close_Hint = 14;  // Close Configurator
inline constexpr int Step_New_Configuration = 15;  // New Configuration
inline constexpr int Step_Open_Configuration = 16;  // Open Configuration
inline constexpr int Step_Update_Device = 17;  // Update Device
inline constexpr int Step_Set_Communication = 20;  // Set Communication
inline constexpr int Step_ModM_Modbus_Access = 90;  // Set Modbus Access
inline constexpr int Step_ModM_BACnet_Access = 91;  // Set BACnet Access
inline constexpr int Step_ModS_BACnet_Access = 92;  // Set BACnet Access
inline constexpr int Step_ModTCPM_Modbus_Access = 93;  // Set Modbus Access
inline constexpr int Step_ModTCPM_BACnet_Access = 94;  // Set BACnet Access
inline constexpr int Step_ModTCPS_BACnet_Access = 95;  // Set BACnet Access
inline constexpr int Step_PROFIBUS_BACnet_Access = 96;  // Set BACnet Access
inline constexpr int Step_CAN_BACnet_Access = 97;  // Set BACnet Access
inline constexpr int Step_CAN_Receive_Frames = 98;  // Receive Frames
inline constexpr int Step_CAN_Receive_Info = 99;  // Info Receive
inline constexpr int Step_CAN_Send_Frames = 100;  // Send Frames
inline constexpr int Step_CAN_Send_Info = 101;  // Info Send
inline constexpr int Step_CANopen_BACnet_Access = 102;  // Set BACnet Access
inline constexpr int Step_CANopen_SDO_Server = 103;  // Set SDO Server
inline constexpr int Step_CANopen_SDO_Client = 104;  // Set SDO Client
inline constexpr int Step_CANopen_PDO_Access = 105;  // Set PDO Access
inline constexpr int Step_MBus = 106;  // M-Bus
inline constexpr int Step_PROFINET_BACnet_Access = 107;  // Set BACnet Access
inline constexpr int Step_Ethernet_BACnet_Access = 108;  // Set BACnet Access
inline constexpr int Step_DeviceNet_Master_BACnet_Access = 109;  // Set BACnet Access
inline constexpr int Step_DeviceNet_Network = 110;  // DeviceNet Network
inline constexpr int Step_DeviceNet_Offset = 111;  // Define Offset
inline constexpr int Step_DeviceNet_Slave_BACnet_Access = 112;  // Set BACnet Access
inline constexpr int Step_EtherNetIP_BACnet_Access = 113;  // Set BACnet Access
inline constexpr int Step_J1939_BACnet_Access = 114;  // Set BACnet Access
inline constexpr int Step_J1939_Receive_Frames = 115;  // Receive Frames
inline constexpr int Step_J1939_Send_Frames = 116;  // Send Frames
inline constexpr int Step_NMEA_BACnet_Access = 117;  // Set BACnet Access
inline constexpr int Step_NMEA_Receive = 118;  // Receive NMEA 2000
inline constexpr int Step_NMEA_Send = 119;  // Send NMEA 2000
inline constexpr int Step_Objects_Map = 120;  // Objects Map
inline constexpr int Step_PROFIBUS_GSD = 121;  // PROFIBUS GSD
inline constexpr int Step_PROFINET_XML = 122;  // PROFINET XML
inline constexpr int Step_KNX_BACnet_Access = 940;  // Set BACnet Access
inline constexpr int Step_KNX_Access = 941;  // KNX Access
inline constexpr int Step_DMX_BACnet_Access = 1057;  // Set BACnet Access
inline constexpr int Step_DMX_Default_Value = 1058;  // DMX Default Value
inline constexpr int Step_SNMP_Manager_BACnet_Access = 1093;  // Set BACnet Access
inline constexpr int Step_SNMP_Manager_Access = 1094;  // SNMP Manager
inline constexpr int Step_Scan_Decode = 1228;  // Scan && Decode
inline constexpr int Step_BACnet_EDE_File = 1277;  // BACnet EDE File
inline constexpr int Step_SNMP_Trap_Access = 1917;  // Set SNMP Access
inline constexpr int Step_SNMP_MIB = 1918;  // SNMP MIB
inline constexpr int Step_BDT_Access = 1919;  // Set BDT Access
inline constexpr int Step_PROFINET_Map = 1928;  // PROFINET Map
inline constexpr int Step_Modbus_Map = 1980;  // Modbus Map

// TFNew_Project: a new configuration, and a new template
inline constexpr int New_Project_Caption = 25;  // Create New Configuration
inline constexpr int New_Project_Desc = 26;  // Create New Configuration
inline constexpr int New_Project_Label = 27;  // Name of the new Configuration
inline constexpr int New_Project_OK = 28;  // OK
inline constexpr int New_Project_Cancel = 29;  // Cancel
inline constexpr int Project_Name_Invalid = 30;  // Error! Name project is not valid
inline constexpr int Project_Folder_Exists = 31;  // Error! Name project is not valid because directory already exists
inline constexpr int Project_Name_Empty = 32;  // Error! Name Project is not valid
inline constexpr int New_Template_Caption = 1600;  // Insert Name of Template
inline constexpr int New_Template_Desc = 1601;  // Insert Name of Template
inline constexpr int New_Template_Label = 1602;  // Name of the new Template
inline constexpr int New_Template_OK = 1603;  // OK
inline constexpr int New_Template_Cancel = 1604;  // Cancel
inline constexpr int Template_Exists = 1605;  // Error! Template already exists, change name
inline constexpr int Template_Extension_Invalid = 1606;  // Error! File Extension not Valie (It must be .xml)
inline constexpr int Template_Name_Invalid = 1607;  // Error! Template Name is not valid

// TFOpenConf
inline constexpr int Open_Project_Caption = 33;  // Open Configuration
inline constexpr int Open_Project_Desc = 34;  // Open an Existing Configuration
inline constexpr int Open_Project_List_Label = 35;  // List of Avaliable Configurations
inline constexpr int Open_Project_OK = 36;  // OK
inline constexpr int Open_Project_Cancel = 37;  // Cancel

// TFSoftOptions
inline constexpr int Options_Caption = 38;  // Software Options
inline constexpr int Options_Desc = 39;  // Software Options
inline constexpr int Options_Language_Tab = 40;  // Language
inline constexpr int Options_Connection_Tab = 41;  // Connection Options
inline constexpr int Options_Selected_Language = 42;  // Selected Language :
inline constexpr int Options_Page = 43;  // Page
inline constexpr int Options_Page_Of = 44;  // /
inline constexpr int Options_Previous = 45;  // Previous
inline constexpr int Options_Next = 46;  // Next
inline constexpr int Options_Enable_Internet = 47;  // Enable Internet Connection
inline constexpr int Options_Check_At_Start = 48;  // Check Software Update at Start of Program
inline constexpr int Options_Check_Update = 49;  // Check Available Update
inline constexpr int Options_OK = 50;  // OK
inline constexpr int Options_Cancel = 51;  // Cancel
inline constexpr int Options_New_Version_Link = 52;  // New Version Available. Click Here for more Details
inline constexpr int Options_No_Update = 53;  // No Update Available
inline constexpr int Language_Change_Question = 54;  // Do you want to change the Language from
inline constexpr int Language_Change_To = 55;  // to
inline constexpr int Language_Change_End = 56;  // ?

// TFBACnet_Eng_Unit
inline constexpr int Eng_Unit_Caption = 268;  // Select the BACnet Engineering Unit
inline constexpr int Eng_Unit_Desc = 269;  // Select the BACnet Engineering Unit
inline constexpr int Eng_Unit_OK = 270;  // OK
inline constexpr int Eng_Unit_Cancel = 271;  // Cancel
inline constexpr int Eng_Unit_Selected_Label = 272;  // Selected BACnet Engineering Unit
inline constexpr int Eng_Unit_New_Label = 273;  // Select a New BACnet Engineering Unit
inline constexpr int Eng_Unit_Type_Label = 274;  // Select the Type
inline constexpr int Eng_Unit_Unit_Label = 275;  // Select Unit
inline constexpr int Eng_Unit_Select_Button = 276;  // Select Engineering Unit

// Steps that write an export file or replace the M-Bus network
inline constexpr int GSD_Overwrite_Question = 534;  // File already exists! Do you want to overwrite the file?
inline constexpr int GSDML_Overwrite_Question = 790;  // File already exists! Do you want to overwrite the file?
inline constexpr int Scan_Replaces_Network_Question = 1278;  // M_Bus network configuration already exists for this configuration. Do you want to continue?
inline constexpr int MIB_Overwrite_Question = 1916;  // File already exists. Do you want to overwrite?

// The device list of the template-based M-Bus masters: the device panel's checks, then OK's
inline constexpr int Device_Select_Template = 1215;  // Error!! Select a Template
inline constexpr int Device_Primary_ID_Range = 1216;  // Error!! Primary ID Node M-Bus must be between 0 and 255
inline constexpr int Device_Secondary_ID_Range = 1217;  // Error!! Secondary ID Node M-Bus must be between 0 and 99999999
inline constexpr int Device_MSB_Range = 1218;  // Error!! MSB must be between 0 and 99
inline constexpr int Device_SST_Range = 1219;  // Error!! SST must be between 0 and 99
inline constexpr int Device_Third_Field_Range = 1220;  // Error!! Third Field must be between 0 and 999
inline constexpr int Too_Many_Heating_Controllers = 1280;  // Error!! Too many Heating Controllers
inline constexpr int Too_Many_Devices = 1281;  // Error!! Too many Devices
inline constexpr int Too_Many_Bytes = 1927;  // Error!! Too many Bytes used. The Number bytes must be between 0 and

// communication/

// tables/ and formats/: the table framework and its dialogs, BACnet, BDT,
// KNX, DMX, Modbus

// tables/: CAN frames and byte maps, CANopen, J1939 and NMEA 2000, DeviceNet,
// SNMP

// mbus/

// scan/
// Save_XML_Conf: the scanned meters saved as nodes

// TFScanDecode: the scan and decode window
inline constexpr int Scan_Caption = 1300;  // Scan & Decode
inline constexpr int Scan_Code = 1301;  // SCAN && DECODE
inline constexpr int Scan_Desc = 1302;  // Scan && Decode M-Bus Network
inline constexpr int Scan_By = 1303;  // Scan By
inline constexpr int Scan_By_Primary = 1304;  // Primary Address
inline constexpr int Scan_By_Secondary = 1305;  // Secondary Address
inline constexpr int Scan_Hardware_Type = 1306;  // Select Hardware Type
inline constexpr int Scan_Hardware_Ethernet = 1307;  // Ethernet
inline constexpr int Scan_Hardware_Serial = 1308;  // Serial
inline constexpr int Scan_IP_Address = 1309;  // IP Address
inline constexpr int Scan_Com_Port = 1310;  // Select Com Port
inline constexpr int Scan_MBus_Parameters = 1311;  // M-Bus Communication Parameters
inline constexpr int Scan_MBus_Baud = 1312;  // Baudrate
inline constexpr int Scan_MBus_Parity = 1313;  // Parity
inline constexpr int Scan_Options = 1314;  // Option for Scan
inline constexpr int Scan_Opt_App_Reset = 1315;  // Send Application Reset
inline constexpr int Scan_Opt_SND_NKE = 1316;  // Send SND NKE
inline constexpr int Scan_Opt_Cut_After = 1317;  // Cut After
inline constexpr int Scan_In_Progress = 1318;  // Scan in Progress...
inline constexpr int Scan_Number_Of_Slaves = 1319;  // Number of Slaves
inline constexpr int Scan_List_Of_Devices = 1320;  // List of Device
inline constexpr int Scan_Start = 1321;  // Start Scan
inline constexpr int Scan_Stop = 1322;  // Stop Scan
inline constexpr int Scan_Abort = 1323;  // Abort Scan
inline constexpr int Scan_New = 1324;  // New Scan
inline constexpr int Scan_Save_Conf = 1325;  // Save Conf.
inline constexpr int Scan_Busy_Error = 1326;  // Another Scan Operation in Progress. Try again when finish
inline constexpr int Scan_Secondary_Start = 1327;  // Start Scan By Secondary Address
inline constexpr int Scan_Secondary_Finish = 1328;  // Finish Scan By Secondary Address
inline constexpr int Scan_Analyzer_Not_Found = 1329;  // Error! Device Analyzer not found
inline constexpr int Scan_Conf_Saved = 1330;  // Configuration saved! To do a new Scan press "New Scan" button otherwise press top-right "X" to close the page
inline constexpr int Scan_Method = 1331;  // Scan Method
inline constexpr int Scan_Method_Wired = 1332;  // M-Bus Wired
inline constexpr int Scan_Method_Wireless = 1333;  // M-Bus Wireless
inline constexpr int Scan_Wireless_Mode = 1334;  // Mode
inline constexpr int Scan_Radio_Channel = 1335;  // Radio Channel
inline constexpr int Scan_Port = 1336;  // Port
inline constexpr int Scan_Add_To_File_Question = 1337;  // File XML already exists. Do you want to add to this file?
inline constexpr int Scan_Save_Node_Conf = 1339;  // Save Node Add. Conf.
inline constexpr int Scan_Opt_Fix_C_Field = 1340;  // Use Fix C Field
inline constexpr int Scan_Opt_Check_BCD = 1341;  // Check BCD to int if Variable is BCD
inline constexpr int Scan_Opt_Remote_Scan = 1342;  // Enable Remote Scan (Enlarge TimeOut)
inline constexpr int Scan_Reset_Byte_Error = 1343;  // Send Reset Application Byte must be betwwen 0 to 255 or empty

// TFInsertKeyWireless: the key of an encrypted wireless meter
inline constexpr int Key_Label = 1700;  // Insert Key (HEX)
inline constexpr int Key_OK = 1701;  // OK
inline constexpr int Key_Cancel = 1702;  // Cancel
inline constexpr int Key_Character_Error = 1703;  // Error!! Acceptable characters are from 0 to 9 and from A to F
inline constexpr int Key_Length_Error = 1704;  // Error!! The Key must contain 16 bytes (32 characters in HEX)

// TFScanModbusStart: the start register of the Modbus numbering
inline constexpr int Start_Register_Caption = 1800;  // Start Modbus Register
inline constexpr int Start_Register_Code = 1801;  // SCAN && DECODE
inline constexpr int Start_Register_Desc = 1802;  // Insert the Start Modbus Register
inline constexpr int Start_Register_Label = 1803;  // Insert the Start Address for Modbus Registers
inline constexpr int Start_Register_OK = 1804;  // OK
inline constexpr int Start_Register_Cancel = 1805;  // Cancel
inline constexpr int Start_Register_Range_Error = 1806;  // Error!! The Star Modbus Address must be between 1 and 65535

// TFModbusStartAdd_SD: the start register of each meter
inline constexpr int Start_Rows_Caption = 2200;  // Modbus Start Address
inline constexpr int Start_Rows_Desc = 2201;  // Modbus Start Address
inline constexpr int Start_Rows_Node_State = 2202;  // Enable Node State
inline constexpr int Start_Rows_Ident_Number = 2203;  // Enable Identification Number
inline constexpr int Start_Rows_MBus_ID = 2204;  // M-Bus ID
inline constexpr int Start_Rows_Start_Address = 2205;  // Modbus Start Address
inline constexpr int Start_Rows_OK = 2206;  // OK
inline constexpr int Start_Rows_Cancel = 2207;  // Cancel
inline constexpr int Start_Rows_Error_Row = 2208;  // Error row
inline constexpr int Start_Rows_Empty_Error = 2209;  // !! Modbus Start Address cannot be empty
inline constexpr int Start_Rows_Range_Error = 2210;  // !! Modbus Start Address must be between 1 and 59999

// update/
// Update_Device: the update of a device

// TFBootTCP: the update over Ethernet
inline constexpr int Boot_TCP_Caption = 57;  // Update Firmware from Ethernet (UDP)
inline constexpr int Boot_TCP_IP_Address = 58;  // Insert the IP Address of
inline constexpr int Boot_TCP_Check_Connection = 59;  // Check the Connection the device
inline constexpr int Boot_TCP_Ping = 60;  // Ping
inline constexpr int Boot_TCP_Cancel = 61;  // Cancel
inline constexpr int Boot_TCP_Next = 62;  // Next
inline constexpr int Boot_TCP_Options = 63;  // Update Device Options
inline constexpr int Boot_TCP_Firmware = 64;  // Firmware
inline constexpr int Boot_TCP_Read_Firmware = 65;  // Read Firmware when finish
inline constexpr int Boot_TCP_Conf = 66;  // Configuration
inline constexpr int Boot_TCP_Read_Conf = 67;  // Read Configuration when finish
inline constexpr int Boot_TCP_Execute = 68;  // Execute update firmware
inline constexpr int Boot_TCP_Found = 69;  // Device Found!
inline constexpr int Boot_TCP_Not_Found = 70;  // Device Not Found!
inline constexpr int Boot_TCP_Address_Error = 71;  // Error!!! Check the Ip Address
inline constexpr int Boot_TCP_Not_In_Network = 72;  // Device not found in network

// TFBootSer: the update over a serial port
inline constexpr int Boot_Ser_Caption = 73;  // Update Device by Serial
inline constexpr int Boot_Ser_Desc = 74;  // Update Device Using the Serial Port
inline constexpr int Boot_Ser_Steps = 75;  // Follow these steps to update from RS232:
inline constexpr int Boot_Ser_Step_Off = 76;  // 1 - Turn OFF the Device
inline constexpr int Boot_Ser_Step_Boot_Mode = 77;  // 2 - Use the Dip-Switch to set the Boot Mode
inline constexpr int Boot_Ser_Step_COM_Port = 78;  // 3 - Select the COM Port for the Update
inline constexpr int Boot_Ser_Step_On = 79;  // 4 - Turn ON the Device
inline constexpr int Boot_Ser_COM_List = 80;  // Update COM Ports List
inline constexpr int Boot_Ser_Options = 81;  // Update Device Options
inline constexpr int Boot_Ser_Firmware = 82;  // Firmware
inline constexpr int Boot_Ser_Read_Firmware = 83;  // Read Firmware After Write
inline constexpr int Boot_Ser_Conf = 84;  // Configuration
inline constexpr int Boot_Ser_Read_Conf = 85;  // Read Configuration After Write
inline constexpr int Boot_Ser_Cancel = 86;  // Cancel
inline constexpr int Boot_Ser_Next = 87;  // Next
inline constexpr int Boot_Ser_Execute = 88;  // Execute Update Firmware
inline constexpr int Boot_Ser_COM_Port_Error = 89;  // Error! Select the COM port to use for the Update

// exports/
// PROFIBUS_GSD: the GSD file
inline constexpr int GSD_No_Parameters_Error = 535;  // Error! Please set the Set Communication Parameter before to create the GSD file

// TFProfinetFileName: the name of the GSDML file
inline constexpr int GSDML_Name_Caption = 782;  // PROFINET XML File Name
inline constexpr int GSDML_Name_Desc = 783;  // Create the PROFINET XML GSD File
inline constexpr int GSDML_Name_OK = 784;  // OK
inline constexpr int GSDML_Name_Cancel = 785;  // Cancel
inline constexpr int GSDML_Name_Label = 786;  // Select the PROFINET XML File Name
inline constexpr int GSDML_Name_Fixed_Part = 787;  // Fixed Part
inline constexpr int GSDML_Name_User_Part = 788;  // User Part
inline constexpr int GSDML_Name_Fixed_Date_Part = 789;  // Fixed Part

}  // namespace Txt
