/*
 * Tests the four PGN tables, J1939 and NMEA each for receive and transmit, at the edges of their
 * rules. Besides the rules for a single row there is a budget of data bytes for the whole table,
 * and a row whose byte count is empty weighs 8 in it. Most cases run through one helper that puts
 * a good row above the row under test; the remaining tests fill whole tables or go through the
 * files to check conversion, saving and which file a dialog reads.
 */
#include "Table_Fixture.h"

#include "formats/Row_Reader.h"
#include "tables/PGN_Tables.h"

namespace {

// Cells may be shorter than the row; the columns after the last one given stay as the new table
// has them.
struct Case {
    QStringList Cells;  // row 2; row 1 passes
    QString Expected;  // empty: passes
};

class PGN_Tables_Test : public Table_Test {
protected:
    void SetUp() override { Use(15); }

    // Builds a new table for each case and calls its Check without opening the editor, so no file
    // is involved. The good row comes first, which makes row 2 the one that messages must name,
    // and its 8 bytes count towards the budget.
    static void Check(PGN_Table::Variant v, const QStringList& good, std::initializer_list<Case> cases)
    {
        for (const Case& c : cases) {
            // Adds the cells of the case to any failure, since the line number is the same for all
            // of them.
            SCOPED_TRACE(c.Cells.join(',').toStdString());
            PGN_Table t(v);
            t.Use_Project(State());
            Fill(t.Rows, 1, good);
            Fill(t.Rows, 2, c.Cells);
            EXPECT_EQ(t.Check().value_or(QString()), c.Expected);
        }
    }
};

// Budget messages concern the whole table, so unlike those from Rule they name no row, just the
// text followed by the maximum.
QString Budget(int text, int max) { return Lang_Text(text) + QString::number(max); }

}  // namespace

TEST_F(PGN_Tables_Test, J1939_Receive_Rules_At_Their_Boundaries)
{
    //                   DP   PGN      SA   TP   Start N     Del  Req  Time
    const QStringList ok = {"0", "0xFEF1", "0", "N", "", "", "N", "N", "1000"};
    const auto r = [](int text) { return Rule(2435, 2, text); };
    // In a single frame Start and N may reach 8 together: 7 + 1 passes, 4 + 5 = 9 is refused
    // although each is in range. With TP the sum may reach 1785, so 0 + 1785 passes that rule and
    // then breaks the budget of 1440, while 1 + 1785 fails the rule itself. N without Start, or
    // the reverse, is not a whole frame: Start 1 with an empty N is refused. The time limit of 2
    // applies only to rows with Req ticked.
    Check(PGN_Table::J1939_Receive, ok,
          {
              {{"0", "0xFEF1", "0", "N", "0", "8"}, {}},
              {{"", "0xFEF1", "0", "N"}, r(2436)},
              {{"2", "0xFEF1", "0", "N"}, r(2436)},  // typed past the list's two pages
              {{"0", "0x10000", "0", "N"}, r(2437)},
              {{"0", "1", "240", "N"}, r(2438)},
              {{"0", "1", "0", "N", "4", "5"}, r(2444)},
              {{"0", "1", "0", "N", "7", "1"}, {}},
              {{"0", "1", "0", "N", "-3", "1"}, r(2442)},
              {{"0", "1", "0", "N", "8", "1"}, r(2442)},
              {{"0", "1", "0", "N", "0", "0"}, r(2443)},
              {{"0", "1", "0", "N", "0", "9"}, r(2443)},
              {{"0", "1", "0", "N", "1", ""}, r(2441)},
              {{"0", "1", "0", "Y", "0", "1000"}, {}},
              {{"0", "1", "0", "Y", "0", "1785"}, Budget(2445, 1440)},  // its own rule passes
              {{"0", "1", "0", "Y", "1", "1785"}, r(2440)},
              {{"0", "1", "0", "Y", "1786", "0"}, r(2439)},
              {{"0", "1", "0", "N", "", "", "N", "Y", "1"}, r(2446)},
              {{"0", "1", "0", "N", "", "", "N", "Y", "2"}, {}},
              {{"0", "1", "0", "N", "", "", "N", "N", "1"}, {}},
          });
}

TEST_F(PGN_Tables_Test, J1939_Whole_Frame_Rows_Fill_The_Budget_At_180)
{
    PGN_Table t(PGN_Table::J1939_Receive);
    t.Use_Project(State());
    // A blank Start counts as empty, so each row is a whole frame of 8 bytes, and 180 of them make
    // exactly 1440.
    for (int r = 1; r <= 181; ++r)
        Fill(t.Rows, r, {"0", QString::number(r), "0", "N", " ", "", "N", "N", "1000"});
    // Without a PGN the row is left out of the count. Putting it back gives 181 * 8 = 1448 and
    // breaks the budget.
    t.Rows.Set_Cell(181, 2, "");
    EXPECT_EQ(t.Check(), std::nullopt);
    t.Rows.Set_Cell(181, 2, "181");
    EXPECT_EQ(t.Check(), Budget(2445, 1440));
}

