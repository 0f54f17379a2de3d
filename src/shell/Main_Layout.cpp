/*
 * Decides which step buttons the main window shows for a product type, where they stand, and what
 * their captions and the link label say. Two constant tables carry the data: Buttons holds the
 * name and texts of each Step_Button, and Layouts holds the rows in which product types differ.
 * Layout_For joins those rows with the common ones and derives the pixel positions from the number
 * of rows. The functions keep no state and create no widgets, so they can be called in any order.
 * A new button needs a row in Buttons at the place of its enum value.
 */
#include "shell/Main_Layout.h"

#include "shell/Product_Types.h"
#include "shell/Text_Ids.h"
#include "shell/Web_Addresses.h"

#include <QUrl>
#include <QUrlQuery>

#include <initializer_list>

namespace {
using B = Step_Button;

// Text is a number in the text table and so follows the chosen language, while Design is fixed
// English. The glyph buttons have an empty Design, since their text is only a hint.
struct Button_Row {
    B Button;
    const char* Name;
    int Text;  // -1: caption as designed
    const char* Design;  // English caption of the form design
};

// Indexed by Step_Button.
constexpr Button_Row Buttons[] = {
    {B::Btn_New, "Btn_New", Txt::Step_New_Configuration, "New Configuration"},
    {B::Btn_Open, "Btn_Open", Txt::Step_Open_Configuration, "Open Configuration"},
    {B::Btn_Info, "Btn_Info", Txt::Step_Information_Hint, ""},
    {B::Btn_Opz, "Btn_Opz", Txt::Step_Options_Hint, ""},
    {B::Btn_Close, "Btn_Close", Txt::Step_Close_Hint, ""},
    {B::Btn_Prm_Gen, "Btn_Prm_Gen", Txt::Step_Set_Communication, "Set Communication"},
    {B::Btn_CreateBin, "Btn_CreateBin", Txt::Step_Update_Device, "Update Device"},
    {B::Btn_ScanDecode, "Btn_ScanDecode", Txt::Step_Scan_Decode, "Scan && Decode"},
    {B::Btn_ModM_SetAccess, "Btn_ModM_SetAccess", Txt::Step_ModM_Modbus_Access, "Set Modbus Access"},
    {B::Btn_ModTCPM_SetAccess, "Btn_ModTCPM_SetAccess", Txt::Step_ModTCPM_Modbus_Access, "Set Modbus Access"},
    {B::Btn_ModM_BACnet_SetAccess, "Btn_ModM_BACnet_SetAccess", Txt::Step_ModM_BACnet_Access, "Set BACnet Access"},
    {B::Btn_ModS_BACnet_SetAccess, "Btn_ModS_BACnet_SetAccess", Txt::Step_ModS_BACnet_Access, "Set BACnet Access"},
    {B::Btn_ModTCPM_BACnet_SetAccess, "Btn_ModTCPM_BACnet_SetAccess", Txt::Step_ModTCPM_BACnet_Access,
     "Set BACnet Access"},
    {B::Btn_ModTCPS_BACnet_SetAccess, "Btn_ModTCPS_BACnet_SetAccess", Txt::Step_ModTCPS_BACnet_Access,
     "Set BACnet Access"},
    {B::Btn_PROFIBUSs_BACnet_SetAccess, "Btn_PROFIBUSs_BACnet_SetAccess", Txt::Step_PROFIBUS_BACnet_Access,
     "Set BACnet Access"},
    {B::Btn_CAN_BACnet_SetAccess, "Btn_CAN_BACnet_SetAccess", Txt::Step_CAN_BACnet_Access, "Set BACnet Access"},
    {B::Btn_CAN_Rec_Frame, "Btn_CAN_Rec_Frame", Txt::Step_CAN_Receive_Frames, "Receive Frames"},
    {B::Btn_CAN_Rec_Info, "Btn_CAN_Rec_Info", Txt::Step_CAN_Receive_Info, "Info Receive"},
    {B::Btn_CAN_Send_Frame, "Btn_CAN_Send_Frame", Txt::Step_CAN_Send_Frames, "Send Frames"},
    {B::Btn_CAN_Send_Info, "Btn_CAN_Send_Info", Txt::Step_CAN_Send_Info, "Info Send"},
    {B::Btn_CANopen_BACnet_SetAccess, "Btn_CANopen_BACnet_SetAccess", Txt::Step_CANopen_BACnet_Access,
     "Set BACnet Access"},
    {B::Btn_SDO_Server_CANopen, "Btn_SDO_Server_CANopen", Txt::Step_CANopen_SDO_Server, "Set SDO Server"},
    {B::Btn_SDO_Client_CANopen, "Btn_SDO_Client_CANopen", Txt::Step_CANopen_SDO_Client, "Set SDO Client"},
    {B::Btn_PDO_CANopen, "Btn_PDO_CANopen", Txt::Step_CANopen_PDO_Access, "Set PDO Access"},
    {B::Btn_CANopen_EDS, "Btn_CANopen_EDS", -1, "CANopen EDS"},
    {B::Btn_MBus, "Btn_MBus", Txt::Step_MBus, "M-Bus"},
    {B::Btn_PROFINET_BACnet_SetAccess, "Btn_PROFINET_BACnet_SetAccess", Txt::Step_PROFINET_BACnet_Access,
     "Set BACnet Access"},
    {B::Btn_Ethernet_BACnet_SetAccess, "Btn_Ethernet_BACnet_SetAccess", Txt::Step_Ethernet_BACnet_Access,
     "Set BACnet Access"},
    {B::Btn_DeviceNetM_BACnet_SetAccess, "Btn_DeviceNetM_BACnet_SetAccess", Txt::Step_DeviceNet_Master_BACnet_Access,
     "Set BACnet Access"},
    {B::Btn_DNet_Net, "Btn_DNet_Net", Txt::Step_DeviceNet_Network, "DeviceNet Network"},
    {B::Btn_DNet_Offset, "Btn_DNet_Offset", Txt::Step_DeviceNet_Offset, "Define Offset"},
    {B::Btn_DeviceNetS_BACnet_SetAccess, "Btn_DeviceNetS_BACnet_SetAccess", Txt::Step_DeviceNet_Slave_BACnet_Access,
     "Set BACnet Access"},
    {B::Btn_EtherNetIP_BACnet_SetAccess, "Btn_EtherNetIP_BACnet_SetAccess", Txt::Step_EtherNetIP_BACnet_Access,
     "Set BACnet Access"},
    {B::Btn_J1939_BACnet_SetAccess, "Btn_J1939_BACnet_SetAccess", Txt::Step_J1939_BACnet_Access, "Set BACnet Access"},
    {B::Btn_J1939_Rec_Frame, "Btn_J1939_Rec_Frame", Txt::Step_J1939_Receive_Frames, "Receive Frames"},
    {B::Btn_J1939_Send_Frame, "Btn_J1939_Send_Frame", Txt::Step_J1939_Send_Frames, "Send Frames"},
    {B::Btn_NMEA_BACnet_SetAccess, "Btn_NMEA_BACnet_SetAccess", Txt::Step_NMEA_BACnet_Access, "Set BACnet Access"},
    {B::Btn_NMEA_Rec_Frame, "Btn_NMEA_Rec_Frame", Txt::Step_NMEA_Receive, "Receive NMEA 2000"},
    {B::Btn_NMEA_Send_Frame, "Btn_NMEA_Send_Frame", Txt::Step_NMEA_Send, "Send NMEA 2000"},
    {B::Btn_BACnet_Objects_Map, "Btn_BACnet_Objects_Map", Txt::Step_Objects_Map, "Objects Map"},
    {B::Btn_PROFIBUS_GSD, "Btn_PROFIBUS_GSD", Txt::Step_PROFIBUS_GSD, "PROFIBUS GSD"},
    {B::Btn_PROFINET_XML, "Btn_PROFINET_XML", Txt::Step_PROFINET_XML, "PROFINET XML"},
    {B::Btn_KNX_BACnet_SetAccess, "Btn_KNX_BACnet_SetAccess", Txt::Step_KNX_BACnet_Access, "Set BACnet Access"},
    {B::Btn_KNX_Access, "Btn_KNX_Access", Txt::Step_KNX_Access, "KNX Access"},
    {B::Btn_DMX_BACnet_SetAccess, "Btn_DMX_BACnet_SetAccess", Txt::Step_DMX_BACnet_Access, "Set BACnet Access"},
    {B::Btn_DMX_Default, "Btn_DMX_Default", Txt::Step_DMX_Default_Value, "DMX Default Value"},
    {B::Btn_SNMP_Manager_BACnet_SetAccess, "Btn_SNMP_Manager_BACnet_SetAccess", Txt::Step_SNMP_Manager_BACnet_Access,
     "Set BACnet Access"},
    {B::Btn_SNMP_Manager_Access, "Btn_SNMP_Manager_Access", Txt::Step_SNMP_Manager_Access, "SNMP Manager "},
    {B::Btn_BACnet_EDE_File, "Btn_BACnet_EDE_File", Txt::Step_BACnet_EDE_File, "BACnet EDE File"},
    {B::Btn_SNMP_Trap, "Btn_SNMP_Trap", Txt::Step_SNMP_Trap_Access, "Set SNMP Access"},
    {B::Btn_SNMP_MIB, "Btn_SNMP_MIB", Txt::Step_SNMP_MIB, "SNMP MIB"},
    {B::Btn_BACnet_BDT_Access, "Btn_BACnet_BDT_Access", Txt::Step_BDT_Access, "Set BDT Access"},
    {B::Btn_PROFINET_Map, "Btn_PROFINET_Map", Txt::Step_PROFINET_Map, "PROFINET Map"},
};
// The array takes its length from its rows, so a Step_Button value added without a row stops the
// build here.
static_assert(std::size(Buttons) == Step_Button_Count);

// The lookups below use the enum value as an index and do not compare the Button field, so a row
// out of place would give one button the name and text of another. As a constant expression the
// check runs during the build and costs nothing later.
constexpr bool Table_In_Order()
{
    for (int i = 0; i < Step_Button_Count; ++i)
        if (static_cast<int>(Buttons[i].Button) != i)
            return false;
    return true;
}
static_assert(Table_In_Order(), "Buttons must follow the order of Step_Button");

// One row of the window: column A, and column B or Count for none.
struct Row {
    // A row written with one button, such as {B::Btn_MBus}, leaves Second at Count and fills
    // column A alone.
    B A;
    B Second = B::Count;
};

// Rows only refers to its elements; they live as long as Layouts because the table is built in
// place with static storage, and a copy of a Type_Layout does not own them. Step_Labels is written
// out by hand and not derived from Rows, so a changed row list calls for a look at it too.
struct Type_Layout {
    Product_Set Types;
    std::initializer_list<Row> Rows;  // rows 3 onwards, before the Update row
    int Step_Labels;
};

// Rows 1 (New, Open), 2 (Set Communication) and the Update row are common.
const Type_Layout Layouts[] = {
    {{PT_BACnet_Modbus_Master},
     {{B::Btn_ModM_SetAccess, B::Btn_ModM_BACnet_SetAccess}, {B::Btn_BACnet_BDT_Access}, {B::Btn_BACnet_EDE_File}},
     6},
    {{PT_MBus_BACnet}, {{B::Btn_MBus}, {B::Btn_BACnet_BDT_Access}, {B::Btn_BACnet_EDE_File}}, 5},
    {{PT_BACnet_Modbus_Slave},
     {{B::Btn_ModS_BACnet_SetAccess}, {B::Btn_BACnet_BDT_Access}, {B::Btn_BACnet_EDE_File}},
     6},
    {{PT_BACnet_ModbusTCP_Master},
     {{B::Btn_ModTCPM_SetAccess, B::Btn_ModTCPM_BACnet_SetAccess}, {B::Btn_BACnet_EDE_File}},
     5},
    {{PT_BACnet_ModbusTCP_Slave}, {{B::Btn_ModTCPS_BACnet_SetAccess}, {B::Btn_BACnet_Objects_Map}}, 5},
    {{PT_BACnet_PROFIBUS_Slave},
     {{B::Btn_PROFIBUSs_BACnet_SetAccess}, {B::Btn_BACnet_Objects_Map}, {B::Btn_PROFIBUS_GSD}},
     6},
    {{PT_BACnet_CAN},
     {{B::Btn_CAN_Rec_Frame, B::Btn_CAN_Rec_Info},
      {B::Btn_CAN_Send_Frame, B::Btn_CAN_Send_Info},
      {B::Btn_CAN_BACnet_SetAccess},
      {B::Btn_BACnet_BDT_Access},
      {B::Btn_BACnet_EDE_File}},
     8},
    {{PT_BACnet_CANopen},
     {{B::Btn_SDO_Server_CANopen},
      {B::Btn_SDO_Client_CANopen},
      {B::Btn_PDO_CANopen},
      {B::Btn_CAN_BACnet_SetAccess},
      {B::Btn_BACnet_BDT_Access},
      {B::Btn_BACnet_Objects_Map, B::Btn_CANopen_EDS}},
     9},
    {{PT_BACnet_PROFINET},
     {{B::Btn_PROFINET_BACnet_SetAccess}, {B::Btn_BACnet_BDT_Access}, {B::Btn_BACnet_EDE_File}, {B::Btn_PROFINET_XML}},
     7},
    {{PT_BACnet_DeviceNet_Master},
     {{B::Btn_DNet_Net, B::Btn_DNet_Offset}, {B::Btn_DeviceNetM_BACnet_SetAccess}, {B::Btn_BACnet_Objects_Map}},
     6},
    {{PT_BACnet_DeviceNet_Slave}, {{B::Btn_DeviceNetS_BACnet_SetAccess}, {B::Btn_BACnet_EDE_File}}, 5},
    {{PT_BACnet_EtherNetIP}, {{B::Btn_EtherNetIP_BACnet_SetAccess}, {B::Btn_BACnet_Objects_Map}}, 5},
    {{PT_BACnet_NMEA2000},
     {{B::Btn_NMEA_Rec_Frame}, {B::Btn_NMEA_Send_Frame}, {B::Btn_NMEA_BACnet_SetAccess}, {B::Btn_BACnet_Objects_Map}},
     7},
    {{PT_BACnet_Ethernet}, {{B::Btn_Ethernet_BACnet_SetAccess}, {B::Btn_BACnet_Objects_Map}}, 5},
    {{PT_BACnet_J1939},
     {{B::Btn_J1939_Rec_Frame},
      {B::Btn_J1939_Send_Frame},
      {B::Btn_J1939_BACnet_SetAccess},
      {B::Btn_BACnet_Objects_Map}},
     7},
    {KNX_Models,
     {{B::Btn_KNX_Access}, {B::Btn_KNX_BACnet_SetAccess, B::Btn_BACnet_BDT_Access}, {B::Btn_BACnet_Objects_Map}},
     6},
    {{PT_BACnet_SNMP},
     {{B::Btn_PROFINET_BACnet_SetAccess}, {B::Btn_SNMP_Trap}, {B::Btn_BACnet_EDE_File}, {B::Btn_SNMP_MIB}},
     7},
    {{PT_BACnet_DMX}, {{B::Btn_DMX_BACnet_SetAccess}, {B::Btn_DMX_Default}, {B::Btn_BACnet_Objects_Map}}, 6},
    {{PT_BACnet_SNMP_Manager},
     {{B::Btn_SNMP_Manager_BACnet_SetAccess}, {B::Btn_SNMP_Manager_Access}, {B::Btn_BACnet_Objects_Map}},
     6},
    {{PT_MBus_BACnet_Customer}, {{B::Btn_MBus}, {B::Btn_BACnet_Objects_Map}}, 5},
    {{PT_wMBus_BACnet_Slave}, {{B::Btn_MBus}, {B::Btn_BACnet_EDE_File}}, 5},
    {{PT_BACnetIP_Slave_MBus_Master}, {{B::Btn_MBus}, {B::Btn_BACnet_BDT_Access}, {B::Btn_BACnet_EDE_File}}, 6},
    {{PT_PROFINET_MBus_Master}, {{B::Btn_MBus}, {B::Btn_PROFINET_XML}, {B::Btn_PROFINET_Map}}, 6},
    {{PT_ModbusTCP_Slave_MBus_Master}, {{B::Btn_MBus}, {B::Btn_PROFINET_Map}}, 5},
    {{PT_BACnet_Modbus_Master_Partner}, {{B::Btn_BACnet_EDE_File}}, 4},
};

// Searches in table order and returns the first entry whose set has the type, so a type listed
// twice would get the earlier one. The pointer leads into the static table and is not to be freed.
// Null means the type has no rows of its own, which Layout_For accepts.
const Type_Layout* Find_Layout(int product_type)
{
    for (const Type_Layout& l : Layouts)
        if (l.Types.Has(product_type))
            return &l;
    return nullptr;
}
}  // namespace

