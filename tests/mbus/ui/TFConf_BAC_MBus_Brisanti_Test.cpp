/*
 * Drives the device list dialog the way a user does, by setting its widgets and clicking its
 * buttons, and then reads the grids, the device list and the files it writes. The fixture puts two
 * templates into a temporary folder, and Open points the program state at that folder before it
 * creates the dialog. Messages and questions go to Scripted_Prompts, which records them and
 * supplies the prepared answers. A test that needs an existing project file must write it before
 * Open, because the dialog loads its list while opening.
 */
#include "mbus/ui/TFConf_BAC_MBus_Brisanti.h"
#include "shell/Lang_Texts.h"
#include "shell/Product_Types.h"
#include "shell/Program_State.h"
#include "support/Child.h"
#include "support/Screenshot.h"
#include "support/Scripted_Prompts.h"
#include "support/Temp_Folder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A template of one analog value read from frame 1 after the node-state and
// identification-number rows, of the given Type.
QByteArray Template_Of_Type(int type)
{
    // A template opens with two rows of frame 0, so the same element is inserted twice. The analog
    // value after them is the one row a device of this template shows in ACG2.
    const QByteArray zero = "<Var><FrameNumber>0</FrameNumber><ObjectType>19</ObjectType></Var>";
    return "<Template><List_Variables>" + zero + zero +
           "<Var><FrameNumber>1</FrameNumber><PositionInFrame>19</PositionInFrame><ObjectType>2</ObjectType>"
           "<Frame><Byte_Frame>1</Byte_Frame><Byte_Frame>255</Byte_Frame></Frame><Units>19</Units>"
           "<ON_Split1>Heat</ON_Split1><ON_Split2>'F</ON_Split2><ON_Split3>'R</ON_Split3><ON_Split4>'E</ON_Split4>"
           "<Description>Energy</Description></Var></List_Variables>"
           "<List_Requests/><Device_Type><Type>" +
           QByteArray::number(type) + "</Type></Device_Type></Template>";
}

// Indentation and line breaks are part of the value: the saved file is searched for exactly these
// bytes. Num_Variables says 4 beside an empty List_Vars, so a device rebuilt from a template could
// not reproduce it.
const QByteArray Gone_Device =
    "    <Device>\n      <Template>Gone.xml</Template>\n      <Description>Old</Description>\n"
    "      <ID_Type>0</ID_Type>\n      <ID_MBus>9</ID_MBus>\n"
    "      <Node_State>1</Node_State>\n      <Identification_Number>0</Identification_Number>\n"
    "      <MSB>1</MSB>\n      <SST>2</SST>\n      <Third_Field>3</Third_Field>\n"
    "      <Num_Variables>4</Num_Variables>\n      <List_Vars/>\n    </Device>\n";

class TFConf_BAC_MBus_Brisanti_Test : public ::testing::Test {
protected:
    Temp_Folder Dir;
    Scripted_Prompts Prompts;
    // Declared last and so destroyed first, while the prompts and the folder it works with still
    // exist.
    std::unique_ptr<TFConf_BAC_MBus_Brisanti> D;

    void SetUp() override
    {
        // The two templates differ only in their Type. Type 1 is the one counted as a heating
        // controller when the list is accepted.
        Dir.Write("TEMPLATE/Heat.xml", Template_Of_Type(0));
        Dir.Write("TEMPLATE/Controller.xml", Template_Of_Type(1));
    }
    // Reset_State comes first, since the paths set afterwards belong to the state it resets. The
    // project folder is created so that OK has somewhere to write. A second call within one test
    // replaces the dialog and leaves the files in the folder as they are.
    void Open(int type)
    {
        Reset_State(type);
        Load_Default_Texts();
        State().Project_Dir = Dir.Path("p");
        QDir().mkpath(State().Project_Dir);
        State().Template_Dir = Dir.Path("TEMPLATE");
        State().Set_File(Project_File::M_Bus_Custom_BR, Dir.Path("p/M_Bus_Custom_BR.xml"));
        State().Set_File(Project_File::ParGen, Dir.Path("p/ParGen.xml"));
        D = std::make_unique<TFConf_BAC_MBus_Brisanti>();
        D->FormShow();
    }
    QTableWidget* Grid(const char* name) const { return Child<QTableWidget>(D.get(), name); }
    // A cell without an item reads as an empty string, so a wrong row or column shows up as a
    // failed comparison and not as a crash.
    QString Cell(const char* grid, int row, int column) const
    {
        const QTableWidgetItem* item = Grid(grid)->item(row, column);
        return item ? item->text() : QString();
    }
    void Set(const char* edit, const QString& text) const { Child<QLineEdit>(D.get(), edit)->setText(text); }
    void Click(const char* button) const { QTest::mouseClick(Child<QPushButton>(D.get(), button), Qt::LeftButton); }
    // The match is exact and respects case. An unknown name gives index -1, which leaves the box
    // without a choice.
    void Pick_Template(const QString& name) const
    {
        auto* c = Child<QComboBox>(D.get(), "CB_Sel_Template");
        c->setCurrentIndex(c->findText(name));
    }
    void Select_Device(int row) const
    {
        // Moving the current cell does not stand in for a click, so the click handler is called
        // directly afterwards.
        Grid("ACG1")->setCurrentCell(row, 0);
        D->ACG1Click();
    }
    QByteArray List_File() const { return Dir.Read("p/M_Bus_Custom_BR.xml"); }
};

