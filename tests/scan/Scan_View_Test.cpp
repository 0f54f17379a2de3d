/*
 * Checks the texts the scan window shows and the way it reads typed fields. Meters, records and
 * telegram bytes go in and display lines come out; typed text goes in and a number, a default or a
 * refusal comes out. Refusals are empty optionals, message numbers or results with a text,
 * depending on the function. The converter address comes from a ParGen.xml written to a temporary
 * folder.
 */
#include "scan/MBus_Records.h"
#include "scan/Scan_View.h"
#include "scan/Slave_MBus.h"
#include "shell/Lang_Texts.h"
#include "support/Temp_Folder.h"

#include <gtest/gtest.h>

TEST(Scan_View, ProgressLines)
{
    Load_Default_Texts();
    struct Case {
        int Kind;
        uint32_t Address;
        int Found;
        int Scan_Kind;
        QString Line;
    };
    // Kind 1 starts, 2 reports an address and 3 ends. A scan by primary address writes no start or
    // end line and shows decimal numbers; one by secondary address shows eight hex digits, zeros
    // kept.
    const Case cases[] = {
        {1, 0, 0, 1, ""},
        {2, 5, 1, 1, "ID = 5\t"},
        {2, 6, 0, 1, "ID = 6\t[NOT FOUND]"},
        {3, 0, 0, 1, ""},
        {1, 0, 0, 2, "Start Scan By Secondary Address"},
        {2, 0x12345678, 1, 2, "ID = 12345678"},
        {2, 0x0000ABCD, 1, 2, "ID = 0000ABCD"},
        {3, 0, 0, 2, "Finish Scan By Secondary Address"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Progress_Line(c.Kind, c.Address, c.Found, c.Scan_Kind), c.Line) << c.Kind << " " << c.Address;
    EXPECT_TRUE(Is_Not_Found_Line("ID = 6\t[NOT FOUND]"));
    EXPECT_FALSE(Is_Not_Found_Line("ID = 5\t"));
}

TEST(Scan_View, TreeTexts)
{
    TSlave_MBus m;
    m.Primary_Addresss = 5;
    m.Secondary_Addresss = "12345678";
    m.descManufacture = "ABC";
    m.Manufacture = 1091;
    m.Version = 2;
    m.Medium = 4;
    EXPECT_EQ(Wired_Meter_Text(m), "Primary Address = 5 - Secondary Address = 12345678 - Manufacturer = ABC(1091) - "
                                   "Version = 2 - Type = 4");
    // DIF 84 DIFE 71: storage 2, tariff 3, unit 1; VIF 0B: energy in J x 10^3.
    const QByteArray record = QByteArray::fromHex("84710B01020304");
    // The four data bytes come lowest first: 0x04030201 = 67305985, times 1000 for the unit. In
    // DIFE 71 the low digit counts from storage bit 1, so 1 means storage 2, and the 7 holds unit
    // 1 and tariff 3.
    Decode_Data_Records(m.List_Var, int(record.size()) - 1, false,
                        std::span(reinterpret_cast<const uint8_t*>(record.constData()), size_t(record.size())), mtWired,
                        u'.');
    ASSERT_EQ(m.List_Var.size(), 1u);
    TVariable_MBus& r = *m.List_Var[0];
    EXPECT_EQ(Record_Text(r), "Value = 67305985000 - Type = Energy J (U1S2T3)");
    const QStringList d = Record_Details(r);
    ASSERT_EQ(d.size(), 12);
    EXPECT_EQ(d[0], "Storage Number = 2");
    EXPECT_EQ(d[7], "DIF = $84");
    EXPECT_EQ(d[8], "VIF = $0B");
    EXPECT_EQ(d[9], "DIFE = $71 ");
    EXPECT_EQ(d[11], "DATA = $01020304");
    r.Real_Wireless_Var = false;
    EXPECT_EQ(Wireless_Record_Text(r), "Idle Filler");

    TSlave_wMBus w;
    w.ALA_Manu_str = "KAM";
    w.ALA_Address = 0x1234ABCD;
    w.ALA_Version = 27;
    w.ALA_DeviceType = 4;
    w.Cripted = true;
    EXPECT_EQ(Wireless_Meter_Text(w), "Manufacturer = KAM - Address = 1234ABCD - Version = 27 - Device Type = 4 - "
                                      "CRIPTED!!");
    w.LLA_Manu_str = "ABC";
    // 0x0443 is 1091, the number shown in decimal for ABC above; the grid shows it in hex.
    w.LLA_Manufacturer = 0x0443;
    w.Message_Type = 0x44;
    w.RSSI = -70;
    const wMBus_Grid_Row g = Grid_Row_Of(3, w);
    EXPECT_EQ(g.Row, 3);
    EXPECT_TRUE(g.Cripted);
    ASSERT_EQ(g.Cells.size(), 11);
    EXPECT_EQ(g.Cells[1], "0x44");
    EXPECT_EQ(g.Cells[2], "ABC(0443)");
    EXPECT_EQ(g.Cells[8], "27 (1B)");
    EXPECT_EQ(g.Cells[10], "-70");
}

TEST(Scan_View, OptionFields)
{
    // -1 means no reset byte is sent, which an empty field gives too. With false the text is not
    // judged at all, so its 300 is no error.
    EXPECT_EQ(Reset_Byte_Of(false, "300"), -1);
    EXPECT_EQ(Reset_Byte_Of(true, ""), -1);
    EXPECT_EQ(Reset_Byte_Of(true, "255"), 255);
    EXPECT_EQ(Reset_Byte_Of(true, "0"), 0);
    EXPECT_EQ(Reset_Byte_Of(true, "256"), std::nullopt);
    EXPECT_EQ(Reset_Byte_Of(true, "-1"), std::nullopt);
    EXPECT_EQ(Reset_Byte_Of(true, "x"), std::nullopt);
    // Text that is no number falls back to 3, but a number out of range is refused, even one too
    // large for an int.
    EXPECT_EQ(Cut_After_Of("x"), 3);
    EXPECT_EQ(Cut_After_Of("5"), 5);
    EXPECT_EQ(Cut_After_Of("0"), 0);
    EXPECT_EQ(Cut_After_Of("250"), 250);  // what a node's Cut_After holds
    EXPECT_EQ(Cut_After_Of("251"), std::nullopt);
    EXPECT_EQ(Cut_After_Of("-1"), std::nullopt);
    EXPECT_EQ(Cut_After_Of("99999999999"), std::nullopt);
    EXPECT_EQ(Baud_Of("fast"), 2400);
    EXPECT_EQ(wMBus_Mode_Code(2), 15);
    EXPECT_EQ(wMBus_Mode_Code(4), 11);
}

TEST(Scan_View, KeysAndStartRegisters)
{
    Load_Default_Texts();
    const QString good = "000102030405060708090A0B0C0D0EFF";
    EXPECT_EQ(Check_Key_Text(good), 0);
    // The length is looked at before the characters.
    EXPECT_EQ(Check_Key_Text(good.left(30) + "G"), 1704);
    EXPECT_EQ(Check_Key_Text(good.left(31) + "G"), 1703);
    EXPECT_EQ(Check_Key_Text(good.toLower()), 1703);
    const std::array<uint8_t, 16> bytes = Key_Bytes_Of(good);
    EXPECT_EQ(bytes[0], 0x00);
    EXPECT_EQ(bytes[10], 0x0A);
    EXPECT_EQ(bytes[15], 0xFF);

    EXPECT_EQ(Start_Register_Of("1"), 1);
    EXPECT_EQ(Start_Register_Of("65535"), 65535);
    EXPECT_EQ(Start_Register_Of("0"), std::nullopt);
    EXPECT_EQ(Start_Register_Of("65536"), std::nullopt);
    // The rows have a lower limit than the single field above. The first wrong row, counted from
    // 1, is the one reported: row 3 is wrong in both lists below, but only row 2 is named.
    EXPECT_TRUE(Check_Start_Rows({"1", "59999"}).Ok());
    EXPECT_EQ(Check_Start_Rows({"1", "60000", ""}).Text,
              "Error row 2!! Modbus Start Address must be between 1 and 59999");
    EXPECT_EQ(Check_Start_Rows({"1", "", "60000"}).Text, "Error row 2!! Modbus Start Address cannot be empty");
    EXPECT_EQ(Start_Row_Value("x"), 1);
    EXPECT_EQ(Start_Row_Value("40"), 40);
}

TEST(Scan_View, ConverterAddressFromParGen)
{
    Temp_Folder t;
    const QString pargen = t.Write("ParGen.xml", "<Par_Gen><BACnet_IP1>10</BACnet_IP1><BACnet_IP2>0</BACnet_IP2>"
                                                 "<BACnet_IP3>0</BACnet_IP3><IP_1>9</IP_1></Par_Gen>");
    // The M-Bus converter (6) and the wireless one (12) both take the
    // address of their BACnet side, the one Set Communication writes.
    for (const int code : {6, 12}) {
        // IP_1 holds 9 to show that it is not taken in place of BACnet_IP1.
        const auto address = Converter_Address(pargen, code);
        EXPECT_EQ(address[0], "10") << code;
        EXPECT_EQ(address[2], "0") << code;
        EXPECT_EQ(address[3], std::nullopt) << code;  // a missing key leaves its field
    }
    EXPECT_EQ(Converter_Address(t.Path("missing.xml"), 12)[0], std::nullopt);
}
