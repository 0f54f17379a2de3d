/*
 * Feeds small edits of the default communication values to the rules and compares the refusal each
 * one yields, down to the message text. Check is the shared path for whole sets of values: it
 * prepares the program state and texts, applies the edits and hands back the first failure or
 * nothing. One table picks out edges and combinations by hand, another walks both ends of each
 * range, and further tests pin the wording and the limits that depend on another field. The name
 * rules are called directly, and there a true result means refused. Names too long for the device
 * are a separate matter and yield notices.
 */
#include "communication/Comm_Checks.h"
#include "communication/ParGen_Keys.h"
#include "shell/Lang_Texts.h"
#include "shell/Program_State.h"
#include "support/Scripted_Prompts.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Changes = std::vector<std::pair<const char*, const char*>>;

// Returns the message of the first rule that fails for product type pt, or nullopt when the values
// pass. The edits are laid over the default values, so a row names only what differs from them,
// and an empty list tests the defaults themselves. Changes holds bare char pointers, so a string
// built at run time has to outlive the call.
std::optional<QString> Check(int pt, const Changes& changes)
{
    // The product type goes into the program state here and is also passed to First_Failure below;
    // both come from pt, so the two cannot disagree.
    Reset_State(pt);
    Load_Default_Texts();
    Comm_Params v = Default_Params();
    for (const auto& [c, t] : changes)
        v.Set_Text(c, t);
    return First_Failure(pt, v);
}

// The expected message has up to three parts: the text numbered Text, then Suffix as written, then
// the text numbered End_Text. A wait answer of 187 at baud entry 3 gives text 1282, "188" and text
// 1283, which together read "... must be between 188 and 2000 ms".
struct Rule_Case {
    int Pt;
    Changes Set;
    int Text;  // 0: every rule passes
    const char* Suffix;  // what follows the text
    // A text number written as a string and turned back with toInt when the message is built;
    // nullptr means that nothing follows the suffix.
    const char* End_Text = nullptr;
};

}  // namespace

