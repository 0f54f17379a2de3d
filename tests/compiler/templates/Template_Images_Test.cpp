/*
 * Checks the two binary images a compile produces: bank3, a 2048-byte parameter block followed by
 * record tables, and bank4, the objects' names and descriptions. The tests fill a small
 * Template_Compile by hand, pass it through Write_All and compare sizes, counters and addresses at
 * fixed offsets. Write_All keeps one order of steps: layout, count, parameter block, records,
 * names. It changes the compile it is given, so a test can compare the addresses left in the nodes
 * with those in the bytes. The last test writes nothing and asks only for the sizes.
 */
#include "compiler/Compile_Fixtures.h"

#include "compiler/templates/Template_Images.h"
#include "compiler/templates/Template_Params.h"
#include "shell/Product_Types.h"

#include <gtest/gtest.h>

namespace {

// A compile holding only the converter's reset object, as the loader leaves
// a project without devices.
Template_Compile Reset_Only(int product_type)
{
    Template_Compile c;
    c.Product_Type = product_type;
    c.Template_Params = Reset_Template_Params();
    TVar_BACnet reset;
    reset.Units = 95;
    reset.Dimension = 1;
    reset.Option = 3;
    reset.NoBank_ObjType = 5;
    reset.ObjectName = QStringLiteral("Device_0_VRN_Reset_Converter");
    reset.Description = QStringLiteral("VRN_Reset_Converter");
    c.Template_Objects.push_back(reset);
    return c;
}

TVar_BACnet Object_Of_Type(int type, uint32_t position)
{
    TVar_BACnet o;
    o.NoBank_ObjType = uint8_t(type);
    o.Dimension = Template_Dimension_Of(type);
    o.Pos_Array = position;
    // Differs from the reset object's 95, so the units in a record tell whether the reset object
    // landed there.
    o.Units = 62;
    return o;
}

struct Images {
    Bank_Images Banks;
    // Both references point into Banks of the same object, which must therefore be declared first.
    // A copied Images would still refer to the banks of its source, so pass it by reference.
    Bank_Image& Bank3 = Banks.Template_Bank3;
    Bank_Image& Bank4 = Banks.Template_Bank4;
};

void Write_All(Template_Compile& c, Images& i)
{
    Layout_Template_Records(c);
    Count_Template_Objects(c);
    Write_Template_Param_Block(c, i.Bank3);
    Write_Template_Records(c, i.Bank3);
    if (Template_Writes_Objects(c.Product_Type))
        Write_Template_Names(c, i.Bank4);
    // A failed ASSERT leaves only Write_All, not the test that called it, and it needs a function
    // returning void.
    ASSERT_FALSE(i.Bank3.Overflowed());
    ASSERT_FALSE(i.Bank4.Overflowed());
}

QByteArray Text_64(const char* text)
{
    QByteArray b(text);
    // Pads with zeros to the fixed field width; a text longer than 64 bytes would be cut here.
    b.resize(64, '\0');
    return b;
}

}  // namespace

TEST(Template_Images, BACnetModelWithoutDevices)
{
    Template_Compile c = Reset_Only(PT_BACnetIP_Slave_MBus_Master);
    Images i;
    Write_All(c, i);
    // 2192 is the 2048-byte block, one 24-byte object record and the 120-byte distribution table.
    EXPECT_EQ(Byte_Diff(i.Bank3.Bytes(), Hex_Image(QStringLiteral("templates/bank3_1001_empty.hex"), 2192)), "");
    EXPECT_EQ(i.Bank4.Bytes(), Text_64("Device_0_VRN_Reset_Converter") + Text_64("VRN_Reset_Converter"));
}

TEST(Template_Images, PROFINETAndModbusModelsWriteTheBlockOnly)
{
    for (int type : {PT_PROFINET_MBus_Master, PT_ModbusTCP_Slave_MBus_Master}) {
        Template_Compile c = Reset_Only(type);
        Images i;
        Write_All(c, i);
        ASSERT_EQ(i.Bank3.Length(), 2048) << type;
        EXPECT_EQ(i.Bank4.Length(), 0) << type;
        // The addresses are those of the BACnet model all the same.
        EXPECT_EQ(Get_U32(i.Bank3.Bytes(), 252), 0x51000u) << type;
        // One 24-byte record past 0x51000: the reset object is still counted in the layout,
        // although this model writes no record for it.
        EXPECT_EQ(Get_U32(i.Bank3.Bytes(), 280), 0x51018u) << type;
        EXPECT_EQ(Get_U32(i.Bank3.Bytes(), 2044), 3229u) << type;  // the sum of its bytes 0..2043
    }
}

