/*
 * Compiles M-Bus projects into bank files and checks the BACnet objects made from the meters'
 * values. In bank1.bin the object table starts at 0 with 16-byte entries, and each entry points to
 * a name in a pool behind the table; the helpers at the top decode these two. The parameter block
 * and the wired area follow at Block_At and Wired_At. Most tests run the whole compile, while the
 * one for long names calls the steps itself, because each step needs what the one before it filled
 * in: ParGen.xml, then the network, then the object table.
 */
#include "compiler/Compile_Fixtures.h"

#include "compiler/mbus/MBus_Objects.h"
#include "shell/Product_Types.h"

#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

constexpr qsizetype Block_At = 0x18800;
// Directly behind the 2048 bytes of the block.
constexpr qsizetype Wired_At = 0x19000;

// The entry's fields: position, unit, length, flags, name address.
struct Entry {
    // Start of the object's value within the device's value data, in bytes.
    uint32_t Position;
    uint16_t Unit;
    uint8_t Length, Flags;
    // An address on the device; Name_At turns it back into a place in the image.
    uint32_t Name_Address;
    bool operator==(const Entry&) const = default;
};
Entry Entry_At(const QByteArray& image, int i)
{
    const qsizetype at = 16 * qsizetype(i);
    return {Get_U32(image, at), Get_U16(image, at + 4), uint8_t(image[at + 6]), uint8_t(image[at + 7]),
            Get_U32(image, at + 8)};
}
// 0x4F800 is the device address of the image's first byte, so 0x57801 is found at 0x8001. The name
// runs up to its zero byte.
QByteArray Name_At(const QByteArray& image, uint32_t address)
{
    const qsizetype at = qsizetype(address - 0x4F800);
    return image.mid(at, image.indexOf('\0', at) - at);
}
// The order is 640, 660, 664, 668, 684. A node state moves from 664 to 640 when it is compiled as
// analog, and 684 counts the command objects, which are 4 even for an empty project.
std::vector<uint32_t> Counts(const QByteArray& block)
{
    return {Get_U32(block, 640), Get_U32(block, 660), Get_U32(block, 664), Get_U32(block, 668), Get_U32(block, 684)};
}

}  // namespace

TEST(MBus_Compile, WirelessConverterWithAnEmptyProject)
{
    Test_Project p(PT_wMBus_BACnet_Slave);
    ASSERT_EQ(Compile_And_Save(p.Value), "");
    const QByteArray bank1 = p.Bank("bank1.bin");
    // 0x28780 is Wired_At plus the 63360 bytes of the wired area, which has its full size even
    // with no meter in it.
    ASSERT_EQ(bank1.size(), 0x28780);
    EXPECT_EQ(p.Bank("bank_T.bin"), QByteArray::fromHex("01000000"));
    // The first pool byte is left zero, so names start at 0x57801. Each later address adds the
    // length of the name before it and its zero byte: "Dev1_ApReS" takes 11 bytes, which leads to
    // 0x5780C.
    const uint32_t names[4] = {0x57801, 0x5780C, 0x57816, 0x57821};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Entry_At(bank1, i), (Entry{0, 95, 4, 1, names[i]})) << i;
    EXPECT_EQ(Name_At(bank1, 0x57801), "Dev1_ApReS");
    EXPECT_EQ(Name_At(bank1, 0x5780C), "Dev1_Addr");
    EXPECT_EQ(Name_At(bank1, 0x57816), "Dev1_ExCom");
    EXPECT_EQ(Name_At(bank1, 0x57821), "Dev1_ResCo");
    EXPECT_EQ(bank1.mid(0x10800, 0x8000), QByteArray(0x8000, '\0'));  // wireless area and key table
    // The expected block is the reset block with the four command objects counted at 684. The last
    // four bytes are left out of the comparison because they hold the sum, which is checked
    // separately.
    QByteArray block = Reset_MBus_Param_Block().Bytes();
    Image_Writer(block, 0, 2048).Put_U32(684, 4);
    EXPECT_EQ(Byte_Diff(bank1.mid(Block_At, 2044), block.left(2044)), "");
    EXPECT_EQ(Get_U32(bank1, Block_At + 2044), 3965u + 4);  // the defaults' sum and the 4 at 684
    QByteArray wired(63360, '\0');
    // The 13-byte header of the area. Both addresses are 0x880D, the base 0x8800 plus the header
    // itself, as there are no nodes to move the second one further.
    wired.replace(0, 13,
                  QByteArray::fromHex("200D880000"
                                      "0D880000"
                                      "00000000"));
    EXPECT_EQ(Byte_Diff(bank1.mid(Wired_At), wired), "");
}

