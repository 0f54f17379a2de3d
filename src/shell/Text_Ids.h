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

// Row operations and closing of every table dialog
inline constexpr int Exit_Without_Saving_Question = 267;  // Do you want to exit without saving changes?
inline constexpr int Row_Overwrite_Question = 1041;  // Row Already used. Do you want to overwrite the values?
inline constexpr int Paste_Other_Columns_Error = 1042;  // Error in the Copy values!!! Copy a valid row before Paste it
inline constexpr int Paste_Nothing_Copied_Error = 1043;  // Error!!! Copy a valid row before Paste it

// Both BACnet object dialogs
inline constexpr int BACnet_Too_Many_Objects = 1154;  // Error!! Too many Requests. Max requests

// BACnet objects of the Modbus RTU and TCP masters (TFBACnetSetAccess)
inline constexpr int BACnet_Master_Caption = 351;  // BACnet Set Access
inline constexpr int BACnet_Master_Desc = 352;  // BACnet Set Access
inline constexpr int BACnet_Master_OK = 353;  // OK
inline constexpr int BACnet_Master_Cancel = 354;  // Cancel
inline constexpr int BACnet_Master_Delete_Row = 355;  // Delete Row
inline constexpr int BACnet_Master_Insert_Row = 356;  // Insert Row
inline constexpr int BACnet_Master_Read_Sheet = 357;  // BACnet in Read
inline constexpr int BACnet_Master_Write_Sheet = 358;  // BACnet in Write
inline constexpr int BACnet_Master_Read_N = 359;  // N
inline constexpr int BACnet_Master_Read_Data_Type = 360;  // Data Type
inline constexpr int BACnet_Master_Read_Eng_Unit = 361;  // Eng. Unit
inline constexpr int BACnet_Master_Read_Position = 362;  // Position
inline constexpr int BACnet_Master_Read_Start_Bit = 363;  // Start Bit
inline constexpr int BACnet_Master_Read_Length = 364;  // Length
inline constexpr int BACnet_Master_Read_Mnemonic = 365;  // Mnemonic
inline constexpr int BACnet_Master_Write_N = 366;  // N
inline constexpr int BACnet_Master_Write_Data_Type = 367;  // Data Type
inline constexpr int BACnet_Master_Write_Eng_Unit = 368;  // Eng. Unit
inline constexpr int BACnet_Master_Write_Position = 369;  // Position
inline constexpr int BACnet_Master_Write_Start_Bit = 370;  // Start Bit
inline constexpr int BACnet_Master_Write_Length = 371;  // Length
inline constexpr int BACnet_Master_Write_Mnemonic = 372;  // Mnemonic
inline constexpr int BACnet_Master_Row_Error = 373;  // Error row
inline constexpr int BACnet_Master_Read_Unit_Range = 374;  // !! [BACnet in Read] Eng. Unit must be between 0 and 65535
inline constexpr int BACnet_Master_Read_Position_Range = 375;  // !! [BACnet in Read] Position must be between 0 and
inline constexpr int BACnet_Master_Read_Bit_Range = 376;  // !! [BACnet in Read] Bit must be between 0 and 7
inline constexpr int BACnet_Master_Read_Too_Many_Bytes = 377;  // !! [BACnet in Read] Too many bytes to save starting from the Position indicate
inline constexpr int BACnet_Master_Write_Unit_Range = 378;  // !! [BACnet in Write] Eng. Unit must be between 0 and 65535
inline constexpr int BACnet_Master_Write_Position_Range = 379;  // !! [BACnet in Write] Position must be between 0 and
inline constexpr int BACnet_Master_Write_Bit_Range = 380;  // !! [BACnet in Write] Bit must be between 0 and 7
inline constexpr int BACnet_Master_Write_Too_Many_Bytes = 381;  // !! [BACnet in Write] Too many bytes to save starting from the Position indicate
inline constexpr int BACnet_Master_Delete_Question = 382;  // Are you sure to delete the Row number
inline constexpr int BACnet_Master_Read_Analog_Input_Length = 1028;  // !! [BACnet in Read] Length with variable "Analog Input" must be between 1 and 4
inline constexpr int BACnet_Master_Read_Positive_Integer_Length = 1029;  // !! [BACnet in Read] Length with variable "Positive Integer Value" must be between 1 and 4
inline constexpr int BACnet_Master_Read_Large_Analog_Length = 1030;  // !! [BACnet in Read] Length with variable "Large Analog Value" must be between 1 and 8
inline constexpr int BACnet_Master_Read_Analog_Value_Length = 1031;  // !! [BACnet in Read] Length with variable "Analog Value" must be between 1 and 4
inline constexpr int BACnet_Master_Read_Multi_State_Input_Length = 1032;  // !! [BACnet in Read] Length with variable "Multi State Input" must be between 1 and 4
inline constexpr int BACnet_Master_Read_Multi_State_Value_Length = 1033;  // !! [BACnet in Read] Length with variable "Multi State Value" must be between 1 and 4
inline constexpr int BACnet_Master_Read_Life_Safety_Point_Length = 1034;  // !! [BACnet in Read] Length with variable "Life Safety Point" must be 1 or 2
inline constexpr int BACnet_Master_Read_Life_Safety_Zone_Length = 1035;  // !! [BACnet in Read] Length with variable "Life Safety Zone" must be 1 or 2
inline constexpr int BACnet_Master_Read_Access_Door_Length = 1036;  // !! [BACnet in Read] Length with variable "Access Door" must be equal to 1
inline constexpr int BACnet_Master_Read_Accumulator_Length = 1037;  // !! [BACnet in Read] Length with variable "Accumulator" must be between 1 and 4
inline constexpr int BACnet_Master_Write_Length_Required = 1931;  // !! [BACnet in Write] Length value not valid for this BACnet object. It Must be equal to
inline constexpr int BACnet_Master_Write_Octet_String_Length = 1932;  // !! [BACnet in Write] Length value Must be between 1 and 50

