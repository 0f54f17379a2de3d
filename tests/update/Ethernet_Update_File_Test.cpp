/*
 * Checks the parameter file for the Ethernet updater from input to XML on disk.
 * Compile_XML_Parameter turns an input into parameters or an error text, and Save_Ethernet_Update
 * writes those to a path. The golden cases compare the whole file byte for byte, other tests parse
 * it back and look at single elements, and some stop at the compiled parameters. Files are written
 * to temporary folders, so the tests share no output.
 */
#include "Updater_Test_Input.h"
#include "shell/Xml_Read.h"
#include "support/Done.h"
#include "support/Fixture_File.h"
#include "support/Temp_Folder.h"
#include "support/Xml_Lint.h"
#include "update/Ethernet_Update_File.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {
const QString& Master = Test_Master;
const QString& Project = Test_Project;

// The default arguments ask for all four steps and BACnet type 0. In the step list the first flag
// is the firmware and the third the configuration, so {false, true, false, true} leaves out just
// those two.
Ethernet_Update_Input Input(int type, Update_Steps steps = {}, int bacnet_type = 0)
{
    return Test_Input(type, steps, bacnet_type);
}

QString Written(const Ethernet_Update_Input& in, const Temp_Folder& dir)
{
    QString error;
    const std::optional<Ethernet_Update_Params> p = Compile_XML_Parameter(in, &error);
    // ASSERT cannot be used in a function that returns a value, so a failed compile is only
    // recorded here. The p && below then keeps the empty optional from being dereferenced, and the
    // path is returned even though no file was saved.
    EXPECT_TRUE(p) << error.toStdString();
    const QString path = dir.Path(QStringLiteral("Ethernet_Update.xml"));
    EXPECT_TRUE(p && Done(Save_Ethernet_Update(*p, path)));
    return path;
}

struct Golden_Case {
    const char* Fixture;
    Ethernet_Update_Input In;
};

void PrintTo(const Golden_Case& c, std::ostream* out) { *out << c.Fixture; }

class Golden : public ::testing::TestWithParam<Golden_Case> { };

TEST_P(Golden, File_Matches_Byte_For_Byte_And_Is_Well_Formed)
{
    Temp_Folder dir;
    const QString path = Written(GetParam().In, dir);
    const QByteArray expected =
        Fixture_File(QStringLiteral("ethernet_update/") + QString::fromLatin1(GetParam().Fixture));
    // An empty fixture would match an empty output, so the test stops here before comparing.
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_EQ(dir.Read(QStringLiteral("Ethernet_Update.xml")).toStdString(), expected.toStdString());
    EXPECT_TRUE(Xmllint_Accepts(path));
}

// Takes the input by value, so the change stays in the returned copy and the call can be nested
// inside the case table.
Ethernet_Update_Input With_Address(Ethernet_Update_Input in, const char* address)
{
    in.Device_Address = QString::fromLatin1(address);
    return in;
}

Ethernet_Update_Input With_Device_List(Ethernet_Update_Input in)
{
    // ARVENTO_FIXTURE_DIR must expand to a string literal, because it is joined with the file name
    // at compile time.
    in.File_Device_List = QStringLiteral(ARVENTO_FIXTURE_DIR "/M_Bus_Custom_BR_Type2.xml");
    return in;
}

INSTANTIATE_TEST_SUITE_P(
    Product_Types, Golden,
    ::testing::Values(Golden_Case{"Type_0_All_Steps.xml", Input(0)},
                      Golden_Case{"Type_3000_Configuration_MSTP.xml",
                                  With_Address(Input(3000, {false, true, true, false}, 1), "10.0.0.7")},
                      Golden_Case{"Type_1_All_Steps.xml", Input(1)},
                      Golden_Case{"Type_11_MSTP.xml", Input(11, {true, false, true, true}, 1)},
                      Golden_Case{"Type_16_Configuration.xml", Input(16, {false, false, true, true})},
                      Golden_Case{"Type_21_All_Steps.xml", Input(21)},
                      Golden_Case{"Type_1001_All_Steps.xml", With_Device_List(Input(1001))}),
    [](const auto& info) {
        // GoogleTest allows only letters, digits and underscores in case names, so the four
        // characters of ".xml" are cut off: Type_21_All_Steps.xml becomes Type_21_All_Steps. Two
        // cases with the same fixture would clash.
        std::string name = info.param.Fixture;
        return name.substr(0, name.size() - 4);
    });