TEST_F(TFConf_BAC_MBus_Brisanti_Test, ADeviceWithoutItsTemplateIsShownWarnedAboutAndSurvivesOK)
{
    // The second device writes its template as heat.XML while the file is Heat.xml. It has to be
    // found regardless of case, yet keep its own spelling in the list.
    Dir.Write("p/M_Bus_Custom_BR.xml", "<Configuration_MBus_BACnet>\n  <Type_Converter>\n    <Index>2</Index>\n"
                                       "  </Type_Converter>\n  <List_Devices>\n" +
                                           Gone_Device +
                                           "    <Device><Template>heat.XML</Template><MSB>7</MSB><SST>12</SST>"
                                           "<Third_Field>5</Third_Field><ID_Type>1</ID_Type>"
                                           "<ID_MBus>12345678</ID_MBus></Device>\n"
                                           "  </List_Devices>\n</Configuration_MBus_BACnet>\n");
    Open(PT_BACnetIP_Slave_MBus_Master);
    // One message, naming the first device only, shows that heat.XML was matched.
    ASSERT_EQ(Prompts.Informations.size(), 1);
    EXPECT_TRUE(Prompts.Informations[0].contains("Device 1 (Gone.xml)"));
    EXPECT_EQ(Child<QComboBox>(D.get(), "CB_Select_Conv")->currentText(), "GW94234-IP-B2-15-50");
    EXPECT_EQ(Child<QComboBox>(D.get(), "CB_Sel_Template")->count(), 2);
    EXPECT_EQ(Cell("ACG1", 0, 0), "Gone.xml (template missing)");
    EXPECT_EQ(Cell("ACG1", 0, 3), "Y");
    EXPECT_EQ(Cell("ACG1", 1, 0), "heat.XML");
    EXPECT_EQ(Cell("ACG1", 1, 1), "Secondary");

    Select_Device(0);
    // Without its template the device has no variables to list, and the grid shows a single row
    // marked N.
    EXPECT_EQ(Grid("ACG2")->rowCount(), 1);
    EXPECT_EQ(Cell("ACG2", 0, 1), "N");
    Select_Device(1);
    ASSERT_EQ(Grid("ACG2")->rowCount(), 1);
    // The object name joins the template's four pieces with the device's numbers, padded with
    // zeros: MSB 7 becomes 07, SST 12 stays 12 and Third_Field 5 becomes 005, giving
    // Heat07'F12'R005'E. The frame bytes 1 and 255 appear as 01 FF with a blank after each.
    const QStringList row = {"1", "Y", "1", "19", "2", "0", "01 FF ", "19", "Heat07'F12'R005'E", "Energy"};
    for (int c = 0; c < row.size(); ++c)
        EXPECT_EQ(Cell("ACG2", 0, c), row[c]) << c;
    // The panel shows the selected device only when its template is offered
    // by that exact name.
    EXPECT_EQ(Child<QLineEdit>(D.get(), "E_MSB")->text(), "1");
    D->show();  // opens again: the list is read anew
    // Reading the list again drops the selection, so the device is picked once more for the
    // picture.
    Select_Device(1);
    Save_Screenshot(*D, "TFConf_BAC_MBus_Brisanti");

    Click("Btn_OK");
    EXPECT_TRUE(Prompts.Errors.isEmpty()) << qPrintable(Prompts.Errors.join('\n'));
    EXPECT_EQ(D->result(), QDialog::Accepted);
    // The device that could not be resolved is written back byte for byte, including the fields
    // the dialog has no use for.
    EXPECT_TRUE(List_File().contains(Gone_Device)) << List_File().toStdString();
    EXPECT_TRUE(List_File().contains("<Index>2</Index>"));
}