// Covers what a plain range cannot: values refused inside a range, fields that count only while a
// box is ticked, and types that share a control but not its rule. E_PORT shows why the type
// matters: 10000 is refused for types 0 and 10, with texts 218 and 235, while 10001 is refused for
// type 0 and passes for type 10.
TEST(Comm_Checks, EveryRuleAtItsBoundary)
{
    // Rows that expect 0 matter as much as the refusals, because they show where a rule must stay
    // silent. E_GAT1 at 300 passes while CB_EN_GAT keeps its default and gives 214 once it is 1. A
    // rule that depends on a switch therefore needs a row for each state.
    const Rule_Case cases[] = {
        // BACnet/IP of the selector types.
        {0, {}, 0, ""},
        {0, {{"E_IP1", ""}}, 206, ""},
        {0, {{"E_IP1", "255"}, {"E_IP4", "0"}}, 0, ""},
        {0, {{"E_SM4", "256"}}, 213, ""},
        {0, {{"E_GAT1", "300"}}, 0, ""},
        {0, {{"E_GAT1", "300"}, {"CB_EN_GAT", "1"}}, 214, ""},
        {0, {{"E_PORT", "10001"}}, 218, ""},
        {0, {{"E_PORT", "10000"}}, 218, ""},
        {0, {{"E_PORT", "65535"}}, 0, ""},
        {0, {{"E_PORT", "65536"}}, 218, ""},
        {0, {{"E_BACnet_Dev_Ide", "4194303"}}, 0, ""},
        {0, {{"E_BACnet_Dev_Ide", "4194304"}}, 220, ""},
        {0, {{"E_BACnet_Name_Station", "a-b"}}, 0, ""},
        {9, {{"E_BACnet_Name_Station", "a-b"}}, 219, ""},
        {0, {{"E_IP1", ""}, {"E_PORT", "1"}}, 206, ""},  // the first failure only
        // BACnet MS/TP of the selector types.
        {0, {{"CB_BACnet_Type", "1"}, {"E_PORT", "x"}, {"E_BACnet_Dev_Ide", "x"}}, 0, ""},
        {0, {{"CB_BACnet_Type", "1"}, {"E_BACnet_Ser_ID", "128"}}, 222, ""},
        {0, {{"CB_BACnet_Type", "1"}, {"E_BACnet_Ser_ID", "127"}}, 0, ""},
        {0, {{"CB_BACnet_Type", "1"}, {"E_BACnet_Ser_MaxMaster", "0"}}, 1053, ""},
        {0, {{"CB_BACnet_Type", "1"}, {"E_BACnet_Ser_MaxInfoFrames", "101"}}, 1054, ""},
        {0, {{"CB_BACnet_Type", "1"}, {"E_BACnet_Ser_Dev_Ide", "4194304"}}, 1050, ""},
        {0, {{"CB_BACnet_Type", "1"}, {"E_BACnet_Ser_Network", "0"}}, 1056, ""},
        {0, {{"CB_BACnet_Type", "1"}, {"E_BACnet_Ser_Network", "65534"}}, 0, ""},
        // The " Ethernet Update " address beside the MS/TP box is checked too;
        // types 4, 12 and 19 show no such box.
        {0, {{"CB_BACnet_Type", "1"}, {"E_IP1", "256"}}, 206, ""},
        {3000, {{"CB_BACnet_Type", "1"}, {"E_SM4", ""}}, 213, ""},
        {4, {{"CB_BACnet_Type", "1"}, {"E_IP1", "256"}}, 0, ""},
        // Types 1 and 20 on MS/TP: baud rate, then the second Ethernet port.
        {1, {{"CB_BACnet_Type", "1"}, {"CB_BACnet_Ser_Baud", "2"}}, 221, ""},
        {1, {{"CB_BACnet_Type", "2"}, {"CB_BACnet_Ser_Baud", "3"}}, 0, ""},
        {1, {{"CB_BACnet_Type", "1"}, {"E_Eth2_IP1", ""}}, 1985, ""},
        {1, {{"CB_BACnet_Type", "2"}, {"CB_Eth2_GAT", "1"}, {"E_Eth2_GAT1", "x"}}, 1993, ""},
        // Types 10, 21, 1001 to 1003.
        {10, {{"E_PORT", "10001"}}, 0, ""},
        {10, {{"E_PORT", "10000"}}, 235, ""},
        {10, {{"E_IP1", ""}}, 223, ""},
        {10, {{"E_BACnet_Dev_Ide", "65536"}}, 0, ""},
        {1001, {{"E_BACnet_Dev_Ide", "65537"}}, 237, ""},
        {21, {{"CB_BACnet_Type", "1"}, {"E_PORT", "10000"}}, 235, ""},
        // Type 21 on MS/TP checks its MS/TP fields after its BACnet/IP ones.
        {21, {{"CB_BACnet_Type", "1"}, {"E_BACnet_Ser_ID", "128"}}, 222, ""},
        {21, {{"E_BACnet_Ser_ID", "128"}}, 0, ""},
        // Protocol side.
        {0, {{"CB_StopBits_Modbus_Master", "1"}, {"CB_Par_Modbus_Master", "1"}}, 238, ""},
        {0, {{"CB_StopBits_Modbus_Master", "1"}}, 0, ""},
        {0, {{"E_TO_Modbus_Master", "100001"}}, 239, ""},
        {0, {{"E_CD_Modbus_Master", "10001"}}, 240, ""},
        {0, {{"E_Modbus_Master_Array_Pos", "1423"}}, 0, ""},
        {0, {{"CB_Modbus_Master_Slaves_Present", "1"}, {"E_Modbus_Master_Array_Pos", "1423"}}, 2315, "1422"},
        {0, {{"CB_Modbus_Master_Slaves_Present", "1"}, {"E_Modbus_Master_Array_Pos", "1422"}}, 0, ""},
        {1, {{"E_CD_Mbus", "864001"}}, 241, ""},
        {1, {{"E_NSE_MBus", "256"}}, 242, ""},
        {1001, {{"E_NSE_MBus", "256"}}, 0, ""},
        {20, {{"E_MBus_Ext_TimeOut", "5001"}}, 2337, ""},
        {21, {{"E_CD_Mbus", "-1"}}, 241, ""},
        {1003, {{"E_CD_Mbus", "864001"}}, 241, ""},
        {2, {{"E_ID_Modbus_Slave", "0"}}, 243, ""},
        {2, {{"E_ID_Modbus_Slave", "247"}}, 0, ""},
        {3, {{"E_Modbus_TCP_Master_IP1", ""}}, 2300, ""},
        {3, {{"E_Port_Modbus_TCP_Master", "47808"}}, 244, "47808"},
        {3, {{"CB_BACnet_Type", "1"}, {"E_Port_Modbus_TCP_Master", "0"}}, 244, "0"},
        {3, {{"E_TO_Modbus_TCP_Master", "100001"}}, 245, ""},
        {3, {{"E_CD_Modbus_TCP_Master", "10001"}}, 246, ""},
        {4, {{"E_Modbus_TCP_Slave_SM1", "x"}}, 1972, ""},
        {4, {{"E_Port_Modbus_TCP_Slave", "10000"}}, 247, "47808"},
        {1003, {{"E_Port_Modbus_TCP_Slave", "47808"}}, 247, "47808"},
        {6, {{"E_ID_DEV_PROFI_Slave", "0"}}, 248, ""},
        {6, {{"E_B_IN_PROFI_Slave", "245"}}, 249, ""},
        {6, {{"E_B_OUT_PROFI_Slave", "245"}}, 250, ""},
        {8, {{"E_ID_CANopen", "128"}}, 251, ""},
        {8, {{"E_NO_Delay_CANopen", "256"}}, 0, ""},
        {8, {{"CB_Net_Ope_CANopen", "1"}, {"E_NO_Delay_CANopen", "256"}}, 252, ""},
        {8, {{"E_SDO_TO_CANopen", "100001"}}, 253, ""},
        {9, {{"E_PORT_PROFINET", "34965"}}, 254, ""},
        {9, {{"E_B_IN_PROFINET", "0"}}, 255, ""},
        {9, {{"E_B_OUT_PROFINET", "1440"}}, 256, ""},
        {9, {{"E_PROFINET_GAT4", "256"}, {"CB_PROFINET_En_Gat", "1"}}, 1915, ""},
        {9, {{"E_PROFINET_Name", "dev_1"}}, 236, ""},
        {9, {{"E_PROFINET_Name", ""}}, 0, ""},
        // Type 1002 checks its PROFINET address and station name, not the
        // output bytes (0 while no device list exists).
        {1002, {{"E_PROFINET_IP1", ""}}, 1904, ""},
        {1002, {{"E_PROFINET_Name", "dev-1"}}, 0, ""},
        {1002, {{"E_PROFINET_Name", "Dev1"}}, 236, ""},
        {1002, {{"E_B_OUT_PROFINET", "0"}}, 0, ""},
        {10, {{"E_ID_DNET_Master", "64"}}, 257, ""},
        {11, {{"E_ID_DNET_Slave", "64"}}, 258, ""},
        {11, {{"E_NB_IN_DNET_Slave", "456"}}, 259, ""},
        {11, {{"E_NB_OUT_DNET_Slave", "456"}}, 260, ""},
        {12, {{"E_EtherNetIP_IP4", "256"}}, 2323, ""},
        {12, {{"E_Port_EtherNetIP", "44817"}}, 261, ""},
        {12, {{"E_B_IN_EtherNetIP", "497"}}, 262, ""},
        {12, {{"E_B_OUT_EtherNetIP", "501"}}, 263, ""},
        {13, {{"E_TO_NMEA2000", "100001"}}, 265, ""},
        {14, {{"E_Port_Ethernet", "47808"}}, 266, "47808"},
        {15, {{"E_TO_J1939", "100001"}}, 264, ""},
        {16, {{"E_ID_DEV_KNX", " 1.1.1 "}}, 0, ""},
        {2016, {{"E_ID_DEV_KNX", "0.0.0"}}, 1017, ""},
        {16, {{"E_KNX_Delay_Packets", "1001"}}, 2346, ""},
        {18, {{"E_DMX_Num_Channel", "23"}}, 1061, ""},
        {18, {{"E_DMX_Num_Channel", "24"}}, 0, ""},
        {18, {{"E_DMX_Num_Channel", "512"}}, 0, ""},
        {18, {{"E_DMX_Num_Channel", "513"}}, 1061, ""},
        {19, {{"E_IP1_SNMP_Manager", ""}}, 1081, ""},
        // No protocol rule.
        {7, {{"E_TO_Modbus_Master", "x"}}, 0, ""},
        {17, {{"E_SNMP_Name_of_Station", "a b"}}, 0, ""},
        {3000, {{"E_TO_Modbus_Master", "x"}}, 0, ""},
        // Wait answer and idle time at 2400 baud (entry 3) and with no selection.
        {1001, {{"CB_Baud_Mbus", "3"}, {"CB_MBus_WaitAnswer", "1"}, {"E_MBus_WaitAnswer", "187"}}, 1282, "188", "1283"},
        {1001, {{"CB_Baud_Mbus", "3"}, {"CB_MBus_WaitAnswer", "1"}, {"E_MBus_WaitAnswer", "188"}}, 0, ""},
        {1001,
         {{"CB_Baud_Mbus", "3"}, {"CB_MBus_WaitAnswer", "1"}, {"E_MBus_WaitAnswer", "2001"}},
         1282,
         "188",
         "1283"},
        {1002,
         {{"CB_Baud_Mbus", "-1"}, {"CB_MBus_WaitAnswer", "1"}, {"E_MBus_WaitAnswer", "187"}},
         1282,
         "188",
         "1283"},
        {1001, {{"CB_MBus_WaitAnswer", "0"}, {"E_MBus_WaitAnswer", "1"}}, 0, ""},
        // A text that is no integer is refused, not taken as 1000.
        {1001,
         {{"CB_Baud_Mbus", "3"}, {"CB_MBus_WaitAnswer", "1"}, {"E_MBus_WaitAnswer", "1000ms"}},
         1282,
         "188",
         "1283"},
        {1002, {{"CB_Baud_Mbus", "3"}, {"CB_MBus_IdleTime", "1"}, {"E_MBus_IdleTime", ""}}, 1284, "14", "1285"},
        {1003, {{"CB_Baud_Mbus", "2"}, {"CB_MBus_IdleTime", "1"}, {"E_MBus_IdleTime", "27"}}, 1284, "28", "1285"},
        {1003, {{"CB_Baud_Mbus", "2"}, {"CB_MBus_IdleTime", "1"}, {"E_MBus_IdleTime", "28"}}, 0, ""},
    };
    for (const Rule_Case& c : cases) {
        // All rows fail at the same source lines, so the trace carries the product type and every
        // edit, for example 0 E_IP1="". Without it a failure would not tell which row caused it.
        QString trace = QString::number(c.Pt);
        for (const auto& [k, t] : c.Set)
            trace += QStringLiteral(" %1=\"%2\"").arg(k, t);
        SCOPED_TRACE(trace.toStdString());
        const std::optional<QString> m = Check(c.Pt, c.Set);
        if (c.Text == 0) {
            // The streamed part is evaluated only when the expectation fails, which is when m
            // holds a message, so the dereference never meets an empty optional.
            EXPECT_FALSE(m) << m->toStdString();
        } else {
            // An ASSERT leaves the whole test and not just this row, so the rows after it are not
            // run. It has to stand before the comparison, which dereferences m.
            ASSERT_TRUE(m);
            EXPECT_EQ(*m,
                      Lang_Text(c.Text) + c.Suffix + (c.End_Text ? Lang_Text(QString(c.End_Text).toInt()) : QString()));
        }
    }
}

