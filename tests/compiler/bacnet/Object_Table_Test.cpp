/*
 * Follows BACnet objects from the access file to the device. Read_BACnet_Access_Table turns XML
 * rows into a flat list, Build_Object_Table arranges that list into entries and a pool of names
 * for a classic or K64 bank at a given base address, and Write_Object_Table lays both out in a
 * section of fixed size. The tests pin down row numbers, flags, name lengths, the greatest number
 * of objects and the errors for bad cells. The last one goes through Update_Device to see the
 * warning about names that become equal once cut.
 */
#include "compiler/Compile_Fixtures.h"

#include "compiler/Bank_Param_Block.h"
#include "compiler/Bank_Param_Block_K64.h"
#include "compiler/bacnet/Bank_Object_Table.h"
#include "shell/Product_Types.h"
#include "update/Update_Device.h"

#include <gtest/gtest.h>

namespace {

// Reads the read and write sections together and expects no error, so tests of bad files have to
// call the reader themselves.
std::vector<BACnet_Object_Row> Rows(const Project& project)
{
    std::vector<BACnet_Object_Row> rows;
    EXPECT_FALSE(Read_BACnet_Access_Table(project, Object_Sections::Both, rows));
    return rows;
}

// The image has exactly the size of one section, so a table that wrote more would set the overflow
// flag.
QByteArray Section(const Object_Table& t)
{
    Bank_Image image("Test", Object_Table::Section_Size);
    Write_Object_Table(t, image);
    EXPECT_FALSE(image.Overflowed());
    return image.Bytes();
}

// Takes ready-made row text for each section. The two-value arg call replaces both placeholders in
// one pass, so a percent sign inside the rows is not taken for a placeholder.
QByteArray Access_File(const QString& read_rows, const QString& write_rows = {})
{
    return QStringLiteral("<BACnet_to_Modbus><BACnet_in_Read>%1</BACnet_in_Read><BACnet_in_Write>%2</BACnet_in_Write>"
                          "</BACnet_to_Modbus>")
        .arg(read_rows, write_rows)
        .toUtf8();
}

// The placeholders stand in the order type, length, name, while the parameters have the name
// before the length, so that the length can be left out.
QString Row(const QString& type, const QString& name, const QString& length = QStringLiteral("4"))
{
    return QStringLiteral(
               "<row Data_Type=\"%1\" Eng_Unit=\"95\" Position=\"0\" Bit=\"\" Length=\"%2\" Mnemonic=\"%3\"/>")
        .arg(type, length, name);
}

}  // namespace

TEST(Object_Table, EntriesNamesAndCountsOfBothTables)
{
    Test_Project p(PT_BACnet_Modbus_Master);
    p.Add({"objects/ModbusM_BACnet_SetAccess.xml"});
    const std::vector<BACnet_Object_Row> rows = Rows(p.Value);

    Object_Table classic;
    // The base address matters because entries hold absolute addresses of their names; with
    // another base the bytes would not match the stored image.
    ASSERT_FALSE(Build_Object_Table(p.Value, rows, Object_Table_Kind::Classic, 0x4F800, false, classic));
    EXPECT_EQ(Byte_Diff(Section(classic), Hex_Image("objects/bank1_object_table.hex", 0x10800)), "");
    Image_Block block = Reset_Param_Block(PT_BACnet_Modbus_Master);
    // The counts per object type go into the parameter block, not into the table, so both must
    // come from the same build.
    Add_Object_Counts(classic, Object_Table_Kind::Classic, block);
    EXPECT_EQ(block.U32(132), 1u);  // ANALOG INPUT
    EXPECT_EQ(block.U32(300), 1u);  // ANALOG VALUE
    EXPECT_EQ(block.U32(640), 1u);  // BIT STRING VALUE

    Object_Table k64;
    ASSERT_FALSE(Build_Object_Table(p.Value, rows, Object_Table_Kind::K64, 0x80000, false, k64));
    EXPECT_EQ(Byte_Diff(Section(k64), Hex_Image("objects/bank2_K64_object_table.hex", 0x10800)), "");
    Image_Block k64_block = Reset_Param_Block_K64();
    Add_Object_Counts(k64, Object_Table_Kind::K64, k64_block);
    // Each kind has its own offsets for the counts: analog inputs are at 312 here but at 132 in
    // the classic block.
    EXPECT_EQ(k64_block.U32(312), 1u);
    EXPECT_EQ(k64_block.U32(320), 1u);
}

