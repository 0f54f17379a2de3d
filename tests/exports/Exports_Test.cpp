/*
 * Checks the text and CSV files that a project is exported to, byte for byte where the layout
 * matters. The project tests follow one path: an Export_Project is made for a product type, Put
 * stores XML tables built by the helpers below, a writer turns them into a file at Out(), and
 * Read() gives back the bytes to compare. The GSD text is built from two sizes and needs no
 * project. Some results are also read back with Read_CSV_Rows, to show what a CSV reader gets. A
 * fixed clock keeps the time stamp in the EDE header the same on each run.
 */
#include "Export_Project.h"
#include "exports/BACnet_EDE.h"
#include "exports/CANopen_EDS.h"
#include "exports/Export_File.h"
#include "exports/Objects_Map.h"
#include "exports/PROFIBUS_GSD.h"
#include "exports/SNMP_MIB.h"
#include "shell/Lang_Texts.h"
#include "shell/Product_Types.h"
#include "shell/Project_Files.h"
#include "support/Outside_Readers.h"

#include <QFile>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Puts the read rows before the write rows, in the order in which the tests expect the objects to
// be numbered. Without write rows the write section is still there, but empty.
QByteArray Access_Table(const QByteArray& read_rows, const QByteArray& write_rows = {})
{
    return "<BACnet_to_Modbus>\n<BACnet_in_Read>\n" + read_rows + "</BACnet_in_Read>\n<BACnet_in_Write>\n" +
           write_rows + "</BACnet_in_Write>\n</BACnet_to_Modbus>\n";
}

// Type, unit and mnemonic go into the XML as they are, so a caller that wants '"', '&' or '<' in a
// name must pass it escaped. Position, Bit and Length are the same in each row because no test
// here depends on them.
QByteArray Row(const char* type, const char* unit, const char* mnemonic)
{
    return QByteArray("<row Data_Type=\"") + type + "\" Eng_Unit=\"" + unit +
           "\" Position=\"1\" Bit=\"\" Length=\"4\" "
           "Mnemonic=\"" +
           mnemonic + "\"/>\n";
}

// Holds the keys under the root element of the parameter file; a key left out of the argument is
// simply absent, which several tests use to check the defaults.
QByteArray ParGen(const QByteArray& keys) { return "<Par_Gen>" + keys + "</Par_Gen>\n"; }

// Replaces the clock so that the time stamp can be compared: 3 November 2025, 9:07:05 appears in
// EDE_Head as "09:07:05 03/11/2025", day before month and with leading zeros. The domain set here
// comes back in the PROJECT_NAME and AUTHOR_OF_LAST_CHANGE lines.
Export_Context Fixed_Clock()
{
    Export_Context c;
    c.Settings.Maker_Web_Domain = QStringLiteral("domain");
    c.Now = [] { return QDateTime(QDate(2025, 11, 3), QTime(9, 7, 5)); };
    return c;
}

// Splits at LF only, so each line of a CR LF file keeps its CR and the expected strings must end
// in "\r".
QList<QByteArray> Lines_Of(const QByteArray& file)
{
    QList<QByteArray> lines = file.split('\n');
    // A file that ends in a line break leaves an empty piece after it; dropping that piece makes
    // the list size equal to the number of lines.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// Seven lines, so the first object row of an EDE file has index 7 in Lines_Of and in
// Read_CSV_Rows. The first line also carries the device code, which differs between products: a
// test for another product has to replace GW94217.
const QByteArray EDE_Head = "PROJECT_NAME; domain-GW94217-Plant;;;;;;\r\n"
                            "VERSION_OF_REFERENCEFILE;1.0;;;;;;\r\n"
                            "TIMESTAMP_OF_LAST_CHANGE;09:07:05 03/11/2025;;;;;;\r\n"
                            "AUTHOR_OF_LAST_CHANGE;domain;;;;;;\r\n"
                            "VERSION_OF_LAYOUT;2;;;;;;\r\n"
                            "# mandatory;mandatory;mandatory;mandatory;mandatory;optional;optional;\r\n"
                            "# keyname;device obj.-instance;object-name;object-type;object-instance;description;"
                            "unit-code;\r\n";

}  // namespace

TEST(Export_File, Ansi_Text_Is_Windows_1252_With_CR_LF_And_Fields_Keep_Their_Columns)
{
    // The three leading characters have a Windows-1252 byte each: é is E9, the euro sign 80 and
    // the en dash 96. U+4E2D has none and becomes '?'. Field turns ';', CR and LF into one '_'
    // each, so "a;b\r\nc" becomes "a_b__c", and Line adds the CR LF at the end.
    Export_Text t;
    t.Line(QString::fromUtf8("\u00e9\u20ac\u2013") + t.Field(QStringLiteral("a;b\r\nc")) + QChar(0x4E2D));
    // The literal is split after \x96 because a hex escape takes in all hex digits that follow,
    // and the 'a' of the next part is one.
    EXPECT_EQ(t.Ansi(), QByteArray("\xE9\x80\x96"
                                   "a_b__c?\r\n"));
    // The flag stays set after the line is written, so a writer can ask once at the end whether a
    // text had to be altered.
    EXPECT_TRUE(t.Fields_Changed());
}

