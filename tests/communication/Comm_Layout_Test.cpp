/*
 * Checks the geometry computed for the communication form as plain numbers, without creating a
 * window. Lay passes a product type, the selector choices and the collapse state to
 * Compute_Layout, and small helpers reduce the result to values that can be compared and printed.
 * Boxes are stacked downwards with a gap of 6, so a change in the height of one moves everything
 * below it. Fit_Window then takes a finished layout and adapts it to the height of the screen.
 */
#include "communication/Comm_Layout.h"

#include <gtest/gtest.h>

namespace {

using B = Comm_Box;

// The part of a placed box that the tests compare. The defaulted operator== is what lets EXPECT_EQ
// compare whole vectors of it.
struct Placed {
    B Box;
    int Top;
    int Height;
    bool operator==(const Placed&) const = default;
};

// Keeps the order of the layout, so a comparison also fails when the right boxes come in the wrong
// order.
std::vector<Placed> Boxes(const Comm_Layout& l)
{
    std::vector<Placed> v;
    for (const Box_Place& b : l.Boxes)
        v.push_back({b.Id, b.Top, b.Height});
    return v;
}

// Gives each row as "id@top", for example "E_IP1@43". A box that is not placed gives an empty
// list, just like a collapsed one, so an empty result does not tell the two apart.
QStringList Row_Ids(const Comm_Layout& l, B box)
{
    QStringList ids;
    if (const Box_Place* p = l.Find(box))
        for (const Row_Place& r : p->Rows)
            ids << r.Row->Id + "@" + QString::number(r.Top);
    return ids;
}

// Takes the choices before the state, the reverse of Compute_Layout, because tests set choices
// more often and can then leave the state out.
Comm_Layout Lay(int pt, Layout_Choices c = {}, const Layout_State& s = {}) { return Compute_Layout(pt, s, c); }

std::string Show(const std::vector<Placed>& v)
{
    std::string s;
    for (const Placed& p : v)
        s += Box_Of(p.Box).Name.toStdString() + "(" + std::to_string(p.Top) + "," + std::to_string(p.Height) + ") ";
    return s;
}

}  // namespace

