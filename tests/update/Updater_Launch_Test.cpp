#include "Updater_Test_Input.h"
#include "platform/Start_Program.h"
#include "support/Master_Images.h"
#include "support/Stand_In_Updater.h"
#include "update/Updater_Command_Lines.h"
#include "update/Updater_Launch.h"

#include <QDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {
const QString& Master = Test_Master;
const QString& Project = Test_Project;

// With the default steps all four flags are on, which the command lines below show as FW FR PW PR.
Ethernet_Update_Input Input(int type, Update_Steps steps = {}, int bacnet_type = 0)
{
    return Test_Input(type, steps, bacnet_type);
}

TEST(Updater_Command_Lines, TCP_Updaters_Argument_For_Argument)
{
    struct Row {
        int Type;
        Update_Steps Steps;
        int BACnet_Type;
        const char* Program;
        QStringList Arguments;
    };
    // The arguments are address, port, four step words, firmware image and compiled output. A step
    // that is switched off keeps its place as NO, so {true, false, false, true} gives FW NO NO PR.
    // Types 9 and 18 take the file bank1.bin followed by the BACnet type; types 10, 13 and 14 take
    // the bin folder and nothing after it, even when the BACnet type is 1.
    const Row rows[] = {
        {9,
         {},
         0,
         "TCP_94219_Update.exe",
         {"192.168.2.205", "2007", "FW", "FR", "PW", "PR", Master + "/sim94219.sim", Project + "/bin/bank1.bin", "0"}},
        {18,
         {true, false, false, true},
         1,
         "TCP_94210_Update.exe",
         {"192.168.2.205", "2007", "FW", "NO", "NO", "PR", Master + "/sim94210.sim", Project + "/bin/bank1.bin", "1"}},
        {10,
         {false, false, true, false},
         1,
         "TCP_94220_Update.exe",
         {"192.168.2.205", "2007", "NO", "NO", "PW", "NO", Master + "/sim94220.sim", Project + "/bin"}},
        {13,
         {},
         0,
         "TCP_94223_Update.exe",
         {"192.168.2.205", "2007", "FW", "FR", "PW", "PR", Master + "/sim94223.sim", Project + "/bin"}},
        {14,
         {},
         0,
         "TCP_94224_Update.exe",
         {"192.168.2.205", "2007", "FW", "FR", "PW", "PR", Master + "/sim94224.sim", Project + "/bin"}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Type);
        const Updater_Plan plan =
            Plan_Ethernet_Update(Input(r.Type, r.Steps, r.BACnet_Type), QStringLiteral("/opt/arvento"));
        // Command_Line means that the arguments carry everything and no parameter file is needed.
        EXPECT_EQ(plan.Prepare, Updater_Plan::Command_Line);
        EXPECT_EQ(plan.Program, QStringLiteral("/opt/arvento/") + QString::fromLatin1(r.Program));
        EXPECT_EQ(plan.Arguments, r.Arguments);
    }
}

TEST(Updater_Command_Lines, Parameter_File_Programs)
{
    // The type selects only the program name here. The argument list stays empty because these
    // programs get their settings from the parameter file.
    const std::pair<int, const char*> rows[] = {
        {0, "Ethernet_Update.exe"}, {3000, "Ethernet_Update_Pelmora.exe"}, {2016, "Ethernet_Update_Dorvane.exe"},
        {1, "Ethernet_Update.exe"}, {1003, "Ethernet_Update.exe"},         {11, "Ethernet_Update.exe"}};
    for (const auto& [type, program] : rows) {
        const Updater_Plan plan = Plan_Ethernet_Update(Input(type), QStringLiteral("/opt/arvento"));
        EXPECT_EQ(plan.Prepare, Updater_Plan::Parameter_File) << type;
        EXPECT_EQ(plan.Program, QStringLiteral("/opt/arvento/") + QString::fromLatin1(program)) << type;
        EXPECT_TRUE(plan.Arguments.isEmpty()) << type;
    }
    // Type 5 has no Ethernet updater, so its plan asks for no launch at all.
    EXPECT_EQ(Plan_Ethernet_Update(Input(5), QStringLiteral("/opt/arvento")).Prepare, Updater_Plan::Nothing);
}

