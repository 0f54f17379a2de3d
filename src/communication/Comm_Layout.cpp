/*
 * Works out where the boxes and rows of the Set Communication dialog stand, as plain numbers
 * without widgets. Two tables, built once on first use, describe the boxes and their rows; a
 * layout is computed from them with the product type, the expanded boxes and the current choices.
 * Boxes are placed downwards from a running position, so the order of the placing calls is the
 * order on screen. The position left after the last box becomes the top of the buttons, and the
 * window is then fitted to the room from it.
 */
#include "communication/Comm_Layout.h"

#include "communication/ParGen_Keys.h"
#include "shell/Product_Types.h"
#include "shell/Text_Ids.h"

#include <algorithm>
#include <vector>

namespace {

using B = Comm_Box;
using K = Row_Kind;

std::vector<Box_Def> Build_Boxes()
{
    // Box_Of indexes the finished table with the enum value, so these rows must stand in the order
    // of Comm_Box, without gaps. A row out of place would give a box another box's name and
    // caption.
    const struct {
        B Id;
        const char* Name;
        int Text;
    } rows[] = {
        {B::BACnet, "GB_BACnet", Txt::Comm_BACnet_Box},
        {B::BACnet_Serial, "GB_BACnet_Serial", Txt::Comm_MSTP_Box},
        {B::BACnet_Type, "GB_BACnet_Type", Txt::Comm_BACnet_Type_Box},
        {B::Modbus_Master, "GB_Modbus_Master", Txt::Comm_Modbus_Master_Box},
        {B::Modbus_Slave, "GB_Modbus_Slave", Txt::Comm_Modbus_Slave_Box},
        {B::Modbus_TCP_Master, "GB_Modbus_TCP_Master", Txt::Comm_Modbus_TCP_Master_Box},
        {B::Modbus_TCP_Slave, "GB_Modbus_TCP_Slave", Txt::Comm_Modbus_TCP_Slave_Box},
        {B::DNET_Master, "GB_DNET_Master", Txt::Comm_DNET_Master_Box},
        {B::PROFIBUS_Slave, "GB_PROFIBUS_Slave", Txt::Comm_PROFIBUS_Slave_Box},
        {B::CAN, "GB_CAN", Txt::Comm_CAN_Box},
        {B::CANopen, "GB_CANopen", Txt::Comm_CANopen_Box},
        {B::PROFINET, "GB_PROFINET", Txt::Comm_PROFINET_Box},
        {B::DNET_Slave, "GB_DNET_Slave", Txt::Comm_DNET_Slave_Box},
        {B::EtherNetIP, "GB_EtherNetIP", Txt::Comm_EtherNetIP_Box},
        {B::J1939, "GB_J1939", Txt::Comm_J1939_Box},
        {B::NMEA2000, "GB_NMEA2000", Txt::Comm_NMEA2000_Box},
        {B::Ethernet, "GB_Ethernet", Txt::Comm_Ethernet_Box},
        {B::MBus, "GB_MBus", Txt::Comm_MBus_Box},
        {B::KNX, "GB_KNX", Txt::Comm_KNX_Box},
        {B::DMX, "GB_DMX", Txt::Comm_DMX_Box},
        {B::SNMP_Manager, "GB_SNMP_Manager", Txt::Comm_SNMP_Manager_Box},
        {B::wMBus, "GB_wMBus", Txt::Comm_wMBus_Box},
        {B::Sel_Dev_Wire_Present, "GB_Sel_Dev_Wire_Present", Txt::Comm_Select_Device_Box},
        {B::SNMP, "GB_SNMP", -1},
        {B::Eth2, "GB_Eth2", Txt::Comm_Eth2_Box},
    };
    std::vector<Box_Def> boxes;
    // A text of -1 means the caption is not in the language texts; the fixed caption is stored
    // instead, and is empty for the other boxes.
    for (const auto& r : rows)
        boxes.push_back({r.Id, QString::fromLatin1(r.Name), r.Text, r.Text < 0 ? QStringLiteral(" SNMP ") : QString()});
    return boxes;
}

// The four octet edits of an address row, from a pattern with %N.
QStringList Octet_Edits(const QString& pattern)
{
    // The pattern is copied for each octet because replace changes the string it is called on. The
    // number may stand inside the name: "E_IP%N_SNMP_Manager" gives E_IP1_SNMP_Manager to
    // E_IP4_SNMP_Manager.
    QStringList l;
    for (int n = 1; n <= 4; ++n)
        l << QString(pattern).replace(QLatin1String("%N"), QString::number(n));
    return l;
}

// Collects the row table. Box is the box that the following rows belong to, so it has to be set
// before the first row of each box is added.
struct Row_Builder {
    std::vector<Row_Def> Rows;
    B Box = B::BACnet;

