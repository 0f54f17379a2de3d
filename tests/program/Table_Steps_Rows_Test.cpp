// The table dialogs as a user meets them: the step opens the
// dialog from the main window, two rows are typed in, OK saves them, and the
// next opening shows them again.

#include "program/Arvento_Program.h"
#include "shell/Program_State.h"
#include "shell/ui/TFArventoreFirmWare.h"
#include "support/Child.h"
#include "support/Program_Project.h"
#include "support/Screenshot.h"
#include "support/When_Shown.h"
#include "support/Xml_Lint.h"
#include "tables/ui/TFDMXDefVal.h"
#include "tables/ui/TFKNXAccess.h"
#include "tables/ui/TFSNMPManagerAccess.h"
#include "tables/ui/TFSNMP_Trap_Access.h"
#include "tables/ui/Table_Grid_Model.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using Row_Cells = QList<std::pair<int, QString>>;  // column, text

// Types the text into the cell as a user does: the cell's editor opened, the
// text typed (a list picked), Enter; a check box is clicked into its state.
void Type_Into(Table_Grid_View* grid, int table_row, int col, const QString& text)
{
    // table_row counts from 1 and the model from 0, so table row 2 is model row 1.
    QAbstractItemModel* m = grid->model();
    const QModelIndex index = m->index(table_row - 1, col);
    if (m->flags(index) & Qt::ItemIsUserCheckable) {
        // A check box cell has no text editor. Its state is written only when it differs from the
        // wanted one, so "Y" on a ticked cell does nothing; a text other than "Y" means unticked.
        if ((m->data(index, Qt::CheckStateRole).toInt() == Qt::Checked) != (text == "Y"))
            m->setData(index, text == "Y" ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
        return;
    }
    grid->setFocus();
    grid->scrollTo(index);
    grid->setCurrentIndex(index);
    // edit() returns nothing, so the editor it opens has to be found among the viewport's
    // children.
    grid->edit(index);
    QWidget* editor = nullptr;  // the cell's open editor, made in the viewport
    // Looking at direct children only keeps out the line edit that sits inside an editable combo
    // box. Hidden ones are passed over because Qt deletes a closed editor later, from the event
    // loop, so that of the previous cell may still be there.
    for (QWidget* child : grid->viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->isVisible() && (qobject_cast<QComboBox*>(child) || qobject_cast<QLineEdit*>(child)))
            editor = child;
    if (auto* box = qobject_cast<QComboBox*>(editor)) {
        if (box->isEditable()) {
            box->lineEdit()->selectAll();
            QTest::keyClicks(box->lineEdit(), text);
        } else {
            // findText gives -1 for a text not in the list. ASSERT_GE then leaves this helper
            // only, and the caller goes on with the next cell.
            const int i = box->findText(text);
            ASSERT_GE(i, 0) << text.toStdString();
            box->setCurrentIndex(i);
            // setCurrentIndex does not send activated, which Qt keeps for a choice made by the
            // user, so it is sent by hand for whatever listens to it.
            emit box->activated(i);
        }
        QTest::keyClick(box, Qt::Key_Return);
    } else if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        line->selectAll();
        QTest::keyClicks(line, text);
        QTest::keyClick(line, Qt::Key_Return);
    } else {
        // Also reached when no editor was found at all, since qobject_cast of a null pointer is
        // null.
        FAIL() << "no editor for column " << col;
    }
    QCoreApplication::processEvents();  // Enter commits the editor's text queued
    // Reading the cell back at once ties a text that was refused or reshaped to its column, before
    // the dialog is saved.
    EXPECT_EQ(m->data(index, Qt::EditRole).toString(), text) << "column " << col;
}

// One run of Fill_And_Reopen: the project type and step that lead to the dialog, the rows to type,
// and the file that OK must write.
struct Case {
    int Product_Type;
    Step_Button Step;
    int Table;  // the grid the rows go to
    QList<Row_Cells> Rows;
    // A function and not a ready path, because State() can name the project's file only after
    // Fill_And_Reopen has made the project. The lambdas passed in capture nothing, which lets them
    // convert to this pointer.
    QString (*File)();
};