// BACnet objects of every other model (TFBACnetSetAccess_ModSlave)
inline constexpr int BACnet_Other_Caption = 442;  // BACnet Set Access
inline constexpr int BACnet_Other_Desc = 443;  // BACnet Set Access
inline constexpr int BACnet_Other_OK = 444;  // OK
inline constexpr int BACnet_Other_Cancel = 445;  // Cancel
inline constexpr int BACnet_Other_Delete_Row = 446;  // Delete Row
inline constexpr int BACnet_Other_Insert_Row = 447;  // Insert Row
inline constexpr int BACnet_Other_Read_Sheet = 448;  // BACnet in Read
inline constexpr int BACnet_Other_Write_Sheet = 449;  // BACnet in Write
inline constexpr int BACnet_Other_Read_N = 450;  // N
inline constexpr int BACnet_Other_Read_Data_Type = 451;  // Data Type
inline constexpr int BACnet_Other_Read_Eng_Unit = 452;  // Eng. Unit
inline constexpr int BACnet_Other_Read_Position = 453;  // Position
inline constexpr int BACnet_Other_Read_Start_Bit = 454;  // Start Bit
inline constexpr int BACnet_Other_Read_Length = 455;  // Length
inline constexpr int BACnet_Other_Read_Mnemonic = 456;  // Mnemonic
inline constexpr int BACnet_Other_Write_N = 457;  // N
inline constexpr int BACnet_Other_Write_Data_Type = 458;  // Data Type
inline constexpr int BACnet_Other_Write_Eng_Unit = 459;  // Eng. Unit
inline constexpr int BACnet_Other_Write_Position = 460;  // Position
inline constexpr int BACnet_Other_Write_Start_Bit = 461;  // Start Bit
inline constexpr int BACnet_Other_Write_Length = 462;  // Length
inline constexpr int BACnet_Other_Write_Mnemonic = 463;  // Mnemonic
inline constexpr int BACnet_Other_Row_Error = 464;  // Error row
inline constexpr int BACnet_Other_Read_Unit_Range = 465;  // !! [BACnet in Read] Eng. Unit must be between 0 and 65535
inline constexpr int BACnet_Other_Read_Position_Range = 466;  // !! [BACnet in Read] Position must be between 0 and
inline constexpr int BACnet_Other_Read_Analog_Input_Length = 467;  // !! [BACnet in Read] Length with variable "Analog Input" must be between 1 and 4
inline constexpr int BACnet_Other_Read_Positive_Integer_Length = 468;  // !! [BACnet in Read] Length with variable "Positive Integer Value" must be between 1 and 4
inline constexpr int BACnet_Other_Read_Large_Analog_Length = 469;  // !! [BACnet in Read] Length with variable "Large Analog Value" must be between 1 and 8
inline constexpr int BACnet_Other_Read_Bit_Range = 470;  // !! [BACnet in Read] Bit must be between 0 and 7
inline constexpr int BACnet_Other_Read_Too_Many_Bytes = 471;  // !! [BACnet in Read] Too many bytes to save starting from the Position indicate
inline constexpr int BACnet_Other_Write_Unit_Range = 472;  // !! [BACnet in Write] Eng. Unit must be between 0 and 65535
inline constexpr int BACnet_Other_Write_Position_Range = 473;  // !! [BACnet in Write] Position must be between 0 and
inline constexpr int BACnet_Other_Write_Bit_Range = 474;  // !! [BACnet in Write] Bit must be between 0 and 7
inline constexpr int BACnet_Other_Write_Too_Many_Bytes = 475;  // !! [BACnet in Write] Too many bytes to save starting from the Position indicate
inline constexpr int BACnet_Other_Delete_Question = 476;  // Are you sure to delete the Row number
inline constexpr int BACnet_Other_Read_Analog_Value_Length = 931;  // !! [BACnet in Read] Length with variable "Analog Value" must be between 1 and 4
inline constexpr int BACnet_Other_Read_Multi_State_Input_Length = 932;  // !! [BACnet in Read] Length with variable "Multi State Input" must be between 1 and 4
inline constexpr int BACnet_Other_Read_Multi_State_Value_Length = 933;  // !! [BACnet in Read] Length with variable "Multi State Value" must be between 1 and 4
inline constexpr int BACnet_Other_Read_Life_Safety_Point_Length = 934;  // !! [BACnet in Read] Length with variable "Life Safety Point" must be 1 or 2
inline constexpr int BACnet_Other_Read_Life_Safety_Zone_Length = 935;  // !! [BACnet in Read] Length with variable "Life Safety Zone" must be 1 or 2
inline constexpr int BACnet_Other_Read_Access_Door_Length = 936;  // !! [BACnet in Read] Length with variable "Access Door" must be equal to 1
inline constexpr int BACnet_Other_Read_Accumulator_Length = 937;  // !! [BACnet in Read] Length with variable "Accumulator" must be between 1 and 4
inline constexpr int BACnet_Other_Write_Analog_Out_Length = 1288;  // !! [BACnet in Write] Length with variable "Analog Out" must be between 1 and 4
inline constexpr int BACnet_Other_Write_Analog_Value_Length = 1289;  // !! [BACnet in Write] Length with variable "Analog Value" must be between 1 and 4
inline constexpr int BACnet_Other_Write_Positive_Integer_Length = 1290;  // !! [BACnet in Write] Length with variable "Positive Integer Value" must be between 1 and 4
inline constexpr int BACnet_Other_Write_Large_Analog_Length = 1291;  // !! [BACnet in Write] Length with variable "Large Analog Value" must be between 1 and 8
inline constexpr int BACnet_Other_Write_Integer_Value_Length = 1292;  // !! [BACnet in Write] Length with variable "Integer Value" must be between 1 and 4
inline constexpr int BACnet_Other_Write_Multi_State_Output_Length = 1293;  // !! [BACnet in Write] Length with variable "Multi State Output" must be between 1 and 4
inline constexpr int BACnet_Other_Write_Multi_State_Value_Length = 1294;  // !! [BACnet in Write] Length with variable "Multi State Value" must be between 1 and 4
inline constexpr int BACnet_Other_Write_Access_Door_Length = 1295;  // !! [BACnet in Write] Length with variable "Access Door" must be equal to 1
inline constexpr int BACnet_Other_Write_Octet_String_Length = 1943;  // !! [BACnet in Write] Length with variable "Octet String" must be between 1 and 50
inline constexpr int BACnet_Other_Read_Bit_String_Length = 2340;  // !! [BACnet in Read] Length with variable "Bit String Value" must be between 1 and 120
inline constexpr int BACnet_Other_Write_Bit_String_Length = 2341;  // !! [BACnet in Write] Length with variable "Bit String Value" must be between 1 and 120

