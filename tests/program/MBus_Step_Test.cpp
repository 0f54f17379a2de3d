/*
 * Drives the M-Bus step of the main window as a user would and checks the project file it leaves
 * behind. Each test builds a Program_Project, hands When_Shown a script for the dialog, and only
 * then clicks Btn_MBus, because the script has to be waiting when the dialog comes up. The scripts
 * work the dialog's own fields and buttons and end by closing it, after which the test looks at
 * the file, the questions and the errors. Results are compared as exact text, so attribute order
 * and indentation count.
 */
#include "mbus/ui/TFConf_BAC_MBus_Brisanti.h"
#include "mbus/ui/TFMeter_Bus.h"
#include "mbus/ui/TFTemplate_Creation.h"
#include "program/Arvento_Program.h"
#include "shell/Lang_Texts.h"
#include "shell/Product_Types.h"
#include "shell/Program_State.h"
#include "shell/ui/TFArventoreFirmWare.h"
#include "support/Child.h"
#include "support/Program_Project.h"
#include "support/When_Shown.h"
#include "support/Xml_Lint.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// A file that cannot be opened gives an empty array, so a missing file shows up as a failed
// comparison.
QByteArray Read(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Adds "ID 5 - Meter" with one variable, as a user does, and presses OK.
void Add_Meter_And_OK(TFMeter_Bus* d)
{
    // Emptied first, since keyClicks types into whatever text is already there.
    Child<QLineEdit>(d, "E_New_Node_Desc")->setText(QString());
    QTest::keyClicks(Child<QLineEdit>(d, "E_New_Node_Desc"), "Meter");
    Child<QLineEdit>(d, "E_New_Node_ID_Pri")->clear();
    QTest::keyClicks(Child<QLineEdit>(d, "E_New_Node_ID_Pri"), "5");
    QTest::mouseClick(Child<QPushButton>(d, "btn_Add_Node"), Qt::LeftButton);
    auto* tree = Child<QTreeWidget>(d, "TW");
    // Guards the child(0) calls below, which would give a null pointer on an empty list. A failure
    // leaves only this helper, before OK is pressed.
    ASSERT_EQ(tree->topLevelItem(0)->childCount(), 1);
    EXPECT_EQ(tree->topLevelItem(0)->child(0)->text(0), "ID 5 - Meter");
    // The variable is added to the selected node, so the new meter has to be selected first.
    tree->setCurrentItem(tree->topLevelItem(0)->child(0));
    QTest::keyClicks(Child<QLineEdit>(d, "E_New_Var_Desc"), "Energy");
    QTest::mouseClick(Child<QPushButton>(d, "btn_Add_Var"), Qt::LeftButton);
    EXPECT_EQ(tree->topLevelItem(0)->child(0)->child(0)->text(0), "VAR - Energy");
    QTest::mouseClick(Child<QPushButton>(d, "LbButton2"), Qt::LeftButton);
}

// Left without its closing bracket so that a model can append attributes of its own before the
// test adds ">".
const char* const Wired_Node = R"(<Nodo Enable_Node="1" ID_Primary="5" ID_Secondary="1" Descrizione="Meter" )"
                               R"(Send_SND_NKE="0" Reset_App="0" Node_State="0" Ident_Num="0" BCDtoINT_IN="0" )"
                               R"(Swap_IN="0" Node_ID_Type="0" Var_List_Type="0" Cut_After="0" NS_VarType="0" )"
                               R"(IN_VarType="0")";
const char* const Energy = R"(    <Variabile Enable="1" Desc="Energy" Type="0" Fun_Field="0" Dim="0" Unit="0" )"
                           R"(StoNumber="0" Tariff="0" VIFE="0" BCDtoINT="0" VIF_ASCII="" Length="0" Position="1" )"
                           R"(BACnet_EngUnits="95" BACnet_DataType="0" Post_Operation="0"/>)";

TEST(MBus_Step, A_Meter_Added_In_The_Editor_Is_Written_As_The_File_Holds_It)
{
    struct Edition {
        int Type;
        // Starts with a space because it is glued straight onto the last wired attribute; empty
        // for the wired model.
        QByteArray Wireless;  // what the wireless model adds to a wired node
        const char* Version;
    };
    const Edition editions[] = {
        {PT_MBus_BACnet, "", "1.614"},
        {PT_wMBus_BACnet_Slave,
         R"( MBus_Type="1" wMBus_ManID="" wMBus_Add="" wMBus_Ver="" wMBus_DevType="" wMBus_En_Key="0")"
         R"( wMBus_Key_1="" wMBus_Key_2="" wMBus_Key_3="255" wMBus_Key_4="" wMBus_Key_5="" wMBus_Key_6="")"
         R"( wMBus_Key_7="" wMBus_Key_8="" wMBus_Key_9="" wMBus_Key_10="" wMBus_Key_11="" wMBus_Key_12="")"
         R"( wMBus_Key_13="" wMBus_Key_14="" wMBus_Key_15="" wMBus_Key_16="")",
         "1.007"},
    };
    for (const Edition& e : editions) {
        SCOPED_TRACE(e.Type);
        Program_Project p(e.Type);
        // Without this flag the test could not tell a script that passed from one that never ran
        // because no dialog appeared.
        bool seen = false;
        When_Shown<TFMeter_Bus>([&seen](TFMeter_Bus* d) {
            seen = true;
            Add_Meter_And_OK(d);
        });
        p.Program->Main_Window().Btn_Click(Step_Button::Btn_MBus);
        EXPECT_TRUE(seen);
        const QString file = State().File(Project_File::M_Bus);
        // For the wired model the node line ends in IN_VarType="0"> with nothing in between. The
        // version stands in a comment after the root element, where XML still allows one.
        const QByteArray expected = "<M-Bus_Network>\n  " + QByteArray(Wired_Node) + e.Wireless + ">\n" + Energy +
                                    "\n  </Nodo>\n</M-Bus_Network>\n<!--SW_VERSION = " + e.Version + "-->\n";
        EXPECT_EQ(Read(file), expected);
        EXPECT_TRUE(Xmllint_Accepts(file));
        EXPECT_TRUE(p.Prompts.Errors.isEmpty()) << qPrintable(p.Prompts.Errors.join('\n'));
    }
}

TEST(MBus_Step, Cancel_After_A_Change_Asks_And_No_Keeps_The_Dialog)
{
    Program_Project p(PT_MBus_BACnet_Customer);
    When_Shown<TFMeter_Bus>([&p](TFMeter_Bus* d) {
        QTest::keyClicks(Child<QLineEdit>(d, "E_New_Node_Desc"), "Meter");
        QTest::mouseClick(Child<QPushButton>(d, "btn_Add_Node"), Qt::LeftButton);
        // Two answers for two questions: the No goes to LbButton4 and keeps the dialog open, the
        // Yes goes to d->close() and lets it go. Without the Yes the dialog would stay up and the
        // step would not end.
        p.Prompts.Answers = {false, true};
        QTest::mouseClick(Child<QPushButton>(d, "LbButton4"), Qt::LeftButton);
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(d->Nodi_List().size(), 1);
        d->close();  // the title bar asks the same question
    });
    p.Program->Main_Window().Btn_Click(Step_Button::Btn_MBus);
    // The same question twice, once from the button and once from the title bar.
    EXPECT_EQ(p.Prompts.Questions, QStringList({Lang_Text(350), Lang_Text(350)}));
    EXPECT_FALSE(QFile::exists(State().File(Project_File::M_Bus)));
}

TEST(MBus_Step, The_Template_Based_Master_Edits_Its_Device_List)
{
    Program_Project p(PT_BACnetIP_Slave_MBus_Master);
    // The template has to be on disk before the step is clicked, as the dialog is expected to
    // offer it as the current choice when it opens.
    const QString template_dir = State().Template_Dir;
    ASSERT_FALSE(template_dir.isEmpty());
    QDir().mkpath(template_dir);
    QFile t(template_dir + "/Meter.xml");
    ASSERT_TRUE(t.open(QIODevice::WriteOnly));
    t.write("<Template><List_Variables><Var><FrameNumber>1</FrameNumber><ObjectType>2</ObjectType></Var>"
            "</List_Variables><Device_Type><Type>0</Type></Device_Type></Template>");
    // Closing flushes the text; the dialog reads the file while t is still in scope.
    t.close();
    bool seen = false;
    When_Shown<TFConf_BAC_MBus_Brisanti>([&seen](TFConf_BAC_MBus_Brisanti* d) {
        seen = true;
        EXPECT_EQ(Child<QComboBox>(d, "CB_Sel_Template")->currentText(), "Meter.xml");
        QTest::mouseClick(Child<QPushButton>(d, "Btn_Add"), Qt::LeftButton);
        // The Template button opens the program's template editor.
        bool editor = false;
        // Scripted inside the outer script, and again before the click that opens the window. The
        // flag is checked right after that click, so the editor must have come and gone by then.
        When_Shown<TFTemplate_Creation>([&editor](TFTemplate_Creation* e) {
            editor = true;
            QTest::mouseClick(Child<QPushButton>(e, "Btn_Cancel"), Qt::LeftButton);
        });
        QTest::mouseClick(Child<QPushButton>(d, "LbButton1"), Qt::LeftButton);
        EXPECT_TRUE(editor);
        QTest::mouseClick(Child<QPushButton>(d, "Btn_OK"), Qt::LeftButton);
    });
    p.Program->Main_Window().Btn_Click(Step_Button::Btn_MBus);
    EXPECT_TRUE(seen);
    EXPECT_TRUE(p.Prompts.Errors.isEmpty()) << qPrintable(p.Prompts.Errors.join('\n'));
    const QString file = State().File(Project_File::M_Bus_Custom_BR);
    EXPECT_TRUE(Read(file).contains("<Template>Meter.xml</Template>"));
    EXPECT_TRUE(Xmllint_Accepts(file));

    // The dialog's texts follow a language change.
    Lang_Texts()[1155] = "Configurazione";
    p.Program->Main_Window().Change_Language();
    // The dialog was closed with OK but its form lives on, so it can still be asked for its title.
    EXPECT_EQ(p.Program->Forms().Existing<TFConf_BAC_MBus_Brisanti>()->windowTitle(), "Configurazione");
    // The text table is shared by all tests in the program, so the changed entry must not outlive
    // this one.
    Load_Default_Texts();
}

}  // namespace
