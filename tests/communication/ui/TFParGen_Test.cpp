/*
 * Drives the communication dialog with clicks, keys and list choices and checks what it shows,
 * asks and writes. A Fixture sets the shared program state for one product type before it makes
 * the dialog; showing the dialog then loads the parameter file or the defaults, and OK or Cancel
 * ends the round. Prompts are scripted, so a test sets the answers before a click and reads the
 * recorded texts after it. Many checks name exact pixel positions, which have to change together
 * with the layout.
 */
#include "communication/ParGen_Keys.h"
#include "communication/ui/TFParGen.h"
#include "shell/Editions.h"
#include "shell/Lang_Texts.h"
#include "shell/Language_File.h"
#include "shell/Product_Types.h"
#include "shell/Program_State.h"
#include "support/Child.h"
#include "support/Done.h"
#include "support/Partial_Read.h"
#include "support/Screenshot.h"
#include "support/Scripted_Prompts.h"
#include "support/Temp_Folder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// One product type with a project folder; the dialog made as the program makes it.
struct Fixture {
    // The order matters: the state and the texts are set before the dialog is made, and a language
    // file is read over the default texts. EXPECT is used because ASSERT macros cannot stand in a
    // constructor. The project paths point into the temporary folder, so OK writes there; the
    // template folder is only named, not created.
    explicit Fixture(int pt, const QString& language_file = {})
    {
        Reset_State(pt);
        Load_Default_Texts();
        if (!language_file.isEmpty()) {
            EXPECT_TRUE(Done(Read_Lang_File(language_file)));
        }
        State().Project_Dir = Folder.Path();
        State().Set_File(Project_File::ParGen, Folder.Path("ParGen.xml"));
        State().Set_File(Project_File::M_Bus_Custom_BR, Folder.Path("M_Bus_Custom_BR.xml"));
        State().Template_Dir = Folder.Path("TEMPLATE");
        Dialog = std::make_unique<TFParGen>();
    }
    // This and the next two lookups return null if the control is of another kind, and the tests
    // use the result at once, so name and type must agree with the dialog's.
    QLineEdit* Edit(const char* name) const { return qobject_cast<QLineEdit*>(Dialog->Control(name)); }
    QComboBox* Combo(const char* name) const { return qobject_cast<QComboBox*>(Dialog->Control(name)); }
    QCheckBox* Check(const char* name) const { return qobject_cast<QCheckBox*>(Dialog->Control(name)); }
    // Gives entries such as GB_BACnet@134, a name with its top edge, in the order of Comm_Boxes()
    // and not from top to bottom: GB_BACnet@134 comes before GB_BACnet_Type@70. A widget in a
    // hidden dialog is not visible, so the list is empty until Show() has run.
    QStringList Shown_Boxes() const
    {
        QStringList names;
        for (const Box_Def& b : Comm_Boxes())
            if (Dialog->Box(b.Id)->isVisible())
                names << b.Name + "@" + QString::number(Dialog->Box(b.Id)->y());
        return names;
    }
    void Show()
    {
        Dialog->show();
        // Handles the events that show() leaves waiting, so that sizes and positions are settled
        // before a test measures them.
        QApplication::processEvents();
    }
    // Picks an entry of a drop-down list as a user would.
    void Choose(const char* name, int index) const
    {
        // setCurrentIndex alone does not send activated, which Qt keeps for choices by the user,
        // so the signal is sent by hand.
        Combo(name)->setCurrentIndex(index);
        emit Combo(name)->activated(index);
    }
    // Types into whichever edit has the focus, key by key, as a user would.
    static void Type(const QString& keys)
    {
        // The focus is looked up anew for each key, because a dot in the text may have moved it to
        // the next edit.
        for (QChar c : keys)
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    }

    // Members are destroyed in reverse order: the dialog goes first, while the prompts and the
    // folder still exist.
    Temp_Folder Folder;
    Scripted_Prompts Prompts;
    std::unique_ptr<TFParGen> Dialog;
};

