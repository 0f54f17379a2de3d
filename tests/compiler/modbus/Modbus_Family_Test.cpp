/*
 * Compiles the three Modbus products and checks their requests, parameter blocks and image
 * layouts. For the TCP master, request rows run through the compiler into 32-byte records, which
 * appear in bank1 and in the table images of both boards, though at different places. For the two
 * slaves there are no request rows, so the tests watch the presets, the line settings and where
 * the addresses go. Offsets are checked directly in the saved files, and each test that changes
 * ParGen.xml compiles again before it reads.
 */
#include "compiler/Compile_Fixtures.h"

#include "compiler/Bank_Files.h"
#include "compiler/Compile_Banks.h"
#include "compiler/Image_Block.h"
#include "compiler/modbus/Bank_Modbus_Requests.h"
#include "shell/Product_Types.h"
#include "shell/Project_Files.h"

#include <gtest/gtest.h>

namespace {

// The rows go in as the read section and the write section stays empty, so record i of the table
// is row i of the text.
QByteArray TCP_Requests(const QString& read_rows)
{
    return "<BACnet_to_Modbus><Modbus_Read>" + read_rows.toUtf8() + "</Modbus_Read><Modbus_Write/></BACnet_to_Modbus>";
}

// The fixed attributes make a complete row apart from the server address. It is left to the
// caller, because a row without one is refused.
QString TCP_Row(const QString& extra)
{
    return QStringLiteral(R"(<row Slave_ID="1" Type="HOLDING REGISTER" Address="0" NPoint="1" PollTime="100" )"
                          R"(MaxError="1" Position="0" Bit="" %1/>)")
        .arg(extra);
}

// Records are 32 bytes each, so the 0x8000 bytes of the section hold 1024 of them.
QByteArray Record(const QByteArray& table, int i, int offset, int size) { return table.mid(i * 32 + offset, size); }

}  // namespace

TEST(Modbus_TCP_Master, RequestCarriesPortAndAddressOfItsServer)
{
    Test_Project p(PT_BACnet_ModbusTCP_Master);
    // The second row shows the number forms accepted: $A is hexadecimal 10, and 0x1F6 is 502. The
    // first row has no port and gets 502 as its default.
    p.Write("ModbusTCPM_SetAccess.xml",
            TCP_Requests(TCP_Row(R"(IP_Address="192.168.0.20")") + TCP_Row(R"(IP_Address="$A.0.0.1" Port="0x1F6")")));
    ASSERT_EQ(Compile_And_Save(p.Value), "");
    // The requests follow the object entries and names, which take 0x10800 bytes together.
    const QByteArray requests = p.Bank("bank1.bin").mid(0x10800, 0x8000);
    EXPECT_EQ(Record(requests, 0, 14, 6).toHex(' '), "f6 01 14 00 a8 c0");  // port 502, then the address reversed
    EXPECT_EQ(Record(requests, 1, 14, 6).toHex(' '), "f6 01 01 00 00 0a");
    // The K64 table image starts with the same records.
    EXPECT_EQ(Record(p.Bank("bank2_K64.bin"), 0, 14, 6).toHex(' '), "f6 01 14 00 a8 c0");
}

