/*
 * Drives the BACnet_Access table editor without a window and compares its messages, lists and
 * saved XML with what is expected. A test picks the gateway type with Use(), writes the project
 * files it needs through Dir, builds an editor and hands it State(). Open_Table_Editor then loads
 * the lists and rows, so the type and files must be in place before it and the cells filled after
 * it. From there Check() gives the first broken rule as text, while Confirm_Table_Editor saves
 * BACnet_SetAccess.xml or comes back with a question. The tests read that file back or load it
 * into a second editor.
 */
#include "Table_Fixture.h"

#include "support/Partial_Read.h"
#include "support/Xml_Lint.h"
#include "tables/BACnet_Access.h"

namespace {

// One row of the boundary test: the cells to type and the rule expected to stop them. Type 0 rows
// have six cells, the other types seven, since their grid has the Swap column before Mnemonic.
struct Case {
    int Type;
    int Table;  // 0 read, 1 write
    QStringList Cells;  // Data_Type, Eng_Unit, Position, Bit, Length [, Swap], Mnemonic
    int Text;  // rule text, 0 when the row passes
    // The number the message quotes, such as "1438" for the last Position allowed; empty when the
    // rule's text carries no number.
    QString Limit;
};

class BACnet_Access_Test : public Table_Test { };

}  // namespace

TEST_F(BACnet_Access_Test, Empty_Type_0_Table_Saves_Root_Both_Sections_And_Version)
{
    BACnet_Access e(BACnet_Access::Variant_For(0));
    e.Use_Project(State());
    ASSERT_TRUE(Open_Table_Editor(e).Complete);
    ASSERT_TRUE(Confirm_Table_Editor(e, false).Ok());
    // simplified() folds every run of blanks and line ends into one space, so this pins the
    // elements, their order and the version comment but not the indentation.
    EXPECT_EQ(QString::fromUtf8(Dir.Read("BACnet_SetAccess.xml")).simplified().toStdString(),
              "<BACnet_to_Modbus> <BACnet_in_Read/> <BACnet_in_Write/> </BACnet_to_Modbus> <!--SW_VERSION = 1.805-->");
    EXPECT_TRUE(Xmllint_Accepts(State().File(Project_File::BACnet_SetAccess)));
}

// Saves a grid with a gap in it, then loads the file into a second editor to show that nothing but
// the gap is lost.
TEST_F(BACnet_Access_Test, Rows_Are_Written_In_Column_Order_As_Typed_Leaving_Out_A_Row_Without_Type)
{
    Use(9);  // Swap column shown, version 1.305
    BACnet_Access e(BACnet_Access::Variant_For(9));
    e.Use_Project(State());
    (void)Open_Table_Editor(e);  // what the test checks is the grid, not the load
    // The blanks around the name and the characters & < > are deliberate: the file must hold them
    // escaped and untrimmed, and the reload must give back the same text.
    Fill(e.Read, 1, {"Analog Input", "62", "0", "", "4", "Y", " Temp & <1> "});
    // Row 2 stays empty, so the read table has a hole between two used rows.
    Fill(e.Read, 3, {"Analog Input", "62", "4", "", "4", "N", "after the gap"});
    Fill(e.Write, 1, {"Binary Out", "95", "0", "3", "1", "", "Fan"});
    ASSERT_TRUE(Confirm_Table_Editor(e, false).Ok());
    const QString text = QString::fromUtf8(Dir.Read("BACnet_SetAccess.xml"));
    EXPECT_TRUE(text.contains(
        R"(<row Data_Type="Analog Input" Eng_Unit="62" Position="0" Bit="" Length="4" Swap="Y" Mnemonic=" Temp &amp; &lt;1&gt; "/>)"))
        << qPrintable(text);
    // Two read rows and one write row. The blank after "<row" keeps the count to elements with
    // attributes.
    EXPECT_EQ(text.count("<row "), 3);  // no row for the empty one
    EXPECT_TRUE(text.endsWith("<!--SW_VERSION = 1.305-->\n"));

    BACnet_Access again(BACnet_Access::Variant_For(9));

    // A separate editor starts without the first one's cells, so what it shows can only come from
    // the saved file.
    again.Use_Project(State());
    ASSERT_TRUE(Open_Table_Editor(again).Complete);
    EXPECT_EQ(Row_Of(again.Read, 1), Row_Of(e.Read, 1));
    // The hole closes on the way through the file: what was typed in row 3 comes back as row 2.
    EXPECT_EQ(Row_Of(again.Read, 2), Row_Of(e.Read, 3));
    EXPECT_EQ(again.Read.Rows_In_Use(), 2);
    EXPECT_EQ(Row_Of(again.Write, 1), (QStringList{"Binary Out", "95", "0", "3", "1", "", "Fan"}));
}

