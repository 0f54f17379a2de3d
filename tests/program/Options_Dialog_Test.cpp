// Software Options through the main window's Options step: the language
// pages, the language change of every window, the options kept on OK only,
// and the new-version check by hand and by the main window's timer.

#include "platform/Open_Link.h"
#include "program/Arvento_Program.h"
#include "shell/Program_State.h"
#include "shell/Version_Check.h"
#include "shell/ui/TFArventoreFirmWare.h"
#include "shell/ui/TFNew_Project.h"
#include "shell/ui/TFSoftOptions.h"
#include "support/Canned_Http_Server.h"
#include "support/Child.h"
#include "support/Program_Project.h"
#include "support/When_Shown.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// A program in its own folder, with short ways to its Options dialog. Dialog() hands out the form
// for a test to show and reject itself, while Options_Step() goes through the main window's button
// and so also covers what happens after OK or Cancel.
struct Options_Program : Program_Project {
    explicit Options_Program(int type = 0) : Program_Project(type) { }
    TFArventoreFirmWare& Main() { return Program->Main_Window(); }
    TFSoftOptions* Dialog() { return Program->Forms().Find<TFSoftOptions>(); }
    // The content matters only to tests that look at translated texts; for the others it is enough
    // that the file exists.
    void Language(const QString& file, const QByteArray& text = "STR0 = x") { Folder.Write("LANGUAGE/" + file, text); }
    // Takes any widget, since a language is chosen by clicking its label or its flag as well as by
    // a button.
    void Click(QWidget* d, const char* name) { QTest::mouseClick(Child<QWidget>(d, name), Qt::LeftButton); }
    // The Options step with a script run while the dialog is up.
    void Options_Step(std::function<void(TFSoftOptions*)> script)
    {
        // The script has to be registered before the click: the tests check its results as soon as
        // Options_Step returns.
        When_Shown<TFSoftOptions>(std::move(script));
        Main().Btn_Click(Step_Button::Btn_Opz);
    }
};

// Which of the six slots show a label, and their texts.
QStringList Shown_Slots(TFSoftOptions* d)
{
    // The result has one entry for each slot, with "-" for a hidden one, so a single comparison
    // checks texts, order and gaps.
    QStringList shown;
    for (int k = 1; k <= TFSoftOptions::Slots; ++k) {
        auto* label = Child<QLabel>(d, QByteArray("L_L" + QByteArray::number(k)).constData());
        shown << (label->isVisibleTo(d) ? label->text() : QString("-"));
    }
    return shown;
}

// isVisibleTo looks at the widget and its parents up to the dialog, whether or not the dialog
// itself is on screen. A widget on a tab page that is not in front counts as invisible; such
// widgets are checked with isHidden instead.
bool Visible(TFSoftOptions* d, const char* name) { return Child<QWidget>(d, name)->isVisibleTo(d); }
QString Text(TFSoftOptions* d, const char* name) { return Child<QLabel>(d, name)->text(); }

}  // namespace

