#pragma once

#include "mbus/MBus_Rules.h"
#include "shell/ui/Language_Aware.h"

#include <QDialog>
#include <QList>
#include <array>
#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;
class QMenu;
class QAction;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;
class TFNewIDNode;

// "M-Bus Network": the meters of the open project as a tree, a page for the
// selected node and one for the selected variable, copy and paste, Import
// Network, and OK writing M_Bus.xml, then telling which values the device
// would hold under one name, as Update Device warns of them. A view over the
// node list: what a node or variable may hold is decided by the rules of
// mbus/MBus_Rules.
class TFMeter_Bus final : public QDialog, public Language_Aware {
    Q_OBJECT
public:
    explicit TFMeter_Bus(QWidget* parent = nullptr);
    ~TFMeter_Bus() override;

    void Set_Lang() override;

    // Opening: reads the project's M_Bus.xml into the tree.
    void FormShow();
    // The tree's selection taken again.
    void TWClick();
    void btn_Add_NodeClick();
    void btn_Add_VarClick();
    void btn_Delete_ItemClick();
    void LbButton2Click();  // OK
    void Btn_ImportNet_Click();
    void CopyVariable1Click();
    void PasteVariable1Click();
    void CopyNode1Click();
    void PasteNode1Click();
    void CB_MBus_TypeChange();
    void CB_SelDevChange();
    void E_BACnet_EngUnitDblClick();

    const MBus_Nodes& Nodi_List() const { return Nodes; }
    bool Is_Change() const { return Changed; }

    // The engineering-unit picker and the New Node ID dialog; tests put their
    // own in their place.
    std::function<bool(QString& code_text)> Pick_Unit;
    std::function<bool(TFNewIDNode& dialog)> Show_New_ID;

public slots:
    // Cancel, Escape and the title bar: asks first when something changed.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The parts of the dialog the constructor builds, in order.
    void Build_Tree();
    void Build_Pages();
    void Build_Node_Page();
    void Lay_Out_Node_Page();
    void Build_Wireless_Node_Panel();
    void Build_Variable_Page();
    void Lay_Out_Variable_Page();
    void Build_Button_Panel();
    void Lay_Out();
    void Connect_Controls();

    int Product_Type() const;
    bool Wireless_Model() const;
    void Open_Network();
    void Nodes_Move_Elements();
    // Sposta_Oggetti_Var ("move the variable's controls"): shows the variable
    // fields of a node whose values are found by VIF (0) or by position (1).
    void Sposta_Oggetti_Var(int var_type);
    // Aggiorna_Label ("update the labels"): the Add buttons' captions and the
    // fields of the node or variable selected in the tree.
    void Aggiorna_Label();
    void Field_Enabling();
    void Propose_Unit(bool from_type);
    Node_Fields Read_Node_Fields() const;
    void Show_Node_Fields(const Node_Fields& f);
    Variable_Fields Read_Variable_Fields() const;
    void Show_Variable_Fields(const Variable_Fields& f);
    QTreeWidgetItem* Root_Item() const;
    QTreeWidgetItem* Add_Node_Item(const TNodo& n);
    void Set_Change();
    QString Typed_Item_Text(const TNodo& node) const;
    void Update_Menu();

    MBus_Nodes Nodes;
    MBus_Selection Selection;
    std::optional<TVariabile> Copy_Var;
    std::optional<TNodo> Copy_Node;
    bool Changed = false;
    bool Loaded_Whole = true;
    QString Load_Error;  // why the network was not read whole

    QFrame* P_Title = nullptr;
    QLabel* L_SW_Code = nullptr;
    QLabel* L_SW_Desc = nullptr;
    QTreeWidget* TW = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* CopyVariable1 = nullptr;
    QAction* PasteVariable1 = nullptr;
    QAction* CopyNode1 = nullptr;
    QAction* PasteNode1 = nullptr;
    QAction* btn_Delete_Item = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QWidget* TS_Nodes = nullptr;
    QWidget* TS_Variables = nullptr;

