/*
 * Gives the table editors a common dialog: one grid per table, on tab sheets or directly in the
 * window, with OK, Cancel and the row buttons the table offers. The constructor builds the
 * controls from the editor's texts and features; the data is read at each show, by FormShow, which
 * also notes every table's revision so that leaving can ask about changes. Row buttons and keys
 * change the active table first and then refresh its model. The grid class handles keys, the
 * corner header and column widths. Rows count from 1 in the tables and from 0 in the Qt models.
 */
#include "tables/ui/Table_Dialog.h"

#include "shell/Lang_Texts.h"
#include "shell/Program_State.h"
#include "shell/Prompts.h"
#include "shell/Text_Ids.h"
#include "shell/ui/Screen_Fit.h"
#include "shell/ui/Show_Outcome.h"
#include "shell/ui/TFBACnet_Eng_Unit.h"
#include "tables/ui/Grid_Rows.h"
#include "tables/ui/Table_Delegate.h"
#include "tables/ui/Table_Grid_Model.h"

#include <QAbstractButton>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOptionHeader>
#include <QTabWidget>
#include <QVBoxLayout>

#include <numeric>

Table_Grid_View::Table_Grid_View(QWidget* parent) : QTableView(parent)
{
    setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // A cell shows as much of its text as its column holds, on its one line.
    setTextElideMode(Qt::ElideNone);
    setWordWrap(false);
    // The row numbers are the fixed column at the left: they stay in view when
    // the cells scroll sideways, and the cursor never lands on them.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(22);
    verticalHeader()->setFixedWidth(40);
    verticalHeader()->setSectionsClickable(false);
    verticalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setDefaultSectionSize(110);
    horizontalHeader()->setHighlightSections(false);
    // Whole columns come into view at the right, however wide the last one.
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // The corner button is the view's own child and has no text of its own, so its painting is
    // taken over in eventFilter.
    if (auto* corner = findChild<QAbstractButton*>())
        corner->installEventFilter(this);
}

// The column can be hidden only after the base call, since the header has no sections until it has
// a model.
void Table_Grid_View::setModel(QAbstractItemModel* model)
{
    QTableView::setModel(model);
    setColumnHidden(0, true);  // the numbers' model column: shown by the row header
}

bool Table_Grid_View::eventFilter(QObject* watched, QEvent* event)
{
    // The corner over the row numbers carries their header ("N").
    auto* corner = qobject_cast<QAbstractButton*>(watched);
    if (!corner || event->type() != QEvent::Paint || !model())
        return QTableView::eventFilter(watched, event);
    QStyleOptionHeader o;
    o.initFrom(corner);
    o.rect = corner->rect();
    o.orientation = Qt::Horizontal;
    o.position = QStyleOptionHeader::OnlyOneSection;
    o.textAlignment = Qt::AlignCenter;
    o.text = model()->headerData(0, Qt::Horizontal).toString();
    QPainter painter(corner);
    corner->style()->drawControl(QStyle::CE_Header, &o, &painter, corner);
    // True ends the event here, so the button does not paint itself over the header.
    return true;
}

void Table_Grid_View::Go_Home()
{
    setCurrentIndex(model()->index(0, 1));
    scrollToTop();
    horizontalScrollBar()->setValue(0);
}

// Takes a row counted from 1 and a column as the model counts it: Go_To(3, 2) lands on model row
// 2, column 2. A row outside the table does nothing; a column that is hidden or out of range falls
// back to the current column, or to 1.
void Table_Grid_View::Go_To(int row, int col)
{
    if (!model() || row < 1 || row > model()->rowCount())
        return;
    if (col < 1 || col >= model()->columnCount() || isColumnHidden(col))
        col = currentIndex().isValid() && !isColumnHidden(currentIndex().column()) ? currentIndex().column() : 1;
    const QModelIndex at = model()->index(row - 1, col);
    setCurrentIndex(at);
    scrollTo(at);
    setFocus(Qt::OtherFocusReason);
}

