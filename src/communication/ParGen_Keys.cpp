/*
 * Builds the table that ties XML elements to dialog controls, and supplies the list entries and
 * defaults that go with it. A row names its element and control, the stored form, the value for a
 * missing element, and the conditions under which it is written, read or held fixed. The
 * conditions look at the product type and in a few cases at the selected BACnet type. The table is
 * built once, on first use, and its row order is also the order of writing and reading. Stored
 * indexes refer to positions in the entry lists, so table and lists have to change together.
 */
#include "communication/ParGen_Keys.h"

#include "formats/ParGen.h"
#include "shell/Lang_Texts.h"
#include "shell/Product_Types.h"
#include "shell/Text_Ids.h"
#include "shell/Value_Parsers.h"

#include <vector>

namespace {

namespace P = Formats::ParGen;

// Gives -1 when nothing is selected. The tests below compare with 0, 1 and 2, so -1 matches none
// of them.
int BACnet_Type(const Comm_Params& v) { return v.Index(QStringLiteral("CB_BACnet_Type")); }

// Conditions of the rows.
bool Always(int, const Comm_Params&) { return true; }
bool Selector(int pt, const Comm_Params&) { return Has_BACnet_Selector(pt); }
// Used for writing only. With a selector, the IP check box supplies the shared description limit
// element just for type 0; without one, the type plays no part.
bool Desc_From_IP(int pt, const Comm_Params& v)
{
    return pt != PT_BACnetIP_Slave_MBus_Master && (!Has_BACnet_Selector(pt) || BACnet_Type(v) == 0);
}
// The reading side of the same row leaves the BACnet type out, because the row stands before the
// type row and would otherwise be judged by the selection held before the file was read.
bool Desc_Into_IP(int pt, const Comm_Params&) { return pt != PT_BACnetIP_Slave_MBus_Master; }
// Excludes Desc_From_IP, since the types are 1 or 2 here and 0 there. The element both rows share
// is therefore written at most once; with a selector and no selection (-1) it is not written.
bool Desc_From_MSTP(int pt, const Comm_Params& v)
{
    return Has_BACnet_Selector(pt) && (BACnet_Type(v) == 1 || BACnet_Type(v) == 2);
}
bool MBus_Customer(int pt, const Comm_Params&) { return pt == PT_MBus_BACnet_Customer; }
// Type 2 is the third entry of the type list, which Combo_Entries offers for PT_MBus_BACnet. The
// condition serves reading as well, so the type row has to come before the Eth2 rows: a file that
// selects type 2 then gets its second address read in the same pass.
bool Eth2(int pt, const Comm_Params& v) { return Is_Wired_MBus_BACnet(pt) && BACnet_Type(v) == 2; }
bool Modbus_Master(int pt, const Comm_Params&) { return Is_Modbus_RTU_Master(pt); }
bool MBus(int pt, const Comm_Params&) { return Has_MBus_Side(pt); }
// The one M-Bus condition that leaves out PT_BACnetIP_Slave_MBus_Master; the other general M-Bus
// keys use MBus and do not single that model out.
bool MBus_Node_State(int pt, const Comm_Params&) { return Has_MBus_Side(pt) && pt != PT_BACnetIP_Slave_MBus_Master; }
bool MBus_Wireless(int pt, const Comm_Params&) { return pt == PT_wMBus_BACnet_Slave; }
bool MBus_Template(int pt, const Comm_Params&) { return Is_Template_MBus_Master(pt); }
bool Modbus_Slave(int pt, const Comm_Params&) { return pt == PT_BACnet_Modbus_Slave; }
bool Modbus_TCP_Master(int pt, const Comm_Params&) { return pt == PT_BACnet_ModbusTCP_Master; }
bool Modbus_TCP_Slave(int pt, const Comm_Params&) { return Has_Modbus_TCP_Slave_Side(pt); }
bool PROFIBUS(int pt, const Comm_Params&) { return pt == PT_BACnet_PROFIBUS_Slave; }
bool CAN(int pt, const Comm_Params&) { return pt == PT_BACnet_CAN; }
bool CANopen(int pt, const Comm_Params&) { return pt == PT_BACnet_CANopen; }
bool PROFINET(int pt, const Comm_Params&) { return Has_PROFINET_Side(pt); }
bool BACnet_PROFINET(int pt, const Comm_Params&) { return pt == PT_BACnet_PROFINET; }
bool PROFINET_MBus(int pt, const Comm_Params&) { return pt == PT_PROFINET_MBus_Master; }
bool DNET_Master(int pt, const Comm_Params&) { return pt == PT_BACnet_DeviceNet_Master; }
bool DNET_Slave(int pt, const Comm_Params&) { return pt == PT_BACnet_DeviceNet_Slave; }
bool EtherNetIP(int pt, const Comm_Params&) { return pt == PT_BACnet_EtherNetIP; }
bool NMEA2000(int pt, const Comm_Params&) { return pt == PT_BACnet_NMEA2000; }
bool Ethernet(int pt, const Comm_Params&) { return pt == PT_BACnet_Ethernet; }
bool J1939(int pt, const Comm_Params&) { return pt == PT_BACnet_J1939; }
bool KNX(int pt, const Comm_Params&) { return Is_KNX(pt); }
bool SNMP_Agent(int pt, const Comm_Params&) { return pt == PT_BACnet_SNMP; }
bool DMX(int pt, const Comm_Params&) { return pt == PT_BACnet_DMX; }
bool SNMP_Manager(int pt, const Comm_Params&) { return pt == PT_BACnet_SNMP_Manager; }

// The SNMPv3 list texts are read back through the shared parsers (trimmed,
// any letter case).
int Level_Entry(const QString& t) { return SNMPv3_Level_Code(t); }
// The results of these three functions are list indexes and have to match the entry order in
// Combo_Entries: SHA and AES stand at 1, and text not taken as SHA or AES selects MD5 or DES at 0.
int Auth_Entry(const QString& t) { return SNMPv3_Is_SHA(t) ? 1 : 0; }
int Priv_Entry(const QString& t) { return SNMPv3_Is_AES(t) ? 1 : 0; }

// Collects rows in call order. The short methods cover the usual case, where one condition serves
// writing and reading and nothing is fixed; Key is for rows that differ.
struct Table_Builder {
    std::vector<ParGen_Key> Rows;