    // The node page.
    QGridLayout* Node_Grid = nullptr;
    QLabel* L_SelDev = nullptr;
    QComboBox* CB_SelDev = nullptr;
    QCheckBox* CB_Enable_Node = nullptr;
    QLabel* L_Node_Desc = nullptr;
    QLineEdit* E_New_Node_Desc = nullptr;
    QLabel* L_MBus_Type = nullptr;
    QComboBox* CB_MBus_Type = nullptr;
    QRadioButton* RB_ID_Pri = nullptr;
    QRadioButton* RB_ID_Sec = nullptr;
    QLineEdit* E_New_Node_ID_Pri = nullptr;
    QLineEdit* E_New_Node_ID_Sec = nullptr;
    QCheckBox* CB_Node_State = nullptr;
    QComboBox* CB_NS_VarType = nullptr;
    QCheckBox* CB_Ident_Num = nullptr;
    QLabel* L_Swap_Ident = nullptr;
    QComboBox* CB_Swap_Ident = nullptr;
    QCheckBox* CB_Conv_BCD = nullptr;
    QCheckBox* CB_Send_SNK = nullptr;
    QCheckBox* CB_Reset_App = nullptr;
    QLabel* L_VarList = nullptr;
    QComboBox* CB_VarList = nullptr;
    QLabel* L_Cut_After = nullptr;
    QComboBox* CB_Cut_After = nullptr;
    QLabel* L_Frames = nullptr;
    QFrame* P_wMBus_Node = nullptr;
    QLabel* L_wMBus_ManID = nullptr;
    QLineEdit* E_wMBus_ManID = nullptr;
    QLabel* L_wMBus_Add = nullptr;
    QLineEdit* E_wMBus_Add = nullptr;
    QLabel* L_wMBus_Ver = nullptr;
    QLineEdit* E_wMBus_Ver = nullptr;
    QLabel* L_wMBus_DevType = nullptr;
    QLineEdit* E_wMBus_DevType = nullptr;
    QCheckBox* CB_wMBus_En_Key = nullptr;
    std::array<QLabel*, 16> L_wMBus_K{};
    std::array<QLineEdit*, 16> E_wMBus_K{};
    QCheckBox* CB_wMBus_NodeState = nullptr;
    QComboBox* CB_wMBus_NS_VarType = nullptr;
    QCheckBox* CB_wMBus_IdentNum = nullptr;
    QCheckBox* CB_wMBus_Conv_BCD = nullptr;
    QLabel* L_wMBus_Swap_Ident = nullptr;
    QComboBox* CB_wMBus_Swap_Ident = nullptr;
    QLabel* L_wMBus_VarList = nullptr;
    QComboBox* CB_wMBus_VarList = nullptr;
    QPushButton* btn_Add_Node = nullptr;
    QList<QWidget*> Wired_Controls;

    // The variable page.
    QCheckBox* CB_Var_En = nullptr;
    QLabel* L_Var_Desc = nullptr;
    QLineEdit* E_New_Var_Desc = nullptr;
    QLabel* L_Var_ToD = nullptr;
    QComboBox* CB_Var_ToD = nullptr;
    QLabel* L_VIF_ASCII = nullptr;
    QLineEdit* E_VIF_ASCII = nullptr;
    QLabel* L_Var_FF = nullptr;
    QComboBox* CB_Var_FF = nullptr;
    QLabel* L_Var_Dim = nullptr;
    QComboBox* CB_Var_Dim = nullptr;
    QLabel* L_Length = nullptr;
    QLineEdit* E_Length = nullptr;
    QLabel* L_Var_Unit = nullptr;
    QComboBox* CB_Var_Unit = nullptr;
    QLabel* L_Sto_Num = nullptr;
    QLineEdit* E_Sto_Num = nullptr;
    QLabel* L_Tariff = nullptr;
    QLineEdit* E_Tariff = nullptr;
    QLabel* L_VIFE = nullptr;
    QComboBox* CB_VIFE = nullptr;
    QCheckBox* CB_BCDtoINT = nullptr;
    QLabel* L_Position = nullptr;
    QLineEdit* E_Position = nullptr;
    QLabel* L_BACnet_EngUnit = nullptr;
    QLineEdit* E_BACnet_EngUnit = nullptr;
    QPushButton* Btn_BACnet_Eng_Unit = nullptr;
    QLabel* L_BACnet_DataType = nullptr;
    QComboBox* CB_BACnet_DataType = nullptr;
    QLabel* L_PostOpe = nullptr;
    QComboBox* CB_PostOpe = nullptr;
    QPushButton* btn_Add_Var = nullptr;

    QFrame* P_Button = nullptr;
    QPushButton* LbButton2 = nullptr;
    QPushButton* LbButton4 = nullptr;
    QPushButton* Btn_ImportNet = nullptr;
};
