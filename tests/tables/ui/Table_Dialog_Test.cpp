/*
 * Works the table dialogs as a user would, with clicks and key strokes, and reads the results from
 * the edited tables, the recorded prompts and the saved files. The fixture resets the program
 * state for a type and directs the project files to a temporary folder; a test that needs another
 * type calls Use again, and adds further paths after it, before it makes its dialog. Edited tables
 * count rows from 1 and grid models from 0, so grid row 2 is table row 3, while columns share one
 * numbering. Answers to questions are scripted ahead of the click that asks.
 */
#include "shell/Lang_Texts.h"
#include "shell/Program_State.h"
#include "shell/ui/Screen_Fit.h"
#include "support/Child.h"
#include "support/Done.h"
#include "support/Partial_Read.h"
#include "support/Screenshot.h"
#include "support/Scripted_Prompts.h"
#include "support/Temp_Folder.h"
#include "tables/ui/Grid_Rows.h"
#include "tables/ui/TFBACnetSetAccess.h"
#include "tables/ui/TFBACnetSetAccess_ModSlave.h"
#include "tables/ui/TFBACnet_BDT.h"
#include "tables/ui/TFDMXDefVal.h"
#include "tables/ui/TFReceiveNMEA.h"
#include "tables/ui/TFSNMPManagerAccess.h"
#include "tables/ui/TFSetAccess.h"
#include "tables/ui/TFSetAccessTCP.h"
#include "tables/ui/TFSet_PDO_Access.h"
#include "tables/ui/TFTransmitNMEA.h"
#include "tables/ui/Table_Grid_Model.h"

#include <QHeaderView>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class Table_Dialog_Test : public ::testing::Test {
protected:
    Temp_Folder Dir;
    Scripted_Prompts Prompts;

    // Resets the whole state first, so a path set before this call has to be set again after it.
    // Both BACnet entries name the same BACnet.xml, which lets one generated file serve either
    // BACnet dialog.
    void Use(int type)
    {
        Reset_State(type);
        Load_Default_Texts();
        State().Set_File(Project_File::ParGen, Dir.Path("ParGen.xml"));
        State().Set_File(Project_File::BACnet_SetAccess, Dir.Path("BACnet.xml"));
        State().Set_File(Project_File::BACnet_SetAccess_ModSlave, Dir.Path("BACnet.xml"));
        State().Set_File(Project_File::BACnet_BDT, Dir.Path("BACnet_BDT.xml"));
        State().Set_File(Project_File::ModbusM_SetAccess, Dir.Path("ModbusM.xml"));
    }
    void SetUp() override { Use(0); }

    static void Click(QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
    // Types into a cell key by key, to whichever widget has the focus, then Enter.
    static void Type_In(Table_Grid_View* grid, int row, int col, const QString& keys)
    {
        // The grid has the focus for the first key, which opens the cell's editor; the later keys
        // belong to that editor. That is why the focus widget is looked up again for each key. The
        // row is given as the edited tables count it, from 1, and a key must be a Latin-1
        // character.
        grid->setFocus();
        grid->setCurrentIndex(grid->model()->index(row - 1, col));
        for (QChar k : keys)
            QTest::keyClick(QApplication::focusWidget(), k.toLatin1());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCoreApplication::processEvents();  // the delegate commits through the event loop
    }
    static void Shown_Active(QDialog& d)
    {
        // A failed ASSERT leaves only this helper, not the calling test, which then runs on with
        // the failure recorded.
        d.show();
        d.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    }
    static void Press_Enter(QWidget* w) { QTest::keyClick(w, Qt::Key_Return); }
};

QByteArray BACnet_File(int rows)
{
    // Positions start again at 0 after 1399, so a file of 2000 rows repeats them: row 1401 has
    // position 0 like row 1. The mnemonics carry the running number and stay distinct, and the
    // table's rules accept such a file, as the full table test shows.
    QByteArray read;
    for (int i = 0; i < rows; ++i)
        read += QByteArray(R"(<row Data_Type="Analog Value" Eng_Unit="95" Position=")") + QByteArray::number(i % 1400) +
                R"(" Bit="" Length="4" Swap="N" Mnemonic="Object )" + QByteArray::number(i) + "\"/>\n";
    return "<BACnet_to_Modbus><BACnet_in_Read>\n" + read + "</BACnet_in_Read><BACnet_in_Write/></BACnet_to_Modbus>\n";
}

}  // namespace

// In a QDialog, Enter normally clicks the default button. The key is sent once to the grid and
// once to the dialog itself, because either way could end in a save; the missing file shows that
// neither did.
TEST_F(Table_Dialog_Test, Enter_Never_Presses_OK)
{
    TFBACnetSetAccess d;
    d.show();
    Table_Grid_View* grid = d.Grid(0);
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(0, 1));
    Press_Enter(grid);
    Press_Enter(&d);
    EXPECT_TRUE(d.isVisible());
    EXPECT_FALSE(QFile::exists(State().File(Project_File::BACnet_SetAccess)));
    EXPECT_EQ(grid->currentIndex().column(), 1);  // this grid does not move on Enter
}

TEST_F(Table_Dialog_Test, Enter_Moves_On_In_The_BDT_When_The_Option_Says_So)
{
    // The option is looked up when the key is pressed, not when the dialog is made: turning it off
    // further down changes what Enter does in the same open dialog.
    State().Opt_Jump_Field_Tables = 1;
    TFBACnet_BDT d;
    d.show();
    Table_Grid_View* grid = d.Grid(0);
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(0, 4));
    Press_Enter(grid);
    EXPECT_EQ(grid->currentIndex().row(), 0);
    EXPECT_EQ(grid->currentIndex().column(), 5);
    // Row 9, column 5 is the last cell of the ten row table. Enter goes round from there to row 0,
    // column 1, passing over column 0, which belongs to the row number.
    grid->setCurrentIndex(grid->model()->index(9, 5));
    Press_Enter(grid);
    EXPECT_EQ(grid->currentIndex().row(), 0);
    EXPECT_EQ(grid->currentIndex().column(), 1);
    EXPECT_TRUE(d.isVisible());

    State().Opt_Jump_Field_Tables = 0;
    Press_Enter(grid);
    EXPECT_EQ(grid->currentIndex().column(), 1);
}

