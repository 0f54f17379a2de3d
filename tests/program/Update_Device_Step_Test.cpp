// "Update Device" as a user reaches it: a new project, its communication
// parameters and two tables saved through their dialogs, then the update step.

#include "compiler/Image_Writer.h"
#include "program/Arvento_Program.h"
#include "shell/Lang_Texts.h"
#include "shell/Product_Types.h"
#include "shell/Program_State.h"
#include "shell/Project_Files.h"
#include "shell/ui/TFArventoreFirmWare.h"
#include "support/Child.h"
#include "support/New_Project_Steps.h"
#include "support/Program_Project.h"
#include "support/Scripted_Prompts.h"
#include "support/Temp_Folder.h"
#include "support/When_Shown.h"
#include "tables/ui/TFBACnetSetAccess.h"
#include "tables/ui/TFSetAccess.h"
#include "update/ui/TFBootTCP.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Types one cell and reports a refusal with its column number. The assertion on the column returns
// from this helper alone, so a name that Column_Of does not resolve to a column above 0 fails
// without being written, and the caller goes on with its next cell.
void Edit(QAbstractItemModel* grid, int row, int column, const QString& text)
{
    ASSERT_GT(column, 0);
    EXPECT_TRUE(grid->setData(grid->index(row, column), text, Qt::EditRole)) << column;
}

}  // namespace

TEST(Update_Device_Step, NewProjectWithTablesGivesTheFiveBankFiles)
{
    // The state is reset before the program is built on it. The folder and the prompts are
    // declared ahead of the program so that they outlive it.
    Reset_State(0);
    Temp_Folder folder;
    Scripted_Prompts prompts;
    Arvento_Program program(folder.Path());
    TFArventoreFirmWare& w = program.Main_Window();
    w.show();

    New_Project_With_ParGen(w);
    ASSERT_TRUE(QFile::exists(State().File(Project_File::ParGen)));

    // The handler has no check for a refused row. What proves the save is the file looked for
    // after the click, and each table is asserted before the next one is opened.
    When_Shown<TFBACnetSetAccess>(
        [](TFBACnetSetAccess* d) {
            QAbstractItemModel* read = d->Grid(0)->model();
            Edit(read, 0, BACnet_Access::Data_Type, "Analog Input");
            Edit(read, 0, BACnet_Access::Eng_Unit, "62");
            Edit(read, 0, BACnet_Access::Position, "10");
            Edit(read, 0, BACnet_Access::Length, "4");
            Edit(read, 0, BACnet_Access::Mnemonic_Master, "Supply temperature");
            QTest::mouseClick(Child<QPushButton>(d, "Btn_OK"), Qt::LeftButton);
        },
        Other_Window::Closed);
    w.Btn_Click(Step_Button::Btn_ModM_BACnet_SetAccess);
    ASSERT_TRUE(QFile::exists(State().File(Project_File::BACnet_SetAccess)));

    When_Shown<TFSetAccess>(
        [](TFSetAccess* d) {
            QAbstractItemModel* read = d->Grid(0)->model();
            // The request columns are looked up by name in the dialog's table, while the object
            // table above uses fixed constants.
            const Table_Model& t = d->Requests().Read;
            Edit(read, 0, t.Column_Of("Slave_ID"), "7");
            Edit(read, 0, t.Column_Of("Type"), "Holding Register");
            Edit(read, 0, t.Column_Of("Address"), "100");
            Edit(read, 0, t.Column_Of("NPoint"), "2");
            Edit(read, 0, t.Column_Of("PollTime"), "1000");
            Edit(read, 0, t.Column_Of("MaxError"), "3");
            // The same Position as the object's, and two registers make up the object's length of
            // 4 bytes, so the tables agree with each other.
            Edit(read, 0, t.Column_Of("Position"), "10");
            QTest::mouseClick(Child<QPushButton>(d, "Btn_OK"), Qt::LeftButton);
        },
        Other_Window::Closed);
    w.Btn_Click(Step_Button::Btn_ModM_SetAccess);
    ASSERT_TRUE(QFile::exists(State().File(Project_File::ModbusM_SetAccess)));
    ASSERT_TRUE(prompts.Errors.isEmpty()) << qPrintable(prompts.Errors.join('\n'));

    // Registered for the base class QDialog, so it does not insist on a particular update dialog;
    // the tests further down ask for TFBootTCP by type.
    When_Shown<QDialog>([](QDialog* d) { d->close(); }, Other_Window::Closed);  // the update dialog
    w.Btn_Click(Step_Button::Btn_CreateBin);
    EXPECT_TRUE(prompts.Errors.isEmpty()) << qPrintable(prompts.Errors.join('\n'));

    const QString bin = State().Project_Dir + "/bin/";
    // Each processor's pair adds up to the full image: 2048 + 0x18878 = 0x19078. The loop checks
    // the sizes and keeps bank1.bin for the byte checks that follow.
    const std::pair<const char*, qsizetype> files[] = {{"bank1.bin", 0x19078},
                                                       {"bank1_K64.bin", 2048},
                                                       {"bank2_K64.bin", 0x18878},
                                                       {"bank1_ESP32.bin", 2048},
                                                       {"bank2_ESP32.bin", 0x18878}};
    QByteArray bank1;
    for (const auto& [name, size] : files) {
        QFile f(bin + name);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name;
        const QByteArray bytes = f.readAll();
        EXPECT_EQ(bytes.size(), size) << name;
        if (QLatin1String(name) == QLatin1String("bank1.bin"))
            bank1 = bytes;
    }
    // The object: position 10, unit 62, length 4, row 1, named in the pool.
    EXPECT_EQ(bank1.left(8), QByteArray::fromHex("0A0000003E000400"));
    // The name is stored as an address. Taking off the base 0x4F800 leaves 0x7FF1, which is the
    // offset in the file where the next check finds the text.
    EXPECT_EQ(Get_U32(bank1, 8), 0x4F800u + 0x7FF0 + 1);
    // Names are cut to 16 characters plus a closing zero, so the 18 characters of "Supply
    // temperature" lose their last two. The length 17 makes the comparison include the zero.
    EXPECT_EQ(bank1.mid(0x7FF1, 17), QByteArray("Supply temperatu\0", 17));
    // The request: slave 7, function 3, address 100, two registers (4 bytes).
    const QByteArray request = bank1.mid(0x10800, 32);
    // Slave and function take one byte each, address and count two bytes with the low byte first:
    // 100 is 64 00 and 2 is 02 00.
    EXPECT_EQ(request.mid(8, 6), QByteArray::fromHex("070364000200"));
    EXPECT_EQ(uint8_t(request[30]), 4);
    EXPECT_EQ(Get_U32(bank1, 0x18800 + 72), 1u);  // one request
}

