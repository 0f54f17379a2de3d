/*
 * Runs an M-Bus scan from a dialog: it gathers the options, starts a wired or wireless scan on the
 * worker of TR_ScanDecode, shows what is found and has it saved as a configuration. Form_Style
 * switches between five screens, and Screen tells the other methods which one is up. The worker
 * reports through queued signals while T_InScan polls it; both ways meet in T_InScanTimer, which
 * decides when the result screen appears. The meters found are kept in Lists, which this code
 * reads and clears under its lock. Saving starts in Select_SaveXML, which asks the questions, and
 * ends in SaveXML.
 */
#include "scan/ui/TFScanDecode.h"

#include "platform/Com_Ports.h"
#include "scan/Save_XML_Conf.h"
#include "scan/Scan_Reports.h"
#include "scan/Slave_MBus.h"
#include "scan/TMBusScanDecode.h"
#include "scan/Wireless_Reception.h"
#include "scan/ui/Scan_Result_Model.h"
#include "scan/ui/Scan_Widgets.h"
#include "scan/ui/TFInsertKeyWireless.h"
#include "scan/ui/TFModbusStartAdd_SD.h"
#include "scan/ui/TFScanModbusStart.h"
#include "shell/Lang_Texts.h"
#include "shell/Parse_Int.h"
#include "shell/Program_State.h"
#include "shell/Prompts.h"
#include "shell/Text_Ids.h"
#include "shell/ui/Dialog_Panels.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QSplitter>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>
#include <string.h>

namespace {
QComboBox* List(QWidget* parent, const char* name, const QStringList& items, int current = 0)
{
    auto* c = Make<QComboBox>(parent, name);
    c->addItems(items);
    c->setCurrentIndex(current);
    return c;
}

QLineEdit* Edit(QWidget* parent, const char* name, const QString& text = {})
{
    auto* e = Make<QLineEdit>(parent, name);
    e->setText(text);
    return e;
}

// Texts stored for captions that show "&" as "&&".
QString Caption(int n) { return Lang_Text(n).replace(QStringLiteral("&&"), QStringLiteral("&")); }

// Refilling drops the user's choice: the first item is current afterwards, and an empty list
// leaves no current item. For the combo boxes wired up in Connect_Controls the change of index
// also runs Move_Object_Type_Form.
void Set_Items(QComboBox* c, const QStringList& items)
{
    c->clear();
    c->addItems(items);
    c->setCurrentIndex(0);
}

const QColor Not_Found_Color(Qt::red);
const QColor Found_Color(Qt::blue);
const QColor Cripted_Color(255, 187, 185);
const QColor Plain_Color(168, 255, 168);
constexpr int Client_Width = 640;

// A line of an address that did not answer in two columns: the address in
// the first 70 pixels, the mark after it.
class Progress_Line_Delegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Only a not-found line that contains "[" is split; other lines are drawn the normal way. The
    // text is cut at the bracket, so the part before it goes into the left column and the bracket
    // with all that follows into the right one.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QString text = index.data().toString();
        const qsizetype mark = text.indexOf(u'[');
        if (!Is_Not_Found_Line(text) || mark < 0) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        QStyleOptionViewItem o = option;
        initStyleOption(&o, index);
        // With its text emptied, the style draws just the background and the selection; otherwise
        // the full line would show beneath the two columns. This must follow initStyleOption,
        // which fills the text in from the index.
        o.text.clear();
        o.widget->style()->drawControl(QStyle::CE_ItemViewItem, &o, painter, o.widget);
        painter->save();
        painter->setPen(index.data(Qt::ForegroundRole).value<QBrush>().color());
        const QRect r = option.rect.adjusted(2, 0, 0, 0);
        painter->drawText(r.adjusted(0, 0, -(r.width() - 70), 0), Qt::AlignVCenter, text.left(mark).trimmed());
        painter->drawText(r.adjusted(70, 0, 0, 0), Qt::AlignVCenter, text.mid(mark).trimmed());
        painter->restore();
    }
};

QTreeView* Result_Tree(QWidget* parent, const char* name, Scan_Result_Model* model)
{
    auto* tree = Make<QTreeView>(parent, name);
    tree->setHeaderHidden(true);
    tree->setUniformRowHeights(true);  // rows are laid out by their number, not one by one
    // The view does not own its model; both models are children of the dialog, which deletes them.
    tree->setModel(model);
    return tree;
}
}  // namespace

// Every widget has to exist before Connect_Controls and Set_Lang run. Set_Lang refills combo boxes
// whose index changes are already connected, so Move_Object_Type_Form is called from inside this
// constructor and touches labels, fields and boxes from all parts of the options panel. The
// closing Form_Style(1) hides the panels that do not belong to the options screen.
TFScanDecode::TFScanDecode(QWidget* parent) : QDialog(parent), Lists(State().Scan_Lists)
{
    setObjectName(QStringLiteral("FScanDecode"));
    setModal(true);
    const Title_Panel title = Make_Title_Panel(this);
    P_Title = title.P_Title;
    L_SW_Code = title.L_SW_Code;
    L_SW_Desc = title.L_SW_Desc;

    Build_Options_Panel();
    // One image per level of both trees, made once.
    const Scan_Result_Model::Icons images{style()->standardIcon(QStyle::SP_DriveNetIcon),
                                          style()->standardIcon(QStyle::SP_FileIcon),
                                          style()->standardIcon(QStyle::SP_FileDialogInfoView)};
    Build_Tree_Panel(images);
    Build_Wireless_Panel(images);
    Lay_Out(Build_Button_Row());

    T_InScan = new QTimer(this);
    T_InScan->setObjectName(QStringLiteral("T_InScan"));
    T_InScan->setInterval(1000);

    Connect_Controls();
    TR_ScanDecode = std::make_unique<Scan_Thread>();
    Connect_Worker();
    resize(Client_Width, 523);
    Set_Lang();
    Form_Style(1);
}