// These two dialogs have no common parent, so each has its own copied row. The second one has
// nothing to paste and reports text 1043, and its row 3 stays empty.
TEST_F(Table_Dialog_Test, Copy_And_Paste_Within_A_Dialog_Only)
{
    TFBACnet_BDT first;
    TFBACnet_BDT second;
    first.show();
    second.show();
    first.Edited().Rows.Set_Cell(1, BACnet_BDT::IP_Address, "10.0.0.1");
    first.Grid(0)->setCurrentIndex(first.Grid(0)->model()->index(0, 2));
    Click(Child<QPushButton>(&first, "Btn_CopyRow"));

    second.Grid(0)->setCurrentIndex(second.Grid(0)->model()->index(2, 2));
    Click(Child<QPushButton>(&second, "Btn_PasteRow"));
    EXPECT_EQ(Prompts.Errors, QStringList{Lang_Text(1043)});
    EXPECT_EQ(second.Edited().Rows.Cell(3, BACnet_BDT::IP_Address), "");

    first.Grid(0)->setCurrentIndex(first.Grid(0)->model()->index(2, 2));
    Click(Child<QPushButton>(&first, "Btn_PasteRow"));
    EXPECT_EQ(first.Edited().Rows.Cell(3, BACnet_BDT::IP_Address), "10.0.0.1");
    // The grid is checked besides the table, since a paste has to reach the view as well as the
    // data.
    EXPECT_EQ(first.Grid(0)->model()->index(2, 2).data().toString(), "10.0.0.1");

    // Reopening forgets the copy.
    first.hide();
    first.show();
    Prompts.Errors.clear();
    Click(Child<QPushButton>(&first, "Btn_PasteRow"));
    EXPECT_EQ(Prompts.Errors, QStringList{Lang_Text(1043)});
}

TEST_F(Table_Dialog_Test, The_Dialogs_Of_One_Window_Paste_The_Row_Copied_Last_In_Any_Of_Them)
{
    QWidget window;
    TFBACnet_BDT first(&window);
    TFBACnet_BDT second(&window);
    first.show();
    second.show();
    first.Edited().Rows.Set_Cell(1, BACnet_BDT::IP_Address, "10.0.0.1");
    second.Edited().Rows.Set_Cell(1, BACnet_BDT::IP_Address, "10.0.0.2");
    first.Grid(0)->setCurrentIndex(first.Grid(0)->model()->index(0, 2));
    Click(Child<QPushButton>(&first, "Btn_CopyRow"));
    second.Grid(0)->setCurrentIndex(second.Grid(0)->model()->index(0, 2));
    Click(Child<QPushButton>(&second, "Btn_CopyRow"));

    first.Grid(0)->setCurrentIndex(first.Grid(0)->model()->index(2, 2));
    Click(Child<QPushButton>(&first, "Btn_PasteRow"));
    EXPECT_EQ(first.Edited().Rows.Cell(3, BACnet_BDT::IP_Address), "10.0.0.2");
    EXPECT_TRUE(Prompts.Errors.isEmpty()) << qPrintable(Prompts.Errors.join('\n'));
}

TEST_F(Table_Dialog_Test, Delete_Asks_With_The_Row_Number_And_Insert_Does_Not)
{
    TFSetAccess d;
    d.show();
    // A reference to the dialog's own table, so it shows what the buttons change without being
    // fetched again.
    Modbus_Requests& m = d.Edited();
    m.Read.Set_Cell(1, 1, "1");
    m.Read.Set_Cell(2, 1, "2");
    d.Grid(0)->setCurrentIndex(d.Grid(0)->model()->index(0, 1));
    // Answers are used up in order: the first click on delete gets No and leaves row 1 alone, the
    // second gets Yes and moves the \"2\" up from row 2 to row 1.
    Prompts.Answers = {false, true};
    Click(Child<QPushButton>(&d, "Btn_DelRow"));
    EXPECT_EQ(m.Read.Cell(1, 1), "1");
    Click(Child<QPushButton>(&d, "Btn_DelRow"));
    EXPECT_EQ(Prompts.Questions, QStringList(2, "Are you sure to delete the Row number 1"));
    EXPECT_EQ(m.Read.Cell(1, 1), "2");
    // The blank row goes in at the current row and pushes the \"2\" back down to row 2. The number
    // of questions stays at 2, so nothing was asked.
    Click(Child<QPushButton>(&d, "Btn_InsRow"));
    EXPECT_EQ(m.Read.Cell(1, 1), "");
    EXPECT_EQ(m.Read.Cell(2, 1), "2");
    EXPECT_EQ(Prompts.Questions.size(), 2);
}

TEST_F(Table_Dialog_Test, The_Insert_And_Delete_Keys_Do_What_The_Row_Buttons_Do)
{
    TFSetAccess d;
    d.show();
    // Sets the active window directly, because the grid can hold the keyboard focus only inside an
    // active window.
    QApplication::setActiveWindow(&d);
    Modbus_Requests& m = d.Edited();
    m.Read.Set_Cell(1, 1, "1");
    m.Read.Set_Cell(2, 1, "2");
    Table_Grid_View* grid = d.Grid(0);
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(1, 1));
    // Grid row 1 is table row 2: the blank row takes its place, the \"2\" moves to row 3, and the
    // current cell stays where it was, now on the blank row.
    QTest::keyClick(grid, Qt::Key_Insert);
    EXPECT_EQ(m.Read.Cell(2, 1), "");
    EXPECT_EQ(m.Read.Cell(3, 1), "2");
    EXPECT_EQ(grid->currentIndex().row(), 1);
    EXPECT_TRUE(Prompts.Questions.isEmpty());

    // Delete asks as the button does; No keeps the row.
    Prompts.Answers = {false, true};
    QTest::keyClick(grid, Qt::Key_Delete);
    EXPECT_EQ(m.Read.Cell(3, 1), "2");
    // The Del key of the number pad arrives with this modifier and has to work like the plain one.
    // This time the answer is Yes: the blank row 2 goes and the \"2\" moves back up from row 3.
    QTest::keyClick(grid, Qt::Key_Delete, Qt::KeypadModifier);
    EXPECT_EQ(Prompts.Questions, QStringList(2, "Are you sure to delete the Row number 2"));
    EXPECT_EQ(m.Read.Cell(2, 1), "2");
    EXPECT_TRUE(d.isVisible());

    // Delete in an open editor edits the text, not the table.
    grid->setCurrentIndex(grid->model()->index(0, 1));
    // With an editor open the focus is in the editor and not in the grid. The assertion below
    // makes sure of it, since the two keys sent to the grid would prove something else.
    grid->edit(grid->currentIndex());
    auto* editor = QApplication::focusWidget();
    ASSERT_NE(editor, grid);
    QTest::keyClick(editor, Qt::Key_Home);
    QTest::keyClick(editor, Qt::Key_Delete);
    EXPECT_EQ(Prompts.Questions.size(), 2);

    // A dialog without row buttons leaves both keys alone.
    TFBACnetSetAccess_ModSlave objects;  // has them
    // The grid has these two handlers as members, and an unset one means that the key does nothing
    // to the rows. The DMX dialog leaves both unset.
    EXPECT_TRUE(objects.Grid(0)->On_Insert_Key);
    Use(18);
    State().Set_File(Project_File::DMX_Default_Values, Dir.Path("DMX.xml"));
    TFDMXDefVal dmx;
    EXPECT_FALSE(dmx.Grid(0)->On_Insert_Key);
    EXPECT_FALSE(dmx.Grid(0)->On_Delete_Key);
}