TEST_F(PGN_Tables_Test, J1939_Transmit_Rules_At_Their_Boundaries)
{
    //                      Pri  DP   PGN     SA   N    Req  Chg  Tim  Timer
    const QStringList ok = {"6", "0", "0xFEF1", "0", "8", "N", "Y", "N", ""};
    const auto r = [](int text, const QString& limit = {}) { return Rule(2535, 2, text, limit); };
    // This message is spelled out here instead of being fetched by number, with the heading and
    // row 2 in front as in the others.
    const QString reserved = Lang_Text(2535) + "2!! PGN must be between 0x00000 and 0x0FFFF when the Data Page is 1";
    // The same PGN 0x1FEEE passes with Data Page 0 and is refused with 1, where 0xFFFF is the last
    // one allowed. 505 bytes are within the row's own limit, but with the 8 of row 1 they make
    // 513, over the budget of 512.
    Check(PGN_Table::J1939_Transmit, ok,
          {
              {{"8", "0", "1", "0", "8"}, r(2536)},
              {{"0", "", "1", "0", "8"}, r(2537)},
              {{"0", "2", "1", "0", "8"}, r(2537)},
              {{"0", "0", "1", "0", ""}, {}},  // an empty N Bytes is a whole frame, as the file reads it
              {{"0", "0", "1", "0", " "}, {}},
              {{"0", "0", "0x1FEEE", "255", "8"}, {}},
              {{"0", "1", "0x1FEEE", "0", "8"}, reserved},
              {{"0", "1", "0xFFFF", "0", "8"}, {}},
              {{"0", "0", "0x20000", "0", "8"}, r(2538)},
              {{"0", "0", "1", "256", "8"}, r(2539)},
              {{"0", "0", "1", "0", "0"}, r(2540, "512")},
              {{"0", "0", "1", "0", "505"}, Budget(2541, 512)},
              {{"0", "0", "1", "0", "8", "N", "N", "Y", "0"}, r(2542)},
              {{"0", "0", "1", "0", "8", "N", "N", "Y", "65535"}, {}},
          });
}

TEST_F(PGN_Tables_Test, J1939_Transmit_Empty_N_Bytes_Count_8_And_The_Message_Names_The_Column_As_Headed)
{
    PGN_Table t(PGN_Table::J1939_Transmit);
    t.Use_Project(State());
    // 65 rows without a byte count weigh 65 * 8 = 520, over 512; clearing the PGN of the last one
    // brings the sum to 512, which still passes.
    for (int r = 1; r <= 65; ++r)
        Fill(t.Rows, r, {"6", "0", QString::number(r), "0", "", "N", "Y", "N", ""});
    EXPECT_EQ(t.Check(), "Error!! Too many bytes of data, the max number is 512");
    t.Rows.Set_Cell(65, 3, "");
    EXPECT_EQ(t.Check(), std::nullopt);  // 64 whole frames fill the 512 bytes
    // A 0 is not the same as an empty cell: it is refused, not counted as 8.
    t.Rows.Set_Cell(2, 5, "0");
    EXPECT_EQ(Lang_Text(t.Rows.Column(5).Header_Text), "N Bytes");
    EXPECT_EQ(t.Check(), "Error in row 2!! N Bytes must be between 1 and 512");
}

TEST_F(PGN_Tables_Test, An_Older_Transmit_Row_Reads_Its_Type_As_The_Flags_And_Saves_Them)
{
    // Row 1 has only the old T_Type and no byte count. Row 2 has a T_Type that contradicts its
    // On_Timer flag, and an empty byte count.
    Dir.Write("J1939_Send_Frames.xml", R"(<Transmit_J1939>
  <row Priority="6" DP="0" PGN="1" SA="0" T_Type="On Timer" SendTimer="100" Mnemonic=""/>
  <row Priority="6" DP="0" PGN="2" SA="0" TP_NByte="" T_Type="on data change" On_Timer="Y" SendTimer="" Mnemonic=""/>
</Transmit_J1939>)");
    PGN_Table t(PGN_Table::J1939_Transmit);
    t.Use_Project(State());
    ASSERT_TRUE(Open_Table_Editor(t).Complete);
    EXPECT_EQ(Row_Of(t.Rows, 1), (QStringList{"6", "0", "1", "0", "8", "N", "N", "Y", "100", ""}));
    // T_Type wins: On Data Change is set and the stored On_Timer is dropped. Both rows get 8
    // bytes.
    EXPECT_EQ(Row_Of(t.Rows, 2), (QStringList{"6", "0", "2", "0", "8", "N", "Y", "N", "", ""}));
    ASSERT_TRUE(Confirm_Table_Editor(t, false).Ok());
    const QByteArray saved = Dir.Read("J1939_Send_Frames.xml");
    // Once T_Type is gone from the file, the flags alone decide at the next load.
    EXPECT_FALSE(saved.contains("T_Type"));
    EXPECT_TRUE(saved.contains(R"(TP_NByte="8" On_Request="N" On_Data_Change="N" On_Timer="Y")"));
}

