/*
 * Compiles small projects for the BACnet DMX and DeviceNet slave products and checks the bytes of
 * the bank1.bin they produce. Each test fills a Test_Project with XML, runs the compile, where an
 * empty string from Compile_And_Save means success, and reads the saved bank back through p.Bank.
 * The 2048-byte parameter block sits at 0x10800 for DMX and at 0x18800 for DeviceNet, and the
 * field checks count their offsets from there. A file written into a project stays until it is
 * overwritten or removed, so later compiles within a test see what earlier steps left.
 */
#include "compiler/Compile_Fixtures.h"

#include "compiler/Bank_Files.h"
#include "compiler/Compile_Banks.h"
#include "shell/Product_Types.h"
#include "update/Update_Device.h"

#include <gtest/gtest.h>

namespace {

// Row i + 1 holds i % 256, so row 301 gives 44 and row 512 gives 255. Rows from 513 on hold 300,
// which does not fit a byte and so could not be stored unchanged if it were read.
QByteArray Default_Rows(int count)
{
    QByteArray rows = "<DMX_Default_Values>";
    for (int i = 0; i < count; ++i)
        rows += QStringLiteral("<Row Default_Value=\"%1\" Mnemonic=\"c%2\"/>")
                    .arg(i >= 512 ? 300 : i % 256)  // rows past the last channel are not read
                    .arg(i + 1)
                    .toUtf8();
    return rows + "</DMX_Default_Values>";
}

}  // namespace

TEST(Compile_DMX, ImageAndChannels)
{
    Test_Project p(PT_BACnet_DMX);
    ASSERT_EQ(Compile_And_Save(p.Value), "");
    QByteArray bank1 = p.Bank("bank1.bin");
    // 70144 is 0x11000 + 512: the block ends at 0x11000 and one default byte for each of the 512
    // channels follows.
    ASSERT_EQ(bank1.size(), 70144);
    EXPECT_EQ(bank1.mid(0x11000), QByteArray(512, '\0'));  // no defaults file
    QByteArray block = bank1.mid(0x10800, 2048);
    // One 32-bit read covers the two 16-bit counts, inputs at 476 and outputs at 478.
    EXPECT_EQ(Get_U32(block, 476), 0u);  // no ParGen.xml: both channel counts 0
    // The address of the channel defaults: 0x57800, the value at 248, plus their offset 0x11000 in
    // the bank.
    EXPECT_EQ(Get_U32(block, 480), 0x68800u);
    EXPECT_EQ(Get_U32(block, 248), 0x57800u);
    EXPECT_EQ(block.mid(40, 4), QByteArray::fromHex("C0A8000A"));  // reset value

    // A missing DMX_DMX acts like 1 and fills the output count, while 0 fills the input count; the
    // other count stays 0. A missing DMX_Num_Channels means 512.
    const struct {
        const char* ParGen;
        uint16_t In, Out;
    } cases[] = {
        {"<Par_Gen><DMX_DMX>0</DMX_DMX><DMX_Num_Channels>24</DMX_Num_Channels></Par_Gen>", 24, 0},
        {"<Par_Gen><DMX_Num_Channels>24</DMX_Num_Channels></Par_Gen>", 0, 24},
        {"<Par_Gen><DMX_DMX>1</DMX_DMX></Par_Gen>", 0, 512},
        {"<Par_Gen><DMX_DMX>0</DMX_DMX><DMX_Num_Channels>600</DMX_Num_Channels></Par_Gen>", 512, 0},
        // Outside 1 to 512 the nearer end, the channels the default-values editor shows.
        {"<Par_Gen><DMX_Num_Channels>513</DMX_Num_Channels></Par_Gen>", 0, 512},
        {"<Par_Gen><DMX_Num_Channels>512</DMX_Num_Channels></Par_Gen>", 0, 512},
        {"<Par_Gen><DMX_Num_Channels>1</DMX_Num_Channels></Par_Gen>", 0, 1},
        {"<Par_Gen><DMX_Num_Channels>0</DMX_Num_Channels></Par_Gen>", 0, 1},
        {"<Par_Gen><DMX_DMX>0</DMX_DMX><DMX_Num_Channels>-5</DMX_Num_Channels></Par_Gen>", 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ParGen);
        p.Write("ParGen.xml", c.ParGen);
        ASSERT_EQ(Compile_And_Save(p.Value), "");
        bank1 = p.Bank("bank1.bin");
        EXPECT_EQ(Get_U16(bank1, 0x10800 + 476), c.In);
        EXPECT_EQ(Get_U16(bank1, 0x10800 + 478), c.Out);
        EXPECT_EQ(bank1.mid(0x10800 + 40, 4), QByteArray::fromHex("C0A802CD"));  // the DMX reader's default
        EXPECT_EQ(bank1.size(), 70144);
    }
}