    void Row(K kind, int text, const QStringList& controls, int top, const char* fixed = "")
    {
        // The row takes the name of its first control as its Id, which is the name the hidden and
        // moved lists use. The control list must therefore not be empty, and an address row is
        // known by its first octet, such as E_IP1.
        Rows.push_back({Box, controls.first(), kind, text, QString::fromLatin1(fixed), controls, top, {}});
    }
    void Row(K kind, int text, const char* control, int top, const char* fixed = "")
    {
        Row(kind, text, QStringList{QString::fromLatin1(control)}, top, fixed);
    }
    // A row whose label or check boxes take more than one text: the first
    // is the label's, the others follow in More_Texts.
    void Row(K kind, const QList<int>& texts, const QStringList& controls, int top)
    {
        Rows.push_back({Box, controls.first(), kind, texts.first(), QString(), controls, top, texts.mid(1)});
    }
    // IP address, mask and gateway rows at 43, 98 and 134, with the texts of
    // their labels (-1: the fixed label).
    void Address(const char* pattern_ip, const char* pattern_sm, const char* gateway_box, const char* pattern_gat,
                 int ip_text, int sm_text, int gat_text, const char* fixed_ip = "", const char* fixed_sm = "",
                 const char* fixed_gat = "")
    {
        Row(K::Address, ip_text, Octet_Edits(QLatin1String(pattern_ip)), 43, fixed_ip);
        Row(K::Address, sm_text, Octet_Edits(QLatin1String(pattern_sm)), 98, fixed_sm);
        // The check box comes first in the list, so a gateway row has five controls and its Id is
        // the check box, such as CB_EN_GAT.
        Row(K::Gateway, gat_text, QStringList{QLatin1String(gateway_box)} + Octet_Edits(QLatin1String(pattern_gat)),
            134, fixed_gat);
    }
};

// Tops are measured inside the box, as the form holds them before any row is hidden or moved. The
// order of the rows here is the order in which a placed box lists them, which need not be from top
// to bottom.
std::vector<Row_Def> Build_Rows()
{
    Row_Builder r;
    r.Box = B::BACnet;
    r.Address("E_IP%N", "E_SM%N", "CB_EN_GAT", "E_GAT%N", Txt::Comm_BACnet_IP_Address, Txt::Comm_BACnet_Subnet_Mask,
              Txt::Comm_BACnet_Gateway);
    r.Row(K::Edit, Txt::Comm_BACnet_Port, "E_PORT", 188);
    r.Row(K::Long_Edit, Txt::Comm_BACnet_Device_Name, "E_BACnet_Name_Station", 242);
    r.Row(K::Edit, Txt::Comm_BACnet_Device_Id, "E_BACnet_Dev_Ide", 276);
    r.Row(K::Check, Txt::Comm_BACnet_Desc_Limit, "CB_BACnet_IP_Desc_Limit", 313);
    r.Row(K::Check, Txt::Comm_BACnet_Enable_BBMD, "CB_BACnet_IP_EN_BBMD", 347);
    r.Row(K::Check, Txt::Comm_BACnet_Accept_FDR, "CB_BACnet_IP_EN_FDR", 381);

    r.Box = B::BACnet_Serial;
    r.Row(K::Combo, Txt::Comm_MSTP_Baudrate, "CB_BACnet_Ser_Baud", 21);
    r.Row(K::Combo, Txt::Comm_MSTP_Parity, "CB_BACnet_Ser_Parity", 55);
    r.Row(K::Long_Edit, Txt::Comm_MSTP_Device_Name, "E_BACnet_Ser_Name_Station", 111);
    r.Row(K::Edit, Txt::Comm_MSTP_MAC_Address, "E_BACnet_Ser_ID", 145);
    r.Row(K::Edit, Txt::Comm_MSTP_Max_Master, "E_BACnet_Ser_MaxMaster", 179);
    r.Row(K::Edit, Txt::Comm_MSTP_Max_Info_Frames, "E_BACnet_Ser_MaxInfoFrames", 213);
    r.Row(K::Edit, Txt::Comm_MSTP_Device_Instance, "E_BACnet_Ser_Dev_Ide", 247);
    r.Row(K::Edit, Txt::Comm_MSTP_Network, "E_BACnet_Ser_Network", 281);
    r.Row(K::Check, Txt::Comm_MSTP_Desc_Limit, "CB_BACnet_MSTP_Desc_Limit", 318);

    r.Box = B::BACnet_Type;
    r.Row(K::Combo, Txt::Comm_BACnet_Type, "CB_BACnet_Type", 21);

    r.Box = B::Eth2;
    r.Address("E_Eth2_IP%N", "E_Eth2_SM%N", "CB_Eth2_GAT", "E_Eth2_GAT%N", Txt::Comm_Eth2_IP_Address,
              Txt::Comm_Eth2_Subnet_Mask, Txt::Comm_Eth2_Gateway);

    r.Box = B::Modbus_Master;
    r.Row(K::Combo, Txt::Comm_Modbus_Master_Serial, "CB_Serial_Modbus_Master", 21);
    r.Row(K::Combo, Txt::Comm_Modbus_Master_Baudrate, "CB_Baud_Modbus_Master", 55);
    r.Row(K::Combo, Txt::Comm_Modbus_Master_Parity, "CB_Par_Modbus_Master", 89);
    r.Row(K::Combo, Txt::Comm_Modbus_Master_Stop_Bits, "CB_StopBits_Modbus_Master", 123);
    r.Row(K::Edit, Txt::Comm_Modbus_Master_Timeout, "E_TO_Modbus_Master", 157);
    r.Row(K::Edit, Txt::Comm_Modbus_Master_Cyclic_Delay, "E_CD_Modbus_Master", 191);
    r.Row(K::Check, Txt::Comm_Modbus_Master_Slaves_Present, "CB_Modbus_Master_Slaves_Present", 228);
    r.Row(K::Edit, Txt::Comm_Modbus_Master_Array_Pos, "E_Modbus_Master_Array_Pos", 259);

    r.Box = B::Modbus_Slave;
    r.Row(K::Combo, Txt::Comm_Modbus_Slave_Serial, "CB_Serial_Modbus_Slave", 21);
    r.Row(K::Combo, Txt::Comm_Modbus_Slave_Baudrate, "CB_Baud_Modbus_Slave", 55);
    r.Row(K::Combo, Txt::Comm_Modbus_Slave_Parity, "CB_Par_Modbus_Slave", 89);
    r.Row(K::Edit, Txt::Comm_Modbus_Slave_Id, "E_ID_Modbus_Slave", 123);

    r.Box = B::Modbus_TCP_Master;
    r.Address("E_Modbus_TCP_Master_IP%N", "E_Modbus_TCP_Master_SM%N", "CB_Modbus_TCP_Master_GAT_En",
              "E_Modbus_TCP_Master_GAT%N", Txt::Comm_Modbus_TCP_Master_IP_Address,
              Txt::Comm_Modbus_TCP_Master_Subnet_Mask, Txt::Comm_Modbus_TCP_Master_Gateway);
    r.Row(K::Edit, Txt::Comm_Modbus_TCP_Master_Timeout, "E_TO_Modbus_TCP_Master", 188);
    r.Row(K::Edit, Txt::Comm_Modbus_TCP_Master_Cyclic_Delay, "E_CD_Modbus_TCP_Master", 222);
    r.Row(K::Edit, -1, "E_Port_Modbus_TCP_Master", 258, "Port");

    r.Box = B::Modbus_TCP_Slave;
    r.Address("E_Modbus_TCP_Slave_IP%N", "E_Modbus_TCP_Slave_SM%N", "CB_Modbus_TCP_Slave_GAT_En",
              "E_Modbus_TCP_Slave_GAT%N", -1, -1, -1, "IP ADDRESS", "SUBNET Mask", "GATEWAY");
    r.Row(K::Edit, Txt::Comm_Modbus_TCP_Slave_Port, "E_Port_Modbus_TCP_Slave", 188);

    r.Box = B::PROFIBUS_Slave;
    r.Row(K::Edit, Txt::Comm_PROFIBUS_Slave_Id, "E_ID_DEV_PROFI_Slave", 21);
    r.Row(K::Combo, Txt::Comm_PROFIBUS_Slave_Baudrate, "CB_Baud_PROFI_Slave", 55);
    r.Row(K::Edit, Txt::Comm_PROFIBUS_Slave_Bytes_In, "E_B_IN_PROFI_Slave", 89);
    r.Row(K::Edit, Txt::Comm_PROFIBUS_Slave_Bytes_Out, "E_B_OUT_PROFI_Slave", 123);

    r.Box = B::CAN;
    r.Row(K::Combo, Txt::Comm_CAN_Baudrate, "CAN_Baud", 21);

    r.Box = B::CANopen;
    r.Row(K::Edit, Txt::Comm_CANopen_Id, "E_ID_CANopen", 21);
    r.Row(K::Combo, Txt::Comm_CANopen_Baudrate, "CB_Baud_CANopen", 55);
    r.Row(K::Check, Txt::Comm_CANopen_Set_Operational, "CB_Set_Ope_CANopen", 92);
    r.Row(K::Check_Edit, Txt::Comm_CANopen_Network_Start_Delay, QStringList{"CB_Net_Ope_CANopen", "E_NO_Delay_CANopen"},
          124);
    r.Row(K::Edit, Txt::Comm_CANopen_SDO_Timeout, "E_SDO_TO_CANopen", 157);

    r.Box = B::PROFINET;
    r.Address("E_PROFINET_IP%N", "E_PROFINET_SM%N", "CB_PROFINET_En_Gat", "E_PROFINET_GAT%N",
              Txt::Comm_PROFINET_IP_Address, Txt::Comm_PROFINET_Subnet_Mask, Txt::Comm_PROFINET_Gateway);
    r.Row(K::Edit, Txt::Comm_PROFINET_Port, "E_PORT_PROFINET", 188);
    r.Row(K::Long_Edit, Txt::Comm_PROFINET_Name_Of_Station, "E_PROFINET_Name", 242);
    r.Row(K::Edit, Txt::Comm_PROFINET_Bytes_In, "E_B_IN_PROFINET", 276);
    r.Row(K::Edit, Txt::Comm_PROFINET_Bytes_Out, "E_B_OUT_PROFINET", 310);
    // Stands at 279, over the input bytes at 276, so the two cannot be shown together. Each
    // product type with this box hides one of them, through PROFINET_MBus_Hidden or
    // BACnet_PROFINET_Hidden.
    r.Row(K::Check, Txt::Comm_PROFINET_Auto_Calc_Bytes, "CB_PROFINET_Auto_Calc_Bytes", 279);

    r.Box = B::DNET_Master;
    r.Row(K::Edit, Txt::Comm_DNET_Master_Id, "E_ID_DNET_Master", 21);
    r.Row(K::Combo, Txt::Comm_DNET_Master_Baudrate, "CB_Baud_DNET_Master", 55);

    r.Box = B::DNET_Slave;
    r.Row(K::Edit, Txt::Comm_DNET_Slave_Id, "E_ID_DNET_Slave", 21);
    r.Row(K::Combo, Txt::Comm_DNET_Slave_Baudrate, "CB_Baud_DNET_Slave", 55);
    r.Row(K::Edit, Txt::Comm_DNET_Slave_Bytes_In, "E_NB_IN_DNET_Slave", 89);
    r.Row(K::Edit, Txt::Comm_DNET_Slave_Bytes_Out, "E_NB_OUT_DNET_Slave", 123);

    r.Box = B::EtherNetIP;
    r.Address("E_EtherNetIP_IP%N", "E_EtherNetIP_SM%N", "CB_EtherNetIP_GAT_En", "E_EtherNetIP_GAT%N",
              Txt::Comm_EtherNetIP_IP_Address, Txt::Comm_EtherNetIP_Subnet_Mask, Txt::Comm_EtherNetIP_Gateway);
    r.Row(K::Edit, Txt::Comm_EtherNetIP_Port, "E_Port_EtherNetIP", 188);
    r.Row(K::Edit, Txt::Comm_EtherNetIP_Bytes_In, "E_B_IN_EtherNetIP", 222);
    r.Row(K::Edit, Txt::Comm_EtherNetIP_Bytes_Out, "E_B_OUT_EtherNetIP", 256);

    r.Box = B::J1939;
    r.Row(K::Combo, Txt::Comm_J1939_Baudrate, "CB_Baud_J1939", 21);
    r.Row(K::Edit, Txt::Comm_J1939_Timeout, "E_TO_J1939", 55);
    r.Row(K::Check, Txt::Comm_J1939_Peer_To_Peer, "CB_En_Peer_J1939", 92);

    r.Box = B::NMEA2000;
    r.Row(K::Combo, Txt::Comm_NMEA2000_Baudrate, "CB_Baud_NMEA2000", 21);
    r.Row(K::Edit, Txt::Comm_NMEA2000_Timeout, "E_TO_NMEA2000", 55);
    r.Row(K::Check, Txt::Comm_NMEA2000_Peer_To_Peer, "CB_En_Peer_NMEA2000", 92);

    r.Box = B::Ethernet;
    r.Row(K::Edit, Txt::Comm_Ethernet_Port, "E_Port_Ethernet", 21);

    r.Box = B::MBus;
    r.Row(K::Combo, Txt::Comm_MBus_Baudrate, "CB_Baud_Mbus", 21);
    r.Row(K::Combo, Txt::Comm_MBus_Parity, "CB_Parity_Mbus", 55);
    r.Row(K::Edit, Txt::Comm_MBus_Cyclic_Delay, "E_CD_Mbus", 89);
    // This row at 142 overlaps the wait row at 124 and the idle row at 158. MBus_Rows shows either
    // this one or those two, never both.
    r.Row(K::Two_Line_Edit, {Txt::Comm_MBus_Node_State, Txt::Comm_MBus_Node_State_End}, {"E_NSE_MBus"}, 142);
    r.Row(K::Check_Edit, Txt::Comm_MBus_Wait_Answer, QStringList{"CB_MBus_WaitAnswer", "E_MBus_WaitAnswer"}, 124);
    r.Row(K::Check_Edit, Txt::Comm_MBus_Idle_Time, QStringList{"CB_MBus_IdleTime", "E_MBus_IdleTime"}, 158);
    r.Row(K::Check_Combo, Txt::Comm_MBus_Fix_C_Field, QStringList{"CB_MBus_Fix_CField", "CB_MBus_Fix_CField_Val"}, 245);
    r.Row(K::Edit, Txt::Comm_MBus_Ext_Timeout, "E_MBus_Ext_TimeOut", 278);
    r.Row(K::Check, Txt::Comm_Reset_Every_24h, "CB_Ethernet_Reset_24h", 315);

    r.Box = B::KNX;
    r.Row(K::Combo, -1, "CB_KNX_Type", 21, "Type");
    r.Row(K::Edit, Txt::Comm_KNX_Id, "E_ID_DEV_KNX", 55);
    r.Row(K::Edit, Txt::Comm_KNX_Delay, "E_KNX_Delay_Packets", 89);

    r.Box = B::DMX;
    r.Row(K::Combo, Txt::Comm_DMX_Direction, "CB_DMX_DMX", 21);
    r.Row(K::Edit, Txt::Comm_DMX_Channels, "E_DMX_Num_Channel", 55);

    r.Box = B::SNMP_Manager;
    r.Address("E_IP%N_SNMP_Manager", "E_SM%N_SNMP_Manager", "CB_SNMP_Manager_En_GAT", "E_GAT%N_SNMP_Manager",
              Txt::Comm_SNMP_Manager_IP_Address, Txt::Comm_SNMP_Manager_Subnet_Mask, Txt::Comm_SNMP_Manager_Gateway);

    r.Box = B::wMBus;
    r.Row(K::Combo, Txt::Comm_wMBus_Mode, "CB_wMBus_Mode", 21);
    r.Row(K::Combo, Txt::Comm_wMBus_Radio_Channel, "CB_wMBus_Radio_Channel", 55);

    r.Box = B::Sel_Dev_Wire_Present;
    r.Row(K::Combo, Txt::Comm_MBus_On_Wire, "CB_SD_Wire_Present_MBus", 21);

    r.Box = B::SNMP;
    r.Row(K::Long_Edit, -1, "E_SNMP_Name_of_Station", 43, "Name of Station");
    r.Row(K::Long_Edit, -1, "E_SNMP_Contact", 77, "Contact");
    r.Row(K::Long_Edit, -1, "E_SNMP_Location", 111, "Location");
    r.Row(K::Versions,
          {Txt::Comm_SNMP_Version, Txt::Comm_SNMP_Version_1, Txt::Comm_SNMP_Version_2, Txt::Comm_SNMP_Version_3},
          QStringList{"CB_PROFI_SNMP_Ver1", "CB_PROFI_SNMP_Ver2", "CB_PROFI_SNMP_Ver3"}, 147);
    r.Row(K::Long_Edit, Txt::Comm_SNMP_User, "E_PROFI_SNMP_User", 179);
    r.Row(K::Combo, Txt::Comm_SNMP_Security_Level, "CB_PROFI_SNMP_Secure_Lev", 213);
    r.Row(K::Long_Edit, Txt::Comm_SNMP_Auth_Pass, "E_PROFI_SNMP_Auth_Pass", 247);
    r.Row(K::Combo, Txt::Comm_SNMP_Auth_Mode, "CB_PROFI_SNMP_Auth_Mode", 281);
    r.Row(K::Long_Edit, Txt::Comm_SNMP_Priv_Pass, "E_PROFI_SNMP_Priv_Pass", 315);
    r.Row(K::Combo, Txt::Comm_SNMP_Priv_Mode, "CB_PROFI_SNMP_Priv_Mode", 349);
    return r.Rows;
}

// The reference points into the table of Comm_Rows, which lives until the program ends, so it can
// be kept in a Row_Place. An unknown Id is a mistake in the lists of this code and ends the
// program through qFatal, hence no return after it.
const Row_Def& Row_By_Id(const QString& id)
{
    for (const Row_Def& r : Comm_Rows())
        if (r.Id == id)
            return r;
    qFatal("no such row in the Set Communication dialog");
}

// Places boxes one under the other and keeps the running position.
struct Stacker {
    int Product_Type;
    const Layout_State& State;
    Comm_Layout Result;
    // Top of the first box; Place moves it on after each box.
    int Y = 70;

