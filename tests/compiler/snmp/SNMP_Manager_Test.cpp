/*
 * Compiles projects of the SNMP manager type and checks the request table and text pool in
 * bank1.bin. Each row of SNMP_Manager.xml becomes one of 496 entries of 36 bytes, which point to
 * their texts by device address. The texts follow the table as strings closed by a 0, and an equal
 * text is stored once. Refusals go through Update_Device and must leave the old file as it was.
 */
#include "compiler/Compile_Fixtures.h"

#include "compiler/Bank_Files.h"
#include "compiler/Compile_Banks.h"
#include "compiler/Image_Block.h"
#include "shell/Product_Types.h"
#include "update/Update_Device.h"

#include <gtest/gtest.h>

namespace {

constexpr qsizetype Table = 0x11000;
// The pool starts with a single 0 that serves as the empty text. It lies behind the table, at
// 0x11000 + 496 * 36 = 0x155C0 in the file, and 0x57800 + 0x155C0 = 0x6CDC0 on the device.
constexpr uint32_t Empty_Text = 0x6CDC0;

QByteArray Entry(const QByteArray& bank1, int i) { return bank1.mid(Table + 36 * i, 36); }

// Repeats one row count times, so a case can go past the table size without listing its rows.
QByteArray Manager_Rows(int count, const QString& row)
{
    QByteArray rows = "<SNMP_Agent_Access>";
    for (int i = 0; i < count; ++i)
        rows += row.toUtf8();
    return rows + "</SNMP_Agent_Access>";
}

}  // namespace

TEST(Compile_SNMP_Manager, EmptyProject)
{
    Test_Project p(PT_BACnet_SNMP_Manager);
    ASSERT_EQ(Compile_And_Save(p.Value), "");
    const QByteArray bank1 = p.Bank("bank1.bin");
    // The table ends at 0x155C0, and the one byte behind it is the empty text.
    ASSERT_EQ(bank1.size(), 0x155C1);
    for (int i = 0; i < 496; ++i) {
        const QByteArray e = Entry(bank1, i);
        // These are the four text addresses of an entry. They point to the empty text even in an
        // unused entry, so no entry holds address 0.
        for (const int text : {12, 16, 20, 32})
            ASSERT_EQ(Get_U32(e, text), Empty_Text) << i << " " << text;
        // 12 + 8 bytes and the four addresses make up the 36 bytes of an entry.
        ASSERT_EQ(e.left(12) + e.mid(24, 8), QByteArray(20, '\0')) << i;
    }
    EXPECT_EQ(bank1.back(), '\0');
    const QByteArray block = bank1.mid(0x10800, 2048);
    EXPECT_EQ(uint8_t(block[96]), 0x26);
    EXPECT_EQ(Get_U32(block, 248), 0x57800u);
    EXPECT_EQ(Get_U32(block, 368), 0x68800u);
    EXPECT_EQ(block.mid(40, 4), QByteArray::fromHex("C0A802CD"));  // reset value without ParGen.xml
}

TEST(Compile_SNMP_Manager, RequestsAndTheirTextPool)
{
    Test_Project p(PT_BACnet_SNMP_Manager);
    p.Add({"snmp/SNMP_Manager.xml"});
    p.Write("ParGen.xml", "<Par_Gen><SNMP_Agent_IP4>99</SNMP_Agent_IP4><BACnet_IP1>10</BACnet_IP1></Par_Gen>");
    ASSERT_EQ(Compile_And_Save(p.Value), "");
    const QByteArray bank1 = p.Bank("bank1.bin");
    ASSERT_EQ(bank1.size(), 0x155EC);
    // Pool: the first OID, "public", the second OID.
    EXPECT_EQ(bank1.mid(0x155C0), QByteArray("\0001.3.6.1.2.1.1.1.0\0public\0001.3.6.1.2.1.1.5.0\0", 44));
    const QByteArray e0 = Entry(bank1, 0);
    // Numbers have their low byte first, and so has the agent's IP address here, unlike the
    // addresses in the parameter block. The texts follow from the pool: the OID is at 0x6CDC1, and
    // after its 17 characters and the 0 comes "public" at 0x6CDD3.
    EXPECT_EQ(e0.toHex(' '), QByteArray::fromHex("D0070000 1401A8C0 14000000 D3CD0600 C0CD0600 C0CD0600"
                                                 "1000 0000 00 00 14 00 C1CD0600")
                                 .toHex(' '));  // period 2000, v1 + on timer, community, 16, GET, 20 bytes
    const QByteArray e1 = Entry(bank1, 1);
    EXPECT_EQ(Get_U32(e1, 8), 0x20u | 0x08 | 0x01 | 0x02 | 0x80);  // v2c, INT, on change, on command, cancel
    EXPECT_EQ(Get_U32(e1, 12), 0x6CDD3u);  // the same community string
    // "public" and its 0 take 7 bytes: 0x6CDD3 + 7 = 0x6CDDA.
    EXPECT_EQ(Get_U32(e1, 32), 0x6CDDAu);
    EXPECT_EQ(uint8_t(e1[28]), 10);  // INT * 10
    EXPECT_EQ(uint8_t(e1[29]), 1);  // SET
    EXPECT_EQ(Get_U32(bank1, 0x10800 + 364), 2u);
    const QByteArray block = bank1.mid(0x10800, 2048);
    // 99 is 0x63, the last byte of the address. The third byte is 0 here and not 2 as in the empty
    // project: once ParGen.xml exists, parts it leaves out take other values than the reset block
    // has.
    EXPECT_EQ(block.mid(40, 12), QByteArray::fromHex("C0A80063FFFFFF00FFFFFFFF"));  // the manager's own address
    EXPECT_EQ(block.mid(304, 4), QByteArray::fromHex("0AA80005"));
    EXPECT_EQ(Get_U32(block, 116), 1440u);
}