TEST(Template_Images, AnObjectOfAnUnwrittenTypeKeepsItsRoomInTheTable)
{
    Template_Compile c = Reset_Only(PT_BACnetIP_Slave_MBus_Master);
    c.Template_Objects.push_back(Object_Of_Type(30, 1));  // not a type the table carries
    c.Template_Objects.push_back(Object_Of_Type(2, 5));
    c.Template_Objects.push_back(Object_Of_Type(0, 9));
    // Stored low byte first: 47808 is 0xBAC0 and becomes C0 BA, and 0xC0A8010A becomes 0A 01 A8
    // C0.
    c.Template_BDT[0] = {1, 47808, 0xC0A8010A, 0xFFFFFF00};
    Images i;
    Write_All(c, i);
    const QByteArray& b = i.Bank3.Bytes();
    ASSERT_EQ(b.size(), 2048 + 4 * 24 + 120);
    EXPECT_EQ(Get_U32(b, 252), 0x51000u);
    EXPECT_EQ(Get_U32(b, 280), 0x51000u + 4 * 24);
    // Groups in the order 0, ..., 2, 5: the analog input, the analog value,
    // the reset object; then one zero record for the type-30 object.
    EXPECT_EQ(Get_U32(b, 2048 + 4), 9u);
    EXPECT_EQ(Get_U32(b, 2048 + 24 + 4), 5u);
    EXPECT_EQ(Get_U16(b, 2048 + 48 + 8), 95);
    // Records are regrouped by type, but names stay in the order of Template_Objects. List
    // position 2 gives 0x400 + 256 = 0x500, although this record is the second in bank3.
    EXPECT_EQ(Get_U32(b, 2048 + 24 + 12), 0x400u + 2 * 128);  // the analog value is the third object of bank4
    EXPECT_EQ(b.mid(2048 + 72, 24), QByteArray(24, '\0'));
    // The distribution table follows where 280 says.
    EXPECT_EQ(b.mid(2048 + 96, 12), QByteArray::fromHex("0100C0BA0A01A8C000FFFFFF"));
    EXPECT_EQ(i.Bank4.Length(), 4 * 128);
    // The counters count the written types only.
    EXPECT_EQ(Get_U32(b, 132), 1u);  // type 0
    // Counters are 4 bytes each and follow the group order, not the type number: type 2 has index
    // 12 and type 5 comes right after it.
    EXPECT_EQ(Get_U32(b, 132 + 12 * 4), 1u);  // type 2
    EXPECT_EQ(Get_U32(b, 132 + 13 * 4), 1u);  // type 5
}

TEST(Template_Images, NodesSharingARequestSetPointAtItsOneCopy)
{
    Template_Compile c = Reset_Only(PT_ModbusTCP_Slave_MBus_Master);
    TDevice_Reqs a;
    a.List_Reqs_MBus.resize(2);
    TDevice_Reqs b;
    b.List_Reqs_MBus.resize(3);
    c.Template_Req_Sets = {a, b};
    TNodo_Bank n;
    n.List_Vars_MBus.resize(2);
    n.List_Vars_W_MBus.resize(1);
    c.Template_Nodes = {n, n, n};
    // Nodes 0 and 2 stay on the first set, so its two requests are shared and 2 + 3 = 5 are
    // stored, not 7.
    c.Template_Nodes[1].NoBank_ID_Req = 1;
    Images i;
    Write_All(c, i);
    // 3 nodes, 6 read and 3 write variables, 5 requests.
    const uint32_t reads = 0x51000 + 3 * 34, writes = reads + 6 * 10, requests = writes + 3 * 24;
    const QByteArray& bytes = i.Bank3.Bytes();
    // The bytes end after the requests, at 2447, because this model writes neither object records
    // nor a distribution table.
    ASSERT_EQ(bytes.size(), 2048 + 3 * 34 + 6 * 10 + 3 * 24 + 5 * 33);
    for (int k = 0; k < 3; ++k) {
        const TNodo_Bank& node = c.Template_Nodes[size_t(k)];
        EXPECT_EQ(node.Add_Vars, reads + 20u * uint32_t(k)) << k;
        EXPECT_EQ(node.Add_W_Vars, writes + 24u * uint32_t(k)) << k;
        const qsizetype record = 2048 + 34 * k;
        EXPECT_EQ(Get_U16(bytes, record + 7), 2) << k;
        EXPECT_EQ(Get_U32(bytes, record + 9), node.Add_Vars) << k;
        EXPECT_EQ(Get_U16(bytes, record + 13), 1) << k;
        EXPECT_EQ(Get_U32(bytes, record + 15), node.Add_W_Vars) << k;
    }
    EXPECT_EQ(Get_U32(bytes, 2048 + 20), requests);
    EXPECT_EQ(uint8_t(bytes[2048 + 19]), 2);
    EXPECT_EQ(Get_U32(bytes, 2048 + 34 + 20), requests + 2 * 33);
    EXPECT_EQ(uint8_t(bytes[2048 + 34 + 19]), 3);
    EXPECT_EQ(Get_U32(bytes, 2048 + 68 + 20), requests);
    // Offset 252 holds the address just past the requests, where object records would begin;
    // without nodes it is 0x51000.
    EXPECT_EQ(Get_U32(bytes, 252), requests + 5 * 33);
    EXPECT_EQ(Get_U32(bytes, 264), 3u);
}

TEST(Template_Images, SizesBeyondTheDevicesAreasAreSeenBeforeWriting)
{
    Template_Compile c = Reset_Only(PT_BACnetIP_Slave_MBus_Master);
    c.Template_Objects.resize(32768);  // bank4 exactly full
    EXPECT_EQ(Template_Sizes_Of(c).Bank4, 0x400000);
    // One object more needs 128 further bytes, 0x400080, which no longer fits.
    c.Template_Objects.resize(32769);
    EXPECT_GT(Template_Sizes_Of(c).Bank4, Bank_Images{}.Template_Bank4.Capacity);
    EXPECT_EQ(Template_Sizes_Of(c).Bank3, 2048 + 24 * 32769 + 120);
    c.Product_Type = PT_PROFINET_MBus_Master;
    // The 32769 objects are still in the compile; a model that writes no objects needs no room for
    // them in either bank.
    EXPECT_EQ(Template_Sizes_Of(c).Bank4, 0);
    EXPECT_EQ(Template_Sizes_Of(c).Bank3, 2048);
}