// Modbus RTU master requests (TFSetAccess)
inline constexpr int Modbus_RTU_Caption = 383;  // Set Access
inline constexpr int Modbus_RTU_Desc = 384;  // Set Access Modbus Master
inline constexpr int Modbus_RTU_OK = 385;  // OK
inline constexpr int Modbus_RTU_Cancel = 386;  // Cancel
inline constexpr int Modbus_RTU_Delete_Row = 387;  // Delete Row
inline constexpr int Modbus_RTU_Insert_Row = 388;  // Insert Row
inline constexpr int Modbus_RTU_Read_Sheet = 389;  // Modbus Read
inline constexpr int Modbus_RTU_Write_Sheet = 390;  // Modbus Write
inline constexpr int Modbus_RTU_Read_N = 391;  // N
inline constexpr int Modbus_RTU_Read_Slave_ID = 392;  // Slave ID
inline constexpr int Modbus_RTU_Read_Type = 393;  // Type
inline constexpr int Modbus_RTU_Read_Address = 394;  // Address
inline constexpr int Modbus_RTU_Read_NPoint = 395;  // NPoint
inline constexpr int Modbus_RTU_Read_Poll_Time = 396;  // Poll Time
inline constexpr int Modbus_RTU_Read_Max_Error = 397;  // Max Error
inline constexpr int Modbus_RTU_Read_Position = 398;  // Position
inline constexpr int Modbus_RTU_Read_Start_Bit = 399;  // Start Bit
inline constexpr int Modbus_RTU_Read_Float_Conv = 400;  // Float Conv
inline constexpr int Modbus_RTU_Read_Endian = 401;  // Endian
inline constexpr int Modbus_RTU_Read_Operation = 402;  // Operation
inline constexpr int Modbus_RTU_Read_Mnemonic = 403;  // Mnemonic
inline constexpr int Modbus_RTU_Write_N = 404;  // N
inline constexpr int Modbus_RTU_Write_Slave_ID = 405;  // Slave ID
inline constexpr int Modbus_RTU_Write_Type = 406;  // Type
inline constexpr int Modbus_RTU_Write_Address = 407;  // Address
inline constexpr int Modbus_RTU_Write_NPoint = 408;  // NPoint
inline constexpr int Modbus_RTU_Write_Poll_Time = 409;  // Poll Time
inline constexpr int Modbus_RTU_Write_On_Change = 410;  // On Change
inline constexpr int Modbus_RTU_Write_Max_Error = 411;  // Max Error
inline constexpr int Modbus_RTU_Write_Position = 412;  // Position
inline constexpr int Modbus_RTU_Write_Start_Bit = 413;  // Start Bit
inline constexpr int Modbus_RTU_Write_Float_Conv = 414;  // Float Conv
inline constexpr int Modbus_RTU_Write_Endian = 415;  // Endian
inline constexpr int Modbus_RTU_Write_Operation = 416;  // Operation
inline constexpr int Modbus_RTU_Write_Mnemonic = 417;  // Mnemonic
inline constexpr int Modbus_Row_Error = 418;  // Error row
inline constexpr int Modbus_RTU_Read_Slave_Range = 419;  // !! [Modbus Read] Slave ID must be between 1 and 247
inline constexpr int Modbus_RTU_Read_Type_Error = 420;  // !! [Modbus Read] Type must be Coil Status or Input Status or Holding Register or Input Register
inline constexpr int Modbus_RTU_Read_Address_Range = 421;  // !! [Modbus Read] Address must be between 0 and 65535
inline constexpr int Modbus_RTU_Read_NPoint_Range = 422;  // !! [Modbus Read] NPoint must be between 1 and
inline constexpr int Modbus_RTU_Read_Poll_Range = 423;  // !! [Modbus Read] Poll Time must be between 1 and 100000000
inline constexpr int Modbus_RTU_Read_Max_Error_Range = 424;  // !! [Modbus Read] Max Error must be between 0 and 100000000
inline constexpr int Modbus_RTU_Read_Position_Range = 425;  // !! [Modbus Read] Position must be between 0 and
inline constexpr int Modbus_RTU_Read_Bit_Range = 426;  // !! [Modbus Read] Bit must be between 0 and 7
inline constexpr int Modbus_RTU_Read_Too_Many_Bytes = 427;  // !! [Modbus Read] Too many bytes to save starting from the Position indicate
inline constexpr int Modbus_RTU_Read_Endian_Error = 428;  // !! [Modbus Read] Endian must be Little or Big
inline constexpr int Modbus_RTU_Read_Operation_Error = 429;  // !! [Modbus Read] Operation must be selected
inline constexpr int Modbus_RTU_Write_Slave_Range = 430;  // !! [Modbus Write] Slave ID must be between 1 and 247
inline constexpr int Modbus_RTU_Write_Type_Error = 431;  // !! [Modbus Write] Type must be Coil Status or Holding Register
inline constexpr int Modbus_RTU_Write_Address_Range = 432;  // !! [Modbus Write] Address must be between 0 and 65535
inline constexpr int Modbus_RTU_Write_NPoint_Range = 433;  // !! [Modbus Write] NPoint must be between 1 and
inline constexpr int Modbus_RTU_Write_Poll_Range = 434;  // !! [Modbus Write] Poll Time must be between 0 and 100000000
inline constexpr int Modbus_RTU_Write_Max_Error_Range = 435;  // !! [Modbus Write] Max Error must be between 0 and 100000000
inline constexpr int Modbus_RTU_Write_Position_Range = 436;  // !! [Modbus Write] Position must be between 0 and
inline constexpr int Modbus_RTU_Write_Bit_Range = 437;  // !! [Modbus Write] Bit must be between 0 and 7
inline constexpr int Modbus_RTU_Write_Too_Many_Bytes = 438;  // !! [Modbus Write] Too many bytes to read starting from the Position indicate
inline constexpr int Modbus_RTU_Write_Endian_Error = 439;  // !! [Modbus Write] Endian must be Little or Big
inline constexpr int Modbus_RTU_Write_Operation_Error = 440;  // !! [Modbus Write] Operation must be selected
inline constexpr int Modbus_RTU_Delete_Question = 441;  // Are you sure to delete the Row number
inline constexpr int Modbus_RTU_Read_Swap_W = 1296;  // Swap W
inline constexpr int Modbus_RTU_Write_Swap_W = 1297;  // Swap W
inline constexpr int Modbus_RTU_Read_Signed = 1924;  // Signed
inline constexpr int Modbus_RTU_Write_Signed = 1925;  // Signed
inline constexpr int Modbus_RTU_Write_Force_F16 = 2314;  // Force F16

