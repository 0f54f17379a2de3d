/*
 * Decides whether the communication parameters entered for a product type can be accepted, and
 * gives the message of the first one that cannot. Comm_Rules builds a list of closures, the BACnet
 * side before the protocol side, and Check_Comm_Params runs them in that order on one shared
 * Check_Run. The order matters: the BACnet port rule stores the port that later protocol port
 * rules compare with. Rules read the entered Values and put tidied texts into Checked, which
 * Controllo_Dati hands out only when every rule has passed. Device_Name_Notices stands apart: it
 * refuses nothing and only reports names too long for the device.
 */
#include "communication/Comm_Checks.h"

#include "communication/ParGen_Keys.h"
#include "formats/DMX_Default_Values.h"
#include "formats/SNMP_Manager.h"
#include "shell/Lang_Texts.h"
#include "shell/Parse_Int.h"
#include "shell/Product_Types.h"
#include "shell/Text_Ids.h"
#include "shell/Value_Parsers.h"

#include <algorithm>
#include <array>
#include <cfenv>
#include <cmath>

namespace {

// A text that is no integer counts as -1, which every range below refuses.
// The number reads past leading blanks: it is kept without them.
int Number(Check_Run& r, const QString& control)
{
    const QString text = r.Values.Text(control);
    // The tidied text is stored before the number is judged, so Checked receives it even when the
    // rule then fails. An entry of "  502" is kept as "502".
    r.Checked.Set_Text(control, Trim_Blanks(text).toString());
    return Parse_Int_Or(text, -1);
}

// In a rule's result a value means refused and carries the message; an empty optional means
// passed.
std::optional<QString> Fail(int text) { return Lang_Text(text); }

// The messages of an address's twelve octet edits: IP address, subnet mask
// and gateway (as Address_Kinds), each octet 1 to 4.
using Octet_Texts = std::array<std::array<int, 4>, 3>;

// The BACnet/IP address of the models with a BACnet type selector, also the
// Ethernet update address shown beside MS/TP.
constexpr Octet_Texts BACnet_Octet_Texts = {{
    {Txt::Comm_BACnet_Address_1_Error, Txt::Comm_BACnet_Address_2_Error, Txt::Comm_BACnet_Address_3_Error,
     Txt::Comm_BACnet_Address_4_Error},
    {Txt::Comm_BACnet_Mask_1_Error, Txt::Comm_BACnet_Mask_2_Error, Txt::Comm_BACnet_Mask_3_Error,
     Txt::Comm_BACnet_Mask_4_Error},
    {Txt::Comm_BACnet_Gateway_1_Error, Txt::Comm_BACnet_Gateway_2_Error, Txt::Comm_BACnet_Gateway_3_Error,
     Txt::Comm_BACnet_Gateway_4_Error},
}};
// The BACnet/IP address of the models without the selector.
constexpr Octet_Texts BACnet_IP_Only_Octet_Texts = {{
    {Txt::Comm_BACnet_IP_Only_Address_1_Error, Txt::Comm_BACnet_IP_Only_Address_2_Error,
     Txt::Comm_BACnet_IP_Only_Address_3_Error, Txt::Comm_BACnet_IP_Only_Address_4_Error},
    {Txt::Comm_BACnet_IP_Only_Mask_1_Error, Txt::Comm_BACnet_IP_Only_Mask_2_Error,
     Txt::Comm_BACnet_IP_Only_Mask_3_Error, Txt::Comm_BACnet_IP_Only_Mask_4_Error},
    {Txt::Comm_BACnet_IP_Only_Gateway_1_Error, Txt::Comm_BACnet_IP_Only_Gateway_2_Error,
     Txt::Comm_BACnet_IP_Only_Gateway_3_Error, Txt::Comm_BACnet_IP_Only_Gateway_4_Error},
}};
// Rows follow Address_Kinds and columns the octet number, so [1][0] is the message for the first
// mask octet. Swapped entries would still compile and show the wrong message.
constexpr Octet_Texts Eth2_Octet_Texts = {{
    {Txt::Comm_Eth2_Address_1_Error, Txt::Comm_Eth2_Address_2_Error, Txt::Comm_Eth2_Address_3_Error,
     Txt::Comm_Eth2_Address_4_Error},
    {Txt::Comm_Eth2_Mask_1_Error, Txt::Comm_Eth2_Mask_2_Error, Txt::Comm_Eth2_Mask_3_Error,
     Txt::Comm_Eth2_Mask_4_Error},
    {Txt::Comm_Eth2_Gateway_1_Error, Txt::Comm_Eth2_Gateway_2_Error, Txt::Comm_Eth2_Gateway_3_Error,
     Txt::Comm_Eth2_Gateway_4_Error},
}};
constexpr Octet_Texts Modbus_TCP_Master_Octet_Texts = {{
    {Txt::Comm_Modbus_TCP_Master_Address_1_Error, Txt::Comm_Modbus_TCP_Master_Address_2_Error,
     Txt::Comm_Modbus_TCP_Master_Address_3_Error, Txt::Comm_Modbus_TCP_Master_Address_4_Error},
    {Txt::Comm_Modbus_TCP_Master_Mask_1_Error, Txt::Comm_Modbus_TCP_Master_Mask_2_Error,
     Txt::Comm_Modbus_TCP_Master_Mask_3_Error, Txt::Comm_Modbus_TCP_Master_Mask_4_Error},
    {Txt::Comm_Modbus_TCP_Master_Gateway_1_Error, Txt::Comm_Modbus_TCP_Master_Gateway_2_Error,
     Txt::Comm_Modbus_TCP_Master_Gateway_3_Error, Txt::Comm_Modbus_TCP_Master_Gateway_4_Error},
}};
// Shared by the two product types that call Modbus_TCP_Slave, one with M-Bus on the other side and
// one with BACnet.
constexpr Octet_Texts Modbus_TCP_Slave_Octet_Texts = {{
    {Txt::Comm_Modbus_TCP_Slave_Address_1_Error, Txt::Comm_Modbus_TCP_Slave_Address_2_Error,
     Txt::Comm_Modbus_TCP_Slave_Address_3_Error, Txt::Comm_Modbus_TCP_Slave_Address_4_Error},
    {Txt::Comm_Modbus_TCP_Slave_Mask_1_Error, Txt::Comm_Modbus_TCP_Slave_Mask_2_Error,
     Txt::Comm_Modbus_TCP_Slave_Mask_3_Error, Txt::Comm_Modbus_TCP_Slave_Mask_4_Error},
    {Txt::Comm_Modbus_TCP_Slave_Gateway_1_Error, Txt::Comm_Modbus_TCP_Slave_Gateway_2_Error,
     Txt::Comm_Modbus_TCP_Slave_Gateway_3_Error, Txt::Comm_Modbus_TCP_Slave_Gateway_4_Error},
}};
constexpr Octet_Texts PROFINET_Octet_Texts = {{
    {Txt::Comm_PROFINET_Address_1_Error, Txt::Comm_PROFINET_Address_2_Error, Txt::Comm_PROFINET_Address_3_Error,
     Txt::Comm_PROFINET_Address_4_Error},
    {Txt::Comm_PROFINET_Mask_1_Error, Txt::Comm_PROFINET_Mask_2_Error, Txt::Comm_PROFINET_Mask_3_Error,
     Txt::Comm_PROFINET_Mask_4_Error},
    {Txt::Comm_PROFINET_Gateway_1_Error, Txt::Comm_PROFINET_Gateway_2_Error, Txt::Comm_PROFINET_Gateway_3_Error,
     Txt::Comm_PROFINET_Gateway_4_Error},
}};
constexpr Octet_Texts EtherNetIP_Octet_Texts = {{
    {Txt::Comm_EtherNetIP_Address_1_Error, Txt::Comm_EtherNetIP_Address_2_Error, Txt::Comm_EtherNetIP_Address_3_Error,
     Txt::Comm_EtherNetIP_Address_4_Error},
    {Txt::Comm_EtherNetIP_Mask_1_Error, Txt::Comm_EtherNetIP_Mask_2_Error, Txt::Comm_EtherNetIP_Mask_3_Error,
     Txt::Comm_EtherNetIP_Mask_4_Error},
    {Txt::Comm_EtherNetIP_Gateway_1_Error, Txt::Comm_EtherNetIP_Gateway_2_Error, Txt::Comm_EtherNetIP_Gateway_3_Error,
     Txt::Comm_EtherNetIP_Gateway_4_Error},
}};
// The controls of this address carry the octet in the middle of the name, as in
// E_IP1_SNMP_Manager, which is why Address takes a pattern and not a prefix.
constexpr Octet_Texts SNMP_Manager_Octet_Texts = {{
    {Txt::Comm_SNMP_Manager_Address_1_Error, Txt::Comm_SNMP_Manager_Address_2_Error,
     Txt::Comm_SNMP_Manager_Address_3_Error, Txt::Comm_SNMP_Manager_Address_4_Error},
    {Txt::Comm_SNMP_Manager_Mask_1_Error, Txt::Comm_SNMP_Manager_Mask_2_Error, Txt::Comm_SNMP_Manager_Mask_3_Error,
     Txt::Comm_SNMP_Manager_Mask_4_Error},
    {Txt::Comm_SNMP_Manager_Gateway_1_Error, Txt::Comm_SNMP_Manager_Gateway_2_Error,
     Txt::Comm_SNMP_Manager_Gateway_3_Error, Txt::Comm_SNMP_Manager_Gateway_4_Error},
}};

// Collects the rules in the order they will run. Its methods check nothing themselves: they add
// closures that look at the values later, when Check_Comm_Params calls them.
struct Rules {
    // The position in the list decides which message the user sees when several fields are wrong.
    std::vector<Comm_Rule> List;