// The range test answers Step_Button::Count and other values that are no button with an empty
// string, so the result is never null.
const char* Button_Name(Step_Button b)
{
    const int i = static_cast<int>(b);
    return i >= 0 && i < Step_Button_Count ? Buttons[i].Name : "";
}

// A result of -1 covers two cases: Btn_CANopen_EDS, whose row holds it, and a value that is no
// button. Only in the first case does Design_Caption have a text to offer.
int Button_Text(Step_Button b, int product_type)
{
    // PT_PROFINET_MBus_Master and PT_ModbusTCP_Slave_MBus_Master share this button in Layouts, and
    // the second one replaces the PROFINET caption of the table with the Modbus one. No other
    // caption depends on product_type.
    if (b == B::Btn_PROFINET_Map && product_type == PT_ModbusTCP_Slave_MBus_Master)
        return Txt::Step_Modbus_Map;
    const int i = static_cast<int>(b);
    return i >= 0 && i < Step_Button_Count ? Buttons[i].Text : -1;
}

// An empty result stands for a glyph button as well as for a value that is no button;
// Is_Glyph_Button tells them apart.
const char* Design_Caption(Step_Button b)
{
    const int i = static_cast<int>(b);
    return i >= 0 && i < Step_Button_Count ? Buttons[i].Design : "";
}