TEST(MBus_Compile, ObjectsOfOneWiredMeter)
{
    for (const char* ns_type : {"0", "1"}) {
        Test_Project p(PT_wMBus_BACnet_Slave);
        p.Write("ParGen.xml",
                "<Par_Gen><Sel_Dev_MBus_Present>1</Sel_Dev_MBus_Present><BACnet_DEV_IDE>7</BACnet_DEV_IDE>"
                "<Meter_Baud>3</Meter_Baud><Meter_Par>2</Meter_Par><Meter_Req_Delay>0</Meter_Req_Delay>"
                "</Par_Gen>");
        // The same fixture is compiled twice, with the node state as NS_VarType 0 and as 1. Its
        // type changes both the counts and its place in the table, but not its position in the
        // data.
        p.Write(
            "M_Bus.xml",
            Fixture_File("mbus/boiler.xml").replace(R"(NS_VarType="0")", QByteArray("NS_VarType=\"") + ns_type + '"'));
        ASSERT_EQ(Compile_And_Save(p.Value), "");
        const QByteArray bank1 = p.Bank("bank1.bin");
        const bool analog_state = *ns_type == '1';
        const std::vector<uint32_t> counts =
            analog_state ? std::vector<uint32_t>{2, 0, 1, 0, 4} : std::vector<uint32_t>{1, 0, 2, 0, 4};
        EXPECT_EQ(Counts(bank1.mid(Block_At, 2048)), counts);
        const QList<QByteArray> names = analog_state
                                            ? QList<QByteArray>{"NS_Boiler", "Energy", "IN_Boiler", "Dev7_ApReS"}
                                            : QList<QByteArray>{"Energy", "NS_Boiler", "IN_Boiler", "Dev7_ApReS"};
        // Names are stored in the order of the table, so the first entry owns the start of the
        // pool whichever object it is.
        EXPECT_EQ(Entry_At(bank1, 0).Name_Address, 0x57801u);
        for (int i = 0; i < names.size(); ++i)
            EXPECT_EQ(Name_At(bank1, Entry_At(bank1, i).Name_Address), names[i]) << i;
        const Entry energy = Entry_At(bank1, analog_state ? 1 : 0);
        // The node state takes bytes 0 to 3 and the identification number bytes 4 to 7, so the
        // first measured value starts at 8.
        EXPECT_EQ(energy.Position, 8u);
        EXPECT_EQ(energy.Unit, 19);
        EXPECT_EQ(Entry_At(bank1, analog_state ? 0 : 1).Position, 0u);  // node state
        EXPECT_EQ(Entry_At(bank1, 2).Position, 4u);  // identification number
        EXPECT_EQ(bank1[Wired_At + 13 + 22], char(250));  // the meter made it into the wired area
    }
}

