/*
 * Compiles whole projects for the wired M-Bus converters and checks the bank files byte by byte.
 * Boiler_Project and the small XML builders supply the input, Compile_And_Save writes the files,
 * and the tests read them back as images. One compile yields bank3 in the new format, images for
 * the ESP32 board on the maker's model, and bank1 and bank2 for the older hardware, so one meter
 * list is checked in several layouts. The refusal tests compile a good project first, because
 * their point is that a failed compile leaves the earlier files as they were.
 */
#include "compiler/Compile_Fixtures.h"

#include "shell/Product_Types.h"

#include <gtest/gtest.h>

// The wired M-Bus converters (1 and 20): the new-format image, the ESP32
// board's images and the images of the older hardware.

namespace {

// In bank3 the block takes 2048 bytes and the wired area follows directly: 0x18800 + 0x800 =
// 0x19000.
constexpr qsizetype Block_At = 0x18800;
constexpr qsizetype Wired_At = 0x19000;
constexpr qsizetype ESP32_Wired_At = 0x10800;
// Objects and names fill 0x10800 bytes, the wired area has a fixed 63360, and the broadcast table
// adds 120. bank3 ends in the same two parts: 0x19000 + 63360 + 120 = 0x287F8.
constexpr qsizetype ESP32_Image2_Size = 0x10800 + 63360 + 120;

// The root element is left open on purpose; ParGen appends further keys and closes it.
const QByteArray Line_ParGen = "<Par_Gen><Meter_Baud>3</Meter_Baud><Meter_Par>2</Meter_Par>"
                               "<Meter_Req_Delay>500</Meter_Req_Delay>";

QByteArray ParGen(const QByteArray& keys) { return Line_ParGen + keys + "</Par_Gen>"; }

QByteArray Network(const QString& nodes) { return ("<M-Bus_Network>" + nodes + "</M-Bus_Network>").toUtf8(); }

QString Node(const QString& vars) { return R"(<Nodo Descrizione="N" ID_Primary="1">)" + vars + "</Nodo>"; }

// Builds count equal variables. The attributes go in behind the fixed ones, so an attribute that
// is already fixed here must not be passed again, since XML refuses duplicates.
QString Values(int count, const QString& attributes = R"(Type="0")")
{
    QString vars;
    for (int i = 0; i < count; ++i)
        vars += QStringLiteral(R"(<Variabile Enable="1" Desc="V" Fun_Field="0" Dim="2" %1/>)").arg(attributes);
    return vars;
}

// A block from an image, with its byte sum checked.
QByteArray Block(const QByteArray& image, qsizetype at = 0) { return Checked_Block(image, at); }

// Reads up to the next zero byte, so at must point at the first letter of a terminated name, not
// at the zero that opens the pool.
QByteArray Name_At(const QByteArray& image, qsizetype at) { return image.mid(at, image.indexOf('\0', at) - at); }

// Product 1 on BACnet/IP with one wired meter.
struct Boiler_Project : Test_Project {
    explicit Boiler_Project(int product = PT_MBus_BACnet) : Test_Project(product)
    {
        Folder.Write("ParGen.xml", Fixture_File("mbus/pargen_ip.xml"));
        Folder.Write("M_Bus.xml", Fixture_File("mbus/boiler.xml"));
    }
};

}  // namespace