// What a label or check box of a box needs beyond the place it was given, and
// where it overlaps another control of the box: empty when all is shown whole.
QStringList Clipped_Or_Overlapping(const QGroupBox* box)
{
    QStringList faults;
    QList<QWidget*> shown;
    // Direct children share one coordinate system, which the comparison of their geometries below
    // relies on. Hidden widgets are left out, so the dialog must be shown first. Tool buttons are
    // not judged.
    for (QWidget* w : box->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w->isVisible() && !qobject_cast<QToolButton*>(w))
            shown << w;
    for (QWidget* w : shown) {
        QString text;
        QRect room;
        int flags = 0;
        if (auto* l = qobject_cast<QLabel*>(w)) {
            text = l->text();
            room = l->contentsRect();
            flags = l->wordWrap() ? Qt::TextWordWrap : 0;
        } else if (auto* c = qobject_cast<QCheckBox*>(w)) {
            text = c->text();
            QStyleOptionButton o;
            o.initFrom(c);
            // The text has only the part of the check box beside its indicator, so the style is
            // asked for that part.
            room = c->style()->subElementRect(QStyle::SE_CheckBoxContents, &o, c);
        } else {
            continue;
        }
        // The text is measured at the width it has, with 1000 as ample height: a wrapping label
        // that lacks room then needs more height, a single line more width.
        const QSize needed = w->fontMetrics().boundingRect(QRect(0, 0, room.width(), 1000), flags, text).size();
        if (needed.width() > room.width() || needed.height() > room.height())
            faults << QStringLiteral("%1 \"%2\" needs %3x%4 in %5x%6")
                          .arg(w->objectName(), text)
                          .arg(needed.width())
                          .arg(needed.height())
                          .arg(room.width())
                          .arg(room.height());
    }
    // Each pair is compared once. intersects needs a shared pixel, so controls that merely touch,
    // such as columns 0 to 9 and 10 to 19, are no fault.
    for (int i = 0; i < shown.size(); ++i)
        for (int j = i + 1; j < shown.size(); ++j)
            if (shown[i]->geometry().intersects(shown[j]->geometry()))
                faults << shown[i]->objectName() + QStringLiteral(" overlaps ") + shown[j]->objectName();
    return faults;
}

}  // namespace

TEST(TFParGen, NewProjectShowsTheDefaultsAndOkWritesThem)
{
    Fixture f(0);
    // A fixed screen area makes the layout independent of the screen the test runs on.
    f.Dialog->Set_Screen_Area(QRect(0, 0, 1280, 1024));
    f.Show();
    EXPECT_EQ(f.Dialog->windowTitle(), "Set Communication");
    EXPECT_EQ(f.Edit("E_IP4")->text(), "5");
    EXPECT_EQ(f.Combo("CB_Baud_Modbus_Master")->currentText(), "115200");
    EXPECT_EQ(f.Combo("CB_StopBits_Modbus_Master")->currentText(), "1 Stop Bits");
    EXPECT_EQ(f.Shown_Boxes(), (QStringList{"GB_BACnet@134", "GB_BACnet_Type@70", "GB_Modbus_Master@553"}));
    EXPECT_EQ(Child<QPushButton>(f.Dialog.get(), "Btn_OK")->geometry(), QRect(74, 861, 112, 28));
    EXPECT_EQ(Child<QPushButton>(f.Dialog.get(), "Btn_Cancel")->geometry(), QRect(192, 861, 112, 28));
    EXPECT_FALSE(f.Dialog->Is_Change);
    // Taller than the screen, the column scrolls and the dialog fits.
    const int room = 768;
    f.Dialog->Set_Screen_Area(QRect(0, 0, 1280, room));
    // With room at 768 this reads 902 > 728 and both checks run; from 942 upwards they would be
    // skipped.
    if (902 > room - 40) {
        EXPECT_LE(f.Dialog->height(), room);
        EXPECT_GT(f.Dialog->findChild<QScrollArea*>()->verticalScrollBar()->maximum(), 0);
    }

    QTest::mouseClick(Child<QPushButton>(f.Dialog.get(), "Btn_OK"), Qt::LeftButton);
    EXPECT_FALSE(f.Dialog->isVisible());
    EXPECT_EQ(f.Dialog->result(), QDialog::Accepted);
    Comm_Params back = Default_Params();
    // The file holds the same values the golden file of type 0 holds.
    QFile written(State().File(Project_File::ParGen)),
        golden(QDir::cleanPath(ARVENTO_FIXTURE_DIR "/../../fixtures/golden/ParGen_0.xml"));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    // Whitespace is taken out on both sides, so indentation and line breaks do not count, but the
    // order of the keys does.
    EXPECT_EQ(written.readAll().simplified().replace(" ", ""), golden.readAll().simplified().replace(" ", ""));
}