// Layout_For never puts these three into Slots, so the window has to place them by itself.
bool Is_Glyph_Button(Step_Button b) { return b == B::Btn_Info || b == B::Btn_Opz || b == B::Btn_Close; }

// The default makes a new button demand an open project until it is listed here. Set Communication
// and Update Device fall under it too, although each layout shows them.
bool Needs_Project(Step_Button b)
{
    switch (b) {
    case B::Btn_New:
    case B::Btn_Open:
    case B::Btn_Info:
    case B::Btn_Opz:
    case B::Btn_Close:
        return false;
    default:
        return true;
    }
}

// Lets a caller tell a type with an entry from one for which Layout_For falls back to the common
// rows.
bool Has_Step_Layout(int product_type) { return Find_Layout(product_type) != nullptr; }

// Fills Slots from top to bottom, column A before column B, and counts the rows on the way; the
// heights come last because they depend on the final count. PT_BACnet_Modbus_Master has three rows
// of its own, which take 3 to 5, so Update Device lands in row 6. An unknown type has it in row 3.
Main_Layout Layout_For(int product_type)
{
    using namespace Main_Geometry;
    Main_Layout m;
    const Type_Layout* l = Find_Layout(product_type);
    const bool partner_3000 = product_type == PT_BACnet_Modbus_Master_Partner;

    // Row 1: New and Open; the partner Modbus master has no New and its Open takes column A.
    if (partner_3000) {
        m.Slots.push_back({B::Btn_Open, 1, 0});
    } else {
        m.Slots.push_back({B::Btn_New, 1, 0});
        m.Slots.push_back({B::Btn_Open, 1, 1});
    }
    m.Slots.push_back({B::Btn_Prm_Gen, 2, 0});
    int row = 3;
    if (l) {
        for (const Row& r : l->Rows) {
            m.Slots.push_back({r.A, row, 0});
            if (r.Second != B::Count)
                m.Slots.push_back({r.Second, row, 1});
            // Advances once for each row and not for each button, so both columns share one row
            // number.
            ++row;
        }
    }
    // After the loop row is the first free one, which makes it the Update row and the row count at
    // once.
    m.Slots.push_back({B::Btn_CreateBin, row, 0});
    m.Rows = row;
    // A type with an entry shows as many labels as the entry says; without one, each row gets a
    // label.
    m.Step_Labels = l ? l->Step_Labels : row;

    // With six rows Row_Top(6) is 112 + 44 * 5 = 332, which puts the separator at 383 and makes
    // the client area 484 high. Each further row adds 44 to all three.
    const int update_top = Row_Top(row);
    m.Separator_Top = update_top + 51;
    m.Client_Height = update_top + 152;

    // The link label stands at the top of the last visible step label.
    m.Link_Top = Step_Label_Top(m.Step_Labels);
    // The logo replaces the link label. Its place is tied to step 6 and does not follow the row
    // count: the top is 128 + 220 - 38 = 310 and the left edge 565 - 121 = 444.
    if (product_type == PT_BACnet_KNX_Partner) {
        m.Link_Visible = false;
        m.Partner_Logo = true;
        m.Logo_Left = Link_Left - 121;
        m.Logo_Top = Step_Label_Top(6) - 38;
    }
    // Btn_ScanDecode is not part of Slots, so this flag alone says that it is shown. Other types
    // with Btn_MBus in a row, such as PT_MBus_BACnet_Customer, do not get it.
    m.Scan_Decode = product_type == PT_MBus_BACnet || product_type == PT_wMBus_BACnet_Slave;
    return m;
}

// The partner KNX model gets the maker's domain here as well; it is Link_Visible in its layout
// that keeps the label hidden.
QString Link_Label_Caption(int product_type)
{
    return QString::fromLatin1(product_type == PT_BACnet_Modbus_Master_Partner ? Web_Addresses::Partner_Domain
                                                                               : Web_Addresses::Maker_Domain);
}

// An empty result means there is no page to open, so a caller should test for it before using the
// address.
QString Link_Label_Address(int product_type, const QString& sw_code)
{
    switch (product_type) {
    case PT_BACnet_KNX_Partner:
        return {};
    case PT_BACnet_Modbus_Master_Partner:
        return QString::fromLatin1(Web_Addresses::Partner_Home_Page);
    default:
        break;
    }
    // setPath and setQuery replace whatever path and query the home page address carries, so only
    // its scheme and host part matter. A sw_code of "AB1" ends the address with
    // /HOME/default.asp?frompg=AB1.
    QUrl url(QString::fromLatin1(Web_Addresses::Maker_Home_Page));
    url.setPath(QStringLiteral("/HOME/default.asp"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("frompg"), sw_code);
    url.setQuery(query);
    return url.toString();
}
