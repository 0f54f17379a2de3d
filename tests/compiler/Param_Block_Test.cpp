/*
 * Checks how ParGen.xml becomes the two 2048-byte parameter blocks, classic and K64, that carry a
 * device's settings. Most tests write a small ParGen.xml, let the Modbus master reader fill both
 * blocks from their reset values, and then look at bytes by offset. Whole blocks are compared with
 * stored images after sealing, which puts the sum into the last four bytes. Other tests cover a
 * missing or damaged file, the choice between BACnet/IP and MS/TP keys, and the error that
 * ParGen_File keeps when a reader asks for an unsuitable key.
 */
#include "Compile_Fixtures.h"

#include "compiler/Bank_Param_Block.h"
#include "compiler/Bank_Param_Block_K64.h"
#include "compiler/ParGen_Reader.h"
#include "compiler/modbus/ParGen_Reader_Modbus_Master.h"
#include "shell/Product_Types.h"

#include <gtest/gtest.h>

namespace {

// Taking the block by value allows a temporary to be sealed and leaves the caller's block as it
// was.
QByteArray Sealed(Image_Block b) { return b.Seal(); }

// Both blocks start from their reset values, as the reader expects to change only what it has keys
// for. Long_Names starts as true on purpose: a reader that forgot to set it would fail the tests
// that expect false.
struct Blocks {
    Image_Block Classic = Reset_Param_Block(PT_BACnet_Modbus_Master);
    Image_Block K64 = Reset_Param_Block_K64();
    bool Long_Names = true;
};

// Expects the read to succeed and returns the blocks unsealed, so that a test can still put
// addresses into them before it calls Seal.
Blocks Read_ParGen(const Test_Project& p, const QByteArray& pargen)
{
    p.Write("ParGen.xml", pargen);
    Blocks b;
    EXPECT_FALSE(Read_ParGen_Modbus_Master(p.Value, b.Classic, b.K64, b.Long_Names));
    return b;
}

}  // namespace

// The sum is stored low byte first: 4E 06 00 00 is 0x064E, or 1614. A changed reset value shows up
// here as a changed sum, though two changes that cancel out would not.
TEST(Param_Block, ResetSums)
{
    EXPECT_EQ(Sealed(Reset_Param_Block(PT_BACnet_Modbus_Master)).mid(2044), QByteArray::fromHex("4E060000"));  // 1614
    EXPECT_EQ(Sealed(Reset_Param_Block(PT_BACnet_Modbus_Master_Partner)).mid(2044), QByteArray::fromHex("4E060000"));
    EXPECT_EQ(Sealed(Reset_Param_Block(PT_BACnet_CAN)).mid(2044), QByteArray::fromHex("4F060000"));  // own address 1
    EXPECT_EQ(Sealed(Reset_Param_Block_K64()).mid(2044), QByteArray::fromHex("260D0000"));  // 3366
}

TEST(Param_Block, RootOnlyParGenGivesEveryDefault)
{
    Test_Project p(PT_BACnet_Modbus_Master);
    Blocks b = Read_ParGen(p, "<Par_Gen/>");
    EXPECT_FALSE(b.Long_Names);
    // The reader does not know where the tables lie in the image. These addresses must be put in
    // before Seal, because the sum covers them.
    b.Classic.Put_U32(Classic::BDT_Address, 0x68800);  // the driver's address
    EXPECT_EQ(Byte_Diff(b.Classic.Seal(), Hex_Image("param_block_root_only.hex", 2048)), "");
    b.K64.Put_U32(K64::Request_Table_Address, 0x90800);  // the driver's addresses
    b.K64.Put_U32(K64::Object_Table_Base, 0x80000);
    b.K64.Put_U32(K64::BDT_Address, 0x98800);
    EXPECT_EQ(Byte_Diff(b.K64.Seal(), Hex_Image("param_block_k64_root_only.hex", 2048)), "");
}

