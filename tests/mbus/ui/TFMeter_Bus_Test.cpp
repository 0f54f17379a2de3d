/*
 * Exercises the M-Bus network dialog through its widgets and checks the tree, the node list, the
 * recorded prompts and the XML on disk. Each test starts with Open, which sets up the program
 * state and the project file before the dialog is built and shown; the test then selects tree
 * items, fills edits and clicks buttons. What the buttons do depends on the tree selection, so the
 * order of Select, Set and Click matters. Scripted_Prompts supplies answers and file names in
 * advance and records the errors, questions and notices that the tests compare.
 */
#include "mbus/ui/TFMeter_Bus.h"
#include "mbus/ui/TFNewIDNode.h"
#include "shell/Lang_Texts.h"
#include "shell/Product_Types.h"
#include "shell/Program_State.h"
#include "support/Child.h"
#include "support/Partial_Read.h"
#include "support/Screenshot.h"
#include "support/Scripted_Prompts.h"
#include "support/Temp_Folder.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

class TFMeter_Bus_Test : public ::testing::Test {
protected:
    // D is declared last and so destroyed first, while the folder and the prompts it may use still
    // exist.
    Temp_Folder Dir;
    Scripted_Prompts Prompts;
    std::unique_ptr<TFMeter_Bus> D;

    // Takes the product type and the text of M_Bus.xml. The state is reset first because the paths
    // set afterwards belong to it, and the file is written before FormShow reads it. An empty file
    // argument writes nothing. A test may call this repeatedly: the new dialog is built before the
    // old one is destroyed.
    void Open(int type, const QByteArray& file = {})
    {
        Reset_State(type);
        Load_Default_Texts();
        State().Project_Dir = Dir.Path();
        State().Set_File(Project_File::M_Bus, Dir.Path("M_Bus.xml"));
        if (!file.isEmpty())
            Dir.Write("M_Bus.xml", file);
        D = std::make_unique<TFMeter_Bus>();
        D->FormShow();
    }
    QTreeWidget* Tree() const { return Child<QTreeWidget>(D.get(), "TW"); }
    // Nodes hang below the single network item and count from 0, in the order of Nodi_List. An
    // index past the end gives a null pointer, which the callers do not test for.
    QTreeWidgetItem* Node_Item(int i) const { return Tree()->topLevelItem(0)->child(i); }
    void Select(QTreeWidgetItem* item) const { Tree()->setCurrentItem(item); }
    void Set(const char* edit, const QString& text) const { Child<QLineEdit>(D.get(), edit)->setText(text); }
    void Click(const char* button) const { QTest::mouseClick(Child<QPushButton>(D.get(), button), Qt::LeftButton); }
    void Menu(const char* action) const { Child<QAction>(D.get(), action)->trigger(); }
};

// A is addressed by primary 3 and has one variable; B is addressed by secondary 7 (Node_ID_Type 1)
// and has none. The tests rely on this order and on these addresses.
const QByteArray Two_Nodes =
    "<M-Bus_Network>"
    "<Nodo Descrizione=\"A\" ID_Primary=\"3\"><Variabile Desc=\"v1\" Type=\"2\" Fun_Field=\"0\" Dim=\"0\"/></Nodo>"
    "<Nodo Descrizione=\"B\" ID_Secondary=\"7\" Node_ID_Type=\"1\"/>"
    "</M-Bus_Network>";

TEST_F(TFMeter_Bus_Test, Opening_Fills_The_Tree_And_Selection_Fills_The_Pages)
{
    Open(PT_MBus_BACnet, Two_Nodes);
    EXPECT_EQ(Tree()->topLevelItem(0)->text(0), "M-Bus Network");
    EXPECT_EQ(Node_Item(0)->text(0), "ID 3 - A");
    EXPECT_EQ(Node_Item(1)->text(0), "ID 7 - B");
    EXPECT_EQ(Node_Item(0)->child(0)->text(0), "VAR - v1");
    Select(Node_Item(0)->child(0));
    // The captions follow the selection. With a variable selected the node button adds a node
    // (307); with a node selected, further down, it changes that node (306).
    EXPECT_EQ(Child<QPushButton>(D.get(), "btn_Add_Var")->text(), Lang_Text(324));
    EXPECT_EQ(Child<QPushButton>(D.get(), "btn_Add_Node")->text(), Lang_Text(307));
    EXPECT_EQ(Child<QComboBox>(D.get(), "CB_Var_ToD")->currentIndex(), 2);
    EXPECT_EQ(Child<QLineEdit>(D.get(), "E_BACnet_EngUnit")->text(), "80");
    // A new node with the address of the selected variable's node.
    Set("E_New_Node_ID_Pri", "3");
    // The button is in its adding mode here, so primary 3 collides with node A and is refused.
    Click("btn_Add_Node");
    EXPECT_EQ(Prompts.Errors, QStringList{Lang_Text(339)});
    Select(Node_Item(1));
    EXPECT_EQ(Child<QPushButton>(D.get(), "btn_Add_Node")->text(), Lang_Text(306));
    EXPECT_TRUE(Child<QRadioButton>(D.get(), "RB_ID_Sec")->isChecked());
    // Neither the refused node nor the selecting counts as a change to the network.
    EXPECT_FALSE(D->Is_Change());
}

