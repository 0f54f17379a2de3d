/*
 * Checks the rules that turn typed M-Bus node and variable fields into stored nodes and variables,
 * and the rules for giving a pasted node a new address. Make_Node and Make_Variable return either
 * the finished object or the number of a language text, so the table tests reduce each result to
 * one number, with 0 standing for accepted. The helpers build input that passes, and each case
 * then spoils one or two fields to show which check answers. Other tests look at the values inside
 * the made objects and at converting them back to fields. The last test ties two of the numbers to
 * their wording.
 */
#include "mbus/MBus_Rules.h"

#include "shell/Lang_Texts.h"
#include "shell/Product_Types.h"

#include <gtest/gtest.h>

namespace {

// The default model of these tests, one that accepts wireless nodes. PT_MBus_BACnet is used where
// the wired-only behaviour matters.
constexpr int W = PT_wMBus_BACnet_Slave;

// Only the address of the chosen kind is set, the other keeps its default. The range is not
// checked here, so a case can put an address such as 999 into the list.
TNodo Wired(int address, bool secondary = false)
{
    TNodo n;
    n.Description = QStringLiteral("n");
    n.Node_ID_Type = secondary ? Node_ID_Is_Secondary : Node_ID_Is_Primary;
    (secondary ? n.Node_ID_Secondary : n.Node_ID_Primary) = address;
    // One variable is needed so that a selection like {1, 0} can point at a variable of the node.
    n.Var_List = {TVariabile{}};
    return n;
}

Node_Fields Primary(const QString& id)
{
    Node_Fields f;
    f.Description = QStringLiteral("new");
    f.ID_Primary = id;
    return f;
}

// The values sit on the upper limits where there is one: $FFFF for the manufacturer, 4294967295
// (2^32 - 1) for the address, 255 for the device type. A case that raises one by a single step
// must therefore fail on that field alone.
Node_Fields Wireless_Fields()
{
    Node_Fields f;
    f.MBus_Type = MBus_Type_Wireless;
    f.wMBus_ManID = QStringLiteral("$FFFF");
    f.wMBus_Add = QStringLiteral("4294967295");
    f.wMBus_Ver = QStringLiteral("0x10");
    f.wMBus_DevType = QStringLiteral("255");
    f.ID_Primary = QStringLiteral("999");  // a wireless node's wired address is not tested
    for (QString& k : f.Keys)
        k = QStringLiteral("0");
    return f;
}

// No refusal carries the number 0 in these tables, so 0 can stand for a node that was made.
int Text_Of(const std::variant<TNodo, int>& r) { return std::holds_alternative<int>(r) ? std::get<int>(r) : 0; }

struct Node_Case {
    const char* Name;
    Node_Fields Fields;
    MBus_Nodes Nodes;
    MBus_Selection Selection;
    int Text;
};

// Besides the limits, the cases fix what a clash is compared with. An address clashes across
// kinds, primary 5 against secondary 5. With selection {1, -1} node 1 itself is being changed and
// is left out of the comparison, so its own 7 passes while node 0's 1 gives 340. With {1, 0} a
// variable of node 1 is selected, and reusing that node's 7 gives 339 instead.
TEST(MBus_Rules, Node_Checks_First_Failure_Wins)
{
    Node_Fields secondary_5 = Primary(QStringLiteral("1"));
    secondary_5.Secondary_Chosen = true;
    secondary_5.ID_Secondary = QStringLiteral("5");
    Node_Fields disabled = Primary(QStringLiteral("999"));
    disabled.Enable = false;
    // Disabling lifts the range and duplicate checks, which is why 999 passes, but the text must
    // still be a number. The unchosen secondary field is tested for that too.
    Node_Fields disabled_junk = disabled;
    disabled_junk.ID_Secondary = QStringLiteral("abc");
    Node_Fields key_300 = Wireless_Fields();
    key_300.Key_Enable = true;
    key_300.Keys[6] = QStringLiteral("300");
    // Copied after the bad key byte was set, so both cases hold 300 and differ only in Key_Enable.
    Node_Fields key_300_off = key_300;
    key_300_off.Key_Enable = false;
    Node_Fields man_big = Wireless_Fields();
    man_big.wMBus_ManID = QStringLiteral("0x10000");
    Node_Fields add_big = Wireless_Fields();
    add_big.wMBus_Add = QStringLiteral("4294967296");
    Node_Fields ver_bad = Wireless_Fields();
    ver_bad.wMBus_Ver = QStringLiteral("1 2");
    Node_Fields dev_bad = Wireless_Fields();
    dev_bad.wMBus_DevType = QStringLiteral("-1");
    // Two faults at once: 1257 shows that the manufacturer is tested before the address.
    Node_Fields both_bad = man_big;
    both_bad.wMBus_Add = QStringLiteral("x");

    const std::vector<Node_Case> cases = {
        {"primary 5 against a secondary 5", Primary("5"), {Wired(5, true)}, {}, 340},
        {"secondary 5 against a primary 5", secondary_5, {Wired(5)}, {}, 340},
        {"the node of the selected variable", Primary("7"), {Wired(1), Wired(7)}, {1, 0}, 339},
        {"changing a node to its own address", Primary("7"), {Wired(1), Wired(7)}, {1, -1}, 0},
        {"changing a node to another's address", Primary("1"), {Wired(1), Wired(7)}, {1, -1}, 340},
        {"primary 256", Primary("256"), {}, {}, 336},
        {"primary in hex", Primary("$FF"), {}, {}, 0},
        {"primary no number", Primary("5a"), {}, {}, 336},
        {"secondary above 99999999",
         [] {
             // 100000000 is the first value with nine digits, one above the highest secondary
             // address.
             Node_Fields f = Primary("1");
             f.Secondary_Chosen = true;
             f.ID_Secondary = QStringLiteral("100000000");
             return f;
         }(),
         {},
         {},
         337},
        {"a disabled node is not checked", disabled, {Wired(999)}, {}, 0},
        {"a disabled node's address must be a number", disabled_junk, {}, {}, 337},
        {"wireless passes at the edges", Wireless_Fields(), {Wired(999)}, {}, 0},
        {"manufacturer 0x10000", man_big, {}, {}, 1257},
        {"manufacturer before address", both_bad, {}, {}, 1257},
        {"address 4294967296", add_big, {}, {}, 1258},
        {"version no number", ver_bad, {}, {}, 1259},
        {"device type negative", dev_bad, {}, {}, 1260},
        {"key byte 7 of 300", key_300, {}, {}, 1267},
        {"key byte not checked without key", key_300_off, {}, {}, 0},
    };
    for (const Node_Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(Text_Of(Make_Node(c.Fields, W, c.Nodes, c.Selection)), c.Text);
    }
}

TEST(MBus_Rules, Wireless_Nodes_Are_Not_Compared_And_Wired_Models_Have_None)
{
    // The node keeps its primary address 5 although it is marked wireless. On the wireless model
    // it is skipped in the comparison; on a wired model the mark counts for nothing and the 5
    // clashes.
    TNodo radio = Wired(5);
    radio.MBus_Type = MBus_Type_Wireless;
    EXPECT_EQ(Text_Of(Make_Node(Primary("5"), W, {radio}, {})), 0);
    EXPECT_EQ(Text_Of(Make_Node(Primary("5"), PT_MBus_BACnet, {radio}, {})), 340);
    // A wired model ignores the wireless fields altogether.
    Node_Fields f = Wireless_Fields();
    f.wMBus_ManID = QStringLiteral("junk");
    const auto made = Make_Node(f, PT_MBus_BACnet, {}, {});
    // 336 comes from the primary address 999, which is above 255. Had the wireless fields been
    // read, the junk manufacturer would have given 1257.
    EXPECT_EQ(Text_Of(made), 336);
}

TEST(MBus_Rules, Made_Node_Takes_Every_Field)
{
    Node_Fields f = Wireless_Fields();
    f.Key_Enable = true;
    f.Keys[15] = QStringLiteral("$AB");
    // The two list types differ on purpose, so the result shows which of them was taken.
    f.W_Var_List_Type = 1;
    f.Var_List_Type = 0;
    // Beyond the last choice, so the made node must hold Cut_After_Last rather than 400.
    f.Cut_After = 400;
    const auto made = Make_Node(f, W, {}, {});
    ASSERT_TRUE(std::holds_alternative<TNodo>(made));
    const TNodo& n = std::get<TNodo>(made);
    EXPECT_EQ(n.wMBus_Key[15], "$AB");
    EXPECT_EQ(n.wMBus_En_Key, 1);
    EXPECT_EQ(n.Var_List_Type, 1) << "a wireless node takes the wireless set";
    EXPECT_EQ(n.Cut_After, Cut_After_Last);
    EXPECT_EQ(n.Node_ID_Primary, 999);
    // The text ends after the dash because Wireless_Fields leaves the description unset.
    EXPECT_EQ(Node_Item_Text(n, W), "wM-Bus Node - Address 4294967295 - ");
    EXPECT_EQ(Fields_Of(n).Keys[15], "$AB");

    const TNodo wired = std::get<TNodo>(Make_Node(Primary("5"), PT_MBus_BACnet, {}, {}));
    EXPECT_EQ(Node_Item_Text(wired, PT_MBus_BACnet), "ID 5 - new");
}

// Set changes a fresh Variable_Fields, so a case names only what departs from the defaults, and
// the defaults themselves must pass.
struct Var_Case {
    const char* Name;
    std::function<void(Variable_Fields&)> Set;
    int Text;
};

// Some fields are tested only in a certain setting. Length counts with Dimension 7, where 191
// passes and 192 does not, and is ignored at the default Dimension. Position is tested even where
// By_Position is left alone. With Post_Operation 7 and Type_Of_Data 19, the outcome depends on
// VIFE: 38 and 52 pass, 40 gives 335.
TEST(MBus_Rules, Variable_Checks_First_Failure_Wins)
{
    const std::vector<Var_Case> cases = {
        {"defaults", [](Variable_Fields&) {}, 0},
        {"storage 4294967295", [](Variable_Fields& f) { f.Storage_Number = "4294967295"; }, 0},
        {"storage 4294967296", [](Variable_Fields& f) { f.Storage_Number = "4294967296"; }, 327},
        {"storage negative", [](Variable_Fields& f) { f.Storage_Number = "-1"; }, 327},
        {"storage before tariff",
         [](Variable_Fields& f) {
             f.Storage_Number = "x";
             f.Tariff = "x";
         },
         327},
        {"tariff 1048575", [](Variable_Fields& f) { f.Tariff = "$FFFFF"; }, 0},
        {"tariff 1048576", [](Variable_Fields& f) { f.Tariff = "1048576"; }, 328},
        {"length 191",
         [](Variable_Fields& f) {
             f.Dimension = 7;
             f.Length = "191";
         },
         0},
        {"length 192",
         [](Variable_Fields& f) {
             f.Dimension = 7;
             f.Length = "192";
         },
         329},
        {"length not tested for 32 bits", [](Variable_Fields& f) { f.Length = "junk"; }, 0},
        {"hidden position 0", [](Variable_Fields& f) { f.Position = "0"; }, 330},
        {"unit 65536", [](Variable_Fields& f) { f.BACnet_EngUnit = "65536"; }, 331},
        {"string of 32 bits",
         [](Variable_Fields& f) {
             f.By_Position = true;
             f.BACnet_DataType = 3;
             f.Dimension = 2;
         },
         332},
        {"string of variable length",
         [](Variable_Fields& f) {
             f.By_Position = true;
             f.BACnet_DataType = 3;
             f.Dimension = 7;
         },
         0},
        {"date time scaled",
         [](Variable_Fields& f) {
             f.By_Position = true;
             f.BACnet_DataType = 1;
             f.Post_Operation = 1;
         },
         333},
        {"time point scaled",
         [](Variable_Fields& f) {
             f.Type_Of_Data = 20;
             f.Post_Operation = 7;
         },
         334},
        {"volts scaled",
         [](Variable_Fields& f) {
             f.Type_Of_Data = 19;
             f.VIFE = 38;
             f.Post_Operation = 7;
         },
         0},
        {"energy GJ scaled",
         [](Variable_Fields& f) {
             f.Type_Of_Data = 19;
             f.VIFE = 52;
             f.Post_Operation = 7;
         },
         0},
        {"reset counter scaled",
         [](Variable_Fields& f) {
             f.Type_Of_Data = 19;
             f.VIFE = 40;
             f.Post_Operation = 7;
         },
         335},
    };
    for (const Var_Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Variable_Fields f;
        c.Set(f);
        const auto r = Make_Variable(f);
        EXPECT_EQ(std::holds_alternative<int>(r) ? std::get<int>(r) : 0, c.Text);
    }
    // An accepted variable keeps the full unsigned 32-bit storage number, which a signed int could
    // not hold, and turns an untested junk length into 0.
    Variable_Fields f;
    f.Storage_Number = "4294967295";
    f.Length = "junk";
    const TVariabile v = std::get<TVariabile>(Make_Variable(f));
    EXPECT_EQ(v.Storage_Number, 4294967295u);
    EXPECT_EQ(v.Length, 0);
    EXPECT_EQ(Fields_Of(v, false).Storage_Number, "4294967295");
}

TEST(MBus_Rules, New_Node_ID_And_Paste)
{
    const MBus_Nodes nodes = {Wired(3)};
    // The proposal starts with the copied node's own address, so pasting it unchanged beside the
    // original is refused.
    New_Node_ID id = New_Node_ID_For(nodes[0], W);
    EXPECT_EQ(id.Mode, New_ID_Wired);
    EXPECT_EQ(Check_New_Node_ID(id, W, nodes), 338) << "primary 3 onto primary 3";
    id.Secondary_Chosen = true;
    id.Secondary = QStringLiteral("3");
    // Unlike Make_Node, this check compares addresses of the same kind only: secondary 3 may stand
    // beside primary 3.
    EXPECT_EQ(Check_New_Node_ID(id, W, nodes), 0) << "secondary 3 is another kind";
    id.Secondary = QStringLiteral("100000000");
    EXPECT_EQ(Check_New_Node_ID(id, W, nodes), 285);
    id.Secondary_Chosen = false;
    id.Primary = QStringLiteral("256");
    EXPECT_EQ(Check_New_Node_ID(id, W, nodes), 284);

    // The unchosen field keeps the copy's own value, whatever it holds.
    id.Secondary_Chosen = true;
    id.Secondary = QStringLiteral("$10");
    id.Primary = QStringLiteral("junk");
    // $10 is read as hexadecimal, giving 16. The junk primary is not read, so the copy keeps its
    // 3.
    const TNodo pasted = Pasted_Node(nodes[0], id, W);
    EXPECT_EQ(pasted.Node_ID_Secondary, 16);
    EXPECT_EQ(pasted.Node_ID_Primary, 3);
    EXPECT_EQ(pasted.Node_ID_Type, Node_ID_Is_Secondary);
    EXPECT_EQ(pasted.Var_List, nodes[0].Var_List);

    TNodo radio = Wired(3);
    radio.MBus_Type = MBus_Type_Wireless;
    radio.wMBus_Add = QStringLiteral("9");
    radio.wMBus_Key[0] = QStringLiteral("1");
    New_Node_ID w = New_Node_ID_For(radio, W);
    EXPECT_EQ(w.Mode, New_ID_Wireless);
    EXPECT_EQ(w.Wireless_Address, "9");
    // One above the largest 32-bit number. The next value, 4294967295, is the highest accepted.
    w.Wireless_Address = QStringLiteral("4294967296");
    EXPECT_EQ(Check_New_Node_ID(w, W, {radio}), 1230);
    w.Wireless_Address = QStringLiteral("4294967295");
    EXPECT_EQ(Check_New_Node_ID(w, W, {radio}), 0);
    const TNodo pasted_radio = Pasted_Node(radio, w, W);
    EXPECT_EQ(pasted_radio.wMBus_Add, "4294967295");
    EXPECT_EQ(pasted_radio.wMBus_Key[0], "1");
    EXPECT_EQ(pasted_radio.Node_ID_Primary, 3);
    // A wired model pastes a wired node without wireless texts.
    const TNodo on_wires = Pasted_Node(radio, New_Node_ID_For(radio, PT_MBus_BACnet), PT_MBus_BACnet);
    EXPECT_EQ(on_wires.MBus_Type, MBus_Type_Wired);
    EXPECT_TRUE(on_wires.wMBus_Key[0].isEmpty());
}

TEST(MBus_Rules, Texts_Of_The_Checks_Are_The_Language_Texts)
{
    // The texts must be loaded before Lang_Text is asked for them.
    Load_Default_Texts();
    // Trimmed because the stored text has blanks around it, where the ID is appended in a message.
    EXPECT_EQ(Lang_Text(340).trimmed(), "Error!! ID Node is already used");
    EXPECT_EQ(Lang_Text(1257), "Error!! Manufacturer Id must be between 0x0000 and 0xFFFF");
}

}  // namespace
