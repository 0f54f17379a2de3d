/*
 * Tests how M_Bus.xml becomes the wired area, the wireless area and the key table. Compile opens
 * ParGen.xml and then reads the network, so a test gets either a filled network or the status that
 * explains the refusal. Wired and wireless areas share one layout: 23-byte node records come
 * first, then 24-byte value records. The wired area has a 13-byte header before them and may have
 * texts and a trailer after them. The writers then pad the areas to the fixed sizes of the image.
 */
#include "compiler/Compile_Fixtures.h"

#include "compiler/mbus/MBus_Network_Areas.h"
#include "shell/Product_Types.h"

#include <gtest/gtest.h>

namespace {

struct Compiled {
    MBus_Network Network;
    // Set when the compile was refused; Network is then not to be relied on.
    Compile_Status Status;
};

// Compiles the project's network as the driver does, ParGen.xml opened first.
Compiled Compile(const Test_Project& p, uint32_t wired_base = 0x8800)
{
    Compiled c;
    ParGen_File f;
    c.Status = Open_ParGen(p.Value, f);
    // A missing ParGen.xml sets no status, and the network is still read; a status from opening
    // the file ends the compile here.
    if (!c.Status)
        c.Status = Read_MBus_Network(p.Value, f, wired_base, c.Network);
    return c;
}

// The three keys of the meter line. With them the wired area ends in a 10-byte trailer, and if the
// file exists but lacks one of them the compile is refused.
const char* Line_ParGen = "<Par_Gen><Meter_Baud>3</Meter_Baud><Meter_Par>2</Meter_Par>"
                          "<Meter_Req_Delay>500</Meter_Req_Delay></Par_Gen>";

// The number is used for both the name and the address. With extra empty a space remains before
// the closing bracket, and one test below relies on this when it replaces the address.
QString Wireless_Node(int n, const QString& extra = {})
{
    return QStringLiteral(R"(<Nodo Descrizione="W%1" MBus_Type="0" wMBus_Add="%1" %2>)"
                          R"(<Variabile Enable="1" Desc="V" Type="0" Fun_Field="0" Dim="2"/></Nodo>)")
        .arg(n)
        .arg(extra);
}

QByteArray Network(const QString& nodes) { return ("<M-Bus_Network>" + nodes + "</M-Bus_Network>").toUtf8(); }

}  // namespace

TEST(MBus_Network_Areas, WiredAreaOfOneMeter)
{
    Test_Project p(PT_MBus_BACnet);
    p.Write("ParGen.xml", Line_ParGen);
    p.Write("M_Bus.xml", Fixture_File("mbus/wired_area.xml"));
    const Compiled c = Compile(p);
    ASSERT_FALSE(c.Status) << c.Status->Message.toStdString();
    ASSERT_EQ(c.Network.Wired.size(), 1u);
    EXPECT_EQ(Byte_Diff(c.Network.Wired_Area, Hex_Image("mbus/wired_area.hex", 97)), "");
    EXPECT_TRUE(c.Network.Wireless_Area.isEmpty());

    Bank_Image image("Bank3_Image", 0x300001);
    Write_MBus_Area(c.Network, image);
    // The writer fills the rest with zeros: 97 bytes of content in an area of 63360.
    EXPECT_EQ(image.Length(), 63360);
    EXPECT_EQ(image.Bytes().left(97), c.Network.Wired_Area);
    EXPECT_EQ(image.Bytes().mid(97), QByteArray(63360 - 97, '\0'));
}

TEST(MBus_Network_Areas, EmptyNetworkIsTheHeader)
{
    Test_Project p(PT_wMBus_BACnet_Slave);
    const Compiled c = Compile(p);
    ASSERT_FALSE(c.Status);
    // Two addresses follow the first byte, low byte first. Without nodes both are the base plus
    // the 13 header bytes, 0x880D here and 0x32080D for the second base.
    EXPECT_EQ(c.Network.Wired_Area, QByteArray::fromHex("200D880000"
                                                        "0D880000"
                                                        "00000000"));
    const Compiled esp = Compile(p, 0x320800);
    EXPECT_EQ(esp.Network.Wired_Area.mid(1, 8), QByteArray::fromHex("0D0832000D083200"));
}

