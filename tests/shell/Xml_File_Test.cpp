/*
 * Tests the XML writer and loader with real files in temporary folders: order, escapes and blanks
 * on the way out and back, the version comment behind the root, and the limits on nodes and depth.
 * A write reports its success or failure through the Outcome of Commit or Save_Dom_Document, and
 * the failure tests check that the old file is unchanged and that the error names it. A load
 * returns a result kind, an error text and the document with its root. The key helpers then read
 * values from the root with a default for what is missing.
 */
#include "shell/Editions.h"
#include "shell/Program_State.h"
#include "shell/Xml_Read.h"
#include "shell/Xml_Write.h"
#include "support/Done.h"
#include "support/Failing_Save_File.h"
#include "support/Scripted_Prompts.h"
#include "support/Temp_Folder.h"
#include "support/Xml_Lint.h"

#include <QDir>
#include <QElapsedTimer>
#include <gtest/gtest.h>

namespace {
// Writes the same elements for each product type, so that files of two types differ in the version
// comment alone. ASSERT_TRUE returns from this function only: a failed commit fails the test, but
// the caller goes on.
void Write_ParGen_Like(const QString& path, int product_type)
{
    Xml_Writer w(path, "Par_Gen", Firmware_Version(product_type));
    w.Text_Element("BACnet_Type", "0");
    w.Text_Element("BACnet_NAME_STA", "Plant & <Hall>");
    w.Text_Element("BACnet_PORT", "47808");
    QString error;
    ASSERT_TRUE(Done(w.Commit()));
}
}  // namespace

TEST(Xml_File, WriterKeepsOrderAndEndsWithVersionComment)
{
    Reset_State(0);
    Temp_Folder tmp;
    Xml_Writer w(tmp.Path("ParGen.xml"), "Root", Firmware_Version(0));
    w.Text_Element("B_Key", "2");
    w.Start("Row");
    // Z is written before A, so attributes sorted by name would fail the order check below.
    w.Attribute("Z", "1");
    w.Attribute("A", "x&y");
    w.End();
    QString error;
    ASSERT_TRUE(Done(w.Commit()));
    const QByteArray text = tmp.Read("ParGen.xml");
    EXPECT_TRUE(text.startsWith("<Root>")) << text.constData();
    // The comment is the last thing in the file, behind the end of the root, apart from white
    // space.
    EXPECT_TRUE(text.trimmed().endsWith("<!--SW_VERSION = 1.805-->")) << text.constData();
    EXPECT_LT(text.indexOf("Z=\"1\""), text.indexOf("A=\"x&amp;y\""));
}

TEST(Xml_File, FailedWriteIsReportedWithTheFileName)
{
    Temp_Folder tmp;
    // A plain file stands where the path needs a folder. The write therefore fails whatever rights
    // the user has, which a read-only folder would not ensure.
    tmp.Write("not_a_folder", "x");
    const QString path = tmp.Path("not_a_folder/Arvento.xml");
    Xml_Writer w(path, "New", Xml_Writer::No_Version_Comment);
    const Outcome written = w.Commit();
    EXPECT_FALSE(written.Ok());
    EXPECT_TRUE(written.Text.contains(path));
    EXPECT_EQ(tmp.Read("not_a_folder"), "x");
}

TEST(Xml_File, RootIsTheDocumentElement)
{
    Temp_Folder tmp;
    // A declaration and a comment stand before the root, so taking the first node of the document
    // for the root would find no K.
    const QString path = tmp.Write("a.xml", "<?xml version=\"1.0\"?>\n<!-- by hand -->\n<R><K>5</K></R>");
    const Xml_Load load = Load_Xml_File(path);
    ASSERT_TRUE(load.Ok());
    EXPECT_EQ(Key_Int(load.Root, "K", -1), 5);
    EXPECT_EQ(Key_Int(load.Root, "Missing", -1), -1);
}

TEST(Xml_File, MissingAndDamagedFiles)
{
    Temp_Folder tmp;
    // A file that is not there has a result of its own, so callers can tell it from one that
    // cannot be parsed.
    EXPECT_EQ(Load_Xml_File(tmp.Path("none.xml")).Result, Xml_Load::Missing);
    const Xml_Load bad = Load_Xml_File(tmp.Write("bad.xml", "<R><K>"));
    EXPECT_EQ(bad.Result, Xml_Load::Damaged);
    EXPECT_TRUE(bad.Error.contains("bad.xml"));
}

