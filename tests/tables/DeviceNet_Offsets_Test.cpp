/*
 * Exercises the table that maps DeviceNet bytes to BACnet offsets over its whole path: a network
 * file gives the slaves and their byte counts, a second file gives the offsets, Check judges the
 * grids, and a confirm writes them back. The files are prepared before the editor is opened,
 * because the load builds the rows that the tests then fill or compare. Output bytes may not share
 * a BACnet byte, while input bytes may.
 */
#include "Table_Fixture.h"

#include "support/Xml_Lint.h"
#include "tables/DeviceNet_Offsets.h"

namespace {

class DeviceNet_Offsets_Test : public Table_Test {
protected:
    void SetUp() override
    {
        Use(10);
        // Two slaves that differ in ID and in byte counts: index 0 is ID 5 with 2 input and 4
        // output rows, index 1 is ID 9 with no input row and 4 output rows.
        Dir.Write("DNETM_Net.xml", R"(<DNET_Net>
  <row ID="5" NB_IN="2" NB_OUT="4" Mnemonic=""/>
  <row ID="9" NB_IN="0" NB_OUT="4" Mnemonic=""/>
</DNET_Net>)");
    }
    // Slave and byte count from 0 here but grid rows from 1, so byte 3 lands in row 4, which is
    // the number the messages show.
    static void Set_Out(DeviceNet_Offsets& o, int slave, int byte, const char* offset)
    {
        o.Slave_At(slave).Out.Set_Cell(byte + 1, DeviceNet_Offsets::Offset, offset);
    }
};

}  // namespace

TEST_F(DeviceNet_Offsets_Test, An_Output_Byte_Of_The_BACnet_Area_Used_Twice_Is_Refused_With_Both_IDs_And_Bytes)
{
    // Bytes as the grid numbers them, from 1, and the BACnet byte.
    const auto message = [](int first_id, int first_byte, int second_id, int second_byte, int bacnet) {
        return QString("Error in ByteOUT! The same byte of BACnet is used in two bytes DeviceNet.\n\r( First ID = %1 "
                       "Byte = %2, Second ID = %3 Byte = %4, BACnet Byte = %5)")
            .arg(first_id)
            .arg(first_byte)
            .arg(second_id)
            .arg(second_byte)
            .arg(bacnet);
    };
    DeviceNet_Offsets o;
    o.Use_Project(State());
    ASSERT_TRUE(Open_Table_Editor(o).Complete);
    ASSERT_EQ(o.Slave_Count(), 2);
    Set_Out(o, 0, 1, "12");
    Set_Out(o, 0, 3, "12");
    EXPECT_EQ(o.Check(), message(5, 2, 5, 4, 12));
    // The first pair must go back to None, or Check would still have it to report instead of the
    // pair across two slaves set next.
    Set_Out(o, 0, 1, "None");
    Set_Out(o, 0, 3, "None");
    Set_Out(o, 0, 0, "100");
    Set_Out(o, 1, 3, "100");
    EXPECT_EQ(o.Check(), message(5, 1, 9, 4, 100));
    // One output byte still holds 100, so the two inputs set next share it with each other and
    // with an output, and Check still passes.
    Set_Out(o, 1, 3, "None");
    o.Slave_At(0).In.Set_Cell(1, DeviceNet_Offsets::Offset, "100");  // inputs may share
    o.Slave_At(0).In.Set_Cell(2, DeviceNet_Offsets::Offset, "100");
    EXPECT_EQ(o.Check(), std::nullopt);
    // An offset typed past the area is refused, naming slave, direction and row.
    o.Slave_At(1).Out.Set_Cell(2, DeviceNet_Offsets::Offset, "6000");
    EXPECT_EQ(o.Check(), "Slave 2 (ID 9), ByteOUT, row 2: offset \"6000\" is neither None nor 0 to 5999");
    o.Slave_At(1).Out.Set_Cell(2, DeviceNet_Offsets::Offset, "none");
    EXPECT_EQ(o.Check(), std::nullopt);
}