    // Places the box with the given rows; the expanded height is that of
    // the bottom of the row named by height_row + 15, or a fixed height.
    Box_Place& Place(B box, QList<Row_Place> rows, int expanded_height)
    {
        const bool expanded = State.Expanded[int(box)];
        // A collapsed box is 26 high and carries no rows, whatever height and rows were passed.
        // The callers can thus pass the expanded form without looking at the state.
        Box_Place p{box,
                    Y,
                    expanded ? expanded_height : 26,
                    expanded,
                    Box_Of(box).Caption_Text,
                    expanded ? rows : QList<Row_Place>{}};
        Result.Boxes.append(p);
        // Leaves 6 between boxes: a collapsed box at 70 ends at 96 and the next one starts at 102.
        Y = p.Top + p.Height + 6;
        // The reference is into the list of boxes and holds only until the next box is appended,
        // so a caller that changes the box must do so before placing another.
        return Result.Boxes.last();
    }

    // Rows of the box as the form holds them, with a few left out or moved.
    static QList<Row_Place> Rows(B box, const QStringList& hidden = {}, const QList<Row_Place>& moved = {})
    {
        // A row named in both lists is left out, since hidden is looked at first. Hiding a row
        // does not close the gap it leaves; the rows below it keep their tops unless moved names
        // them too.
        QList<Row_Place> rows;
        for (const Row_Def& r : Comm_Rows()) {
            if (r.Box != box || hidden.contains(r.Id))
                continue;
            int top = r.Top;
            for (const Row_Place& m : moved)
                if (m.Row->Id == r.Id)
                    top = m.Top;
            // The pointer goes to the shared table and only the top is the layout's own, so moving
            // a row for one product type leaves the table as it is for the others.
            rows.append({&r, top});
        }
        return rows;
    }