    void Add(Comm_Rule rule) { List.push_back(std::move(rule)); }

    // Both bounds are inclusive. lo must be 0 or more, because Number turns a text that is no
    // integer into -1 and the range has to refuse it.
    void Range(const QString& control, int lo, int hi, int text)
    {
        // The capture copies the control name, though it came in as a reference, so the rule stays
        // valid after the caller's temporary string is gone.
        Add([=](Check_Run& r) -> std::optional<QString> {
            const int v = Number(r, control);
            return v >= lo && v <= hi ? std::nullopt : Fail(text);
        });
    }

    // Only while the check box is ticked.
    void Range_If(const QString& check_box, const QString& control, int lo, int hi, int text)
    {
        // The box is read when the rule runs. While it is unticked the field is not looked at, so
        // this rule neither refuses its text nor stores a trimmed one.
        Add([=](Check_Run& r) -> std::optional<QString> {
            if (!r.Values.Flag(check_box))
                return std::nullopt;
            const int v = Number(r, control);
            return v >= lo && v <= hi ? std::nullopt : Fail(text);
        });
    }

    // IP address, mask and (while its box is ticked) gateway: each octet
    // 0..255, each with its own message. The pattern holds %K (IP, SM, GAT)
    // and %N (1..4).
    void Address(const QString& pattern, const QString& gateway_box, const Octet_Texts& texts)
    {
        // Adds twelve rules, address first, then mask, then gateway. With the pattern E_%K%N, k =
        // 2 and n = 3 give the control E_GAT3 and the message texts[2][2].
        for (int k = 0; k < 3; ++k)
            for (int n = 1; n <= 4; ++n) {
                const QString control = Octet_Control(pattern, Address_Kinds[k], n);
                const int text = texts[size_t(k)][size_t(n - 1)];
                // Only the gateway depends on its box; address and mask are always required.
                if (k == 2)
                    Range_If(gateway_box, control, 0, 255, text);
                else
                    Range(control, 0, 255, text);
            }
    }

