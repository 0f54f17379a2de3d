/*
 * Exercises the template editor, a dialog with one table of BACnet objects and one of M-Bus
 * requests, from typing and importing rows to the XML file it writes. SetUp shows a fresh dialog
 * over an empty template folder, and the helpers type into the grid models or click buttons that
 * act on the sheet shown and its current row. Creating a template checks the tables first and asks
 * for a name only when they pass, so several tests watch whether the name dialog comes up at all.
 * Questions take their answers from Scripted_Prompts, and a question without a scripted answer
 * counts as a No.
 */
#include "mbus/ui/TFTemplate_Creation.h"

#include "devices/Device_Template.h"
#include "shell/Lang_Texts.h"
#include "shell/Product_Types.h"
#include "shell/Program_State.h"
#include "shell/ui/TFNew_Project.h"
#include "support/Child.h"
#include "support/Fixture_File.h"
#include "support/Screenshot.h"
#include "support/Scripted_Prompts.h"
#include "support/Temp_Folder.h"
#include "support/When_Shown.h"
#include "tables/ui/Table_Dialog.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

// GoogleTest finds this through the argument's type, so it has to stand in the global namespace
// with QString and not in the unnamed one below. Failed comparisons then print readable text.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

class TFTemplate_Creation_Test : public ::testing::Test {
protected:
    Temp_Folder Dir;
    Scripted_Prompts Prompts;
    std::unique_ptr<TFTemplate_Creation> D;

    // The template folder exists and is set in the state before the dialog is built and shown.
    void SetUp() override
    {
        Reset_State(PT_BACnetIP_Slave_MBus_Master);
        Load_Default_Texts();
        QDir().mkpath(Dir.Path("TEMPLATE"));
        State().Template_Dir = Dir.Path("TEMPLATE");
        D = std::make_unique<TFTemplate_Creation>();
        D->show();
    }
    void TearDown() override { D.reset(); }

    Table_Grid_View* Grid(int table) const { return D->Grid(table); }
    // A cell as the grid's editor commits it.
    void Type(int table, int row, int col, const QString& text) const
    {
        // Rows count from 1, as in the dialog's messages, and the model's from 0; columns are
        // passed on unchanged. The assertion leaves only this helper when it fails, so the calling
        // test goes on.
        QAbstractItemModel* m = Grid(table)->model();
        ASSERT_TRUE(m->setData(m->index(row - 1, col), text, Qt::EditRole));
    }
    void Type_Row(int row, const QStringList& cells) const
    {
        // The first cell goes to column 1; column 0 is never typed by these tests.
        for (int c = 0; c < cells.size(); ++c)
            Type(Template_Tables::Objects_Table, row, c + 1, cells[c]);
    }
    QString Cell(int table, int row, int col) const
    {
        return Grid(table)->model()->index(row - 1, col).data().toString();
    }
    void Click(const char* button) const { QTest::mouseClick(Child<QPushButton>(D.get(), button), Qt::LeftButton); }
    // The tab index and the table number are the same, so a table constant selects its sheet.
    void Show_Sheet(int table) const { Child<QTabWidget>(D.get(), "PageControl1")->setCurrentIndex(table); }
    void Go_To(int table, int row) const
    {
        // The sheet comes first because the row buttons work on the table shown, at its current
        // row.
        Show_Sheet(table);
        Grid(table)->setCurrentIndex(Grid(table)->model()->index(row - 1, 1));
    }
    // Two node rows and one variable of frame 1 that can be written.
    void Type_Three_Objects() const
    {
        // The third row is the one the failure tests alter: its column 4 must stay 0, and the two
        // bytes needed for 1FF in column 8 agree with its write length of 2.
        Type_Row(1, {"0", "0", "1", "0", "5", "0", "0", "", "", "0", "NS xx' yy' zzz'", "Node State"});
        Type_Row(2, {"0", "0", "4", "0", "2", "0", "0", "", "", "0", "ID xx' yy' zzz'", "Ident"});
        Type_Row(3, {"1", "019", "4", "0", "2", "3", "2", "1FF", "13", "3", "Meter xx' Floor yy' Room zzz' Energy",
                     "Energy"});
    }
};