// Puts one row at a time into a fresh editor and compares the outcome of Check() with the expected
// rule, mostly in pairs just inside and just outside a range.
TEST_F(BACnet_Access_Test, Rules_At_Their_Boundaries)
{
    // A value must end inside the image. For type 0 that is 1439 bytes: reading 1 byte at 1438
    // ends at 1439 and passes, 2 bytes end at 1440 and give 377. Writing 50 bytes passes at 1389
    // and gives 381 at 1390. Bit strings of the other models count bits, rounded up to bytes: for
    // type 2, 8 bits at 1438 fit, while 9 bits need 2 bytes and give 471. Type 19 has one more
    // write byte, so 16 bits at 1438 end at 1440 and pass.
    const Case cases[] = {
        // Modbus master dialog (type 0): prefix 373.
        {0, 0, {"Analog Input", "0", "1438", "", "1", ""}, 0, ""},
        {0, 0, {"Analog Input", "0", "1438", "", "2", ""}, 377, ""},
        {0, 0, {"Analog Input", "", "0", "", "1", ""}, 374, ""},
        {0, 0, {"Analog Input", "65536", "0", "", "1", ""}, 374, ""},
        {0, 0, {"Analog Input", "0", "1439", "", "1", ""}, 375, "1438"},
        {0, 0, {"Analog Input", "0", "0", "", "5", ""}, 1028, ""},
        {0, 0, {"Binary Value", "0", "1438", "", "", ""}, 376, ""},
        {0, 0, {"Binary Value", "0", "1438", "3", "99", ""}, 0, ""},
        {0, 0, {"Binary Value", "0", "1438", "7", "", ""}, 0, ""},
        {0, 0, {"Binary Value", "0", "1438", "8", "", ""}, 376, ""},  // hand-edited files
        {0, 0, {"Binary Value", "0", "1438", "-1", "", ""}, 376, ""},
        {0, 0, {"Analog Input", "0", "0", "7", "4", ""}, 0, ""},
        {0, 0, {"Analog Input", "0", "0", "8", "4", ""}, 376, ""},  // typed past the list
        {0, 1, {"Binary Out", "0", "0", "9", "1", ""}, 380, ""},
        {0, 0, {"Life Safety Zone", "0", "0", "", "3", ""}, 1035, ""},
        {0, 0, {"Access Door", "0", "0", "", "2", ""}, 1036, ""},
        {0, 0, {"Octet String", "0", "0", "", "255", ""}, 0, ""},
        {0, 0, {"Octet String", "0", "0", "", "256", ""}, 377, ""},  // the device's length byte
        {0, 0, {"Integer Value", "0", "0", "", "-1", ""}, 377, ""},
        {0, 1, {"Octet String", "0", "1389", "", "50", ""}, 0, ""},
        {0, 1, {"Octet String", "0", "1390", "", "50", ""}, 381, ""},
        {0, 1, {"Octet String", "0", "0", "", "0", ""}, 1932, ""},
        {0, 1, {"Octet String", "0", "0", "", "51", ""}, 1932, ""},
        {0, 1, {"Bit String Value", "0", "0", "", "0", ""}, 0, ""},
        {0, 1, {"Bit String Value", "0", "0", "", "8", ""}, 1931, "0"},
        {0, 1, {"Large Analog Value", "0", "0", "", "4", ""}, 1931, "8"},
        {0, 1, {"Binary Out", "0", "0", "", "1", ""}, 380, ""},
        {0, 1, {"Binary Out", "0", "1438", "7", "1", ""}, 0, ""},
        // Other models: prefix 464, image sizes per model.
        {12, 0, {"Analog Input", "0", "496", "", "1", "N", ""}, 466, "495"},
        {12, 1, {"Binary Out", "0", "499", "0", "1", "N", ""}, 0, ""},
        {19, 1, {"Bit String Value", "0", "1438", "", "16", "N", ""}, 0, ""},
        {19, 1, {"Bit String Value", "0", "1439", "", "16", "N", ""}, 475, ""},
        {19, 1, {"Bit String Value", "0", "0", "", "121", "N", ""}, 2341, ""},
        {19, 0, {"Bit String Value", "0", "0", "", "0", "N", ""}, 2340, ""},
        {19, 1, {"Octet String", "0", "0", "", "51", "N", ""}, 1943, ""},
        {18, 1, {"Octet String", "0", "0", "", "51", "N", ""}, 0, ""},
        {4, 1, {"Integer Value", "0", "0", "", "5", "N", ""}, 1292, ""},
        {16, 1, {"Octet String", "0", "0", "", "80", "N", ""}, 0, ""},
        {16, 1, {"Octet String", "0", "0", "", "300", "N", ""}, 475, ""},
        {2, 1, {"Large Analog Value", "0", "0", "", "99", "N", ""}, 0, ""},
        {2, 0, {"CharacterString Value", "0", "0", "", "", "N", ""}, 0, ""},
        // Every read length rule of both dialogs, just past its range.
        {0, 0, {"Positive Integer Value", "0", "0", "", "0", ""}, 1029, ""},
        {0, 0, {"Large Analog Value", "0", "0", "", "9", ""}, 1030, ""},
        {0, 0, {"Large Analog Value", "0", "0", "", "8", ""}, 0, ""},
        {0, 0, {"Analog Value", "0", "0", "", "5", ""}, 1031, ""},
        {0, 0, {"Multi State Input", "0", "0", "", "0", ""}, 1032, ""},
        {0, 0, {"Multi State Value", "0", "0", "", "5", ""}, 1033, ""},
        {0, 0, {"Life Safety Point", "0", "0", "", "3", ""}, 1034, ""},
        {0, 0, {"Accumulator", "0", "0", "", "5", ""}, 1037, ""},
        {0, 0, {"Bit String Value", "0", "0", "", "200", ""}, 0, ""},
        {2, 0, {"Analog Input", "0", "0", "", "5", "N", ""}, 467, ""},
        {2, 0, {"Positive Integer Value", "0", "0", "", "5", "N", ""}, 468, ""},
        {2, 0, {"Large Analog Value", "0", "0", "", "0", "N", ""}, 469, ""},
        {2, 0, {"Analog Value", "0", "0", "", "0", "N", ""}, 931, ""},
        {2, 0, {"Multi State Input", "0", "0", "", "5", "N", ""}, 932, ""},
        {2, 0, {"Multi State Value", "0", "0", "", "0", "N", ""}, 933, ""},
        {2, 0, {"Life Safety Point", "0", "0", "", "0", "N", ""}, 934, ""},
        {2, 0, {"Life Safety Zone", "0", "0", "", "3", "N", ""}, 935, ""},
        {2, 0, {"Access Door", "0", "0", "", "0", "N", ""}, 936, ""},
        {2, 0, {"Accumulator", "0", "0", "", "0", "N", ""}, 937, ""},
        {2, 0, {"Bit String Value", "0", "1438", "", "8", "N", ""}, 0, ""},
        {2, 0, {"Bit String Value", "0", "1438", "", "9", "N", ""}, 471, ""},
        {2, 0, {"Analog Input", "-1", "0", "", "1", "N", ""}, 465, ""},
        {2, 0, {"Binary Input", "0", "0", "", "", "N", ""}, 470, ""},
        {2, 1, {"Analog Out", "65536", "0", "", "4", "N", ""}, 472, ""},
        {2, 1, {"Analog Out", "0", "1439", "", "4", "N", ""}, 473, "1438"},
        {2, 1, {"Binary Value", "0", "0", "", "1", "N", ""}, 474, ""},
        // The write length rules of models 4, 18 and 19.
        {4, 1, {"Analog Out", "0", "0", "", "5", "N", ""}, 1288, ""},
        {4, 1, {"Analog Value", "0", "0", "", "0", "N", ""}, 1289, ""},
        {4, 1, {"Positive Integer Value", "0", "0", "", "5", "N", ""}, 1290, ""},
        {4, 1, {"Large Analog Value", "0", "0", "", "9", "N", ""}, 1291, ""},
        {18, 1, {"Multi State Output", "0", "0", "", "0", "N", ""}, 1293, ""},
        {18, 1, {"Multi State Value", "0", "0", "", "5", "N", ""}, 1294, ""},
        {19, 1, {"Access Door", "0", "0", "", "2", "N", ""}, 1295, ""},
        {19, 1, {"Access Door", "0", "1439", "", "1", "N", ""}, 0, ""},
        {4, 1, {"Octet String", "0", "0", "", "50", "N", ""}, 0, ""},
    };
    for (const Case& c : cases) {
        // The type has to be set before the editor is given the project, because the image sizes
        // and length rules it checks against differ per type.
        Use(c.Type);
        BACnet_Access e(BACnet_Access::Variant_For(c.Type));
        e.Use_Project(State());
        (void)Open_Table_Editor(e);  // what the test checks is the grid, not the load
        Table_Model& t = c.Table == 0 ? e.Read : e.Write;
        Fill(t, 1, c.Cells);
        // The cases leave the name empty, and an empty name is an error of its own that would hide
        // the rule under test. The column is asked of the editor because Swap moves it by one.
        t.Set_Cell(1, e.Mnemonic_Column(), "Object");  // the rules of the name are checked apart
        const std::optional<QString> failure = e.Check();
        // The two dialogs number their message texts separately: 373 introduces a message for type
        // 0, 464 for all the other types.
        const int prefix = c.Type == 0 ? 373 : 464;
        // A passing row must give no failure at all. For a failing one, value_or("passed") turns a
        // missing failure into a readable mismatch instead of an access to an empty optional.
        if (c.Text == 0)
            EXPECT_FALSE(failure) << c.Type << " " << qPrintable(c.Cells.join('|')) << " "
                                  << qPrintable(failure.value_or(""));
        else
            EXPECT_EQ(failure.value_or("passed"), Rule(prefix, 1, c.Text, c.Limit))
                << c.Type << " " << qPrintable(c.Cells.join('|'));
    }
}