QDomElement Root_Of(const QString& path)
{
    static Xml_Load load;  // keeps the document alive for the returned element
    // Replaces the document held from the previous call, so finish with an earlier root before
    // asking for the next one.
    load = Load_Xml_File(path);
    return load.Root;
}

TEST(Ethernet_Update_File, Neither_Firmware_Nor_Configuration_Leaves_Empty_Step_Lists)
{
    Temp_Folder dir;
    const QDomElement root = Root_Of(Written(Input(0, {false, true, false, true}), dir));
    const QDomElement ops = Child(root, QStringLiteral("Operations"));
    // A null element would also have no children, so this tells an Operations element that is
    // present but empty from one that is absent.
    ASSERT_FALSE(ops.isNull());
    EXPECT_TRUE(Child_Elements(ops).isEmpty());
    const QDomElement esp = Child(Child(root, QStringLiteral("ESP32")), QStringLiteral("Operations"));
    ASSERT_FALSE(esp.isNull());
    EXPECT_TRUE(Child_Elements(esp).isEmpty());
    // The protections do not depend on the chosen steps: both stay although firmware and
    // configuration are off.
    EXPECT_EQ(Child_Elements(Child(root, QStringLiteral("Protections"))).size(), 2);
}

// The header rows that differ by product type.
TEST(Ethernet_Update_File, Header_By_Product_Type)
{
    struct Row {
        int Type;
        const char* Title;
        const char* Boot_Port_Sec;  // nullptr: absent
        const char* Address_Protection;
        const char* Address_Protection_Sec;
        int Protections;
        bool ESP32;
    };
    const Row rows[] = {
        {3, "www.arvento.example - CF94213 Ethernet Update", "2007", "0x78000", "0x07800", 2, true},
        {2016, "PX-DV-RM2-LN Ethernet Update", "2007", "0x78000", nullptr, 1, false},
        {20, "www.arvento.example - CFQBR001 Ethernet Update", "2007", "0x50000", nullptr, 1, false},
        {1003, "www.arvento.example - CF94235 Ethernet Update", "2007", "0x50000", nullptr, 1, false},
        {5, "www.arvento.example - Ethernet Update", "2007", "0x78000", nullptr, 0, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Type);
        Temp_Folder dir;
        const QDomElement root = Root_Of(Written(Input(r.Type), dir));
        EXPECT_EQ(Key_Text(root, QStringLiteral("Title"), {}), QString::fromLatin1(r.Title));
        EXPECT_EQ(Key_Text(root, QStringLiteral("Boot_Port"), {}), QStringLiteral("2008"));
        // The word "absent" is the fallback for a key that is not in the file, and nullptr in the
        // row maps to the same word. A missing key therefore matches nullptr, while a key that is
        // present but empty does not.
        EXPECT_EQ(Key_Text(root, QStringLiteral("Boot_Port_Sec"), QStringLiteral("absent")),
                  QString::fromLatin1(r.Boot_Port_Sec ? r.Boot_Port_Sec : "absent"));
        EXPECT_EQ(Key_Text(root, QStringLiteral("Address_Protection"), {}), QString::fromLatin1(r.Address_Protection));
        EXPECT_EQ(Key_Text(root, QStringLiteral("Address_Protection_Sec"), QStringLiteral("absent")),
                  QString::fromLatin1(r.Address_Protection_Sec ? r.Address_Protection_Sec : "absent"));
        EXPECT_EQ(Child_Elements(Child(root, QStringLiteral("Protections"))).size(), r.Protections);
        EXPECT_EQ(!Child(root, QStringLiteral("ESP32")).isNull(), r.ESP32);
    }
    // 20 names one identifier code, and it is empty.
    Temp_Folder dir;
    const QDomElement root = Root_Of(Written(Input(20), dir));
    // The fallback "x" would show up if the Protection element were missing, so an empty result
    // proves it is there with no text.
    EXPECT_EQ(Key_Text(Child(root, QStringLiteral("Protections")), QStringLiteral("Protection"), QStringLiteral("x")),
              QString());
}