// With no file the blocks keep their reset values, which differ from the defaults that an empty
// root element brings. The classic block has no IP address at all, while the K64 block has one.
TEST(Param_Block, NoParGenKeepsTheResetValues)
{
    Test_Project p(PT_BACnet_Modbus_Master);
    Blocks b;
    EXPECT_FALSE(Read_ParGen_Modbus_Master(p.Value, b.Classic, b.K64, b.Long_Names));
    EXPECT_FALSE(b.Long_Names);
    EXPECT_EQ(b.Classic.U32(Classic::BACnet_IP), 0u);
    EXPECT_EQ(b.Classic.U8(Classic::Hardware_Mode), 0x24);
    EXPECT_EQ(b.Classic.U8(Classic::Serial_Mode), 0x10);
    EXPECT_EQ(b.K64.Bytes().mid(K64::BACnet_IP, 4), QByteArray::fromHex("C0A802CD"));  // 192.168.2.205
}

TEST(Param_Block, DamagedParGenStopsTheCompile)
{
    Test_Project p(PT_BACnet_Modbus_Master);
    p.Write("ParGen.xml", "<Par_Gen><BACnet_Type>1</Par");
    Blocks b;
    const Compile_Status s = Read_ParGen_Modbus_Master(p.Value, b.Classic, b.K64, b.Long_Names);
    // The status is dereferenced below, so the test has to end here if there is none.
    ASSERT_TRUE(s);
    EXPECT_EQ(s->File, State().File(Project_File::ParGen));
    EXPECT_TRUE(s->Message.contains("ParGen.xml"));
}

