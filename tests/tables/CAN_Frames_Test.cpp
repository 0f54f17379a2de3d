/*
 * Tests the editor of the CAN frame lists in both directions, receive and send, whose dialogs
 * differ in columns, file names and message numbers. A save touches two files: the frame list
 * itself and the file of byte maps, whose rows belong to the frames by position alone. So much of
 * the code checks that maps move with their frames, that they stay when their frames could not be
 * read, and that neither file is written when the save is refused.
 */
#include "Table_Fixture.h"

#include "tables/CAN_Frames.h"

#include <QDomDocument>

namespace {

class CAN_Frames_Test : public Table_Test {
protected:
    void SetUp() override { Use(7); }

    // The B1 .. B8 texts of every row of a map file.
    QList<QStringList> Map_Rows(const char* file)
    {
        QDomDocument doc;
        // EXPECT, not ASSERT: a fatal GoogleTest check returns without a value, which a function
        // that returns a list cannot do.
        EXPECT_TRUE(bool(doc.setContent(Dir.Read(file))));
        QList<QStringList> rows;
        // Rows come out in file order, so an index into the result is the position of the frame
        // the map belongs to.
        for (QDomElement r = doc.documentElement().firstChildElement(); !r.isNull(); r = r.nextSiblingElement()) {
            QStringList l;
            for (int b = 1; b <= 8; ++b)
                l << r.attribute(QStringLiteral("B%1").arg(b));
            rows << l;
        }
        return rows;
    }
};

// The files of one direction and the root of its map file.
struct Files {
    const char* Frames;
    const char* Maps;
    // A QByteArray rather than a char pointer, so that the tests can join it to literals with +.
    QByteArray Root;
};
Files Files_Of(CAN_Frames::Variant v)
{
    if (v == CAN_Frames::Receive)
        return {"CAN_Rec_Frames.xml", "CAN_Rec_Info.xml", "Receive_Frames_Info"};
    return {"CAN_Send_Frames.xml", "CAN_Send_Info.xml", "Send_Frames_Info"};
}

const char* const A = "2.0A (11 bits)";
const char* const B = "2.0B (29 bits)";

}  // namespace

TEST_F(CAN_Frames_Test, Each_Row_Rule_At_Its_Boundary_With_Its_Message)
{
    struct Case {
        const char* Cob_Id;
        const char* Type;
        const char* Dimension;
        const char* Time;
        int Text;  // -1: passes
    };
    // Limits are tried on both sides: 0x7FF passes as 11 bits and 0x800 does not, 0x1FFFFFFF
    // passes as 29 bits and 0x20000000 does not. A dimension runs from 1 to 8 and a time from 0 to
    // 10000000. The Text numbers are those of the receive dialog: 549 for the type, 550 and 551
    // for the Cob-ID under either type, 552 for the dimension, 553 for the time.
    const Case cases[] = {
        {"0x7FF", A, "8", "0", -1},
        {"2047", A, "1", "10000000", -1},
        {"0x800", A, "8", "0", 550},
        {"2048", A, "8", "0", 550},
        {"-1", A, "8", "0", 550},
        {"abc", A, "8", "0", 550},
        {"$1FFFFFFF", B, "8", "0", -1},
        {"0x20000000", B, "8", "0", 551},
        {"-5", B, "8", "0", 551},
        // Only the two list texts: the compile reads any other as 11 bits.
        {"0x7FF", " 2.0A (11 bits) ", "8", "0", 549},
        {"0x7FF", "2.0b (29 bits)", "8", "0", 549},
        {"0x100", "", "8", "0", 549},
        {"0x100", "2.0C", "8", "0", 549},  // no such format: refused, not read as 11 bits
        {"0x100", A, "0", "0", 552},
        {"0x100", A, "9", "0", 552},
        {"0x100", A, "8", "10000001", 553},
        {"0x100", A, "8", "-1", 553},
        {"   ", A, "8", "0", 550},  // blanks count as a Cob-ID and fail its rule
    };
    for (const CAN_Frames::Variant v : {CAN_Frames::Receive, CAN_Frames::Send}) {
        // Added to the opening text and to the rule alike: a bad 11 bit Cob-ID is 548 and 550 when
        // receiving, 568 and 570 when sending.
        const int shift = v == CAN_Frames::Receive ? 0 : 20;  // the send dialog's texts
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.Cob_Id) + " " + c.Type + " " + c.Dimension);
            CAN_Frames f(v);
            f.Use_Project(State());
            f.Prepare();
            // Row 1 passes, so an expected message must name row 2; a check that reported a fixed
            // first row would fail here.
            Fill(f.Rows, 1, {QStringLiteral("1"), QString::fromLatin1(A), "1"});
            // The time column is looked up because send rows have the send type before it: it is
            // column 4 when receiving and column 5 when sending.
            f.Rows.Set_Cell(1, f.Time_Column(), "0");
            Fill(f.Rows, 2, {c.Cob_Id, c.Type, c.Dimension});
            f.Rows.Set_Cell(2, f.Time_Column(), c.Time);
            const std::optional<QString> m = f.Check();
            if (c.Text < 0)
                EXPECT_EQ(m, std::nullopt);
            else
                EXPECT_EQ(m, Rule(548 + shift, 2, c.Text + shift));
        }
    }
}

