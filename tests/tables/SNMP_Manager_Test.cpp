/*
 * Checks the SNMP manager's request table through its editor: the rules Check applies to a row,
 * the character budget over the table, and the load and save of a file with missing attributes.
 * The tests hand State() to Use_Project, open the editor, then fill or read cells of Requests by
 * row and column, and ask Check, Character_Budget or Confirm_Table_Editor. Opening comes before
 * filling, because opening without a file leaves the reset rows in the grid. Messages are compared
 * word for word, so their wording is part of what is tested.
 */
#include "Table_Fixture.h"

#include "tables/SNMP_Manager.h"

namespace {

// Product type 19 is the model the shared editor suite also uses for this table.
class SNMP_Manager_Test : public Table_Test {
protected:
    void SetUp() override { Use(19); }
};

using C = SNMP_Manager::Column;

// A version 2 row that passes every rule; each case changes some of its cells.
const QStringList Good_Row = {
    "Y", "192.168.1.20", "2", "Public", "1.3.6.1.2.1.1.3.0", "Int", "Get", "N", "N", "N", "", "0", "4", "None"};

// Version 3 with both pass phrases.
const Cell_Changes V3 = {
    {C::SNMP_Version, "3"},           {C::User, "admin"},    {C::Auth_Pass, "12345678"}, {C::Priv_Pass, "abcdefgh"},
    {C::Security_Level, "Auth Priv"}, {C::Auth_Mode, "MD5"}, {C::Priv_Mode, "DES"}};

// Appends the changes behind the V3 cells and does not replace them, so a changed column stands in
// the list twice and the later entry has to win. With an empty User, for example, the list holds
// "admin" first and then the empty text, which is the value the case is about.
Cell_Changes V3_With(Cell_Changes changes)
{
    Cell_Changes cells = V3;
    cells += changes;
    return cells;
}

}  // namespace