    // Without a read condition the row is read whenever it would be written. The fixed condition
    // acts on reading alone: the stored text is ignored and the missing value taken, while writing
    // still uses what the control holds. A List_Text row must bring a parse function, as reading
    // calls it without a test for null.
    void Key(const QString& element, const QString& control, Key_Form form, const QString& missing,
             Key_Condition written, Key_Condition read = nullptr, Key_Condition fixed = nullptr,
             int (*parse)(const QString&) = nullptr)
    {
        Rows.push_back({element, control, form, missing, written, read ? read : written, fixed, parse});
    }
    void Text(const char* e, const char* c, const char* missing, Key_Condition w)
    {
        Key(e, c, Key_Form::Text, missing, w);
    }
    // The missing value is a position in the control's entry list, not the value shown there, and
    // is kept as decimal text like a selection.
    void Index(const char* e, const char* c, int missing, Key_Condition w)
    {
        Key(e, c, Key_Form::Index, QString::number(missing), w);
    }
    void Flag(const char* e, const char* c, Key_Condition w) { Key(e, c, Key_Form::Flag, QStringLiteral("0"), w); }

    // IP address, subnet mask and gateway, four octets each, then the
    // gateway flag. The control pattern holds %K (IP, SM, GAT) and %N (1..4).
    void Address(const P::Address_Group& group, const QString& control_pattern, const QString& flag_control,
                 const QStringList& ip, const QStringList& gateway, Key_Condition w)
    {
        // The mask default is the same for every address group, so callers pass just the address
        // and the gateway.
        const QStringList mask = {QStringLiteral("255"), QStringLiteral("255"), QStringLiteral("255"),
                                  QStringLiteral("0")};
        // The order of these three lists has to agree with P::Address_Kind and Address_Kinds,
        // because k indexes all of them.
        const QStringList* missing[3] = {&ip, &mask, &gateway};
        // Adds twelve octet rows, and the flag makes thirteen. With the pattern "E_%K%N", k = 1
        // and n = 3 give the third mask octet, whose missing value is "255". The default lists
        // need four entries each, since at() does not allow an index past the end.
        for (int k = 0; k < 3; ++k)
            for (int n = 1; n <= 4; ++n)
                Key(P::Octet_Key(group, P::Address_Kind(k), n), Octet_Control(control_pattern, Address_Kinds[k], n),
                    Key_Form::Text, missing[k]->at(n - 1), w);
        Key(group.Gateway_Flag, flag_control, Key_Form::Flag, QStringLiteral("0"), w);
    }
};

QStringList Octets(const char* a, const char* b, const char* c, const char* d)
{
    return {QString::fromLatin1(a), QString::fromLatin1(b), QString::fromLatin1(c), QString::fromLatin1(d)};
}

// Row order matters beyond the look of the file: a row whose read condition depends on another
// control has to follow the row that sets that control.
std::vector<ParGen_Key> Build_Table()
{
    Table_Builder t;
    const QStringList gat = Octets("192", "168", "0", "1");

    // BACnet/IP, written by every product type.
    t.Address(P::BACnet, "E_%K%N", "CB_EN_GAT", Octets("192", "168", "0", "5"), gat, Always);
    t.Text(P::BACnet_PORT, "E_PORT", "47808", Always);
    t.Text(P::BACnet_NAME_STA, "E_BACnet_Name_Station", "devicename1", Always);
    t.Text(P::BACnet_DEV_IDE, "E_BACnet_Dev_Ide", "1", Always);
    // Shares its element with the MS/TP row further down. Writing picks one of the two check boxes
    // by the BACnet type, while reading can fill both from the one element, so the limit carries
    // over when the user changes the type.
    t.Key(P::BACnet_Desc_Chars_Limit, "CB_BACnet_IP_Desc_Limit", Key_Form::Flag, "0", Desc_From_IP, Desc_Into_IP);
    t.Flag(P::BACnet_EN_BBMD, "CB_BACnet_IP_EN_BBMD", Always);
    t.Flag(P::BACnet_EN_FDR, "CB_BACnet_IP_EN_FDR", Always);

    // BACnet type and BACnet MS/TP.
    t.Key(P::BACnet_Type, "CB_BACnet_Type", Key_Form::Index, "0", Selector, nullptr, MBus_Customer);
    // Index 3 means 9600 for PT_MBus_BACnet but 57600 for the other models, because their lists
    // differ.
    t.Index(P::BACnet_Ser_Baudrate, "CB_BACnet_Ser_Baud", 3, Selector);
    t.Index(P::BACnet_Ser_Parity, "CB_BACnet_Ser_Parity", 0, Selector);
    t.Text(P::BACnet_Ser_ID, "E_BACnet_Ser_ID", "0", Selector);
    t.Text(P::BACnet_Ser_NAME_STA, "E_BACnet_Ser_Name_Station", "devicename1", Selector);
    t.Text(P::BACnet_Ser_Max_Master, "E_BACnet_Ser_MaxMaster", "1", Selector);
    t.Text(P::BACnet_Ser_Max_Info_Frames, "E_BACnet_Ser_MaxInfoFrames", "1", Selector);
    t.Text(P::BACnet_Ser_DEV_IDE, "E_BACnet_Ser_Dev_Ide", "1", Selector);
    t.Text(P::BACnet_Ser_Network, "E_BACnet_Ser_Network", "1", Selector);
    // Read for every model with a selector, whichever type is chosen, but written only for types 1
    // and 2.
    t.Key(P::BACnet_Desc_Chars_Limit, "CB_BACnet_MSTP_Desc_Limit", Key_Form::Flag, "0", Desc_From_MSTP, Selector);

    // Second Ethernet port of the newer M-Bus board.
    t.Address(P::Eth2, "E_Eth2_%K%N", "CB_Eth2_GAT", Octets("192", "168", "0", "10"), gat, Eth2);

    // Modbus RTU master.
    t.Index(P::ModbusM_SERIAL, "CB_Serial_Modbus_Master", 0, Modbus_Master);
    // Index 7 is 115200, the last entry of the Modbus list; the slave's row below uses the same
    // list and default.
    t.Index(P::ModbusM_BAUDRATE, "CB_Baud_Modbus_Master", 7, Modbus_Master);
    t.Index(P::ModbusM_PARITY, "CB_Par_Modbus_Master", 0, Modbus_Master);
    t.Index(P::ModbusM_STOPBITS, "CB_StopBits_Modbus_Master", 0, Modbus_Master);
    t.Text(P::ModbusM_TIMEOUT, "E_TO_Modbus_Master", "1000", Modbus_Master);
    t.Text(P::ModbusM_CYCLIC, "E_CD_Modbus_Master", "100", Modbus_Master);
    t.Flag(P::ModbusM_Slaves_Present, "CB_Modbus_Master_Slaves_Present", Modbus_Master);
    t.Text(P::ModbusM_Slaves_Present_Array_Position, "E_Modbus_Master_Array_Pos", "200", Modbus_Master);

    // M-Bus, with the wireless keys of 21 and the wait and idle keys of the
    // template-based models.
    t.Index(P::Meter_Baud, "CB_Baud_Mbus", 0, MBus);
    // Index 2 is EVEN, whereas the Modbus and MS/TP parity rows start from 0, NONE.
    t.Index(P::Meter_Par, "CB_Parity_Mbus", 2, MBus);
    t.Text(P::Meter_Req_Delay, "E_CD_Mbus", "100", MBus);
    t.Text(P::Meter_NS_Error_Code, "E_NSE_MBus", "0", MBus_Node_State);
    t.Flag(P::Enable_Use_Fix_C_Field, "CB_MBus_Fix_CField", MBus);
    t.Index(P::Use_Fix_C_Field_Value, "CB_MBus_Fix_CField_Val", 0, MBus);
    t.Text(P::Meter_Extention_TimeOut, "E_MBus_Ext_TimeOut", "0", MBus);
    t.Index(P::Sel_Dev_MBus_Present, "CB_SD_Wire_Present_MBus", 0, MBus_Wireless);
    t.Index(P::wMBus_Mode, "CB_wMBus_Mode", 0, MBus_Wireless);
    t.Index(P::wMBus_Radio_Channel, "CB_wMBus_Radio_Channel", 0, MBus_Wireless);
    // The two times below are stored whether or not their check boxes are ticked, so a time that
    // is switched off keeps its value.
    t.Flag(P::Enable_Wait_Answer, "CB_MBus_WaitAnswer", MBus_Template);
    t.Text(P::Wait_Answer, "E_MBus_WaitAnswer", "100", MBus_Template);
    t.Flag(P::Enable_Idle_Time, "CB_MBus_IdleTime", MBus_Template);
    t.Text(P::Idle_Time, "E_MBus_IdleTime", "100", MBus_Template);
    // Goes with the M-Bus side in spite of the control's name; the Ethernet model's condition has
    // no part in it.
    t.Flag(P::Reset_24H, "CB_Ethernet_Reset_24h", MBus);

    // Modbus RTU slave.
    t.Index(P::MODBUS_SLAVE_SERIAL, "CB_Serial_Modbus_Slave", 0, Modbus_Slave);
    t.Index(P::MODBUS_SLAVE_BAUDRATE, "CB_Baud_Modbus_Slave", 7, Modbus_Slave);
    t.Index(P::MODBUS_SLAVE_PARITY, "CB_Par_Modbus_Slave", 0, Modbus_Slave);
    t.Text(P::MODBUS_SLAVE_IDDEVICE, "E_ID_Modbus_Slave", "10", Modbus_Slave);

    // Modbus TCP master; its port field is never shown.
    t.Address(P::Modbus_TCP_Master, "E_Modbus_TCP_Master_%K%N", "CB_Modbus_TCP_Master_GAT_En",
              Octets("192", "168", "0", "6"), gat, Modbus_TCP_Master);
    t.Text(P::ModbusTCPM_PORT, "E_Port_Modbus_TCP_Master", "502", Modbus_TCP_Master);
    t.Text(P::ModbusTCPM_TIMEOUT, "E_TO_Modbus_TCP_Master", "1000", Modbus_TCP_Master);
    t.Text(P::ModbusTCPM_CYCLIC, "E_CD_Modbus_TCP_Master", "100", Modbus_TCP_Master);

    // Modbus TCP slave.
    t.Address(P::Modbus_TCP_Slave, "E_Modbus_TCP_Slave_%K%N", "CB_Modbus_TCP_Slave_GAT_En",
              Octets("192", "168", "0", "5"), gat, Modbus_TCP_Slave);
    t.Text(P::ModbusTCPS_PORT, "E_Port_Modbus_TCP_Slave", "502", Modbus_TCP_Slave);

    // PROFIBUS DP slave; the baud rate is always automatic.
    t.Text(P::PROFIBUS_SLAVE_ID_DEV, "E_ID_DEV_PROFI_Slave", "10", PROFIBUS);
    // Whatever index the file holds, reading gives 0, the list's single entry.
    t.Key(P::PROFIBUS_SLAVE_BAUDRATE, "CB_Baud_PROFI_Slave", Key_Form::Index, "0", PROFIBUS, nullptr, Always);
    t.Text(P::PROFIBUS_SLAVE_NB_IN, "E_B_IN_PROFI_Slave", "244", PROFIBUS);
    t.Text(P::PROFIBUS_SLAVE_NB_OUT, "E_B_OUT_PROFI_Slave", "244", PROFIBUS);

    // Index 9 is 1000K in this control's own list, which is longer than the one shared by CANopen,
    // NMEA2000 and J1939.
    t.Index(P::CAN_BAUDRATE, "CAN_Baud", 9, CAN);

    t.Text(P::CANopen_IDDev, "E_ID_CANopen", "1", CANopen);
    // Index 5 is 250K in the shared CAN list; in the list of CAN_Baud the same index would be
    // 125K.
    t.Index(P::CANopen_BAUDRATE, "CB_Baud_CANopen", 5, CANopen);
    t.Flag(P::CANopen_Set_Operational, "CB_Set_Ope_CANopen", CANopen);
    t.Flag(P::CANopen_Network_Start, "CB_Net_Ope_CANopen", CANopen);
    t.Text(P::CANopen_Delay, "E_NO_Delay_CANopen", "0", CANopen);
    t.Text(P::CANopen_SDO_TimeOut, "E_SDO_TO_CANopen", "10000", CANopen);

    // PROFINET; the port is fixed.
    t.Key(P::PROFINET_PORT, "E_PORT_PROFINET", Key_Form::Text, "34964", PROFINET, nullptr, Always);
    // The input count belongs to PT_BACnet_PROFINET alone, while the output count goes with every
    // model that has a PROFINET side.
    t.Text(P::PROFINET_NB_IN, "E_B_IN_PROFINET", "1439", BACnet_PROFINET);
    t.Text(P::PROFINET_NB_OUT, "E_B_OUT_PROFINET", "1439", PROFINET);
    t.Address(P::PROFINET, "E_PROFINET_%K%N", "CB_PROFINET_En_Gat", Octets("192", "168", "0", "10"), gat, PROFINET);
    t.Text(P::PROFINET_NAME_STA, "E_PROFINET_Name", "devicename2", PROFINET);
    t.Flag(P::PROFINET_AUTO_CALC_BYTE_USED, "CB_PROFINET_Auto_Calc_Bytes", PROFINET_MBus);

    t.Text(P::DNETM_ID_DEV, "E_ID_DNET_Master", "0", DNET_Master);
    // Index 2 is 500K, the highest of the three DeviceNet rates.
    t.Index(P::DNETM_BAUDRATE, "CB_Baud_DNET_Master", 2, DNET_Master);

    t.Text(P::DNETS_ID_DEV, "E_ID_DNET_Slave", "10", DNET_Slave);
    t.Index(P::DNETS_BAUDRATE, "CB_Baud_DNET_Slave", 2, DNET_Slave);
    t.Text(P::DNETS_NB_IN, "E_NB_IN_DNET_Slave", "455", DNET_Slave);
    t.Text(P::DNETS_NB_OUT, "E_NB_OUT_DNET_Slave", "455", DNET_Slave);

    // EtherNet/IP; the port is fixed.
    t.Address(P::EtherNetIP, "E_EtherNetIP_%K%N", "CB_EtherNetIP_GAT_En", Octets("192", "168", "0", "11"), gat,
              EtherNetIP);
    // A different port in the file is dropped on reading and 44818 put in its place.
    t.Key(P::EtherNetIP_PORT, "E_Port_EtherNetIP", Key_Form::Text, "44818", EtherNetIP, nullptr, Always);
    t.Text(P::EtherNetIP_NB_IN, "E_B_IN_EtherNetIP", "496", EtherNetIP);
    t.Text(P::EtherNetIP_NB_OUT, "E_B_OUT_EtherNetIP", "500", EtherNetIP);

    t.Index(P::NMEA2000_BAUDRATE, "CB_Baud_NMEA2000", 5, NMEA2000);
    t.Text(P::NMEA2000_TIMEOUT, "E_TO_NMEA2000", "0", NMEA2000);
    t.Flag(P::NMEA2000_PEER_TO_PEER, "CB_En_Peer_NMEA2000", NMEA2000);

    t.Text(P::Ethernet_PORT, "E_Port_Ethernet", "10001", Ethernet);

    t.Index(P::J1939_BAUDRATE, "CB_Baud_J1939", 5, J1939);
    t.Text(P::J1939_TIMEOUT, "E_TO_J1939", "0", J1939);
    t.Flag(P::J1939_PEER_TO_PEER, "CB_En_Peer_J1939", J1939);

    t.Index(P::KNX_TYPE, "CB_KNX_Type", 0, KNX);
    t.Text(P::KNX_ID_DEV, "E_ID_DEV_KNX", "1.1.200", KNX);
    t.Text(P::KNX_DELAY_BETWEEN_PACKETS, "E_KNX_Delay_Packets", "100", KNX);

    // SNMP agent; the three SNMPv3 lists are stored as their shown text.
    t.Text(P::SNMP_Name_of_Station, "E_SNMP_Name_of_Station", "SNMPdevice1", SNMP_Agent);
    t.Text(P::SNMP_Contact, "E_SNMP_Contact", "", SNMP_Agent);
    t.Text(P::SNMP_Location, "E_SNMP_Location", "", SNMP_Agent);
    t.Flag(P::SNMP_VERSION1, "CB_PROFI_SNMP_Ver1", SNMP_Agent);
    t.Flag(P::SNMP_VERSION2, "CB_PROFI_SNMP_Ver2", SNMP_Agent);
    t.Flag(P::SNMP_VERSION3, "CB_PROFI_SNMP_Ver3", SNMP_Agent);
    t.Text(P::SNMP_VER3_USER, "E_PROFI_SNMP_User", "", SNMP_Agent);
    // The missing value stays an index although the file holds text: an absent element selects
    // entry 0, and one that is present goes through the parse function.
    t.Key(P::SNMP_VER3_SECURITY_LEVEL, "CB_PROFI_SNMP_Secure_Lev", Key_Form::List_Text, "0", SNMP_Agent, nullptr,
          nullptr, Level_Entry);
    t.Text(P::SNMP_VER3_AUTHORITY, "E_PROFI_SNMP_Auth_Pass", "", SNMP_Agent);
    t.Key(P::SNMP_VER3_AUTHORITY_MODE, "CB_PROFI_SNMP_Auth_Mode", Key_Form::List_Text, "0", SNMP_Agent, nullptr,
          nullptr, Auth_Entry);
    t.Text(P::SNMP_VER3_PRIVACY, "E_PROFI_SNMP_Priv_Pass", "", SNMP_Agent);
    t.Key(P::SNMP_VER3_PRIVACY_MODE, "CB_PROFI_SNMP_Priv_Mode", Key_Form::List_Text, "0", SNMP_Agent, nullptr, nullptr,
          Priv_Entry);

    // Index 1 is OUT.
    t.Index(P::DMX_DMX, "CB_DMX_DMX", 1, DMX);
    t.Text(P::DMX_Num_Channels, "E_DMX_Num_Channel", "512", DMX);

    // SNMP manager: the converter's own address, under the agent prefix.
    t.Address(P::SNMP_Agent, "E_%K%N_SNMP_Manager", "CB_SNMP_Manager_En_GAT", Octets("192", "168", "0", "10"), gat,
              SNMP_Manager);
    return t.Rows;
}

QStringList Entries(std::initializer_list<const char*> e)
{
    QStringList l;
    for (const char* s : e)
        l.append(QString::fromLatin1(s));
    return l;
}

}  // namespace