    // Takes the lowest bottom of all rows, because the last in the list may not be the lowest: in
    // the PROFINET box the automatic count at 279 follows the output bytes at 310. Those end at
    // 331, giving a height of 346. An empty list gives 15.
    static int Bottom_Plus_15(const QList<Row_Place>& rows)
    {
        int bottom = 0;
        for (const Row_Place& r : rows)
            bottom = std::max(bottom, Row_Bottom(*r.Row, r.Top));
        return bottom + 15;
    }

    // The height is worked out from the rows actually shown, after hiding and moving, so a hidden
    // bottom row makes the box shorter.
    Box_Place& Place_Fitted(B box, const QList<Row_Place>& rows) { return Place(box, rows, Bottom_Plus_15(rows)); }
};

Row_Place Moved(const char* id, int top) { return {&Row_By_Id(QLatin1String(id)), top}; }

// Hidden when the BACnet box serves only as the update address, leaving the address, mask and
// gateway rows. A row added to that box below the gateway has to be named here too, or it would
// show up in the update box.
const QStringList BACnet_Rows_After_Gateway = {"E_PORT",
                                               "E_BACnet_Name_Station",
                                               "E_BACnet_Dev_Ide",
                                               "CB_BACnet_IP_Desc_Limit",
                                               "CB_BACnet_IP_EN_BBMD",
                                               "CB_BACnet_IP_EN_FDR"};

void BACnet_Boxes(Stacker& s, int pt, int selector)
{
    // Only 0 selects the BACnet/IP box; any other selector, 2 included, takes the serial branch
    // below.
    const bool ip = selector == 0;
    // This type and the next have no type box, and the selector is ignored for them. Here the
    // limit row at 313 becomes the last one, so the box is 313 + 17 + 15 = 345 high.
    if (pt == PT_BACnet_DeviceNet_Master) {
        s.Place_Fitted(B::BACnet, Stacker::Rows(B::BACnet, {"CB_BACnet_IP_EN_BBMD", "CB_BACnet_IP_EN_FDR"}));
        return;
    }
    if (pt == PT_BACnetIP_Slave_MBus_Master) {
        // With the limit row gone, the two rows below it each move up by 34 to fill its place, and
        // the box ends up 347 + 17 + 15 = 379 high.
        s.Place_Fitted(B::BACnet,
                       Stacker::Rows(B::BACnet, {"CB_BACnet_IP_Desc_Limit"},
                                     {Moved("CB_BACnet_IP_EN_BBMD", 313), Moved("CB_BACnet_IP_EN_FDR", 347)}));
        return;
    }
    s.Place(B::BACnet_Type, Stacker::Rows(B::BACnet_Type), s.State.Type_Box_Height);
    if (ip) {
        // The rows hidden here are the lowest of the box, so nothing has to move: the height is
        // 413 with both, 379 without the FDR row and 345 without either.
        QStringList hidden;
        if (Is_Wired_MBus_BACnet(pt))
            hidden = {"CB_BACnet_IP_EN_FDR"};
        else if (pt == PT_BACnet_DeviceNet_Slave)
            hidden = {"CB_BACnet_IP_EN_BBMD", "CB_BACnet_IP_EN_FDR"};
        s.Place_Fitted(B::BACnet, Stacker::Rows(B::BACnet, hidden));
        return;
    }
    s.Place_Fitted(B::BACnet_Serial, Stacker::Rows(B::BACnet_Serial));
    if (!MSTP_Keeps_Update_Address(pt))
        return;
    // The BACnet box is used a second way, as the address for updates next to the serial settings.
    // It keeps its Id, so it shares its expanded state with the BACnet/IP form of the box, and
    // only the caption of this placement is replaced.
    Box_Place& update = s.Place_Fitted(B::BACnet, Stacker::Rows(B::BACnet, BACnet_Rows_After_Gateway));
    update.Caption_Text = Txt::Comm_Update_Box;
}

// The M-Bus box's rows by product type.
QList<Row_Place> MBus_Rows(int pt)
{
    // Keeps the wait and idle rows at their own tops, so the box ends with the idle row: 158 + 21
    // + 15 = 194.
    if (Is_Template_MBus_Master(pt))
        return Stacker::Rows(B::MBus,
                             {"E_NSE_MBus", "CB_MBus_Fix_CField", "E_MBus_Ext_TimeOut", "CB_Ethernet_Reset_24h"});
    // The C field row moves up from 245 to 177, under the node state row, as the rows between are
    // hidden. The box is then 177 + 22 + 15 = 214 high.
    if (pt == PT_wMBus_BACnet_Slave)
        return Stacker::Rows(B::MBus,
                             {"CB_MBus_WaitAnswer", "CB_MBus_IdleTime", "E_MBus_Ext_TimeOut", "CB_Ethernet_Reset_24h"},
                             {Moved("CB_MBus_Fix_CField", 177)});
    // The three lowest rows all move up by 68 or less to close the gap left by the hidden ones;
    // the reset row at 247 gives a height of 279.
    return Stacker::Rows(
        B::MBus, {"CB_MBus_WaitAnswer", "CB_MBus_IdleTime"},
        {Moved("CB_MBus_Fix_CField", 177), Moved("E_MBus_Ext_TimeOut", 210), Moved("CB_Ethernet_Reset_24h", 247)});
}

QList<Row_Place> SNMP_Rows(const Layout_Choices& c)
{
    // Each further choice shows more rows at the bottom, so no row has to move. The height is 179
    // without version 3, 250 at level 0, 318 at level 1 and 386 at other levels. The security
    // level counts only when version 3 is chosen.
    QStringList hidden;
    if (!c.SNMP_V3)
        hidden = {"E_PROFI_SNMP_User",       "CB_PROFI_SNMP_Secure_Lev", "E_PROFI_SNMP_Auth_Pass",
                  "CB_PROFI_SNMP_Auth_Mode", "E_PROFI_SNMP_Priv_Pass",   "CB_PROFI_SNMP_Priv_Mode"};
    else if (c.Security_Level == 0)
        hidden = {"E_PROFI_SNMP_Auth_Pass", "CB_PROFI_SNMP_Auth_Mode", "E_PROFI_SNMP_Priv_Pass",
                  "CB_PROFI_SNMP_Priv_Mode"};
    else if (c.Security_Level == 1)
        hidden = {"E_PROFI_SNMP_Priv_Pass", "CB_PROFI_SNMP_Priv_Mode"};
    return Stacker::Rows(B::SNMP, hidden);
}

const QStringList PROFINET_MBus_Hidden = {"E_B_IN_PROFINET"};
const QStringList BACnet_PROFINET_Hidden = {"CB_PROFINET_Auto_Calc_Bytes"};

// Adds the field-network boxes below whatever BACnet_Boxes placed, so it has to run after it.
void Protocol_Boxes(Stacker& s, int pt, const Layout_Choices& c)
{
    switch (pt) {
    case PT_BACnet_Modbus_Master:
        s.Place_Fitted(B::Modbus_Master, Stacker::Rows(B::Modbus_Master));
        break;
    case PT_MBus_BACnet:
    case PT_MBus_BACnet_Customer:
        s.Place_Fitted(B::MBus, MBus_Rows(pt));
        // The second Ethernet box comes with selector value 2 only, below the M-Bus box, while
        // BACnet_Boxes has placed the serial box for the same value.
        if (c.BACnet_Type == 2)
            s.Place_Fitted(B::Eth2, Stacker::Rows(B::Eth2));
        break;
    case PT_BACnet_Modbus_Slave:
        // The fixed heights in this switch equal what Place_Fitted would give: here the last row
        // at 123 makes 123 + 21 + 15 = 159. They do not follow the row table, so a row added or
        // moved in such a box needs its number changed as well.
        s.Place(B::Modbus_Slave, Stacker::Rows(B::Modbus_Slave), 159);
        break;
    case PT_BACnet_ModbusTCP_Master:
        // The port row is the lowest, so leaving it out shortens the box to 222 + 21 + 15 = 258.
        s.Place_Fitted(B::Modbus_TCP_Master, Stacker::Rows(B::Modbus_TCP_Master, {"E_Port_Modbus_TCP_Master"}));
        break;
    case PT_BACnet_ModbusTCP_Slave:
        s.Place_Fitted(B::Modbus_TCP_Slave, Stacker::Rows(B::Modbus_TCP_Slave));
        break;
    case PT_BACnet_PROFIBUS_Slave:
        s.Place(B::PROFIBUS_Slave, Stacker::Rows(B::PROFIBUS_Slave), 159);
        break;
    case PT_BACnet_CAN:
        s.Place(B::CAN, Stacker::Rows(B::CAN), 58);
        break;
    case PT_BACnet_CANopen:
        s.Place(B::CANopen, Stacker::Rows(B::CANopen), 193);
        break;
    case PT_BACnet_PROFINET:
        s.Place_Fitted(B::PROFINET, Stacker::Rows(B::PROFINET, BACnet_PROFINET_Hidden));
        break;
    case PT_BACnet_DeviceNet_Master:
        s.Place(B::DNET_Master, Stacker::Rows(B::DNET_Master), 92);
        break;
    case PT_BACnet_DeviceNet_Slave:
        s.Place(B::DNET_Slave, Stacker::Rows(B::DNET_Slave), 159);
        break;
    case PT_BACnet_EtherNetIP:
        s.Place(B::EtherNetIP, Stacker::Rows(B::EtherNetIP), 292);
        break;
    case PT_BACnet_NMEA2000:
        s.Place(B::NMEA2000, Stacker::Rows(B::NMEA2000), 124);
        break;
    case PT_BACnet_Ethernet:
        s.Place(B::Ethernet, Stacker::Rows(B::Ethernet), 57);
        break;
    case PT_BACnet_J1939:
        s.Place(B::J1939, Stacker::Rows(B::J1939), 124);
        break;
    case PT_BACnet_KNX:
    case PT_BACnet_KNX_Partner:
        s.Place(B::KNX, Stacker::Rows(B::KNX), 125);
        break;
    case PT_BACnet_SNMP:
        s.Place_Fitted(B::SNMP, SNMP_Rows(c));
        break;
    case PT_BACnet_DMX:
        s.Place_Fitted(B::DMX, Stacker::Rows(B::DMX));
        break;
    case PT_BACnet_SNMP_Manager:
        s.Place_Fitted(B::SNMP_Manager, Stacker::Rows(B::SNMP_Manager));
        break;
    case PT_wMBus_BACnet_Slave:
        s.Place_Fitted(B::Sel_Dev_Wire_Present, Stacker::Rows(B::Sel_Dev_Wire_Present));
        s.Place_Fitted(B::wMBus, Stacker::Rows(B::wMBus));
        // The M-Bus box depends on the choice made in the first box of this type, so changing that
        // choice needs a new layout.
        if (c.Wire_Present == 1)
            s.Place_Fitted(B::MBus, MBus_Rows(pt));
        break;
    case PT_BACnetIP_Slave_MBus_Master:
        s.Place_Fitted(B::MBus, MBus_Rows(pt));
        break;
    default:
        return;  // the partner Modbus master: no protocol box, the buttons follow 6 below
    }
    // Y already stands 6 below the last box; this brings the buttons to 13 below it.
    s.Y += 13 - 6;
}

}  // namespace