TEST(MBus_Network_Areas, OlderSingleIDAndNodeOrder)
{
    Test_Project p(PT_MBus_BACnet_Customer);
    // A node may give its number as ID in place of ID_Primary. The Cut_After of 0 and the
    // Fun_Field of 2 are both stored as 1.
    p.Write("M_Bus.xml", Network(R"(<Nodo Descrizione="Old" ID="77" Cut_After="0" Node_State="1" NS_VarType="1">)"
                                 R"(<Variabile Enable="1" Desc="A" Type="19" VIFE="50" Fun_Field="0" Dim="2"/>)"
                                 R"(<Variabile Enable="1" Desc="B" Type="0" Fun_Field="2" Dim="7" Length="12"/></Nodo>)"
                                 R"(<Nodo Descrizione="Next" ID_Primary="9"><Variabile Enable="1" Desc="C" Type="0" )"
                                 R"(Fun_Field="0" Dim="2"/></Nodo>)"));
    const Compiled c = Compile(p);
    ASSERT_FALSE(c.Status);
    ASSERT_EQ(c.Network.Wired.size(), 2u);
    const MBus_Compiled_Node& old = c.Network.Wired[0];
    EXPECT_EQ(old.ID, 77u);
    EXPECT_EQ(old.Cut_After, 1);
    EXPECT_EQ(old.Node_State, Node_State_Analog);
    EXPECT_EQ(old.Vars[1].Function_Field, 1);
    // node state at 0, datetime at 4 (8 bytes), the 12-byte text at 12; the next node from 24
    EXPECT_EQ(old.Vars[0].Data_Offset, 4u);
    EXPECT_EQ(old.Vars[1].Data_Offset, 12u);
    EXPECT_EQ(c.Network.Wired[1].Add_Start_Var, 24u);
    // The second node's values start behind the header, the two node records and the two value
    // records of the first node.
    EXPECT_EQ(c.Network.Wired[1].Add, 0x8800u + 13 + 2 * 23 + 2 * 24);
    EXPECT_EQ(c.Network.Wired_Area.size(), 13 + 2 * 23 + 3 * 24);  // no ParGen.xml: no trailer
}

TEST(MBus_Network_Areas, ValueSizes)
{
    struct Case {
        uint8_t Var_Type, Type, VIFE, Dim, Length, Data_Type;
        uint32_t Size;
    };
    // With Var_Type 0 the size follows Type, with VIFE deciding for type 19, and a text of
    // dimension 7 takes its Length. With Var_Type 1 the BACnet data type decides: type 20 then
    // gives 4 bytes instead of 8. A size of 0 means that the value takes no room in the data.
    const Case cases[] = {
        {0, 0, 0, 2, 0, 0, 4},   {0, 19, 50, 2, 0, 0, 8}, {0, 19, 0, 2, 0, 0, 0}, {0, 19, 147, 2, 0, 0, 0},
        {0, 19, 38, 2, 0, 0, 4}, {0, 20, 0, 2, 0, 0, 8},  {0, 25, 0, 2, 0, 0, 4}, {0, 26, 0, 2, 0, 0, 0},
        {0, 0, 0, 7, 12, 0, 12}, {1, 0, 0, 2, 0, 1, 8},   {1, 20, 0, 2, 0, 0, 4}, {1, 0, 0, 2, 0, 3, 0},
    };
    for (const Case& k : cases) {
        MBus_Compiled_Node n;
        n.Var_Type = k.Var_Type;
        MBus_Compiled_Variable v;
        v.Type_Of_Data = k.Type;
        v.VIFE = k.VIFE;
        v.Dimension = k.Dim;
        v.Length = k.Length;
        v.BACnet_DataType = k.Data_Type;
        EXPECT_EQ(Value_Size(n, v), k.Size) << int(k.Type) << "/" << int(k.VIFE) << "/" << int(k.Data_Type);
    }
}