std::span<const ParGen_Key> ParGen_Key_Table()
{
    // Built on the first call and never changed afterwards, so the span returned and pointers to
    // its rows stay valid for the rest of the run.
    static const std::vector<ParGen_Key> table = Build_Table();
    return table;
}

// Works on a copy, as replace changes the string in place. "E_Eth2_%K%N" with "GAT" and 4 becomes
// "E_Eth2_GAT4".
QString Octet_Control(const QString& pattern, const char* kind, int octet)
{
    return QString(pattern)
        .replace(QLatin1String("%K"), QLatin1String(kind))
        .replace(QLatin1String("%N"), QString::number(octet));
}

// Works by exclusion: a new product type counts as having the selector, and so gets the MS/TP
// keys, unless it is named here or is a template M-Bus master.
bool Has_BACnet_Selector(int product_type)
{
    return product_type != PT_BACnet_DeviceNet_Master && !Is_Template_MBus_Master(product_type);
}

// Also answers by exclusion, so a new product type gets true until it joins one of the two groups.
bool MSTP_Keeps_Update_Address(int product_type)
{
    // The M-Bus converters' second port and the own IP settings of the
    // Modbus TCP slave, EtherNet/IP and SNMP manager models stand in for it.
    constexpr Product_Set own_ip{PT_BACnet_ModbusTCP_Slave, PT_BACnet_EtherNetIP, PT_BACnet_SNMP_Manager};
    return !Is_Wired_MBus_BACnet(product_type) && !own_ip.Has(product_type);
}