TEST(Param_Block, BACnetIPSide)
{
    Test_Project p(PT_BACnet_Modbus_Master);
    // BACnet_Type 0 selects BACnet/IP. The MS/TP keys BACnet_Ser_ID and BACnet_Ser_Baudrate are
    // given as well, to show that they have no effect. No subnet mask is given, so its default
    // must appear.
    Blocks b = Read_ParGen(
        p, "<Par_Gen><BACnet_Type>0</BACnet_Type><BACnet_Desc_Chars_Limit>1</BACnet_Desc_Chars_Limit>"
           "<BACnet_IP1>10</BACnet_IP1><BACnet_IP2>1</BACnet_IP2><BACnet_IP3>2</BACnet_IP3><BACnet_IP4>300</BACnet_IP4>"
           "<BACnet_GAT1>10</BACnet_GAT1><BACnet_GAT2>1</BACnet_GAT2><BACnet_GAT3>2</BACnet_GAT3><BACnet_GAT4>254</"
           "BACnet_GAT4>"
           "<BACnet_EN_GAT>1</BACnet_EN_GAT><BACnet_PORT>47809</BACnet_PORT><BACnet_DEV_IDE>4194302</BACnet_DEV_IDE>"
           "<BACnet_NAME_STA>A device name of 32 characters.</BACnet_NAME_STA>"
           "<BACnet_EN_BBMD>1</BACnet_EN_BBMD><BACnet_EN_FDR>1</BACnet_EN_FDR>"
           "<BACnet_Ser_ID>9</BACnet_Ser_ID><BACnet_Ser_Baudrate>3</BACnet_Ser_Baudrate>"
           "<ModbusM_SERIAL>0</ModbusM_SERIAL><ModbusM_BAUDRATE>4</ModbusM_BAUDRATE>"
           "<ModbusM_PARITY>2</ModbusM_PARITY><ModbusM_STOPBITS>1</ModbusM_STOPBITS>"
           "<ModbusM_Slaves_Present>1</ModbusM_Slaves_Present>"
           "<ModbusM_Slaves_Present_Array_Position>700</ModbusM_Slaves_Present_Array_Position></Par_Gen>");
    const Image_Block& c = b.Classic;
    EXPECT_TRUE(b.Long_Names);
    // Address, mask and gateway lie one after the other, with the first octet first. 300 is 0x12C,
    // and its low byte 0x2C is what remains.
    EXPECT_EQ(c.Bytes().mid(40, 12), QByteArray::fromHex("0A01022C"
                                                         "FFFFFF00"
                                                         "0A0102FE"));  // 300 kept to 8 bits
    EXPECT_EQ(Get_U16(c.Bytes(), 104), 47809);
    EXPECT_EQ(c.U32(168), 4194302u);
    EXPECT_EQ(c.Bytes().mid(80, 17), QByteArray("A device name of").append('\x24'));  // 16 kept, 96 untouched
    // BBMD and foreign device registration are both on, and together they give 3, one bit for
    // each.
    EXPECT_EQ(c.U32(604), 3u);
    EXPECT_EQ(c.U8(97), 0x11);  // RS232
    EXPECT_EQ(c.U32(12), 19200u);  // the serial line carries Modbus with BACnet/IP
    EXPECT_EQ(c.U32(60), 19200u);
    EXPECT_EQ(Get_U16(c.Bytes(), 18), 2);
    EXPECT_EQ(Get_U16(c.Bytes(), 66), 2);
    // ModbusM_STOPBITS 1 is stored as 2; the value is converted, not copied.
    EXPECT_EQ(c.U32(20), 2u);  // two stop bits
    EXPECT_EQ(c.U32(68), 2u);
    // The array position is stored only because ModbusM_Slaves_Present is 1. With 0 the MS/TP test
    // below finds 0xFFFFFFFF for the same 700.
    EXPECT_EQ(c.U32(616), 700u);
    EXPECT_EQ(c.U8(332), 0);  // MS/TP keys are not read
    const Image_Block& k = b.K64;
    // The address bytes have the same offsets in both blocks, whereas most other settings checked
    // here move: the port is at 104 in the classic block and at 58 in the K64 one.
    EXPECT_EQ(k.Bytes().mid(40, 12), c.Bytes().mid(40, 12));
    EXPECT_EQ(Get_U16(k.Bytes(), 58), 47809);
    EXPECT_EQ(k.U32(308), 4194302u);
    // The K64 block has 40 bytes for the name and keeps it whole, padded with zeros, where the
    // classic block cut it to 16.
    EXPECT_EQ(k.Bytes().mid(1604, 40), QByteArray("A device name of 32 characters.").leftJustified(40, '\0'));
    EXPECT_EQ(k.U32(1380), 3u);
    EXPECT_EQ(k.U32(1520), 1u);
    EXPECT_EQ(k.U32(412), 19200u);
    EXPECT_EQ(k.U32(416), 19200u);
    // Byte 426 belongs to the MS/TP parity and stays 0 with BACnet/IP.
    EXPECT_EQ(k.Bytes().mid(426, 9), QByteArray::fromHex("000202"
                                                         "00000000"
                                                         "0202"));
    // The MS/TP rate, addresses and device instance stay zero, although their keys are in the
    // file.
    EXPECT_EQ(k.U32(408), 0u);
    EXPECT_EQ(k.Bytes().mid(256, 3), QByteArray(3, '\0'));
    EXPECT_EQ(k.U32(300), 0u);
    EXPECT_EQ(k.U32(1392), 700u);
}

