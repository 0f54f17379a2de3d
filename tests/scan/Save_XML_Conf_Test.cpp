/*
 * Fills scan lists by hand, saves them as M_Bus.xml and checks the result from three sides: the
 * bytes against a fixture, the nodes the network editor reads back, and the network the compile
 * builds. The helpers at the top build meters, save options and a small project around the saved
 * file. Some tests read the XML attributes directly to follow register numbers and limits. Where a
 * save is refused, the file on disk must stay as it was. Files live in temporary folders made by
 * the test that uses them, so no test depends on another's output.
 */
#include "compiler/ParGen_Reader.h"
#include "compiler/mbus/MBus_Network_Areas.h"
#include "mbus/MBus_Network.h"
#include "scan/Save_XML_Conf.h"
#include "scan/Slave_MBus.h"
#include "shell/Lang_Texts.h"
#include "shell/Product_Types.h"
#include "shell/Xml_Read.h"
#include "support/Fixture_File.h"
#include "support/Temp_Folder.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// Filled by position in the brace lists below, so the order of the members is part of the test
// data: a new member belongs at the end, with a default. The defaults describe a ticked 4-byte
// record, which is why {"Energy"} alone is enough.
struct Record_Spec {
    QString Desc;
    uint16_t Type = 0;
    uint8_t Dim = 4;
    int Nbyte = 4;
    uint16_t Function = 0;
    uint16_t Unit = 0;
    int64_t Storage = 0;
    uint32_t Tariff = 0;
    bool Enable = true;
    bool Bcd = false;
    bool Real = true;
    QString Vif_Ascii = {};
};

void Add_Records(TVariable_MBus_List& list, std::initializer_list<Record_Spec> records)
{
    for (const Record_Spec& r : records) {
        TVariable_MBus& v = list.Append();
        v.Set_Text(Record_Text_Name::Desc_Type_Data, r.Desc);
        v.type_data = r.Type;
        v.dimension = r.Dim;
        v.nbyte = r.Nbyte;
        v.function_fild = r.Function;
        v.device = r.Unit;
        v.storage_number = r.Storage;
        v.tarif = r.Tariff;
        v.Enable = r.Enable;
        v.Is_BCD = r.Bcd;
        v.Real_Wireless_Var = r.Real;
        v.Set_Text(Record_Text_Name::VIF_ASCII, r.Vif_Ascii);
    }
}

std::shared_ptr<TSlave_MBus> Wired(uint16_t primary, const QString& secondary, const QString& maker,
                                   std::initializer_list<Record_Spec> records, bool enable = true)
{
    auto s = std::make_shared<TSlave_MBus>();
    s->Primary_Addresss = primary;
    s->Secondary_Addresss = secondary;
    s->descManufacture = maker;
    s->Enable = enable;
    Add_Records(s->List_Var, records);
    return s;
}

// Meter 5 with three records of data fields 32 bit, 16 bit and variable
// length (6 bytes), the last one not ticked; meter 9 not ticked, with a
// 2-digit BCD record of no known type.
void Fill_Wired_Scan(TScan_Lists& lists)
{
    // Both meters go in under one lock, which is released when l leaves scope at the end of the
    // function, before a test passes the lists to the save.
    TScan_Lists::Locked l = lists.Lock();
    l.Slave_MBus_List.append(Wired(5, "12345678", "ABC",
                                   {{"Energy"},
                                    {"Volume Flow", 14, 2, 2, 1, 1, 2, 1},
                                    {"Text", 21, 13, 6, 0, 0, 0, 0, false, false, true, "kWh"}}));
    l.Slave_MBus_List.append(
        Wired(9, "12345699", "XYZ", {{"Manufacturer Specific", 65535, 9, 1, 2, 0, 3, 0, true, true}}, false));
}

TSaveConfXML Wired_Options(const QString& file, int append = 0)
{
    TSaveConfXML o;
    o.Append = append;
    o.XML_Code_Dev = 6;
    o.SND_NKE = 1;
    // A count of telegrams. The file holds it less one, so 3 is saved as 2 and the compile gives 3
    // again.
    o.Cut_After = 3;
    o.File_Name = file;
    return o;
}

QByteArray Read(const QString& path)
{
    QFile f(path);
    // A file that cannot be opened gives a text that is not XML, so a comparison fails with a
    // readable reason and is not mistaken for an empty file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
}

