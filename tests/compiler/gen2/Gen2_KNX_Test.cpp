/*
 * Tests the Gen2 parameter block, the parsing of KNX addresses and whole compiles of BACnet KNX
 * projects. The block tests work in memory: Read_Side starts from a reset block and lets one
 * reader fill in the BACnet fields. The compile tests read the saved bank1.bin, where the object
 * table starts at 0, the block at 0x10800, the KNX table at 0x11000 and the BDT section at
 * 0x14000. KNX_Rows builds tables of a chosen length to reach the limits, and a refused project
 * has to leave an existing bank file as it was.
 */
#include "compiler/Compile_Fixtures.h"

#include "compiler/Bank_Files.h"
#include "compiler/Compile_Banks.h"
#include "compiler/ParGen_Reader.h"
#include "compiler/gen2/Bank_Param_Block_Gen2.h"
#include "compiler/knx/Bank_KNX_Table.h"
#include "shell/Product_Types.h"
#include "update/Update_Device.h"

#include <gtest/gtest.h>

namespace {

// Starts from a fresh reset block on each call, so a field the reader does not touch shows its
// reset value. The checks inside are EXPECT and not ASSERT because a GoogleTest ASSERT can stand
// only in a function that returns void.
Image_Block Read_Side(const Test_Project& p, Gen2_Reader reader, const QByteArray& pargen)
{
    p.Write("ParGen.xml", pargen);
    ParGen_File f;
    EXPECT_FALSE(Open_ParGen(p.Value, f));
    Image_Block b = Reset_Param_Block_Gen2();
    bool long_names = false;
    Read_ParGen_Gen2_BACnet_Side(f, reader, b, long_names);
    // Read_ParGen_Gen2_BACnet_Side gives no result that is checked here; a key that failed to read
    // shows up in the file's own status afterwards.
    EXPECT_FALSE(f.Status());
    return b;
}

// The text in extra is put into each row as further attributes, so one call gives the same Length
// to the whole table. Position runs from 0, and the read section is present but empty.
QByteArray KNX_Rows(int count, const QString& extra = {})
{
    QByteArray rows;
    for (int i = 0; i < count; ++i)
        rows += QStringLiteral("<row Enable=\"Y\" Destination_Address=\"1/1\" Position=\"%1\" Bit_Mode=\"No\" %2/>")
                    .arg(i)
                    .arg(extra)
                    .toUtf8();
    return "<BACnet_to_KNX><KNX_in_Read/><KNX_in_Write>" + rows + "</KNX_in_Write></BACnet_to_KNX>";
}

}  // namespace

TEST(Param_Block_Gen2, ResetBlockAndItsSum)
{
    Image_Block b = Reset_Param_Block_Gen2();
    Bank_Image image("Bank1_Image", 0x30001);
    Write_Param_Block_Gen2(b, image);
    ASSERT_EQ(image.Length(), 2048);
    // The last four bytes hold the sum of bytes 0 to 2043, low byte first: 0x0C42 is 3138. A
    // changed reset value therefore changes this number too.
    EXPECT_EQ(image.Bytes().mid(2044), QByteArray::fromHex("420C0000"));  // 3138
    EXPECT_EQ(image.Bytes().mid(40, 12), QByteArray::fromHex("C0A8000AFFFFFF00FFFFFFFF"));
    EXPECT_EQ(image.Bytes().mid(436, 8), QByteArray(8, '\x08'));
    EXPECT_EQ(Get_U16(image.Bytes(), 460), 3671);
}