// Every range rule at both ends: the last value accepted and the first
// refused, below and above.
TEST(Comm_Checks, EveryRangeAcceptsItsEndsAndRefusesOnePast)
{
    // Low and High are the first and last accepted values, both inclusive. Nothing between them is
    // tried, so a port refused in the middle, such as 10000, needs a row in the table of the test
    // above.
    struct Range_Case {
        int Pt;
        Changes Set;  // what the rule needs besides its own field
        const char* Control;
        int Low, High;
        int Text;
        const char* Suffix = "";
        const char* End_Text = nullptr;
    };
    // Needed by the rows on the serial fields. Type 21 in the table above shows the effect:
    // E_BACnet_Ser_ID 128 passes without this selection and gives 222 with it.
    const Changes mstp = {{"CB_BACnet_Type", "1"}};
    const Range_Case cases[] = {
        {0, {}, "E_IP1", 0, 255, 206},
        {0, {}, "E_SM4", 0, 255, 213},
        {0, {{"CB_EN_GAT", "1"}}, "E_GAT4", 0, 255, 217},
        {0, {}, "E_PORT", 0, 65535, 218},
        {0, {}, "E_BACnet_Dev_Ide", 0, 4194303, 220},
        {1, mstp, "E_Eth2_IP1", 0, 255, 1985},
        {0, mstp, "E_BACnet_Ser_ID", 0, 127, 222},
        {0, mstp, "E_BACnet_Ser_MaxMaster", 1, 127, 1053},
        {0, mstp, "E_BACnet_Ser_MaxInfoFrames", 1, 100, 1054},
        {0, mstp, "E_BACnet_Ser_Dev_Ide", 0, 4194303, 1050},
        {0, mstp, "E_BACnet_Ser_Network", 1, 65534, 1056},
        {10, {}, "E_IP4", 0, 255, 226},
        {10, {}, "E_PORT", 0, 65535, 235},
        {10, {}, "E_BACnet_Dev_Ide", 0, 65536, 237},
        {0, {}, "E_TO_Modbus_Master", 0, 100000, 239},
        {0, {}, "E_CD_Modbus_Master", 0, 10000, 240},
        {0, {{"CB_Modbus_Master_Slaves_Present", "1"}}, "E_Modbus_Master_Array_Pos", 0, 1422, 2315, "1422"},
        {1, {}, "E_CD_Mbus", 0, 864000, 241},
        {1, {}, "E_NSE_MBus", 0, 255, 242},
        {1, {}, "E_MBus_Ext_TimeOut", 0, 5000, 2337},
        {1001, {{"CB_Baud_Mbus", "3"}, {"CB_MBus_WaitAnswer", "1"}}, "E_MBus_WaitAnswer", 188, 2000, 1282, "188",
         "1283"},
        {1002, {{"CB_Baud_Mbus", "3"}, {"CB_MBus_IdleTime", "1"}}, "E_MBus_IdleTime", 14, 2000, 1284, "14", "1285"},
        {2, {}, "E_ID_Modbus_Slave", 1, 247, 243},
        {3, {}, "E_Modbus_TCP_Master_IP1", 0, 255, 2300},
        {3, {}, "E_Port_Modbus_TCP_Master", 0, 65535, 244, "47808"},
        {3, {}, "E_TO_Modbus_TCP_Master", 0, 100000, 245},
        {3, {}, "E_CD_Modbus_TCP_Master", 0, 10000, 246},
        {4, {}, "E_Modbus_TCP_Slave_IP1", 0, 255, 1968},
        {4, {}, "E_Port_Modbus_TCP_Slave", 0, 65535, 247, "47808"},
        {6, {}, "E_ID_DEV_PROFI_Slave", 1, 125, 248},
        {6, {}, "E_B_IN_PROFI_Slave", 0, 244, 249},
        {6, {}, "E_B_OUT_PROFI_Slave", 0, 244, 250},
        {8, {}, "E_ID_CANopen", 1, 127, 251},
        {8, {{"CB_Net_Ope_CANopen", "1"}}, "E_NO_Delay_CANopen", 0, 255, 252},
        {8, {}, "E_SDO_TO_CANopen", 0, 100000, 253},
        {9, {}, "E_PORT_PROFINET", 34964, 34964, 254},
        {9, {}, "E_B_IN_PROFINET", 1, 1439, 255},
        {9, {}, "E_B_OUT_PROFINET", 1, 1439, 256},
        {9, {}, "E_PROFINET_IP1", 0, 255, 1904},
        {10, {}, "E_ID_DNET_Master", 0, 63, 257},
        {11, {}, "E_ID_DNET_Slave", 0, 63, 258},
        {11, {}, "E_NB_IN_DNET_Slave", 0, 455, 259},
        {11, {}, "E_NB_OUT_DNET_Slave", 0, 455, 260},
        {12, {}, "E_EtherNetIP_IP1", 0, 255, 2320},
        {12, {}, "E_Port_EtherNetIP", 44818, 44818, 261},
        {12, {}, "E_B_IN_EtherNetIP", 0, 496, 262},
        {12, {}, "E_B_OUT_EtherNetIP", 0, 500, 263},
        {13, {}, "E_TO_NMEA2000", 0, 100000, 265},
        {14, {}, "E_Port_Ethernet", 0, 65535, 266, "47808"},
        {15, {}, "E_TO_J1939", 0, 100000, 264},
        {16, {}, "E_KNX_Delay_Packets", 0, 1000, 2346},
        {18, {}, "E_DMX_Num_Channel", 24, 512, 1061},
        {19, {}, "E_IP1_SNMP_Manager", 0, 255, 1081},
    };
    for (const Range_Case& c : cases) {
        // E_DMX_Num_Channel is tried with 23, 24, 512 and 513, of which the middle two must pass.
        // Where Low equals High, as for port 44818, the one accepted value is tried twice, between
        // 44817 and 44819. A Low of 0 makes the first value the text "-1".
        for (const int value : {c.Low - 1, c.Low, c.High, c.High + 1}) {
            const bool inside = value >= c.Low && value <= c.High;
            // The list of edits keeps the pointer from c_str() and not the characters, so this
            // string must live until Check has returned.
            const std::string text = std::to_string(value);
            // A fresh copy for each value keeps what the row needs besides its own field and drops
            // the value tried before.
            Changes set = c.Set;
            set.emplace_back(c.Control, text.c_str());
            SCOPED_TRACE(std::to_string(c.Pt) + " " + c.Control + "=" + text);
            const std::optional<QString> m = Check(c.Pt, set);
            if (inside) {
                EXPECT_FALSE(m) << m->toStdString();
            } else {
                ASSERT_TRUE(m);
                // For E_Port_Modbus_TCP_Master this joins text 244 and "47808"; End_Text is null
                // there, so no tail is added.
                const QString refused_text =
                    Lang_Text(c.Text) + c.Suffix + (c.End_Text ? Lang_Text(QString(c.End_Text).toInt()) : QString());
                EXPECT_EQ(m->toStdString(), refused_text.toStdString());
            }
        }
    }
}