// The project around a saved network, compiled as Update Device reads it.
MBus_Network Compiled(const Temp_Folder& folder, int product_type)
{
    Project p;
    p.Product_Type = product_type;
    p.Project_Dir = folder.Path();
    p.Set_File(Project_File::M_Bus, folder.Path("M_Bus.xml"));
    p.Set_File(Project_File::ParGen,
               folder.Write("ParGen.xml", "<Par_Gen><Meter_Baud>3</Meter_Baud><Meter_Par>2</Meter_Par>"
                                          "<Meter_Req_Delay>500</Meter_Req_Delay></Par_Gen>"));
    ParGen_File pargen;
    MBus_Network network;
    // The status holds a value only on an error. The network is read only after ParGen has opened,
    // because it takes the opened pargen as input.
    Compile_Status s = Open_ParGen(p, pargen);
    if (!s)
        s = Read_MBus_Network(p, pargen, 0x8800, network);
    EXPECT_FALSE(s) << s->Message.toStdString();
    return network;
}

}  // namespace

TEST(Save_XML_Conf, WiredScanReplacesTheFile)
{
    Temp_Folder t;
    const QString file = t.Write("M_Bus.xml", "<M-Bus_Network><Nodo Descrizione=\"old\"/></M-Bus_Network>");
    TScan_Lists lists;
    Fill_Wired_Scan(lists);
    const Scan_Save s = Save_XML_Conf_Wired(lists, Wired_Options(file), true);
    ASSERT_EQ(s.Result, Scan_Save::Saved) << s.Error.toStdString();
    EXPECT_EQ(Read(file), Fixture_File("scan_wired_replace.xml"));

    // The editor reads both meters, the unticked one disabled.
    const MBus_Read r = Read_MBus_Network(file, PT_MBus_BACnet);
    ASSERT_TRUE(r.Ok()) << r.Error.toStdString();
    ASSERT_EQ(r.Nodes.size(), 2);
    EXPECT_TRUE(r.Nodes[0].Enable);
    EXPECT_FALSE(r.Nodes[1].Enable);
    EXPECT_EQ(r.Nodes[0].Node_ID_Primary, 5);
    EXPECT_EQ(r.Nodes[0].Node_ID_Secondary, 12345678);
    EXPECT_EQ(r.Nodes[0].Cut_After, 2);
    EXPECT_EQ(r.Nodes[0].Send_SNK, 1);
    ASSERT_EQ(r.Nodes[0].Var_List.size(), 3);
    EXPECT_EQ(r.Nodes[0].Var_List[1].Function_Field, 2);
    EXPECT_EQ(r.Nodes[0].Var_List[2].Length, 6);
    EXPECT_EQ(r.Nodes[0].Var_List[2].VIF_ASCII, "kWh");
    EXPECT_FALSE(r.Nodes[0].Var_List[2].Enable);
    EXPECT_EQ(r.Nodes[1].Var_List[0].Type_Of_Data, 65535);
    EXPECT_TRUE(r.Nodes[1].Var_List[0].BCDtoINT);

    // The compile takes the ticked meter with its ticked values only.
    const MBus_Network n = Compiled(t, PT_MBus_BACnet);
    // Meter 9 is not ticked and drops out whole. Of meter 5, the unticked Text record drops out,
    // which leaves Energy and Volume Flow.
    ASSERT_EQ(n.Wired.size(), 1u);
    EXPECT_EQ(n.Wired[0].ID, 5u);
    EXPECT_EQ(n.Wired[0].Cut_After, 3);  // the three telegrams read by the scan
    EXPECT_EQ(n.Wired[0].Vars.size(), 2u);
}

TEST(Save_XML_Conf, WiredScanAddsAfterTheNodesOfTheFile)
{
    Temp_Folder t;
    const QString file = t.Write("M_Bus.xml", Fixture_File("editor_network.xml"));
    TScan_Lists lists;
    Fill_Wired_Scan(lists);
    const Scan_Save s = Save_XML_Conf_Wired(lists, Wired_Options(file, 1), true);
    ASSERT_EQ(s.Result, Scan_Save::Saved) << s.Error.toStdString();
    EXPECT_EQ(Read(file), Fixture_File("scan_wired_append.xml"));
    const MBus_Read r = Read_MBus_Network(file, PT_MBus_BACnet);
    ASSERT_TRUE(r.Ok()) << r.Error.toStdString();
    ASSERT_EQ(r.Nodes.size(), 3);
    EXPECT_EQ(r.Nodes[0].Description, "Boiler");
    EXPECT_EQ(r.Nodes[1].Node_ID_Primary, 5);
    const MBus_Network n = Compiled(t, PT_MBus_BACnet);
    ASSERT_EQ(n.Wired.size(), 2u);
    EXPECT_EQ(n.Wired[0].ID, 1u);
    EXPECT_EQ(n.Wired[1].ID, 5u);
}