// Shares the given room among the visible columns and returns the width they need without any
// going below its least. The result can exceed room; Refresh_Grids uses the excess to widen the
// dialog.
int Table_Grid_View::Fit_Columns(const Table_Model& table, int room)
{
    const QFontMetrics header = horizontalHeader()->fontMetrics();
    const QFontMetrics cells = fontMetrics();
    // A header's text and the margins the style draws round it.
    const int header_room = 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, horizontalHeader()) + 4;
    QList<int> shown, least, least_of_headers, wanted;
    for (int c = 1; c <= table.Column_Count(); ++c) {
        if (isColumnHidden(c))
            continue;
        const Column_Def& d = table.Column(c);
        const int head = header.horizontalAdvance(model()->headerData(c, Qt::Horizontal).toString()) + header_room;
        // The first rule that fits gives the content width: a width in pixels, a check box, the
        // longest list entry, a number of characters, and otherwise this 80.
        int content = 80;
        if (d.Width_Pixels > 0) {
            content = d.Width_Pixels;
        } else if (d.Kind == Column_Kind::Check) {
            content = 40;
        } else if (d.List && !d.List->isEmpty()) {
            content = 0;
            for (const QString& entry : *d.List)
                content = std::max(content, cells.horizontalAdvance(entry));
            content += 32;  // the drop-down arrow
        } else if (const int chars = d.Width_Chars > 0 ? d.Width_Chars : d.Max_Length; chars > 0) {
            // Width_Chars goes before Max_Length. With digits 8 pixels wide, 10 characters give 80
            // + 12 = 92, while 30 would give 252 and are held to 200.
            content = std::min(200, cells.horizontalAdvance(QString(chars, QLatin1Char('0'))) + 12);
        }
        shown << c;
        wanted << std::max(head, content);
        // A width of its own is kept whole while the room allows; else it
        // gives way down to its header as the others do.
        least << (d.Width_Pixels > 0 ? wanted.last() : head);
        least_of_headers << head;
    }
    // Least widths of 150, 60 and 90 need 300. In a room of 300 or more they are the lower limits;
    // in a room of 280 the header widths take their place, yet 300 is still returned.
    const int needed = std::accumulate(least.begin(), least.end(), 0);
    const QList<int> widths = Spread_Widths(needed <= room ? least : least_of_headers, wanted, room);
    for (int i = 0; i < shown.size(); ++i)
        setColumnWidth(shown[i], widths[i]);
    return needed;
}

// Enter is used up here even when Enter_Moves is off, so it never travels on to the dialog.
void Table_Grid_View::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (Enter_Moves)
            Grid_Enter_Key(this, event->key());
        event->accept();
        return;
    }
    const std::function<void()>* row_key = event->key() == Qt::Key_Insert   ? &On_Insert_Key
                                           : event->key() == Qt::Key_Delete ? &On_Delete_Key
                                                                            : nullptr;
    // Insert and Delete act on rows only when pressed without Shift, Ctrl or Alt; the keypad flag
    // is ignored so that the keypad's keys count too. Without a handler the key goes on to the
    // table view.
    if (row_key && *row_key && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        (*row_key)();
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

// When the double click has been handled, as by the unit picker, false tells the view that no cell
// editor was opened.
bool Table_Grid_View::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    if (trigger == QAbstractItemView::DoubleClicked && On_Double_Click && On_Double_Click(index))
        return false;
    return QTableView::edit(index, trigger, event);
}

// The delegate sends SubmitModelCache for Enter. Escape and Tab come with other hints, so they do
// not move the cursor a second time here.
void Table_Grid_View::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    QTableView::closeEditor(editor, hint);
    // Enter in an open editor: committed above, then on like Enter in the grid.
    if (hint == QAbstractItemDelegate::SubmitModelCache && Enter_Moves)
        Grid_Enter_Key(this, Qt::Key_Return);
}

// The editor gets its project before its texts and features are asked for. The panels are built
// from top to bottom, as the layout stacks them, and Set_Lang comes last because it writes to the
// labels, buttons, sheets and models made before it.
Table_Dialog::Table_Dialog(std::unique_ptr<Table_Editor> editor, const QStringList& grid_names,
                           const QStringList& sheet_names, QWidget* parent)
    : QDialog(parent), Owned_Editor(std::move(editor))
{
    Owned_Editor->Use_Project(State());
    const Table_Texts texts = Editor().Texts();
    const Table_Features features = Editor().Features();
    resize(features.Client_Width, 337);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    Build_Title_Panel(layout);
    Build_Grids(layout, grid_names, sheet_names, features, texts);
    Build_Button_Panel(layout, features, texts);
    Connect_Controls();

    // Kept as a replaceable function; Unit_Double_Click also copes with an empty one.
    Pick_Unit = [this](QString& code) { return Pick_Eng_Unit(code, this); };
    Set_Lang();
}