    // The BACnet/IP port, remembered once it passes.
    void BACnet_Port(bool refuse_10001, int text)
    {
        // Port 10000 is refused in both forms, 10001 only when the caller asks for it. This rule
        // has to stand before any Protocol_Port rule, which reads the port stored here.
        Add([=](Check_Run& r) -> std::optional<QString> {
            const int v = Number(r, QStringLiteral("E_PORT"));
            if (v < 0 || v > 65535 || v == 10000 || (refuse_10001 && v == 10001))
                return Fail(text);
            r.BACnet_Port = v;
            return std::nullopt;
        });
    }

    // A protocol port that must differ from 10000 and from the BACnet port;
    // the message ends with the BACnet port.
    void Protocol_Port(const QString& control, int text)
    {
        // With BACnet on 47808, port 502 passes and 47808 is refused with a message ending in
        // 47808. An out-of-range entry such as 70000 gets the same message.
        Add([=](Check_Run& r) -> std::optional<QString> {
            const int v = Number(r, control);
            if (v >= 0 && v <= 65535 && v != 10000 && v != r.BACnet_Port)
                return std::nullopt;
            return Lang_Text(text) + QString::number(r.BACnet_Port);
        });
    }

    // A range of one value, for protocols whose port is fixed.
    void Exactly(const QString& control, int value, int text) { Range(control, value, value, text); }

    // The function passed in returns true for a bad name, the reverse of the usual sense of a
    // check. The text goes to it untrimmed, so a leading blank makes either of the two name checks
    // refuse it.
    void Device_Name(const QString& control, int text, bool (*refused)(const QString&) = Check_Device_Name)
    {
        Add([=](Check_Run& r) -> std::optional<QString> {
            return refused(r.Values.Text(control)) ? Fail(text) : std::nullopt;
        });
    }

    void BACnet_IP_Selector_Types()
    {
        Address(QStringLiteral("E_%K%N"), QStringLiteral("CB_EN_GAT"), BACnet_Octet_Texts);
    }

    // The device instance ends at 4194303, which is 2^22 - 1, the largest number a 22-bit BACnet
    // instance can hold. The network number leaves out 0 and 65535.
    void MSTP_Rows()
    {
        Range(QStringLiteral("E_BACnet_Ser_ID"), 0, 127, Txt::Comm_MSTP_MAC_Address_Error);
        Range(QStringLiteral("E_BACnet_Ser_MaxMaster"), 1, 127, Txt::Comm_MSTP_Max_Master_Error);
        Range(QStringLiteral("E_BACnet_Ser_MaxInfoFrames"), 1, 100, Txt::Comm_MSTP_Max_Info_Frames_Error);
        Range(QStringLiteral("E_BACnet_Ser_Dev_Ide"), 0, 4194303, Txt::Comm_MSTP_Device_Instance_Error);
        Range(QStringLiteral("E_BACnet_Ser_Network"), 1, 65534, Txt::Comm_MSTP_Network_Error);
    }

