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

// CAN frames received (CAN_Rec_Frames.xml)
inline constexpr int CAN_Rec_Caption = 536;  // Receive CAN Frames
inline constexpr int CAN_Rec_Desc = 537;  // Receive CAN Frames
inline constexpr int CAN_Rec_OK = 538;  // OK
inline constexpr int CAN_Rec_Cancel = 539;  // Cancel
inline constexpr int CAN_Rec_Delete_Row = 540;  // Delete Row
inline constexpr int CAN_Rec_Insert_Row = 541;  // Insert Row
inline constexpr int CAN_Rec_Header_N = 542;  // N
inline constexpr int CAN_Rec_Cob_Id = 543;  // Cob-ID
inline constexpr int CAN_Rec_Type = 544;  // Type
inline constexpr int CAN_Rec_Dimension = 545;  // Dimension
inline constexpr int CAN_Rec_TimeOut = 546;  // TimeOut
inline constexpr int CAN_Rec_Mnemonic = 547;  // Mnemonic
inline constexpr int CAN_Rec_Error_Row = 548;  // Error row
inline constexpr int CAN_Rec_Type_Error = 549;  // !! Cob-Id Type must be 2.0A (11 bits) or 2.0B (29 bits)
inline constexpr int CAN_Rec_Cob_Id_11_Bits_Error = 550;  // !! CAN Cob-Id must be between 0x000 and 0x7FF
inline constexpr int CAN_Rec_Cob_Id_29_Bits_Error = 551;  // !! CAN Cob-Id must be between 0x000 and 0x1FFFFFFF
inline constexpr int CAN_Rec_Dimension_Error = 552;  // !! CAN Dimension must be between 1 and 8
inline constexpr int CAN_Rec_TimeOut_Error = 553;  // !! TimeOut must be between 0 and 10000000 ms
inline constexpr int CAN_Rec_Delete_Question = 554;  // Are you sure to delete the Row number

// CAN frames sent (CAN_Send_Frames.xml)
inline constexpr int CAN_Send_Caption = 555;  // Send CAN Frames
inline constexpr int CAN_Send_Desc = 556;  // Send CAN Frames
inline constexpr int CAN_Send_OK = 557;  // OK
inline constexpr int CAN_Send_Cancel = 558;  // Cancel
inline constexpr int CAN_Send_Delete_Row = 559;  // Delete Row
inline constexpr int CAN_Send_Insert_Row = 560;  // Insert Row
inline constexpr int CAN_Send_Header_N = 561;  // N
inline constexpr int CAN_Send_Cob_Id = 562;  // Cob-ID
inline constexpr int CAN_Send_Type = 563;  // Type
inline constexpr int CAN_Send_Dimension = 564;  // Dimension
inline constexpr int CAN_Send_Send_Type = 565;  // Send Frame Type
inline constexpr int CAN_Send_Timer_Send = 566;  // Timer Send
inline constexpr int CAN_Send_Mnemonic = 567;  // Mnemonic
inline constexpr int CAN_Send_Error_Row = 568;  // Error row
inline constexpr int CAN_Send_Type_Error = 569;  // !! Cob-Id Type must be 2.0A (11 bits) or 2.0B (29 bits)
inline constexpr int CAN_Send_Cob_Id_11_Bits_Error = 570;  // !! CAN Cob-Id must be between 0x000 and 0x7FF
inline constexpr int CAN_Send_Cob_Id_29_Bits_Error = 571;  // !! CAN Cob-Id must be between 0x000 and 0x1FFFFFFF
inline constexpr int CAN_Send_Dimension_Error = 572;  // !! CAN Dimension must be between 1 and 8
inline constexpr int CAN_Send_Timer_Send_Error = 573;  // !! Timer Send must be between 0 and 10000000 ms
inline constexpr int CAN_Send_Delete_Question = 574;  // Are you sure to delete the Row number

// byte maps of the CAN frames received (CAN_Rec_Info.xml)
inline constexpr int CAN_Rec_Map_Caption = 575;  // Receive CAN Frames Info
inline constexpr int CAN_Rec_Map_Desc = 576;  // Receive CAN Frames Info
inline constexpr int CAN_Rec_Map_OK = 577;  // OK
inline constexpr int CAN_Rec_Map_Cancel = 578;  // Cancel
inline constexpr int CAN_Rec_Map_Frames = 579;  // COB ID
inline constexpr int CAN_Rec_Map_Bytes = 580;  // Bytes
inline constexpr int CAN_Rec_Map_Byte_1 = 581;  // Byte 1 of frame CAN go to byte
inline constexpr int CAN_Rec_Map_Byte_2 = 582;  // Byte 2 of frame CAN go to byte
inline constexpr int CAN_Rec_Map_Byte_3 = 583;  // Byte 3 of frame CAN go to byte
inline constexpr int CAN_Rec_Map_Byte_4 = 584;  // Byte 4 of frame CAN go to byte
inline constexpr int CAN_Rec_Map_Byte_5 = 585;  // Byte 5 of frame CAN go to byte
inline constexpr int CAN_Rec_Map_Byte_6 = 586;  // Byte 6 of frame CAN go to byte
inline constexpr int CAN_Rec_Map_Byte_7 = 587;  // Byte 7 of frame CAN go to byte
inline constexpr int CAN_Rec_Map_Byte_8 = 588;  // Byte 8 of frame CAN go to byte
inline constexpr int CAN_Rec_Map_Of_BACnet = 589;  // of BACnet
inline constexpr int CAN_Rec_Map_Not_In_Use = 590;  // Not in use
inline constexpr int CAN_Rec_Map_Or_None = 591;  // or none
inline constexpr int CAN_Rec_Map_Byte_1_Error = 592;  // Error Byte 1!! Value have to be between 0 to
inline constexpr int CAN_Rec_Map_Byte_2_Error = 593;  // Error Byte 2!! Value have to be between 0 to
inline constexpr int CAN_Rec_Map_Byte_3_Error = 594;  // Error Byte 3!! Value have to be between 0 to
inline constexpr int CAN_Rec_Map_Byte_4_Error = 595;  // Error Byte 4!! Value have to be between 0 to
inline constexpr int CAN_Rec_Map_Byte_5_Error = 596;  // Error Byte 5!! Value have to be between 0 to
inline constexpr int CAN_Rec_Map_Byte_6_Error = 597;  // Error Byte 6!! Value have to be between 0 to
inline constexpr int CAN_Rec_Map_Byte_7_Error = 598;  // Error Byte 7!! Value have to be between 0 to
inline constexpr int CAN_Rec_Map_Byte_8_Error = 599;  // Error Byte 8!! Value have to be between 0 to
inline constexpr int CAN_Rec_Map_Twice_Byte = 600;  // Error!! The Byte
inline constexpr int CAN_Rec_Map_Twice_In_Cob_Id = 601;  // is used in COB ID
inline constexpr int CAN_Rec_Map_Twice_In_Byte = 602;  // in Byte
inline constexpr int CAN_Rec_Map_Twice_And_Cob_Id = 603;  // and in COB ID
inline constexpr int CAN_Rec_Map_Twice_And_Byte = 604;  // in Byte