// Each reader stores the BACnet side in fields of its own, with defaults of its own.
TEST(Param_Block_Gen2, BACnetSideByReader)
{
    // BACnet_Type 1 selects the MS/TP keys. The IP keys BACnet_PORT and BACnet_EN_BBMD are
    // included to show that they have no effect in this mode.
    const QByteArray mstp = "<Par_Gen><BACnet_Type>1</BACnet_Type><BACnet_Ser_Baudrate>4</BACnet_Ser_Baudrate>"
                            "<BACnet_Ser_Parity>1</BACnet_Ser_Parity><BACnet_Ser_ID>7</BACnet_Ser_ID>"
                            "<BACnet_Ser_Max_Master>127</BACnet_Ser_Max_Master>"
                            "<BACnet_Ser_Max_Info_Frames>5</BACnet_Ser_Max_Info_Frames>"
                            "<BACnet_Ser_Network>900</BACnet_Ser_Network><BACnet_Ser_DEV_IDE>77</BACnet_Ser_DEV_IDE>"
                            "<BACnet_PORT>1234</BACnet_PORT><BACnet_EN_BBMD>1</BACnet_EN_BBMD></Par_Gen>";
    // Rate code 4 means 76800 and is stored at 400 by each of the three readers. The KNX and DMX
    // readers also copy rate and parity to 12 and 18, whereas the DNet_Slave reader leaves those
    // two at 9600 and 0.
    const struct {
        Gen2_Reader Reader;
        uint32_t Rate_12;
        uint16_t Parity_18;
        QByteArray IP_Defaults;  // address and gateway (BACnet_EN_GAT 1)
    } cases[] = {
        {Gen2_Reader::KNX, 76800, 2, QByteArray::fromHex("C0A80005C0A80001")},
        {Gen2_Reader::DMX, 76800, 2, QByteArray::fromHex("C0A802CDC0A80201")},
        {Gen2_Reader::DNet_Slave, 9600, 0, QByteArray::fromHex("C0A80005C0A80001")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.Reader));
        // The product is the same for each case, as the reader argument alone decides which fields
        // are filled.
        Test_Project p(PT_BACnet_KNX);
        const Image_Block b = Read_Side(p, c.Reader, mstp);
        EXPECT_EQ(b.U32(12), c.Rate_12);
        EXPECT_EQ(Get_U16(b.Bytes(), 18), c.Parity_18);
        EXPECT_EQ(b.U32(400), 76800u);
        EXPECT_EQ(b.U8(424), 2);  // odd parity has the device's code 2
        EXPECT_EQ(b.U8(256), 7);
        EXPECT_EQ(b.U8(257), 127);  // every reader, the KNX one too: MS/TP needs them
        EXPECT_EQ(b.U8(258), 5);
        EXPECT_EQ(Get_U16(b.Bytes(), 270), 900);
        EXPECT_EQ(b.U32(308), 77u);
        EXPECT_EQ(Get_U16(b.Bytes(), 58), 0);  // BACnet/IP keys not read
        EXPECT_EQ(b.U32(1380), 0u);
        EXPECT_EQ(b.Bytes().mid(80, 11), QByteArray("devicename1"));

        // Without BACnet_Type the IP side is read, and since the keys are missing the reader's
        // defaults appear, such as port 47808 and device number 1.
        const Image_Block ip = Read_Side(p, c.Reader, "<Par_Gen><BACnet_EN_GAT>1</BACnet_EN_GAT></Par_Gen>");
        EXPECT_EQ(ip.Bytes().mid(40, 4) + ip.Bytes().mid(48, 4), c.IP_Defaults);
        EXPECT_EQ(Get_U16(ip.Bytes(), 58), 47808);
        EXPECT_EQ(ip.U32(308), 1u);
        EXPECT_EQ(ip.U32(12), 9600u);  // MS/TP fields keep their reset values
        EXPECT_EQ(ip.U32(400), 0u);
        EXPECT_EQ(ip.U8(257), 0);
    }
    Test_Project p(PT_BACnet_KNX);
    const QByteArray bbmd = "<Par_Gen><BACnet_EN_BBMD>1</BACnet_EN_BBMD><BACnet_EN_FDR>1</BACnet_EN_FDR>"
                            "<BACnet_GAT1>10</BACnet_GAT1><BACnet_EN_GAT>0</BACnet_EN_GAT>"
                            "<BACnet_NAME_STA>a name of twenty chars</BACnet_NAME_STA></Par_Gen>";
    // With both BBMD and FDR switched on the KNX reader stores 3 at 1380; the DMX reader leaves
    // the field at 0 for the same file.
    EXPECT_EQ(Read_Side(p, Gen2_Reader::KNX, bbmd).U32(1380), 3u);
    EXPECT_EQ(Read_Side(p, Gen2_Reader::DMX, bbmd).U32(1380), 0u);
    const Image_Block b = Read_Side(p, Gen2_Reader::DNet_Slave, bbmd);
    // BACnet_EN_GAT 0 keeps the gateway at its reset bytes FF, although BACnet_GAT1 gives a value.
    EXPECT_EQ(b.Bytes().mid(48, 4), QByteArray(4, '\xFF'));
    EXPECT_EQ(b.Bytes().mid(80, 17), QByteArray("a name of twenty").append('\0'));  // byte 96 untouched
}