TEST_F(TFConf_BAC_MBus_Brisanti_Test, AddModifyAndDeleteAsAUserDoes)
{
    Open(PT_BACnetIP_Slave_MBus_Master);
    // There is no list file yet, and the empty grid still shows one row marked N.
    EXPECT_EQ(Cell("ACG1", 0, 3), "N");
    EXPECT_EQ(Child<QLineEdit>(D.get(), "E_MBus_ID")->text(), "1");
    Set("E_MSB", "");
    Click("Btn_Add");
    EXPECT_EQ(Prompts.Errors, QStringList{Lang_Text(1218)});
    // The recorder keeps adding to its lists, so the expected error is removed here to let the
    // later check for no errors mean something.
    Prompts.Errors.clear();

    Pick_Template("Heat.xml");
    Set("E_Desc", "Floor 1");
    Set("E_MSB", "5");
    Child<QCheckBox>(D.get(), "CB_NodeState")->setChecked(true);
    Click("Btn_Add");
    ASSERT_EQ(D->Devices_List().size(), 1);
    EXPECT_EQ(Cell("ACG1", 0, 0), "Heat.xml");
    EXPECT_EQ(Cell("ACG1", 0, 5), "5");
    EXPECT_EQ(Cell("ACG1", 0, 8), "Floor 1");

    Select_Device(0);
    // MSB 5 becomes 05. SST and the third field were not touched and show their default of 1 as 01
    // and 001.
    EXPECT_EQ(Cell("ACG2", 0, 8), "Heat05'F01'R001'E");
    Set("E_SST", "42");
    Click("Btn_Modify");
    // Modify refreshes the variables grid by itself; the device is not selected again.
    EXPECT_EQ(Cell("ACG2", 0, 8), "Heat05'F42'R001'E");
    EXPECT_EQ(D->Devices_List()[0].SST, "42");

    // ID 1 belongs to the first device, and adding with it would be refused.
    Set("E_MBus_ID", "2");
    Click("Btn_Add");
    ASSERT_EQ(D->Devices_List().size(), 2);
    Select_Device(0);
    // The answer has to be in place before the click, because the question is asked during it.
    Prompts.Answers = {true};
    Click("Btn_Delete");
    EXPECT_EQ(Prompts.Questions, QStringList{Lang_Text(342)});
    ASSERT_EQ(D->Devices_List().size(), 1);
    // Deleting also clears the description from the panel.
    EXPECT_EQ(Child<QLineEdit>(D.get(), "E_Desc")->text(), "");
    EXPECT_TRUE(Prompts.Errors.isEmpty());

    Click("Btn_OK");
    EXPECT_EQ(D->result(), QDialog::Accepted);
    EXPECT_TRUE(List_File().contains("<SST>42</SST>"));
    EXPECT_TRUE(List_File().endsWith("<!--SW_VERSION = 2.001-->\n"));
}

