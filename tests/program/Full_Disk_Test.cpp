// Every file the program writes, on a disk with no room left: each save says
// which file and why, and the old files stay as they were. The disk is a full
// tmpfs where the test may mount one, and everywhere a folder whose files may
// not grow (the write fails as the data goes to the file).

#include "communication/ParGen_File.h"
#include "communication/ParGen_Keys.h"
#include "program/Arvento_Program.h"
#include "shell/Program_State.h"
#include "shell/Project_Files.h"
#include "shell/Settings_File.h"
#include "shell/Start_Up.h"
#include "shell/ui/TFArventoreFirmWare.h"
#include "support/Full_Disk.h"
#include "support/Scripted_Prompts.h"
#include "support/Temp_Folder.h"
#include "tables/BACnet_Access.h"
#include "tables/BACnet_BDT.h"
#include "tables/Modbus_Requests.h"
#include "update/Ethernet_Update_File.h"

#include <QApplication>
#include <QDir>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A missing file reads as "(missing)", so it can't pass for an empty one when old contents are
// compared.
QByteArray Read(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
}

// Makes the folder first, as some targets may lie in one that doesn't exist yet. It must run
// before Fill(), after which no new data finds room.
void Write(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// A disk that has no room left once Fill() is called.
class No_Room : public testing::TestWithParam<bool> {
protected:
    // The parameter chooses the kind of disk: true for the mounted tmpfs, false for the file-size
    // limit.
    bool Tmpfs() const { return GetParam(); }
    void SetUp() override
    {
        // Only the tmpfs run needs the right to mount, so without it that run is skipped and the
        // other still tests the writers.
        if (Tmpfs() && !Disk.Mounted())
            GTEST_SKIP() << "no right to mount a file system";
    }
    QString Path(const QString& name = {}) const
    {
        const QString root = Tmpfs() ? Disk.Path() : Plain.Path();
        return name.isEmpty() ? root : root + "/" + name;
    }
    void Fill()
    {
        if (Tmpfs())
            Disk.Fill();
        else
            Limit = std::make_unique<File_Size_Limit>(0);
    }
    const char* Reason() const { return Tmpfs() ? "No space left on device" : "File too large"; }
    // Hidden and system files are listed too, so that a temporary file left by a failed save is
    // seen. The filler that uses up the tmpfs is not the program's and is taken out.
    QStringList Names(const QString& folder = {}) const
    {
        QStringList names = QDir(Path(folder)).entryList(QDir::Files | QDir::Hidden | QDir::System);
        names.removeAll(".filler");
        return names;
    }
    // Project "p" on the disk, the program folder being the disk itself.
    void Open_Project(int type) const
    {
        // The order matters: the reset comes first, as it would wipe the paths set below, and
        // Set_Files comes last, once the project name and folder it goes with are in place.
        Reset_State(type);
        Start_Up(Path());  // the program's start-up, which a file-size limit must not end
        State().App_Dir = Path();
        State().Project_Name = "p";
        State().Project_Dir = Path("PROJECTS/p");
        QDir().mkpath(State().Project_Dir + "/bin");
        Set_Files();
    }

private:
    Full_Disk Disk{"size=512k"};
    Temp_Folder Plain;
    // Declared last and so destroyed first: the size limit is lifted before the two folders are
    // cleaned up.
    std::unique_ptr<File_Size_Limit> Limit;
};

}  // namespace