// The options: method, address, connection, line parameters and scan options.
void TFScanDecode::Build_Options_Panel()
{
    P_Main = Make<QFrame>(this, "P_Main");
    QWidget* m = P_Main;
    L_ScanMethod = Make<QLabel>(m, "L_ScanMethod");
    CB_ScanMethod = List(m, "CB_ScanMethod", {"M-Bus Wired", "M-Bus Wireless"});
    L_ScanBy = Make<QLabel>(m, "L_ScanBy");
    CB_ScanBy = List(m, "CB_ScanBy", {"Primary Address", "Secondary Address"});
    L_HardwareType = Make<QLabel>(m, "L_HardwareType");
    CB_HardwareType = List(m, "CB_HardwareType", {"Ethernet", "Serial"});
    L_IP = Make<QLabel>(m, "L_IP");
    P_IP = Make<QWidget>(m, "P_IP");
    E_IP1 = Edit(P_IP, "E_IP1", "192");
    E_IP2 = Edit(P_IP, "E_IP2", "168");
    E_IP3 = Edit(P_IP, "E_IP3", "2");
    E_IP4 = Edit(P_IP, "E_IP4", "205");
    auto* ip = new QHBoxLayout(P_IP);
    ip->setContentsMargins(0, 0, 0, 0);
    for (QLineEdit* e : {E_IP1, E_IP2, E_IP3, E_IP4}) {
        e->setMaxLength(3);
        // The filter lets a typed dot move on to the next part of the address; see eventFilter.
        e->installEventFilter(this);
        ip->addWidget(e);
    }
    L_ComPort = Make<QLabel>(m, "L_ComPort");
    P_ComPort = Make<QWidget>(m, "P_ComPort");
    CB_ComPort = List(P_ComPort, "CB_ComPort", {});
    Btn_COM_List = Make<QPushButton>(P_ComPort, "Btn_COM_List");
    Btn_COM_List->setText(QStringLiteral("..."));
    Btn_COM_List->setToolTip(QStringLiteral("Update COM Ports List"));
    auto* com = new QHBoxLayout(P_ComPort);
    com->setContentsMargins(0, 0, 0, 0);
    com->addWidget(CB_ComPort, 1);
    com->addWidget(Btn_COM_List);
    L_Port = Make<QLabel>(m, "L_Port");
    E_Port = Edit(m, "E_Port");

    Build_MBus_Param_Box();
    Build_Option_Box();

    auto* mg = new QGridLayout(m);
    // Each label uses r as it stands and its field moves r on, so both land in the same row. After
    // the eight rows r is 8, an empty row that takes up the spare height and keeps the controls at
    // the top.
    int r = 0;
    mg->addWidget(L_ScanMethod, r, 0);
    mg->addWidget(CB_ScanMethod, r++, 1);
    mg->addWidget(L_ScanBy, r, 0);
    mg->addWidget(CB_ScanBy, r++, 1);
    mg->addWidget(L_HardwareType, r, 0);
    mg->addWidget(CB_HardwareType, r++, 1);
    mg->addWidget(L_IP, r, 0);
    mg->addWidget(P_IP, r++, 1);
    mg->addWidget(L_ComPort, r, 0);
    mg->addWidget(P_ComPort, r++, 1);
    mg->addWidget(L_Port, r, 0);
    mg->addWidget(E_Port, r++, 1);
    mg->addWidget(GB_MBus_Param, r++, 0, 1, 2);
    mg->addWidget(GB_Option, r++, 0, 1, 2);
    mg->setRowStretch(r, 1);
}

// Baud rate and parity of the wired line, mode and channel of the wireless one.
void TFScanDecode::Build_MBus_Param_Box()
{
    GB_MBus_Param = Make<QGroupBox>(P_Main, "GB_MBus_Param");
    QWidget* p = GB_MBus_Param;
    L_MBus_Baud = Make<QLabel>(p, "L_MBus_Baud");
    // The last argument is the position of the preset: 3 selects "2400" here, and 1 selects "EVEN"
    // for the parity below. The parity's position is itself handed to the scan, and the positions
    // of both boxes go into the saved configuration, so the order of the items matters.
    CB_MBus_Baud = List(p, "CB_MBus_Baud", {"300", "600", "1200", "2400", "4800", "9600", "19200", "38400"}, 3);
    L_MBus_Parity = Make<QLabel>(p, "L_MBus_Parity");
    CB_MBus_Parity = List(p, "CB_MBus_Parity", {"NONE", "EVEN", "ODD"}, 1);
    L_wMBus_Mode = Make<QLabel>(p, "L_wMBus_Mode");
    CB_wMBus_Mode = List(p, "CB_wMBus_Mode", {"S", "T", "N1", "N2", "C"});
    L_wMBus_Radio_Channel = Make<QLabel>(p, "L_wMBus_Radio_Channel");
    // StarScanWireless passes on the position in this list and not the text, so reordering or
    // inserting items would change the channel a scan asks for.
    CB_wMBus_Radio_Channel = List(p, "CB_wMBus_Radio_Channel",
                                  {"1a @ 4800 bps", "1b @ 4800 bps", "2a @ 2400 bps", "2b @ 2400 bps", "3a @ 4800 bps",
                                   "3b @ 4800 bps", "0 @ 19200 bps", "2a @ 4800 bps", "2b @ 4800 bps"});
    auto* pg = new QGridLayout(p);
    pg->addWidget(L_MBus_Baud, 0, 0);
    pg->addWidget(CB_MBus_Baud, 0, 1);
    pg->addWidget(L_MBus_Parity, 1, 0);
    pg->addWidget(CB_MBus_Parity, 1, 1);
    pg->addWidget(L_wMBus_Mode, 2, 0);
    pg->addWidget(CB_wMBus_Mode, 2, 1);
    pg->addWidget(L_wMBus_Radio_Channel, 3, 0);
    pg->addWidget(CB_wMBus_Radio_Channel, 3, 1);
}

void TFScanDecode::Build_Option_Box()
{
    GB_Option = Make<QGroupBox>(P_Main, "GB_Option");
    QWidget* o = GB_Option;
    CB_Opt_App_Reset = Make<QCheckBox>(o, "CB_Opt_App_Reset");
    E_Opt_App_Reset_Byte = Edit(o, "E_Opt_App_Reset_Byte");
    // This field shares the filter of the address fields, which here only has the effect that a
    // dot cannot be typed.
    E_Opt_App_Reset_Byte->installEventFilter(this);
    CB_Opt_SND_NKE = Make<QCheckBox>(o, "CB_Opt_SND_NKE");
    L_Opt_Cut_After = Make<QLabel>(o, "L_Opt_Cut_After");
    E_Opt_Cut_After = Edit(o, "E_Opt_Cut_After", "3");
    CB_Opt_Use_Fix_C_Field = Make<QCheckBox>(o, "CB_Opt_Use_Fix_C_Field");
    CB_Opt_Fix_C_Field = List(o, "CB_Opt_Fix_C_Field", {"0x5X", "0x7X"});
    CB_Opt_Check_BCD_to_Int = Make<QCheckBox>(o, "CB_Opt_Check_BCD_to_Int");
    CB_Opt_Enable_Remote_Scan = Make<QCheckBox>(o, "CB_Opt_Enable_Remote_Scan");
    auto* og = new QGridLayout(o);
    og->addWidget(CB_Opt_App_Reset, 0, 0);
    og->addWidget(E_Opt_App_Reset_Byte, 0, 1);
    og->addWidget(CB_Opt_SND_NKE, 1, 0);
    og->addWidget(L_Opt_Cut_After, 2, 0);
    og->addWidget(E_Opt_Cut_After, 2, 1);
    og->addWidget(CB_Opt_Use_Fix_C_Field, 3, 0);
    og->addWidget(CB_Opt_Fix_C_Field, 3, 1);
    og->addWidget(CB_Opt_Check_BCD_to_Int, 4, 0, 1, 2);
    og->addWidget(CB_Opt_Enable_Remote_Scan, 5, 0, 1, 2);
}