TEST(Modbus_TCP_Master, FactorFromTheOldScaleOptionOrTheFreeFactor)
{
    struct Case {
        const char* Extra;
        const char* Factor;  // little-endian float
    };
    // The old option divides, so its factor is the reciprocal: 1 / 0.08 = 12.5 and 1 / 100 = 0.01.
    // A text that is not recognised gives 1 instead of an error, as does a row with neither
    // attribute.
    const Case cases[] = {
        {R"(Operation=": 0.08")", "00004841"},  // 12.5
        {R"(Operation=": 10")", "cdcccc3d"},  // 0.1f
        {R"(Operation="X 10")", "0000803f"},  // exact comparison: 1
        {R"(MultiplicationFactor="0,5")", "0000003f"},  // either mark on a '.' system
        {R"(MultiplicationFactor="2.5")", "00002040"},
        {R"(MultiplicationFactor="abc")", "0000803f"},
        {R"(Operation=": 100" MultiplicationFactor="7")", "0ad7233c"},  // the old option wins: 0.01
        {"", "0000803f"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Extra);
        Test_Project p(PT_BACnet_ModbusTCP_Master);
        p.Write("ModbusTCPM_SetAccess.xml",
                TCP_Requests(TCP_Row(QStringLiteral(R"(IP_Address="10.0.0.1" Float_Conv="Y" Endian="BIG" %1)")
                                         .arg(QString::fromLatin1(c.Extra)))));
        std::vector<Modbus_Request> r;
        // The decimal mark is passed in rather than taken from the system, so the expected factors
        // do not depend on where the test runs.
        ASSERT_FALSE(Read_ModbusTCP_Requests(p.Value, r, u'.'));
        ASSERT_EQ(r.size(), 1u);
        Bank_Image image("Test", Modbus_Request_Section_Size);
        Write_Modbus_Requests(r, Request_Layout::Bank1, image);
        EXPECT_EQ(Record(image.Bytes(), 0, 20, 4).toHex(), c.Factor);
    }
}

TEST(Modbus_TCP_Master, MalformedServerAddressStopsTheCompileAndKeepsTheOldFiles)
{
    // One text for each way to go wrong: an octet above 255, too few parts, a letter, nothing at
    // all, and too many parts.
    for (const char* ip : {"192.168.0.256", "192.168.0", "192.168.x.1", "", "1.2.3.4.5"}) {
        SCOPED_TRACE(ip);
        Test_Project p(PT_BACnet_ModbusTCP_Master);
        p.Write("bin/bank1.bin", "old");
        // The first row is valid, so the reported row 2 shows that the count starts at 1 and
        // points at the faulty row.
        p.Write("ModbusTCPM_SetAccess.xml", TCP_Requests(TCP_Row(R"(IP_Address="10.0.0.1")") +
                                                         TCP_Row(QStringLiteral(R"(IP_Address="%1")").arg(ip))));
        const Compile_Result r = Compile_Banks(p.Value);
        ASSERT_TRUE(r.Error);
        EXPECT_TRUE(r.Error->File.endsWith("ModbusTCPM_SetAccess.xml"));
        EXPECT_EQ(r.Error->Section, "Modbus_Read");
        EXPECT_EQ(r.Error->Row, 2);
        EXPECT_EQ(r.Error->Attribute, "IP_Address");
        EXPECT_TRUE(r.Error->Message.contains("IP_Address")) << r.Error->Message.toStdString();
        EXPECT_EQ(p.Bank("bank1.bin"), "old");
    }
    // A row without an address at all is refused the same way.
    Test_Project p(PT_BACnet_ModbusTCP_Master);
    p.Write("ModbusTCPM_SetAccess.xml", TCP_Requests(TCP_Row("")));
    const Compile_Result r = Compile_Banks(p.Value);
    ASSERT_TRUE(r.Error);
    EXPECT_EQ(r.Error->Attribute, "IP_Address");
}