TEST(TFParGen, CancelAsksOnlyAfterAChange)
{
    Fixture f(0);
    f.Show();
    QTest::mouseClick(Child<QPushButton>(f.Dialog.get(), "Btn_Cancel"), Qt::LeftButton);
    EXPECT_FALSE(f.Dialog->isVisible());
    EXPECT_TRUE(f.Prompts.Questions.isEmpty());

    f.Show();
    QTest::keyClick(f.Edit("E_PORT"), Qt::Key_1);
    EXPECT_TRUE(f.Dialog->Is_Change);
    QTest::mouseClick(Child<QPushButton>(f.Dialog.get(), "Btn_Cancel"), Qt::LeftButton);  // answered No
    EXPECT_EQ(f.Prompts.Questions, QStringList{Lang_Text(267)});
    EXPECT_TRUE(f.Dialog->isVisible());
    EXPECT_EQ(f.Edit("E_PORT")->text(), "478081");
    // The answer has to be set before the click, because the question comes up while the click is
    // being handled.
    f.Prompts.Answers = {true};
    QTest::mouseClick(Child<QPushButton>(f.Dialog.get(), "Btn_Cancel"), Qt::LeftButton);
    EXPECT_FALSE(f.Dialog->isVisible());
    EXPECT_FALSE(QFile::exists(State().File(Project_File::ParGen)));
}

TEST(TFParGen, FailedCheckKeepsTheDialogOpenAndWritesNothing)
{
    Fixture f(18);
    f.Show();
    // The value 23 is refused for product type 18. The check comes before the write, so a refusal
    // leaves no file behind.
    f.Edit("E_DMX_Num_Channel")->setText("23");
    QTest::mouseClick(Child<QPushButton>(f.Dialog.get(), "Btn_OK"), Qt::LeftButton);
    EXPECT_EQ(f.Prompts.Errors, QStringList{Lang_Text(1061)});
    EXPECT_TRUE(f.Dialog->isVisible());
    EXPECT_FALSE(QFile::exists(State().File(Project_File::ParGen)));
}

TEST(TFParGen, ALongDeviceNameIsSavedWholeAndNoticed)
{
    Fixture f(1001);
    f.Show();
    const QString name = QStringLiteral("boilerroomnorth20");  // 17 characters
    f.Edit("E_BACnet_Name_Station")->setText(name);
    QTest::mouseClick(Child<QPushButton>(f.Dialog.get(), "Btn_OK"), Qt::LeftButton);
    EXPECT_FALSE(f.Dialog->isVisible());
    // The notice does not stop OK: the dialog has closed, and the file below holds all 17
    // characters. ASSERT guards the access to the first entry.
    ASSERT_EQ(f.Prompts.Informations.size(), 1);
    EXPECT_TRUE(f.Prompts.Informations[0].contains(name)) << f.Prompts.Informations[0].toStdString();
    QFile written(State().File(Project_File::ParGen));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.readAll().contains("<BACnet_NAME_STA>boilerroomnorth20</BACnet_NAME_STA>"));
}

