/*
 * Drives the project, open and about dialogs with simulated keys and clicks over a temporary
 * program folder, then reaches the same dialogs through the main window's step buttons. The dialog
 * tests prepare their state with one fixture, while the main window tests let Arvento_Program
 * start on the folder. Results are read from the dialog and from the global State(), which each
 * test resets first because it outlives them all. A step button's click returns only once its
 * dialog has closed, so those tests hand their actions to When_Shown before clicking.
 */
#include "platform/Open_Link.h"
#include "program/Arvento_Program.h"
#include "program/Step_Dispatch.h"
#include "shell/Lang_Texts.h"
#include "shell/Program_State.h"
#include "shell/Start_Up.h"
#include "shell/ui/TFAbout.h"
#include "shell/ui/TFArventoreFirmWare.h"
#include "shell/ui/TFNew_Project.h"
#include "shell/ui/TFOpenConf.h"
#include "support/Child.h"
#include "support/Scripted_Prompts.h"
#include "support/Temp_Folder.h"
#include "support/When_Shown.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {
// Declare it before the dialog under test: locals are destroyed in reverse order, so the dialog
// goes first and the folder and prompts outlast it.
struct Dialog_Fixture {
    // The type picks the edition whose texts and values the dialogs show. Folder is constructed
    // before this body runs, so its path can be used here although the member is declared further
    // down.
    explicit Dialog_Fixture(int type = 0)
    {
        Reset_State(type);
        Load_Default_Texts();
        Set_Edition_Strings();
        Create_Program_Folders(Folder.Path());
    }
    Temp_Folder Folder;
    // Collects error messages in Errors, so a refused input can be checked without a message box
    // waiting for a click.
    Scripted_Prompts Prompts;
};

}  // namespace

TEST(New_Project_Dialog, EnterCreatesTheProjectAndClosesWithOK)
{
    Dialog_Fixture f(7);
    TFNew_Project d;
    // Read before show(), so the code must already be set when the dialog is constructed.
    EXPECT_EQ(Child<QLabel>(&d, "L_SW_Code")->text(), "CF94217");
    d.show();
    EXPECT_EQ(d.windowTitle(), "Create New Configuration");
    EXPECT_EQ(Child<QLabel>(&d, "Label1")->text(), "Name of the new Configuration");
    EXPECT_EQ(d.size(), QSize(331, 162));
    QTest::keyClicks(Child<QLineEdit>(&d, "E_New_Proj"), "abc");
    // Return goes to the edit, not to the button: typing a name and pressing Enter must be enough
    // to create the project.
    QTest::keyClick(Child<QLineEdit>(&d, "E_New_Proj"), Qt::Key_Return);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_FALSE(d.isVisible());
    EXPECT_TRUE(QFileInfo(f.Folder.Path("PROJECTS/abc/bin")).isDir());
    // Creating the project also points State's file paths into the new folder, which the other
    // steps rely on.
    EXPECT_EQ(State().File(Project_File::CAN_Rec_Info), f.Folder.Path("PROJECTS/abc/CAN_Rec_Info.xml"));
    EXPECT_TRUE(f.Prompts.Errors.isEmpty());

    // Shown again, the edit is empty; a refused name keeps the dialog and the text.
    d.show();
    EXPECT_TRUE(Child<QLineEdit>(&d, "E_New_Proj")->text().isEmpty());
    // A slash would turn the name into a nested path, so it is refused; the text stays so that the
    // user can correct it.
    QTest::keyClicks(Child<QLineEdit>(&d, "E_New_Proj"), "a/b");
    QTest::mouseClick(Child<QPushButton>(&d, "Btn_OK"), Qt::LeftButton);
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(Child<QLineEdit>(&d, "E_New_Proj")->text(), "a/b");
    EXPECT_EQ(f.Prompts.Errors, QStringList{"Error! Name project is not valid"});
    QTest::mouseClick(Child<QPushButton>(&d, "Btn_Cancel"), Qt::LeftButton);
    EXPECT_EQ(d.result(), QDialog::Rejected);
    // Neither the refused name nor Cancel touched the open project.
    EXPECT_EQ(State().Project_Name, "abc");
}