TEST(Export_File, CSV_And_GSD_Names)
{
    // The ending is compared without regard to case and only at the end of the name: "a.CsV" stays
    // as it is, while "a.gsd.old" gets a further ".gsd". Another ending is kept and the new one
    // added behind it, so "a.txt" becomes "a.txt.csv" and not "a.csv".
    const struct {
        const char* Chosen;
        const char* Csv;
        const char* Gsd;
    } cases[] = {
        {"/p/a", "/p/a.csv", "/p/a.gsd"},
        {"/p/a.CsV", "/p/a.CsV", "/p/a.CsV.gsd"},
        {"/p/a.txt", "/p/a.txt.csv", "/p/a.txt.gsd"},
        {"/p/a.GSD", "/p/a.GSD.csv", "/p/a.GSD"},
        {"/p/a.gsd.old", "/p/a.gsd.old.csv", "/p/a.gsd.old.gsd"},
        {"/p/a.gsd.gsd", "/p/a.gsd.gsd.csv", "/p/a.gsd.gsd.gsd"},  // the first .gsd does not end it
    };
    for (const auto& c : cases) {
        EXPECT_EQ(With_CSV_Extension(c.Chosen), QString(c.Csv)) << c.Chosen;
        EXPECT_EQ(With_GSD_Extension(c.Chosen), QString(c.Gsd)) << c.Chosen;
    }
    // The general function takes the ending as an argument and follows the same rule, again
    // without regard to case.
    EXPECT_EQ(With_Extension("/p/a", ".eds"), "/p/a.eds");
    EXPECT_EQ(With_Extension("/p/a.EDS", ".eds"), "/p/a.EDS");
    EXPECT_EQ(With_Extension("/p/a.mib.txt", ".mib"), "/p/a.mib.txt.mib");
}

TEST(Export_File, A_CSV_Reader_Reads_Back_Every_Field_As_Typed)
{
    // Fields are quoted only where they hold '"' (RFC 4180); ';' and line
    // breaks are still written as '_'.
    const QString typed[] = {QString::fromUtf8("\"Au\u00dfen\" F\u00fchler"), QStringLiteral("a\"b"),
                             QStringLiteral("\""), QStringLiteral("plain & <x>"), QStringLiteral("x;y\r\nz")};
    // Quoting doubles each inner '"' and puts one at either end, so a single '"' is written as
    // four and a"b as "a""b". The text with '&' and '<' has no '"' and stays unquoted, since
    // neither character means anything in CSV.
    Export_Text t;
    QString line;
    for (const QString& f : typed)
        line += t.Field(f) + ';';
    // The loop puts a ';' behind the last field too, so a reader finds a sixth, empty field in the
    // row.
    t.Line(line);
    // Split after \xDF for the same reason as above: the 'e' of "en" would be read as a further
    // hex digit.
    EXPECT_EQ(t.Ansi(), QByteArray("\"\"\"Au\xDF"
                                   "en\"\" F\xFChler\";\"a\"\"b\";\"\"\"\";plain & <x>;x_y__z;\r\n"));
    Temp_Folder folder;
    folder.Write("f.csv", t.Ansi());
    const CSV_Rows read = Read_CSV_Rows(folder.Path("f.csv"));
    // Rows is looked at only when the reader reported no error, and the size is asserted before
    // Rows[0] is used.
    ASSERT_TRUE(read.Error.isEmpty()) << read.Error.toStdString();
    ASSERT_EQ(read.Rows.size(), 1);
    // The first four fields come back as typed. The fifth comes back as it was written, since
    // replacing ';' and line breaks cannot be undone by a reader.
    EXPECT_EQ(read.Rows[0], (QStringList{typed[0], typed[1], typed[2], typed[3], "x_y__z", ""}));
}

// Instances are counted for each object type by itself, through the read rows and on into the
// write rows. The analog inputs get 0 and 1 in the read section and 2 in the write section, while
// the bit strings get 0 and 1. Case does not matter in the type, so "analog input" shares the
// count of "ANALOG INPUT". The row of type "Nonsense" gives no line and uses up no number, or W
// would be 3.
TEST(BACnet_EDE, Access_Table_Objects_Are_Numbered_As_The_Device_Serves_Them)
{
    Export_Project p(PT_BACnet_CAN);
    // Both device numbers are given so that the choice shows: with BACnet_Type 0 the 7 of
    // BACnet_DEV_IDE must appear and the 99 must not.
    p.Put(Project_File::ParGen, ParGen("<BACnet_Type>0</BACnet_Type><BACnet_DEV_IDE>7</BACnet_DEV_IDE>"
                                       "<BACnet_Ser_DEV_IDE>99</BACnet_Ser_DEV_IDE>"));
    p.Put(Project_File::BACnet_SetAccess,
          Access_Table(Row("ANALOG INPUT", "62", "RoomTemperatureSensor1") + Row("analog input", "95", "B") +
                           Row("Nonsense", "95", "Skipped") + Row("BIT STRING VALUE", "95", "Bits"),
                       Row("Analog Input", "98", "W") + Row("BIT STRING VALUE", "95", "Bits2")));
    const Export_Result r = Write_EDE_File(p.Value, p.Out(), Fixed_Clock());
    ASSERT_TRUE(r.Ok()) << r.Error.toStdString();
    // Neither the shortened name nor the row left out counts as something to tell the user.
    EXPECT_TRUE(r.Notice.isEmpty());
    // The key name joins device, full mnemonic and instance. Only the object name and the
    // description are cut, here to 16 characters: "RoomTemperatureSensor1" becomes
    // "RoomTemperatureS".
    EXPECT_EQ(p.Read(), EDE_Head + "7_RoomTemperatureSensor1_0;7;RoomTemperatureS;0;0;RoomTemperatureS;62;\r\n"
                                   "7_B_1;7;B;0;1;B;95;\r\n"
                                   "7_Bits_0;7;Bits;39;0;Bits;95;\r\n"
                                   "7_W_2;7;W;0;2;W;98;\r\n"
                                   "7_Bits2_1;7;Bits2;39;1;Bits2;95;\r\n");
}