// Spells out whole messages as literals, where the boundary test builds them with Rule(), so a
// change in the wording or the row number shows here.
TEST_F(BACnet_Access_Test, Exact_Message_Of_A_Read_Analog_Input_At_The_End_Of_The_Image)
{
    BACnet_Access e(BACnet_Access::Modbus_Master);
    e.Use_Project(State());
    (void)Open_Table_Editor(e);  // what the test checks is the grid, not the load
    Fill(e.Read, 1, {"Analog Input", "95", "1", "", "1", "ok"});
    // 1438 + 2 = 1440 runs one byte past the 1439 of the image. Row 1 is valid, so the message
    // must name row 2.
    Fill(e.Read, 2, {"Analog Input", "95", "1438", "", "2", "too long"});
    EXPECT_EQ(e.Check().value_or(""),
              "Error row 2!! [BACnet in Read] Too many bytes to save starting from the Position indicate");

    // A write row is numbered in its own table, not after the read rows.
    e.Read.Set_Cell(2, BACnet_Access::Length, "1");
    // All seven rows share Position 0 and the same name, and the check still reaches row 7:
    // neither an overlap nor a repeated name is an error.
    for (int r = 1; r <= 7; ++r)
        Fill(e.Write, r, {"Analog Out", "95", "0", "", "4", "Out"});
    // Analog Out takes exactly 4 bytes here. With two read rows in use, numbering across both
    // tables would have said row 9.
    e.Write.Set_Cell(7, BACnet_Access::Length, "2");
    EXPECT_EQ(e.Check().value_or(""),
              "Error row 7!! [BACnet in Write] Length value not valid for this BACnet object. It Must be equal to 4");
}