TEST_F(TFMeter_Bus_Test, Modify_Never_Changes_A_Node_Half_Way)
{
    Open(PT_MBus_BACnet, Two_Nodes);
    Select(Node_Item(0));
    Set("E_New_Node_Desc", "changed");
    Set("E_New_Node_ID_Sec", "junk");  // not chosen, still no number
    Click("btn_Add_Node");
    EXPECT_EQ(Prompts.Errors, QStringList{Lang_Text(337)});
    // The new description was valid, yet it is not stored: every field has to pass before the
    // first one is written to the node.
    EXPECT_EQ(D->Nodi_List()[0].Description, "A");
    Set("E_New_Node_ID_Sec", "1");
    // The dollar sign marks a hexadecimal number, so $10 is stored as 16.
    Set("E_New_Node_ID_Pri", "$10");
    Click("btn_Add_Node");
    EXPECT_EQ(D->Nodi_List()[0].Description, "changed");
    EXPECT_EQ(D->Nodi_List()[0].Node_ID_Primary, 16);
    EXPECT_EQ(D->Nodi_List()[0].Var_List.size(), 1) << "a changed node keeps its variables";
    EXPECT_TRUE(D->Is_Change());
}

TEST_F(TFMeter_Bus_Test, Variable_Page_Proposes_Units_And_Refuses_With_The_Rule_Text)
{
    Open(PT_MBus_BACnet, Two_Nodes);
    Select(Node_Item(0));
    auto* tod = Child<QComboBox>(D.get(), "CB_Var_ToD");
    tod->setCurrentIndex(19);
    // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user, so
    // the test emits it to run the dialog's handler.
    emit tod->activated(19);
    auto* vife = Child<QComboBox>(D.get(), "CB_VIFE");
    vife->setCurrentIndex(39);  // "Ampere"
    emit vife->activated(39);
    EXPECT_EQ(Child<QLineEdit>(D.get(), "E_BACnet_EngUnit")->text(), "3");
    // One above the largest accepted tariff: 1048576 is refused and 1048575, tried below, is
    // taken.
    Set("E_Tariff", "1048576");
    Click("btn_Add_Var");
    EXPECT_EQ(Prompts.Errors, QStringList{Lang_Text(328)});
    EXPECT_EQ(D->Nodi_List()[0].Var_List.size(), 1);
    Set("E_Tariff", "1048575");
    // The largest unsigned 32-bit value, which would not fit a signed int on its way from the edit
    // to the node.
    Set("E_Sto_Num", "4294967295");
    Click("btn_Add_Var");
    ASSERT_EQ(D->Nodi_List()[0].Var_List.size(), 2);
    EXPECT_EQ(D->Nodi_List()[0].Var_List[1].Storage_Number, 4294967295u);
    EXPECT_EQ(D->Nodi_List()[0].Var_List[1].BACnet_EngUnit, 3);
}