TEST(Xml_File, ParGenLikeFileIsWellFormedStableAndCarriesTheTypesVersion)
{
    // The converter firmware of each edition, the text of its project files' comment.
    const struct {
        int Product_Type;
        const char* Version;
    } versions[] = {
        {0, "1.805"},    {1, "1.614"},    {2, "1.301"},  {3, "1.703"},    {4, "1.104"},    {6, "1.204"},
        {7, "1.201"},    {8, "1.002"},    {9, "1.305"},  {10, "1.000"},   {11, "1.001"},   {12, "1.004"},
        {13, "1.000"},   {14, "1.000"},   {15, "1.000"}, {16, "1.012"},   {17, "1.303"},   {18, "1.004"},
        {19, "1.207"},   {20, "2.001"},   {21, "1.007"}, {1001, "1.102"}, {1002, "1.001"}, {1003, "1.001"},
        {2016, "1.012"}, {3000, "1.003"},
    };
    Temp_Folder tmp;
    for (const auto& v : versions) {
        SCOPED_TRACE(v.Product_Type);
        // A file for each type, so that the second write below replaces a file of the same type.
        const QString path = tmp.Path(QStringLiteral("ParGen_%1.xml").arg(v.Product_Type));
        Write_ParGen_Like(path, v.Product_Type);
        const QByteArray first = tmp.Read(QFileInfo(path).fileName());
        EXPECT_TRUE(first.startsWith("<Par_Gen>")) << first.constData();
        EXPECT_TRUE(first.trimmed().endsWith(QByteArray("<!--SW_VERSION = ") + v.Version + "-->"));
        // Writing again over the existing file must give the same bytes, so nothing in the content
        // may depend on the time or on the earlier file.
        Write_ParGen_Like(path, v.Product_Type);
        EXPECT_EQ(tmp.Read(QFileInfo(path).fileName()), first);
        // The type changes nothing but the version in the comment, so one type is enough for the
        // outside checker.
        if (v.Product_Type == 0) {
            EXPECT_TRUE(Xmllint_Accepts(path));
        }
    }
    EXPECT_EQ(Key_Text(Load_Xml_File(tmp.Path("ParGen_0.xml")).Root, "BACnet_NAME_STA", ""), "Plant & <Hall>");
}

TEST(Xml_File, BlanksAndLineEndsSurviveASaveAndALoad)
{
    Reset_State(0);
    Temp_Folder tmp;
    // These are values an XML parser changes when they stand raw in the file: in an attribute a
    // tab or line end becomes a blank, and in a text CR LF becomes LF. They come back unchanged
    // when the writer puts them out as character references.
    const QString values[] = {" ", "  two  ", "\t", "a\r\nb", "\r", "", "x"};
    {
        Xml_Writer w(tmp.Path("t.xml"), "R", Firmware_Version(0));
        w.Start("S");
        for (const QString& v : values) {
            w.Start("Row");
            w.Attribute("A", v);
            w.End();
        }
        // Ends the section S, so that the K elements below become children of the root.
        w.End();
        for (int i = 0; i < int(std::size(values)); ++i)
            w.Text_Element(QStringLiteral("K%1").arg(i), values[i]);
        ASSERT_TRUE(Done(w.Commit()));
    }
    const Xml_Load load = Load_Xml_File(tmp.Path("t.xml"));
    ASSERT_TRUE(load.Ok()) << load.Error.toStdString();
    const QList<QDomElement> rows = Child_Elements(Child(load.Root, "S"));
    ASSERT_EQ(rows.size(), qsizetype(std::size(values)));
    for (int i = 0; i < int(std::size(values)); ++i) {
        // The default is a question mark, so a lost value can be told from one that is there but
        // empty.
        EXPECT_EQ(rows[i].attribute("A", "?"), values[i]) << i;
        EXPECT_EQ(Key_Text(load.Root, QStringLiteral("K%1").arg(i), "?"), values[i]) << i;
    }
}

