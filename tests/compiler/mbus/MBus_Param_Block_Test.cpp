/*
 * Checks how ParGen.xml turns into the M-Bus parameter block and the settings that travel with it.
 * Read sets up a project of one product type, starts from a reset block, lets Read_MBus_ParGen
 * fill the block and the settings, and hands both back. The tests then look at single offsets,
 * often with the same text under several product types, to pin which keys a model takes. A missing
 * file and a file without keys are different cases: the first leaves the reset values or a model's
 * presets, the second brings in the reader's fallbacks.
 */
#include "compiler/Compile_Fixtures.h"

#include "compiler/mbus/MBus_Param_Block.h"
#include "shell/Product_Types.h"

#include <gtest/gtest.h>

namespace {

using namespace MBus_Block;

// Block starts from the reset values rather than from zeros, so a test can tell a field the reader
// left alone by comparing it with a fresh reset block.
struct Read_Block {
    Image_Block Block = Reset_MBus_Param_Block();
    MBus_Settings Settings;
};

// The block as the product reads the given ParGen.xml (none for a null text).
Read_Block Read(int product_type, const char* pargen, bool esp32_copy = false)
{
    Test_Project p(product_type);
    // A null text writes no file at all, which is a different case from an empty Par_Gen element.
    // The reader must succeed in both, as the expectation below requires.
    if (pargen)
        p.Write("ParGen.xml", pargen);
    Read_Block r;
    EXPECT_FALSE(Read_MBus_ParGen(p.Value, esp32_copy, r.Block, r.Settings));
    return r;
}

QByteArray Octets(const Image_Block& b, qsizetype offset) { return b.Bytes().mid(offset, 4); }

}  // namespace

TEST(MBus_Param_Block, DefaultsOnlySumTo3965)
{
    Image_Block b = Reset_MBus_Param_Block();
    // The sum is stored little-endian in the last four bytes: 7D 0F 00 00 is 0x0F7D, or 3965.
    EXPECT_EQ(b.Seal().mid(2044), QByteArray::fromHex("7D0F0000"));
}

TEST(MBus_Param_Block, WithoutParGenOnlyTheMakersModelChangesItsBlock)
{
    const QByteArray reset = Reset_MBus_Param_Block().Bytes();
    EXPECT_EQ(Read(PT_MBus_BACnet_Customer, nullptr).Block.Bytes(), reset);
    const Read_Block wireless = Read(PT_wMBus_BACnet_Slave, nullptr);
    EXPECT_EQ(wireless.Block.Bytes(), reset);  // 59, 504 and 568 stay 0
    EXPECT_EQ(wireless.Settings.Device_Instance, 1u);
    const Read_Block maker = Read(PT_MBus_BACnet, nullptr);
    EXPECT_EQ(maker.Block.U8(Product_Setting), 32);
    EXPECT_EQ(maker.Block.U32(Meter_Baud), 2400u);
    EXPECT_EQ(maker.Block.U8(Meter_Setting), 1);
}

TEST(MBus_Param_Block, MissingKeysTakeTheReadersFallbacks)
{
    const Read_Block r = Read(PT_wMBus_BACnet_Slave, "<Par_Gen/>");
    const Image_Block& b = r.Block;
    EXPECT_EQ(b.U8(Product_Setting), 32);
    EXPECT_EQ(b.U32(Serial_Baud), 19200u);
    EXPECT_EQ(b.U8(wMBus_Mode), 1);
    EXPECT_EQ(b.U8(Radio_Channel), 0);
    EXPECT_EQ(b.U8(Serial_Setting), 1);
    EXPECT_EQ(Octets(b, 584).left(3), QByteArray::fromHex("030505"));
    EXPECT_EQ(b.U32(Meter_Baud), 300u);  // a missing index is the first rate
    EXPECT_EQ(b.U8(Meter_Parity), 2);
    EXPECT_EQ(b.U8(Meter_Setting), 0);
    EXPECT_EQ(b.U32(C_Field_Option), 0x5Bu);
    EXPECT_EQ(Octets(b, IP_Address), QByteArray::fromHex("C0A80005"));  // 192.168.0.5
    EXPECT_EQ(Octets(b, Gateway), QByteArray::fromHex("FFFFFFFF"));  // gateway not enabled
    EXPECT_EQ(b.U32(BACnet_Device_Instance), 1u);
    EXPECT_EQ(Get_U16(b.Bytes(), BACnet_Port), 47808);
    EXPECT_EQ(b.Bytes().mid(Device_Name, 12), QByteArray("devicename1\0", 12));
    EXPECT_FALSE(r.Settings.Long_Object_Names);
}

TEST(MBus_Param_Block, MSTPRatesByProduct)
{
    // Index 8 is the last rate of the maker's list, 76800, but lies past the end of the customer
    // model's list, which falls back to 9600 below.
    const char* pargen = "<Par_Gen><BACnet_Type>1</BACnet_Type><BACnet_Ser_Baudrate>8</BACnet_Ser_Baudrate>"
                         "<BACnet_Ser_DEV_IDE>77</BACnet_Ser_DEV_IDE></Par_Gen>";
    const Read_Block maker = Read(PT_MBus_BACnet, pargen);
    EXPECT_EQ(maker.Block.U32(MSTP_Baud), 76800u);
    EXPECT_EQ(maker.Block.U32(MSTP_Baud_Copy), 76800u);
    EXPECT_EQ(maker.Settings.Device_Instance, 77u);
    EXPECT_EQ(maker.Block.U32(MSTP_Device_Instance), 77u);
    EXPECT_EQ(maker.Block.U8(MSTP_Max_Master), 1);
    EXPECT_EQ(Get_U16(maker.Block.Bytes(), MSTP_Network), 1);
    EXPECT_EQ(Read(PT_MBus_BACnet_Customer, pargen).Block.U32(MSTP_Baud), 9600u);
    struct Case {
        int Product, Index;
        uint32_t Rate;
    };
    // The rate lists differ by product, so the same rate has different indexes: 115200 is 7 for
    // the maker's model and 5 for the customer's. Index 9 is outside the maker's list and gives
    // 9600.
    for (const Case c : {Case{PT_MBus_BACnet, 0, 1200}, Case{PT_MBus_BACnet, 7, 115200}, Case{PT_MBus_BACnet, 9, 9600},
                         Case{PT_MBus_BACnet_Customer, 5, 115200}, Case{PT_wMBus_BACnet_Slave, 4, 76800}})
        EXPECT_EQ(MBus_MSTP_Rate(c.Product, c.Index), c.Rate) << c.Product << " " << c.Index;
}