// byte maps of the CAN frames sent (CAN_Send_Info.xml)
inline constexpr int CAN_Send_Map_Caption = 605;  // Send CAN Frames Info
inline constexpr int CAN_Send_Map_Desc = 606;  // Send CAN Frames Info
inline constexpr int CAN_Send_Map_OK = 607;  // OK
inline constexpr int CAN_Send_Map_Cancel = 608;  // Cancel
inline constexpr int CAN_Send_Map_Frames = 609;  // COB ID
inline constexpr int CAN_Send_Map_Bytes = 610;  // Bytes
inline constexpr int CAN_Send_Map_Byte_1 = 611;  // Byte 1 of frame CAN is the byte
inline constexpr int CAN_Send_Map_Byte_2 = 612;  // Byte 2 of frame CAN is the byte
inline constexpr int CAN_Send_Map_Byte_3 = 613;  // Byte 3 of frame CAN is the byte
inline constexpr int CAN_Send_Map_Byte_4 = 614;  // Byte 4 of frame CAN is the byte
inline constexpr int CAN_Send_Map_Byte_5 = 615;  // Byte 5 of frame CAN is the byte
inline constexpr int CAN_Send_Map_Byte_6 = 616;  // Byte 6 of frame CAN is the byte
inline constexpr int CAN_Send_Map_Byte_7 = 617;  // Byte 7 of frame CAN is the byte
inline constexpr int CAN_Send_Map_Byte_8 = 618;  // Byte 8 of frame CAN is the byte
inline constexpr int CAN_Send_Map_Of_BACnet = 619;  // of BACnet
inline constexpr int CAN_Send_Map_Not_In_Use = 620;  // Not in use
inline constexpr int CAN_Send_Map_Or_None = 621;  // or none
inline constexpr int CAN_Send_Map_Byte_1_Error = 622;  // Error Byte 1!! Value have to be between 0 to
inline constexpr int CAN_Send_Map_Byte_2_Error = 623;  // Error Byte 2!! Value have to be between 0 to
inline constexpr int CAN_Send_Map_Byte_3_Error = 624;  // Error Byte 3!! Value have to be between 0 to
inline constexpr int CAN_Send_Map_Byte_4_Error = 625;  // Error Byte 4!! Value have to be between 0 to
inline constexpr int CAN_Send_Map_Byte_5_Error = 626;  // Error Byte 5!! Value have to be between 0 to
inline constexpr int CAN_Send_Map_Byte_6_Error = 627;  // Error Byte 6!! Value have to be between 0 to
inline constexpr int CAN_Send_Map_Byte_7_Error = 628;  // Error Byte 7!! Value have to be between 0 to
inline constexpr int CAN_Send_Map_Byte_8_Error = 629;  // Error Byte 8!! Value have to be between 0 to

// CANopen PDOs (PDO_CANopen.xml)
inline constexpr int PDO_Caption = 630;  // Set PDO Access
inline constexpr int PDO_Desc = 631;  // Set PDO Access
inline constexpr int PDO_OK = 632;  // OK
inline constexpr int PDO_Cancel = 633;  // Cancel
inline constexpr int PDO_Delete_Row = 634;  // Delete Row
inline constexpr int PDO_Insert_Row = 635;  // Insert Row
inline constexpr int PDO_Receive_Sheet = 636;  // Receive PDO
inline constexpr int PDO_Transmit_Sheet = 637;  // Transmit PDO
inline constexpr int PDO_Receive_Header_N = 638;  // N
inline constexpr int PDO_Receive_COB_ID = 639;  // COB-ID
inline constexpr int PDO_Receive_Dimension = 640;  // Dimension
inline constexpr int PDO_Receive_Add_B1 = 641;  // Add B1
inline constexpr int PDO_Receive_Add_B2 = 642;  // Add B2
inline constexpr int PDO_Receive_Add_B3 = 643;  // Add B3
inline constexpr int PDO_Receive_Add_B4 = 644;  // Add B4
inline constexpr int PDO_Receive_Add_B5 = 645;  // Add B5
inline constexpr int PDO_Receive_Add_B6 = 646;  // Add B6
inline constexpr int PDO_Receive_Add_B7 = 647;  // Add B7
inline constexpr int PDO_Receive_Add_B8 = 648;  // Add B8
inline constexpr int PDO_Receive_TimeOut = 649;  // TimeOut
inline constexpr int PDO_Receive_Mnemonic = 650;  // Mnemonic
inline constexpr int PDO_Transmit_Header_N = 651;  // N
inline constexpr int PDO_Transmit_COB_ID = 652;  // COB-ID
inline constexpr int PDO_Transmit_Dimension = 653;  // Dimension
inline constexpr int PDO_Transmit_Add_B1 = 654;  // Add B1
inline constexpr int PDO_Transmit_Add_B2 = 655;  // Add B2
inline constexpr int PDO_Transmit_Add_B3 = 656;  // Add B3
inline constexpr int PDO_Transmit_Add_B4 = 657;  // Add B4
inline constexpr int PDO_Transmit_Add_B5 = 658;  // Add B5
inline constexpr int PDO_Transmit_Add_B6 = 659;  // Add B6
inline constexpr int PDO_Transmit_Add_B7 = 660;  // Add B7
inline constexpr int PDO_Transmit_Add_B8 = 661;  // Add B8
inline constexpr int PDO_Transmit_Send_Time = 662;  // Send Time
inline constexpr int PDO_Transmit_On_Change = 663;  // On Change
inline constexpr int PDO_Transmit_Mnemonic = 664;  // Mnemonic
inline constexpr int PDO_Error_Row = 665;  // Error row
inline constexpr int PDO_Receive_COB_ID_Error = 666;  // !! [Receive PDO] COB-ID must be between 0x000 and 0x7FF
inline constexpr int PDO_Receive_Dimension_Error = 667;  // !! [Receive PDO] Dimension must be between 1 and 8
inline constexpr int PDO_Receive_Add_B1_Error = 668;  // !! [Receive PDO] Address Byte1 must be between 0 and
inline constexpr int PDO_Receive_Add_B2_Error = 669;  // !! [Receive PDO] Address Byte2 must be between 0 and
inline constexpr int PDO_Receive_Add_B3_Error = 670;  // !! [Receive PDO] Address Byte3 must be between 0 and
inline constexpr int PDO_Receive_Add_B4_Error = 671;  // !! [Receive PDO] Address Byte4 must be between 0 and
inline constexpr int PDO_Receive_Add_B5_Error = 672;  // !! [Receive PDO] Address Byte5 must be between 0 and
inline constexpr int PDO_Receive_Add_B6_Error = 673;  // !! [Receive PDO] Address Byte6 must be between 0 and
inline constexpr int PDO_Receive_Add_B7_Error = 674;  // !! [Receive PDO] Address Byte7 must be between 0 and
inline constexpr int PDO_Receive_Add_B8_Error = 675;  // !! [Receive PDO] Address Byte8 must be between 0 and
inline constexpr int PDO_Receive_TimeOut_Error = 676;  // !! [Receive PDO] TimeOut must be between 0 and 65535
inline constexpr int PDO_Transmit_COB_ID_Error = 677;  // !! [Transmit PDO] COB-ID must be between 0x000 and 0x7FF
inline constexpr int PDO_Transmit_Dimension_Error = 678;  // !! [Transmit PDO] Dimension must be between 1 and 8
inline constexpr int PDO_Transmit_Add_B1_Error = 679;  // !! [Transmit PDO] Address Byte1 must be between 0 and
inline constexpr int PDO_Transmit_Add_B2_Error = 680;  // !! [Transmit PDO] Address Byte2 must be between 0 and
inline constexpr int PDO_Transmit_Add_B3_Error = 681;  // !! [Transmit PDO] Address Byte3 must be between 0 and
inline constexpr int PDO_Transmit_Add_B4_Error = 682;  // !! [Transmit PDO] Address Byte4 must be between 0 and
inline constexpr int PDO_Transmit_Add_B5_Error = 683;  // !! [Transmit PDO] Address Byte5 must be between 0 and
inline constexpr int PDO_Transmit_Add_B6_Error = 684;  // !! [Transmit PDO] Address Byte6 must be between 0 and
inline constexpr int PDO_Transmit_Add_B7_Error = 685;  // !! [Transmit PDO] Address Byte7 must be between 0 and
inline constexpr int PDO_Transmit_Add_B8_Error = 686;  // !! [Transmit PDO] Address Byte8 must be between 0 and
inline constexpr int PDO_Transmit_Send_Time_Error = 687;  // !! [Transmit PDO] Send Time must be between 1 and 100000000
inline constexpr int PDO_Delete_Question = 688;  // Are you sure to delete the Row number