// The tables above build their expectation with Lang_Text, so they would still pass if a text
// itself were changed. Here the sentences are written out, which also proves that the pieces join
// with the right blanks. The call to value() throws if a check passes unexpectedly, and the test
// then fails instead of reading an empty optional.
TEST(Comm_Checks, MessagesAreTheTextsAsTheUserReadsThem)
{
    EXPECT_EQ(Check(0, {{"E_IP1", ""}}).value(), "Error BACnet!! IP Address 1 must be between 0 and 255");
    EXPECT_EQ(Check(3, {{"E_Port_Modbus_TCP_Master", "47808"}}).value(),
              "Error Modbus TCP Master!! Port must be between 0 and 65535, and different from 10000 and 47808");
    EXPECT_EQ(Check(1001, {{"CB_Baud_Mbus", "3"}, {"CB_MBus_WaitAnswer", "1"}, {"E_MBus_WaitAnswer", "187"}}).value(),
              "Error M-Bus!! Wait Answer must be between 188 and 2000 ms");
    // For type 1, selection 2 brings in the fields of the second Ethernet port, and ticking
    // CB_Eth2_GAT brings in its gateway. The message names only "Ethernet", not BACnet.
    EXPECT_EQ(Check(1, {{"CB_BACnet_Type", "2"}, {"CB_Eth2_GAT", "1"}, {"E_Eth2_GAT1", ""}}).value(),
              "Error Ethernet!! Gateway 1 must be between 0 and 255");
}

