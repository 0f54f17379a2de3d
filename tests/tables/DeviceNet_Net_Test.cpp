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
    Grid_Delete_Row(2, n.Rows);
    ASSERT_TRUE(Confirm_Table_Editor(n, true, false).Ok());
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
    ASSERT_TRUE(Confirm_Table_Editor(n, true, false).Ok());
    const QByteArray saved = Dir.Read("DNETM_DefOff.xml");
    EXPECT_LT(saved.indexOf(R"(Offset="None")"), saved.indexOf(R"(Offset="1")"));
    EXPECT_LT(saved.indexOf(R"(Offset="1")"), saved.indexOf(R"(Offset="3")"));
}
