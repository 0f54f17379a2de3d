#include "mbus/Template_Tables.h"

#include "shell/Lang_Texts.h"
#include "support/Temp_Folder.h"

#include <gtest/gtest.h>

// Readable failures.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// A row of the object table as typed: Frame, Position, Dimension, Use in More
// Vars, Object Type, Post Operation, Length Write, Write Frame, Unit, Options,
// Object Name, Description.
using Object_Row = QStringList;

Object_Row Row(const QString& frame, const QString& position)
{
    return {frame, position, "4", "0", "2", "0", "0", "", "", "0", "M xx' F yy' R zzz' E", "d"};
}

// The node-state and identification-number rows every template opens with.
QList<Object_Row> Two_Fixed_Rows() { return {Row("0", "0"), Row("0", "0")}; }

// A request row: Frame Num, Frame Length, Frame, Change Byte, Reply, Next Step, Vars Frame.
QStringList Request(const QString& frame_length, const QString& frame, const QString& reply = "229")
{
    return {"1", frame_length, frame, "5", reply, "0", "2"};
}

void Fill(Table_Model& t, const QList<QStringList>& rows)
{
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size(); ++c)
            t.Set_Cell(r + 1, c + 1, rows[r][c]);
}

class Template_Tables_Test : public ::testing::Test {
protected:
    void SetUp() override { Load_Default_Texts(); }
    Template_Tables T;

    Template_Rows Check(const QList<Object_Row>& objects, const QList<QStringList>& requests = {})
    {
        T.Prepare();
        Fill(T.Objects, objects);
        Fill(T.Requests, requests);
        return Check_Template_Tables(T);
    }
};

TEST_F(Template_Tables_Test, Accepted_Rows_Carry_The_Numbers_Bytes_And_Name_Pieces)
{
    QList<Object_Row> rows = Two_Fixed_Rows();
    rows << Object_Row{" 2", "10", "4", "0", "2", "1", "2", "1FF", "", "3", "  A xx'B yy'C zzz'D  ", " text "};
    rows << Row("2", "10") << Row("3", "0");
    const Template_Rows out = Check(rows, {Request("5", "1040FE3F16"), Request("5", "105BFE5916")});
    ASSERT_TRUE(out.Ok()) << out.Error.toStdString();
    ASSERT_EQ(out.List_BACnet.size(), 5);
    const TStruct_BACnet& v = out.List_BACnet[2];
    EXPECT_EQ(v.FrameNumber, 2);
    EXPECT_EQ(v.PositionInFrame, 10);
    EXPECT_EQ(v.PostOperation, 1);
    EXPECT_EQ(v.LengthWriteFrame, 2);
    EXPECT_EQ(v.WriteFrame, QByteArray("\x01\xFF", 2));  // three digits read as 01 FF
    EXPECT_EQ(v.Units, 95);  // empty unit
    EXPECT_EQ(v.Options, 3);
    EXPECT_EQ(v.ObjectName, "A xx'B yy'C zzz'D");
    EXPECT_EQ(v.ON_Split1, "A");
    EXPECT_EQ(v.ON_Split2, "'B");
    EXPECT_EQ(v.ON_Split3, "'C");
    EXPECT_EQ(v.ON_Split4, "'D");
    EXPECT_EQ(v.Description, "text");
    ASSERT_EQ(out.List_MBus.size(), 2);
    EXPECT_EQ(out.List_MBus[1].Step, 2);
    EXPECT_EQ(out.List_MBus[1].Frame, QByteArray::fromHex("105BFE5916"));
    EXPECT_EQ(out.List_MBus[1].Reply, 229);
    EXPECT_TRUE(out.Warnings.isEmpty()) << out.Warnings.join('\n').toStdString();
}

TEST_F(Template_Tables_Test, A_Pattern_Opening_With_Its_First_Marker_Has_An_Empty_First_Piece)
{
    QList<Object_Row> rows = Two_Fixed_Rows();
    rows[0][10] = "xx'_yy'_zzz'";
    const Template_Rows out = Check(rows);
    ASSERT_TRUE(out.Ok());
    const TStruct_BACnet& v = out.List_BACnet[0];
    EXPECT_EQ(QStringList({v.ON_Split1, v.ON_Split2, v.ON_Split3, v.ON_Split4}), QStringList({"", "'_", "'_", "'"}));
}