// Level 0 needs neither phrase, level 1 the Auth phrase and level 2 both. Seven characters are
// refused and eight accepted, and an empty phrase is too short as soon as its level uses it. No
// row has two failing phrases, so the order of the two checks is not fixed here.
TEST(Comm_Checks, SNMPAgentV3PassPhrasesNeedEightCharactersWhereTheLevelUsesThem)
{
    struct Case {
        const char* Level;
        const char* Auth;
        const char* Priv;
        const char* Expected;  // nullptr: passes
    };
    const char* const auth_short = "Error SNMP!! Auth Pass string must have at least 8 characters";
    const char* const priv_short = "Error SNMP!! Priv Pass string must have at least 8 characters";
    const Case cases[] = {
        {"0", "", "", nullptr},
        {"1", "1234567", "", auth_short},
        {"1", "12345678", "", nullptr},
        {"2", "12345678", "1234567", priv_short},
        {"2", "", "12345678", auth_short},
        {"2", "12345678", "abcdefgh", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Level) + " " + c.Auth + " " + c.Priv);
        // Every row sets all four fields, so no default value can decide the outcome.
        const Changes v3 = {{"CB_PROFI_SNMP_Ver3", "1"},
                            {"CB_PROFI_SNMP_Secure_Lev", c.Level},
                            {"E_PROFI_SNMP_Auth_Pass", c.Auth},
                            {"E_PROFI_SNMP_Priv_Pass", c.Priv}};
        // A null Expected turns into nullopt, so passing rows and refused rows go through the same
        // comparison, message included.
        EXPECT_EQ(Check(17, v3), c.Expected ? std::optional<QString>(c.Expected) : std::nullopt);
    }
    // Without version 3 the phrases are not used.
    EXPECT_EQ(Check(17, {{"CB_PROFI_SNMP_Ver3", "0"}, {"CB_PROFI_SNMP_Secure_Lev", "2"}}), std::nullopt);
}