TEST(New_Project_Dialog, TemplateModeAsksAFileName)
{
    Dialog_Fixture f(1001);
    TFNew_Project d;
    // Set before show(), because the titles are chosen each time the dialog is shown, not when it
    // is constructed.
    d.Type_Form = 1;
    d.show();
    EXPECT_EQ(d.windowTitle(), "Insert Name of Template");
    EXPECT_EQ(Child<QLabel>(&d, "Label1")->text(), "Name of the new Template");
    EXPECT_EQ(Child<QPushButton>(&d, "Btn_OK")->text(), Lang_Text(1603));
    // A name with this extension is refused. The next try uses setText, since typed keys would be
    // added to the refused text still in the edit.
    QTest::keyClicks(Child<QLineEdit>(&d, "E_New_Proj"), "Meter.txt");
    QTest::mouseClick(Child<QPushButton>(&d, "Btn_OK"), Qt::LeftButton);
    EXPECT_EQ(f.Prompts.Errors, QStringList{Lang_Text(1606)});
    Child<QLineEdit>(&d, "E_New_Proj")->setText(" Meter ");
    QTest::mouseClick(Child<QPushButton>(&d, "Btn_OK"), Qt::LeftButton);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    // The spaces around " Meter " are trimmed and the folder and extension added, giving
    // TEMPLATE/Meter.xml.
    EXPECT_EQ(d.Template_Name, f.Folder.Path("TEMPLATE/Meter.xml"));
    EXPECT_TRUE(State().Project_Dir.isEmpty());  // no project is created in this mode

    // The same dialog object must return to project mode, with nothing left over from template
    // mode.
    d.Type_Form = 0;
    d.show();
    EXPECT_EQ(d.windowTitle(), "Create New Configuration");
}

TEST(Open_Dialog, ListsTheProjectsAndPreselectsTheOpenOne)
{
    Dialog_Fixture f(0);
    // Created out of order on purpose: the list must sort them to Alpha, Plant, Zeta, which are
    // rows 0, 1 and 2 below.
    for (const char* name : {"Plant", "Alpha", "Zeta"})
        QDir().mkpath(f.Folder.Path(QStringLiteral("PROJECTS/%1").arg(name)));
    TFOpenConf d;
    d.show();
    EXPECT_EQ(d.windowTitle(), "Open Configuration");
    ASSERT_EQ(Child<QListWidget>(&d, "ListBox1")->count(), 3);
    EXPECT_EQ(Child<QListWidget>(&d, "ListBox1")->item(0)->text(), "Alpha");
    EXPECT_EQ(Child<QListWidget>(&d, "ListBox1")->currentRow(), 0);  // no project open: the first
    EXPECT_EQ(d.Name_Conf, "Alpha");
    d.hide();

    // The open project, written in another letter case.
    State().Project_Dir = f.Folder.Path("PROJECTS/plant");
    d.show();
    // "plant" in State matches the folder "Plant" at row 1, and Name_Conf takes the spelling of
    // the list, not that of State.
    EXPECT_EQ(Child<QListWidget>(&d, "ListBox1")->currentRow(), 1);
    EXPECT_EQ(d.Name_Conf, "Plant");
    // visualItemRect gives viewport coordinates, so the click below is sent to the viewport and
    // not to the list widget itself.
    const QRect zeta = Child<QListWidget>(&d, "ListBox1")->visualItemRect(Child<QListWidget>(&d, "ListBox1")->item(2));
    QTest::mouseClick(Child<QListWidget>(&d, "ListBox1")->viewport(), Qt::LeftButton, {}, zeta.center());
    EXPECT_EQ(d.Name_Conf, "Zeta");
    d.resize(600, 500);
    EXPECT_GT(Child<QListWidget>(&d, "ListBox1")->width(), 500);  // the list follows the window
}

TEST(Open_Dialog, EnterOpensTheSelectedProject)
{
    Dialog_Fixture f(0);
    for (const char* name : {"Alpha", "Beta"})
        QDir().mkpath(f.Folder.Path(QStringLiteral("PROJECTS/%1").arg(name)));
    TFOpenConf d;
    // Both keys go through one dialog object, so the second round also shows that it can be
    // reopened after being accepted.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        d.show();
        auto* list = Child<QListWidget>(&d, "ListBox1");
        QTest::keyClick(list, Qt::Key_Down);
        // Qt reports the Enter key of the number pad with KeypadModifier, so the simulated key
        // carries it too.
        const Qt::KeyboardModifiers keypad = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
        QTest::keyClick(list, key, keypad);
        EXPECT_EQ(d.result(), QDialog::Accepted) << key;
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(d.Name_Conf, "Beta");
    }
    EXPECT_FALSE(Child<QLabel>(&d, "L_No_Conf")->isVisible());
}