// Write_ParGen uses this to decide whether the file is restricted to its owner. It compares
// control names, so renaming either control in the table without changing it here would leave the
// file unrestricted.
bool Is_Pass_Phrase(const QString& control)
{
    return control == QLatin1String("E_PROFI_SNMP_Auth_Pass") || control == QLatin1String("E_PROFI_SNMP_Priv_Pass");
}

// The position of an entry is what Index keys store, so inserting or reordering entries changes
// the meaning of files already written; appending at the end does not. The product type matters
// only for the BACnet type and the MS/TP baud rate.
QStringList Combo_Entries(const QString& c, int pt)
{
    const QStringList rs = Entries({"RS232", "RS485"});
    const QStringList modbus_baud = Entries({"1200", "2400", "4800", "9600", "19200", "38400", "57600", "115200"});
    const QStringList parity = Entries({"NONE", "ODD", "EVEN"});
    const QStringList can9 = Entries({"10K", "20K", "50K", "100K", "125K", "250K", "500K", "800K", "1000K"});
    const QStringList dnet = Entries({"125K", "250K", "500K"});

    if (c == QLatin1String("CB_BACnet_Type")) {
        // Other names, but the same order: 0 is IP and 1 is MS/TP, as the conditions on the BACnet
        // type expect.
        if (pt == PT_BACnet_Modbus_Master_Partner)
            return Entries({"RVA300 - BACnet IP", "RVA301 - BACnet MS/TP"});
        QStringList l = Entries({"BACnet/IP", "BACnet MS/TP"});
        // Becomes index 2, the value that Eth2 tests for. For other models a stored 2 lies outside
        // the list and falls back to 0 on reading.
        if (pt == PT_MBus_BACnet)
            l.append(QStringLiteral("BACnet MS/TP (NEW R3M8)"));
        return l;
    }
    // The same rate can have different indexes: 76800 is 8 for PT_MBus_BACnet and 4 elsewhere. A
    // stored index is therefore only meaningful together with the product type.
    if (c == QLatin1String("CB_BACnet_Ser_Baud"))
        return pt == PT_MBus_BACnet
                   ? Entries({"1200", "2400", "4800", "9600", "19200", "38400", "57600", "115200", "76800"})
                   : Entries({"9600", "19200", "38400", "57600", "76800", "115200"});
    if (c == QLatin1String("CB_Serial_Modbus_Master") || c == QLatin1String("CB_Serial_Modbus_Slave"))
        return rs;
    if (c == QLatin1String("CB_Baud_Modbus_Master") || c == QLatin1String("CB_Baud_Modbus_Slave"))
        return modbus_baud;
    if (c == QLatin1String("CB_BACnet_Ser_Parity") || c == QLatin1String("CB_Par_Modbus_Master") ||
        c == QLatin1String("CB_Par_Modbus_Slave") || c == QLatin1String("CB_Parity_Mbus"))
        return parity;
    if (c == QLatin1String("CB_StopBits_Modbus_Master"))
        return Entries({"1 Stop Bits", "2 Stop Bits"});
    if (c == QLatin1String("CB_Baud_Mbus"))
        return Entries({"300", "600", "1200", "2400", "4800", "9600", "19200", "38400"});
    if (c == QLatin1String("CB_MBus_Fix_CField_Val"))
        return Entries({"0x5X", "0x7X"});
    // These texts follow the language, which does no harm to the file, because this key stores the
    // index.
    if (c == QLatin1String("CB_SD_Wire_Present_MBus"))
        return {Lang_Text(Txt::Comm_MBus_Wire_Not_Present), Lang_Text(Txt::Comm_MBus_Wire_Present)};
    if (c == QLatin1String("CB_wMBus_Mode"))
        return Entries({"S", "T", "N1", "N2", "C"});
    if (c == QLatin1String("CB_wMBus_Radio_Channel"))
        return Entries({"1a @ 4800 bps", "1b @ 4800 bps", "2a @ 2400 bps", "2b @ 2400 bps", "3a @ 4800 bps",
                        "3b @ 4800 bps", "0 @ 19200 bps", "2a @ 4800 bps", "2b @ 4800 bps"});
    if (c == QLatin1String("CB_Baud_PROFI_Slave"))
        return Entries({"Auto Baudrate"});
    if (c == QLatin1String("CAN_Baud"))
        return Entries({"10K", "20K", "50K", "62.5K", "100K", "125K", "250K", "500K", "800K", "1000K", "90909"});
    if (c == QLatin1String("CB_Baud_CANopen") || c == QLatin1String("CB_Baud_NMEA2000") ||
        c == QLatin1String("CB_Baud_J1939"))
        return can9;
    if (c == QLatin1String("CB_Baud_DNET_Master") || c == QLatin1String("CB_Baud_DNET_Slave"))
        return dnet;
    if (c == QLatin1String("CB_KNX_Type"))
        return Entries({"KNX TP", "KNXnet/IP"});
    // For this list and the two after it the entry text itself goes into the file, so a changed
    // wording must still be understood by the parse function of its row.
    if (c == QLatin1String("CB_PROFI_SNMP_Secure_Lev"))
        return Entries({"NoAuth NoPriv", "Auth NoPriv", "Auth Priv"});
    if (c == QLatin1String("CB_PROFI_SNMP_Auth_Mode"))
        return Entries({"MD5", "SHA"});
    if (c == QLatin1String("CB_PROFI_SNMP_Priv_Mode"))
        return Entries({"DES", "AES"});
    if (c == QLatin1String("CB_DMX_DMX"))
        return Entries({"IN", "OUT"});
    // A control without a list has no valid index, so an Index key for it would always read as its
    // missing value.
    return {};
}

// Covers the controls of all product types at once, without looking at any condition, so the
// values are complete before a type is chosen. If a control had several rows, the first would
// supply its default.
Comm_Params Default_Params()
{
    Comm_Params p;
    for (const ParGen_Key& k : ParGen_Key_Table())
        if (!p.Has(k.Control))
            p.Set_Text(k.Control, k.Missing);
    return p;
}