TEST(MBus_Compile, RefusedNetworkLeavesTheOldBankFiles)
{
    Test_Project p(PT_wMBus_BACnet_Slave);
    ASSERT_EQ(Compile_And_Save(p.Value), "");
    const QByteArray before = p.Bank("bank1.bin");
    QString nodes;
    // 33 wireless meters are one more than the 32 allowed. The successful compile before this
    // leaves the bank file that the refusal must not change.
    for (int i = 0; i < 33; ++i)
        nodes += QStringLiteral(R"(<Nodo Descrizione="W" MBus_Type="0" wMBus_Add="%1"><Variabile Enable="1" )"
                                R"(Desc="V" Type="0" Fun_Field="0" Dim="2"/></Nodo>)")
                     .arg(i);
    p.Write("M_Bus.xml", ("<M-Bus_Network>" + nodes + "</M-Bus_Network>").toUtf8());
    EXPECT_NE(Compile_And_Save(p.Value), "");
    EXPECT_EQ(p.Bank("bank1.bin"), before);
}

TEST(MBus_Compile, KeysGoIntoTheImageForTheOwnerOnly)
{
    Test_Project p(PT_wMBus_BACnet_Slave);
    p.Write("M_Bus.xml", R"(<M-Bus_Network><Nodo Descrizione="W" MBus_Type="0" wMBus_Add="80000000" )"
                         R"(wMBus_En_Key="1" wMBus_Key_1="$A5"><Variabile Enable="1" Desc="V" Type="0" Fun_Field="0" )"
                         R"(Dim="2"/></Nodo></M-Bus_Network>)");
    ASSERT_EQ(Compile_And_Save(p.Value), "");
    const QByteArray bank1 = p.Bank("bank1.bin");
    // The first key record: two bytes of manufacturer, the address 80000000 as 00 B4 C4 04 with
    // the low byte first, version, device type and then the first key byte. The $ in "$A5" marks a
    // hexadecimal number.
    EXPECT_EQ(bank1.mid(0x18400, 9), QByteArray::fromHex("0000"
                                                         "00B4C404"
                                                         "00"
                                                         "00"
                                                         "A5"));
    EXPECT_EQ(uint8_t(bank1[Block_At + 564]), 1);
    const QFileInfo file(p.Folder.Path("bin/bank1.bin"));
    // The image contains the meter keys, so neither the group nor other users may have read
    // permission on the file.
    EXPECT_EQ(file.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
}

TEST(MBus_Compile, ObjectTypesLongNamesAndTheTableLimit)
{
    Test_Project p(PT_wMBus_BACnet_Slave);
    p.Write("ParGen.xml", "<Par_Gen><BACnet_Desc_Chars_Limit>1</BACnet_Desc_Chars_Limit><Meter_Baud>3</Meter_Baud>"
                          "<Meter_Par>2</Meter_Par><Meter_Req_Delay>0</Meter_Req_Delay></Par_Gen>");
    // The node state takes 4 bytes and the text 20, so "Time" starts at 24. "None" has type 19
    // without a VIFE that gives it a size, so it gets no object, and the table ends up with three
    // value objects and four commands.
    p.Write("M_Bus.xml", R"(<M-Bus_Network><Nodo Descrizione="A description of 27 letters" MBus_Type="0" )"
                         R"(wMBus_Add="1" Node_State="1"><Variabile Enable="1" Desc="Text" Type="0" Fun_Field="0" )"
                         R"(Dim="7" Length="20"/><Variabile Enable="1" Desc="Time" Type="19" VIFE="50" Fun_Field="0" )"
                         R"(Dim="2"/><Variabile Enable="1" Desc="None" Type="19" VIFE="0" Fun_Field="0" Dim="2"/>)"
                         R"(</Nodo></M-Bus_Network>)");
    ParGen_File f;
    ASSERT_FALSE(Open_ParGen(p.Value, f));
    Image_Block block = Reset_MBus_Param_Block();
    MBus_Settings settings;
    Read_MBus_ParGen(f, p.Value.Product_Type, false, block, settings);
    MBus_Network network;
    ASSERT_FALSE(Read_MBus_Network(p.Value, f, 0x8800, network));
    Object_Table table;
    ASSERT_FALSE(Build_MBus_Object_Table(p.Value, network, 0x4F800, settings, table, block));
    EXPECT_EQ(Counts(block.Bytes()), (std::vector<uint32_t>{0, 1, 1, 1, 4}));
    ASSERT_EQ(table.Entries.size(), 7u);
    EXPECT_EQ(table.Entries[0].Length, 8);  // the datetime value at 20, behind the 20 text bytes
    EXPECT_EQ(table.Entries[0].Position, 24u);
    // With long names the pool starts at 0x4000, behind 1024 entries of 16 bytes. One zero byte
    // and the five bytes of "Time" come before this name.
    EXPECT_EQ(table.Entries[1].Name_Address, 0x4F800u + 0x4000 + 1 + 5);  // behind "Time"
    EXPECT_EQ(table.Pool.mid(6, 31), QByteArray("NS_A description of 27 letters") + '\0');
    EXPECT_EQ(table.Entries[2].Length, 20);  // the text after every other value object
    EXPECT_EQ(table.Entries[2].Position, 4u);
    EXPECT_EQ(table.Pool.mid(37, 29), QByteArray("Text") + '\0' + "Device1_AppReset_SUBCODE");

    // 1020 values and the four command objects fill the 1024 entries of long names.
    QString vars;
    for (int i = 0; i < 1021; ++i)
        vars += R"(<Variabile Enable="1" Desc="V" Type="0" Fun_Field="0" Dim="2"/>)";
    // Takes the first elements of vars, which are all equally long, so size / 1021 * values cuts
    // exactly between two of them. The status it returns is set when the table was refused.
    const auto build = [&](int values) {
        p.Write("M_Bus.xml", ("<M-Bus_Network><Nodo Descrizione=\"N\" MBus_Type=\"0\" wMBus_Add=\"1\">" +
                              vars.left(vars.size() / 1021 * values) + "</Nodo></M-Bus_Network>")
                                 .toUtf8());
        MBus_Network n;
        EXPECT_FALSE(Read_MBus_Network(p.Value, f, 0x8800, n));
        Object_Table t;
        return Build_MBus_Object_Table(p.Value, n, 0x4F800, settings, t, block);
    };
    EXPECT_FALSE(build(1020));
    const Compile_Status over = build(1021);
    ASSERT_TRUE(over);
    EXPECT_TRUE(over->Message.contains("1024")) << over->Message.toStdString();
}

// Values the scan named alike past the device's 16 characters are compiled
// as they are and named among the warnings.
TEST(MBus_Compile, ValuesWhoseNamesBecomeOneOnTheDeviceAreWarnedAbout)
{
    Test_Project p(PT_wMBus_BACnet_Slave);
    // The first 16 characters of values 1 and 3 are both "Volume_Flow_Hour". "Energy" stands
    // between them to show that the warning names the clashing values by their real numbers.
    p.Write("M_Bus.xml", R"(<M-Bus_Network><Nodo Descrizione="W" MBus_Type="0" wMBus_Add="1">)"
                         R"(<Variabile Enable="1" Desc="Volume_Flow_Hourly_1" Type="0" Fun_Field="0" Dim="2"/>)"
                         R"(<Variabile Enable="1" Desc="Energy" Type="0" Fun_Field="0" Dim="2"/>)"
                         R"(<Variabile Enable="1" Desc="Volume_Flow_Hourly_2" Type="0" Fun_Field="0" Dim="2"/>)"
                         R"(</Nodo></M-Bus_Network>)");
    std::vector<Compile_Warning> warnings;
    ASSERT_EQ(Compile_And_Save(p.Value, &warnings), "");
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].Message, p.Folder.Path("M_Bus.xml") +
                                       ": BACnet object names must differ within a device, which keeps the first 16 "
                                       "characters of each. These rows would share a name on the device:\n"
                                       "node 1 value 1, node 1 value 3: \"Volume_Flow_Hour\"");
    EXPECT_NE(p.Bank("bank1.bin").indexOf("Volume_Flow_Hour"), -1);
}
