/*
 * Writes, reads and looks up device templates, and cuts and rebuilds the object names they hold.
 * Meter_A builds in memory what the fixture Meter_A.xml says in XML; the round trip, failed save
 * and cache tests all use it. Lookup takes a folder and a name: the name is checked first, then
 * matched exactly, then without regard to case. For names, Split_Object_Name cuts a pattern into
 * four pieces and Object_Name joins them again with numbers in between.
 */
#include "devices/Device_Template.h"

#include "support/Done.h"
#include "support/Failing_Save_File.h"
#include "support/Fixture_File.h"
#include "support/Temp_Folder.h"
#include "support/Xml_Lint.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

const QString Fixture_Templates = QStringLiteral(ARVENTO_FIXTURE_DIR "/TEMPLATE");

// Fills the fields common to the rows of Meter_A. A row with frame "0" gets Dimension "0", any
// other "4"; a row that needs different options or a frame to write sets them afterwards.
Template_Variable Var(const QString& frame, const QString& position, const QString& type, const QString& units,
                      const QString& name, const std::array<QString, 4>& pieces, const QString& description)
{
    Template_Variable v;
    v.FrameNumber = frame;
    v.PositionInFrame = position;
    v.Dimension = frame == "0" ? "0" : "4";
    v.UsedInMoreVars = "0";
    v.ObjectType = type;
    v.PostOperation = "0";
    v.LengthWriteFrame = "0";
    v.Units = units;
    v.Options = "0";
    v.ObjectName = name;
    v.ON_Split = pieces;
    v.Description = description;
    return v;
}

// The template of fixtures/TEMPLATE/Meter_A.xml, built by hand.
Device_Template Meter_A()
{
    // Must stay equal to the fixture file, since one test compares the written bytes with it and
    // the parsed result with this object.
    Device_Template t;
    t.Variables.append(Var("0", "0", "19", "95", "Meter xx' Floor yy' Room zzz' State",
                           {"Meter", "' Floor", "' Room", "' State"}, "Node state"));
    t.Variables.append(Var("0", "0", "2", "95", "Meter xx' Floor yy' Room zzz' Ident",
                           {"Meter", "' Floor", "' Room", "' Ident"}, "Identification number"));
    // The only row with a frame to write: LengthWriteFrame 3 matches the three bytes in Frame. The
    // & in its description makes the writer escape it and the reader restore it.
    Template_Variable energy = Var("1", "19", "2", "19", "Meter xx' Floor yy' Room zzz' Energy",
                                   {"Meter", "' Floor", "' Room", "' Energy"}, "Energy & more");
    energy.PostOperation = "3";
    energy.LengthWriteFrame = "3";
    energy.Frame = {"1", "10", "255"};
    energy.Options = "3";
    t.Variables.append(energy);
    // The name begins with its first marker, so the first piece is empty and must stay in place as
    // an empty piece.
    t.Variables.append(Var("1", "25", "0", "95", "xx'_yy'_zzz'", {"", "'_", "'_", "'"}, "Volume"));
    // The counts agree with the rest of the template: FrameLength 5 for five bytes,
    // VariablesForFrame 2 for the two variables with FrameNumber 1.
    Template_Request r;
    r.Step = "1";
    r.FrameNumber = "1";
    r.FrameLength = "5";
    r.Frame = {"16", "91", "254", "89", "22"};
    r.ByteToChange = "3";
    r.Reply = "255";
    r.NextStep = "0";
    r.VariablesForFrame = "2";
    t.Requests.append(r);
    return t;
}

}  // namespace

TEST(Device_Template, WrittenAsTheHandWrittenFileAndReadBackAsIt)
{
    Temp_Folder tmp;
    QString error;
    ASSERT_TRUE(Done(Write_Device_Template(tmp.Path(), "Meter_A.xml", Meter_A())));
    EXPECT_EQ(tmp.Read("Meter_A.xml"), Fixture_File("TEMPLATE/Meter_A.xml"));
    EXPECT_TRUE(Xmllint_Accepts(tmp.Path("Meter_A.xml")));

    // Reads the fixture, not the file written above, so each direction is tested by itself.
    const Template_Read read = Read_Device_Template(Fixture_Templates + "/Meter_A.xml");
    ASSERT_TRUE(read.Ok()) << read.Error.toStdString();
    EXPECT_EQ(read.Template, Meter_A());
}

