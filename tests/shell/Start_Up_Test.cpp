/*
 * Runs the start-up against temporary folders and checks the folders it makes, the state it fills
 * and the result it returns. A case lays out its settings and language files where it needs any,
 * calls Reset_State with a product type and then Start_Up with the folder. That order matters
 * because State() is shared between the cases, and values of one must not carry over to the next.
 * Two tests also save the settings afterwards to see what a close writes back. The last test
 * stands apart: it derives scan choices from a product type and touches no folder.
 */
#include "shell/Lang_Texts.h"
#include "shell/Program_State.h"
#include "shell/Scan_Choices.h"
#include "shell/Settings_File.h"
#include "shell/Start_Up.h"
#include "support/Done.h"
#include "support/Temp_Folder.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {
bool Is_Dir(const Temp_Folder& f, const char* name) { return QFileInfo(f.Path(name)).isDir(); }

// The project name goes in unescaped, so it must hold no XML markup characters such as an
// ampersand.
QByteArray Settings_Naming(const char* project)
{
    return QByteArray("<Conf_Settings><lastproj><projectname>") + project + "</projectname></lastproj></Conf_Settings>";
}
}  // namespace

TEST(Start_Up, FirstStartInAnEmptyFolder)
{
    // Types 1001 to 1003 get a TEMPLATE folder and a Template_Dir. The list has types below and
    // above that range, which must get neither.
    for (int type : {0, 1, 1001, 1002, 1003, 2016, 3000}) {
        SCOPED_TRACE(type);
        // A new folder for each type, so that a TEMPLATE folder made for one type cannot spoil the
        // check for the next.
        Temp_Folder dir;
        Reset_State(type);
        const Start_Up_Result r = Start_Up(dir.Path());
        const bool templates = type >= 1001 && type <= 1003;
        EXPECT_TRUE(Is_Dir(dir, "MASTER"));
        EXPECT_TRUE(Is_Dir(dir, "PROJECTS"));
        EXPECT_TRUE(Is_Dir(dir, "LANGUAGE"));
        EXPECT_EQ(Is_Dir(dir, "TEMPLATE"), templates);
        EXPECT_EQ(State().Template_Dir.isEmpty(), !templates);
        EXPECT_EQ(State().App_Dir, dir.Path());
        EXPECT_EQ(State().Projects_Root, dir.Path("PROJECTS"));
        EXPECT_FALSE(r.Project_Open);
        EXPECT_FALSE(r.Timer_Enabled);
        EXPECT_TRUE(r.Settings_Error.isEmpty());
        EXPECT_TRUE(State().Project_Dir.isEmpty());
        EXPECT_EQ(State().Language_Name, "English");
        // The text table is full although the test supplied no language file.
        EXPECT_EQ(Lang_Texts().size(), 2600);
        EXPECT_FALSE(State().SW_Code.isEmpty());

        // Closing writes the settings with an empty project name.
        ASSERT_TRUE(Done(Save_Setting()));
        EXPECT_TRUE(dir.Read("Arvento.xml").contains("<projectname></projectname>"));
    }
}