TEST_F(TFMeter_Bus_Test, Add_Variable_Without_A_Node_Says_So)
{
    // The first pass has no file and so an empty network; the second has nodes, but none of them
    // is selected.
    for (const QByteArray& file : {QByteArray(), Two_Nodes}) {
        Open(PT_MBus_BACnet, file);
        // The prompts are shared by both passes, so the error of the first would otherwise be
        // counted in the second.
        Prompts.Errors.clear();
        Select(Tree()->topLevelItem(0));  // the network, no node
        Click("btn_Add_Var");
        ASSERT_EQ(Prompts.Errors.size(), 1);
        EXPECT_TRUE(Prompts.Errors[0].contains("No node is selected")) << Prompts.Errors[0].toStdString();
        EXPECT_TRUE(Prompts.Errors[0].contains(Lang_Text(307)));
        EXPECT_FALSE(D->Is_Change());
    }
    // D is still the dialog of the second pass. The counts 1 and 0 are those of the file, so the
    // variable did not slip into either node.
    EXPECT_EQ(D->Nodi_List()[0].Var_List.size(), 1);
    EXPECT_EQ(D->Nodi_List()[1].Var_List.size(), 0);
}

TEST_F(TFMeter_Bus_Test, Copy_And_Paste_Of_Nodes_And_Variables)
{
    Open(PT_MBus_BACnet, Two_Nodes);
    EXPECT_FALSE(Child<QAction>(D.get(), "PasteVariable1")->isEnabled());
    // The menu action is disabled, so the handler is called directly to reach its own check for an
    // empty clipboard.
    D->PasteVariable1Click();
    EXPECT_EQ(Prompts.Errors, QStringList{Lang_Text(348)});
    Select(Node_Item(0));
    Menu("CopyVariable1");
    // Copying a variable while a node is selected is refused. value(1) gives an empty string when
    // there is no second error, so a missing error fails the comparison instead of reading past
    // the list.
    EXPECT_EQ(Prompts.Errors.value(1), Lang_Text(344));
    Select(Node_Item(0)->child(0));
    Menu("CopyVariable1");
    Select(Node_Item(1));
    Menu("PasteVariable1");
    EXPECT_EQ(Node_Item(1)->child(0)->text(0), "VAR - v1");
    EXPECT_EQ(D->Nodi_List()[1].Var_List.size(), 1);

    Select(Node_Item(0));
    Menu("CopyNode1");
    EXPECT_TRUE(Child<QAction>(D.get(), "PasteNode1")->isEnabled());
    QStringList refusals;
    // Takes the place of running the address dialog and returns whether it was accepted. The first
    // click keeps a copy of the errors, the second goes through with another address.
    D->Show_New_ID = [&](TFNewIDNode& dialog) {
        dialog.LbButton2Click();  // primary 3 again: in use
        refusals = Prompts.Errors;
        Child<QRadioButton>(&dialog, "RB_ID_Sec")->setChecked(true);
        // Secondary 3 is accepted although node A has primary 3: the two kinds of address do not
        // collide.
        Child<QLineEdit>(&dialog, "E_New_Node_ID_Sec")->setText("3");
        dialog.LbButton2Click();
        return dialog.result() == QDialog::Accepted;
    };
    Menu("PasteNode1");
    EXPECT_EQ(refusals.value(2), Lang_Text(338));
    ASSERT_EQ(D->Nodi_List().size(), 3);
    EXPECT_EQ(Node_Item(2)->text(0), "ID 3 - A");
    EXPECT_EQ(D->Nodi_List()[2].Node_ID_Type, Node_ID_Is_Secondary);
    // The label shows the secondary address 3, while the primary field holds 3 as well, as in the
    // copied node.
    EXPECT_EQ(D->Nodi_List()[2].Node_ID_Primary, 3);
    EXPECT_EQ(D->Nodi_List()[2].Var_List, D->Nodi_List()[0].Var_List);
}