TEST(Comm_Checks, WaitAndIdleLimitsFollowTheBaudRate)
{
    // Shown limits per baud entry; the comparison uses the exact limit, so
    // the shown number itself may fail when the exact one lies above it.
    const struct {
        // Position in the baud selection, passed as the text of CB_Baud_Mbus. Both limits fall as
        // it rises.
        int Entry;
        int Wait;
        int Idle;
    } rows[] = {
        {0, 1150, 110}, {1, 600, 55}, {2, 325, 28}, {3, 188, 14}, {4, 119, 7}, {5, 84, 3}, {6, 67, 2}, {7, 59, 1},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.Entry);
        const QString entry = QString::number(r.Entry);
        // Changes takes e.c_str() as a bare pointer, so e must stay alive through both checks of
        // this row.
        const std::string e = entry.toStdString();
        // Zero lies below every limit in the table, so the check is bound to refuse it and its
        // message reveals the minimum in force. Entry 0 must give "1150" between texts 1282 and
        // 1283.
        const auto wait =
            Check(1001, {{"CB_Baud_Mbus", e.c_str()}, {"CB_MBus_WaitAnswer", "1"}, {"E_MBus_WaitAnswer", "0"}});
        ASSERT_TRUE(wait);
        EXPECT_EQ(*wait, Lang_Text(1282) + QString::number(r.Wait) + Lang_Text(1283));
        const auto idle =
            Check(1001, {{"CB_Baud_Mbus", e.c_str()}, {"CB_MBus_IdleTime", "1"}, {"E_MBus_IdleTime", "0"}});
        ASSERT_TRUE(idle);
        EXPECT_EQ(*idle, Lang_Text(1284) + QString::number(r.Idle) + Lang_Text(1285));
    }
    // 9600 baud: the exact limit is 84.375, so 84 is refused and 85 passes.
    EXPECT_TRUE(Check(1001, {{"CB_Baud_Mbus", "5"}, {"CB_MBus_WaitAnswer", "1"}, {"E_MBus_WaitAnswer", "84"}}));
    EXPECT_FALSE(Check(1001, {{"CB_Baud_Mbus", "5"}, {"CB_MBus_WaitAnswer", "1"}, {"E_MBus_WaitAnswer", "85"}}));
}