TEST(TFParGen, DotKeyMovesThroughTheActiveAddressChains)
{
    Fixture f(3);
    f.Show();
    f.Dialog->activateWindow();
    // Keys go to the application's focus widget, which exists only while one of its windows is
    // active, so the test cannot go on before that.
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.Dialog.get()));
    f.Edit("E_IP1")->setFocus();
    f.Edit("E_IP1")->selectAll();
    // The selection makes the first digit replace the old text. The edits that the dots lead to
    // must then hold just 1, 2 and 3, so their old content has to be replaced as well.
    Fixture::Type("10.1.2.3");
    EXPECT_EQ(f.Edit("E_IP1")->text(), "10");
    EXPECT_EQ(f.Edit("E_IP2")->text(), "1");
    EXPECT_EQ(f.Edit("E_IP3")->text(), "2");
    EXPECT_EQ(f.Edit("E_IP4")->text(), "3");
    // The last edit of a chain swallows the dot and keeps the focus.
    f.Edit("E_GAT4")->setFocus();
    Fixture::Type(".");
    EXPECT_EQ(f.Edit("E_GAT4")->text(), "1");
    EXPECT_TRUE(f.Edit("E_GAT4")->hasFocus());
    // The mask moves on to the gateway, ticked or not.
    f.Edit("E_Modbus_TCP_Master_SM4")->setFocus();
    Fixture::Type(".");
    EXPECT_TRUE(f.Edit("E_Modbus_TCP_Master_GAT1")->hasFocus());
    // The BACnet chain of every model runs from the mask on to the gateway.
    Fixture other(0);
    // This second Fixture has reset the shared program state to type 0 and to its own folder, so f
    // is not used from here on.
    other.Show();
    other.Dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(other.Dialog.get()));
    other.Edit("E_SM4")->setFocus();
    Fixture::Type(".");
    EXPECT_TRUE(other.Edit("E_GAT1")->hasFocus());
}

TEST(TFParGen, SecondEthernetEditsOnlySwallowTheDot)
{
    Fixture f(1);
    f.Show();
    f.Dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.Dialog.get()));
    f.Combo("CB_BACnet_Type")->setCurrentIndex(2);
    // setCurrentIndex does not send activated, so the layout is asked for by hand. The
    // second-Ethernet box has to be visible first, as a hidden edit cannot take the focus.
    f.Dialog->RePosition_Objects();
    f.Edit("E_Eth2_IP1")->setFocus();
    Fixture::Type(".");
    EXPECT_EQ(f.Edit("E_Eth2_IP1")->text(), "192");
    EXPECT_TRUE(f.Edit("E_Eth2_IP1")->hasFocus());
}

TEST(TFParGen, ShowingResetsEveryControlThenLoadsAndLaysOutTheLoadedChoices)
{
    Fixture f(1);
    // What a previous project left in the five controls a file-less showing used to keep.
    f.Edit("E_BACnet_Ser_Network")->setText("7");
    f.Check("CB_MBus_Fix_CField")->setChecked(true);
    f.Combo("CB_MBus_Fix_CField_Val")->setCurrentIndex(1);
    f.Edit("E_Eth2_IP1")->setText("10");
    f.Edit("E_KNX_Delay_Packets")->setText("5");
    f.Show();
    EXPECT_EQ(f.Edit("E_BACnet_Ser_Network")->text(), "1");
    EXPECT_FALSE(f.Check("CB_MBus_Fix_CField")->isChecked());
    EXPECT_EQ(f.Combo("CB_MBus_Fix_CField_Val")->currentIndex(), 0);
    EXPECT_EQ(f.Edit("E_Eth2_IP1")->text(), "192");
    EXPECT_EQ(f.Edit("E_KNX_Delay_Packets")->text(), "100");
    f.Dialog->hide();

    // A file on the new board: the serial, M-Bus and second Ethernet boxes.
    f.Folder.Write("ParGen.xml", "<Par_Gen><BACnet_Type>2</BACnet_Type><Eth2_IP4>44</Eth2_IP4></Par_Gen>");
    f.Show();
    EXPECT_EQ(f.Shown_Boxes(),
              (QStringList{"GB_BACnet_Serial@134", "GB_BACnet_Type@70", "GB_MBus@490", "GB_Eth2@775"}));
    EXPECT_EQ(f.Edit("E_Eth2_IP4")->text(), "44");
    EXPECT_EQ(f.Combo("CB_BACnet_Type")->currentText(), "BACnet MS/TP (NEW R3M8)");
    // Loading sets many controls, yet the mark for a change must be clear afterwards, or Cancel
    // would ask without cause.
    EXPECT_FALSE(f.Dialog->Is_Change);
}