// 1200 read and 900 write rows make 2100, over the budget of 2000, though neither table exceeds it
// alone. Each row is valid by itself, so the budget is the one rule left to fail.
TEST_F(BACnet_Access_Test, Row_Budget_Over_Both_Tables)
{
    BACnet_Access e(BACnet_Access::Modbus_Master);
    e.Use_Project(State());
    (void)Open_Table_Editor(e);  // what the test checks is the grid, not the load
    for (int r = 1; r <= 1200; ++r)
        Fill(e.Read, r, {"Analog Value", "95", "0", "", "4", "In"});
    for (int r = 1; r <= 900; ++r)
        Fill(e.Write, r, {"Analog Value", "95", "0", "", "4", "Out"});
    EXPECT_EQ(e.Check().value_or(""), "Error!! Too many Requests. Max requests 2000");
}

// Walks through several gateway types and checks the row counts, Position lists and hidden columns
// or tables that the type and ParGen.xml give each of them.
TEST_F(BACnet_Access_Test, Capacities_And_Lists_Per_Model)
{
    // 32-character names: 1000 rows per grid, budget 1000.
    Dir.Write("ParGen.xml", "<ParGen><BACnet_Desc_Chars_Limit>1</BACnet_Desc_Chars_Limit></ParGen>");
    BACnet_Access e(BACnet_Access::Modbus_Master);
    e.Use_Project(State());
    (void)Open_Table_Editor(e);  // what the test checks is the grid, not the load
    EXPECT_EQ(e.Read.Row_Count(), 1000);
    EXPECT_EQ(e.Write.Row_Count(), 1000);
    // 600 rows in each table fit its 1000, but together they make 1200 and break the shared
    // budget.
    for (int r = 1; r <= 600; ++r) {
        Fill(e.Read, r, {"Analog Value", "95", "0", "", "4", "In"});
        Fill(e.Write, r, {"Analog Value", "95", "0", "", "4", "Out"});
    }
    EXPECT_EQ(e.Check().value_or(""), "Error!! Too many Requests. Max requests 1000");

    Use(12);
    // Without the file the long-name setting is gone as well, which brings the grid back to 2000
    // rows below.
    QFile::remove(State().File(Project_File::ParGen));
    BACnet_Access eip(BACnet_Access::Other_Models);
    eip.Use_Project(State());
    (void)Open_Table_Editor(eip);  // what the test checks is the grid, not the load
    EXPECT_EQ(eip.Read.Row_Count(), 2000);
    // Positions count from 0, so a last entry of 495 means a read image of 496 bytes and 499 a
    // write image of 500.
    EXPECT_EQ(eip.Read.Column(BACnet_Access::Position).List->last(), "495");
    EXPECT_EQ(eip.Write.Column(BACnet_Access::Position).List->last(), "499");
    EXPECT_TRUE(eip.Read.Column(BACnet_Access::Swap).Hidden);
    EXPECT_TRUE(eip.Write.Column(BACnet_Access::Length).Read_Only);

    Use(6);
    // Only the input size is given: the read list shrinks to the 32 positions 0 to 31, while the
    // write list keeps the full 244.
    Dir.Write("ParGen.xml", "<ParGen><PROFIBUS_SLAVE_NB_IN>32</PROFIBUS_SLAVE_NB_IN></ParGen>");
    BACnet_Access pb(BACnet_Access::Other_Models);
    pb.Use_Project(State());
    (void)Open_Table_Editor(pb);  // what the test checks is the grid, not the load
    EXPECT_EQ(pb.Read.Column(BACnet_Access::Position).List->size(), 32);
    EXPECT_EQ(pb.Write.Column(BACnet_Access::Position).List->size(), 244);
    EXPECT_FALSE(pb.Read.Column(BACnet_Access::Swap).Hidden);

    Use(18);
    // With DMX_DMX at 1 the read table is hidden and the write table becomes the first one shown.
    // 100 channels give positions 0 to 99.
    Dir.Write("ParGen.xml", "<ParGen><DMX_DMX>1</DMX_DMX><DMX_Num_Channels>100</DMX_Num_Channels></ParGen>");
    BACnet_Access dmx(BACnet_Access::Other_Models);
    dmx.Use_Project(State());
    (void)Open_Table_Editor(dmx);  // what the test checks is the grid, not the load
    EXPECT_FALSE(dmx.Table_Shown(0));
    EXPECT_TRUE(dmx.Table_Shown(1));
    EXPECT_EQ(dmx.First_Table(), 1);
    EXPECT_EQ(dmx.Write.Column(BACnet_Access::Position).List->last(), "99");
    // The same editor is opened again after the file changed. Opening reads ParGen.xml anew, so
    // the two tables must swap their visibility without another Use_Project.
    Dir.Write("ParGen.xml", "<ParGen><DMX_DMX>0</DMX_DMX></ParGen>");
    (void)Open_Table_Editor(dmx);  // what the test checks is the grid, not the load
    EXPECT_TRUE(dmx.Table_Shown(0));
    EXPECT_FALSE(dmx.Table_Shown(1));

    Use(16);
    BACnet_Access knx(BACnet_Access::Other_Models);
    knx.Use_Project(State());
    (void)Open_Table_Editor(knx);  // what the test checks is the grid, not the load
    EXPECT_TRUE(knx.Read.Column(BACnet_Access::Data_Type).List->contains("CharacterString Value"));
    EXPECT_TRUE(knx.Write.Column(BACnet_Access::Data_Type).List->contains("CharacterString Value"));
    // The same editor moves from type 16 to 2016, so its lists must be rebuilt: a CharacterString
    // entry left over from the first opening would fail the check below.
    Use(2016);
    knx.Use_Project(State());  // as the dialog does at each showing
    (void)Open_Table_Editor(knx);  // what the test checks is the grid, not the load
    EXPECT_FALSE(knx.Read.Column(BACnet_Access::Data_Type).List->contains("CharacterString Value"));
    EXPECT_TRUE(knx.Read.Column(BACnet_Access::Swap).Hidden);
}

