/*
 * Runs the main window: it starts up the program state, shows the step buttons laid out for the
 * product type and passes their clicks on. The constructor places the header and the steps, calls
 * Start_Up, and then fills captions and project lines from State(). Btn_Click handles closing and
 * the check for an open project itself and leaves the other clicks to On_Step. Timer_Update starts
 * a version check through HTTP1, whose answer shows or hides the update link and sets up the next
 * check. Closing the window saves the settings.
 */
#include "shell/ui/TFArventoreFirmWare.h"

#include "platform/Open_Link.h"
#include "shell/Lang_Texts.h"
#include "shell/Program_State.h"
#include "shell/Prompts.h"
#include "shell/Settings_File.h"
#include "shell/Text_Ids.h"
#include "shell/Version_Check.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTimer>

namespace {
// Step n has its text at index n - 1, the same index as its label in L_Step: step 9 is at 8.
constexpr int Step_Label_Texts[9] = {Txt::Step_Label_1, Txt::Step_Label_2, Txt::Step_Label_3,
                                     Txt::Step_Label_4, Txt::Step_Label_5, Txt::Step_Label_6,
                                     Txt::Step_Label_7, Txt::Step_Label_8, Txt::Step_Label_9};

QLabel* Make_Label(QWidget* parent, const char* name, int left, int top)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->move(left, top);
    return l;
}

QFrame* Make_Frame(QWidget* parent, const char* name, const QRect& r, QFrame::Shape shape)
{
    auto* f = new QFrame(parent);
    f->setObjectName(QString::fromLatin1(name));
    f->setFrameShape(shape);
    f->setFrameShadow(QFrame::Plain);
    f->setGeometry(r);
    return f;
}
}  // namespace

TFArventoreFirmWare::TFArventoreFirmWare(const QString& app_dir, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    // Fixed single border, system menu only: no minimise or maximise button.
    setObjectName(QStringLiteral("FArventoreFirmWare"));

    Timer_Update = new QTimer(this);
    Timer_Update->setObjectName(QStringLiteral("Timer_Update"));
    // The first check comes one minute after the timer starts; the answer to it sets a longer
    // interval.
    Timer_Update->setInterval(60000);
    connect(Timer_Update, &QTimer::timeout, this, &TFArventoreFirmWare::Timer_UpdateTimer);
    HTTP1 = new Version_Check(this);

    // 2: header controls and the step buttons of the product type.
    Place_Header();
    // Must follow Place_Header: it creates only the buttons whose entry in Buttons is still null
    // and connects the clicks of them all. In the reverse order the header would replace three
    // connected buttons with unconnected ones.
    Place_Steps();

    // 1, 3, 4, 5 .. 9, 11, 12 on the program state.
    Started = ::Start_Up(app_dir);
    // Either error is only reported; the window is still built.
    if (!Started.Settings_Error.isEmpty())
        Ask().Error(Started.Settings_Error);
    if (!Started.Language_Error.isEmpty())
        Ask().Error(Started.Language_Error);

    Apply_Update_Timer();  // 5
    setWindowTitle(State().Main_Title);  // 6
    L_SW_Code->setText(State().SW_Code);
    L_SW_Code->adjustSize();
    L_SW_Desc->setText(State().SW_Desc);
    L_SW_Desc->adjustSize();
    Show_Project_Lines();  // 8
    Set_Lang();  // 10

    // Centred on the screen.
    if (const QScreen* screen = QApplication::primaryScreen()) {
        // The size is already final, since Place_Steps ends by fixing it; moving the centre leaves
        // it unchanged.
        QRect r = geometry();
        r.moveCenter(screen->availableGeometry().center());
        move(r.topLeft());
    }
}