TEST(Start_Up, LastProjectIsRestoredOnlyWhenItsFolderIsThere)
{
    // A plain name with a folder under PROJECTS is the one case that opens. The last two rows
    // create the very folder the name leads to, PROJECTS/../Outside and PROJECTS/a/b, so that the
    // refusal comes from the form of the name and not from a missing folder.
    struct {
        const char* Name;
        const char* Folder;  // created under the program folder, or nullptr
        bool Opens;
    } cases[] = {
        {"Plant", "PROJECTS/Plant", true},
        {"Gone", nullptr, false},
        {"../Outside", "Outside", false},
        {"a/b", "PROJECTS/a/b", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Temp_Folder dir;
        if (c.Folder)
            QDir().mkpath(dir.Path(c.Folder));
        dir.Write("Arvento.xml", Settings_Naming(c.Name));
        Reset_State(0);
        const Start_Up_Result r = Start_Up(dir.Path());
        EXPECT_EQ(r.Project_Open, c.Opens);
        // The name stays in the state even where the project does not open, which lets the save
        // below write it back.
        EXPECT_EQ(State().Project_Name, c.Name);
        EXPECT_EQ(State().Project_Dir, c.Opens ? dir.Path(c.Folder) : QString());
        // The project's file paths follow the open project.
        EXPECT_EQ(State().File(Project_File::ParGen), c.Opens ? dir.Path(c.Folder) + "/ParGen.xml" : QString());

        // A stale name goes back to the file at exit.
        ASSERT_TRUE(Done(Save_Setting()));
        EXPECT_TRUE(
            dir.Read("Arvento.xml").contains(QByteArray("<projectname>") + QByteArray(c.Name).replace("&", "&amp;")));
    }
}

TEST(Start_Up, LanguageTimerAndDamagedSettings)
{
    Temp_Folder dir;
    dir.Write("LANGUAGE/Deutsch.lng", "STR0 = Beginn");
    dir.Write("Arvento.xml",
              "<Conf_Settings><lastlang><language>Deutsch</language></lastlang><lastinternet>"
              "<enable_internet>1</enable_internet><enable_update>1</enable_update></lastinternet></Conf_Settings>");
    Reset_State(16);
    Start_Up_Result r = Start_Up(dir.Path());
    EXPECT_EQ(Lang_Text(0), "Beginn");
    EXPECT_EQ(State().Language_Name, "Deutsch");
    EXPECT_TRUE(r.Timer_Enabled);
    // Only the end of the title is compared, its trailing blank included.
    EXPECT_EQ(State().Main_Title.endsWith(" - Arvento CF94302 - BACnet / KNX "), true);

    // Conf_Settings is never closed, so the file is not well-formed. The start still completes:
    // the error names the file and the language is English, though Deutsch.lng is still in the
    // folder.
    dir.Write("Arvento.xml", "<Conf_Settings><lastinternet><enable_internet>1</enable_internet>");
    Reset_State(16);
    r = Start_Up(dir.Path());
    EXPECT_FALSE(r.Timer_Enabled);
    EXPECT_TRUE(r.Settings_Error.contains("Arvento.xml"));
    EXPECT_EQ(State().Language_Name, "English");
    EXPECT_EQ(Lang_Text(0), "Begin");
}

// FIFOs in place of the settings and the language file: the start-up goes
// on at once with the defaults and names both.
TEST(Start_Up, FifosForTheSettingsAndTheLanguageFileDoNotBlock)
{
    Temp_Folder dir;
    QDir().mkpath(dir.Path("LANGUAGE"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.Path("Arvento.xml")).constData(), 0600), 0);
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.Path("LANGUAGE/English.lng")).constData(), 0600), 0);
    Reset_State(0);
    QElapsedTimer clock;
    // Opening a FIFO for reading normally blocks until a writer opens it, and here there is no
    // writer, so a plain open would hang. The bound of 1000 ms also catches a start-up that waits
    // for a while and then gives up.
    clock.start();
    const Start_Up_Result r = Start_Up(dir.Path());
    EXPECT_LT(clock.elapsed(), 1000);
    EXPECT_TRUE(r.Settings_Error.contains("Arvento.xml") && r.Settings_Error.contains("FIFO"))
        << r.Settings_Error.toStdString();
    EXPECT_TRUE(r.Language_Error.contains("English.lng") && r.Language_Error.contains("FIFO"))
        << r.Language_Error.toStdString();
    EXPECT_EQ(Lang_Text(0), "Begin");
}

TEST(Start_Up, ALanguageNameInTheSettingsThatIsAPathLeavesEnglish)
{
    Temp_Folder dir;
    // The file lies in the program folder, outside LANGUAGE, and both names below lead to it: one
    // relative to LANGUAGE, one absolute. If either were followed, text 0 would read Outside.
    dir.Write("x.lng", "STR0 = Outside");
    for (const QString& name : {QString("../x"), dir.Path("x")}) {
        SCOPED_TRACE(name.toStdString());
        dir.Write("Arvento.xml",
                  "<Conf_Settings><lastlang><language>" + name.toUtf8() + "</language></lastlang></Conf_Settings>");
        Reset_State(0);
        const Start_Up_Result r = Start_Up(dir.Path());
        EXPECT_EQ(State().Language_Name, "English");
        EXPECT_EQ(Lang_Text(0), "Begin");
        // A refused name is dropped silently, whereas the FIFO in the test above is reported as a
        // language error.
        EXPECT_EQ(r.Language_Error, "");
    }
}

TEST(Scan_Choices, FromTheProductType)
{
    // The two values do not move together: type 1 has a device code other than 0 but shares form
    // type 0 with types 20, 0 and 1001.
    const struct {
        int Type, Code_Dev, Form_Type;
    } cases[] = {{1, 6, 0}, {21, 12, 1}, {20, 0, 0}, {0, 0, 0}, {1001, 0, 0}};
    for (const auto& c : cases) {
        Project p;
        p.Product_Type = c.Type;
        EXPECT_EQ(Scan_XML_Code_Dev(p), c.Code_Dev) << c.Type;
        EXPECT_EQ(Scan_Form_Type(p), c.Form_Type) << c.Type;
    }
}