TEST(TFParGen, LoadedSecurityLevelShowsItsRows)
{
    Fixture f(17);
    f.Folder.Write(
        "ParGen.xml",
        "<Par_Gen><SNMP_VERSION3>1</SNMP_VERSION3><SNMP_VER3_SECURITY_LEVEL>Auth NoPriv</SNMP_VER3_SECURITY_LEVEL>"
        "<SNMP_VER3_AUTHORITY>pass1</SNMP_VER3_AUTHORITY></Par_Gen>");
    f.Show();
    // The height follows the version 3 box and the chosen level: 318 with the authority rows, 386
    // at level 2, which is 68 more, and 179 once version 3 is unticked.
    EXPECT_EQ(f.Dialog->Box(Comm_Box::SNMP)->height(), 318);
    EXPECT_TRUE(f.Edit("E_PROFI_SNMP_Auth_Pass")->isVisible());
    EXPECT_FALSE(f.Edit("E_PROFI_SNMP_Priv_Pass")->isVisible());
    EXPECT_EQ(f.Edit("E_PROFI_SNMP_Auth_Pass")->echoMode(), QLineEdit::Password);
    EXPECT_EQ(f.Edit("E_PROFI_SNMP_Auth_Pass")->text(), "pass1");
    // Choosing another level lays the box out at once.
    f.Combo("CB_PROFI_SNMP_Secure_Lev")->setCurrentIndex(2);
    emit f.Combo("CB_PROFI_SNMP_Secure_Lev")->activated(2);
    EXPECT_EQ(f.Dialog->Box(Comm_Box::SNMP)->height(), 386);
    QTest::mouseClick(f.Check("CB_PROFI_SNMP_Ver3"), Qt::LeftButton);
    EXPECT_EQ(f.Dialog->Box(Comm_Box::SNMP)->height(), 179);
}

TEST(TFParGen, DamagedFileIsNamedAndReplacedOnlyOnOk)
{
    Fixture f(0);
    f.Folder.Write("ParGen.xml", "<Par_Gen><BACnet_PORT>47809");
    f.Show();
    ASSERT_EQ(f.Prompts.Errors.size(), 1);
    EXPECT_TRUE(f.Prompts.Errors[0].contains(State().File(Project_File::ParGen)));
    // The port 47809 stands in the file before the point where it breaks off, but nothing of a
    // damaged file is used, so the default is shown.
    EXPECT_EQ(f.Edit("E_PORT")->text(), "47808");
    EXPECT_TRUE(f.Dialog->isVisible());
    EXPECT_EQ(f.Folder.Read("ParGen.xml"), "<Par_Gen><BACnet_PORT>47809");
    // Replacing the damaged file is asked first, as the table dialogs ask.
    f.Prompts.Answers = {true};
    QTest::mouseClick(Child<QPushButton>(f.Dialog.get(), "Btn_OK"), Qt::LeftButton);
    ASSERT_EQ(f.Prompts.Questions.size(), 1);
    EXPECT_TRUE(Asks_Over_Partial_Read(f.Prompts.Questions[0], "The file " + State().File(Project_File::ParGen)));
    EXPECT_TRUE(f.Folder.Read("ParGen.xml").contains("<BACnet_PORT>47808</BACnet_PORT>"));
}

// The question before a damaged file is replaced gives the reader's error,
// naming the file and where the reading stopped; No keeps the file.
TEST(TFParGen, DamagedFileOnOkAsksWithTheReadersError)
{
    Fixture f(0);
    f.Folder.Write("ParGen.xml", "<Par_Gen><BACnet_PORT>47809");
    f.Show();
    ASSERT_EQ(f.Prompts.Errors.size(), 1);
    // Kept from the showing: the question on OK must repeat this very message, so the dialog has
    // to hold on to it until then.
    const QString read_error = f.Prompts.Errors[0];
    EXPECT_TRUE(read_error.contains(State().File(Project_File::ParGen) + ", line 1"))
        << read_error.toStdString();
    f.Prompts.Answers = {false};
    QTest::mouseClick(Child<QPushButton>(f.Dialog.get(), "Btn_OK"), Qt::LeftButton);
    ASSERT_EQ(f.Prompts.Questions.size(), 1);
    EXPECT_TRUE(f.Prompts.Questions[0].contains(read_error)) << f.Prompts.Questions[0].toStdString();
    EXPECT_EQ(f.Folder.Read("ParGen.xml"), "<Par_Gen><BACnet_PORT>47809");
    EXPECT_EQ(f.Prompts.Errors.size(), 1);
}