TEST_F(Template_Tables_Test, The_First_Failing_Rule_Names_Table_And_Row)
{
    struct Case {
        const char* What;
        int Row;  // 1-based row to change, 0: add a third row
        int Col;  // 1-based column
        QString Text;
        int Rule_Text;
    };
    const Case cases[] = {
        {"frame no number", 1, 1, "a", 1462},
        {"frame 1 in row 2", 2, 1, "1", 1463},
        {"frame descending", 0, 1, "", 1464},
        {"position 101", 1, 2, "101", 1465},
        {"dimension 193", 1, 3, "193", 1467},
        {"use in more vars empty", 1, 4, "", 1468},
        {"object type 1025", 1, 5, "1025", 1469},
        {"post operation 13", 1, 6, "13", 1470},
        {"length write 11", 1, 7, "11", 1471},
        {"length write without frame", 1, 7, "2", 1472},
        {"write frame not hex", 1, 8, "0G", 1473},
        {"write frame with a blank", 1, 8, "01 FF", 1473},
        {"unit 65536", 1, 9, "65536", 1474},
        {"options 1", 1, 10, "1", 1475},
        {"no xx'", 1, 11, "M x' F yy' R zzz'", 1478},
        {"no yy' after xx'", 1, 11, "yy' M xx' zzz'", 1477},
        {"no zzz' after yy'", 1, 11, "M xx' yy' zz'", 1476},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        QList<Object_Row> rows = Two_Fixed_Rows();
        int row = c.Row;
        if (row == 0) {  // frame 2, then frame 1 in row 4
            rows << Row("2", "0") << Row("1", "0");
            row = 4;
        } else {
            rows[row - 1][c.Col - 1] = c.Text;
        }
        const Template_Rows out = Check(rows);
        EXPECT_EQ(out.Error, Lang_Text(1461) + QString::number(row) + Lang_Text(c.Rule_Text));
    }
    // The message as the user reads it (rows 1 and 2 hold frame 0, so row 4
    // is the first that can descend).
    QList<Object_Row> rows = Two_Fixed_Rows();
    rows << Row("2", "0") << Row("1", "0");
    EXPECT_EQ(Check(rows).Error, "[BACnet Objects] Error row 4!! Frames must be in ascending order");
}

TEST_F(Template_Tables_Test, Positions_Ascend_Within_A_Frame_And_Start_Afresh_With_The_Next)
{
    auto with = [&](QList<Object_Row> extra) {
        QList<Object_Row> rows = Two_Fixed_Rows();
        rows << Row("0", "0") << extra;  // a third row with frame 0 passes
        return Check(rows).Error;
    };
    EXPECT_EQ(with({Row("2", "10"), Row("2", "10")}), "");
    EXPECT_EQ(with({Row("2", "10"), Row("2", "9")}), Lang_Text(1461) + "5" + Lang_Text(1466));
    EXPECT_EQ(with({Row("2", "10"), Row("3", "0")}), "");
}

TEST_F(Template_Tables_Test, Request_Rules_Come_After_Every_Object_Row)
{
    struct Case {
        int Col;
        QString Text;
        int Rule_Text;
    };
    const Case cases[] = {
        {1, "-1", 1480}, {2, "0", 1481},  {2, "27", 1481},  {3, " ", 1482}, {3, "1G", 1483},
        {4, "0", 1484},  {4, "27", 1484}, {5, "228", 1485}, {6, "x", 1486}, {7, "101", 1487},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text.toStdString());
        QStringList r = Request("5", "1040FE3F16");
        r[c.Col - 1] = c.Text;
        const Template_Rows out = Check(Two_Fixed_Rows(), {Request("5", "1040FE3F16"), r});
        EXPECT_EQ(out.Error, Lang_Text(1479) + "2" + Lang_Text(c.Rule_Text));
    }
    // An error in the objects is found first.
    QList<Object_Row> bad = Two_Fixed_Rows();
    bad[0][3] = "1";
    QStringList r = Request("5", "1040FE3F16");
    r[4] = "1";
    EXPECT_EQ(Check(bad, {r}).Error, Lang_Text(1461) + "1" + Lang_Text(1468));
}

TEST_F(Template_Tables_Test, Both_Tables_May_Be_Empty)
{
    const Template_Rows out = Check({});
    EXPECT_TRUE(out.Ok());
    EXPECT_TRUE(out.List_BACnet.isEmpty());
    EXPECT_TRUE(out.List_MBus.isEmpty());
}

