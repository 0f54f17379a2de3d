/*
 * Tests the editor that gives the bytes of CAN frames their positions in the BACnet area, by way
 * of real files in a test directory. A test writes the frame list and perhaps a map file, opens
 * the editor, types positions with Take, and then looks at Shown, at Check or at the file saved.
 * The frame list must be on disk before the editor opens, because the number of frames and the
 * bytes in use come from it. Frames are counted from 0 here and bytes from 1.
 */
#include "Table_Fixture.h"

#include "tables/CAN_Byte_Maps.h"

namespace {

class CAN_Byte_Maps_Test : public Table_Test {
protected:
    void SetUp() override
    {
        // Under 7 a saved map file ends in the SW_VERSION comment that the expected texts below
        // contain.
        Use(7);
        // Dimensions 3 and 8 give one frame with unused bytes and one with none.
        Dir.Write("CAN_Rec_Frames.xml", R"x(<PROFINET_to_Receive_CAN><Receive_Frames>
  <row Cob_Id="0x100" Type="2.0A (11 bits)" Dimension="3" TimeOut="0" Mnemonic=""/>
  <row Cob_Id="0x200" Type="2.0A (11 bits)" Dimension="8" TimeOut="0" Mnemonic=""/>
</Receive_Frames></PROFINET_to_Receive_CAN>)x");
    }
    static QString All(const char* value)
    {
        QString s;
        for (int b = 1; b <= 8; ++b)
            s += QStringLiteral(" B%1=\"%2\"").arg(b).arg(QLatin1String(value));
        return s;
    }
};

}  // namespace

TEST_F(CAN_Byte_Maps_Test, Bytes_Past_The_Dimension_Are_None_And_Saved_As_65535)
{
    // Three map rows for two frames: the row of nines has no frame, so it is neither shown nor
    // saved.
    Dir.Write("CAN_Rec_Info.xml", "<Receive_Frames_Info><row" + All("7").toUtf8() + "/><row" + All("-1").toUtf8() +
                                      "/><row" + All("9").toUtf8() + "/></Receive_Frames_Info>");
    CAN_Byte_Maps m(CAN_Frames::Receive);
    m.Use_Project(State());
    ASSERT_TRUE(Open_Table_Editor(m).Complete);
    ASSERT_EQ(m.Frames().size(), 2);
    EXPECT_TRUE(m.In_Use(0, 3));
    EXPECT_FALSE(m.In_Use(0, 4));
    EXPECT_EQ(m.Shown(0, 1), "7");
    EXPECT_EQ(m.Shown(0, 4), "none");
    EXPECT_EQ(m.Shown(1, 8), "none");  // -1 reads as none
    // Frame 1's bytes 1 to 3 all on 7 would be a duplicate: make them distinct.
    ASSERT_EQ(m.Take(0, 2, " NoNe "), std::nullopt);
    // Like the word none in mixed case with blanks around it, an empty text clears the byte; both
    // come out as 65535 below.
    ASSERT_EQ(m.Take(0, 3, ""), std::nullopt);
    ASSERT_TRUE(Confirm_Table_Editor(m, false).Ok());
    EXPECT_EQ(QString::fromUtf8(Dir.Read("CAN_Rec_Info.xml")),
              QStringLiteral("<Receive_Frames_Info>\n"
                             "  <row B1=\"7\" B2=\"65535\" B3=\"65535\" B4=\"65535\" B5=\"65535\" B6=\"65535\" "
                             "B7=\"65535\" B8=\"65535\"/>\n"
                             "  <row") +
                  All("65535") + "/>\n</Receive_Frames_Info>\n<!--SW_VERSION = 1.201-->\n");
}

TEST_F(CAN_Byte_Maps_Test, A_Typed_Position_Outside_0_To_5999_Is_Refused_And_The_Byte_Keeps_Its_Own)
{
    CAN_Byte_Maps m(CAN_Frames::Receive);
    m.Use_Project(State());
    ASSERT_TRUE(Open_Table_Editor(m).Complete);
    ASSERT_EQ(m.Take(0, 1, "$10"), std::nullopt);
    EXPECT_EQ(m.Shown(0, 1), "16");  // kept in decimal
    // The opening text goes with the byte: 592 for byte 1, and 592 + 7 = 599 for byte 8.
    const QString byte1 = Lang_Text(592) + "5999" + Lang_Text(591);
    EXPECT_EQ(m.Take(0, 1, "6000"), byte1);
    EXPECT_EQ(m.Take(0, 1, "non"), byte1);
    EXPECT_EQ(m.Take(0, 1, "-1"), byte1);
    EXPECT_EQ(m.Take(1, 8, "6000"), Lang_Text(599) + "5999" + Lang_Text(591));
    EXPECT_EQ(m.Shown(0, 1), "16");
    EXPECT_EQ(m.Take(0, 1, "5999"), std::nullopt);
    EXPECT_EQ(m.Shown(0, 1), "5999");
}