    // The port rule compares with the BACnet port, so BACnet_Side must have added its rules before
    // this is called.
    void Modbus_TCP_Slave()
    {
        Address(QStringLiteral("E_Modbus_TCP_Slave_%K%N"), QStringLiteral("CB_Modbus_TCP_Slave_GAT_En"),
                Modbus_TCP_Slave_Octet_Texts);
        Protocol_Port(QStringLiteral("E_Port_Modbus_TCP_Slave"), Txt::Comm_Modbus_TCP_Slave_Port_Error);
    }

    // Passes the station name check in place of the default one, which would refuse the dots and
    // hyphens a PROFINET name may contain.
    void PROFINET_Address_And_Name()
    {
        Address(QStringLiteral("E_PROFINET_%K%N"), QStringLiteral("CB_PROFINET_En_Gat"), PROFINET_Octet_Texts);
        Device_Name(QStringLiteral("E_PROFINET_Name"), Txt::Comm_PROFINET_Name_Error, Check_PROFINET_Name_Of_Station);
    }

    // Defined further down because it uses Bit_Time_Rule, which comes after this struct.
    void MBus(int pt);
};

// The M-Bus bit time in ms: entry k of the baud list is 300 * 2^k baud; no
// selection counts as 2400.
double Bit_Time_Ms(const Check_Run& r)
{
    // Entry 3 gives 300 * 8 = 2400 baud, about 0.417 ms per bit, and entry 7 gives 38400. The test
    // for 0 to 7 also keeps a negative index away from the shift.
    const int k = r.Values.Index(QStringLiteral("CB_Baud_Mbus"));
    const double baud = k >= 0 && k <= 7 ? 300.0 * double(1 << k) : 2400.0;
    return 1000.0 / baud;
}

// The limit as the message shows it: to the nearest integer, a half to the
// even neighbour.
QString Shown_Limit(double limit)
{
    // nearbyint follows the thread's current rounding mode, so the mode is set for this one call
    // and then put back for the rest of the program. A limit of 187.5 is shown as 188, one of 2.5
    // as 2.
    const int saved = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double shown = std::nearbyint(limit);
    std::fesetround(saved);
    return QString::number(qint64(shown));
}

// Wait answer and idle time: a text that is no integer is refused like an
// out-of-range value.
Comm_Rule Bit_Time_Rule(const char* check_box, const char* control, double bits, double extra, int text, int text_end)
{
    // The closure keeps the bare pointers check_box and control, not copies of the text, so
    // callers must pass string literals or something that lives as long.
    return [=](Check_Run& r) -> std::optional<QString> {
        if (!r.Values.Flag(QLatin1String(check_box)))
            return std::nullopt;
        // The limit is worked out when the rule runs, from the baud rate selected in the same
        // values. For the wait answer at 2400 baud it is 330 * 0.41667 + 50 = 187.5, so 187 is
        // refused and 188 passes.
        const double lo = bits * Bit_Time_Ms(r) + extra;
        const int v = Number(r, QLatin1String(control));
        // A value above 2000 is refused with the same message as one below the limit.
        if (v >= 0 && double(v) >= lo && v <= 2000)
            return std::nullopt;
        return Lang_Text(text) + Shown_Limit(lo) + Lang_Text(text_end);
    };
}

// Adds the M-Bus fields the given product type has. The early return for the wireless converter
// also skips the two bit time rules at the end.
void Rules::MBus(int pt)
{
    Range(QStringLiteral("E_CD_Mbus"), 0, 864000, Txt::Comm_MBus_Cyclic_Delay_Error);
    if (pt != PT_BACnetIP_Slave_MBus_Master)
        Range(QStringLiteral("E_NSE_MBus"), 0, 255, Txt::Comm_MBus_Node_State_Error);
    if (pt == PT_wMBus_BACnet_Slave)
        return;  // the extension time-out is not shown there
    Range(QStringLiteral("E_MBus_Ext_TimeOut"), 0, 5000, Txt::Comm_MBus_Ext_Timeout_Error);
    if (Is_Template_MBus_Master(pt)) {
        // The box decides at run time whether the limit applies; the product type decides here
        // whether the rule exists at all.
        Add(Bit_Time_Rule("CB_MBus_WaitAnswer", "E_MBus_WaitAnswer", 330.0, 50.0, Txt::Comm_MBus_Wait_Answer_Error,
                          Txt::Comm_MBus_Wait_Answer_Error_End));
        Add(Bit_Time_Rule("CB_MBus_IdleTime", "E_MBus_IdleTime", 33.0, 0.0, Txt::Comm_MBus_Idle_Time_Error,
                          Txt::Comm_MBus_Idle_Time_Error_End));
    }
}

// Picks one of three sets of rules: BACnet/IP with the selector's messages, MS/TP, or BACnet/IP
// for the models without a selector. The selector is read now, while the list is built, not when
// the rules run.
void BACnet_Side(Rules& r, int pt, const Comm_Params& v)
{
    // The wireless M-Bus converter is checked as BACnet/IP whatever its selector shows.
    const bool selector_type = Has_BACnet_Selector(pt) && pt != PT_wMBus_BACnet_Slave;
    // Any index but 0 counts as MS/TP, a negative one included.
    const bool mstp = v.Index(QStringLiteral("CB_BACnet_Type")) != 0;
    if (selector_type && !mstp) {
        // These rules run in the order address, port, name, device instance, so that is the order
        // in which a user meets the errors.
        r.BACnet_IP_Selector_Types();
        r.BACnet_Port(true, Txt::Comm_BACnet_Port_Error);
        if (pt == PT_BACnet_PROFINET)
            r.Device_Name(QStringLiteral("E_BACnet_Name_Station"), Txt::Comm_BACnet_Device_Name_Error);
        r.Range(QStringLiteral("E_BACnet_Dev_Ide"), 0, 4194303, Txt::Comm_BACnet_Device_Id_Error);
        return;
    }
    if (selector_type) {
        // The wired M-Bus converters have two extra demands on MS/TP: the first three baud rate
        // entries are refused, and a second Ethernet address with its own gateway box must be
        // valid.
        if (Is_Wired_MBus_BACnet(pt)) {
            r.Add([](Check_Run& run) -> std::optional<QString> {
                const int e = run.Values.Index(QStringLiteral("CB_BACnet_Ser_Baud"));
                return e >= 0 && e <= 2 ? Fail(Txt::Comm_MSTP_Baudrate_Error) : std::nullopt;
            });
            r.Address(QStringLiteral("E_Eth2_%K%N"), QStringLiteral("CB_Eth2_GAT"), Eth2_Octet_Texts);
        }
        r.MSTP_Rows();
        // The " Ethernet Update " address shown beside the MS/TP box.
        if (MSTP_Keeps_Update_Address(pt))
            r.BACnet_IP_Selector_Types();
        // No BACnet port rule is added on this path, so a Protocol_Port rule that follows compares
        // with the value Check_Run started with.
        return;
    }
    // Reached by the models without a selector and by the wireless converter. Unlike the selector
    // form, this one accepts port 10001.
    r.Address(QStringLiteral("E_%K%N"), QStringLiteral("CB_EN_GAT"), BACnet_IP_Only_Octet_Texts);
    r.BACnet_Port(false, Txt::Comm_BACnet_IP_Only_Port_Error);
    r.Range(QStringLiteral("E_BACnet_Dev_Ide"), 0, 65536, Txt::Comm_BACnet_IP_Only_Device_Id_Error);
    // The wireless M-Bus converter on MS/TP shows and compiles its MS/TP fields as well.
    if (pt == PT_wMBus_BACnet_Slave && mstp)
        r.MSTP_Rows();
}

// Adds the rules for the protocol on the other side of the gateway, one case per product type or
// group of types. It relies on BACnet_Side having run first, as Protocol_Port needs the BACnet
// port.
void Protocol_Side(Rules& r, int pt)
{
    switch (pt) {
    case PT_BACnet_Modbus_Master:
        // Two stop bits are allowed only without parity. With eight data bits, both together would
        // make a character of 12 bits, one more than the 11 of Modbus RTU.
        r.Add([](Check_Run& run) -> std::optional<QString> {
            const bool two_stop = run.Values.Index(QStringLiteral("CB_StopBits_Modbus_Master")) > 0;
            const bool parity = run.Values.Index(QStringLiteral("CB_Par_Modbus_Master")) > 0;
            return two_stop && parity ? Fail(Txt::Comm_Modbus_Master_Stop_Bits_Error) : std::nullopt;
        });
        r.Range(QStringLiteral("E_TO_Modbus_Master"), 0, 100000, Txt::Comm_Modbus_Master_Timeout_Error);
        r.Range(QStringLiteral("E_CD_Modbus_Master"), 0, 10000, Txt::Comm_Modbus_Master_Cyclic_Delay_Error);
        // The position counts only while the box for present slaves is ticked. The message ends
        // with the upper limit written out, so the 1422 in the test and the one in the text must
        // be changed together.
        r.Add([](Check_Run& run) -> std::optional<QString> {
            if (!run.Values.Flag(QStringLiteral("CB_Modbus_Master_Slaves_Present")))
                return std::nullopt;
            const int v = Number(run, QStringLiteral("E_Modbus_Master_Array_Pos"));
            return v >= 0 && v <= 1422
                       ? std::nullopt
                       : std::optional(Lang_Text(Txt::Comm_Modbus_Master_Array_Pos_Error) + QStringLiteral("1422"));
        });
        break;
    case PT_MBus_BACnet:
    case PT_MBus_BACnet_Customer:
    case PT_wMBus_BACnet_Slave:
    case PT_BACnetIP_Slave_MBus_Master:
        r.MBus(pt);
        break;
    case PT_PROFINET_MBus_Master:
        // M-Bus errors are reported before those of the PROFINET address and name.
        r.MBus(pt);
        r.PROFINET_Address_And_Name();
        break;
    case PT_ModbusTCP_Slave_MBus_Master:
        r.MBus(pt);
        r.Modbus_TCP_Slave();
        break;
    case PT_BACnet_Modbus_Slave:
        // Modbus gives single slaves the addresses 1 to 247; 0 is the broadcast address.
        r.Range(QStringLiteral("E_ID_Modbus_Slave"), 1, 247, Txt::Comm_Modbus_Slave_Id_Error);
        break;
    case PT_BACnet_ModbusTCP_Master:
        r.Address(QStringLiteral("E_Modbus_TCP_Master_%K%N"), QStringLiteral("CB_Modbus_TCP_Master_GAT_En"),
                  Modbus_TCP_Master_Octet_Texts);
        r.Protocol_Port(QStringLiteral("E_Port_Modbus_TCP_Master"), Txt::Comm_Modbus_TCP_Master_Port_Error);
        r.Range(QStringLiteral("E_TO_Modbus_TCP_Master"), 0, 100000, Txt::Comm_Modbus_TCP_Master_Timeout_Error);
        r.Range(QStringLiteral("E_CD_Modbus_TCP_Master"), 0, 10000, Txt::Comm_Modbus_TCP_Master_Cyclic_Delay_Error);
        break;
    case PT_BACnet_ModbusTCP_Slave:
        r.Modbus_TCP_Slave();
        break;
    case PT_BACnet_PROFIBUS_Slave:
        // PROFIBUS leaves 126 and 127 for special use, so stations end at 125, and one DP telegram
        // carries at most 244 data bytes.
        r.Range(QStringLiteral("E_ID_DEV_PROFI_Slave"), 1, 125, Txt::Comm_PROFIBUS_Slave_Id_Error);
        r.Range(QStringLiteral("E_B_IN_PROFI_Slave"), 0, 244, Txt::Comm_PROFIBUS_Slave_Bytes_In_Error);
        r.Range(QStringLiteral("E_B_OUT_PROFI_Slave"), 0, 244, Txt::Comm_PROFIBUS_Slave_Bytes_Out_Error);
        break;
    case PT_BACnet_CANopen:
        r.Range(QStringLiteral("E_ID_CANopen"), 1, 127, Txt::Comm_CANopen_Id_Error);
        // The delay matters only while its box is ticked, so a leftover text in the field does not
        // block the check.
        r.Range_If(QStringLiteral("CB_Net_Ope_CANopen"), QStringLiteral("E_NO_Delay_CANopen"), 0, 255,
                   Txt::Comm_CANopen_Delay_Error);
        r.Range(QStringLiteral("E_SDO_TO_CANopen"), 0, 100000, Txt::Comm_CANopen_SDO_Timeout_Error);
        break;
    case PT_BACnet_PROFINET:
        // 34964 is the registered PROFINET port, so the field accepts no other value.
        r.Exactly(QStringLiteral("E_PORT_PROFINET"), 34964, Txt::Comm_PROFINET_Port_Error);
        r.Range(QStringLiteral("E_B_IN_PROFINET"), 1, 1439, Txt::Comm_PROFINET_Bytes_In_Error);
        r.Range(QStringLiteral("E_B_OUT_PROFINET"), 1, 1439, Txt::Comm_PROFINET_Bytes_Out_Error);
        r.PROFINET_Address_And_Name();
        break;
    case PT_BACnet_DeviceNet_Master:
        // A DeviceNet node address has six bits, hence 0 to 63 here and for the slave.
        r.Range(QStringLiteral("E_ID_DNET_Master"), 0, 63, Txt::Comm_DNET_Master_Id_Error);
        break;
    case PT_BACnet_DeviceNet_Slave:
        r.Range(QStringLiteral("E_ID_DNET_Slave"), 0, 63, Txt::Comm_DNET_Slave_Id_Error);
        r.Range(QStringLiteral("E_NB_IN_DNET_Slave"), 0, 455, Txt::Comm_DNET_Slave_Bytes_In_Error);
        r.Range(QStringLiteral("E_NB_OUT_DNET_Slave"), 0, 455, Txt::Comm_DNET_Slave_Bytes_Out_Error);
        break;
    case PT_BACnet_EtherNetIP:
        r.Address(QStringLiteral("E_EtherNetIP_%K%N"), QStringLiteral("CB_EtherNetIP_GAT_En"), EtherNetIP_Octet_Texts);
        // 44818 is the registered EtherNet/IP port.
        r.Exactly(QStringLiteral("E_Port_EtherNetIP"), 44818, Txt::Comm_EtherNetIP_Port_Error);
        r.Range(QStringLiteral("E_B_IN_EtherNetIP"), 0, 496, Txt::Comm_EtherNetIP_Bytes_In_Error);
        r.Range(QStringLiteral("E_B_OUT_EtherNetIP"), 0, 500, Txt::Comm_EtherNetIP_Bytes_Out_Error);
        break;
    case PT_BACnet_NMEA2000:
        r.Range(QStringLiteral("E_TO_NMEA2000"), 0, 100000, Txt::Comm_NMEA2000_Timeout_Error);
        break;
    case PT_BACnet_Ethernet:
        r.Protocol_Port(QStringLiteral("E_Port_Ethernet"), Txt::Comm_Ethernet_Port_Error);
        break;
    case PT_BACnet_J1939:
        r.Range(QStringLiteral("E_TO_J1939"), 0, 100000, Txt::Comm_J1939_Timeout_Error);
        break;
    case PT_BACnet_KNX:
    case PT_BACnet_KNX_Partner:
        // The address is no plain number, so this rule trims and stores the text itself instead of
        // going through Number. Check_KNX_Address returns 0 for an address it accepts.
        r.Add([](Check_Run& run) -> std::optional<QString> {
            const QString id = run.Values.Text(QStringLiteral("E_ID_DEV_KNX")).trimmed();
            run.Checked.Set_Text(QStringLiteral("E_ID_DEV_KNX"), id);
            return Check_KNX_Address(id, false, false) == 0 ? std::nullopt : Fail(Txt::Comm_KNX_Id_Error);
        });
        r.Range(QStringLiteral("E_KNX_Delay_Packets"), 0, 1000, Txt::Comm_KNX_Delay_Error);
        break;
    // The bounds come from the format's own constants, so a change there moves this check with it.
    case PT_BACnet_DMX:
        r.Range(QStringLiteral("E_DMX_Num_Channel"), Formats::DMX_Default_Values::Fewest_Entered_Channels,
                Formats::DMX_Default_Values::Channels, Txt::Comm_DMX_Channels_Error);
        break;
    case PT_BACnet_SNMP_Manager:
        r.Address(QStringLiteral("E_%K%N_SNMP_Manager"), QStringLiteral("CB_SNMP_Manager_En_GAT"),
                  SNMP_Manager_Octet_Texts);
        break;
    case PT_BACnet_SNMP:
        // SNMPv3 makes its keys from the pass phrases, which need 8
        // characters at least, as the manager table asks.
        r.Add([](Check_Run& run) -> std::optional<QString> {
            if (!run.Values.Flag(QStringLiteral("CB_PROFI_SNMP_Ver3")))
                return std::nullopt;
            // A level that cannot be read as a number counts as 0, which asks for no pass phrase.
            const int level = Parse_Int_Or(run.Values.Text(QStringLiteral("CB_PROFI_SNMP_Secure_Lev")), 0);
            const auto short_phrase = [&](const char* control) {
                return run.Values.Text(QLatin1String(control)).size() < Formats::SNMP_Manager::Min_Pass_Phrase;
            };
            // Level 1 needs the authentication phrase, level 2 and above the privacy phrase as
            // well. At level 1 a short privacy phrase therefore passes; at level 2 with both too
            // short, the authentication message comes first.
            if (level >= 1 && short_phrase("E_PROFI_SNMP_Auth_Pass"))
                return QStringLiteral("Error SNMP") + Lang_Text(Txt::SNMP_Auth_Pass_Too_Short);
            if (level >= 2 && short_phrase("E_PROFI_SNMP_Priv_Pass"))
                return QStringLiteral("Error SNMP") + Lang_Text(Txt::SNMP_Priv_Pass_Too_Short);
            return std::nullopt;
        });
        break;
    default:  // CAN, partner Modbus master: nothing to check on the protocol side
        break;
    }
}

}  // namespace

