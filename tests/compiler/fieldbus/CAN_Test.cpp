/*
 * Writes small CAN projects, compiles them and compares the resulting bank1.bin with the expected
 * bytes. The helpers produce the XML input. The tests then look at two places in the bank: the
 * table of 32-byte frame entries from 0x10800 and the 2048-byte parameter block that
 * Sealed_Block_Of returns. Receive and send frames share the one table, so their numbers are added
 * up against a single limit of 1024. Refused input goes through two calls: Compile_Banks gives the
 * structured error, and Compile_And_Save must fail and leave the old bank file as it was.
 */
#include "compiler/Compile_Fixtures.h"

#include "compiler/fieldbus/Compile_CAN.h"
#include "formats/CAN_Frames.h"
#include "shell/Product_Types.h"

#include <gtest/gtest.h>

namespace {

// A free entry is 16 zero bytes and then 16 bytes of 0xFF, so 1024 of them fill the 0x8000 bytes
// of the table.
QByteArray Free_Entries(int count)
{
    QByteArray e;
    for (int i = 0; i < count; ++i)
        e += QByteArray(16, '\0') + QByteArray(16, '\xFF');
    return e;
}

QByteArray Frames(const char* root, const char* section, const QByteArray& rows)
{
    return QByteArray("<") + root + "><" + section + ">" + rows + "</" + section + "></" + root + ">";
}

void Add_Frames(const Test_Project& p)
{
    // Both receive rows carry the same identifier, once as 0x123 and once as 291. The "2.0b" of
    // the second row is not the exact list text, so that frame is compiled as 11 bits.
    p.Write("CAN_Rec_Frames.xml",
            Frames("PROFINET_to_Receive_CAN", "Receive_Frames",
                   R"x(<row Cob_Id="0x123" Type="2.0B (29 bits)" Dimension="3" TimeOut="100" Mnemonic=""/>)x"
                   R"x(<row Cob_Id="291" Type="2.0b (29 bits)" Dimension="2" TimeOut="$10" Mnemonic=""/>)x"));
    // A map row more than there are frames is not read, nor a byte past a frame's dimension.
    p.Write("CAN_Rec_Info.xml",
            R"x(<Receive_Frames_Info><row B1="1" B2="2" B3="3" B4="4" B5="x" B6="6" B7="7" B8="8"/>)x"
            R"x(<row B1="7" B2="65535"/><row B1="zz"/></Receive_Frames_Info>)x");
    p.Write("CAN_Send_Frames.xml",
            Frames("PROFINET_to_Send_CAN", "Send_Frames",
                   R"x(<row Cob_Id="0x10" Type="2.0A (11 bits)" Dimension="2" Send_Type="on data change" )x"
                   R"x(Timer_Send="500" Mnemonic=""/>)x"
                   R"x(<row Cob_Id="$1FFFFFFF" Type="2.0B (29 bits)" Dimension="1" Send_Type="On Timer" )x"
                   R"x(Timer_Send="500" Mnemonic=""/>)x"));
    p.Write("CAN_Send_Info.xml", R"x(<Send_Frames_Info><row B1="20" B2="21"/></Send_Frames_Info>)x");
}

}  // namespace

TEST(CAN, FrameTableByteForByteAndTheBlockFields)
{
    Test_Project p(PT_BACnet_CAN);
    Add_One_Object(p);
    Add_Frames(p);
    p.Write("ParGen.xml", "<Par_Gen/>");
    ASSERT_EQ(Compile_And_Save(p.Value), "");
    const QByteArray bank1 = p.Bank("bank1.bin");
    ASSERT_EQ(bank1.size(), 0x19078);
    // Two receive and two send rows fill four entries of 32 bytes, the 128 bytes compared here.
    // The other 1020 entries must still be free.
    EXPECT_EQ(Byte_Diff(bank1.mid(0x10800, 128), Hex_Image("can/can_frames.hex", 128)), "");
    EXPECT_EQ(bank1.mid(0x10800 + 128, 0x8000 - 128), Free_Entries(1020));
    const QByteArray block = Sealed_Block_Of(bank1);
    ASSERT_EQ(block.size(), 2048) << block.toStdString();
    EXPECT_EQ(Get_U32(block, 0), 1000000u);  // CAN_BAUDRATE missing from the file
    EXPECT_EQ(uint8_t(block[96]), 0x24);
    EXPECT_EQ(uint8_t(block[99]), 1);
    EXPECT_EQ(Get_U32(block, 112), 4u);
    EXPECT_EQ(Get_U32(block, 240), 0x60000u);
    // Addresses in the block run in step with offsets in the file: 0x60000 stands for 0x10800, so
    // 0x68800 stands for 0x19000.
    EXPECT_EQ(Get_U32(block, 608), 0x68800u);
    EXPECT_EQ(Get_U32(block, 132), 1u);
}