TEST_F(TFConf_BAC_MBus_Brisanti_Test, TwoDevicesNeverShareAnMBusIDAndDeleteAsksFirst)
{
    Open(PT_BACnetIP_Slave_MBus_Master);
    Pick_Template("Heat.xml");
    Set("E_MBus_ID", "5");
    Click("Btn_Add");
    Set("E_MBus_ID", "6");
    Click("Btn_Add");
    ASSERT_EQ(D->Devices_List().size(), 2);
    ASSERT_TRUE(Prompts.Errors.isEmpty());

    // Of either kind, as the M-Bus network's own rule has it; the ID as typed.
    const struct {
        int ID_Type;
        QString ID;
        const char* Button;
        int Selected;  // -1: none
        QString Error;  // empty: taken
    } cases[] = {
        {0, "5", "Btn_Add", -1, Lang_Text(340) + "5"},
        {1, " 0x05", "Btn_Add", -1, Lang_Text(340) + "0x05"},
        {0, "6", "Btn_Modify", 0, Lang_Text(340) + "6"},
        {0, "5", "Btn_Modify", 0, ""},  // the device keeps its own ID
        {0, "7", "Btn_Add", -1, ""},
    };
    // IDs are compared as numbers and across both kinds, so a secondary 0x05 clashes with a
    // primary 5. The message repeats the text as typed, without its leading blank.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ID.toStdString());
        Prompts.Errors.clear();
        // Selecting fills the panel from the device, so it must come before the case's own values
        // are entered.
        if (c.Selected >= 0)
            Select_Device(c.Selected);
        Child<QComboBox>(D.get(), "CB_ID_Type")->setCurrentIndex(c.ID_Type);
        Set("E_MBus_ID", c.ID);
        const qsizetype before = D->Devices_List().size();
        Click(c.Button);
        EXPECT_EQ(Prompts.Errors, c.Error.isEmpty() ? QStringList() : QStringList{c.Error});
        // Modify never changes the number of devices here, so the size is compared for Add only.
        if (c.Selected < 0) {
            EXPECT_EQ(D->Devices_List().size(), before + (c.Error.isEmpty() ? 1 : 0));
        }
    }
    EXPECT_EQ(D->Devices_List()[1].ID_MBus, "6");

    // No keeps the device.
    Select_Device(0);
    Prompts.Answers = {false};
    Click("Btn_Delete");
    EXPECT_EQ(Prompts.Questions, QStringList{Lang_Text(342)});
    EXPECT_EQ(D->Devices_List().size(), 3);
}

TEST_F(TFConf_BAC_MBus_Brisanti_Test, ATemplateMadeFromTheListIsOfferedAtOnce)
{
    Open(PT_BACnetIP_Slave_MBus_Master);
    Pick_Template("Heat.xml");
    Set("E_MBus_ID", "5");
    Click("Btn_Add");
    ASSERT_EQ(Grid("ACG1")->rowCount(), 1);
    auto* templates = Child<QComboBox>(D.get(), "CB_Sel_Template");
    ASSERT_EQ(templates->count(), 2);

    // The Template button's editor writes a new one into TEMPLATE.
    D->Show_Template_Editor = [this] { Dir.Write("TEMPLATE/Boiler.xml", Template_Of_Type(0)); };
    Click("LbButton1");
    ASSERT_EQ(templates->count(), 3);
    EXPECT_EQ(templates->currentText(), "Boiler.xml");
    EXPECT_TRUE(templates->isEnabled());
    EXPECT_EQ(Grid("ACG1")->rowCount(), 1);  // the list being edited stays
    EXPECT_EQ(Cell("ACG1", 0, 0), "Heat.xml");

    // Closed without a new one, the choice stays.
    Pick_Template("Controller.xml");
    // An editor that writes nothing. The folder is still read again, but the earlier choice must
    // survive it.
    D->Show_Template_Editor = [] {};
    Click("LbButton1");
    EXPECT_EQ(templates->currentText(), "Controller.xml");
    Set("E_MBus_ID", "6");
    Click("Btn_Add");
    ASSERT_EQ(Grid("ACG1")->rowCount(), 2);
    EXPECT_TRUE(Prompts.Errors.isEmpty()) << qPrintable(Prompts.Errors.join('\n'));
}

TEST_F(TFConf_BAC_MBus_Brisanti_Test, TooManyHeatingControllersAreRefusedAndNothingIsWritten)
{
    Open(PT_BACnetIP_Slave_MBus_Master);
    Pick_Template("Controller.xml");
    // Both controllers can be added without complaint; the limit of the chosen converter is
    // applied at OK.
    Click("Btn_Add");
    Set("E_MBus_ID", "2");
    Click("Btn_Add");
    Click("Btn_OK");
    EXPECT_EQ(Prompts.Errors, QStringList{"Error!! Too many Heating Controllers"});
    EXPECT_NE(D->result(), QDialog::Accepted);
    // The refusal comes before the list file is written, so no partial list is left on disk.
    EXPECT_FALSE(QFileInfo::exists(State().File(Project_File::M_Bus_Custom_BR)));
    // The next model takes three.
    Child<QComboBox>(D.get(), "CB_Select_Conv")->setCurrentIndex(1);
    Prompts.Errors.clear();
    Click("Btn_OK");
    EXPECT_TRUE(Prompts.Errors.isEmpty());
    EXPECT_TRUE(List_File().contains("<Index>1</Index>"));
}