TEST_F(TFMeter_Bus_Test, Wireless_Model_Checks_The_Key_Only_When_Enabled)
{
    Open(PT_wMBus_BACnet_Slave);
    D->show();  // opens the (empty) network again
    Child<QComboBox>(D.get(), "CB_MBus_Type")->setCurrentIndex(MBus_Type_Wireless);
    EXPECT_FALSE(Child<QWidget>(D.get(), "P_wMBus_Node")->isHidden());
    // isHidden reports the widget's own hidden flag, whereas isVisible would also depend on its
    // parents being shown.
    EXPECT_TRUE(Child<QWidget>(D.get(), "E_New_Node_ID_Pri")->isHidden());
    Set("E_New_Node_Desc", "Radio");
    Set("E_wMBus_ManID", "$FFFF");
    Set("E_wMBus_Add", "0x1234");
    Set("E_wMBus_Ver", "1");
    Set("E_wMBus_DevType", "7");
    // The key edits count from 1 and the stored key from 0, so E_wMBus_K7 ends up in wMBus_Key[6].
    for (int k = 1; k <= 16; ++k)
        Set(QStringLiteral("E_wMBus_K%1").arg(k).toLatin1().constData(), "0");
    // 300 does not fit in a byte. It is refused while the key is enabled, and kept as typed once
    // the key is switched off.
    Set("E_wMBus_K7", "300");
    Child<QCheckBox>(D.get(), "CB_wMBus_En_Key")->setChecked(true);
    Click("btn_Add_Node");
    EXPECT_EQ(Prompts.Errors, QStringList{Lang_Text(1267)});
    Child<QCheckBox>(D.get(), "CB_wMBus_En_Key")->setChecked(false);
    Click("btn_Add_Node");
    ASSERT_EQ(D->Nodi_List().size(), 1);
    EXPECT_EQ(D->Nodi_List()[0].wMBus_Key[6], "300");
    EXPECT_EQ(Node_Item(0)->text(0), "wM-Bus Node - Address 0x1234 - Radio");
    Select(Node_Item(0));
    Save_Screenshot(*D, QStringLiteral("TFMeter_Bus_wireless"));
}

TEST_F(TFMeter_Bus_Test, A_Damaged_File_Is_Told_And_OK_Asks_Before_Replacing_It)
{
    const QByteArray damaged =
        "<M-Bus_Network><Nodo Descrizione=\"A\"/><Nodo/><Nodo Descrizione=\"C\"/></M-Bus_Network>";
    Open(PT_MBus_BACnet, damaged);
    // The second node has no attributes and stops the reading. Only the node before it is kept, so
    // C is missing from the list although its own entry is complete.
    ASSERT_EQ(Prompts.Errors.size(), 1);
    EXPECT_TRUE(Prompts.Errors[0].contains("M_Bus.xml"));
    EXPECT_TRUE(Prompts.Errors[0].contains("node 2"));
    EXPECT_EQ(D->Nodi_List().size(), 1);
    Click("LbButton2");  // answered No
    // No answer was scripted, which counts as a No. The file must then keep its bytes, as OK would
    // otherwise replace three entries with the one that was read.
    ASSERT_EQ(Prompts.Questions.size(), 1);
    EXPECT_TRUE(Asks_Over_Partial_Read(Prompts.Questions[0], Prompts.Errors[0]));
    EXPECT_EQ(Dir.Read("M_Bus.xml"), damaged);
}