TEST(KNX_Address, OwnAndRowAddresses)
{
    // The parts pack as 4, 4 and 8 bits: 1.1.20 is 4096 + 256 + 20 = 4372. Spaces around the parts
    // are ignored, a plain number is taken as it is, and text that does not parse falls back to
    // 1.1.20.
    const struct {
        const char* Text;
        int Own;
    } own[] = {{"1.1.20", 4372}, {"1.2", 4354},  {"15.15.255", 0xFFFF}, {" 2 . 3 . 4 ", 8964},
               {"x.y.z", 4372},  {"4660", 4660}, {"abc", 4372}};
    for (const auto& c : own)
        EXPECT_EQ(Parse_KNX_Device_Address(QString::fromLatin1(c.Text)), c.Own) << c.Text;
    // Group addresses pack as 5, 3 and 8 bits, so 1/2/3 is 2048 + 512 + 3 = 0x0A03, or as 5 and 11
    // bits in the two-part form. Parts that are too large lose their upper bits: 32, 8 and 256
    // each become 0. Unlike the device's own address, unreadable text gives 0.
    const struct {
        const char* Text;
        bool Group;
        uint16_t Value;
    } rows[] = {{"1/2/3", true, 0x0A03},    {"31/2047", true, 0xFFFF}, {" 513 ", true, 513},
                {"32/8/256", true, 0x0000}, {"1.1.5", false, 0x1105},  {"15.15.255", false, 0xFFFF},
                {"100", false, 100},        {"a/b", true, 0}};
    for (const auto& c : rows)
        EXPECT_EQ(Parse_KNX_Address(QString::fromLatin1(c.Text), c.Group), c.Value) << c.Text;
}

TEST(Compile_KNX, FixtureProject)
{
    for (const int product : {PT_BACnet_KNX, PT_BACnet_KNX_Partner}) {
        SCOPED_TRACE(product);
        Test_Project p(product);
        p.Add({"knx/ParGen.xml", "knx/KNX_SetAccess.xml", "bdt/BACnet_BDT.xml"});
        ASSERT_EQ(Compile_And_Save(p.Value), "");
        const QByteArray bank1 = p.Bank("bank1.bin");
        // 82040 is 0x14000 + 120. The KNX table before the BDT section takes 0x3000 bytes, which
        // is 512 rows of 24.
        ASSERT_EQ(bank1.size(), 82040);
        EXPECT_EQ(bank1.left(0x10800), QByteArray(0x10800, '\0'));
        EXPECT_EQ(Byte_Diff(bank1.mid(0x10800, 2048), Hex_Image("knx/knx_block.hex", 2048)), "");
        EXPECT_EQ(Byte_Diff(bank1.mid(0x11000, 0x3000), Hex_Image("knx/knx_table.hex", 0x3000)), "");
        EXPECT_EQ(Byte_Diff(bank1.mid(0x14000), Hex_Image("bdt/bdt_section.hex", 120)), "");
    }
}

TEST(Compile_KNX, WithoutFilesAndWithoutBBMD)
{
    Test_Project p(PT_BACnet_KNX);
    ASSERT_EQ(Compile_And_Save(p.Value), "");
    QByteArray bank1 = p.Bank("bank1.bin");
    ASSERT_EQ(bank1.size(), 82040);
    const QByteArray block = bank1.mid(0x10800, 2048);
    EXPECT_EQ(Get_U16(block, 462), 0);  // no ParGen.xml: the reset value, not 1.1.200
    EXPECT_EQ(Get_U32(block, 1900), 0u);
    // The table addresses are filled in even without input files: 0x68800 and 0x6B800 both lie
    // 0x57800 above the bank offsets 0x11000 and 0x14000.
    EXPECT_EQ(Get_U32(block, 444), 0x68800u);
    EXPECT_EQ(Get_U32(block, 1384), 0x6B800u);
    EXPECT_EQ(bank1.mid(0x11000), QByteArray(0x3000 + 120, '\0'));

    // The BDT file is present here but BBMD is off, so its section must stay zero while the
    // address at 1384 is still written.
    p.Add({"bdt/BACnet_BDT.xml"});
    p.Write("ParGen.xml", "<Par_Gen><BACnet_EN_BBMD>0</BACnet_EN_BBMD></Par_Gen>");
    ASSERT_EQ(Compile_And_Save(p.Value), "");
    bank1 = p.Bank("bank1.bin");
    EXPECT_EQ(Get_U16(bank1, 0x10800 + 462), 4552);  // KNX_ID_DEV missing: 1.1.200
    EXPECT_EQ(Get_U32(bank1, 0x10800 + 1900), 100u);
    EXPECT_EQ(Get_U32(bank1, 0x10800 + 1384), 0x6B800u);
    EXPECT_EQ(bank1.mid(0x14000), QByteArray(120, '\0'));
}

