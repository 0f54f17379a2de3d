/*
 * Checks how ParGen.xml is turned into the binary parameter block, for the BACnet, PROFINET and
 * Modbus TCP models. Each test starts from the block of Reset_Template_Params, lets
 * Read_Template_ParGen overwrite it and looks at values by their offsets. Three sources of a value
 * must be kept apart: the reset value when there is no file, the reader's default when the file
 * lacks a key, and the key itself. The meter keys act alike in the three models, while the network
 * keys belong to one model each.
 */
#include "compiler/Compile_Fixtures.h"

#include "compiler/templates/Template_Params.h"
#include "shell/Product_Types.h"

#include <gtest/gtest.h>

namespace {

using namespace Template_Block;

// The parameter record as the product's reader leaves it over the given
// ParGen.xml (none for a null text).
Image_Block Read(int product_type, const char* pargen)
{
    // The product type given here decides which network keys the reader looks at.
    Test_Project p(product_type);
    if (pargen)
        p.Write("ParGen.xml", pargen);
    Image_Block b = Reset_Template_Params();
    // A status that tests true carries an error, so false means success. A failure is recorded,
    // but the block is returned all the same and the caller's checks go on.
    EXPECT_FALSE(Read_Template_ParGen(p.Value, b));
    return b;
}

QByteArray Octets(const Image_Block& b, qsizetype offset) { return b.Bytes().mid(offset, 4); }
uint16_t U16(const Image_Block& b, qsizetype offset) { return Get_U16(b.Bytes(), offset); }

}  // namespace

TEST(Template_Params, WithoutParGenTheResetValuesStand)
{
    for (int type : {PT_BACnetIP_Slave_MBus_Master, PT_PROFINET_MBus_Master, PT_ModbusTCP_Slave_MBus_Master}) {
        const Image_Block b = Read(type, nullptr);
        // A missing file is no error and leaves the whole block untouched, in each of the three
        // models.
        EXPECT_EQ(b.Bytes(), Reset_Template_Params().Bytes()) << type;
        EXPECT_EQ(Octets(b, IP_Address), QByteArray::fromHex("C0A802CD")) << type;  // 192.168.2.205
        EXPECT_EQ(b.U32(Meter_Baud), 2400u) << type;
        EXPECT_EQ(b.U32(BACnet_Device_Instance), 0u) << type;
    }
    const Image_Block b = Reset_Template_Params();
    // The two literals join into 32 hex digits, the 16 bytes that mid takes from offset 52.
    EXPECT_EQ(b.Bytes().mid(52, 16), QByteArray::fromHex("1027112711272000600900000800"
                                                         "0200"));
    EXPECT_EQ(b.U32(Fixed_Mode), 32u);
    EXPECT_EQ(U16(b, BACnet_Port), 47808);
    EXPECT_EQ(b.U32(Request_Delay), 60u);
    EXPECT_EQ(b.U32(Fixed_Setting), 5u);
}

TEST(Template_Params, MissingKeysTakeEachReadersDefaults)
{
    const Image_Block bacnet = Read(PT_BACnetIP_Slave_MBus_Master, "<Par_Gen/>");
    EXPECT_EQ(Octets(bacnet, IP_Address), QByteArray::fromHex("C0A80005"));  // 192.168.0.5
    EXPECT_EQ(Octets(bacnet, Mask), QByteArray::fromHex("FFFFFF00"));
    EXPECT_EQ(Octets(bacnet, Gateway), QByteArray::fromHex("FFFFFFFF"));  // the gateway flag is missing
    EXPECT_EQ(bacnet.U32(Meter_Baud), 300u);  // a missing rate is the first of the list
    EXPECT_EQ(U16(bacnet, Meter_Parity), 2);
    EXPECT_EQ(bacnet.U32(BACnet_Device_Instance), 1u);
    // The length is given because a QByteArray built from the text alone would stop at the first
    // zero; 11 letters and 5 zeros fill the 16 bytes.
    EXPECT_EQ(bacnet.Bytes().mid(Station_Name, 16), QByteArray("devicename1\0\0\0\0\0", 16));
    EXPECT_EQ(bacnet.U32(PROFINET_Bytes), 0u);

    const Image_Block profinet = Read(PT_PROFINET_MBus_Master, "<Par_Gen/>");
    EXPECT_EQ(Octets(profinet, IP_Address), QByteArray::fromHex("C0A8000A"));  // 192.168.0.10
    EXPECT_EQ(profinet.U32(PROFINET_Bytes), 1439u);
    // The byte count is stored at two offsets, and both must follow the same key or default.
    EXPECT_EQ(profinet.U32(PROFINET_Bytes_Copy), 1439u);
    EXPECT_EQ(profinet.Bytes().mid(Station_Name, 16), QByteArray("devicename1\0\0\0\0\0", 16));
    EXPECT_EQ(U16(profinet, BACnet_Port), 47808);
    // Stays at the reset value 0, where the BACnet reader would have put its default 1.
    EXPECT_EQ(profinet.U32(BACnet_Device_Instance), 0u);

    const Image_Block modbus = Read(PT_ModbusTCP_Slave_MBus_Master, "<Par_Gen/>");
    EXPECT_EQ(Octets(modbus, IP_Address), QByteArray::fromHex("C0A8000A"));
    EXPECT_EQ(U16(modbus, Second_Port), 502);
    // This reader sets no default station name, unlike the other two.
    EXPECT_EQ(modbus.Bytes().mid(Station_Name, 16), QByteArray(16, '\0'));
}