TEST(Device_Template, MissingElementsReadEmptyAndOnlyTheTextZeroMarksARowWithoutFrame)
{
    Temp_Folder tmp;
    // Three spellings of the frame number: "0", "00" and none. Only the first makes From_Frame
    // false, so the text is compared, not its value. The comment ahead of the root element must
    // not disturb the reader.
    tmp.Write("T.xml", "<!-- made elsewhere --><Template><List_Variables>"
                       "<Var><FrameNumber>0</FrameNumber></Var>"
                       "<Var><FrameNumber>00</FrameNumber><ObjectType>x</ObjectType></Var>"
                       "<Var/></List_Variables></Template>");
    const Template_Read read = Read_Device_Template(tmp.Path("T.xml"));
    ASSERT_TRUE(read.Ok());
    const Device_Template& t = read.Template;
    ASSERT_EQ(t.Variables.size(), 3);
    EXPECT_FALSE(t.Variables[0].From_Frame());
    EXPECT_TRUE(t.Variables[1].From_Frame());
    EXPECT_TRUE(t.Variables[2].From_Frame());
    EXPECT_TRUE(t.Variables[2].Frame.isEmpty());
    EXPECT_EQ(t.Variables[1].ObjectType, "x");
    // Text that is no number, as "x", and an empty field both give the fallback, while a leading
    // blank as in " 23" is accepted.
    EXPECT_EQ(Template_Number(t.Variables[1].ObjectType, 7), 7);
    EXPECT_EQ(Template_Number(t.Variables[2].Units, 95), 95);
    EXPECT_EQ(Template_Number(" 23", 0), 23);
    EXPECT_TRUE(t.Requests.isEmpty());
    EXPECT_EQ(t.Type, "");
}

TEST(Device_Template, MissingAndDamagedFilesNameTheFile)
{
    Temp_Folder tmp;
    // Missing and Damaged are separate results, yet both carry an error with the file name.
    const Template_Read missing = Read_Device_Template(tmp.Path("None.xml"));
    EXPECT_EQ(missing.Result, Template_Read::Missing);
    EXPECT_TRUE(missing.Error.contains("None.xml"));
    tmp.Write("Bad.xml", "<Template><List_Variables>");
    const Template_Read bad = Read_Device_Template(tmp.Path("Bad.xml"));
    EXPECT_EQ(bad.Result, Template_Read::Damaged);
    EXPECT_TRUE(bad.Error.contains("Bad.xml"));
}

TEST(Device_Template, NamesThatAreNoPlainFileNamesAreRefused)
{
    Temp_Folder tmp;
    // The same name exists inside the template folder and beside it, so "../x.xml" and the
    // absolute path point at a real file. They can only fail because of the name.
    tmp.Write("TEMPLATE/x.xml", "<Template/>");
    tmp.Write("x.xml", "<Template/>");
    const QString dir = tmp.Path("TEMPLATE");
    // The backslash and the drive prefix are refused on every platform, even where a file name may
    // contain them.
    for (const QString& name : {QString("../x.xml"), QString(".."), QString("a/x.xml"), QString("a\\x.xml"),
                                tmp.Path("x.xml"), QString(), QString("c:x.xml")}) {
        SCOPED_TRACE(name.toStdString());
        const Template_Lookup t = Find_Template(dir, name);
        EXPECT_FALSE(t.Found());
        EXPECT_FALSE(t.Error.isEmpty());
        const Outcome written = Write_Device_Template(dir, name, Device_Template());
        EXPECT_FALSE(written.Ok());
        EXPECT_FALSE(written.Text.isEmpty());
    }
    // The file beside the folder is what "../x.xml" would have overwritten.
    EXPECT_EQ(tmp.Read("x.xml"), "<Template/>");
}

TEST(Device_Template, FoundByExactNameFirstThenWithoutRegardToCase)
{
    Temp_Folder tmp;
    // Needs a file system that tells letter case apart; otherwise the second write would replace
    // the first file.
    tmp.Write("Meter.xml", "<Template/>");
    tmp.Write("meter.xml", "<Template/>");
    tmp.Write("Water.XML", "<Template/>");
    EXPECT_EQ(Find_Template(tmp.Path(), "meter.xml").Path, tmp.Path("meter.xml"));
    EXPECT_EQ(Find_Template(tmp.Path(), "Meter.xml").Path, tmp.Path("Meter.xml"));
    EXPECT_EQ(Find_Template(tmp.Path(), "METER.XML").Path, tmp.Path("Meter.xml"));  // first in name order
    EXPECT_EQ(Find_Template(tmp.Path(), "water.xml").Path, tmp.Path("Water.XML"));
    // A plain name without a file is simply not found and leaves Error empty, whereas a forbidden
    // name sets it. Callers can tell the two apart by that.
    const Template_Lookup none = Find_Template(tmp.Path(), "Gas.xml");
    EXPECT_FALSE(none.Found());
    EXPECT_TRUE(none.Error.isEmpty());
}