TEST(Compile_KNX, RefusalsLeaveTheOldBankFile)
{
    // Named lists the pieces of text the error must contain. In the first case both rows are
    // wrong, and the message names row 1.
    const struct {
        const char* Case;
        QByteArray Table;
        QStringList Named;
    } cases[] = {
        {"length above a byte",
         KNX_Rows(2, "Length=\"256\""),
         {"KNX_SetAccess.xml", "KNX_in_Write", "row 1", "Length"}},
        {"more telegrams than the table", KNX_Rows(513), {"KNX_SetAccess.xml", "512", "513"}},
        {"no write section", "<BACnet_to_KNX><KNX_in_Read/></BACnet_to_KNX>", {"KNX_SetAccess.xml", "KNX_in_Write"}},
        {"damaged", "<BACnet_to_KNX><KNX_in_Write>", {"KNX_SetAccess.xml"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        Test_Project p(PT_BACnet_KNX);
        p.Write("KNX_SetAccess.xml", c.Table);
        p.Write("bin/bank1.bin", "old");
        const Update_Outcome u = Update_Device(p.Value);
        EXPECT_FALSE(u);
        for (const QString& part : c.Named)
            EXPECT_TRUE(u.Error.contains(part)) << part.toStdString() << " in " << u.Error.toStdString();
        EXPECT_EQ(p.Bank("bank1.bin"), "old");
    }
    // The full table compiles, and a Length of 255 fits.
    Test_Project p(PT_BACnet_KNX);
    p.Write("KNX_SetAccess.xml", KNX_Rows(512, "Length=\"255\""));
    ASSERT_EQ(Compile_And_Save(p.Value), "");
    const QByteArray bank1 = p.Bank("bank1.bin");
    EXPECT_EQ(Get_U32(bank1, 0x10800 + 456), 512u);
    // Byte 9 of the last row, index 511, holds its Length. 255 is the largest value that fits,
    // which is why 256 is refused above.
    EXPECT_EQ(uint8_t(bank1[0x11000 + 511 * 24 + 9]), 255);
}

// The block holds the builder's counts; a type it cannot count is named, row
// by row, and the compile goes on with the objects in the table.
TEST(Compile_KNX, ObjectCountsAndTypesTheBlockCannotCount)
{
    Test_Project p(PT_BACnet_KNX);
    // Both sections are compiled for KNX. Row 4 of the write section spells its type in lower case
    // and must still be recognised and grouped with row 2.
    p.Write("KNX_BACnet_SetAccess.xml",
            R"(<BACnet_to_Modbus><BACnet_in_Read>)"
            R"(<row Data_Type="Analog Input" Eng_Unit="62" Position="0" Length="4" Mnemonic="t"/>)"
            R"(<row Data_Type="Bit String Value" Eng_Unit="95" Position="4" Length="8" Mnemonic=""/>)"
            R"(</BACnet_in_Read><BACnet_in_Write>)"
            R"(<row Data_Type="Octet String" Eng_Unit="95" Position="10" Length="4" Mnemonic=""/>)"
            R"(<row Data_Type="Bit String Value" Eng_Unit="95" Position="20" Length="8" Mnemonic=""/>)"
            R"(<row Data_Type="Analog Value" Eng_Unit="95" Position="30" Length="4" Mnemonic=""/>)"
            R"(<row Data_Type="bit string value" Eng_Unit="95" Position="40" Length="8" Mnemonic=""/>)"
            R"(</BACnet_in_Write></BACnet_to_Modbus>)");
    std::vector<Compile_Warning> warnings;
    ASSERT_EQ(Compile_And_Save(p.Value, &warnings), "");
    const QByteArray bank1 = p.Bank("bank1.bin");
    const QByteArray block = bank1.mid(0x10800, 2048);
    EXPECT_EQ(Get_U32(block, 312), 1u);  // AI
    EXPECT_EQ(Get_U32(block, 320), 1u);  // AV
    EXPECT_EQ(Get_U32(block, 1792), 1u);  // OCTET STRING
    EXPECT_EQ(Get_U32(block, 2044), 3740u);  // the sum of its bytes 0..2043
    // Entry 5 is the last of the six objects, and 40 is the Position of the last write row.
    EXPECT_EQ(Get_U32(bank1, 5 * 16), 40u);  // the fourth BIT STRING object is still in the table
    // Warnings are grouped by section, so the three uncounted Bit String rows give two warnings.
    // Octet String gives none, as this block has a count for it at 1792.
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_EQ(warnings[0].Section, "BACnet_in_Read");
    EXPECT_EQ(warnings[0].Rows, QList<int>({2}));
    EXPECT_EQ(warnings[1].Section, "BACnet_in_Write");
    EXPECT_EQ(warnings[1].Rows, QList<int>({2, 4}));
    EXPECT_TRUE(warnings[1].Message.contains("KNX_BACnet_SetAccess.xml: section BACnet_in_Write, rows 2, 4"))
        << warnings[1].Message.toStdString();
    EXPECT_TRUE(warnings[1].Message.contains("Bit String Value"));

    // A second run over another project starts its counts from zero.
    Test_Project other(PT_BACnet_KNX);
    ASSERT_EQ(Compile_And_Save(other.Value, &warnings), "");
    EXPECT_TRUE(warnings.empty());
    EXPECT_EQ(Get_U32(other.Bank("bank1.bin"), 0x10800 + 312), 0u);
}
