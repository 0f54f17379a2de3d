/*
 * Builds and runs the dialog that edits an M-Bus network as a tree of nodes and their variables.
 * Open_Network reads the project file into Nodes and mirrors it in TW; choosing a row sets
 * Selection, which decides what the two pages show and what their buttons act on. Edits go from
 * the controls into a field record, through Make_Node or Make_Variable, then into Nodes and the
 * tree together. Row positions are the only link between the two, so both must change in step. The
 * file is written on OK; an import goes through the file and is read back.
 */
#include "mbus/ui/TFMeter_Bus.h"

#include "compiler/mbus/Compile_MBus.h"
#include "mbus/MBus_Lists.h"
#include "mbus/ui/Named_Widgets.h"
#include "mbus/ui/TFNewIDNode.h"
#include "shell/Lang_Texts.h"
#include "shell/Product_Types.h"
#include "shell/Program_State.h"
#include "shell/Prompts.h"
#include "shell/Text_Ids.h"
#include "shell/ui/Dialog_Panels.h"
#include "shell/ui/TFBACnet_Eng_Unit.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <memory>

namespace {

// These are row numbers, counted from 0, in the lists that fill CB_Var_ToD and CB_Var_Dim. They
// must follow any change of order in MBus_Lists, since Field_Enabling and Propose_Unit compare
// them with the current index.
constexpr int Type_VIF_ASCII = 21;
constexpr int Type_In_VIFE = 19;
constexpr int Dim_Variable_Length = 7;
// The engineering unit code put in the field when there is no selection, or when the list that
// would propose a unit is hidden.
constexpr int No_Units = 95;

// The captions of the sixteen key bytes, byte 1 first.
constexpr std::array<int, 16> Key_Byte_Labels = {
    Txt::WMBus_Key_Byte_1,  Txt::WMBus_Key_Byte_2,  Txt::WMBus_Key_Byte_3,  Txt::WMBus_Key_Byte_4,
    Txt::WMBus_Key_Byte_5,  Txt::WMBus_Key_Byte_6,  Txt::WMBus_Key_Byte_7,  Txt::WMBus_Key_Byte_8,
    Txt::WMBus_Key_Byte_9,  Txt::WMBus_Key_Byte_10, Txt::WMBus_Key_Byte_11, Txt::WMBus_Key_Byte_12,
    Txt::WMBus_Key_Byte_13, Txt::WMBus_Key_Byte_14, Txt::WMBus_Key_Byte_15, Txt::WMBus_Key_Byte_16,
};

// Makes a named list that starts on its first item. Given no items, it stays without a current
// row, at index -1.
QComboBox* List(QWidget* parent, const char* name, const QStringList& items)
{
    auto* c = Make<QComboBox>(parent, name);
    c->addItems(items);
    c->setCurrentIndex(0);
    return c;
}

// Falls back to the first row when a stored index does not fit the list: with 3 items, both -1 and
// 3 select row 0. Passed on unchecked, such an index would clear the choice, and the Read_ methods
// would then hand on -1.
void Set_Index(QComboBox* c, int index) { c->setCurrentIndex(index >= 0 && index < c->count() ? index : 0); }

}  // namespace

// The order matters: the pages must exist before their controls, and the panels before Lay_Out
// places them. Signals are connected after the lists are filled, so filling them calls no handler.
// The calls after that set the first visibility, enabling and captions, which need the finished
// controls.
TFMeter_Bus::TFMeter_Bus(QWidget* parent) : QDialog(parent)
{
    setObjectName("FMeter_Bus");
    resize(834, 662);
    const Title_Panel title = Make_Title_Panel(this);
    P_Title = title.P_Title;
    L_SW_Code = title.L_SW_Code;
    L_SW_Desc = title.L_SW_Desc;

    Build_Tree();
    Build_Pages();
    Build_Node_Page();
    Build_Variable_Page();
    Build_Button_Panel();
    Lay_Out();
    Connect_Controls();

    // The two dialogs opened from here are called through stored functions, which can be replaced
    // by others that answer without a window. Their callers test for an empty function first.
    Pick_Unit = [this](QString& code) { return Pick_Eng_Unit(code, this); };
    Show_New_ID = [](TFNewIDNode& dialog) { return dialog.exec() == QDialog::Accepted; };
    Nodes_Move_Elements();
    Sposta_Oggetti_Var(0);
    Field_Enabling();
    Set_Lang();
}

// The tree of the network and its popup menu.
void TFMeter_Bus::Build_Tree()
{
    TW = Make<QTreeWidget>(this, "TW");
    TW->setHeaderHidden(true);
    // Without this policy the tree does not send customContextMenuRequested, and PopupMenu1 would
    // not open.
    TW->setContextMenuPolicy(Qt::CustomContextMenu);
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    // Actions start without text; Set_Lang gives them their captions, so a new action needs an
    // entry there too.
    auto action = [this](const char* name) {
        QAction* a = PopupMenu1->addAction(QString());
        a->setObjectName(QString::fromLatin1(name));
        return a;
    };
    CopyVariable1 = action("CopyVariable1");
    PasteVariable1 = action("PasteVariable1");
    CopyNode1 = action("CopyNode1");
    PasteNode1 = action("PasteNode1");
    btn_Delete_Item = action("btn_Delete_Item");
}

// The two pages: the selected node and the selected variable.
void TFMeter_Bus::Build_Pages()
{
    PageControl1 = Make<QTabWidget>(this, "PageControl1");
    TS_Nodes = Make<QWidget>(PageControl1, "TS_Nodes");
    TS_Variables = Make<QWidget>(PageControl1, "TS_Variables");
    PageControl1->addTab(TS_Nodes, QString());
    PageControl1->addTab(TS_Variables, QString());
}

// The node page, with the wireless panel among its rows.
void TFMeter_Bus::Build_Node_Page()
{
    QWidget* n = TS_Nodes;
    L_SelDev = Make<QLabel>(n, "L_SelDev");
    L_SelDev->setText(QStringLiteral("Select Device"));
    CB_SelDev = List(n, "CB_SelDev", MBus_Lists::Devices());
    CB_Enable_Node = Make<QCheckBox>(n, "CB_Enable_Node");
    CB_Enable_Node->setChecked(true);
    L_Node_Desc = Make<QLabel>(n, "L_Node_Desc");
    E_New_Node_Desc = Edit(n, "E_New_Node_Desc");
    L_MBus_Type = Make<QLabel>(n, "L_MBus_Type");
    L_MBus_Type->setText(QStringLiteral("M-Bus Type"));
    CB_MBus_Type = List(n, "CB_MBus_Type", MBus_Lists::MBus_Types());
    Set_Index(CB_MBus_Type, MBus_Type_Wired);
    // The two radio buttons exclude each other because they share the parent TS_Nodes. Putting one
    // of them in a different parent would let both be checked at once.
    RB_ID_Pri = Make<QRadioButton>(n, "RB_ID_Pri");
    RB_ID_Pri->setChecked(true);
    RB_ID_Sec = Make<QRadioButton>(n, "RB_ID_Sec");
    E_New_Node_ID_Pri = Edit(n, "E_New_Node_ID_Pri", QStringLiteral("1"));
    E_New_Node_ID_Sec = Edit(n, "E_New_Node_ID_Sec", QStringLiteral("1"));
    CB_Node_State = Make<QCheckBox>(n, "CB_Node_State");
    CB_NS_VarType = List(n, "CB_NS_VarType", MBus_Lists::Object_Types());
    CB_Ident_Num = Make<QCheckBox>(n, "CB_Ident_Num");
    L_Swap_Ident = Make<QLabel>(n, "L_Swap_Ident");
    CB_Swap_Ident = List(n, "CB_Swap_Ident", MBus_Lists::Swaps());
    CB_Conv_BCD = Make<QCheckBox>(n, "CB_Conv_BCD");
    CB_Send_SNK = Make<QCheckBox>(n, "CB_Send_SNK");
    CB_Reset_App = Make<QCheckBox>(n, "CB_Reset_App");
    L_VarList = Make<QLabel>(n, "L_VarList");
    CB_VarList = List(n, "CB_VarList", MBus_Lists::Variable_Lists());
    L_Cut_After = Make<QLabel>(n, "L_Cut_After");
    CB_Cut_After = List(n, "CB_Cut_After", MBus_Lists::Cut_After());
    L_Frames = Make<QLabel>(n, "L_Frames");

    // Must come before Lay_Out_Node_Page, which places P_wMBus_Node among the rows.
    Build_Wireless_Node_Panel();
    btn_Add_Node = Make<QPushButton>(n, "btn_Add_Node");
    // In a dialog a push button is an automatic default, so Enter in a text field could press it
    // and add a node. The other buttons made here switch this off for the same reason.
    btn_Add_Node->setAutoDefault(false);

    Lay_Out_Node_Page();
    // The controls that CB_MBus_TypeChange hides for a wireless node. A new control that only
    // concerns wired nodes must be added here, or it stays visible beside the wireless panel.
    // Description, enable and type serve both kinds and are left out.
    Wired_Controls = {RB_ID_Pri,    E_New_Node_ID_Pri, RB_ID_Sec,     E_New_Node_ID_Sec, CB_Node_State, CB_NS_VarType,
                      CB_Ident_Num, L_Swap_Ident,      CB_Swap_Ident, CB_Conv_BCD,       CB_Send_SNK,   CB_Reset_App,
                      L_VarList,    CB_VarList,        L_Cut_After,   CB_Cut_After,      L_Frames};
}

