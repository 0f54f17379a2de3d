#pragma once

#include "shell/ui/Language_Aware.h"

#include <QDialog>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QFrame;

// The engineering-unit picker: Pick puts the current code into E_Selected_EU
// and "-> " plus its name into Label5, shows the dialog modally and on OK
// takes E_Selected_EU back (see Pick_Eng_Unit).
class TFBACnet_Eng_Unit : public QDialog, public Language_Aware {
    Q_OBJECT
public:
    explicit TFBACnet_Eng_Unit(QWidget* parent = nullptr);
    ~TFBACnet_Eng_Unit() override;

    void Set_Lang() override;
    // The standard's name of a unit code, "unknown" outside the table.
    static QString Desc_Unit(int num_unit);
    // Shows code_text and its name, runs modally and on OK replaces code_text
    // by what the edit box holds. True on OK.
    bool Pick(QString& code_text);

    void CB_Select_TypeSelect();
    void Btn_Select_Eng_UnitClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QFrame* P_Title = nullptr;
    QLabel* L_SW_Code = nullptr;
    QLabel* L_SW_Desc = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* E_Selected_EU = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QComboBox* CB_Select_Type = nullptr;
    QLabel* Label4 = nullptr;
    QComboBox* CB_Select_Unit = nullptr;
    QPushButton* Btn_Select_Eng_Unit = nullptr;
    QFrame* P_Button = nullptr;
    QPushButton* Btn_OK = nullptr;
    QPushButton* Btn_Cancel = nullptr;
};

// The one picker of the program (the form table's, made on first use through
// the maker the program sets), or nullptr when there is none.
TFBACnet_Eng_Unit* FBACnet_Eng_Unit();
// The program's maker of its picker; an empty function when the program ends.
void Set_Eng_Unit_Maker(std::function<TFBACnet_Eng_Unit*()> maker);

// The picker protocol of every caller: shows code_text and its name, runs
// the picker modally and, on OK, replaces code_text by what the edit box
// holds. True on OK.
bool Pick_Eng_Unit(QString& code_text, QWidget* parent = nullptr);
