/*
 * Takes projects from creation to Update Device and checks which update dialog comes up and what
 * the updater is handed. The first test goes the whole way: it confirms the tables, pings the
 * loopback address, and reads the parameter file that Stand_In_Updater received. The second only
 * identifies the dialog, over a table of product types and BACnet types, with Update_Device_With
 * doing the work for a row. Reset_State precedes the making of the program in both.
 */
#include "program/Arvento_Program.h"
#include "shell/Lang_Texts.h"
#include "shell/Program_State.h"
#include "shell/ui/TFArventoreFirmWare.h"
#include "shell/ui/TFNew_Project.h"
#include "support/Child.h"
#include "support/Icmp_Permission.h"
#include "support/Master_Images.h"
#include "support/Scripted_Prompts.h"
#include "support/Stand_In_Updater.h"
#include "support/When_Shown.h"
#include "tables/ui/TFBACnetSetAccess.h"
#include "tables/ui/TFSetAccess.h"
#include "update/ui/TFBootSer.h"
#include "update/ui/TFBootTCP.h"

#include <QApplication>
#include <QDomDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {
// Returns the Ope_FileName texts in document order. A file that cannot be parsed gives an empty
// list, which then fails the comparison in the test.
QStringList Bank_Files_Named(const QByteArray& parameter_file)
{
    QDomDocument doc;
    if (!doc.setContent(parameter_file))
        return {};
    QStringList names;
    const QDomNodeList files = doc.elementsByTagName(QStringLiteral("Ope_FileName"));
    for (int i = 0; i < files.size(); ++i)
        names.append(files.at(i).toElement().text());
    return names;
}
}  // namespace

// As a user would: a new project, its tables, Update Device, a ping of the
// converter (here the loopback), Next and Execute with a stand-in updater.
TEST(Update_Device_Dialogs, Edition_0_Hands_The_Five_Bank_Files_To_The_Ethernet_Updater)
{
    if (const auto why = Icmp_Forbidden())
        GTEST_SKIP() << *why;

    // Declared before the program, so both folders outlive it: locals are destroyed in reverse
    // order.
    Temp_Folder app, records;
    Reset_State(0);
    Scripted_Prompts prompts;
    Arvento_Program program(app.Path());
    TFArventoreFirmWare& w = program.Main_Window();
    const Stand_In_Updater updater(app, records, QStringLiteral("Ethernet_Update.exe"));
    // The images have to be in place before Btn_CreateBin is clicked further down.
    Write_Master_Images(State().Master_Dir);

    When_Shown<TFNew_Project>([](TFNew_Project* d) {
        QTest::keyClicks(Child<QLineEdit>(d, "E_New_Proj"), "Plant1");
        QTest::keyClick(Child<QLineEdit>(d, "E_New_Proj"), Qt::Key_Return);
    });
    w.Btn_Click(Step_Button::Btn_New);
    ASSERT_EQ(State().Project_Name, QStringLiteral("Plant1"));
    // The tables are confirmed unchanged, just to have their files in the project before the
    // update.
    When_Shown<TFSetAccess>([](TFSetAccess* d) { QTest::mouseClick(Child<QPushButton>(d, "Btn_OK"), Qt::LeftButton); });
    w.Btn_Click(Step_Button::Btn_ModM_SetAccess);
    When_Shown<TFBACnetSetAccess>(
        [](TFBACnetSetAccess* d) { QTest::mouseClick(Child<QPushButton>(d, "Btn_OK"), Qt::LeftButton); });
    w.Btn_Click(Step_Button::Btn_ModM_BACnet_SetAccess);

    QString ping_text;
    When_Shown<TFBootTCP>([&](TFBootTCP* d) {
        Child<QLineEdit>(d, "E_IP1")->setText(QStringLiteral("127"));
        Child<QLineEdit>(d, "E_IP2")->setText(QStringLiteral("0"));
        Child<QLineEdit>(d, "E_IP3")->setText(QStringLiteral("0"));
        Child<QLineEdit>(d, "E_IP4")->setText(QStringLiteral("1"));
        QTest::mouseClick(Child<QPushButton>(d, "Btn_Ping"), Qt::LeftButton);
        // Read straight after the click with no waiting, so the ping has to finish within the
        // click itself.
        ping_text = Child<QLabel>(d, "LPing")->text();
        QTest::mouseClick(Child<QPushButton>(d, "Btn_Next"), Qt::LeftButton);
        QTest::mouseClick(Child<QPushButton>(d, "Btn_Update"), Qt::LeftButton);
        d->reject();
    });
    w.Btn_Click(Step_Button::Btn_CreateBin);

    EXPECT_TRUE(prompts.Errors.isEmpty()) << prompts.Errors.join('\n').toStdString();
    EXPECT_EQ(ping_text, Lang_Text(69));
    EXPECT_EQ(State().Last_IP_Address, QStringLiteral("127.0.0.1"));
    ASSERT_TRUE(updater.Ran());
    const QString bin = State().Project_Dir + QStringLiteral("/bin/");
    QStringList banks;
    // Only names under the project's bin folder count, and they are cut down to the part after it:
    // a path ending in /bin/bank1.bin becomes bank1.bin.
    for (const QString& f : Bank_Files_Named(updater.Parameter_File()))
        if (f.startsWith(bin))
            banks.append(f.mid(bin.size()));
    // List equality also compares the order, so the five banks must be named in just this
    // sequence.
    EXPECT_EQ(banks,
              (QStringList{"bank1.bin", "bank1_K64.bin", "bank2_K64.bin", "bank1_ESP32.bin", "bank2_ESP32.bin"}));
    for (const QString& b : banks)
        EXPECT_TRUE(QFileInfo(bin + b).isFile()) << b.toStdString();
    EXPECT_TRUE(updater.Parameter_File().contains("<IP_Address_Dev>127.0.0.1</IP_Address_Dev>"));
}