TEST_F(BACnet_Access_Test, An_Image_Size_Beyond_The_Device_Counts_As_Missing)
{
    // ParGen.xml is outside input: a damaged size must not stretch the Position
    // lists past the device's image (nor build millions of list entries).
    const struct {
        int Type;
        const char* Key;
        const char* Value;
        // The last Position expected in each list, one less than the image size; -1 stands for an
        // empty list.
        int Last_Read, Last_Write;
    } cases[] = {
        {6, "PROFIBUS_SLAVE_NB_IN", "245", 243, 243}, {6, "PROFIBUS_SLAVE_NB_IN", "2147483647", 243, 243},
        {6, "PROFIBUS_SLAVE_NB_IN", "-1", 243, 243},  {11, "DNETS_NB_OUT", "100000", 454, 454},
        {12, "EtherNetIP_NB_IN", "497", 495, 499},    {18, "DMX_Num_Channels", "-2147483648", 511, 511},
        {6, "PROFIBUS_SLAVE_NB_IN", "244", 243, 243},  // the largest size itself is kept
        {6, "PROFIBUS_SLAVE_NB_IN", "0", -1, 243},  // no read image: an empty list
    };
    // A size outside the device's range is replaced by the full size, not cut to the nearest
    // limit: type 6 allows 0 to 244, so both 245 and -1 give 244 positions, 0 to 243. The two
    // extreme int values also show that the range test itself does not overflow.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Key) + " = " + c.Value);
        Use(c.Type);
        // The two-argument arg() replaces both places of %1, so the opening and closing tags get
        // the same key.
        Dir.Write("ParGen.xml", QStringLiteral("<ParGen><%1>%2</%1></ParGen>").arg(c.Key, c.Value).toUtf8());
        BACnet_Access e(BACnet_Access::Other_Models);
        e.Use_Project(State());
        (void)Open_Table_Editor(e);  // what the test checks is the grid, not the load
        EXPECT_EQ(e.Read.Column(BACnet_Access::Position).List->size(), c.Last_Read + 1);
        EXPECT_EQ(e.Write.Column(BACnet_Access::Position).List->size(), c.Last_Write + 1);
        // The byte count used for the read image has to agree with the list, or rows could be
        // picked that the check then refuses.
        EXPECT_EQ(e.NByte_IN, c.Last_Read + 1);
    }
}