// Opens the same step twice on one project: the first pass types the rows and presses OK, the
// second compares the cells with what was typed. Columns not listed in a row are neither typed nor
// compared, so their defaults are not tested here.
template <class Dialog>
void Fill_And_Reopen(const Case& c)
{
    SCOPED_TRACE(c.Product_Type);
    Program_Project p(c.Product_Type);
    TFArventoreFirmWare& w = p.Program->Main_Window();
    bool filled = false;
    When_Shown<Dialog>([&](Dialog* d) {
        // Table picks both the tab page and the grid. The page must be in front before typing,
        // because widgets on a hidden page are not visible and Type_Into accepts visible editors
        // only. A dialog without the tab widget goes straight to its grid.
        if (auto* tabs = d->template findChild<QTabWidget*>("PageControl1"))
            tabs->setCurrentIndex(c.Table);
        Table_Grid_View* grid = d->Grid(c.Table);
        for (int r = 0; r < c.Rows.size(); ++r)
            for (const auto& [col, text] : c.Rows[r])
                Type_Into(grid, r + 1, col, text);
        Save_Screenshot(*d, d->objectName());
        QTest::mouseClick(Child<QPushButton>(d, "Btn_OK"), Qt::LeftButton);
        filled = true;
        // If OK did not close the dialog, rejecting it lets Btn_Click return, and the checks below
        // can then report what went wrong.
        if (d->isVisible())
            d->reject();
    });
    w.Btn_Click(c.Step);
    ASSERT_TRUE(filled);
    EXPECT_TRUE(p.Prompts.Errors.isEmpty()) << qPrintable(p.Prompts.Errors.join('\n'));
    ASSERT_TRUE(QFile::exists(c.File()));
    EXPECT_TRUE(Xmllint_Accepts(c.File()));

    bool seen = false;
    When_Shown<Dialog>([&](Dialog* d) {
        QAbstractItemModel* m = d->Grid(c.Table)->model();
        for (int r = 0; r < c.Rows.size(); ++r)
            for (const auto& [col, text] : c.Rows[r]) {
                const QModelIndex index = m->index(r, col);
                // A check box is turned back into the Y or N used in the rows, so both kinds of
                // cell compare as text.
                const QString shown = m->flags(index) & Qt::ItemIsUserCheckable
                                          ? (m->data(index, Qt::CheckStateRole).toInt() == Qt::Checked ? "Y" : "N")
                                          : m->data(index, Qt::EditRole).toString();
                // Compared as std::string so that a failure prints readable text.
                EXPECT_EQ(shown.toStdString(), text.toStdString()) << "row " << r + 1 << " column " << col;
            }
        seen = true;
        d->reject();
    });
    w.Btn_Click(c.Step);
    EXPECT_TRUE(seen);
}

}  // namespace

TEST(Table_Steps_Rows, KNX_Rows_Typed_In_Are_There_At_The_Next_Opening)
{
    using K = KNX_Access;
    // The destination is written with slashes here and with dots in the second row, so both KNX
    // notations, group and individual address, go through the save and the reopening.
    const Row_Cells first = {{K::Source_Address, "1.1.5"},
                             {K::Destination_Address, "1/2/3"},
                             {K::APCI, "Write"},
                             {K::Priority, "Low"},
                             {K::Format, "None"},
                             {K::Position, "0"},
                             {K::Bit_Mode, "No"},
                             {K::Length, "2"},
                             {K::TimeOut, "0"},
                             {K::Mnemonic, "Lights"}};
    // Bit mode from bit 3, 100 bits: 13 bytes up to the image's last byte.
    const Row_Cells second = {{K::Source_Address, "1.1.6"},
                              {K::Destination_Address, "1.2.3"},
                              {K::APCI, "$3FF"},
                              {K::Priority, "System"},
                              {K::Format, "Swap16"},
                              {K::Extended, "Y"},
                              {K::Position, "1425"},
                              {K::Bit_Mode, "3"},
                              {K::Length, "100"},
                              {K::TimeOut, "500"},
                              {K::Enable, "N"}};
    // Table 1 is the second tab, as tabs count from 0. In the second row 3 + 100 = 103 bits round
    // up to 13 bytes, so position 1425 covers bytes 1425 to 1437.
    Fill_And_Reopen<TFKNXAccess>({16, Step_Button::Btn_KNX_Access, 1, {first, second}, [] {
                                      return State().File(Project_File::KNX_SetAccess);
                                  }});
}