TEST(MBus_Network_Areas, WirelessMetersAndTheirKeys)
{
    Test_Project p(PT_wMBus_BACnet_Slave);
    QString first = Wireless_Node(0, R"(wMBus_ManID="0x2C2D" wMBus_Ver="1" wMBus_DevType="$7" wMBus_En_Key="1" )"
                                     R"(wMBus_Key_1="0x1F" wMBus_Key_16="255")");
    // Sets the top bit of the 32-bit address, which shows that addresses above the signed range
    // are accepted.
    first.replace(R"(wMBus_Add="0")", R"(wMBus_Add="2147483648")");
    p.Write("M_Bus.xml", Network(first + Wireless_Node(5, R"(wMBus_En_Key="0" wMBus_Key_1="99")") +
                                 R"(<Nodo Descrizione="Wired" ID_Primary="1"><Variabile Enable="1" Desc="C" )"
                                 R"(Type="0" Fun_Field="0" Dim="2"/></Nodo>)"));
    const Compiled c = Compile(p);  // without ParGen.xml the wired meters are left out
    ASSERT_FALSE(c.Status) << c.Status->Message.toStdString();
    EXPECT_TRUE(c.Network.Wired.empty());
    ASSERT_EQ(c.Network.Wireless.size(), 2u);
    EXPECT_EQ(c.Network.Wired_Area.size(), 13);
    const QByteArray& area = c.Network.Wireless_Area;
    ASSERT_EQ(area.size(), 2 * 23 + 2 * 24);
    // Here the address has its high byte first, unlike in the key table. The last field is the
    // place of the node's first value record, counted from the start of the area: 0x2E is 46,
    // behind two node records, and the second node's 0x46 is one value record further.
    EXPECT_EQ(area.left(11), QByteArray::fromHex("00"
                                                 "80000000"
                                                 "0100"
                                                 "2E000000"));
    EXPECT_EQ(area.mid(23, 11), QByteArray::fromHex("00"
                                                    "00000005"
                                                    "0100"
                                                    "46000000"));
    EXPECT_EQ(Get_U16(area, 46 + 3), 0);  // first value at 0, the second meter's at 4
    EXPECT_EQ(Get_U16(area, 70 + 3), 4);

    Bank_Image image("Bank3_Image", 0x300001);
    Write_wMBus_Keys(c.Network, image);
    ASSERT_EQ(image.Length(), 1024);
    // Each meter has 32 bytes, of which 25 are used, so 1024 bytes hold 32 meters. Key bytes that
    // are not given stay 0. The second meter's key is switched off, so its 99 is not written.
    QByteArray expected(1024, '\0');
    expected.replace(0, 25,
                     QByteArray::fromHex("2D2C"
                                         "00000080"
                                         "01"
                                         "07"
                                         "1F0000000000000000000000000000FF"
                                         "01"));
    expected.replace(32, 25,
                     QByteArray::fromHex("0000"
                                         "05000000"
                                         "00"
                                         "00"
                                         "00000000000000000000000000000000"
                                         "00"));
    EXPECT_EQ(Byte_Diff(image.Bytes(), expected), "");
}

TEST(MBus_Network_Areas, WirelessNumberThatDoesNotParseNamesTheNodeNotTheText)
{
    Test_Project p(PT_wMBus_BACnet_Slave);
    p.Write("M_Bus.xml", Network(Wireless_Node(1) + Wireless_Node(2, R"(wMBus_En_Key="1" wMBus_Key_3="0x1G5")")));
    const Compiled c = Compile(p);
    ASSERT_TRUE(c.Status);
    EXPECT_EQ(c.Status->Row, 2);
    EXPECT_EQ(c.Status->Attribute, "wMBus_Key_3");
    EXPECT_TRUE(c.Status->Message.contains("node 2")) << c.Status->Message.toStdString();
    // The wrong text is part of a key and must not be repeated in a message; the node and the
    // attribute are enough to find it.
    EXPECT_FALSE(c.Status->Message.contains("1G5"));
    // a key byte past 255, an address past 32 bits
    p.Write("M_Bus.xml", Network(Wireless_Node(1, R"(wMBus_En_Key="1" wMBus_Key_1="256")")));
    EXPECT_TRUE(Compile(p).Status);
    // The address becomes 4294967296, which is 2 to the power of 32 and the first value that no
    // longer fits.
    p.Write("M_Bus.xml", Network(Wireless_Node(1).replace(R"("1" >)", R"("4294967296" >)")));
    const Compiled past = Compile(p);
    ASSERT_TRUE(past.Status);
    EXPECT_EQ(past.Status->Attribute, "wMBus_Add");
}