void TFArventoreFirmWare::Place_Header()
{
    L_SW_Code = Make_Label(this, "L_SW_Code", 16, 8);
    QFont big = L_SW_Code->font();
    big.setPointSize(20);
    big.setBold(true);
    L_SW_Code->setFont(big);
    L_SW_Code->setStyleSheet(QStringLiteral("color: grey;"));
    L_SW_Desc = Make_Label(this, "L_SW_Desc", 16, 42);
    L_Begin = Make_Label(this, "L_Begin", 16, 84);

    Shape2 = Make_Frame(this, "Shape2", QRect(80, 70, 348, 36), QFrame::Box);
    L_Name_Conf = Make_Label(this, "L_Name_Conf", 87, 75);
    L_Name_Conf_L2 = Make_Label(this, "L_Name_Conf_L2", 87, 88);
    L_Name_Conf_L2->setStyleSheet(QStringLiteral("font-weight: bold;"));

    LL_Update = Make_Label(this, "LL_Update", 208, 19);
    // Rich text makes an anchor in the label clickable, and linkActivated then hands its href to
    // LL_UpdateLinkClick.
    LL_Update->setTextFormat(Qt::RichText);
    LL_Update->hide();
    connect(LL_Update, &QLabel::linkActivated, this, &TFArventoreFirmWare::LL_UpdateLinkClick);

    // The buttons are 50 wide and start 58 apart, which leaves gaps of 8: the first ends at 566
    // and the next begins at 574.
    const struct {
        Step_Button Button;
        int Left;
        QStyle::StandardPixmap Glyph;
    } glyphs[] = {
        {Step_Button::Btn_Info, 516, QStyle::SP_MessageBoxInformation},
        {Step_Button::Btn_Opz, 574, QStyle::SP_FileDialogDetailedView},
        {Step_Button::Btn_Close, 632, QStyle::SP_DialogCloseButton},
    };
    for (const auto& g : glyphs) {
        auto* b = new QPushButton(this);
        b->setObjectName(QString::fromLatin1(Button_Name(g.Button)));
        b->setGeometry(g.Left, 8, 50, 50);
        b->setIcon(style()->standardIcon(g.Glyph));
        b->setIconSize(QSize(32, 32));
        // Entered in the table so that Place_Steps finds the button, keeps it and connects its
        // click.
        Buttons[static_cast<int>(g.Button)] = b;
    }
}

void TFArventoreFirmWare::Place_Steps()
{
    using namespace Main_Geometry;
    Step_Layout = Layout_For(State().Product_Type);

    // Every step label and step button exists, hidden; the product type's are shown.
    for (int n = 1; n <= 9; ++n) {
        QLabel* l = Make_Label(this, "", Step_Label_Left, Step_Label_Top(n));
        l->setObjectName(QStringLiteral("L_Step_%1").arg(n));
        // With Step_Labels at 6, for example, labels 1 to 6 are shown and 7 to 9 stay hidden.
        // Hidden ones still exist, so Set_Lang can go through all nine without a null check.
        l->setVisible(n <= Step_Layout.Step_Labels);
        L_Step[n - 1] = l;
    }
    for (int i = 0; i < Step_Button_Count; ++i) {
        const auto b = static_cast<Step_Button>(i);
        if (!Buttons[i]) {
            auto* btn = new QPushButton(this);
            btn->setObjectName(QString::fromLatin1(Button_Name(b)));
            btn->resize(Button_Width, Button_Height);
            btn->hide();
            Buttons[i] = btn;
        }
        // Connects header buttons and new ones alike. The lambda takes b by value, because the
        // variable is gone once this pass of the loop ends.
        connect(Buttons[i], &QPushButton::clicked, this, [this, b] { Btn_Click(b); });
    }
    // A step button made above becomes visible only through a slot, or through Scan_Decode below.
    // Column 0 means Column_A and any other value Column_B.
    for (const Layout_Slot& s : Step_Layout.Slots) {
        QPushButton* btn = Button(s.Button);
        btn->move(s.Column == 0 ? Column_A : Column_B, Row_Top(s.Row));
        btn->show();
    }
    // This button stands outside the grid of slots, with a place and size of its own.
    if (Step_Layout.Scan_Decode) {
        QPushButton* scan = Button(Step_Button::Btn_ScanDecode);
        scan->setGeometry(516, 70, 166, 36);
        scan->show();
    }

    Shape1 = Make_Frame(this, "Shape1", QRect(10, Step_Layout.Separator_Top, 674, 1), QFrame::HLine);

    L_Varnel = Make_Label(this, "L_Varnel", Link_Left, Step_Layout.Link_Top);
    QFont small = L_Varnel->font();
    small.setPointSize(8);
    L_Varnel->setFont(small);
    L_Varnel->setVisible(Step_Layout.Link_Visible);
    connect(L_Varnel, &QLabel::linkActivated, this, [this](const QString&) { L_VarnelClick(); });
    L_Varnel->setTextFormat(Qt::RichText);
    // The href is only there to make the caption a link: the handler ignores it and looks the
    // address up at the click. Escaping keeps a character such as & or < in the caption from being
    // read as markup.
    L_Varnel->setText(
        QStringLiteral("<a href=\"#\">%1</a>").arg(Link_Label_Caption(State().Product_Type).toHtmlEscaped()));
    L_Varnel->adjustSize();

    I_Dorvane = Make_Label(this, "I_Dorvane", Step_Layout.Logo_Left, Step_Layout.Logo_Top);
    I_Dorvane->setText(QStringLiteral("Dorvane"));
    I_Dorvane->setStyleSheet(QStringLiteral("font-size: 22pt; font-weight: bold; color: #1d4f91;"
                                            " border: 2px solid #1d4f91; padding: 2px 8px;"));
    I_Dorvane->adjustSize();
    I_Dorvane->setVisible(Step_Layout.Partner_Logo);

    setFixedSize(Client_Width, Step_Layout.Client_Height);
}