// The wired scan's progress and results.
void TFScanDecode::Build_Tree_Panel(const Scan_Result_Model::Icons& images)
{
    P_TreeView = Make<QFrame>(this, "P_TreeView");
    L_Progress = Make<QLabel>(P_TreeView, "L_Progress");
    L_Num_Slave = Make<QLabel>(P_TreeView, "L_Num_Slave");
    L_ListDevice = Make<QLabel>(P_TreeView, "L_ListDevice");
    LB_AvailableDevice = Make<QListWidget>(P_TreeView, "LB_AvailableDevice");
    LB_AvailableDevice->setItemDelegate(new Progress_Line_Delegate(LB_AvailableDevice));
    VST_Model = new Scan_Result_Model(Lists, images, this);
    VST = Result_Tree(P_TreeView, "VST", VST_Model);
    auto* tv = new QVBoxLayout(P_TreeView);
    auto* count = new QHBoxLayout;
    count->addWidget(L_Progress);
    count->addWidget(L_Num_Slave, 1);
    tv->addLayout(count);
    tv->addWidget(L_ListDevice);
    tv->addWidget(LB_AvailableDevice, 1);
    tv->addWidget(VST, 1);
}

// The wireless grid above the tree of the selected meter.
void TFScanDecode::Build_Wireless_Panel(const Scan_Result_Model::Icons& images)
{
    P_View_Wireless = Make<QFrame>(this, "P_View_Wireless");
    Splitter = Make<QSplitter>(P_View_Wireless, "Splitter1");
    Splitter->setOrientation(Qt::Vertical);
    ASG_Wireless = Make<QTableWidget>(Splitter, "ASG_Wireless");
    ASG_Wireless->setColumnCount(13);
    ASG_Wireless->setHorizontalHeaderLabels(Wireless_Grid_Headers());
    ASG_Wireless->setSelectionBehavior(QAbstractItemView::SelectRows);
    ASG_Wireless->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ASG_Wireless->verticalHeader()->setVisible(false);
    // A selected row leaves the headers as they are: drawn highlighted (bold)
    // they would no longer fit their columns.
    ASG_Wireless->horizontalHeader()->setHighlightSections(false);
    // These are minimum widths: a column becomes wider where its header text needs more room. The
    // 13 columns are the row number, eleven cells of meter data and a picture, and
    // Update_Wireless_Row relies on this layout.
    const int widths[13] = {40, 65, 90, 120, 90, 85, 110, 120, 90, 85, 110, 50, 70};
    for (int c = 0; c < 13; ++c)
        ASG_Wireless->setColumnWidth(c, std::max(widths[c], ASG_Wireless->horizontalHeader()->sectionSizeHint(c)));
    Cripted_Image = style()->standardIcon(QStyle::SP_MessageBoxWarning);
    Plain_Image = style()->standardIcon(QStyle::SP_DialogApplyButton);
    VST_Wireless_Model = new Scan_Result_Model(Lists, images, this);
    VST_Wireless = Result_Tree(Splitter, "VST_Wireless", VST_Wireless_Model);
    Splitter->setSizes({200, 300});
    L_Wireless_Note = Make<QLabel>(P_View_Wireless, "L_Wireless_Note");
    L_Wireless_Note->setWordWrap(true);
    L_Wireless_Note->hide();
    auto* wl = new QVBoxLayout(P_View_Wireless);
    wl->addWidget(Splitter, 1);
    wl->addWidget(L_Wireless_Note);
}

// The buttons, each shown one taking the next place from the left.
QHBoxLayout* TFScanDecode::Build_Button_Row()
{
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    Btn_Start_Scan = Make<QPushButton>(this, "Btn_Start_Scan");
    Btn_Stop_Scan = Make<QPushButton>(this, "Btn_Stop_Scan");
    Btn_Abort_Scan = Make<QPushButton>(this, "Btn_Abort_Scan");
    Btn_New_Scan = Make<QPushButton>(this, "Btn_New_Scan");
    Btn_Save_Conf = Make<QPushButton>(this, "Btn_Save_Conf");
    Btn_Save_Node_Conf = Make<QPushButton>(this, "Btn_Save_Node_Conf");
    for (QPushButton* b :
         {Btn_Start_Scan, Btn_Stop_Scan, Btn_Abort_Scan, Btn_New_Scan, Btn_Save_Conf, Btn_Save_Node_Conf}) {
        // Push buttons in a QDialog are auto-default unless told otherwise, so Return in one of
        // the edit fields could click one of these, for instance start a scan.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    buttons->addStretch(1);

    return buttons;
}

// The three panels share one place: Form_Style shows one at a time, and a hidden widget takes no
// room in the layout, so the visible one gets all the height between title and buttons.
void TFScanDecode::Lay_Out(QHBoxLayout* buttons)
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(P_Title);
    layout->addWidget(P_Main, 1);
    layout->addWidget(P_TreeView, 1);
    layout->addWidget(P_View_Wireless, 1);
    layout->addLayout(buttons);
}

void TFScanDecode::Connect_Controls()
{
    connect(Btn_Start_Scan, &QPushButton::clicked, this, &TFScanDecode::Select_Scan);
    connect(Btn_Stop_Scan, &QPushButton::clicked, this, &TFScanDecode::StopScan);
    connect(Btn_Abort_Scan, &QPushButton::clicked, this, &TFScanDecode::AbortScan);
    connect(Btn_New_Scan, &QPushButton::clicked, this, &TFScanDecode::NewScan);
    // The argument selects the kind of save: 0 for the plain configuration, 1 for the one with a
    // start register per meter. It travels through Select_SaveXML into StartModnode.
    connect(Btn_Save_Conf, &QPushButton::clicked, this, [this] { Select_SaveXML(0); });
    connect(Btn_Save_Node_Conf, &QPushButton::clicked, this, [this] { Select_SaveXML(1); });
    connect(Btn_COM_List, &QPushButton::clicked, this, &TFScanDecode::Update_List_of_COM_Port);
    connect(T_InScan, &QTimer::timeout, this, &TFScanDecode::T_InScanTimer);
    // Each of these choices can change which fields make sense, so they all lead to the one method
    // that works out the visibility of the options anew.
    for (QComboBox* c : {CB_HardwareType, CB_MBus_Baud, CB_MBus_Parity, CB_ScanBy, CB_ScanMethod})
        connect(c, &QComboBox::currentIndexChanged, this, &TFScanDecode::Move_Object_Type_Form);
    connect(ASG_Wireless, &QTableWidget::cellClicked, this, [this](int row, int) { ASG_WirelessClickCell(row); });
    connect(ASG_Wireless, &QTableWidget::cellDoubleClicked, this,
            [this](int row, int) { ASG_WirelessDblClickCell(row); });
}