TEST(Object_Table, RowNumbersFollowTheFileWhateverTheTypes)
{
    Test_Project p(PT_BACnet_Modbus_Master);
    // The third read row has an unknown type and gives no entry, but still uses up its number.
    // Write rows continue after the five read rows, so w1, w2 and w3 become 6, 7 and 8.
    p.Write("ModbusM_BACnet_SetAccess.xml",
            Access_File(Row("Analog Input", "a") + Row("Multi State Input", "b") + Row("Unknown", "") +
                            Row("Analog Input", "") + Row("Access Door", "e", "1"),
                        Row("Analog Out", "w1") + Row("Binary Out", "w2", "1") + Row("Binary Value", "w3", "1")));
    Object_Table t;
    ASSERT_FALSE(Build_Object_Table(p.Value, Rows(p.Value), Object_Table_Kind::Classic, 0x4F800, false, t));
    // Flag 1 marks rows of the write section. Entries are grouped by object type, and within a
    // type they keep the order of the file, so the row number is the only link back to the row.
    std::vector<std::pair<int, int>> got;  // row number, flags
    for (const Object_Entry& e : t.Entries)
        got.emplace_back(e.Row_Number, e.Flags);
    // AI rows 1 and 4, AO, BO, MSI, BV (the third write row: 5 read rows + 3), Access Door.
    const std::vector<std::pair<int, int>> expected = {{1, 0}, {4, 0}, {6, 1}, {7, 1}, {2, 0}, {8, 1}, {5, 0}};
    EXPECT_EQ(got, expected);
    EXPECT_EQ(t.Entries[1].Name_Address, t.Pool_Address());  // no name: the empty name at pool byte 0
}

TEST(Object_Table, LongNamesKeep32CharactersIn1023Entries)
{
    Test_Project p(PT_BACnet_Modbus_Master);
    // 40 characters exceed both limits, so the cut shows with long names as well as short ones.
    const QString name40 = QStringLiteral("0123456789abcdefghijklmnopqrstuvwxyzABCD");
    p.Write("ModbusM_BACnet_SetAccess.xml", Access_File(Row("Analog Input", name40)));
    Object_Table t;
    ASSERT_FALSE(Build_Object_Table(p.Value, Rows(p.Value), Object_Table_Kind::Classic, 0x4F800, true, t));
    const QByteArray s = Section(t);
    ASSERT_EQ(s.size(), 0x10800);
    // An entry takes 16 bytes and 1023 of them take 0x3FF0, where the name pool begins. The first
    // name starts one byte later, because pool byte 0 is the shared empty name. The entry holds
    // that address at offset 8.
    EXPECT_EQ(Get_U32(s, 8), 0x4F800u + 0x3FF0 + 1);
    EXPECT_EQ(s.mid(0x3FF0, 35), QByteArray(1, '\0') + name40.left(32).toLatin1() + QByteArray(2, '\0'));
    // The long-name pool ends 0x8800 bytes after its start; the rest of the section has to be
    // zero, since its size does not depend on the name length.
    EXPECT_EQ(s.mid(0x3FF0 + 0x8800), QByteArray(0x10800 - 0x3FF0 - 0x8800, '\0'));

    Object_Table short_names;
    ASSERT_FALSE(Build_Object_Table(p.Value, Rows(p.Value), Object_Table_Kind::Classic, 0x4F800, false, short_names));
    // With short names there is room for 2047 entries, so the pool starts at 2047 * 16, which is
    // 0x7FF0. The name is cut to 16 characters.
    EXPECT_EQ(Section(short_names).mid(0x7FF0, 18),
              QByteArray(1, '\0') + name40.left(16).toLatin1() + QByteArray(1, '\0'));
}

