/*
 * Edits the program's options on tabs: language, internet and update check, and table behaviour.
 * Each show loads the boxes from the program state, and OK writes them back; saving to file is
 * left to the caller. The language goes its own way: a click on a flag or name loads the new texts
 * at once, while Language_In_Use holds the choice until OK stores it. Show_Page and SL_Languages
 * together decide which file a slot stands for, so both have to be current before a page is drawn
 * or a click is resolved.
 */
#include "shell/ui/TFSoftOptions.h"

#include "platform/Open_Link.h"
#include "shell/Lang_Texts.h"
#include "shell/Language_File.h"
#include "shell/Product_Types.h"
#include "shell/Program_State.h"
#include "shell/Prompts.h"
#include "shell/Text_Ids.h"
#include "shell/Version_Check.h"
#include "shell/ui/Dialog_Panels.h"
#include "shell/ui/TFArventoreFirmWare.h"

#include <QCheckBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <algorithm>

namespace {
constexpr int Flag_Size = 48;
// Slots 1 to 3 down the left column, 4 to 6 down the right one.
constexpr int Slot_Left[2] = {24, 256};
constexpr int Slot_Top[3] = {36, 92, 148};

// Creates a widget owned by its parent and places it; the rectangle counts from the parent's
// corner, for a tab page from that page's.
template <class W>
W* Make(QWidget* parent, const char* name, const QRect& r)
{
    auto* w = new W(parent);
    w->setObjectName(QString::fromLatin1(name));
    w->setGeometry(r);
    return w;
}

// Joins the two language texts and the numbers as they are, so any blanks between them have to be
// in the texts.
QString Page_Text(int page, int pages)
{
    return Lang_Text(Txt::Options_Page) + QString::number(page) + Lang_Text(Txt::Options_Page_Of) +
           QString::number(pages);
}

// A flag from the LANGUAGE folder; a null pixmap when the file is missing or
// no picture.
QPixmap Flag(const QString& file)
{
    const QString path = QDir(State().Language_Dir).filePath(file);
    if (!QFileInfo(path).isFile())
        return {};
    QPixmap pixmap(path);
    // The longer side becomes 48 and the other follows: a picture of 96 x 64 is shown as 48 x 32.
    return pixmap.isNull() ? pixmap
                           : pixmap.scaled(Flag_Size, Flag_Size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}
}  // namespace

// Main is null without a parent or with one of another class. The dialog then works alone, with
// its own version checker and changing only its own texts.
TFSoftOptions::TFSoftOptions(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), Main(qobject_cast<TFArventoreFirmWare*>(parent))
{
    setObjectName(QStringLiteral("FSoftOptions"));
    setModal(true);
    setFixedSize(509, 373);
    // The checker made here is a child of the dialog and is deleted with it; the main window's is
    // only borrowed.
    Checker = Main ? &Main->Version_Checker() : new Version_Check(this);

    const Title_Panel title = Make_Title_Panel(this);
    P_Title = title.P_Title;
    L_SW_Code = title.L_SW_Code;
    L_SW_Desc = title.L_SW_Desc;
    P_Title->setGeometry(0, 0, 509, 56);

    PC_Options = Make<QTabWidget>(this, "PC_Options", QRect(8, 62, 493, 262));

    // Needs no parent here, as addTab hands the page over to the tab widget.
    TS_Language = new QWidget;
    TS_Language->setObjectName(QStringLiteral("TS_Language"));
    L_Sel_Lang = Make<QLabel>(TS_Language, "L_Sel_Lang", QRect(12, 8, 460, 20));
    for (int k = 0; k < Slots; ++k) {
        // The division gives the column and the remainder the row: slot 5 is k = 4, so column 1
        // and row 1, at 256, 92.
        const int left = Slot_Left[k / 3];
        const int top = Slot_Top[k % 3];
        const QByteArray n = QByteArray::number(k + 1);
        I_L[k] = Make<QLabel>(TS_Language, ("I_L" + n).constData(), QRect(left, top, Flag_Size, Flag_Size));
        I_L[k]->setAlignment(Qt::AlignCenter);
        I_L[k]->setAttribute(Qt::WA_TranslucentBackground);
        L_L[k] = Make<QLabel>(TS_Language, ("L_L" + n).constData(), QRect(left + 56, top + 14, 160, 20));
        // A QLabel has no clicked signal, so flag and name both report their mouse events to
        // eventFilter.
        for (QLabel* l : {I_L[k], L_L[k]}) {
            l->setCursor(Qt::PointingHandCursor);
            l->installEventFilter(this);
        }
    }
    L_Page_Lang = Make<QLabel>(TS_Language, "L_Page_Lang", QRect(150, 206, 185, 20));
    L_Page_Lang->setAlignment(Qt::AlignCenter);
    Btn_Prev = Make<QPushButton>(TS_Language, "Btn_Prev", QRect(8, 202, 100, 26));
    Btn_Next = Make<QPushButton>(TS_Language, "Btn_Next", QRect(377, 202, 100, 26));
    PC_Options->addTab(TS_Language, QString());

    // Gets the dialog as parent because it is not added as a tab in every edition; the dialog then
    // owns it and its boxes stay usable.
    TS_Con_Options = new QWidget(this);
    TS_Con_Options->setObjectName(QStringLiteral("TS_Con_Options"));
    CB_En_Con = Make<QCheckBox>(TS_Con_Options, "CB_En_Con", QRect(16, 16, 440, 22));
    CB_Update = Make<QCheckBox>(TS_Con_Options, "CB_Update", QRect(36, 44, 420, 22));
    Btn_Check_Update = Make<QPushButton>(TS_Con_Options, "Btn_Check_Update", QRect(16, 84, 220, 28));
    LL_Check_Update = Make<QLabel>(TS_Con_Options, "LL_Check_Update", QRect(16, 122, 440, 20));
    LL_Check_Update->setTextFormat(Qt::RichText);
    LL_Check_Update->hide();
    // The partner editions have no connection page; its boxes still carry
    // the stored options, so OK keeps them.
    if (State().Product_Type <= 2000)
        PC_Options->addTab(TS_Con_Options, QString());
    else
        TS_Con_Options->hide();

    TS_Soft_Settings = new QWidget;
    TS_Soft_Settings->setObjectName(QStringLiteral("TS_Soft_Settings"));
    CB_Soft_Set_Jump_Table = Make<QCheckBox>(TS_Soft_Settings, "CB_Soft_Set_Jump_Table", QRect(16, 16, 460, 22));
    CB_Soft_Set_Jump_Table->setText(QStringLiteral("Jump into next field in the tables by pressing the Enter Key"));
    CB_DoubleClick_Auto_Size = Make<QCheckBox>(TS_Soft_Settings, "CB_DoubleClick_Auto_Size", QRect(16, 44, 460, 22));
    CB_DoubleClick_Auto_Size->setText(QStringLiteral("Enable Auto Size of Table Columns by Double Click"));
    PC_Options->addTab(TS_Soft_Settings, QStringLiteral("Software Settings"));

    const Button_Panel buttons = Make_Button_Panel(this);
    P_Button = buttons.P_Button;
    Btn_OK = buttons.Btn_OK;
    Btn_Cancel = buttons.Btn_Cancel;
    P_Button->setGeometry(0, 329, 509, 44);

    connect(Btn_Prev, &QPushButton::clicked, this, [this] { Btn_NextClick(false); });
    connect(Btn_Next, &QPushButton::clicked, this, [this] { Btn_NextClick(true); });
    for (QCheckBox* box : {CB_En_Con, CB_Update, CB_Soft_Set_Jump_Table, CB_DoubleClick_Auto_Size})
        connect(box, &QCheckBox::toggled, this, &TFSoftOptions::Update_CheckBox);
    connect(Btn_Check_Update, &QPushButton::clicked, this, &TFSoftOptions::Btn_Check_UpdateClick);
    connect(LL_Check_Update, &QLabel::linkActivated, this, &TFSoftOptions::LL_Check_UpdateLinkClick);
    connect(Btn_OK, &QPushButton::clicked, this, &TFSoftOptions::Btn_OKClick);
    connect(Btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);

    // Comes last, since it writes to widgets of every page and to the buttons.
    Set_Lang();
}

void TFSoftOptions::Set_Lang()
{
    setWindowTitle(Lang_Text(Txt::Options_Caption));
    L_SW_Desc->setText(Lang_Text(Txt::Options_Desc));
    PC_Options->setTabText(PC_Options->indexOf(TS_Language), Lang_Text(Txt::Options_Language_Tab));
    // indexOf gives -1 where the connection page was not added, and there is no tab to name.
    if (const int page = PC_Options->indexOf(TS_Con_Options); page >= 0)
        PC_Options->setTabText(page, Lang_Text(Txt::Options_Connection_Tab));
    // Drops the language name behind the label; Update_Lang_Page puts it back, so it has to follow
    // when the dialog is in use.
    L_Sel_Lang->setText(Lang_Text(Txt::Options_Selected_Language));
    L_Page_Lang->setText(Page_Text(1, 1));
    Btn_Prev->setText(Lang_Text(Txt::Options_Previous));
    Btn_Next->setText(Lang_Text(Txt::Options_Next));
    CB_En_Con->setText(Lang_Text(Txt::Options_Enable_Internet));
    CB_Update->setText(Lang_Text(Txt::Options_Check_At_Start));
    Btn_Check_Update->setText(Lang_Text(Txt::Options_Check_Update));
    Btn_OK->setText(Lang_Text(Txt::Options_OK));
    Btn_Cancel->setText(Lang_Text(Txt::Options_Cancel));
}

// Loading at each show discards ticks left over from a cancelled visit.
void TFSoftOptions::showEvent(QShowEvent* event)
{
    FormShow();
    QDialog::showEvent(event);
}

void TFSoftOptions::FormShow()
{
    const Program_State& s = State();
    // Set before the list is built, because drawing the first page already shows this name.
    Language_In_Use = s.Language_Name;
    Create_Lang_List();
    LL_Check_Update->hide();
    PC_Options->setCurrentWidget(TS_Language);
    CB_En_Con->setChecked(s.Opt_Enable_Internet != 0);
    CB_Update->setChecked(s.Opt_Enable_Update != 0);
    CB_Soft_Set_Jump_Table->setChecked(s.Opt_Jump_Field_Tables != 0);
    CB_DoubleClick_Auto_Size->setChecked(s.Opt_Double_Click_Auto_Size != 0);
    // toggled is emitted only when a box changes, so the enabled states are worked out once more
    // for boxes that kept their value.
    Update_CheckBox();
}

void TFSoftOptions::Create_Lang_List()
{
    SL_Languages = Language_File_Names(State().Language_Dir);
    Show_Page = 1;
    Update_Lang_Page(1);
}

// Rounds up: with six slots, 6 files give 11 / 6 = 1 page, 7 files give 12 / 6 = 2, and an empty
// list gives 0.
int TFSoftOptions::Page_Count() const { return int((SL_Languages.size() + Slots - 1) / Slots); }

// Draws page p, counted from 1, but does not store it; callers keep Show_Page in step.
void TFSoftOptions::Update_Lang_Page(int p)
{
    const int count = int(SL_Languages.size());
    const int pages = Page_Count();
    L_Sel_Lang->setText(Lang_Text(Txt::Options_Selected_Language) + Language_In_Use);
    L_Page_Lang->setText(Page_Text(p, pages));
    Btn_Prev->setVisible(p != 1);
    Btn_Next->setVisible(p != pages);

    const int first = Slots * (p - 1);
    // The last page may be partly filled: with 8 files, page 2 starts at index 6 and shows 2, and
    // the other four slots are hidden. The clamp keeps an empty list at 0.
    const int shown = std::clamp(count - first, 0, int(Slots));
    // Loaded once for the page and not once for each language without a flag.
    const QPixmap default_flag = Flag(QStringLiteral("DefaultFlag.bmp"));
    for (int k = 0; k < Slots; ++k) {
        if (k >= shown) {
            I_L[k]->hide();
            L_L[k]->hide();
            continue;
        }
        // Cuts the last four characters, so the listed files need an ending of exactly that
        // length, dot included. The flag is looked up under what remains, and LangClick has to cut
        // the same way.
        const QString name = SL_Languages[first + k].chopped(4);
        L_L[k]->setText(name);
        L_L[k]->show();
        QPixmap flag = Flag(name + QStringLiteral(".bmp"));
        if (flag.isNull())
            flag = default_flag;
        I_L[k]->setPixmap(flag);
        // With neither an own nor a default flag the picture is hidden, and the name beside it
        // still takes the click.
        I_L[k]->setVisible(!flag.isNull());
    }
}

void TFSoftOptions::Btn_NextClick(bool next)
{
    // Stops at both ends: on page 2 of 2 the test 2 >= 3 fails and the same page is drawn again.
    if (next && Page_Count() >= Show_Page + 1)
        ++Show_Page;
    else if (!next && Show_Page >= 2)
        --Show_Page;
    Update_Lang_Page(Show_Page);
}

// The event type is tested first, since the cast to QMouseEvent holds only for mouse events. A
// handled release goes no further; everything else passes on to QDialog.
bool TFSoftOptions::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        for (int k = 0; k < Slots; ++k)
            if (watched == I_L[k] || watched == L_L[k]) {
                LangClick(k + 1);
                return true;
            }
    return QDialog::eventFilter(watched, event);
}