// Returns true when the name must be refused. Only ASCII letters and digits pass, so a blank, a
// hyphen or an accented letter is refused. An empty name passes, as there is no character to
// object to.
bool Check_Device_Name(const QString& text)
{
    for (QChar c : text) {
        const ushort u = c.unicode();
        const bool ok = (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z');
        if (!ok)
            return true;
    }
    return false;
}

// Returns true when the name must be refused. An empty name is accepted; otherwise the tests go
// from the whole length to the single labels, and then to names that look like an IP address or a
// device port.
bool Check_PROFINET_Name_Of_Station(const QString& text)
{
    if (text.isEmpty())
        return false;
    if (text.size() > 240)
        return true;
    const auto digit = [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); };
    // The split keeps empty parts, so "a..b" and a trailing dot yield an empty label, which the
    // loop refuses.
    const QStringList labels = text.split(QLatin1Char('.'));
    bool all_numbers = labels.size() == 4;
    for (const QString& label : labels) {
        // The empty test must come first, since front and back may not be called on an empty
        // string.
        if (label.isEmpty() || label.size() > 63 || label.front() == QLatin1Char('-') ||
            label.back() == QLatin1Char('-'))
            return true;
        // Capital letters are refused here, unlike in Check_Device_Name: "pump-1" passes and
        // "Pump-1" does not.
        for (QChar c : label)
            if (!digit(c) && !(c >= QLatin1Char('a') && c <= QLatin1Char('z')) && c != QLatin1Char('-'))
                return true;
        all_numbers = all_numbers && std::all_of(label.begin(), label.end(), digit);
    }
    if (all_numbers)
        return true;  // read as an IP address
    // "port-xyz" and "port-xyz-abcde" name a port of a device, not a device.
    const QString first = labels.front();
    // The length is compared first, so the iterators never run past the end of a short label.
    const auto digits = [&](qsizetype from, qsizetype count) {
        return first.size() >= from + count && std::all_of(first.begin() + from, first.begin() + from + count, digit);
    };
    // Only the first label is examined. "port-001" with 8 characters and "port-001-00002" with 14
    // are refused, while "port-0012" has 9 and passes.
    if (first.startsWith(QLatin1String("port-")) && digits(5, 3)) {
        if (first.size() == 8)
            return true;
        if (first.size() == 14 && first[8] == QLatin1Char('-') && digits(9, 5))
            return true;
    }
    return false;
}