TEST_F(SNMP_Manager_Test, Rules_At_Their_Boundaries)
{
    // Both sides of a limit are tried: 255 bytes at position 1185 end at 1440 and pass, at 1186
    // they end at 1441 and are refused. Time is looked at when On_Timer is Y; with N even the text
    // x passes. The security level decides which version 3 cells are needed: NoAuth NoPriv takes
    // empty modes and pass phrases, Auth NoPriv takes an empty Priv_Pass and Priv_Mode.
    const struct {
        Cell_Changes Cells;
        QString Message;  // empty: passes
    } cases[] = {
        {{}, ""},
        {{{C::IP_Address, "192.168.1"}}, "!! IP Address must be a valid TCP IP Address (Ex. 192.168.1.125)"},
        {{{C::OID, QString(129, '1')}}, "!! OID string is too much length"},
        {{{C::OID, "1.3.a"}}, "!! OID string can contains only number and \".\""},
        {{{C::OID, ".1.3"}}, "!! OID string cannot start with a \".\""},
        {{{C::OID, "1.3."}}, "!! OID string cannot finish with a \".\""},
        {{{C::OID, "1..3"}}, "!! OID string cannot contains two or more consecutive \".\""},
        {{{C::OID, ""}}, "!! OID string cannot contains number major of 65535 between two \".\""},
        {{{C::On_Timer, "Y"}, {C::Time, "100000000"}}, ""},
        {{{C::On_Timer, "Y"}, {C::Time, "100000001"}}, "!! Time must be between 0 and 100000000 ms"},
        {{{C::On_Timer, "N"}, {C::Time, "x"}}, ""},
        // The device's byte count is one byte.
        {{{C::Number_Bytes, "255"}, {C::Position, "1185"}}, ""},
        {{{C::Number_Bytes, "256"}}, "!! Number bytes must be between 0 and 255"},
        {{{C::Number_Bytes, "-1"}}, "!! Number bytes must be between 0 and 255"},
        // Position plus Num Bytes inside the 1440 bytes.
        {{{C::Number_Bytes, "255"}, {C::Position, "1186"}},
         "!! Position plus Number bytes must be minor or equal to 1440"},
        {{{C::Position, ""}}, "!! Position must be between 0 and 1439"},
        {{{C::ConvertFrom, " "}}, "!! Convertion not selected"},
        {{{C::SNMP_Version, "2"}}, ""},
        {{{C::SNMP_Version, "4"}}, "!! Version must be 1, 2 or 3"},  // typed past the list
        {{{C::SNMP_Version, "0"}}, "!! Version must be 1, 2 or 3"},
        {{{C::SNMP_Version, ""}}, ""},  // read as 1
        {V3, ""},
        {V3_With({{C::Security_Level, ""}}), "!! Security Level must be selected"},
        {V3_With({{C::Auth_Mode, ""}}), "!! Auth Mode must be selected"},
        {V3_With({{C::Priv_Mode, ""}}), "!! Priv Mode must be selected"},
        {V3_With({{C::Security_Level, "NoAuth NoPriv"},
                  {C::Auth_Mode, ""},
                  {C::Priv_Mode, ""},
                  {C::Auth_Pass, ""},
                  {C::Priv_Pass, ""}}),
         ""},
        {V3_With({{C::User, ""}}), "!! User string can not be empty"},
        {V3_With({{C::Auth_Pass, ""}}), "!! Auth Pass string must have at least 8 characters"},
        {V3_With({{C::Auth_Pass, "1234567"}}), "!! Auth Pass string must have at least 8 characters"},
        {V3_With({{C::Priv_Pass, "abcdefg"}}), "!! Priv Pass string must have at least 8 characters"},
        {V3_With({{C::Security_Level, "Auth NoPriv"}, {C::Priv_Pass, ""}, {C::Priv_Mode, ""}}), ""},
        // Texts the device keeps in 8 bits, a pass phrase not shown.
        {{{C::Community_String, QString::fromUtf8("Öffentlich")}}, ""},
        {{{C::Community_String, QString::fromUtf8("Ōffentlich")}},
         QString::fromUtf8(": Community_String holds the character U+014c (place 1 of \"Ōffentlich\"), which the "
                           "device's 8-bit text cannot hold.")},
        {V3_With({{C::Auth_Pass, QString::fromUtf8("12345678Ā")}}),
         ": Auth_Pass holds the character U+0100 (place 9), which the device's 8-bit text cannot hold."},
        // Rows the compiler takes are checked as it reads Enable.
        {{{C::Enable, " y"}, {C::IP_Address, "x"}}, "!! IP Address must be a valid TCP IP Address (Ex. 192.168.1.125)"},
        {{{C::Enable, "N"}, {C::IP_Address, "x"}, {C::OID, "a"}}, ""},
    };
    // A new editor per case keeps the cells of one case out of the next.
    for (const auto& c : cases) {
        SNMP_Manager m;
        m.Use_Project(State());
        (void)Open_Table_Editor(m);  // what the test checks is the grid, not the load
        // Row 1 stays good and row 2 takes the changes, so the number in the message shows that
        // the check went on past a passing row. Two equal rows are accepted in this table.
        Fill(m.Requests, 1, Good_Row);
        Fill(m.Requests, 2, Good_Row);
        // A refused case expects the prefix and its own text joined, such as "Error row 2" and "!!
        // Version must be 1, 2 or 3". A passing case hands over an empty string without the
        // prefix, since the prefix alone would demand an error.
        Expect_Check_After(m, m.Requests, 2, c.Cells, c.Message.isEmpty() ? QString() : "Error row 2" + c.Message);
    }
}

TEST_F(SNMP_Manager_Test, The_Character_Budget_Counts_Enabled_Rows_And_Their_Levels)
{
    SNMP_Manager m;
    m.Use_Project(State());
    (void)Open_Table_Editor(m);  // what the test checks is the grid, not the load
    // OID of 20, user of 5, pass phrases of 10, Auth Priv: 1 + 21 + 6 + 11 + 11.
    Fill(m.Requests, 1, Good_Row);
    // The loop stands before the pass phrase lines: V3 holds phrases of 8 characters, which would
    // otherwise overwrite those of 10 and give a sum of 46.
    for (const auto& [col, text] : V3)
        m.Requests.Set_Cell(1, col, text);
    m.Requests.Set_Cell(1, C::OID, "1.3.6.1.4.1.99999.11");
    m.Requests.Set_Cell(1, C::Auth_Pass, "0123456789");
    m.Requests.Set_Cell(1, C::Priv_Pass, "abcdefghij");
    // The sum of 50 rests on this length, so a mistyped OID stops the test here and does not look
    // like a wrong budget.
    ASSERT_EQ(m.Requests.Cell(1, C::OID).size(), 20);
    EXPECT_EQ(m.Character_Budget(), 50);
    // If disabled rows counted, this row's OID of 17 characters and its end mark would alone raise
    // the sum to 68.
    Fill(m.Requests, 2, Good_Row);
    m.Requests.Set_Cell(2, C::Enable, "N");
    m.Requests.Set_Cell(2, C::User, "ignored");
    EXPECT_EQ(m.Character_Budget(), 50);

    // 45056 passes, one character more fails without a row number.
    SNMP_Manager full;
    full.Use_Project(State());
    (void)Open_Table_Editor(full);  // what the test checks is the grid, not the load
    // Joins the given number of ones with dots, which makes 2 * parts - 1 characters: 57 parts
    // give 113.
    auto ones = [](int parts) { return QStringList(parts, "1").join('.'); };
    for (int r = 1; r <= 395; ++r) {
        Fill(full.Requests, r, Good_Row);
        full.Requests.Set_Cell(r, C::OID, ones(57));  // 113 characters, 114 with the end mark
    }
    Fill(full.Requests, 396, Good_Row);
    full.Requests.Set_Cell(396, C::OID, "11." + ones(11));  // 24, 25 with the end mark
    // The leading 1 is counted once for the table, not per row: 1 + 395 * 114 + 25 = 45056. The
    // community string of these version 2 rows adds nothing.
    ASSERT_EQ(full.Character_Budget(), 45056);
    // Check returns an optional message, and no message means that the table passes.
    EXPECT_FALSE(full.Check()) << qPrintable(full.Check().value_or(""));
    // The last part grows from 1 to 11, which is still a valid OID, so the budget of 45057 is what
    // refuses the table.
    full.Requests.Set_Cell(396, C::OID, full.Requests.Cell(396, C::OID) + "1");
    EXPECT_EQ(full.Check().value_or("passed"), "Error!! Too many charaters used for User, AuthPass and PrivPass");
}