// Slots count from 1 on the page shown: slot 3 on page 2 is index 6 * 1 + 2 = 8, the ninth file.
// An index outside the list is ignored, and a No to the question leaves everything as it was.
void TFSoftOptions::LangClick(int slot)
{
    const qsizetype index = Slots * (Show_Page - 1) + (slot - 1);
    if (index < 0 || index >= SL_Languages.size())
        return;
    const QString name = SL_Languages[index].chopped(4);
    if (!Ask().Ask_Yes_No(Lang_Text(Txt::Language_Change_Question) + Language_In_Use +
                          Lang_Text(Txt::Language_Change_To) + name + Lang_Text(Txt::Language_Change_End)))
        return;
    Language_In_Use = name;

    // Loading falls back to English for a file gone meanwhile; the saved
    // language stays what it was until OK.
    Program_State& s = State();
    // Load_Language takes no name, so the choice is put into the program state for this one call
    // and the old name put back right after it.
    const QString saved = s.Language_Name;
    s.Language_Name = name;
    (void)Load_Language();  // a refused file is told at the next start, which reads it again
    s.Language_Name = saved;

    if (Main)
        Main->Change_Language();
    else
        Set_Lang();
    // Set_Lang drew the page label for page 1 of 1: the page shown again.
    Update_Lang_Page(Show_Page);
}