TEST_F(CAN_Frames_Test, The_Send_Timer_Message_Names_The_Column_As_Headed)
{
    CAN_Frames f(CAN_Frames::Send);
    f.Use_Project(State());
    f.Prepare();
    Fill(f.Rows, 1, {"0x100", A, "8", "On Timer", "10000001", "m"});
    EXPECT_EQ(Lang_Text(f.Rows.Column(5).Header_Text), "Timer Send");
    EXPECT_EQ(f.Check(), "Error row 1!! Timer Send must be between 0 and 10000000 ms");
}

TEST_F(CAN_Frames_Test, A_Cob_Id_Of_0_Is_Saved_With_The_Frames_After_It_And_Keeps_Its_Form)
{
    CAN_Frames f(CAN_Frames::Receive);
    f.Use_Project(State());
    f.Prepare();
    Fill(f.Rows, 1, {"0x100", A, "8", "0", "a"});
    // A 0 in the middle of the list is a real ID: if it passed for an empty row, this frame or the
    // one after it would be lost on saving.
    Fill(f.Rows, 2, {"0", A, "8", "0", "b"});
    Fill(f.Rows, 3, {"256", A, "8", "0", "c"});
    ASSERT_TRUE(Confirm_Table_Editor(f, false).Ok());
    CAN_Frames again(CAN_Frames::Receive);
    again.Use_Project(State());
    ASSERT_TRUE(Open_Table_Editor(again).Complete);
    EXPECT_EQ(again.Rows.Table_Rows().size(), 3);
    // 0x100 and 256 are one number, so this also shows that two frames may share a Cob-ID and that
    // each keeps the text it was typed with.
    EXPECT_EQ(again.Rows.Cell(1, 1), "0x100");
    EXPECT_EQ(again.Rows.Cell(3, 1), "256");
}

// The maps pair with the frames by position: saving the list after a delete
// or an insert moves the stored maps with their frames.
TEST_F(CAN_Frames_Test, The_Maps_Follow_Their_Frames_When_Frames_Are_Deleted_Or_Inserted)
{
    for (const CAN_Frames::Variant v : {CAN_Frames::Receive, CAN_Frames::Send}) {
        const auto [frames, maps, root] = Files_Of(v);
        Dir.Write(maps, "<" + root + R"(>
  <row B1="1" B2="65535" B3="65535" B4="65535" B5="65535" B6="65535" B7="65535" B8="65535"/>
  <row B1="2" B2="65535" B3="65535" B4="65535" B5="65535" B6="65535" B7="65535" B8="65535"/>
  <row B1="3" B2="30" B3="65535" B4="65535" B5="65535" B6="65535" B7="65535" B8="65535"/>
</)" + root + ">");
        CAN_Frames f(v);
        f.Use_Project(State());
        f.Prepare();
        // Typed rows pair with the stored maps by position: row 1 takes the first map, row 3 the
        // third.
        for (int r = 1; r <= 3; ++r)
            Fill(f.Rows, r, {QString::number(r), A, "2", "0", "0", "0"});
        ASSERT_TRUE(Confirm_Table_Editor(f, false).Ok());  // a first save of three frames keeps the maps
        ASSERT_EQ(Map_Rows(maps).size(), 3);

        ASSERT_TRUE(Open_Table_Editor(f).Complete);
        Grid_Delete_Row(2, f.Rows);
        ASSERT_TRUE(Confirm_Table_Editor(f, false).Ok());
        QList<QStringList> m = Map_Rows(maps);
        ASSERT_EQ(m.size(), 2);
        EXPECT_EQ(m[0][0], "1");
        EXPECT_EQ(m[1][0], "3");  // frame 3's map is the second row now
        EXPECT_EQ(m[1][1], "30");

        ASSERT_TRUE(Open_Table_Editor(f).Complete);
        (void)Grid_Insert_Row(1, f.Rows);  // the rows filled next show the insert
        Fill(f.Rows, 1, {"9", A, "2", "0", "0", "0"});
        ASSERT_TRUE(Confirm_Table_Editor(f, false).Ok());
        m = Map_Rows(maps);
        ASSERT_EQ(m.size(), 3);
        EXPECT_EQ(m[0], QStringList(8, "65535"));  // the new frame maps nothing
        EXPECT_EQ(m[1][0], "1");
        EXPECT_EQ(m[2][0], "3");
        EXPECT_TRUE(Dir.Read(maps).contains("<!--SW_VERSION = 1.201-->"));
        EXPECT_TRUE(Dir.Read(frames).contains("<!--SW_VERSION = 1.201-->"));
    }
}