TEST(Modbus_TCP_Master, FiveImagesWithoutBroadcastTableRequestsFirstInTheK64Image)
{
    Test_Project p(PT_BACnet_ModbusTCP_Master);
    Add_One_Object(p);
    p.Write("ModbusTCPM_SetAccess.xml", TCP_Requests(TCP_Row(R"(IP_Address="192.168.0.20")")));
    // Just the first octet is given, so the other three come from the default and the address
    // becomes 10.168.0.6. BBMD is switched on, and a table supplied below, to show that this
    // product ignores both.
    p.Write("ParGen.xml", "<Par_Gen><BACnet_EN_BBMD>1</BACnet_EN_BBMD><Modbus_TCP_Master_IP1>10</Modbus_TCP_Master_IP1>"
                          "<ModbusTCPM_PORT>5020</ModbusTCPM_PORT></Par_Gen>");
    p.Add({"bdt/BACnet_BDT.xml"});
    ASSERT_EQ(Compile_And_Save(p.Value), "");

    const QByteArray bank1 = p.Bank("bank1.bin");
    // The image ends with the block, 0x18800 + 2048 = 0x19000, without the 120 bytes of a
    // broadcast table.
    ASSERT_EQ(bank1.size(), 0x19000);
    EXPECT_EQ(bank1.mid(8, 4).toHex(), "f1770500");  // name at 0x4F800 + 2047 * 16 + 1
    const QByteArray block = bank1.mid(0x18800);
    EXPECT_EQ(uint8_t(block[96]), 0x25);
    EXPECT_EQ(uint8_t(block[97]), 0);
    EXPECT_EQ(Get_U32(block, 72), 1u);
    EXPECT_EQ(Get_U32(block, 604), 0u);  // BBMD is not read
    EXPECT_EQ(Get_U32(block, 608), 0u);
    EXPECT_EQ(block.mid(372, 12).toHex(' '), "0a a8 00 06 ff ff ff 00 ff ff ff ff");
    // Port 5020 is 0x139C, low byte first, and is stored twice in a row.
    EXPECT_EQ(block.mid(54, 4).toHex(' '), "9c 13 9c 13");
    EXPECT_EQ(Get_U32(block, 32), 1000u);
    EXPECT_EQ(Get_U32(block, 36), 100u);
    EXPECT_EQ(Get_U32(block, 2044), 7927u);  // the sum of its bytes 0..2043

    struct Block_Case {
        const char* File;
        uint32_t Requests;
        uint32_t Objects;
        uint32_t Sum;
    };
    // The two blocks differ in the table addresses, and the sums follow from that: the address
    // bytes add up to 8 + 8 + 128 = 144 for the K64 and 50 + 8 + 49 = 107 for the ESP32, and 7358
    // - 7321 is the same 37.
    for (const Block_Case c : {Block_Case{"bank1_K64.bin", 0x80000, 0x88000, 7358},
                               Block_Case{"bank1_ESP32.bin", 0x320800, 0x310000, 7321}}) {
        SCOPED_TRACE(c.File);
        const QByteArray k64 = p.Bank(c.File);
        ASSERT_EQ(k64.size(), 2048);
        EXPECT_EQ(uint8_t(k64[96]), 0x25);
        EXPECT_EQ(Get_U32(k64, 72), 1u);
        EXPECT_EQ(Get_U32(k64, 196), c.Requests);
        EXPECT_EQ(Get_U32(k64, 248), c.Objects);
        EXPECT_EQ(Get_U32(k64, 1380), 0u);
        EXPECT_EQ(Get_U32(k64, 1384), 0u);
        EXPECT_EQ(k64.mid(388, 12).toHex(' '), "0a a8 00 06 ff ff ff 00 ff ff ff ff");
        EXPECT_EQ(k64.mid(54, 4).toHex(' '), "9c 13 9c 13");
        EXPECT_EQ(Get_U32(k64, 2044), c.Sum);
    }

    const QByteArray k64_tables = p.Bank("bank2_K64.bin");
    ASSERT_EQ(k64_tables.size(), 0x18800);
    EXPECT_EQ(Record(k64_tables, 0, 14, 6).toHex(' '), "f6 01 14 00 a8 c0");
    // Here the requests take the first 0x8000 bytes and the objects follow, so addresses count
    // from 0x88000. The names start behind 2047 entries of 16 bytes, at 0x7FF0, with a leading
    // zero byte.
    EXPECT_EQ(Get_U32(k64_tables, 0x8000 + 8), 0x88000u + 2047 * 16 + 1);
    EXPECT_EQ(k64_tables.mid(0x8000 + 0x7FF0, 3), QByteArray("\0T\0", 3));

    const QByteArray esp_tables = p.Bank("bank2_ESP32.bin");
    ASSERT_EQ(esp_tables.size(), 0x18800);
    // The ESP32 image has the opposite order: objects at the start and the requests 0x10800 bytes
    // in, which matches 0x310000 and 0x320800 in its block.
    EXPECT_EQ(Get_U32(esp_tables, 8), 0x310000u + 2047 * 16 + 1);
    EXPECT_EQ(Record(esp_tables.mid(0x10800), 0, 14, 6).toHex(' '), "f6 01 14 00 a8 c0");
}