TEST(TFParGen, AutoCalculationDisablesAndReenablesTheOutputBytes)
{
    Fixture f(1002);
    f.Show();
    // The station name is kept in lower case and to 15 characters as it is typed.
    f.Edit("E_PROFINET_Name")->clear();
    // The 20 typed characters are cut to 15: seven letters, a hyphen, four letters, a hyphen and
    // the first two digits.
    QTest::keyClicks(f.Edit("E_PROFINET_Name"), "Station-NAME-1234567");
    EXPECT_EQ(f.Edit("E_PROFINET_Name")->text(), "station-name-12");
    EXPECT_TRUE(f.Check("CB_PROFINET_Auto_Calc_Bytes")->isVisible());
    EXPECT_FALSE(f.Edit("E_B_IN_PROFINET")->isVisible());
    QTest::mouseClick(f.Check("CB_PROFINET_Auto_Calc_Bytes"), Qt::LeftButton);
    EXPECT_EQ(f.Edit("E_B_OUT_PROFINET")->text(), "0");  // no device list yet
    EXPECT_FALSE(f.Edit("E_B_OUT_PROFINET")->isEnabled());
    // Unticking gives the edit back to the user but leaves the calculated 0 in it.
    QTest::mouseClick(f.Check("CB_PROFINET_Auto_Calc_Bytes"), Qt::LeftButton);
    EXPECT_TRUE(f.Edit("E_B_OUT_PROFINET")->isEnabled());
    EXPECT_EQ(f.Edit("E_B_OUT_PROFINET")->text(), "0");
    EXPECT_TRUE(f.Dialog->Is_Change);
}

TEST(TFParGen, CollapsedBoxStaysCollapsedOnTheNextShowing)
{
    Fixture f(0);
    f.Show();
    QTest::mouseClick(f.Dialog->Collapse_Button(Comm_Box::BACnet_Type), Qt::LeftButton);
    // The collapsed box is 26 high and starts at 70, so the next one follows at 70 + 26 + 6 = 102.
    EXPECT_EQ(f.Dialog->Box(Comm_Box::BACnet)->y(), 102);
    EXPECT_FALSE(f.Combo("CB_BACnet_Type")->isVisible());
    EXPECT_TRUE(f.Dialog->Expand_Button(Comm_Box::BACnet_Type)->isVisible());
    // Showing again resets the control values, but the collapsed state stays with the dialog
    // object.
    f.Dialog->hide();
    f.Show();
    EXPECT_EQ(f.Dialog->Box(Comm_Box::BACnet_Type)->height(), 26);
    QTest::mouseClick(f.Dialog->Expand_Button(Comm_Box::BACnet_Type), Qt::LeftButton);
    // Expanding puts the box at 133, whereas the first layout of type 0 puts it at 134; the two
    // values are not interchangeable.
    EXPECT_EQ(f.Dialog->Box(Comm_Box::BACnet)->y(), 133);
}

TEST(TFParGen, TypeTwentyStaysOnBACnetIP)
{
    Fixture f(20);
    f.Folder.Write("ParGen.xml", "<Par_Gen><BACnet_Type>1</BACnet_Type></Par_Gen>");
    f.Show();
    EXPECT_FALSE(f.Combo("CB_BACnet_Type")->isEnabled());
    EXPECT_EQ(f.Combo("CB_BACnet_Type")->currentIndex(), 0);
    EXPECT_TRUE(f.Dialog->Box(Comm_Box::BACnet)->isVisible());
}

