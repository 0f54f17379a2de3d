/*
 * Tests the three CANopen tables, the SDO server, the SDO client and the PDOs, each a pair of
 * grids that Check goes through in order: the read or receive grid first, then the write or
 * transmit grid. The row rules run through one shared helper, which puts a case below a good row
 * and compares the message. Other tests cover rules between rows, such as an SDO object used twice
 * in either grid, and the files an empty dialog saves.
 */
#include "Table_Fixture.h"

#include "tables/CANopen_Tables.h"

namespace {

struct Row_Case {
    int Table;  // 0 read / receive, 1 write / transmit
    QStringList Cells;
    int Text;  // -1: passes
    QString Limit = {};
};

class CANopen_Tables_Test : public Table_Test {
protected:
    void SetUp() override { Use(8); }

    // Each case in row 2 below a passing row 1, so the row number is checked too.
    static void Check_Cases(CANopen_Table::Variant v, const QStringList& good_read, const QStringList& good_write,
                            int prefix, std::initializer_list<Row_Case> cases)
    {
        for (const Row_Case& c : cases) {
            SCOPED_TRACE(c.Cells.join(',').toStdString());
            CANopen_Table e(v);
            e.Use_Project(State());
            e.Prepare();
            // The read grid gets its good row even for a write case, because Check reaches the
            // write grid only once the read grid passes.
            Fill(e.Read, 1, good_read);
            Table_Model& t = c.Table == 0 ? e.Read : e.Write;
            if (c.Table == 1)
                Fill(e.Write, 1, good_write);
            Fill(t, 2, c.Cells);
            const std::optional<QString> m = e.Check();
            if (c.Text < 0)
                EXPECT_EQ(m, std::nullopt);
            else
                EXPECT_EQ(m, Rule(prefix, 2, c.Text, c.Limit));
        }
    }
};

}  // namespace

TEST_F(CANopen_Tables_Test, SDO_Server_Rules_At_Their_Boundaries)
{
    // An index and sub-index may appear once over both grids, so the good rows use 0x2100 and
    // 0x2200, which no case below uses.
    const QStringList r1 = {"0x2100", "0", "1", "0"};
    const QStringList w1 = {"0x2200", "0", "1", "0"};
    // The third cell is a size of 1, 2 or 4 and sets how many positions must be filled: size 1
    // passes with the rest empty, size 2 with an empty second position fails with 771. Write texts
    // lie 7 above the read ones, so the bad fourth position of a write row gives 771 + 2 + 7 =
    // 780.
    Check_Cases(CANopen_Table::SDO_Server, r1, w1, 766,
                {
                    {0, {"0x2000", "0", "1", "0"}, -1},
                    {0, {"8192", "1", "1", "5999", "", "", ""}, -1},  // unused addresses as typed
                    {1, {"$5FFF", "255", "2", "1", "2"}, -1},
                    {0, {"0x1FFF", "0", "1", "0"}, 767},
                    {0, {"0x6000", "0", "1", "0"}, 767},
                    {1, {"0x6000", "0", "1", "0"}, 774},
                    {0, {"0x2000", "256", "1", "0"}, 768},
                    {0, {"0x2000", "0", "3", "0"}, 769},
                    {0, {"0x2000", "0", "1", "6000"}, 770, "5999"},
                    {0, {"0x2000", "0", "2", "0", ""}, 771, "5999"},
                    {1, {"0x2000", "0", "4", "0", "1", "2", "x"}, 780, "5999"},
                });
}

