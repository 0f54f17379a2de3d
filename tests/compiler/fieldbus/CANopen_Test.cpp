/*
 * Compiles CANopen projects made of SDO server, SDO client and PDO files and checks the six tables
 * they become in bank1.bin. Each file has a read or receive section and a write or transmit
 * section, and each section fills one table of 32-byte entries. The parameter block must agree
 * with the tables, as it holds their row counts and addresses. Two tests feed rows the compile
 * must refuse, and check the section, row and attribute it reports as well as the untouched bank
 * file.
 */
#include "compiler/Compile_Fixtures.h"

#include "shell/Product_Types.h"

#include <gtest/gtest.h>

namespace {

// The 0xFF bytes cover offsets 12 to 27, where a PDO entry keeps its eight 16-bit addresses. A
// used entry has 0 in the addresses it does not need, so the two can be told apart.
const QByteArray Free_Entry = QByteArray::fromHex("000000000000000000000000ffffffffffffffffffffffffffffffff00000000");

// Gives one entry as hex text with a space between the bytes, so a failed comparison can be read
// byte by byte against the layouts noted in the first test.
QByteArray Entry(const QByteArray& bank1, qsizetype table, int i) { return bank1.mid(table + i * 32, 32).toHex(' '); }

// The SDO server, SDO client and PDO files are all written under this same root element; only the
// section names and the rows differ.
QByteArray Sections(const QByteArray& read_name, const QByteArray& read, const QByteArray& write_name,
                    const QByteArray& write)
{
    return "<EtherNetIP_to_SDO_CANopen><" + read_name + ">" + read + "</" + read_name + "><" + write_name + ">" +
           write + "</" + write_name + "></EtherNetIP_to_SDO_CANopen>";
}

struct Table_Place {
    qsizetype Offset;
    int Entries;
};
// The six tables in bank1.bin, around the parameter block at 0x18800.
constexpr Table_Place Tables[] = {{0x10800, 512}, {0x14800, 512}, {0x19000, 256},
                                  {0x1B000, 256}, {0x1D000, 128}, {0x1E000, 128}};

}  // namespace

