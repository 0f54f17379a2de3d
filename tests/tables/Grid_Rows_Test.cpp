#include "Table_Fixture.h"

#include "tables/BACnet_Access.h"
#include "tables/BACnet_BDT.h"

namespace {

class Grid_Rows_Test : public Table_Test {
protected:
    // Type 2: the Swap column exists but is hidden.
    void SetUp() override { Use(2); }
};

QStringList Row(int n)
{
    return {"Analog Input", QString::number(n), "0", "", "4", "S" + QString::number(n), "M" + QString::number(n)};
}

}  // namespace

TEST_F(Grid_Rows_Test, Insert_And_Delete_Move_Every_Column_Hidden_Ones_Too)
{
    BACnet_Access e(BACnet_Access::Other_Models);
    e.Use_Project(State());
    (void)Open_Table_Editor(e);  // what the test checks is the grid, not the load
    ASSERT_TRUE(e.Read.Column(BACnet_Access::Swap).Hidden);
    for (int r = 1; r <= 5; ++r)
        Fill(e.Read, r, Row(r));

    Grid_Delete_Row(3, e.Read);
    EXPECT_EQ(Row_Of(e.Read, 3), Row(4));
    EXPECT_EQ(Row_Of(e.Read, 4), Row(5));
    EXPECT_EQ(Row_Of(e.Read, 5), QStringList(7, QString()));

    (void)Grid_Insert_Row(1, e.Read);  // the rows filled next show the insert
    EXPECT_EQ(Row_Of(e.Read, 1), QStringList(7, QString()));
    EXPECT_EQ(Row_Of(e.Read, 2), Row(1));
    EXPECT_EQ(Row_Of(e.Read, 5), Row(5));
}

TEST_F(Grid_Rows_Test, Insert_Is_Refused_While_The_Last_Row_Is_In_Use_And_Delete_Only_Empties_The_Last_Row)
{
    BACnet_BDT b;
    b.Use_Project(State());
    (void)Open_Table_Editor(b);  // what the test checks is the grid, not the load
    for (int r = 1; r <= 10; ++r)
        Fill(b.Rows, r, {"Y", QString("10.0.0.%1").arg(r), "255.0.0.0", "47808", ""});
    // A full table keeps every row: nothing moves.
    const Outcome full = Grid_Insert_Row(1, b.Rows);
    EXPECT_EQ(full.Result, Outcome::Kind::Error);
    EXPECT_EQ(full.Text, "The table is full: its last row, 10, is in use. Delete a row before inserting one.");
    for (int r = 1; r <= 10; ++r)
        EXPECT_EQ(b.Rows.Cell(r, BACnet_BDT::IP_Address), QString("10.0.0.%1").arg(r));
    // Text of blanks only, or a ticked box, leaves the last row free.
    Fill(b.Rows, 10, {"Y", "  ", "", "", " "});
    ASSERT_TRUE(Grid_Insert_Row(1, b.Rows).Ok());
    EXPECT_EQ(b.Rows.Cell(10, BACnet_BDT::IP_Address), "10.0.0.9");
    EXPECT_EQ(Row_Of(b.Rows, 1), QStringList(5, QString()));
    // The last row itself: only emptied.
    Fill(b.Rows, 10, {"Y", "", "", "", ""});
    ASSERT_TRUE(Grid_Insert_Row(10, b.Rows).Ok());
    EXPECT_EQ(Row_Of(b.Rows, 10), QStringList(5, QString()));
    Fill(b.Rows, 10, {"Y", "1.1.1.1"});
    Grid_Delete_Row(10, b.Rows);
    EXPECT_EQ(Row_Of(b.Rows, 10), QStringList(5, QString()));
    EXPECT_EQ(b.Rows.Cell(9, BACnet_BDT::IP_Address), "10.0.0.8");
}

TEST_F(Grid_Rows_Test, Copy_And_Paste)
{
    BACnet_BDT b;
    b.Use_Project(State());
    (void)Open_Table_Editor(b);  // what the test checks is the grid, not the load
    Fill(b.Rows, 1, {"N", " 10.0.0.1 ", "255.0.0.0", "47808", "peer"});
    QStringList clipboard;
    Grid_Copy_Row(b.Rows, 1, clipboard);
    EXPECT_EQ(clipboard, (QStringList{"N", " 10.0.0.1 ", "255.0.0.0", "47808", "peer"}));

    // Nothing copied in this dialog since it opened.
    const Outcome nothing = Grid_Paste_Row(b.Rows, 2, clipboard, false, false);
    EXPECT_EQ(nothing.Result, Outcome::Kind::Error);
    EXPECT_EQ(nothing.Text, "Error!!! Copy a valid row before Paste it");
    EXPECT_EQ(b.Rows.Cell(2, BACnet_BDT::IP_Address), "");

    // Row 2 holds only its check box: free, no question.
    ASSERT_TRUE(Grid_Paste_Row(b.Rows, 2, clipboard, true, false).Ok());  // an empty row: no question
    EXPECT_EQ(Row_Of(b.Rows, 2), Row_Of(b.Rows, 1));

    // A row in use asks; No keeps it.
    Fill(b.Rows, 3, {"Y", "", "", "", "x"});
    const Outcome asked = Grid_Paste_Row(b.Rows, 3, clipboard, true, false);
    EXPECT_EQ(asked.Result, Outcome::Kind::Question);
    EXPECT_EQ(asked.Text, Lang_Text(1041));
    EXPECT_EQ(b.Rows.Cell(3, BACnet_BDT::Mnemonic), "x");
    EXPECT_TRUE(Grid_Paste_Row(b.Rows, 3, clipboard, true, true).Ok());
    EXPECT_EQ(b.Rows.Cell(3, BACnet_BDT::Mnemonic), "peer");

    // A row of a grid with another column count.
    BACnet_Access other(BACnet_Access::Other_Models);
    other.Use_Project(State());
    (void)Open_Table_Editor(other);  // what the test checks is the grid, not the load
    const Outcome other_columns = Grid_Paste_Row(other.Read, 1, clipboard, true, false);
    EXPECT_EQ(other_columns.Result, Outcome::Kind::Error);
    EXPECT_EQ(other_columns.Text, Lang_Text(1042));
    EXPECT_EQ(Row_Of(other.Read, 1), QStringList(7, QString()));
}

TEST(Grid_Enter, Next_Cell_Then_Next_Row_Then_Row_One)
{
    const struct {
        Grid_Cell At, To;
    } moves[] = {
        {{1, 1}, {1, 2}}, {{1, 5}, {2, 1}}, {{10, 5}, {1, 1}}, {{0, 3}, {0, 3}}, {{4, 0}, {4, 0}},
    };
    for (const auto& m : moves) {
        const Grid_Cell to = Grid_Enter_Target(m.At, 10, 5);
        EXPECT_EQ(to.Row, m.To.Row);
        EXPECT_EQ(to.Col, m.To.Col);
    }
}