// The function answers true for a refused name, so EXPECT_FALSE marks the names that pass. An
// empty name is accepted, while a blank, a hyphen or a dot is refused.
TEST(Comm_Checks, DeviceNameAllowsDigitsAndLatinLettersOnly)
{
    EXPECT_FALSE(Check_Device_Name(""));
    EXPECT_TRUE(Check_Device_Name("dev-1.plant"));  // BACnet names keep their own rule
    EXPECT_FALSE(Check_Device_Name("Dev01zZ"));
    EXPECT_TRUE(Check_Device_Name("dev 1"));
    // This guards against a test for letters in general: "ä" is a letter in Unicode but lies
    // outside the plain Latin range. fromUtf8 states how the bytes of the literal are to be read.
    EXPECT_TRUE(Check_Device_Name(QString::fromUtf8("gerät")));
}

// Controllo_Dati wraps the outcome of the checks in an Outcome: Ok for the defaults, otherwise an
// error with the message. Two fields are emptied so that a second failure is there to be left out.
TEST(Comm_Checks, ControlloDatiShowsOneMessage)
{
    Reset_State(0);
    Load_Default_Texts();
    Scripted_Prompts prompts;
    Comm_Params v = Default_Params();
    EXPECT_TRUE(Controllo_Dati(0, v).Ok());
    v.Set_Text("E_IP1", "");
    v.Set_Text("E_SM1", "");
    const Outcome o = Controllo_Dati(0, v);
    EXPECT_EQ(o.Result, Outcome::Kind::Error);
    EXPECT_EQ(o.Text, Lang_Text(206));  // the first failure only
    // The message travels back in the Outcome; the check itself must not put up a prompt, as
    // showing it is left to the caller.
    EXPECT_TRUE(prompts.Errors.isEmpty());
}