TEST(Param_Block, MSTPSide)
{
    Test_Project p(PT_BACnet_Modbus_Master);
    // BACnet_Type 1 selects MS/TP. Name, device instance and port are also given under their
    // BACnet/IP keys with other values, so a reader that mixed up the two sets would be caught.
    Blocks b = Read_ParGen(
        p, "<Par_Gen><BACnet_Type>1</BACnet_Type><BACnet_PORT>47809</BACnet_PORT>"
           "<BACnet_NAME_STA>ip name</BACnet_NAME_STA><BACnet_DEV_IDE>77</BACnet_DEV_IDE>"
           "<BACnet_Ser_Baudrate>4</BACnet_Ser_Baudrate><BACnet_Ser_Parity>1</BACnet_Ser_Parity>"
           "<BACnet_Ser_ID>12</BACnet_Ser_ID><BACnet_Ser_Max_Master>127</BACnet_Ser_Max_Master>"
           "<BACnet_Ser_Max_Info_Frames>5</BACnet_Ser_Max_Info_Frames><BACnet_Ser_DEV_IDE>1234</BACnet_Ser_DEV_IDE>"
           "<BACnet_Ser_Network>2001</BACnet_Ser_Network><BACnet_Ser_NAME_STA>mstp</BACnet_Ser_NAME_STA>"
           "<ModbusM_BAUDRATE>4</ModbusM_BAUDRATE><ModbusM_PARITY>1</ModbusM_PARITY>"
           "<ModbusM_Slaves_Present>0</ModbusM_Slaves_Present>"
           "<ModbusM_Slaves_Present_Array_Position>700</ModbusM_Slaves_Present_Array_Position></Par_Gen>");
    const Image_Block& c = b.Classic;
    // The classic block has two rates, at 12 and 60. Here they differ, while with BACnet/IP both
    // hold the Modbus rate.
    EXPECT_EQ(c.U32(12), 76800u);  // the MS/TP rate, not the Modbus one
    EXPECT_EQ(c.U32(60), 19200u);
    EXPECT_EQ(Get_U16(c.Bytes(), 18), 2);  // odd is stored as 2
    EXPECT_EQ(Get_U16(c.Bytes(), 66), 1);  // Modbus parity as it is
    // 12, 127 and 5: station address, highest master and frames per token.
    EXPECT_EQ(c.Bytes().mid(332, 3), QByteArray::fromHex("0C7F05"));
    EXPECT_EQ(c.U32(328), 1234u);
    EXPECT_EQ(Get_U16(c.Bytes(), 336), 2001);
    EXPECT_EQ(c.Bytes().mid(80, 5), QByteArray("mstp\0", 5));
    EXPECT_EQ(Get_U16(c.Bytes(), 104), 0);  // the BACnet/IP keys are not read
    EXPECT_EQ(c.U32(168), 0u);
    EXPECT_EQ(c.U32(616), 0xFFFFFFFFu);
    const Image_Block& k = b.K64;
    // The K64 block keeps the MS/TP rate at 408, apart from the Modbus one at 412.
    EXPECT_EQ(k.U32(408), 76800u);
    EXPECT_EQ(k.U8(426), 2);
    EXPECT_EQ(k.Bytes().mid(256, 3), QByteArray::fromHex("0C7F05"));
    EXPECT_EQ(Get_U16(k.Bytes(), 270), 2001);
    EXPECT_EQ(k.U32(300), 1234u);
    EXPECT_EQ(Get_U16(k.Bytes(), 58), 0);
    EXPECT_EQ(k.U32(308), 0u);
    EXPECT_EQ(k.U32(1392), 0xFFFFFFFFu);
}

TEST(Param_Block, ConversionTables)
{
    struct Case {
        const char* Key;
        const char* Value;
        qsizetype Offset;
        uint32_t Expected;
    };
    // Covers the ends of each table and the values outside it. An index past the end, or a
    // negative one, falls back to 9600, but text that is no number gives the Modbus rate 115200
    // instead. Stop bits outside the table's conversions pass through: 0 stays 0 and 3 stays 3.
    const Case cases[] = {
        {"BACnet_Ser_Baudrate", "0", 12, 9600}, {"BACnet_Ser_Baudrate", "5", 12, 115200},
        {"BACnet_Ser_Baudrate", "7", 12, 9600}, {"BACnet_Ser_Baudrate", "-1", 12, 9600},
        {"ModbusM_BAUDRATE", "0", 60, 1200},    {"ModbusM_BAUDRATE", "3", 60, 9600},
        {"ModbusM_BAUDRATE", "8", 60, 9600},    {"ModbusM_BAUDRATE", "fast", 60, 115200},
        {"ModbusM_STOPBITS", "0", 68, 0},       {"ModbusM_STOPBITS", "3", 68, 3},
        {"ModbusM_TIMEOUT", "2500", 32, 2500},  {"ModbusM_CYCLIC", "0", 36, 0},
    };
    for (const Case& c : cases) {
        Test_Project p(PT_BACnet_Modbus_Master);
        // MS/TP has to be selected, because offset 12 takes BACnet_Ser_Baudrate only then.
        const QByteArray xml =
            QByteArray("<Par_Gen><BACnet_Type>1</BACnet_Type><") + c.Key + ">" + c.Value + "</" + c.Key + "></Par_Gen>";
        Blocks b = Read_ParGen(p, xml);
        EXPECT_EQ(b.Classic.U32(c.Offset), c.Expected) << c.Key << " = " << c.Value;
    }
}