// The node page's rows, the wireless panel under the M-Bus type.
void TFMeter_Bus::Lay_Out_Node_Page()
{
    Node_Grid = new QGridLayout(TS_Nodes);
    // The row number moves on with the last widget of each row, so a label and its control share
    // one value. Inserting a row needs no renumbering as long as this is kept.
    int row = 0;
    Node_Grid->addWidget(L_SelDev, row, 0);
    Node_Grid->addWidget(CB_SelDev, row++, 1, 1, 2);
    Node_Grid->addWidget(CB_Enable_Node, row++, 0, 1, 3);
    Node_Grid->addWidget(L_Node_Desc, row, 0);
    Node_Grid->addWidget(E_New_Node_Desc, row++, 1, 1, 2);
    Node_Grid->addWidget(L_MBus_Type, row, 0);
    Node_Grid->addWidget(CB_MBus_Type, row++, 1, 1, 2);
    // The panel and the wired rows below it are not shown together. Hidden widgets take no room in
    // the layout, so the visible set closes up under the M-Bus type.
    Node_Grid->addWidget(P_wMBus_Node, row++, 0, 1, 3);
    Node_Grid->addWidget(RB_ID_Pri, row, 0);
    Node_Grid->addWidget(E_New_Node_ID_Pri, row++, 1, 1, 2);
    Node_Grid->addWidget(RB_ID_Sec, row, 0);
    Node_Grid->addWidget(E_New_Node_ID_Sec, row++, 1, 1, 2);
    Node_Grid->addWidget(CB_Node_State, row, 0);
    Node_Grid->addWidget(CB_NS_VarType, row++, 1, 1, 2);
    Node_Grid->addWidget(CB_Ident_Num, row++, 0, 1, 3);
    Node_Grid->addWidget(L_Swap_Ident, row, 0);
    Node_Grid->addWidget(CB_Swap_Ident, row++, 1, 1, 2);
    Node_Grid->addWidget(CB_Conv_BCD, row++, 0, 1, 3);
    Node_Grid->addWidget(CB_Send_SNK, row++, 0, 1, 3);
    Node_Grid->addWidget(CB_Reset_App, row++, 0, 1, 3);
    Node_Grid->addWidget(L_VarList, row, 0);
    Node_Grid->addWidget(CB_VarList, row++, 1, 1, 2);
    Node_Grid->addWidget(L_Cut_After, row, 0);
    // Takes one column instead of two, because L_Frames stands to its right in column 2.
    Node_Grid->addWidget(CB_Cut_After, row, 1);
    Node_Grid->addWidget(L_Frames, row++, 2);
    Node_Grid->addWidget(btn_Add_Node, row++, 0, 1, 3);
    // By now row is one past the last used row. Giving that empty row the stretch sends the spare
    // height to the bottom and keeps the controls together at the top.
    Node_Grid->setRowStretch(row, 1);
}

// The wireless meter's fields: manufacturer, address, version, type and key.
void TFMeter_Bus::Build_Wireless_Node_Panel()
{
    // These controls sit in a frame of their own, so a single setVisible on it shows or hides the
    // whole wireless set.
    P_wMBus_Node = Make<QFrame>(TS_Nodes, "P_wMBus_Node");
    QWidget* w = P_wMBus_Node;
    L_wMBus_ManID = Make<QLabel>(w, "L_wMBus_ManID");
    E_wMBus_ManID = Edit(w, "E_wMBus_ManID");
    L_wMBus_Add = Make<QLabel>(w, "L_wMBus_Add");
    E_wMBus_Add = Edit(w, "E_wMBus_Add");
    L_wMBus_Ver = Make<QLabel>(w, "L_wMBus_Ver");
    E_wMBus_Ver = Edit(w, "E_wMBus_Ver");
    L_wMBus_DevType = Make<QLabel>(w, "L_wMBus_DevType");
    E_wMBus_DevType = Edit(w, "E_wMBus_DevType");
    CB_wMBus_En_Key = Make<QCheckBox>(w, "CB_wMBus_En_Key");
    auto* wireless = new QGridLayout(w);
    wireless->addWidget(L_wMBus_ManID, 0, 0);
    wireless->addWidget(E_wMBus_ManID, 0, 1, 1, 3);
    wireless->addWidget(L_wMBus_Add, 1, 0);
    wireless->addWidget(E_wMBus_Add, 1, 1, 1, 3);
    wireless->addWidget(L_wMBus_Ver, 2, 0);
    wireless->addWidget(E_wMBus_Ver, 2, 1, 1, 3);
    wireless->addWidget(L_wMBus_DevType, 3, 0);
    wireless->addWidget(E_wMBus_DevType, 3, 1, 1, 3);
    wireless->addWidget(CB_wMBus_En_Key, 4, 0, 1, 4);
    auto* keys = new QGridLayout;
    // The sixteen key bytes stand in two blocks of eight, each block a row of labels above a row
    // of edits. For k = 10 the label goes to row 2, column 2, and the edit to row 3, column 2.
    // Object names count from 1, so that pair is L_wMBus_K11 and E_wMBus_K11, while the arrays
    // count from 0.
    for (int k = 0; k < 16; ++k) {
        L_wMBus_K[k] = Make<QLabel>(w, QStringLiteral("L_wMBus_K%1").arg(k + 1).toLatin1().constData());
        E_wMBus_K[k] = Edit(w, QStringLiteral("E_wMBus_K%1").arg(k + 1).toLatin1().constData());
        E_wMBus_K[k]->setMaximumWidth(48);
        keys->addWidget(L_wMBus_K[k], (k / 8) * 2, k % 8);
        keys->addWidget(E_wMBus_K[k], (k / 8) * 2 + 1, k % 8);
    }
    E_wMBus_K[2]->setText(QStringLiteral("255"));
    // The key grid was made without a parent; this call gives it to the panel's layout, which then
    // owns it.
    wireless->addLayout(keys, 5, 0, 1, 4);
    CB_wMBus_NodeState = Make<QCheckBox>(w, "CB_wMBus_NodeState");
    CB_wMBus_NS_VarType = List(w, "CB_wMBus_NS_VarType", MBus_Lists::Object_Types());
    CB_wMBus_IdentNum = Make<QCheckBox>(w, "CB_wMBus_IdentNum");
    CB_wMBus_Conv_BCD = Make<QCheckBox>(w, "CB_wMBus_Conv_BCD");
    L_wMBus_Swap_Ident = Make<QLabel>(w, "L_wMBus_Swap_Ident");
    CB_wMBus_Swap_Ident = List(w, "CB_wMBus_Swap_Ident", MBus_Lists::Swaps());
    L_wMBus_VarList = Make<QLabel>(w, "L_wMBus_VarList");
    CB_wMBus_VarList = List(w, "CB_wMBus_VarList", MBus_Lists::Variable_Lists());
    wireless->addWidget(CB_wMBus_NodeState, 6, 0);
    wireless->addWidget(CB_wMBus_NS_VarType, 6, 1);
    wireless->addWidget(CB_wMBus_IdentNum, 7, 0);
    wireless->addWidget(CB_wMBus_Conv_BCD, 8, 0, 1, 4);
    wireless->addWidget(L_wMBus_Swap_Ident, 9, 0);
    wireless->addWidget(CB_wMBus_Swap_Ident, 9, 1);
    wireless->addWidget(L_wMBus_VarList, 10, 0);
    wireless->addWidget(CB_wMBus_VarList, 10, 1);
}