TEST_F(DeviceNet_Offsets_Test, An_Offset_Outside_The_Area_In_A_File_Stops_The_Reading_Naming_Slave_And_Row)
{
    // The nodes carry no ID and are matched to the slaves by position, so the second one belongs
    // to ID 9.
    Dir.Write("DNETM_DefOff.xml", R"(<Define_Offset>
  <Nodo_DNET><ByteIN/><ByteOUT/></Nodo_DNET>
  <Nodo_DNET><ByteIN/><ByteOUT><row Offset="1" Mnemonic=""/><row Offset="7000" Mnemonic=""/></ByteOUT></Nodo_DNET>
</Define_Offset>)");
    DeviceNet_Offsets o;
    o.Use_Project(State());
    const Table_Load load = Open_Table_Editor(o);
    EXPECT_FALSE(load.Complete);
    EXPECT_EQ(load.Error,
              Dir.Path("DNETM_DefOff.xml") +
                  ": slave 2 (ID 9), section ByteOUT, row 2: offset \"7000\" is neither None nor 0 to 5999");
    // Rows read before the bad one keep their values, and the refused row shows None rather than
    // 7000.
    EXPECT_EQ(o.Slave_At(1).Out.Cell(1, 1), "1");
    EXPECT_EQ(o.Slave_At(1).Out.Cell(2, 1), "None");
    EXPECT_EQ(Confirm_Table_Editor(o, false).Result, Outcome::Kind::Question);
}

TEST_F(DeviceNet_Offsets_Test, Stored_Offsets_Fit_The_Byte_Counts_And_Read_Back_The_Same)
{
    // Three input rows are stored for a slave with 2 input bytes, so the third is dropped. Its
    // single output row is padded to 4, and $10 is hexadecimal for 16. The second slave has no
    // node at all.
    Dir.Write("DNETM_DefOff.xml", R"(<Define_Offset>
  <Nodo_DNET>
    <ByteIN><row Offset="3" Mnemonic="a"/><row Offset="3" Mnemonic="b"/><row Offset="4" Mnemonic="gone"/></ByteIN>
    <ByteOUT><row Offset="$10" Mnemonic="c"/></ByteOUT>
  </Nodo_DNET>
</Define_Offset>)");
    DeviceNet_Offsets o;
    o.Use_Project(State());
    ASSERT_TRUE(Open_Table_Editor(o).Complete);
    EXPECT_EQ(Row_Of(o.Slave_At(0).Out, 1), (QStringList{"16", "c"}));
    EXPECT_EQ(Row_Of(o.Slave_At(0).Out, 2), (QStringList{"None", ""}));  // a byte the file did not hold
    ASSERT_TRUE(Confirm_Table_Editor(o, false).Ok());
    const QString path = Dir.Path("DNETM_DefOff.xml");
    EXPECT_TRUE(Xmllint_Accepts(path));
    // The whole text is compared: the offset comes back in decimal, and the second slave gains a
    // node with an empty ByteIN because it has no input bytes.
    EXPECT_EQ(QString::fromUtf8(Dir.Read("DNETM_DefOff.xml")), QStringLiteral(R"(<Define_Offset>
  <Nodo_DNET>
    <ByteIN>
      <row Offset="3" Mnemonic="a"/>
      <row Offset="3" Mnemonic="b"/>
    </ByteIN>
    <ByteOUT>
      <row Offset="16" Mnemonic="c"/>
      <row Offset="None" Mnemonic=""/>
      <row Offset="None" Mnemonic=""/>
      <row Offset="None" Mnemonic=""/>
    </ByteOUT>
  </Nodo_DNET>
  <Nodo_DNET>
    <ByteIN/>
    <ByteOUT>
      <row Offset="None" Mnemonic=""/>
      <row Offset="None" Mnemonic=""/>
      <row Offset="None" Mnemonic=""/>
      <row Offset="None" Mnemonic=""/>
    </ByteOUT>
  </Nodo_DNET>
</Define_Offset>
<!--SW_VERSION = 1.000-->
)"));
    DeviceNet_Offsets again;
    again.Use_Project(State());
    ASSERT_TRUE(Open_Table_Editor(again).Complete);
    for (int s = 0; s < 2; ++s)
        for (int r = 1; r <= 4; ++r)
            EXPECT_EQ(Row_Of(again.Slave_At(s).Out, r), Row_Of(o.Slave_At(s).Out, r));
}

TEST_F(DeviceNet_Offsets_Test, Without_A_Network_OK_Writes_The_Root_And_Comment_Only)
{
    // SetUp wrote this file. Its absence is no load error, it just leaves no slaves.
    QFile::remove(Dir.Path("DNETM_Net.xml"));
    DeviceNet_Offsets o;
    o.Use_Project(State());
    ASSERT_TRUE(Open_Table_Editor(o).Complete);
    EXPECT_EQ(o.Slave_Count(), 0);
    EXPECT_EQ(std::as_const(o).Tables().at(DeviceNet_Offsets::Byte_In)->Row_Count(), 0);
    ASSERT_TRUE(Confirm_Table_Editor(o, false).Ok());
    EXPECT_EQ(Dir.Read("DNETM_DefOff.xml"), "<Define_Offset/>\n<!--SW_VERSION = 1.000-->\n");
}