// CANopen SDO client (SDO_Client_CANopen.xml)
inline constexpr int SDO_Client_Caption = 689;  // Set SDO Client Access
inline constexpr int SDO_Client_Desc = 690;  // Set SDO Client Access
inline constexpr int SDO_Client_OK = 691;  // OK
inline constexpr int SDO_Client_Cancel = 692;  // Cancel
inline constexpr int SDO_Client_Delete_Row = 693;  // Delete Row
inline constexpr int SDO_Client_Insert_Row = 694;  // Insert Row
inline constexpr int SDO_Client_Read_Sheet = 695;  // SDO Read
inline constexpr int SDO_Client_Write_Sheet = 696;  // SDO Write
inline constexpr int SDO_Client_Read_Header_N = 697;  // N
inline constexpr int SDO_Client_Read_Device_ID = 698;  // ID Device
inline constexpr int SDO_Client_Read_Index = 699;  // Index
inline constexpr int SDO_Client_Read_SubIndex = 700;  // SubIndex
inline constexpr int SDO_Client_Read_NByte = 701;  // N Byte
inline constexpr int SDO_Client_Read_Poll_Time = 702;  // Poll Time
inline constexpr int SDO_Client_Read_Add_B1 = 703;  // Add Byte1
inline constexpr int SDO_Client_Read_Add_B2 = 704;  // Add Byte2
inline constexpr int SDO_Client_Read_Add_B3 = 705;  // Add Byte3
inline constexpr int SDO_Client_Read_Add_B4 = 706;  // Add Byte4
inline constexpr int SDO_Client_Read_Mnemonic = 707;  // Mnemonic
inline constexpr int SDO_Client_Write_Header_N = 708;  // N
inline constexpr int SDO_Client_Write_Device_ID = 709;  // ID Device
inline constexpr int SDO_Client_Write_Index = 710;  // Index
inline constexpr int SDO_Client_Write_SubIndex = 711;  // SubIndex
inline constexpr int SDO_Client_Write_NByte = 712;  // N Byte
inline constexpr int SDO_Client_Write_Poll_Time = 713;  // Poll Time
inline constexpr int SDO_Client_Write_On_Change = 714;  // On Change
inline constexpr int SDO_Client_Write_Add_B1 = 715;  // Add Byte1
inline constexpr int SDO_Client_Write_Add_B2 = 716;  // Add Byte2
inline constexpr int SDO_Client_Write_Add_B3 = 717;  // Add Byte3
inline constexpr int SDO_Client_Write_Add_B4 = 718;  // Add Byte4
inline constexpr int SDO_Client_Write_Mnemonic = 719;  // Mnemonic
inline constexpr int SDO_Client_Error_Row = 720;  // Error row
inline constexpr int SDO_Client_Read_Device_ID_Error = 721;  // !! [SDO Read] Device ID must be between 1 and 127
inline constexpr int SDO_Client_Read_Index_Error = 722;  // !! [SDO Read] Index must be between 0x1000 and 0xFFFF
inline constexpr int SDO_Client_Read_SubIndex_Error = 723;  // !! [SDO Read] SubIndex must be between 0x00 and 0xFF
inline constexpr int SDO_Client_Read_NByte_Error = 724;  // !! [SDO Read] N Byte must be 1 or 2 or 4
inline constexpr int SDO_Client_Read_Poll_Time_Error = 725;  // !! [SDO Read] Poll Time must be between 1 and 100000000
inline constexpr int SDO_Client_Read_Add_B1_Error = 726;  // !! [SDO Read] Address Byte1 must be between 0 and
inline constexpr int SDO_Client_Read_Add_B2_Error = 727;  // !! [SDO Read] Address Byte2 must be between 0 and
inline constexpr int SDO_Client_Read_Add_B3_Error = 728;  // !! [SDO Read] Address Byte3 must be between 0 and
inline constexpr int SDO_Client_Read_Add_B4_Error = 729;  // !! [SDO Read] Address Byte4 must be between 0 and
inline constexpr int SDO_Client_Write_Device_ID_Error = 730;  // !! [SDO Write] Device ID must be between 1 and 127
inline constexpr int SDO_Client_Write_Index_Error = 731;  // !! [SDO Write] Index must be between 0x1000 and 0xFFFF
inline constexpr int SDO_Client_Write_SubIndex_Error = 732;  // !! [SDO Write] SubIndex must be between 0x00 and 0xFF
inline constexpr int SDO_Client_Write_NByte_Error = 733;  // !! [SDO Write] N Byte must be 1 or 2 or 4
inline constexpr int SDO_Client_Write_Poll_Time_Error = 734;  // !! [SDO Write] Poll Time must be between 1 and 100000000
inline constexpr int SDO_Client_Write_Add_B1_Error = 735;  // !! [SDO Write] Address Byte1 must be between 0 and
inline constexpr int SDO_Client_Write_Add_B2_Error = 736;  // !! [SDO Write] Address Byte2 must be between 0 and
inline constexpr int SDO_Client_Write_Add_B3_Error = 737;  // !! [SDO Write] Address Byte3 must be between 0 and
inline constexpr int SDO_Client_Write_Add_B4_Error = 738;  // !! [SDO Write] Address Byte4 must be between 0 and
inline constexpr int SDO_Client_Delete_Question = 739;  // Are you sure to delete the Row number

// CANopen SDO server (SDO_Server_CANopen.xml)
inline constexpr int SDO_Server_Caption = 740;  // Set SDO Server Access
inline constexpr int SDO_Server_Desc = 741;  // Set SDO Server Access
inline constexpr int SDO_Server_OK = 742;  // OK
inline constexpr int SDO_Server_Cancel = 743;  // Cancel
inline constexpr int SDO_Server_Delete_Row = 744;  // Delete Row
inline constexpr int SDO_Server_Insert_Row = 745;  // Insert Row
inline constexpr int SDO_Server_Read_Sheet = 746;  // SDO in Read
inline constexpr int SDO_Server_Write_Sheet = 747;  // SDO in Write
inline constexpr int SDO_Server_Read_Header_N = 748;  // N
inline constexpr int SDO_Server_Read_Index = 749;  // Index
inline constexpr int SDO_Server_Read_SubIndex = 750;  // SubIndex
inline constexpr int SDO_Server_Read_NByte = 751;  // N Byte
inline constexpr int SDO_Server_Read_Add_B1 = 752;  // Add Byte1
inline constexpr int SDO_Server_Read_Add_B2 = 753;  // Add Byte2
inline constexpr int SDO_Server_Read_Add_B3 = 754;  // Add Byte3
inline constexpr int SDO_Server_Read_Add_B4 = 755;  // Add Byte4
inline constexpr int SDO_Server_Read_Mnemonic = 756;  // Mnemonic
inline constexpr int SDO_Server_Write_Header_N = 757;  // N
inline constexpr int SDO_Server_Write_Index = 758;  // Index
inline constexpr int SDO_Server_Write_SubIndex = 759;  // SubIndex
inline constexpr int SDO_Server_Write_NByte = 760;  // N Byte
inline constexpr int SDO_Server_Write_Add_B1 = 761;  // Add Byte1
inline constexpr int SDO_Server_Write_Add_B2 = 762;  // Add Byte2
inline constexpr int SDO_Server_Write_Add_B3 = 763;  // Add Byte3
inline constexpr int SDO_Server_Write_Add_B4 = 764;  // Add Byte4
inline constexpr int SDO_Server_Write_Mnemonic = 765;  // Mnemonic
inline constexpr int SDO_Server_Error_Row = 766;  // Error row
inline constexpr int SDO_Server_Read_Index_Error = 767;  // !! [SDO in Read] Index must be between 0x2000 and 0x5FFF
inline constexpr int SDO_Server_Read_SubIndex_Error = 768;  // !! [SDO in Read] SubIndex must be between 0x00 and 0xFF
inline constexpr int SDO_Server_Read_NByte_Error = 769;  // !! [SDO in Read] N Byte must be 1 or 2 or 4
inline constexpr int SDO_Server_Read_Add_B1_Error = 770;  // !! [SDO in Read] Address Byte1 must be between 0 and
inline constexpr int SDO_Server_Read_Add_B2_Error = 771;  // !! [SDO in Read] Address Byte2 must be between 0 and
inline constexpr int SDO_Server_Read_Add_B3_Error = 772;  // !! [SDO in Read] Address Byte3 must be between 0 and
inline constexpr int SDO_Server_Read_Add_B4_Error = 773;  // !! [SDO in Read] Address Byte4 must be between 0 and
inline constexpr int SDO_Server_Write_Index_Error = 774;  // !! [SDO in Write] Index must be between 0x2000 and 0x5FFF
inline constexpr int SDO_Server_Write_SubIndex_Error = 775;  // !! [SDO in Write] SubIndex must be between 0x00 and 0xFF
inline constexpr int SDO_Server_Write_NByte_Error = 776;  // !! [SDO in Write] N Byte must be 1 or 2 or 4
inline constexpr int SDO_Server_Write_Add_B1_Error = 777;  // !! [SDO in Write] Address Byte1 must be between 0 and
inline constexpr int SDO_Server_Write_Add_B2_Error = 778;  // !! [SDO in Write] Address Byte2 must be between 0 and
inline constexpr int SDO_Server_Write_Add_B3_Error = 779;  // !! [SDO in Write] Address Byte3 must be between 0 and
inline constexpr int SDO_Server_Write_Add_B4_Error = 780;  // !! [SDO in Write] Address Byte4 must be between 0 and
inline constexpr int SDO_Server_Delete_Question = 781;  // Are you sure to delete the Row number

