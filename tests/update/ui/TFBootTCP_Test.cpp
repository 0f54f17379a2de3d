#include "platform/Icmp_Echo.h"
#include "shell/Lang_Texts.h"
#include "shell/Program_State.h"
#include "support/Child.h"
#include "support/Fake_Echo_Client.h"
#include "support/Icmp_Permission.h"
#include "support/Master_Images.h"
#include "support/Scripted_Prompts.h"
#include "support/Stand_In_Updater.h"
#include "update/ui/TFBootTCP.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

using namespace std::chrono_literals;

namespace {
// Has to run before a dialog is built or any State() field is set, because it resets the state
// that both rely on.
void Start(int type)
{
    Reset_State(type);
    Load_Default_Texts();
}

void Set_Address(TFBootTCP& d, const char* a, const char* b, const char* c, const char* e)
{
    Child<QLineEdit>(&d, "E_IP1")->setText(QString::fromLatin1(a));
    Child<QLineEdit>(&d, "E_IP2")->setText(QString::fromLatin1(b));
    Child<QLineEdit>(&d, "E_IP3")->setText(QString::fromLatin1(c));
    Child<QLineEdit>(&d, "E_IP4")->setText(QString::fromLatin1(e));
}

QStringList Octets(const TFBootTCP& d)
{
    return {Child<QLineEdit>(&d, "E_IP1")->text(), Child<QLineEdit>(&d, "E_IP2")->text(),
            Child<QLineEdit>(&d, "E_IP3")->text(), Child<QLineEdit>(&d, "E_IP4")->text()};
}

// QLabel paints plain text in the WindowText role, so this is where a green or red result shows
// up.
QColor Colour(const QLabel* l) { return l->palette().color(QPalette::WindowText); }

// A ping that succeeds, then Next: the dialog is on page 2.
void Pass_Page1(TFBootTCP& d, Fake_Echo_Client& echo)
{
    // The script stays in place after this call, so later pings on the same client are answered
    // too. The octets are left alone: Next goes on with whatever address the dialog shows.
    echo.Script = [](int) { return Fake_Echo_Client::Reply(); };
    Child<QPushButton>(&d, "Btn_Ping")->click();
    Child<QPushButton>(&d, "Btn_Next")->click();
}

TEST(TFBootTCP, Show_Fills_The_Octets_From_The_Last_Address_When_It_Is_Valid)
{
    Start(0);
    Fake_Echo_Client echo;
    TFBootTCP d(nullptr, &echo);
    // The octets are 0 until show() copies the stored address into them.
    EXPECT_EQ(Octets(d), (QStringList{"0", "0", "0", "0"}));
    d.show();
    EXPECT_EQ(Octets(d), (QStringList{"192", "168", "2", "205"}));
    EXPECT_EQ(Child<QLabel>(&d, "L_IP_Address")->text(), QStringLiteral("Insert the IP Address of  GW94211"));
    d.hide();
    State().Last_IP_Address = QStringLiteral("10.0.0");
    Set_Address(d, "1", "2", "3", "4");
    d.show();
    EXPECT_EQ(Octets(d), (QStringList{"1", "2", "3", "4"}));
    d.hide();
    // Blanks around a part are dropped, but its digits are kept as written: " 10 . 010.0.7 " gives
    // 10, 010, 0 and 7, not 10, 10, 0 and 7.
    State().Last_IP_Address = QStringLiteral(" 10 . 010.0.7 ");
    d.show();
    EXPECT_EQ(Octets(d), (QStringList{"10", "010", "0", "7"}));
}

TEST(TFBootTCP, Device_Code_Follows_The_Product_Type)
{
    for (const auto& [type, code] :
         {std::pair{2016, "PX-DV-RM2-LN"}, std::pair{3000, "RVA30Z"}, std::pair{20, "QBR001"}}) {
        // Each round resets the state and builds a new dialog, so no label text is carried over
        // from the type before.
        Start(type);
        Fake_Echo_Client echo;
        TFBootTCP d(nullptr, &echo);
        d.show();
        EXPECT_EQ(Child<QLabel>(&d, "L_IP_Address")->text(),
                  QStringLiteral("Insert the IP Address of  ") + QString::fromLatin1(code));
    }
    // Type 5 has no device code, so the label shows text 58 alone.
    Start(5);
    Fake_Echo_Client echo;
    TFBootTCP d(nullptr, &echo);
    d.show();
    EXPECT_EQ(Child<QLabel>(&d, "L_IP_Address")->text(), Lang_Text(58));
}

TEST(TFBootTCP, A_Dot_Moves_To_The_Next_Octet_Except_In_The_Last)
{
    Start(0);
    Fake_Echo_Client echo;
    TFBootTCP d(nullptr, &echo);
    d.show();
    // Keyboard focus is given only inside the active window; without this, focusWidget() could be
    // null and the loop would stop at its first assertion.
    QApplication::setActiveWindow(&d);
    Set_Address(d, "", "", "", "");
    Child<QLineEdit>(&d, "E_IP1")->setFocus();
    for (QChar c : QStringLiteral("192.168.2.205.")) {
        // Asked again for each key, because a dot moves the focus. The first three dots are
        // swallowed by that move; the fourth has no next octet and stays as text, which gives
        // "205.".
        QWidget* target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
        QTest::keyClick(target, c.toLatin1());
    }
    EXPECT_EQ(Octets(d), (QStringList{"192", "168", "2", "205."}));
}

TEST(TFBootTCP, Loopback_Answers_And_Next_Keeps_The_Address)
{
    // This test sends real ICMP requests, which a system may deny to an ordinary process. It is
    // then skipped with the reason instead of failing.
    if (const auto why = Icmp_Forbidden())
        GTEST_SKIP() << *why;
    Start(0);

    Scripted_Prompts prompts;
    TFBootTCP d;  // the system's echo client
    d.show();
    Set_Address(d, "127", "0", "0", "1");
    Child<QPushButton>(&d, "Btn_Ping")->click();
    EXPECT_EQ(Child<QLabel>(&d, "LPing")->text(), Lang_Text(69));
    EXPECT_EQ(Colour(Child<QLabel>(&d, "LPing")), QColor(0, 128, 0));
    EXPECT_TRUE(d.Esegui_Ping);

    Child<QPushButton>(&d, "Btn_Next")->click();
    EXPECT_TRUE(prompts.Errors.isEmpty());
    // Next is what stores the address: the typed octets are joined with dots into 127.0.0.1.
    EXPECT_EQ(State().Last_IP_Address, QStringLiteral("127.0.0.1"));
    EXPECT_TRUE(Child<QCheckBox>(&d, "CB_Firmware")->isVisible());
    EXPECT_TRUE(Child<QPushButton>(&d, "Btn_Update")->isVisible());
    EXPECT_TRUE(Child<QPushButton>(&d, "Btn_Cancel")->isVisible());
    EXPECT_FALSE(Child<QLineEdit>(&d, "E_IP1")->isVisible());
}

TEST(TFBootTCP, Page_Two_Goes_Back_Or_Out_And_Greys_What_Has_Nothing_To_Read)
{
    Start(0);
    Scripted_Prompts prompts;
    Fake_Echo_Client echo;
    TFBootTCP d(nullptr, &echo);
    d.show();
    Pass_Page1(d, echo);
    auto* firmware = Child<QCheckBox>(&d, "CB_Firmware");
    auto* read_firmware = Child<QCheckBox>(&d, "CB_Read_Firm");
    auto* read_conf = Child<QCheckBox>(&d, "CB_Read_Conf");
    ASSERT_TRUE(firmware->isVisible());
    EXPECT_TRUE(read_firmware->isEnabled());
    // The box starts checked, so this click clears it. With the firmware step off there is nothing
    // to read back, and its read box goes grey; the configuration pair is independent and stays
    // enabled.
    firmware->click();
    EXPECT_FALSE(read_firmware->isEnabled());
    EXPECT_TRUE(read_conf->isEnabled());
    Child<QCheckBox>(&d, "CB_Conf")->click();
    EXPECT_FALSE(read_conf->isEnabled());
    firmware->click();
    EXPECT_TRUE(read_firmware->isEnabled());

    // The buttons of page 2 lie side by side, none over another.
    const QList<QPushButton*> shown = {Child<QPushButton>(&d, "Btn_Back"), Child<QPushButton>(&d, "Btn_Update"),
                                       Child<QPushButton>(&d, "Btn_Cancel")};
    for (int i = 0; i < shown.size(); ++i) {
        EXPECT_TRUE(shown[i]->isVisible()) << i;
        if (i > 0) {
            // QRect::right() is the last pixel inside the button, so a strict "less than" allows
            // buttons that touch but none that share a pixel. The first button has no left
            // neighbour to compare with.
            EXPECT_LT(shown[i - 1]->geometry().right(), shown[i]->geometry().left()) << i;
        }
    }

    Child<QPushButton>(&d, "Btn_Back")->click();
    EXPECT_TRUE(Child<QLineEdit>(&d, "E_IP1")->isVisible());
    EXPECT_TRUE(Child<QPushButton>(&d, "Btn_Next")->isVisible());
    EXPECT_FALSE(Child<QPushButton>(&d, "Btn_Back")->isVisible());
    EXPECT_FALSE(firmware->isVisible());
    EXPECT_TRUE(d.isVisible());

    // Back does not discard the ping result, so Next passes without a new ping, unlike after
    // hide() and show().
    Child<QPushButton>(&d, "Btn_Next")->click();  // the found device still stands
    ASSERT_TRUE(firmware->isVisible());
    Child<QPushButton>(&d, "Btn_Cancel")->click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), QDialog::Rejected);
    EXPECT_TRUE(prompts.Errors.isEmpty());
}

