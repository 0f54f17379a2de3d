/*
 * Writes M-Bus networks to temporary files, reads them back and imports them, checking the model,
 * the bytes on disk and the error texts. Three_Nodes supplies the data for the round trip, while
 * the tests of defaults and damage write their XML by hand. The product type given to writer and
 * reader decides whether wireless attributes exist and which version comment closes the file. The
 * import tests watch that the project's own file changes only on a successful import.
 */
#include "mbus/MBus_Network.h"

#include "support/Done.h"
#include "support/Failing_Save_File.h"
#include "support/Temp_Folder.h"
#include "support/Xml_Lint.h"

#include "shell/Product_Types.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// Leaves each field except the description at its default, so a test sets just what it is about.
TVariabile Variable(const QString& desc)
{
    TVariabile v;
    v.Description = desc;
    return v;
}

// A wired node known by its primary address, one by its secondary address and
// a wireless meter with a key: every field away from its default somewhere.
MBus_Nodes Three_Nodes()
{
    TNodo primary;
    primary.Description = QStringLiteral("Heat m³ °C");
    primary.Node_ID_Primary = 5;
    primary.Node_ID_Secondary = 12345678;
    primary.Send_SNK = 1;
    primary.Node_State = 1;
    primary.Swap_Ident = 1;
    // 249 is accepted, while Reader_Defaults shows 250 falling back to the default.
    primary.Cut_After = 249;
    primary.NS_VarType = 1;
    TVariabile v = Variable(QStringLiteral("Volume m³"));
    v.Type_Of_Data = 2;
    v.Function_Field = 3;
    v.Dimension = 7;
    v.Unita = 10;
    // The largest unsigned 32-bit value; a signed or narrower conversion on the way would change
    // it.
    v.Storage_Number = 4294967295u;
    v.Tariff = 1048575;
    v.VIFE = 125;
    v.BCDtoINT = true;
    v.Length = 191;
    v.VIF_ASCII = QStringLiteral("°C");
    v.Position = 100;
    v.BACnet_EngUnit = 65535;
    v.BACnet_DataType = 3;
    v.Post_Operation = 18;
    // A disabled variable beside an enabled one shows that the flag is stored for each variable.
    TVariabile off = Variable(QStringLiteral("Off"));
    off.Enable = false;
    primary.Var_List = {v, off};

    TNodo secondary;
    secondary.Enable = false;
    secondary.Description = QStringLiteral("Water");
    secondary.Node_ID_Type = Node_ID_Is_Secondary;
    secondary.Node_ID_Secondary = 99999999;
    secondary.Reset_App = 1;
    secondary.Ident_Num = 1;
    secondary.BCDtoINT_IN = 1;
    secondary.Var_List_Type = 1;
    secondary.Var_List = {Variable(QStringLiteral("Flow"))};

    TNodo wireless;
    wireless.Description = QStringLiteral("Radio");
    wireless.MBus_Type = MBus_Type_Wireless;
    wireless.wMBus_ManID = QStringLiteral("$FFFF");
    wireless.wMBus_Add = QStringLiteral("0x12345678");
    wireless.wMBus_Ver = QStringLiteral("7");
    wireless.wMBus_DevType = QStringLiteral("300");  // kept as typed
    wireless.wMBus_En_Key = 1;
    // The sixteen parts become 1, 17, 33 and so on up to 241. All differ, so swapped or repeated
    // parts fail the comparison.
    for (int k = 0; k < 16; ++k)
        wireless.wMBus_Key[std::size_t(k)] = QString::number(k * 16 + 1);
    return {primary, secondary, wireless};
}