TEST(Options_Dialog, LanguagePagesOfSix)
{
    Options_Program p;
    TFSoftOptions* d = p.Dialog();
    ASSERT_NE(d, nullptr);
    d->show();
    EXPECT_EQ(d->windowTitle(), "Software Options");
    EXPECT_EQ(d->size(), QSize(509, 373));
    EXPECT_EQ(Text(d, "L_SW_Code"), "CF94211");
    // No language file at all.
    EXPECT_EQ(Text(d, "L_Page_Lang"), "Page 1 / 0");
    // With no files there are 0 pages, yet the page number stays at 1 and Next remains visible;
    // clicking it must not move on to a page 2.
    EXPECT_EQ(Shown_Slots(d), QStringList(6, "-"));
    EXPECT_FALSE(Visible(d, "Btn_Prev"));
    EXPECT_TRUE(Visible(d, "Btn_Next"));
    p.Click(d, "Btn_Next");
    EXPECT_EQ(Text(d, "L_Page_Lang"), "Page 1 / 0");
    d->reject();

    // Seven files, read again at the next showing, in order without regard to case.
    for (const char* name : {"Italiano.lng", "english.lng", "Deutsch.LNG", "Svenska.lng", "Polski.lng", "Norsk.lng",
                             "Magyar.lng", "Notes.txt"})
        p.Language(name);
    d->show();
    // Eight files were written but Notes.txt is no language file, and Deutsch.LNG counts despite
    // its capitals: seven languages in slots of six make two pages.
    EXPECT_EQ(Text(d, "L_Page_Lang"), "Page 1 / 2");
    EXPECT_EQ(Text(d, "L_Sel_Lang"), "Selected Language : English");
    EXPECT_EQ(Shown_Slots(d), (QStringList{"Deutsch", "english", "Italiano", "Magyar", "Norsk", "Polski"}));
    EXPECT_FALSE(Visible(d, "Btn_Prev"));
    EXPECT_TRUE(Visible(d, "Btn_Next"));
    p.Click(d, "Btn_Next");
    EXPECT_EQ(Text(d, "L_Page_Lang"), "Page 2 / 2");
    // The seventh language stands alone on the second page, and the five slots left over are
    // hidden, not filled with names from page 1.
    EXPECT_EQ(Shown_Slots(d), (QStringList{"Svenska", "-", "-", "-", "-", "-"}));
    EXPECT_FALSE(Visible(d, "I_L2"));
    EXPECT_TRUE(Visible(d, "Btn_Prev"));
    EXPECT_FALSE(Visible(d, "Btn_Next"));
    p.Click(d, "Btn_Prev");
    EXPECT_EQ(Text(d, "L_Page_Lang"), "Page 1 / 2");
    d->reject();

    // Every showing starts on page 1; six files make one page without buttons.
    QFile::remove(p.Folder.Path("LANGUAGE/Svenska.lng"));
    // Six files fill one page exactly; a page count that is off by one would show "Page 1 / 2"
    // here.
    d->show();
    EXPECT_EQ(Text(d, "L_Page_Lang"), "Page 1 / 1");
    EXPECT_FALSE(Visible(d, "Btn_Prev"));
    EXPECT_FALSE(Visible(d, "Btn_Next"));
    d->reject();
}

TEST(Options_Dialog, FlagsOrTheDefaultFlagOrNone)
{
    // No LANGUAGE/DefaultFlag.bmp exists at first, so a language without a picture of its own has
    // nothing to fall back on.
    Options_Program p;
    QPixmap red(20, 10);
    red.fill(Qt::red);
    p.Language("Deutsch.lng");
    p.Language("english.lng");
    // The flag is found by the base name of its language file: Deutsch.bmp belongs to Deutsch.lng.
    red.save(p.Folder.Path("LANGUAGE/Deutsch.bmp"), "BMP");
    TFSoftOptions* d = p.Dialog();
    d->show();
    EXPECT_TRUE(Visible(d, "I_L1"));
    EXPECT_FALSE(Child<QLabel>(d, "I_L1")->pixmap().isNull());
    EXPECT_FALSE(Visible(d, "I_L2"));  // no flag, no default flag
    EXPECT_TRUE(Visible(d, "L_L2"));
    d->reject();

    QPixmap blue(48, 48);
    blue.fill(Qt::blue);
    // Saved while the dialog is closed; the next showing has to pick it up.
    blue.save(p.Folder.Path("LANGUAGE/DefaultFlag.bmp"), "BMP");
    d->show();
    EXPECT_TRUE(Visible(d, "I_L2"));
    // The middle of the 48 by 48 picture. Blue tells the default flag from the red one that
    // belongs to Deutsch.
    EXPECT_EQ(Child<QLabel>(d, "I_L2")->pixmap().toImage().pixelColor(24, 24), QColor(Qt::blue));
    d->reject();
}