TEST(Updater_Command_Lines, Serial_Updater_Argument_For_Argument)
{
    EXPECT_EQ(Serial_Updater_Arguments(QStringLiteral("COM12"), {true, false, false, false}, Master, Project),
              (QStringList{"\\\\.\\COM12", "FW", "NO", "NO", "NO", Master + "/sim94105_Ser.sim",
                           Project + "/bin/bank1.bin"}));
    EXPECT_EQ(
        Serial_Updater_Arguments(QStringLiteral("COM3"), {}, Master, Project),
        (QStringList{"\\\\.\\COM3", "FW", "FR", "PW", "PR", Master + "/sim94105_Ser.sim", Project + "/bin/bank1.bin"}));
    // Ports listed by their system path keep it.
    EXPECT_EQ(Serial_Device_Argument(QStringLiteral("/dev/ttyUSB0")), QStringLiteral("/dev/ttyUSB0"));
    // A name that already has the prefix is passed on unchanged and does not get a second one.
    EXPECT_EQ(Serial_Device_Argument(QStringLiteral("\\\\.\\COM7")), QStringLiteral("\\\\.\\COM7"));
}

// The launches find every edition's firmware images in their MASTER folder.
const QString Images = [] {
    // Static, because Images keeps only the path: the folder object has to outlive this lambda for
    // the images to be there when the tests run.
    static const Temp_Folder folder;
    Write_Master_Images(folder.Path(QStringLiteral("MASTER")));
    return folder.Path(QStringLiteral("MASTER"));
}();

// The launches look for the firmware images on disk, so the master folder of the plan tests is
// replaced by one that really holds them.
Ethernet_Update_Input Launch_Input(int type)
{
    Ethernet_Update_Input in = Input(type);
    in.Master_Dir = Images;
    return in;
}

// The temporary folder may be reached through a symbolic link while a started program reports the
// resolved path, so both sides are compared in canonical form.
QString Canonical(const Temp_Folder& dir) { return QDir(dir.Path()).canonicalPath(); }

TEST(Updater_Launch, Ethernet_Updater_Starts_In_The_Program_Folder_After_The_File_Is_Written)
{
    Temp_Folder app, records;
    const Stand_In_Updater updater(app, records, QStringLiteral("Ethernet_Update.exe"));
    const Updater_Run run = Run_Ethernet_Update(Launch_Input(16), app.Path(), 10s);
    ASSERT_EQ(run.Result, Updater_Run::Ended) << run.Message.toStdString();
    ASSERT_TRUE(updater.Ran());
    EXPECT_TRUE(updater.Arguments().isEmpty());
    EXPECT_EQ(updater.Working_Dir(), Canonical(app));
    EXPECT_TRUE(updater.Parameter_File().contains("<Ope_Start_Address>0x57800</Ope_Start_Address>"));
}

TEST(Updater_Launch, TCP_Updater_Receives_Its_Command_Line)
{
    Temp_Folder app, records;
    const Stand_In_Updater updater(app, records, QStringLiteral("TCP_94219_Update.exe"));
    const Updater_Run run = Run_Ethernet_Update(Launch_Input(9), app.Path(), 10s);
    ASSERT_EQ(run.Result, Updater_Run::Ended) << run.Message.toStdString();
    EXPECT_EQ(updater.Arguments(), (QStringList{"192.168.2.205", "2007", "FW", "FR", "PW", "PR",
                                                Images + "/sim94219.sim", Project + "/bin/bank1.bin", "0"}));
    // The command line carries everything for this type, so no parameter file may be left in the
    // program folder.
    EXPECT_FALSE(QFile::exists(app.Path(QStringLiteral("Ethernet_Update.xml"))));
}