TEST(MBus_Wired_Compile, MainImageAndTheESP32Board)
{
    Boiler_Project p;
    ASSERT_EQ(Compile_And_Save(p.Value), "");
    const QByteArray bank3 = p.Bank("bank3.bin");
    ASSERT_EQ(bank3.size(), 0x287F8);
    const QByteArray block = Block(bank3, Block_At);
    EXPECT_EQ(Get_U32(block, 1392), 0u);
    EXPECT_EQ(Get_U32(block, 1396), 0u);
    EXPECT_EQ(Get_U32(block, 1744), 0x77F80u);  // BBMD disabled: the address stands all the same
    EXPECT_EQ(block.mid(1628, 12), QByteArray(12, '\0'));
    EXPECT_EQ(block.mid(40, 4), QByteArray::fromHex("0A010203"));
    // Addresses in this image count from 0x4F800. The 2048 entries of 16 bytes take 0x8000, and
    // the pool opens with a zero byte, which gives 0x4F800 + 0x8000 + 1 = 0x57801.
    EXPECT_EQ(Get_U32(bank3, 8), 0x57801u);  // the first name, behind 2048 entries
    // wired area: first node record at 0x880D, trailer behind one node and one value
    EXPECT_EQ(bank3.mid(Wired_At, 13), QByteArray::fromHex("200D880000"
                                                           "3C880000"
                                                           "00000000"));
    EXPECT_EQ(bank3.right(120), QByteArray(120, '\0'));

    const QByteArray esp_block = Block(p.Bank("bank1_ESP32.bin"));
    EXPECT_EQ(p.Bank("bank1_ESP32.bin").size(), 2048);
    // The ESP32 block names where its tables stand: objects at 0x310000, the wired area 0x10800
    // further at 0x320800, and the broadcast table 63360 bytes behind that at 0x32FF80.
    EXPECT_EQ(Get_U32(esp_block, 1392), 0x310000u);
    EXPECT_EQ(Get_U32(esp_block, 1396), 0x320800u);
    EXPECT_EQ(Get_U32(esp_block, 1744), 0x32FF80u);
    // Address, mask and gateway are copied here for the ESP32 board; the same twelve bytes of the
    // block in bank3 are zero.
    EXPECT_EQ(esp_block.mid(1628, 12), QByteArray::fromHex("0A010203FFFF00000A010001"));
    EXPECT_EQ(Get_U32(esp_block, 636), 1234u);
    EXPECT_EQ(Get_U32(esp_block, 640), 1u);  // Energy
    EXPECT_EQ(Get_U32(esp_block, 664), 2u);  // node state, identification number
    EXPECT_EQ(Get_U32(esp_block, 684), 4u);

    const QByteArray esp = p.Bank("bank2_ESP32.bin");
    ASSERT_EQ(esp.size(), ESP32_Image2_Size);
    EXPECT_EQ(Get_U32(esp, 8), 0x318001u);
    EXPECT_EQ(Name_At(esp, 0x8001), "Energy");
    // Same header as in bank3, but with the addresses of this board: 0x320800 + 13 = 0x32080D for
    // the node and 0x32083C for the trailer.
    EXPECT_EQ(esp.mid(ESP32_Wired_At, 13), QByteArray::fromHex("200D083200"
                                                               "3C083200"
                                                               "00000000"));
    // The first variable record follows the single node record: 0x320800 + 13 + 23 = 0x320824.
    EXPECT_EQ(Get_U32(esp, ESP32_Wired_At + 13 + 7), 0x320824u);  // the node's first variable record
    EXPECT_EQ(esp.right(120), QByteArray(120, '\0'));
}

TEST(MBus_Wired_Compile, BothImagesCarryTheSameBroadcastTable)
{
    Boiler_Project p;
    // The key is spliced in before BACnet_Type, so the rest of the fixture stays as in the other
    // tests and BBMD is the sole difference in ParGen.xml.
    p.Write("ParGen.xml", Fixture_File("mbus/pargen_ip.xml")
                              .replace("<BACnet_Type>", "<BACnet_EN_BBMD>1</BACnet_EN_BBMD>"
                                                        "<BACnet_Type>"));
    p.Add({"bdt/BACnet_BDT.xml"});
    ASSERT_EQ(Compile_And_Save(p.Value), "");
    const QByteArray bdt = Hex_Image("bdt/bdt_section.hex", 120);
    EXPECT_EQ(Byte_Diff(p.Bank("bank3.bin").right(120), bdt), "");
    EXPECT_EQ(Byte_Diff(p.Bank("bank2_ESP32.bin").right(120), bdt), "");
    // The enable flag must agree with the table in both images, since either board reads its own
    // block.
    EXPECT_EQ(Get_U32(p.Bank("bank3.bin"), Block_At + 1724), 1u);
    EXPECT_EQ(Get_U32(p.Bank("bank1_ESP32.bin"), 1724), 1u);
}