// A list read in part: a Yes replaces it with the frames it gave, and the map
// file keeps the maps of the frames that were not read as they stand, after
// those of the frames saved.
TEST_F(CAN_Frames_Test, A_Yes_Over_A_List_Read_In_Part_Keeps_The_Maps_Of_The_Frames_Not_Read)
{
    for (const CAN_Frames::Variant v : {CAN_Frames::Receive, CAN_Frames::Send}) {
        const bool rec = v == CAN_Frames::Receive;
        const auto [frames, maps, root] = Files_Of(v);
        const QByteArray list_root = rec ? "PROFINET_to_Receive_CAN" : "PROFINET_to_Send_CAN";
        const QByteArray section = rec ? "Receive_Frames" : "Send_Frames";
        const QByteArray tail =
            rec ? R"(TimeOut="0" Mnemonic="m")" : R"(Send_Type="On Timer" Timer_Send="0" Mnemonic="m")";
        // replace changes the array it is called on, so each use below works on a copy and the
        // pattern keeps its %1.
        const QByteArray row = "    <row Cob_Id=\"%1\" Type=\"2.0A (11 bits)\" Dimension=\"2\" " + tail + "/>\n";
        const QByteArray list = "<" + list_root + ">\n  <" + section + ">\n" + QByteArray(row).replace("%1", "1") +
                                QByteArray(row).replace("%1", "2") + QByteArray(row).replace("%1", "3") + "  </" +
                                section + ">\n</" + list_root + ">\n";
        // Laid out just as the editor saves it, since the test later compares the whole file byte
        // for byte.
        const QByteArray map_file = "<" + root + R"(>
  <row B1="1" B2="11" B3="65535" B4="65535" B5="65535" B6="65535" B7="65535" B8="65535"/>
  <row B1="2" B2="22" B3="65535" B4="65535" B5="65535" B6="65535" B7="65535" B8="65535"/>
  <row B1="3" B2="33" B3="65535" B4="65535" B5="65535" B6="65535" B7="65535" B8="65535"/>
</)" + root + ">\n<!--SW_VERSION = 1.201-->\n";
        // The 8 characters of Cob_Id=" are kept, so the text stops inside a tag: the XML is not
        // well formed and gives no frames, not even the complete frame 1.
        const QByteArray cut = list.left(list.indexOf(R"(Cob_Id="2")") + 8);  // in the middle of frame 2
        // This one is well formed, so reading gets as far as frame 1 and stops at the row without
        // an ID; frame 3 is not read although it is complete.
        const QByteArray no_cob_id = QByteArray(list).replace(R"(Cob_Id="2" )", "");  // frame 2 without its Cob_Id
        const struct {
            const char* Name;
            QByteArray List;
            int Read;  // the frames the list gives
            QString Told;
        } cases[] = {
            {"cut", cut, 0, "The byte maps of the frames that were not read stay in %1 as they are."},
            {"no Cob_Id", no_cob_id, 1, "The byte maps of the frames after frame 1 stay in %1 as they are."},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(rec ? "receive, " : "send, ") + c.Name);
            Dir.Write(frames, c.List);
            Dir.Write(maps, map_file);
            CAN_Frames f(v);
            f.Use_Project(State());
            const Table_Load opened = Open_Table_Editor(f);
            ASSERT_FALSE(opened.Complete);
            ASSERT_EQ(f.Rows.Table_Row_Count(), c.Read);
            EXPECT_TRUE(opened.Error.contains(frames)) << qPrintable(opened.Error);
            EXPECT_TRUE(opened.Error.endsWith(c.Told.arg(Dir.Path(maps)))) << qPrintable(opened.Error);
            // A mark in the last column, the mnemonic in both directions, proves later that the
            // list on disk came from the grid.
            if (c.Read > 0)
                f.Rows.Set_Cell(1, f.Rows.Column_Count(), "changed");
            const Outcome asked = Confirm_Table_Editor(f, false);
            ASSERT_EQ(asked.Result, Outcome::Kind::Question);
            EXPECT_TRUE(asked.Text.contains(c.Told.arg(Dir.Path(maps)))) << qPrintable(asked.Text);
            // true is the Yes to the question that the call with false came back with.
            ASSERT_TRUE(Confirm_Table_Editor(f, true).Ok());
            EXPECT_EQ(Dir.Read(frames).contains("changed"), c.Read > 0);
            EXPECT_FALSE(Dir.Read(frames).contains(R"(Cob_Id="3")"));
            // Saved and kept maps add up to the same three rows: 0 + 3 after the cut, 1 + 2
            // without the Cob_Id.
            EXPECT_EQ(Dir.Read(maps), map_file);
        }

        // The maps kept count against the rows the map file may hold.
        QByteArray full = "<" + root + ">\n";
        for (int r = 1; r <= 500; ++r)
            full += "  <row B1=\"" + QByteArray::number(r) +
                    R"(" B2="65535" B3="65535" B4="65535" B5="65535" B6="65535" B7="65535" B8="65535"/>)"
                    "\n";
        full += "</" + root + ">\n<!--SW_VERSION = 1.201-->\n";
        Dir.Write(frames, no_cob_id);
        Dir.Write(maps, full);
        CAN_Frames f(v);
        f.Use_Project(State());
        ASSERT_FALSE(Open_Table_Editor(f).Complete);
        (void)Grid_Insert_Row(1, f.Rows);
        // Two frames would now be saved, the new one and frame 1, and the maps after frame 1 are
        // kept: 2 + 499 = 501 rows, one more than the map file may hold.
        Fill(f.Rows, 1, rec ? QStringList{"9", A, "2", "0", ""} : QStringList{"9", A, "2", "On Timer", "0", ""});
        const Outcome over = Confirm_Table_Editor(f, true);
        EXPECT_EQ(over.Result, Outcome::Kind::Error);
        EXPECT_TRUE(over.Text.contains(maps) && over.Text.contains("501")) << qPrintable(over.Text);
        // The count is over in the map file, yet the list stays untouched too: written alone, it
        // would no longer line up with the maps.
        EXPECT_EQ(Dir.Read(frames), no_cob_id);
        EXPECT_EQ(Dir.Read(maps), full);
        Grid_Delete_Row(1, f.Rows);
        ASSERT_TRUE(Confirm_Table_Editor(f, true).Ok());  // 500 rows: room for all
        EXPECT_EQ(Dir.Read(maps), full);
    }
}