TEST(Device_Template, OfferedTemplatesAreTheWritableXmlFilesSortedWithoutRegardToCase)
{
    Temp_Folder tmp;
    tmp.Write("b.xml", "<Template/>");
    tmp.Write("A.XML", "<Template/>");
    tmp.Write("c.txt", "");
    tmp.Write("Locked.xml", "<Template/>");
    // A read-only file and, below, a folder with a matching name must both stay out of the list,
    // as must the .txt file.
    QFile::setPermissions(tmp.Path("Locked.xml"), QFile::ReadOwner);
    QDir().mkpath(tmp.Path("Folder.xml"));
    EXPECT_EQ(List_Templates(tmp.Path()), QStringList({"A.XML", "b.xml"}));
}

TEST(Device_Template, AFailedSaveLeavesTheOldTemplate)
{
    Temp_Folder tmp;
    const QString path = tmp.Write("Meter_A.xml", "old");
    // The save target is made to fail, and the old template must still be there unharmed.
    const Outcome written = Write_Device_Template(std::make_unique<Failing_Save_File>(path, 10), Meter_A());
    EXPECT_FALSE(written.Ok());
    EXPECT_TRUE(written.Text.contains("Meter_A.xml"));
    EXPECT_EQ(tmp.Read("Meter_A.xml"), "old");
}

// One pattern with its expected cut. Failed_Split is 0 on success, otherwise the number of the
// first marker not found: 1 for xx, 2 for yy, 3 for zzz. Pieces left as {} hold null pointers.
struct Split_Case {
    const char* Pattern;
    std::array<const char*, 4> Pieces;
    int Failed_Split;
};

TEST(Object_Name, PatternsAreCutAtTheirMarkersKeepingTheApostrophes)
{
    // The marker letters vanish while the apostrophe stays with the piece after it: "A xx'B" gives
    // "A" and "'B". Blanks at the ends of a piece are dropped, those inside are kept. In "xx' yy'
    // zz'" two letters z are too few, so the third cut fails.
    const Split_Case cases[] = {
        {"A xx'B yy'C zzz'D", {"A", "'B", "'C", "'D"}, 0},
        {"xx'_yy'_zzz'", {"", "'_", "'_", "'"}, 0},
        {"  Meter xx' Floor yy' Room zzz' Energy  ", {"Meter", "' Floor", "' Room", "' Energy"}, 0},
        {"Meter yy' zzz'", {}, 1},
        {"xx' zzz'", {}, 2},
        {"yy' xx' zzz'", {}, 2},  // the markers only count in their order
        {"xx' yy' zz'", {}, 3},
    };
    for (const Split_Case& c : cases) {
        SCOPED_TRACE(c.Pattern);
        const Name_Split s = Split_Object_Name(c.Pattern);
        EXPECT_EQ(s.Failed_Split, c.Failed_Split);
        // The condition on Failed_Split keeps the null pieces of a failing case from being
        // compared.
        for (int i = 0; i < 4 && c.Failed_Split == 0; ++i)
            EXPECT_EQ(s.Pieces[i], c.Pieces[i]);
    }
}

TEST(Object_Name, NumbersArePaddedAsTypedBetweenThePieces)
{
    const std::array<QString, 4> p = Split_Object_Name("A xx'B yy'C zzz'D").Pieces;
    // The first two numbers are padded to two digits and the third to three: 7, 12 and 5 give 07,
    // 12 and 005.
    EXPECT_EQ(Object_Name(p, "7", "12", "5"), "A07'B12'C005'D");
    EXPECT_EQ(Object_Name(p, "07", "12", "005"), "A07'B12'C005'D");
    // Padding never shortens, so 123 and 1000 stay whole, and an empty number becomes zeros.
    EXPECT_EQ(Object_Name(p, "123", "", "1000"), "A123'B00'C1000'D");
    EXPECT_EQ(Object_Name(Split_Object_Name("xx'_yy'_zzz'").Pieces, "1", "2", "3"), "01'_02'_003'");
}

TEST(Device_Template, WhatTheCacheHandsOutStaysValidWhileItReadsMore)
{
    Temp_Folder tmp;
    QString error;
    ASSERT_TRUE(Done(Write_Device_Template(tmp.Path(), "Meter_A.xml", Meter_A())));
    constexpr int Others = 300;  // enough readings for the cache to grow several times
    for (int k = 0; k < Others; ++k)
        ASSERT_TRUE(QFile::copy(tmp.Path("Meter_A.xml"), tmp.Path(QStringLiteral("Meter_%1.xml").arg(k))));

    Template_Cache cache(tmp.Path());
    QString why;
    // This pointer is kept across all the readings below. If the cache moved its templates while
    // growing, the last comparison would read through a dangling pointer.
    const Device_Template* first = cache.Template(QStringLiteral("Meter_A.xml"), &why);
    ASSERT_NE(first, nullptr) << why.toStdString();
    for (int k = 0; k < Others; ++k)
        ASSERT_NE(cache.Template(QStringLiteral("Meter_%1.xml").arg(k), &why), nullptr) << why.toStdString();
    EXPECT_EQ(*first, Meter_A());
}
