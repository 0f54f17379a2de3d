#pragma once

#include <QString>
#include <vector>

// The step buttons of the main window and where each product type puts them.
// Widget-free: the window builds itself from this, and the click dispatch
// names buttons by these values.
enum class Step_Button {
    Btn_New,
    Btn_Open,
    Btn_Info,
    Btn_Opz,
    Btn_Close,
    Btn_Prm_Gen,
    Btn_CreateBin,
    Btn_ScanDecode,
    Btn_ModM_SetAccess,
    Btn_ModTCPM_SetAccess,
    Btn_ModM_BACnet_SetAccess,
    Btn_ModS_BACnet_SetAccess,
    Btn_ModTCPM_BACnet_SetAccess,
    Btn_ModTCPS_BACnet_SetAccess,
    Btn_PROFIBUSs_BACnet_SetAccess,
    Btn_CAN_BACnet_SetAccess,
    Btn_CAN_Rec_Frame,
    Btn_CAN_Rec_Info,
    Btn_CAN_Send_Frame,
    Btn_CAN_Send_Info,
    Btn_CANopen_BACnet_SetAccess,
    Btn_SDO_Server_CANopen,
    Btn_SDO_Client_CANopen,
    Btn_PDO_CANopen,
    Btn_CANopen_EDS,
    Btn_MBus,
    Btn_PROFINET_BACnet_SetAccess,
    Btn_Ethernet_BACnet_SetAccess,
    Btn_DeviceNetM_BACnet_SetAccess,
    Btn_DNet_Net,
    Btn_DNet_Offset,
    Btn_DeviceNetS_BACnet_SetAccess,
    Btn_EtherNetIP_BACnet_SetAccess,
    Btn_J1939_BACnet_SetAccess,
    Btn_J1939_Rec_Frame,
    Btn_J1939_Send_Frame,
    Btn_NMEA_BACnet_SetAccess,
    Btn_NMEA_Rec_Frame,
    Btn_NMEA_Send_Frame,
    Btn_BACnet_Objects_Map,
    Btn_PROFIBUS_GSD,
    Btn_PROFINET_XML,
    Btn_KNX_BACnet_SetAccess,
    Btn_KNX_Access,
    Btn_DMX_BACnet_SetAccess,
    Btn_DMX_Default,
    Btn_SNMP_Manager_BACnet_SetAccess,
    Btn_SNMP_Manager_Access,
    Btn_BACnet_EDE_File,
    Btn_SNMP_Trap,
    Btn_SNMP_MIB,
    Btn_BACnet_BDT_Access,
    Btn_PROFINET_Map,
    Count
};

inline constexpr int Step_Button_Count = static_cast<int>(Step_Button::Count);

// The control name ("Btn_New").
const char* Button_Name(Step_Button b);

// How the button's caption (or, for the three glyph buttons, its hint) is
// found: a text number of the product type, or -1 for a caption that stays
// as designed (Design_Caption).
int Button_Text(Step_Button b, int product_type);
const char* Design_Caption(Step_Button b);
bool Is_Glyph_Button(Step_Button b);  // Info, Options, Close: hint only

// Steps that work without an open project.
bool Needs_Project(Step_Button b);

// Geometry of the step rows, in pixels of the client area.
namespace Main_Geometry {
inline constexpr int Client_Width = 694;
inline constexpr int Column_A = 80;
inline constexpr int Column_B = 258;
inline constexpr int Button_Width = 170;
inline constexpr int Button_Height = 36;
inline constexpr int Step_Label_Left = 16;
inline constexpr int Link_Left = 565;
inline constexpr int Row_Top(int row) { return 112 + 44 * (row - 1); }
inline constexpr int Step_Label_Top(int step) { return 128 + 44 * (step - 1); }
}  // namespace Main_Geometry

struct Layout_Slot {
    Step_Button Button;
    int Row;  // 1..9
    int Column;  // 0 = A, 1 = B
};

struct Main_Layout {
    std::vector<Layout_Slot> Slots;  // every visible step button (not the header buttons)
    int Rows = 0;  // rows in use, the Update row last
    int Step_Labels = 0;  // L_Step_1 .. L_Step_n are shown
    int Client_Height = 0;
    int Separator_Top = 0;  // Shape1
    bool Link_Visible = true;  // L_Varnel
    int Link_Top = 0;
    bool Partner_Logo = false;  // I_Dorvane instead of the link label
    int Logo_Left = 0;
    int Logo_Top = 0;
    bool Scan_Decode = false;  // Btn_ScanDecode beside the project frame
};

// The layout of a product type; an unknown type gets the rows every type has.
Main_Layout Layout_For(int product_type);
// Whether the product type has step rows of its own in the layout table.
bool Has_Step_Layout(int product_type);

// The maker link label L_Varnel: what it shows and what a click opens (the
// maker's page of the edition, asked for with its software code; the partner
// firm's home page for the partner Modbus master; nothing for the partner KNX
// model, whose label is hidden).
QString Link_Label_Caption(int product_type);
QString Link_Label_Address(int product_type, const QString& sw_code);
