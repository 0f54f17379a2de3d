/*
 * Takes the main window through creating project "plant" and accepting the communication settings.
 * Each dialog's script is queued before the click that opens the dialog, because that click does
 * not return until the modal loop ends.
 */
#pragma once

#include "communication/ui/TFParGen.h"
#include "shell/Main_Layout.h"
#include "shell/Program_State.h"
#include "shell/ui/TFArventoreFirmWare.h"
#include "shell/ui/TFNew_Project.h"
#include "support/Child.h"
#include "support/When_Shown.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

// As a user starts: New project "plant", then Set Communication closed with OK.
inline void New_Project_With_ParGen(TFArventoreFirmWare& w)
{
    When_Shown<TFNew_Project>(
        [](TFNew_Project* d) {
            QTest::keyClicks(Child<QLineEdit>(d, "E_New_Proj"), "plant");
            QTest::keyClick(Child<QLineEdit>(d, "E_New_Proj"), Qt::Key_Return);
        },
        Other_Window::Closed);
    w.Btn_Click(Step_Button::Btn_New);
    // Other_Window::Closed reports no failure if another window came up, so this check shows the
    // name was taken.
    EXPECT_EQ(State().Project_Name, "plant");
    When_Shown<TFParGen>([](TFParGen* d) { QTest::mouseClick(Child<QPushButton>(d, "Btn_OK"), Qt::LeftButton); },
                         Other_Window::Closed);
    w.Btn_Click(Step_Button::Btn_Prm_Gen);
}
