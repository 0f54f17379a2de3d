#pragma once

#include "devices/Device_Configuration.h"
#include "shell/ui/Language_Aware.h"

#include <QDialog>
#include <QStringList>
#include <functional>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

// The device list of the template-based M-Bus masters (1001, 1002, 1003): the
// converter model, the meters, each a device template with its address, the
// two flags and the three name numbers, and the variables each meter gives.
// OK checks the model's limits (and 1002's byte budget) and writes
// M_Bus_Custom_BR.xml. A view over devices/Device_Configuration.
class TFConf_BAC_MBus_Brisanti final : public QDialog, public Language_Aware {
    Q_OBJECT
public:
    explicit TFConf_BAC_MBus_Brisanti(QWidget* parent = nullptr);
    ~TFConf_BAC_MBus_Brisanti() override;

    void Set_Lang() override;

    // Opening: the templates, the project's device list and, for 1002, the
    // byte budget.
    void FormShow();
    void Btn_AddClick();
    void Btn_ModifyClick();
    void Btn_DeleteClick();
    void Btn_OKClick();
    void LbButton1Click();  // the template editor
    void Btn_SelectAllClick(bool enable);
    // The device grid's selection taken again.
    void ACG1Click();

    const QList<TDevice_BR>& Devices_List() const { return Devices; }
    const QStringList& List_Template() const { return Templates; }

    // Shows the template editor; the program sets it.
    std::function<void()> Show_Template_Editor;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The parts of the dialog the constructor builds, in order.
    void Build_Title_Panel();
    void Build_Node_Panel();
    void Build_Grids();
    void Build_Button_Panel();
    void Lay_Out();
    void Connect_Controls();

    int Product_Type() const;
    void Update_List_Template();
    void Update_List_Devices();
    void Update_Vars_List();
    void Update_Data_Node();
    void Update_NumBytes_Used();
    int Selected_Device() const;
    Device_Panel Read_Panel() const;
    // Controllo_dati ("data check"): the panel's checks; changed: the device
    // the panel changes (-1: a new one).
    bool Controllo_dati(int changed);

    QList<TDevice_BR> Devices;
    QString Load_Error;  // why the list was not read whole; empty when it was
    QStringList Templates;
    Byte_Budget Budget;
    QStringList Hint_ACG1;
    QStringList Hint_ACG2;

    QFrame* P_Title = nullptr;
    QLabel* L_SW_Code = nullptr;
    QLabel* L_SW_Desc = nullptr;
    QLabel* L_MBus_NumByte = nullptr;

    QFrame* PAddModifyNode = nullptr;
    QLabel* L_AddModify = nullptr;
    QLabel* L_Select_Conv = nullptr;
    QComboBox* CB_Select_Conv = nullptr;
    QLabel* L_Sel_Template = nullptr;
    QComboBox* CB_Sel_Template = nullptr;
    QLabel* L_Desc = nullptr;
    QLineEdit* E_Desc = nullptr;
    QLabel* L_ID_Type = nullptr;
    QComboBox* CB_ID_Type = nullptr;
    QLabel* L_MBus_ID = nullptr;
    QLineEdit* E_MBus_ID = nullptr;
    QCheckBox* CB_NodeState = nullptr;
    QCheckBox* CB_IdeNumber = nullptr;
    QLabel* L_MSB = nullptr;
    QLineEdit* E_MSB = nullptr;
    QLabel* L_SST = nullptr;
    QLineEdit* E_SST = nullptr;
    QLabel* L_ThirdField = nullptr;
    QLineEdit* E_ThirdField = nullptr;
    QPushButton* Btn_Add = nullptr;
    QPushButton* Btn_Modify = nullptr;
    QPushButton* Btn_Delete = nullptr;

    QLabel* L_List_Devices = nullptr;
    QTableWidget* ACG1 = nullptr;
    QLabel* E_List_Var = nullptr;
    QTableWidget* ACG2 = nullptr;
    QPushButton* Btn_SelectAll = nullptr;
    QPushButton* Btn_UnselectAll = nullptr;

    QFrame* P_Button = nullptr;
    QPushButton* Btn_OK = nullptr;
    QPushButton* Btn_Cancel = nullptr;
    QPushButton* LbButton1 = nullptr;
};