TEST(MBus_Wired_Compile, OlderHardwareOverIP)
{
    Boiler_Project p;
    ASSERT_EQ(Compile_And_Save(p.Value), "");
    const QByteArray bank1 = p.Bank("bank1.bin");
    // Block has already checked the byte sum at this point. The four sum bytes are then zeroed,
    // because the expected image holds zeros there.
    ASSERT_EQ(Block(bank1), bank1.left(2048));
    QByteArray unsealed = bank1;
    unsealed.replace(2044, 4, QByteArray(4, '\0'));
    EXPECT_EQ(Byte_Diff(unsealed, Hex_Image("mbus/old_bank1.hex", 0x83E)), "");
    EXPECT_EQ(Byte_Diff(p.Bank("bank2.bin"), Hex_Image("mbus/old_bank2.hex", 0x10800)), "");
}

TEST(MBus_Wired_Compile, OlderHardwareWithAnEmptyNetwork)
{
    // With long names the entry table halves from 0x8000 to 0x4000 bytes, or from 2048 to 1024
    // entries of 16 bytes, while the part behind it stays 0x8800 bytes long.
    for (const bool long_names : {false, true}) {
        SCOPED_TRACE(long_names);
        Test_Project p(PT_MBus_BACnet);
        p.Write("ParGen.xml", ParGen(long_names ? "<BACnet_Desc_Chars_Limit>1</BACnet_Desc_Chars_Limit>" : ""));
        p.Write("M_Bus.xml", "<M-Bus_Network/>");
        ASSERT_EQ(Compile_And_Save(p.Value), "");
        const QByteArray bank1 = p.Bank("bank1.bin");
        // The block, the 9-byte header and a 6-byte trailer remain without nodes. Both header
        // addresses are then 0x0809, just behind the header at 2048 + 9.
        ASSERT_EQ(bank1.size(), 2048 + 9 + 6);
        EXPECT_EQ(bank1.mid(2048, 9), QByteArray::fromHex("2009080000"
                                                          "09080000"));
        EXPECT_EQ(Get_U32(Block(bank1), 296), 4u);
        const QByteArray bank2 = p.Bank("bank2.bin");
        const qsizetype pool = long_names ? 0x4000 : 0x8000;
        ASSERT_EQ(bank2.size(), pool + 0x8800);
        // These four objects exist without a meter, so even an empty network has entries and
        // names. Their order here is their order in the entry table.
        const char* const names[] = {"AppReset_SUBCODE", "Address", "Execute_Command", "Reset_Converter"};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(uint8_t(bank2[16 * i + 7]), 1) << i;  // Flags
            const uint32_t address = Get_U32(bank2, 16 * i + 8);
            EXPECT_EQ(Name_At(bank2, qsizetype(address) - 0x60000), names[i]) << i;
        }
        EXPECT_EQ(Get_U32(bank2, 8), 0x60000u + uint32_t(pool) + 1);
    }
}

TEST(MBus_Wired_Compile, OlderVIFERuleLeavesValuesOut)
{
    Test_Project p(PT_MBus_BACnet);
    p.Write("ParGen.xml", ParGen(""));
    // Four values that differ in VIFE, the last without one. The older rule drops 131 and 130, so
    // value three still sits at offset 0 and value four at 4.
    p.Write("M_Bus.xml", Network(Node(Values(1, R"(Type="19" VIFE="131")") + Values(1, R"(Type="19" VIFE="130")") +
                                      Values(1, R"(Type="19" VIFE="125")") + Values(1))));
    ASSERT_EQ(Compile_And_Save(p.Value), "");
    // Value offsets in the variable records: the new rule gives each value 4
    // bytes; the older one none for VIFE 131 and 130.
    const QByteArray bank3 = p.Bank("bank3.bin");
    const QByteArray bank1 = p.Bank("bank1.bin");
    // Both positions skip the area header and the one node record. The header is 13 bytes in the
    // new format and 9 in the older one; the records have the same size in both.
    const qsizetype new_vars = Wired_At + 13 + 23, old_vars = 2048 + 9 + 23;
    const uint16_t new_offsets[] = {0, 4, 8, 12}, old_offsets[] = {0, 0, 0, 4};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Get_U16(bank3, new_vars + 24 * i + 3), new_offsets[i]) << i;
        EXPECT_EQ(Get_U16(bank1, old_vars + 24 * i + 3), old_offsets[i]) << i;
    }
    const QByteArray block = Block(bank3, Block_At), classic = Block(bank1);
    EXPECT_EQ(Get_U32(block, 640), 2u);  // 131 and the type 0 value
    EXPECT_EQ(Get_U32(block, 664), 2u);  // 130 and 125
    EXPECT_EQ(Get_U32(classic, 132), 1u);
    EXPECT_EQ(Get_U32(classic, 156), 1u);  // 125 alone
}