// The values are needed already here because the BACnet type selector decides which rules are
// added. A list built for one selector setting does not suit values with another.
std::vector<Comm_Rule> Comm_Rules(int product_type, const Comm_Params& values)
{
    Rules r;
    BACnet_Side(r, product_type, values);
    Protocol_Side(r, product_type);
    // List is a member, which a return statement would copy; the explicit move avoids that.
    return std::move(r.List);
}

// Stops at the first rule that returns a message. Checked then holds only the texts stored by the
// rules run so far, so it is complete only when Failure is empty.
Check_Result Check_Comm_Params(int product_type, const Comm_Params& values)
{
    Check_Run run{product_type, values};
    for (const Comm_Rule& rule : Comm_Rules(product_type, values))
        if (std::optional<QString> message = rule(run))
            return {message, run.Checked};
    return {std::nullopt, run.Checked};
}

std::optional<QString> First_Failure(int product_type, const Comm_Params& values)
{
    return Check_Comm_Params(product_type, values).Failure;
}

// checked may be null when the caller wants only the verdict. On an error it is left untouched, so
// the caller's own values survive a failed check.
Outcome Controllo_Dati(int product_type, const Comm_Params& values, Comm_Params* checked)
{
    Check_Result result = Check_Comm_Params(product_type, values);
    if (result.Failure)
        return Outcome::Error(*result.Failure);
    if (checked)
        *checked = std::move(result.Checked);
    return Outcome::Done();
}

