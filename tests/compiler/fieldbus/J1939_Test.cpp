/*
 * Compiles J1939 projects and checks the receive and transmit tables, with 512 entries of 32 bytes
 * in each, and the parameter block that describes them. A row becomes an entry with an identifier,
 * times, flags and a position, which is the sum of the sizes of the rows before it in the same
 * table. The remaining tests cover a project without files and rows that do not fit a table or a
 * 16-bit field.
 */
#include "compiler/Compile_Fixtures.h"

#include "shell/Product_Types.h"

#include <gtest/gtest.h>

namespace {

const QByteArray Free_Entry = QByteArray::fromHex("ffffffffffffffffffffffff0000000000000000ffffffff0000000000000000");

// The rows stand directly under the root element, which is why errors in these files report their
// section as "(root)".
QByteArray Rows(const char* root, const QByteArray& rows)
{
    return QByteArray("<") + root + ">" + rows + "</" + root + ">";
}

QByteArray Entry(const QByteArray& bank1, qsizetype table, int i) { return bank1.mid(table + i * 32, 32).toHex(' '); }

// The transmit table follows the receive table at once: 512 entries of 32 bytes are 0x4000.
constexpr qsizetype Rx = 0x10800;
constexpr qsizetype Tx = 0x14800;

}  // namespace

TEST(J1939, EntriesOfBothTablesByteForByte)
{
    Test_Project p(PT_BACnet_J1939);
    Add_One_Object(p);
    p.Write("ParGen.xml",
            "<Par_Gen><J1939_TIMEOUT>5</J1939_TIMEOUT><J1939_PEER_TO_PEER>1</J1939_PEER_TO_PEER></Par_Gen>");
    p.Write("J1939_Rec_Frames.xml",
            Rows("Receive_J1939", R"(<row DP="0" PGN="65262" SA="0" Delete="Y" TP="N" OnRequest="y" OnReq_Time="250"/>)"
                                  R"(<row DP="1" PGN="0xF004" SA="$11" Delete="y" TP="Y" TP_Start="2" TP_NByte="20"/>)"
                                  R"(<row PGN="x" TP_NByte="4"/>)"));
    p.Write(
        "J1939_Send_Frames.xml",
        Rows("Transmit_J1939",
             R"(<row Priority="6" DP="0" PGN="65262" SA="0x80" On_Timer="y" SendTimer="100" TP_NByte="12"/>)"
             R"(<row Priority="3" PGN="256" SA="1" On_Timer="N" SendTimer="100" On_Request="Y" On_Data_Change="Y"/>)"
             // Older rows name their one transmission type.
             R"(<row Priority="7" PGN="1" SA="2" T_Type="On Timer" SendTimer="50" On_Request="Y"/>)"
             R"(<row PGN="2" T_Type="on data change" SendTimer="50"/>)"));
    ASSERT_EQ(Compile_And_Save(p.Value), "");
    const QByteArray bank1 = p.Bank("bank1.bin");
    ASSERT_EQ(bank1.size(), 0x19078);

    // Receive: identifier, 0, delete timeout, position, TP_Start, size, 0, OnReq_Time, 0, TP word, flags, 0.
    EXPECT_EQ(Entry(bank1, Rx, 0), "00 ee fe 00 00 00 00 00 88 13 00 00 00 00 00 00 08 00 00 00 fa 00 00 00 "
                                   "00 00 00 00 00 00 80 00");
    // DP 1 sets bit 24 of the identifier, 0x01F00411. This row writes Delete as a small y, and its
    // timeout is 0.
    EXPECT_EQ(Entry(bank1, Rx, 1), "11 04 f0 01 00 00 00 00 00 00 00 00 08 00 02 00 14 00 00 00 00 00 00 00 "
                                   "00 00 00 00 01 00 00 00");
    // The position is 28, from the sizes 8 and 20 before it. A PGN that is no number gives
    // identifier 0.
    EXPECT_EQ(Entry(bank1, Rx, 2), "00 00 00 00 00 00 00 00 00 00 00 00 1c 00 00 00 04 00 00 00 00 00 00 00 "
                                   "00 00 00 00 00 00 00 00");
    EXPECT_EQ(bank1.mid(Rx + 3 * 32, 32), Free_Entry);

    // Transmit: identifier, send period, free, position, 0, size, free, 0, TP word, flags.
    EXPECT_EQ(Entry(bank1, Tx, 0), "80 ee fe 18 64 00 00 00 ff ff ff ff 00 00 00 00 0c 00 00 00 ff ff ff ff "
                                   "00 00 00 00 01 00 11 00");
    // The flags are 0x61: 0x20 for a data change, 0x40 for a request, and 0x01, which the four
    // transmit rows share. With On_Timer "N" the period is 0, whatever SendTimer says.
    EXPECT_EQ(Entry(bank1, Tx, 1), "01 00 01 0c 00 00 00 00 ff ff ff ff 0c 00 00 00 08 00 00 00 ff ff ff ff "
                                   "00 00 00 00 00 00 61 00");
    // T_Type decides alone: On_Request="Y" in the same row adds no flag, so only the timer's 0x10
    // is set beside 0x01.
    EXPECT_EQ(Entry(bank1, Tx, 2), "02 01 00 1c 32 00 00 00 ff ff ff ff 14 00 00 00 08 00 00 00 ff ff ff ff "
                                   "00 00 00 00 00 00 11 00");
    EXPECT_EQ(Entry(bank1, Tx, 3), "00 02 00 00 00 00 00 00 ff ff ff ff 1c 00 00 00 08 00 00 00 ff ff ff ff "
                                   "00 00 00 00 00 00 21 00");
    EXPECT_EQ(bank1.mid(Tx + 511 * 32, 32), Free_Entry);

    const QByteArray block = Sealed_Block_Of(bank1);
    ASSERT_EQ(block.size(), 2048) << block.toStdString();
    EXPECT_EQ(Get_U32(block, 0), 500000u);  // J1939_BAUDRATE missing from the file
    EXPECT_EQ(Get_U32(block, 28), 0u);
    EXPECT_EQ(block.mid(56, 4).toHex(), "93880000");
    EXPECT_EQ(uint8_t(block[96]), 0x26);
    // The totals of the sizes: 8 + 20 + 4 received and 12 + 8 + 8 + 8 sent.
    EXPECT_EQ(Get_U32(block, 116), 32u);
    EXPECT_EQ(Get_U32(block, 120), 36u);
    EXPECT_EQ(Get_U32(block, 192), 3u);
    EXPECT_EQ(Get_U32(block, 196), 4u);
    EXPECT_EQ(Get_U32(block, 200), 1u);
    EXPECT_EQ(Get_U32(block, 244), 0x60000u);
    EXPECT_EQ(Get_U32(block, 248), 0x64000u);
    EXPECT_EQ(Get_U32(block, 608), 0x68800u);
    EXPECT_EQ(Get_U32(block, 132), 1u);
}