TEST(Comm_Layout, BoxesButtonsAndClientHeightPerProductType)
{
    // Each top follows from the box above: for type 0, 70 + 58 + 6 = 134 and 134 + 413 + 6 = 553.
    // The buttons start 13 below the last box, 553 + 295 + 13 = 861, but only 6 below it for type
    // 3000, which has no protocol box. Type 12 shows that a selector of -1 is laid out with the
    // serial box.
    const struct Case {
        int Pt;
        Layout_Choices Choices;
        std::vector<Placed> Boxes;
        int Buttons;
    } cases[] = {
        {0, {}, {{B::BACnet_Type, 70, 58}, {B::BACnet, 134, 413}, {B::Modbus_Master, 553, 295}}, 861},
        {0,
         {1},
         {{B::BACnet_Type, 70, 58}, {B::BACnet_Serial, 134, 350}, {B::BACnet, 490, 190}, {B::Modbus_Master, 686, 295}},
         994},
        {4, {1}, {{B::BACnet_Type, 70, 58}, {B::BACnet_Serial, 134, 350}, {B::Modbus_TCP_Slave, 490, 224}}, 727},
        {12, {-1}, {{B::BACnet_Type, 70, 58}, {B::BACnet_Serial, 134, 350}, {B::EtherNetIP, 490, 292}}, 795},
        {3000, {}, {{B::BACnet_Type, 70, 58}, {B::BACnet, 134, 413}}, 553},
        {1, {}, {{B::BACnet_Type, 70, 58}, {B::BACnet, 134, 379}, {B::MBus, 519, 279}}, 811},
        {1,
         {2},
         {{B::BACnet_Type, 70, 58}, {B::BACnet_Serial, 134, 350}, {B::MBus, 490, 279}, {B::Eth2, 775, 190}},
         978},
        {1, {1}, {{B::BACnet_Type, 70, 58}, {B::BACnet_Serial, 134, 350}, {B::MBus, 490, 279}}, 782},
        {11, {}, {{B::BACnet_Type, 70, 58}, {B::BACnet, 134, 345}, {B::DNET_Slave, 485, 159}}, 657},
        {10, {}, {{B::BACnet, 70, 345}, {B::DNET_Master, 421, 92}}, 526},
        {1001, {}, {{B::BACnet, 70, 379}, {B::MBus, 455, 194}}, 662},
        {1002, {}, {{B::PROFINET, 70, 346}, {B::MBus, 422, 194}}, 629},
        {1003, {}, {{B::Modbus_TCP_Slave, 70, 224}, {B::MBus, 300, 194}}, 507},
        {21,
         {0, 0},
         {{B::BACnet_Type, 70, 58}, {B::BACnet, 134, 413}, {B::Sel_Dev_Wire_Present, 553, 58}, {B::wMBus, 617, 92}},
         722},
        {21,
         {0, 1},
         {{B::BACnet_Type, 70, 58},
          {B::BACnet, 134, 413},
          {B::Sel_Dev_Wire_Present, 553, 58},
          {B::wMBus, 617, 92},
          {B::MBus, 715, 214}},
         942},
        {3, {}, {{B::BACnet_Type, 70, 58}, {B::BACnet, 134, 413}, {B::Modbus_TCP_Master, 553, 258}}, 824},
        {9, {}, {{B::BACnet_Type, 70, 58}, {B::BACnet, 134, 413}, {B::PROFINET, 553, 346}}, 912},
        {18, {}, {{B::BACnet_Type, 70, 58}, {B::BACnet, 134, 413}, {B::DMX, 553, 91}}, 657},
        {19, {}, {{B::BACnet_Type, 70, 58}, {B::BACnet, 134, 413}, {B::SNMP_Manager, 553, 190}}, 756},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.Pt) + " selector " + std::to_string(c.Choices.BACnet_Type));
        const Comm_Layout l = Lay(c.Pt, c.Choices);
        EXPECT_EQ(Boxes(l), c.Boxes) << Show(Boxes(l));
        EXPECT_EQ(l.Buttons_Top, c.Buttons);
        EXPECT_EQ(l.Client_Height, c.Buttons + 41);
        EXPECT_EQ(l.Client_Width, 312);
    }
}

TEST(Comm_Layout, CollapseAndExpand)
{
    // One state is carried through all the steps, so the order of the calls matters: each layout
    // builds on the collapses and expansions before it.
    Layout_State s;
    s.Collapse(B::BACnet_Type);
    const Comm_Layout collapsed = Lay(0, {}, s);
    EXPECT_EQ(Boxes(collapsed),
              (std::vector<Placed>{{B::BACnet_Type, 70, 26}, {B::BACnet, 102, 413}, {B::Modbus_Master, 521, 295}}));
    EXPECT_EQ(collapsed.Buttons_Top, 829);
    EXPECT_TRUE(collapsed.Find(B::BACnet_Type)->Rows.isEmpty());
    // Expanded again, the type box keeps the height of its expand: 57.
    s.Expand(B::BACnet_Type);
    // 70 + 57 + 6 = 133, one less than the 134 of a form that was never collapsed.
    EXPECT_EQ(Lay(0, {}, s).Find(B::BACnet)->Top, 133);
    s.Collapse(B::Modbus_Master);
    // The sum runs down the form: top and height of the BACnet box, the gap, the collapsed box of
    // 26, the gap before the buttons and the 41 from their top to the lower edge, 632 in all.
    EXPECT_EQ(Lay(0, {}, s).Client_Height, 133 + 413 + 6 + 26 + 13 + 41);
}