TEST_F(Template_Tables_Test, An_Empty_Object_Row_Is_Left_Out_And_The_Rows_After_It_Are_Checked_Against_The_Row_Before)
{
    const Object_Row blank{" ", "", " "};
    // Blank first, between the two fixed rows, and between two rows of one
    // frame: the accepted rows close up, the rules see them in that order.
    QList<Object_Row> rows{blank, Row("0", "0"), blank, Row("0", "0"), Row("2", "10"), blank, Row("2", "12")};
    Template_Rows out = Check(rows);
    ASSERT_TRUE(out.Ok()) << out.Error.toStdString();
    ASSERT_EQ(out.List_BACnet.size(), 4);
    EXPECT_EQ(out.List_BACnet[2].PositionInFrame, 10);
    EXPECT_EQ(out.List_BACnet[3].PositionInFrame, 12);

    // The rules read across the gap and name the grid's row.
    rows[6] = Row("2", "9");
    EXPECT_EQ(Check(rows).Error, Lang_Text(1461) + "7" + Lang_Text(1466));
    rows[6] = Row("1", "0");
    EXPECT_EQ(Check(rows).Error, Lang_Text(1461) + "7" + Lang_Text(1464));
    // The second variable of the file is the second row in use.
    EXPECT_EQ(Check({blank, Row("0", "0"), blank, Row("1", "0")}).Error, Lang_Text(1461) + "4" + Lang_Text(1463));
    // A row holding anything but a Frame is checked, not dropped.
    Object_Row no_frame = Row("", "0");
    EXPECT_EQ(Check({Row("0", "0"), Row("0", "0"), no_frame}).Error, Lang_Text(1461) + "3" + Lang_Text(1462));
}

TEST_F(Template_Tables_Test, An_Empty_Request_Row_Before_One_In_Use_Is_Refused_Naming_It)
{
    // The steps are row numbers, so a gap is not closed up.
    const Template_Rows out = Check(Two_Fixed_Rows(), {Request("5", "1040FE3F16"), {"", " "}, Request("5", "105BFE5916")});
    EXPECT_EQ(out.Error, "[MBus Request] Error row 2!! The row is empty: each Step is its row number. "
                         "Fill the row, or delete it and correct the Next Steps");
    EXPECT_EQ(out.Failed.Table, int(Template_Tables::Requests_Table));
    EXPECT_EQ(out.Failed.Row, 2);
    // Empty rows after the last one in use end the table; a row in use
    // without Frame Num is checked.
    EXPECT_TRUE(Check(Two_Fixed_Rows(), {Request("5", "1040FE3F16"), {" "}}).Ok());
    QStringList no_frame_num = Request("5", "105BFE5916");
    no_frame_num[0] = "";
    EXPECT_EQ(Check(Two_Fixed_Rows(), {Request("5", "1040FE3F16"), no_frame_num}).Error,
              Lang_Text(1479) + "2" + Lang_Text(1480));
}

TEST_F(Template_Tables_Test, Byte_Counts_Unlike_Their_Lengths_Warn_Only)
{
    QList<Object_Row> rows = Two_Fixed_Rows();
    rows[0][6] = "0";
    rows[0][7] = "0102";  // kept with Length Write 0
    rows[1][10] = "Substation_North_1 xx' yy' zzz'";  // a long first piece is no reason to warn
    const QString thirty_bytes = QString("AB").repeated(30);
    const Template_Rows out = Check(rows, {Request("26", thirty_bytes)});
    ASSERT_TRUE(out.Ok()) << out.Error.toStdString();
    EXPECT_EQ(out.List_BACnet[0].WriteFrame, QByteArray("\x01\x02", 2));
    EXPECT_EQ(out.List_BACnet[0].LengthWriteFrame, 0);
    EXPECT_EQ(out.List_MBus[0].Frame.size(), 30);
    ASSERT_EQ(out.Warnings.size(), 2);
    EXPECT_TRUE(out.Warnings[0].contains("[BACnet Objects] row 1")) << out.Warnings[0].toStdString();
    EXPECT_TRUE(out.Warnings[1].contains("[M-Bus Requests] row 1")) << out.Warnings[1].toStdString();
    EXPECT_TRUE(out.Warnings[1].contains("30")) << out.Warnings[1].toStdString();
}