TEST(Table_Steps_Rows, DMX_Channels_Typed_In_Are_There_At_The_Next_Opening)
{
    using D = DMX_Default_Values;
    // 255 is the highest value a DMX channel can carry, so the second row tests the upper end.
    Fill_And_Reopen<TFDMXDefVal>(
        {18,
         Step_Button::Btn_DMX_Default,
         0,
         {{{D::Default_Value, "10"}, {D::Mnemonic, "Spot"}}, {{D::Default_Value, "255"}, {D::Mnemonic, "Wash"}}},
         [] { return State().File(Project_File::DMX_Default_Values); }});
}

TEST(Table_Steps_Rows, SNMP_Manager_Requests_Typed_In_Are_There_At_The_Next_Opening)
{
    using S = SNMP_Manager;
    // A version 2 request leaves the user, password and security columns untyped; the version 3
    // row below fills them in.
    const Row_Cells first = {{S::IP_Address, "192.168.1.20"},
                             {S::SNMP_Version, "2"},
                             {S::Community_String, "Public"},
                             {S::OID, "1.3.6.1.2.1.1.3.0"},
                             {S::Type, "Int"},
                             {S::Mode, "Get"},
                             {S::Position, "0"},
                             {S::Number_Bytes, "4"},
                             {S::ConvertFrom, "None"}};
    // The ampersand in Auth_Pass must be escaped in the XML file, or Xmllint_Accepts would reject
    // it, and must come back as a plain ampersand in the cell. Priv_Pass does the same for a space
    // inside a text.
    const Row_Cells second = {{S::IP_Address, "10.0.0.7"},
                              {S::SNMP_Version, "3"},
                              {S::Community_String, "Mine"},
                              {S::OID, "1.3.6.1.4.1.9.1"},
                              {S::Type, "String"},
                              {S::Mode, "Set"},
                              {S::Position, "1424"},
                              {S::Number_Bytes, "16"},
                              {S::ConvertFrom, "Float * 10"},
                              {S::User, "operator"},
                              {S::Auth_Pass, "Kelp&Tide42"},
                              {S::Priv_Pass, "north wind"},
                              {S::Security_Level, "Auth Priv"},
                              {S::Auth_Mode, "SHA"},
                              {S::Priv_Mode, "AES"}};
    Fill_And_Reopen<TFSNMPManagerAccess>({19, Step_Button::Btn_SNMP_Manager_Access, 0, {first, second}, [] {
                                              return State().File(Project_File::SNMP_Manager);
                                          }});
}

TEST(Table_Steps_Rows, SNMP_Agent_Objects_Typed_In_Are_There_At_The_Next_Opening)
{
    using S = SNMP_Trap;
    // Apart from the community and the type, both rows fill only the Write columns.
    const Row_Cells first = {{S::Community_Name, "Private"}, {S::Type, "Int"},
                             {S::Write_Position, "4"},       {S::Write_Bit, "0"},
                             {S::Write_NumBits, "1"},        {S::Write_Description, "setpoint"},
                             {S::Write_Conversion, "None"}};
    const Row_Cells second = {{S::Community_Name, "Public"},
                              {S::Type, "String"},
                              {S::Write_Position, "1020"},
                              {S::Write_Bit, "0"},
                              {S::Write_NumBits, "4"},
                              {S::Write_Description, "name1"},
                              {S::Write_Conversion, "Float / 10"}};
    Fill_And_Reopen<TFSNMP_Trap_Access>(
        {17, Step_Button::Btn_SNMP_Trap, 1, {first, second}, [] { return State().File(Project_File::SNMP_Trap); }});
}