TEST(Open_Dialog, AnEmptyListSaysWhereProjectsComeFrom)
{
    struct Case {
        int Type;
        const char* How;
    };
    // The hint depends on the edition: type 0 can create a project, while type 3000 can only be
    // given one by copying its folder. Each case builds a new fixture, so PROJECTS starts empty.
    for (const Case c : {Case{0, "\"New Configuration\""}, Case{3000, "Copy the folder"}}) {
        Dialog_Fixture f(c.Type);
        TFOpenConf d;
        d.show();
        const QLabel* note = Child<QLabel>(&d, "L_No_Conf");
        EXPECT_TRUE(note->isVisible()) << c.Type;
        // The note shows the path with the platform's separators, so the expected path is
        // converted before comparing.
        EXPECT_TRUE(note->text().contains(QDir::toNativeSeparators(f.Folder.Path("PROJECTS")))) << c.Type;
        EXPECT_TRUE(note->text().contains(QLatin1String(c.How))) << note->text().toStdString();
        if (c.Type == 3000) {
            EXPECT_FALSE(note->text().contains("New Configuration"));  // the edition has no such step
        }
        // Enter on the empty list chooses nothing.
        QTest::keyClick(Child<QListWidget>(&d, "ListBox1"), Qt::Key_Return);
        EXPECT_TRUE(d.Name_Conf.isEmpty());
        d.hide();

        // The folder is read again at each show, so a project added while the dialog was hidden
        // makes the note disappear.
        QDir().mkpath(f.Folder.Path("PROJECTS/First"));
        d.show();
        EXPECT_FALSE(note->isVisible());
    }
}

TEST(Project_Steps, NewAndOpenThroughTheMainWindow)
{
    Temp_Folder folder;
    Reset_State(16);
    Scripted_Prompts prompts;
    // Built after Reset_State, so that it starts as the chosen product type, and after the folder,
    // so that it is destroyed before the folder is.
    Arvento_Program program(folder.Path());
    TFArventoreFirmWare& w = program.Main_Window();
    QDir().mkpath(folder.Path("PROJECTS/Old"));

    When_Shown<TFNew_Project>([](TFNew_Project* d) {
        QTest::keyClicks(Child<QLineEdit>(d, "E_New_Proj"), "abc");
        QTest::keyClick(Child<QLineEdit>(d, "E_New_Proj"), Qt::Key_Return);
    });
    w.Btn_Click(Step_Button::Btn_New);
    EXPECT_EQ(Child<QLabel>(&w, "L_Name_Conf")->text(), "Opened Configuration of the Converter : ");
    EXPECT_EQ(Child<QLabel>(&w, "L_Name_Conf_L2")->text(), "abc");
    EXPECT_EQ(State().File(Project_File::KNX_SetAccess), folder.Path("PROJECTS/abc/KNX_SetAccess.xml"));

    // Cancel changes nothing.
    When_Shown<TFOpenConf>(
        [](TFOpenConf* d) { QTest::mouseClick(Child<QPushButton>(d, "Btn_Cancel"), Qt::LeftButton); });
    w.Btn_Click(Step_Button::Btn_Open);
    EXPECT_EQ(State().Project_Name, "abc");

    When_Shown<TFOpenConf>([](TFOpenConf* d) {
        EXPECT_EQ(d->Name_Conf, "abc");
        // The list holds abc at row 0, preselected as the open project, and Old at row 1.
        Child<QListWidget>(d, "ListBox1")->setCurrentRow(1);
        QTest::mouseClick(Child<QPushButton>(d, "Btn_OK"), Qt::LeftButton);
    });
    w.Btn_Click(Step_Button::Btn_Open);
    EXPECT_EQ(State().Project_Dir, folder.Path("PROJECTS/Old"));
    EXPECT_EQ(Child<QLabel>(&w, "L_Name_Conf_L2")->text(), "Old");
    EXPECT_TRUE(prompts.Errors.isEmpty());
}

TEST(Project_Steps, OpenWithAnEmptyListKeepsTheOpenProject)
{
    Temp_Folder folder;
    Reset_State(0);
    Scripted_Prompts prompts;
    Arvento_Program program(folder.Path());
    TFArventoreFirmWare& w = program.Main_Window();
    QDir().mkpath(folder.Path("PROJECTS/Old"));

    // Choose "Old" once, so the dialog has a previous choice.
    When_Shown<TFOpenConf>([](TFOpenConf* d) { QTest::mouseClick(Child<QPushButton>(d, "Btn_OK"), Qt::LeftButton); });
    w.Btn_Click(Step_Button::Btn_Open);
    ASSERT_EQ(State().Project_Dir, folder.Path("PROJECTS/Old"));

    // The folder disappears behind the program's back; the list is now empty.
    QDir(folder.Path("PROJECTS/Old")).removeRecursively();
    When_Shown<TFOpenConf>([](TFOpenConf* d) {
        EXPECT_EQ(Child<QListWidget>(d, "ListBox1")->count(), 0);
        // The earlier choice "Old" must not survive in Name_Conf, or OK would open a folder that
        // is gone.
        EXPECT_EQ(d->Name_Conf, QString());
        QTest::mouseClick(Child<QPushButton>(d, "Btn_OK"), Qt::LeftButton);
    });
    w.Btn_Click(Step_Button::Btn_Open);
    // OK with nothing chosen acts like Cancel: State still names the project that was open.
    EXPECT_EQ(State().Project_Name, "Old");
    EXPECT_EQ(State().Project_Dir, folder.Path("PROJECTS/Old"));
}