TEST(Object_Table, MoreObjectsThanTheTableHoldsAreRefused)
{
    struct Case {
        bool Long_Names;
        int Rows;
        bool Refused;
    };
    // Each limit is tried exactly and with one row more. Long names halve the room for entries, so
    // the limit falls from 2047 to 1023.
    for (const Case c :
         {Case{false, 2047, false}, Case{false, 2048, true}, Case{true, 1023, false}, Case{true, 1024, true}}) {
        Test_Project p(PT_BACnet_Modbus_Master);
        QString read;
        // Two types alternate, so the limit is shown to apply to the total and not to a single
        // type. The names are long enough to fill the pool as well.
        for (int i = 0; i < c.Rows; ++i)
            read += Row(i % 2 ? "Analog Input" : "Binary Input", QStringLiteral("Name number %1 which is long").arg(i));
        p.Write("ModbusM_BACnet_SetAccess.xml", Access_File(read, Row("Bit String Value", "x", "0")));
        const std::vector<BACnet_Object_Row> rows = Rows(p.Value);
        Object_Table k64;  // the BIT STRING VALUE row does not count here
        const Compile_Status s = Build_Object_Table(p.Value, rows, Object_Table_Kind::K64, 0x80000, c.Long_Names, k64);
        EXPECT_EQ(bool(s), c.Refused) << c.Rows;
        if (s) {
            EXPECT_TRUE(s->Message.contains(c.Long_Names ? "1023" : "2047")) << s->Message.toStdString();
            EXPECT_TRUE(s->Message.contains("BACnet object table"));
        } else {
            EXPECT_EQ(int(k64.Entries.size()), c.Rows);
            // A completely full table must still fit its section, names included.
            EXPECT_EQ(Section(k64).size(), 0x10800);
        }
        Object_Table classic;  // one object more: the BIT STRING VALUE
        const Compile_Status classic_status =
            Build_Object_Table(p.Value, rows, Object_Table_Kind::Classic, 0x4F800, c.Long_Names, classic);
        // The extra object puts the classic table over its limit in all four cases: 2047 + 1 and
        // 1023 + 1 are already too many.
        EXPECT_EQ(bool(classic_status), c.Rows + 1 > (c.Long_Names ? 1023 : 2047)) << c.Rows;
    }
}

TEST(Object_Table, RequiredAttributesAreValuesNamingTheCell)
{
    struct Case {
        const char* Read;
        const char* Write;
        const char* Section;
        int Row;
        const char* Attribute;
    };
    // A row of unknown type is skipped without a look at its other attributes, but it counts, so
    // the bad Position after it is in row 2. Text such as 1a is refused rather than read as 1. The
    // Binary Input case lacks Length altogether; an empty one would be accepted, as the next test
    // shows. Analog types need a number there.
    const Case cases[] = {
        {R"(<row Data_Type="Analog Input" Position="1" Length="4"/>)", "", "BACnet_in_Read", 1, "Eng_Unit"},
        {R"(<row Data_Type="Nonsense"/><row Data_Type="Analog Input" Eng_Unit="1" Position="1a" Length="4"/>)", "",
         "BACnet_in_Read", 2, "Position"},
        {"", R"(<row Data_Type="Analog Value" Eng_Unit="1" Position="1" Length=""/>)", "BACnet_in_Write", 1, "Length"},
        {R"(<row Data_Type="Analog Input" Eng_Unit="1" Position="1" Length=""/>)", "", "BACnet_in_Read", 1, "Length"},
        {R"(<row Data_Type="Binary Input" Eng_Unit="1" Position="1"/>)", "", "BACnet_in_Read", 1, "Length"},
    };
    for (const Case& c : cases) {
        Test_Project p(PT_BACnet_Modbus_Master);
        p.Write("ModbusM_BACnet_SetAccess.xml", Access_File(c.Read, c.Write));
        std::vector<BACnet_Object_Row> rows;
        const Compile_Status s = Read_BACnet_Access_Table(p.Value, Object_Sections::Both, rows);
        ASSERT_TRUE(s) << c.Attribute;
        EXPECT_EQ(s->File, State().File(Project_File::BACnet_SetAccess));
        EXPECT_EQ(s->Section, c.Section);
        // Row numbers in errors restart in each section, unlike the running Row_Number of the
        // entries, so that they match the place in the file.
        EXPECT_EQ(s->Row, c.Row);
        EXPECT_EQ(s->Attribute, c.Attribute);
        EXPECT_TRUE(s->Message.contains(c.Attribute));
    }
}