TEST(CANopen, SixTablesByteForByteAroundTheBlock)
{
    Test_Project p(PT_BACnet_CANopen);
    Add_One_Object(p);
    p.Add({"bdt/BACnet_BDT.xml"});
    p.Write("ParGen.xml", "<Par_Gen><BACnet_EN_BBMD>1</BACnet_EN_BBMD><CANopen_BAUDRATE>3</CANopen_BAUDRATE>"
                          "<CANopen_Delay>7</CANopen_Delay><CANopen_Network_Start>1</CANopen_Network_Start></Par_Gen>");
    // In the read row, Address_B3 is no number and Address_B4 lies past NByte 3. Both come out as
    // 0 in the entry, and the compile still succeeds.
    p.Write("SDO_Server_CANopen.xml",
            Sections("SDO_Read",
                     R"(<row Index="0x2000" SubIndex="1" NByte="3" Address_B1="10" Address_B2="11" )"
                     R"(Address_B3="x" Address_B4="13"/>)",
                     "SDO_Write",
                     R"(<row Index="$2001" SubIndex="0" NByte="4" Address_B1="1" Address_B2="2" )"
                     R"(Address_B3="3" Address_B4="4"/>)"));
    p.Write("SDO_Client_CANopen.xml",
            Sections("SDO_Read",
                     R"(<row Device_ID="5" Index="0x1000" SubIndex="2" NByte="1" Poll_Time="500" )"
                     R"(Address_B1="20"/>)",
                     "SDO_Write",
                     R"(<row Device_ID="6" Index="0x1001" SubIndex="0" NByte="2" Poll_Time="0" )"
                     R"(On_Change="Y" Address_B1="30" Address_B2="31"/>)"
                     R"(<row Device_ID="6" Index="0x1002" SubIndex="0" NByte="1" Poll_Time="0" )"
                     R"(On_Change="N" Address_B1="32"/>)"));
    // The x in Address_B6 does no harm, because Dimension 5 ends the addresses at B5.
    p.Write("PDO_CANopen.xml",
            Sections("Receive_PDO",
                     R"(<row COB-ID="0x181" TimeOut="1000" Dimension="5" Address_B1="1" )"
                     R"(Address_B2="2" Address_B3="3" Address_B4="4" Address_B5="5" Address_B6="x"/>)",
                     "Transmit_PDO",
                     R"(<row COB-ID="0x201" Send_Time="100" Dimension="8" On_Change="Y" )"
                     R"(Address_B1="1" Address_B2="2" Address_B3="3" Address_B4="4" Address_B5="5" )"
                     R"(Address_B6="6" Address_B7="7" Address_B8="8"/>)"));
    ASSERT_EQ(Compile_And_Save(p.Value), "");
    const QByteArray bank1 = p.Bank("bank1.bin");
    // The tables end at 0x1F000 and the BDT section adds 0x78, or 120, bytes.
    ASSERT_EQ(bank1.size(), 0x1F078);

    // SDO entry: 0, index, sub-index, node, poll time, 0 (8), addresses B1..B4, size, mode, 0.
    EXPECT_EQ(Entry(bank1, Tables[0].Offset, 0), "00 00 00 00 00 20 01 00 00 00 00 00 00 00 00 00 00 00 00 00 "
                                                 "0a 00 0b 00 00 00 00 00 03 00 00 00");
    // Byte 29 is the mode. Bit 0 is set for the write and transmit rows, and On_Change="Y" adds
    // bit 1: this server write row gives 1, the client write row with "Y" gives 3 and the one with
    // "N" gives 1.
    EXPECT_EQ(Entry(bank1, Tables[1].Offset, 0), "00 00 00 00 01 20 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
                                                 "01 00 02 00 03 00 04 00 04 01 00 00");
    // Numbers stand with the low byte first: the poll time 500 is 0x01F4 and appears as f4 01 00
    // 00. The byte before it is the Device_ID, which stays 0 in the server tables.
    EXPECT_EQ(Entry(bank1, Tables[2].Offset, 0), "00 00 00 00 00 10 02 05 f4 01 00 00 00 00 00 00 00 00 00 00 "
                                                 "14 00 00 00 00 00 00 00 01 00 00 00");
    EXPECT_EQ(Entry(bank1, Tables[3].Offset, 0), "00 00 00 00 01 10 00 06 00 00 00 00 00 00 00 00 00 00 00 00 "
                                                 "1e 00 1f 00 00 00 00 00 02 03 00 00");
    // Eleven characters of the spaced hex text are the last four bytes: size, mode and two zeros.
    EXPECT_EQ(Entry(bank1, Tables[3].Offset, 1).right(11), "01 01 00 00");
    // PDO entry: COB-ID, 0, time, addresses B1..B8, dimension, mode, 0.
    EXPECT_EQ(Entry(bank1, Tables[4].Offset, 0), "81 01 00 00 00 00 00 00 e8 03 00 00 01 00 02 00 03 00 04 00 "
                                                 "05 00 00 00 00 00 00 00 05 00 00 00");
    EXPECT_EQ(Entry(bank1, Tables[5].Offset, 0), "01 02 00 00 00 00 00 00 64 00 00 00 01 00 02 00 03 00 04 00 "
                                                 "05 00 06 00 07 00 08 00 08 03 00 00");
    // Index 127 is the last entry of the 128 in this table, so the filling with free entries must
    // reach its very end.
    EXPECT_EQ(bank1.mid(Tables[5].Offset + 127 * 32, 32), Free_Entry);

    const QByteArray block = Sealed_Block_Of(bank1);
    ASSERT_EQ(block.size(), 2048) << block.toStdString();
    // The bytes read 0x0006E800, which is file offset 0x1F000 plus the constant distance of
    // 0x4F800 between offsets and addresses.
    EXPECT_EQ(block.mid(608, 4).toHex(' '), "00 e8 06 00");  // with BBMD on
    EXPECT_EQ(Get_U32(block, 604), 1u);
    EXPECT_EQ(Byte_Diff(bank1.mid(0x1F000), Hex_Image("bdt/bdt_section.hex", 120)), "");
    EXPECT_EQ(Get_U32(block, 0), 100000u);  // index 3 here, 62500 for CAN
    // The delay of 7 in the file is stored multiplied by 1000.
    EXPECT_EQ(Get_U32(block, 324), 7000u);
    EXPECT_EQ(Get_U32(block, 232), 2u);
    EXPECT_EQ(uint8_t(block[99]), 2);
    const uint32_t counts[] = {1, 1, 1, 2, 1, 1};
    const uint32_t addresses[] = {0x60000, 0x64000, 0x68800, 0x6A800, 0x6C800, 0x6D800};
    // The counts and the addresses are two runs of six 32-bit values, from 204 and from 264, in
    // the same order as Tables. The 2 belongs to the client write section, the only one with two
    // rows.
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(Get_U32(block, 204 + 4 * i), counts[i]) << i;
        EXPECT_EQ(Get_U32(block, 264 + 4 * i), addresses[i]) << i;
    }
}

