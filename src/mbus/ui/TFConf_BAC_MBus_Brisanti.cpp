/*
 * Edits an in-memory list of M-Bus devices and writes it to the project only when OK passes its
 * checks. Opening loads the templates and then the devices. After that the row number in ACG1 is
 * the index into Devices, and Selected_Device turns it into the device that the node panel, the
 * variable grid and the buttons work on. Add and Modify read the panel, check it, change Devices
 * and then redraw the grids from it, so the grids are never the source of data. On the PROFINET
 * product the handlers also recount the bytes used, and OK saves that count after the list.
 */
#include "mbus/ui/TFConf_BAC_MBus_Brisanti.h"
#include "mbus/ui/Named_Widgets.h"

#include "shell/Lang_Texts.h"
#include "shell/Product_Types.h"
#include "shell/Program_State.h"
#include "shell/Prompts.h"
#include "shell/Text_Ids.h"
#include "shell/ui/Dialog_Panels.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTableWidget>
#include <QVBoxLayout>

#include <array>

namespace {

// The columns of the two grids.
constexpr int ACG1_Columns = 9;
// These indexes must follow the order of the header arrays below, since the placeholder rows and
// the hidden column are addressed through them.
constexpr int ACG1_NS = 3;
constexpr int ACG1_IN = 4;
constexpr int ACG2_Columns = 10;
constexpr int ACG2_Enable = 1;
constexpr int ACG2_Description = 9;

// The grids' headers and hints, column 0 first; the variables' column 0 (N)
// has no hint.
constexpr std::array<int, ACG1_Columns> ACG1_Headers = {
    Txt::MBus_BR_Dev_Template, Txt::MBus_BR_Dev_ID_Type,     Txt::MBus_BR_Dev_ID,
    Txt::MBus_BR_Dev_NS,       Txt::MBus_BR_Dev_IN,          Txt::MBus_BR_Dev_MSB,
    Txt::MBus_BR_Dev_SST,      Txt::MBus_BR_Dev_Third_Field, Txt::MBus_BR_Dev_Description,
};
// Runs parallel to ACG1_Headers, so entry c explains column c. A new column needs an entry in both
// arrays: one left out would still compile and become text id 0.
constexpr std::array<int, ACG1_Columns> ACG1_Hints = {
    Txt::MBus_BR_Dev_Template_Hint, Txt::MBus_BR_Dev_ID_Type_Hint,     Txt::MBus_BR_Dev_ID_Hint,
    Txt::MBus_BR_Dev_NS_Hint,       Txt::MBus_BR_Dev_IN_Hint,          Txt::MBus_BR_Dev_MSB_Hint,
    Txt::MBus_BR_Dev_SST_Hint,      Txt::MBus_BR_Dev_Third_Field_Hint, Txt::MBus_BR_Dev_Description_Hint,
};
constexpr std::array<int, ACG2_Columns> ACG2_Headers = {
    Txt::MBus_BR_Var_N,           Txt::MBus_BR_Var_Enable,      Txt::MBus_BR_Var_Frame_Num, Txt::MBus_BR_Var_Position,
    Txt::MBus_BR_Var_Object_Type, Txt::MBus_BR_Var_Post_Ope,    Txt::MBus_BR_Var_Frame,     Txt::MBus_BR_Var_Unit,
    Txt::MBus_BR_Var_Object_Name, Txt::MBus_BR_Var_Description,
};
// One entry shorter than the headers, so column c takes its hint from index c - 1: column 1
// (Enable) reads entry 0 and column 9 (Description) reads entry 8.
constexpr std::array<int, ACG2_Columns - 1> ACG2_Hints = {
    Txt::MBus_BR_Var_Enable_Hint,      Txt::MBus_BR_Var_Frame_Num_Hint,   Txt::MBus_BR_Var_Position_Hint,
    Txt::MBus_BR_Var_Object_Type_Hint, Txt::MBus_BR_Var_Post_Ope_Hint,    Txt::MBus_BR_Var_Frame_Hint,
    Txt::MBus_BR_Var_Unit_Hint,        Txt::MBus_BR_Var_Object_Name_Hint, Txt::MBus_BR_Var_Description_Hint,
};

// Makes a read-only grid in which one whole row is selected at a time. The header items are
// created empty here because Set_Lang writes their text and tooltips through horizontalHeaderItem,
// which returns null for a column without an item.
QTableWidget* Grid(QWidget* parent, const char* name, int columns)
{
    auto* g = Make<QTableWidget>(parent, name);
    g->setColumnCount(columns);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->verticalHeader()->setVisible(false);
    g->setMinimumHeight(120);
    for (int c = 0; c < columns; ++c)
        g->setHorizontalHeaderItem(c, new QTableWidgetItem);
    // A double click on a header fits that column to its contents.
    QObject::connect(g->horizontalHeader(), &QHeaderView::sectionDoubleClicked, g,
                     [g](int column) { g->resizeColumnToContents(column); });
    return g;
}

// Fills a row from column 0. Cells beyond the last column are dropped, and columns beyond the last
// cell keep what they had. The table owns the new items and deletes those they replace.
void Set_Row(QTableWidget* g, int row, const QStringList& cells)
{
    for (int c = 0; c < cells.size() && c < g->columnCount(); ++c)
        g->setItem(row, c, new QTableWidgetItem(cells[c]));
}

QString Yes_No(bool set) { return set ? QStringLiteral("Y") : QStringLiteral("N"); }

}  // namespace

