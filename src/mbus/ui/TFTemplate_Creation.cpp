/*
 * Lets the user fill two tables, BACnet objects and M-Bus requests, and writes them out as a
 * template. Editor owns the tables; Grids, Models and the tabs are parallel to Editor.Tables(), so
 * one index selects the same table in all of them. The row buttons change the active table
 * directly and then call Refresh to bring its grid up to date. Creating a template runs in a fixed
 * order: Controllo_dati checks the tables and fills List_BACnet and List_MBus, a name is asked
 * for, and Create_Template_XML_File writes the lists.
 */
#include "mbus/ui/TFTemplate_Creation.h"

#include "shell/Lang_Texts.h"
#include "shell/Program_State.h"
#include "shell/Prompts.h"
#include "shell/Text_Ids.h"
#include "shell/ui/Dialog_Panels.h"
#include "shell/ui/Show_Outcome.h"
#include "shell/ui/TFNew_Project.h"
#include "tables/ui/Grid_Rows.h"
#include "tables/ui/Table_Delegate.h"
#include "tables/ui/Table_Dialog.h"
#include "tables/ui/Table_Grid_Model.h"

#include <QAbstractButton>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
TFTemplate_Creation* Instance = nullptr;
std::function<TFTemplate_Creation*()>& Maker()
{
    static std::function<TFTemplate_Creation*()> maker;
    return maker;
}
}  // namespace

TFTemplate_Creation::TFTemplate_Creation(QWidget* parent) : QDialog(parent)
{
    // The newest dialog becomes the shared one, even if another is alive. The destructor therefore
    // clears Instance only when it still points to the dialog being destroyed.
    Instance = this;
    setObjectName(QStringLiteral("FTemplate_Creation"));
    setModal(true);
    resize(Editor.Features().Client_Width, 337);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    const Title_Panel title = Make_Title_Panel(this);
    P_Title = title.P_Title;
    L_SW_Code = title.L_SW_Code;
    L_SW_Desc = title.L_SW_Desc;
    layout->addWidget(P_Title);

    P_Button = new QFrame(this);
    P_Button->setObjectName(QStringLiteral("P_Button"));
    auto* buttons = new QHBoxLayout(P_Button);
    buttons->setContentsMargins(8, 4, 8, 4);
    // Builds a button whose click calls the given member function. Buttons appear in the order
    // they are added, and auto-default is off so that Enter in a cell does not press one.
    auto add = [&](const char* name, void (TFTemplate_Creation::*click)()) {
        auto* b = new QPushButton(P_Button);
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(false);
        b->setDefault(false);
        buttons->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, click] { (this->*click)(); });
        return b;
    };
    Btn_Create_Template = add("Btn_Create_Template", &TFTemplate_Creation::Btn_Create_TemplateClick);
    Btn_Cancel = new QPushButton(P_Button);
    Btn_Cancel->setObjectName(QStringLiteral("Btn_Cancel"));
    Btn_Cancel->setAutoDefault(false);
    buttons->addWidget(Btn_Cancel);
    connect(Btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
    Btn_DelRow = add("Btn_DelRow", &TFTemplate_Creation::Btn_DelRowClick);
    Btn_InsRow = add("Btn_InsRow", &TFTemplate_Creation::Btn_InsRowClick);
    Btn_CopyRow = add("Btn_CopyRow", &TFTemplate_Creation::Btn_CopyRowClick);
    Btn_PasteRow = add("Btn_PasteRow", &TFTemplate_Creation::Btn_PasteRowClick);
    Btn_Import = add("Btn_Import", &TFTemplate_Creation::Btn_ImportClick);
    Btn_Erase = add("Btn_Erase", &TFTemplate_Creation::Btn_EraseClick);
    buttons->addStretch(1);
    layout->addWidget(P_Button);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    layout->addWidget(PageControl1, 1);
    Lists = new List_Models(this);
    const char* grid_names[] = {"ACG_BACnet", "ACG_MBus"};
    const char* sheet_names[] = {"TS_BACnet_Objects", "TS_MBus_Requests"};
    // The loop index is the table number in Editor, the position in Grids and Models, and the tab
    // index. Active_Table relies on this, so the sheets must not be reordered on their own.
    for (int i = 0; i < 2; ++i) {
        auto* sheet = new QWidget(PageControl1);
        sheet->setObjectName(QLatin1String(sheet_names[i]));
        auto* grid = new Table_Grid_View(sheet);
        grid->setObjectName(QLatin1String(grid_names[i]));
        // Model and delegate are children of the grid and are deleted with it, while Lists belongs
        // to the dialog and outlives the grids that use it.
        auto* model = new Table_Grid_Model(Editor, i, grid);
        grid->setModel(model);
        grid->setItemDelegate(new Table_Delegate(*Lists, grid));
        grid->Enter_Moves = true;
        grid->On_Insert_Key = [this] { Btn_InsRowClick(); };
        grid->On_Delete_Key = [this] { Btn_DelRowClick(); };
        connect(grid->horizontalHeader(), &QHeaderView::sectionDoubleClicked, grid,
                [grid](int section) { Grid_Auto_Size_Col(grid, 0, section); });
        // A click on a row number selects the whole row.
        grid->verticalHeader()->setSectionsClickable(true);
        connect(grid->verticalHeader(), &QHeaderView::sectionClicked, grid, [grid](int row) { grid->selectRow(row); });
        auto* sheet_layout = new QVBoxLayout(sheet);
        sheet_layout->setContentsMargins(0, 0, 0, 0);
        sheet_layout->addWidget(grid);
        PageControl1->addTab(sheet, QString());
        Grids << grid;
        Models << model;
    }
    // Needs the buttons, tabs, Grids and Models in place, as it sets texts on all of them.
    Set_Lang();
}