namespace {
// Update Device on a project of the product type whose ParGen.xml gives that
// BACnet_Type; the script acts on whatever modal dialog comes up.
void Update_Device_With(int type, const char* bacnet_type, std::function<void(QWidget*)> script)
{
    Temp_Folder app;
    Reset_State(type);
    Scripted_Prompts prompts;
    Arvento_Program program(app.Path());
    TFArventoreFirmWare& w = program.Main_Window();
    When_Shown<TFNew_Project>([](TFNew_Project* d) {
        QTest::keyClicks(Child<QLineEdit>(d, "E_New_Proj"), "p");
        QTest::keyClick(Child<QLineEdit>(d, "E_New_Proj"), Qt::Key_Return);
    });
    w.Btn_Click(Step_Button::Btn_New);
    // Written after Btn_New, when the project p exists, and before Btn_CreateBin, which needs
    // these values.
    app.Write(QStringLiteral("PROJECTS/p/ParGen.xml"),
              QByteArray("<Par_Gen><BACnet_Type>") + bacnet_type +
                  "</BACnet_Type><Meter_Baud>3</Meter_Baud><Meter_Par>2</Meter_Par>"
                  "<Meter_Req_Delay>500</Meter_Req_Delay></Par_Gen>");  // the M-Bus line needs these
    // The timer is set before the click because the click blocks while a modal dialog is open; it
    // then fires inside that dialog's event loop. Closing the dialog afterwards lets the click
    // return.
    QTimer::singleShot(0, [script] {
        QWidget* modal = QApplication::activeModalWidget();
        script(modal);
        if (modal)
            modal->close();
    });
    w.Btn_Click(Step_Button::Btn_CreateBin);
    EXPECT_TRUE(prompts.Errors.isEmpty()) << prompts.Errors.join('\n').toStdString();
}
}  // namespace

TEST(Update_Device_Dialogs, Each_Model_Gets_Its_Dialog_With_The_Project_BACnet_Type)
{
    struct Row {
        int Type;
        const char* BACnet_Type;
        bool Serial;
        int Expected_BACnetType;  // of the Ethernet dialog, 0 as created
    };
    // Product type 1 appears twice because its dialog depends on the BACnet type: "1" leads to the
    // serial dialog, "2" to the Ethernet one.
    const Row rows[] = {
        {0, "1", false, 1},  {11, "1", false, 1},  // set for 11 too
        {10, "1", false, 0},  // not set: its TCP updater takes no BACnet type
        {1, "1", true, 0},   {1, "2", false, 0},  {20, "3", true, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Type);
        bool serial = false;
        bool ethernet = false;
        // No row expects -2, so a value that was never read from a dialog cannot pass for a right
        // one.
        int bacnet_type = -2;
        Update_Device_With(r.Type, r.BACnet_Type, [&](QWidget* modal) {
            // dynamic_cast of a null pointer is null, so with no dialog up both flags stay false
            // and one of the two checks below fails.
            serial = dynamic_cast<TFBootSer*>(modal) != nullptr;
            if (auto* tcp = dynamic_cast<TFBootTCP*>(modal)) {
                ethernet = true;
                bacnet_type = tcp->BACnetType;
            }
        });
        EXPECT_EQ(serial, r.Serial);
        EXPECT_EQ(ethernet, !r.Serial);
        // The serial dialog's BACnet type is not read, so there is nothing to compare for those
        // rows.
        if (!r.Serial) {
            EXPECT_EQ(bacnet_type, r.Expected_BACnetType);
        }
    }
}