TEST_F(Table_Dialog_Test, A_Failing_Rule_Makes_Its_Cell_Current)
{
    TFBACnetSetAccess d;
    d.show();
    QApplication::setActiveWindow(&d);
    BACnet_Access& a = d.Edited();
    // Every row is valid at first, with positions four apart: row 35 gets 4 * 34 = 136, the value
    // put back further down. Forty rows also place row 35 well down the grid, so that making it
    // current has to scroll.
    for (int r = 1; r <= 40; ++r) {
        a.Write.Set_Cell(r, BACnet_Access::Data_Type, "Analog Output");
        a.Write.Set_Cell(r, a.Mnemonic_Column(), "AO_" + QString::number(r));
        a.Write.Set_Cell(r, BACnet_Access::Eng_Unit, "95");
        a.Write.Set_Cell(r, BACnet_Access::Position, QString::number(4 * (r - 1)));
        a.Write.Set_Cell(r, BACnet_Access::Length, "0");  // the only length this type takes here
    }
    a.Write.Set_Cell(35, BACnet_Access::Position, "99999");
    // The first sheet is in front while the bad cell is on the second, so the failing rule must
    // also change the sheet.
    ASSERT_EQ(d.Active_Table(), 0);
    Click(Child<QPushButton>(&d, "Btn_OK"));
    ASSERT_EQ(Prompts.Errors.size(), 1);
    EXPECT_TRUE(Prompts.Errors[0].contains("row 35")) << Prompts.Errors[0].toStdString();
    EXPECT_EQ(d.Active_Table(), 1);  // the sheet of the failing row
    Table_Grid_View* grid = d.Grid(1);
    EXPECT_EQ(grid->currentIndex().row(), 34);
    EXPECT_EQ(grid->currentIndex().column(), int(BACnet_Access::Position));
    // Being current is not enough: the cell must also have been scrolled to where the user sees
    // it.
    EXPECT_TRUE(grid->viewport()->rect().intersects(grid->visualRect(grid->currentIndex())));
    EXPECT_TRUE(grid->hasFocus());

    // A file that cannot be written names no cell: the grid stays where it is.
    a.Write.Set_Cell(35, BACnet_Access::Position, "136");
    grid->setCurrentIndex(grid->model()->index(2, 1));
    // All rules pass now, so the click gets as far as saving, and that fails because a file cannot
    // be written over a folder of the same name.
    QDir().mkpath(State().File(Project_File::BACnet_SetAccess));  // a folder in the file's place
    Click(Child<QPushButton>(&d, "Btn_OK"));
    ASSERT_EQ(Prompts.Errors.size(), 2);
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(grid->currentIndex().row(), 2);
}

TEST_F(Table_Dialog_Test, Cells_Of_Each_Kind_Through_The_View)
{
    Use(2);
    TFBACnetSetAccess_ModSlave d;
    d.show();
    BACnet_Access& a = d.Edited();
    QAbstractItemModel* write = d.Grid(1)->model();
    // The column is hidden for this type, but the model still holds it. That is why the check box
    // part below can set Swap through the model.
    EXPECT_TRUE(d.Grid(1)->isColumnHidden(BACnet_Access::Swap));
    // Length cannot be typed in this grid, since the choice of a type fills it in, as the first
    // edit below shows.
    EXPECT_FALSE(write->flags(write->index(0, BACnet_Access::Length)) & Qt::ItemIsEditable);
    EXPECT_EQ(write->headerData(0, Qt::Horizontal).toString(), "N");
    EXPECT_EQ(write->headerData(BACnet_Access::Swap, Qt::Horizontal).toString(), "Swap");

    // A pick in the write grid's type column fills Length.
    write->setData(write->index(0, BACnet_Access::Data_Type), "Large Analog Value", Qt::EditRole);
    EXPECT_EQ(a.Write.Cell(1, BACnet_Access::Length), "8");
    // Check boxes store Y and N.
    write->setData(write->index(0, BACnet_Access::Swap), Qt::Checked, Qt::CheckStateRole);
    EXPECT_EQ(a.Write.Cell(1, BACnet_Access::Swap), "Y");
    write->setData(write->index(0, BACnet_Access::Swap), Qt::Unchecked, Qt::CheckStateRole);
    EXPECT_EQ(a.Write.Cell(1, BACnet_Access::Swap), "N");

    // Double click on the unit cell opens the picker, elsewhere it does not.
    QStringList asked;
    // Takes the place of the unit picker. It is handed the text of the cell, may replace it, and
    // returns true to accept; the code left in the argument then goes into the cell, here 62 in
    // place of abc.
    d.Pick_Unit = [&](QString& code) {
        asked.append(code);
        code = "62";
        return true;
    };
    a.Write.Set_Cell(1, BACnet_Access::Eng_Unit, "abc");
    Table_Grid_View* grid = d.Grid(1);
    // The write grid is on the second sheet. It has to be in front and laid out before the cell
    // rectangles below can be used for mouse positions, hence the short wait.
    Child<QTabWidget>(&d, "PageControl1")->setCurrentIndex(1);
    QTest::qWait(20);
    const QRect unit = grid->visualRect(grid->model()->index(0, BACnet_Access::Eng_Unit));
    // A plain click comes first, and the list of calls still holds one entry after both, so only
    // the double click opens the picker.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, unit.center());
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, unit.center());
    EXPECT_EQ(asked, QStringList{"abc"});
    EXPECT_EQ(a.Write.Cell(1, BACnet_Access::Eng_Unit), "62");
    const QRect mnemonic = grid->visualRect(grid->model()->index(0, BACnet_Access::Mnemonic_Other));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, mnemonic.center());
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, mnemonic.center());
    EXPECT_EQ(asked.size(), 1);
}