TEST(Template_Params, BACnetKeys)
{
    const Image_Block b =
        Read(PT_BACnetIP_Slave_MBus_Master,
             "<Par_Gen><BACnet_IP1>10</BACnet_IP1><BACnet_IP2>1</BACnet_IP2><BACnet_IP3>2</BACnet_IP3>"
             "<BACnet_IP4>3</BACnet_IP4><BACnet_GAT1>10</BACnet_GAT1><BACnet_EN_GAT>0</BACnet_EN_GAT>"
             "<BACnet_PORT>47809</BACnet_PORT><BACnet_DEV_IDE>4194302</BACnet_DEV_IDE>"
             "<BACnet_NAME_STA>ABCDEFGHIJKLMNOPQRST</BACnet_NAME_STA>"
             "<BACnet_EN_BBMD>1</BACnet_EN_BBMD><BACnet_EN_FDR>1</BACnet_EN_FDR></Par_Gen>");
    EXPECT_EQ(Octets(b, IP_Address), QByteArray::fromHex("0A010203"));
    EXPECT_EQ(Octets(b, Gateway), QByteArray::fromHex("FFFFFFFF"));  // flag "0" whatever the octets say
    EXPECT_EQ(U16(b, BACnet_Port), 47809);
    // 4194302 is the highest device instance that BACnet allows.
    EXPECT_EQ(b.U32(BACnet_Device_Instance), 4194302u);
    EXPECT_EQ(b.Bytes().mid(Station_Name, 16), QByteArray("ABCDEFGHIJKLMNOP"));  // 16 characters kept
    EXPECT_EQ(b.U32(Fixed_Mode), 32u);
    // Two flags switched on give 3, so each has a bit of its own; the test does not tell which bit
    // belongs to which key.
    EXPECT_EQ(b.U32(BACnet_IP_Flags), 3u);
}

