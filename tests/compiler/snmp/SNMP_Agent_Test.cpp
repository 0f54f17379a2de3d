/*
 * Compiles whole projects of the SNMP agent type and checks the bank1.bin they leave behind. Tests
 * write XML into a temporary project, call Compile_And_Save, whose text is empty on success, and
 * then read fields by their offset in the file. The parameter block lies at 0x10800 and the trap
 * tables follow it directly at 0x11000. The refusal test goes through Update_Device instead, to
 * see both the error text and that the previous bank file survives.
 */
#include "compiler/Compile_Fixtures.h"

#include "compiler/Bank_Files.h"
#include "compiler/Compile_Banks.h"
#include "compiler/Image_Block.h"
#include "shell/Product_Types.h"
#include "update/Update_Device.h"

#include <gtest/gtest.h>

namespace {

// The block is 2048 bytes long and so ends at 0x11000, where the trap tables begin. Offsets used
// on the result count from the start of the block, not of the file.
QByteArray Block_Of(const Test_Project& p) { return p.Bank("bank1.bin").mid(0x10800, 2048); }

// The first element has to stay first and exactly 32 characters long, because a test cuts it off
// with mid(32) to put another SNMP_VERSION3 in its place.
const QByteArray V3_Auth_Priv = "<SNMP_VERSION3>1</SNMP_VERSION3><SNMP_VER3_USER>operator</SNMP_VER3_USER>"
                                "<SNMP_VER3_SECURITY_LEVEL>AUTH PRIV</SNMP_VER3_SECURITY_LEVEL>"
                                "<SNMP_VER3_AUTHORITY>auth-pass-1</SNMP_VER3_AUTHORITY>"
                                "<SNMP_VER3_AUTHORITY_MODE>SHA</SNMP_VER3_AUTHORITY_MODE>"
                                "<SNMP_VER3_PRIVACY>priv-pass-2</SNMP_VER3_PRIVACY>"
                                "<SNMP_VER3_PRIVACY_MODE>DES</SNMP_VER3_PRIVACY_MODE>";

}  // namespace

TEST(Compile_SNMP_Agent, EmptyProject)
{
    Test_Project p(PT_BACnet_SNMP);
    ASSERT_EQ(Compile_And_Save(p.Value), "");
    const QByteArray bank1 = p.Bank("bank1.bin");
    ASSERT_EQ(bank1.size(), 0x17000);
    const QByteArray b = Block_Of(p);
    EXPECT_EQ(uint8_t(b[96]), 0x26);
    // A device address is 0x57800 plus the offset in the file. The table at 0x11000 is thus at
    // 0x68800, and the next one, 0x3000 bytes further on, at 0x6B800.
    EXPECT_EQ(Get_U32(b, 248), 0x57800u);
    EXPECT_EQ(Get_U32(b, 424), 0x68800u);
    EXPECT_EQ(Get_U32(b, 428), 0x6B800u);
    EXPECT_EQ(Get_U32(b, 0), 125000u);
    EXPECT_EQ(b.mid(40, 12), QByteArray::fromHex("C0A802CDFFFFFF00FFFFFFFF"));
    // Three 16-bit numbers with the low byte first: 10 27 is 0x2710 = 10000, and 11 27 is 10001.
    EXPECT_EQ(b.mid(52, 6), QByteArray::fromHex("102711271127"));
    EXPECT_EQ(Get_U32(b, 116), 0u);  // set only by the ParGen reader
    EXPECT_EQ(Get_U32(b, 2044), 3665u);
    // Without SNMP_Trap.xml both tables are still in the file, as 0x6000 zero bytes, so the file
    // size does not depend on the number of traps.
    EXPECT_EQ(bank1.mid(0x11000), QByteArray(0x6000, '\0'));
}

TEST(Compile_SNMP_Agent, TrapTables)
{
    Test_Project p(PT_BACnet_SNMP);
    p.Add({"snmp/SNMP_Trap.xml"});
    ASSERT_EQ(Compile_And_Save(p.Value), "");
    const QByteArray bank1 = p.Bank("bank1.bin");
    ASSERT_EQ(bank1.size(), 0x17000);
    // The whole area of both tables is compared, which covers the unused places too.
    EXPECT_EQ(Byte_Diff(bank1.mid(0x11000), Hex_Image("snmp/trap_tables.hex", 0x6000)), "");
    // The two row counts stand right before the two table addresses at 424 and 428.
    EXPECT_EQ(Get_U32(bank1, 0x10800 + 416), 2u);
    EXPECT_EQ(Get_U32(bank1, 0x10800 + 420), 1u);
}