TEST_P(No_Room, EveryWriterKeepsTheOldFileAndNamesTheFileAndTheReason)
{
    Open_Project(0);
    // The TCP master's request table, beside the RTU master's files.
    State().Set_File(Project_File::ModbusTCPM_SetAccess, State().Project_Dir + "/ModbusTCPM_SetAccess.xml");
    BACnet_Access objects(BACnet_Access::Modbus_Master);
    objects.Use_Project(State());
    Modbus_Requests rtu(Modbus_Requests::RTU);
    rtu.Use_Project(State());
    Modbus_Requests tcp(Modbus_Requests::TCP);
    tcp.Use_Project(State());
    BACnet_BDT bdt;
    bdt.Use_Project(State());
    // Made ready while there is still room, so that a failure further down comes from Save alone.
    for (Table_Editor* e : std::initializer_list<Table_Editor*>{&objects, &rtu, &tcp, &bdt})
        e->Prepare();
    const QString update_file = QDir(State().App_Dir).filePath(Ethernet_Update_File_Name);
    // One entry for each writer, with the file it must leave alone. The saves are stored as
    // functions so that they run only after Fill().
    const struct {
        QString File;
        std::function<Outcome()> Save;
    } writers[] = {
        {Settings_File_Path(), [] { return Save_Setting(); }},
        {State().File(Project_File::ParGen),
         [] { return Write_ParGen(State().File(Project_File::ParGen), 0, Default_Params()); }},
        {State().File(Project_File::BACnet_SetAccess), [&] { return objects.Save(); }},
        {State().File(Project_File::ModbusM_SetAccess), [&] { return rtu.Save(); }},
        {State().File(Project_File::ModbusTCPM_SetAccess), [&] { return tcp.Save(); }},
        {State().File(Project_File::BACnet_BDT), [&] { return bdt.Save(); }},
        {update_file, [&] { return Save_Ethernet_Update(Ethernet_Update_Params{}, update_file); }},
    };
    // Each old file holds its own path, so a save that touched the wrong file would show in the
    // comparison.
    for (const auto& w : writers)
        Write(w.File, "<Old>" + w.File.toUtf8() + "</Old>\n");
    // Taken after the old files are written and before the disk is full; the same lists at the end
    // prove that no half-written file stays behind.
    const QStringList app_names = Names();
    const QStringList project_names = Names("PROJECTS/p");
    Fill();

    for (const auto& w : writers) {
        SCOPED_TRACE(w.File.toStdString());
        const Outcome saved = w.Save();
        const QString& error = saved.Text;
        EXPECT_FALSE(saved.Ok());
        EXPECT_TRUE(error.contains(w.File)) << error.toStdString();
        EXPECT_TRUE(error.contains(Reason())) << error.toStdString();
        EXPECT_EQ(Read(w.File), "<Old>" + w.File.toUtf8() + "</Old>\n");
    }
    EXPECT_EQ(Names(), app_names);
    EXPECT_EQ(Names("PROJECTS/p"), project_names);
}

TEST_P(No_Room, UpdateDeviceOpensNoUpdateDialogAndKeepsTheOldBankFiles)
{
    // Made before the program, so that its messages are caught from the start instead of opening
    // real message boxes.
    Scripted_Prompts prompts;
    Reset_State(0);
    Arvento_Program program(Path());
    // Called after the program is made, because it resets the state and points it to the project
    // on the test disk.
    Open_Project(0);
    const QStringList banks = {"bank1.bin", "bank1_K64.bin", "bank2_K64.bin", "bank1_ESP32.bin", "bank2_ESP32.bin"};
    for (const QString& b : banks)
        Write(State().Project_Dir + "/bin/" + b, "old " + b.toLatin1());
    Fill();

    bool dialog_opened = false;
    // Runs as soon as events are handled. If the step does open a modal dialog, its event loop
    // fires the timer, which closes it so that the test can't hang; if not, processEvents below
    // lets it run and find nothing.
    QTimer::singleShot(0, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            dialog_opened = true;
            modal->close();
        }
    });
    program.Main_Window().Btn_Click(Step_Button::Btn_CreateBin);
    QApplication::processEvents();
    EXPECT_FALSE(dialog_opened);
    ASSERT_EQ(prompts.Errors.size(), 1);
    EXPECT_TRUE(prompts.Errors[0].contains(Reason())) << prompts.Errors[0].toStdString();
    // Only "bank" is looked for, as the test doesn't fix which of the five files fails first.
    EXPECT_TRUE(prompts.Errors[0].contains("bank")) << prompts.Errors[0].toStdString();
    for (const QString& b : banks)
        EXPECT_EQ(Read(State().Project_Dir + "/bin/" + b), "old " + b.toLatin1()) << b.toStdString();
    QStringList sorted = banks;
    // The folder listing comes back sorted by name, so the expected list has to be sorted as well.
    sorted.sort();
    EXPECT_EQ(Names("PROJECTS/p/bin"), sorted);
}

// Runs each test twice, false as Size_Limit and true as Tmpfs, and the names tell in the report
// which disk failed.
INSTANTIATE_TEST_SUITE_P(Full_Disk, No_Room, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& i) { return i.param ? "Tmpfs" : "Size_Limit"; });