TEST(Param_Block, GatewayOffAndEmptyNames)
{
    Test_Project p(PT_BACnet_Modbus_Master);
    Blocks b = Read_ParGen(
        p, "<Par_Gen><BACnet_GAT1>10</BACnet_GAT1><BACnet_EN_GAT>0</BACnet_EN_GAT>"
           "<BACnet_NAME_STA></BACnet_NAME_STA><BACnet_Desc_Chars_Limit>1 </BACnet_Desc_Chars_Limit></Par_Gen>");
    // The gateway switch wins over the address: BACnet_GAT1 is 10, yet all four bytes become 0xFF.
    EXPECT_EQ(b.Classic.U32(48), 0xFFFFFFFFu);
    EXPECT_EQ(b.Classic.Bytes().mid(80, 16), QByteArray(16, '\0'));  // present but empty: no default name
    EXPECT_EQ(b.K64.Bytes().mid(1604, 40), QByteArray(40, '\0'));
    EXPECT_FALSE(b.Long_Names);  // only exactly "1"
}

TEST(Param_Block, EveryCompileDefaultIsAKeyOfParGen)
{
    // Without this an empty table would let the loop pass without checking anything. A default
    // under a misspelt key would never be found by a reader.
    ASSERT_FALSE(ParGen_Compile_Defaults().isEmpty());
    for (auto d = ParGen_Compile_Defaults().cbegin(); d != ParGen_Compile_Defaults().cend(); ++d)
        EXPECT_TRUE(Formats::ParGen::Holds(d.key())) << d.key().toStdString();
}

// A reader that asks for a key ParGen.xml does not hold, or for one without a
// compile default, stops the compile instead of compiling a made-up value.
TEST(Param_Block, AKeyOutsideTheDescriptionOrWithoutDefaultStopsTheCompile)
{
    Test_Project p(PT_BACnet_Modbus_Master);
    // Both keys are present in the file with the value 1, so the results show whether the file was
    // consulted. The misspelt key gives 0; KNX_TYPE is a valid key and gives its 1, but still sets
    // an error because it has no default.
    p.Write("ParGen.xml", "<Par_Gen><BACnet_Typ>1</BACnet_Typ><KNX_TYPE>1</KNX_TYPE></Par_Gen>");
    struct Case {
        const char* Key;
        int Expected;
    };
    for (const Case& c : {Case{"BACnet_Typ", 0}, Case{"KNX_TYPE", 1}}) {
        SCOPED_TRACE(c.Key);
        ParGen_File f;
        ASSERT_FALSE(Open_ParGen(p.Value, f));
        EXPECT_EQ(f.Int(QLatin1String(c.Key)), c.Expected);  // a foreign key is never looked up
        // Int returns a plain number even on failure, so the error is kept in the file object. A
        // reader must ask for Status after its last key, or the value would be compiled.
        const Compile_Status s = f.Status();
        ASSERT_TRUE(s);
        EXPECT_EQ(s->File, State().File(Project_File::ParGen));
        EXPECT_EQ(s->Attribute, c.Key);
        EXPECT_TRUE(s->Message.contains(c.Key)) << s->Message.toStdString();
    }
    // A new object is needed, since the one in the loop already holds its error.
    ParGen_File f;
    ASSERT_FALSE(Open_ParGen(p.Value, f));
    f.Int(Formats::ParGen::BACnet_Type);
    f.Is_One(Formats::ParGen::KNX_TYPE);  // a flag needs no default
    EXPECT_FALSE(f.Status());
}