// The table is built at the first call and not changed afterwards, so the span stays valid for the
// callers.
std::span<const Box_Def> Comm_Boxes()
{
    static const std::vector<Box_Def> boxes = Build_Boxes();
    return boxes;
}

const Box_Def& Box_Of(Comm_Box box) { return Comm_Boxes()[size_t(box)]; }

std::span<const Row_Def> Comm_Rows()
{
    // Must not change once built: each Row_Place points to a row in this vector, and growing it
    // could move the rows.
    static const std::vector<Row_Def> rows = Build_Rows();
    return rows;
}

// The top is passed in instead of read from the row, because a layout may have moved the row. The
// heights are those of the controls: 22 for a combo, 17 for a check box and 21 for an edit.
int Row_Bottom(const Row_Def& row, int top)
{
    switch (row.Kind) {
    case K::Combo:
    case K::Check_Combo:
        return top + 22;
    case K::Check:
    case K::Versions:
        return top + 17;
    case K::Gateway:
        // The octet edits stand 20 below the check box, so a gateway row at 134 ends at 175, ahead
        // of the port row at 188.
        return top + 20 + 21;
    default:
        return top + 21;
    }
}

// Gives null when the box is not part of this product's layout. A collapsed box is found, but with
// an empty row list.
const Box_Place* Comm_Layout::Find(Comm_Box box) const
{
    for (const Box_Place& b : Boxes)
        if (b.Id == box)
            return &b;
    return nullptr;
}

