/*
 * Tests the list of DeviceNet slaves and the file of byte offsets saved along with it, where each
 * slave owns the entry at its own position, with one offset per input and output byte. A save
 * therefore rewrites the offsets too: entries move with their slaves, show None for bytes that
 * have no offset yet, and stay when their slaves could not be read. The row rules are tested on a
 * filled grid without files.
 */
#include "Table_Fixture.h"

#include "tables/DeviceNet_Net.h"

namespace {

class DeviceNet_Net_Test : public Table_Test {
protected:
    void SetUp() override { Use(10); }
};

}  // namespace

TEST_F(DeviceNet_Net_Test, Each_Rule_At_Its_Boundary_With_Its_Message)
{
    // With the 1 output byte of row 1, 6000 more make 6001, one over, and that message has no row
    // number; 6000 inputs pass, as row 1 has none. $2 is hexadecimal for 2 and so the same ID. An
    // empty Expected means that the row passes.
    const struct {
        QStringList Cells;
        QString Expected;
    } cases[] = {
        {{"0", "0", "0"}, {}},
        {{"63", "6000", "0"}, {}},
        {{"64", "0", "0"}, Rule(826, 2, 827)},
        {{"-1", "0", "0"}, Rule(826, 2, 827)},
        {{"1", "6001", "0"}, Rule(826, 2, 828)},  // more than the BACnet area holds
        {{"1", "65536", "0"}, Rule(826, 2, 828)},
        {{"1", "0", "x"}, Rule(826, 2, 829)},
        {{" ", "0", "0"}, Rule(826, 2, 827)},  // blanks are an ID, and no number
        {{"1", "0", "6000"}, Lang_Text(2445) + "6000"},  // with row 1, over the network's bytes
        {{"2", "0", "0"}, Lang_Text(826) + "2!! ID 2 is already used by row 1"},
        {{"$2", "0", "0"}, Lang_Text(826) + "2!! ID 2 is already used by row 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Cells.join(',').toStdString());
        DeviceNet_Net n;
        n.Use_Project(State());
        n.Prepare();
        Fill(n.Rows, 1, {"2", "0", "1"});
        Fill(n.Rows, 2, c.Cells);
        EXPECT_EQ(n.Check().value_or(QString()), c.Expected);
    }
}

// The offsets pair with the slaves by position: saving the network after a
// delete or an insert moves each slave's stored offsets with it.
TEST_F(DeviceNet_Net_Test, The_Offsets_Follow_Their_Slaves_When_Slaves_Are_Deleted_Or_Inserted)
{
    Dir.Write("DNETM_DefOff.xml", R"(<Define_Offset>
  <Nodo_DNET><ByteIN><row Offset="1" Mnemonic="a"/></ByteIN><ByteOUT/></Nodo_DNET>
  <Nodo_DNET><ByteIN><row Offset="2" Mnemonic="b"/></ByteIN><ByteOUT/></Nodo_DNET>
  <Nodo_DNET><ByteIN><row Offset="3" Mnemonic="c"/></ByteIN><ByteOUT><row Offset="30" Mnemonic="d"/></ByteOUT></Nodo_DNET>
</Define_Offset>)");
    DeviceNet_Net n;
    n.Use_Project(State());
    n.Prepare();
    Fill(n.Rows, 1, {"1", "1", "0", ""});
    Fill(n.Rows, 2, {"2", "1", "0", ""});
    Fill(n.Rows, 3, {"3", "1", "2", ""});  // one more output byte than stored
    // The delete comes before any save, and the rows left must still take entries 1 and 3, not the
    // first two.
    Grid_Delete_Row(2, n.Rows);
    ASSERT_TRUE(Confirm_Table_Editor(n, false).Ok());
    // Slave 3 has two output bytes and one stored offset, so the 30 stays and the second is added
    // as None.
    EXPECT_EQ(QString::fromUtf8(Dir.Read("DNETM_DefOff.xml")), QStringLiteral(R"(<Define_Offset>
  <Nodo_DNET>
    <ByteIN>
      <row Offset="1" Mnemonic="a"/>
    </ByteIN>
    <ByteOUT/>
  </Nodo_DNET>
  <Nodo_DNET>
    <ByteIN>
      <row Offset="3" Mnemonic="c"/>
    </ByteIN>
    <ByteOUT>
      <row Offset="30" Mnemonic="d"/>
      <row Offset="None" Mnemonic=""/>
    </ByteOUT>
  </Nodo_DNET>
</Define_Offset>
<!--SW_VERSION = 1.000-->
)"));

    ASSERT_TRUE(Open_Table_Editor(n).Complete);
    (void)Grid_Insert_Row(1, n.Rows);  // the rows filled next show the insert
    Fill(n.Rows, 1, {"9", "1", "0", ""});
    ASSERT_TRUE(Confirm_Table_Editor(n, false).Ok());
    const QByteArray saved = Dir.Read("DNETM_DefOff.xml");
    // indexOf finds the first match. Slave 3 has a None of its own further down, so only an entry
    // for the new slave at the top can put one before the 1.
    EXPECT_LT(saved.indexOf(R"(Offset="None")"), saved.indexOf(R"(Offset="1")"));
    EXPECT_LT(saved.indexOf(R"(Offset="1")"), saved.indexOf(R"(Offset="3")"));
}

// A network read in part: a Yes replaces it with the slaves it gave, and the
// offsets file keeps the offsets of the slaves that were not read as they
// stand, after those of the slaves saved.
TEST_F(DeviceNet_Net_Test, A_Yes_Over_A_Network_Read_In_Part_Keeps_The_Offsets_Of_The_Slaves_Not_Read)
{
    const QByteArray network = R"(<DNET_Net>
  <row ID="1" NB_IN="1" NB_OUT="1" Mnemonic="a"/>
  <row ID="2" NB_IN="1" NB_OUT="1" Mnemonic="b"/>
  <row ID="3" NB_IN="1" NB_OUT="1" Mnemonic="c"/>
</DNET_Net>
)";
    QByteArray offsets = "<Define_Offset>\n";
    // Slave k gets input offset k and output offset 10 * k, in the same layout a save gives, as
    // the file is later compared in full.
    for (int k = 1; k <= 3; ++k)
        offsets += "  <Nodo_DNET>\n    <ByteIN>\n      <row Offset=\"" + QByteArray::number(k) +
                   "\" Mnemonic=\"in\"/>\n    </ByteIN>\n    <ByteOUT>\n      <row Offset=\"" +
                   QByteArray::number(10 * k) + "\" Mnemonic=\"out\"/>\n    </ByteOUT>\n  </Nodo_DNET>\n";
    offsets += "</Define_Offset>\n<!--SW_VERSION = 1.000-->\n";
    // The cut keeps the 4 characters of ID=", which ends the XML inside a tag, so no slave is
    // read, not even the complete first one. In the other case row 2 has no ID and ends the
    // reading after slave 1.
    const struct {
        const char* Name;
        QByteArray Network;
        int Read;  // the slaves the network gives
        QString Told;
    } cases[] = {
        {"cut", network.left(network.indexOf(R"(ID="2")") + 4), 0,
         "The offsets of the slaves that were not read stay in %1 as they are."},
        {"no ID", QByteArray(network).replace(R"(ID="2" )", ""), 1,
         "The offsets of the slaves after slave 1 stay in %1 as they are."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Dir.Write("DNETM_Net.xml", c.Network);
        Dir.Write("DNETM_DefOff.xml", offsets);
        DeviceNet_Net n;
        n.Use_Project(State());
        const Table_Load opened = Open_Table_Editor(n);
        ASSERT_FALSE(opened.Complete);
        ASSERT_EQ(n.Rows.Table_Row_Count(), c.Read);
        EXPECT_TRUE(opened.Error.contains("DNETM_Net.xml")) << qPrintable(opened.Error);
        EXPECT_TRUE(opened.Error.endsWith(c.Told.arg(Dir.Path("DNETM_DefOff.xml")))) << qPrintable(opened.Error);
        if (c.Read > 0)
            n.Rows.Set_Cell(1, DeviceNet_Net::Mnemonic, "changed");
        const Outcome asked = Confirm_Table_Editor(n, false);
        ASSERT_EQ(asked.Result, Outcome::Kind::Question);
        EXPECT_TRUE(asked.Text.contains(c.Told.arg(Dir.Path("DNETM_DefOff.xml")))) << qPrintable(asked.Text);
        ASSERT_TRUE(Confirm_Table_Editor(n, true).Ok());
        EXPECT_EQ(Dir.Read("DNETM_Net.xml").contains("changed"), c.Read > 0);
        EXPECT_FALSE(Dir.Read("DNETM_Net.xml").contains(R"(ID="3")"));
        // Slaves saved and slaves kept make the same three entries, 0 + 3 or 1 + 2, so the file
        // ends up as it began.
        EXPECT_EQ(QString::fromUtf8(Dir.Read("DNETM_DefOff.xml")), QString::fromUtf8(offsets));
    }
}