void TFMeter_Bus::Build_Variable_Page()
{
    // The variable page, in the order of the "By Type" arrangement with the
    // two controls of "By Position" in their place.
    QWidget* v = TS_Variables;
    // Both arrangements of the page are built at once and share one grid. Sposta_Oggetti_Var later
    // shows the controls of one and hides those of the other, so nothing is made or destroyed when
    // the selection moves.
    CB_Var_En = Make<QCheckBox>(v, "CB_Var_En");
    L_Var_Desc = Make<QLabel>(v, "L_Var_Desc");
    E_New_Var_Desc = Edit(v, "E_New_Var_Desc");
    L_Var_ToD = Make<QLabel>(v, "L_Var_ToD");
    CB_Var_ToD = List(v, "CB_Var_ToD", MBus_Lists::Types_Of_Data());
    L_VIF_ASCII = Make<QLabel>(v, "L_VIF_ASCII");
    E_VIF_ASCII = Edit(v, "E_VIF_ASCII");
    L_Var_FF = Make<QLabel>(v, "L_Var_FF");
    CB_Var_FF = List(v, "CB_Var_FF", MBus_Lists::Function_Fields());
    L_Var_Dim = Make<QLabel>(v, "L_Var_Dim");
    CB_Var_Dim = List(v, "CB_Var_Dim", MBus_Lists::Dimensions());
    L_Length = Make<QLabel>(v, "L_Length");
    E_Length = Edit(v, "E_Length", QStringLiteral("0"));
    L_Var_Unit = Make<QLabel>(v, "L_Var_Unit");
    CB_Var_Unit = List(v, "CB_Var_Unit", MBus_Lists::Units());
    L_Sto_Num = Make<QLabel>(v, "L_Sto_Num");
    E_Sto_Num = Edit(v, "E_Sto_Num", QStringLiteral("0"));
    L_Tariff = Make<QLabel>(v, "L_Tariff");
    E_Tariff = Edit(v, "E_Tariff", QStringLiteral("0"));
    L_VIFE = Make<QLabel>(v, "L_VIFE");
    CB_VIFE = List(v, "CB_VIFE", MBus_Lists::VIFEs());
    CB_BCDtoINT = Make<QCheckBox>(v, "CB_BCDtoINT");
    L_Position = Make<QLabel>(v, "L_Position");
    E_Position = Edit(v, "E_Position", QStringLiteral("1"));
    L_BACnet_EngUnit = Make<QLabel>(v, "L_BACnet_EngUnit");
    E_BACnet_EngUnit = Edit(v, "E_BACnet_EngUnit", QString::number(No_Units));
    // A line edit has no double-click signal, so the dialog watches its events and handles the
    // double click in eventFilter.
    E_BACnet_EngUnit->installEventFilter(this);
    Btn_BACnet_Eng_Unit = Make<QPushButton>(v, "Btn_BACnet_Eng_Unit");
    Btn_BACnet_Eng_Unit->setText(QStringLiteral("..."));
    Btn_BACnet_Eng_Unit->setAutoDefault(false);
    L_BACnet_DataType = Make<QLabel>(v, "L_BACnet_DataType");
    CB_BACnet_DataType = List(v, "CB_BACnet_DataType", MBus_Lists::BACnet_Data_Types());
    L_PostOpe = Make<QLabel>(v, "L_PostOpe");
    CB_PostOpe = List(v, "CB_PostOpe", MBus_Lists::Post_Operations());
    btn_Add_Var = Make<QPushButton>(v, "btn_Add_Var");
    btn_Add_Var->setAutoDefault(false);
    // The wide lists open wide enough for their longest item.
    for (QComboBox* c : {CB_Var_ToD, CB_VIFE})
        c->view()->setMinimumWidth(c->view()->sizeHintForColumn(0) + 42);

    Lay_Out_Variable_Page();
}

// The variable page's rows: each label beside its control.
void TFMeter_Bus::Lay_Out_Variable_Page()
{
    auto* var_grid = new QGridLayout(TS_Variables);
    int row = 0;
    var_grid->addWidget(CB_Var_En, row++, 0, 1, 3);
    // A null label means the control stands alone across the row. The null control marks the
    // engineering unit row, which holds two widgets and is placed by its own branch below.
    const QList<std::pair<QLabel*, QWidget*>> rows = {
        {L_Var_Desc, E_New_Var_Desc}, {L_Var_ToD, CB_Var_ToD},
        {L_VIF_ASCII, E_VIF_ASCII},   {L_Var_FF, CB_Var_FF},
        {L_Var_Dim, CB_Var_Dim},      {L_Length, E_Length},
        {L_Var_Unit, CB_Var_Unit},    {L_Sto_Num, E_Sto_Num},
        {L_Tariff, E_Tariff},         {L_VIFE, CB_VIFE},
        {nullptr, CB_BCDtoINT},       {L_Position, E_Position},
        {L_BACnet_EngUnit, nullptr},  {L_BACnet_DataType, CB_BACnet_DataType},
        {L_PostOpe, CB_PostOpe},
    };
    for (const auto& [label, control] : rows) {
        if (label)
            var_grid->addWidget(label, row, 0);
        // The edit takes column 1 and its "..." button column 2, in place of one control over
        // both.
        if (label == L_BACnet_EngUnit) {
            var_grid->addWidget(E_BACnet_EngUnit, row, 1);
            var_grid->addWidget(Btn_BACnet_Eng_Unit, row, 2);
        } else if (control) {
            // With a label the control starts in column 1 and spans 2; without one it starts in
            // column 0 and spans 3. CB_BCDtoINT, the eleventh entry, so lands in row 11 across the
            // full width, row 0 being taken by CB_Var_En.
            var_grid->addWidget(control, row, label ? 1 : 0, 1, label ? 2 : 3);
        }
        ++row;
    }
    var_grid->addWidget(btn_Add_Var, row++, 0, 1, 3);
    var_grid->setRowStretch(row, 1);
}

