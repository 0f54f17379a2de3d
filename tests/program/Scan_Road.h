#pragma once

// What the roads through Scan & Decode do before the scan: a new project
// made from the main window and Set Communication confirmed as it opens.

#include "communication/ui/TFParGen.h"
#include "program/Arvento_Program.h"
#include "shell/Program_State.h"
#include "shell/ui/TFArventoreFirmWare.h"
#include "shell/ui/TFNew_Project.h"
#include "support/Child.h"
#include "support/Scripted_Prompts.h"
#include "support/Temp_Folder.h"
#include "support/When_Shown.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

inline void Type_Into(QLineEdit* field, const QString& text)
{
    field->clear();
    QTest::keyClicks(field, text);
}

inline void New_Project_And_Communication(TFArventoreFirmWare& w, const QString& name)
{
    w.show();
    When_Shown<TFNew_Project>([name](TFNew_Project* d) {
        QTest::keyClicks(Child<QLineEdit>(d, "E_New_Proj"), name);
        QTest::keyClick(Child<QLineEdit>(d, "E_New_Proj"), Qt::Key_Return);
    });
    w.Btn_Click(Step_Button::Btn_New);
    When_Shown<TFParGen>([](TFParGen* d) { QTest::mouseClick(Child<QPushButton>(d, "Btn_OK"), Qt::LeftButton); });
    w.Btn_Click(Step_Button::Btn_Prm_Gen);
}

// The whole program of one edition over a scratch folder, the message boxes
// answered by Prompts, with a new project made and its communication set.
struct Scan_Road {
    Scan_Road(int type, const QString& project)
    {
        Reset_State(type);
        Program = std::make_unique<Arvento_Program>(Folder.Path());
        New_Project_And_Communication(Main(), project);
    }
    TFArventoreFirmWare& Main() { return Program->Main_Window(); }

    Temp_Folder Folder;
    Scripted_Prompts Prompts;
    std::unique_ptr<Arvento_Program> Program;
};

// The four fields of the converter's address.
inline void Type_Address(QWidget* dialog, const QStringList& octets)
{
    for (int i = 0; i < 4 && i < octets.size(); ++i)
        Type_Into(Child<QLineEdit>(dialog, QStringLiteral("E_IP%1").arg(i + 1).toLatin1().constData()), octets[i]);
}
