#pragma once

class QFrame;
class QLabel;
class QPushButton;
class QWidget;

// The panels most dialogs share: a title panel with the software code and a
// description, and a button panel with OK and Cancel on the right.
struct Title_Panel {
    QFrame* P_Title = nullptr;
    QLabel* L_SW_Code = nullptr;  // set to SW_Code
    QLabel* L_SW_Desc = nullptr;
};
Title_Panel Make_Title_Panel(QWidget* parent);

struct Button_Panel {
    QFrame* P_Button = nullptr;
    QPushButton* Btn_OK = nullptr;
    QPushButton* Btn_Cancel = nullptr;
};
Button_Panel Make_Button_Panel(QWidget* parent);

// The common layout: the title panel on top, a label above one control, the
// button panel at the bottom. A stretching control takes the spare height.
void Lay_Out_Dialog(QWidget* dialog, const Title_Panel& title, QLabel* label, QWidget* control, bool stretch,
                    const Button_Panel& buttons);

// The widgets of a dialog laid out as above, named as the dialogs name them.
struct Field_Dialog_Widgets {
    QFrame* P_Title = nullptr;
    QLabel* L_SW_Code = nullptr;
    QLabel* L_SW_Desc = nullptr;
    QLabel* Label1 = nullptr;
    QFrame* P_Button = nullptr;
    QPushButton* Btn_OK = nullptr;
    QPushButton* Btn_Cancel = nullptr;
};

// Builds the panels and "Label1" of the dialog and lays them out round control.
void Build_Field_Dialog(QWidget* dialog, QWidget* control, bool stretch, Field_Dialog_Widgets& w);

// Caption, description, label, OK and Cancel from five text numbers.
void Set_Field_Dialog_Texts(QWidget* dialog, const Field_Dialog_Widgets& w, const int (&texts)[5]);