// Import Network, OK and Cancel.
void TFMeter_Bus::Build_Button_Panel()
{
    // The panel brings its own OK and Cancel; they get this dialog's object names, and Set_Lang
    // sets their captions.
    const Button_Panel buttons = Make_Button_Panel(this);
    P_Button = buttons.P_Button;
    LbButton2 = buttons.Btn_OK;
    LbButton2->setObjectName("LbButton2");
    LbButton4 = buttons.Btn_Cancel;
    LbButton4->setObjectName("LbButton4");
    Btn_ImportNet = Make<QPushButton>(P_Button, "Btn_ImportNet");
    Btn_ImportNet->setAutoDefault(false);
    // The cast is not checked at run time: it relies on Make_Button_Panel giving the panel a
    // QHBoxLayout. Position 0 puts the import button ahead of what the panel already holds.
    static_cast<QHBoxLayout*>(P_Button->layout())->insertWidget(0, Btn_ImportNet);
}

// Title above, tree and pages side by side, buttons below.
void TFMeter_Bus::Lay_Out()
{
    // Making the layout with the dialog as parent installs it, and the widgets added to it are
    // placed by it from then on.
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(P_Title);
    auto* middle = new QHBoxLayout;
    middle->addWidget(TW, 1);
    middle->addWidget(PageControl1, 1);
    column->addLayout(middle, 1);
    column->addWidget(P_Button);
}

void TFMeter_Bus::Connect_Controls()
{
    // The current item also changes with the arrow keys and when code moves it, so TWClick runs
    // for more than mouse clicks. Code that rebuilds the tree blocks TW's signals for that reason.
    connect(TW, &QTreeWidget::currentItemChanged, this, [this] { TWClick(); });
    connect(TW, &QTreeWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1->popup(TW->viewport()->mapToGlobal(at)); });
    connect(CopyVariable1, &QAction::triggered, this, [this] { CopyVariable1Click(); });
    connect(PasteVariable1, &QAction::triggered, this, [this] { PasteVariable1Click(); });
    connect(CopyNode1, &QAction::triggered, this, [this] { CopyNode1Click(); });
    connect(PasteNode1, &QAction::triggered, this, [this] { PasteNode1Click(); });
    connect(btn_Delete_Item, &QAction::triggered, this, [this] { btn_Delete_ItemClick(); });
    connect(btn_Add_Node, &QPushButton::clicked, this, [this] { btn_Add_NodeClick(); });
    connect(btn_Add_Var, &QPushButton::clicked, this, [this] { btn_Add_VarClick(); });
    connect(LbButton2, &QPushButton::clicked, this, [this] { LbButton2Click(); });
    // Cancel takes the same way as Escape, so the question about unsaved changes is asked in one
    // place, in reject.
    connect(LbButton4, &QPushButton::clicked, this, &TFMeter_Bus::reject);
    connect(Btn_ImportNet, &QPushButton::clicked, this, [this] { Btn_ImportNet_Click(); });
    // Two signals are used on purpose. currentIndexChanged also fires when code sets the index,
    // which keeps visibility and enabling right while a selection is loaded. activated fires only
    // on the user's own choice, so loading a node or variable does not replace its stored
    // description or unit with a proposed one.
    connect(CB_MBus_Type, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this] { CB_MBus_TypeChange(); });
    connect(CB_SelDev, QOverload<int>::of(&QComboBox::activated), this, [this] { CB_SelDevChange(); });
    connect(CB_Var_ToD, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this] { Field_Enabling(); });
    connect(CB_Var_Dim, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this] { Field_Enabling(); });
    connect(CB_Var_ToD, QOverload<int>::of(&QComboBox::activated), this, [this] { Propose_Unit(true); });
    for (QComboBox* c : {CB_VIFE, CB_BACnet_DataType, CB_PostOpe})
        connect(c, QOverload<int>::of(&QComboBox::activated), this, [this] { Propose_Unit(false); });
    connect(Btn_BACnet_Eng_Unit, &QPushButton::clicked, this, [this] { E_BACnet_EngUnitDblClick(); });
}

TFMeter_Bus::~TFMeter_Bus() = default;

// Read from the program state at each call and not kept, so a change of product takes effect the
// next time the dialog is shown.
int TFMeter_Bus::Product_Type() const { return State().Product_Type; }
bool TFMeter_Bus::Wireless_Model() const { return Has_Wireless_MBus(Product_Type()); }

// Sets the captions in the current language and can be run again after a change of language. The
// few fixed texts set while building, such as "M-Bus Type", are not touched.
void TFMeter_Bus::Set_Lang()
{
    setWindowTitle(Lang_Text(Txt::MBus_Network_Caption));
    L_SW_Desc->setText(Lang_Text(Txt::MBus_Network_Desc));
    LbButton2->setText(Lang_Text(Txt::MBus_Network_OK));
    LbButton4->setText(Lang_Text(Txt::MBus_Network_Cancel));
    Btn_ImportNet->setText(Lang_Text(Txt::MBus_Import_Network));
    PageControl1->setTabText(0, Lang_Text(Txt::MBus_Nodes_Tab));
    PageControl1->setTabText(1, Lang_Text(Txt::MBus_Variables_Tab));
    // Labels and buttons of every kind take their caption as "text".
    const std::pair<QWidget*, int> captions[] = {
        {CB_Enable_Node, Txt::MBus_Node_Enable},
        {L_Node_Desc, Txt::MBus_Node_Desc},
        {RB_ID_Pri, Txt::MBus_Node_Primary_ID},
        {RB_ID_Sec, Txt::MBus_Node_Secondary_ID},
        {CB_Node_State, Txt::MBus_Node_State},
        {CB_Ident_Num, Txt::MBus_Node_Ident_Num},
        {L_Swap_Ident, Txt::MBus_Node_Swap_Ident},
        {CB_Conv_BCD, Txt::MBus_Node_Conv_BCD},
        {CB_Send_SNK, Txt::MBus_Node_Send_SNK},
        {CB_Reset_App, Txt::MBus_Node_Reset_App},
        {L_VarList, Txt::MBus_Node_Var_List},
        {L_Cut_After, Txt::MBus_Node_Cut_After},
        {L_Frames, Txt::MBus_Node_Frames},
        {btn_Add_Node, Txt::MBus_Add_Node},
        {CB_Var_En, Txt::MBus_Var_Enable},
        {L_Var_Desc, Txt::MBus_Var_Desc},
        {L_Var_ToD, Txt::MBus_Var_Type_Of_Data},
        {L_VIF_ASCII, Txt::MBus_Var_VIF_ASCII},
        {L_Var_FF, Txt::MBus_Var_Function_Field},
        {L_Var_Dim, Txt::MBus_Var_Dimension},
        {L_Length, Txt::MBus_Var_Length},
        {L_Var_Unit, Txt::MBus_Var_Unit},
        {L_Sto_Num, Txt::MBus_Var_Storage_Number},
        {L_Tariff, Txt::MBus_Var_Tariff},
        {L_VIFE, Txt::MBus_Var_VIFE},
        {CB_BCDtoINT, Txt::MBus_Var_BCD_To_Int},
        {L_Position, Txt::MBus_Var_Position},
        {L_BACnet_EngUnit, Txt::MBus_Var_Eng_Unit},
        {L_BACnet_DataType, Txt::MBus_Var_Data_Type},
        {L_PostOpe, Txt::MBus_Var_Post_Operation},
        {btn_Add_Var, Txt::MBus_Add_Variable},
        {L_wMBus_ManID, Txt::WMBus_Manufacturer_ID},
        {L_wMBus_Add, Txt::WMBus_Address},
        {L_wMBus_Ver, Txt::WMBus_Version},
        {L_wMBus_DevType, Txt::WMBus_Device_Type},
        {CB_wMBus_En_Key, Txt::WMBus_Key_Enable},
        {CB_wMBus_NodeState, Txt::WMBus_Node_State},
        {CB_wMBus_IdentNum, Txt::WMBus_Ident_Num},
        {CB_wMBus_Conv_BCD, Txt::WMBus_Conv_BCD},
        {L_wMBus_Swap_Ident, Txt::WMBus_Swap_Ident},
        {L_wMBus_VarList, Txt::WMBus_Var_List},
    };
    // The property is set by name, so one table can serve labels, check boxes, radio buttons and
    // push buttons. A widget class without a "text" property would compile here too, but would
    // show no caption.
    for (const auto& [control, text] : captions)
        control->setProperty("text", Lang_Text(text));
    const std::pair<QAction*, int> items[] = {
        {CopyVariable1, Txt::MBus_Copy_Variable},  {PasteVariable1, Txt::MBus_Paste_Variable},
        {CopyNode1, Txt::MBus_Copy_Node},          {PasteNode1, Txt::MBus_Paste_Node},
        {btn_Delete_Item, Txt::MBus_Delete_Items},
    };
    for (const auto& [item, text] : items)
        item->setText(Lang_Text(text));
    // The label array and Key_Byte_Labels go by the same index and must keep the same length and
    // order.
    for (std::size_t k = 0; k < L_wMBus_K.size(); ++k)
        L_wMBus_K[k]->setText(Lang_Text(Key_Byte_Labels[k]));
    // The new-ID dialog exists only once PasteNode1Click has made it as a direct child, so the
    // search finds nothing during construction.
    if (auto* fnew = findChild<TFNewIDNode*>(QString(), Qt::FindDirectChildrenOnly))
        fnew->Set_Lang();
}