TEST(TFParGen, ScreenshotsShowOnlyTheBoxesOfTheModel)
{
    // The numbers are top edges in pixels and depend on the height of the boxes above. On type 1
    // the third box stands at 519, 34 pixels higher than the 553 of the other types here.
    const struct {
        int Pt;
        QStringList Boxes;
    } cases[] = {
        {0, {"GB_BACnet@134", "GB_BACnet_Type@70", "GB_Modbus_Master@553"}},
        {1, {"GB_BACnet@134", "GB_BACnet_Type@70", "GB_MBus@519"}},
        {9, {"GB_BACnet@134", "GB_BACnet_Type@70", "GB_PROFINET@553"}},
        {17, {"GB_BACnet@134", "GB_BACnet_Type@70", "GB_SNMP@553"}},
        {8, {"GB_BACnet@134", "GB_BACnet_Type@70", "GB_CANopen@553"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Pt);
        Fixture f(c.Pt);
        f.Show();
        EXPECT_EQ(f.Shown_Boxes(), c.Boxes);
        Save_Screenshot(*f.Dialog, QStringLiteral("TFParGen_%1").arg(c.Pt));
    }
}

TEST(TFParGen, TallLayoutsScrollOnA768PixelScreenWithTheButtonsInView)
{
    const QRect screen(0, 0, 1280, 768);
    const struct {
        int Pt;
        const char* List;
        int Entry;
    } cases[] = {{0, "CB_BACnet_Type", 1}, {21, "CB_SD_Wire_Present_MBus", 1}, {21, "CB_BACnet_Type", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.Pt) + " " + c.List);
        Fixture f(c.Pt);
        f.Dialog->Set_Screen_Area(screen);
        f.Show();
        f.Choose(c.List, c.Entry);
        if (c.Pt == 21)
            f.Choose("CB_SD_Wire_Present_MBus", 1);
        // Without a layout taller than the screen the checks below would prove nothing about
        // scrolling, so the test stops here.
        ASSERT_GT(f.Dialog->Current_Layout().Client_Height, 768);
        TFParGen& d = *f.Dialog;
        EXPECT_TRUE(screen.contains(d.frameGeometry()));
        auto* scroll = d.findChild<QScrollArea*>();
        for (QPushButton* b : {Child<QPushButton>(&d, "Btn_OK"), Child<QPushButton>(&d, "Btn_Cancel")}) {
            EXPECT_TRUE(b->isVisible());
            EXPECT_TRUE(d.rect().contains(b->geometry()));
            // The buttons lie outside the scrolled part and so stay in view at any scroll
            // position.
            EXPECT_FALSE(scroll->geometry().intersects(b->geometry()));
        }
        // Every box can be scrolled into view, the last one to its bottom.
        const int reach = scroll->verticalScrollBar()->maximum() + scroll->viewport()->height();
        for (const Box_Place& p : d.Current_Layout().Boxes)
            EXPECT_LE(p.Top + p.Height, reach) << Box_Of(p.Id).Name.toStdString();
        scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
        const Box_Place& last = d.Current_Layout().Boxes.last();
        // Box positions count from the top of the scrolled content. Taking off the scroll value
        // turns them into viewport positions: a top of 780 at scroll value 200 is seen at 580.
        const QRect last_box = d.Box(last.Id)->geometry().translated(0, -scroll->verticalScrollBar()->value());
        EXPECT_TRUE(scroll->viewport()->rect().contains(last_box));
        Save_Screenshot(d, QStringLiteral("TFParGen_%1_%2_scrolled").arg(c.Pt).arg(QLatin1String(c.List)));
    }
}

TEST(TFParGen, ADialogThatGrowsStaysOnTheScreen)
{
    const QRect screen(0, 0, 1280, 768);
    Fixture f(0);
    f.Dialog->Set_Screen_Area(screen);
    f.Show();
    QTest::mouseClick(f.Dialog->Collapse_Button(Comm_Box::BACnet), Qt::LeftButton);
    QTest::mouseClick(f.Dialog->Collapse_Button(Comm_Box::Modbus_Master), Qt::LeftButton);
    ASSERT_LT(f.Dialog->height(), 300);
    // Puts the bottom of the window frame at 700, only 68 pixels above the screen's edge, so the
    // growth that follows would run off the screen unless the dialog moved up.
    f.Dialog->move(100, 700 - f.Dialog->frameGeometry().height());
    QTest::mouseClick(f.Dialog->Expand_Button(Comm_Box::Modbus_Master), Qt::LeftButton);
    EXPECT_TRUE(screen.contains(f.Dialog->frameGeometry())) << f.Dialog->frameGeometry().y();
    f.Choose("CB_BACnet_Type", 1);
    QTest::mouseClick(f.Dialog->Expand_Button(Comm_Box::BACnet), Qt::LeftButton);
    EXPECT_TRUE(screen.contains(f.Dialog->frameGeometry())) << f.Dialog->frameGeometry().y();
    EXPECT_EQ(f.Dialog->x(), 100);
}