TEST(Updater_Launch, Unwritable_Parameter_File_Keeps_The_Updater_From_Starting)
{
    Temp_Folder app, records;
    const Stand_In_Updater updater(app, records, QStringLiteral("Ethernet_Update.exe"));
    // Opening a folder as a file fails whatever the user's rights are, whereas a write-protected
    // file could still be written by an administrator.
    QDir(app.Path()).mkdir(QStringLiteral("Ethernet_Update.xml"));  // a folder where the file should go
    const Updater_Run run = Run_Ethernet_Update(Launch_Input(0), app.Path(), 10s);
    EXPECT_EQ(run.Result, Updater_Run::Failed);
    EXPECT_TRUE(run.Message.contains(app.Path(QStringLiteral("Ethernet_Update.xml")))) << run.Message.toStdString();
    EXPECT_FALSE(updater.Ran());
}

TEST(Updater_Launch, Damaged_Device_List_Keeps_The_Updater_From_Starting)
{
    // These three types read the device list while the parameters are compiled. The error comes up
    // before saving, so neither the parameter file nor a started program may be found afterwards.
    for (const int type : {1001, 1002, 1003}) {
        SCOPED_TRACE(type);
        Temp_Folder app, records, project;
        const Stand_In_Updater updater(app, records, QStringLiteral("Ethernet_Update.exe"));
        Ethernet_Update_Input in = Launch_Input(type);
        in.File_Device_List = project.Write(QStringLiteral("M_Bus_Custom_BR.xml"), "<C><Type_Converter><Index>2");
        const Updater_Run run = Run_Ethernet_Update(in, app.Path(), 10s);
        EXPECT_EQ(run.Result, Updater_Run::Failed);
        EXPECT_TRUE(run.Message.contains(in.File_Device_List)) << run.Message.toStdString();
        EXPECT_FALSE(updater.Ran());
        EXPECT_FALSE(QFile::exists(app.Path(QStringLiteral("Ethernet_Update.xml"))));
    }
}

TEST(Updater_Launch, Missing_Updater_Is_Reported)
{
    Temp_Folder app;
    // The firmware images are in place, so the absent program is the only thing that can make this
    // fail.
    const Updater_Run run = Run_Ethernet_Update(Launch_Input(0), app.Path(), 10s);
    EXPECT_EQ(run.Result, Updater_Run::Failed);
    EXPECT_TRUE(run.Message.contains(QStringLiteral("Ethernet_Update.exe"))) << run.Message.toStdString();
    // Type 5 reports Nothing_To_Do in the same empty folder, so having no updater for a type is
    // kept apart from not finding it.
    EXPECT_EQ(Run_Ethernet_Update(Launch_Input(5), app.Path(), 10s).Result, Updater_Run::Nothing_To_Do);
}

TEST(Updater_Launch, Time_Out_Is_Reported_And_A_Running_Updater_Keeps_Its_File)
{
    Temp_Folder app, records;
    const Stand_In_Updater updater(app, records, QStringLiteral("Ethernet_Update.exe"), 2);
    const Updater_Run first = Run_Ethernet_Update(Launch_Input(0), app.Path(), 200ms);
    EXPECT_EQ(first.Result, Updater_Run::Failed);
    EXPECT_FALSE(first.Message.isEmpty());
    const QByteArray written = app.Read(QStringLiteral("Ethernet_Update.xml"));

    Ethernet_Update_Input other = Launch_Input(0);
    // A different address would change the parameter file, so the comparison below would notice if
    // the second call overwrote it under the running updater.
    other.Device_Address = QStringLiteral("10.9.9.9");
    const Updater_Run second = Run_Ethernet_Update(other, app.Path(), 200ms);
    EXPECT_EQ(second.Result, Updater_Run::Failed);
    EXPECT_TRUE(second.Message.contains(QStringLiteral("still running"))) << second.Message.toStdString();
    EXPECT_EQ(app.Read(QStringLiteral("Ethernet_Update.xml")), written);

    EXPECT_TRUE(QTest::qWaitFor([&] { return !Start_Refusal(updater.Program); }, 5000));
}