TEST(J1939, WithoutFilesFreeTablesAndTheResetRate)
{
    Test_Project p(PT_BACnet_J1939);
    ASSERT_EQ(Compile_And_Save(p.Value), "");
    const QByteArray bank1 = p.Bank("bank1.bin");
    ASSERT_EQ(bank1.size(), 0x19078);
    // As the two tables adjoin, one run of 1024 entries from Rx covers both.
    for (int i = 0; i < 1024; ++i)
        ASSERT_EQ(bank1.mid(Rx + i * 32, 32), Free_Entry) << i;
    const QByteArray block = Sealed_Block_Of(bank1);
    EXPECT_EQ(Get_U32(block, 0), 250000u);
    EXPECT_EQ(block.mid(56, 2).toHex(), "9388");
    p.Write("ParGen.xml", "<Par_Gen><J1939_BAUDRATE>9</J1939_BAUDRATE></Par_Gen>");
    ASSERT_EQ(Compile_And_Save(p.Value), "");
    // Index 9 gives 250000, not the 500000 of a file that lacks the key.
    EXPECT_EQ(Get_U32(Sealed_Block_Of(p.Bank("bank1.bin")), 0), 250000u);
}

TEST(J1939, RowsPastATableOrPositionsPast16BitsAreRefusedAndChangeNoBankFile)
{
    struct Case {
        const char* File;
        QByteArray Rows;
        int Row;
        const char* Attribute;
    };
    QByteArray many;
    for (int i = 0; i < 513; ++i)
        many += "<row PGN=\"1\"/>";
    // In the third case 40000 + 30000 puts row 3 at position 70000, past 65535, while row 2 at
    // 40000 still fits. In the last case the size itself does not fit in 16 bits.
    const Case cases[] = {
        {"J1939_Rec_Frames.xml", Rows("Receive_J1939", many), 513, ""},
        {"J1939_Send_Frames.xml", Rows("Transmit_J1939", many), 513, ""},
        {"J1939_Rec_Frames.xml",
         Rows("Receive_J1939", R"(<row TP_NByte="40000"/><row TP_NByte="30000"/><row TP_NByte="1"/>)"), 3,
         "the position"},
        {"J1939_Send_Frames.xml", Rows("Transmit_J1939", R"(<row TP_NByte="65536"/>)"), 1, "TP_NByte"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.File) + " row " + std::to_string(c.Row));
        Test_Project p(PT_BACnet_J1939);
        p.Write("bin/bank1.bin", "old");
        p.Write(c.File, c.Rows);
        const Compile_Result r = Compile_Banks(p.Value);
        ASSERT_TRUE(r.Error);
        EXPECT_TRUE(r.Error->File.endsWith(c.File));
        EXPECT_EQ(r.Error->Section, "(root)");
        EXPECT_EQ(r.Error->Row, c.Row);
        EXPECT_EQ(r.Error->Attribute, c.Attribute);
        // Cases with an attribute must state the 16-bit limit, the others the number of entries in
        // a table.
        EXPECT_TRUE(r.Error->Message.contains(*c.Attribute ? "65535" : "512")) << r.Error->Message.toStdString();
        EXPECT_NE(Compile_And_Save(p.Value), "");
        EXPECT_EQ(p.Bank("bank1.bin"), "old");
    }
}