// The order matters: the Build methods create the widgets that Lay_Out places and Connect_Controls
// wires, and Set_Lang needs the grids' header items.
TFConf_BAC_MBus_Brisanti::TFConf_BAC_MBus_Brisanti(QWidget* parent) : QDialog(parent)
{
    setObjectName("FConf_BAC_MBus_Brisanti");
    resize(1024, 543);
    Build_Title_Panel();
    Build_Node_Panel();
    Build_Grids();
    Build_Button_Panel();
    Lay_Out();
    Connect_Controls();

    // Devices is still empty here, so both calls just put up the placeholder rows. The project's
    // data comes in with FormShow.
    Update_List_Devices();
    Update_Vars_List();
    Set_Lang();
}

// The title, with the count of bytes used on the models that have a limit.
void TFConf_BAC_MBus_Brisanti::Build_Title_Panel()
{
    const Title_Panel title = Make_Title_Panel(this);
    P_Title = title.P_Title;
    L_SW_Code = title.L_SW_Code;
    L_SW_Desc = title.L_SW_Desc;
    L_MBus_NumByte = Make<QLabel>(P_Title, "L_MBus_NumByte");
    L_MBus_NumByte->setText(QStringLiteral("Bytes Used : 0"));
    P_Title->layout()->addWidget(L_MBus_NumByte);
    const int pt = Product_Type();
    L_MBus_NumByte->setVisible(pt == PT_PROFINET_MBus_Master || pt == PT_ModbusTCP_Slave_MBus_Master);
}

