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

// New Node ID (TFNewIDNode) and its checks
inline constexpr int New_Node_ID_Caption = 277;  // New Node ID
inline constexpr int New_Node_ID_Desc = 278;  // New Node ID
inline constexpr int New_Node_ID_OK = 279;  // OK
inline constexpr int New_Node_ID_Cancel = 280;  // Cancel
inline constexpr int New_Node_ID_Select = 281;  // Select the ID of the New Node
inline constexpr int New_Node_ID_Primary = 282;  // Primary ID Node
inline constexpr int New_Node_ID_Secondary = 283;  // Secondary ID Node
inline constexpr int New_Node_ID_Primary_Range_Error = 284;  // Error!! Primary ID Node M-Bus must be between 0 and 255
inline constexpr int New_Node_ID_Secondary_Range_Error = 285;  // Error!! Secondary ID Node M-Bus must be between 0 and 99999999
inline constexpr int New_Node_ID_Used = 338;  // Error!! ID Node is already used
inline constexpr int New_Node_ID_Wireless_Address = 1229;  // wM-Bus Address
inline constexpr int New_Node_ID_Wireless_Address_Error = 1230;  // Error!! Address for a Node wM-Bus must be between 0x00000000 and 0xFFFFFF

// M-Bus Network (TFMeter_Bus) and the checks of its node and variable pages
inline constexpr int MBus_Network_Caption = 286;  // M-Bus Network
inline constexpr int MBus_Network_Desc = 287;  // M-Bus Network
inline constexpr int MBus_Network_OK = 288;  // OK
inline constexpr int MBus_Network_Cancel = 289;  // Cancel
inline constexpr int MBus_Import_Network = 290;  // Import Network
inline constexpr int MBus_Nodes_Tab = 291;  // Nodes
inline constexpr int MBus_Variables_Tab = 292;  // Variables
inline constexpr int MBus_Node_Enable = 293;  // Enable Node
inline constexpr int MBus_Node_Desc = 294;  // Description
inline constexpr int MBus_Node_Primary_ID = 295;  // Primary ID Node
inline constexpr int MBus_Node_Secondary_ID = 296;  // Secondary ID Node
inline constexpr int MBus_Node_State = 297;  // Node State
inline constexpr int MBus_Node_Ident_Num = 298;  // Identification Number
inline constexpr int MBus_Node_Swap_Ident = 299;  // Swap Identification Num.
inline constexpr int MBus_Node_Conv_BCD = 300;  // Convert BCD in Integer Identification Num.
inline constexpr int MBus_Node_Send_SNK = 301;  // Send SND_NKE
inline constexpr int MBus_Node_Reset_App = 302;  // Send Reset App.
inline constexpr int MBus_Node_Var_List = 303;  // Valiables List
inline constexpr int MBus_Node_Cut_After = 304;  // Cut after
inline constexpr int MBus_Node_Frames = 305;  // frames
inline constexpr int MBus_Modify_Node = 306;  // MODIFY NODE
inline constexpr int MBus_Add_Node = 307;  // ADD NODE
inline constexpr int MBus_Var_Enable = 308;  // Enable Variable
inline constexpr int MBus_Var_Desc = 309;  // Description
inline constexpr int MBus_Var_Type_Of_Data = 310;  // Type of Data
inline constexpr int MBus_Var_VIF_ASCII = 311;  // VIF ASCII String
inline constexpr int MBus_Var_Function_Field = 312;  // Function Field
inline constexpr int MBus_Var_Dimension = 313;  // Dimension (bit)
inline constexpr int MBus_Var_Length = 314;  // Length(Variable Len)
inline constexpr int MBus_Var_Unit = 315;  // Unit
inline constexpr int MBus_Var_Storage_Number = 316;  // Storage Number
inline constexpr int MBus_Var_Tariff = 317;  // Tariff
inline constexpr int MBus_Var_VIFE = 318;  // VIFE
inline constexpr int MBus_Var_BCD_To_Int = 319;  // From BCD to Integer
inline constexpr int MBus_Var_Position = 320;  // Position
inline constexpr int MBus_Var_Eng_Unit = 321;  // BACnet Eng. Unit
inline constexpr int MBus_Var_Data_Type = 322;  // BACnet Data Type
inline constexpr int MBus_Var_Post_Operation = 323;  // Post Operation
inline constexpr int MBus_Modify_Variable = 324;  // MODIFY VARIABLE
inline constexpr int MBus_Add_Variable = 325;  // ADD VARIABLE
inline constexpr int MBus_Import_Overwrite_Question = 326;  // Do you really want to overwrite the existing M-Bus Network?
inline constexpr int MBus_Storage_Number_Range_Error = 327;  // Error!! Storage Number must be between 0x00000000 and 0xFFFFFFFF
inline constexpr int MBus_Tariff_Range_Error = 328;  // Error!! Tariff must be between 0x00000 and 0xFFFFF
inline constexpr int MBus_Length_Range_Error = 329;  // Error!! Length (Variable Len) must be between 0 and 191
inline constexpr int MBus_Position_Range_Error = 330;  // Error!! Variable position must be between 1 and 100
inline constexpr int MBus_Eng_Unit_Range_Error = 331;  // Error!! Variable BACnet Engineering Units must be between 0 and 65535
inline constexpr int MBus_String_Needs_Variable_Length = 332;  // Error!! The Dimension must be "Variable Length" if is selected the "String" in BACnet Data Type
inline constexpr int MBus_Post_Operation_Data_Type_Error = 333;  // Error!! Post Operation must be "None" for this "BACnet Data Type"
inline constexpr int MBus_Post_Operation_Type_Of_Data_Error = 334;  // Error!! Post Operation must be "None" for this "Type of Data"
inline constexpr int MBus_Post_Operation_VIFE_Error = 335;  // Error!! Post Operation must be "None" for this type of "VIFE"
inline constexpr int MBus_Primary_ID_Range_Error = 336;  // Error!! Primary ID Node M-Bus must be between 0 and 255
inline constexpr int MBus_Secondary_ID_Range_Error = 337;  // Error!! Secondary ID Node M-Bus must be between 0 and 99999999
inline constexpr int MBus_ID_Used_By_Selected_Node = 339;  // Error!! ID Node is already used
inline constexpr int MBus_Delete_All_Nodes_Question = 341;  // Are you sure to want to cancel all Nodes?
inline constexpr int MBus_Delete_Node_Question = 342;  // Are you sure to want to cancel this Node?
inline constexpr int MBus_Delete_Variable_Question = 343;  // Are you sure to want to cancel this Variable?
inline constexpr int MBus_Copy_Variable_None_Selected = 344;  // Error! Select a Variable
inline constexpr int MBus_Copy_Variable_No_Node = 345;  // Error! Select a Variable from a Node
inline constexpr int MBus_Copy_Node_None_Selected = 346;  // Error! Select a Node
inline constexpr int MBus_Copy_Node_Not_Listed = 347;  // Error! Select a Node
inline constexpr int MBus_Paste_Variable_Nothing_Copied = 348;  // Error! Copy a Variable before
inline constexpr int MBus_Paste_Variable_No_Node = 349;  // Error! Select a Node where copy the Variable
inline constexpr int MBus_Exit_Unsaved_Question = 350;  // Do you want to exit without saving changes?
inline constexpr int MBus_Copy_Variable = 1072;  // Copy Variable
inline constexpr int MBus_Paste_Variable = 1073;  // Paste Variable
inline constexpr int MBus_Copy_Node = 1074;  // Copy Node
inline constexpr int MBus_Paste_Node = 1075;  // Paste Node
inline constexpr int MBus_Delete_Items = 1076;  // Delete Items
inline constexpr int WMBus_Manufacturer_ID = 1231;  // Manufacturer ID
inline constexpr int WMBus_Address = 1232;  // Address
inline constexpr int WMBus_Version = 1233;  // Version
inline constexpr int WMBus_Device_Type = 1234;  // Device Type
inline constexpr int WMBus_Key_Enable = 1235;  // Key Enable
inline constexpr int WMBus_Key_Byte_1 = 1236;  // 1
inline constexpr int WMBus_Key_Byte_2 = 1237;  // 2
inline constexpr int WMBus_Key_Byte_3 = 1238;  // 3
inline constexpr int WMBus_Key_Byte_4 = 1239;  // 4
inline constexpr int WMBus_Key_Byte_5 = 1240;  // 5
inline constexpr int WMBus_Key_Byte_6 = 1241;  // 6
inline constexpr int WMBus_Key_Byte_7 = 1242;  // 7
inline constexpr int WMBus_Key_Byte_8 = 1243;  // 8
inline constexpr int WMBus_Key_Byte_9 = 1244;  // 9
inline constexpr int WMBus_Key_Byte_10 = 1245;  // 10
inline constexpr int WMBus_Key_Byte_11 = 1246;  // 11
inline constexpr int WMBus_Key_Byte_12 = 1247;  // 12
inline constexpr int WMBus_Key_Byte_13 = 1248;  // 13
inline constexpr int WMBus_Key_Byte_14 = 1249;  // 14
inline constexpr int WMBus_Key_Byte_15 = 1250;  // 15
inline constexpr int WMBus_Key_Byte_16 = 1251;  // 16
inline constexpr int WMBus_Node_State = 1252;  // Node State
inline constexpr int WMBus_Ident_Num = 1253;  // Identification Number
inline constexpr int WMBus_Conv_BCD = 1254;  // Convert BCD in Integer Identification Num.
inline constexpr int WMBus_Swap_Ident = 1255;  // Swap Identification Num.
inline constexpr int WMBus_Var_List = 1256;  // Valiables List
inline constexpr int WMBus_Manufacturer_ID_Error = 1257;  // Error!! Manufacturer Id must be between 0x0000 and 0xFFFF
inline constexpr int WMBus_Address_Error = 1258;  // Error!! Address must be between 0x00000000 and 0xFFFFFF
inline constexpr int WMBus_Version_Error = 1259;  // Error!! Version must be between 0x00 and 0xFF
inline constexpr int WMBus_Device_Type_Error = 1260;  // Error!! Device Type must be between 0x00 and 0xFF
inline constexpr int WMBus_Key_Byte_1_Error = 1261;  // Error!! Key (Byte 1) must be between 0x00 and 0xFF
inline constexpr int WMBus_Key_Byte_2_Error = 1262;  // Error!! Key (Byte 2) must be between 0x00 and 0xFF
inline constexpr int WMBus_Key_Byte_3_Error = 1263;  // Error!! Key (Byte 3) must be between 0x00 and 0xFF
inline constexpr int WMBus_Key_Byte_4_Error = 1264;  // Error!! Key (Byte 4) must be between 0x00 and 0xFF
inline constexpr int WMBus_Key_Byte_5_Error = 1265;  // Error!! Key (Byte 5) must be between 0x00 and 0xFF
inline constexpr int WMBus_Key_Byte_6_Error = 1266;  // Error!! Key (Byte 6) must be between 0x00 and 0xFF
inline constexpr int WMBus_Key_Byte_7_Error = 1267;  // Error!! Key (Byte 7) must be between 0x00 and 0xFF
inline constexpr int WMBus_Key_Byte_8_Error = 1268;  // Error!! Key (Byte 8) must be between 0x00 and 0xFF
inline constexpr int WMBus_Key_Byte_9_Error = 1269;  // Error!! Key (Byte 9) must be between 0x00 and 0xFF
inline constexpr int WMBus_Key_Byte_10_Error = 1270;  // Error!! Key (Byte 10) must be between 0x00 and 0xFF
inline constexpr int WMBus_Key_Byte_11_Error = 1271;  // Error!! Key (Byte 11) must be between 0x00 and 0xFF
inline constexpr int WMBus_Key_Byte_12_Error = 1272;  // Error!! Key (Byte 12) must be between 0x00 and 0xFF
inline constexpr int WMBus_Key_Byte_13_Error = 1273;  // Error!! Key (Byte 13) must be between 0x00 and 0xFF
inline constexpr int WMBus_Key_Byte_14_Error = 1274;  // Error!! Key (Byte 14) must be between 0x00 and 0xFF
inline constexpr int WMBus_Key_Byte_15_Error = 1275;  // Error!! Key (Byte 15) must be between 0x00 and 0xFF
inline constexpr int WMBus_Key_Byte_16_Error = 1276;  // Error!! Key (Byte 16) must be between 0x00 and 0xFF