// BACnet_Type 1 takes the device number from BACnet_Ser_DEV_IDE, giving 12 instead of 7, and type
// 2 takes BACnet_DEV_IDE. BACnet_Desc_Chars_Limit 1 raises the name length from 16 to 32
// characters, so the 36 characters of the mnemonic end at "012345". The key name holds all 36 in
// both cases.
TEST(BACnet_EDE, ParGen_Chooses_Device_Instance_And_Name_Length)
{
    const QByteArray row = Access_Table(Row("ANALOG VALUE", "95", "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"));
    const struct {
        QByteArray Keys;
        QByteArray Line;
    } cases[] = {
        {"<BACnet_Type>1</BACnet_Type><BACnet_DEV_IDE>7</BACnet_DEV_IDE><BACnet_Ser_DEV_IDE>12</BACnet_Ser_DEV_IDE>",
         "12_ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_0;12;ABCDEFGHIJKLMNOP;2;0;ABCDEFGHIJKLMNOP;95;\r\n"},
        {"<BACnet_Type>2</BACnet_Type><BACnet_DEV_IDE>7</BACnet_DEV_IDE><BACnet_Desc_Chars_Limit>1"
         "</BACnet_Desc_Chars_Limit>",
         "7_ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_0;7;ABCDEFGHIJKLMNOPQRSTUVWXYZ012345;2;0;"
         "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345;95;\r\n"},
    };
    for (const auto& c : cases) {
        Export_Project p(PT_BACnet_CAN);
        p.Put(Project_File::ParGen, ParGen(c.Keys));
        p.Put(Project_File::BACnet_SetAccess, row);
        ASSERT_TRUE(Write_EDE_File(p.Value, p.Out(), Fixed_Clock()).Ok());
        // Lines_Of has taken the LF away, so it is put back before comparing with a full line. If
        // the row were absent, value would return an empty array and the check would fail without
        // an index error.
        EXPECT_EQ(Lines_Of(p.Read()).value(7) + '\n', c.Line);
    }
    // Without ParGen.xml the device part is empty and names keep 16 characters.
    Export_Project p(PT_BACnet_CAN);
    p.Put(Project_File::BACnet_SetAccess, row);
    ASSERT_TRUE(Write_EDE_File(p.Value, p.Out(), Fixed_Clock()).Ok());
    // The key name still has the '_' that follows the device part, so it begins with '_', and the
    // device column is empty.
    EXPECT_EQ(Lines_Of(p.Read()).value(7),
              "_ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_0;;ABCDEFGHIJKLMNOP;2;0;ABCDEFGHIJKLMNOP;95;\r");
}

// A table without rows is no error and gives just the header. The partner project gets no table
// file at all and still succeeds with the same seven lines. Its product has no device code, which
// leaves nothing between the two hyphens in "domain--project".
TEST(BACnet_EDE, Empty_Table_Gives_The_Header_And_Partner_Edition_Has_No_Device_Code)
{
    Export_Project p(PT_BACnet_CAN);
    p.Put(Project_File::BACnet_SetAccess, Access_Table({}));
    ASSERT_TRUE(Write_EDE_File(p.Value, p.Out(), Fixed_Clock()).Ok());
    EXPECT_EQ(p.Read(), EDE_Head);

    Export_Project partner(PT_BACnet_Modbus_Master_Partner, QStringLiteral("project"));
    ASSERT_TRUE(Write_EDE_File(partner.Value, partner.Out(), Fixed_Clock()).Ok());
    EXPECT_EQ(Lines_Of(partner.Read()).value(0), "PROJECT_NAME; domain--project;;;;;;\r");
    EXPECT_EQ(Lines_Of(partner.Read()).size(), 7);
}

// The project name and the mnemonic both hold a ';', which would shift the columns behind it. The
// export still succeeds, but its notice tells that the texts were altered.
TEST(BACnet_EDE, Separators_In_Texts_Are_Replaced_And_Told)
{
    Export_Project p(PT_BACnet_CAN, QStringLiteral("a;b"));
    // The line break is written as &#10; because an XML parser turns a raw line break in an
    // attribute into a blank; the reference reaches the exporter as a real LF and must then become
    // '_'.
    p.Put(Project_File::BACnet_SetAccess, Access_Table(Row("ANALOG VALUE", "95", "x;y&#10;z")));
    const Export_Result r = Write_EDE_File(p.Value, p.Out(), Fixed_Clock());
    ASSERT_TRUE(r.Ok());
    EXPECT_FALSE(r.Notice.isEmpty());
    const QList<QByteArray> lines = Lines_Of(p.Read());
    EXPECT_EQ(lines.value(0), "PROJECT_NAME; domain-GW94217-a_b;;;;;;\r");
    // The replacement is made in the key name as well as in the name columns. There is no ParGen
    // file here, hence the empty device part.
    EXPECT_EQ(lines.value(7), "_x_y_z_0;;x_y_z;2;0;x_y_z;95;\r");
}