TEST(CANopen, WithoutFilesTheDevicesDefaultsAndWithAnEmptyParGenTheCompiles)
{
    // No ParGen.xml: the block keeps its reset values; one that lacks the keys
    // gives the compile's defaults, which differ from the dialog's.
    struct Case {
        const char* ParGen;
        uint32_t Rate, Delay, Node, SDO_Timeout;
    };
    // A null ParGen means that the file is not written at all, which is a different case from a
    // file without keys.
    for (const Case c : {Case{nullptr, 250000, 0, 0, 0}, Case{"<Par_Gen/>", 1000000, 10000, 1, 10000}}) {
        SCOPED_TRACE(c.ParGen ? c.ParGen : "no ParGen.xml");
        Test_Project p(PT_BACnet_CANopen);
        if (c.ParGen)
            p.Write("ParGen.xml", c.ParGen);
        ASSERT_EQ(Compile_And_Save(p.Value), "");
        const QByteArray bank1 = p.Bank("bank1.bin");
        ASSERT_EQ(bank1.size(), 0x1F078);
        // Every entry of the six tables is compared, 1792 in all. ASSERT stops at the first wrong
        // one and prints its table offset and index.
        for (const Table_Place& t : Tables)
            for (int i = 0; i < t.Entries; ++i)
                ASSERT_EQ(bank1.mid(t.Offset + i * 32, 32), Free_Entry) << t.Offset << " " << i;
        const QByteArray block = Sealed_Block_Of(bank1);
        EXPECT_EQ(Get_U32(block, 0), c.Rate);
        EXPECT_EQ(Get_U32(block, 324), c.Delay);
        EXPECT_EQ(Get_U32(block, 228), c.Node);
        EXPECT_EQ(Get_U32(block, 172), c.SDO_Timeout);
        EXPECT_EQ(Get_U32(block, 264), 0x60000u);
        // The address is filled in even though this project has no BDT file.
        EXPECT_EQ(Get_U32(block, 608), 0x6E800u);
        EXPECT_EQ(Get_U32(block, 204), 0u);
    }
}

TEST(CANopen, RowsPastATableOrCellsThatAreNoNumberAreRefusedAndChangeNoBankFile)
{
    // One row more than the 128 entries of a PDO table. The rows are identical, yet the error
    // names row 129 and the limit, so repeated COB-IDs are not what is refused here.
    QByteArray many;
    for (int i = 0; i < 129; ++i)
        many += R"(<row COB-ID="1" TimeOut="0" Dimension="1" Address_B1="0"/>)";
    struct Case {
        const char* File;
        QByteArray Text;
        const char* Section;
        int Row;
        const char* Attribute;
    };
    // The second case asks for two bytes but gives only Address_B1, and the third lacks Device_ID.
    // In both, the error must name the missing attribute.
    const Case cases[] = {
        {"PDO_CANopen.xml", Sections("Receive_PDO", many, "Transmit_PDO", ""), "Receive_PDO", 129, ""},
        {"SDO_Server_CANopen.xml",
         Sections("SDO_Read", "", "SDO_Write", R"(<row Index="1" SubIndex="0" NByte="2" Address_B1="0"/>)"),
         "SDO_Write", 1, "Address_B2"},
        {"SDO_Client_CANopen.xml",
         Sections("SDO_Read", R"(<row Index="1" SubIndex="0" NByte="1" Address_B1="0" Poll_Time="0"/>)", "SDO_Write",
                  ""),
         "SDO_Read", 1, "Device_ID"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.File);
        Test_Project p(PT_BACnet_CANopen);
        p.Write("bin/bank1.bin", "old");
        // Only the file under test is written, so no other CANopen file can be the source of the
        // error.
        p.Write(c.File, c.Text);
        const Compile_Result r = Compile_Banks(p.Value);
        ASSERT_TRUE(r.Error);
        EXPECT_TRUE(r.Error->File.endsWith(c.File));
        EXPECT_EQ(r.Error->Section, c.Section);
        EXPECT_EQ(r.Error->Row, c.Row);
        EXPECT_EQ(r.Error->Attribute, c.Attribute);
        if (!*c.Attribute) {
            EXPECT_TRUE(r.Error->Message.contains("128")) << r.Error->Message.toStdString();
        }
        EXPECT_NE(Compile_And_Save(p.Value), "");
        EXPECT_EQ(p.Bank("bank1.bin"), "old");
    }
}