TEST(TFBootTCP, Silent_Device_Is_Not_Found_After_Ten_Seconds_And_Next_Refuses)
{
    Start(0);
    Scripted_Prompts prompts;
    Fake_Echo_Client echo;
    TFBootTCP d(nullptr, &echo);
    d.show();
    // Time is read from the echo client's own clock. No script is set, so no request is answered,
    // and the run must end more than 10,000 ms but at most 10,400 ms after its start.
    const int64_t start = echo.Clock_Ms;
    Child<QPushButton>(&d, "Btn_Ping")->click();
    EXPECT_GT(echo.Clock_Ms - start, 10'000);
    EXPECT_LE(echo.Clock_Ms - start, 10'400);
    EXPECT_EQ(echo.Hosts.front(), QStringLiteral("192.168.2.205"));
    EXPECT_EQ(Child<QLabel>(&d, "LPing")->text(), Lang_Text(70));
    EXPECT_EQ(Colour(Child<QLabel>(&d, "LPing")), QColor(255, 0, 0));

    Child<QPushButton>(&d, "Btn_Next")->click();
    EXPECT_EQ(prompts.Errors, QStringList{Lang_Text(72)});
    EXPECT_TRUE(Child<QLineEdit>(&d, "E_IP1")->isVisible());
    EXPECT_FALSE(Child<QPushButton>(&d, "Btn_Update")->isVisible());
    EXPECT_EQ(State().Last_IP_Address, QStringLiteral("192.168.2.205"));
}

TEST(TFBootTCP, Host_That_Names_No_Address_Shows_The_Error_Text)
{
    Start(0);
    TFBootTCP d;  // the system's client refuses the text before sending anything
    d.show();
    // An octet ends at 255, so 300 makes the text no IPv4 address. The label then shows text 71,
    // not the text 70 of a device that stays silent.
    Set_Address(d, "192", "168", "2", "300");
    Child<QPushButton>(&d, "Btn_Ping")->click();
    EXPECT_EQ(Child<QLabel>(&d, "LPing")->text(), Lang_Text(71));
    EXPECT_EQ(Colour(Child<QLabel>(&d, "LPing")), QColor(255, 0, 0));
    EXPECT_FALSE(d.Esegui_Ping);
}

TEST(TFBootTCP, Showing_Again_Needs_A_New_Ping_And_Keeps_The_Step_Choice)
{
    Start(0);
    Scripted_Prompts prompts;
    Fake_Echo_Client echo;
    TFBootTCP d(nullptr, &echo);
    d.show();
    Pass_Page1(d, echo);
    Child<QCheckBox>(&d, "CB_Read_Firm")->setChecked(false);
    // Showing again returns to page 1 and clears the ping result, but leaves the step boxes as the
    // user set them.
    d.hide();
    d.show();
    EXPECT_TRUE(Child<QLineEdit>(&d, "E_IP1")->isVisible());
    EXPECT_TRUE(Child<QLabel>(&d, "LPing")->text().isEmpty());
    Child<QPushButton>(&d, "Btn_Next")->click();
    EXPECT_EQ(prompts.Errors, QStringList{Lang_Text(72)});
    EXPECT_FALSE(Child<QCheckBox>(&d, "CB_Read_Firm")->isChecked());
}

// The dialog over 127.0.0.1, which answers every request.
struct Answering_Loopback : ::testing::Test {
    Scripted_Prompts Prompts;
    Fake_Echo_Client Echo;
    // Declared after Echo because members are destroyed in reverse order: the dialog, which was
    // given a pointer to Echo, goes first.
    std::unique_ptr<TFBootTCP> D;
    QString Before;  // Last_IP_Address before anything was typed

    void SetUp() override
    {
        Start(0);
        Echo.Script = [](int) { return Fake_Echo_Client::Reply(); };
        D = std::make_unique<TFBootTCP>(nullptr, &Echo);
        D->show();
        Set_Address(*D, "127", "0", "0", "1");
        Before = State().Last_IP_Address;
    }
    void Type_9_Into_The_Last_Octet()
    {
        Child<QLineEdit>(D.get(), "E_IP4")->selectAll();
        QTest::keyClicks(Child<QLineEdit>(D.get(), "E_IP4"), "9");
    }
    // Next refuses and keeps the stored address; after a new ping it takes the typed one.
    void Next_Needs_A_New_Ping()
    {
        Child<QPushButton>(D.get(), "Btn_Next")->click();
        // Compares the whole list, so it also proves that no error came before this one. The list
        // is not cleared, so this helper can be called only once in a test.
        EXPECT_EQ(Prompts.Errors, QStringList{Lang_Text(72)});
        EXPECT_EQ(State().Last_IP_Address, Before);
        EXPECT_TRUE(Child<QLineEdit>(D.get(), "E_IP1")->isVisible());

        Child<QPushButton>(D.get(), "Btn_Ping")->click();  // the new address answers: Next goes on with it
        Child<QPushButton>(D.get(), "Btn_Next")->click();
        EXPECT_EQ(State().Last_IP_Address, "127.0.0.9");
    }
};

TEST_F(Answering_Loopback, An_Address_Typed_After_The_Ping_Needs_A_New_Ping)
{
    Child<QPushButton>(D.get(), "Btn_Ping")->click();
    ASSERT_TRUE(D->Esegui_Ping);
    Type_9_Into_The_Last_Octet();
    // The edit alone withdraws the result, flag and label together, before Next is clicked.
    EXPECT_FALSE(D->Esegui_Ping);
    EXPECT_TRUE(Child<QLabel>(D.get(), "LPing")->text().isEmpty());
    Next_Needs_A_New_Ping();
}

TEST_F(Answering_Loopback, An_Address_Typed_While_The_Ping_Runs_Needs_A_New_Ping)
{
    // The keys arrive while the run keeps the window alive between requests.
    int typed_after_request = -1;
    // Has to be queued before the click, which does not return until the ping run is over. The
    // timer fires when the run first lets events through.
    QTimer::singleShot(0, D.get(), [&] {
        typed_after_request = Echo.Requests;
        Type_9_Into_The_Last_Octet();
    });
    Child<QPushButton>(D.get(), "Btn_Ping")->click();
    // A value of -1 would mean that the keys never arrived during the run, and the checks below
    // would prove nothing. With 1 they came after the first request and before the second.
    ASSERT_EQ(typed_after_request, 1);
    EXPECT_EQ(Echo.Hosts, (QStringList{"127.0.0.1", "127.0.0.1"}));
    EXPECT_EQ(Child<QLineEdit>(D.get(), "E_IP4")->text(), "9");
    EXPECT_FALSE(D->Esegui_Ping);
    EXPECT_TRUE(Child<QLabel>(D.get(), "LPing")->text().isEmpty());
    Next_Needs_A_New_Ping();
}

struct Execute_Fixture : ::testing::Test {
    Temp_Folder App, Records;
    Scripted_Prompts Prompts;
    Fake_Echo_Client Echo;

    void Set_Up_State(int type)
    {
        Start(type);
        // The folders follow Start, which resets the state and would otherwise undo them.
        State().App_Dir = App.Path();
        State().Master_Dir = App.Path(QStringLiteral("MASTER"));
        Write_Master_Images(State().Master_Dir);
        State().Project_Dir = App.Path(QStringLiteral("PROJECTS/Plant1"));
        // Only the path is stored; this set-up writes no such file.
        State().Set_File(Project_File::ParGen, State().Project_Dir + QStringLiteral("/ParGen.xml"));
    }
};

TEST_F(Execute_Fixture, Execute_Writes_The_File_And_Waits_For_The_Updater_In_The_Program_Folder)
{
    Set_Up_State(11);
    const Stand_In_Updater updater(App, Records, QStringLiteral("Ethernet_Update.exe"), 1);
    TFBootTCP d(nullptr, &Echo);
    d.BACnetType = 1;
    d.show();
    Pass_Page1(d, Echo);
    QElapsedTimer clock;
    clock.start();
    Child<QPushButton>(&d, "Btn_Update")->click();
    EXPECT_GE(clock.elapsed(), 900);
    EXPECT_TRUE(Prompts.Errors.isEmpty()) << Prompts.Errors.join('\n').toStdString();
    ASSERT_TRUE(updater.Ran());
    // This updater gets nothing on its command line; the address, the protection code and the file
    // paths reach it through the parameter file.
    EXPECT_TRUE(updater.Arguments().isEmpty());
    EXPECT_EQ(updater.Working_Dir(), QDir(App.Path()).canonicalPath());
    const QByteArray file = updater.Parameter_File();
    EXPECT_TRUE(file.contains("<IP_Address_Dev>192.168.2.205</IP_Address_Dev>"));
    EXPECT_TRUE(file.contains("<Protection>0x221</Protection>"));  // the MS/TP code
    EXPECT_TRUE(file.contains(State().Project_Dir.toUtf8() + "/bin/bank1.bin"));
    EXPECT_TRUE(Child<QPushButton>(&d, "Btn_Update")->isVisible());  // the dialog stays on page 2
}

TEST_F(Execute_Fixture, TCP_Updater_Gets_Its_Command_Line)
{
    Set_Up_State(18);
    const Stand_In_Updater updater(App, Records, QStringLiteral("TCP_94210_Update.exe"));
    TFBootTCP d(nullptr, &Echo);
    d.BACnetType = 1;
    d.show();
    Pass_Page1(d, Echo);
    Child<QCheckBox>(&d, "CB_Read_Conf")->setChecked(false);
    Child<QPushButton>(&d, "Btn_Update")->click();
    // The cleared box puts NO where PR would stand, so the arguments after it keep their places.
    EXPECT_EQ(updater.Arguments(),
              (QStringList{"192.168.2.205", "2007", "FW", "FR", "PW", "NO", State().Master_Dir + "/sim94210.sim",
                           State().Project_Dir + "/bin/bank1.bin", "1"}));
}

TEST_F(Execute_Fixture, Updater_Past_Its_Time_Is_Reported_And_A_Second_Execute_Is_Refused)
{
    Set_Up_State(0);
    const Stand_In_Updater updater(App, Records, QStringLiteral("Ethernet_Update.exe"), 2);
    TFBootTCP d(nullptr, &Echo);
    d.Wait_Limit = 800ms;
    d.show();
    Pass_Page1(d, Echo);
    // While the first run waits, the window still takes clicks.
    QTimer::singleShot(200ms, &d, [&] { Child<QPushButton>(&d, "Btn_Update")->click(); });
    Child<QPushButton>(&d, "Btn_Update")->click();
    // The errors come in order of time. The click at 200 ms is refused at once because the first
    // run is still going; the first run reports its own timeout at about 800 ms. Hence the refusal
    // is entry 0 and the timeout entry 1.
    ASSERT_EQ(Prompts.Errors.size(), 2) << Prompts.Errors.join('\n').toStdString();
    EXPECT_TRUE(Prompts.Errors[0].contains(QStringLiteral("still running")));
    EXPECT_TRUE(Prompts.Errors[1].contains(QStringLiteral("Ethernet_Update.exe")));
    EXPECT_TRUE(Prompts.Errors[1].contains(QStringLiteral("after")));
    // Giving up the wait does not end the updater. The test stays until the program can be started
    // again, for at most five seconds, so that the temporary folders are not removed under a
    // running process.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !Start_Refusal(updater.Program); }, 5000));
}

TEST_F(Execute_Fixture, Missing_Updater_And_Unused_Type)
{
    Set_Up_State(0);
    TFBootTCP d(nullptr, &Echo);
    d.show();
    Pass_Page1(d, Echo);
    Child<QPushButton>(&d, "Btn_Update")->click();
    ASSERT_EQ(Prompts.Errors.size(), 1);
    EXPECT_TRUE(Prompts.Errors[0].contains(App.Path(QStringLiteral("Ethernet_Update.exe"))));

    Set_Up_State(5);
    Prompts.Errors.clear();
    // Clears away a parameter file the first dialog may have left, so that the check at the end
    // speaks only for type 5. For that type Update does nothing: no error, no file, no program.
    QFile::remove(App.Path(QStringLiteral("Ethernet_Update.xml")));
    TFBootTCP unused(nullptr, &Echo);
    unused.show();
    Pass_Page1(unused, Echo);
    Child<QPushButton>(&unused, "Btn_Update")->click();
    EXPECT_TRUE(Prompts.Errors.isEmpty());
    EXPECT_FALSE(QFile::exists(App.Path(QStringLiteral("Ethernet_Update.xml"))));
}
TEST_F(Execute_Fixture, Execute_Names_A_Missing_Firmware_Image_And_Starts_No_Updater)
{
    Set_Up_State(0);
    const QString image = State().Master_Dir + QStringLiteral("/sim94211.sim");
    // Asserted because the image must have been there: if the name were wrong, nothing would be
    // missing and the test would lose its point.
    ASSERT_TRUE(QFile::remove(image));
    const Stand_In_Updater updater(App, Records, QStringLiteral("Ethernet_Update.exe"));
    TFBootTCP d(nullptr, &Echo);
    d.show();
    Pass_Page1(d, Echo);
    // The image is needed only for the firmware step, so the test depends on this box being
    // checked by default.
    ASSERT_TRUE(Child<QCheckBox>(&d, "CB_Firmware")->isChecked());
    Child<QPushButton>(&d, "Btn_Update")->click();
    ASSERT_EQ(Prompts.Errors.size(), 1);
    EXPECT_TRUE(Prompts.Errors[0].contains(image)) << Prompts.Errors[0].toStdString();
    // The updater is present and could run, so this shows that the missing image is noticed before
    // the start.
    EXPECT_FALSE(updater.Ran());
}
}  // namespace