TEST(Save_XML_Conf, NothingToSaveOrNothingToAddToLeavesTheFiles)
{
    Temp_Folder t;
    TScan_Lists empty;
    EXPECT_EQ(Save_XML_Conf_Wired(empty, Wired_Options(t.Path("M_Bus.xml")), false).Result, Scan_Save::Nothing_To_Save);
    EXPECT_EQ(Save_XML_Conf_Wireless(empty, Wired_Options(t.Path("M_Bus.xml")), false).Result,
              Scan_Save::Nothing_To_Save);
    EXPECT_FALSE(QFile::exists(t.Path("M_Bus.xml")));

    TScan_Lists lists;
    Fill_Wired_Scan(lists);
    // Adding to a file that is not there is no new file.
    const Scan_Save missing = Save_XML_Conf_Wired(lists, Wired_Options(t.Path("M_Bus.xml"), 1), false);
    EXPECT_EQ(missing.Result, Scan_Save::Failed);
    EXPECT_TRUE(missing.Error.contains(t.Path("M_Bus.xml")));
    EXPECT_FALSE(QFile::exists(t.Path("M_Bus.xml")));
    // Nor is adding to one that is not XML.
    const QString damaged = t.Write("M_Bus.xml", "<M-Bus_Network><Nodo>");
    // The unclosed Nodo makes the load fail. The save has to notice this before it writes, as the
    // text on disk must still be the damaged one.
    const Scan_Save bad = Save_XML_Conf_Wired(lists, Wired_Options(damaged, 1), false);
    EXPECT_EQ(bad.Result, Scan_Save::Failed);
    EXPECT_TRUE(bad.Error.contains(damaged));
    EXPECT_EQ(Read(damaged), "<M-Bus_Network><Nodo>");
}

TEST(Save_XML_Conf, WirelessScanKeepsKeysForItsOwner)
{
    Temp_Folder t;
    TScan_Lists lists;
    {
        auto s = std::make_shared<TSlave_wMBus>();
        s->ALA_Manu_str = "KAM";
        s->ALA_Manufacturer = 11310;
        // The highest 32-bit address, 0xFFFFFFFF: it would turn into -1 if a step between the save
        // and the compile took it as signed.
        s->ALA_Address = 4294967295u;
        s->ALA_Version = 27;
        s->ALA_DeviceType = 4;
        s->Enable_Key = true;
        // Gives the bytes 0x00, 0x11, 0x22 up to 15 * 17 = 255 = 0xFF, all different, so a swapped
        // or cut byte shows in the comparison with the fixture.
        for (int i = 0; i < 16; ++i)
            s->Key[std::size_t(i)] = uint8_t(i * 17);
        Add_Records(s->List_Var, {{"Energy", 0, 12, 4, 0, 0, 0, 0, true, true},
                                  {"Idle Filler", 0, 0, 0, 0, 0, 0, 0, true, false, false},
                                  {"Volume", 1, 1, 1, 0, 0, 1, 0, false}});
        lists.Lock().Slave_wMBus_List.append(s);
    }
    TSaveConfXML o;
    o.XML_Code_Dev = 12;
    o.File_Name = t.Path("M_Bus.xml");
    const Scan_Save s = Save_XML_Conf_Wireless(lists, o, true);
    ASSERT_EQ(s.Result, Scan_Save::Saved) << s.Error.toStdString();
    EXPECT_EQ(Read(o.File_Name), Fixture_File("scan_wireless.xml"));
    // The file now holds a key, so group and others may not read it. The mask picks out three bits
    // and compares them with none set; the owner's bits are not looked at.
    EXPECT_EQ(QFile::permissions(o.File_Name) & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup),
              QFile::Permissions());

    const MBus_Read r = Read_MBus_Network(o.File_Name, PT_wMBus_BACnet_Slave);
    ASSERT_TRUE(r.Ok()) << r.Error.toStdString();
    ASSERT_EQ(r.Nodes.size(), 1);
    EXPECT_EQ(r.Nodes[0].MBus_Type, MBus_Type_Wireless);
    EXPECT_EQ(r.Nodes[0].wMBus_Add, "4294967295");
    // Three records were scanned and two are in the file. The filler is no real record and gets no
    // variable, while an unticked record such as Volume is kept.
    EXPECT_EQ(r.Nodes[0].Var_List.size(), 2);
    const MBus_Network n = Compiled(t, PT_wMBus_BACnet_Slave);
    ASSERT_EQ(n.Keys.size(), 1u);
    EXPECT_EQ(n.Keys[0].Address, 4294967295u);
    EXPECT_EQ(n.Keys[0].Key_Enabled, 1);
    EXPECT_EQ(n.Keys[0].Key[15], 0xFF);
}