TEST_F(CANopen_Tables_Test, An_SDO_Object_Used_Twice_Is_Refused_Naming_Both_Rows)
{
    CANopen_Table e(CANopen_Table::SDO_Server);
    e.Use_Project(State());
    e.Prepare();
    // Rows 1 and 2 share a sub-index, rows 1 and 3 the whole object: 8192 is 0x2000 and $1 is 1,
    // so it is the numbers that are compared, not the texts.
    Fill(e.Read, 1, {"0x2000", "1", "1", "0"});
    Fill(e.Read, 2, {"0x2001", "1", "1", "1"});
    Fill(e.Read, 3, {"8192", "$1", "1", "2"});  // the same object written another way
    EXPECT_EQ(e.Check(),
              Lang_Text(766) + "3!! [SDO in Read] Index and SubIndex are already used in [SDO in Read] row 1");

    // Sub-index 2 makes row 3 an object of its own, which leaves the clash between the grids:
    // 0x2001 with sub-index 1.
    e.Read.Set_Cell(3, 2, "2");
    Fill(e.Write, 1, {"0x3000", "0", "1", "0"});
    Fill(e.Write, 2, {"0x2001", "1", "1", "3"});
    EXPECT_EQ(e.Check(),
              Lang_Text(766) + "2!! [SDO in Write] Index and SubIndex are already used in [SDO in Read] row 2");
    Fill(e.Write, 2, {"0x3000", "0", "1", "3"});
    EXPECT_EQ(e.Check(),
              Lang_Text(766) + "2!! [SDO in Write] Index and SubIndex are already used in [SDO in Write] row 1");
    // Sub-index 0 of an object with other sub-indexes is its highest
    // sub-index: no value of its own, in either table.
    e.Write.Set_Cell(2, 2, "1");
    EXPECT_EQ(e.Check(), Lang_Text(766) + "2!! [SDO in Write] Index 0x3000 is used with SubIndex 0 and with other "
                                          "SubIndexes ([SDO in Write] row 1): SubIndex 0 of an object with SubIndexes "
                                          "holds the highest SubIndex; give each value a SubIndex from 1, or the "
                                          "object one value at SubIndex 0 alone");
    // The rule holds across the grids: 0x2000 has sub-index 1 in read row 1 and 2 in read row 3,
    // and the message names the first of them.
    e.Write.Set_Cell(1, 1, "0x2000");
    EXPECT_EQ(e.Check(), Lang_Text(766) + "1!! [SDO in Write] Index 0x2000 is used with SubIndex 0 and with other "
                                          "SubIndexes ([SDO in Read] row 1): SubIndex 0 of an object with SubIndexes "
                                          "holds the highest SubIndex; give each value a SubIndex from 1, or the "
                                          "object one value at SubIndex 0 alone");
    e.Write.Set_Cell(1, 1, "0x3001");
    EXPECT_EQ(e.Check(), std::nullopt);
}

TEST_F(CANopen_Tables_Test, SDO_Client_Rules_At_Their_Boundaries)
{
    const QStringList r1 = {"1", "0x1000", "0", "1", "1", "0"};
    const QStringList w1 = {"1", "0x1000", "0", "1", "1", "Y", "0"};
    // Write texts lie 9 above the read ones, 721 and 730 for the first cell. The size sets the
    // number of positions here too: the fourth one of a read row gives 726 + 3 = 729, the second
    // one of a write row 726 + 1 + 9 = 736.
    Check_Cases(CANopen_Table::SDO_Client, r1, w1, 720,
                {
                    {0, {"127", "0xFFFF", "255", "1", "100000000", "5999"}, -1},
                    {0, {"0", "0x1000", "0", "1", "1", "0"}, 721},
                    {1, {"128", "0x1000", "0", "1", "1", "", "0"}, 730},
                    {0, {"1", "0x0FFF", "0", "1", "1", "0"}, 722},
                    {0, {"1", "65536", "0", "1", "1", "0"}, 722},
                    {0, {"1", "0x1000", "0", "1", "0", "0"}, 725},
                    {1, {"1", "0x1000", "0", "1", "0", "Y", "0"}, 734},  // on change still needs a poll time
                    {0, {"1", "0x1000", "0", "4", "1", "0", "1", "2", "6000"}, 729, "5999"},
                    {1, {"1", "0x1000", "0", "2", "1", "N", "0", "abc"}, 736, "5999"},
                });
}