// A unit that is no number stops the export. The error has to name the attribute, so that the user
// can find the cell, and no partly written file may be left behind.
TEST(BACnet_EDE, A_Row_The_Compile_Refuses_Writes_Nothing)
{
    Export_Project p(PT_BACnet_CAN);
    p.Put(Project_File::BACnet_SetAccess, Access_Table(Row("ANALOG VALUE", "x", "A")));
    const Export_Result r = Write_EDE_File(p.Value, p.Out(), Fixed_Clock());
    EXPECT_FALSE(r.Ok());
    EXPECT_TRUE(r.Error.contains(QLatin1String("Eng_Unit"))) << r.Error.toStdString();
    EXPECT_FALSE(QFile::exists(p.Out()));
}

// The exports read the table files through the compile's loading, and so
// refuse another file copied in place of one as the compile does.
TEST(Exports, A_Table_File_Under_Another_Files_Root_Writes_Nothing)
{
    using Writer = std::function<Export_Result(const Project&, const QString&)>;
    // The lambdas bring three writers with different parameters to one signature, so that one loop
    // can run them.
    const Writer ede = [](const Project& p, const QString& f) { return Write_EDE_File(p, f, Fixed_Clock()); };
    const Writer eds = [](const Project& p, const QString& f) { return Write_EDS_File(p, f); };
    const Writer mib = [](const Project& p, const QString& f) { return Write_MIB_File(p, f, Export_Settings{}); };
    // Found is the root element put into the file and Expected the one that the error must name.
    // Both CANopen tables expect the same root name.
    const struct {
        int Type;
        Project_File File;
        const char* Found;
        const char* Expected;
        Writer Write;
    } cases[] = {
        {PT_BACnet_CAN, Project_File::BACnet_SetAccess, "BACnet_to_KNX", "BACnet_to_Modbus", ede},
        {PT_BACnet_CANopen, Project_File::PDO_CANopen, "DNET_Net", "EtherNetIP_to_SDO_CANopen", eds},
        {PT_BACnet_CANopen, Project_File::SDO_Server_CANopen, "BACnet_to_Modbus", "EtherNetIP_to_SDO_CANopen", eds},
        {PT_BACnet_SNMP, Project_File::SNMP_Trap, "SNMP_Agent_Access", "SNMP_Trap", mib},
    };
    for (const auto& c : cases) {
        Export_Project p(c.Type);
        SCOPED_TRACE(p.Value.File(c.File).toStdString());
        // An empty element is enough, since the root is what gets refused; the table needs no rows
        // for it.
        p.Put(c.File, QByteArray("<") + c.Found + "/>");
        const Export_Result r = c.Write(p.Value, p.Out());
        EXPECT_FALSE(r.Ok());
        EXPECT_TRUE(r.Error.contains(p.Value.File(c.File))) << r.Error.toStdString();
        // The comma after the name makes sure that the whole root name was reported, not just the
        // start of a longer one.
        EXPECT_TRUE(r.Error.contains(QStringLiteral("the root element is %1,").arg(c.Found))) << r.Error.toStdString();
        EXPECT_TRUE(r.Error.contains(QLatin1String(c.Expected))) << r.Error.toStdString();
        EXPECT_FALSE(QFile::exists(p.Out()));
    }
}