TEST(CANopen, AServedValueAtSubIndex0BesideOtherSubIndexesIsRefusedAsTheEditorRefusesIt)
{
    // A hand-edited SDO server file; the requests to other devices may read
    // sub-index 0 of a record beside its values.
    const auto served = [](const char* index, const char* sub) {
        return QByteArray(R"(<row Index=")") + index + R"(" SubIndex=")" + sub + R"(" NByte="1" Address_B1="0"/>)";
    };
    struct Case {
        QByteArray Read, Write;
        const char* Section;
        int Row;
        const char* Earlier;  // the row the text names
    };
    // The error falls on the later row and names the earlier one, with the read section taken
    // before the write section. The second case shows that the two sections are checked together.
    // In the third, index 0x2000 does not clash, and 12288 is 0x3000 in decimal, so indexes are
    // compared as numbers: row 3 clashes with row 2.
    const Case cases[] = {
        {served("0x3000", "0") + served("0x3000", "1"), {}, "SDO_Read", 2, "[SDO in Read] row 1"},
        {served("0x3000", "1"), served("0x3000", "$0"), "SDO_Write", 1, "[SDO in Read] row 1"},
        {{},
         served("0x2000", "2") + served("12288", "0") + served("0x3000", "1"),
         "SDO_Write",
         3,
         "[SDO in Write] row 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Earlier);
        Test_Project p(PT_BACnet_CANopen);
        p.Write("bin/bank1.bin", "old");
        p.Write("SDO_Server_CANopen.xml", Sections("SDO_Read", c.Read, "SDO_Write", c.Write));
        // These client rows use sub-indexes 0 and 1 of one index on the same device, the very
        // pattern refused in the server file. They are there to show that the check leaves
        // requests alone.
        p.Write("SDO_Client_CANopen.xml",
                Sections("SDO_Read",
                         R"(<row Device_ID="5" Index="0x1018" SubIndex="0" NByte="1" Poll_Time="500" )"
                         R"(Address_B1="20"/><row Device_ID="5" Index="0x1018" SubIndex="1" NByte="4" )"
                         R"(Poll_Time="500" Address_B1="21" Address_B2="22" Address_B3="23" Address_B4="24"/>)",
                         "SDO_Write", ""));
        const Compile_Result r = Compile_Banks(p.Value);
        ASSERT_TRUE(r.Error);
        const QString file = p.Value.File(Project_File::SDO_Server_CANopen);
        EXPECT_EQ(r.Error->File, file);
        EXPECT_EQ(r.Error->Section, c.Section);
        EXPECT_EQ(r.Error->Row, c.Row);
        EXPECT_EQ(r.Error->Attribute, "SubIndex");
        // The whole text is compared. The first arg call fills the file and section, and the next
        // two fill the row and the earlier row. The index is printed in hex even where a row gave
        // it in decimal.
        EXPECT_EQ(r.Error->Message,
                  QStringLiteral("The project cannot be compiled.\n%1: section %2, row %3: Index 0x3000 is used with "
                                 "SubIndex 0 and with other SubIndexes (%4): SubIndex 0 of an object with SubIndexes "
                                 "holds the highest SubIndex; give each value a SubIndex from 1, or the object one "
                                 "value at SubIndex 0 alone.")
                      .arg(file, c.Section)
                      .arg(c.Row)
                      .arg(c.Earlier));
        EXPECT_NE(Compile_And_Save(p.Value), "");
        EXPECT_EQ(p.Bank("bank1.bin"), "old");

        // Without the server rows the same client requests compile.
        p.Write("SDO_Server_CANopen.xml", Sections("SDO_Read", "", "SDO_Write", ""));
        // This success proves that the refusal above came from the server rows alone.
        EXPECT_EQ(Compile_And_Save(p.Value), "");
    }
}