TEST_F(Table_Dialog_Test, OK_Saves_And_Closes_Only_When_Every_Rule_Passes)
{
    TFBACnetSetAccess d;
    d.show();
    // Only the type is filled in, so several fields are still missing, yet one error is expected:
    // the check stops at the first rule that fails, here the unit.
    d.Edited().Read.Set_Cell(1, BACnet_Access::Data_Type, "Analog Input");
    Click(Child<QPushButton>(&d, "Btn_OK"));
    EXPECT_EQ(Prompts.Errors, QStringList{"Error row 1!! [BACnet in Read] Eng. Unit must be between 0 and 65535"});
    EXPECT_TRUE(d.isVisible());
    EXPECT_FALSE(QFile::exists(State().File(Project_File::BACnet_SetAccess)));
    d.Edited().Read.Set_Cell(1, BACnet_Access::Eng_Unit, "95");
    d.Edited().Read.Set_Cell(1, BACnet_Access::Position, "0");
    d.Edited().Read.Set_Cell(1, BACnet_Access::Length, "4");
    d.Edited().Read.Set_Cell(1, BACnet_Access::Mnemonic_Master, "Temp");
    Click(Child<QPushButton>(&d, "Btn_OK"));
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_TRUE(QFile::exists(State().File(Project_File::BACnet_SetAccess)));

    // Cancel after edits, then reopening, shows the file again.
    d.show();
    d.Edited().Read.Set_Cell(1, BACnet_Access::Mnemonic_Master, "edited");
    Click(Child<QPushButton>(&d, "Btn_Cancel"));
    d.show();
    EXPECT_EQ(d.Edited().Read.Cell(1, BACnet_Access::Mnemonic_Master), "Temp");
    EXPECT_EQ(d.Edited().Read.Cell(1, BACnet_Access::Eng_Unit), "95");
}

// The notice of names the device would hold as one comes once the file is saved.
TEST_F(Table_Dialog_Test, OK_Tells_Names_The_Device_Would_Hold_As_One_After_Saving)
{
    TFBACnetSetAccess d;
    d.show();
    // Both names are alike in their first 16 characters, \"Chiller_Supply_T\", and differ only in
    // the 21st. That is allowed, so OK saves and then gives a notice, not an error. Positions 4
    // and 8 with length 4 keep the two rows from overlapping.
    for (int r : {1, 2})
        for (const auto& [col, text] : {std::pair{int(BACnet_Access::Data_Type), QString("Analog Input")},
                                        {BACnet_Access::Eng_Unit, "95"},
                                        {BACnet_Access::Position, QString::number(4 * r)},
                                        {BACnet_Access::Length, "4"},
                                        {BACnet_Access::Mnemonic_Master, "Chiller_Supply_Temp_" + QString::number(r)}})
            d.Edited().Read.Set_Cell(r, col, text);
    Click(Child<QPushButton>(&d, "Btn_OK"));
    EXPECT_TRUE(Prompts.Errors.isEmpty()) << qPrintable(Prompts.Errors.join('\n'));
    ASSERT_EQ(Prompts.Informations.size(), 1);
    EXPECT_TRUE(Prompts.Informations[0].endsWith("Read row 1, Read row 2: \"Chiller_Supply_T\""))
        << qPrintable(Prompts.Informations[0]);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    // The shortening concerns only the notice: the file keeps the whole name.
    EXPECT_TRUE(Dir.Read("BACnet.xml").contains("Chiller_Supply_Temp_2"));
}

TEST_F(Table_Dialog_Test, OK_Asks_Before_Replacing_A_File_It_Could_Not_Read_Whole)
{
    QByteArray rows;
    // One row more than the table holds. Loading takes ten, reports an error and marks the read as
    // incomplete, and that is what makes OK ask later on.
    for (int i = 0; i < 11; ++i)
        rows += R"(<row Enable="Y" IP_Address="10.0.0.1" SubNet_Mask="255.255.255.0" Port="47808" Mnemonic="m"/>)";
    Dir.Write("BACnet_BDT.xml", "<BACnet_BDT>" + rows + "</BACnet_BDT>");
    // The bytes before any save, to show that the answer No leaves the file exactly as it was.
    const QByteArray eleven = Dir.Read("BACnet_BDT.xml");
    TFBACnet_BDT d;
    d.show();
    ASSERT_EQ(Prompts.Errors.size(), 1);  // the load stopped after row 10
    EXPECT_TRUE(Prompts.Errors[0].contains("BACnet_BDT.xml")) << Prompts.Errors[0].toStdString();

    Prompts.Answers = {false};
    Click(Child<QPushButton>(&d, "Btn_OK"));
    ASSERT_EQ(Prompts.Questions.size(), 1);
    EXPECT_TRUE(Asks_Over_Partial_Read(Prompts.Questions[0], Prompts.Errors[0]));
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(Dir.Read("BACnet_BDT.xml"), eleven);

    // Yes writes the ten rows that were read, so the eleventh is lost from the file. This is the
    // loss the question is there for.
    Prompts.Answers = {true};
    Click(Child<QPushButton>(&d, "Btn_OK"));
    EXPECT_EQ(Prompts.Questions.size(), 2);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(Dir.Read("BACnet_BDT.xml").count("<row"), 10);

    // Read whole now: OK asks nothing.
    d.show();
    Click(Child<QPushButton>(&d, "Btn_OK"));
    EXPECT_EQ(Prompts.Questions.size(), 2);
    EXPECT_FALSE(d.isVisible());
}

TEST_F(Table_Dialog_Test, A_2000_Row_File_Opens_Without_A_Widget_Per_Cell)
{
    Use(9);
    Dir.Write("BACnet.xml", BACnet_File(2000));
    TFBACnetSetAccess_ModSlave d;
    // Taken before the rows are loaded and shown. Showing may add a few widgets, so a margin of 20
    // is allowed, far below the 2000 that even one widget per row would bring.
    const qsizetype before = d.findChildren<QWidget*>().size();
    d.show();
    QTest::qWait(10);
    EXPECT_EQ(d.Edited().Read.Rows_In_Use(), 2000);
    EXPECT_LT(d.findChildren<QWidget*>().size(), before + 20);
    EXPECT_LT(d.findChildren<QWidget*>().size(), 200);
}

// The timings of this table are in benchmarks/; here only that it goes through whole.
TEST_F(Table_Dialog_Test, A_Full_2000_Row_Table_Passes_And_Is_Saved_Whole)
{
    Use(9);
    Dir.Write("BACnet.xml", BACnet_File(2000));
    // Uses the editor without a dialog, in the order a dialog needs as well: bind it to the
    // project, open the file, check the rules, save. Check returns something that counts as false
    // when no rule fails.
    BACnet_Access e(BACnet_Access::Other_Models);
    e.Use_Project(State());
    ASSERT_TRUE(Open_Table_Editor(e).Complete);
    EXPECT_EQ(e.Read.Rows_In_Use(), 2000);
    EXPECT_FALSE(e.Check());
    QString error;
    ASSERT_TRUE(Done(e.Save()));
    EXPECT_EQ(Dir.Read("BACnet.xml").count("<row "), 2000);
}