namespace {

// The compile writes into the project's bin folder.
struct Open_Project : Program_Project {
    // The base class opens the project first, so Project_Dir is already set when the folder is
    // made. These tests write project files directly, and some put a file into bin before any
    // compile.
    explicit Open_Project(int type) : Program_Project(type) { QDir().mkpath(State().Project_Dir + "/bin"); }
};

// Runs the update step; what was told before the Ethernet update dialog
// opened (which it must).
QStringList Told_Before_The_Update_Dialog(Open_Project& p)
{
    // The messages are copied at the moment the dialog appears. One told later is therefore not in
    // the result, which is how the callers check the order and not just the text.
    QStringList told;
    bool dialog = false;
    When_Shown<TFBootTCP>([&](TFBootTCP* d) {
        dialog = true;
        told = p.Prompts.Informations;
        d->close();
    });
    p.Program->Main_Window().Btn_Click(Step_Button::Btn_CreateBin);
    EXPECT_TRUE(dialog);
    return told;
}

}  // namespace

TEST(Update_Device_Step, AFailedCompileShowsItsMessageAndOpensNoUpdateDialog)
{
    Open_Project p(0);
    QFile f(State().File(Project_File::BACnet_SetAccess));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The file is written by hand to get a Position that is not a number into the project without
    // going through the table dialog. It is closed before the step so that the text is on disk
    // when the compile reads it.
    f.write(
        R"(<BACnet_to_Modbus><BACnet_in_Read><row Data_Type="Analog Input" Eng_Unit="62" Position="ten" Length="4"/></BACnet_in_Read></BACnet_to_Modbus>)");
    f.close();
    bool dialog_opened = false;
    // Queued before the click. If a modal window opens, its event loop runs this, notes the window
    // and closes it, so the test fails instead of hanging. If none opens, the timer is still
    // pending when the click returns.
    QTimer::singleShot(0, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            dialog_opened = true;
            modal->close();
        }
    });
    p.Program->Main_Window().Btn_Click(Step_Button::Btn_CreateBin);
    // Lets the pending timer run now, while the flag it refers to still exists, and before the
    // flag is checked.
    QApplication::processEvents();
    EXPECT_FALSE(dialog_opened);
    // One message exactly, asserted because the next line indexes it. The message must name the
    // column at fault, and no image may have been written.
    ASSERT_EQ(p.Prompts.Errors.size(), 1);
    EXPECT_TRUE(p.Prompts.Errors[0].contains("Position")) << qPrintable(p.Prompts.Errors[0]);
    EXPECT_FALSE(QFile::exists(State().Project_Dir + "/bin/bank1.bin"));
}