TFTemplate_Creation::~TFTemplate_Creation()
{
    if (Instance == this)
        Instance = nullptr;
    // The grids' models read the tables, which go before the base class takes
    // the children down.
    qDeleteAll(Grids);
    // The models were deleted along with their parent grids, so both lists now hold dangling
    // pointers and are emptied. Deleting a grid also takes it out of its sheet, so the base class
    // does not delete it again.
    Grids.clear();
    Models.clear();
}

void TFTemplate_Creation::Set_Lang()
{
    setWindowTitle(Lang_Text(Txt::Template_Caption));
    L_SW_Desc->setText(Lang_Text(Txt::Template_Desc));
    PageControl1->setTabText(0, Lang_Text(Txt::Template_Objects_Tab));
    PageControl1->setTabText(1, Lang_Text(Txt::Template_Requests_Tab));
    struct Button_Texts {
        QPushButton* Button;
        int Caption;
        int Hint;
    };
    const Button_Texts buttons[] = {
        {Btn_Create_Template, Txt::Template_Create, Txt::Template_Create_Hint},
        {Btn_Cancel, Txt::Template_Cancel, Txt::Template_Cancel_Hint},
        {Btn_DelRow, Txt::Template_Delete_Row, Txt::Template_Delete_Row_Hint},
        {Btn_InsRow, Txt::Template_Insert_Row, Txt::Template_Insert_Row_Hint},
        {Btn_CopyRow, Txt::Template_Copy_Row, Txt::Template_Copy_Row_Hint},
        {Btn_PasteRow, Txt::Template_Paste_Row, Txt::Template_Paste_Row_Hint},
        {Btn_Import, Txt::Template_Import_CSV, Txt::Template_Import_CSV_Hint},
        {Btn_Erase, Txt::Template_Erase, Txt::Template_Erase_Hint},
    };
    for (const Button_Texts& b : buttons) {
        b.Button->setText(Lang_Text(b.Caption));
        b.Button->setToolTip(Lang_Text(b.Hint));
    }
    // The request table's Step column has a hint of its own, on the corner
    // that carries its header.
    if (auto* corner = Grids.value(Template_Tables::Requests_Table)->findChild<QAbstractButton*>())
        corner->setToolTip(Lang_Text(Txt::Template_Request_Step_Hint));
    for (Table_Grid_Model* m : Models)
        m->Headers_Changed();
}