TEST_F(TFTemplate_Creation_Test, Opens_Empty_On_The_Objects_Sheet_With_Its_Texts)
{
    EXPECT_EQ(D->windowTitle(), "Template Creation");
    EXPECT_EQ(Child<QTabWidget>(D.get(), "PageControl1")->tabText(1), "M-Bus Requests");
    QAbstractItemModel* objects = Grid(Template_Tables::Objects_Table)->model();
    QAbstractItemModel* requests = Grid(Template_Tables::Requests_Table)->model();
    EXPECT_EQ(objects->rowCount(), 2000);
    // Column 0 and the twelve cells that Type_Row fills.
    EXPECT_EQ(objects->columnCount(), 13);
    EXPECT_EQ(requests->columnCount(), 8);
    EXPECT_EQ(objects->headerData(11, Qt::Horizontal).toString(), "Object Name");
    EXPECT_EQ(objects->headerData(1, Qt::Horizontal, Qt::ToolTipRole).toString(), Lang_Text(1441));
    EXPECT_EQ(requests->headerData(7, Qt::Horizontal).toString(), "Vars Frame");
    EXPECT_EQ(requests->headerData(7, Qt::Horizontal, Qt::ToolTipRole).toString(), Lang_Text(1460));
    EXPECT_EQ(Child<QPushButton>(D.get(), "Btn_Erase")->toolTip(), Lang_Text(1419));
    // The request cells are not typed into; the object cells are.
    EXPECT_FALSE(requests->flags(requests->index(0, 1)) & Qt::ItemIsEditable);
    EXPECT_TRUE(objects->flags(objects->index(0, 1)) & Qt::ItemIsEditable);

    Type_Three_Objects();
    Show_Sheet(Template_Tables::Requests_Table);
    D->hide();
    D->show();  // every showing starts empty, on the objects' sheet
    EXPECT_EQ(Cell(Template_Tables::Objects_Table, 1, 1), "");
    EXPECT_EQ(D->Active_Table(), Template_Tables::Objects_Table);
    // Qt reports a focus widget only for the active window, so the test waits for activation
    // before asking.
    D->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(D.get()));
    EXPECT_EQ(QApplication::focusWidget(), Grid(Template_Tables::Objects_Table));  // typing goes into a cell

    // Replaces one entry of the shared text table. Set_Lang has to fetch the texts again for the
    // open dialog, and the defaults are loaded afterwards so that the change does not reach other
    // tests.
    Lang_Texts()[1404] = "Vorlage erstellen";
    D->Set_Lang();
    EXPECT_EQ(Child<QPushButton>(D.get(), "Btn_Create_Template")->text(), "Vorlage erstellen");
    Load_Default_Texts();
}