TEST_F(CAN_Byte_Maps_Test, A_BACnet_Byte_Fed_Twice_Fails_The_Receive_Maps_Naming_Both_And_Passes_The_Send_Maps)
{
    CAN_Byte_Maps m(CAN_Frames::Receive);
    m.Use_Project(State());
    ASSERT_TRUE(Open_Table_Editor(m).Complete);
    m.Take(0, 2, "10");
    m.Take(1, 5, "10");
    // The byte found second is named first, then the one that had the position before it: frame
    // 0x200 byte 5, then 0x100 byte 2.
    EXPECT_EQ(m.Check(), Lang_Text(600) + "10" + Lang_Text(601) + "0x200" + Lang_Text(602) + "5" + Lang_Text(603) +
                             "0x100" + Lang_Text(604) + "2");
    m.Take(1, 5, "none");
    m.Take(0, 3, "10");  // two bytes of one frame
    EXPECT_EQ(m.Check(), Lang_Text(600) + "10" + Lang_Text(601) + "0x100" + Lang_Text(602) + "3" + Lang_Text(603) +
                             "0x100" + Lang_Text(604) + "2");

    Dir.Write("CAN_Send_Frames.xml", R"x(<PROFINET_to_Send_CAN><Send_Frames>
  <row Cob_Id="1" Type="2.0A (11 bits)" Dimension="2" Send_Type="" Timer_Send="0" Mnemonic=""/>
  <row Cob_Id="2" Type="2.0A (11 bits)" Dimension="2" Send_Type="" Timer_Send="0" Mnemonic=""/>
</Send_Frames></PROFINET_to_Send_CAN>)x");
    CAN_Byte_Maps s(CAN_Frames::Send);
    s.Use_Project(State());
    ASSERT_TRUE(Open_Table_Editor(s).Complete);
    s.Take(0, 1, "10");
    // One position may be sent in two frames, as sending reads it; two receive bytes would write
    // over each other.
    s.Take(1, 2, "10");
    EXPECT_EQ(s.Check(), std::nullopt);
}

TEST_F(CAN_Byte_Maps_Test, A_Position_Past_The_Area_In_A_File_Is_Refused_Naming_The_Frame)
{
    // A value from a file does not pass through Take, so the 7000 loads and it is Check that must
    // stop it, adding the COB ID to say which frame holds it.
    Dir.Write("CAN_Rec_Info.xml",
              "<Receive_Frames_Info><row B1=\"7000\" B2=\"1\" B3=\"2\" B4=\"3\" B5=\"4\" B6=\"5\" B7=\"6\" "
              "B8=\"7\"/></Receive_Frames_Info>");
    CAN_Byte_Maps m(CAN_Frames::Receive);
    m.Use_Project(State());
    ASSERT_TRUE(Open_Table_Editor(m).Complete);
    EXPECT_EQ(m.Check(), Lang_Text(592) + "5999" + Lang_Text(591) + " (COB ID 0x100)");
}

TEST_F(CAN_Byte_Maps_Test, Without_Frames_OK_Writes_A_Map_File_Without_Rows)
{
    Dir.Write("CAN_Rec_Frames.xml", "<PROFINET_to_Receive_CAN/>");
    // This map row has no frame to pair with, so OK drops it.
    Dir.Write("CAN_Rec_Info.xml", "<Receive_Frames_Info><row" + All("1").toUtf8() + "/></Receive_Frames_Info>");
    CAN_Byte_Maps m(CAN_Frames::Receive);
    m.Use_Project(State());
    ASSERT_TRUE(Open_Table_Editor(m).Complete);
    EXPECT_TRUE(m.Frames().isEmpty());
    ASSERT_TRUE(Confirm_Table_Editor(m, false).Ok());
    EXPECT_EQ(QString::fromUtf8(Dir.Read("CAN_Rec_Info.xml")),
              QStringLiteral("<Receive_Frames_Info/>\n<!--SW_VERSION = 1.201-->\n"));
}
