/*
 * Checks the communication dialog from the main window: one test presses OK and reads back the
 * file it wrote, the other changes the language texts and looks at a dialog it has not opened.
 */
#include "communication/ui/TFParGen.h"
#include "program/Arvento_Program.h"
#include "shell/Lang_Texts.h"
#include "shell/Program_State.h"
#include "shell/ui/TFArventoreFirmWare.h"
#include "support/Child.h"
#include "support/Program_Project.h"
#include "support/When_Shown.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

TEST(Set_Communication_Step, OpensTheDialogAndOkWritesParGen)
{
    Program_Project p(8);
    bool seen = false;
    When_Shown<TFParGen>(
        [&seen](TFParGen* d) {
            seen = true;
            // The chosen index is what reaches the file: index 1 here is looked for as BACnet_Type
            // 1 below.
            qobject_cast<QComboBox*>(d->Control("CB_BACnet_Type"))->setCurrentIndex(1);
            QTest::mouseClick(Child<QPushButton>(d, "Btn_OK"), Qt::LeftButton);
        },
        Other_Window::Closed);
    p.Program->Main_Window().Btn_Click(Step_Button::Btn_Prm_Gen);
    EXPECT_TRUE(seen);
    QFile f(State().File(Project_File::ParGen));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("<BACnet_Type>1</BACnet_Type>"));
    EXPECT_TRUE(p.Prompts.Errors.isEmpty()) << qPrintable(p.Prompts.Errors.join('\n'));
}

TEST(Set_Communication_Step, TheLanguageChangeReachesTheDialog)
{
    Program_Project p(0);
    auto* d = p.Program->Forms().Find<TFParGen>();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), "Set Communication");
    Lang_Texts()[123] = "Kommunikation";
    Lang_Texts()[125] = "Gut";
    Lang_Texts()[132] = "Anschluss";
    p.Program->Main_Window().Change_Language();
    EXPECT_EQ(d->windowTitle(), "Kommunikation");
    EXPECT_EQ(Child<QPushButton>(d, "Btn_OK")->text(), "Gut");
    EXPECT_EQ(Child<QLabel>(d, "L_E_PORT")->text(), "Anschluss");  // a row's label
    // The texts are shared beyond this test, so the defaults are put back for the tests that
    // follow. They are altered only after the ASSERT_NE, so leaving early there changes nothing.
    Load_Default_Texts();
}