TEST_F(CANopen_Tables_Test, PDO_Rules_At_Their_Boundaries)
{
    const QStringList r1 = {"0x181", "1", "0", "", "", "", "", "", "", "", "0"};
    const QStringList w1 = {"0x201", "1", "0", "", "", "", "", "", "", "", "1"};
    // The second cell, from 1 to 8, sets how many of the eight positions count: with 2, the word
    // in the third is ignored; with 8, the empty last one gives 668 + 7 = 675. Transmit texts lie
    // 11 above the receive ones, and the last cell differs as well: receive takes 0 to 65535,
    // transmit 1 to 100000000.
    Check_Cases(CANopen_Table::PDO, r1, w1, 665,
                {
                    {0, {"2047", "2", "10", "11", "text", "", "", "", "", "", "65535"}, -1},
                    {0, {"0x7FF", "1", "0", "", "", "", "", "", "", "", "0"}, -1},
                    {0, {"2048", "1", "0", "", "", "", "", "", "", "", "0"}, 666},
                    {1, {"2048", "1", "0", "", "", "", "", "", "", "", "1"}, 677},
                    {0, {"0", "9", "0"}, 667},
                    {0, {"0", "1", "6000"}, 668, "5999"},
                    {0, {"0", "8", "0", "1", "2", "3", "4", "5", "6", "", "0"}, 675, "5999"},
                    {0, {"0", "1", "0", "", "", "", "", "", "", "", "65536"}, 676},
                    {1, {"0", "1", "0", "", "", "", "", "", "", "", "0"}, 687},
                    {1, {"0", "1", "0", "", "", "", "", "", "", "", "100000000"}, -1},
                    {1, {"0", "3", "0", "1", "-1"}, 681, "5999"},
                });
}

TEST_F(CANopen_Tables_Test, An_Error_In_The_Transmit_Grid_Comes_After_Every_Receive_Row_And_Rows_Stop_At_30)
{
    CANopen_Table e(CANopen_Table::PDO);
    e.Use_Project(State());
    e.Prepare();
    ASSERT_EQ(e.Read.Row_Count(), 30);
    for (int r = 1; r <= 30; ++r)
        Fill(e.Read, r, {QString::number(r), "1", "0", "", "", "", "", "", "", "", "0"});
    Fill(e.Write, 1, {"1", "1", "0", "", "", "", "", "", "", "", "0"});
    // 70000 is over the 65535 a receive row allows. Both grids now hold an error, and the one in
    // the last receive row must be reported before the one in the first transmit row.
    e.Read.Set_Cell(30, 11, "70000");
    EXPECT_EQ(e.Check(), Rule(665, 30, 676));
    e.Read.Set_Cell(30, 11, "0");
    EXPECT_EQ(e.Check(), Rule(665, 1, 687));
}

TEST_F(CANopen_Tables_Test, An_Empty_Dialog_Saves_The_Root_And_Both_Sections_Without_A_Comment)
{
    const struct {
        CANopen_Table::Variant V;
        const char* File;
        const char* Expected;
    } cases[] = {
        {CANopen_Table::SDO_Server, "SDO_Server_CANopen.xml",
         "<EtherNetIP_to_SDO_CANopen>\n  <SDO_Read/>\n  <SDO_Write/>\n</EtherNetIP_to_SDO_CANopen>\n"},
        {CANopen_Table::PDO, "PDO_CANopen.xml",
         "<EtherNetIP_to_SDO_CANopen>\n  <Receive_PDO/>\n  <Transmit_PDO/>\n</EtherNetIP_to_SDO_CANopen>\n"},
    };
    for (const auto& c : cases) {
        CANopen_Table e(c.V);
        e.Use_Project(State());
        // No table file has been written yet; the editor still opens as complete.
        ASSERT_TRUE(Open_Table_Editor(e).Complete);
        ASSERT_TRUE(Confirm_Table_Editor(e, false).Ok());
        // The whole text is compared, so a trailing version comment would fail it; both tables use
        // the same root element.
        EXPECT_EQ(QString::fromUtf8(Dir.Read(c.File)), QString::fromLatin1(c.Expected));
    }
}