TEST(Xml_File, FailingWriteKeepsTheOldFileAndTellsTheUser)
{
    Reset_State(0);
    Temp_Folder tmp;
    const QString path = tmp.Write("ParGen.xml", "<Par_Gen><K>old</K></Par_Gen>");
    const QByteArray old = tmp.Read("ParGen.xml");
    for (qint64 budget : {qint64(0), qint64(40)}) {
        SCOPED_TRACE(budget);
        // The 50 elements below make a text far longer than either budget, so the space runs out
        // before the document is complete.
        Xml_Writer w(std::make_unique<Failing_Save_File>(path, budget), "Par_Gen", Firmware_Version(0));
        for (int i = 0; i < 50; ++i)
            w.Text_Element(QStringLiteral("Key_%1").arg(i), "value");
        const Outcome written = w.Commit();
        const QString& error = written.Text;
        EXPECT_FALSE(written.Ok());
        EXPECT_TRUE(error.contains(path));
        EXPECT_TRUE(error.contains("No space left")) << error.toStdString();
        EXPECT_EQ(tmp.Read("ParGen.xml"), old);
        // The old file is the only one in the folder, so the failed write has left no temporary
        // file beside it.
        EXPECT_EQ(QDir(tmp.Path()).entryList(QDir::Files), QStringList{"ParGen.xml"});
    }

    Xml_Writer bad(path, "Par_Gen", Firmware_Version(0));
    // U+0001 is not allowed in XML 1.0, not even as a character reference, so the document cannot
    // be written. The error names the element that holds the value.
    bad.Text_Element("BACnet_NAME_STA", QString("a") + QChar(1));
    const Outcome bad_written = bad.Commit();
    const QString& bad_error = bad_written.Text;
    EXPECT_FALSE(bad_written.Ok());
    EXPECT_TRUE(bad_error.contains("BACnet_NAME_STA")) << bad_error.toStdString();
    EXPECT_EQ(tmp.Read("ParGen.xml"), old);

    // Saving a loaded document has to keep the same promise. The text is longer than 10
    // characters, so this write fails as well.
    Failing_Save_File f(path, 10);
    const Xml_Load load = Load_Xml_File(path);
    const Outcome saved = Save_Dom_Document(load.Document, f);
    EXPECT_FALSE(saved.Ok());
    EXPECT_TRUE(saved.Text.contains(path));
    EXPECT_EQ(tmp.Read("ParGen.xml"), old);
}

TEST(Xml_File, DocumentEditedInPlaceKeepsItsCommentAndValues)
{
    Temp_Folder tmp;
    // A holds a single blank, which a parser that drops blank texts would lose. The comment stands
    // outside the root, so it is kept only if the whole document is saved and not just the root.
    const QString path =
        tmp.Write("ParGen.xml", "<Par_Gen>\n  <A> </A>\n  <B>2</B>\n</Par_Gen>\n<!--SW_VERSION = 1.001-->\n");
    Xml_Load load = Load_Xml_File(path);
    ASSERT_TRUE(load.Ok());
    // Nodes are created through the loaded document, and they become part of the tree only when
    // they are appended.
    QDomElement nb = load.Document.createElement("PROFINET_NB_OUT");
    nb.appendChild(load.Document.createTextNode("12"));
    load.Root.appendChild(nb);
    QString error;
    ASSERT_TRUE(Done(Save_Dom_Document(load.Document, path)));
    const QByteArray text = tmp.Read("ParGen.xml");
    EXPECT_TRUE(text.startsWith("<Par_Gen>")) << text.constData();
    EXPECT_TRUE(text.trimmed().endsWith("<!--SW_VERSION = 1.001-->")) << text.constData();
    const Xml_Load again = Load_Xml_File(path);
    EXPECT_EQ(Key_Text(again.Root, "A", "?"), " ");
    EXPECT_EQ(Key_Int(again.Root, "B", -1), 2);
    EXPECT_EQ(Key_Int(again.Root, "PROFINET_NB_OUT", -1), 12);
}

TEST(Xml_File, OnlyTheRootByteOrderMarkAndEmptyFiles)
{
    Temp_Folder tmp;
    const Xml_Load bare = Load_Xml_File(tmp.Write("bare.xml", "<Par_Gen/>"));
    ASSERT_TRUE(bare.Ok());
    EXPECT_EQ(Key_Int(bare.Root, "BACnet_Type", 7), 7);
    // The section does not exist. What Child returns for it can still be passed on, and it gives
    // an empty list.
    EXPECT_TRUE(Child_Elements(Child(bare.Root, "BACnet_in_Read")).isEmpty());

    // The text begins with the three bytes of the UTF-8 byte order mark, which must not count as
    // content before the root.
    const Xml_Load bom = Load_Xml_File(tmp.Write("bom.xml", "\xEF\xBB\xBF<R><K>3</K></R>"));
    ASSERT_TRUE(bom.Ok()) << bom.Error.toStdString();
    EXPECT_EQ(Key_Int(bom.Root, "K", -1), 3);

    // The file exists but has no root, so it is Damaged and not Missing.
    EXPECT_EQ(Load_Xml_File(tmp.Write("empty.xml", "")).Result, Xml_Load::Damaged);
    // XML allows one root element, so the second one makes the file damaged although both are
    // complete.
    const Xml_Load trailing = Load_Xml_File(tmp.Write("two.xml", "<R/><S/>"));
    EXPECT_EQ(trailing.Result, Xml_Load::Damaged);
    EXPECT_TRUE(trailing.Error.contains("two.xml"));
}

