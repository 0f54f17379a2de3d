/*
 * Opens the table dialogs from the main window for three product types and checks that OK, with
 * nothing edited, is enough to write each step's file. Step_Opens does the opening and confirming,
 * while the file checks stay in the test because State() gives the paths of the current project. A
 * second test checks that a language change reaches a dialog that has not been opened.
 */
#include "program/Arvento_Program.h"
#include "shell/Lang_Texts.h"
#include "shell/Program_State.h"
#include "shell/ui/TFArventoreFirmWare.h"
#include "shell/ui/TFBACnet_Eng_Unit.h"
#include "support/Child.h"
#include "support/Program_Project.h"
#include "support/When_Shown.h"
#include "tables/ui/TFBACnetSetAccess.h"
#include "tables/ui/TFBACnetSetAccess_ModSlave.h"
#include "tables/ui/TFBACnet_BDT.h"
#include "tables/ui/TFSetAccess.h"
#include "tables/ui/TFSetAccessTCP.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// The dialog a step opened, seen once it is up; then OK.
template <class Dialog>
bool Step_Opens(TFArventoreFirmWare& w, Step_Button b)
{
    // Stays false if no dialog of this type came up, which tells a step that opened nothing from
    // one that worked.
    bool seen = false;
    When_Shown<Dialog>(
        [&seen](Dialog* d) {
            seen = true;
            QTest::mouseClick(Child<QPushButton>(d, "Btn_OK"), Qt::LeftButton);
        },
        Other_Window::Closed);
    w.Btn_Click(b);
    return seen;
}

}  // namespace

TEST(Table_Steps, Each_Table_Step_Opens_Its_Dialog_And_OK_Writes_Its_File)
{
    {
        // Each block has its own project, which is gone before the next one is made, since State()
        // is shared between them.
        Program_Project p(0);
        TFArventoreFirmWare& w = p.Program->Main_Window();
        EXPECT_TRUE(Step_Opens<TFSetAccess>(w, Step_Button::Btn_ModM_SetAccess));
        EXPECT_TRUE(QFile::exists(State().File(Project_File::ModbusM_SetAccess)));
        EXPECT_TRUE(Step_Opens<TFBACnetSetAccess>(w, Step_Button::Btn_ModM_BACnet_SetAccess));
        // Pins the file name for product type 0, so the existence check below cannot pass on
        // another table's file.
        EXPECT_TRUE(State().File(Project_File::BACnet_SetAccess).endsWith("ModbusM_BACnet_SetAccess.xml"));
        EXPECT_TRUE(QFile::exists(State().File(Project_File::BACnet_SetAccess)));
        EXPECT_TRUE(Step_Opens<TFBACnet_BDT>(w, Step_Button::Btn_BACnet_BDT_Access));
        EXPECT_TRUE(QFile::exists(State().File(Project_File::BACnet_BDT)));
        EXPECT_NE(FBACnet_Eng_Unit(), nullptr);
        EXPECT_TRUE(p.Prompts.Errors.isEmpty()) << qPrintable(p.Prompts.Errors.join('\n'));
    }
    {
        Program_Project p(3);
        TFArventoreFirmWare& w = p.Program->Main_Window();
        EXPECT_TRUE(Step_Opens<TFSetAccessTCP>(w, Step_Button::Btn_ModTCPM_SetAccess));
        EXPECT_TRUE(QFile::exists(State().File(Project_File::ModbusTCPM_SetAccess)));
    }
    {
        Program_Project p(9);
        TFArventoreFirmWare& w = p.Program->Main_Window();
        EXPECT_TRUE(Step_Opens<TFBACnetSetAccess_ModSlave>(w, Step_Button::Btn_PROFINET_BACnet_SetAccess));
        EXPECT_TRUE(QFile::exists(State().File(Project_File::BACnet_SetAccess_ModSlave)));
    }
}

TEST(Table_Steps, The_Language_Change_Reaches_The_Table_Dialogs)
{
    Program_Project p(0);
    TFArventoreFirmWare& w = p.Program->Main_Window();
    // Found among the program's forms without a step being clicked, so the dialog must exist from
    // the start.
    auto* d = p.Program->Forms().Find<TFSetAccess>();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), "Set Access");
    Lang_Texts()[383] = "Zugriff";
    Lang_Texts()[385] = "Gut";
    w.Change_Language();
    EXPECT_EQ(d->windowTitle(), "Zugriff");
    EXPECT_EQ(Child<QPushButton>(d, "Btn_OK")->text(), "Gut");
    // Puts the shared texts back for later tests.
    Load_Default_Texts();
}
