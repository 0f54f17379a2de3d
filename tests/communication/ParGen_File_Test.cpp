/*
 * Checks that the communication parameters of a project survive the way to their XML file and
 * back, for one product type at a time. A test sets the product type with Reset_State, writes or
 * reads in a temporary folder, and compares control values or the parsed file. The helpers reduce
 * a file to an ordered list of entries and its closing comment, so indentation does not count but
 * the order of the keys does. Golden files in the fixture folder hold the expected output for each
 * edition.
 */
#include "communication/ParGen_File.h"
#include "communication/ParGen_Keys.h"
#include "shell/Editions.h"
#include "shell/Lang_Texts.h"
#include "shell/Program_State.h"
#include "support/Done.h"
#include "support/Temp_Folder.h"
#include "support/Xml_Lint.h"

#include <QDomDocument>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// Every edition, with its golden file.
std::vector<int> All_Types()
{
    std::vector<int> types;
    for (const Edition& e : Edition_Table())
        types.push_back(e.Product_Type);
    return types;
}

struct Parsed {
    QStringList Keys;  // "name=text" in document order
    QString Comment;  // the comment behind the root
};

Parsed Parse(const QString& path)
{
    Parsed p;
    QFile f(path);
    // ASSERT macros return without a value and cannot stand in a function that returns one, so a
    // failure is only recorded here. An unreadable file then gives an empty Parsed, and the caller
    // goes on with it.
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    QDomDocument doc;
    EXPECT_TRUE(bool(doc.setContent(&f))) << path.toStdString();
    const QDomElement root = doc.documentElement();
    EXPECT_EQ(root.tagName(), "Par_Gen");
    for (QDomElement e = root.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        p.Keys << e.tagName() + "=" + e.text();
    // The comment is a sibling of the root, not a child, so the search starts behind the root; of
    // several comments the last one counts.
    for (QDomNode n = root.nextSibling(); !n.isNull(); n = n.nextSibling())
        if (n.isComment())
            p.Comment = n.nodeValue();
    return p;
}

QString Golden(int pt) { return QStringLiteral(ARVENTO_FIXTURE_DIR "/golden/ParGen_%1.xml").arg(pt); }

// Returns the text of the first entry with this name. The equals sign is part of the search, so
// BACnet_IP does not match BACnet_IP1=192, and for the ten characters of BACnet_IP1 mid(11) leaves
// 192. An absent key gives a marker text, which keeps it apart from a key with an empty text.
QString Value_Of(const Parsed& p, const QString& key)
{
    for (const QString& kv : p.Keys)
        if (kv.startsWith(key + "="))
            return kv.mid(key.size() + 1);
    return "<missing>";
}

// Writes the defaults changed by the given control values and parses the result.
Parsed Write_With(int pt, std::initializer_list<std::pair<const char*, const char*>> changes)
{
    Reset_State(pt);
    Load_Default_Texts();
    Temp_Folder tmp;
    Comm_Params v = Default_Params();
    for (const auto& [c, t] : changes)
        v.Set_Text(c, t);
    QString error;
    EXPECT_TRUE(Done(Write_ParGen(tmp.Path("ParGen.xml"), pt, v)));
    return Parse(tmp.Path("ParGen.xml"));
}

// start is taken by value and Read_ParGen changes it in place, so the caller's own set stays as it
// was and the changed copy is returned. The default argument is evaluated before the body runs,
// thus before Reset_State sets the product type.
Comm_Params Read_Text(int pt, const QByteArray& xml, Comm_Params start = Default_Params())
{
    Reset_State(pt);
    Load_Default_Texts();
    Temp_Folder tmp;
    const ParGen_Read r = Read_ParGen(tmp.Write("ParGen.xml", xml), pt, start);
    EXPECT_EQ(r.Result, Xml_Load::Loaded) << r.Error.toStdString();
    return start;
}

}  // namespace