// A spontaneous show event comes from the window system, for example when a minimized window is
// restored. Calling FormShow then would read the file again and drop the edits made so far, so
// only a show asked for by the program loads the network.
void TFMeter_Bus::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

bool TFMeter_Bus::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == E_BACnet_EngUnit && event->type() == QEvent::MouseButtonDblClick) {
        E_BACnet_EngUnitDblClick();
        // Returning true ends the event here, so the line edit does not also select the word under
        // the mouse. Other events go on to the base class.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// Adapts the node page to the product: the device list belongs to one product type, the M-Bus type
// list to products with wireless M-Bus. The closing call brings the wired and wireless controls
// into line with that.
void TFMeter_Bus::Nodes_Move_Elements()
{
    const int pt = Product_Type();
    L_SelDev->setVisible(pt == PT_MBus_BACnet_Customer);
    CB_SelDev->setVisible(pt == PT_MBus_BACnet_Customer);
    L_MBus_Type->setVisible(Wireless_Model());
    CB_MBus_Type->setVisible(Wireless_Model());
    CB_MBus_TypeChange();
}

void TFMeter_Bus::CB_MBus_TypeChange()
{
    // Both conditions are needed: on a product without wireless M-Bus the list is hidden, and
    // whatever row it still holds must not bring up the wireless panel.
    const bool wireless = Wireless_Model() && CB_MBus_Type->currentIndex() == MBus_Type_Wireless;
    P_wMBus_Node->setVisible(wireless);
    for (QWidget* w : Wired_Controls)
        w->setVisible(!wireless);
}

void TFMeter_Bus::CB_SelDevChange()
{
    // Row 0 stands for no device and empties the description; a later row copies its own text into
    // it, replacing what was typed.
    E_New_Node_Desc->setText(CB_SelDev->currentIndex() > 0 ? CB_SelDev->currentText() : QString());
}

// Chooses the arrangement of the variable page: 1 is by position, any other value by type.
// Controls in neither list, such as description, dimension, length, unit code and post operation,
// stay visible in both. The visibility is also read back as state: Read_Variable_Fields and
// Propose_Unit ask isHidden to learn which arrangement is on.
void TFMeter_Bus::Sposta_Oggetti_Var(int var_type)
{
    const bool by_position = var_type == 1;
    for (QWidget* w : QList<QWidget*>{L_Var_ToD, CB_Var_ToD, L_VIF_ASCII, E_VIF_ASCII, L_Var_FF, CB_Var_FF, L_Var_Unit,
                                      CB_Var_Unit, L_Sto_Num, E_Sto_Num, L_Tariff, E_Tariff, L_VIFE, CB_VIFE})
        w->setVisible(!by_position);
    for (QWidget* w : QList<QWidget*>{L_Position, E_Position, L_BACnet_DataType, CB_BACnet_DataType})
        w->setVisible(by_position);
}

// Only enables or disables the two edits. Their text stays, so going to another type and back does
// not lose what was typed.
void TFMeter_Bus::Field_Enabling()
{
    E_VIF_ASCII->setEnabled(CB_Var_ToD->currentIndex() == Type_VIF_ASCII);
    E_Length->setEnabled(CB_Var_Dim->currentIndex() == Dim_Variable_Length);
}

// Proposes a unit code after a choice by the user. A new type of data replaces the code each time.
// A choice in one of the other lists replaces it only while the type is Type_In_VIFE: with type 19
// and VIFE row 3 the code comes from Found_BACnet_EngUnits(19, 3), but with type 5 the field is
// left alone.
void TFMeter_Bus::Propose_Unit(bool from_type)
{
    const int tod = CB_Var_ToD->currentIndex();
    if (from_type) {
        // isHidden tells whether the control itself was hidden by Sposta_Oggetti_Var. isVisible
        // would not do, as it is also false while the other tab is in front.
        E_BACnet_EngUnit->setText(
            QString::number(CB_Var_ToD->isHidden() ? No_Units : Found_BACnet_EngUnits(tod, CB_VIFE->currentIndex())));
    } else if (tod == Type_In_VIFE) {
        E_BACnet_EngUnit->setText(QString::number(
            CB_VIFE->isHidden() ? No_Units : Found_BACnet_EngUnits(Type_In_VIFE, CB_VIFE->currentIndex())));
    }
}

void TFMeter_Bus::E_BACnet_EngUnitDblClick()
{
    // The picker starts from the code now in the field and changes this copy. The field is written
    // only if it returns true, so cancelling keeps the old text.
    QString code = E_BACnet_EngUnit->text();
    if (Pick_Unit && Pick_Unit(code))
        E_BACnet_EngUnit->setText(code);
}

// The one top-level row stands for the network. Its child i is Nodes[i], and child j of that row
// is Var_List[j]; Selection and the edits below rest on this. Before the first Open_Network there
// is no such row and the result is null.
QTreeWidgetItem* TFMeter_Bus::Root_Item() const { return TW->topLevelItem(0); }

// Appends a row for the node with its variables beneath it, so the node must also be the last one
// in Nodes. The root row must exist already. The row is returned so that a caller can replace its
// text with one carrying the typed ID.
QTreeWidgetItem* TFMeter_Bus::Add_Node_Item(const TNodo& n)
{
    auto* item = new QTreeWidgetItem(Root_Item(), {Node_Item_Text(n, Product_Type())});
    QList<QTreeWidgetItem*> vars;
    vars.reserve(n.Var_List.size());
    for (const TVariabile& v : n.Var_List)
        vars << new QTreeWidgetItem({Variable_Item_Text(v)});
    // The variable rows are made without a parent and handed over in one call, which inserts them
    // together and makes the node's row their owner.
    item->addChildren(vars);
    return item;
}

// Runs on each show by the program, so an earlier session's state is replaced by what the project
// file holds now.
void TFMeter_Bus::FormShow()
{
    Nodes_Move_Elements();
    Set_Index(CB_Cut_After, 0);
    Open_Network();
}

void TFMeter_Bus::Open_Network()
{
    // With the signals blocked, TWClick does not run while the rows and Nodes disagree. Selection
    // is therefore reset by hand further down.
    const QSignalBlocker block(TW);
    TW->clear();
    new QTreeWidgetItem(TW, {QStringLiteral("M-Bus Network")});
    const MBus_Read read = Read_MBus_Network(State().File(Project_File::M_Bus), Product_Type());
    // After a failed reading the nodes read up to the error are still shown. Loaded_Whole and
    // Load_Error keep that fact for LbButton2Click, which asks before it writes an incomplete list
    // over the file.
    Nodes = read.Nodes;
    Loaded_Whole = read.Ok();
    Load_Error = read.Error;
    // Holds back repainting while the rows are added, which matters for a large network.
    TW->setUpdatesEnabled(false);
    for (const TNodo& n : Nodes)
        Add_Node_Item(n);
    TW->setUpdatesEnabled(true);
    Root_Item()->setExpanded(true);
    TW->setCurrentItem(nullptr);
    Selection = {};
    Sposta_Oggetti_Var(0);
    Update_Menu();
    Changed = false;
    if (!read.Ok())
        Ask().Error(read.Error);  // the reading stopped early
}

// Turns the current row into Selection by looking at its depth. A row right under the root is a
// node, one level deeper a variable; the root itself, or no row, leaves the selection empty. The
// second variable of the third node gives Node 2 and Variable 1.
void TFMeter_Bus::TWClick()
{
    Selection = {};
    QTreeWidgetItem* item = TW->currentItem();
    if (item && item->parent()) {
        QTreeWidgetItem* parent = item->parent();
        if (parent == Root_Item()) {
            Selection.Node = Root_Item()->indexOfChild(item);
        } else if (parent->parent() == Root_Item()) {
            Selection.Node = Root_Item()->indexOfChild(parent);
            Selection.Variable = parent->indexOfChild(item);
        }
    }
    // The fields are filled first, because Field_Enabling depends on the type and dimension rows
    // just loaded. With the network row selected the open page stays as it is.
    Aggiorna_Label();
    Field_Enabling();
    if (Selection.Variable >= 0)
        PageControl1->setCurrentWidget(TS_Variables);
    else if (Selection.Node >= 0)
        PageControl1->setCurrentWidget(TS_Nodes);
}

void TFMeter_Bus::Aggiorna_Label()
{
    // The upper bound matters as well as the lower: the tree may report a row while Nodes is
    // already shorter. In this branch the captions go back to adding and a few controls to their
    // defaults, while typed texts such as the description stay for the next node.
    if (Selection.Node < 0 || Selection.Node >= Nodes.size()) {
        btn_Add_Node->setText(Lang_Text(Txt::MBus_Add_Node));
        btn_Add_Var->setText(Lang_Text(Txt::MBus_Add_Variable));
        for (QCheckBox* c : {CB_Send_SNK, CB_Reset_App, CB_Node_State, CB_Ident_Num, CB_Conv_BCD})
            c->setChecked(false);
        CB_Enable_Node->setChecked(true);
        E_BACnet_EngUnit->setText(QString::number(No_Units));
        Set_Index(CB_BACnet_DataType, 0);
        Set_Index(CB_PostOpe, 0);
        Set_Index(CB_NS_VarType, 0);
        Set_Index(CB_wMBus_NS_VarType, 0);
        CB_MBus_TypeChange();
        return;
    }
    const TNodo& node = Nodes[Selection.Node];
    const bool variable = Selection.Variable >= 0 && Selection.Variable < node.Var_List.size();
    // The captions decide what the buttons do. With a node selected, its page modifies it and the
    // variable page adds to it. With a variable selected, the variable page modifies it and the
    // node page adds a new node.
    btn_Add_Node->setText(Lang_Text(variable ? Txt::MBus_Add_Node : Txt::MBus_Modify_Node));
    btn_Add_Var->setText(Lang_Text(variable ? Txt::MBus_Modify_Variable : Txt::MBus_Add_Variable));
    Show_Node_Fields(Fields_Of(node));
    const bool by_position = node.Var_List_Type == 1;
    // When the node itself is selected, the variable page is filled with default fields, ready for
    // a new variable.
    Show_Variable_Fields(variable ? Fields_Of(node.Var_List[Selection.Variable], by_position) : Variable_Fields{});
    Sposta_Oggetti_Var(by_position ? 1 : 0);
    // Called directly as well, because the list sends no signal when the new node has the same
    // M-Bus type as the one shown before.
    CB_MBus_TypeChange();
}

// Collects the page as it stands, numbers still as text and without checks; Make_Node turns it
// into a node or refuses it. Wired and wireless fields are both read, whichever set is visible.
Node_Fields TFMeter_Bus::Read_Node_Fields() const
{
    Node_Fields f;
    f.Enable = CB_Enable_Node->isChecked();
    f.Description = E_New_Node_Desc->text();
    f.Secondary_Chosen = RB_ID_Sec->isChecked();
    f.ID_Primary = E_New_Node_ID_Pri->text();
    f.ID_Secondary = E_New_Node_ID_Sec->text();
    f.Send_SNK = CB_Send_SNK->isChecked();
    f.Reset_App = CB_Reset_App->isChecked();
    f.Node_State = CB_Node_State->isChecked();
    f.Ident_Num = CB_Ident_Num->isChecked();
    f.BCDtoINT_IN = CB_Conv_BCD->isChecked();
    f.Swap_Ident = CB_Swap_Ident->currentIndex();
    f.Var_List_Type = CB_VarList->currentIndex();
    f.Cut_After = CB_Cut_After->currentIndex();
    f.NS_VarType = CB_NS_VarType->currentIndex();
    // Without wireless M-Bus the hidden list is ignored and the node is wired.
    f.MBus_Type = Wireless_Model() ? CB_MBus_Type->currentIndex() : MBus_Type_Wired;
    f.wMBus_ManID = E_wMBus_ManID->text();
    f.wMBus_Add = E_wMBus_Add->text();
    f.wMBus_Ver = E_wMBus_Ver->text();
    f.wMBus_DevType = E_wMBus_DevType->text();
    f.Key_Enable = CB_wMBus_En_Key->isChecked();
    for (int k = 0; k < 16; ++k)
        f.Keys[std::size_t(k)] = E_wMBus_K[k]->text();
    f.W_Node_State = CB_wMBus_NodeState->isChecked();
    f.W_Ident_Num = CB_wMBus_IdentNum->isChecked();
    f.W_BCDtoINT = CB_wMBus_Conv_BCD->isChecked();
    f.W_NS_VarType = CB_wMBus_NS_VarType->currentIndex();
    f.W_Swap_Ident = CB_wMBus_Swap_Ident->currentIndex();
    f.W_Var_List_Type = CB_wMBus_VarList->currentIndex();
    return f;
}

void TFMeter_Bus::Show_Node_Fields(const Node_Fields& f)
{
    CB_Enable_Node->setChecked(f.Enable);
    E_New_Node_Desc->setText(f.Description);
    (f.Secondary_Chosen ? RB_ID_Sec : RB_ID_Pri)->setChecked(true);
    E_New_Node_ID_Pri->setText(f.ID_Primary);
    E_New_Node_ID_Sec->setText(f.ID_Secondary);
    CB_Send_SNK->setChecked(f.Send_SNK);
    CB_Reset_App->setChecked(f.Reset_App);
    CB_Node_State->setChecked(f.Node_State);
    CB_Ident_Num->setChecked(f.Ident_Num);
    CB_Conv_BCD->setChecked(f.BCDtoINT_IN);
    Set_Index(CB_Swap_Ident, f.Swap_Ident);
    Set_Index(CB_VarList, f.Var_List_Type);
    Set_Index(CB_Cut_After, f.Cut_After);
    Set_Index(CB_NS_VarType, f.NS_VarType);
    // The wireless panel cannot appear on such a product, so its fields are left as they are.
    if (!Wireless_Model())
        return;
    // A change of row here calls CB_MBus_TypeChange at once through the signal.
    Set_Index(CB_MBus_Type, f.MBus_Type);
    E_wMBus_ManID->setText(f.wMBus_ManID);
    E_wMBus_Add->setText(f.wMBus_Add);
    E_wMBus_Ver->setText(f.wMBus_Ver);
    E_wMBus_DevType->setText(f.wMBus_DevType);
    CB_wMBus_En_Key->setChecked(f.Key_Enable);
    for (int k = 0; k < 16; ++k)
        E_wMBus_K[k]->setText(f.Keys[std::size_t(k)]);
    CB_wMBus_NodeState->setChecked(f.W_Node_State);
    CB_wMBus_IdentNum->setChecked(f.W_Ident_Num);
    CB_wMBus_Conv_BCD->setChecked(f.W_BCDtoINT);
    Set_Index(CB_wMBus_NS_VarType, f.W_NS_VarType);
    Set_Index(CB_wMBus_Swap_Ident, f.W_Swap_Ident);
    Set_Index(CB_wMBus_VarList, f.W_Var_List_Type);
}

Variable_Fields TFMeter_Bus::Read_Variable_Fields() const
{
    Variable_Fields f;
    f.Enable = CB_Var_En->isChecked();
    f.Description = E_New_Var_Desc->text();
    f.Type_Of_Data = CB_Var_ToD->currentIndex();
    f.VIF_ASCII = E_VIF_ASCII->text();
    f.Function_Field = CB_Var_FF->currentIndex();
    f.Dimension = CB_Var_Dim->currentIndex();
    f.Length = E_Length->text();
    f.Unita = CB_Var_Unit->currentIndex();
    f.Storage_Number = E_Sto_Num->text();
    f.Tariff = E_Tariff->text();
    f.VIFE = CB_VIFE->currentIndex();
    f.BCDtoINT = CB_BCDtoINT->isChecked();
    f.Position = E_Position->text();
    f.BACnet_EngUnit = E_BACnet_EngUnit->text();
    f.BACnet_DataType = CB_BACnet_DataType->currentIndex();
    f.Post_Operation = CB_PostOpe->currentIndex();
    // The arrangement is taken from the page itself: CB_BACnet_DataType is hidden exactly when
    // Sposta_Oggetti_Var last chose the arrangement by type.
    f.By_Position = !CB_BACnet_DataType->isHidden();
    return f;
}

// Setting the type of data here updates the enabling but proposes no unit, so the variable's
// stored unit code is the one that ends up in the field.
void TFMeter_Bus::Show_Variable_Fields(const Variable_Fields& f)
{
    CB_Var_En->setChecked(f.Enable);
    E_New_Var_Desc->setText(f.Description);
    Set_Index(CB_Var_ToD, f.Type_Of_Data);
    E_VIF_ASCII->setText(f.VIF_ASCII);
    Set_Index(CB_Var_FF, f.Function_Field);
    Set_Index(CB_Var_Dim, f.Dimension);
    E_Length->setText(f.Length);
    Set_Index(CB_Var_Unit, f.Unita);
    E_Sto_Num->setText(f.Storage_Number);
    E_Tariff->setText(f.Tariff);
    Set_Index(CB_VIFE, f.VIFE);
    CB_BCDtoINT->setChecked(f.BCDtoINT);
    E_Position->setText(f.Position);
    E_BACnet_EngUnit->setText(f.BACnet_EngUnit);
    Set_Index(CB_BACnet_DataType, f.BACnet_DataType);
    Set_Index(CB_PostOpe, f.Post_Operation);
}

void TFMeter_Bus::Set_Change() { Changed = true; }

// Builds the row text with the ID as typed in the chosen field. It reads the controls, so it is
// right only while they still show the node in question, as they do straight after a click on the
// add or modify button.
QString TFMeter_Bus::Typed_Item_Text(const TNodo& node) const
{
    return Node_Item_Text(node, Product_Type(),
                          RB_ID_Sec->isChecked() ? E_New_Node_ID_Sec->text() : E_New_Node_ID_Pri->text());
}

// Only the paste actions depend on an earlier copy. The copy actions stay enabled and give a
// message when nothing suitable is selected.
void TFMeter_Bus::Update_Menu()
{
    PasteVariable1->setEnabled(Copy_Var.has_value());
    PasteNode1->setEnabled(Copy_Node.has_value());
}

void TFMeter_Bus::btn_Add_NodeClick()
{
    // The caption set by Aggiorna_Label or Set_Lang is the mode of the button, so the same text id
    // must be used there and here.
    const bool adding = btn_Add_Node->text() == Lang_Text(Txt::MBus_Add_Node);
    if (!adding && (Selection.Node < 0 || Selection.Variable >= 0))
        return;
    // The result is either a finished node or the id of an error text. Nothing in Nodes or the
    // tree has been touched yet, so after an error the user can correct the fields and click
    // again.
    const std::variant<TNodo, int> made = Make_Node(Read_Node_Fields(), Product_Type(), Nodes, Selection);
    if (const int* text = std::get_if<int>(&made)) {
        Ask().Error(Lang_Text(*text));
        return;
    }
    TNodo node = std::get<TNodo>(made);
    if (adding) {
        Nodes.append(node);
        Add_Node_Item(node)->setText(0, Typed_Item_Text(node));
    } else {
        // The node page holds no variables, so the new node comes without the existing ones. They
        // must be carried over before the old node is overwritten, or a modification would empty
        // it.
        node.Var_List = Nodes[Selection.Node].Var_List;
        Nodes[Selection.Node] = node;
        Root_Item()->child(Selection.Node)->setText(0, Typed_Item_Text(node));
    }
    Set_Change();
    Root_Item()->setExpanded(true);
}

void TFMeter_Bus::btn_Add_VarClick()
{
    // Works like the node button: the caption tells whether the variable is added to the selected
    // node or replaces the selected one.
    const bool adding = btn_Add_Var->text() == Lang_Text(Txt::MBus_Add_Variable);
    if (Selection.Node < 0 || Selection.Node >= Nodes.size()) {
        // A variable belongs to a node: say so rather than do nothing.
        Ask().Error(QStringLiteral("Error!! No node is selected: select in the M-Bus Network the node the variable "
                                   "belongs to (add it first with %1), then %2.")
                        .arg(Lang_Text(Txt::MBus_Add_Node), Lang_Text(Txt::MBus_Add_Variable)));
        return;
    }
    if (!adding && Selection.Variable < 0)
        return;
    const std::variant<TVariabile, int> made = Make_Variable(Read_Variable_Fields());
    if (const int* text = std::get_if<int>(&made)) {
        Ask().Error(Lang_Text(*text));
        return;
    }
    const TVariabile& v = std::get<TVariabile>(made);
    // Nodes and the tree then get the same change at the same position: a new variable goes last
    // in both, a modified one keeps its index.
    QTreeWidgetItem* node_item = Root_Item()->child(Selection.Node);
    if (adding) {
        Nodes[Selection.Node].Var_List.append(v);
        new QTreeWidgetItem(node_item, {Variable_Item_Text(v)});
    } else {
        Nodes[Selection.Node].Var_List[Selection.Variable] = v;
        node_item->child(Selection.Variable)->setText(0, Variable_Item_Text(v));
    }
    Set_Change();
    Root_Item()->setExpanded(true);
}

void TFMeter_Bus::btn_Delete_ItemClick()
{
    // What is deleted follows the depth of the selection: the whole network, a node with its
    // variables, or one variable. Each case has its own question, and answering no leaves
    // everything as it was.
    if (Selection.Node < 0) {
        if (!Ask().Ask_Yes_No(Lang_Text(Txt::MBus_Delete_All_Nodes_Question)))
            return;
        // Keeps TWClick from running between the clearing and the new network row; the call at the
        // end does its work once.
        const QSignalBlocker block(TW);
        Nodes.clear();
        TW->clear();
        new QTreeWidgetItem(TW, {QStringLiteral("M-Bus Network")});
    } else if (Selection.Variable < 0) {
        if (!Ask().Ask_Yes_No(Lang_Text(Txt::MBus_Delete_Node_Question)))
            return;
        Nodes.removeAt(Selection.Node);
        // takeChild only detaches the row; the delete frees it along with the variable rows under
        // it.
        delete Root_Item()->takeChild(Selection.Node);
    } else {
        if (!Ask().Ask_Yes_No(Lang_Text(Txt::MBus_Delete_Variable_Question)))
            return;
        Nodes[Selection.Node].Var_List.removeAt(Selection.Variable);
        delete Root_Item()->child(Selection.Node)->takeChild(Selection.Variable);
    }
    Set_Change();
    // The indexes held in Selection belong to the tree before the deletion. Reading them again
    // from the current row also refreshes fields and captions.
    TWClick();
}

void TFMeter_Bus::LbButton2Click()
{
    // After a reading that stopped early, Nodes lacks what came after the error, and saving would
    // leave that out of the file. The user has to agree to it first.
    if (!Loaded_Whole && !Ask().Ask_Yes_No(Partial_Read_Question(Load_Error, State().File(Project_File::M_Bus))))
        return;
    if (const Outcome saved = Write_MBus_Network(State().File(Project_File::M_Bus), Product_Type(), Nodes);
        !saved.Ok()) {
        // The dialog stays open with its edits, so the user can try again or leave through Cancel.
        Ask().Error(saved.Text);
        return;
    }
    // Names the device would hold as one stop no saving; the user is told.
    if (const QString notice = Shared_MBus_Names_Notice(State(), Nodes); !notice.isEmpty())
        Ask().Information(notice);
    // The network is dropped once it is saved, since FormShow reads it afresh at the next show.
    // Blocking the signals keeps TWClick from refilling the pages in the meantime.
    const QSignalBlocker block(TW);
    TW->clear();
    Nodes.clear();
    Selection = {};
    Changed = false;
    accept();
}

// Cancel, Escape and the window's close button all lead here. Answering no to the question leaves
// the dialog open with its edits.
void TFMeter_Bus::reject()
{
    if (Changed && !Ask().Ask_Yes_No(Lang_Text(Txt::MBus_Exit_Unsaved_Question)))
        return;
    QDialog::reject();
}

void TFMeter_Bus::Btn_ImportNet_Click()
{
    const QString chosen = Ask().Open_File_Name(Lang_Text(Txt::MBus_Import_Network), State().Project_Dir,
                                                QStringLiteral("XML File (*.xml)"));
    if (chosen.isEmpty())
        return;
    const QString own = State().File(Project_File::M_Bus);
    // Canonical paths resolve links and relative parts, so one file reached by two paths counts as
    // the same. The question about overwriting is left out when the project's own file is chosen
    // or does not exist yet.
    const bool same = QFileInfo(own).canonicalFilePath() == QFileInfo(chosen).canonicalFilePath();
    if (!same && QFileInfo::exists(own) && !Ask().Ask_Yes_No(Lang_Text(Txt::MBus_Import_Overwrite_Question)))
        return;
    const MBus_Import import = Import_MBus_Network(own, chosen, Product_Type());
    if (import.Result == MBus_Import::Failed) {
        Ask().Error(import.Error);
        return;
    }
    // The import has written the project's file, so the tree is rebuilt from that file in the same
    // way as on showing the dialog. This replaces the nodes held until now and clears Changed.
    Open_Network();
}

void TFMeter_Bus::CopyVariable1Click()
{
    if (Selection.Node < 0 || Selection.Node >= Nodes.size()) {
        Ask().Error(Lang_Text(Txt::MBus_Copy_Variable_No_Node));
        return;
    }
    if (Selection.Variable < 0) {
        Ask().Error(Lang_Text(Txt::MBus_Copy_Variable_None_Selected));
        return;
    }
    // A copy by value: editing or deleting the original later does not alter what is pasted, and
    // it can be pasted more than once.
    Copy_Var = Nodes[Selection.Node].Var_List[Selection.Variable];
    Update_Menu();
}

void TFMeter_Bus::PasteVariable1Click()
{
    if (!Copy_Var) {
        Ask().Error(Lang_Text(Txt::MBus_Paste_Variable_Nothing_Copied));
        return;
    }
    if (Selection.Node < 0 || Selection.Node >= Nodes.size()) {
        Ask().Error(Lang_Text(Txt::MBus_Paste_Variable_No_Node));
        return;
    }
    // The target is the selected node, or the node of the selected variable, as Selection.Node is
    // set in both cases. The copy goes to the end of the list and of the node's rows.
    Nodes[Selection.Node].Var_List.append(*Copy_Var);
    new QTreeWidgetItem(Root_Item()->child(Selection.Node), {Variable_Item_Text(*Copy_Var)});
    Set_Change();
}

void TFMeter_Bus::CopyNode1Click()
{
    if (Selection.Node < 0) {
        Ask().Error(Lang_Text(Txt::MBus_Copy_Node_None_Selected));
        return;
    }
    if (Selection.Node >= Nodes.size()) {
        Ask().Error(Lang_Text(Txt::MBus_Copy_Node_Not_Listed));
        return;
    }
    // The copy takes the node's variables with it. IN_VarType is set to 0 in the copy only; the
    // node in Nodes keeps its value.
    Copy_Node = Nodes[Selection.Node];
    Copy_Node->IN_VarType = 0;
    Update_Menu();
}

void TFMeter_Bus::PasteNode1Click()
{
    if (!Copy_Node)
        return;
    // Uses the dialog that FNewIDNode gives, else one already owned by this window, and makes a
    // new one only when there is neither. It is kept as a child, so later pastes and Set_Lang find
    // it again.
    TFNewIDNode* dialog = FNewIDNode();
    if (!dialog) {
        dialog = findChild<TFNewIDNode*>(QString(), Qt::FindDirectChildrenOnly);
        if (!dialog)
            dialog = new TFNewIDNode(this);
    }
    // The dialog needs its proposed ID, the present nodes and the product before it is shown, and
    // as it is reused they are set again for each paste.
    dialog->Preset(New_Node_ID_For(*Copy_Node, Product_Type()));
    dialog->Nodes = Nodes;
    dialog->Product_Type = Product_Type();
    // An empty function or a cancelled dialog ends the paste before anything is added.
    if (!Show_New_ID || !Show_New_ID(*dialog))
        return;
    const New_Node_ID id = dialog->Fields();
    const TNodo node = Pasted_Node(*Copy_Node, id, Product_Type());
    Nodes.append(node);
    // The row is first made with the node's standard text and then given the one with the ID just
    // entered, primary or secondary as chosen.
    Add_Node_Item(node)->setText(0,
                                 Node_Item_Text(node, Product_Type(), id.Secondary_Chosen ? id.Secondary : id.Primary));
    Set_Change();
    Root_Item()->setExpanded(true);
}