// Defined here, where Scan_Thread is a complete type, as the unique_ptr in TR_ScanDecode needs in
// order to delete it.
TFScanDecode::~TFScanDecode() = default;

void TFScanDecode::Connect_Worker()
{
    // The worker keeps the meters it finds in the program's result lists.
    TMBusScanDecode* w = TR_ScanDecode->Worker();
    w->Set_Result_Lists(Lists);
    // Queued delivery makes the handlers run in the thread of this dialog, from its event loop,
    // where widgets may be touched. It also means that no report is handled in the middle of
    // StartScan or StarScanWireless, so these can finish setting up their state first.
    connect(w, &TMBusScanDecode::Progress_Report, this, &TFScanDecode::Update_Scan_Progress, Qt::QueuedConnection);
    connect(w, &TMBusScanDecode::Wireless_Meter_Heard, this, &TFScanDecode::Wireless_Meter_Heard, Qt::QueuedConnection);
    connect(w, &TMBusScanDecode::Wireless_List_Full, this, &TFScanDecode::Wireless_List_Full, Qt::QueuedConnection);
    connect(w, &TMBusScanDecode::Scan_Finished, this, &TFScanDecode::Scan_Ended, Qt::QueuedConnection);
}

// Puts another scan thread in place of the current one, which is destroyed by the assignment. The
// signal connections belonged to the old worker, and the new one knows no result lists yet, so
// Connect_Worker has to run again.
void TFScanDecode::Use_Scan_Thread(std::unique_ptr<Scan_Thread> thread)
{
    TR_ScanDecode = std::move(thread);
    Connect_Worker();
}

// May be called again for another language. The three combo boxes refilled here then return to
// their first item, so the method, the kind of address and the hardware have to be chosen again.
void TFScanDecode::Set_Lang()
{
    setWindowTitle(Lang_Text(Txt::Scan_Caption));
    L_SW_Code->setText(Caption(Txt::Scan_Code));
    L_SW_Desc->setText(Caption(Txt::Scan_Desc));
    L_ScanBy->setText(Lang_Text(Txt::Scan_By));
    Set_Items(CB_ScanBy, {Lang_Text(Txt::Scan_By_Primary), Lang_Text(Txt::Scan_By_Secondary)});
    L_HardwareType->setText(Lang_Text(Txt::Scan_Hardware_Type));
    Set_Items(CB_HardwareType, {Lang_Text(Txt::Scan_Hardware_Ethernet), Lang_Text(Txt::Scan_Hardware_Serial)});
    L_IP->setText(Lang_Text(Txt::Scan_IP_Address));
    L_ComPort->setText(Lang_Text(Txt::Scan_Com_Port));
    GB_MBus_Param->setTitle(Lang_Text(Txt::Scan_MBus_Parameters));
    L_MBus_Baud->setText(Lang_Text(Txt::Scan_MBus_Baud));
    L_MBus_Parity->setText(Lang_Text(Txt::Scan_MBus_Parity));
    GB_Option->setTitle(Lang_Text(Txt::Scan_Options));
    CB_Opt_App_Reset->setText(Lang_Text(Txt::Scan_Opt_App_Reset));
    CB_Opt_SND_NKE->setText(Lang_Text(Txt::Scan_Opt_SND_NKE));
    L_Opt_Cut_After->setText(Lang_Text(Txt::Scan_Opt_Cut_After));
    L_Progress->setText(Lang_Text(Txt::Scan_In_Progress));
    L_ListDevice->setText(Lang_Text(Txt::Scan_List_Of_Devices));
    Btn_Start_Scan->setText(Lang_Text(Txt::Scan_Start));
    Btn_Stop_Scan->setText(Lang_Text(Txt::Scan_Stop));
    Btn_Abort_Scan->setText(Lang_Text(Txt::Scan_Abort));
    Btn_New_Scan->setText(Lang_Text(Txt::Scan_New));
    Btn_Save_Conf->setText(Lang_Text(Txt::Scan_Save_Conf));
    Btn_Save_Node_Conf->setText(Lang_Text(Txt::Scan_Save_Node_Conf));
    L_ScanMethod->setText(Lang_Text(Txt::Scan_Method));
    Set_Items(CB_ScanMethod, {Lang_Text(Txt::Scan_Method_Wired), Lang_Text(Txt::Scan_Method_Wireless)});
    L_wMBus_Mode->setText(Lang_Text(Txt::Scan_Wireless_Mode));
    L_wMBus_Radio_Channel->setText(Lang_Text(Txt::Scan_Radio_Channel));
    L_Port->setText(Lang_Text(Txt::Scan_Port));
    CB_Opt_Use_Fix_C_Field->setText(Lang_Text(Txt::Scan_Opt_Fix_C_Field));
    CB_Opt_Check_BCD_to_Int->setText(Lang_Text(Txt::Scan_Opt_Check_BCD));
    CB_Opt_Enable_Remote_Scan->setText(Lang_Text(Txt::Scan_Opt_Remote_Scan));
}

void TFScanDecode::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormShow();
}

// Brings the dialog back to the options screen whatever it showed when it was closed. The COM port
// list is read anew, which selects its first entry.
void TFScanDecode::FormShow()
{
    Move_Object_Type_Form();
    Update_List_of_COM_Port();
    TR_ScanDecode->Worker()->Set_Event_Run(true);
    const std::array<std::optional<QString>, 4> address =
        Converter_Address(State().File(Project_File::ParGen), XML_Code_Dev);
    QLineEdit* fields[4] = {E_IP1, E_IP2, E_IP3, E_IP4};
    // A part of the address that the project file does not give leaves the field as it is, be it
    // the preset or what was typed during an earlier showing.
    for (int i = 0; i < 4; ++i)
        if (address[std::size_t(i)])
            fields[i]->setText(*address[std::size_t(i)]);
    Form_Style(1);
}

