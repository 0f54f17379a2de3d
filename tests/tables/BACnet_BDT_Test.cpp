/*
 * Runs the BACnet_BDT editor, a single table of addresses, masks and ports, through the same steps
 * of use, open, fill, check and confirm. Rows are typed into the grid after opening, since opening
 * loads it from BACnet_BDT.xml. The tests then look at the first message of Check(), the text of
 * the saved file, or the rows a later opening shows.
 */
#include "Table_Fixture.h"

#include "tables/BACnet_BDT.h"

namespace {
class BACnet_BDT_Test : public Table_Test { };
}  // namespace

TEST_F(BACnet_BDT_Test, Rules_At_Their_Boundaries)
{
    const struct {
        QStringList Cells;  // Enable, IP, mask, port
        int Text;
    } cases[] = {
        {{"N", "300.1.1.1", "", ""}, 0},
        {{"y", "192.168.1.10", "255.255.255.0", ""}, 2128},
        {{"Y", "192.168.1.10", "255.255.255.0", "65535"}, 0},
        {{"Y", "192.168.1.10", "255.255.255.0", "65536"}, 2128},
        {{"Y", "192.168.1.10", "255.255.255.0", "-1"}, 2128},
        {{"Y", "192.168.1.10", "255.0.255.0", "0"}, 0},
        {{"Y", "192.168.1", "255.0.255.0", "0"}, 2126},
        {{"Y", "192.168.1.1", "255.0.256.0", "0"}, 2127},
    };
    for (const auto& c : cases) {
        BACnet_BDT b;
        b.Use_Project(State());
        (void)Open_Table_Editor(b);  // what the test checks is the grid, not the load
        Fill(b.Rows, 2, c.Cells);
        // A valid row above the one under test, so the message has to carry row number 2.
        Fill(b.Rows, 1, {"Y", "10.0.0.1", "255.0.0.0", "47808"});
        const std::optional<QString> f = b.Check();
        if (c.Text == 0)
            EXPECT_FALSE(f) << qPrintable(c.Cells.join('|'));
        else
            EXPECT_EQ(f.value_or("passed"), Rule(2125, 2, c.Text)) << qPrintable(c.Cells.join('|'));
    }
}

TEST_F(BACnet_BDT_Test, Every_Row_With_An_Address_Is_Checked_And_Saved)
{
    BACnet_BDT b;
    b.Use_Project(State());
    (void)Open_Table_Editor(b);  // what the test checks is the grid, not the load
    Fill(b.Rows, 1, {"Y", "10.0.0.1", "255.0.0.0", "47808", "one"});
    Fill(b.Rows, 3, {"N", "300.1.1.1", "", "", "three"});
    Fill(b.Rows, 5, {"Y", "10.0.0.5", "255.0.0.0", "x", "five"});
    // Neither the empty rows between nor the disabled row 3 end the check before row 5.
    EXPECT_EQ(b.Check().value_or(""), "Error row 5!! Port must be between 0 and 65535");
    b.Rows.Set_Cell(5, BACnet_BDT::Port, "47808");
    ASSERT_TRUE(Confirm_Table_Editor(b, false).Ok());
    const QString text = QString::fromUtf8(Dir.Read("BACnet_BDT.xml"));
    EXPECT_TRUE(text.startsWith(R"(<BACnet_BDT>)"));
    EXPECT_TRUE(text.contains(R"(<row Enable="N" IP_Address="300.1.1.1" SubNet_Mask="" Port="" Mnemonic="three"/>)"));
    EXPECT_TRUE(text.endsWith("<!--SW_VERSION = 1.805-->\n"));

    BACnet_BDT again;

    again.Use_Project(State());
    (void)Open_Table_Editor(again);  // what the test checks is the grid, not the load
    EXPECT_EQ(again.Rows.Cell(1, BACnet_BDT::Mnemonic), "one");
    // Rows 1, 3 and 5 come back as 1, 2 and 3, since the file keeps no gaps.
    EXPECT_EQ(again.Rows.Cell(2, BACnet_BDT::Mnemonic), "three");
    EXPECT_EQ(again.Rows.Cell(3, BACnet_BDT::Mnemonic), "five");
    EXPECT_EQ(again.Rows.Cell(4, BACnet_BDT::Enable), "Y");
}

TEST_F(BACnet_BDT_Test, A_Missing_File_Gives_Ten_Enabled_Rows_And_A_Row_Without_Enable_Is_Enabled)
{
    Use(1001);
    BACnet_BDT b;
    b.Use_Project(State());
    ASSERT_TRUE(Open_Table_Editor(b).Complete);
    EXPECT_EQ(b.Rows.Row_Count(), 10);
    for (int r = 1; r <= 10; ++r)
        EXPECT_EQ(Row_Of(b.Rows, r), (QStringList{"Y", "", "", "", ""}));
    ASSERT_TRUE(Confirm_Table_Editor(b, false).Ok());
    // The "Y" that fills each empty row does not make it worth saving: without an address the file
    // gets no row.
    EXPECT_EQ(QString::fromUtf8(Dir.Read("BACnet_BDT.xml")).simplified(), "<BACnet_BDT/> <!--SW_VERSION = 1.102-->");

    // The second element is not named row, yet it must load as row 2 with its own Enable.
    Dir.Write("BACnet_BDT.xml", R"(<BACnet_BDT><row IP_Address="1.2.3.4"/><x Enable="N"/></BACnet_BDT>)");
    ASSERT_TRUE(Open_Table_Editor(b).Complete);
    EXPECT_EQ(Row_Of(b.Rows, 1), (QStringList{"Y", "1.2.3.4", "", "", ""}));
    EXPECT_EQ(b.Rows.Cell(2, BACnet_BDT::Enable), "N");
}
