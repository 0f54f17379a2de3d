/*
 * Checks what the PROFIBUS slave, PROFINET and EtherNet/IP products write into the parameter block
 * of bank1.bin. The tests write a ParGen.xml, or none, and pass through Compiled_Block, which
 * compiles, checks the file length and hands back the block. They then compare fields at fixed
 * offsets. Much of the interest lies in how the products differ: the order of the byte counts, the
 * defaults for missing keys and the place of the IP address.
 */
#include "compiler/Compile_Fixtures.h"

#include "shell/Product_Types.h"

#include <gtest/gtest.h>

namespace {

// Gives the two bytes in the order they are stored, so a value of 2 reads "0200".
QByteArray U16(const QByteArray& b, int at) { return b.mid(at, 2).toHex(); }

// A failure comes back as a short text in place of the block. The first test asserts the size of
// 2048 and prints the bytes, so the reason shows up in its output.
QByteArray Compiled_Block(const Test_Project& p, qsizetype length)
{
    if (!Compile_And_Save(p.Value).isEmpty())
        return "compile failed";
    const QByteArray bank1 = p.Bank("bank1.bin");
    if (bank1.size() != length)
        return "bank1.bin of " + QByteArray::number(bank1.size()) + " bytes";
    return Sealed_Block_Of(bank1);
}

}  // namespace

TEST(Cyclic_Slaves, PresetsWithoutParGenAndTheEmptyProtocolArea)
{
    struct Case {
        int Product;
        qsizetype Length;
        uint8_t Hardware_Mode;
        const char* Ports;  // 54 and 56
        uint32_t In, Out;
        uint32_t BDT_Address;
    };
    // A length of 0x19000 ends right after the block. The PROFINET bank is 0x78 bytes longer for
    // the BDT section, and it is also the one case with a BDT address. The ports are stored low
    // byte first: 12 af is 0xAF12, or 44818.
    const Case cases[] = {
        {PT_BACnet_PROFIBUS_Slave, 0x19000, 0, "00000000", 0, 0, 0},
        {PT_BACnet_PROFINET, 0x19078, 0x26, "00009388", 0, 0, 0x68800},
        // Without the file the device still gets its port and byte counts.
        {PT_BACnet_EtherNetIP, 0x19000, 0xA4, "12af12af", 496, 500, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Product);
        Test_Project p(c.Product);
        Add_One_Object(p);
        const QByteArray block = Compiled_Block(p, c.Length);
        ASSERT_EQ(block.size(), 2048) << block.toStdString();
        EXPECT_EQ(uint8_t(block[96]), c.Hardware_Mode);
        EXPECT_EQ(block.mid(54, 4).toHex(), c.Ports);
        EXPECT_EQ(Get_U32(block, 116), c.In);
        EXPECT_EQ(Get_U32(block, 120), c.Out);
        EXPECT_EQ(Get_U32(block, 608), c.BDT_Address);
        EXPECT_EQ(Get_U32(block, 132), 1u);  // the analog input
        EXPECT_EQ(Get_U32(block, 24), 1u);
        const QByteArray bank1 = p.Bank("bank1.bin");
        // These products have no frame tables, so the area that holds them in the CAN banks is
        // zero throughout.
        EXPECT_EQ(bank1.mid(0x10800, 0x8000), QByteArray(0x8000, '\0'));
        EXPECT_EQ(bank1.mid(8, 4).toHex(), "f1770500");
    }
}

TEST(Cyclic_Slaves, ByteCountsOfPROFIBUSStandSwappedAgainstThoseOfPROFINET)
{
    Test_Project profibus(PT_BACnet_PROFIBUS_Slave);
    profibus.Write("ParGen.xml", "<Par_Gen><PROFIBUS_SLAVE_NB_IN>32</PROFIBUS_SLAVE_NB_IN>"
                                 "<PROFIBUS_SLAVE_NB_OUT>16</PROFIBUS_SLAVE_NB_OUT></Par_Gen>");
    QByteArray block = Compiled_Block(profibus, 0x19000);
    // NB_IN 32 lands at 120 and NB_OUT 16 at 116. PROFINET below puts the same two numbers the
    // other way round, so code shared by the products must keep this difference.
    EXPECT_EQ(Get_U32(block, 116), 16u);
    EXPECT_EQ(Get_U32(block, 120), 32u);
    EXPECT_EQ(uint8_t(block[620]), 10);  // the station address's default

    Test_Project profinet(PT_BACnet_PROFINET);
    profinet.Write("ParGen.xml", "<Par_Gen><PROFINET_NB_IN>32</PROFINET_NB_IN><PROFINET_NB_OUT>16</PROFINET_NB_OUT>"
                                 "</Par_Gen>");
    block = Compiled_Block(profinet, 0x19078);
    EXPECT_EQ(Get_U32(block, 116), 32u);
    EXPECT_EQ(Get_U32(block, 120), 16u);

    Test_Project eip(PT_BACnet_EtherNetIP);
    eip.Write("ParGen.xml", "<Par_Gen><EtherNetIP_NB_IN>$20</EtherNetIP_NB_IN></Par_Gen>");
    block = Compiled_Block(eip, 0x19000);
    EXPECT_EQ(Get_U32(block, 116), 32u);
    // The file has no NB_OUT key, so the count keeps its default of 500, while $20 is read as hex
    // 32.
    EXPECT_EQ(Get_U32(block, 120), 500u);
}

