#pragma once

#include "platform/Start_Program.h"
#include "update/Updater_Steps.h"

#include <QDialog>
#include <chrono>
#include <vector>

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;

// Cancel, Next, Back and Execute in the band at the foot of the window.
struct Boot_Buttons {
    QFrame* P_Button = nullptr;
    QPushButton* Btn_Cancel = nullptr;
    QPushButton* Btn_Next = nullptr;
    QPushButton* Btn_Back = nullptr;  // page 2 back to page 1
    QPushButton* Btn_Update = nullptr;
};

// The texts of the step page: the heading and the four boxes.
struct Boot_Step_Texts {
    int Options = 0;
    int Firmware = 0;
    int Read_Firm = 0;
    int Conf = 0;
    int Read_Conf = 0;
};

// The page of the four update steps, all four boxes ticked once. A read-back
// box is greyed while the step it reads back is not ticked.
struct Boot_Step_Page {
    QLabel* L_Options = nullptr;
    QCheckBox* CB_Firmware = nullptr;
    QCheckBox* CB_Read_Firm = nullptr;
    QCheckBox* CB_Conf = nullptr;
    QCheckBox* CB_Read_Conf = nullptr;

    void Set_Visible(bool visible) const;
    void Set_Texts(const Boot_Step_Texts& texts) const;
    Update_Steps Steps() const;
};

// What the Ethernet and the serial update dialogs share: a two-page wizard in
// one window of fixed client size 350 x 233 on the dialogs' background
// colour, with the title band, the step page as page 2 and the button band.
class Boot_Dialog : public QDialog {
    Q_OBJECT
public:
    // Every show: page 1 with what the dialog shows there.
    virtual void Form_Show() = 0;

    // How long Execute waits for the update program.
    std::chrono::milliseconds Wait_Limit = Start_Program_Limit;

protected:
    QFrame* P_Title = nullptr;
    QLabel* L_SW_Code = nullptr;  // SW_Code of the running edition
    QLabel* L_SW_Desc = nullptr;
    Boot_Step_Page Page2;
    Boot_Buttons Buttons;

    // The window and its title band; the dialog then makes its page-1 controls
    // and calls Make_Step_Page_And_Buttons, so the tab order follows the pages.
    Boot_Dialog(QWidget* parent, const char* form_name);
    void Make_Step_Page_And_Buttons();

    // The controls of page 1, hidden on page 2.
    virtual std::vector<QWidget*> Page1() const = 0;
    // Page 1: its controls, Cancel and Next shown; the step page and Execute hidden.
    void Show_Page1();
    // Page 2: the step page, Back, Execute and Cancel.
    void Show_Page2();

    void showEvent(QShowEvent* event) override;
};