TEST(MBus_Network, Wireless_Model_Round_Trips_Field_For_Field)
{
    Temp_Folder dir;
    const QString path = dir.Path("M_Bus.xml");
    const MBus_Nodes nodes = Three_Nodes();
    QString error;
    ASSERT_TRUE(Done(Write_MBus_Network(path, PT_wMBus_BACnet_Slave, nodes)));
    // A separate XML tool judges the file first, so that a mistake shared by our writer and reader
    // does not go unnoticed.
    EXPECT_TRUE(Xmllint_Accepts(path));
    const MBus_Read read = Read_MBus_Network(path, PT_wMBus_BACnet_Slave);
    ASSERT_TRUE(read.Ok()) << read.Error.toStdString();
    ASSERT_EQ(read.Nodes.size(), 3);
    // Comparing node by node names the one that differs, which a comparison of the whole list
    // would not.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(read.Nodes[i], nodes[i]) << "node " << i;
    const QByteArray bytes = dir.Read("M_Bus.xml");
    // The literal is split before the C because C is a hexadecimal digit and would otherwise be
    // taken into the escape \xB0. The bytes C2 B3 and C2 B0 are the UTF-8 forms of the raised
    // three and the degree sign.
    EXPECT_TRUE(bytes.contains("Heat m\xC2\xB3 \xC2\xB0"
                               "C"))
        << "UTF-8 in the file";
    EXPECT_TRUE(bytes.contains("StoNumber=\"4294967295\""));
    // The version depends on the product type: this wireless model writes 1.007, the wired one in
    // the next test 1.614.
    EXPECT_TRUE(bytes.trimmed().endsWith("<!--SW_VERSION = 1.007-->"));
    // The keys are in clear; only the owner may read them.
    EXPECT_EQ(QFile::permissions(path) & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
}

TEST(MBus_Network, Wired_Models_Neither_Write_Nor_Read_Wireless_Attributes)
{
    Temp_Folder dir;
    const QString path = dir.Path("M_Bus.xml");
    QString error;
    // The list includes the wireless node on purpose: its radio fields must be dropped in the file
    // of a wired model.
    ASSERT_TRUE(Done(Write_MBus_Network(path, PT_MBus_BACnet, Three_Nodes())));
    const QByteArray bytes = dir.Read("M_Bus.xml");
    EXPECT_FALSE(bytes.contains("MBus_Type")) << bytes.constData();
    EXPECT_FALSE(bytes.contains("wMBus_"));
    EXPECT_TRUE(bytes.trimmed().endsWith("<!--SW_VERSION = 1.614-->"));

    // A file of the wireless model opened by a wired one: every node wired.
    ASSERT_TRUE(Done(Write_MBus_Network(path, PT_wMBus_BACnet_Slave, Three_Nodes())));
    // The file does hold the wireless attributes, so the wired type and empty key below come from
    // the reader passing over them.
    const MBus_Read read = Read_MBus_Network(path, PT_MBus_BACnet_Customer);
    ASSERT_EQ(read.Nodes.size(), 3);
    EXPECT_EQ(read.Nodes[2].MBus_Type, MBus_Type_Wired);
    EXPECT_TRUE(read.Nodes[2].wMBus_Key[0].isEmpty());
}

// One node of the editor with one variable, as the file must hold it.
TEST(MBus_Network, Writes_Attributes_In_The_Documented_Order)
{
    TNodo n;
    n.Description = QStringLiteral("Meter");
    n.Node_ID_Primary = 5;
    TVariabile v = Variable(QStringLiteral("Energy"));
    v.BACnet_EngUnit = 18;
    n.Var_List = {v};
    Temp_Folder dir;
    QString error;
    ASSERT_TRUE(Done(Write_MBus_Network(dir.Path("M_Bus.xml"), PT_MBus_BACnet, {n})));
    // simplified() turns each run of white space into one blank, so indentation and line breaks
    // are free while the order of the attributes is not. Fields not set above appear with their
    // defaults, such as ID_Secondary 1 and Position 1.
    EXPECT_EQ(QString::fromUtf8(dir.Read("M_Bus.xml")).simplified(),
              "<M-Bus_Network> <Nodo Enable_Node=\"1\" ID_Primary=\"5\" ID_Secondary=\"1\" Descrizione=\"Meter\" "
              "Send_SND_NKE=\"0\" Reset_App=\"0\" Node_State=\"0\" Ident_Num=\"0\" BCDtoINT_IN=\"0\" Swap_IN=\"0\" "
              "Node_ID_Type=\"0\" Var_List_Type=\"0\" Cut_After=\"0\" NS_VarType=\"0\" IN_VarType=\"0\"> "
              "<Variabile Enable=\"1\" Desc=\"Energy\" Type=\"0\" Fun_Field=\"0\" Dim=\"0\" Unit=\"0\" StoNumber=\"0\" "
              "Tariff=\"0\" VIFE=\"0\" BCDtoINT=\"0\" VIF_ASCII=\"\" Length=\"0\" Position=\"1\" "
              "BACnet_EngUnits=\"18\" BACnet_DataType=\"0\" Post_Operation=\"0\"/> </Nodo> </M-Bus_Network> "
              "<!--SW_VERSION = 1.614-->");
}

// With just these four attributes a variable can be read; the others fall back to defaults.
const char* const Required_Var = "Desc=\"v\" Type=\"0\" Fun_Field=\"0\" Dim=\"0\"";

// One node with one variable, given as attribute text. Check receives the node after it was read
// and does the comparing.
struct Default_Case {
    const char* Name;
    QByteArray Node_Attributes;
    QByteArray Variable_Attributes;
    std::function<void(const TNodo&)> Check;
};

TEST(MBus_Network, Reader_Defaults)
{
    const std::vector<Default_Case> cases = {
        {"legacy ID, secondary", "Descrizione=\"n\" ID=\"17\" Node_ID_Type=\"1\" ID_Primary=\"9\"", Required_Var,
         [](const TNodo& n) {
             // The old ID goes to the address that Node_ID_Type names, here the secondary one.
             // ID_Primary is then not looked at, so the primary address is the default 1 and not
             // 9.
             EXPECT_EQ(n.Node_ID_Secondary, 17);
             EXPECT_EQ(n.Node_ID_Primary, 1);
         }},
        {"legacy ID, type missing", "Descrizione=\"n\" ID=\"$11\"", Required_Var,
         [](const TNodo& n) {
             // "$11" is hexadecimal for 17, and without a type the old ID counts as the primary
             // address.
             EXPECT_EQ(n.Node_ID_Primary, 17);
             EXPECT_EQ(n.Node_ID_Secondary, 1);
         }},
        {"legacy ID no number", "Descrizione=\"n\" ID=\"x\" ID_Primary=\"9\"", Required_Var,
         [](const TNodo& n) {
             // An old ID that is no number is treated as absent, and ID_Primary is used after all.
             EXPECT_EQ(n.Node_ID_Primary, 9);
             EXPECT_EQ(n.Node_ID_Secondary, 1);
         }},
        {"enable defaults", "Descrizione=\"n\"", Required_Var,
         [](const TNodo& n) {
             // The defaults are opposite: a node without a flag is enabled, a variable without one
             // is disabled. The unit 18 belongs to type 0 here.
             EXPECT_TRUE(n.Enable);
             EXPECT_FALSE(n.Var_List[0].Enable);
             EXPECT_EQ(n.Var_List[0].Position, 1);
             EXPECT_EQ(n.Var_List[0].BACnet_EngUnit, 18);
         }},
        {"only 0 disables a node", "Descrizione=\"n\" Enable_Node=\"no\"",
         "Enable=\"yes\" Desc=\"v\" Type=\"0\" Fun_Field=\"0\" Dim=\"0\"",
         [](const TNodo& n) {
             // The same kind of text works differently on the two levels: "no" leaves the node
             // enabled, and "yes" does not enable the variable.
             EXPECT_TRUE(n.Enable);
             EXPECT_FALSE(n.Var_List[0].Enable);
         }},
        {"unticked in the scan", "Descrizione=\"n\" Node_Enable=\"0\"", Required_Var,
         [](const TNodo& n) { EXPECT_FALSE(n.Enable); }},
        {"Enable_Node wins over the scan's flag", "Descrizione=\"n\" Enable_Node=\"1\" Node_Enable=\"0\"", Required_Var,
         [](const TNodo& n) { EXPECT_TRUE(n.Enable); }},
        {"type outside the list", "Descrizione=\"n\"", "Desc=\"v\" Type=\"65535\" Fun_Field=\"0\" Dim=\"0\"",
         [](const TNodo& n) {
             // The unknown type is kept as read and not corrected; only the unit derived from it
             // becomes 95.
             EXPECT_EQ(n.Var_List[0].Type_Of_Data, 65535);
             EXPECT_EQ(n.Var_List[0].BACnet_EngUnit, 95);
         }},
        {"unit from the VIFE", "Descrizione=\"n\"", "Desc=\"v\" Type=\"19\" VIFE=\"38\" Fun_Field=\"0\" Dim=\"0\"",
         [](const TNodo& n) { EXPECT_EQ(n.Var_List[0].BACnet_EngUnit, 5); }},
        {"numbers outside their field take the default", "Descrizione=\"n\" Cut_After=\"250\" Send_SND_NKE=\"256\"",
         "Desc=\"v\" Type=\"7\" Fun_Field=\"0\" Dim=\"0\" StoNumber=\"4294967296\" Position=\"-1\" VIFE=\"x\"",
         [](const TNodo& n) {
             // Values outside the range are replaced, not clipped: 250 for Cut_After gives
             // Cut_After_Last, 256 for Send_SND_NKE gives 0, 4294967296 is one past 32 bits and
             // gives 0, and position -1 gives 1.
             EXPECT_EQ(n.Cut_After, Cut_After_Last);
             EXPECT_EQ(n.Send_SNK, 0);
             EXPECT_EQ(n.Var_List[0].Storage_Number, 0u);
             EXPECT_EQ(n.Var_List[0].Position, 1);
             EXPECT_EQ(n.Var_List[0].BACnet_EngUnit, 95);
         }},
    };
    for (const Default_Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Temp_Folder dir;
        // The elements are called N and V to show that the reader goes by position in the tree and
        // not by the names Nodo and Variabile.
        const QString path = dir.Write("M_Bus.xml", "<M-Bus_Network><N " + c.Node_Attributes + "><V " +
                                                        c.Variable_Attributes + "/></N></M-Bus_Network>");
        const MBus_Read read = Read_MBus_Network(path, PT_wMBus_BACnet_Slave);
        ASSERT_TRUE(read.Ok()) << read.Error.toStdString();
        ASSERT_EQ(read.Nodes.size(), 1);
        // The checks index the first node and its first variable, so both must be known to exist.
        ASSERT_EQ(read.Nodes[0].Var_List.size(), 1);
        c.Check(read.Nodes[0]);
    }
}

TEST(MBus_Network, A_Missing_Required_Attribute_Keeps_What_Was_Read_Before)
{
    Temp_Folder dir;
    // The fault is Fun_Field "x" in the second variable of the second node. The third node is well
    // formed up to there but must not be reached.
    const QString path = dir.Write(
        "M_Bus.xml", "<M-Bus_Network>"
                     "<Nodo Descrizione=\"a\"><Variabile Desc=\"1\" Type=\"0\" Fun_Field=\"0\" Dim=\"0\"/></Nodo>"
                     "<Nodo Descrizione=\"b\"><Variabile Desc=\"2\" Type=\"0\" Fun_Field=\"0\" Dim=\"0\"/>"
                     "<Variabile Desc=\"3\" Type=\"0\" Fun_Field=\"x\" Dim=\"0\"/></Nodo>"
                     "<Nodo Descrizione=\"c\"/></M-Bus_Network>");
    const MBus_Read read = Read_MBus_Network(path, PT_MBus_BACnet);
    EXPECT_FALSE(read.Ok());
    EXPECT_TRUE(read.Error.contains(path));
    EXPECT_TRUE(read.Error.contains("node 2, variable 2")) << read.Error.toStdString();
    EXPECT_TRUE(read.Error.contains("Fun_Field"));
    // Node b stays in the result with the one variable read before the fault, so a failed read can
    // return a partly filled node.
    ASSERT_EQ(read.Nodes.size(), 2);
    EXPECT_EQ(read.Nodes[1].Var_List.size(), 1);

    const QString no_desc =
        dir.Write("N.xml", "<M-Bus_Network><Nodo Descrizione=\"a\"/><Nodo ID_Primary=\"3\"/></M-Bus_Network>");
    const MBus_Read second = Read_MBus_Network(no_desc, PT_MBus_BACnet);
    EXPECT_TRUE(second.Error.contains("node 2")) << second.Error.toStdString();
    EXPECT_TRUE(second.Error.contains("Descrizione"));
    // Here the fault lies in the node's own attributes, so that node is left out altogether and
    // only the first remains.
    EXPECT_EQ(second.Nodes.size(), 1);
}

TEST(MBus_Network, Missing_Or_Damaged_File)
{
    Temp_Folder dir;
    // A file that does not exist is an empty network and no error, as for a project without one.
    const MBus_Read missing = Read_MBus_Network(dir.Path("M_Bus.xml"), PT_MBus_BACnet);
    EXPECT_TRUE(missing.Ok());
    EXPECT_TRUE(missing.Nodes.isEmpty());
    // The text breaks off inside a tag, so the parser fails and the message names the file.
    const MBus_Read damaged = Read_MBus_Network(dir.Write("M_Bus.xml", "<M-Bus_Network><Nodo"), PT_MBus_BACnet);
    EXPECT_FALSE(damaged.Ok());
    EXPECT_TRUE(damaged.Error.contains("M_Bus.xml"));
    // Another root, and a link that leads to no file, are refused as damaged.
    const MBus_Read other_root =
        Read_MBus_Network(dir.Write("M_Bus.xml", "<Network><Nodo Descrizione=\"a\"/></Network>"), PT_MBus_BACnet);
    EXPECT_FALSE(other_root.Ok());
    // The message gives the file, the root that was found and the root that was expected.
    EXPECT_TRUE(other_root.Error.contains("M_Bus.xml") && other_root.Error.contains("Network") &&
                other_root.Error.contains("M-Bus_Network"))
        << other_root.Error.toStdString();
    // The name must be free first, because QFile::link does not replace an existing file.
    QFile::remove(dir.Path("M_Bus.xml"));
    ASSERT_TRUE(QFile::link(dir.Path("gone.xml"), dir.Path("M_Bus.xml")));
    // A dangling link is told apart from a missing file, which above was read as an empty network.
    const MBus_Read dangling = Read_MBus_Network(dir.Path("M_Bus.xml"), PT_MBus_BACnet);
    EXPECT_FALSE(dangling.Ok());
    EXPECT_TRUE(dangling.Error.contains("link that leads to no file")) << dangling.Error.toStdString();
}

}  // namespace