TEST_F(Table_Dialog_Test, Editors_Are_Made_On_Demand_Over_Shared_Lists)
{
    TFSetAccess d;
    d.show();
    Table_Grid_View* grid = d.Grid(0);
    const int position = d.Edited().Read.Column_Of("Position");
    const QModelIndex a = grid->model()->index(0, position);
    const QModelIndex b = grid->model()->index(1999, position);
    // No cell has a widget until its editor is opened. Rows 0 and 1999 are then opened together to
    // compare their lists.
    EXPECT_EQ(grid->indexWidget(a), nullptr);
    grid->openPersistentEditor(a);
    grid->openPersistentEditor(b);
    auto* box_a = qobject_cast<QComboBox*>(grid->indexWidget(a));
    auto* box_b = qobject_cast<QComboBox*>(grid->indexWidget(b));
    ASSERT_NE(box_a, nullptr);
    ASSERT_NE(box_b, nullptr);
    // Both boxes show the same model object, so the 1439 entries exist once however many editors
    // are open.
    EXPECT_EQ(box_a->model(), box_b->model());
    EXPECT_EQ(box_a->count(), 1439);
    EXPECT_TRUE(box_a->isEditable());  // a number is typed whole
    box_a->setCurrentIndex(1438);
    // Qt sends activated only for a choice made by the user, not for setCurrentIndex, so the test
    // sends it itself. The cell has the value while the editor is still open: the choice is stored
    // at once and does not wait for the close.
    emit box_a->activated(1438);
    EXPECT_EQ(d.Edited().Read.Cell(1, position), "1438");
    grid->closePersistentEditor(a);
    grid->closePersistentEditor(b);
}

TEST_F(Table_Dialog_Test, Enter_In_An_Open_Editor_Commits_And_Keeps_The_Dialog_Open)
{
    TFBACnet_BDT d;
    d.show();
    d.activateWindow();
    Table_Grid_View* grid = d.Grid(0);
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(0, BACnet_BDT::IP_Address));
    grid->edit(grid->currentIndex());
    QWidget* editor = grid->indexWidget(grid->currentIndex());
    ASSERT_NE(editor, nullptr);
    // Twenty characters are typed and the first fifteen stay: \"10.0.0.\" takes seven, and eight
    // digits follow. Only the length is limited here; the cell takes the text although it is no
    // valid address.
    QTest::keyClicks(editor, "10.0.0.1234567890123");  // the column holds 15 characters
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();  // the delegate commits through the event loop
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.Edited().Rows.Cell(1, BACnet_BDT::IP_Address), "10.0.0.12345678");
    EXPECT_FALSE(QFile::exists(State().File(Project_File::BACnet_BDT)));
}

TEST_F(Table_Dialog_Test, A_Double_Click_On_A_Header_Fits_The_Column_When_The_Option_Says_So)
{
    TFBACnet_BDT d;
    d.show();
    Table_Grid_View* grid = d.Grid(0);
    // Eighty wide letters need far more room than the column has at first. The table is changed
    // behind the model's back, so the Refresh that follows is needed for the grid to learn of it.
    d.Edited().Rows.Set_Cell(1, BACnet_BDT::Mnemonic, QString(80, 'W'));
    d.Grid_Model(0)->Refresh();
    const int width = grid->columnWidth(BACnet_BDT::Mnemonic);
    emit grid->horizontalHeader()->sectionDoubleClicked(BACnet_BDT::Mnemonic);
    EXPECT_EQ(grid->columnWidth(BACnet_BDT::Mnemonic), width);  // option off

    State().Opt_Double_Click_Auto_Size = 1;
    // The second argument is a row, and 1 stands for a data cell. The call changes nothing even
    // with the option on, because only a double click on the header fits the column.
    Grid_Auto_Size_Col(grid, 1, BACnet_BDT::Mnemonic);  // a data cell
    EXPECT_EQ(grid->columnWidth(BACnet_BDT::Mnemonic), width);
    emit grid->horizontalHeader()->sectionDoubleClicked(BACnet_BDT::Mnemonic);
    EXPECT_GT(grid->columnWidth(BACnet_BDT::Mnemonic), width);
}

TEST_F(Table_Dialog_Test, Row_Numbers_Stay_In_View_When_The_Grid_Scrolls_Sideways)
{
    TFSetAccess d;
    d.show();
    d.resize(500, d.height());  // made narrower than its columns
    QCoreApplication::processEvents();
    Table_Grid_View* grid = d.Grid(0);
    const int last = grid->model()->columnCount() - 1;
    grid->scrollTo(grid->model()->index(0, last));
    // Without real scrolling the checks below would pass for nothing, so the test stops here if
    // the grid did not move.
    ASSERT_GT(grid->horizontalScrollBar()->value(), 0);
    // The numbers stand left of the scrolling cells, in a column of their own.
    const QHeaderView* numbers = grid->verticalHeader();
    EXPECT_TRUE(numbers->isVisible());
    EXPECT_GE(numbers->width(), 40);
    EXPECT_LE(numbers->geometry().right(), grid->viewport()->geometry().left());
    EXPECT_EQ(grid->model()->headerData(0, Qt::Vertical).toString(), "1");
    EXPECT_EQ(numbers->sectionViewportPosition(0), 0);
    EXPECT_FALSE(grid->columnViewportPosition(0) >= 0 && !grid->isColumnHidden(0));  // no second number column
}

TEST_F(Table_Dialog_Test, Reopening_Starts_At_The_First_Data_Cell_Scrolled_Home)
{
    TFSetAccess d;
    d.show();
    // Both grids are sent to their far corner, though only one sheet is in front: reopening has to
    // reset the hidden sheet too.
    for (Table_Grid_View* grid : {d.Grid(0), d.Grid(1)}) {
        const QModelIndex far = grid->model()->index(1999, grid->model()->columnCount() - 1);
        grid->setCurrentIndex(far);
        grid->scrollTo(far);
    }
    d.hide();
    d.show();
    for (Table_Grid_View* grid : {d.Grid(0), d.Grid(1)}) {
        // The first data cell is in column 1, since column 0 is kept for the row number.
        EXPECT_EQ(grid->currentIndex(), grid->model()->index(0, 1));
        EXPECT_EQ(grid->horizontalScrollBar()->value(), 0);
        EXPECT_EQ(grid->verticalScrollBar()->value(), 0);
    }
}

TEST_F(Table_Dialog_Test, Ctrl_Home_Then_Typing_Fills_The_First_Data_Cell)
{
    TFSetAccess d;
    d.show();
    d.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    Table_Grid_View* grid = d.Grid(0);
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(5, 3));
    // The current cell must end up in column 1 and not in the hidden column 0, or the digits typed
    // next would miss the first data cell.
    QTest::keyClick(grid, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(grid->currentIndex(), grid->model()->index(0, 1));
    for (char key : {'1', '7'})  // key by key to whichever widget has the focus, as a user types
        QTest::keyClick(QApplication::focusWidget(), key);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(d.Requests().Read.Cell(1, 1), "17");
}