// Collects warnings about names the device cannot hold in full. These names can pass the rules
// above, so nothing is blocked here.
QStringList Device_Name_Notices(int product_type, const Comm_Params& values)
{
    // Bytes of the device name in the parameter blocks written for the model:
    // 16 in every classic block, which the wired M-Bus converters still get
    // beside their new image; the wireless M-Bus converter's only block holds
    // 32, as many as either field takes.
    const int Kept = product_type == PT_wMBus_BACnet_Slave ? 32 : 16;
    QStringList notices;
    // The PROFINET models keep 16 bytes of their name of station.
    const QString station = values.Text(QStringLiteral("E_PROFINET_Name"));
    // Exactly 16 characters give no notice, 17 do. This limit is fixed for both PROFINET models
    // and does not use Kept.
    if ((product_type == PT_BACnet_PROFINET || product_type == PT_PROFINET_MBus_Master) && station.size() > 16)
        notices << QStringLiteral(
                       "The PROFINET name of station \"%1\" has %2 characters: the device keeps its first 16.")
                       .arg(station)
                       .arg(station.size());
    // Without a BACnet side only the PROFINET notice can apply, and the BACnet name fields are not
    // read.
    if (!Has_BACnet_Side(product_type))
        return notices;
    // Models without a selector count as type 0, BACnet/IP, whatever the selector's stored value
    // is.
    const int type = Has_BACnet_Selector(product_type) ? values.Index(QStringLiteral("CB_BACnet_Type")) : 0;
    const QString ip_name = values.Text(QStringLiteral("E_BACnet_Name_Station"));
    // A name of 20 characters gives a notice where 16 are kept, but none for the wireless
    // converter, which keeps 32.
    if (type == 0 && ip_name.size() > Kept)
        notices << QStringLiteral("The BACnet device name \"%1\" has %2 characters: the device keeps its first %3.")
                       .arg(ip_name)
                       .arg(ip_name.size())
                       .arg(Kept);
    const QString mstp_name = values.Text(QStringLiteral("E_BACnet_Ser_Name_Station"));
    // Types 1 and 2 both use the MS/TP name. As the test above asks for type 0, at most one of the
    // two BACnet notices appears. The wired M-Bus converters get their own wording because a name
    // that is too long is dropped there, not shortened.
    if ((type == 1 || type == 2) && mstp_name.size() > Kept)
        notices << (Is_Wired_MBus_BACnet(product_type)
                        ? QStringLiteral("The BACnet MS/TP device name \"%1\" has %2 characters: the device holds at "
                                         "most %3, so it will have no name.")
                        : QStringLiteral("The BACnet MS/TP device name \"%1\" has %2 characters: the device keeps its "
                                         "first %3."))
                       .arg(mstp_name)
                       .arg(mstp_name.size())
                       .arg(Kept);
    return notices;
}