TEST(Comm_Layout, RowsShownByVariant)
{
    // BACnet MS/TP: the BACnet box is " Ethernet Update " with the address rows only.
    const Comm_Layout mstp = Lay(0, {1});
    EXPECT_EQ(mstp.Find(B::BACnet)->Caption_Text, 127);
    EXPECT_EQ(Row_Ids(mstp, B::BACnet), (QStringList{"E_IP1@43", "E_SM1@98", "CB_EN_GAT@134"}));
    EXPECT_EQ(Lay(0).Find(B::BACnet)->Caption_Text, 128);
    EXPECT_EQ(Row_Ids(Lay(0), B::BACnet).size(), 9);

    // mid(6) skips the six rows before these, so only the end of the list is pinned.
    EXPECT_EQ(Row_Ids(Lay(1001), B::BACnet).mid(6),
              (QStringList{"CB_BACnet_IP_EN_BBMD@313", "CB_BACnet_IP_EN_FDR@347"}));
    EXPECT_EQ(Row_Ids(Lay(1), B::MBus),
              (QStringList{"CB_Baud_Mbus@21", "CB_Parity_Mbus@55", "E_CD_Mbus@89", "E_NSE_MBus@142",
                           "CB_MBus_Fix_CField@177", "E_MBus_Ext_TimeOut@210", "CB_Ethernet_Reset_24h@247"}));
    EXPECT_EQ(Row_Ids(Lay(1003), B::MBus).mid(3), (QStringList{"CB_MBus_WaitAnswer@124", "CB_MBus_IdleTime@158"}));
    // The list does not follow the position on the form: the tick box at 279 comes after the field
    // at 310.
    EXPECT_EQ(Row_Ids(Lay(1002), B::PROFINET).mid(5),
              (QStringList{"E_B_OUT_PROFINET@310", "CB_PROFINET_Auto_Calc_Bytes@279"}));
    EXPECT_FALSE(Row_Ids(Lay(9), B::PROFINET).join(" ").contains("Auto_Calc"));
    // The port has no row for type 3, although the checks do have a rule for its value.
    EXPECT_FALSE(Row_Ids(Lay(3), B::Modbus_TCP_Master).join(" ").contains("E_Port_Modbus_TCP_Master"));
}

// The level counts only with version 3 on: level 2 without it still gives the four basic rows.
// Each level above 0 adds two rows and 68 in height, and -1 is laid out like level 2.
TEST(Comm_Layout, SNMPRowsFollowVersionThreeAndTheSecurityLevel)
{
    const struct {
        bool V3;
        int Level;
        int Height;
        int Rows;
    } cases[] = {
        {false, 2, 179, 4}, {true, 0, 250, 6}, {true, 1, 318, 8}, {true, 2, 386, 10}, {true, -1, 386, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.V3) + " " + std::to_string(c.Level));
        const Comm_Layout l = Lay(17, {0, 0, c.V3, c.Level});
        EXPECT_EQ(l.Find(B::SNMP)->Height, c.Height);
        EXPECT_EQ(l.Find(B::SNMP)->Rows.size(), c.Rows);
    }
}

TEST(Comm_Layout, TheBoxColumnScrollsAndTheButtonsStayBelowItOnAShortScreen)
{
    const Comm_Layout mstp = Lay(0, {1});  // client 1035 high
    // The table below is worked out from this height, 994 for the column and 41 for the buttons,
    // so the test stops if it has changed.
    ASSERT_EQ(mstp.Client_Height, 1035);
    // With room for 728 the column gets 728 - 41 = 687 and scrolls. Spare room does not stretch it
    // beyond 994. With room for only 100 the column keeps its minimum of 120, so the window at 161
    // is taller than the room given.
    const struct {
        int Room;
        Comm_Window Fit;
    } cases[] = {
        {728, {687, 728, true}},  // 768 less the title bar
        {1035, {994, 1035, false}},  // just fits: laid out as the form holds it
        {4000, {994, 1035, false}},
        {100, {120, 161, true}},  // a caption and a row in view whatever the screen
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Room);
        const Comm_Window w = Fit_Window(mstp, c.Room);
        EXPECT_EQ(w.Column_Height, c.Fit.Column_Height);
        EXPECT_EQ(w.Height, c.Fit.Height);
        EXPECT_EQ(w.Scrolls, c.Fit.Scrolls);
    }
}