TEST(Object_Table, EmptyLengthCompilesAsZeroWhereTheEditorAcceptsIt)
{
    Test_Project p(PT_BACnet_Modbus_Master);
    p.Write("ModbusM_BACnet_SetAccess.xml",
            Access_File(Row("Binary Input", "", "") + Row("Binary Value", "", " ") + Row("Integer Value", "", "") +
                        Row("Octet String", "", "") + Row("Bit String Value", "", "")));
    const std::vector<BACnet_Object_Row> rows = Rows(p.Value);
    // The size is checked first, since the loop below would pass if rows had been dropped.
    ASSERT_EQ(rows.size(), 5u);
    for (const BACnet_Object_Row& r : rows)
        EXPECT_EQ(r.Length, 0);
}

TEST(Object_Table, SwapOnlyForTheProductsThatHaveIt)
{
    struct Case {
        int Product;
        bool Classic;
        bool K64;
    };
    // The same row with Swap="Y" goes to every product. Modbus master and KNX ignore it without an
    // error, PROFINET uses it in both kinds of table, and the SNMP manager only in the classic
    // one.
    for (const Case c : {Case{PT_BACnet_Modbus_Master, false, false}, Case{PT_BACnet_PROFINET, true, true},
                         Case{PT_BACnet_SNMP_Manager, true, false}, Case{PT_BACnet_KNX_Partner, false, false}}) {
        Test_Project p(c.Product);
        // The name of the access file differs between products, so it is taken from the project.
        p.Write(QFileInfo(State().File(Project_File::BACnet_SetAccess)).fileName(),
                Access_File(R"(<row Data_Type="Analog Input" Eng_Unit="1" Position="1" Length="4" Swap="Y"/>)"));
        const std::vector<BACnet_Object_Row> rows = Rows(p.Value);
        Object_Table classic, k64;
        ASSERT_FALSE(Build_Object_Table(p.Value, rows, Object_Table_Kind::Classic, 0x4F800, false, classic));
        ASSERT_FALSE(Build_Object_Table(p.Value, rows, Object_Table_Kind::K64, 0x80000, false, k64));
        // Swap is flag 2. The row is in the read section, so flag 1 is not set and the whole value
        // is either 2 or 0.
        EXPECT_EQ(classic.Entries.at(0).Flags, c.Classic ? 2 : 0) << c.Product;
        EXPECT_EQ(k64.Entries.at(0).Flags, c.K64 ? 2 : 0) << c.Product;
    }
}

TEST(Object_Table, MissingFileAndSections)
{
    Test_Project p(PT_BACnet_Modbus_Master);
    // A project without an access file, or with one that lacks the sections, has no objects and is
    // no error. Only a file that cannot be parsed, like the unclosed one below, stops the read.
    EXPECT_TRUE(Rows(p.Value).empty());
    p.Write("ModbusM_BACnet_SetAccess.xml", "<BACnet_to_Modbus/>");
    EXPECT_TRUE(Rows(p.Value).empty());
    p.Write("ModbusM_BACnet_SetAccess.xml", "<BACnet_to_Modbus><BACnet_in_Read>");
    std::vector<BACnet_Object_Row> rows;
    const Compile_Status s = Read_BACnet_Access_Table(p.Value, Object_Sections::Both, rows);
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->Message.contains("ModbusM_BACnet_SetAccess.xml"));
}