// The title: the software code and the table's description.
void Table_Dialog::Build_Title_Panel(QVBoxLayout* layout)
{
    P_Title = new QFrame(this);
    P_Title->setObjectName("P_Title");
    P_Title->setFixedHeight(69);
    auto* title = new QVBoxLayout(P_Title);
    L_SW_Code = new QLabel(State().SW_Code, P_Title);
    L_SW_Code->setObjectName("L_SW_Code");
    L_SW_Code->setStyleSheet("color: grey; font-size: 20pt;");
    L_SW_Desc = new QLabel(P_Title);
    L_SW_Desc->setObjectName("L_SW_Desc");
    L_SW_Desc->setStyleSheet("color: grey; font-weight: bold;");
    title->addWidget(L_SW_Code);
    title->addWidget(L_SW_Desc);
    layout->addWidget(P_Title);
}

// One grid per table of the editor, each on its own sheet when the tables have captions.
void Table_Dialog::Build_Grids(QVBoxLayout* layout, const QStringList& grid_names, const QStringList& sheet_names,
                               const Table_Features& features, const Table_Texts& texts)
{
    // One set of list models serves the delegates of all grids here, so equal lists are not built
    // once per grid.
    Lists = new List_Models(this);
    const QList<Table_Model*> tables = Editor().Tables();
    // The captions alone decide whether there are tab sheets. The sheet names only become object
    // names, and value(i) gives an empty one where the list is too short.
    if (!texts.Tab_Captions.isEmpty()) {
        PageControl1 = new QTabWidget(this);
        PageControl1->setObjectName("PageControl1");
        layout->addWidget(PageControl1, 1);
    }
    // The index i ties a table to its grid, model and sheet. Later code uses one number for all
    // four, so they must be appended in the order of Tables().
    for (int i = 0; i < tables.size(); ++i) {
        auto* grid = new Table_Grid_View(this);
        grid->setObjectName(grid_names.value(i));
        auto* model = new Table_Grid_Model(Editor(), i, grid);
        grid->setModel(model);
        grid->setItemDelegate(new Table_Delegate(*Lists, grid));
        grid->Enter_Moves = features.Enter_Key;
        grid->verticalHeader()->setFixedWidth(features.Number_Width);
        grid->On_Double_Click = [this, i](const QModelIndex& index) { return Unit_Double_Click(i, index); };
        if (features.Auto_Size)
            connect(grid->horizontalHeader(), &QHeaderView::sectionDoubleClicked, grid,
                    [grid](int section) { Grid_Auto_Size_Col(grid, 0, section); });
        Grids.append(grid);
        Models.append(model);
        if (PageControl1) {
            auto* sheet = new QWidget(PageControl1);
            sheet->setObjectName(sheet_names.value(i));
            auto* sheet_layout = new QVBoxLayout(sheet);
            sheet_layout->setContentsMargins(0, 0, 0, 0);
            sheet_layout->addWidget(grid);
            PageControl1->addTab(sheet, QString());
        } else
            layout->addWidget(grid, 1);
    }
}