// Changes only the state; the new positions come from the next Compute_Layout. The type box has
// its height in the state too, and it becomes 57 here, where its combo row would give 58 if
// fitted.
void Layout_State::Expand(Comm_Box box)
{
    Expanded[int(box)] = true;
    if (box == Comm_Box::BACnet_Type)
        Type_Box_Height = 57;
}

// Builds the whole layout anew from its arguments and keeps nothing between calls, so a changed
// choice or expanded box is shown by calling it again.
Comm_Layout Compute_Layout(int product_type, const Layout_State& state, const Layout_Choices& choices)
{
    Stacker s{product_type, state, {}};
    // Without a BACnet side the selector plays no part, and the product's other network comes
    // first, then the M-Bus box. For PT_PROFINET_MBus_Master with both boxes collapsed, they stand
    // at 70 and 102, and the buttons at 141.
    if (!Has_BACnet_Side(product_type)) {
        if (product_type == PT_PROFINET_MBus_Master)
            s.Place_Fitted(B::PROFINET, Stacker::Rows(B::PROFINET, PROFINET_MBus_Hidden));
        else
            s.Place_Fitted(B::Modbus_TCP_Slave, Stacker::Rows(B::Modbus_TCP_Slave));
        s.Place_Fitted(B::MBus, MBus_Rows(product_type));
        s.Y += 13 - 6;
    } else {
        BACnet_Boxes(s, product_type, choices.BACnet_Type);
        Protocol_Boxes(s, product_type, choices);
    }
    s.Result.Buttons_Top = s.Y;
    s.Result.Client_Height = s.Y + Comm_Button_Band;
    return s.Result;
}

Comm_Window Fit_Window(const Comm_Layout& layout, int room)
{
    // However small the screen, one box caption and a row stay in view.
    constexpr int least_column = 120;
    Comm_Window w;
    w.Column_Height = layout.Buttons_Top;
    // Only the column of boxes gives way when the room is short; the button band keeps its full
    // height below it. With Buttons_Top at 500 and 400 left above the band, the column becomes 400
    // high and scrolls.
    if (layout.Client_Height > room) {
        w.Column_Height = std::max(least_column, room - Comm_Button_Band);
        w.Scrolls = w.Column_Height < layout.Buttons_Top;
        // The least height of 120 may have raised the column past its own content, so it is cut
        // back: with Buttons_Top at 110 the column is 110 and does not scroll. In very little room
        // the least height wins, and the window can be higher than the room.
        w.Column_Height = std::min(w.Column_Height, layout.Buttons_Top);
    }
    w.Height = w.Column_Height + Comm_Button_Band;
    return w;
}