TEST_F(Table_Dialog_Test, Initial_Column_Widths_Show_Every_Header_Or_Scroll_To_Whole_Last_Columns)
{
    // in_view: the dialog's width holds every column of that table at once.
    const auto check = [](Table_Dialog& d, const QList<bool>& in_view) {
        // The list has one value per table, in the order of the editor's tables. For each table
        // the headers are measured first, then the view, then the far end of the scroll bar, and
        // last the effect of an inserted row.
        for (int t = 0; t < d.Editor().Tables().size(); ++t) {
            SCOPED_TRACE(d.objectName().toStdString() + " table " + std::to_string(t));
            Table_Grid_View* grid = d.Grid(t);
            // Dialogs with a single table may have no tab control. Where there is one, the sheet
            // is brought to the front so that its grid gets a real layout before it is measured.
            if (auto* sheets = d.findChild<QTabWidget*>("PageControl1"))
                sheets->setCurrentIndex(t);
            QCoreApplication::processEvents();
            const QHeaderView* header = grid->horizontalHeader();
            // Ends as the last column that is not hidden. Later checks use it, because a hidden
            // column at the end has no place in the view.
            int last = -1;
            for (int c = 1; c < grid->model()->columnCount(); ++c) {
                if (grid->isColumnHidden(c))
                    continue;
                last = c;
                const QString text = grid->model()->headerData(c, Qt::Horizontal).toString();
                EXPECT_LE(header->fontMetrics().horizontalAdvance(text) + 8, grid->columnWidth(c))
                    << text.toStdString();
            }
            ASSERT_GT(last, 0);
            Save_Screenshot(d, d.objectName() + QString::number(t));
            // In view, unless the screen is too narrow for the columns (the
            // test's screen may be).
            const int beside = d.frameGeometry().width() - grid->viewport()->width();
            if (in_view.value(t) && grid->horizontalHeader()->length() + beside <= Available_Area(&d).width()) {
                EXPECT_EQ(grid->horizontalScrollBar()->maximum(), 0);
                EXPECT_LE(grid->columnViewportPosition(last) + grid->columnWidth(last), grid->viewport()->width());
            }
            grid->horizontalScrollBar()->setValue(grid->horizontalScrollBar()->maximum());
            QCoreApplication::processEvents();
            // With the scroll bar at its end the last column has to be whole: its left edge not
            // cut off, its right edge within the view.
            const int left = grid->columnViewportPosition(last);
            EXPECT_GE(left, 0);
            EXPECT_LE(left + grid->columnWidth(last), grid->viewport()->width());
            // A row inserted keeps the widths, and the hidden columns hidden.
            const int width = grid->columnWidth(last);
            // Inserting a row refreshes the grid, and that must neither fit the columns again nor
            // bring hidden ones back. Column 0 is hidden in every table, the others as their
            // column settings say.
            QTest::mouseClick(d.findChild<QPushButton*>("Btn_InsRow"), Qt::LeftButton);
            EXPECT_EQ(grid->columnWidth(last), width);
            for (int c = 0; c < grid->model()->columnCount(); ++c)
                EXPECT_EQ(grid->isColumnHidden(c), c == 0 || d.Editor().Tables()[t]->Column(c).Hidden) << c;
        }
    };
    TFBACnetSetAccess modbus_master;
    modbus_master.show();
    check(modbus_master, {true, true});
    Use(6);  // the 804 pixel dialog with the Swap column
    TFBACnetSetAccess_ModSlave swap;
    swap.show();
    check(swap, {true, true});
    TFBACnet_BDT bdt;
    bdt.show();
    check(bdt, {true});
    TFSetAccess rtu;
    rtu.show();
    check(rtu, {true, true});
    TFSetAccessTCP tcp;
    tcp.show();
    check(tcp, {true, false});  // seventeen columns to write: the scroll bar reaches the last
    Use(8);
    State().Set_File(Project_File::PDO_CANopen, Dir.Path("PDO.xml"));
    TFSet_PDO_Access pdo;
    pdo.show();
    check(pdo, {true, true});
    Use(13);
    State().Set_File(Project_File::NMEA_Send_Frames, Dir.Path("NMEA_Send.xml"));
    State().Set_File(Project_File::NMEA_Rec_Frames, Dir.Path("NMEA_Rec.xml"));
    TFTransmitNMEA nmea_send;
    nmea_send.show();
    check(nmea_send, {true});
    TFReceiveNMEA nmea_receive;
    nmea_receive.show();
    check(nmea_receive, {true});
}

TEST_F(Table_Dialog_Test, Columns_Take_Their_Drawn_Widths_Where_Their_Headers_Fit)
{
    Use(8);
    State().Set_File(Project_File::PDO_CANopen, Dir.Path("PDO.xml"));
    TFSet_PDO_Access pdo;
    pdo.show();
    Table_Grid_View* receive = pdo.Grid(0);
    const Table_Model& table = *pdo.Editor().Tables()[0];
    const QFontMetrics header = receive->horizontalHeader()->fontMetrics();
    const QAbstractItemModel* m = receive->model();
    // In a room that holds them (a screen as wide as the test's may not).
    const int needed = receive->Fit_Columns(table, 2000);
    for (int c = 1; c < m->columnCount() - 1; ++c) {  // the last one takes what is left
        const int drawn = table.Column(c).Width_Pixels;
        const int head = header.horizontalAdvance(m->headerData(c, Qt::Horizontal).toString());
        ASSERT_GT(drawn, 0) << c;
        // A column keeps its drawn width if its header fits with 12 pixels to spare, and otherwise
        // must hold the header plus 8. A header of 50 pixels in a column drawn at 62 gives exactly
        // 62; drawn at 60, the column may be any width from 58 up.
        if (head + 12 <= drawn)
            EXPECT_EQ(receive->columnWidth(c), drawn) << c;
        else
            EXPECT_GE(receive->columnWidth(c), head + 8) << c;
    }
    // The sum is 620 pixels, so the room of 500 used next is too small for the columns at their
    // drawn widths.
    EXPECT_GE(needed, 65 * 4 + 45 * 8);
    // In a room too small for them, every header still fits.
    receive->Fit_Columns(table, 500);
    for (int c = 1; c < m->columnCount(); ++c)
        EXPECT_GE(receive->columnWidth(c), header.horizontalAdvance(m->headerData(c, Qt::Horizontal).toString()) + 8);
}