TEST(Save_XML_Conf, ModbusRegistersOfTheRecords)
{
    struct Case {
        int Dim;
        int Nbyte;
        int Code;
        int Registers;
    };
    // Binary and BCD fields of one length share a code, as 4 and 12 do. Registers are the bytes
    // halved and rounded up, so 3 bytes take 2. Field 13, variable length, goes in steps of two
    // registers: 2 bytes take 2, 6 bytes take 4 and 0 bytes none. Fields 0, 8 and 15 carry no
    // value, so they get code 255 and no register.
    const Case cases[] = {
        {1, 1, 0, 1},  {9, 1, 0, 1},  {2, 2, 1, 1},  {10, 2, 1, 1},  {3, 3, 4, 2},   {11, 3, 4, 2},   {4, 4, 2, 2},
        {12, 4, 2, 2}, {5, 4, 6, 2},  {6, 6, 5, 3},  {14, 6, 5, 3},  {7, 8, 3, 4},   {13, 6, 7, 4},   {13, 4, 7, 2},
        {13, 2, 7, 2}, {13, 3, 7, 2}, {13, 0, 7, 0}, {0, 0, 255, 0}, {8, 0, 255, 0}, {15, 0, 255, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Record_Dim_Code(c.Dim), c.Code) << c.Dim;
        EXPECT_EQ(Record_Registers(c.Dim, c.Nbyte), c.Registers) << c.Dim << " " << c.Nbyte;
    }
}

namespace {
// Reads the XML attributes as they are written, without the editor's reader in between. A file
// that does not load gives an empty list, which the size check in the test below catches.
QList<QDomElement> Saved_Nodes(const QString& file)
{
    const Xml_Load l = Load_Xml_File(file);
    return l.Ok() ? Child_Elements(l.Root) : QList<QDomElement>();
}
}  // namespace

TEST(Save_XML_Conf, RegistersPerMeterAndCutAfter)
{
    Temp_Folder t;
    TScan_Lists lists;
    {
        TScan_Lists::Locked l = lists.Lock();
        l.Slave_MBus_List.append(Wired(1, "1", "A", {{"a"}, {"b", 0, 2, 2, 0, 0, 0, 0, false}, {"c", 0, 2, 2}}));
        l.Slave_MBus_List.append(Wired(2, "2", "B", {{"d"}}));
    }
    TSaveConfXML o = Wired_Options(t.Path("M_Bus.xml"));
    o.XML_Code_Dev = 0;
    o.StartModnode = 1;
    o.SMN_Array = {100};  // the second meter has no entry: it starts at 1
    // Both switches take registers ahead of the records: the node state one and the identification
    // number two. From 100 that gives 100 for the state, 101 for the number and 103 for the first
    // record, whose 4 bytes move the next one to 105. From 1 the first record gets 4.
    o.En_NodeState = true;
    o.En_IdeNum = true;
    ASSERT_EQ(Save_XML_Conf_Wired(lists, o, false).Result, Scan_Save::Saved);
    const QList<QDomElement> nodes = Saved_Nodes(o.File_Name);
    ASSERT_EQ(nodes.size(), 2);
    EXPECT_EQ(nodes[0].attribute("Node_State"), "100");
    EXPECT_EQ(nodes[0].attribute("Ident_Num"), "101");
    const QList<QDomElement> vars = Child_Elements(nodes[0]);
    ASSERT_EQ(vars.size(), 3);
    // An unticked record takes no register: the next one has its number.
    EXPECT_EQ(vars[0].attribute("ModReg"), "103");
    EXPECT_EQ(vars[1].attribute("ModReg"), "105");
    EXPECT_EQ(vars[2].attribute("ModReg"), "105");
    EXPECT_EQ(nodes[1].attribute("Node_State"), "1");
    EXPECT_EQ(Child_Elements(nodes[1])[0].attribute("ModReg"), "4");

    // Cut After is kept to the file's 1 to 250 frames.
    const std::pair<int, const char*> cut_after[] = {{-5, "0"}, {0, "0"},     {1, "0"},
                                                     {3, "2"},  {250, "249"}, {251, "249"}};
    // The value is limited first and then lowered by one: -5 becomes 1 and is saved as 0, 251
    // becomes 250 and is saved as 249. Each save replaces the file of the one before.
    for (const auto& [typed, saved] : cut_after) {
        o.Cut_After = typed;
        ASSERT_EQ(Save_XML_Conf_Wired(lists, o, false).Result, Scan_Save::Saved);
        EXPECT_EQ(Saved_Nodes(o.File_Name)[0].attribute("Cut_After"), saved) << typed;
    }
}