// OK and Cancel, then the row buttons the table has.
void Table_Dialog::Build_Button_Panel(QVBoxLayout* layout, const Table_Features& features, const Table_Texts& texts)
{
    P_Button = new QFrame(this);
    P_Button->setObjectName("P_Button");
    P_Button->setFixedHeight(40);
    auto* buttons = new QHBoxLayout(P_Button);
    buttons->setContentsMargins(8, 6, 8, 6);
    // A button the table does not offer stays null, so code that uses the optional buttons must
    // test for that.
    auto add = [&](const char* name, bool present) -> QPushButton* {
        if (!present)
            return nullptr;
        auto* b = new QPushButton(P_Button);
        b->setObjectName(name);
        b->setFixedSize(110, 28);
        // Push buttons in a QDialog are auto-default unless told otherwise, and Enter would then
        // press one.
        b->setAutoDefault(false);
        b->setDefault(false);
        buttons->addWidget(b);
        return b;
    };
    Btn_OK = add("Btn_OK", true);
    Btn_Cancel = add("Btn_Cancel", true);
    // A negative text number means that the table has no such button.
    Btn_DelRow = add("Btn_DelRow", texts.Delete_Row >= 0);
    Btn_InsRow = add("Btn_InsRow", texts.Insert_Row >= 0);
    Btn_CopyRow = add("Btn_CopyRow", features.Copy_Paste);
    Btn_PasteRow = add("Btn_PasteRow", features.Copy_Paste);
    buttons->addStretch(1);
    layout->addWidget(P_Button);
}

void Table_Dialog::Connect_Controls()
{
    connect(Btn_OK, &QPushButton::clicked, this, [this] { Btn_OK_Click(); });
    // Cancel calls the base class directly and so leaves without a question. Escape and the
    // window's close button go through the overridden reject, which asks when there are changes.
    connect(Btn_Cancel, &QPushButton::clicked, this, [this] { QDialog::reject(); });
    if (Btn_DelRow)
        connect(Btn_DelRow, &QPushButton::clicked, this, [this] { Btn_DelRow_Click(); });
    if (Btn_InsRow)
        connect(Btn_InsRow, &QPushButton::clicked, this, [this] { Btn_InsRowClick(); });
    if (Btn_CopyRow)
        connect(Btn_CopyRow, &QPushButton::clicked, this, [this] { Btn_CopyRowClick(); });
    if (Btn_PasteRow)
        connect(Btn_PasteRow, &QPushButton::clicked, this, [this] { Btn_PasteRowClick(); });
    // The keys run the same handlers as the buttons and are left unset where the button is
    // missing, so a key cannot do what the table does not offer.
    for (Table_Grid_View* grid : std::as_const(Grids)) {
        if (Btn_InsRow)
            grid->On_Insert_Key = [this] { Btn_InsRowClick(); };
        if (Btn_DelRow)
            grid->On_Delete_Key = [this] { Btn_DelRow_Click(); };
    }
}

Table_Dialog::~Table_Dialog()
{
    // The grids' models read the editor, which goes before the base class
    // takes the children down.
    hide();
    // A deleted widget leaves its parent's list of children, so the later teardown of the dialog
    // or sheet does not meet these grids again.
    qDeleteAll(Grids);
    Grids.clear();
    Models.clear();
}

void Table_Dialog::Set_Lang()
{
    const Table_Texts t = Editor().Texts();
    auto text = [](int n) { return n >= 0 ? Lang_Text(n) : QString(); };
    setWindowTitle(text(t.Caption));
    L_SW_Desc->setText(text(t.Desc));
    // The three lists run in parallel, and Button_Hints follows the same order. A negative caption
    // takes the fixed text: Copy_Row at -1 gives "Copy Row". Keep the order when adding a button.
    const QList<QPushButton*> buttons = {Btn_OK, Btn_Cancel, Btn_DelRow, Btn_InsRow, Btn_CopyRow, Btn_PasteRow};
    const QList<int> captions = {t.OK, t.Cancel, t.Delete_Row, t.Insert_Row, t.Copy_Row, t.Paste_Row};
    const QStringList fixed = {"OK", "Cancel", "Delete Row", "Insert Row", "Copy Row", "Paste Row"};
    for (int i = 0; i < buttons.size(); ++i) {
        if (!buttons[i])
            continue;
        buttons[i]->setText(captions[i] >= 0 ? Lang_Text(captions[i]) : fixed[i]);
        if (i < t.Button_Hints.size())
            buttons[i]->setToolTip(Lang_Text(t.Button_Hints[i]));
    }
    if (PageControl1)
        for (int i = 0; i < t.Tab_Captions.size() && i < PageControl1->count(); ++i)
            PageControl1->setTabText(i, Lang_Text(t.Tab_Captions[i]));
    for (Table_Grid_Model* m : Models)
        m->Headers_Changed();
}