TEST(Options_Dialog, AChosenLanguageAppliesAtOnceAndIsSavedOnlyOnOK)
{
    // The files sort as Deutsch, english, Italiano, so slot 1 is Deutsch and slot 3 is Italiano in
    // the clicks below.
    Options_Program p;
    p.Language("Deutsch.lng", "STR38 = Software-Optionen");
    p.Language("english.lng");
    p.Language("Italiano.lng", "STR38 = Opzioni Software\nSTR25 = Nuova Configurazione\nSTR0 = Inizio");
    TFNew_Project* other = p.Program->Forms().Find<TFNew_Project>();  // an open dialog
    ASSERT_NE(other, nullptr);

    p.Options_Step([&](TFSoftOptions* d) {
        // No keeps everything.
        p.Click(d, "L_L3");
        // No answer was queued before this click, and the test counts on that meaning No.
        EXPECT_EQ(p.Prompts.Questions, QStringList{"Do you want to change the Language from English to Italiano?"});
        EXPECT_EQ(d->windowTitle(), "Software Options");
        // Yes on the flag: every window at once.
        p.Prompts.Answers = {true};
        p.Click(d, "I_L3");
        EXPECT_EQ(d->windowTitle(), "Opzioni Software");
        EXPECT_EQ(other->windowTitle(), "Nuova Configurazione");
        EXPECT_EQ(Child<QLabel>(&p.Main(), "L_Begin")->text(), "Inizio");
        // Still in English because Italiano.lng has only the texts 0, 25 and 38; a text the file
        // lacks keeps its default.
        EXPECT_EQ(Text(d, "L_Sel_Lang"), "Selected Language : Italiano");
        EXPECT_EQ(Text(d, "L_Page_Lang"), "Page 1 / 1");
        p.Click(d, "Btn_Cancel");
    });
    // The language on screen and the stored one part here: the windows stay Italian, while the
    // state keeps English because only OK takes the choice over.
    EXPECT_EQ(State().Language_Name, "English");
    EXPECT_FALSE(QFile::exists(p.Folder.Path("Arvento.xml")));  // Cancel saves nothing
    EXPECT_EQ(other->windowTitle(), "Nuova Configurazione");  // for the rest of the run
    // A later save for another reason must write the stored language, not the one being shown.
    p.Main().Save_Setting();
    EXPECT_TRUE(p.Folder.Read("Arvento.xml").contains("<language>English</language>"));

    // The question names the language in use; OK saves the one chosen.
    p.Options_Step([&](TFSoftOptions* d) {
        // The dialog starts from the stored language again, although the windows still show
        // Italian texts.
        EXPECT_EQ(Text(d, "L_Sel_Lang"), "Selected Language : English");
        p.Prompts.Answers = {true};
        p.Click(d, "L_L1");
        // last() is used because the list also holds the question from the first visit.
        EXPECT_EQ(p.Prompts.Questions.last(), "Do you want to change the Language from English to Deutsch?");
        EXPECT_EQ(d->windowTitle(), "Software-Optionen");
        p.Click(d, "Btn_OK");
    });
    EXPECT_EQ(State().Language_Name, "Deutsch");
    EXPECT_TRUE(p.Folder.Read("Arvento.xml").contains("<language>Deutsch</language>"));
    EXPECT_TRUE(p.Prompts.Errors.isEmpty());
}