// BACnet / M-Bus and PROFINET / M-Bus Configuration (TFConf_BAC_MBus_Brisanti)
inline constexpr int MBus_BR_Caption = 1155;  // BACnet / M-Bus Configuration (BR)
inline constexpr int MBus_BR_Desc = 1156;  // BACnet / M-Bus Configuration (BR)
inline constexpr int MBus_BR_Add_Modify = 1157;  // Add / Modify a M-Bus Node
inline constexpr int MBus_BR_Select_Template = 1158;  // Select Template
inline constexpr int MBus_BR_Description = 1159;  // Description
inline constexpr int MBus_BR_ID_Type = 1160;  // M-Bus ID Type
inline constexpr int MBus_BR_ID = 1161;  // M-Bus ID
inline constexpr int MBus_BR_Node_State = 1162;  // Node State
inline constexpr int MBus_BR_Ident_Number = 1163;  // Identification Number
inline constexpr int MBus_BR_MSB = 1164;  // MSB (xx)
inline constexpr int MBus_BR_SST = 1165;  // SST (yy)
inline constexpr int MBus_BR_Third_Field = 1166;  // Third Field (zzz)
inline constexpr int MBus_BR_List_Devices = 1167;  // List of  M-Bus Devices
inline constexpr int MBus_BR_Dev_Template = 1168;  // Template
inline constexpr int MBus_BR_Dev_ID_Type = 1169;  // ID Type
inline constexpr int MBus_BR_Dev_ID = 1170;  // ID
inline constexpr int MBus_BR_Dev_NS = 1171;  // NS
inline constexpr int MBus_BR_Dev_IN = 1172;  // IN
inline constexpr int MBus_BR_Dev_MSB = 1173;  // MSB
inline constexpr int MBus_BR_Dev_SST = 1174;  // SST
inline constexpr int MBus_BR_Dev_Third_Field = 1175;  // Third Field
inline constexpr int MBus_BR_Dev_Description = 1176;  // Description
inline constexpr int MBus_BR_Dev_Template_Hint = 1177;  // FileName of Template Select
inline constexpr int MBus_BR_Dev_ID_Type_Hint = 1178;  // Type of MBus ID, Primary or Secondary
inline constexpr int MBus_BR_Dev_ID_Hint = 1179;  // MBus ID of Device
inline constexpr int MBus_BR_Dev_NS_Hint = 1180;  // Enable/Disable Node State
inline constexpr int MBus_BR_Dev_IN_Hint = 1181;  // Enable/Disable Identification Number
inline constexpr int MBus_BR_Dev_MSB_Hint = 1182;  // MSB Value (0..99)
inline constexpr int MBus_BR_Dev_SST_Hint = 1183;  // SST Value (0..99)
inline constexpr int MBus_BR_Dev_Third_Field_Hint = 1184;  // Third Field Value (0..999)
inline constexpr int MBus_BR_Dev_Description_Hint = 1185;  // Description of MBus Device
inline constexpr int MBus_BR_List_Variables = 1186;  // List of Variables for the Select Node
inline constexpr int MBus_BR_Var_N = 1187;  // N
inline constexpr int MBus_BR_Var_Enable = 1188;  // Enable
inline constexpr int MBus_BR_Var_Frame_Num = 1189;  // Frame Num
inline constexpr int MBus_BR_Var_Position = 1190;  // Position
inline constexpr int MBus_BR_Var_Object_Type = 1191;  // Object Type
inline constexpr int MBus_BR_Var_Post_Ope = 1192;  // Post Ope
inline constexpr int MBus_BR_Var_Frame = 1193;  // Frame
inline constexpr int MBus_BR_Var_Unit = 1194;  // Unit
inline constexpr int MBus_BR_Var_Object_Name = 1195;  // Object Name
inline constexpr int MBus_BR_Var_Description = 1196;  // Description
inline constexpr int MBus_BR_Var_Enable_Hint = 1197;  // Enable/Disable Variable
inline constexpr int MBus_BR_Var_Frame_Num_Hint = 1198;  // M-Bus Frame where is present the Variable (read only)
inline constexpr int MBus_BR_Var_Position_Hint = 1199;  // Position in the M-Bus Frame (read only)
inline constexpr int MBus_BR_Var_Object_Type_Hint = 1200;  // Object Type of Variable (read only)
inline constexpr int MBus_BR_Var_Post_Ope_Hint = 1201;  // Post Operation of Variable (read only)
inline constexpr int MBus_BR_Var_Frame_Hint = 1202;  // Frame in Write of Variable (read only)
inline constexpr int MBus_BR_Var_Unit_Hint = 1203;  // Unit of Variable (read only)
inline constexpr int MBus_BR_Var_Object_Name_Hint = 1204;  // Object Name of Variable (read only)
inline constexpr int MBus_BR_Var_Description_Hint = 1205;  // Description of Variable (read only)
inline constexpr int MBus_BR_Enable_All = 1206;  // Enabled All
inline constexpr int MBus_BR_Disable_All = 1207;  // Disable All
inline constexpr int MBus_BR_Enable_All_Hint = 1208;  // Enabled all variables for the selected M-Bus device
inline constexpr int MBus_BR_Disable_All_Hint = 1209;  // Disable all variables for the selected M-Bus device
inline constexpr int MBus_BR_Add = 1210;  // Add
inline constexpr int MBus_BR_Modify = 1211;  // Modify
inline constexpr int MBus_BR_Delete = 1212;  // Delete
inline constexpr int MBus_BR_OK = 1213;  // OK
inline constexpr int MBus_BR_Cancel = 1214;  // Cancel
inline constexpr int MBus_BR_Select_Converter = 1279;  // Select Converter
inline constexpr int MBus_BR_PROFINET_Caption = 1929;  // PROFINET / M-Bus Configuration
inline constexpr int MBus_BR_PROFINET_Desc = 1930;  // PROFINET / M-Bus Configuration