TEST_F(Table_Dialog_Test, Numbers_Addresses_And_OIDs_Are_Shown_Whole)
{
    Use(18);
    State().Set_File(Project_File::DMX_Default_Values, Dir.Path("DMX.xml"));
    TFDMXDefVal dmx;
    dmx.show();
    QCoreApplication::processEvents();
    const QString channel = dmx.Grid(0)->model()->headerData(0, Qt::Horizontal).toString();
    EXPECT_EQ(channel, "Channel");
    // The row numbers stand in the vertical header, but their title comes from column 0 of the
    // model. The width is therefore checked against that title and not only against the numbers.
    EXPECT_GE(dmx.Grid(0)->verticalHeader()->width(),
              dmx.Grid(0)->horizontalHeader()->fontMetrics().horizontalAdvance(channel) + 8);

    Use(19);
    State().Set_File(Project_File::SNMP_Manager, Dir.Path("SNMP_Manager.xml"));
    TFSNMPManagerAccess snmp;
    snmp.show();
    Table_Grid_View* grid = snmp.Grid(0);
    // Measured in the font of the cells, which need not be the font of the headers.
    const QFontMetrics cells = grid->fontMetrics();
    EXPECT_GE(grid->columnWidth(SNMP_Manager::IP_Address), cells.horizontalAdvance("192.168.100.200") + 6);
    EXPECT_GE(grid->columnWidth(SNMP_Manager::OID), cells.horizontalAdvance("1.3.6.1.4.1.9999.1.5") + 6);

    // A double click on a header fits the column, when the option says so.
    State().Opt_Double_Click_Auto_Size = 1;
    snmp.Edited().Requests.Set_Cell(1, SNMP_Manager::OID, "1.3.6.1.4.1.99999.1.2.3.4.5.6.7.8.9.10");
    // The cell was set directly in the table, so the model has to announce the change for the grid
    // to take notice of it.
    grid->model()->dataChanged(grid->model()->index(0, 0), grid->model()->index(0, SNMP_Manager::OID));
    const int before = grid->columnWidth(SNMP_Manager::OID);
    emit grid->horizontalHeader()->sectionDoubleClicked(SNMP_Manager::OID);
    EXPECT_GT(grid->columnWidth(SNMP_Manager::OID), before);
}

TEST_F(Table_Dialog_Test, A_List_Drops_Down_With_Its_Entries_Whole)
{
    TFSetAccess rtu;
    rtu.show();
    QApplication::setActiveWindow(&rtu);
    Child<QTabWidget>(&rtu, "PageControl1")->setCurrentIndex(1);
    Table_Grid_View* grid = rtu.Grid(1);
    // The column is found by its title, so the test holds if columns are added or moved. A missing
    // title ends the loop at the column count, which the assertion after it catches.
    int type = 1;  // the write types
    while (type < grid->model()->columnCount() && grid->model()->headerData(type, Qt::Horizontal).toString() != "Type")
        ++type;
    ASSERT_LT(type, grid->model()->columnCount());
    grid->setColumnWidth(type, 40);  // narrower than any entry
    grid->setCurrentIndex(grid->model()->index(0, type));
    grid->edit(grid->currentIndex());
    // An open editor is a child of the grid, so the combo box can be found only after the call to
    // edit.
    auto* box = grid->findChild<QComboBox*>();
    ASSERT_NE(box, nullptr);
    int widest = 0;
    for (int i = 0; i < box->count(); ++i)
        widest = std::max(widest, box->fontMetrics().horizontalAdvance(box->itemText(i)));
    EXPECT_GE(box->findText("Holding Register", Qt::MatchStartsWith), 0);
    // The dropped list has a minimum width of its own, at least that of its widest entry, so it
    // does not shrink with the 40 pixel column.
    EXPECT_GE(box->view()->minimumWidth(), widest);
    // The cells clip on one line, with no "..." taking room.
    EXPECT_EQ(grid->textElideMode(), Qt::ElideNone);
    EXPECT_FALSE(grid->wordWrap());
}

TEST_F(Table_Dialog_Test, Escape_And_The_Close_Box_Ask_Before_Losing_Edits_And_Cancel_Does_Not)
{
    Dir.Write("BACnet_BDT.xml", "<BDT><Row Enable=\"Y\" IP_Address=\"10.0.0.1\" SubNet_Mask=\"255.255.255.255\" "
                                "Port=\"47808\" Mnemonic=\"a\"/></BDT>");
    const QByteArray file = Dir.Read("BACnet_BDT.xml");
    TFBACnet_BDT d;
    d.show();
    d.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    Table_Grid_View* grid = d.Grid(0);
    // Nothing changed: Escape closes at once.
    QTest::keyClick(grid, Qt::Key_Escape);
    EXPECT_FALSE(d.isVisible());
    EXPECT_TRUE(Prompts.Questions.isEmpty());

    // A cell typed and committed; then an editor opened again: its Escape
    // closes only the editor, the next one asks; No keeps the dialog and the edit.
    d.show();
    d.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(0, BACnet_BDT::Mnemonic));
    for (char key : {'x', 'y'})
        QTest::keyClick(QApplication::focusWidget(), key);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCoreApplication::processEvents();  // the delegate commits through the event loop
    // The typed letter opens an editor on the current cell again. The first Escape goes to that
    // editor and throws away the q; with it closed, the focus is back in the grid, and the next
    // Escape reaches the dialog.
    QTest::keyClick(QApplication::focusWidget(), 'q');
    ASSERT_NE(grid->indexWidget(grid->currentIndex()), nullptr);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_TRUE(Prompts.Questions.isEmpty());
    EXPECT_TRUE(d.isVisible());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    // No answer is scripted at this point and the dialog stays open, so a question without an
    // answer counts as No.
    EXPECT_EQ(Prompts.Questions, QStringList{"Do you want to exit without saving changes?"});
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.Edited().Rows.Cell(1, BACnet_BDT::Mnemonic), "xy");
    // The close box asks too; Yes closes and the file stays as it was.
    Prompts.Answers = {true};
    d.close();
    EXPECT_EQ(Prompts.Questions.size(), 2);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), QDialog::Rejected);
    EXPECT_EQ(Dir.Read("BACnet_BDT.xml"), file);

    // Cancel closes without a question, as it always did.
    d.show();
    // The edit goes through the model, as one made in a cell would. Escape would ask about it,
    // while Cancel drops it without a word.
    d.Grid_Model(0)->setData(d.Grid_Model(0)->index(0, BACnet_BDT::Mnemonic), "z", Qt::EditRole);
    QTest::mouseClick(Child<QPushButton>(&d, "Btn_Cancel"), Qt::LeftButton);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(Prompts.Questions.size(), 2);
    EXPECT_EQ(Dir.Read("BACnet_BDT.xml"), file);
}

