#pragma once

#include "shell/Main_Layout.h"
#include "shell/Start_Up.h"
#include "shell/ui/Language_Aware.h"

#include <QWidget>
#include <array>
#include <functional>

class QFrame;
class QLabel;
class QPushButton;
class QTimer;
class Version_Check;

// The main window: the edition's header, the open project and the step
// buttons of the running product type. Its creation is the program's
// start-up; closing it saves the settings and ends the program.
//
// The window knows no dialog: the program (shell/ui/program) plugs the step
// dispatch and the language change of the dialogs into the hooks below.
class TFArventoreFirmWare : public QWidget, public Language_Aware {
    Q_OBJECT
public:
    // Runs the start-up on the program state; Product_Type must be set.
    explicit TFArventoreFirmWare(const QString& app_dir, QWidget* parent = nullptr);

    // Every step button ends here. New, Open, Information, Options and Close
    // work without a project; every other step answers Txt::Project_Not_Valid then.
    void Btn_Click(Step_Button button);

    // Applies the window's texts from the text table.
    void Set_Lang() override;

    // The window's texts and those of every dialog, after a new language
    // was loaded.
    void Change_Language();

    // The two project lines from the program state (a project open or not).
    void Show_Project_Lines();

    // Writes the settings file; a failure is shown and the old file stays.
    bool Save_Setting();

    // Turns the new-version timer on or off from the options.
    void Apply_Update_Timer();

    // The new-version check shared by the timer and the options dialog.
    Version_Check& Version_Checker() { return *HTTP1; }

    QPushButton* Button(Step_Button b) const { return Buttons[static_cast<int>(b)]; }
    QLabel* Step_Label(int step) const { return L_Step[step - 1]; }
    const Main_Layout& Layout() const { return Step_Layout; }
    const Start_Up_Result& Start_Up_Outcome() const { return Started; }

    // Hooks of the program. On_Step runs a step that passed the project check;
    // On_Change_Language re-applies the dialogs' texts; On_Show runs when the
    // window is shown.
    std::function<void(Step_Button)> On_Step;
    std::function<void()> On_Change_Language;
    std::function<void()> On_Show;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Place_Header();
    void Place_Steps();
    void L_VarnelClick();
    void LL_UpdateLinkClick(const QString& link);
    void Timer_UpdateTimer();

    QLabel* L_SW_Code = nullptr;
    QLabel* L_SW_Desc = nullptr;
    QLabel* L_Begin = nullptr;
    QFrame* Shape2 = nullptr;
    QLabel* L_Name_Conf = nullptr;
    QLabel* L_Name_Conf_L2 = nullptr;
    QFrame* Shape1 = nullptr;
    QLabel* L_Varnel = nullptr;
    QLabel* LL_Update = nullptr;
    QLabel* I_Dorvane = nullptr;
    QTimer* Timer_Update = nullptr;

    std::array<QPushButton*, Step_Button_Count> Buttons{};
    std::array<QLabel*, 9> L_Step{};
    Main_Layout Step_Layout;
    Start_Up_Result Started;
    Version_Check* HTTP1 = nullptr;
};