// One table goes through several products. Unit numbers become texts, 62 "degrees-Celsius" and 95
// "no-units", and a number without a text, such as 300, is shown as "unknown (300)". The type is
// written as typed, so "analog input" stays in lower case although it is counted together with
// "ANALOG INPUT" and gets instance 1.
TEST(Objects_Map, Access_Layouts)
{
    // The header of this layout has no ';' at its end, while the rows do have one; the expected
    // rows below rely on that difference.
    const QByteArray head = "Var Description; Istance; BACnet Data Type; BACnet Eng. Unit; Read/Write\r\n";
    const QByteArray table =
        Access_Table(Row("ANALOG INPUT", "62", "Temp") + Row("analog input", "300", "ABCDEFGHIJKLMNOPQRST"),
                     Row("ANALOG INPUT", "95", "Out"));
    // DMX_DMX is set here as well, so the slave and CAN cases also show that these products ignore
    // it and list both directions. The limit of 32 leaves the 20 letters of the second name whole
    // where it is obeyed.
    const QByteArray long_names = ParGen("<BACnet_Desc_Chars_Limit>1</BACnet_Desc_Chars_Limit><DMX_DMX>0</DMX_DMX>");
    const struct {
        int Product_Type;
        QByteArray ParGen;
        QByteArray Rows;
    } cases[] = {
        // The slaves cut names to 16 whatever ParGen.xml says.
        {PT_BACnet_ModbusTCP_Slave, long_names,
         "Temp; 0; ANALOG INPUT; degrees-Celsius;Read;\r\nABCDEFGHIJKLMNOP; 1; analog input; unknown (300);Read;\r\n"
         "Out; 2; ANALOG INPUT; no-units;Write;\r\n"},
        {PT_BACnet_CAN, long_names,
         "Temp; 0; ANALOG INPUT; degrees-Celsius;Read;\r\nABCDEFGHIJKLMNOPQRST; 1; analog input; unknown "
         "(300);Read;\r\n"
         "Out; 2; ANALOG INPUT; no-units;Write;\r\n"},
        // DMX: DMX_DMX 0 the read rows only, 1 or no ParGen.xml the write rows only.
        {PT_BACnet_DMX, long_names,
         "Temp; 0; ANALOG INPUT; degrees-Celsius;Read;\r\nABCDEFGHIJKLMNOPQRST; 1; analog input; unknown "
         "(300);Read;\r\n"},
        {PT_BACnet_DMX, ParGen("<DMX_DMX>1</DMX_DMX>"), "Out; 0; ANALOG INPUT; no-units;Write;\r\n"},
        {PT_BACnet_DMX, {}, "Out; 0; ANALOG INPUT; no-units;Write;\r\n"},
    };
    for (const auto& c : cases) {
        Export_Project p(c.Product_Type);
        // An empty value means that no ParGen file is put at all, which is not the same as a file
        // without keys.
        if (!c.ParGen.isEmpty())
            p.Put(Project_File::ParGen, c.ParGen);
        p.Put(Project_File::BACnet_SetAccess, table);
        const Export_Result r = Write_Objects_Map_CSV(p.Value, p.Out());
        ASSERT_TRUE(r.Ok()) << r.Error.toStdString();
        // Compared as std::string so that GoogleTest prints a mismatch as readable text. With the
        // write rows alone, "Out" has instance 0 instead of 2, because the rows left out are not
        // counted.
        EXPECT_EQ(p.Read().toStdString(), (head + c.Rows).toStdString()) << c.Product_Type;
    }
}

// Two outcomes have to be told apart. The first group of products is refused with an error. The
// second succeeds but writes nothing, so a caller must not take Ok() as proof that there is a
// file.
TEST(Objects_Map, Types_Without_A_Layout)
{
    for (const int type : {PT_BACnet_DeviceNet_Master, PT_BACnet_NMEA2000, PT_BACnet_Ethernet, PT_BACnet_J1939}) {
        Export_Project p(type);
        EXPECT_FALSE(Write_Objects_Map_CSV(p.Value, p.Out()).Ok()) << type;
        EXPECT_FALSE(QFile::exists(p.Out()));
    }
    for (const int type : {PT_BACnet_DeviceNet_Slave, PT_PROFINET_MBus_Master, PT_BACnet_Modbus_Master_Partner}) {
        Export_Project p(type);
        EXPECT_TRUE(Write_Objects_Map_CSV(p.Value, p.Out()).Ok()) << type;
        EXPECT_FALSE(QFile::exists(p.Out()));
    }
}

// The sizes are seen from the gateway and the file from the bus master, so the directions change
// places: the first size, 64, becomes Max_Output_Len and the DO module, and the second, 100,
// becomes Max_Input_Len and the DI modules. Areas are cut at 64 bytes, so 100 gives modules of 64
// and 36 bytes. The DI modules come first and the port numbers run on through both kinds.
TEST(PROFIBUS_GSD, Modules_Cut_The_Areas_Into_64_Bytes)
{
    Export_Settings s;
    s.GSD_Ident_Number = 0x0ABC;
    s.Maker_Web_Domain = QStringLiteral("domain");
    const QList<QByteArray> lines = Lines_Of(GSD_Text({64, 100}, s).Ansi());
    // Returns the line that equals first and the ones behind it, count in all, with the CR taken
    // off. If there is no such line the list is empty, so a check for size 1 means that the line
    // exists.
    auto after = [&](const QByteArray& first, int count) {
        const qsizetype at = lines.indexOf(first + '\r');
        QList<QByteArray> out;
        for (qsizetype i = at; at >= 0 && i < at + count && i < lines.size(); ++i)
            out.append(lines[i].chopped(1));
        return out;
    };
    // The second byte is the module's length less one: 0x3F is 63 for 64 bytes and 0x23 is 35 for
    // the remaining 36. The last byte repeats the port number.
    EXPECT_EQ(after("Module=\"DI  (PORT1)    \" 0x42,0x3F,0x00,0x01", 9),
              (QList<QByteArray>{"Module=\"DI  (PORT1)    \" 0x42,0x3F,0x00,0x01", "1", "EndModule",
                                 "Module=\"DI  (PORT2)    \" 0x42,0x23,0x00,0x02", "2", "EndModule",
                                 "Module=\"DO  (PORT3)    \" 0x82,0x3F,0x00,0x03", "3", "EndModule"}));
    // Max_Data_Len is the sum of both directions, 100 + 64 = 164, and Max_Module is the number of
    // modules listed above.
    EXPECT_EQ(after("Max_Module=3", 5), (QList<QByteArray>{"Max_Module=3", "Modul_Offset=1", "Max_Input_Len=100",
                                                           "Max_Output_Len=64", "Max_Data_Len=164"}));
    EXPECT_EQ(after("SlotDefinition", 5),
              (QList<QByteArray>{"SlotDefinition", "Slot(1) = \"Slot 1\" 1 1", "Slot(2) = \"Slot 2\" 2 2",
                                 "Slot(3) = \"Slot 3\" 3 3", "EndSlotDefinition"}));
    // The number is written with four hex digits, so 0x0ABC must keep its leading zero.
    EXPECT_EQ(after("Ident_Number = 0x0ABC", 1).size(), 1);
    EXPECT_EQ(after("Slave_Family = 9@domain@GW94216", 1).size(), 1);
    const auto title = std::find_if(lines.begin(), lines.end(),
                                    [](const QByteArray& l) { return l.startsWith(";==== Prm-Text-Def-List ="); });
    // An assertion, because title is dereferenced next and must not be the end of the list.
    ASSERT_NE(title, lines.end());
    EXPECT_EQ(title->size(), 86);  // as long as its separator, with the CR
    // One ';', 84 '=' and the CR make the 86 characters that the title line has to match.
    EXPECT_EQ(*(title - 1), ';' + QByteArray(84, '=') + '\r');
    // The header box: 85 characters a line, the vendor under its label.
    for (int i = 2; i <= 19; ++i)
        EXPECT_EQ(lines.value(i).size(), 86) << i;  // with the CR
    // The vendor texts come from the settings, so the check holds for whatever default
    // Export_Settings has.
    EXPECT_TRUE(lines.value(4).startsWith(";* Vendor:   " + s.Maker_Identity[0].toLatin1()));
    EXPECT_TRUE(lines.value(5).startsWith(";*           " + s.Maker_Identity[1].toLatin1()));
    EXPECT_EQ(lines.value(23), "#Profibus_DP\r");
    EXPECT_TRUE(lines.last().isEmpty() || lines.last() == "\r");

    // No output area: the input modules alone, numbered from 1.
    const QList<QByteArray> only_in = Lines_Of(GSD_Text({64, 0}, s).Ansi());
    EXPECT_TRUE(only_in.contains("Module=\"DO  (PORT1)    \" 0x82,0x3F,0x00,0x01\r"));
    EXPECT_TRUE(only_in.contains("Max_Module=1\r"));
}