TEST_F(TFTemplate_Creation_Test, A_Template_Made_In_The_Tables_Is_Written_Under_The_Name_Given)
{
    Type_Three_Objects();
    Show_Sheet(Template_Tables::Requests_Table);
    // The first line holds the headings. The frame has ten hexadecimal digits, which are five
    // bytes and match the Frame Length of 5.
    Prompts.File_Names = {Dir.Write("r.csv", "Step;Frame Num;Frame Length;Frame;Change Byte;Reply;Next Step;Vars\n"
                                             "1;1;5;105BFE5916;5;229;0;3\n")};
    Prompts.Answers = {true};
    Click("Btn_Import");
    TFNew_Project* asked = nullptr;
    // Registered before the click, because the click does not return until the name dialog has
    // been closed.
    When_Shown<TFNew_Project>([&](TFNew_Project* n) {
        asked = n;
        EXPECT_EQ(n->Type_Form, 1);
        // The blanks around the name must not reach the file, which is expected as Meter_B.xml.
        QTest::keyClicks(Child<QLineEdit>(n, "E_New_Proj"), " Meter_B ");
        QTest::keyClick(Child<QLineEdit>(n, "E_New_Proj"), Qt::Key_Return);
    });
    Click("Btn_Create_Template");
    ASSERT_TRUE(Prompts.Errors.isEmpty()) << Prompts.Errors.join('\n').toStdString();
    // The creation is confirmed, naming the template and where it went.
    ASSERT_EQ(Prompts.Informations.size(), 1) << Prompts.Informations.join('\n').toStdString();
    EXPECT_TRUE(Prompts.Informations[0].contains("\"Meter_B\"")) << Prompts.Informations[0].toStdString();
    EXPECT_TRUE(Prompts.Informations[0].contains(QDir::toNativeSeparators(Dir.Path("TEMPLATE"))));
    ASSERT_NE(asked, nullptr);
    // The pointer is used after the dialog was closed, so the name dialog has to outlive the click
    // that opened it.
    EXPECT_EQ(asked->Type_Form, 0);
    EXPECT_EQ(asked->windowTitle(), Lang_Text(25));  // back in its project mode

    const QString path = Dir.Path("TEMPLATE/Meter_B.xml");
    // Compares the exact bytes with the fixture; the check below compares what the reader makes of
    // both files.
    EXPECT_EQ(Dir.Read("TEMPLATE/Meter_B.xml"), Fixture_File("Meter_B.xml"));
    const Template_Read written = Read_Device_Template(path);
    ASSERT_TRUE(written.Ok()) << written.Error.toStdString();
    Temp_Folder hand;
    // The fixture is read from a folder of its own, so the template folder holds nothing but what
    // the dialog wrote.
    const Template_Read expected = Read_Device_Template(hand.Write("Meter_B.xml", Fixture_File("Meter_B.xml")));
    ASSERT_TRUE(expected.Ok());
    EXPECT_EQ(written.Template, expected.Template);
    Save_Screenshot(*D, "TFTemplate_Creation_requests");
    Show_Sheet(Template_Tables::Objects_Table);
    Save_Screenshot(*D, "TFTemplate_Creation_objects");
    // The editor stays open with its tables as they were, its lists emptied.
    EXPECT_EQ(Cell(Template_Tables::Objects_Table, 3, 2), "019");
    EXPECT_TRUE(D->List_BACnet.isEmpty());
    EXPECT_TRUE(D->List_MBus.isEmpty());
}

TEST_F(TFTemplate_Creation_Test, A_Row_Inserted_And_Left_Empty_Loses_No_Object_And_Leaves_No_Gap_In_The_Steps)
{
    Type_Three_Objects();
    Go_To(Template_Tables::Objects_Table, 2);
    Click("Btn_InsRow");  // between the two node rows
    // The variable typed in row 3 now stands in row 4, with row 2 empty. Empty object rows are
    // passed over when the template is written.
    ASSERT_EQ(Cell(Template_Tables::Objects_Table, 4, 2), "019");
    Show_Sheet(Template_Tables::Requests_Table);
    Prompts.File_Names = {Dir.Write("r.csv", "Step;Frame Num;Frame Length;Frame;Change Byte;Reply;Next Step;Vars\n"
                                             "1;1;5;105BFE5916;5;229;0;3\n")};
    Prompts.Answers = {true, true};  // import, then delete
    Click("Btn_Import");
    // Inserting at row 1 moves the imported step to row 2 and leaves an empty row before it.
    Go_To(Template_Tables::Requests_Table, 1);
    Click("Btn_InsRow");
    // A step is its row number: the empty row is refused, not closed up.
    bool asked = false;
    // Replaces the name dialog. The assignment records the call and is also the returned value.
    D->Show_Name = [&](TFNew_Project&) { return asked = true; };
    Click("Btn_Create_Template");
    EXPECT_FALSE(asked);
    ASSERT_EQ(Prompts.Errors.size(), 1);
    EXPECT_TRUE(Prompts.Errors[0].startsWith("[MBus Request] Error row 1!! The row is empty"))
        << Prompts.Errors[0].toStdString();
    EXPECT_EQ(D->Active_Table(), Template_Tables::Requests_Table);
    // The current row is 0 in the model, which is row 1 of the message.
    EXPECT_EQ(Grid(Template_Tables::Requests_Table)->currentIndex().row(), 0);

    Prompts.Errors.clear();
    // Works on the failing row, which the refused creation has made current, and uses up the
    // second Yes.
    Click("Btn_DelRow");
    // Without the hook the real name dialog is shown again, which the callback below waits for.
    D->Show_Name = nullptr;
    When_Shown<TFNew_Project>([&](TFNew_Project* n) {
        QTest::keyClicks(Child<QLineEdit>(n, "E_New_Proj"), "Meter_B");
        QTest::keyClick(Child<QLineEdit>(n, "E_New_Proj"), Qt::Key_Return);
    });
    Click("Btn_Create_Template");
    ASSERT_TRUE(Prompts.Errors.isEmpty()) << Prompts.Errors.join('\n').toStdString();
    // Every object typed, in order, as if no row had been inserted.
    EXPECT_EQ(Dir.Read("TEMPLATE/Meter_B.xml"), Fixture_File("Meter_B.xml"));
}