TEST(Template_Params, MeterKeys)
{
    // Keys is the XML put inside Par_Gen, Offset the place in the block to look at. The rate is an
    // index into a list: 7 gives 38400, 8 lies past its end and gives 2400, and text that is no
    // number gives 300 like a missing key. The parity code is mapped too: 1 is stored as 3, and an
    // unknown 9 as 2. Wait and idle times count only while their enable key is 1; otherwise 0 is
    // stored.
    struct Case {
        const char* Keys;
        qsizetype Offset;
        uint32_t Expected;
    } cases[] = {
        {"<Meter_Baud>7</Meter_Baud>", Meter_Baud, 38400},
        {"<Meter_Baud>8</Meter_Baud>", Meter_Baud, 2400},
        {"<Meter_Baud>x</Meter_Baud>", Meter_Baud, 300},
        {"<Meter_Par>0</Meter_Par>", Meter_Parity, 0},
        {"<Meter_Par>1</Meter_Par>", Meter_Parity, 3},
        {"<Meter_Par>2</Meter_Par>", Meter_Parity, 2},
        {"<Meter_Par>9</Meter_Par>", Meter_Parity, 2},
        {"<Meter_Req_Delay>250</Meter_Req_Delay>", Request_Delay, 250},
        {"<Meter_Req_Delay>soon</Meter_Req_Delay>", Request_Delay, 60},
        {"<Enable_Wait_Answer>1</Enable_Wait_Answer><Wait_Answer>700</Wait_Answer>", Wait_Answer, 700},
        {"<Enable_Wait_Answer>0</Enable_Wait_Answer><Wait_Answer>700</Wait_Answer>", Wait_Answer, 0},
        {"<Enable_Wait_Answer>1</Enable_Wait_Answer>", Wait_Answer, 0},
        {"<Enable_Idle_Time>1</Enable_Idle_Time><Idle_Time>40</Idle_Time>", Idle_Time, 40},
        {"<Idle_Time>40</Idle_Time>", Idle_Time, 0},
    };
    for (int type : {PT_BACnetIP_Slave_MBus_Master, PT_PROFINET_MBus_Master, PT_ModbusTCP_Slave_MBus_Master})
        for (const Case& c : cases) {
            const QByteArray pargen = QByteArray("<Par_Gen>") + c.Keys + "</Par_Gen>";
            const Image_Block b = Read(type, pargen.constData());
            // The parity is a 16-bit value; a 32-bit read would mix in the two bytes after it.
            const uint32_t got = c.Offset == Meter_Parity ? U16(b, c.Offset) : b.U32(c.Offset);
            EXPECT_EQ(got, c.Expected) << type << " " << c.Keys;
        }
}

TEST(Template_Params, NetworkKeysOfThePROFINETAndModbusModels)
{
    const Image_Block profinet =
        Read(PT_PROFINET_MBus_Master, "<Par_Gen><PROFINET_NB_OUT>1436</PROFINET_NB_OUT><PROFINET_IP4>77</PROFINET_IP4>"
                                      "<PROFINET_EN_GAT>1</PROFINET_EN_GAT><PROFINET_NAME_STA>pn</PROFINET_NAME_STA>"
                                      "<BACnet_PORT>1</BACnet_PORT><BACnet_DEV_IDE>9</BACnet_DEV_IDE></Par_Gen>");
    EXPECT_EQ(profinet.U32(PROFINET_Bytes), 1436u);
    EXPECT_EQ(profinet.U32(PROFINET_Bytes_Copy), 1436u);
    // Only the last octet is given: 77 is 4D, and the other three keep the default 192.168.0.
    EXPECT_EQ(Octets(profinet, IP_Address), QByteArray::fromHex("C0A8004D"));
    EXPECT_EQ(Octets(profinet, Gateway), QByteArray::fromHex("C0A80001"));
    // The third byte checks that zeros follow the short name, so nothing of the default name is
    // left behind it.
    EXPECT_EQ(profinet.Bytes().mid(Station_Name, 3), QByteArray("pn\0", 3));
    EXPECT_EQ(U16(profinet, BACnet_Port), 47808);  // the BACnet keys are not this model's
    EXPECT_EQ(profinet.U32(BACnet_Device_Instance), 0u);

    const Image_Block modbus =
        Read(PT_ModbusTCP_Slave_MBus_Master, "<Par_Gen><ModbusTCPS_PORT>1502</ModbusTCPS_PORT>"
                                             "<Modbus_TCP_Slave_IP1>172</Modbus_TCP_Slave_IP1></Par_Gen>");
    // The port key moves the second port and its copy from 502 to 1502, and leaves the first port
    // alone.
    EXPECT_EQ(U16(modbus, First_Port), 10000);
    EXPECT_EQ(U16(modbus, Second_Port), 1502);
    EXPECT_EQ(U16(modbus, Second_Port_Copy), 1502);
    EXPECT_EQ(Octets(modbus, IP_Address), QByteArray::fromHex("ACA8000A"));
}

TEST(Template_Params, ADamagedParGenStopsTheCompile)
{
    // Read cannot be used here, since it expects success. The XML breaks off inside an open
    // element.
    Test_Project p(PT_BACnetIP_Slave_MBus_Master);
    p.Write("ParGen.xml", "<Par_Gen><BACnet_IP1>");
    Image_Block b = Reset_Template_Params();
    const Compile_Status s = Read_Template_ParGen(p.Value, b);
    // Must stop the test on failure, because the next line reaches into the status.
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->Message.contains(QStringLiteral("ParGen.xml"))) << s->Message.toStdString();
}