TEST(Cyclic_Slaves, PROFIBUSGatewayOctetOfAMissingKeyIs255)
{
    Test_Project p(PT_BACnet_PROFIBUS_Slave);
    p.Write("ParGen.xml", "<Par_Gen><BACnet_EN_GAT>1</BACnet_EN_GAT><BACnet_GAT2>x</BACnet_GAT2>"
                          "<BACnet_GAT3>7</BACnet_GAT3><BACnet_GAT4>9</BACnet_GAT4><BACnet_EN_BBMD>1</BACnet_EN_BBMD>"
                          "<PROFIBUS_SLAVE_ID_DEV>0x7D</PROFIBUS_SLAVE_ID_DEV></Par_Gen>");
    const QByteArray block = Compiled_Block(p, 0x19000);
    // A missing first octet gives 255, but the second, which is present and no number, gives 168.
    EXPECT_EQ(block.mid(48, 4).toHex(' '), "ff a8 07 09");  // missing, not a number, 7, 9
    EXPECT_EQ(Get_U32(block, 604), 0u);  // BBMD is not read
    EXPECT_EQ(uint8_t(block[620]), 0x7D);
}

TEST(Cyclic_Slaves, PROFINETAddressAndStationNameCutBeforeTheFlags)
{
    Test_Project p(PT_BACnet_PROFINET);
    p.Add({"bdt/BACnet_BDT.xml"});
    p.Write("ParGen.xml", "<Par_Gen><PROFINET_IP4>99</PROFINET_IP4><BACnet_EN_BBMD>1</BACnet_EN_BBMD>"
                          "<PROFINET_NAME_STA>station-name-of-20ch</PROFINET_NAME_STA></Par_Gen>");
    const QByteArray block = Compiled_Block(p, 0x19078);
    EXPECT_EQ(block.mid(372, 12).toHex(' '), "c0 a8 00 63 ff ff ff 00 ff ff ff ff");  // no PROFINET_EN_GAT
    // The name has 20 characters and its field 16, from 588 to 603. A longer copy would run into
    // the BBMD flag at 604, which is checked next.
    EXPECT_EQ(block.mid(588, 16), "station-name-of-");
    EXPECT_EQ(Get_U32(block, 604), 1u);
    EXPECT_EQ(Byte_Diff(p.Bank("bank1.bin").mid(0x19000), Hex_Image("bdt/bdt_section.hex", 120)), "");

    p.Write("ParGen.xml", "<Par_Gen/>");
    // The default name has 11 characters and must be padded with zeros to the full 16.
    EXPECT_EQ(Compiled_Block(p, 0x19078).mid(588, 16), QByteArray("devicename2").leftJustified(16, '\0'));
}

TEST(Cyclic_Slaves, EtherNetIPAddressTakesTheBACnetFieldsUnlessBACnetRunsOverIP)
{
    struct Case {
        const char* Keys;
        const char* At_40;  // 40..51
        const char* At_372;  // 372..383
    };
    const char* own = "<EtherNetIP_IP1>10</EtherNetIP_IP1><EtherNetIP_IP2>0</EtherNetIP_IP2>"
                      "<EtherNetIP_IP3>0</EtherNetIP_IP3><EtherNetIP_IP4>7</EtherNetIP_IP4>";
    const Case cases[] = {
        {"<BACnet_Type>0</BACnet_Type><BACnet_EN_BBMD>1</BACnet_EN_BBMD>", "c0a80005ffffff00ffffffff",
         "0a000007ffffff00ffffffff"},
        {"<BACnet_Type>1</BACnet_Type>", "0a000007ffffff00ffffffff", "000000000000000000000000"},
        {"<BACnet_Type>2</BACnet_Type><BACnet_Ser_Parity>1</BACnet_Ser_Parity>", "0a000007ffffff00ffffffff",
         "000000000000000000000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Keys);
        Test_Project p(PT_BACnet_EtherNetIP);
        p.Write("ParGen.xml", QByteArray("<Par_Gen>") + c.Keys + own + "</Par_Gen>");
        const QByteArray block = Compiled_Block(p, 0x19000);
        EXPECT_EQ(block.mid(40, 12).toHex(), c.At_40);
        EXPECT_EQ(block.mid(372, 12).toHex(), c.At_372);
        // The first case switches BBMD on, yet the flag stays 0 for this product.
        EXPECT_EQ(Get_U32(block, 604), 0u);
        EXPECT_EQ(block.mid(54, 4).toHex(), "12af12af");
    }
    // BACnet type 2: MS/TP on the other serial line.
    Test_Project p(PT_BACnet_EtherNetIP);
    p.Write("ParGen.xml", "<Par_Gen><BACnet_Type>2</BACnet_Type><BACnet_Ser_Parity>1</BACnet_Ser_Parity>"
                          "<BACnet_Ser_ID>12</BACnet_Ser_ID><BACnet_Ser_NAME_STA>line</BACnet_Ser_NAME_STA></Par_Gen>");
    const QByteArray block = Compiled_Block(p, 0x19000);
    EXPECT_EQ(Get_U32(block, 60), 9600u);
    EXPECT_EQ(U16(block, 66), "0200");
    EXPECT_EQ(Get_U32(block, 168), 12u);
    // The name field is 16 bytes long and ends just before the byte at 96.
    EXPECT_EQ(block.mid(80, 16), QByteArray("line").leftJustified(16, '\0'));
}