void TFTemplate_Creation::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TFTemplate_Creation::keyPressEvent(QKeyEvent* event)
{
    // Enter never presses a button here.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // QDialog's own handler would click a default button on Enter, so the key is consumed
        // here. Other keys, Escape included, still reach it.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// Runs at each opening but not when the window system merely shows the window again. Clearing both
// flags means that a row copied during an earlier opening no longer counts as copied.
void TFTemplate_Creation::FormShow()
{
    Do_Copy_BACnet = false;
    Do_Copy_MBus = false;
    // Prepare comes before the loop below, in which the models are refreshed and the column widths
    // are worked out from the tables.
    Editor.Prepare();
    // The grids share one place on their sheets: the one laid out gives the
    // width for both.
    int room = 0;
    for (Table_Grid_View* g : std::as_const(Grids))
        room = std::max(room, g->viewport()->width());
    for (int i = 0; i < Grids.size(); ++i) {
        Models[i]->Refresh();
        // With column 0 hidden, model column 1 is the first one the user sees; Refresh puts the
        // current cell there.
        Grids[i]->setColumnHidden(0, true);
        Grids[i]->Fit_Columns(*Editor.Tables().at(i), room);
        Grids[i]->Go_Home();
    }
    PageControl1->setCurrentIndex(Template_Tables::Objects_Table);
    Grids[Template_Tables::Objects_Table]->setFocus();  // typing goes into the first data cell
}

// A tab widget without a current page reports -1, which becomes table 0 here.
int TFTemplate_Creation::Active_Table() const { return qMax(0, PageControl1->currentIndex()); }

// Table functions count rows from 1, the model from 0: the third line has model row 2 and gives 3.
// With no current cell the answer is 1, so the row buttons then act on the first row.
int TFTemplate_Creation::Current_Row() const
{
    const QModelIndex i = Grids.at(Active_Table())->currentIndex();
    return i.isValid() ? i.row() + 1 : 1;
}

// Takes a row counted from 1, the reverse of Current_Row: row 3 selects model row 2. The model is
// refreshed first so that the index is taken from the changed table.
void TFTemplate_Creation::Refresh(int table, int row)
{
    Models[table]->Refresh();
    Grids[table]->setCurrentIndex(Models[table]->index(row - 1, 1));
}

void TFTemplate_Creation::Btn_EraseClick()
{
    if (!Ask().Ask_Yes_No(Lang_Text(Txt::Template_Erase_Question)))
        return;
    const int t = Active_Table();
    Erase_Table(*Editor.Tables().at(t));
    Refresh(t, 1);
}

void TFTemplate_Creation::Btn_DelRowClick()
{
    // The row is read before the question, so the number the user confirms is the row that gets
    // deleted.
    const int row = Current_Row();
    if (!Ask().Ask_Yes_No(Lang_Text(Txt::Template_Delete_Row_Question) + QString::number(row)))
        return;
    const int t = Active_Table();
    Grid_Delete_Row(row, *Editor.Tables().at(t));
    Refresh(t, row);
}

void TFTemplate_Creation::Btn_InsRowClick()
{
    const int row = Current_Row();
    const int t = Active_Table();
    // Inserting ignores the flag Run_Shown passes in, while pasting hands it on to Grid_Paste_Row.
    // In both, the grid is refreshed only when Run_Shown returns true.
    if (Run_Shown([&](bool) { return Grid_Insert_Row(row, *Editor.Tables().at(t)); }))
        Refresh(t, row);
}

// Both tables copy into the same row clipboard, so the flags record which table the latest copy
// came from. Copying an object row and then a request row leaves Do_Copy_BACnet false, and a paste
// into the objects table is then told that nothing was copied.
void TFTemplate_Creation::Btn_CopyRowClick()
{
    const int t = Active_Table();
    Grid_Copy_Row(*Editor.Tables().at(t), Current_Row(), Row_Clipboard_Of(this));
    Do_Copy_BACnet = t == Template_Tables::Objects_Table;
    Do_Copy_MBus = t == Template_Tables::Requests_Table;
}

void TFTemplate_Creation::Btn_PasteRowClick()
{
    const int row = Current_Row();
    const int t = Active_Table();
    const bool copied = t == Template_Tables::Objects_Table ? Do_Copy_BACnet : Do_Copy_MBus;
    Row_Grid& grid = *Editor.Tables().at(t);
    if (Run_Shown([&](bool agreed) { return Grid_Paste_Row(grid, row, Row_Clipboard_Of(this), copied, agreed); }))
        Refresh(t, row);
}

// The table is not touched until the file has been chosen, found, confirmed and read without
// error; leaving at an earlier step keeps its rows. Only the active table is replaced.
void TFTemplate_Creation::Btn_ImportClick()
{
    const QString file = Ask().Open_File_Name(Lang_Text(Txt::Template_Import_CSV), State().Template_Dir,
                                              QStringLiteral("CSV File (*.csv)"));
    if (file.isEmpty())
        return;
    if (!QFileInfo::exists(file)) {
        Ask().Error(Lang_Text(Txt::Template_File_Not_Exists));
        return;
    }
    if (!Ask().Ask_Yes_No(Lang_Text(Txt::Template_Overwrite_Question)))
        return;
    // The header, the table's rows and one line more, to tell a longer file.
    const CSV_Lines csv = Read_CSV_Lines(file, Template_Tables::Data_Rows + 2);
    if (!csv.Error.isEmpty()) {
        Ask().Error(csv.Error);
        return;
    }
    const int t = Active_Table();
    // The first column filled depends on the table. The result serves only as a yes or no below:
    // reading stops soon after the table's capacity, so it need not be the file's full surplus.
    const int dropped = Import_CSV(*Editor.Tables().at(t), csv.Lines, Import_Start_Col(t));
    Refresh(t, 1);
    if (dropped > 0)
        Ask().Information(QStringLiteral("%1: the table holds %2 rows; the lines after them were not imported.")
                              .arg(file)
                              .arg(Template_Tables::Data_Rows));
}

void TFTemplate_Creation::Delete_Lists()
{
    List_BACnet.clear();
    List_MBus.clear();
}

// Fills the two lists only when the whole check succeeds. An error stops the creation, whereas
// warnings are shown and the creation goes on.
bool TFTemplate_Creation::Controllo_dati()
{
    const Template_Rows rows = Check_Template_Tables(Editor);
    if (!rows.Ok()) {
        Ask().Error(rows.Error);
        // The failing row shown, on its sheet.
        if (rows.Failed.Table >= 0 && rows.Failed.Table < Grids.size()) {
            // The sheet is brought to the front before the move to the cell, since the failing
            // table may be on the hidden tab.
            PageControl1->setCurrentIndex(rows.Failed.Table);
            Grids[rows.Failed.Table]->Go_To(rows.Failed.Row, rows.Failed.Col);
        }
        return false;
    }
    List_BACnet = rows.List_BACnet;
    List_MBus = rows.List_MBus;
    if (!rows.Warnings.isEmpty())
        Ask().Information(rows.Warnings.join(u'\n'));
    return true;
}

// Prefers the program's shared dialog. Otherwise a direct child left from an earlier call is
// reused, so repeated creations do not pile up dialogs.
TFNew_Project* TFTemplate_Creation::Name_Dialog()
{
    if (TFNew_Project* program_dialog = FNew_Project())
        return program_dialog;
    auto* own = findChild<TFNew_Project*>(QString(), Qt::FindDirectChildrenOnly);
    return own ? own : new TFNew_Project(this);
}

void TFTemplate_Creation::Btn_Create_TemplateClick()
{
    // The lists live for one creation only. Emptying them before the check and again at the end
    // keeps rows of an earlier or cancelled attempt out of the next.
    Delete_Lists();
    if (Controllo_dati()) {
        TFNew_Project* name = Name_Dialog();
        // The dialog may be shared with the rest of the program, so it is switched to form 1 only
        // for this use. It goes back to 0 before the answer is looked at, which covers a cancelled
        // dialog too, and Set_Lang is called after each switch to renew its texts.
        name->Type_Form = 1;
        name->Set_Lang();
        const bool chosen = Show_Name ? Show_Name(*name) : name->exec() == QDialog::Accepted;
        name->Type_Form = 0;
        name->Set_Lang();
        if (chosen)
            Create_Template_XML_File(name->Template_Name);
    }
    Delete_Lists();
}

// Expects the lists as Controllo_dati filled them. The result is true only after a successful
// write; a failure is reported here, so the caller need not report it again.
bool TFTemplate_Creation::Create_Template_XML_File(const QString& file_Template)
{
    if (const Outcome written = Write_Template_Rows(file_Template, List_BACnet, List_MBus); !written.Ok()) {
        Ask().Error(written.Text);
        return false;
    }
    // completeBaseName drops only the last suffix, so "a.b.xml" is announced as "a.b". Passing
    // both values in one arg call keeps a "%2" inside the name from being replaced.
    Ask().Information(QStringLiteral("Template \"%1\" created in %2.\nThe device list offers it in Select Template.")
                          .arg(QFileInfo(file_Template).completeBaseName(),
                               QDir::toNativeSeparators(QFileInfo(file_Template).absolutePath())));
    return true;
}

TFTemplate_Creation* FTemplate_Creation()
{
    // The maker is called for its side effect, the constructor setting Instance, and its return
    // value is not used. Once the dialog is destroyed, the next call makes a new one.
    if (!Instance && Maker())
        Maker()();
    return Instance;
}

void Set_Template_Creation_Maker(std::function<TFTemplate_Creation*()> maker) { Maker() = std::move(maker); }