TEST(MBus_Network_Areas, LimitsAreRefusedWithOneMessage)
{
    Test_Project p(PT_wMBus_BACnet_Slave);
    QString nodes;
    for (int i = 0; i < 32; ++i)
        nodes += Wireless_Node(i);
    p.Write("M_Bus.xml", Network(nodes));
    EXPECT_FALSE(Compile(p).Status);
    // The 33rd meter goes over the limit, which matches the number of records in the key table.
    p.Write("M_Bus.xml", Network(nodes + Wireless_Node(32)));
    const Compiled over = Compile(p);
    ASSERT_TRUE(over.Status);
    EXPECT_TRUE(over.Status->Message.contains("32")) << over.Status->Message.toStdString();

    // One wired meter with 2638 values and a text of n bytes: 63358 + n bytes with the trailer.
    Test_Project w(PT_MBus_BACnet);
    w.Write("ParGen.xml", Line_ParGen);
    // The header, one node record and 2638 value records make 63348 bytes and the trailer adds 10,
    // so the length of the text alone decides: "ab" gives exactly 63360 and "abc" one byte more.
    const auto wired = [&](const char* text) {
        QString vars =
            QStringLiteral(R"(<Variabile Enable="1" Desc="T" Type="21" Fun_Field="0" Dim="2" VIF_ASCII="%1"/>)")
                .arg(QLatin1String(text));
        for (int i = 1; i < 2638; ++i)
            vars += R"(<Variabile Enable="1" Desc="V" Type="0" Fun_Field="0" Dim="2"/>)";
        w.Write("M_Bus.xml", Network(R"(<Nodo Descrizione="Big" ID_Primary="1">)" + vars + "</Nodo>"));
        return Compile(w);
    };
    const Compiled fits = wired("ab");
    ASSERT_FALSE(fits.Status);
    EXPECT_EQ(fits.Network.Wired_Area.size(), 63360);
    const Compiled past = wired("abc");
    ASSERT_TRUE(past.Status);
    EXPECT_TRUE(past.Status->Message.contains("wired M-Bus area"));
    EXPECT_TRUE(past.Status->Message.contains("63360"));

    // 251 small meters stay far below the size limit, so it is the limit of 250 wired nodes that
    // refuses them.
    QString many;
    for (int i = 0; i < 251; ++i)
        many +=
            R"(<Nodo Descrizione="N" ID_Primary="1"><Variabile Enable="1" Desc="V" Type="0" Fun_Field="0" Dim="2"/></Nodo>)";
    w.Write("M_Bus.xml", Network(many));
    const Compiled nodes251 = Compile(w);
    ASSERT_TRUE(nodes251.Status);
    EXPECT_TRUE(nodes251.Status->Message.contains("250"));
}

TEST(MBus_Network_Areas, ParGenWithoutTheMeterLineStopsTheCompile)
{
    Test_Project p(PT_MBus_BACnet);
    p.Write("ParGen.xml", "<Par_Gen><Meter_Baud>3</Meter_Baud><Meter_Par>2</Meter_Par></Par_Gen>");
    const Compiled c = Compile(p);
    ASSERT_TRUE(c.Status);
    // The status names the key at fault, both when it is missing and, as below, when its value is
    // not a number.
    EXPECT_EQ(c.Status->Attribute, "Meter_Req_Delay");
    EXPECT_TRUE(c.Status->Message.contains("the key Meter_Req_Delay is missing")) << c.Status->Message.toStdString();
    p.Write("ParGen.xml", "<Par_Gen><Meter_Baud>x</Meter_Baud><Meter_Par>2</Meter_Par>"
                          "<Meter_Req_Delay>1</Meter_Req_Delay></Par_Gen>");
    const Compiled bad = Compile(p);
    ASSERT_TRUE(bad.Status);
    EXPECT_EQ(bad.Status->Attribute, "Meter_Baud");
}