// DeviceNet offsets (DNETM_DefOff.xml)
inline constexpr int DeviceNet_Offsets_Caption = 791;  // Define Offset
inline constexpr int DeviceNet_Offsets_Desc = 792;  // Define DeviceNet Offset
inline constexpr int DeviceNet_Offsets_OK = 793;  // OK
inline constexpr int DeviceNet_Offsets_Cancel = 794;  // Cancel
inline constexpr int DeviceNet_Offsets_In_Sheet = 795;  // Byte IN
inline constexpr int DeviceNet_Offsets_Out_Sheet = 796;  // Byte OUT
inline constexpr int DeviceNet_Offsets_Select_Slave = 797;  // Select the Slave DeviceNet
inline constexpr int DeviceNet_Offsets_Select_Position = 798;  // Select the position in the BACnet array of the DeviceNet bytes.
inline constexpr int DeviceNet_Offsets_Use_None = 799;  // Use "None" to not pass the byte from DeviceNet to BACnet array
inline constexpr int DeviceNet_Offsets_Slave_ID = 800;  // ID
inline constexpr int DeviceNet_Offsets_Slave_NB_IN = 801;  // Num Byte IN
inline constexpr int DeviceNet_Offsets_Slave_NB_OUT = 802;  // Num Byte OUT
inline constexpr int DeviceNet_Offsets_Slave_Mnemonic = 803;  // Mnemonic
inline constexpr int DeviceNet_Offsets_In_Header_N = 804;  // Byte
inline constexpr int DeviceNet_Offsets_In_Offset = 805;  // Offset
inline constexpr int DeviceNet_Offsets_In_Mnemonic = 806;  // Mnemonic
inline constexpr int DeviceNet_Offsets_Out_Header_N = 807;  // Byte
inline constexpr int DeviceNet_Offsets_Out_Offset = 808;  // Offset
inline constexpr int DeviceNet_Offsets_Out_Mnemonic = 809;  // Mnemonic
inline constexpr int DeviceNet_Offsets_Twice_Error = 810;  // Error in ByteOUT! The same byte of BACnet is used in two bytes DeviceNet.
inline constexpr int DeviceNet_Offsets_Twice_First_ID = 811;  // First ID =
inline constexpr int DeviceNet_Offsets_Twice_First_Byte = 812;  // Byte =
inline constexpr int DeviceNet_Offsets_Twice_Second_ID = 813;  // , Second ID =
inline constexpr int DeviceNet_Offsets_Twice_Second_Byte = 814;  // Byte =

// DeviceNet network (DNETM_Net.xml)
inline constexpr int DeviceNet_Net_Caption = 815;  // DeviceNet Network
inline constexpr int DeviceNet_Net_Desc = 816;  // DeviceNet Network
inline constexpr int DeviceNet_Net_OK = 817;  // OK
inline constexpr int DeviceNet_Net_Cancel = 818;  // Cancel
inline constexpr int DeviceNet_Net_Delete_Row = 819;  // Delete Row
inline constexpr int DeviceNet_Net_Insert_Row = 820;  // Insert Row
inline constexpr int DeviceNet_Net_Header_N = 821;  // N
inline constexpr int DeviceNet_Net_ID = 822;  // ID
inline constexpr int DeviceNet_Net_NB_IN = 823;  // N BYTE IN
inline constexpr int DeviceNet_Net_NB_OUT = 824;  // N BYTE OUT
inline constexpr int DeviceNet_Net_Mnemonic = 825;  // MNEMONIC
inline constexpr int DeviceNet_Net_Error_Row = 826;  // Error in row
inline constexpr int DeviceNet_Net_ID_Error = 827;  // !! ID must be between 0 and 63
inline constexpr int DeviceNet_Net_NB_IN_Error = 828;  // !! Number Byte IN must be between 0 and 6000
inline constexpr int DeviceNet_Net_NB_OUT_Error = 829;  // !! Number Byte OUT must be between 0 and 6000
inline constexpr int DeviceNet_Net_Delete_Question = 830;  // Are you sure to delete the Row number

// NMEA 2000 frames received (NMEA_Rec_Frames.xml)
inline constexpr int NMEA_Rec_Caption = 880;  // Receive NMEA 2000 Frames
inline constexpr int NMEA_Rec_Desc = 881;  // Receive NMEA 2000 Frames
inline constexpr int NMEA_Rec_OK = 882;  // OK
inline constexpr int NMEA_Rec_Cancel = 883;  // Cancel
inline constexpr int NMEA_Rec_Delete_Row = 884;  // Delete Row
inline constexpr int NMEA_Rec_Insert_Row = 885;  // Insert Row
inline constexpr int NMEA_Rec_Header_N = 886;  // N
inline constexpr int NMEA_Rec_PGN = 887;  // PGN
inline constexpr int NMEA_Rec_Source_Address = 888;  // Source Address
inline constexpr int NMEA_Rec_Transport_Protocol = 889;  // Transport Protocol
inline constexpr int NMEA_Rec_Fast_Packet = 890;  // Fast Packet
inline constexpr int NMEA_Rec_Start_Byte = 891;  // Start Byte
inline constexpr int NMEA_Rec_N_Byte = 892;  // N° Byte
inline constexpr int NMEA_Rec_Cancel_Data = 893;  // Cancel Data
inline constexpr int NMEA_Rec_Mnemonic = 894;  // Mnemonic
inline constexpr int NMEA_Rec_Error_Row = 895;  // Error in row
inline constexpr int NMEA_Rec_PGN_Error = 896;  // !! PGN must be between 0x00000 and 0x1FFFF
inline constexpr int NMEA_Rec_Source_Address_Error = 897;  // !! Source Address must be between 0 and 239
inline constexpr int NMEA_Rec_TP_Start_Error = 898;  // !! Start Byte must be between 0 and 1785
inline constexpr int NMEA_Rec_TP_End_Error = 899;  // !! Start Byte plus Number Bytes must be between 0 and 1785
inline constexpr int NMEA_Rec_FP_Start_Error = 900;  // !! Start Byte must be between 0 and 223
inline constexpr int NMEA_Rec_FP_End_Error = 901;  // !! Start Byte plus Number Bytes must be between 0 and 223
inline constexpr int NMEA_Rec_Too_Many_Bytes = 902;  // Error!! Too many bytes of data, the max number is
inline constexpr int NMEA_Rec_Delete_Question = 903;  // Are you sure to delete the Row number