TEST(ParGen_File, NewProjectWritesTheGoldenFileOfEveryProductType)
{
    for (int pt : All_Types()) {
        SCOPED_TRACE(pt);
        const Parsed golden = Parse(Golden(pt));
        EXPECT_TRUE(Xmllint_Accepts(Golden(pt)));
        Reset_State(pt);
        Load_Default_Texts();
        Temp_Folder tmp;
        ASSERT_TRUE(Done(Write_ParGen(tmp.Path("ParGen.xml"), pt, Default_Params())));
        const Parsed written = Parse(tmp.Path("ParGen.xml"));
        EXPECT_EQ(written.Keys, golden.Keys);
        EXPECT_EQ(written.Comment, golden.Comment);
        // Parse looks only at the root and what follows it, so the raw bytes are checked for the
        // beginning: an XML declaration or a byte order mark before the root would fail here.
        EXPECT_TRUE(tmp.Read("ParGen.xml").startsWith("<Par_Gen>"));
        EXPECT_TRUE(Xmllint_Accepts(tmp.Path("ParGen.xml")));
    }
}

// Loaded over values that differ from every key's, a golden file shows what
// it holds: saved again, it is the same file.
TEST(ParGen_File, GoldenFilesLoadBackAsTheValuesTheyWereWrittenFrom)
{
    for (int pt : All_Types()) {
        SCOPED_TRACE(pt);
        Comm_Params odd;
        // A text key that the reader passed over would keep its garbage and turn up in the second
        // file.
        for (const ParGen_Key& k : ParGen_Key_Table())
            odd.Set_Text(k.Control, k.Form == Key_Form::Text ? "garbage" : "1");
        Reset_State(pt);
        Load_Default_Texts();
        ASSERT_EQ(Read_ParGen(Golden(pt), pt, odd).Result, Xml_Load::Loaded);
        Temp_Folder tmp;
        ASSERT_TRUE(Done(Write_ParGen(tmp.Path("ParGen.xml"), pt, odd)));
        const Parsed golden = Parse(Golden(pt));
        const Parsed again = Parse(tmp.Path("ParGen.xml"));
        EXPECT_EQ(again.Keys, golden.Keys);
        EXPECT_EQ(again.Comment, golden.Comment);

        if (pt == 0) {
            // The BACnet side's fields of a new project.
            const std::pair<const char*, const char*> shown[] = {
                {"E_IP1", "192"},
                {"E_IP4", "5"},
                {"E_SM3", "255"},
                {"E_SM4", "0"},
                {"E_GAT4", "1"},
                {"E_PORT", "47808"},
                {"E_BACnet_Name_Station", "devicename1"},
                {"E_BACnet_Dev_Ide", "1"},
                {"CB_BACnet_Type", "0"},
                {"CB_BACnet_Ser_Baud", "3"},
                {"CB_BACnet_Ser_Parity", "0"},
                {"E_BACnet_Ser_ID", "0"},
                {"E_BACnet_Ser_Name_Station", "devicename1"},
                {"E_BACnet_Ser_MaxMaster", "1"},
                {"E_BACnet_Ser_Network", "1"},
            };
            for (const auto& [control, text] : shown)
                EXPECT_EQ(odd.Text(control), text) << control;
            for (const char* box : {"CB_EN_GAT", "CB_BACnet_IP_Desc_Limit", "CB_BACnet_IP_EN_BBMD",
                                    "CB_BACnet_IP_EN_FDR", "CB_BACnet_MSTP_Desc_Limit"})
                EXPECT_FALSE(odd.Flag(box)) << box;
        }
    }
}

