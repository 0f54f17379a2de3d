#pragma once

#include "compiler/Updater_Steps.h"

#include <QString>

class QCheckBox;
class QDialog;
class QFrame;
class QLabel;
class QPushButton;
class QWidget;

// What the Ethernet and the serial update dialogs share: the window, the
// title band, the button band and the page of the four update steps.

// Fixed client size 350 x 233 on the dialogs' background colour.
void Set_Boot_Window(QDialog* form);

struct Boot_Title {
    QFrame* P_Title = nullptr;
    QLabel* L_SW_Code = nullptr;  // SW_Code of the running edition
    QLabel* L_SW_Desc = nullptr;
};
Boot_Title Make_Boot_Title(QDialog* form);

struct Boot_Buttons {
    QFrame* P_Button = nullptr;
    QPushButton* Btn_Cancel = nullptr;
    QPushButton* Btn_Next = nullptr;
    QPushButton* Btn_Update = nullptr;
};
Boot_Buttons Make_Boot_Buttons(QDialog* form);

// The step page: hidden until Show is called, all four boxes ticked once.
struct Boot_Step_Page {
    QLabel* L_Options = nullptr;
    QCheckBox* CB_Firmware = nullptr;
    QCheckBox* CB_Read_Firm = nullptr;
    QCheckBox* CB_Conf = nullptr;
    QCheckBox* CB_Read_Conf = nullptr;

    void Set_Visible(bool visible) const;
    // Heading and the four boxes from five texts in a row, the first one given.
    void Set_Texts(int first_text) const;
    Update_Steps Steps() const;
};
Boot_Step_Page Make_Boot_Step_Page(QDialog* form);

// Page 2 of either dialog: the step page and Execute alone in the button band.
void Show_Step_Page(const Boot_Step_Page& page, const Boot_Buttons& buttons);
// Page 1: the step page and Execute hidden, Cancel and Next shown.
void Hide_Step_Page(const Boot_Step_Page& page, const Boot_Buttons& buttons);