// Calls the handler of a list choice directly and looks at the Length cell it leaves behind.
TEST_F(BACnet_Access_Test, Picking_A_Write_Type_Fills_Length)
{
    struct Pick {
        int Type;
        const char* Data_Type;
        const char* Length;
    };
    const Pick picks[] = {
        {0, "Large Analog Value", "8"},  {0, "Multi State Output", "4"}, {0, "Octet String", "1"},
        {0, "Bit String Value", "keep"}, {2, "Bit String Value", "1"},   {2, "CharacterString Value", "1"},
        {2, "Large Analog Value", "8"},
    };
    for (const Pick& p : picks) {
        Use(p.Type);
        BACnet_Access e(BACnet_Access::Variant_For(p.Type));
        e.Use_Project(State());
        (void)Open_Table_Editor(e);  // what the test checks is the grid, not the load
        // A marker no rule would produce: if it is still there afterwards, the handler left the
        // cell alone, as expected for a Bit String Value of type 0.
        e.Write.Set_Cell(4, BACnet_Access::Length, "keep");
        e.Write.Set_Cell(4, BACnet_Access::Data_Type, p.Data_Type);
        // The handler is told the table, row and column but not the new value, so the type must
        // already be in the cell when it is called.
        e.List_Picked(1, 4, BACnet_Access::Data_Type);
        EXPECT_EQ(e.Write.Cell(4, BACnet_Access::Length), p.Length) << p.Type << " " << p.Data_Type;
    }
}