// QDialog leads accept, reject and closing the window through this method, so one override covers
// all the ways out. Screen keeps its value; the next FormShow sets it back to 1.
void TFScanDecode::done(int result)
{
    // Closing abandons a running scan: the scan thread switches the converter
    // back on its own, without holding up the window, and then parks.
    T_InScan->stop();
    TR_ScanDecode->Close_Scan_In_Background();
    QDialog::done(result);
}

// A dot typed in one of the first three address fields moves the focus to the next, so an address
// can be typed in one go. True is returned for every watched field, the last address field
// included, which keeps the dot itself out of the text.
bool TFScanDecode::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->text() == QStringLiteral(".")) {
        if (watched == E_IP1)
            E_IP2->setFocus();
        else if (watched == E_IP2)
            E_IP3->setFocus();
        else if (watched == E_IP3)
            E_IP4->setFocus();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// The choice in the combo box counts only while Form_Type is 1. For other values
// Move_Object_Type_Form hides the box, and whatever index it still holds must not turn the scan
// into a wireless one.
bool TFScanDecode::Wireless_Method() const { return Form_Type == 1 && CB_ScanMethod->currentIndex() == 1; }

// Works out the visible options from the current choices alone, so it can be called at any time
// and in any order. A wireless scan always needs the address and the port, whatever the hardware
// box says; a wired one shows either the address or the COM port.
void TFScanDecode::Move_Object_Type_Form()
{
    const bool wireless = Wireless_Method();
    const bool serial = CB_HardwareType->currentIndex() == 1;
    L_ScanMethod->setVisible(Form_Type == 1);
    CB_ScanMethod->setVisible(Form_Type == 1);
    L_ScanBy->setVisible(!wireless);
    CB_ScanBy->setVisible(!wireless);
    L_IP->setVisible(wireless || !serial);
    P_IP->setVisible(wireless || !serial);
    L_ComPort->setVisible(!wireless && serial);
    P_ComPort->setVisible(!wireless && serial);
    L_Port->setVisible(wireless);
    E_Port->setVisible(wireless);
    if (wireless) {
        // Codes 12, 15 and 18 have the port filled in on each run of this method, and for 12 and
        // 15 it cannot be edited. For other codes the field keeps its text.
        if (XML_Code_Dev == 12 || XML_Code_Dev == 15 || XML_Code_Dev == 18)
            E_Port->setText(QStringLiteral("10001"));
        E_Port->setReadOnly(XML_Code_Dev == 12 || XML_Code_Dev == 15);
    }
    for (QWidget* w :
         {static_cast<QWidget*>(L_MBus_Baud), static_cast<QWidget*>(CB_MBus_Baud), static_cast<QWidget*>(L_MBus_Parity),
          static_cast<QWidget*>(CB_MBus_Parity), static_cast<QWidget*>(CB_Opt_App_Reset),
          static_cast<QWidget*>(E_Opt_App_Reset_Byte), static_cast<QWidget*>(CB_Opt_SND_NKE),
          static_cast<QWidget*>(L_Opt_Cut_After), static_cast<QWidget*>(E_Opt_Cut_After),
          static_cast<QWidget*>(CB_Opt_Use_Fix_C_Field), static_cast<QWidget*>(CB_Opt_Fix_C_Field)})
        w->setVisible(!wireless);
    for (QWidget* w : {static_cast<QWidget*>(L_wMBus_Mode), static_cast<QWidget*>(CB_wMBus_Mode),
                       static_cast<QWidget*>(L_wMBus_Radio_Channel), static_cast<QWidget*>(CB_wMBus_Radio_Channel)})
        w->setVisible(wireless);
    // The height is adapted only on the options screen, so a result window the user has resized is
    // left alone.
    if (Screen == 1)
        resize(width(), Form_Type == 1 ? 571 : 523);
}

void TFScanDecode::Update_List_of_COM_Port() { Set_Items(CB_ComPort, List_COM_Ports()); }

// Screen 1 holds the options, 2 a running wired scan, 3 its result, 4 a running wireless scan and
// 5 its result. All visibility that depends on the screen is set here, so a new button or panel
// needs its condition in this method. Changing the screen neither starts nor stops a scan.
void TFScanDecode::Form_Style(int index)
{
    // The scan always goes over Ethernet: the serial choice is shown, not offered.
    CB_HardwareType->setCurrentIndex(0);
    CB_HardwareType->setEnabled(false);
    // Set before anything below, because T_InScanTimer takes a value other than 2 or 4 to mean
    // that no scan is being watched.
    Screen = index;
    P_Main->setVisible(index == 1);
    P_TreeView->setVisible(index == 2 || index == 3);
    P_View_Wireless->setVisible(index == 4 || index == 5);
    L_Progress->setText(Lang_Text(index == 3 ? Txt::Scan_Number_Of_Slaves : Txt::Scan_In_Progress));
    L_Num_Slave->setVisible(index == 3);
    VST->setVisible(index == 3);
    L_ListDevice->setVisible(index == 2);
    LB_AvailableDevice->setVisible(index == 2);
    Btn_Start_Scan->setVisible(index == 1);
    Btn_Stop_Scan->setVisible(index == 2 || index == 4);
    Btn_Abort_Scan->setVisible(index == 2 || index == 4);
    Btn_New_Scan->setVisible(index == 3 || index == 5);
    Btn_Save_Conf->setVisible(index == 3 || index == 5);
    // Saving with a register per meter depends on the device as well as on the screen, and the
    // wired and wireless results each have their own rule for it.
    Btn_Save_Node_Conf->setVisible((index == 3 && Node_Save_After_Wired(XML_Code_Dev)) ||
                                   (index == 5 && Node_Save_After_Wireless(XML_Code_Dev)));
}

void TFScanDecode::Select_Scan() { Wireless_Method() ? StarScanWireless() : StartScan(); }

// Checks the input, copies all options into one parameter block and starts the wired scan with it.
// A refused reset byte or cut-after value returns with the options screen still up and no scan
// started; the earlier wired result has been dropped by then.
void TFScanDecode::StartScan()
{
    TMBusScanDecode* scan = TR_ScanDecode->Worker();
    if (scan->InScan()) {
        Ask().Error(Lang_Text(Txt::Scan_Busy_Error));
        return;
    }
    Cancel_Device_List();
    // No value means that the text was refused. The state of the check box goes in too, since it
    // decides along with the text what comes out.
    const std::optional<int> reset_byte = Reset_Byte_Of(CB_Opt_App_Reset->isChecked(), E_Opt_App_Reset_Byte->text());
    if (!reset_byte) {
        Ask().Error(Lang_Text(Txt::Scan_Reset_Byte_Error));
        return;
    }
    const std::optional<int> cut_after = Cut_After_Of(E_Opt_Cut_After->text());
    if (!cut_after) {
        Ask().Error(Cut_After_Range_Text());
        return;
    }
    Wired_Scan_Params p;
    p.Scan_Type = CB_ScanBy->currentIndex() == 1 ? saSecondaryAddress : saPrimaryAddress;
    p.Select_Hardware = CB_HardwareType->currentIndex() == 1 ? shSerial : shEthernet;
    p.IP_Address = QStringList{E_IP1->text(), E_IP2->text(), E_IP3->text(), E_IP4->text()}.join(u'.');
    p.Com_Port = CB_ComPort->currentText();
    p.Baudrate = Baud_Of(CB_MBus_Baud->currentText());
    p.Parity = CB_MBus_Parity->currentIndex();
    p.App_Reset = CB_Opt_App_Reset->isChecked();
    p.App_Reset_Byte = *reset_byte;
    p.SND_NKE = CB_Opt_SND_NKE->isChecked();
    p.Cut_After = *cut_after;
    p.Fix_C_Field = CB_Opt_Use_Fix_C_Field->isChecked();
    // The positions are turned into the flag the scan takes: "0x5X" gives 0 and "0x7X" gives 1.
    // App_Reset and Fix_C_Field carry the check boxes separately, so the values are filled in even
    // when their option is off.
    p.Fix_C_Field_Value = uint8_t(CB_Opt_Fix_C_Field->currentIndex() == 1 ? 1 : 0);
    p.Remote_Timeout = CB_Opt_Enable_Remote_Scan->isChecked();
    LB_AvailableDevice->clear();
    scan->Start_Scan(p);
    // The screen and the watch are set up after the start. An end that comes at once is not lost
    // by this, because its queued report waits until control is back in the event loop, after
    // Watch_Scan has reset Scan_End_Seen.
    Form_Style(2);
    Watch_Scan();
}

// The wireless counterpart of StartScan. The hardware is fixed to Ethernet here, and the old
// meters, grid rows and note are removed before the start, so row numbers reported by the new
// reception begin on an empty grid.
void TFScanDecode::StarScanWireless()
{
    TMBusScanDecode* scan = TR_ScanDecode->Worker();
    if (scan->InScan()) {
        Ask().Error(Lang_Text(Txt::Scan_Busy_Error));
        return;
    }
    const uint16_t port = uint16_t(Parse_Int_Or(E_Port->text(), -1));
    Cancel_Device_List_Wireless();
    Wireless_Scan_Params p;
    p.Select_Hardware = shEthernet;
    p.IP_Address = QStringList{E_IP1->text(), E_IP2->text(), E_IP3->text(), E_IP4->text()}.join(u'.');
    p.Port_Wireless = port;
    p.Local_Port = port;  // the converter sends its telegrams to the same port
    // The mode goes through a translation from list position to code, whereas the channel in the
    // next line is the bare position.
    p.wMBus_Mode = wMBus_Mode_Code(CB_wMBus_Mode->currentIndex());
    p.wMBus_Radio_Channel = CB_wMBus_Radio_Channel->currentIndex();
    p.Remote_Timeout = CB_Opt_Enable_Remote_Scan->isChecked();
    Cancel_Grid_Wireless();
    scan->Start_Scan_Wireless(p);
    Form_Style(4);
    Watch_Scan();
}

// Only passes the request on; the screen does not change here. The end shows up later through
// Scan_Ended or the timer, like that of a scan which finishes by itself, and AbortScan works the
// same way.
void TFScanDecode::StopScan()
{
    if (TR_ScanDecode->Worker()->InScan())
        TR_ScanDecode->Worker()->Stop_Scan();
}

void TFScanDecode::AbortScan()
{
    if (TR_ScanDecode->Worker()->InScan())
        TR_ScanDecode->Worker()->Abort_Scan();
}

// Only the wired result is dropped here. Wireless meters stay in the list until StarScanWireless
// clears them for the next reception.
void TFScanDecode::NewScan()
{
    Cancel_Device_List();
    Form_Style(1);
}

// Reached from the timer and from Scan_Ended, in either order, and leaves the running screen only
// when the worker is idle and its report has arrived. If the timer sees the idle worker first, it
// stays stopped and Scan_Ended finishes the job. If the report comes while InScan() still holds,
// the timer is started again and a later tick finishes.
void TFScanDecode::T_InScanTimer()
{
    // Stopped first so that no further tick arrives while the error prompt below is open; only the
    // branch of a scan still running starts it again.
    T_InScan->stop();
    if (Screen != 2 && Screen != 4)
        return;  // the end was seen already
    TMBusScanDecode* scan = TR_ScanDecode->Worker();
    if (scan->InScan()) {
        T_InScan->start();
        return;
    }
    if (!Scan_End_Seen)
        return;  // the end's report follows, with the reason of a failed start
    if (scan->Result() == Result_Failed) {
        // Start_Error is filled only when the start itself failed. A failure without such a text
        // is reported as the analyzer not being found.
        Ask().Error(Start_Error.isEmpty() ? Lang_Text(Txt::Scan_Analyzer_Not_Found) : Start_Error);
        Form_Style(1);
    } else if (Wireless_Method()) {
        Form_Style(5);
    } else {
        // The wired tree is filled only now, from the finished list. A wireless result needs no
        // such step, as its grid has been growing with each report.
        Form_Style(3);
        Show_Slave_in_Tree();
    }
}

// Forgets the end and the error of the previous scan before polling begins; a Scan_End_Seen left
// over from it would let the timer accept an end whose report has not come yet.
void TFScanDecode::Watch_Scan()
{
    Scan_End_Seen = false;
    Start_Error.clear();
    T_InScan->start();
}

// Notes the end first and then runs the timer's check directly, so the screen changes at once
// instead of at the next tick of up to a second.
void TFScanDecode::Scan_Ended(const Scan_Outcome& outcome)
{
    Scan_End_Seen = true;
    Start_Error = outcome.Start_Failed ? outcome.Error : QString();
    T_InScanTimer();
}

void TFScanDecode::Update_Scan_Progress(const Scan_Progress& report)
{
    // An empty line means that this report has nothing to show in the list.
    const QString line = Progress_Line(report.Kind, report.Address, report.Found, report.Scan_Kind);
    if (line.isEmpty())
        return;
    auto* item = new QListWidgetItem(line, LB_AvailableDevice);
    // The colour is stored as the item's foreground, from where Progress_Line_Delegate fetches its
    // pen for the lines it draws itself.
    item->setForeground(Is_Not_Found_Line(line) ? Not_Found_Color : Found_Color);
    LB_AvailableDevice->scrollToBottom();
}

// Copies the pointers under the lock and releases it before the label and the model are touched.
// The shared pointers keep the meters alive for the tree even if the list is cleared meanwhile.
void TFScanDecode::Show_Slave_in_Tree()
{
    std::vector<std::shared_ptr<TSlave_MBus>> meters;
    {
        TScan_Lists::Locked l = Lists->Lock();
        meters.assign(l.Slave_MBus_List.begin(), l.Slave_MBus_List.end());
    }
    // The count has to be read before the next line, which moves the vector away.
    L_Num_Slave->setText(QString::number(meters.size()));
    VST_Model->Show_Wired(std::move(meters));
}

// Shows one meter of the wireless list, whose index equals the grid row. An index outside the list
// empties the tree and leaves Shown_Wireless_Row at -1; the range check and the copy happen under
// one lock, so the list cannot shrink between them.
void TFScanDecode::Show_Slave_in_Tree_Wireless(int index)
{
    std::shared_ptr<TSlave_wMBus> meter;
    {
        TScan_Lists::Locked l = Lists->Lock();
        if (index >= 0 && index < l.Slave_wMBus_List.size())
            meter = l.Slave_wMBus_List[index];
    }
    // Must be set before the pointer is moved into the model, since an emptied pointer would look
    // like a meter that was not found.
    Shown_Wireless_Row = meter ? index : -1;
    if (meter)
        VST_Wireless_Model->Show_Wireless(std::move(meter));
    else
        VST_Wireless_Model->Clear();
}

void TFScanDecode::Cancel_Device_List()
{
    VST_Model->Clear();
    // The lock is a temporary that lasts to the end of this statement, so it covers the clearing.
    Lists->Lock().Slave_MBus_List.clear();
}

void TFScanDecode::Cancel_Device_List_Wireless()
{
    VST_Wireless_Model->Clear();
    // Reports with a negative row are ignored, so -1 matches none of them, and the empty tree is
    // not refreshed until a row is clicked.
    Shown_Wireless_Row = -1;
    Lists->Lock().Slave_wMBus_List.clear();
    ASG_Wireless->setRowCount(0);
    // Emptied together with the grid rows, because ASG_WirelessDblClickCell looks the clicked row
    // up in it.
    Grid_Cripted.clear();
    L_Wireless_Note->hide();
}

void TFScanDecode::Cancel_Grid_Wireless()
{
    ASG_Wireless->clearContents();
    ASG_Wireless->setRowCount(0);
    Grid_Cripted.clear();
}

// Creates or refreshes the row of one meter; rows count from 0, while the first column shows them
// from 1. The grid and Grid_Cripted grow together as needed: a report for row 4 on a grid of two
// rows makes five, with rows 2 and 3 blank until their own reports come.
void TFScanDecode::Update_Wireless_Row(const wMBus_Grid_Row& row)
{
    if (row.Row < 0)
        return;
    if (ASG_Wireless->rowCount() < row.Row + 1)
        ASG_Wireless->setRowCount(row.Row + 1);
    if (Grid_Cripted.size() < size_t(row.Row + 1))
        Grid_Cripted.resize(size_t(row.Row + 1), false);
    Grid_Cripted[size_t(row.Row)] = row.Cripted;
    ASG_Wireless->setItem(row.Row, 0, new QTableWidgetItem(QString::number(row.Row + 1)));
    const QColor paint = row.Cripted ? Cripted_Color : Plain_Color;
    // At most eleven cells are taken, into columns 1 to 11, which keeps column 12 free for the
    // picture. On a repeated report setItem deletes the item that was there before.
    for (int c = 0; c < row.Cells.size() && c < 11; ++c) {
        auto* cell = new QTableWidgetItem(row.Cells[c]);
        cell->setBackground(paint);
        ASG_Wireless->setItem(row.Row, c + 1, cell);
    }
    auto* picture = new QTableWidgetItem(row.Cripted ? Cripted_Image : Plain_Image, QString());
    picture->setBackground(paint);
    picture->setTextAlignment(Qt::AlignCenter);
    ASG_Wireless->setItem(row.Row, 12, picture);
}

void TFScanDecode::ASG_WirelessClickCell(int row)
{
    if (row >= 0 && row < ASG_Wireless->rowCount())
        Show_Slave_in_Tree_Wireless(row);
}

// Offers the key dialog only for a row last reported as encrypted. The row number is also what
// identifies the meter when the key is handed on, so the grid must keep the order of the wireless
// list.
void TFScanDecode::ASG_WirelessDblClickCell(int row)
{
    if (row < 0 || size_t(row) >= Grid_Cripted.size() || !Grid_Cripted[size_t(row)])
        return;
    TFInsertKeyWireless* dialog = Key_Form();
    if (!dialog)
        return;
    // At the mouse pointer, moved back inside this window where it would stick out.
    const QRect area(mapToGlobal(QPoint(0, 0)), size());
    QPoint at = QCursor::pos();
    // Limits the left edge first to the right, then to the left. With a window from 100 to 739 and
    // a dialog 481 wide, a pointer at 600 gives min(600, 258) = 258. If the dialog is wider than
    // the window, the outer max wins and it starts at the window's left edge.
    at.setX(std::max(area.left(), std::min(at.x(), area.right() - dialog->width())));
    at.setY(std::max(area.top(), std::min(at.y(), area.bottom() - dialog->height())));
    dialog->move(at);
    if (dialog->exec() != QDialog::Accepted)
        return;
    std::array<uint8_t, 16> key = dialog->Take_Key();
    // A function set in Insert_Wireless_Key takes the place of the worker's own method. Either one
    // has finished with its call before the local key bytes are overwritten in the next line.
    const TWireless_Key_Insert taken =
        Insert_Wireless_Key ? Insert_Wireless_Key(row, key) : TR_ScanDecode->Worker()->Insert_Wireless_Key(row, key);
    explicit_bzero(key.data(), key.size());  // a fill of a dying array may be left out by the compiler
    if (!taken)
        Ask().Error(taken.Reason());
}

// Handles each report about a wireless meter, new or heard again. The grid row is always redrawn,
// but the tree is told of a change only when it shows this very meter, so a busy reception does
// not disturb the view of another one.
void TFScanDecode::Wireless_Meter_Heard(const Wireless_Meter_Report& report)
{
    if (report.Row < 0)
        return;
    Update_Wireless_Row(Grid_Row_Of(report.Row, report.Meter));
    if (report.Row == Shown_Wireless_Row)
        VST_Wireless_Model->Wireless_Meter_Changed();
}

// Puts up a note that stays beneath the grid until Cancel_Device_List_Wireless hides it at the
// next wireless start.
void TFScanDecode::Wireless_List_Full(int max_meters)
{
    L_Wireless_Note->setText(QStringLiteral("%1 meters are listed, as many as a reception keeps: telegrams of "
                                            "further meters are no longer added. The meters listed are still "
                                            "updated.")
                                 .arg(max_meters));
    L_Wireless_Note->show();
}

// A function set in Key_Dialog supplies the dialog, and callers must be ready for it to return
// null. Otherwise one dialog is made on first use and kept; as a child of this window it is
// deleted along with it.
TFInsertKeyWireless* TFScanDecode::Key_Form()
{
    if (Key_Dialog)
        return Key_Dialog();
    if (!Own_Key_Dialog)
        Own_Key_Dialog = new TFInsertKeyWireless(this);
    return Own_Key_Dialog;
}

TFScanModbusStart* TFScanDecode::Start_Form()
{
    if (Start_Dialog)
        return Start_Dialog();
    if (!Own_Start_Dialog)
        Own_Start_Dialog = new TFScanModbusStart(this);
    return Own_Start_Dialog;
}

// Select_SaveXML fills and runs this dialog, and SaveXML reads it through a second call. Both must
// get the same object, so a function set in Start_Rows_Dialog has to return the same dialog each
// time, or the registers typed are not the ones saved.
TFModbusStartAdd_SD* TFScanDecode::Start_Rows_Form()
{
    if (Start_Rows_Dialog)
        return Start_Rows_Dialog();
    if (!Own_Start_Rows_Dialog)
        Own_Start_Rows_Dialog = new TFModbusStartAdd_SD(this);
    return Own_Start_Rows_Dialog;
}

// Builds one id text per meter in list order, which ties each register to its meter later on. The
// lock is held to the end of the method, so the list stays unchanged while it is read.
void TFScanDecode::Fill_Start_Rows(TFModbusStartAdd_SD& dialog)
{
    QStringList ids;
    TScan_Lists::Locked l = Lists->Lock();
    if (Wireless_Method()) {
        for (const std::shared_ptr<TSlave_wMBus>& m : l.Slave_wMBus_List)
            ids << QString::number(m->ALA_Address);
    } else {
        for (const std::shared_ptr<TSlave_MBus>& m : l.Slave_MBus_List)
            ids << QStringLiteral("%1 - %2").arg(m->Primary_Addresss).arg(m->Secondary_Addresss);
    }
    dialog.Fill(ids);
}

// Asks what is needed before a save; a refusal at any question ends it with nothing written. With
// an existing file, Yes appends and No does not. For devices that use start registers, kind 1 then
// asks for a register per meter in either case, whereas kind 0 asks for a single start and only
// when appending. Without a file, just kind 1 has a question.
void TFScanDecode::Select_SaveXML(int Type_SaveXML)
{
    const bool modbus = Asks_Start_Registers(XML_Code_Dev);
    bool append = false;
    int start = 1;
    // Returns false both for a missing dialog and for a cancelled one, so the callers treat the
    // two alike. Filling the rows just before showing them makes them match the meters found now.
    const auto ask_start_rows = [this]() {
        TFModbusStartAdd_SD* d = Start_Rows_Form();
        if (!d)
            return false;
        Fill_Start_Rows(*d);
        return d->exec() == QDialog::Accepted;
    };
    if (QFileInfo::exists(FileName_MBus)) {
        const Prompts::Reply reply = Ask().Ask_Yes_No_Or_Cancel(Lang_Text(Txt::Scan_Add_To_File_Question));
        if (reply == Prompts::Reply::Cancel)
            return;
        append = reply == Prompts::Reply::Yes;
        if (Type_SaveXML == 1 && modbus) {
            if (!ask_start_rows())
                return;
        } else if (Type_SaveXML == 0 && append && modbus) {
            TFScanModbusStart* d = Start_Form();
            if (!d || d->exec() != QDialog::Accepted)
                return;
            // Reached only when appending with kind 0; in all other cases the start stays at 1.
            start = d->StartModAdd;
        }
    } else if (Type_SaveXML == 1 && modbus && !ask_start_rows()) {
        return;
    }
    SaveXML(append, start, Type_SaveXML, Wireless_Method());
}

// Gathers the settings into one block and hands it, with the lists, to the wired or wireless save.
// True is returned only when a file was saved; in the other outcomes the user has been told why
// not.
bool TFScanDecode::SaveXML(bool append, int start_modbus, int start_modbus_node, bool wireless)
{
    TSaveConfXML in;
    in.Append = append ? 1 : 0;
    in.XML_Code_Dev = XML_Code_Dev;
    in.Mod_Start = start_modbus;
    in.Node_ID_Type = CB_ScanBy->currentIndex();
    // These settings belong to the wired line, and their fields are hidden for a wireless scan, so
    // there the block keeps its initial values. The cut-after text is checked here once more, and
    // a refused one ends the save before anything is written.
    if (!wireless) {
        in.Index_Baud = CB_MBus_Baud->currentIndex();
        in.Index_Par = CB_MBus_Parity->currentIndex();
        in.SND_NKE = CB_Opt_SND_NKE->isChecked() ? 1 : 0;
        in.Reset_App = CB_Opt_App_Reset->isChecked() ? 1 : 0;
        const std::optional<int> cut_after = Cut_After_Of(E_Opt_Cut_After->text());
        if (!cut_after) {
            Ask().Error(Cut_After_Range_Text());
            return false;
        }
        in.Cut_After = *cut_after;
    }
    in.StartModnode = start_modbus_node;
    // Runs for both kinds of save. If the dialog was never opened, it is created here and supplies
    // its initial rows; if it was, it supplies what it held last.
    if (TFModbusStartAdd_SD* d = Start_Rows_Form()) {
        in.SMN_Array = d->Start_Registers();
        in.En_NodeState = d->En_NodeState();
        in.En_IdeNum = d->En_IdeNum();
    }
    in.File_Name = FileName_MBus;
    // Read from the check box at the moment of saving, so this option belongs to the save and not
    // to the scan that found the meters.
    const bool check_bcd = CB_Opt_Check_BCD_to_Int->isChecked();
    const Scan_Save s =
        wireless ? Save_XML_Conf_Wireless(*Lists, in, check_bcd) : Save_XML_Conf_Wired(*Lists, in, check_bcd);
    switch (s.Result) {
    case Scan_Save::Saved:
        Ask().Information(Lang_Text(Txt::Scan_Conf_Saved));
        return true;
    case Scan_Save::Nothing_To_Save:
        Ask().Information(QStringLiteral("There is nothing to save: the scan found no meter."));
        return false;
    case Scan_Save::Failed:
        Ask().Error(s.Error);
        return false;
    }
    // Only a result outside the three cases above would get here, and it counts as not saved.
    return false;
}