// Only a show made by the program reads the table. Restoring a minimised window is spontaneous,
// and running FormShow then would open the editor again over the user's changes.
void Table_Dialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void Table_Dialog::keyPressEvent(QKeyEvent* event)
{
    // Enter never presses a button of a table dialog.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// Brings the grids in line with the tables after an opening: contents first, then which columns
// are hidden, then the widths, since Fit_Columns leaves hidden columns out.
void Table_Dialog::Refresh_Grids()
{
    const QList<Table_Model*> tables = Editor().Tables();
    for (int i = 0; i < Grids.size(); ++i) {
        Models[i]->Refresh();
        Grids[i]->setColumnHidden(0, true);
        for (int c = 1; c <= tables[i]->Column_Count(); ++c)
            Grids[i]->setColumnHidden(c, tables[i]->Column(c).Hidden);
    }
    // The grids share one place (on tab sheets or alone); one shown and laid
    // out gives the width for all of them.
    int room = 0;
    for (Table_Grid_View* g : Grids)
        room = std::max(room, g->viewport()->width());
    int needed = 0;
    for (int i = 0; i < Grids.size(); ++i)
        needed = std::max(needed, Grids[i]->Fit_Columns(*tables[i], room));
    // Columns that the dialog's width cannot hold side by side (the fonts
    // are larger than the dialog was drawn for) widen it, when the screen
    // has room for all of them, so that none hides behind the scroll bar.
    const int grow = needed - room;
    const QRect area = Available_Area(this);
    // With room 700 and needed 760, grow is 60: a frame 720 wide becomes 780 if the screen area is
    // at least that wide. Otherwise the dialog keeps its size and the first fit stands. A room of
    // 0 means that no grid has been laid out yet.
    if (room > 0 && grow > 0 && frameGeometry().width() + grow <= area.width()) {
        resize(width() + grow, height());
        // The new room is calculated, not measured again, so the fit does not depend on the layout
        // having run.
        for (int i = 0; i < Grids.size(); ++i)
            Grids[i]->Fit_Columns(*tables[i], room + grow);
        if (isVisible())
            Keep_Inside(this, area);
    }
}

// Opens the editor and reports a reading that stopped early. The result tells whether it was
// complete; FormShow goes on either way and shows what the editor holds.
bool Open_Table_Editor_Shown(Table_Editor& editor)
{
    const Table_Load load = Open_Table_Editor(editor);
    if (!load.Complete)
        Ask().Error(load.Error);  // the reading stopped early
    return load.Complete;
}

// The order matters: the project is set before the tables are read, the grids are refreshed from
// what was read, and the revisions are noted last, so that the loading itself does not count as a
// change.
void Table_Dialog::FormShow()
{
    Lists->Clear();
    Editor().Use_Project(State());  // the project open now
    Open_Table_Editor_Shown(Editor());
    Refresh_Grids();
    if (!PageControl1)
        for (int i = 0; i < Grids.size(); ++i)  // a table that is not offered has no place
            Grids[i]->setVisible(Editor().Table_Shown(i));
    if (PageControl1) {
        // The sheet used last is kept only when the table asks for it and all sheets are on offer.
        // With one of them hidden, the dialog starts on the editor's first table.
        bool all = true;
        for (int i = 0; i < Grids.size(); ++i) {
            PageControl1->setTabVisible(i, Editor().Table_Shown(i));
            all = all && Editor().Table_Shown(i);
        }
        if (!Editor().Features().Keep_Sheet || !all)
            PageControl1->setCurrentIndex(Editor().First_Table());
    }
    for (Table_Grid_View* g : Grids)
        g->Go_Home();
    Grids[Active_Table()]->setFocus();  // typing goes into the first data cell
    // Passed to Grid_Paste_Row to tell whether a row has been copied since this opening.
    Do_Copy = false;
    Opened_Revisions.clear();
    for (const Table_Model* t : std::as_const(Editor()).Tables())
        Opened_Revisions << t->Revision();
}

// Compares revision numbers, not cells; one table that differs from its number at opening is
// enough.
bool Table_Dialog::Is_Changed() const
{
    const QList<const Table_Model*> tables = std::as_const(Editor()).Tables();
    for (int i = 0; i < tables.size(); ++i)
        if (tables[i]->Revision() != Opened_Revisions.value(i))
            return true;
    return false;
}

// The question is asked only when something has changed; without changes the answer is true at
// once.
bool May_Leave_Unsaved(bool changed)
{
    return !changed || Ask().Ask_Yes_No(Lang_Text(Txt::Exit_Without_Saving_Question));
}

void Table_Dialog::reject()
{
    if (May_Leave_Unsaved(Is_Changed()))
        QDialog::reject();
}

// A tab widget without a current sheet gives -1, which is raised to 0 so that the result can index
// Grids. Without sheets the editor's first table is the active one.
int Table_Dialog::Active_Table() const
{
    return PageControl1 ? qMax(0, PageControl1->currentIndex()) : Editor().First_Table();
}

// Gives the row counted from 1, as the row functions take it; without a current cell it is row 1.
int Table_Dialog::Current_Row() const
{
    const QModelIndex i = Grids.at(Active_Table())->currentIndex();
    return i.isValid() ? i.row() + 1 : 1;
}

// Closes only when the confirmation succeeds. Otherwise the place reported in failed is shown to
// the user, and a table number outside the grids leaves the cursor where it is.
void Table_Dialog::Btn_OK_Click()
{
    Cell_Place failed;
    if (Run_Shown([&](bool agreed) { return Confirm_Table_Editor(Editor(), agreed, &failed); })) {
        accept();
        return;
    }
    if (failed.Table < 0 || failed.Table >= Grids.size())
        return;
    // The sheet comes to the front first, so that Go_To sets the focus in a visible grid.
    if (PageControl1)
        PageControl1->setCurrentIndex(failed.Table);
    Grids[failed.Table]->Go_To(failed.Row, failed.Col);
}

// The row number is joined to the question, so the user sees which row will go. Afterwards the
// cursor is set on the same row number again.
void Table_Dialog::Btn_DelRow_Click()
{
    const int row = Current_Row();
    if (!Ask().Ask_Yes_No(Lang_Text(Editor().Texts().Delete_Question) + QString::number(row)))
        return;
    const int t = Active_Table();
    Grid_Delete_Row(row, *Editor().Tables().at(t));
    Models[t]->Refresh();
    // The row counts from 1 and the model from 0: row 5 is model row 4.
    Grids[t]->setCurrentIndex(Models[t]->index(row - 1, 1));
}

void Table_Dialog::Btn_InsRowClick()
{
    const int row = Current_Row();
    const int t = Active_Table();
    // When the insertion does not succeed, grid and cursor stay untouched.
    if (!Run_Shown([&](bool) { return Grid_Insert_Row(row, *Editor().Tables().at(t)); }))
        return;
    Models[t]->Refresh();
    Grids[t]->setCurrentIndex(Models[t]->index(row - 1, 1));
}

void Table_Dialog::Btn_CopyRowClick()
{
    Grid_Copy_Row(*Editor().Tables().at(Active_Table()), Current_Row(), Row_Clipboard_Of(this));
    Do_Copy = true;
}

// The paste receives the user's agreement through Run_Shown, and the grid is refreshed only if it
// succeeds.
void Table_Dialog::Btn_PasteRowClick()
{
    const int row = Current_Row();
    const int t = Active_Table();
    Row_Grid& grid = *Editor().Tables().at(t);
    if (Run_Shown([&](bool agreed) { return Grid_Paste_Row(grid, row, Row_Clipboard_Of(this), Do_Copy, agreed); })) {
        Models[t]->Refresh();
        Grids[t]->setCurrentIndex(Models[t]->index(row - 1, 1));
    }
}

// Returns whether the double click belonged to the unit column. A unit column below 1 means the
// table has none, and the click then opens the usual cell editor.
bool Table_Dialog::Unit_Double_Click(int table, const QModelIndex& index)
{
    const int col = Editor().Unit_Column(table);
    if (col < 1 || index.column() != col)
        return false;
    QString code = index.data(Qt::EditRole).toString();
    if (Pick_Unit && Pick_Unit(code))
        Models[table]->setData(index, code, Qt::EditRole);
    // True also when the picker was cancelled: the cell keeps its code, and no cell editor opens
    // after the picker.
    return true;
}