// The left panel: the node being added or modified.
void TFConf_BAC_MBus_Brisanti::Build_Node_Panel()
{
    PAddModifyNode = Make<QFrame>(this, "PAddModifyNode");
    PAddModifyNode->setMinimumSize(290, 386);
    QWidget* p = PAddModifyNode;
    L_AddModify = Make<QLabel>(p, "L_AddModify");
    QFont bold = L_AddModify->font();
    bold.setBold(true);
    L_AddModify->setFont(bold);
    L_Select_Conv = Make<QLabel>(p, "L_Select_Conv");
    CB_Select_Conv = Make<QComboBox>(p, "CB_Select_Conv");
    // The position in this list is the converter number that is loaded, checked and saved, so the
    // order of the models carries meaning, not just their names.
    CB_Select_Conv->addItems(Converter_Models(Product_Type()));
    CB_Select_Conv->setCurrentIndex(0);
    L_Sel_Template = Make<QLabel>(p, "L_Sel_Template");
    CB_Sel_Template = Make<QComboBox>(p, "CB_Sel_Template");
    L_Desc = Make<QLabel>(p, "L_Desc");
    E_Desc = Edit(p, "E_Desc", QString());
    L_ID_Type = Make<QLabel>(p, "L_ID_Type");
    CB_ID_Type = Make<QComboBox>(p, "CB_ID_Type");
    // The index is stored as the device's ID_Type: 0 for Primary, 1 for Secondary. The device grid
    // takes its wording from these same items.
    CB_ID_Type->addItems({QStringLiteral("Primary"), QStringLiteral("Secondary")});
    CB_ID_Type->setCurrentIndex(0);
    L_MBus_ID = Make<QLabel>(p, "L_MBus_ID");
    E_MBus_ID = Edit(p, "E_MBus_ID", QStringLiteral("1"));
    CB_NodeState = Make<QCheckBox>(p, "CB_NodeState");
    CB_IdeNumber = Make<QCheckBox>(p, "CB_IdeNumber");
    L_MSB = Make<QLabel>(p, "L_MSB");
    E_MSB = Edit(p, "E_MSB", QStringLiteral("1"));
    L_SST = Make<QLabel>(p, "L_SST");
    E_SST = Edit(p, "E_SST", QStringLiteral("1"));
    L_ThirdField = Make<QLabel>(p, "L_ThirdField");
    E_ThirdField = Edit(p, "E_ThirdField", QStringLiteral("1"));
    Btn_Add = Make<QPushButton>(p, "Btn_Add");
    Btn_Modify = Make<QPushButton>(p, "Btn_Modify");
    Btn_Delete = Make<QPushButton>(p, "Btn_Delete");
    auto* left = new QGridLayout(p);
    int row = 0;
    left->addWidget(L_AddModify, row++, 0, 1, 2);
    // A row without a control lets its first widget span both columns. The two check boxes use
    // this, as they carry their own text.
    const QList<std::pair<QWidget*, QWidget*>> rows = {
        {L_Select_Conv, CB_Select_Conv},
        {L_Sel_Template, CB_Sel_Template},
        {L_Desc, E_Desc},
        {L_ID_Type, CB_ID_Type},
        {L_MBus_ID, E_MBus_ID},
        {CB_NodeState, nullptr},
        {CB_IdeNumber, nullptr},
        {L_MSB, E_MSB},
        {L_SST, E_SST},
        {L_ThirdField, E_ThirdField},
    };
    for (const auto& [label, control] : rows) {
        left->addWidget(label, row, 0, 1, control ? 1 : 2);
        if (control)
            left->addWidget(control, row, 1);
        ++row;
    }
    auto* panel_buttons = new QHBoxLayout;
    for (QPushButton* b : {Btn_Add, Btn_Modify, Btn_Delete}) {
        // Push buttons in a QDialog are auto-default, so Enter in one of the edit fields could
        // otherwise press Add.
        b->setAutoDefault(false);
        panel_buttons->addWidget(b);
    }
    // The heading takes row 0, the ten field rows 1 to 10 and the buttons row 11. The stretch then
    // goes to the empty row 12, which takes up spare height and keeps the fields together at the
    // top.
    left->addLayout(panel_buttons, row++, 0, 1, 2);
    left->setRowStretch(row, 1);
}

// The grids of the devices and of the selected device's variables.
void TFConf_BAC_MBus_Brisanti::Build_Grids()
{
    L_List_Devices = Make<QLabel>(this, "L_List_Devices");
    ACG1 = Grid(this, "ACG1", ACG1_Columns);
    E_List_Var = Make<QLabel>(this, "E_List_Var");
    ACG2 = Grid(this, "ACG2", ACG2_Columns);
    // The column is hidden, not left out: Update_Vars_List still fills it, and the later columns
    // keep their indexes.
    ACG2->setColumnHidden(ACG2_Enable, true);
    ACG2->setColumnWidth(ACG2_Description, 145);
    Btn_SelectAll = Make<QPushButton>(this, "Btn_SelectAll");
    Btn_UnselectAll = Make<QPushButton>(this, "Btn_UnselectAll");
    Btn_SelectAll->setVisible(false);
    Btn_UnselectAll->setVisible(false);
}