TEST_F(CAN_Frames_Test, A_Map_File_That_Cannot_Be_Read_Stops_The_Save_With_Its_Name)
{
    // The root is never closed, so the file cannot be parsed and its maps cannot be paired with
    // frames.
    Dir.Write("CAN_Rec_Info.xml", "<Receive_Frames_Info><row B1=\"1\"/>");
    CAN_Frames f(CAN_Frames::Receive);
    f.Use_Project(State());
    f.Prepare();
    Fill(f.Rows, 1, {"1", A, "2", "0", ""});
    const Outcome saved = Confirm_Table_Editor(f, false);
    EXPECT_EQ(saved.Result, Outcome::Kind::Error);
    EXPECT_TRUE(saved.Text.contains("CAN_Rec_Info.xml")) << qPrintable(saved.Text);
    // Saving the list without its maps would break the pairing by position, so the list must not
    // appear at all.
    EXPECT_FALSE(QFile::exists(Dir.Path("CAN_Rec_Frames.xml")));
}

TEST_F(CAN_Frames_Test, Other_Models_Write_No_Version_Comment)
{
    // Replaces the 7 from SetUp, and comes before the editor takes its State.
    Use(8);
    CAN_Frames f(CAN_Frames::Receive);
    f.Use_Project(State());
    f.Prepare();
    ASSERT_TRUE(Confirm_Table_Editor(f, false).Ok());
    EXPECT_FALSE(Dir.Read("CAN_Rec_Frames.xml").contains("SW_VERSION"));
}