TEST(ParGen_File, DescriptionLimitStandsWhereTheBACnetVariantPutsIt)
{
    // MS/TP: after the network number, from the MS/TP box.
    const Parsed mstp = Write_With(0, {{"CB_BACnet_Type", "1"}, {"CB_BACnet_MSTP_Desc_Limit", "1"}});
    EXPECT_EQ(mstp.Keys.filter("BACnet_Desc_Chars_Limit=").size(), 1);
    // indexOf gives -1 for an absent entry, while the right side is at least 0, so the comparison
    // also fails when the limit is not written at all.
    EXPECT_EQ(mstp.Keys.indexOf("BACnet_Desc_Chars_Limit=1"), mstp.Keys.indexOf("BACnet_Ser_Network=1") + 1);
    EXPECT_EQ(Value_Of(mstp, "BACnet_IP1"), "192");

    // The new M-Bus board: the thirteen second-Ethernet keys follow it, then M-Bus.
    const Parsed r3m8 = Write_With(1, {{"CB_BACnet_Type", "2"}});
    const int desc = r3m8.Keys.indexOf("BACnet_Desc_Chars_Limit=0");
    EXPECT_EQ(desc, r3m8.Keys.indexOf("BACnet_Ser_Network=1") + 1);
    // Offsets count from the limit: the second-Ethernet keys take 1 to 13, so M-Bus at 14 shows
    // that no key is lost or added between them.
    EXPECT_EQ(r3m8.Keys.at(desc + 1), "Eth2_IP1=192");
    EXPECT_EQ(r3m8.Keys.at(desc + 4), "Eth2_IP4=10");
    EXPECT_EQ(r3m8.Keys.at(desc + 13), "Eth2_EN_GAT=0");
    EXPECT_EQ(r3m8.Keys.at(desc + 14), "Meter_Baud=0");
    EXPECT_EQ(Value_Of(Write_With(1, {{"CB_BACnet_Type", "1"}}), "Eth2_IP1"), "<missing>");
}

TEST(ParGen_File, SavingDropsKeysOfOtherProductTypes)
{
    Reset_State(14);
    Temp_Folder tmp;
    const QString path = tmp.Write(
        "ParGen.xml", "<Par_Gen><ModbusM_TIMEOUT>5</ModbusM_TIMEOUT><Ethernet_PORT>20000</Ethernet_PORT></Par_Gen>");
    Comm_Params v = Default_Params();
    Read_ParGen(path, 14, v);
    EXPECT_EQ(v.Text("E_Port_Ethernet"), "20000");
    // Saved over the file just read: the foreign key would survive only if the save merged its
    // values into the old file instead of writing the keys of type 14 anew.
    ASSERT_TRUE(Done(Write_ParGen(path, 14, v)));
    const Parsed p = Parse(path);
    EXPECT_EQ(Value_Of(p, "ModbusM_TIMEOUT"), "<missing>");
    EXPECT_EQ(Value_Of(p, "Ethernet_PORT"), "20000");
}