TEST_F(PGN_Tables_Test, NMEA_Receive_Rules_At_Their_Boundaries)
{
    //                      PGN        SA   TP   FP   Start N    Del
    const QStringList ok = {"0x1F805", "0", "N", "N", "", "", "N"};
    const auto r = [](int text) { return Rule(895, 2, text); };
    // With FP the sum of Start and N may reach 223, so 1 + 223 = 224 is refused; with TP it may
    // reach 1785. 600 bytes pass the TP rule but exceed the table's budget of 512.
    Check(PGN_Table::NMEA_Receive, ok,
          {
              {{"0x1FFFF", "239", "N", "N"}, {}},
              {{"0x20000", "0", "N", "N"}, r(896)},
              {{"1", "240", "N", "N"}, r(897)},
              {{"1", "0", "N", "Y", "0", "223"}, {}},
              {{"1", "0", "N", "Y", "1", "223"}, r(901)},
              {{"1", "0", "N", "Y", "224", "0"}, r(900)},
              {{"1", "0", "Y", "Y", "1", "223"}, {}},  // both ticked: the transport protocol's limits
              {{"1", "0", "Y", "N", "0", "600"}, Budget(902, 512)},
              {{"1", "0", "Y", "N", "1", "1785"}, r(899)},
              // single frames: the J1939 bounds
              {{"1", "0", "N", "N", "0", "8"}, {}},
              {{"1", "0", "N", "N", "-3", "1"}, r(2442)},
              {{"1", "0", "N", "N", "4", "5"}, r(2444)},
              {{"1", "0", "N", "N", "", "3"}, r(2441)},
              {{"1", "0", "N", "N", "0", "9"}, r(2443)},
          });
}

TEST_F(PGN_Tables_Test, NMEA_Transmit_Rules_At_Their_Boundaries)
{
    //                      Pri  PGN  SA   TP   FP   N   Type              Timer
    const QStringList ok = {"3", "1", "0", "N", "N", "", "On Data Change", ""};
    const auto r = [](int text, const QString& limit = {}) { return Rule(920, 2, text, limit); };
    // The Type is matched without regard to case or outer blanks. With TP, 513 breaks the row's
    // limit, 505 passes it but makes 513 with the 8 of row 1, and 0 is accepted. The timer value
    // is required to be above 0 for On Timer.
    Check(PGN_Table::NMEA_Transmit, ok,
          {
              {{"8", "1", "0", "N", "N", "", "On Timer", "1"}, r(921)},
              {{"0", "0x1FFFF", "0", "N", "N", "", " on data change "}, {}},
              {{"0", "0x20000", "0", "N", "N", "", "On Timer", "1"}, r(922)},
              {{"0", "1", "240", "N", "N", "", "On Timer", "1"}, r(923)},
              {{"0", "1", "0", "Y", "N", "513", "On Timer", "1"}, r(924, "512")},
              {{"0", "1", "0", "Y", "N", "0", "On Timer", "1"}, {}},
              {{"0", "1", "0", "N", "Y", "224", "On Timer", "1"}, r(925)},
              {{"0", "1", "0", "Y", "N", "505", "On Timer", "1"}, Budget(926, 512)},
              {{"0", "1", "0", "N", "N", "", "", ""}, r(927)},
              {{"0", "1", "0", "N", "N", "", "On Timer", "0"}, r(928)},
          });
}

TEST_F(PGN_Tables_Test, Both_NMEA_Files_Carry_The_Receive_Root_And_Each_Dialog_Reads_Its_Own)
{
    Use(13);
    PGN_Table send(PGN_Table::NMEA_Transmit);
    send.Use_Project(State());
    // The row is saved to the send file, whose root names the receive table, so the root cannot
    // tell the two files apart.
    Fill(send.Rows, 1, {"3", "1", "0", "N", "N", "", "On Data Change", "", "out"});
    ASSERT_TRUE(Confirm_Table_Editor(send, false).Ok());
    EXPECT_TRUE(Dir.Read("NMEA_Send_Frames.xml").startsWith("<Receive_NMEA_2000>"));
    PGN_Table rec(PGN_Table::NMEA_Receive);
    rec.Use_Project(State());
    ASSERT_TRUE(Open_Table_Editor(rec).Complete);
    // The row saved by the other dialog must not turn up here, which shows that each dialog goes
    // by its own file name.
    EXPECT_EQ(rec.Rows.Table_Rows().size(), 0);
}