// Goes through three states of the parameter file. Without it, reading gives text 535 as the
// error. With only the first key, the absent NB_OUT counts as 0 and is no error. A size of 245 is
// refused, and the error names the key to correct.
TEST(PROFIBUS_GSD, Sizes_Are_Read_And_Checked)
{
    Export_Project p(PT_BACnet_PROFIBUS_Slave);
    GSD_Sizes sizes;
    EXPECT_EQ(Read_GSD_Sizes(p.Value, sizes).Error, Lang_Text(535));

    p.Put(Project_File::ParGen, ParGen("<PROFIBUS_SLAVE_NB_IN>64</PROFIBUS_SLAVE_NB_IN>"));
    ASSERT_TRUE(Read_GSD_Sizes(p.Value, sizes).Ok());
    EXPECT_EQ(sizes.NB_IN, 64);
    EXPECT_EQ(sizes.NB_OUT, 0);

    p.Put(Project_File::ParGen, ParGen("<PROFIBUS_SLAVE_NB_IN>64</PROFIBUS_SLAVE_NB_IN>"
                                       "<PROFIBUS_SLAVE_NB_OUT>245</PROFIBUS_SLAVE_NB_OUT>"));
    const Export_Result r = Read_GSD_Sizes(p.Value, sizes);
    EXPECT_TRUE(r.Error.contains(QLatin1String("PROFIBUS_SLAVE_NB_OUT"))) << r.Error.toStdString();
}