TEST_F(SNMP_Manager_Test, Old_Rows_Take_Their_Defaults_And_Pass_Phrases_Stay_In_Clear)
{
    // The first row has no Enable, the second no address, the third no version and no OID. Such a
    // file still counts as completely loaded.
    Dir.Write("SNMP_Manager.xml", R"(<SNMP_Agent_Access>
  <row IP_Address="10.0.0.1" Version="3" OID="1.3" User="u" Auth_Pass="secret phrase" Priv_Pass="other phrase"/>
  <row Enable="Y" Version="1"/>
  <row Enable="Y" IP_Address="10.0.0.3"/>
</SNMP_Agent_Access>)");
    SNMP_Manager m;
    m.Use_Project(State());
    ASSERT_TRUE(Open_Table_Editor(m).Complete);
    // A missing Enable becomes Y, some cells fall back to N or None, and the others stay empty.
    // The whole row is compared in column order, so a moved column fails here too.
    EXPECT_EQ(Row_Of(m.Requests, 1), (QStringList{"Y",
                                                  "10.0.0.1",
                                                  "3",
                                                  "",
                                                  "1.3",
                                                  "",
                                                  "",
                                                  "N",
                                                  "N",
                                                  "N",
                                                  "",
                                                  "",
                                                  "",
                                                  "None",
                                                  "N",
                                                  "u",
                                                  "secret phrase",
                                                  "other phrase",
                                                  "",
                                                  "",
                                                  "",
                                                  ""}));
    // Rows keep the numbers they have in the file: leaving out the second does not move the third
    // up.
    EXPECT_EQ(m.Requests.Table_Rows(), (QList<int>{1, 3}));  // the row without address is left out
    EXPECT_TRUE(m.Requests.Column(C::Auth_Pass).Masked);
    // A version 3 row is refused without a security level, and this level accepts the empty
    // Auth_Mode and Priv_Mode of the row.
    m.Requests.Set_Cell(1, C::Security_Level, "NoAuth NoPriv");
    m.Requests.Set_Cell(1, C::Number_Bytes, "1");
    // The file gave no position, and an empty one would be refused. Row 3 has none either, which
    // is why it gets disabled.
    m.Requests.Set_Cell(1, C::Position, "0");
    m.Requests.Set_Cell(3, C::Enable, "N");  // a disabled row is saved as it stands
    // The false withholds consent to overwrite a file that was read in part; after a complete load
    // no consent is asked for.
    const Outcome ok = Confirm_Table_Editor(m, false);
    ASSERT_TRUE(ok.Ok()) << qPrintable(ok.Text);
    const QString saved = QString::fromUtf8(Dir.Read("SNMP_Manager.xml"));
    // The pass phrases are written back as plain text although their columns are masked and the
    // chosen level does not ask for them.
    EXPECT_TRUE(saved.contains(R"(Auth_Pass="secret phrase" Priv_Pass="other phrase")")) << qPrintable(saved);
    EXPECT_TRUE(saved.contains(R"(<row Enable="N" IP_Address="10.0.0.3")")) << qPrintable(saved);
    // Two of the three rows remain, as the one without address was not loaded and so is not
    // written back.
    EXPECT_EQ(saved.count("<row "), 2);
}