TEST_F(Table_Dialog_Test, A_Number_Typed_Into_A_List_Cell_Is_Taken_Whole_And_Checked_By_The_Columns_Rule)
{
    struct Case {
        int Type;
        const char* Image;  // the read image's size in ParGen.xml, or none
        const char* Typed;
        const char* Last;  // the last position the message names
    };
    // Each typed number is beyond the end of its list. Without an image size the last position is
    // 1438, so 1439 is the first one refused. An image of 50 bytes has positions 0 to 49, so 60 is
    // refused and the message names 49.
    const Case cases[] = {{0, nullptr, "1439", "1438"}, {0, nullptr, "99999", "1438"}, {6, "50", "60", "49"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Typed);
        Use(c.Type);
        // Written before the dialog is made, so that the size is there when the limits are worked
        // out. The first two cases run before it exists and get the default limit.
        if (c.Image)
            Dir.Write("ParGen.xml",
                      QByteArray("<ParGen><PROFIBUS_SLAVE_NB_IN>") + c.Image + "</PROFIBUS_SLAVE_NB_IN></ParGen>");
        std::unique_ptr<Table_Dialog> d;
        if (c.Type == 0)
            d = std::make_unique<TFBACnetSetAccess>();
        else
            d = std::make_unique<TFBACnetSetAccess_ModSlave>();
        Shown_Active(*d);
        // Both dialog classes edit a BACnet_Access, so the cast from the general editor holds for
        // either of them.
        auto& a = static_cast<BACnet_Access&>(d->Editor());
        // Type and unit are checked before the position, so both must be valid for the position's
        // message to come up. Length and mnemonic may stay blank, since the check ends at its
        // first error.
        a.Read.Set_Cell(1, BACnet_Access::Data_Type, "Analog Input");
        a.Read.Set_Cell(1, BACnet_Access::Eng_Unit, "95");
        Type_In(d->Grid(0), 1, BACnet_Access::Position, c.Typed);
        // The cell takes the number although it is not in the list. It is refused only by the rule
        // that OK runs, and the dialog then stays open.
        EXPECT_EQ(a.Read.Cell(1, BACnet_Access::Position), c.Typed);
        Prompts.Errors.clear();
        Click(Child<QPushButton>(d.get(), "Btn_OK"));
        EXPECT_EQ(Prompts.Errors,
                  QStringList{QString("Error row 1!! [BACnet in Read] Position must be between 0 and ") + c.Last});
        EXPECT_TRUE(d->isVisible());
        // An entry of the list typed is the entry.
        Type_In(d->Grid(0), 1, BACnet_Access::Position, "12");
        EXPECT_EQ(a.Read.Cell(1, BACnet_Access::Position), "12");
    }
}

TEST_F(Table_Dialog_Test, Typing_Replaces_An_Editable_List_Cell_And_A_Blank_Is_A_Character_In_Any_List_Cell)
{
    Use(19);
    State().Set_File(Project_File::SNMP_Manager, Dir.Path("SNMP_Manager.xml"));
    TFSNMPManagerAccess d;
    Shown_Active(d);
    Table_Grid_View* grid = d.Grid(0);
    const Table_Model& t = d.Edited().Requests;
    // The cell gets a value first, so that the next line shows replacement: text added to it would
    // give \"Spub-lic\".
    Type_In(grid, 1, SNMP_Manager::Community_String, "S");
    Type_In(grid, 1, SNMP_Manager::Community_String, "pub-lic");
    EXPECT_EQ(t.Cell(1, SNMP_Manager::Community_String), "pub-lic");
    // A blank could also open the list or tick a box, as it does in other cells. Here it has to
    // arrive as a character in the middle of the text.
    Type_In(grid, 2, SNMP_Manager::Community_String, "my community");
    EXPECT_EQ(t.Cell(2, SNMP_Manager::Community_String), "my community");
    // The list has an entry \"Public\". Matching without regard to case would turn the typed text
    // into it, so the lower case p must survive.
    Type_In(grid, 3, SNMP_Manager::Community_String, "public");  // a community's case is its own
    EXPECT_EQ(t.Cell(3, SNMP_Manager::Community_String), "public");
    // The shared list keeps its own entries.
    EXPECT_EQ(*t.Column(SNMP_Manager::Community_String).List, (QStringList{"Public", "Private"}));
    // A fixed list picks the entry the typed text begins, blanks and case as they come.
    Type_In(grid, 1, SNMP_Manager::Security_Level, "auth p");
    EXPECT_EQ(t.Cell(1, SNMP_Manager::Security_Level), "Auth Priv");
    Type_In(grid, 1, SNMP_Manager::Security_Level, "Auth N");
    EXPECT_EQ(t.Cell(1, SNMP_Manager::Security_Level), "Auth NoPriv");
}

TEST_F(Table_Dialog_Test, Each_Dialog_Opens_With_The_Focus_In_Its_First_Data_Cell)
{
    Dir.Write("BACnet_BDT.xml", "<BDT><Row Enable=\"Y\" IP_Address=\"10.0.0.1\" SubNet_Mask=\"255.255.255.255\" "
                                "Port=\"47808\" Mnemonic=\"a\"/></BDT>");
    TFBACnet_BDT bdt;
    Shown_Active(bdt);
    EXPECT_EQ(QApplication::focusWidget(), bdt.Grid(0));
    EXPECT_EQ(bdt.Grid(0)->currentIndex(), bdt.Grid(0)->model()->index(0, 1));
    // Had a button the focus, the space would press it; in the grid it goes to the Enable cell.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);  // a space ticks, never saves
    EXPECT_TRUE(bdt.isVisible());
    bdt.hide();

    TFSetAccess d;  // on tab sheets
    Shown_Active(d);
    EXPECT_EQ(QApplication::focusWidget(), d.Grid(0));
    // The keys go to whatever has the focus, without a click or setFocus before them, so the 17
    // reaches row 1 only if the dialog opened ready for typing.
    for (char key : {'1', '7'})
        QTest::keyClick(QApplication::focusWidget(), key);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(d.Requests().Read.Cell(1, 1), "17");
}

TEST_F(Table_Dialog_Test, Insert_Row_In_A_Full_Table_Tells_Why_And_Keeps_Every_Row)
{
    TFBACnet_BDT d;
    d.show();
    Table_Model& rows = d.Edited().Rows;
    // Uses every row up to the table's own limit, ten here, each with its own address: row 7 gets
    // 10.0.0.7. A row that was moved or lost would show.
    for (int r = 1; r <= rows.Row_Count(); ++r)
        rows.Set_Cell(r, BACnet_BDT::IP_Address, QString("10.0.0.%1").arg(r));
    d.Grid(0)->setCurrentIndex(d.Grid(0)->model()->index(0, 1));
    Click(Child<QPushButton>(&d, "Btn_InsRow"));
    EXPECT_EQ(Prompts.Errors,
              QStringList{"The table is full: its last row, 10, is in use. Delete a row before inserting one."});
    EXPECT_EQ(rows.Cell(1, BACnet_BDT::IP_Address), "10.0.0.1");
    EXPECT_EQ(rows.Cell(10, BACnet_BDT::IP_Address), "10.0.0.10");
}
