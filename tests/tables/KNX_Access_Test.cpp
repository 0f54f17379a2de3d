/*
 * Tests the KNX access table in two ways: rows typed into the grid go through Check, and a stored
 * file goes through load, confirm and a second look at the XML. The rule cases start from one good
 * row and change a few cells, so an expected message can be traced to those cells. Only the write
 * grid takes rows; the read section of the file stays in place but empty.
 */
#include "Table_Fixture.h"

#include "tables/KNX_Access.h"

#include <QDomDocument>

namespace {

class KNX_Access_Test : public Table_Test {
protected:
    void SetUp() override { Use(16); }
};

// A row that passes every rule; each case changes some of its cells.
const QStringList Good_Row = {"Y", "1.1.5", "1/2/3", "Write", "Low", "None", "",   "N", "N",
                              "N", "N",     "N",     "",      "0",   "No",   "14", "0", "Lights"};

using C = KNX_Access::Column;

}  // namespace

TEST_F(KNX_Access_Test, Rules_At_Their_Boundaries)
{
    // Length ends at 14, or at 255 when Extended is Y; in bit mode it counts bits, with 112 as the
    // plain limit. The data must also end by byte 1438: 14 bytes at Position 1425 reach 1425 + 14
    // = 1439 and pass, while 1426 gives 1440 and fails with 999. A Position of 1439 fails with 996
    // even for one byte. Poll_Time 0 is refused when On_Timer is ticked, and a row with Enable N
    // passes whatever else it holds.
    const struct {
        Cell_Changes Cells;
        int Text;  // 0: passes
        QString Limit;
    } cases[] = {
        {{}, 0, ""},
        {{{C::Length, "15"}}, 998, "14"},
        {{{C::Length, "15"}, {C::Extended, "Y"}}, 0, ""},
        {{{C::Length, "255"}, {C::Extended, "Y"}}, 0, ""},
        {{{C::Length, "256"}, {C::Extended, "Y"}}, 998, "255"},
        {{{C::Length, "0"}}, 998, "14"},
        // Bit mode, Extended: the device's one-byte Length field, not 2040 bits.
        {{{C::Bit_Mode, "0"}, {C::Length, "255"}, {C::Extended, "Y"}}, 0, ""},
        {{{C::Bit_Mode, "0"}, {C::Length, "256"}, {C::Extended, "Y"}}, 998, "255"},
        {{{C::Bit_Mode, "7"}, {C::Length, "113"}}, 998, "112"},
        // (7 + 112 + 7) / 8 = 15 bytes from Position on.
        {{{C::Bit_Mode, "7"}, {C::Length, "112"}, {C::Position, "1424"}}, 0, ""},
        {{{C::Bit_Mode, "7"}, {C::Length, "112"}, {C::Position, "1425"}}, 999, "1439"},
        {{{C::Position, "1425"}}, 0, ""},
        {{{C::Position, "1426"}}, 999, "1439"},
        {{{C::Position, "1439"}, {C::Length, "1"}}, 996, "1438"},
        {{{C::Position, ""}}, 996, "1438"},
        {{{C::Bit_Mode, "8"}}, 997, ""},
        {{{C::Bit_Mode, "no"}}, 0, ""},
        {{{C::Source_Address, "16.0.0"}}, 991, ""},
        {{{C::Source_Address, "0.0.0"}}, 0, ""},
        {{{C::Destination_Address, "32/0/0"}}, 1002, ""},
        {{{C::Destination_Address, "1.2.256"}}, 992, ""},
        {{{C::APCI, "read"}}, 0, ""},
        {{{C::APCI, "1023"}}, 0, ""},
        {{{C::APCI, "1024"}}, 993, ""},
        {{{C::APCI, ""}}, 993, ""},
        {{{C::Priority, "normal"}}, 994, ""},
        {{{C::Format, " "}}, 1047, ""},
        {{{C::MultiplicationFactor, "1,5"}}, 0, ""},
        {{{C::MultiplicationFactor, "1.5"}}, 0, ""},
        {{{C::MultiplicationFactor, "abc"}}, 2335, ""},
        {{{C::On_Timer, "Y"}, {C::Poll_Time, "0"}}, 995, ""},
        {{{C::On_Timer, "y"}, {C::Poll_Time, "100000000"}}, 0, ""},
        {{{C::On_Timer, "Y"}, {C::Poll_Time, "100000001"}}, 995, ""},
        {{{C::TimeOut, "100000001"}}, 2336, ""},
        {{{C::TimeOut, "-1"}}, 2336, ""},
        // The compiler takes " y " as enabled: so do the rules.
        {{{C::Enable, " y "}, {C::APCI, "x"}}, 993, ""},
        {{{C::Enable, "N"}, {C::Source_Address, "abc"}, {C::APCI, "x"}}, 0, ""},
    };
    for (const auto& c : cases) {
        // A new table for each case keeps the changes of one case out of the next.
        KNX_Access k;
        k.Use_Project(State());
        (void)Open_Table_Editor(k);  // what the test checks is the grid, not the load
        // Row 1 stays good and row 2 takes the changes, so the expected message proves that the
        // row number is reported correctly. The unchanged case also shows that two equal rows are
        // allowed.
        Fill(k.Write, 1, Good_Row);
        Fill(k.Write, 2, Good_Row);
        Expect_Check_After(k, k.Write, 2, c.Cells, c.Text == 0 ? QString() : Rule(980, 2, c.Text, c.Limit));
    }
}