// Modbus TCP master requests (TFSetAccessTCP)
inline constexpr int Modbus_TCP_Caption = 477;  // Set Access
inline constexpr int Modbus_TCP_Desc = 478;  // Set Access Modbus TCP Master
inline constexpr int Modbus_TCP_OK = 479;  // OK
inline constexpr int Modbus_TCP_Cancel = 480;  // Cancel
inline constexpr int Modbus_TCP_Delete_Row = 481;  // Delete Row
inline constexpr int Modbus_TCP_Insert_Row = 482;  // Insert Row
inline constexpr int Modbus_TCP_Read_Sheet = 483;  // Modbus Read
inline constexpr int Modbus_TCP_Write_Sheet = 484;  // Modbus Write
inline constexpr int Modbus_TCP_Read_N = 485;  // N
inline constexpr int Modbus_TCP_Read_IP_Address = 486;  // Slave IP Address
inline constexpr int Modbus_TCP_Read_Port = 487;  // Port
inline constexpr int Modbus_TCP_Read_Slave_ID = 488;  // Slave ID
inline constexpr int Modbus_TCP_Read_Type = 489;  // Type
inline constexpr int Modbus_TCP_Read_Address = 490;  // Address
inline constexpr int Modbus_TCP_Read_NPoint = 491;  // NPoint
inline constexpr int Modbus_TCP_Read_Poll_Time = 492;  // Poll Time
inline constexpr int Modbus_TCP_Read_Max_Error = 493;  // Max Error
inline constexpr int Modbus_TCP_Read_Position = 494;  // Position
inline constexpr int Modbus_TCP_Read_Start_Bit = 495;  // Start Bit
inline constexpr int Modbus_TCP_Read_Mnemonic = 496;  // Mnemonic
inline constexpr int Modbus_TCP_Write_N = 497;  // N
inline constexpr int Modbus_TCP_Write_IP_Address = 498;  // Slave IP Address
inline constexpr int Modbus_TCP_Write_Port = 499;  // Port
inline constexpr int Modbus_TCP_Write_Slave_ID = 500;  // Slave ID
inline constexpr int Modbus_TCP_Write_Type = 501;  // Type
inline constexpr int Modbus_TCP_Write_Address = 502;  // Address
inline constexpr int Modbus_TCP_Write_NPoint = 503;  // NPoint
inline constexpr int Modbus_TCP_Write_Poll_Time = 504;  // Poll Time
inline constexpr int Modbus_TCP_Write_On_Change = 505;  // On Change
inline constexpr int Modbus_TCP_Write_Max_Error = 506;  // Max Error
inline constexpr int Modbus_TCP_Write_Position = 507;  // Position
inline constexpr int Modbus_TCP_Write_Start_Bit = 508;  // Start Bit
inline constexpr int Modbus_TCP_Write_Mnemonic = 509;  // Mnemonic
inline constexpr int Modbus_TCP_Row_Error = 510;  // Error row
inline constexpr int Modbus_TCP_Read_IP_Error = 511;  // !! [Modbus Read] Slave IP Address must be a valid TCP IP Address (Ex. 192.168.1.125)
inline constexpr int Modbus_TCP_Read_Port_Range = 512;  // !! [Modbus Read] Port must be between 0 and 65535
inline constexpr int Modbus_TCP_Read_Slave_Range = 513;  // !! [Modbus Read] Slave ID must be between 0 and 255
inline constexpr int Modbus_TCP_Read_Type_Error = 514;  // !! [Modbus Read] Type must be Coil Status or Input Status or Holding Register or Input Register
inline constexpr int Modbus_TCP_Read_Address_Range = 515;  // !! [Modbus Read] Address must be between 0 and 65535
inline constexpr int Modbus_TCP_Read_NPoint_Range = 516;  // !! [Modbus Read] NPoint must be between 1 and
inline constexpr int Modbus_TCP_Read_Poll_Range = 517;  // !! [Modbus Read] Poll Time must be between 1 and 100000000
inline constexpr int Modbus_TCP_Read_Max_Error_Range = 518;  // !! [Modbus Read] Max Error must be between 0 and 100000000
inline constexpr int Modbus_TCP_Read_Position_Range = 519;  // !! [Modbus Read] Position must be between 0 and
inline constexpr int Modbus_TCP_Read_Bit_Range = 520;  // !! [Modbus Read] Bit must be between 0 and 7
inline constexpr int Modbus_TCP_Read_Too_Many_Bytes = 521;  // !! [Modbus Read] Too many bytes to save starting from the Position indicate
inline constexpr int Modbus_TCP_Write_IP_Error = 522;  // !! [Modbus Write] Slave IP Address must be a valid TCP IP Address (Ex. 192.168.1.125)
inline constexpr int Modbus_TCP_Write_Port_Range = 523;  // !! [Modbus Write] Port must be between 0 and 65535
inline constexpr int Modbus_TCP_Write_Slave_Range = 524;  // !! [Modbus Write] Slave ID must be between 0 and 255
inline constexpr int Modbus_TCP_Write_Type_Error = 525;  // !! [Modbus Write] Type must be Coil Status or Holding Register
inline constexpr int Modbus_TCP_Write_Address_Range = 526;  // !! [Modbus Write] Address must be between 0 and 65535
inline constexpr int Modbus_TCP_Write_NPoint_Range = 527;  // !! [Modbus Write] NPoint must be between 1 and
inline constexpr int Modbus_TCP_Write_Poll_Range = 528;  // !! [Modbus Write] Poll Time must be between 0 and 100000000
inline constexpr int Modbus_TCP_Write_Max_Error_Range = 529;  // !! [Modbus Write] Max Error must be between 0 and 100000000
inline constexpr int Modbus_TCP_Write_Position_Range = 530;  // !! [Modbus Write] Position must be between 0 and
inline constexpr int Modbus_TCP_Write_Bit_Range = 531;  // !! [Modbus Write] Bit must be between 0 and 7
inline constexpr int Modbus_TCP_Write_Too_Many_Bytes = 532;  // !! [Modbus Write] Too many bytes to read starting from the Position indicate
inline constexpr int Modbus_TCP_Delete_Question = 533;  // Are you sure to delete the Row number
inline constexpr int Modbus_TCP_Read_Float_Conv = 1018;  // Float Conv
inline constexpr int Modbus_TCP_Read_Endian = 1019;  // Endian
inline constexpr int Modbus_TCP_Read_Factor = 1020;  // Mul. Factor
inline constexpr int Modbus_TCP_Write_Float_Conv = 1021;  // Float Conv
inline constexpr int Modbus_TCP_Write_Endian = 1022;  // Endian
inline constexpr int Modbus_TCP_Write_Factor = 1023;  // Mul. Factor
inline constexpr int Modbus_TCP_Read_Endian_Error = 1024;  // !! [Modbus Read] Endian must be Little or Big
inline constexpr int Modbus_TCP_Read_Factor_Error = 1025;  // !! [Modbus Read] Mul. Factor must be a valid Float
inline constexpr int Modbus_TCP_Write_Endian_Error = 1026;  // !! [Modbus Write] Endian must be Little or Big
inline constexpr int Modbus_TCP_Write_Factor_Error = 1027;  // !! [Modbus Write] Mul. Factor must be a valid Float
inline constexpr int Modbus_TCP_Read_Swap_W = 1298;  // Swap W
inline constexpr int Modbus_TCP_Write_Swap_W = 1299;  // Swap W
inline constexpr int Modbus_TCP_Read_Signed = 1922;  // Signed
inline constexpr int Modbus_TCP_Write_Signed = 1923;  // Signed
inline constexpr int Modbus_TCP_Write_Force_F16 = 2339;  // Force F16