// Loads a file one row longer than the grid and follows what happens to the row that does not fit.
TEST_F(BACnet_Access_Test, Missing_Swap_Reads_As_N_And_A_Longer_File_Asks_Before_Replacing)
{
    Use(9);
    QByteArray rows;
    // 1001 rows against the 1000 that the long-name setting below allows. They have no Swap
    // attribute, which must load as "N".
    for (int i = 0; i < 1001; ++i)
        rows += R"(<row Data_Type="Analog Value" Eng_Unit="95" Position="0" Bit="" Length="4" Mnemonic="x"/>)";
    Dir.Write("BACnet_SetAccess.xml",
              "<BACnet_to_Modbus><BACnet_in_Read>" + rows + "</BACnet_in_Read></BACnet_to_Modbus>");
    Dir.Write("ParGen.xml", "<ParGen><BACnet_Desc_Chars_Limit>1</BACnet_Desc_Chars_Limit></ParGen>");
    BACnet_Access e(BACnet_Access::Other_Models);
    e.Use_Project(State());
    const Table_Load load = Open_Table_Editor(e);
    EXPECT_FALSE(load.Complete);
    EXPECT_TRUE(load.Error.contains("BACnet_in_Read")) << qPrintable(load.Error);
    EXPECT_EQ(e.Read.Rows_In_Use(), 1000);
    EXPECT_EQ(e.Read.Cell(1000, BACnet_Access::Swap), "N");

    // The rows that did not fit are not lost without a question.
    const Outcome asked = Confirm_Table_Editor(e, false);
    // The first confirmation must only ask. The count of 1001 below proves that the file was not
    // touched before the answer.
    EXPECT_EQ(asked.Result, Outcome::Kind::Question);
    EXPECT_TRUE(Asks_Over_Partial_Read(asked.Text, load.Error));
    EXPECT_EQ(Dir.Read("BACnet_SetAccess.xml").count("<row"), 1001);
    // The second argument is the answer to the question: with true the save goes ahead, and the
    // row that never reached the grid is dropped from the file.
    EXPECT_TRUE(Confirm_Table_Editor(e, true).Ok());
    EXPECT_EQ(Dir.Read("BACnet_SetAccess.xml").count("<row"), 1000);
}