TEST(Modbus_Slaves, PresetsWithoutParGen)
{
    Test_Project rtu(PT_BACnet_Modbus_Slave);
    ASSERT_EQ(Compile_And_Save(rtu.Value), "");
    const QByteArray bank1 = rtu.Bank("bank1.bin");
    ASSERT_EQ(bank1.size(), 0x19078);
    // An unused record is not all zero. Its factor at byte 20 is 1.0, or 00 00 80 3F, so the
    // expected section is built record by record.
    QByteArray cleared(0x8000, '\0');
    for (int i = 0; i < 1024; ++i)
        cleared.replace(i * 32 + 20, 4, QByteArray::fromHex("0000803F"));
    EXPECT_EQ(bank1.mid(0x10800, 0x8000), cleared);
    const QByteArray block = bank1.mid(0x18800, 2048);
    EXPECT_EQ(uint8_t(block[96]), 0x24);
    EXPECT_EQ(uint8_t(block[97]), 0x40);
    EXPECT_EQ(Get_U32(block, 24), 1u);
    // The broadcast table stands behind the block: 0x4F800 + 0x19000 = 0x68800. The TCP slave has
    // no such table, so its field is 0 and its image 120 bytes shorter.
    EXPECT_EQ(Get_U32(block, 608), 0x68800u);
    // The reset block's 1615 (a slave address default of 1), then 0x24 and
    // 0x40 at 96 and 97 and 00 88 06 00 at 608: 1615 + 36 + 64 + 136 + 6.
    EXPECT_EQ(Get_U32(block, 2044), 1857u);
    EXPECT_EQ(bank1.mid(0x19000), QByteArray(120, '\0'));
    EXPECT_FALSE(rtu.Has_Bank("bank1_K64.bin"));

    Test_Project tcp(PT_BACnet_ModbusTCP_Slave);
    ASSERT_EQ(Compile_And_Save(tcp.Value), "");
    const QByteArray tcp_bank1 = tcp.Bank("bank1.bin");
    ASSERT_EQ(tcp_bank1.size(), 0x19000);
    EXPECT_EQ(tcp_bank1.mid(0x10800, 0x8000), cleared);
    const QByteArray tcp_block = tcp_bank1.mid(0x18800);
    EXPECT_EQ(uint8_t(tcp_block[96]), 0x64);
    EXPECT_EQ(uint8_t(tcp_block[97]), 0);
    EXPECT_EQ(Get_U32(tcp_block, 24), 1u);
    EXPECT_EQ(Get_U32(tcp_block, 608), 0u);
}