TEST(Update_Device_Step, NothingCompiledIsToldBeforeTheUpdateDialogOpens)
{
    Open_Project p(10);
    QFile old_bank(State().Project_Dir + "/bin/bank1.bin");
    ASSERT_TRUE(old_bank.open(QIODevice::WriteOnly));
    // With this file in place, the mere presence of bank1.bin says nothing about the compile. The
    // user has to be told, and the message must name both the folder and the file, before the
    // dialog offers an update.
    old_bank.write("from an earlier project");
    old_bank.close();
    const QStringList told_before_the_dialog = Told_Before_The_Update_Dialog(p);
    ASSERT_EQ(told_before_the_dialog.size(), 1);
    // The message shows the path in the platform's own form, so the expected text is converted the
    // same way; on Windows the separators differ from those in Project_Dir.
    EXPECT_TRUE(told_before_the_dialog[0].contains(QDir::toNativeSeparators(State().Project_Dir + "/bin")));
    EXPECT_TRUE(told_before_the_dialog[0].contains("bank1.bin"));
    EXPECT_TRUE(p.Prompts.Errors.isEmpty());
}

TEST(Update_Device_Step, BDTButtonOfTheCANopenModelFollowsTheBACnetSide)
{
    Open_Project p(8);
    QFile f(State().File(Project_File::ParGen));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // With BACnet_Type 1 in the communication parameters the button is disabled; without the file,
    // as checked at the end, it is enabled.
    f.write("<Par_Gen><BACnet_Type>1</BACnet_Type></Par_Gen>");
    f.close();
    TFArventoreFirmWare& w = p.Program->Main_Window();
    w.show();
    QApplication::processEvents();
    QPushButton* bdt = w.Button(Step_Button::Btn_BACnet_BDT_Access);
    ASSERT_NE(bdt, nullptr);
    EXPECT_FALSE(bdt->isEnabled());
    QFile::remove(State().File(Project_File::ParGen));
    // The button's state is worked out when the window is shown, so removing the file changes
    // nothing until the window is hidden and shown again.
    w.hide();
    w.show();
    QApplication::processEvents();
    EXPECT_TRUE(bdt->isEnabled());
}

TEST(Update_Device_Step, CompileWarningsAreToldAndTheUpdateGoesOn)
{
    Open_Project p(PT_BACnet_KNX);
    QFile objects(State().File(Project_File::BACnet_SetAccess));
    ASSERT_TRUE(objects.open(QIODevice::WriteOnly));
    // A row that compiles with a remark: the object table is readable, but this Bit String Value
    // in the write table gives a warning. It arrives as information, not as an error, and
    // bank1.bin is still written.
    objects.write(R"(<BACnet_to_Modbus><BACnet_in_Read/><BACnet_in_Write>)"
                  R"(<row Data_Type="Bit String Value" Eng_Unit="95" Position="0" Length="8" Mnemonic="bits"/>)"
                  R"(</BACnet_in_Write></BACnet_to_Modbus>)");
    objects.close();
    const QStringList told_before_the_dialog = Told_Before_The_Update_Dialog(p);
    ASSERT_EQ(told_before_the_dialog.size(), 1);
    // Rows are counted from 1 in the message, so the first row of the table is "row 1".
    EXPECT_TRUE(told_before_the_dialog[0].contains("BACnet_in_Write, row 1")) << qPrintable(told_before_the_dialog[0]);
    EXPECT_TRUE(told_before_the_dialog[0].contains("Bit String Value"));
    EXPECT_TRUE(QFile::exists(State().Project_Dir + "/bin/bank1.bin"));
    EXPECT_TRUE(p.Prompts.Errors.isEmpty());
}

// The newer models as a user reaches them: a new project, Set Communication
// with its defaults, then Update Device.
TEST(Update_Device_Step, NewProjectOfTheNewerModelsGivesItsBankFile)
{
    const std::pair<int, qsizetype> models[] = {{PT_BACnet_KNX, 82040},
                                                {PT_BACnet_SNMP, 0x17000},
                                                {PT_BACnet_DMX, 70144},
                                                {PT_BACnet_SNMP_Manager, 0x155C1},
                                                {PT_BACnet_DeviceNet_Slave, 102400}};
    for (const auto& [model, size] : models) {
        // Adds the model number to any failure inside the loop. A failed assertion ends the whole
        // test, so the models after it are not tried.
        SCOPED_TRACE(model);
        // Everything is built anew for each model. The program of the previous round is destroyed
        // at the end of the loop body, before the shared state is reset here.
        Reset_State(model);
        Temp_Folder folder;
        Scripted_Prompts prompts;
        Arvento_Program program(folder.Path());
        TFArventoreFirmWare& w = program.Main_Window();
        New_Project_With_ParGen(w);
        ASSERT_TRUE(QFile::exists(State().File(Project_File::ParGen)));

        bool dialog = false;
        When_Shown<TFBootTCP>([&](TFBootTCP* d) {
            dialog = true;
            d->close();
        });
        w.Btn_Click(Step_Button::Btn_CreateBin);
        EXPECT_TRUE(dialog);
        EXPECT_TRUE(prompts.Errors.isEmpty()) << qPrintable(prompts.Errors.join('\n'));
        // QFileInfo gives size 0 for a file that does not exist, so this one check covers both a
        // missing image and one of the wrong length.
        EXPECT_EQ(QFileInfo(State().Project_Dir + "/bin/bank1.bin").size(), size);
    }
}