// Water stands first in the network but is wireless, so its objects come after those of Heat and
// Gas. Instances still run on for each object type: Energy has analog input 0, Vol 1, and Water
// goes on with 2 and 3. The four converter objects close the list, with names made from device
// number 7.
TEST(BACnet_EDE, MBus_Network_Wired_Meters_First_Then_Wireless_Then_The_Converter)
{
    Export_Project p(PT_wMBus_BACnet_Slave);
    p.Put(Project_File::ParGen, ParGen("<BACnet_DEV_IDE>7</BACnet_DEV_IDE>"));
    // Adds unit 95 unless the caller gave one. The test for the attribute is needed because XML
    // does not allow the same attribute twice in an element.
    auto var = [](const char* attributes) {
        QByteArray a(attributes);
        if (!a.contains("BACnet_EngUnits"))
            a += " BACnet_EngUnits=\"95\"";
        return "<Variabile Fun_Field=\"0\" Dim=\"0\" " + a + "/>";
    };
    // The nodes differ in one respect each. Node_State 1 adds an NS_ object and Ident_Num an IN_
    // object; NS_VarType 1 makes Water's an analog input instead of type 48. Quiet has no ticked
    // variable and so gives not even its NS_ object, Gas has Node_State 2 and gives none, and the
    // node with Enable_Node 0 is left out whole. A variable without Enable counts as not ticked,
    // and Flow gives no line.
    p.Put(Project_File::M_Bus,
          "<M-Bus_Network>"
          "<Nodo Descrizione=\"Water\" MBus_Type=\"0\" wMBus_Add=\"4294967294\" Node_State=\"1\" NS_VarType=\"1\">" +
              var("Enable=\"1\" Desc=\"Volume\" Type=\"0\"") + var("Desc=\"Unticked\" Type=\"0\"") +
              "</Nodo>"
              "<Nodo Descrizione=\"Heat\" MBus_Type=\"1\" ID_Primary=\"5\" Node_State=\"1\" Ident_Num=\"1\">" +
              var("Enable=\"1\" Desc=\"Energy\" Type=\"19\" VIFE=\"131\" BACnet_EngUnits=\"62\"") +
              var("Enable=\"1\" Desc=\"Flow\" Type=\"19\" VIFE=\"147\"") +
              var("Enable=\"1\" Desc=\"Date\" Type=\"20\"") +
              "</Nodo>"
              "<Nodo Descrizione=\"Quiet\" Node_State=\"1\">" +
              var("Enable=\"0\" Desc=\"Off\" Type=\"0\"") +
              "</Nodo>"
              "<Nodo Descrizione=\"Gas\" Node_ID_Type=\"1\" ID_Secondary=\"12345678\" Node_State=\"2\">" +
              var("Enable=\"1\" Desc=\"Vol\" Type=\"0\"") +
              "</Nodo>"
              "<Nodo Descrizione=\"Off\" Enable_Node=\"0\">" +
              var("Enable=\"1\" Desc=\"Never\" Type=\"0\"") + "</Nodo></M-Bus_Network>");
    const Export_Result r = Write_EDE_File(p.Value, p.Out(), Fixed_Clock());
    ASSERT_TRUE(r.Ok()) << r.Error.toStdString();
    // EDE_Head is shared and const, so the device code is changed in a copy.
    QByteArray head = EDE_Head;
    head.replace("GW94217", "GW94108");
    // The middle of the key name tells how the meter is addressed: P- with the primary address, S-
    // with the secondary one, and W- with the wireless address as eight hex digits, so 4294967294
    // appears as FFFFFFFE.
    EXPECT_EQ(p.Read().toStdString(), (head + "7_P-5_NS_Heat_0;7;NS_Heat;48;0;NS_Heat;95;\r\n"
                                              "7_P-5_IN_Heat_1;7;IN_Heat;48;1;IN_Heat;95;\r\n"
                                              "7_P-5_Energy_0;7;Energy;0;0;Energy;62;\r\n"
                                              "7_P-5_Date_0;7;Date;44;0;Date;95;\r\n"
                                              "7_S-12345678_Vol_1;7;Vol;0;1;Vol;95;\r\n"
                                              "7_W-FFFFFFFE_NS_Water_2;7;NS_Water;0;2;NS_Water;95;\r\n"
                                              "7_W-FFFFFFFE_Volume_3;7;Volume;0;3;Volume;95;\r\n"
                                              "7_Dev7_ApReS_0;7;Dev7_ApReS;19;0;Dev7_ApReS;95;\r\n"
                                              "7_Dev7_Addr_1;7;Dev7_Addr;19;1;Dev7_Addr;95;\r\n"
                                              "7_Dev7_ExCom_2;7;Dev7_ExCom;19;2;Dev7_ExCom;95;\r\n"
                                              "7_Dev7_ResCo_3;7;Dev7_ResCo;19;3;Dev7_ResCo;95;\r\n")
                                          .toStdString());
}

// No network file is put, so the four converter objects are the whole list. The device number
// "abc" is copied into the file as text, but the names need a number and fall back to 1. The
// raised name limit also selects the long form of the names, "Device1_Reset_Converter" in place of
// "Dev7_ResCo".
TEST(BACnet_EDE, MBus_Without_Network_Gives_The_Converter_Named_After_Device_1)
{
    Export_Project p(PT_MBus_BACnet);
    p.Put(Project_File::ParGen, ParGen("<BACnet_DEV_IDE>abc</BACnet_DEV_IDE><BACnet_Desc_Chars_Limit>1"
                                       "</BACnet_Desc_Chars_Limit>"));
    ASSERT_TRUE(Write_EDE_File(p.Value, p.Out(), Fixed_Clock()).Ok());
    const QList<QByteArray> lines = Lines_Of(p.Read());
    // Seven header lines and four objects; asserted because the lines are then reached by index.
    ASSERT_EQ(lines.size(), 11);
    EXPECT_EQ(lines[7],
              "abc_Device1_AppReset_SUBCODE_0;abc;Device1_AppReset_SUBCODE;19;0;Device1_AppReset_SUBCODE;95;\r");
    EXPECT_EQ(lines[10],
              "abc_Device1_Reset_Converter_3;abc;Device1_Reset_Converter;19;3;Device1_Reset_Converter;95;\r");
}