TEST_F(TFTemplate_Creation_Test, A_Failing_Row_Is_Shown_And_No_Name_Is_Asked)
{
    Type_Three_Objects();
    Type(Template_Tables::Objects_Table, 3, 4, "");  // Use in More Vars
    // Leaves the objects sheet on purpose, so that the checks at the end prove that the dialog
    // switched back to it.
    Go_To(Template_Tables::Requests_Table, 1);
    bool asked = false;
    D->Show_Name = [&](TFNew_Project&) { return asked = true; };
    Click("Btn_Create_Template");
    EXPECT_FALSE(asked);
    EXPECT_EQ(Prompts.Errors, QStringList{"[BACnet Objects] Error row 3!! Use in More Variables must be 0"});
    // A refused table leaves no file behind, not even a partial one.
    EXPECT_TRUE(QDir(State().Template_Dir).isEmpty());
    // The grid goes to the failing row, on its sheet.
    EXPECT_EQ(D->Active_Table(), Template_Tables::Objects_Table);
    EXPECT_EQ(Grid(Template_Tables::Objects_Table)->currentIndex().row(), 2);
}

TEST_F(TFTemplate_Creation_Test, Byte_Counts_Unlike_Their_Lengths_Warn_And_The_Template_Is_Still_Asked_For)
{
    Type_Three_Objects();
    Type(Template_Tables::Objects_Table, 3, 8, "01");  // one byte, Length Write 2
    bool asked = false;
    // Records the call and returns false, as if the name had been cancelled. No template is
    // written then, so the single notice counted below is the warning and not a confirmation.
    D->Show_Name = [&](TFNew_Project&) { return !(asked = true); };
    Click("Btn_Create_Template");
    EXPECT_TRUE(asked);
    EXPECT_TRUE(Prompts.Errors.isEmpty());
    ASSERT_EQ(Prompts.Informations.size(), 1);
    EXPECT_TRUE(Prompts.Informations[0].contains("row 3")) << Prompts.Informations[0].toStdString();
}

TEST_F(TFTemplate_Creation_Test, A_Name_That_Is_No_Plain_File_Name_Or_Exists_Is_Refused_In_The_Name_Dialog)
{
    Type_Three_Objects();
    Dir.Write("TEMPLATE/Meter_A.xml", "<Template/>");
    // This is the file that the name ../x would reach from the template folder.
    Dir.Write("x.xml", "outside");
    QStringList refused;
    for (const char* typed : {"../x", "/tmp/x.xml", "Meter_A", "Meter_A.txt"}) {
        // The callback serves one showing and is registered for every name. It takes the name by
        // value, and the rest by reference.
        When_Shown<TFNew_Project>([&, typed](TFNew_Project* n) {
            EXPECT_EQ(n->windowTitle(), Lang_Text(1600));
            Child<QLineEdit>(n, "E_New_Proj")->setText(QString::fromLatin1(typed));
            QTest::mouseClick(Child<QPushButton>(n, "Btn_OK"), Qt::LeftButton);
            EXPECT_TRUE(n->isVisible());  // refused: the dialog stays
            // Ends the name dialog, which the refusal left open; otherwise the click below would
            // not return.
            n->reject();
        });
        Click("Btn_Create_Template");
    }
    // One error for each name, in the order typed: both paths get 1607, the existing Meter_A gets
    // 1605 and the name with an extension 1606.
    EXPECT_EQ(Prompts.Errors, QStringList({Lang_Text(1607), Lang_Text(1607), Lang_Text(1605), Lang_Text(1606)}));
    EXPECT_EQ(Dir.Read("x.xml"), "outside");
    EXPECT_EQ(Dir.Read("TEMPLATE/Meter_A.xml"), "<Template/>");
    EXPECT_EQ(QDir(State().Template_Dir).entryList(QDir::Files), QStringList{"Meter_A.xml"});
}

