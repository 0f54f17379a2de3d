/*
 * Checks the PROFINET device description: how its file name is built, which user parts and station
 * names are accepted, and what the written XML holds. Read_GSDML_Values collects the values from
 * the project's parameter file, and Write_GSDML_File puts them into a text with a fixed number of
 * lines, which lets the tests look at lines by index. An outside XML tool confirms that the result
 * is well formed. GSDML_Frame_Warning works on the values alone and is tested without a project.
 */
#include "Export_Project.h"
#include "exports/PROFINET_GSDML.h"
#include "shell/Product_Types.h"
#include "shell/Project_Files.h"
#include "support/Xml_Lint.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {
// Puts a parameter file only when keys are given. With the default argument the project has none,
// which is how the built-in values are tested.
struct GSDML_Project : Export_Project {
    explicit GSDML_Project(int product_type, const QByteArray& pargen = {}) : Export_Project(product_type)
    {
        if (!pargen.isEmpty())
            Put(Project_File::ParGen, "<Par_Gen>" + pargen + "</Par_Gen>");
    }
};

// Drops the three bytes of the UTF-8 mark and splits at LF. The CR stays on each line, and so does
// the empty piece behind the last line break.
QList<QByteArray> Lines(const QByteArray& file) { return file.mid(3).split('\n'); }
}  // namespace

// Building and checking are separate steps. GSDML_File_Name adds the user part as typed, so " a"
// keeps its blank, and it is Check_GSDML_User_Part that refuses such a part. A part of blanks
// alone counts as none, and a '_' typed in front is not doubled: "abc" and "_abc" give the same
// name.
TEST(PROFINET_GSDML, File_Names)
{
    const QDate day(2025, 3, 3);
    EXPECT_EQ(GSDML_File_Name(PT_BACnet_PROFINET, {}, day), "GSDML-V2.31-Varnel-GW94219-20250303.xml");
    EXPECT_EQ(GSDML_File_Name(PT_BACnet_PROFINET, "  ", day), "GSDML-V2.31-Varnel-GW94219-20250303.xml");
    EXPECT_EQ(GSDML_File_Name(PT_BACnet_PROFINET, "abc", day), "GSDML-V2.31-Varnel-GW94219_abc-20250303.xml");
    EXPECT_EQ(GSDML_File_Name(PT_BACnet_PROFINET, "_abc", day), "GSDML-V2.31-Varnel-GW94219_abc-20250303.xml");
    EXPECT_EQ(GSDML_File_Name(PT_PROFINET_MBus_Master, " a", day), "GSDML-V2.31-Varnel-GW94236_ a-20250303.xml");
    // GSDML-V<x.y>-<vendor>-<family>-<date>.xml: the user's part holds no
    // blank and no further '-', nor what a file name cannot hold.
    for (const char* bad : {"a/b", "a\tb", "a\nb", "a b", " a", "a-b", "a\\b", "a:b", "a\"b", "a<b", "a|b", "a*"})
        EXPECT_FALSE(Check_GSDML_User_Part(bad).Text.isEmpty()) << bad;
    // Empty and blank parts pass because the file name is then built without a user part.
    for (const char* good : {"", "  ", "abc", "_plant.2", "Halle_3"})
        EXPECT_TRUE(Check_GSDML_User_Part(good).Ok()) << good;
}

// A name is made of labels joined by dots, each of 1 to 63 characters, and 240 characters at most
// in total. The longest good name has 60 + 60 + 60 + 57 characters and three dots, which is 240;
// one more 'd' makes 241 and is refused. Capitals, blanks and empty labels are refused too.
TEST(PROFINET_GSDML, Station_Names)
{
    for (const QString& good :
         {QStringLiteral("dnslave"), QStringLiteral("plc-1.hall.x"), QString(63, 'a'),
          QString(60, 'a') + '.' + QString(60, 'b') + '.' + QString(60, 'c') + '.' + QString(57, 'd')})
        EXPECT_TRUE(Check_Station_Name(good).Ok()) << good.toStdString();
    for (const QString& bad :
         {QStringLiteral("a\"&<"), QStringLiteral("DNSLAVE"), QStringLiteral("a b"), QStringLiteral("a..b"),
          QStringLiteral(".a"), QString(64, 'a'),
          QString(60, 'a') + '.' + QString(60, 'b') + '.' + QString(60, 'c') + '.' + QString(58, 'd')})
        EXPECT_FALSE(Check_Station_Name(bad).Text.isEmpty()) << bad.toStdString();

    // After loading, the name is a"&<. The file holds the station name inside quoted attributes,
    // where these characters would break the XML, so reading the values must fail with the key's
    // name and the writer must not create the file.
    GSDML_Project p(PT_BACnet_PROFINET, "<PROFINET_NAME_STA>a\"&amp;&lt;</PROFINET_NAME_STA>");
    GSDML_Values v;
    const Export_Result r = Read_GSDML_Values(p.Value, v);
    EXPECT_TRUE(r.Error.contains(QLatin1String("PROFINET_NAME_STA"))) << r.Error.toStdString();
    EXPECT_FALSE(Write_GSDML_File(p.Value, p.Folder.Path("x.xml")).Ok());
    EXPECT_FALSE(QFile::exists(p.Folder.Path("x.xml")));
}