namespace {

// Kept as exact bytes, including the version comment and the last line feed, so that any rewriting
// of the file shows.
const QByteArray Old_File = "<M-Bus_Network><Nodo Descrizione=\"old\"/></M-Bus_Network>\n<!--SW_VERSION = 1.614-->\n";

TEST(MBus_Import, The_Projects_Own_File_Stays_Byte_For_Byte)
{
    Temp_Folder dir;
    const QString own = dir.Write("P/M_Bus.xml", Old_File);
    // The source is the same file under another spelling, so a plain comparison of the two path
    // texts would not notice it.
    const MBus_Import same = Import_MBus_Network(own, dir.Path("P/../P/M_Bus.xml"), PT_MBus_BACnet);
    EXPECT_EQ(same.Result, MBus_Import::Unchanged);
    EXPECT_EQ(dir.Read("P/M_Bus.xml"), Old_File);
}

TEST(MBus_Import, Copies_A_Checked_File_And_Keeps_The_Old_One_On_Any_Failure)
{
    Temp_Folder dir;
    const QString own = dir.Write("P/M_Bus.xml", Old_File);
    // This text has neither version comment nor final line feed. Finding it unchanged after the
    // import proves a copy of the bytes, not a new file written from the nodes.
    const QByteArray other = "<M-Bus_Network><Nodo Descrizione=\"new m\xC2\xB3\"/></M-Bus_Network>";
    const QString good = dir.Write("good.xml", other);

    // The first node is fine and the second lacks Descrizione, so a partly readable source must
    // also be refused.
    const QString damaged = dir.Write("damaged.xml", "<M-Bus_Network><Nodo Descrizione=\"a\"/><Nodo/></M-Bus_Network>");
    const MBus_Import bad = Import_MBus_Network(own, damaged, PT_MBus_BACnet);
    EXPECT_EQ(bad.Result, MBus_Import::Failed);
    EXPECT_TRUE(bad.Error.contains("damaged.xml")) << bad.Error.toStdString();
    EXPECT_EQ(dir.Read("P/M_Bus.xml"), Old_File);

    // The source is valid this time, so the failure comes from the save file handed in, whose
    // ownership passes to the import. The old content must survive a write that breaks off.
    const MBus_Import full = Import_MBus_Network(std::make_unique<Failing_Save_File>(own, 10), good, PT_MBus_BACnet);
    EXPECT_EQ(full.Result, MBus_Import::Failed);
    EXPECT_TRUE(full.Error.contains("No space left")) << full.Error.toStdString();
    EXPECT_EQ(dir.Read("P/M_Bus.xml"), Old_File);

    // Unlike a plain read, an import from a file that does not exist is a failure; taking it as an
    // empty network would wipe the project's nodes.
    EXPECT_EQ(Import_MBus_Network(own, dir.Path("none.xml"), PT_MBus_BACnet).Result, MBus_Import::Failed);
    EXPECT_EQ(dir.Read("P/M_Bus.xml"), Old_File);

    // The successful import comes last because it replaces the old content that the checks before
    // it compare with.
    EXPECT_EQ(Import_MBus_Network(own, good, PT_MBus_BACnet).Result, MBus_Import::Replaced);
    EXPECT_EQ(dir.Read("P/M_Bus.xml"), other);
}

}  // namespace
