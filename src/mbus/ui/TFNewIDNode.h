#pragma once

#include "mbus/MBus_Rules.h"
#include "shell/ui/Language_Aware.h"

#include <QDialog>
#include <functional>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// "New Node ID": the address of a pasted node, a wired one (primary or
// secondary) in mode 1, a wireless meter's in mode 2. The caller presets the
// fields, shows the dialog and reads them back after OK; OK refuses an
// address out of range or in use and keeps the dialog open.
class TFNewIDNode final : public QDialog, public Language_Aware {
    Q_OBJECT
public:
    explicit TFNewIDNode(QWidget* parent = nullptr);
    ~TFNewIDNode() override;

    void Set_Lang() override;

    int Form_Type = New_ID_Wired;
    // The network the address must not collide with, and its product type.
    MBus_Nodes Nodes;
    int Product_Type = 0;

    void Preset(const New_Node_ID& id);
    New_Node_ID Fields() const;

    void FormShow();
    void LbButton2Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QFrame* P_Title = nullptr;
    QLabel* L_SW_Code = nullptr;
    QLabel* L_SW_Desc = nullptr;
    QLabel* Label1 = nullptr;
    QRadioButton* RB_ID_Pri = nullptr;
    QRadioButton* RB_ID_Sec = nullptr;
    QLineEdit* E_New_Node_ID_Pri = nullptr;
    QLineEdit* E_New_Node_ID_Sec = nullptr;
    QLabel* L_wMBus_Add = nullptr;
    QLineEdit* E_wMBus_Add = nullptr;
    QPushButton* LbButton2 = nullptr;
    QPushButton* LbButton4 = nullptr;
};

// The program's dialog (made on first use through the maker the program
// sets), or nullptr when there is none.
TFNewIDNode* FNewIDNode();
void Set_New_ID_Node_Maker(std::function<TFNewIDNode*()> maker);