TEST(About_Dialog, EveryEditionShowsItsOwnValues)
{
    struct Case {
        int Type;
        const char* Title;
        const char* Desc;
        const char* Code;
        const char* Version;
        const char* Manual;  // empty: line hidden
        // Object name of the one logo label this edition shows; the other two must be hidden.
        const char* Logo;
        // Whether the web line is shown and a click on the logo opens a link.
        bool Web;
    };
    const Case cases[] = {
        {0, "Software Arvento ", "BACnet / Modbus Master - Converter", "CF94211", "1.805", "DM94211", "Image2", true},
        {20, "Software Arvento ", "M-Bus / BACnet - Converter", "CFQBR001", "2.001", "DMQBR001", "Image2", true},
        {1002, "Software Arvento ", "PROFINET / M-Bus Master - Converter", "CF94236", "1.001", "DM94236", "Image2",
         true},
        {3000, "Pelmora Software", "BACnet Converter", "CFRVA30Z", "1.003", "", "I_Pelmora", true},
        {2016, "Software Arvento ", "Gateway BACnet IP/MS TP server - KNX TP", "PX-DV-RM2-LN", "1.012", "DQDVRM2LN",
         "I_Dorvane", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Type);
        Dialog_Fixture f(c.Type);
        QStringList opened;
        // Records the addresses instead of opening a browser. The lambda refers to this round's
        // list, so the opener is reset at the end of the round before the list is destroyed.
        Set_Link_Opener([&](const QString& a) { opened.append(a); });
        TFAbout d;
        d.show();
        EXPECT_EQ(d.size(), QSize(406, 148));
        EXPECT_EQ(Child<QLabel>(&d, "Label1")->text(), c.Title);
        EXPECT_EQ(Child<QLabel>(&d, "Label2")->text(), c.Desc);
        EXPECT_EQ(Child<QLabel>(&d, "Label9")->text(), c.Code);
        EXPECT_EQ(Child<QLabel>(&d, "Label10")->text(), c.Version);
        // *c.Manual is the first character, which is 0 for an empty string; caption and value must
        // then both be hidden.
        EXPECT_EQ(Child<QLabel>(&d, "Label12")->isVisible(), *c.Manual != 0);
        EXPECT_EQ(Child<QLabel>(&d, "Label8")->isVisible(), *c.Manual != 0);
        if (*c.Manual) {
            EXPECT_EQ(Child<QLabel>(&d, "Label12")->text(), c.Manual);
        }
        for (QLabel* logo :
             {Child<QLabel>(&d, "Image2"), Child<QLabel>(&d, "I_Dorvane"), Child<QLabel>(&d, "I_Pelmora")})
            EXPECT_EQ(logo->isVisible(), logo == Child<QLabel>(&d, c.Logo)) << logo->objectName().toStdString();
        EXPECT_EQ(Child<QLabel>(&d, "Label4")->isVisible(), c.Web);
        // Clicked in every edition: without a web line the logo must open nothing.
        QTest::mouseClick(Child<QLabel>(&d, c.Logo), Qt::LeftButton);
        if (c.Web) {
            ASSERT_EQ(opened.size(), 1);
            EXPECT_TRUE(opened[0].startsWith(c.Type == 3000 ? "https://www.pelmora" : "https://www.arvento"))
                << opened[0].toStdString();
            QTest::mouseClick(Child<QLabel>(&d, "Label4"), Qt::LeftButton);
            // The web line opens a link as well, so the count goes from 1 to 2.
            EXPECT_EQ(opened.size(), 2);
        } else {
            EXPECT_TRUE(opened.isEmpty());
        }
        QTest::mouseClick(Child<QPushButton>(&d, "LbButton1"), Qt::LeftButton);
        EXPECT_EQ(d.result(), QDialog::Accepted);
        Set_Link_Opener({});
    }
}

TEST(About_Dialog, InformationStepShowsIt)
{
    Temp_Folder folder;
    Reset_State(0);
    Scripted_Prompts prompts;
    Arvento_Program program(folder.Path());
    // Stays false both when the dialog never appears and when it shows another edition's code, so
    // one check covers both.
    bool shown = false;
    When_Shown<TFAbout>([&](TFAbout* d) {
        shown = Child<QLabel>(d, "Label9")->text() == "CF94211";
        // Closes the dialog, without which Btn_Click below would not return.
        d->accept();
    });
    program.Main_Window().Btn_Click(Step_Button::Btn_Info);
    EXPECT_TRUE(shown);
}
