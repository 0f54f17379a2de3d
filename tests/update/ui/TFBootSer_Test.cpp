/*
 * Clicks through the serial update dialog as a user would, finding its widgets by object name, and
 * checks the port list, the page shown, the errors and the command line that results. Each test
 * resets the shared program state and loads the texts before it builds the dialog. Port_List has
 * to be replaced before show(), because show() fills the port box from it. Prompts are collected
 * in a list, so an expected error is compared there.
 */
#include "shell/Lang_Texts.h"
#include "shell/Program_State.h"
#include "support/Child.h"
#include "support/Master_Images.h"
#include "support/Scripted_Prompts.h"
#include "support/Stand_In_Updater.h"
#include "update/ui/TFBootSer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {
QStringList Items(const QComboBox* box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out.append(box->itemText(i));
    return out;
}

TEST(TFBootSer, Port_List_Is_Refreshed_On_Show_And_Its_First_Port_Chosen)
{
    Reset_State(1);
    Load_Default_Texts();
    TFBootSer d;
    QStringList ports{"COM1", "COM3", "COM12"};
    // Captures ports by reference, so the later assignment changes what the dialog gets when
    // Btn_COM_List asks again.
    d.Port_List = [&] { return ports; };
    d.show();
    EXPECT_EQ(Items(Child<QComboBox>(&d, "CB_Com")), ports);
    EXPECT_EQ(Child<QComboBox>(&d, "CB_Com")->currentText(), QStringLiteral("COM1"));
    ports = {"/dev/ttyUSB0"};
    Child<QPushButton>(&d, "Btn_COM_List")->click();
    EXPECT_EQ(Items(Child<QComboBox>(&d, "CB_Com")), ports);
    EXPECT_EQ(Child<QPushButton>(&d, "Btn_COM_List")->toolTip(), Lang_Text(80));
}

TEST(TFBootSer, Next_Without_A_Port_Is_Refused)
{
    Reset_State(1);
    Load_Default_Texts();
    Scripted_Prompts prompts;
    TFBootSer d;
    d.Port_List = [] { return QStringList(); };
    d.show();
    Child<QPushButton>(&d, "Btn_Next")->click();
    EXPECT_EQ(prompts.Errors, QStringList{Lang_Text(89)});
    // Page 1 still shows its port box and Btn_Update stays hidden, so the refusal did not turn the
    // page.
    EXPECT_TRUE(Child<QComboBox>(&d, "CB_Com")->isVisible());
    EXPECT_FALSE(Child<QPushButton>(&d, "Btn_Update")->isVisible());
}

TEST(TFBootSer, Execute_Starts_The_Serial_Updater_On_The_Chosen_Port)
{
    Temp_Folder app, records;
    Reset_State(20);
    Load_Default_Texts();
    State().App_Dir = app.Path();
    State().Master_Dir = app.Path(QStringLiteral("MASTER"));
    Write_Master_Images(State().Master_Dir);
    State().Project_Dir = app.Path(QStringLiteral("PROJECTS/Meters"));
    // Has to lie in App_Dir under the name the dialog starts; it records its arguments and working
    // folder for the checks below.
    const Stand_In_Updater updater(app, records, QStringLiteral("Ser_94105_Update.exe"));
    Scripted_Prompts prompts;
    TFBootSer d;
    d.Port_List = [] { return QStringList{"COM1", "COM3"}; };
    d.show();
    Child<QComboBox>(&d, "CB_Com")->setCurrentIndex(1);
    Child<QPushButton>(&d, "Btn_Next")->click();
    ASSERT_TRUE(Child<QPushButton>(&d, "Btn_Update")->isVisible());
    EXPECT_TRUE(Child<QPushButton>(&d, "Btn_Back")->isVisible());  // and Cancel, as on page 1
    Child<QPushButton>(&d, "Btn_Update")->click();
    EXPECT_TRUE(prompts.Errors.isEmpty()) << prompts.Errors.join('\n').toStdString();
    // The chosen COM3 arrives as \\.\COM3, the Windows device path form, which ports above COM9
    // need. With no step box touched, all four steps are passed as FW, FR, PW and PR.
    EXPECT_EQ(updater.Arguments(),
              (QStringList{"\\\\.\\COM3", "FW", "FR", "PW", "PR", State().Master_Dir + "/sim94105_Ser.sim",
                           State().Project_Dir + "/bin/bank1.bin"}));
    EXPECT_EQ(updater.Working_Dir(), QDir(app.Path()).canonicalPath());

    // Without its updater the user is told.
    QFile::remove(updater.Program);
    // The dialog is still on page 2 after the first run, so the button can be clicked again.
    // Errors was empty until here, so the single entry comes from this click.
    Child<QPushButton>(&d, "Btn_Update")->click();
    ASSERT_EQ(prompts.Errors.size(), 1);
    EXPECT_TRUE(prompts.Errors[0].contains(QStringLiteral("Ser_94105_Update.exe")));
}
}  // namespace