// Template, OK and Cancel.
void TFConf_BAC_MBus_Brisanti::Build_Button_Panel()
{
    const Button_Panel buttons = Make_Button_Panel(this);
    P_Button = buttons.P_Button;
    Btn_OK = buttons.Btn_OK;
    Btn_Cancel = buttons.Btn_Cancel;
    LbButton1 = Make<QPushButton>(P_Button, "LbButton1");
    LbButton1->setText(QStringLiteral("Template"));
    LbButton1->setAutoDefault(false);
    // Relies on the button panel being laid out by a QHBoxLayout, since the cast is not checked.
    // Index 0 puts the button before those already there.
    static_cast<QHBoxLayout*>(P_Button->layout())->insertWidget(0, LbButton1);
}

// Title above, node panel and grids side by side, buttons below.
void TFConf_BAC_MBus_Brisanti::Lay_Out()
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(P_Title);
    auto* middle = new QHBoxLayout;
    middle->setContentsMargins(6, 6, 6, 0);
    middle->addWidget(PAddModifyNode);
    auto* right = new QVBoxLayout;
    right->addWidget(L_List_Devices);
    // Both grids have stretch 1, so they share the spare height equally, while the labels and
    // buttons between them keep their natural height.
    right->addWidget(ACG1, 1);
    auto* var_title = new QHBoxLayout;
    var_title->addWidget(E_List_Var, 1);
    var_title->addWidget(Btn_SelectAll);
    var_title->addWidget(Btn_UnselectAll);
    right->addLayout(var_title);
    right->addWidget(ACG2, 1);
    middle->addLayout(right, 1);
    column->addLayout(middle, 1);
    column->addWidget(P_Button);
}