TEST(PROFINET_GSDML, Both_Variants_Are_Well_Formed_With_Their_Values)
{
    // The sizes change places for PT_BACnet_PROFINET: NB_IN 40 becomes the length of the output
    // and NB_OUT 100 that of the input. A station name of blanks gives the product's own default
    // name, as an absent one does, and without a parameter file both lengths are 1439.
    const struct {
        int Product_Type;
        QByteArray ParGen;
        QByteArray Station;
        QByteArray Input;
        QByteArray Output;
        QByteArray Order;
    } cases[] = {
        {PT_BACnet_PROFINET,
         "<PROFINET_NB_IN>40</PROFINET_NB_IN><PROFINET_NB_OUT>100</PROFINET_NB_OUT>"
         "<PROFINET_NAME_STA>plc-1</PROFINET_NAME_STA>",
         "plc-1", "100", "40", "GW94219-A1"},
        {PT_PROFINET_MBus_Master,
         "<PROFINET_NB_IN>40</PROFINET_NB_IN><PROFINET_NB_OUT>100</PROFINET_NB_OUT>"
         "<PROFINET_NAME_STA>  </PROFINET_NAME_STA>",
         "dispvaltornex", "100", "100", "GW94236-B2"},
        {PT_BACnet_PROFINET, {}, "dnslave", "1439", "1439", "GW94219-A1"},
    };
    for (const auto& c : cases) {
        GSDML_Project p(c.Product_Type, c.ParGen);
        const QString file = p.Folder.Path("out.xml");
        const Export_Result r = Write_GSDML_File(p.Value, file);
        ASSERT_TRUE(r.Ok()) << r.Error.toStdString();
        EXPECT_TRUE(Xmllint_Accepts(file));
        const QByteArray bytes = p.Folder.Read("out.xml");
        EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"));
        const QList<QByteArray> lines = Lines(bytes);
        // The split gives one empty piece more than there are lines. The count also guards the
        // checks by index below: a line added to or taken from the text would move them.
        EXPECT_EQ(lines.size(), 168);  // 167 lines, each ended by CR LF
        // The station name stands twice in this line, and both places must have the same value.
        EXPECT_TRUE(lines.value(25).contains("ImplementationType=\"" + c.Station + "\" DNS_CompatibleName=\"" +
                                             c.Station + "\""))
            << lines.value(25).toStdString();
        EXPECT_TRUE(lines.value(75).trimmed().startsWith("<Input> <DataItem DataType=\"OctetString\" Length=\"" +
                                                         c.Input + "\" TextId=\"IDT_Input_1\"/> </Input>"));
        EXPECT_TRUE(lines.value(76).trimmed().startsWith("<Output><DataItem DataType=\"OctetString\" Length=\"" +
                                                         c.Output + "\" TextId=\"IDT_Output_1\"/></Output>"));
        EXPECT_EQ(lines.value(30).trimmed(), "<OrderNumber Value=\"" + c.Order + "\"/>");
        EXPECT_EQ(lines.value(161).trimmed(),
                  "<Text Value=\"Continue operation\" TextId=\"IDT_ASSIGN_do_continue_counting\"/>");
        // Index 166 is the last real line; index 167 is the empty piece.
        EXPECT_EQ(lines.value(166), "</ISO15745Profile>\r");
    }
}

// The longer direction decides: 1434 + 6 = 1440 still fits, while 1435 + 6 = 1441 is told even
// when the other direction has just 40 bytes. This is a warning and not a refusal, and an empty
// text means that there is nothing to tell.
TEST(PROFINET_GSDML, Frames_Longer_Than_The_File_Allows_Are_Told)
{
    // Each frame holds six status bytes beside its data; 1440 bytes at most.
    const struct {
        int Input, Output;
        const char* Told;  // nullptr: nothing
    } cases[] = {{1434, 1434, nullptr}, {1439, 1439, "1445"}, {1435, 40, "1441"}, {40, 1435, "1441"}, {0, 0, nullptr}};
    for (const auto& c : cases) {
        GSDML_Values v;
        v.Input_Len = c.Input;
        v.Output_Len = c.Output;
        const QString told = GSDML_Frame_Warning(v);
        if (!c.Told) {
            EXPECT_TRUE(told.isEmpty()) << told.toStdString();
            continue;
        }
        // The warning must give both data lengths, the length of the longer frame, the limit of
        // 1440 and the 1434 data bytes that fit in it, so that the user sees what to change.
        for (const QString& part : {QString::number(c.Input), QString::number(c.Output), QString(c.Told),
                                    QStringLiteral("1440"), QStringLiteral("1434")})
            EXPECT_TRUE(told.contains(part)) << part.toStdString() << ": " << told.toStdString();
    }
}