TEST(Compile_DMX, DefaultValues)
{
    Test_Project p(PT_BACnet_DMX);
    p.Write("DMX_Default_Values.xml", Default_Rows(600));
    ASSERT_EQ(Compile_And_Save(p.Value), "");
    const QByteArray defaults = p.Bank("bank1.bin").mid(0x11000);
    // Must stop the test on a wrong size, because index 511 is read below.
    ASSERT_EQ(defaults.size(), 512);
    EXPECT_EQ(defaults.left(6), QByteArray::fromHex("000102030405"));
    EXPECT_EQ(uint8_t(defaults[300]), 300 % 256);
    EXPECT_EQ(uint8_t(defaults[511]), 511 % 256);  // row 512 is the last taken

    // Each child element takes one channel, whatever its name: 9 goes to channel 1, x leaves
    // channel 2 at 0, the unreadable "ab" gives 0 for channel 3, and 7 lands on channel 4. The 508
    // zeros behind them show that nothing of the 600 rows compiled before remains.
    p.Write("DMX_Default_Values.xml", "<DMX_Default_Values><Row Default_Value=\"9\"/><x/><Row Default_Value=\"ab\"/>"
                                      "<Row Default_Value=\"7\"/></DMX_Default_Values>");
    ASSERT_EQ(Compile_And_Save(p.Value), "");
    EXPECT_EQ(p.Bank("bank1.bin").mid(0x11000), QByteArray::fromHex("09000007") + QByteArray(508, '\0'));
}

// Only the section of the DMX direction is compiled; Octet String and Bit
// String Value objects have no count in this block and are told.
TEST(Compile_DMX, ObjectsOfItsDirection)
{
    Test_Project p(PT_BACnet_DMX);
    // Without ParGen.xml the output direction applies, so BACnet_in_Write is compiled and the
    // Analog Input in BACnet_in_Read is not counted.
    p.Write("SNMP_BACnet_SetAccess.xml",
            R"(<BACnet_to_Modbus><BACnet_in_Read>)"
            R"(<row Data_Type="Analog Input" Eng_Unit="62" Position="0" Length="1" Mnemonic=""/>)"
            R"(</BACnet_in_Read><BACnet_in_Write>)"
            R"(<row Data_Type="Analog Out" Eng_Unit="62" Position="0" Length="1" Mnemonic=""/>)"
            R"(<row Data_Type="Octet String" Eng_Unit="95" Position="10" Length="4" Mnemonic=""/>)"
            R"(<row Data_Type="Bit String Value" Eng_Unit="95" Position="20" Length="8" Mnemonic=""/>)"
            R"(</BACnet_in_Write></BACnet_to_Modbus>)");
    std::vector<Compile_Warning> warnings;
    ASSERT_EQ(Compile_And_Save(p.Value, &warnings), "");
    QByteArray block = p.Bank("bank1.bin").mid(0x10800, 2048);
    EXPECT_EQ(Get_U32(block, 312), 0u);
    EXPECT_EQ(Get_U32(block, 316), 1u);  // AO
    EXPECT_EQ(Get_U32(block, 1792), 0u);
    ASSERT_EQ(warnings.size(), 2u);
    // Rows are counted from 1 within their section: Octet String is row 2 of BACnet_in_Write and
    // Bit String Value row 3.
    EXPECT_EQ(warnings[0].Rows, QList<int>({2}));
    EXPECT_TRUE(warnings[0].Message.contains("Octet String")) << warnings[0].Message.toStdString();
    EXPECT_EQ(warnings[1].Rows, QList<int>({3}));
    EXPECT_TRUE(warnings[1].Message.contains("Bit String Value"));

    p.Write("ParGen.xml", "<Par_Gen><DMX_DMX>0</DMX_DMX></Par_Gen>");
    // The vector still holds the two earlier warnings when it is passed in, so finding it empty
    // afterwards also shows that a compile replaces the old list.
    ASSERT_EQ(Compile_And_Save(p.Value, &warnings), "");
    block = p.Bank("bank1.bin").mid(0x10800, 2048);
    EXPECT_EQ(Get_U32(block, 312), 1u);  // AI
    EXPECT_EQ(Get_U32(block, 316), 0u);
    EXPECT_TRUE(warnings.empty());
}

