/*
 * Shows the slaves of a DeviceNet network in one grid and the input and output bytes of the
 * selected slave in two more, all three reading one DeviceNet_Offsets editor. Each show made by
 * the program opens that editor anew on the current project and selects the first slave. After
 * that a change of row moves the editor's selection and refreshes both byte grids. OK closes the
 * dialog only when the confirmation succeeds; Cancel closes it without a question.
 */
#include "tables/ui/TFDefOffset.h"

#include "shell/Lang_Texts.h"
#include "shell/Program_State.h"
#include "shell/Prompts.h"
#include "shell/Text_Ids.h"
#include "shell/ui/Dialog_Panels.h"
#include "shell/ui/Show_Outcome.h"
#include "tables/ui/Table_Delegate.h"
#include "tables/ui/Table_Dialog.h"
#include "tables/ui/Table_Grid_Model.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

TFDefOffset::TFDefOffset(QWidget* parent) : QDialog(parent), Offsets(std::make_unique<DeviceNet_Offsets>())
{
    setObjectName(QStringLiteral("FDefOffset"));
    setModal(true);
    resize(482, 610);
    Title = Make_Title_Panel(this);
    Buttons = Make_Button_Panel(this);
    Lists = new List_Models(this);

    // Builds one grid over the given table and hands its model back through the reference, because
    // Set_Lang, FormShow and ACG_DN_SlavesClick call the models directly.
    const auto grid = [this](const char* name, int table, Table_Grid_Model*& model) {
        auto* g = new Table_Grid_View(this);
        g->setObjectName(QString::fromLatin1(name));
        model = new Table_Grid_Model(*Offsets, table, g);
        g->setModel(model);
        g->setItemDelegate(new Table_Delegate(*Lists, g));
        return g;
    };
    ACG_DN_Slaves = grid("ACG_DN_Slaves", DeviceNet_Offsets::Slave_List, Slave_Model);
    ACG_DN_Slaves->setSelectionBehavior(QAbstractItemView::SelectRows);
    ACG_ByteIN = grid("ACG_ByteIN", DeviceNet_Offsets::Byte_In, In_Model);
    ACG_ByteOUT = grid("ACG_ByteOUT", DeviceNet_Offsets::Byte_Out, Out_Model);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Title.P_Title);
    auto* panel1 = new QFrame(this);
    panel1->setObjectName(QStringLiteral("Panel1"));
    auto* p1 = new QVBoxLayout(panel1);
    Label1 = new QLabel(panel1);
    Label1->setObjectName(QStringLiteral("Label1"));
    p1->addWidget(Label1);
    p1->addWidget(ACG_DN_Slaves);
    layout->addWidget(panel1, 1);
    auto* panel3 = new QFrame(this);
    panel3->setObjectName(QStringLiteral("Panel3"));
    auto* p3 = new QVBoxLayout(panel3);
    Label2 = new QLabel(panel3);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label3 = new QLabel(panel3);
    Label3->setObjectName(QStringLiteral("Label3"));
    p3->addWidget(Label2);
    p3->addWidget(Label3);
    PageControl1 = new QTabWidget(panel3);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    for (auto [sheet, g] : {std::pair{"TabSheet1", ACG_ByteIN}, {"TabSheet2", ACG_ByteOUT}}) {
        auto* page = new QWidget(PageControl1);
        page->setObjectName(QString::fromLatin1(sheet));
        auto* l = new QVBoxLayout(page);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(g);
        PageControl1->addTab(page, QString());
    }
    p3->addWidget(PageControl1, 1);
    layout->addWidget(panel3, 2);
    layout->addWidget(Buttons.P_Button);

    // A view gets its selection model with its model, so this must come after grid(). It follows
    // the current row, so the arrow keys work like a click; with no current row, now.row() is -1.
    connect(ACG_DN_Slaves->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& now) { ACG_DN_SlavesClick(now.row()); });
    connect(Buttons.Btn_OK, &QPushButton::clicked, this, [this] { bitbtn1Click(); });
    connect(Buttons.Btn_Cancel, &QPushButton::clicked, this, [this] { reject(); });
    PageControl1->setCurrentIndex(0);  // "Byte IN" at creation only: a later show keeps the last tab
    Set_Lang();
}

// Members are destroyed before QDialog deletes its child widgets, so without these deletes the
// grids would outlive Offsets.
TFDefOffset::~TFDefOffset()
{
    // The grids go before the editor their models read.
    delete ACG_DN_Slaves;
    delete ACG_ByteIN;
    delete ACG_ByteOUT;
}

void TFDefOffset::Set_Lang()
{
    setWindowTitle(Lang_Text(Txt::DeviceNet_Offsets_Caption));
    Title.L_SW_Desc->setText(Lang_Text(Txt::DeviceNet_Offsets_Desc));
    Buttons.Btn_OK->setText(Lang_Text(Txt::DeviceNet_Offsets_OK));
    Buttons.Btn_Cancel->setText(Lang_Text(Txt::DeviceNet_Offsets_Cancel));
    PageControl1->setTabText(0, Lang_Text(Txt::DeviceNet_Offsets_In_Sheet));
    PageControl1->setTabText(1, Lang_Text(Txt::DeviceNet_Offsets_Out_Sheet));
    Label1->setText(Lang_Text(Txt::DeviceNet_Offsets_Select_Slave));
    Label2->setText(Lang_Text(Txt::DeviceNet_Offsets_Select_Position));
    Label3->setText(Lang_Text(Txt::DeviceNet_Offsets_Use_None));
    for (Table_Grid_Model* m : {Slave_Model, In_Model, Out_Model})
        m->Headers_Changed();
}

// A spontaneous show comes from the window system, as when a minimised window is restored. Running
// FormShow then would open the editor again and jump back to the first slave in the middle of the
// work.
void TFDefOffset::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TFDefOffset::FormShow()
{
    Title.L_SW_Code->setText(State().SW_Code);
    Lists->Clear();
    Offsets->Use_Project(State());  // the project open now
    Open_Table_Editor_Shown(*Offsets);
    // Keeps the refreshes and the first selection from calling ACG_DN_SlavesClick early; the one
    // call below does it when all three models are up to date.
    const QSignalBlocker block(ACG_DN_Slaves->selectionModel());
    for (Table_Grid_Model* m : {Slave_Model, In_Model, Out_Model})
        m->Refresh();
    // Model column 0 holds the hidden row numbers, so the cursor goes to column 1.
    if (Offsets->Slave_Count() > 0)
        ACG_DN_Slaves->setCurrentIndex(Slave_Model->index(0, 1));
    // With no slaves the editor is given -1, and the byte grids are still refreshed, so they do
    // not keep showing bytes of an earlier opening.
    ACG_DN_SlavesClick(Offsets->Slave_Count() > 0 ? 0 : -1);
    ACG_DN_Slaves->setFocus();  // the keys move in the grid, never press OK
}

void TFDefOffset::ACG_DN_SlavesClick(int slave)
{
    // The byte tables are the slave's own: nothing to store back.
    Offsets->Select(slave);
    In_Model->Refresh();
    Out_Model->Refresh();
}

// The dialog stays open, with its entries, when Run_Shown gives false.
void TFDefOffset::bitbtn1Click()
{
    if (Run_Shown([this](bool agreed) { return Confirm_Table_Editor(*Offsets, agreed); }))
        accept();
}