TEST(Updater_Launch, Serial_Updater_Only_For_The_M_Bus_Converters)
{
    Temp_Folder app, records;
    const Stand_In_Updater updater(app, records, QStringLiteral("Ser_94105_Update.exe"));
    const Updater_Run run = Run_Serial_Update(20, QStringLiteral("COM3"), {}, app.Path(), Images, Project, 10s);
    ASSERT_EQ(run.Result, Updater_Run::Ended) << run.Message.toStdString();
    EXPECT_EQ(updater.Arguments(), (QStringList{"\\\\.\\COM3", "FW", "FR", "PW", "PR", Images + "/sim94105_Ser.sim",
                                                Project + "/bin/bank1.bin"}));
    // Clears the record of the first run; otherwise Ran() at the end would still report that one
    // instead of the call for type 2.
    updater.Forget();
    EXPECT_EQ(Run_Serial_Update(2, QStringLiteral("COM3"), {}, app.Path(), Images, Project, 10s).Result,
              Updater_Run::Nothing_To_Do);
    EXPECT_FALSE(updater.Ran());
}
TEST(Updater_Launch, A_Missing_Firmware_Image_Is_Named_And_The_Updater_Not_Started)
{
    const struct {
        int Type;
        const char* Program;
        const char* Missing;  // the image taken away from MASTER
    } cases[] = {
        {0, "Ethernet_Update.exe", "sim94211_K64.sim"},  // named by the parameter file
        {0, "Ethernet_Update.exe", "Sim94211_ESP32.sim"},  // its ESP32 section
        {1, "Ethernet_Update.exe", "Sim94105_R3M8.sim"},  // the new board's
        {9, "TCP_94219_Update.exe", "sim94219.sim"},  // named by the command line
        {20, "Ser_94105_Update.exe", "sim94105_Ser.sim"},  // the serial updater
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Missing);
        Temp_Folder app, records, master;
        // Starts from a full set of images and takes away one, so the message can only be about
        // that image. The two rows for type 0 show that its main image and its ESP32 image are
        // both looked for.
        Write_Master_Images(master.Path());
        const QString missing = master.Path(QLatin1String(c.Missing));
        // If the name in the row were wrong, nothing would be removed and the case would test
        // nothing, so the test stops here.
        ASSERT_TRUE(QFile::remove(missing));
        const Stand_In_Updater updater(app, records, QLatin1String(c.Program));
        Ethernet_Update_Input in = Input(c.Type);
        in.Master_Dir = master.Path();
        // Captures in by reference, so the second call sees the firmware step switched off below.
        // Type 20 goes to the serial updater, the other rows to the Ethernet one.
        const auto run = [&] {
            return c.Type == 20 ? Run_Serial_Update(c.Type, QStringLiteral("COM3"), in.Steps, app.Path(), master.Path(),
                                                    Project, 10s)
                                : Run_Ethernet_Update(in, app.Path(), 10s);
        };
        const Updater_Run refused = run();
        EXPECT_EQ(refused.Result, Updater_Run::Failed);
        EXPECT_TRUE(refused.Message.contains(missing)) << refused.Message.toStdString();
        EXPECT_FALSE(updater.Ran());
        // The image is checked before the parameter file is written, so a refused launch leaves
        // nothing behind in the program folder.
        EXPECT_FALSE(QFile::exists(app.Path(QStringLiteral("Ethernet_Update.xml"))));
        // Without the firmware step the image is not needed.
        in.Steps.Firmware = false;
        // The image is still missing and only the step has changed, so this run proves that the
        // refusal depended on the firmware step.
        EXPECT_EQ(run().Result, Updater_Run::Ended);
        EXPECT_TRUE(updater.Ran());
    }
}
}  // namespace