// NMEA 2000 frames sent (NMEA_Send_Frames.xml)
inline constexpr int NMEA_Send_Caption = 904;  // Transmit NMEA 2000 Frames
inline constexpr int NMEA_Send_Desc = 905;  // Transmit NMEA 2000 Frames
inline constexpr int NMEA_Send_OK = 906;  // OK
inline constexpr int NMEA_Send_Cancel = 907;  // Cancel
inline constexpr int NMEA_Send_Delete_Row = 908;  // Delete Row
inline constexpr int NMEA_Send_Insert_Row = 909;  // Insert Row
inline constexpr int NMEA_Send_Header_N = 910;  // N
inline constexpr int NMEA_Send_Priority = 911;  // Priority
inline constexpr int NMEA_Send_PGN = 912;  // PGN
inline constexpr int NMEA_Send_Source_Address = 913;  // Source Address
inline constexpr int NMEA_Send_Transport_Protocol = 914;  // Transport Protocol
inline constexpr int NMEA_Send_Fast_Packet = 915;  // Fast Packet
inline constexpr int NMEA_Send_Num_Byte = 916;  // Num Byte
inline constexpr int NMEA_Send_Transmission_Type = 917;  // Transmition Type
inline constexpr int NMEA_Send_Send_Timer = 918;  // Send Timer
inline constexpr int NMEA_Send_Mnemonic = 919;  // Mnemonic
inline constexpr int NMEA_Send_Error_Row = 920;  // Error in row
inline constexpr int NMEA_Send_Priority_Error = 921;  // !! Priority must be between 0 and 7
inline constexpr int NMEA_Send_PGN_Error = 922;  // !! PGN must be between 0x00000 and 0x1FFFF
inline constexpr int NMEA_Send_Source_Address_Error = 923;  // !! Source Address must be between 0 and 239
inline constexpr int NMEA_Send_TP_Bytes_Error = 924;  // !! Num Byte must be between 0 and
inline constexpr int NMEA_Send_FP_Bytes_Error = 925;  // !! Num Byte must be between 0 and 223
inline constexpr int NMEA_Send_Too_Many_Bytes = 926;  // Error!! Too many bytes of data, the max number is
inline constexpr int NMEA_Send_Transmission_Type_Error = 927;  // !! Transmition Type must be "On Data Change" or "On Timer"
inline constexpr int NMEA_Send_Send_Timer_Error = 928;  // !! Send Timer must be between 1 and 65535 ms
inline constexpr int NMEA_Send_Delete_Question = 929;  // Are you sure to delete the Row number

// SNMP manager (SNMP_Manager.xml)
inline constexpr int SNMP_Manager_Caption = 1095;  // Set SNMP Manager Access
inline constexpr int SNMP_Manager_Desc = 1096;  // Set SNMP Manager Access
inline constexpr int SNMP_Manager_OK = 1097;  // OK
inline constexpr int SNMP_Manager_Cancel = 1098;  // Cancel
inline constexpr int SNMP_Manager_Delete_Row = 1099;  // Delete Row
inline constexpr int SNMP_Manager_Insert_Row = 1100;  // Insert Row
inline constexpr int SNMP_Manager_Copy_Row = 1101;  // Copy Row
inline constexpr int SNMP_Manager_Paste_Row = 1102;  // Paste Row
inline constexpr int SNMP_Manager_Header_N = 1103;  // N
inline constexpr int SNMP_Manager_Enable = 1104;  // Enable
inline constexpr int SNMP_Manager_IP_Address = 1105;  // IP Address
inline constexpr int SNMP_Manager_Version = 1106;  // Version
inline constexpr int SNMP_Manager_Community_String = 1107;  // Community Name
inline constexpr int SNMP_Manager_OID = 1108;  // OID
inline constexpr int SNMP_Manager_Type = 1109;  // Type
inline constexpr int SNMP_Manager_Mode = 1110;  // Mode
inline constexpr int SNMP_Manager_On_Change = 1111;  // OnChange
inline constexpr int SNMP_Manager_On_Command = 1112;  // OnCMD
inline constexpr int SNMP_Manager_On_Timer = 1113;  // OnTimer
inline constexpr int SNMP_Manager_Time = 1114;  // Time
inline constexpr int SNMP_Manager_Position = 1115;  // Position
inline constexpr int SNMP_Manager_Number_Bytes = 1116;  // Num Bytes
inline constexpr int SNMP_Manager_Mnemonic = 1117;  // Mnemonic
inline constexpr int SNMP_Manager_Enable_Hint = 1118;  // Enable or Disable the Rule for the SNMP Manager
inline constexpr int SNMP_Manager_IP_Address_Hint = 1119;  // IP Address of SNMP device where to send the request
inline constexpr int SNMP_Manager_Version_Hint = 1120;  // Select the Version od SNMP in use
inline constexpr int SNMP_Manager_Community_String_Hint = 1121;  // Community Name
inline constexpr int SNMP_Manager_OID_Hint = 1122;  // Object Identifier
inline constexpr int SNMP_Manager_Type_Hint = 1123;  // Type of data of request
inline constexpr int SNMP_Manager_Mode_Hint = 1124;  // Type of request to be done
inline constexpr int SNMP_Manager_On_Change_Hint = 1125;  // Enable the Request When a Byte Change Value
inline constexpr int SNMP_Manager_On_Command_Hint = 1126;  // Enable the Request When Write the Modbus Register Linked
inline constexpr int SNMP_Manager_On_Timer_Hint = 1127;  // Enable the Request on Timer
inline constexpr int SNMP_Manager_Time_Hint = 1128;  // Time in Milliseconds to Wait Between Two Request
inline constexpr int SNMP_Manager_Position_Hint = 1129;  // Position Where to Read/Write the Data
inline constexpr int SNMP_Manager_Number_Bytes_Hint = 1130;  // Number of Byte in the Request SNMP
inline constexpr int SNMP_Manager_Mnemonic_Hint = 1131;  // Description of the SNMP Request
inline constexpr int SNMP_Manager_Error_Row = 1132;  // Error row
inline constexpr int SNMP_Manager_IP_Address_Error = 1133;  // !! IP Address must be a valid TCP IP Address (Ex. 192.168.1.125)
inline constexpr int SNMP_Manager_OID_Too_Long = 1134;  // !! OID string is too much length
inline constexpr int SNMP_Manager_OID_Characters = 1135;  // !! OID string can contains only number and "."
inline constexpr int SNMP_Manager_OID_Leading_Dot = 1136;  // !! OID string cannot start with a "."
inline constexpr int SNMP_Manager_OID_Trailing_Dot = 1137;  // !! OID string cannot finish with a "."
inline constexpr int SNMP_Manager_OID_Two_Dots = 1138;  // !! OID string cannot contains two or more consecutive "."
inline constexpr int SNMP_Manager_OID_Part_Too_Big = 1139;  // !! OID string cannot contains number major of 65535 between two "."
inline constexpr int SNMP_Manager_Time_Error = 1140;  // !! Time must be between 0 and 100000000 ms
inline constexpr int SNMP_Manager_Number_Bytes_Error = 1141;  // !! Number bytes must be between 0 and 1024
inline constexpr int SNMP_Manager_Delete_Question = 1142;  // Are you sure to delete the Row number
inline constexpr int SNMP_Manager_OK_Hint = 1143;  // Confirm and Save the current configuration of SNMP Manager Request
inline constexpr int SNMP_Manager_Cancel_Hint = 1144;  // Exit and Discard the current configuration
inline constexpr int SNMP_Manager_Delete_Hint = 1145;  // Cancel the selected row
inline constexpr int SNMP_Manager_Insert_Hint = 1146;  // Insert a new row
inline constexpr int SNMP_Manager_Copy_Hint = 1147;  // Copy all the fields of the selected row
inline constexpr int SNMP_Manager_Paste_Hint = 1148;  // Paste the fields in the selected row
inline constexpr int SNMP_Manager_ConvertFrom = 1149;  // Convertion
inline constexpr int SNMP_Manager_ConvertFrom_Hint = 1150;  // Enable the data conversion
inline constexpr int SNMP_Manager_ConvertFrom_Error = 1151;  // !! Convertion not selected
inline constexpr int SNMP_Manager_User = 1944;  // User
inline constexpr int SNMP_Manager_Auth_Pass = 1945;  // Auth Pass
inline constexpr int SNMP_Manager_Priv_Pass = 1946;  // Priv Pass
inline constexpr int SNMP_Manager_Security_Level = 1947;  // Security Level
inline constexpr int SNMP_Manager_Auth_Mode = 1948;  // Auth Mode
inline constexpr int SNMP_Manager_Priv_Mode = 1949;  // Priv Mode
inline constexpr int SNMP_Manager_User_Hint = 1950;  // User Name of Version 3 Device (Max 15 characters)
inline constexpr int SNMP_Manager_Auth_Pass_Hint = 1951;  // Authority Password (Max 15 characters)
inline constexpr int SNMP_Manager_Priv_Pass_Hint = 1952;  // Privacy Password (Max 15 characters)
inline constexpr int SNMP_Manager_Security_Level_Hint = 1953;  // Select the Security Level
inline constexpr int SNMP_Manager_Auth_Mode_Hint = 1954;  // Select the Authority Mode (only if Security Level is set to "Auth No Priv" or "Auth Priv"
inline constexpr int SNMP_Manager_Priv_Mode_Hint = 1955;  // Select the Privacy Mode (only if Security Level is set to "Auth Priv"
inline constexpr int SNMP_Manager_User_Empty = 1957;  // !! User string can not be empty
inline constexpr int SNMP_Manager_Auth_Pass_Too_Short = 1960;  // !! Auth Pass string must have at least 8 characters
inline constexpr int SNMP_Manager_Priv_Pass_Too_Short = 1963;  // !! Priv Pass string must have at least 8 characters
inline constexpr int SNMP_Manager_Security_Level_Error = 1965;  // !! Security Level must be selected
inline constexpr int SNMP_Manager_Auth_Mode_Error = 1966;  // !! Auth Mode must be selected
inline constexpr int SNMP_Manager_Priv_Mode_Error = 1967;  // !! Priv Mode must be selected
inline constexpr int SNMP_Manager_Too_Many_Characters = 2332;  // Error!! Too many charaters used for User, AuthPass and PrivPass
inline constexpr int SNMP_Manager_Cancel_Column = 2342;  // Cancel
inline constexpr int SNMP_Manager_Cancel_Column_Hint = 2343;  // Enable/Disable Cancel Data if no answer from Agent

