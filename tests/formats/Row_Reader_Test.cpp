/*
 * Pins down how typed values are taken from XML rows and keys under a description that lists the
 * permitted names. A Row_Reader is given a file name, a section and an element; Next must be
 * called before the cells of a row are read, and the first error stays and ends the reading. A
 * Key_Reader does the same for single key elements, with a function that tells whether a name is
 * known. Bad optional values give the default without an error, but a name outside the description
 * is an error in both readers.
 */
#include "formats/BACnet_BDT.h"
#include "formats/ParGen.h"
#include "formats/Row_Reader.h"

#include "shell/Xml_Read.h"
#include "support/Temp_Folder.h"

#include <QDomDocument>
#include <gtest/gtest.h>

using namespace Formats;

// Must stay in the global namespace: GoogleTest finds it through the namespace of QString, and a
// version inside the unnamed namespace would not be found that way.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

constexpr Name Test_Attributes[] = {"A", "B", "C"};
constexpr Section Test_Section{"S", Test_Attributes, 5};
// A null element name means that the rows lie directly under the root; errors then give the
// section as "(root)".
constexpr Section Root_Rows{nullptr, Test_Attributes, 5};
// No test row holds Q, so it stands for an attribute that is described but absent.
constexpr Name Guarded_Attributes[] = {"A", "B", "C", "Q"};
constexpr Section Guarded{"S", Guarded_Attributes, 1};

// The element refers to nodes of doc, so the caller keeps the document for as long as it reads.
QDomElement Root_Of(QDomDocument& doc, const char* xml)
{
    doc.setContent(QByteArray(xml));
    return doc.documentElement();
}

}  // namespace