TEST(Object_Table, OneSectionOnly)
{
    Test_Project p(PT_BACnet_DMX);
    p.Write("SNMP_BACnet_SetAccess.xml",
            Access_File(Row("Analog Input", "r") + Row("Analog Input", "r2"), Row("Analog Out", "w")));
    std::vector<BACnet_Object_Row> rows;
    ASSERT_FALSE(Read_BACnet_Access_Table(p.Value, Object_Sections::Read_Only, rows));
    ASSERT_EQ(rows.size(), 2u);
    // The same vector is used again: the reader replaces its content instead of adding to it, or
    // three rows would be found here.
    ASSERT_FALSE(Read_BACnet_Access_Table(p.Value, Object_Sections::Write_Only, rows));
    ASSERT_EQ(rows.size(), 1u);
    // Read together with the two read rows, this row would have number 3.
    EXPECT_EQ(rows[0].Row_Number, 1);  // no read rows taken
}

// Names the device cuts to the same text are compiled as they are, and
// Update Device lists their rows among its warnings.
TEST(Object_Table, NamesThatBecomeOneOnTheDeviceAreWarnedAbout)
{
    // Two read rows and one write row, so that equal names can occur within a section or across
    // both.
    const QString objects =
        R"(<BACnet_to_Modbus><BACnet_in_Read><row Data_Type="Analog Input" Eng_Unit="62" Position="0" Length="4" Mnemonic="%1"/>)"
        R"(<row Data_Type="Analog Input" Eng_Unit="62" Position="4" Length="4" Mnemonic="%2"/></BACnet_in_Read>)"
        R"(<BACnet_in_Write><row Data_Type="Analog Out" Eng_Unit="62" Position="0" Length="4" Mnemonic="%3"/>)"
        R"(</BACnet_in_Write></BACnet_to_Modbus>)";
    // The two chiller names differ only in their 21st character. Cut to 16 they both become
    // Chiller_Supply_T, while 32 characters keep them apart. Names that are already equal are
    // reported too, but empty ones are not, as the KNX case with two of them shows.
    const struct {
        int Product;
        bool Long_Names;
        QStringList Names;
        QString Rows;  // empty: no warning
    } cases[] = {
        {PT_BACnet_Modbus_Master,
         false,
         {"Chiller_Supply_Temp_1", "x", "Chiller_Supply_Temp_2"},
         "BACnet_in_Read row 1, BACnet_in_Write row 1: \"Chiller_Supply_T\""},
        {PT_BACnet_Modbus_Master, true, {"Chiller_Supply_Temp_1", "x", "Chiller_Supply_Temp_2"}, ""},
        {PT_BACnet_CAN, false, {"Pump", "Pump", ""}, "BACnet_in_Read row 1, BACnet_in_Read row 2: \"Pump\""},
        {PT_BACnet_KNX, false, {"a", "", ""}, ""},
        {PT_BACnet_SNMP, false, {"Same", "b", "Same"}, "BACnet_in_Read row 1, BACnet_in_Write row 1: \"Same\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Product);
        Test_Project p(c.Product);
        p.Write(Project_File_Name(Project_File::BACnet_SetAccess, c.Product),
                objects.arg(c.Names[0], c.Names[1], c.Names[2]).toUtf8());
        p.Write("ParGen.xml", c.Long_Names ? "<P><BACnet_Desc_Chars_Limit>1</BACnet_Desc_Chars_Limit></P>" : "<P/>");
        const Update_Outcome u = Update_Device(p.Value);
        // Equal names are a warning and not an error, so the update must still produce a plan.
        ASSERT_TRUE(u) << u.Error.toStdString();
        // A plan may carry other warnings, so only those about shared names are picked out.
        const QStringList warnings = u.Plan->Warnings.filter("share a name");
        if (c.Rows.isEmpty()) {
            EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
            continue;
        }
        // All rows that share a name belong in one warning, with the cut name after them.
        ASSERT_EQ(warnings.size(), 1) << u.Plan->Warnings.join('\n').toStdString();
        EXPECT_EQ(warnings[0], p.Value.File(Project_File::BACnet_SetAccess) +
                                   ": BACnet object names must differ within a device, which keeps the first 16 "
                                   "characters of each. These rows would share a name on the device:\n" +
                                   c.Rows);
    }
}