// Cancel goes straight to reject, so edits to Devices are not written. The device grid reacts to
// cellClicked, which setCurrentCell does not emit, so the update methods can move the selection
// without setting off ACG1Click.
void TFConf_BAC_MBus_Brisanti::Connect_Controls()
{
    connect(Btn_Add, &QPushButton::clicked, this, [this] { Btn_AddClick(); });
    connect(Btn_Modify, &QPushButton::clicked, this, [this] { Btn_ModifyClick(); });
    connect(Btn_Delete, &QPushButton::clicked, this, [this] { Btn_DeleteClick(); });
    connect(Btn_OK, &QPushButton::clicked, this, [this] { Btn_OKClick(); });
    connect(Btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(LbButton1, &QPushButton::clicked, this, [this] { LbButton1Click(); });
    connect(Btn_SelectAll, &QPushButton::clicked, this, [this] { Btn_SelectAllClick(true); });
    connect(Btn_UnselectAll, &QPushButton::clicked, this, [this] { Btn_SelectAllClick(false); });
    connect(ACG1, &QTableWidget::cellClicked, this, [this] { ACG1Click(); });
}

TFConf_BAC_MBus_Brisanti::~TFConf_BAC_MBus_Brisanti() = default;

int TFConf_BAC_MBus_Brisanti::Product_Type() const { return State().Product_Type; }

// Can be called again whenever the language changes: it only replaces texts and leaves the
// devices, the selection and the typed values alone. The caption and description depend on the
// product type as well as the language.
void TFConf_BAC_MBus_Brisanti::Set_Lang()
{
    const bool profinet = Product_Type() == PT_PROFINET_MBus_Master;
    setWindowTitle(Lang_Text(profinet ? Txt::MBus_BR_PROFINET_Caption : Txt::MBus_BR_Caption));
    L_SW_Desc->setText(Lang_Text(profinet ? Txt::MBus_BR_PROFINET_Desc : Txt::MBus_BR_Desc));
    const std::pair<QWidget*, int> labels[] = {
        {L_AddModify, Txt::MBus_BR_Add_Modify},
        {L_Sel_Template, Txt::MBus_BR_Select_Template},
        {L_Desc, Txt::MBus_BR_Description},
        {L_ID_Type, Txt::MBus_BR_ID_Type},
        {L_MBus_ID, Txt::MBus_BR_ID},
        {CB_NodeState, Txt::MBus_BR_Node_State},
        {CB_IdeNumber, Txt::MBus_BR_Ident_Number},
        {L_MSB, Txt::MBus_BR_MSB},
        {L_SST, Txt::MBus_BR_SST},
        {L_ThirdField, Txt::MBus_BR_Third_Field},
        {L_List_Devices, Txt::MBus_BR_List_Devices},
    };
    // The list mixes labels and check boxes, and QWidget has no setText. Both classes have a
    // "text" property, so one loop serves them.
    for (const auto& [label, text] : labels)
        label->setProperty("text", Lang_Text(text));
    // The hints are appended and then read back by column, so without clearing, a second call
    // would show the tooltips of the earlier language.
    Hint_ACG1.clear();
    for (int c = 0; c < ACG1_Columns; ++c) {
        ACG1->horizontalHeaderItem(c)->setText(Lang_Text(ACG1_Headers[std::size_t(c)]));
        Hint_ACG1.append(Lang_Text(ACG1_Hints[std::size_t(c)]));
        ACG1->horizontalHeaderItem(c)->setToolTip(Hint_ACG1[c]);
    }
    E_List_Var->setText(Lang_Text(Txt::MBus_BR_List_Variables));
    Hint_ACG2.clear();
    for (int c = 0; c < ACG2_Columns; ++c) {
        ACG2->horizontalHeaderItem(c)->setText(Lang_Text(ACG2_Headers[std::size_t(c)]));
        if (c > 0) {
            Hint_ACG2.append(Lang_Text(ACG2_Hints[std::size_t(c - 1)]));
            ACG2->horizontalHeaderItem(c)->setToolTip(Hint_ACG2[c - 1]);
        }
    }
    Btn_SelectAll->setText(Lang_Text(Txt::MBus_BR_Enable_All));
    Btn_UnselectAll->setText(Lang_Text(Txt::MBus_BR_Disable_All));
    Btn_SelectAll->setToolTip(Lang_Text(Txt::MBus_BR_Enable_All_Hint));
    Btn_UnselectAll->setToolTip(Lang_Text(Txt::MBus_BR_Disable_All_Hint));
    Btn_Add->setText(Lang_Text(Txt::MBus_BR_Add));
    Btn_Modify->setText(Lang_Text(Txt::MBus_BR_Modify));
    Btn_Delete->setText(Lang_Text(Txt::MBus_BR_Delete));
    Btn_OK->setText(Lang_Text(Txt::MBus_BR_OK));
    Btn_Cancel->setText(Lang_Text(Txt::MBus_BR_Cancel));
    L_Select_Conv->setText(Lang_Text(Txt::MBus_BR_Select_Converter));
}

// Spontaneous show events come from the window system, for example when a minimized window is
// restored. Loading again on those would throw away edits not yet saved.
void TFConf_BAC_MBus_Brisanti::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

// Brings the dialog to the project's saved state, replacing whatever Devices held. The templates
// are listed first because the node panel offers them. The selection is cleared before the panel
// and grids are refreshed, so they start with no device chosen.
void TFConf_BAC_MBus_Brisanti::FormShow()
{
    const QString& template_dir = State().Template_Dir;
    Templates = List_Templates(template_dir);
    Update_List_Template();
    const Device_Configuration c = Load_Configuration(State(), template_dir);
    Devices = c.Devices;
    // A converter number outside the offered models falls back to the first one. With three
    // models, for instance, 2 is kept while 3 and -1 become 0.
    CB_Select_Conv->setCurrentIndex(c.Converter >= 0 && c.Converter < CB_Select_Conv->count() ? c.Converter : 0);
    Load_Error = c.Error;  // a list read in part: OK asks before replacing it
    if (!c.Ok())
        Ask().Error(c.Error);
    if (!c.Warnings.isEmpty())
        Ask().Information(QStringLiteral("These devices are kept without their template, with no variables, and "
                                         "are written back as they are:\n\n") +
                          c.Warnings.join(u'\n'));
    // Reset first so that no budget from an earlier opening survives. Only the PROFINET product
    // then loads one; the others pass the default value to the check in Btn_OKClick.
    Budget = Byte_Budget();
    if (Product_Type() == PT_PROFINET_MBus_Master) {
        Budget = Load_Num_Byte_ParGen(State().File(Project_File::ParGen));
        if (!Budget.Error.isEmpty())
            Ask().Error(Budget.Error);
        Update_NumBytes_Used();
    } else {
        L_MBus_NumByte->setText(QStringLiteral("Bytes Used : 0"));
    }
    ACG1->setCurrentCell(-1, -1);
    Update_Data_Node();
    Update_List_Devices();
    Update_Vars_List();
}

// Refilling moves the choice to the first template, or to none when there are no templates. A
// caller that wants to keep the earlier choice must save it first, as LbButton1Click does.
void TFConf_BAC_MBus_Brisanti::Update_List_Template()
{
    CB_Sel_Template->clear();
    CB_Sel_Template->addItems(Templates);
    CB_Sel_Template->setCurrentIndex(Templates.isEmpty() ? -1 : 0);
    CB_Sel_Template->setEnabled(!Templates.isEmpty());
}

// Gives the index into Devices, or -1 when no row is current. The range check also covers the
// placeholder row: with no devices, row 0 can be current but 0 < 0 fails, so the result is -1.
int TFConf_BAC_MBus_Brisanti::Selected_Device() const
{
    const int row = ACG1->currentRow();
    return row >= 0 && row < Devices.size() ? row : -1;
}

// Redraws the grid from Devices. The current row is read before the contents are cleared and set
// again at the end, so a modified device stays selected.
void TFConf_BAC_MBus_Brisanti::Update_List_Devices()
{
    const int current = ACG1->currentRow();
    ACG1->clearContents();
    // An empty list still shows one row, blank except for N in the two flag columns. It stands for
    // no device.
    if (Devices.isEmpty()) {
        ACG1->setRowCount(1);
        QStringList cells(ACG1_Columns);
        cells[ACG1_NS] = cells[ACG1_IN] = QStringLiteral("N");
        Set_Row(ACG1, 0, cells);
        return;
    }
    ACG1->setRowCount(int(Devices.size()));
    for (int r = 0; r < Devices.size(); ++r) {
        const TDevice_BR& d = Devices[r];
        // The note about the missing template is added to the shown text only. Template_File keeps
        // the plain name, which Update_Data_Node looks up in Templates.
        const QString name =
            d.Template_Found ? d.Template_File : d.Template_File + QStringLiteral(" (template missing)");
        Set_Row(ACG1, r,
                {name, CB_ID_Type->itemText(d.ID_Type == 1 ? 1 : 0), d.ID_MBus, Yes_No(d.Node_State),
                 Yes_No(d.Ide_Number), d.MSB, d.SST, d.Third_Field, d.Description});
    }
    // The list may have become shorter than the remembered row. If row 2 was current and two
    // devices are left, nothing is selected.
    if (current >= 0 && current < Devices.size())
        ACG1->setCurrentCell(current, 0);
}

// Shows the variables of the device selected in ACG1, so it has to run after that selection is
// settled. Without a device, or for one without variables, a single row with N under Enable is
// shown. The first column is the position counted from 1, not a stored value.
void TFConf_BAC_MBus_Brisanti::Update_Vars_List()
{
    ACG2->clearContents();
    const int d = Selected_Device();
    if (d < 0 || Devices[d].Vars_List.isEmpty()) {
        ACG2->setRowCount(1);
        QStringList cells(ACG2_Columns);
        cells[ACG2_Enable] = QStringLiteral("N");
        Set_Row(ACG2, 0, cells);
        return;
    }
    const QList<TVar_Dev>& vars = Devices[d].Vars_List;
    ACG2->setRowCount(int(vars.size()));
    for (int r = 0; r < vars.size(); ++r) {
        const TVar_Dev& v = vars[r];
        Set_Row(ACG2, r,
                {QString::number(r + 1), Yes_No(v.Enable), QString::number(v.Frame_Num), QString::number(v.Position),
                 QString::number(v.Object_Type), QString::number(v.Post_Ope), v.Frame, QString::number(v.Units),
                 v.ObjectName, v.Description});
    }
}

// Copies the selected device into the node panel, or puts the starting values there when none is
// selected. The converter choice is left alone because it belongs to the whole list, not to one
// device.
void TFConf_BAC_MBus_Brisanti::Update_Data_Node()
{
    const int d = Selected_Device();
    if (d < 0) {
        CB_Sel_Template->setCurrentIndex(Templates.isEmpty() ? -1 : 0);
        E_Desc->clear();
        CB_ID_Type->setCurrentIndex(0);
        for (QLineEdit* e : {E_MBus_ID, E_MSB, E_SST, E_ThirdField})
            e->setText(QStringLiteral("1"));
        CB_NodeState->setChecked(false);
        CB_IdeNumber->setChecked(false);
        return;
    }
    const TDevice_BR& device = Devices[d];
    // Looked up before any field is written, so the panel is either filled completely from the
    // device or not touched.
    const qsizetype t = Templates.indexOf(device.Template_File);
    if (t < 0)
        return;  // its template is not offered: the panel stays as it is
    CB_Sel_Template->setCurrentIndex(int(t));
    E_Desc->setText(device.Description);
    CB_ID_Type->setCurrentIndex(device.ID_Type == 1 ? 1 : 0);
    E_MBus_ID->setText(device.ID_MBus);
    CB_NodeState->setChecked(device.Node_State);
    CB_IdeNumber->setChecked(device.Ide_Number);
    E_MSB->setText(device.MSB);
    E_SST->setText(device.SST);
    E_ThirdField->setText(device.Third_Field);
}

void TFConf_BAC_MBus_Brisanti::Update_NumBytes_Used()
{
    L_MBus_NumByte->setText(QStringLiteral("Bytes Used : ") + QString::number(Used_Bytes(Devices)));
}

// Takes the fields as they stand, without trimming or checking; Controllo_dati judges them. The
// template name is empty when the combo box has no choice.
Device_Panel TFConf_BAC_MBus_Brisanti::Read_Panel() const
{
    Device_Panel p;
    p.Template = CB_Sel_Template->currentText();
    p.Description = E_Desc->text();
    p.ID_Type = CB_ID_Type->currentIndex();
    p.ID_MBus = E_MBus_ID->text();
    p.Node_State = CB_NodeState->isChecked();
    p.Ide_Number = CB_IdeNumber->isChecked();
    p.MSB = E_MSB->text();
    p.SST = E_SST->text();
    p.Third_Field = E_ThirdField->text();
    return p;
}

// Stops at the first problem and shows just that one. The panel's own values are checked first,
// where 0 means no error and another number is the id of the message. Only then is the address
// compared with the devices in the list.
bool TFConf_BAC_MBus_Brisanti::Controllo_dati(int changed)
{
    const Device_Panel p = Read_Panel();
    if (const int text = Controllo_Dati(p); text != 0) {
        Ask().Error(Lang_Text(text));
        return false;
    }
    if (const std::optional<QString> used = Device_ID_Used(Devices, p, changed)) {
        Ask().Error(*used);
        return false;
    }
    return true;
}

// The new device goes to the end, so the indexes of the others, and with them the selected row,
// stay valid. A failed check leaves both the list and the typed values as they were.
void TFConf_BAC_MBus_Brisanti::Btn_AddClick()
{
    if (!Controllo_dati(-1))
        return;
    Devices.append(Add_Device(Read_Panel(), State().Template_Dir));
    Update_List_Devices();
    if (Product_Type() == PT_PROFINET_MBus_Master)
        Update_NumBytes_Used();
}

// Changes the selected device in place, so its index and row stay the same. The variable grid is
// redrawn too, since the device's variables may differ after the change. With no device selected
// the list is not changed.
void TFConf_BAC_MBus_Brisanti::Btn_ModifyClick()
{
    const int d = Selected_Device();
    if (d >= 0 && Controllo_dati(d)) {
        Modify_Device(Devices[d], Read_Panel(), State().Template_Dir);
        Update_List_Devices();
        Update_Vars_List();
    }
    if (Product_Type() == PT_PROFINET_MBus_Master)
        Update_NumBytes_Used();
}

void TFConf_BAC_MBus_Brisanti::Btn_DeleteClick()
{
    const int d = Selected_Device();
    // As the M-Bus network editor asks before a node goes.
    if (d >= 0 && Ask().Ask_Yes_No(Lang_Text(Txt::MBus_Delete_Node_Question))) {
        Devices.removeAt(d);
        // Must come before the redraw, which would otherwise select the same row number again.
        // After deleting row 1 of three, that row holds the device that used to be in row 2.
        ACG1->setCurrentCell(-1, -1);
        Update_Data_Node();
        Update_List_Devices();
        Update_Vars_List();
    }
    if (Product_Type() == PT_PROFINET_MBus_Master)
        Update_NumBytes_Used();
}

// With no devices the click landed on the placeholder row. Returning early keeps what the user has
// typed for a first device from being reset to the starting values.
void TFConf_BAC_MBus_Brisanti::ACG1Click()
{
    if (Devices.isEmpty())
        return;
    Update_Data_Node();
    Update_Vars_List();
}

// Sets the flag on the selected device's variables in memory and redraws them. The other devices
// are not affected, and nothing reaches the file before OK.
void TFConf_BAC_MBus_Brisanti::Btn_SelectAllClick(bool enable)
{
    const int d = Selected_Device();
    if (d < 0)
        return;
    for (TVar_Dev& v : Devices[d].Vars_List)
        v.Enable = enable;
    Update_Vars_List();
}

// Does nothing until the program has set Show_Template_Editor, because calling an empty
// std::function throws. The templates are listed again as soon as the call returns.
void TFConf_BAC_MBus_Brisanti::LbButton1Click()
{
    if (!Show_Template_Editor)
        return;
    Show_Template_Editor();
    // A template made meanwhile is offered at once, chosen for the next
    // device; the list being edited stays as it is.
    const QStringList before = Templates;
    // Kept as copies, because the next two statements replace Templates and move the combo box to
    // its first entry.
    const QString chosen = CB_Sel_Template->currentText();
    Templates = List_Templates(State().Template_Dir);
    Update_List_Template();
    QString pick = chosen;
    // The first template that was not there before wins. With A and C before, C chosen, and A, B
    // and C afterwards, B is picked; with nothing new, C stays. If the earlier choice has gone
    // too, the first entry set by Update_List_Template remains.
    for (const QString& t : std::as_const(Templates))
        if (!before.contains(t)) {
            pick = t;
            break;
        }
    if (const qsizetype i = Templates.indexOf(pick); i >= 0)
        CB_Sel_Template->setCurrentIndex(int(i));
}

// Runs in a fixed order: check the configuration, confirm replacing a list that was read in part,
// write the devices, then write the byte count on the PROFINET product. A failure or refusal at
// any step returns before accept, so the dialog stays open with the edits intact.
void TFConf_BAC_MBus_Brisanti::Btn_OKClick()
{
    const int pt = Product_Type();
    const Outcome check = Check_Configuration(pt, CB_Select_Conv->currentIndex(), Devices, Budget);
    if (!check.Ok()) {
        Ask().Error(check.Text);
        return;
    }
    const QString& path = State().File(Project_File::M_Bus_Custom_BR);
    // The question comes up only when loading left an error. After a complete read the first test
    // is false and saving goes on without asking.
    if (!Load_Error.isEmpty() && !Ask().Ask_Yes_No_Cancel(Partial_Read_Question(Load_Error, path)))
        return;
    if (const Outcome saved = Save_Configuration(path, CB_Select_Conv->currentIndex(), Devices); !saved.Ok()) {
        Ask().Error(saved.Text);
        return;
    }
    // By now the device list is already on disk. If this save fails, the dialog stays open and
    // another OK writes both files again.
    if (pt == PT_PROFINET_MBus_Master) {
        if (const Outcome saved = Save_Num_Byte_ParGen(State().File(Project_File::ParGen), Budget, Used_Bytes(Devices));
            !saved.Ok()) {
            Ask().Error(saved.Text);
            return;
        }
    }
    accept();
}