// The options depend on each other in a chain: without internet the update box is greyed but keeps
// its tick, and the check button needs that box both enabled and ticked. The box therefore has to
// be set before the button, which reads its state.
void TFSoftOptions::Update_CheckBox()
{
    CB_Update->setEnabled(CB_En_Con->isChecked());
    Btn_Check_Update->setEnabled(CB_Update->isEnabled() && CB_Update->isChecked());
}

void TFSoftOptions::Btn_OKClick()
{
    Program_State& s = State();
    // The chosen language reaches the program state for good only here; Cancel never passes this
    // point.
    s.Language_Name = Language_In_Use;
    s.Opt_Enable_Internet = CB_En_Con->isChecked() ? 1 : 0;
    s.Opt_Enable_Update = CB_Update->isChecked() ? 1 : 0;  // also when greyed out
    s.Opt_Jump_Field_Tables = CB_Soft_Set_Jump_Table->isChecked() ? 1 : 0;
    s.Opt_Double_Click_Auto_Size = CB_DoubleClick_Auto_Size->isChecked() ? 1 : 0;
    // The caller saves the settings and arms the new-version timer by them.
    accept();
}

void TFSoftOptions::Btn_Check_UpdateClick()
{
    const int type = State().Product_Type;
    // The result comes through the callback, and the label stays hidden until then. The product
    // type is captured, so the link is built for the type that was asked about.
    Checker->Check(type, State().Version_Query_URL, this, [this, type](bool newer) {
        // The format follows the content: the link needs rich text, while the plain message is
        // shown letter by letter even if it holds characters that look like tags.
        LL_Check_Update->setTextFormat(newer ? Qt::RichText : Qt::PlainText);
        LL_Check_Update->setText(
            newer ? Update_Link_Text(type, State().Download_Page_URL, Lang_Text(Txt::Options_New_Version_Link))
                  : Lang_Text(Txt::Options_No_Update));
        LL_Check_Update->show();
    });
}

// A QLabel does not open links by itself unless told to; it only emits linkActivated, which ends
// here.
void TFSoftOptions::LL_Check_UpdateLinkClick(const QString& link) { Open_Link(link); }
