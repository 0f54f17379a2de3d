/*
 * Drives the offset dialog through its grids and its OK button, against XML files in a temporary
 * folder. The fixture points the program state at a network file, which lists the slaves with
 * their byte counts, and at an offset file, which OK writes. A test that needs slaves writes the
 * network file before it makes the dialog. Edits go in through the byte grid's model and are read
 * back from it or from the saved file.
 */
#include "shell/Lang_Texts.h"
#include "shell/Program_State.h"
#include "support/Child.h"
#include "support/Scripted_Prompts.h"
#include "support/Temp_Folder.h"
#include "tables/ui/TFDefOffset.h"
#include "tables/ui/Table_Dialog.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class TFDefOffset_Test : public ::testing::Test {
protected:
    Temp_Folder Dir;
    Scripted_Prompts Prompts;

    void SetUp() override
    {
        // The file paths below are part of the program state, so they are set after the reset.
        Reset_State(10);
        Load_Default_Texts();
        State().Set_File(Project_File::DNETM_Net, Dir.Path("DNETM_Net.xml"));
        State().Set_File(Project_File::DNETM_DefOff, Dir.Path("DNETM_DefOff.xml"));
    }
    // A network of 64 slaves of that many bytes each way.
    void Network(int bytes)
    {
        QByteArray rows;
        for (int i = 0; i < 64; ++i)
            rows += "<row ID=\"" + QByteArray::number(i % 64) + "\" NB_IN=\"" + QByteArray::number(bytes) +
                    "\" NB_OUT=\"" + QByteArray::number(bytes) + "\" Mnemonic=\"\"/>\n";
        Dir.Write("DNETM_Net.xml", "<DNET_Net>\n" + rows + "</DNET_Net>\n");
    }
};

}  // namespace

// The largest network the network table admits holds 6000 bytes each way;
// one edited by hand may give every slave 6000 (the most a slave takes).
// Either opens without a widget per row (its time is in benchmarks/).
TEST_F(TFDefOffset_Test, The_Largest_Slave_List_Opens_Without_A_Widget_Per_Row)
{
    // No network file exists yet, so this dialog gives the widget count without slaves from a
    // file. Both networks must match it exactly.
    TFDefOffset empty;
    empty.show();
    const qsizetype widgets = empty.findChildren<QWidget*>().size();
    empty.close();
    for (int bytes : {93, 6000}) {
        SCOPED_TRACE(bytes);
        Network(bytes);
        TFDefOffset d;
        d.show();
        EXPECT_EQ(d.Editor().Slave_Count(), 64);
        EXPECT_EQ(Child<Table_Grid_View>(&d, "ACG_ByteOUT")->model()->rowCount(), bytes);
        EXPECT_EQ(d.findChildren<QWidget*>().size(), widgets);
    }
}

TEST_F(TFDefOffset_Test, A_Slaves_Bytes_Are_Kept_When_Another_Is_Selected_And_OK_Saves_Them)
{
    Dir.Write("DNETM_Net.xml", R"(<DNET_Net><row ID="5" NB_IN="2" NB_OUT="1" Mnemonic=""/>
<row ID="9" NB_IN="1" NB_OUT="1" Mnemonic=""/></DNET_Net>)");
    TFDefOffset d;
    d.show();
    auto* in = Child<Table_Grid_View>(&d, "ACG_ByteIN");
    ASSERT_EQ(in->model()->rowCount(), 2);
    EXPECT_EQ(in->model()->index(0, 0).data().toString(), "0");  // bytes count from 0
    in->model()->setData(in->model()->index(1, 1), "12", Qt::EditRole);
    // The argument is a row of the slave list counted from 0: row 1 is ID 9, with one input byte,
    // and row 0 is ID 5.
    d.ACG_DN_SlavesClick(1);
    EXPECT_EQ(in->model()->rowCount(), 1);
    EXPECT_EQ(in->model()->index(0, 1).data().toString(), "None");
    d.ACG_DN_SlavesClick(0);
    EXPECT_EQ(in->model()->index(1, 1).data().toString(), "12");
    QTest::mouseClick(Child<QPushButton>(&d, "Btn_OK"), Qt::LeftButton);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_TRUE(Dir.Read("DNETM_DefOff.xml").contains(R"(<row Offset="12" Mnemonic=""/>)"));
}

TEST_F(TFDefOffset_Test, Opens_With_The_Focus_In_The_Slave_List)
{
    Network(2);
    TFDefOffset d;
    d.show();
    d.activateWindow();
    // Qt reports no focus widget while the application has no active window, so the test waits for
    // activation first.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    auto* slaves = Child<Table_Grid_View>(&d, "ACG_DN_Slaves");
    EXPECT_EQ(QApplication::focusWidget(), slaves);
    EXPECT_EQ(slaves->currentIndex().row(), 0);
}