TEST(Template_Hex_Frame, Pairs_Of_Hex_Digits_In_Either_Case)
{
    EXPECT_EQ(Hex_Frame_Bytes(u" 1ff "), QByteArray("\x01\xFF", 2));
    EXPECT_EQ(Hex_Frame_Bytes(u"aB0c"), QByteArray("\xAB\x0C", 2));
    EXPECT_EQ(Hex_Frame_Bytes(u""), QByteArray());
    EXPECT_FALSE(Hex_Frame_Bytes(u"0x12"));
    EXPECT_FALSE(Hex_Frame_Bytes(u"12 34"));
    EXPECT_FALSE(Hex_Frame_Bytes(u"\uFF11\uFF12"));  // full-width digits are no hex digits
}

TEST(Template_Import, Fields_Fill_From_The_Start_Column_And_Leave_The_Rest)
{
    Template_Tables t;
    t.Objects.Set_Cell(1, 12, "kept");
    t.Objects.Set_Cell(2, 3, "emptied");
    t.Objects.Set_Cell(3, 1, "row 3 untouched");
    const QStringList lines = {"Frame;Position;...", " 0 ; 0 ;4", "0;;;0;"};
    EXPECT_EQ(Import_CSV(t.Objects, lines, Import_Start_Col(Template_Tables::Objects_Table)), 0);
    EXPECT_EQ(t.Objects.Cell(1, 1), "0");
    EXPECT_EQ(t.Objects.Cell(1, 2), "0");
    EXPECT_EQ(t.Objects.Cell(1, 3), "4");
    EXPECT_EQ(t.Objects.Cell(1, 12), "kept");
    EXPECT_EQ(t.Objects.Cell(2, 3), "");  // an empty field between two separators
    EXPECT_EQ(t.Objects.Cell(2, 4), "0");
    EXPECT_EQ(t.Objects.Cell(2, 5), "");  // a trailing separator adds nothing
    EXPECT_EQ(t.Objects.Cell(3, 1), "row 3 untouched");

    // The request table's lines begin with the Step, which the row number is.
    EXPECT_EQ(Import_CSV(t.Requests, {"h", "9;1;5;1040FE3F16;5;229;0;2;extra"},
                         Import_Start_Col(Template_Tables::Requests_Table)),
              0);
    QStringList row;
    for (int c = 1; c <= t.Requests.Column_Count(); ++c)
        row << t.Requests.Cell(1, c);
    EXPECT_EQ(row, QStringList({"1", "5", "1040FE3F16", "5", "229", "0", "2"}));
}

TEST(Template_Import, Lines_Past_The_Last_Row_Are_Counted_And_Left_Out)
{
    Template_Tables t;
    QStringList lines = {"header"};
    for (int i = 1; i <= Template_Tables::Data_Rows + 3; ++i)
        lines << QString::number(i);
    EXPECT_EQ(Import_CSV(t.Objects, lines, 1), 3);
    EXPECT_EQ(t.Objects.Cell(Template_Tables::Data_Rows, 1), QString::number(Template_Tables::Data_Rows));
}

// A file of line breaks alone is read only as far as the table's rows and one
// more line: its lines are never all held at once.
TEST(Template_Import, A_File_Is_Read_Only_As_Far_As_The_Lines_Asked_For)
{
    Temp_Folder dir;
    const QString path = dir.Write("breaks.csv", QByteArray(32 * 1024 * 1024 - 1, '\n'));
    const CSV_Lines csv = Read_CSV_Lines(path, Template_Tables::Data_Rows + 2);
    EXPECT_TRUE(csv.Error.isEmpty());
    EXPECT_EQ(csv.Lines.size(), Template_Tables::Data_Rows + 2);
    EXPECT_TRUE(csv.More);
    const CSV_Lines short_file = Read_CSV_Lines(dir.Write("short.csv", "h\r\n1\r2\n"), 10);
    EXPECT_EQ(short_file.Lines, QStringList({"h", "1", "2"}));
    EXPECT_FALSE(short_file.More);
}

TEST(Template_Import, A_File_Is_Read_As_Lines_In_Its_Encoding)
{
    Temp_Folder dir;
    const QString path = dir.Write("t.csv", "Frame;Name\r\n0;Z\xE4hler\r\n0;b\r\n");
    const CSV_Lines csv = Read_CSV_Lines(path);
    EXPECT_TRUE(csv.Error.isEmpty());
    EXPECT_EQ(csv.Lines, QStringList({"Frame;Name", QString::fromUtf8("0;Z\u00e4hler"), "0;b"}));
    EXPECT_FALSE(Read_CSV_Lines(dir.Path("none.csv")).Error.isEmpty());
}

}  // namespace