// Template Creation (TFTemplate_Creation, Template_Tables)
inline constexpr int Template_Caption = 1400;  // Template Creation
inline constexpr int Template_Desc = 1401;  // Template Creation
inline constexpr int Template_Objects_Tab = 1402;  // BACnet Objects
inline constexpr int Template_Requests_Tab = 1403;  // M-Bus Requests
inline constexpr int Template_Create = 1404;  // Create Template
inline constexpr int Template_Cancel = 1405;  // Cancel
inline constexpr int Template_Delete_Row = 1406;  // Delete Row
inline constexpr int Template_Insert_Row = 1407;  // Insert Row
inline constexpr int Template_Copy_Row = 1408;  // Copy Row
inline constexpr int Template_Paste_Row = 1409;  // Paste Row
inline constexpr int Template_Import_CSV = 1410;  // Import CSV
inline constexpr int Template_Erase = 1411;  // Erase
inline constexpr int Template_Create_Hint = 1412;  // Create the Template with the value in the Tables
inline constexpr int Template_Cancel_Hint = 1413;  // Exit without save the Template
inline constexpr int Template_Delete_Row_Hint = 1414;  // Delete the selected Row in the table
inline constexpr int Template_Insert_Row_Hint = 1415;  // Insert a Row in the Table
inline constexpr int Template_Copy_Row_Hint = 1416;  // Copy all Fields of the Selected Row
inline constexpr int Template_Paste_Row_Hint = 1417;  // Paste the Copied Fields in the Selected Row
inline constexpr int Template_Import_CSV_Hint = 1418;  // Import CSV file in Template Table
inline constexpr int Template_Erase_Hint = 1419;  // Erase all teh fields in the table
inline constexpr int Template_Object_N = 1420;  // N
inline constexpr int Template_Object_Frame = 1421;  // Frame
inline constexpr int Template_Object_Position = 1422;  // Position
inline constexpr int Template_Object_Dimension = 1423;  // Dimension
inline constexpr int Template_Object_More_Vars = 1424;  // Use in More Vars
inline constexpr int Template_Object_Type = 1425;  // Object Type
inline constexpr int Template_Object_Post_Operation = 1426;  // Post Operation
inline constexpr int Template_Object_Length_Write = 1427;  // Length Write
inline constexpr int Template_Object_Write_Frame = 1428;  // Write Frame
inline constexpr int Template_Object_Unit = 1429;  // Unit
inline constexpr int Template_Object_Options = 1430;  // Options
inline constexpr int Template_Object_Name = 1431;  // Object Name
inline constexpr int Template_Object_Description = 1432;  // Description
inline constexpr int Template_Request_Step = 1433;  // Step
inline constexpr int Template_Request_Frame_Num = 1434;  // Frame Num
inline constexpr int Template_Request_Frame_Length = 1435;  // Frame Length
inline constexpr int Template_Request_Frame = 1436;  // Frame
inline constexpr int Template_Request_Change_Byte = 1437;  // Change Byte
inline constexpr int Template_Request_Reply = 1438;  // Reply
inline constexpr int Template_Request_Next_Step = 1439;  // Next Step
inline constexpr int Template_Request_Vars_Frame = 1440;  // Vars Frame
inline constexpr int Template_Object_Frame_Hint = 1441;  // M-Bus Frame Number where to find the information of the BACnet Object
inline constexpr int Template_Object_Position_Hint = 1442;  // Position on M-Bus Frame Number where to find the information of the BACnet Object
inline constexpr int Template_Object_Dimension_Hint = 1443;  // Dimension in Bytes of the BACnet Object
inline constexpr int Template_Object_More_Vars_Hint = 1444;  // Always set to zero
inline constexpr int Template_Object_Type_Hint = 1445;  // Object Type of the BACnet Object
inline constexpr int Template_Object_Post_Operation_Hint = 1446;  // Post Operation of the BACnet Object
inline constexpr int Template_Object_Length_Write_Hint = 1447;  // Length in Bytes of Write Frame
inline constexpr int Template_Object_Write_Frame_Hint = 1448;  // Write Frame write in Hexadecimal (two characters per byte) without space between byte
inline constexpr int Template_Object_Unit_Hint = 1449;  // Units of the BACnet Object
inline constexpr int Template_Object_Options_Hint = 1450;  // Options, Insert 3 when there is the Write Frame 0 in the other case
inline constexpr int Template_Object_Name_Hint = 1451;  // Object Name of the BACnet Object
inline constexpr int Template_Object_Description_Hint = 1452;  // Description of the BACnet Object
inline constexpr int Template_Request_Step_Hint = 1453;  // Step of M-Bus Request List
inline constexpr int Template_Request_Frame_Num_Hint = 1454;  // Insert the Frame Number associated to the M-Bus request
inline constexpr int Template_Request_Frame_Length_Hint = 1455;  // Insert the Frame Length of M-Bus request
inline constexpr int Template_Request_Frame_Hint = 1456;  // Insert the Frame of M-Bus request in Hexadecimal (two characters per byte) without space between byte
inline constexpr int Template_Request_Change_Byte_Hint = 1457;  // Insert the Index of Byte who can changed
inline constexpr int Template_Request_Reply_Hint = 1458;  // Insert the answer of Slave character (229 or 255)
inline constexpr int Template_Request_Next_Step_Hint = 1459;  // Insert the next step to be done (0 to finish)
inline constexpr int Template_Request_Vars_Frame_Hint = 1460;  // Number of Variables in M-Bus Frame
inline constexpr int Template_Object_Row_Error = 1461;  // [BACnet Objects] Error row
inline constexpr int Template_Object_Frame_Error = 1462;  // !! Frame must be a number greater than or equal to 0
inline constexpr int Template_Object_First_Frames_Error = 1463;  // !! Frame must be 0 for the first and second row (Node State and Identification Number)
inline constexpr int Template_Object_Frame_Order_Error = 1464;  // !! Frames must be in ascending order
inline constexpr int Template_Object_Position_Error = 1465;  // !! Position in Frame must be between 0 and 100
inline constexpr int Template_Object_Position_Order_Error = 1466;  // !! Position in Frame must be in ascending order
inline constexpr int Template_Object_Dimension_Error = 1467;  // !! Dimension must be between 0 and 192
inline constexpr int Template_Object_More_Vars_Error = 1468;  // !! Use in More Variables must be 0
inline constexpr int Template_Object_Type_Error = 1469;  // !! Object Type must be between 0 and 1024
inline constexpr int Template_Object_Post_Operation_Error = 1470;  // !! Post Operation must be between 0 and 12
inline constexpr int Template_Object_Length_Write_Error = 1471;  // !! Length Write Frame must be between 0 and 10
inline constexpr int Template_Object_Write_Frame_Empty = 1472;  // !! Write Frame cannot be empty
inline constexpr int Template_Object_Write_Frame_Error = 1473;  // !! Write Frame is not correct
inline constexpr int Template_Object_Unit_Error = 1474;  // !! Unit must be between 0 and 65535
inline constexpr int Template_Object_Options_Error = 1475;  // !! Options must be 0 or 3
inline constexpr int Template_Object_Name_Split_3_Error = 1476;  // !! OBject Name problem in Split 3
inline constexpr int Template_Object_Name_Split_2_Error = 1477;  // !! OBject Name problem in Split 2
inline constexpr int Template_Object_Name_Split_1_Error = 1478;  // !! OBject Name problem in Split 1
inline constexpr int Template_Request_Row_Error = 1479;  // [MBus Request] Error row
inline constexpr int Template_Request_Frame_Num_Error = 1480;  // !! Frame Num must be a number
inline constexpr int Template_Request_Frame_Length_Error = 1481;  // !! Frame Length must be between 1 and 26
inline constexpr int Template_Request_Frame_Empty = 1482;  // !! Frame cannot be empty
inline constexpr int Template_Request_Frame_Error = 1483;  // !! Frame is not correct
inline constexpr int Template_Request_Change_Byte_Error = 1484;  // !! Change Byte must be between 1 and 26
inline constexpr int Template_Request_Reply_Error = 1485;  // !! Reply must be 229 or 255
inline constexpr int Template_Request_Next_Step_Error = 1486;  // !! Next Step must be a valid Step
inline constexpr int Template_Request_Vars_Frame_Error = 1487;  // !! Vars Frame must be between 0 and 100
inline constexpr int Template_Delete_Row_Question = 1488;  // Are you sure to delete the Row number
inline constexpr int Template_Erase_Question = 1489;  // Are you sure to erase this table?
inline constexpr int Template_Overwrite_Question = 1490;  // Do you want to overwrite the table?
inline constexpr int Template_File_Not_Exists = 1491;  // File not exists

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
