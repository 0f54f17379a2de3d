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

// update/

// exports/

}  // namespace Txt