// SNMP agent objects and traps (SNMP_Trap.xml)
inline constexpr int SNMP_Trap_Caption = 2000;  // Set SNMP Access
inline constexpr int SNMP_Trap_Desc = 2001;  // Set SNMP Access
inline constexpr int SNMP_Trap_OK = 2002;  // OK
inline constexpr int SNMP_Trap_Cancel = 2003;  // Cancel
inline constexpr int SNMP_Trap_Delete_Row = 2004;  // Delete Row
inline constexpr int SNMP_Trap_Insert_Row = 2005;  // Insert Row
inline constexpr int SNMP_Trap_Copy_Row = 2006;  // Copy Row
inline constexpr int SNMP_Trap_Paste_Row = 2007;  // Paste Row
inline constexpr int SNMP_Trap_Read_Sheet = 2008;  // SNMP Read
inline constexpr int SNMP_Trap_Write_Sheet = 2009;  // SNMP Write
inline constexpr int SNMP_Trap_OK_Hint = 2010;  // Confirm and save the SNMP Trap List
inline constexpr int SNMP_Trap_Cancel_Hint = 2011;  // Exit without save the SNMP Trap List
inline constexpr int SNMP_Trap_Delete_Hint = 2012;  // Delete the selected Row in the table
inline constexpr int SNMP_Trap_Insert_Hint = 2013;  // Insert a Row in the Table
inline constexpr int SNMP_Trap_Copy_Hint = 2014;  // Copy all Fields of the Selected Row
inline constexpr int SNMP_Trap_Paste_Hint = 2015;  // Paste the Copied Fields in the Selected Row
inline constexpr int SNMP_Trap_Read_Header_N = 2016;  // N
inline constexpr int SNMP_Trap_Read_Enable = 2017;  // Enable
inline constexpr int SNMP_Trap_Read_Community_Name = 2018;  // Community Name
inline constexpr int SNMP_Trap_Read_Type = 2019;  // Type
inline constexpr int SNMP_Trap_Read_On_Change = 2020;  // On Change
inline constexpr int SNMP_Trap_Read_On_Command = 2021;  // On CMD
inline constexpr int SNMP_Trap_Read_On_Timer = 2022;  // On Timer
inline constexpr int SNMP_Trap_Read_Time = 2023;  // Time (ms)
inline constexpr int SNMP_Trap_Read_Position = 2024;  // Position
inline constexpr int SNMP_Trap_Read_Bit = 2025;  // Start Bit
inline constexpr int SNMP_Trap_Read_NumBits = 2026;  // Num Bits/Bytes
inline constexpr int SNMP_Trap_Read_Description = 2027;  // Description
inline constexpr int SNMP_Trap_Read_IP_Address = 2028;  // IP Address
inline constexpr int SNMP_Trap_Read_Mnemonic = 2029;  // Mnemonic
inline constexpr int SNMP_Trap_Write_Header_N = 2030;  // N
inline constexpr int SNMP_Trap_Write_Enable = 2031;  // Enable
inline constexpr int SNMP_Trap_Write_Community_Name = 2032;  // Community Name
inline constexpr int SNMP_Trap_Write_Type = 2033;  // Type
inline constexpr int SNMP_Trap_Write_Position = 2034;  // Position
inline constexpr int SNMP_Trap_Write_Bit = 2035;  // Start Bit
inline constexpr int SNMP_Trap_Write_NumBits = 2036;  // Num Bits/Bytes
inline constexpr int SNMP_Trap_Write_Description = 2037;  // Description
inline constexpr int SNMP_Trap_Write_Mnemonic = 2038;  // Mnemonic
inline constexpr int SNMP_Trap_Read_Enable_Hint = 2039;  // Enable/Disable the Row with the SNMP Trap Request
inline constexpr int SNMP_Trap_Read_Community_Name_Hint = 2040;  // Insert the Community Name for the SNMP Trap (Max 15 characters)
inline constexpr int SNMP_Trap_Read_Type_Hint = 2041;  // Insert the Type of SNMP Trap (Int or String)
inline constexpr int SNMP_Trap_Read_On_Change_Hint = 2042;  // Enable/Disable the possibility to Send the SNMP Trap when a Data Change Value
inline constexpr int SNMP_Trap_Read_On_Command_Hint = 2043;  // Enable/Disable the possibility to Send the SNMP Trap when a Command Arrive
inline constexpr int SNMP_Trap_Read_On_Timer_Hint = 2044;  // Enable/Disable the possibility to Send the SNMP Trap cyclically on Timer
inline constexpr int SNMP_Trap_Read_Time_Hint = 2045;  // Insert the Time in Milliseconds between two SNMP Trap
inline constexpr int SNMP_Trap_Read_Position_Hint = 2046;  // Insert the Position of Array where to Read the data
inline constexpr int SNMP_Trap_Read_Bit_Hint = 2047;  // Insert the Start Bit of Array where to Read the data
inline constexpr int SNMP_Trap_Read_NumBits_Hint = 2048;  // Insert the Number of Bits of SNMP Trap
inline constexpr int SNMP_Trap_Read_Description_Hint = 2049;  // Insert the Description for the SNMP Trap (Max 15 characters)
inline constexpr int SNMP_Trap_Read_IP_Address_Hint = 2050;  // Insert the IP Address destination of SNMP Trap
inline constexpr int SNMP_Trap_Read_Mnemonic_Hint = 2051;  // Insert a Description of SNMP Trap
inline constexpr int SNMP_Trap_Write_Enable_Hint = 2052;  // Enable/Disable the Row with the SNMP Trap Request
inline constexpr int SNMP_Trap_Write_Community_Name_Hint = 2053;  // Insert the Community Name for the SNMP Trap (Max 15 characters)
inline constexpr int SNMP_Trap_Write_Type_Hint = 2054;  // Insert the Type of SNMP Trap (Int or String)
inline constexpr int SNMP_Trap_Write_Position_Hint = 2055;  // Insert the Position of Array where to Write the data
inline constexpr int SNMP_Trap_Write_Bit_Hint = 2056;  // Insert the Start Bit of Array where to Write the data
inline constexpr int SNMP_Trap_Write_NumBits_Hint = 2057;  // Insert the Number of Bits of SNMP Trap
inline constexpr int SNMP_Trap_Write_Description_Hint = 2058;  // Insert the Description for the SNMP Trap (Max 15 characters)
inline constexpr int SNMP_Trap_Write_Mnemonic_Hint = 2059;  // Insert a Description of SNMP Trap
inline constexpr int SNMP_Trap_Error_Row = 2060;  // Error row
inline constexpr int SNMP_Trap_Read_Type_Error = 2061;  // !! [SNMP Read] Type must be selected
inline constexpr int SNMP_Trap_Read_Time_Error = 2062;  // !! [SNMP Read] Time must be between 1 and 1000000000 ms
inline constexpr int SNMP_Trap_Read_Position_Error = 2063;  // !! [SNMP Read] Position must be selected
inline constexpr int SNMP_Trap_Read_Bit_Error = 2064;  // !! [SNMP Read] Start Bit must be selected
inline constexpr int SNMP_Trap_Read_String_Bit_Error = 2065;  // !! [SNMP Read] Start Bit must be 0 if Type is String
inline constexpr int SNMP_Trap_Read_Int_Bits_Error = 2066;  // !! [SNMP Read] Num Bits/Bytes must be between 1 and 32 bits
inline constexpr int SNMP_Trap_Read_String_Bytes_Error = 2067;  // !! [SNMP Read] Num Bits/Bytes must be between 1 and 16 bytes
inline constexpr int SNMP_Trap_Read_IP_Address_Error = 2068;  // !! [SNMP Read] IP Address must be a valid TCP IP Address (Ex. 192.168.1.125)
inline constexpr int SNMP_Trap_Write_Type_Error = 2069;  // !! [SNMP Write] Type must be selected
inline constexpr int SNMP_Trap_Write_Position_Error = 2070;  // !! [SNMP Write] Position must be selected
inline constexpr int SNMP_Trap_Write_Bit_Error = 2071;  // !! [SNMP Write] Start Bit must be selected
inline constexpr int SNMP_Trap_Write_String_Bit_Error = 2072;  // !! [SNMP Write] Start Bit must be 0 if Type is String
inline constexpr int SNMP_Trap_Write_Int_Bits_Error = 2073;  // !! [SNMP Write] Num Bits/Bytes must be between 1 and 32 bits
inline constexpr int SNMP_Trap_Write_String_Bytes_Error = 2074;  // !! [SNMP Write] Num Bits/Bytes must be between 1 and 16 bytes
inline constexpr int SNMP_Trap_Delete_Question = 2075;  // Are you sure to delete the Row number
inline constexpr int SNMP_Trap_Read_Community_Name_Error = 2076;  // !! [SNMP Read] Community Name is not correct (allowed characters are "a".."z", "A".."Z" and "0".."9")
inline constexpr int SNMP_Trap_Read_Description_Error = 2077;  // !! [SNMP Read] Description is not correct (allowed characters are "a".."z", "A".."Z" and "0".."9"). First character must be a letter and must be lowercase
inline constexpr int SNMP_Trap_Write_Community_Name_Error = 2078;  // !! [SNMP Write] Community Name is not correct (allowed characters are "a".."z", "A".."Z" and "0".."9")
inline constexpr int SNMP_Trap_Write_Description_Error = 2079;  // !! [SNMP Write] Descrtiption is not correct (allowed characters are "a".."z", "A".."Z" and "0".."9"). First character must be a letter and must be lowercase
inline constexpr int SNMP_Trap_Descriptions_Differ = 2080;  // Error!! The Descriptions must be all differents
inline constexpr int SNMP_Trap_Read_Conversion = 2081;  // Conversion
inline constexpr int SNMP_Trap_Write_Conversion = 2082;  // Conversion
inline constexpr int SNMP_Trap_Read_Conversion_Hint = 2083;  // Select the Data Conversion from Float to Int
inline constexpr int SNMP_Trap_Write_Conversion_Hint = 2084;  // Select the Data Conversion from Int to Float
inline constexpr int SNMP_Trap_Read_Conversion_Error = 2085;  // !! [SNMP Read] Conversion must be selected
inline constexpr int SNMP_Trap_Write_Conversion_Error = 2086;  // !! [SNMP Write] Conversion must be selected