// KNX telegrams (TFKNXAccess)
inline constexpr int KNX_Caption = 942;  // KNX Set Access
inline constexpr int KNX_Desc = 943;  // KNX Set Access
inline constexpr int KNX_OK = 944;  // OK
inline constexpr int KNX_Cancel = 945;  // Cancel
inline constexpr int KNX_Delete_Row = 946;  // Delete Row
inline constexpr int KNX_Insert_Row = 947;  // Insert Row
inline constexpr int KNX_Read_N = 950;  // N
inline constexpr int KNX_Read_Source_Address = 951;  // Source Add
inline constexpr int KNX_Read_Destination = 952;  // Dest/Group
inline constexpr int KNX_Read_Format = 955;  // Format
inline constexpr int KNX_Read_TimeOut = 960;  // TimeOut
inline constexpr int KNX_Read_Position = 961;  // Position
inline constexpr int KNX_Read_Bit_Mode = 962;  // Bit Mode
inline constexpr int KNX_Read_Length = 963;  // Length
inline constexpr int KNX_Read_Mnemonic = 964;  // Mnemonic
inline constexpr int KNX_Write_N = 965;  // N
inline constexpr int KNX_Write_Source_Address = 966;  // Source Add
inline constexpr int KNX_Write_Destination = 967;  // Dest/Group
inline constexpr int KNX_Write_APCI = 968;  // APCI
inline constexpr int KNX_Write_Priority = 969;  // Priority
inline constexpr int KNX_Write_Format = 970;  // Format
inline constexpr int KNX_Write_Extended = 971;  // Extended
inline constexpr int KNX_Write_ReTest = 973;  // ReTest
inline constexpr int KNX_Write_Poll_Time = 974;  // Poll Time
inline constexpr int KNX_Write_On_Change = 975;  // OnChange
inline constexpr int KNX_Write_Position = 976;  // Position
inline constexpr int KNX_Write_Bit_Mode = 977;  // Bit Mode
inline constexpr int KNX_Write_Length = 978;  // Length
inline constexpr int KNX_Write_Mnemonic = 979;  // Mnemonic
inline constexpr int KNX_Row_Error = 980;  // Error row
inline constexpr int KNX_Source_Address_Error = 991;  // !! [KNX in Write] Source Address must be a valid KNX Individual Address (Ex. 15.15.255)
inline constexpr int KNX_Individual_Destination_Error = 992;  // !! [KNX in Write] Destination Address must be a valid KNX Individual Address (Ex. 15.15.255)
inline constexpr int KNX_APCI_Error = 993;  // !! [KNX in Write] APCI must be between 0 and 1023 or use the value Read or Write
inline constexpr int KNX_Priority_Error = 994;  // !! [KNX in Write] Priority must be System or Urgent or Normal or Low
inline constexpr int KNX_Poll_Time_Range = 995;  // !! [KNX in Write] Poll Time must be between 1 and 100000000
inline constexpr int KNX_Position_Range = 996;  // !! [KNX in Write] Position must be between 0 and
inline constexpr int KNX_Bit_Mode_Error = 997;  // !! [KNX in Write] Bit Mode must be "No" or between 0 and 7
inline constexpr int KNX_Length_Range = 998;  // !! [KNX in Write] Length must be between 1 and
inline constexpr int KNX_Position_Plus_Length_Error = 999;  // !! [KNX in Write] Position plus Length must be minor or equal to
inline constexpr int KNX_Delete_Question = 1000;  // Are you sure to delete the Row number
inline constexpr int KNX_Group_Destination_Error = 1002;  // !! [KNX in Write] Destination Address must be a valid KNX Group Address (Ex. 31/2047 or 31/7/255)
inline constexpr int KNX_Write_On_Timer = 1038;  // OnTimer
inline constexpr int KNX_Read_Enable = 1039;  // Enable
inline constexpr int KNX_Write_Enable = 1040;  // Enable
inline constexpr int KNX_Format_Error = 1047;  // !! [KNX in Write] Format is not correct
inline constexpr int KNX_Write_On_Command = 1048;  // OnCMD
inline constexpr int KNX_Write_Factor = 2333;  // Mul. Factor
inline constexpr int KNX_Write_TimeOut = 2334;  // TimeOut
inline constexpr int KNX_Factor_Error = 2335;  // !! [KNX in Write] Mul. Factor must be a valid Float
inline constexpr int KNX_TimeOut_Range = 2336;  // !! [KNX in Write] TimeOut must be between 0 and 100000000 milliseconds