TEST(Compile_SNMP_Agent, SNMPKeys)
{
    Test_Project p(PT_BACnet_SNMP);
    p.Write("ParGen.xml", "<Par_Gen><SNMP_VERSION1>1</SNMP_VERSION1>" + V3_Auth_Priv +
                              "<SNMP_Name_of_Station>a station of 20 chr</SNMP_Name_of_Station>"
                              "<SNMP_Contact>contact of twenty ch</SNMP_Contact><BACnet_Type>1</BACnet_Type>"
                              "<BACnet_Ser_Max_Master>9</BACnet_Ser_Max_Master></Par_Gen>");
    ASSERT_EQ(Compile_And_Save(p.Value).toStdString(), "");
    QByteArray b = Block_Of(p);
    // Six flags are set: 0x100 + 0x80 + 0x20 + 0x10 + 0x04 + 0x01 = 0x1B5.
    EXPECT_EQ(Get_U32(b, 432), 0x1B5u);  // v1 + v3, auth, priv, SHA, DES
    // The station name keeps 15 characters and a closing 0 in its 16 bytes.
    EXPECT_EQ(b.mid(440, 16), QByteArray("a station of 20").append('\0'));
    // The contact, in contrast, fills all 16 bytes and has no closing 0 when it is longer.
    EXPECT_EQ(b.mid(456, 16), QByteArray("contact of twent"));
    EXPECT_EQ(b.mid(488, 20), QByteArray("operator").leftJustified(20, '\0'));
    EXPECT_EQ(b.mid(508, 16), QByteArray("auth-pass-1").leftJustified(16, '\0'));
    EXPECT_EQ(b.mid(524, 16), QByteArray("priv-pass-2").leftJustified(16, '\0'));
    EXPECT_EQ(Get_U32(b, 116), 1024u);
    EXPECT_EQ(uint8_t(b[257]), 0);  // the agent reads no Max Master
    EXPECT_EQ(Get_U16(b, 56), 10001);  // MS/TP: the BACnet/IP port stays
    EXPECT_TRUE(Owner_Only(p.Folder.Path("bin/bank1.bin")));

    // Version 3 is off now, but user, pass phrases and modes are still in the file. None of them
    // may reach the bank.
    p.Write("ParGen.xml", "<Par_Gen><SNMP_VERSION3>0</SNMP_VERSION3>" + V3_Auth_Priv.mid(32) + "</Par_Gen>");
    ASSERT_EQ(Compile_And_Save(p.Value), "");
    b = Block_Of(p);
    EXPECT_EQ(Get_U32(b, 432), 0u);
    // 52 bytes are the user and both pass phrases together: 20 + 16 + 16.
    EXPECT_EQ(b.mid(488, 52), QByteArray(52, '\0'));
    // Without an SNMP_Name_of_Station element the name falls back to this default.
    EXPECT_EQ(b.mid(440, 11), QByteArray("SNMPdevice1"));
}

TEST(Compile_SNMP_Agent, RefusalsLeaveTheOldBankFile)
{
    QByteArray many = "<SNMP_Trap><SNMP_Trap_Read/><SNMP_Trap_Write>";
    // One row more than the write table's 256 places; the read section stays empty, so only the
    // write limit can be the reason.
    for (int i = 0; i < 257; ++i)
        many += "<row Enable=\"Y\" Type=\"INT\" Position=\"0\" Bit=\"0\" NumBits=\"1\"/>";
    many += "</SNMP_Trap_Write></SNMP_Trap>";
    // Named lists the pieces the error text must contain. The bytes c4 80 are U+0100 in UTF-8, a
    // character outside Latin-1; "secret-one" has 10 characters, so it stands at place 11.
    const struct {
        const char* Case;
        QByteArray ParGen, Traps;
        QStringList Named;
    } cases[] = {
        {"empty privacy pass phrase",
         "<Par_Gen><SNMP_VERSION3>1</SNMP_VERSION3><SNMP_VER3_SECURITY_LEVEL>AUTH PRIV</SNMP_VER3_SECURITY_LEVEL>"
         "<SNMP_VER3_AUTHORITY>secret-one</SNMP_VER3_AUTHORITY><SNMP_VER3_PRIVACY></SNMP_VER3_PRIVACY></Par_Gen>",
         {},
         {"ParGen.xml", "SNMP_VER3_PRIVACY", "empty"}},
        {"missing authentication pass phrase",
         "<Par_Gen><SNMP_VERSION3>1</SNMP_VERSION3><SNMP_VER3_SECURITY_LEVEL>AUTH NOPRIV</SNMP_VER3_SECURITY_LEVEL>"
         "</Par_Gen>",
         {},
         {"SNMP_VER3_AUTHORITY"}},
        {"pass phrase holding a character the device cannot hold",
         "<Par_Gen><SNMP_VERSION3>1</SNMP_VERSION3><SNMP_VER3_SECURITY_LEVEL>AUTH NOPRIV</SNMP_VER3_SECURITY_LEVEL>"
         "<SNMP_VER3_AUTHORITY>secret-one\xc4\x80</SNMP_VER3_AUTHORITY></Par_Gen>",
         {},
         {"ParGen.xml", "SNMP_VER3_AUTHORITY", "U+0100", "place 11"}},
        {"more write traps than the table", {}, many, {"SNMP_Trap.xml", "256", "257"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        Test_Project p(PT_BACnet_SNMP);
        if (!c.ParGen.isEmpty())
            p.Write("ParGen.xml", c.ParGen);
        if (!c.Traps.isEmpty())
            p.Write("SNMP_Trap.xml", c.Traps);
        // A bank file from before must come through a refused update unchanged.
        p.Write("bin/bank1.bin", "old");
        const Update_Outcome u = Update_Device(p.Value);
        EXPECT_FALSE(u);
        for (const QString& part : c.Named)
            EXPECT_TRUE(u.Error.contains(part)) << part.toStdString() << " in " << u.Error.toStdString();
        // The message names the element and the place, but must not show the pass phrase itself.
        EXPECT_FALSE(u.Error.contains("secret-one"));
        EXPECT_EQ(p.Bank("bank1.bin"), "old");
    }
}