// As with the device name, true means refused. Unlike that rule, this one accepts hyphens and dots
// but refuses upper-case letters, so "dev-1.plant-a.x9" passes here and "Dev1" does not.
TEST(Comm_Checks, ProfinetNameOfStationFollowsTheStandard)
{
    Load_Default_Texts();
    // The longest label allowed. Three of them with their dots take 3 * 64 = 192 characters, so 48
    // more reach the limit of 240 and 49 go one past it.
    const QString label63(63, u'a');
    // Near misses show how narrow the special cases are. "port-001" is refused, also with a
    // further group of five digits, but four digits in that group or only two after "port-" pass.
    // Four plain numbers count as an IP address; three do not, nor do four with a letter at the
    // end.
    const struct {
        QString Name;
        bool Refused;
    } cases[] = {
        {"", false},  // no name yet
        {"devicename2", false},
        {"dev-1.plant-a.x9", false},
        {"9", false},
        {label63 + "." + label63, false},
        {(label63 + ".").repeated(3) + QString(48, u'b'), false},  // 240 characters
        {(label63 + ".").repeated(3) + QString(49, u'b'), true},  // 241
        {label63 + "a", true},  // a label of 64
        {"-dev", true},
        {"dev-", true},
        {"dev.-a", true},
        {"dev.", true},
        {".dev", true},
        {"dev..a", true},
        {"Dev1", true},  // upper case
        {"dev_1", true},
        {"dev 1", true},
        {QString::fromUtf8("gerät"), true},
        {"192.168.0.1", true},  // an IP address
        {"192.168.0.1a", false},
        {"1.2.3", false},
        {"port-001", true},
        {"port-001-00042.dev", true},
        {"port-001-0004", false},
        {"port-01", false},
        {"portal-001", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Check_PROFINET_Name_Of_Station(c.Name), c.Refused) << c.Name.toStdString();
    EXPECT_TRUE(Lang_Text(236).contains("\"-\""));  // the message gives the rule
    EXPECT_TRUE(Lang_Text(236).contains("240"));
}

// A name that is too long is reported in a list of notices, one for each affected name, and an
// empty list means nothing is lost. The expected sentences are written out in full, so a change of
// wording has to be made here as well.
TEST(Comm_Checks, DeviceNamesLongerThanTheDeviceHoldsAreNoticedNotRefused)
{
    const QString fits(16, u'a');
    const QString longer(17, u'b');
    struct Case {
        int Product_Type;
        const char* BACnet_Type;  // "" for a model without the selector
        QString IP_Name, MSTP_Name;
        QStringList Expected;
    };
    // The 17 in this and the next two sentences is the length of longer. It is fixed text, so
    // changing that string means changing the sentences too.
    const QString ip_cut =
        QStringLiteral("The BACnet device name \"%1\" has 17 characters: the device keeps its first 16.").arg(longer);
    const QString mstp_cut =
        QStringLiteral("The BACnet MS/TP device name \"%1\" has 17 characters: the device keeps its first 16.")
            .arg(longer);
    // Types 1 and 20 do not shorten the name but lose it altogether, hence a sentence of its own.
    const QString mstp_none =
        QStringLiteral("The BACnet MS/TP device name \"%1\" has 17 characters: the device holds at "
                       "most 16, so it will have no name.")
            .arg(longer);
    // The selection decides which name counts: the first on 0, the MS/TP one on 1 or 2. Several
    // rows give the unused side a name that is too long, to prove that it raises no notice.
    const Case cases[] = {
        {0, "0", fits, fits, {}},
        {0, "0", longer, longer, {ip_cut}},  // the MS/TP name is not in use on BACnet/IP
        {0, "1", longer, longer, {mstp_cut}},
        {1, "1", fits, longer, {mstp_none}},  // the wired M-Bus converter's serial image
        {20, "2", fits, longer, {mstp_none}},
        {21, "0", QString(32, u'c'), longer, {}},  // its only block holds 32
        {21, "1", longer, QString(31, u'c'), {}},
        {1001, "", longer, longer, {ip_cut}},
        {1002, "", longer, longer, {}},  // no BACnet side
    };
    // Eight characters up to and including the dot and eight after it, exactly the 16 that are
    // kept; the "x" added later makes 17.
    const QString station = QStringLiteral("plant-a.meter-42");  // 16: kept whole
    const QString station_cut = QStringLiteral("The PROFINET name of station \"%1\" has 17 characters: the device "
                                               "keeps its first 16.")
                                    .arg(station + "x");
    for (const Case& c : cases) {
        // Starts from an empty set of values and not from Default_Params, so the row alone decides
        // which names are present.
        Comm_Params v;
        // For a model without the selector the key is left out entirely, which is not the same as
        // setting it to an empty text.
        if (*c.BACnet_Type)
            v.Set_Text("CB_BACnet_Type", c.BACnet_Type);
        v.Set_Text("E_BACnet_Name_Station", c.IP_Name);
        v.Set_Text("E_BACnet_Ser_Name_Station", c.MSTP_Name);
        EXPECT_EQ(Device_Name_Notices(c.Product_Type, v), c.Expected)
            << "product " << c.Product_Type << ", BACnet type " << c.BACnet_Type;
    }
    // No BACnet name is set here, so the notice on the station name must be the only entry in the
    // list.
    for (const int type : {9, 1002}) {
        Comm_Params v;
        v.Set_Text("E_PROFINET_Name", station);
        EXPECT_TRUE(Device_Name_Notices(type, v).isEmpty()) << type;
        v.Set_Text("E_PROFINET_Name", station + "x");
        EXPECT_EQ(Device_Name_Notices(type, v), QStringList{station_cut}) << type;
    }
}
