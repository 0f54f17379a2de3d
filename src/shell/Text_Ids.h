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

// tables/ and formats/: the table framework and its dialogs, BACnet, BDT,
// KNX, DMX, Modbus

// tables/: CAN frames and byte maps, CANopen, J1939 and NMEA 2000, DeviceNet,
// SNMP

// mbus/

// scan/
// Save_XML_Conf: the scanned meters saved as nodes
inline constexpr int Node_ID_Used_Error = 340;  // Error!! ID Node is already used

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
inline constexpr int Project_Not_Valid = 18;  // Error! Project not Valid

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