TEST(MBus_Param_Block, MSTPOfTheWiredModelsTakesTheSecondPortsAddresses)
{
    const char* pargen = "<Par_Gen><BACnet_Type>1</BACnet_Type>"
                         "<BACnet_IP1>192</BACnet_IP1><BACnet_IP2>168</BACnet_IP2><BACnet_IP3>0</BACnet_IP3>"
                         "<BACnet_IP4>5</BACnet_IP4><Eth2_IP1>10</Eth2_IP1><Eth2_IP2>1</Eth2_IP2><Eth2_IP3>1</Eth2_IP3>"
                         "<Eth2_IP4>9</Eth2_IP4><Eth2_EN_GAT>1</Eth2_EN_GAT></Par_Gen>";
    const Image_Block b = Read(PT_MBus_BACnet, pargen, true).Block;
    EXPECT_EQ(Octets(b, IP_Address), QByteArray::fromHex("0A010109"));
    EXPECT_EQ(Octets(b, Gateway), QByteArray::fromHex("C0A80001"));  // Eth2 default, enabled
    EXPECT_EQ(Octets(b, Address_Copy), QByteArray::fromHex("C0A80005"));
    // Eight bytes into the copy stands its gateway. It is all FF because BACnet_EN_GAT is missing,
    // although the Eth2 gateway is enabled.
    EXPECT_EQ(Octets(b, Address_Copy + 8), QByteArray::fromHex("FFFFFFFF"));
    // Without the copy flag the copies stay 0; the wireless model keeps its BACnet_ address.
    EXPECT_EQ(Octets(Read(PT_MBus_BACnet, pargen).Block, Address_Copy), QByteArray(4, '\0'));
    EXPECT_EQ(Octets(Read(PT_wMBus_BACnet_Slave, pargen).Block, IP_Address), QByteArray::fromHex("C0A80005"));
}

TEST(MBus_Param_Block, BACnetIPSideAndMeterLine)
{
    const Read_Block r =
        Read(PT_MBus_BACnet_Customer,
             "<Par_Gen><BACnet_Type>0</BACnet_Type><BACnet_EN_GAT>0</BACnet_EN_GAT>"
             "<BACnet_GAT1>10</BACnet_GAT1><BACnet_GAT2>0</BACnet_GAT2><BACnet_GAT3>0</BACnet_GAT3>"
             "<BACnet_GAT4>1</BACnet_GAT4><BACnet_EN_BBMD>1</BACnet_EN_BBMD>"
             "<BACnet_DEV_IDE>4194302</BACnet_DEV_IDE><BACnet_Desc_Chars_Limit>1</BACnet_Desc_Chars_Limit>"
             "<BACnet_NAME_STA>a name of more than thirty-two characters</BACnet_NAME_STA>"
             "<Meter_Baud>5</Meter_Baud><Meter_Par>0</Meter_Par><Reset_24H>1</Reset_24H>"
             "<Enable_Use_Fix_C_Field>1</Enable_Use_Fix_C_Field>"
             "<Use_Fix_C_Field_Value>0</Use_Fix_C_Field_Value>"
             "<Meter_Extention_TimeOut>300</Meter_Extention_TimeOut><wMBus_Mode>2</wMBus_Mode>"
             "</Par_Gen>");
    const Image_Block& b = r.Block;
    EXPECT_EQ(Octets(b, Gateway), QByteArray::fromHex("FFFFFFFF"));
    EXPECT_EQ(b.U32(BACnet_IP_Flags), 1u);
    EXPECT_EQ(r.Settings.Device_Instance, 4194302u);
    EXPECT_TRUE(r.Settings.Long_Object_Names);
    // The name is cut to 32 characters and the 33rd byte stays zero, so the stored text is
    // terminated even when the key is longer.
    EXPECT_EQ(b.Bytes().mid(Device_Name, 33), QByteArray("a name of more than thirty-two c") + '\0');
    EXPECT_EQ(b.U32(Meter_Baud), 9600u);
    EXPECT_EQ(b.U8(Meter_Parity), 0);
    EXPECT_EQ(b.U8(Daily_Reset), 1);
    // Enabling the fixed C field with value 0 gives 0xDB, against the 0x5B of a file without these
    // keys; the two differ in the top bit of the byte.
    EXPECT_EQ(b.U32(C_Field_Option), 0xDBu);
    EXPECT_EQ(b.U32(Extension_Timeout), 300u);
    EXPECT_EQ(b.U8(wMBus_Mode), 0);  // the wireless keys belong to the wireless model only
    EXPECT_EQ(b.U8(Product_Setting), 0);
    EXPECT_EQ(b.U32(MSTP_Baud), 9600u);  // MS/TP fields keep their reset values
}