// J1939 frames received (J1939_Rec_Frames.xml)
inline constexpr int J1939_Rec_Caption = 2400;  // Receive J1939 Frames
inline constexpr int J1939_Rec_Desc = 2401;  // Receive J1939 Frames
inline constexpr int J1939_Rec_OK = 2402;  // OK
inline constexpr int J1939_Rec_Cancel = 2403;  // Cancel
inline constexpr int J1939_Rec_Delete_Row = 2404;  // Delete Row
inline constexpr int J1939_Rec_Insert_Row = 2405;  // Insert Row
inline constexpr int J1939_Rec_Copy_Row = 2406;  // Copy Row
inline constexpr int J1939_Rec_Paste_Row = 2407;  // Paste Row
inline constexpr int J1939_Rec_OK_Hint = 2408;  // Confirm and save the J1939 Receive Frames List
inline constexpr int J1939_Rec_Cancel_Hint = 2409;  // Exit without save the 1939 Receive Frames List
inline constexpr int J1939_Rec_Delete_Hint = 2410;  // Delete the Selected Row in the table
inline constexpr int J1939_Rec_Insert_Hint = 2411;  // Insert a Row in the Table
inline constexpr int J1939_Rec_Copy_Hint = 2412;  // Copy all Fields of the Selected Row
inline constexpr int J1939_Rec_Paste_Hint = 2413;  // Paste the Copied Fields in the Selected Row
inline constexpr int J1939_Rec_Header_N = 2414;  // N
inline constexpr int J1939_Rec_Data_Page = 2415;  // Data Page
inline constexpr int J1939_Rec_PGN = 2416;  // PGN
inline constexpr int J1939_Rec_Source_Address = 2417;  // Source Address
inline constexpr int J1939_Rec_Transport_Protocol = 2418;  // Transport Protocol
inline constexpr int J1939_Rec_Start_Byte = 2419;  // Start Byte
inline constexpr int J1939_Rec_N_Byte = 2420;  // N Byte
inline constexpr int J1939_Rec_Cancel_Data = 2421;  // Cancel Data
inline constexpr int J1939_Rec_On_Request = 2422;  // On Request
inline constexpr int J1939_Rec_Time = 2423;  // Time(ms)
inline constexpr int J1939_Rec_Mnemonic = 2424;  // Mnemonic
inline constexpr int J1939_Rec_Data_Page_Hint = 2425;  // Select the Data Page of J1939 Frame, 0 or 1
inline constexpr int J1939_Rec_PGN_Hint = 2426;  // Insert the PGN of J1939 Frame
inline constexpr int J1939_Rec_Source_Address_Hint = 2427;  // Insert the Source Address of J1939 Frame
inline constexpr int J1939_Rec_Transport_Protocol_Hint = 2428;  // Enable or Disable the Transport Protocol for the J1939 Frame
inline constexpr int J1939_Rec_Start_Byte_Hint = 2429;  // Insert the First byte of J1939 Frame to Capture
inline constexpr int J1939_Rec_N_Byte_Hint = 2430;  // Insert the Number of bytes of J1939 Frame to Capture
inline constexpr int J1939_Rec_Cancel_Data_Hint = 2431;  // Enable or Disable the Possibility to Cancel the Data if TimeOut is Elapsed
inline constexpr int J1939_Rec_On_Request_Hint = 2432;  // Enable or Disable the Possibility to Send the Request for the J1939 Frame
inline constexpr int J1939_Rec_Time_Hint = 2433;  // Insert the Time Between Two Request for the J1939 Frame
inline constexpr int J1939_Rec_Mnemonic_Hint = 2434;  // Insert a description of the CAN Frame
inline constexpr int J1939_Rec_Error_Row = 2435;  // Error in row
inline constexpr int J1939_Rec_Data_Page_Error = 2436;  // !! Data Page must be 0 or 1
inline constexpr int J1939_Rec_PGN_Error = 2437;  // !! PGN must be between 0x0000 and 0xFFFF
inline constexpr int J1939_Rec_Source_Address_Error = 2438;  // !! Source Address must be between 0 and 239
inline constexpr int J1939_Rec_TP_Start_Error = 2439;  // !! Start Byte must be between 0 and 1785
inline constexpr int J1939_Rec_TP_End_Error = 2440;  // !! Start Byte plus Number Bytes must be between 0 and 1785
inline constexpr int J1939_Rec_Start_And_Count_Error = 2441;  // !! Start Byte and Number Bytes must be both compiled
inline constexpr int J1939_Rec_Frame_Start_Error = 2442;  // !! The Start Byte must be between 0 and 7
inline constexpr int J1939_Rec_Frame_Count_Error = 2443;  // !! The Number Bytes must be between 1 and 8
inline constexpr int J1939_Rec_Frame_End_Error = 2444;  // !! The Number Bytes plus Start Byte must be minor of 9
inline constexpr int J1939_Rec_Too_Many_Bytes = 2445;  // Error!! Too many bytes of data, the max number is
inline constexpr int J1939_Rec_Time_Error = 2446;  // !! Time(ms) must be between 2 and 10000000
inline constexpr int J1939_Rec_Delete_Question = 2447;  // Are you sure to delete the Row number