// A name must have something other than blanks in it and hold only characters the device can
// store. The ü of the first case fits in 8 bits; Ł, U+0141, does not.
TEST_F(BACnet_Access_Test, Object_Names_Must_Be_There_And_Fit_The_Devices_8_Bit_Text)
{
    const struct {
        int Type;
        int Table;
        QString Name;
        // QString holds UTF-16, so an emoji is a pair of units and the message names the first,
        // U+d83d. Its place counts from 1: "Hall " takes five, which makes it 6.
        QString Message;  // empty: passes
    } cases[] = {
        {0, 0, QString::fromUtf8("Pumpe Kühlung"), ""},
        {0, 0, "", "Error row 1!! [BACnet in Read] Mnemonic must not be empty"},
        {9, 1, "  ", "Error row 1!! [BACnet in Write] Mnemonic must not be empty"},
        {9, 0, QString::fromUtf8("Łódź 1"),
         QString::fromUtf8("Error row 1: Mnemonic holds the character U+0141 (place 1 of \"Łódź 1\"), which the "
                           "device's 8-bit text cannot hold.")},
        {0, 1, QString::fromUtf8("Hall \xF0\x9F\x98\x80"),
         QString::fromUtf8("Error row 1: Mnemonic holds the character U+d83d (place 6 of \"Hall \xF0\x9F\x98\x80\"), "
                           "which the device's 8-bit text cannot hold.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name.toStdString());
        Use(c.Type);
        BACnet_Access e(BACnet_Access::Variant_For(c.Type));
        e.Use_Project(State());
        (void)Open_Table_Editor(e);  // what the test checks is the grid, not the load
        Table_Model& t = c.Table == 0 ? e.Read : e.Write;
        // The list stops at Length, so it suits the grids with and without Swap; the name is then
        // set through its own column number.
        Fill(t, 1, {c.Table == 0 ? "Analog Input" : "Analog Out", "95", "0", "", "4"});
        t.Set_Cell(1, e.Mnemonic_Column(), c.Name);
        EXPECT_EQ(e.Check().value_or(""), c.Message);
    }
}

// Equal names on the device give a notice with the save, not a refusal. Names are compared as the
// device keeps them, across both tables.
TEST_F(BACnet_Access_Test, OK_Tells_Which_Rows_Would_Share_A_Name_On_The_Device_And_Saves_Them)
{
    // Both begin with the 16 characters "Chiller_Supply_T" and differ only in the last of their
    // 21, so they clash when cut to 16 and stay apart at 32.
    const QString long_1 = "Chiller_Supply_Temp_1", long_2 = "Chiller_Supply_Temp_2";
    const struct {
        int Type;
        bool Long_Names;
        QStringList Read, Write;
        QString Notice;  // empty: none
    } cases[] = {
        {0, false, {long_1, "Other", long_2}, {}, "Read row 1, Read row 3: \"Chiller_Supply_T\""},
        {0, true, {long_1, "Other", long_2}, {}, ""},  // 32 characters tell them apart
        {9, false, {"Pump"}, {"Valve", "Pump"}, "Read row 1, Write row 2: \"Pump\""},
        {0, false, {"A", "B"}, {"C"}, ""},
        // Only the section the DMX side works in is compiled.
        {18, false, {"Dim"}, {"Dim"}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Read.join(',').toStdString());
        Use(c.Type);
        // The root element is called P here instead of ParGen, and the setting must take effect
        // all the same.
        Dir.Write("ParGen.xml", c.Long_Names ? "<P><BACnet_Desc_Chars_Limit>1</BACnet_Desc_Chars_Limit></P>" : "<P/>");
        BACnet_Access e(BACnet_Access::Variant_For(c.Type));
        e.Use_Project(State());
        (void)Open_Table_Editor(e);  // what the test checks is the grid, not the load
        for (int r = 0; r < c.Read.size(); ++r) {
            // Steps of 4 bytes give the rows positions 0, 4, 8, so that none of them overlap.
            Fill(e.Read, r + 1, {"Analog Input", "95", QString::number(4 * r), "", "4"});
            e.Read.Set_Cell(r + 1, e.Mnemonic_Column(), c.Read[r]);
        }
        for (int r = 0; r < c.Write.size(); ++r) {
            Fill(e.Write, r + 1, {"Analog Out", "95", QString::number(4 * r), "", "4"});
            e.Write.Set_Cell(r + 1, e.Mnemonic_Column(), c.Write[r]);
        }
        const Outcome o = Confirm_Table_Editor(e, false);
        // The save must succeed with or without a notice, and the full name must be in the file,
        // not the shortened one.
        ASSERT_TRUE(o.Ok()) << o.Text.toStdString();
        EXPECT_TRUE(QString::fromUtf8(Dir.Read("BACnet_SetAccess.xml")).contains(c.Read.last()));
        if (c.Notice.isEmpty()) {
            EXPECT_EQ(o.Notice, "");
            continue;
        }
        EXPECT_EQ(o.Notice, "BACnet object names must differ within a device, which keeps the first 16 characters "
                            "of each. These rows would share a name on the device:\n" +
                                c.Notice);
    }
}