// Returns the address of the third operation, or a text starting with "error: " when compiling
// fails or the number of operations is not three. The count is checked first so that index 2 is in
// range, and callers can compare one string for both outcomes.
QString Bank4_Address(const Ethernet_Update_Input& in)
{
    QString error;
    const std::optional<Ethernet_Update_Params> p = Compile_XML_Parameter(in, &error);
    if (!p || p->Operations.size() != 3)
        return QStringLiteral("error: ") + error;
    return p->Operations[2].IP_Address;
}

TEST(Ethernet_Update_File, Bank4_Step_Of_1001_Takes_The_BACnet_Address_Of_ParGen)
{
    Temp_Folder dir;
    Ethernet_Update_Input in = Input(1001);
    in.File_ParGen =
        dir.Write(QStringLiteral("ParGen.xml"), "<Par_Gen><BACnet_IP1>10</BACnet_IP1><BACnet_IP2>010</BACnet_IP2>"
                                                "<BACnet_IP3>abc</BACnet_IP3></Par_Gen>");
    // 010 is ten; a text that is no number and a missing octet take the defaults 0 and 5.
    EXPECT_EQ(Bank4_Address(in), QStringLiteral("10.10.0.5"));

    // The XML breaks off inside an element. Unlike a missing octet, this gets no default:
    // compiling fails and the message has to name the file.
    in.File_ParGen = dir.Write(QStringLiteral("Damaged.xml"), "<Par_Gen><BACnet_IP1>");
    EXPECT_TRUE(Bank4_Address(in).contains(QStringLiteral("Damaged.xml")));
}

TEST(Ethernet_Update_File, Converter_Type_Chooses_The_Identifier_Code)
{
    struct Row {
        const char* List;  // nullptr: no device list
        const char* Code;
    };
    // Index 4 selects 0x55. An index of 5 or -1, a text that is no number, and an Index outside
    // Type_Converter all fall back to 0x51, the same code as with no list at all.
    const Row rows[] = {
        {nullptr, "0x51"},
        {"<C><Type_Converter><Index>4</Index></Type_Converter></C>", "0x55"},
        {"<C><Type_Converter><Index>5</Index></Type_Converter></C>", "0x51"},
        {"<C><Type_Converter><Index>-1</Index></Type_Converter></C>", "0x51"},
        {"<C><Type_Converter><Index>two</Index></Type_Converter></C>", "0x51"},
        {"<C><Index>3</Index></C>", "0x51"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.List ? r.List : "no list");
        Temp_Folder dir;
        Ethernet_Update_Input in = Input(1002);
        // The path none.xml points into a fresh folder, so the file does not exist; the compile
        // below must still succeed, since a missing list is no error.
        in.File_Device_List =
            r.List ? dir.Write(QStringLiteral("M_Bus_Custom_BR.xml"), r.List) : dir.Path(QStringLiteral("none.xml"));
        QString error;
        const std::optional<Ethernet_Update_Params> p = Compile_XML_Parameter(in, &error);
        ASSERT_TRUE(p);
        EXPECT_EQ(p->Protections, QStringList{QString::fromLatin1(r.Code)});
    }
}

TEST(Ethernet_Update_File, A_File_That_Cannot_Be_Written_Is_Named)
{
    Temp_Folder dir;
    QString error;
    const std::optional<Ethernet_Update_Params> p = Compile_XML_Parameter(Input(0), &error);
    ASSERT_TRUE(p);
    // The parent folders do not exist, so the file cannot be opened for writing. The parameters
    // themselves are valid, which leaves the path as the only cause of failure.
    const QString blocked = dir.Path(QStringLiteral("no/such/folder/Ethernet_Update.xml"));
    const Outcome saved = Save_Ethernet_Update(*p, blocked);
    EXPECT_FALSE(saved.Ok());
    EXPECT_TRUE(saved.Text.contains(blocked)) << saved.Text.toStdString();
}
}  // namespace