TEST(MBus_Wired_Compile, OlderBlockParityAndName)
{
    struct Case {
        const char* Parity;
        uint16_t Code;
    };
    // The older block has its own parity codes: 1 becomes 3, 2 stays 2, and the unlisted 7 gives
    // the same code as 2.
    for (const Case& c : {Case{"0", 0}, Case{"1", 3}, Case{"2", 2}, Case{"7", 2}}) {
        Test_Project p(PT_MBus_BACnet);
        p.Write("ParGen.xml", QByteArray("<Par_Gen><Meter_Baud>3</Meter_Baud><Meter_Req_Delay>1</Meter_Req_Delay>"
                                         "<BACnet_NAME_STA>A name of twenty ch.</BACnet_NAME_STA><Meter_Par>") +
                                  c.Parity + "</Meter_Par></Par_Gen>");
        ASSERT_EQ(Compile_And_Save(p.Value), "");
        const QByteArray classic = Block(p.Bank("bank1.bin"));
        EXPECT_EQ(Get_U16(classic, 66), c.Code) << c.Parity;
        // The name field is 16 bytes with no terminator of its own, so the text is cut after
        // "twenty".
        EXPECT_EQ(classic.mid(80, 16), "A name of twenty");
        EXPECT_EQ(uint8_t(classic[96]), 0x20);
    }
}

TEST(MBus_Wired_Compile, CustomerModelMergesTheOlderImagesIntoBank3)
{
    Boiler_Project p(PT_MBus_BACnet_Customer);
    ASSERT_EQ(Compile_And_Save(p.Value), "");
    const QByteArray bank1 = p.Bank("bank1.bin"), bank2 = p.Bank("bank2.bin"), bank3 = p.Bank("bank3.bin");
    ASSERT_EQ(bank1.size(), 0x83E);
    ASSERT_EQ(bank2.size(), 0x10800);
    // The older bank1 sits at the start, padded with zeros to 0xF800, and bank2 follows. The
    // customer model thus has no new-format image here.
    ASSERT_EQ(bank3.size(), 0xF800 + 0x10800);
    EXPECT_EQ(bank3.left(bank1.size()), bank1);
    EXPECT_EQ(bank3.mid(bank1.size(), 0xF800 - bank1.size()), QByteArray(0xF800 - bank1.size(), '\0'));
    EXPECT_EQ(bank3.mid(0xF800), bank2);
    EXPECT_FALSE(p.Has_Bank("bank1_ESP32.bin"));

    // One meter with 2600 values that give no object: the new-format area
    // holds it, bank1 of the older hardware (64486 bytes) would reach into the
    // bank2 part.
    p.Write("M_Bus.xml", Network(Node(Values(2600, R"(Type="26")"))));
    const QString refused = Compile_And_Save(p.Value);
    EXPECT_TRUE(refused.contains("63488")) << refused.toStdString();
    EXPECT_TRUE(refused.contains("64486")) << refused.toStdString();
    // The refusal comes after one good compile, so equal contents show that neither the merged
    // file nor bank1 was touched.
    EXPECT_EQ(p.Bank("bank3.bin"), bank3);
    EXPECT_EQ(p.Bank("bank1.bin"), bank1);
}