TEST(Compile_SNMP_Manager, Version3Rows)
{
    Test_Project p(PT_BACnet_SNMP_Manager);
    p.Write("SNMP_Manager.xml",
            Manager_Rows(1, R"(<row Version="3" OID="1.3" Mode="Trap" Security_Level="AUTH NOPRIV" Auth_Mode="SHA" )"
                            R"(User="op" Auth_Pass="auth-pass" Priv_Pass=""/>)"));
    ASSERT_EQ(Compile_And_Save(p.Value), "");
    const QByteArray bank1 = p.Bank("bank1.bin");
    const QByteArray e = Entry(bank1, 0);
    EXPECT_EQ(Get_U32(e, 8), 0x40u | 0x1000 | 0x8000);
    EXPECT_EQ(uint8_t(e[29]), 2);
    EXPECT_EQ(Get_U32(e, 0), 1000u);  // Time missing
    EXPECT_EQ(uint8_t(e[30]), 1);  // Number_Bytes missing
    // Offset 12, which holds the community in versions 1 and 2c, holds the user in version 3. The
    // "1.3" and its 0 take 4 bytes, "op" and its 0 take 3, and the authentication pass phrase
    // follows.
    EXPECT_EQ(Get_U32(e, 12), 0x6CDC1u + 4);  // "1.3", then the user
    EXPECT_EQ(Get_U32(e, 16), 0x6CDC1u + 4 + 3);
    // The empty Priv_Pass adds nothing to the pool; AUTH NOPRIV does not need it.
    EXPECT_EQ(Get_U32(e, 20), Empty_Text);
    EXPECT_EQ(bank1.mid(0x155C1), QByteArray("1.3\0op\0auth-pass\0", 17));
    EXPECT_TRUE(Owner_Only(p.Folder.Path("bin/bank1.bin")));
}

TEST(Compile_SNMP_Manager, RefusalsLeaveTheOldBankFile)
{
    const QString row = R"(<row Enable="Y" Version="1" OID="%1" Number_Bytes="4"/>)";
    const struct {
        const char* Case;
        QByteArray Table;
        QStringList Named;
    } cases[] = {
        {"byte count above a byte",
         Manager_Rows(2, R"(<row OID="1.3" Number_Bytes="256"/>)"),
         {"SNMP_Manager.xml", "row 1", "Number_Bytes"}},
        {"empty privacy pass phrase",
         Manager_Rows(1,
                      R"(<row Version="3" OID="1" Security_Level="AUTH PRIV" Auth_Pass="secret-one" Priv_Pass=""/>)"),
         {"SNMP_Manager.xml", "row 1", "Priv_Pass", "empty"}},
        {"pass phrase holding a character the device cannot hold",
         Manager_Rows(1, "<row Version=\"3\" OID=\"1\" Security_Level=\"AUTH NOPRIV\" Auth_Pass=\"secret-one\xc4\x80\"/>"),
         {"SNMP_Manager.xml", "row 1", "Auth_Pass", "U+0100", "place 11"}},
        {"more requests than the table", Manager_Rows(497, row.arg("1.3")), {"SNMP_Manager.xml", "496", "497"}},
        {"texts past their room", Manager_Rows(1, row.arg(QString(45056, u'1'))), {"SNMP_Manager.xml", "45056"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        Test_Project p(PT_BACnet_SNMP_Manager);
        p.Write("SNMP_Manager.xml", c.Table);
        p.Write("bin/bank1.bin", "old");
        const Update_Outcome u = Update_Device(p.Value);
        EXPECT_FALSE(u);
        for (const QString& part : c.Named)
            EXPECT_TRUE(u.Error.contains(part)) << part.toStdString() << " in " << u.Error.toStdString();
        // The table error names row and attribute without repeating the pass phrase.
        EXPECT_FALSE(u.Error.contains("secret-one"));
        EXPECT_EQ(p.Bank("bank1.bin"), "old");
    }
}