TEST_F(TFTemplate_Creation_Test, Rows_Are_Copied_Within_A_Table_Only)
{
    Type_Three_Objects();
    Go_To(Template_Tables::Objects_Table, 3);
    Click("Btn_CopyRow");
    // The copied row belongs to the objects table, so pasting it into the requests table is
    // refused and changes no cell.
    Go_To(Template_Tables::Requests_Table, 1);
    Click("Btn_PasteRow");
    EXPECT_EQ(Prompts.Errors, QStringList{Lang_Text(1043)});
    EXPECT_EQ(Cell(Template_Tables::Requests_Table, 1, 1), "");

    Go_To(Template_Tables::Objects_Table, 5);
    Click("Btn_PasteRow");
    EXPECT_EQ(Cell(Template_Tables::Objects_Table, 5, 11), "Meter xx' Floor yy' Room zzz' Energy");
    // Insert at row 1 moves every row down; delete asks first and moves them back.
    Go_To(Template_Tables::Objects_Table, 1);
    Click("Btn_InsRow");
    EXPECT_EQ(Cell(Template_Tables::Objects_Table, 2, 11), "NS xx' yy' zzz'");
    // One Yes for each deletion; inserting a row asks nothing.
    Prompts.Answers = {true};
    Click("Btn_DelRow");
    // The question ends with the number of the row to be deleted, counted from 1.
    EXPECT_EQ(Prompts.Questions.last(), Lang_Text(1488) + "1");
    EXPECT_EQ(Cell(Template_Tables::Objects_Table, 1, 11), "NS xx' yy' zzz'");
    // The Insert and Delete keys do the same.
    QTest::keyClick(Grid(Template_Tables::Objects_Table), Qt::Key_Insert);
    EXPECT_EQ(Cell(Template_Tables::Objects_Table, 2, 11), "NS xx' yy' zzz'");
    Prompts.Answers = {true};
    QTest::keyClick(Grid(Template_Tables::Objects_Table), Qt::Key_Delete);
    EXPECT_EQ(Prompts.Questions.last(), Lang_Text(1488) + "1");
    EXPECT_EQ(Cell(Template_Tables::Objects_Table, 1, 11), "NS xx' yy' zzz'");
    // Erase empties the table shown, after a Yes.
    Click("Btn_Erase");
    // The earlier answers are used up, so this question gets a No and the table keeps its rows.
    EXPECT_EQ(Prompts.Questions.last(), Lang_Text(1489));
    EXPECT_EQ(Cell(Template_Tables::Objects_Table, 1, 11), "NS xx' yy' zzz'");
    Prompts.Answers = {true};
    Click("Btn_Erase");
    EXPECT_EQ(Cell(Template_Tables::Objects_Table, 1, 11), "");
}

TEST_F(TFTemplate_Creation_Test, Import_Fills_The_Table_Shown_After_A_Yes)
{
    const QString csv =
        Dir.Write("requests.csv", "Step;Frame Num;Frame Length;Frame;Change Byte;Reply;Next Step;Vars\r\n"
                                  "1;1;5;105BFE5916;5;229;0;3\r\n");
    Show_Sheet(Template_Tables::Requests_Table);
    // Each click on Import takes the next name: first a missing file, then the same good file for
    // the No and for the Yes.
    Prompts.File_Names = {Dir.Path("missing.csv"), csv, csv};
    Click("Btn_Import");
    EXPECT_EQ(Prompts.Errors, QStringList{Lang_Text(1491)});
    Click("Btn_Import");  // No to the question
    // Only one question so far, so the missing file was refused before anything was asked.
    EXPECT_EQ(Prompts.Questions, QStringList{Lang_Text(1490)});
    EXPECT_EQ(Cell(Template_Tables::Requests_Table, 1, 3), "");
    Prompts.Answers = {true};
    Click("Btn_Import");
    // The data is in row 1, so the heading line was not taken as a row.
    EXPECT_EQ(Cell(Template_Tables::Requests_Table, 1, 3), "105BFE5916");
    // The last cell of the line, which must come without the carriage return of the line ending.
    EXPECT_EQ(Cell(Template_Tables::Requests_Table, 1, 7), "3");
    // The objects table was not shown during the import and stays empty.
    EXPECT_EQ(Cell(Template_Tables::Objects_Table, 1, 1), "");
}

}  // namespace
