#include "shell/Program_State.h"
#include "shell/Xml_Read.h"
#include "shell/Xml_Write.h"
#include "support/Temp_Folder.h"

#include <gtest/gtest.h>

TEST(Xml_File, WriterKeepsOrderAndEndsWithVersionComment)
{
    Reset_State(0);
    Temp_Folder tmp;
    Xml_Writer w(tmp.Path("ParGen.xml"), "Root", Xml_Writer::Version_Comment);
    w.Text_Element("B_Key", "2");
    w.Start("Row");
    w.Attribute("Z", "1");
    w.Attribute("A", "x&y");
    w.End();
    QString error;
    ASSERT_TRUE(w.Commit(&error)) << error.toStdString();
    const QByteArray text = tmp.Read("ParGen.xml");
    EXPECT_TRUE(text.startsWith("<Root>")) << text.constData();
    EXPECT_TRUE(text.trimmed().endsWith("<!--SW_VERSION = 1.805-->")) << text.constData();
    EXPECT_LT(text.indexOf("Z=\"1\""), text.indexOf("A=\"x&amp;y\""));
}

TEST(Xml_File, FailedWriteIsReportedWithTheFileName)
{
    Temp_Folder tmp;
    tmp.Write("not_a_folder", "x");
    const QString path = tmp.Path("not_a_folder/Arvento.xml");
    Xml_Writer w(path, "New", Xml_Writer::No_Version_Comment);
    QString error;
    EXPECT_FALSE(w.Commit(&error));
    EXPECT_TRUE(error.contains(path));
    EXPECT_EQ(tmp.Read("not_a_folder"), "x");
}

TEST(Xml_File, RootIsTheDocumentElement)
{
    Temp_Folder tmp;
    const QString path = tmp.Write("a.xml", "<?xml version=\"1.0\"?>\n<!-- by hand -->\n<R><K>5</K></R>");
    const Xml_Load load = Load_Xml_File(path);
    ASSERT_TRUE(load.Ok());
    EXPECT_EQ(Key_Int(load.Root, "K", -1), 5);
    EXPECT_EQ(Key_Int(load.Root, "Missing", -1), -1);
}

TEST(Xml_File, MissingAndDamagedFiles)
{
    Temp_Folder tmp;
    EXPECT_EQ(Load_Xml_File(tmp.Path("none.xml")).Result, Xml_Load::Missing);
    const Xml_Load bad = Load_Xml_File(tmp.Write("bad.xml", "<R><K>"));
    EXPECT_EQ(bad.Result, Xml_Load::Damaged);
    EXPECT_TRUE(bad.Error.contains("bad.xml"));
}

TEST(Xml_File, GuardedAndRequiredAttributes)
{
    Temp_Folder tmp;
    const Xml_Load load = Load_Xml_File(tmp.Write("t.xml", "<R><S><Row A=\"\" B=\"$10\" C=\"zz\"/></S></R>"));
    const QDomElement row = Child_Elements(Child(load.Root, "S")).at(0);
    EXPECT_EQ(Attribute(row, "A"), QString(""));
    EXPECT_EQ(Attribute(row, "Q"), std::nullopt);
    EXPECT_EQ(Attr_Int(row, "B", 0), 16);
    EXPECT_EQ(Attr_Int(row, "C", 7), 7);

    Required_Reader req{"t.xml", "S", {}};
    EXPECT_EQ(req.Int(row, 1, "B"), 16);
    EXPECT_FALSE(req.Failed());
    EXPECT_EQ(req.Int(row, 1, "C"), std::nullopt);
    EXPECT_TRUE(req.Error.contains("t.xml") && req.Error.contains("row 1") && req.Error.contains("C"));
}