TEST(Modbus_Slaves, RtuSlaveLineSettingsAndBroadcastTable)
{
    Test_Project p(PT_BACnet_Modbus_Slave);
    Add_One_Object(p);
    p.Add({"bdt/BACnet_BDT.xml"});
    // The two serial lines have separate rates: BACnet_Ser_Baudrate index 1 gives 19200 at 12, and
    // MODBUS_SLAVE_BAUDRATE index 6 gives 57600 at 60.
    p.Write("ParGen.xml", "<Par_Gen><BACnet_Type>1</BACnet_Type><BACnet_Ser_Baudrate>1</BACnet_Ser_Baudrate>"
                          "<MODBUS_SLAVE_BAUDRATE>6</MODBUS_SLAVE_BAUDRATE><MODBUS_SLAVE_PARITY>2</MODBUS_SLAVE_PARITY>"
                          "<MODBUS_SLAVE_SERIAL>0</MODBUS_SLAVE_SERIAL></Par_Gen>");
    ASSERT_EQ(Compile_And_Save(p.Value), "");
    const QByteArray block = p.Bank("bank1.bin").mid(0x18800, 2048);
    EXPECT_EQ(Get_U32(block, 12), 19200u);  // the MS/TP rate
    EXPECT_EQ(Get_U32(block, 60), 57600u);
    EXPECT_EQ(block.mid(66, 2).toHex(), "0200");
    EXPECT_EQ(uint8_t(block[97]), 0x41);
    // The key is missing from a file that exists, which gives 10; with no file at all the same
    // field is 1, as in the test above.
    EXPECT_EQ(Get_U32(block, 24), 10u);  // MODBUS_SLAVE_IDDEVICE's default
    EXPECT_EQ(Get_U32(block, 132), 1u);  // one analog input

    // BACnet/IP with BBMD: the Modbus line is also the serial line; the BDT is read.
    p.Write("ParGen.xml", "<Par_Gen><BACnet_EN_BBMD>1</BACnet_EN_BBMD><MODBUS_SLAVE_BAUDRATE>9</MODBUS_SLAVE_BAUDRATE>"
                          "<MODBUS_SLAVE_IDDEVICE>0x21</MODBUS_SLAVE_IDDEVICE></Par_Gen>");
    ASSERT_EQ(Compile_And_Save(p.Value), "");
    const QByteArray bank1 = p.Bank("bank1.bin");
    const QByteArray ip_block = bank1.mid(0x18800, 2048);
    // Without MS/TP, offset 12 repeats the Modbus rate instead of holding one of its own. Index 9
    // is past the list and falls back to 9600 in both fields.
    EXPECT_EQ(Get_U32(ip_block, 12), 9600u);  // index out of the list
    EXPECT_EQ(Get_U32(ip_block, 60), 9600u);
    EXPECT_EQ(Get_U32(ip_block, 24), 0x21u);
    EXPECT_EQ(Get_U32(ip_block, 604), 1u);
    EXPECT_EQ(Byte_Diff(bank1.mid(0x19000), Hex_Image("bdt/bdt_section.hex", 120)), "");
}

TEST(Modbus_Slaves, TcpSlaveAddressStandsWhereTheBACnetSideLeavesRoom)
{
    Test_Project p(PT_BACnet_ModbusTCP_Slave);
    const QByteArray tcp_address =
        "<Modbus_TCP_Slave_IP1>10</Modbus_TCP_Slave_IP1><Modbus_TCP_Slave_IP2>0</Modbus_TCP_Slave_IP2>"
        "<Modbus_TCP_Slave_IP3>0</Modbus_TCP_Slave_IP3><Modbus_TCP_Slave_IP4>7</Modbus_TCP_Slave_IP4>";
    p.Write("ParGen.xml", "<Par_Gen><BACnet_Type>1</BACnet_Type>" + tcp_address + "</Par_Gen>");
    ASSERT_EQ(Compile_And_Save(p.Value), "");
    QByteArray block = p.Bank("bank1.bin").mid(0x18800, 2048);
    EXPECT_EQ(block.mid(40, 12).toHex(' '), "0a 00 00 07 ff ff ff 00 ff ff ff ff");
    EXPECT_EQ(block.mid(372, 12), QByteArray(12, '\0'));
    EXPECT_EQ(block.mid(54, 4).toHex(' '), "f6 01 f6 01");

    p.Write("ParGen.xml", "<Par_Gen><BACnet_EN_BBMD>1</BACnet_EN_BBMD>" + tcp_address + "</Par_Gen>");
    ASSERT_EQ(Compile_And_Save(p.Value), "");
    block = p.Bank("bank1.bin").mid(0x18800, 2048);
    EXPECT_EQ(block.mid(40, 12).toHex(' '), "c0 a8 00 05 ff ff ff 00 ff ff ff ff");
    EXPECT_EQ(block.mid(372, 12).toHex(' '), "0a 00 00 07 ff ff ff 00 ff ff ff ff");
    EXPECT_EQ(Get_U32(block, 604), 0u);  // no BBMD for this product
    EXPECT_EQ(p.Bank("bank1.bin").size(), 0x19000);
}