TEST(MBus_Wired_Compile, RefusedWiredAreaLeavesEveryBankFile)
{
    Boiler_Project p;
    ASSERT_EQ(Compile_And_Save(p.Value), "");
    const QStringList files = {"bank1.bin", "bank2.bin", "bank3.bin", "bank1_ESP32.bin", "bank2_ESP32.bin"};
    QList<QByteArray> before;
    for (const QString& f : files)
        before << p.Bank(f);
    // One meter with 2638 values and a text of 3 bytes: 63361 bytes with the trailer.
    p.Write("M_Bus.xml", Network(Node(Values(1, R"(Type="21" VIF_ASCII="abc")") + Values(2637))));
    const QString refused = Compile_And_Save(p.Value);
    EXPECT_TRUE(refused.contains("wired M-Bus area")) << refused.toStdString();
    // bank3 and the ESP32 image both carry a wired area, yet the limit must be reported once and
    // not once per image.
    EXPECT_EQ(refused.count("63360"), 1) << refused.toStdString();
    for (int i = 0; i < files.size(); ++i)
        EXPECT_EQ(p.Bank(files[i]), before[i]) << files[i].toStdString();
}

TEST(MBus_Wired_Compile, SerialImage)
{
    Test_Project p(PT_MBus_BACnet);
    p.Write("ParGen.xml", Fixture_File("mbus/pargen_mstp.xml"));
    p.Write("M_Bus.xml", Fixture_File("mbus/boiler.xml").replace(R"(NS_VarType="0")", R"(NS_VarType="1")"));
    // Planted before the compile to show that a serial build neither rewrites nor deletes an
    // existing bank2 on this model.
    p.Write("bin/bank2.bin", "old");
    ASSERT_EQ(Compile_And_Save(p.Value), "");
    EXPECT_EQ(Byte_Diff(p.Bank("bank1.bin"), Hex_Image("mbus/serial_image.hex", 0x88AE)), "");
    EXPECT_EQ(p.Bank("bank2.bin"), "old");  // the serial hardware has no bank2
    EXPECT_EQ(p.Bank("bank3.bin").size(), 0x287F8);
    EXPECT_EQ(p.Bank("bank2_ESP32.bin").size(), ESP32_Image2_Size);
}

TEST(MBus_Wired_Compile, SerialImageOfAnEmptyNetwork)
{
    Test_Project p(PT_MBus_BACnet);
    p.Write("ParGen.xml", ParGen("<BACnet_Type>1</BACnet_Type>"));
    ASSERT_EQ(Compile_And_Save(p.Value), "");
    const QByteArray image = p.Bank("bank1.bin");
    ASSERT_EQ(image.size(), 12 + 0x8800 + 66);
    // Three little-endian offsets open the image. The first two are equal, both just behind these
    // 12 bytes, and the third, 0x880C, is where the parameters start, 12 + 0x8800.
    EXPECT_EQ(image.left(12), QByteArray::fromHex("0C000000"
                                                  "0C000000"
                                                  "0C880000"));
    // The length is given because the text starts with a zero byte and has more inside; without it
    // the array would be empty.
    EXPECT_EQ(image.mid(12, 58), QByteArray("\0AppReset_SUBCODE\0Address\0Execute_Command\0Reset_Converter\0", 58));
    const QByteArray parameters = image.mid(12 + 0x8800);
    // The line keys of Line_ParGen stand from byte 4: 03 for the rate index, 02 for the parity,
    // and F4 01 for the delay, 0x01F4 = 500.
    EXPECT_EQ(parameters.left(10), QByteArray::fromHex("00030000"
                                                       "0302F401"
                                                       "00FF"));
    EXPECT_EQ(parameters.mid(42, 16), QByteArray("devicename1").leftJustified(16, '\0'));
    EXPECT_EQ(Get_U32(parameters, 58), 1u);  // BACnet_Ser_ID's own default here
    EXPECT_EQ(Get_U32(parameters, 62), 0u);
}