TEST(Row_Reader, Required_Cells_Convert_Or_Name_File_Section_Row_And_Attribute)
{
    QDomDocument doc;
    // Row 1 is readable throughout, row 2 has a B that is no number, and row 3 lacks B and C. The
    // second row has another element name and must still count.
    const QDomElement root =
        Root_Of(doc, R"(<R><S><row A="$10" B=" 7" C=""/><other A="1" B="zz"/><row A="3"/></S></R>)");
    struct Case {
        int Row;
        const char* Attribute;
        Cell_Error::Kind What;
        const char* Message;
    };
    const Case cases[] = {
        {2, "B", Cell_Error::Not_A_Number, "t.xml: section S, row 2: attribute B is not a number (\"zz\")"},
        {3, "B", Cell_Error::Missing, "t.xml: section S, row 3: attribute B is missing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Row);
        // Each case needs a new reader, because an error cannot be left behind by moving on.
        Row_Reader rows("t.xml", Test_Section, root.firstChildElement("S"));
        EXPECT_EQ(rows.Count(), 3);
        ASSERT_TRUE(rows.Next());
        // A leading $ marks hexadecimal, so "$10" is 16; the blank before the 7 in the next cell
        // is ignored.
        EXPECT_EQ(rows.Int("A"), 16);
        EXPECT_EQ(rows.Int("B"), 7);
        EXPECT_EQ(rows.Text("C"), QString(""));
        // With true as second argument an empty cell reads as 0 and is no error.
        EXPECT_EQ(rows.Int_Or_Blank("C", true), 0);
        EXPECT_FALSE(rows.Failed());
        // Row numbers start at 1, so a case for row 3 moves on twice. The assertion also keeps the
        // loop from running forever if Next fails.
        while (rows.Number() < c.Row)
            ASSERT_TRUE(rows.Next());  // the rows whatever their element names
        EXPECT_EQ(rows.Int(QLatin1String(c.Attribute)), std::nullopt);
        ASSERT_TRUE(rows.Error());
        EXPECT_EQ(rows.Error()->What, c.What);
        EXPECT_EQ(rows.Error()->Row, c.Row);
        EXPECT_EQ(rows.Error()->Section, "S");
        EXPECT_EQ(rows.Error()->Attribute, c.Attribute);
        EXPECT_EQ(rows.Error()->Message(), c.Message);
        // The first failure stays, and the reading stops there.
        EXPECT_EQ(rows.Int("A"), std::nullopt);
        EXPECT_EQ(rows.Error()->Attribute, c.Attribute);
        // In the first case row 3 is still unread, yet the error at row 2 ends the walk.
        EXPECT_FALSE(rows.Next());
    }
}

TEST(Row_Reader, Optional_Cells_Tell_Missing_From_Empty)
{
    QDomDocument doc;
    const QDomElement root = Root_Of(doc, R"(<R><row A="" B="x"/></R>)");
    Row_Reader rows("t.xml", Root_Rows, root);
    ASSERT_TRUE(rows.Next());
    EXPECT_EQ(rows.Cell("A"), QString(""));
    EXPECT_EQ(rows.Cell("C"), std::nullopt);
    EXPECT_EQ(rows.Text_Or("C", "d"), "d");
    // Int_Or takes the default for text that is no number and records nothing, so the reader is
    // still usable for the next call.
    EXPECT_EQ(rows.Int_Or("B", 4), 4);
    EXPECT_EQ(rows.Int_Or_Blank("B", true), std::nullopt);  // not blank, and no number
    EXPECT_EQ(rows.Error()->Section, "(root)");
    EXPECT_FALSE(rows.Next());

    // A null element, as for a section that is not there, counts as no rows.
    Row_Reader none("t.xml", Root_Rows, QDomElement());
    EXPECT_EQ(none.Count(), 0);
    EXPECT_FALSE(none.Next());
}

// A reader that asks for a name its file does not describe is refused, even
// where the cell is optional and the row happens to hold it.
TEST(Row_Reader, A_Name_The_Description_Does_Not_Hold_Is_Refused)
{
    QDomDocument doc;
    const QDomElement root = Root_Of(doc, R"(<BACnet_BDT><row Enable="Y" IP_Adress="10.0.0.1"/></BACnet_BDT>)");
    // The first pass asks for the name as a required cell, the second as an optional one.
    for (int optional = 0; optional < 2; ++optional) {
        Row_Reader rows("BACnet_BDT.xml", BACnet_BDT::Rows, root);
        ASSERT_TRUE(rows.Next());
        EXPECT_EQ(rows.Text_Or(BACnet_BDT::Enable, {}), "Y");
        if (optional)
            EXPECT_EQ(rows.Text_Or("IP_Adress", "none"), "none");
        else
            EXPECT_EQ(rows.Text("IP_Adress"), std::nullopt);
        ASSERT_TRUE(rows.Error());
        EXPECT_EQ(rows.Error()->What, Cell_Error::Not_Described);
        EXPECT_TRUE(rows.Error()->Message().contains("IP_Adress")) << rows.Error()->Message().toStdString();
    }
}

TEST(Key_Reader, Keys_Fall_Back_When_Missing_And_A_Foreign_Key_Is_Kept_As_Error)
{
    QDomDocument doc;
    const QDomElement root =
        Root_Of(doc, "<Par_Gen><BACnet_PORT>x</BACnet_PORT><BACnet_IP1>10</BACnet_IP1><BACnet_DEV_IDE/></Par_Gen>");
    const Key_Reader keys("ParGen.xml", &ParGen::Holds, root);
    // The value "x" is no number, so the default applies without an error.
    EXPECT_EQ(keys.Int_Or(ParGen::BACnet_PORT, 47808), 47808);
    // The key is put together from group, address kind and octet number, here BACnet_IP1; the
    // stored 10 wins over the default 192.
    EXPECT_EQ(keys.Int_Or(ParGen::Octet_Key(ParGen::BACnet, ParGen::Address_Kind::IP, 1), 192), 10);
    EXPECT_EQ(keys.Text(ParGen::BACnet_DEV_IDE), QString(""));
    EXPECT_EQ(keys.Text(ParGen::BACnet_Type), std::nullopt);
    EXPECT_FALSE(keys.Error());

    // The unknown name still returns its default, so a caller notices the mistake only by asking
    // for Error().
    EXPECT_EQ(keys.Int_Or("BACnet_PORTS", 5), 5);
    ASSERT_TRUE(keys.Error());
    EXPECT_EQ(keys.Error()->Attribute, "BACnet_PORTS");
    EXPECT_TRUE(keys.Error()->Message().contains("ParGen.xml"));

    const Key_Reader no_file("ParGen.xml", &ParGen::Holds, QDomElement());
    EXPECT_EQ(no_file.Int_Or(ParGen::BACnet_Type, 3), 3);
}

TEST(ParGen_Description, Address_Groups_Spell_Out_Their_Octets_And_Gateway_Flag)
{
    QStringList keys = ParGen::Keys();
    // removeDuplicates returns how many entries it took out, so 0 means that each key is listed
    // once.
    EXPECT_EQ(keys.removeDuplicates(), 0);
    for (const char* k : {"BACnet_IP1", "BACnet_SM4", "BACnet_GAT2", "BACnet_EN_GAT", "SNMP_Agent_GAT4", "Eth2_EN_GAT",
                          "PROFINET_IP3", "BACnet_Type"})
        EXPECT_TRUE(ParGen::Holds(QString::fromLatin1(k))) << k;
    // Octets run from 1 to 4, upper and lower case count as different, and the empty name is not a
    // key.
    for (const char* k : {"BACnet_IP0", "BACnet_IP5", "bacnet_type", ""})
        EXPECT_FALSE(ParGen::Holds(QString::fromLatin1(k))) << k;
}

TEST(Row_Reader, Guarded_And_Required_Attributes_Of_A_Loaded_File)
{
    Temp_Folder tmp;
    const Xml_Load load = Load_Xml_File(tmp.Write("t.xml", "<R><S><Row A=\"\" B=\"$10\" C=\"zz\"/></S></R>"));
    Row_Reader guarded("t.xml", Guarded, Child(load.Root, "S"));
    ASSERT_TRUE(guarded.Next());
    EXPECT_EQ(guarded.Cell("A"), QString(""));
    EXPECT_EQ(guarded.Cell("Q"), std::nullopt);
    EXPECT_EQ(guarded.Int_Or("B", 0), 16);
    EXPECT_EQ(guarded.Int_Or("C", 7), 7);
    EXPECT_FALSE(guarded.Failed());

    // A second reader starts again at the first row, now with the required calls.
    Row_Reader req("t.xml", Guarded, Child(load.Root, "S"));
    ASSERT_TRUE(req.Next());
    EXPECT_EQ(req.Int("B"), 16);
    EXPECT_FALSE(req.Failed());
    EXPECT_EQ(req.Int("C"), std::nullopt);
    ASSERT_TRUE(req.Error());
    const QString error = req.Error()->Message();
    EXPECT_TRUE(error.contains("t.xml") && error.contains("row 1") && error.contains("C"));
}