TEST(Options_Dialog, TheUpdateBoxFollowsTheInternetBoxAndOKKeepsItsTick)
{
    Options_Program p;
    State().Opt_Enable_Internet = 1;
    State().Opt_Enable_Update = 1;
    State().Opt_Double_Click_Auto_Size = 1;
    // Reads the options just set, so it has to come after them. With both at 1 the timer runs, and
    // its first check is due after 60000 ms, one minute.
    p.Main().Apply_Update_Timer();
    QTimer* timer = Child<QTimer>(&p.Main(), "Timer_Update");
    ASSERT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 60000);

    // Cancel changes neither the options nor the timer.
    p.Options_Step([&](TFSoftOptions* d) {
        EXPECT_TRUE(Child<QCheckBox>(d, "CB_DoubleClick_Auto_Size")->isChecked());
        EXPECT_TRUE(Child<QPushButton>(d, "Btn_Check_Update")->isEnabled());
        // Two boxes are changed and then cancelled; the checks after the step show that neither
        // reached the state or the timer.
        Child<QCheckBox>(d, "CB_En_Con")->click();
        Child<QCheckBox>(d, "CB_Soft_Set_Jump_Table")->click();
        p.Click(d, "Btn_Cancel");
    });
    EXPECT_EQ(State().Opt_Enable_Internet, 1);
    EXPECT_EQ(State().Opt_Jump_Field_Tables, 0);
    EXPECT_TRUE(timer->isActive());

    p.Options_Step([&](TFSoftOptions* d) {
        auto* update = Child<QCheckBox>(d, "CB_Update");
        EXPECT_TRUE(Child<QCheckBox>(d, "CB_En_Con")->isChecked());  // the stored options again
        Child<QCheckBox>(d, "CB_En_Con")->click();
        EXPECT_FALSE(update->isEnabled());
        // Switching the connection off greys the update box but keeps its tick, so OK stores 0 for
        // the internet and still 1 for the update.
        EXPECT_TRUE(update->isChecked());
        EXPECT_FALSE(Child<QPushButton>(d, "Btn_Check_Update")->isEnabled());
        Child<QCheckBox>(d, "CB_Soft_Set_Jump_Table")->click();
        Child<QCheckBox>(d, "CB_DoubleClick_Auto_Size")->click();
        p.Click(d, "Btn_OK");
    });
    EXPECT_EQ(State().Opt_Enable_Internet, 0);
    EXPECT_EQ(State().Opt_Enable_Update, 1);
    EXPECT_EQ(State().Opt_Jump_Field_Tables, 1);
    EXPECT_EQ(State().Opt_Double_Click_Auto_Size, 0);
    // Enable_Update alone does not keep the timer going; without the internet option it has to
    // stop.
    EXPECT_FALSE(timer->isActive());
    const QByteArray saved = p.Folder.Read("Arvento.xml");
    EXPECT_TRUE(saved.contains("<enable_internet>0</enable_internet>"));
    EXPECT_TRUE(saved.contains("<enable_update>1</enable_update>"));

    // Ticked again: the update box comes back ticked and OK arms the timer.
    p.Options_Step([&](TFSoftOptions* d) {
        Child<QCheckBox>(d, "CB_En_Con")->click();
        EXPECT_TRUE(Child<QPushButton>(d, "Btn_Check_Update")->isEnabled());
        p.Click(d, "Btn_OK");
    });
    // The update option was never lost, so ticking the internet box alone is enough to start the
    // timer again.
    EXPECT_TRUE(timer->isActive());
}

TEST(Options_Dialog, ThePartnerEditionsHaveNoConnectionPage)
{
    // Both editions run the same script, each with a program of its own, since the type is fixed
    // when the program is built.
    for (int type : {2016, 3000}) {
        SCOPED_TRACE(type);
        Options_Program p(type);
        State().Opt_Enable_Internet = 1;
        State().Opt_Enable_Update = 1;
        p.Options_Step([&](TFSoftOptions* d) {
            auto* pages = Child<QTabWidget>(d, "PC_Options");
            EXPECT_EQ(pages->count(), 2);
            // The page still exists as a child of the dialog but is no tab, so its boxes can
            // neither be seen nor clicked.
            EXPECT_EQ(pages->indexOf(Child<QWidget>(d, "TS_Con_Options")), -1);
            EXPECT_EQ(pages->tabText(1), "Software Settings");
            p.Click(d, "Btn_OK");
        });
        // OK must not write the boxes of the missing page back over the stored options.
        EXPECT_EQ(State().Opt_Enable_Internet, 1);
        EXPECT_EQ(State().Opt_Enable_Update, 1);
        EXPECT_FALSE(Child<QTimer>(&p.Main(), "Timer_Update")->isActive());  // nothing to ask with
    }
    // The counter-check: another type has all three pages.
    Options_Program p(1003);
    EXPECT_EQ(Child<QTabWidget>(p.Dialog(), "PC_Options")->count(), 3);
}