TEST_F(TFConf_BAC_MBus_Brisanti_Test, TheBytesOf1002AreCountedAndWrittenIntoParGen)
{
    // The stored 900 is deliberately wrong for this list, so a 12 in the file can only come from
    // the dialog's own count. The automatic calculation is switched on by the 1 in the second
    // field.
    Dir.Write("p/ParGen.xml", "<Par_Gen>\n  <PROFINET_NB_OUT>900</PROFINET_NB_OUT>\n"
                              "  <PROFINET_AUTO_CALC_BYTE_USED>1</PROFINET_AUTO_CALC_BYTE_USED>\n</Par_Gen>\n"
                              "<!--SW_VERSION = 1.003-->\n");
    Open(PT_PROFINET_MBus_Master);
    EXPECT_EQ(D->windowTitle(), Lang_Text(1929));
    auto* bytes = Child<QLabel>(D.get(), "L_MBus_NumByte");
    EXPECT_FALSE(bytes->isHidden());
    EXPECT_EQ(bytes->text(), "Bytes Used : 0");
    Pick_Template("Heat.xml");
    Child<QCheckBox>(D.get(), "CB_NodeState")->setChecked(true);
    Child<QCheckBox>(D.get(), "CB_IdeNumber")->setChecked(true);
    Click("Btn_Add");
    EXPECT_EQ(bytes->text(), "Bytes Used : 12");
    Click("Btn_OK");
    EXPECT_TRUE(Prompts.Errors.isEmpty()) << qPrintable(Prompts.Errors.join('\n'));
    // Only the byte count changes. The other field, the layout and the version comment at the end
    // stay as they were.
    EXPECT_EQ(Dir.Read("p/ParGen.xml"), "<Par_Gen>\n  <PROFINET_NB_OUT>12</PROFINET_NB_OUT>\n"
                                        "  <PROFINET_AUTO_CALC_BYTE_USED>1</PROFINET_AUTO_CALC_BYTE_USED>\n"
                                        "</Par_Gen>\n<!--SW_VERSION = 1.003-->\n");
}

TEST_F(TFConf_BAC_MBus_Brisanti_Test, TextsFollowTheLanguageAndTheProductType)
{
    Open(PT_ModbusTCP_Slave_MBus_Master);
    EXPECT_EQ(D->windowTitle(), Lang_Text(1155));
    EXPECT_EQ(Child<QComboBox>(D.get(), "CB_Select_Conv")->itemText(4), "GW94235-IP-B2-50-100");
    auto* bytes = Child<QLabel>(D.get(), "L_MBus_NumByte");
    EXPECT_FALSE(bytes->isHidden());
    Pick_Template("Heat.xml");
    Child<QCheckBox>(D.get(), "CB_NodeState")->setChecked(true);
    Click("Btn_Add");
    EXPECT_EQ(bytes->text(), "Bytes Used : 0");  // only 1002 counts

    // The texts are changed in the shared table, and the open dialog takes them over when Set_Lang
    // is called.
    Lang_Texts()[1210] = "Aggiungi";
    Lang_Texts()[1190] = "Posizione";
    Lang_Texts()[1199] = "Posizione nel frame";
    D->Set_Lang();
    EXPECT_EQ(Child<QPushButton>(D.get(), "Btn_Add")->text(), "Aggiungi");
    // The column heading uses the short text and the tooltip the long one.
    EXPECT_EQ(Grid("ACG2")->horizontalHeaderItem(3)->text(), "Posizione");
    EXPECT_EQ(Grid("ACG2")->horizontalHeaderItem(3)->toolTip(), "Posizione nel frame");
    EXPECT_TRUE(Grid("ACG2")->isColumnHidden(1));
    // The text table outlives this dialog, so the defaults are restored before anything else reads
    // it.
    Load_Default_Texts();

    Open(PT_BACnetIP_Slave_MBus_Master);
    EXPECT_TRUE(Child<QLabel>(D.get(), "L_MBus_NumByte")->isHidden());
}

}  // namespace