TEST(Save_XML_Conf, WiredMetersAddedToAFileWithKeysKeepItForItsOwner)
{
    Temp_Folder t;
    const QString file = t.Write(
        "M_Bus.xml", "<M-Bus_Network><Nodo Descrizione=\"W\" MBus_Type=\"0\" wMBus_Key_1=\"17\"/></M-Bus_Network>");
    // Opens the file to group and others first, so that the check after the save proves the bits
    // were taken away and not just never set.
    QFile::setPermissions(file, QFile::permissions(file) | QFile::ReadGroup | QFile::ReadOther);
    TScan_Lists lists;
    Fill_Wired_Scan(lists);
    TSaveConfXML o = Wired_Options(file, 1);
    o.XML_Code_Dev = 12;
    ASSERT_EQ(Save_XML_Conf_Wired(lists, o, false).Result, Scan_Save::Saved);
    // Only wired meters were added, but the file still holds the key of its first node, and that
    // decides the rights.
    EXPECT_EQ(QFile::permissions(file) & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
    const MBus_Read r = Read_MBus_Network(file, PT_wMBus_BACnet_Slave);
    ASSERT_TRUE(r.Ok()) << r.Error.toStdString();
    ASSERT_EQ(r.Nodes.size(), 3);
    EXPECT_EQ(r.Nodes[0].wMBus_Key[0], "17");
    EXPECT_EQ(r.Nodes[1].MBus_Type, MBus_Type_Wired);
}

TEST(Save_XML_Conf, AddingAMeterWhoseAddressIsAlreadyANodeOfTheFileIsRefused)
{
    // The scan found meters 5 (12345678) and 9 (12345699); the file holds one
    // node. As in the network editor, the address a node is known by is
    // compared, of whichever kind, and only with wired nodes.
    Load_Default_Texts();
    // The third case clashes although one side is a secondary and the other a primary address:
    // both are 9. The fourth finds a node inside a Group and a meter that is not ticked. The last
    // three are saved: a wireless node is not compared, node 6 is known by its primary address so
    // its secondary 5 does not count, and a save by secondary address compares 12345678 and
    // 12345699 with 5.
    struct Case {
        const char* node;
        int node_id_type;  // of the save
        int code;
        const char* refused;  // the address named, or nullptr when saved
    } cases[] = {
        {"<Nodo Descrizione=\"A\" ID_Primary=\"5\"/>", 0, 6, "primary address 5"},
        {"<Nodo Descrizione=\"A\" ID_Primary=\"77\" ID_Secondary=\"12345699\" Node_ID_Type=\"1\"/>", 1, 6,
         "secondary address 12345699"},
        {"<Nodo Descrizione=\"A\" ID_Primary=\"77\" ID_Secondary=\"9\" Node_ID_Type=\"1\"/>", 0, 6,
         "primary address 9"},
        {"<Group><Nodo Descrizione=\"A\" ID_Primary=\"9\"/></Group>", 0, 4, "primary address 9"},
        {"<Nodo Descrizione=\"W\" MBus_Type=\"0\" ID_Primary=\"5\"/>", 0, 12, nullptr},
        {"<Nodo Descrizione=\"A\" ID_Primary=\"6\" ID_Secondary=\"5\"/>", 0, 6, nullptr},
        {"<Nodo Descrizione=\"A\" ID_Primary=\"5\"/>", 1, 6, nullptr},
    };
    for (const Case& c : cases) {
        Temp_Folder t;
        const QByteArray before = QByteArray("<M-Bus_Network>") + c.node + "</M-Bus_Network>\n";
        const QString file = t.Write("M_Bus.xml", before);
        TScan_Lists lists;
        Fill_Wired_Scan(lists);
        TSaveConfXML o = Wired_Options(file, 1);
        o.Node_ID_Type = c.node_id_type;
        o.XML_Code_Dev = c.code;
        const Scan_Save s = Save_XML_Conf_Wired(lists, o, false);
        if (!c.refused) {
            EXPECT_EQ(s.Result, Scan_Save::Saved) << c.node << ": " << s.Error.toStdString();
            continue;
        }
        EXPECT_EQ(s.Result, Scan_Save::Failed) << c.node;
        EXPECT_TRUE(s.Error.startsWith(QStringLiteral("Error!! ID Node is already used"))) << s.Error.toStdString();
        EXPECT_TRUE(s.Error.contains(QString::fromLatin1(c.refused))) << s.Error.toStdString();
        EXPECT_TRUE(s.Error.contains(file)) << s.Error.toStdString();
        EXPECT_EQ(Read(file), before) << c.node;
    }
}