TEST(Options_Dialog, CheckingByHand)
{
    Options_Program p;
    Canned_Server server(Ok("VER. 1.806"));
    State().Version_Query_URL = server.Query_URL();
    // An address on this machine that is only compared as text; the link opener below keeps it
    // from being opened.
    State().Download_Page_URL = "http://127.0.0.1:1/download.asp";
    State().Opt_Enable_Internet = 1;
    State().Opt_Enable_Update = 1;
    QStringList opened;
    // Holds a reference to the local list, so it must be cleared before the test ends, which is
    // done as soon as the link has been checked.
    Set_Link_Opener([&](const QString& a) { opened << a; });
    TFSoftOptions* d = p.Dialog();
    d->show();
    auto* link = Child<QLabel>(d, "LL_Check_Update");  // on a page not shown
    EXPECT_TRUE(link->isHidden());
    p.Click(d, "Btn_Check_Update");
    // The answer arrives through the event loop, which qWaitFor keeps running for up to 5 seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !link->isHidden(); }, 5000));
    EXPECT_EQ(link->text(), "<a href=\"http://127.0.0.1:1/download.asp#GW94211\">New Version Available. Click Here "
                            "for more Details</a>");
    // Sends the label's signal directly because the link is on a page that is not in front and
    // cannot be clicked with the mouse.
    emit link->linkActivated("http://127.0.0.1:1/download.asp#GW94211");
    EXPECT_EQ(opened, QStringList{"http://127.0.0.1:1/download.asp#GW94211"});
    Set_Link_Opener({});

    // Hidden at the next showing; the same version is no update.
    d->reject();
    server.Reply = Ok("VER. 1.805");
    d->show();
    EXPECT_TRUE(link->isHidden());
    p.Click(d, "Btn_Check_Update");
    EXPECT_TRUE(QTest::qWaitFor([&] { return !link->isHidden(); }, 5000));
    EXPECT_EQ(link->text(), "No Update Available");
    d->reject();

    // A server that never answers: the click returns at once, the window
    // goes on working and the time-out ends the query.
    Canned_Server silent({});
    State().Version_Query_URL = silent.Query_URL();
    // Short enough for a test, but longer than the 200 ms allowed for the click below, so a click
    // that waited for the time-out would be caught.
    p.Main().Version_Checker().Set_Timeout(300ms);
    d->show();
    QElapsedTimer clock;
    clock.start();
    p.Click(d, "Btn_Check_Update");
    EXPECT_LT(clock.elapsed(), 200);
    EXPECT_TRUE(link->isHidden());
    p.Click(d, "Btn_Next");  // still handled while the query runs
    EXPECT_TRUE(QTest::qWaitFor([&] { return !link->isHidden(); }, 5000));
    // A time-out is told like an answer without a newer version, not as an error.
    EXPECT_EQ(link->text(), "No Update Available");
    EXPECT_LT(clock.elapsed(), 4000);
    d->reject();
}

TEST(Options_Dialog, TheTimerChecksThenEveryTwoHours)
{
    Options_Program p(20);
    Canned_Server server(Ok("VER. 1.900"));
    State().Version_Query_URL = server.Query_URL();
    State().Download_Page_URL = "http://127.0.0.1:1/download.asp";
    State().Opt_Enable_Internet = 1;
    State().Opt_Enable_Update = 1;
    p.Main().Apply_Update_Timer();
    QTimer* timer = Child<QTimer>(&p.Main(), "Timer_Update");
    auto* link = Child<QLabel>(&p.Main(), "LL_Update");
    EXPECT_FALSE(link->isVisibleTo(&p.Main()));

    // start(1) also sets the interval to 1 ms, so the first check comes now and not after a
    // minute.
    timer->start(1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return link->isVisibleTo(&p.Main()); }, 5000));
    EXPECT_EQ(link->text(), "<a href=\"http://127.0.0.1:1/download.asp#GW94211\">New Version Available. Click Here "
                            "for more Details</a>");
    // Exactly one request shows that the 1 ms interval was given up at once. The check also guards
    // the access to Requests[0].
    ASSERT_EQ(server.Requests.size(), 1);
    // The space at the end closes the address, so nothing may follow the code in the query.
    EXPECT_TRUE(server.Requests[0].startsWith("GET /version.asp?nomesw=CFQBR001 "));
    EXPECT_TRUE(timer->isActive());
    // Two hours: 2 x 3600 x 1000 ms.
    EXPECT_EQ(timer->interval(), 7200000);

    // A later check without a newer version hides the link.
    server.Reply = Ok("VER. 1.102");
    timer->start(1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !link->isVisibleTo(&p.Main()); }, 5000));
    // One request for each time the timer fired, and the interval is back at two hours after the
    // second check as well.
    EXPECT_EQ(server.Requests.size(), 2);
    EXPECT_EQ(timer->interval(), 7200000);
}