TEST_F(KNX_Access_Test, A_New_Row_With_Addresses_Only_Stops_At_APCI)
{
    KNX_Access k;
    k.Use_Project(State());
    (void)Open_Table_Editor(k);  // what the test checks is the grid, not the load
    // The cells after the third are left as the editor opened them. Both addresses pass, so the
    // empty APCI is the first fault met and the one reported.
    Fill(k.Write, 1, {"Y", "1.1.5", "1/2/3"});
    EXPECT_EQ(k.Check().value_or(""),
              "Error row 1!! [KNX in Write] APCI must be between 0 and 1023 or use the value Read or Write");
}

TEST_F(KNX_Access_Test, Older_Rows_Take_Their_Defaults_And_The_Read_Section_Is_Written_Empty)
{
    // The write row has no Enable, its Priority is in lower case, and the read section holds a row
    // that must not survive.
    Dir.Write("KNX_SetAccess.xml", R"(<BACnet_to_KNX>
  <KNX_in_Read><row Enable="Y" Source_Address="1.1.1"/></KNX_in_Read>
  <KNX_in_Write><row Source_Address="1.1.5" Destination_Address="1/2/3" APCI="Read" Priority="normal" Extended="N"
    ReTest="N" On_Change="N" Poll_Time="" Position="3" Bit_Mode="No" Length="2" Mnemonic="old"/></KNX_in_Write>
</BACnet_to_KNX>)");
    KNX_Access k;
    k.Use_Project(State());
    ASSERT_TRUE(Open_Table_Editor(k).Complete);
    // The missing Enable becomes Y, and the load turns normal into Normal. That matters because
    // Check refuses the lower-case spelling with 994, as the boundary cases show.
    EXPECT_EQ(Row_Of(k.Write, 1), (QStringList{"Y", "1.1.5", "1/2/3", "Read", "Normal", "None", "", "N", "N", "N", "N",
                                               "N", "", "3", "No", "2", "0", "old"}));
    EXPECT_EQ(k.Read.Row_Count(), 0);
    ASSERT_TRUE(Confirm_Table_Editor(k, false).Ok());

    QDomDocument doc;
    ASSERT_TRUE(bool(doc.setContent(Dir.Read("KNX_SetAccess.xml"))));
    const QDomElement root = doc.documentElement();
    EXPECT_EQ(root.tagName(), "BACnet_to_KNX");
    // The empty section must still be written, and ahead of KNX_in_Write; the stored read row is
    // gone.
    const QDomElement read = root.firstChildElement();
    EXPECT_EQ(read.tagName(), "KNX_in_Read");
    EXPECT_FALSE(read.hasChildNodes());
    EXPECT_EQ(read.nextSiblingElement().tagName(), "KNX_in_Write");
    // The grid has more rows than the one filled, and the empty ones are not written.
    EXPECT_EQ(read.nextSiblingElement().elementsByTagName("row").size(), 1);
}