// The instances match those of the EDE export: a count for each object type, with the state and
// identification objects before the meter's own variables. The converter rows have no meter, so
// their first column is empty, and their names carry no device prefix. They are the rows marked
// Write. Without a ParGen file names are cut to 16 characters, which ends "A rather long name" at
// "na".
TEST(Objects_Map, MBus_Layout_Lists_The_Objects_Of_The_EDE_File)
{
    Export_Project p(PT_MBus_BACnet_Customer);
    p.Put(Project_File::M_Bus,
          "<M-Bus_Network><Nodo Descrizione=\"Heat\" ID_Primary=\"5\" Node_State=\"1\" Ident_Num=\"1\">"
          "<Variabile Enable=\"1\" Desc=\"Energy\" Type=\"19\" VIFE=\"131\" Fun_Field=\"0\" Dim=\"0\" "
          "BACnet_EngUnits=\"62\"/>"
          "<Variabile Enable=\"1\" Desc=\"Date\" Type=\"20\" Fun_Field=\"0\" Dim=\"0\" BACnet_EngUnits=\"95\"/>"
          "<Variabile Enable=\"1\" Desc=\"A rather long name\" Type=\"0\" Fun_Field=\"0\" Dim=\"0\" "
          "BACnet_EngUnits=\"300\"/>"
          "</Nodo></M-Bus_Network>");
    ASSERT_TRUE(Write_Objects_Map_CSV(p.Value, p.Out()).Ok());
    EXPECT_EQ(p.Read().toStdString(),
              "M-Bus ID Node; Var Description; Istance; BACnet Data Type; BACnet Eng. Unit; Read/Write;\r\n"
              "Primary ID Node - 5; NS_Heat; 0; Positive Integer Value Object; no-units; Read;\r\n"
              "Primary ID Node - 5; IN_Heat; 1; Positive Integer Value Object; no-units; Read;\r\n"
              "Primary ID Node - 5; Energy; 0; Analog Input Object; degrees-Celsius; Read;\r\n"
              "Primary ID Node - 5; Date; 0; DateTime Value Object; no-units; Read;\r\n"
              "Primary ID Node - 5; A rather long na; 1; Analog Input Object; unknown (300); Read;\r\n"
              "; AppReset_SUBCODE; 0; Multi State Value Object; no-units; Write;\r\n"
              "; Address; 1; Multi State Value Object; no-units; Write;\r\n"
              "; Execute_Command; 2; Multi State Value Object; no-units; Write;\r\n"
              "; Reset_Converter; 3; Multi State Value Object; no-units; Write;\r\n");
}

// A repeated key name gets the object type added: both Pump objects would be "7_Pump_0" and become
// "7_Pump_0_3" and "7_Pump_0_4". The names "a;b" and "a_b" meet only after ';' is replaced, so the
// comparison must come after that step. "7_Other_1" is unique and stays as it was.
TEST(BACnet_EDE, Keynames_That_Would_Repeat_Are_Made_Unique)
{
    // BI 0 and BO 0 of one name, and a name that ';' makes the same as another.
    Export_Project p(PT_BACnet_CAN);
    p.Put(Project_File::ParGen, ParGen("<BACnet_DEV_IDE>7</BACnet_DEV_IDE>"));
    p.Put(Project_File::BACnet_SetAccess,
          Access_Table(Row("BINARY INPUT", "95", "Pump") + Row("ANALOG INPUT", "95", "a;b") +
                           Row("ANALOG INPUT", "95", "Other"),
                       Row("BINARY OUT", "95", "Pump") + Row("ANALOG OUT", "95", "a_b")));
    ASSERT_TRUE(Write_EDE_File(p.Value, p.Out(), Fixed_Clock()).Ok());
    const CSV_Rows read = Read_CSV_Rows(p.Out());
    ASSERT_TRUE(read.Error.isEmpty()) << read.Error.toStdString();
    QStringList keys;
    // Starts behind the seven header rows and collects the key name column.
    for (qsizetype i = 7; i < read.Rows.size(); ++i)
        keys << read.Rows[i].value(0);
    EXPECT_EQ(keys, (QStringList{"7_Pump_0_3", "7_a_b_0_0", "7_Other_1", "7_Pump_0_4", "7_a_b_0_1"}));

    // Here the type does not help. Adding it to either "k" gives "k_2", which the third object
    // already has, so a counter from 2 is added as well and gives "k_2_2" and "k_2_3". The name
    // that was unique from the start is kept.
    std::vector<EDE_Object> objects(3);
    for (EDE_Object& o : objects) {
        o.Keyname = QStringLiteral("k");
        o.ObjectType = QStringLiteral("2");
    }
    objects[2].Keyname = QStringLiteral("k_2");
    Make_Keynames_Unique(objects);
    EXPECT_EQ(objects[0].Keyname, "k_2_2");
    EXPECT_EQ(objects[1].Keyname, "k_2_3");
    EXPECT_EQ(objects[2].Keyname, "k_2");
}

// The name passes through two kinds of escaping: the XML references are resolved when the table is
// loaded, and the CSV quoting is undone by the reader. It has 15 characters, so the cut at 16 does
// not touch it.
TEST(Objects_Map, A_CSV_Reader_Reads_The_Names_As_Typed)
{
    const QString name = QString::fromUtf8("\"\u00c4u\u00dfen\" F & <x>");
    Export_Project p(PT_BACnet_CAN);
    p.Put(Project_File::BACnet_SetAccess,
          Access_Table(Row("ANALOG INPUT", "62", "&quot;&#196;u&#223;en&quot; F &amp; &lt;x&gt;")));
    ASSERT_TRUE(Write_Objects_Map_CSV(p.Value, p.Out()).Ok());
    // This layout writes a blank after each ';', and the values expected below come without it.
    const CSV_Rows read = Read_CSV_Rows(p.Out(), true);
    ASSERT_TRUE(read.Error.isEmpty()) << read.Error.toStdString();
    // One header row and one object. The last value of the object row is empty because the row
    // ends in ';'.
    ASSERT_EQ(read.Rows.size(), 2);
    EXPECT_EQ(read.Rows[1], (QStringList{name, "0", "ANALOG INPUT", "degrees-Celsius", "Read", ""}));
}