void TFArventoreFirmWare::Set_Lang()
{
    L_Begin->setText(Lang_Text(Txt::Step_Begin));
    L_Begin->adjustSize();
    for (int n = 1; n <= 9; ++n) {
        L_Step[n - 1]->setText(Lang_Text(Step_Label_Texts[n - 1]));
        L_Step[n - 1]->adjustSize();
    }
    for (int i = 0; i < Step_Button_Count; ++i) {
        const auto b = static_cast<Step_Button>(i);
        // A negative number means that the button has no entry in the text table, and its design
        // caption is used. Glyph buttons get their text as a tool tip, so that the icon stands
        // alone.
        const int text = Button_Text(b, State().Product_Type);
        if (Is_Glyph_Button(b))
            Buttons[i]->setToolTip(Lang_Text(text));
        else
            Buttons[i]->setText(text >= 0 ? Lang_Text(text) : QString::fromUtf8(Design_Caption(b)));
    }
}

void TFArventoreFirmWare::Change_Language()
{
    // The window's own captions change first, so On_Change_Language runs with them already in the
    // new language.
    Set_Lang();
    if (On_Change_Language)
        On_Change_Language();
}

void TFArventoreFirmWare::Show_Project_Lines()
{
    // An empty Project_Dir stands for no open project, here as in Btn_Click.
    if (State().Project_Dir.isEmpty()) {
        L_Name_Conf->setText(Lang_Text(Txt::No_Project_Open));
        L_Name_Conf_L2->setText(Lang_Text(Txt::No_Project_Hint));
    } else {
        L_Name_Conf->setText(Lang_Text(Txt::Project_Open_Label));
        L_Name_Conf_L2->setText(State().Project_Name);
    }
    L_Name_Conf->adjustSize();
    L_Name_Conf_L2->adjustSize();
}

void TFArventoreFirmWare::Btn_Click(Step_Button button)
{
    // Comes before the project check, so the window can be closed with no project open.
    if (button == Step_Button::Btn_Close) {
        close();
        return;
    }
    if (Needs_Project(button) && State().Project_Dir.isEmpty()) {
        Ask().Error(Lang_Text(Txt::Project_Not_Valid));
        return;
    }
    if (On_Step)
        On_Step(button);
}

bool TFArventoreFirmWare::Save_Setting()
{
    // The :: is needed: without it the name would find this member function instead of the free
    // one.
    const Outcome saved = ::Save_Setting();
    if (saved.Ok()) {
        if (!saved.Notice.isEmpty())
            Ask().Information(saved.Notice);  // the refused file kept beside
        return true;
    }
    Ask().Error(saved.Text);
    return false;
}

// Starting a timer that already runs begins its interval anew, so a call here also puts off the
// next check.
void TFArventoreFirmWare::Apply_Update_Timer()
{
    if (Update_Timer_Enabled())
        Timer_Update->start();
    else
        Timer_Update->stop();
}

void TFArventoreFirmWare::showEvent(QShowEvent* event)
{
    // On_Show is called at each showing of the window, not just the first, so its work must bear
    // repeating.
    QWidget::showEvent(event);
    if (On_Show)
        On_Show();
}

void TFArventoreFirmWare::closeEvent(QCloseEvent* event)
{
    // The result is not used: a failed save has already shown its error, and the window closes
    // either way.
    Save_Setting();
    event->accept();
}

void TFArventoreFirmWare::L_VarnelClick()
{
    const QString address = Link_Label_Address(State().Product_Type, State().SW_Code);
    if (!address.isEmpty())
        Open_Link(address);
}

void TFArventoreFirmWare::LL_UpdateLinkClick(const QString& link) { Open_Link(link); }

void TFArventoreFirmWare::Timer_UpdateTimer()
{
    // Off while the query runs, so that two checks never overlap; then every
    // two hours, as long as the options allow it.
    Timer_Update->stop();
    // Taken once and captured by value, so the link text fits the type that was asked about even
    // if the state changes before the answer.
    const int type = State().Product_Type;
    HTTP1->Check(type, State().Version_Query_URL, this, [this, type](bool newer) {
        if (newer) {
            LL_Update->setText(Update_Link_Text(type, State().Download_Page_URL, Lang_Text(Txt::New_Version_Link)));
            LL_Update->adjustSize();
        }
        // An answer of no newer version also hides a link left from an earlier check.
        LL_Update->setVisible(newer);
        Timer_Update->setInterval(7200000);
        // Asks again whether checks are enabled, so an option switched off during the query keeps
        // the timer stopped. Only this callback sets the timer going again after the stop above.
        Apply_Update_Timer();
    });
}