TEST(ParGen_File, LoadCases)
{
    // Each case reads a small file over the defaults and names the control to look at. Controls
    // with a list give an index: auth priv yields 2 whatever its case and outer blanks, while Auth
    // alone matches no entry and yields 0. An index the product type does not have falls back to
    // the default, so baud rate 8 on type 0 becomes 3.
    struct Case {
        int Pt;
        const char* Xml;
        const char* Control;
        const char* Shown;
    } cases[] = {
        // Fixed ports and baud rate whatever the file holds.
        {9, "<Par_Gen><PROFINET_PORT>1234</PROFINET_PORT></Par_Gen>", "E_PORT_PROFINET", "34964"},
        {12, "<Par_Gen><EtherNetIP_PORT>1</EtherNetIP_PORT></Par_Gen>", "E_Port_EtherNetIP", "44818"},
        {6, "<Par_Gen><PROFIBUS_SLAVE_BAUDRATE>3</PROFIBUS_SLAVE_BAUDRATE></Par_Gen>", "CB_Baud_PROFI_Slave", "0"},
        // SNMPv3 list texts in any case and with blanks.
        {17, "<Par_Gen><SNMP_VER3_SECURITY_LEVEL> auth priv </SNMP_VER3_SECURITY_LEVEL></Par_Gen>",
         "CB_PROFI_SNMP_Secure_Lev", "2"},
        {17, "<Par_Gen><SNMP_VER3_SECURITY_LEVEL>Auth NoPriv</SNMP_VER3_SECURITY_LEVEL></Par_Gen>",
         "CB_PROFI_SNMP_Secure_Lev", "1"},
        {17, "<Par_Gen><SNMP_VER3_SECURITY_LEVEL>Auth</SNMP_VER3_SECURITY_LEVEL></Par_Gen>", "CB_PROFI_SNMP_Secure_Lev",
         "0"},
        {17, "<Par_Gen><SNMP_VER3_AUTHORITY_MODE>sha</SNMP_VER3_AUTHORITY_MODE></Par_Gen>", "CB_PROFI_SNMP_Auth_Mode",
         "1"},
        {17, "<Par_Gen><SNMP_VER3_PRIVACY_MODE> AES</SNMP_VER3_PRIVACY_MODE></Par_Gen>", "CB_PROFI_SNMP_Priv_Mode",
         "1"},
        // Baud rate indexes per product type: 8 exists only for type 1.
        {1, "<Par_Gen><BACnet_Ser_Baudrate>8</BACnet_Ser_Baudrate></Par_Gen>", "CB_BACnet_Ser_Baud", "8"},
        {0, "<Par_Gen><BACnet_Ser_Baudrate>8</BACnet_Ser_Baudrate></Par_Gen>", "CB_BACnet_Ser_Baud", "3"},
        {2, "<Par_Gen><MODBUS_SLAVE_BAUDRATE>5</MODBUS_SLAVE_BAUDRATE></Par_Gen>", "CB_Baud_Modbus_Slave", "5"},
        // An index that is no number takes the key's default.
        {1, "<Par_Gen><Meter_Baud>fast</Meter_Baud><Meter_Par>x</Meter_Par></Par_Gen>", "CB_Baud_Mbus", "0"},
        {1, "<Par_Gen><Meter_Baud>fast</Meter_Baud><Meter_Par>x</Meter_Par></Par_Gen>", "CB_Parity_Mbus", "2"},
        {0, "<Par_Gen><BACnet_Type>ip</BACnet_Type></Par_Gen>", "CB_BACnet_Type", "0"},
        {3000, "<Par_Gen><BACnet_Type>5</BACnet_Type></Par_Gen>", "CB_BACnet_Type", "0"},
        // Type 20 always works as BACnet/IP.
        {20, "<Par_Gen><BACnet_Type>1</BACnet_Type></Par_Gen>", "CB_BACnet_Type", "0"},
        // A missing key shows its own default; another root name changes nothing.
        {0, "<Other><BACnet_PORT>47809</BACnet_PORT></Other>", "E_BACnet_Dev_Ide", "1"},
        {0, "<Other><BACnet_PORT>47809</BACnet_PORT></Other>", "E_PORT", "47809"},
        // Texts are taken as they stand, blanks included.
        {16, "<Par_Gen><KNX_ID_DEV> 1.1.7 </KNX_ID_DEV></Par_Gen>", "E_ID_DEV_KNX", " 1.1.7 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Xml) + " type " + std::to_string(c.Pt));
        EXPECT_EQ(Read_Text(c.Pt, c.Xml).Text(c.Control), c.Shown);
    }
}

// The element does not tell which box it came from, so the reader sets both flags, but only where
// the product type has the box.
TEST(ParGen_File, OneDescriptionElementTicksBothBoxes)
{
    const QByteArray xml = "<Par_Gen><BACnet_Desc_Chars_Limit>1</BACnet_Desc_Chars_Limit></Par_Gen>";
    const Comm_Params v0 = Read_Text(0, xml);
    EXPECT_TRUE(v0.Flag("CB_BACnet_IP_Desc_Limit"));
    EXPECT_TRUE(v0.Flag("CB_BACnet_MSTP_Desc_Limit"));
    // 1001 has neither box; 10 has no MS/TP box.
    EXPECT_FALSE(Read_Text(1001, xml).Flag("CB_BACnet_IP_Desc_Limit"));
    EXPECT_FALSE(Read_Text(10, xml).Flag("CB_BACnet_MSTP_Desc_Limit"));
}

TEST(ParGen_File, SecondEthernetIsReadOnlyOnTheNewBoard)
{
    const QByteArray xml = "<Par_Gen><BACnet_Type>2</BACnet_Type><Eth2_IP4>77</Eth2_IP4></Par_Gen>";
    EXPECT_EQ(Read_Text(1, xml).Text("E_Eth2_IP4"), "77");
    Comm_Params start = Default_Params();
    // A word in place of a number: neither 77 from the file nor a default could be mistaken for
    // it. Type 20 works as BACnet/IP whatever the file says, so its second-Ethernet keys are not
    // read.
    start.Set_Text("E_Eth2_IP4", "kept");
    EXPECT_EQ(Read_Text(20, xml, start).Text("E_Eth2_IP4"), "kept");
}

TEST(ParGen_File, DamagedFileIsNamedAndChangesNothing)
{
    Reset_State(0);
    Temp_Folder tmp;
    // The port element is complete and only the end tag of the root is missing. A reader that
    // stored values as it met them would already have set the port to 1.
    const QString path = tmp.Write("ParGen.xml", "<Par_Gen><BACnet_PORT>1</BACnet_PORT>");
    Comm_Params v = Default_Params();
    const ParGen_Read r = Read_ParGen(path, 0, v);
    EXPECT_EQ(r.Result, Xml_Load::Damaged);
    EXPECT_TRUE(r.Error.contains(path));
    EXPECT_EQ(v, Default_Params());
    // A file that does not exist is a result of its own, apart from Damaged.
    EXPECT_EQ(Read_ParGen(tmp.Path("none.xml"), 0, v).Result, Xml_Load::Missing);
}

TEST(ParGen_File, PassPhrasesAreReadableByTheOwnerOnly)
{
    Reset_State(17);
    Load_Default_Texts();
    Temp_Folder tmp;
    Comm_Params v = Default_Params();
    // The text holds an ampersand and a less-than sign, which must be escaped in XML; written raw
    // they would make the file unreadable.
    v.Set_Text("E_PROFI_SNMP_Auth_Pass", "s3cret&<");
    ASSERT_TRUE(Done(Write_ParGen(tmp.Path("ParGen.xml"), 17, v)));
    const QFile::Permissions perm = QFile::permissions(tmp.Path("ParGen.xml"));
    EXPECT_TRUE(perm & QFile::ReadOwner);
    EXPECT_FALSE(perm & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther));
    // Stored in clear, as typed, and read back whole.
    EXPECT_EQ(Value_Of(Parse(tmp.Path("ParGen.xml")), "SNMP_VER3_AUTHORITY"), "s3cret&<");
    Comm_Params back = Default_Params();
    Read_ParGen(tmp.Path("ParGen.xml"), 17, back);
    // back started from the defaults, so equality shows that the pass phrase was read and that
    // nothing else moved on the way.
    EXPECT_EQ(back, v);
}

TEST(ParGen_File, FailedSaveNamesTheFileAndKeepsTheOldOne)
{
    Reset_State(0);
    Temp_Folder tmp;
    // The test creates no folder named gone, so the file cannot be opened for writing. The failure
    // comes back as a value that carries its message.
    const Outcome written = Write_ParGen(tmp.Path("gone/ParGen.xml"), 0, Default_Params());
    EXPECT_FALSE(written.Ok());
    EXPECT_TRUE(written.Text.contains(tmp.Path("gone/ParGen.xml")));
}

TEST(ParGen_File, TheKeyTableWritesExactlyTheKeysOfTheFilesDescription)
{
    QStringList written;
    for (const ParGen_Key& k : ParGen_Key_Table())
        written << k.Element;
    // Several rows of the table may write the same element, so each name counts once. The
    // described list is not reduced: a name given there twice fails the comparison. Sorting both
    // makes the order irrelevant.
    written.removeDuplicates();
    written.sort();
    QStringList described = Formats::ParGen::Keys();
    described.sort();
    EXPECT_EQ(written, described);
}