TEST(CAN, WithoutFilesAFreeTableAndTheResetRate)
{
    Test_Project p(PT_BACnet_CAN);
    ASSERT_EQ(Compile_And_Save(p.Value), "");
    const QByteArray bank1 = p.Bank("bank1.bin");
    ASSERT_EQ(bank1.size(), 0x19078);
    EXPECT_EQ(bank1.mid(0x10800, 0x8000), Free_Entries(1024));
    const QByteArray block = Sealed_Block_Of(bank1);
    EXPECT_EQ(Get_U32(block, 0), 250000u);
    EXPECT_EQ(Get_U32(block, 112), 0u);
    EXPECT_EQ(uint8_t(block[99]), 1);

    // The key holds an index, not a rate: 10 selects 90909. The same project is compiled again, so
    // the second result replaces the first.
    p.Write("ParGen.xml", "<Par_Gen><CAN_BAUDRATE>10</CAN_BAUDRATE></Par_Gen>");
    ASSERT_EQ(Compile_And_Save(p.Value), "");
    EXPECT_EQ(Get_U32(Sealed_Block_Of(p.Bank("bank1.bin")), 0), 90909u);
}

TEST(CAN, TheEditorAndTheCompileReadTheTypeListTextsAlike)
{
    for (const char* type : {Formats::CAN_Frames::Type_11_Bits, Formats::CAN_Frames::Type_29_Bits}) {
        const QString t = QString::fromLatin1(type);
        EXPECT_TRUE(Formats::CAN_Frames::Is_Frame_Type(t)) << type;
        EXPECT_EQ(CAN_Type_Is_29_Bits(t), Formats::CAN_Frames::Is_29_Bits(t)) << type;
    }
    EXPECT_TRUE(CAN_Type_Is_29_Bits("2.0B (29 bits)"));
    // Any other text the compile reads as 11 bits, and the editor refuses it.
    for (const char* other : {"2.0b (29 bits)", " 2.0B (29 bits)", "2.0B", "", " 2.0A (11 bits)"}) {
        // The match is exact: a small b, a leading space or a shortened text is enough to fail it.
        EXPECT_FALSE(CAN_Type_Is_29_Bits(QString::fromLatin1(other))) << other;
        EXPECT_FALSE(Formats::CAN_Frames::Is_Frame_Type(QString::fromLatin1(other))) << other;
    }
}

TEST(CAN, RefusedFramesNameTheirFileRowAndLimitAndChangeNoBankFile)
{
    struct Case {
        int Receive, Send;
        const char* Extra_Send;  // attributes of the send rows
        const char* File;
        const char* Section;
        int Row;
        const char* Attribute;
    };
    const Case cases[] = {
        {600, 425, "", "CAN_Send_Frames.xml", "Send_Frames", 425, ""},  // 1025 frames
        {1025, 0, "", "CAN_Rec_Frames.xml", "Receive_Frames", 1025, ""},
        {1, 2, R"( Dimension="x")", "CAN_Send_Frames.xml", "Send_Frames", 1, "Dimension"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.File);
        Test_Project p(PT_BACnet_CAN);
        // The marker text shows whether a refused compile touched the bank file.
        p.Write("bin/bank1.bin", "old");
        QByteArray receive, send;
        for (int i = 0; i < c.Receive; ++i)
            receive += R"x(<row Cob_Id="1" Type="2.0A (11 bits)" Dimension="1" TimeOut="0"/>)x";
        // A case's own Dimension replaces the default one, because an XML element may not carry
        // the same attribute twice.
        for (int i = 0; i < c.Send; ++i)
            send += QByteArray(R"x(<row Cob_Id="1" Type="2.0A (11 bits)" Timer_Send="0")x") +
                    (*c.Extra_Send ? c.Extra_Send : R"x( Dimension="1")x") + "/>";
        p.Write("CAN_Rec_Frames.xml", Frames("PROFINET_to_Receive_CAN", "Receive_Frames", receive));
        p.Write("CAN_Send_Frames.xml", Frames("PROFINET_to_Send_CAN", "Send_Frames", send));
        const Compile_Result r = Compile_Banks(p.Value);
        ASSERT_TRUE(r.Error);
        EXPECT_TRUE(r.Error->File.endsWith(c.File)) << r.Error->File.toStdString();
        EXPECT_EQ(r.Error->Section, c.Section);
        EXPECT_EQ(r.Error->Row, c.Row);
        EXPECT_EQ(r.Error->Attribute, c.Attribute);
        // An empty attribute marks the cases where the number of rows is at fault; their message
        // must state the limit.
        if (!*c.Attribute) {
            EXPECT_TRUE(r.Error->Message.contains("1024")) << r.Error->Message.toStdString();
        }
        EXPECT_NE(Compile_And_Save(p.Value), "");
        EXPECT_EQ(p.Bank("bank1.bin"), "old");
    }
}