TEST(TFParGen, EveryLabelShowsItsWholeTextInEveryEdition)
{
    const QString longer = QStringLiteral(ARVENTO_FIXTURE_DIR "/Longer_Texts.lng");
    for (const QString& language : {QString(), longer})
        for (const Edition& e : Edition_Table()) {
            SCOPED_TRACE(std::to_string(e.Product_Type) + (language.isEmpty() ? " English" : " longer texts"));
            Fixture f(e.Product_Type, language);
            f.Dialog->Set_Screen_Area(QRect(0, 0, 1280, 4000));
            f.Show();
            // Every variant of the layout, so that every row is shown once.
            const int types = f.Combo("CB_BACnet_Type")->isEnabled() ? f.Combo("CB_BACnet_Type")->count() : 1;
            for (int type = 0; type < types; ++type) {
                f.Choose("CB_BACnet_Type", type);
                f.Choose("CB_SD_Wire_Present_MBus", 1);
                // setChecked does not send clicked; the choice of the level after it sends
                // activated, which lays the box out with the tick in place. These controls exist
                // in every edition, even where their box is not shown.
                f.Check("CB_PROFI_SNMP_Ver3")->setChecked(true);
                f.Choose("CB_PROFI_SNMP_Secure_Lev", 2);
                for (const Box_Place& p : f.Dialog->Current_Layout().Boxes) {
                    const QStringList faults = Clipped_Or_Overlapping(f.Dialog->Box(p.Id));
                    EXPECT_TRUE(faults.isEmpty()) << Box_Of(p.Id).Name.toStdString() << " BACnet type " << type << ": "
                                                  << faults.join(QStringLiteral("; ")).toStdString();
                }
            }
            // The checks run for every edition and both sets of texts, but pictures are taken only
            // in English and only for types 0, 1 and 8.
            if (!language.isEmpty() || (e.Product_Type != 0 && e.Product_Type != 1 && e.Product_Type != 8))
                continue;
            f.Choose("CB_BACnet_Type", 0);
            Save_Screenshot(*f.Dialog, QStringLiteral("TFParGen_%1_labels").arg(e.Product_Type));
        }
}

// The rows that show more than one text: the address rows' labels and
// gateway box, the two label lines of the M-Bus node state and the three
// SNMP version boxes each show their own text, also from a language file.
TEST(TFParGen, EveryLineAndBoxOfARowShowsItsOwnText)
{
    Fixture f(PT_BACnet_SNMP, QStringLiteral(ARVENTO_FIXTURE_DIR "/Longer_Texts.lng"));
    // Gives the text of a label or a check box by its name, with line breaks turned into blanks so
    // that a text broken over lines compares equal to its plain form. The dialog is not shown in
    // this test: the texts are set when it is made.
    const auto shown = [&](const char* name) {
        QWidget* w = Child<QWidget>(f.Dialog.get(), name);
        QString text = qobject_cast<QLabel*>(w) ? qobject_cast<QLabel*>(w)->text()
                                                : Child<QCheckBox>(w->parentWidget(), name)->text();
        return text.replace(QLatin1Char('\n'), QLatin1Char(' ')).toStdString();
    };
    // Neighbouring controls take consecutive texts, such as 202 and 203, so a label that repeated
    // its neighbour's text would fail here.
    const struct {
        const char* Control;
        int Text;
    } cases[] = {
        {"L_E_IP1", 129},
        {"L_E_SM1", 130},
        {"CB_EN_GAT", 131},
        {"L_E_NSE_MBus", 202},
        {"L_E_NSE_MBus_2", 203},
        {"CB_PROFI_SNMP_Ver1", 1934},
        {"CB_PROFI_SNMP_Ver2", 1935},
        {"CB_PROFI_SNMP_Ver3", 1936},
    };
    for (const auto& c : cases)
        EXPECT_EQ(shown(c.Control), Lang_Text(c.Text).toStdString()) << c.Control;
}