// OK tells which values would share a name on the device, as Update Device
// warns of them, and writes the network all the same.
TEST_F(TFMeter_Bus_Test, OK_Tells_Names_The_Device_Would_Hold_As_One_And_Saves)
{
    // Builds one variable entry, enabled unless told otherwise. The chain starts with a QByteArray
    // because two plain character pointers cannot be added.
    const auto value = [](const char* desc, const char* enable = "1") {
        return QByteArray("<Variabile Enable=\"") + enable + "\" Desc=\"" + desc +
               "\" Type=\"0\" Fun_Field=\"0\" Dim=\"2\"/>";
    };
    const QString shared_16 = "BACnet object names must differ within a device, which keeps the first 16 characters "
                              "of each. These rows would share a name on the device:\n";
    // Names are cut before they are compared. Volume_Flow_Hourly_1 and Volume_Flow_Hourly_2 both
    // become Volume_Flow_Hour at 16 characters but differ within 32. A node state counts with its
    // NS_ prefix, so Heat_Meter_Hall_A leaves NS_Heat_Meter_Ha. The Energy row in between shows
    // that the notice numbers values by their position in the node.
    const struct {
        const char* Case;
        QByteArray Nodes;
        bool Long_Names;
        QString Notice;  // empty: none
    } cases[] = {
        {"values alike past 16 characters",
         "<Nodo Descrizione=\"A\">" + value("Volume_Flow_Hourly_1") + value("Energy") + value("Volume_Flow_Hourly_2") +
             "</Nodo>",
         false, shared_16 + "node 1 value 1, node 1 value 3: \"Volume_Flow_Hour\""},
        {"distinct names", "<Nodo Descrizione=\"A\">" + value("Volume_Flow_1") + value("Volume_Flow_2") + "</Nodo>",
         false, ""},
        {"long names keep 32 characters",
         "<Nodo Descrizione=\"A\">" + value("Volume_Flow_Hourly_1") + value("Volume_Flow_Hourly_2") + "</Nodo>", true,
         ""},
        {"a disabled value gives no object",
         "<Nodo Descrizione=\"A\">" + value("Volume_Flow_Hourly_1") + value("Volume_Flow_Hourly_2", "0") + "</Nodo>",
         false, ""},
        {"the node states of two nodes",
         "<Nodo Descrizione=\"Heat_Meter_Hall_A\" Node_State=\"1\">" + value("A") +
             "</Nodo><Nodo Descrizione=\"Heat_Meter_Hall_B\" ID_Primary=\"2\" Node_State=\"1\">" + value("B") +
             "</Nodo>",
         false, shared_16 + "node 1, node 2: \"NS_Heat_Meter_Ha\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        Prompts.Informations.clear();
        const QByteArray file = "<M-Bus_Network>" + c.Nodes + "</M-Bus_Network>";
        Dir.Write("ParGen.xml",
                  c.Long_Names ? "<ParGen><BACnet_Desc_Chars_Limit>1</BACnet_Desc_Chars_Limit></ParGen>" : "<ParGen/>");
        Open(PT_MBus_BACnet, file);
        // Set after Open, which resets the state. The name limit therefore has to be looked up
        // when OK is clicked.
        State().Set_File(Project_File::ParGen, Dir.Path("ParGen.xml"));
        Click("LbButton2");
        EXPECT_EQ(Prompts.Informations, c.Notice.isEmpty() ? QStringList() : QStringList{c.Notice});
        EXPECT_TRUE(Prompts.Errors.isEmpty());
        EXPECT_EQ(D->result(), QDialog::Accepted);
        const MBus_Read written = Read_MBus_Network(Dir.Path("M_Bus.xml"), PT_MBus_BACnet);
        ASSERT_TRUE(written.Ok());
        // The input is read from a second file with the same reader, so nodes are compared rather
        // than bytes and the layout of the written XML does not matter.
        const MBus_Read typed = Read_MBus_Network(Dir.Write("typed.xml", file), PT_MBus_BACnet);
        EXPECT_EQ(written.Nodes, typed.Nodes);
    }
}

TEST_F(TFMeter_Bus_Test, Delete_And_Import)
{
    Open(PT_MBus_BACnet, Two_Nodes);
    // This Yes is not used up by the next click, which asks nothing; it answers the delete
    // question further down.
    Prompts.Answers = {true};
    Click("LbButton4");  // nothing changed: no question
    EXPECT_TRUE(Prompts.Questions.isEmpty());
    D->FormShow();
    D->btn_Delete_ItemClick();  // nothing selected: every node
    EXPECT_EQ(Prompts.Questions.last(), Lang_Text(341));
    EXPECT_EQ(Tree()->topLevelItem(0)->childCount(), 0);
    EXPECT_EQ(Tree()->topLevelItem(0)->text(0), "M-Bus Network");

    const QByteArray other = "<M-Bus_Network><Nodo Descrizione=\"X\" ID_Primary=\"9\"/></M-Bus_Network>";
    Prompts.File_Names = {Dir.Write("other.xml", other)};
    Prompts.Answers = {true};
    Click("Btn_ImportNet");
    EXPECT_EQ(Prompts.Questions.last(), Lang_Text(326));
    // The import replaces the project file at once, without OK. That is why the network counts as
    // unchanged afterwards, in spite of the delete before it.
    EXPECT_EQ(Dir.Read("M_Bus.xml"), other);
    EXPECT_EQ(Node_Item(0)->text(0), "ID 9 - X");
    EXPECT_FALSE(D->Is_Change());
}

TEST_F(TFMeter_Bus_Test, The_Customer_Model_Presets_The_Description)
{
    Open(PT_MBus_BACnet_Customer);
    auto* dev = Child<QComboBox>(D.get(), "CB_SelDev");
    EXPECT_FALSE(dev->isHidden());
    dev->setCurrentText("UH50 FAST kWh");
    emit dev->activated(dev->currentIndex());
    EXPECT_EQ(Child<QLineEdit>(D.get(), "E_New_Node_Desc")->text(), "UH50 FAST kWh");
    // Entry 0 stands for no preset and empties the description again.
    dev->setCurrentIndex(0);
    emit dev->activated(0);
    EXPECT_TRUE(Child<QLineEdit>(D.get(), "E_New_Node_Desc")->text().isEmpty());
}

}  // namespace