// DMX default values (TFDMXDefVal)
inline constexpr int DMX_Caption = 1062;  // DMX Default Value
inline constexpr int DMX_Desc = 1063;  // DMX Default Value
inline constexpr int DMX_OK = 1064;  // OK
inline constexpr int DMX_Cancel = 1065;  // Cancel
inline constexpr int DMX_Channel = 1066;  // Channel
inline constexpr int DMX_Default_Value = 1067;  // Default Value
inline constexpr int DMX_Mnemonic = 1068;  // Mnemonic
inline constexpr int DMX_Row_Error = 1069;  // Error row
inline constexpr int DMX_Default_Value_Range = 1070;  // !! Default Value must be between 0 and 255

// BACnet broadcast distribution table (TFBACnet_BDT)
inline constexpr int BDT_Caption = 2100;  // Broadcast Distribution Table Access
inline constexpr int BDT_Desc = 2101;  // Broadcast Distribution Table Access
inline constexpr int BDT_OK = 2102;  // OK
inline constexpr int BDT_Cancel = 2103;  // Cancel
inline constexpr int BDT_Delete_Row = 2104;  // Delete Row
inline constexpr int BDT_Insert_Row = 2105;  // Insert Row
inline constexpr int BDT_Copy_Row = 2106;  // Copy Row
inline constexpr int BDT_Paste_Row = 2107;  // Paste Row
inline constexpr int BDT_OK_Hint = 2108;  // Confirm and save the Broadcast Distribution Table
inline constexpr int BDT_Cancel_Hint = 2109;  // Exit without save the Broadcast Distribution Table
inline constexpr int BDT_Delete_Row_Hint = 2110;  // Delete the selected Row in the table
inline constexpr int BDT_Insert_Row_Hint = 2111;  // Insert a Row in the Table
inline constexpr int BDT_Copy_Row_Hint = 2112;  // Copy all Fields of the Selected Row
inline constexpr int BDT_Paste_Row_Hint = 2113;  // Paste the Copied Fields in the Selected Row
inline constexpr int BDT_N = 2114;  // N
inline constexpr int BDT_Enable = 2115;  // Enable
inline constexpr int BDT_IP_Address = 2116;  // IP Address
inline constexpr int BDT_SubNet_Mask = 2117;  // SubNet Mask
inline constexpr int BDT_Port = 2118;  // Port
inline constexpr int BDT_Mnemonic = 2119;  // Mnemonic
inline constexpr int BDT_Enable_Hint = 2120;  // Enable/Disable the Row with the Broadcast Distribution Rule
inline constexpr int BDT_IP_Address_Hint = 2121;  // Insert the IP Address of BBMD
inline constexpr int BDT_SubNet_Mask_Hint = 2122;  // Insert the SubNet Mask of BBMD
inline constexpr int BDT_Port_Hint = 2123;  // Insert the Port of BBMD
inline constexpr int BDT_Mnemonic_Hint = 2124;  // Insert a Description of Broadcast Distribution Rule
inline constexpr int BDT_Row_Error = 2125;  // Error row
inline constexpr int BDT_IP_Address_Error = 2126;  // !! IP Address must be a valid TCP IP Address (Ex. 192.168.1.125)
inline constexpr int BDT_SubNet_Mask_Error = 2127;  // !! SubNet Mask must be a valid Mask (Ex. 255.255.255.0)
inline constexpr int BDT_Port_Range = 2128;  // !! Port must be between 0 and 65535
inline constexpr int BDT_Delete_Question = 2129;  // Are you sure to delete the Row number

// tables/: CAN frames and byte maps, CANopen, J1939 and NMEA 2000, DeviceNet,
// SNMP

// mbus/

// scan/

// update/

// exports/

}  // namespace Txt