TEST(MBus_Wired_Compile, SerialParameters)
{
    struct Case {
        const char* Keys;
        uint8_t First;
        QByteArray Name;
    };
    // A name of exactly 16 letters fills its field without a terminator. One of 17 is not cut but
    // leaves the field all zero, unlike in the older block over IP, where a long name is
    // shortened.
    const Case cases[] = {
        {"<BACnet_Type>2</BACnet_Type>", 1, QByteArray("devicename1").leftJustified(16, '\0')},
        {"<BACnet_Type>1</BACnet_Type><BACnet_Ser_NAME_STA>Sixteen letters.</BACnet_Ser_NAME_STA>", 0,
         "Sixteen letters."},
        {"<BACnet_Type>1</BACnet_Type><BACnet_Ser_NAME_STA>Seventeen letters</BACnet_Ser_NAME_STA>", 0,
         QByteArray(16, '\0')},
    };
    for (const Case& c : cases) {
        Test_Project p(PT_MBus_BACnet_Customer);
        p.Write("ParGen.xml", ParGen(c.Keys));
        ASSERT_EQ(Compile_And_Save(p.Value), "") << c.Keys;
        const QByteArray parameters = p.Bank("bank1.bin").mid(12 + 0x8800);
        ASSERT_EQ(parameters.size(), 66) << c.Keys;
        EXPECT_EQ(uint8_t(parameters[0]), c.First) << c.Keys;
        EXPECT_EQ(parameters.mid(42, 16), c.Name) << c.Keys;
        EXPECT_TRUE(p.Has_Bank("bank2.bin")) << c.Keys;  // the wireless work area, empty
        EXPECT_EQ(p.Bank("bank2.bin"), "") << c.Keys;
        // On the serial side the customer model gets the new-format bank3, not the merged one of
        // 0x20000 bytes it has over IP.
        EXPECT_EQ(p.Bank("bank3.bin").size(), 0x287F8) << c.Keys;
    }
}

TEST(MBus_Wired_Compile, TextsTheDeviceCannotHoldNameTheirPlace)
{
    struct Case {
        const char* Node_Desc;
        const char* Var_Desc;
        const char* VIF;
        const char* Section;
        int Row;
        const char* Attribute;
    };
    // Each case puts one character outside the 8-bit set in a different text. Rows count from 1
    // and include disabled variables, so the enabled variable behind the disabled one is row 2.
    const Case cases[] = {
        {"Boiler €", "Energy", "", "Nodo", 2, "Descrizione"},
        {"Boiler", "Energy ∑", "", "Nodo 2, Variabile", 2, "Desc"},
        {"Boiler", "Energy", "m∑", "Nodo 2, Variabile", 2, "VIF_ASCII"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Attribute);
        Boiler_Project p;
        p.Write(
            "M_Bus.xml",
            Network(Node(Values(1)) +
                    QStringLiteral(R"(<Nodo Descrizione="%1" ID_Primary="2" Node_State="1">)"
                                   R"(<Variabile Enable="0" Desc="Off" Type="0" Fun_Field="0" Dim="2"/>)"
                                   R"(<Variabile Enable="1" Desc="%2" Type="21" VIF_ASCII="%3" Fun_Field="0" )"
                                   R"(Dim="2"/></Nodo>)")
                        .arg(QString::fromUtf8(c.Node_Desc), QString::fromUtf8(c.Var_Desc), QString::fromUtf8(c.VIF))));
        // Compile_Banks is called directly because the test needs the structured error with its
        // section, row and attribute, not just the message.
        const Compile_Result r = Compile_Banks(p.Value);
        ASSERT_TRUE(r.Error);
        EXPECT_EQ(r.Error->Section, c.Section);
        EXPECT_EQ(r.Error->Row, c.Row);
        EXPECT_EQ(r.Error->Attribute, c.Attribute);
        EXPECT_TRUE(r.Error->Message.contains("8-bit")) << r.Error->Message.toStdString();
    }
    // Past the part a name keeps, a character does not matter; "³" is 8-bit.
    Boiler_Project p;
    // Values already writes Desc="V", so it is removed here; otherwise the element would carry
    // Desc twice and the XML would not parse.
    p.Write(
        "M_Bus.xml",
        Network(Node(Values(1, R"(Type="21" VIF_ASCII="m³" Desc="Sixteen letters.∑")").replace(R"(Desc="V" )", ""))));
    EXPECT_EQ(Compile_And_Save(p.Value), "");
}