// Every node counts towards the limit, whatever its kind: a file of nothing
// but comments, texts, CDATA sections or processing instructions is refused
// at once as a file of elements is, naming the file.
TEST(Xml_File, TheNodeLimitHoldsForEveryKindOfNode)
{
    Temp_Folder tmp;
    const struct {
        const char* Kind;
        QByteArray Unit;  // one node (texts apart by an element: two)
        // How many nodes one Unit adds, which sets how often it is repeated.
        int Nodes;
    } shapes[] = {
        {"comments", "<!--c-->", 1},
        {"texts", "<a>t</a>", 2},
        {"CDATA", "<a><![CDATA[x]]></a>", 2},
        {"processing instructions", "<?p x?>", 1},
    };
    // With the limit of 250000, a unit of two nodes is repeated 249999 / 2 = 124999 times, which
    // makes 249999 nodes with the root and must load.
    for (const auto& s : shapes) {
        SCOPED_TRACE(s.Kind);
        // At the limit (the root and its content), then far past it.
        const Xml_Load at =
            Load_Xml_File(tmp.Write("at.xml", "<R>" + s.Unit.repeated((Max_Xml_Nodes - 1) / s.Nodes) + "</R>"));
        EXPECT_TRUE(at.Ok()) << at.Error.toStdString();
        // About twice the limit: a unit of two nodes is repeated 2 * 250000 / 2 = 250000 times and
        // gives 500000 nodes.
        const QString path = tmp.Write("many.xml", "<R>" + s.Unit.repeated(2 * Max_Xml_Nodes / s.Nodes) + "</R>");
        QElapsedTimer clock;
        clock.start();
        const Xml_Load many = Load_Xml_File(path);
        // Well under a second in a release build (bench_table_load); the
        // sanitizers take some times longer.
        EXPECT_LT(clock.elapsed(), 5000);
        EXPECT_FALSE(many.Ok());
        EXPECT_TRUE(many.Error.contains("many.xml") && many.Error.contains("more than 250000 nodes"))
            << many.Error.toStdString();
    }
}

// A file that is not well-formed is named with the place the reading stopped.
TEST(Xml_File, ACutFileNamesTheRowWhereTheReadingStopped)
{
    Temp_Folder tmp;
    // The second row is still open when the text ends, so it is the one named. Rows are counted
    // from 1.
    const Xml_Load cut = Load_Xml_File(tmp.Write("cut.xml", "<T><S><row A=\"1\"/><row A=\"2\"><x>"));
    ASSERT_FALSE(cut.Ok());
    EXPECT_TRUE(cut.Error.contains("cut.xml, line 1") && cut.Error.contains("section S, row 2"))
        << cut.Error.toStdString();
    // The rows stand right under the root here, so there is no section to name, and the message
    // gives the element's name and its number instead.
    const Xml_Load under_root = Load_Xml_File(tmp.Write("cut.xml", "<T><row A=\"1\"/><row A=\"2\"><x"));
    EXPECT_TRUE(under_root.Error.contains("element row, number 2 under the root")) << under_root.Error.toStdString();
    // The tag of the third row is cut off, so that row does not count yet and the message points
    // behind the last complete one.
    const Xml_Load in_a_tag = Load_Xml_File(tmp.Write("cut.xml", "<T><S><row A=\"1\"/><row A=\"2\"/><row A="));
    EXPECT_TRUE(in_a_tag.Error.contains("section S, after row 2")) << in_a_tag.Error.toStdString();
}

TEST(Xml_File, NestingAndNodeLimitsHoldAtTheirBoundary)
{
    Temp_Folder tmp;
    // Elements nested one in the other, with the outermost counted as the first level.
    const auto nested = [](int depth) {
        return QByteArray("<a>").repeated(depth) + QByteArray("</a>").repeated(depth);
    };
    // Root and one section, then rows of one attribute: two nodes each.
    const auto rows = [](int nodes) {
        // For 250000 nodes this makes 249998 / 2 = 124999 rows. The number should be even, since
        // the division drops a remainder.
        return "<R><S>" + QByteArray("<r A=\"1\"/>").repeated((nodes - 2) / 2) + "</S></R>";
    };
    // A row adds two nodes, so the limit plus 2 is the smallest step past it that this shape can
    // take.
    const struct {
        QByteArray Text;
        bool Loads;
    } cases[] = {
        {nested(Max_Xml_Depth), true},
        {nested(Max_Xml_Depth + 1), false},
        {rows(Max_Xml_Nodes), true},
        {rows(Max_Xml_Nodes + 2), false},
    };
    for (const auto& c : cases) {
        const Xml_Load load = Load_Xml_File(tmp.Write("t.xml", c.Text));
        EXPECT_EQ(load.Ok(), c.Loads) << load.Error.toStdString();
        if (!c.Loads) {
            EXPECT_TRUE(load.Error.contains("t.xml, line 1")) << load.Error.toStdString();
        }
    }
}