TEST(Compile_DNet_Slave, ImageAndDefaults)
{
    Test_Project p(PT_BACnet_DeviceNet_Slave);
    // An empty Par_Gen is still a file that is present, so the reader puts in its own default for
    // each missing key. That differs from having no file, which is tried further down.
    p.Write("ParGen.xml", "<Par_Gen/>");
    ASSERT_EQ(Compile_And_Save(p.Value), "");
    QByteArray bank1 = p.Bank("bank1.bin");
    ASSERT_EQ(bank1.size(), 102400);
    EXPECT_EQ(bank1.left(0x18800), QByteArray(0x18800, '\0'));
    EXPECT_EQ(Byte_Diff(bank1.mid(0x18800), Hex_Image("dnet/dnet_block_no_keys.hex", 2048)), "");

    // Without the file the DeviceNet fields keep the block's reset values.
    QFile::remove(p.Folder.Path("ParGen.xml"));
    ASSERT_EQ(Compile_And_Save(p.Value), "");
    bank1 = p.Bank("bank1.bin");
    EXPECT_EQ(Get_U32(bank1, 0x18800), 125000u);
    EXPECT_EQ(Get_U32(bank1, 0x18800 + 28), 0u);
    EXPECT_EQ(Get_U32(bank1, 0x18800 + 116), 0u);
    EXPECT_EQ(uint8_t(bank1[0x18800 + 96]), 0xA4);

    const struct {
        const char* Rate;
        uint32_t Bits;
    } rates[] = {{"0", 125000}, {"1", 250000}, {"2", 500000}, {"7", 500000}};
    for (const auto& r : rates) {
        p.Write("ParGen.xml",
                QStringLiteral("<Par_Gen><DNETS_BAUDRATE>%1</DNETS_BAUDRATE><DNETS_ID_DEV>63</DNETS_ID_DEV>"
                               "<BACnet_NAME_STA>a name longer than sixteen</BACnet_NAME_STA></Par_Gen>")
                    .arg(r.Rate)
                    .toUtf8());
        ASSERT_EQ(Compile_And_Save(p.Value), "");
        bank1 = p.Bank("bank1.bin");
        EXPECT_EQ(Get_U32(bank1, 0x18800), r.Bits) << r.Rate;
        EXPECT_EQ(Get_U32(bank1, 0x18800 + 28), 63u);
        // The station name fills bytes 80 to 95 of the block. Byte 96 belongs to the next field
        // and must keep the 0xA4 it also had without ParGen.xml.
        EXPECT_EQ(uint8_t(bank1[0x18800 + 96]), 0xA4);  // a long name stops at 16 bytes
    }
}

TEST(Compile_DNet_Slave, UpdateGivesTheBACnetVariantToTheDialog)
{
    Test_Project p(PT_BACnet_DeviceNet_Slave);
    p.Write("ParGen.xml", "<Par_Gen><BACnet_Type>1</BACnet_Type></Par_Gen>");
    // One call both compiles and returns the plan, so the test looks at the BACnet_Type carried in
    // the plan and at the bank file written on the way.
    const Update_Outcome u = Update_Device(p.Value);
    ASSERT_TRUE(u);
    EXPECT_EQ(u.Plan->BACnet_Type, 1);
    EXPECT_TRUE(u.Plan->Nothing_Compiled.isEmpty());
    EXPECT_EQ(p.Bank("bank1.bin").size(), 102400);
}