// J1939 frames sent (J1939_Send_Frames.xml)
inline constexpr int J1939_Send_Caption = 2500;  // Transmit J1939 Frames
inline constexpr int J1939_Send_Desc = 2501;  // Transmit J1939 Frames
inline constexpr int J1939_Send_OK = 2502;  // OK
inline constexpr int J1939_Send_Cancel = 2503;  // Cancel
inline constexpr int J1939_Send_Delete_Row = 2504;  // Delete Row
inline constexpr int J1939_Send_Insert_Row = 2505;  // Insert Row
inline constexpr int J1939_Send_Copy_Row = 2506;  // Copy Row
inline constexpr int J1939_Send_Paste_Row = 2507;  // Paste Row
inline constexpr int J1939_Send_OK_Hint = 2508;  // Confirm and save the J1939 Transmit Frames List
inline constexpr int J1939_Send_Cancel_Hint = 2509;  // Exit without save the 1939 Transmit Frames List
inline constexpr int J1939_Send_Delete_Hint = 2510;  // Delete the Selected Row in the table
inline constexpr int J1939_Send_Insert_Hint = 2511;  // Insert a Row in the Table
inline constexpr int J1939_Send_Copy_Hint = 2512;  // Copy all Fields of the Selected Row
inline constexpr int J1939_Send_Paste_Hint = 2513;  // Paste the Copied Fields in the Selected Row
inline constexpr int J1939_Send_Header_N = 2514;  // N
inline constexpr int J1939_Send_Priority = 2515;  // Priority
inline constexpr int J1939_Send_Data_Page = 2516;  // Data Page
inline constexpr int J1939_Send_PGN = 2517;  // PGN
inline constexpr int J1939_Send_Source_Address = 2518;  // Source Address
inline constexpr int J1939_Send_N_Bytes = 2519;  // N Bytes
inline constexpr int J1939_Send_On_Request = 2520;  // Request
inline constexpr int J1939_Send_On_Data_Change = 2521;  // Data Change
inline constexpr int J1939_Send_On_Timer = 2522;  // On Timer
inline constexpr int J1939_Send_Send_Timer = 2523;  // Send Timer
inline constexpr int J1939_Send_Mnemonic = 2524;  // Mnemonic
inline constexpr int J1939_Send_Priority_Hint = 2525;  // Select the Priority of J1939 Frame, from 0 to 7
inline constexpr int J1939_Send_Data_Page_Hint = 2526;  // Select the Data Page of J1939 Frame, 0 or 1
inline constexpr int J1939_Send_PGN_Hint = 2527;  // Insert the PGN of J1939 Frame
inline constexpr int J1939_Send_Source_Address_Hint = 2528;  // Insert the Source Address of J1939 Frame
inline constexpr int J1939_Send_N_Bytes_Hint = 2529;  // Insert the Number of Bytes for the J1939 Frame
inline constexpr int J1939_Send_On_Request_Hint = 2530;  // Enable or Disable the Possibility to Send the J1939 Frame When Arrive a Request Frame
inline constexpr int J1939_Send_On_Data_Change_Hint = 2531;  // Enable or Disable the Possibility to Send the J1939 Frame on Data Change
inline constexpr int J1939_Send_On_Timer_Hint = 2532;  // Enable or Disable the Possibility to Send the J1939 Frame on Timer
inline constexpr int J1939_Send_Send_Timer_Hint = 2533;  // Insert the Time between two J1939 Frame, expressed in milliseconds
inline constexpr int J1939_Send_Mnemonic_Hint = 2534;  // Insert a description of the CAN Frame
inline constexpr int J1939_Send_Error_Row = 2535;  // Error in row
inline constexpr int J1939_Send_Priority_Error = 2536;  // !! Priority must be between 0 and 7
inline constexpr int J1939_Send_Data_Page_Error = 2537;  // !! Data Page must be 0 or 1
inline constexpr int J1939_Send_PGN_Error = 2538;  // !! PGN must be between 0x00000 and 0x1FFFF
inline constexpr int J1939_Send_Source_Address_Error = 2539;  // !! Source Address must be between 0 and 255
inline constexpr int J1939_Send_N_Bytes_Error = 2540;  // !! N Bytes must be between 1 and
inline constexpr int J1939_Send_Too_Many_Bytes = 2541;  // Error!! Too many bytes of data, the max number is
inline constexpr int J1939_Send_Send_Timer_Error = 2542;  // !! Send Timer must be between 1 and 65535 ms
inline constexpr int J1939_Send_Delete_Question = 2543;  // Are you sure to delete the Row number

// mbus/

// scan/

// update/

// exports/

}  // namespace Txt
