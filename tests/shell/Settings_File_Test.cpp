/*
 * Checks that the program's settings survive a trip through Arvento.xml in the application folder,
 * and what is left when that file is missing, partial or damaged. Save_Setting writes from the
 * shared program state and Load_Setting fills it, so the state is reset before each load. The
 * values are then compared as one record.
 */
#include "shell/Program_State.h"
#include "shell/Settings_File.h"
#include "shell/Xml_Read.h"
#include "support/Done.h"
#include "support/Temp_Folder.h"

#include <gtest/gtest.h>

namespace {
// The defaulted comparison covers each member, so one check compares the whole record.
struct Settings {
    QString Project, Ip, Language;
    int Internet, Update, Jump, Auto_Size;
    bool operator==(const Settings&) const = default;
};

Settings Read_Back()
{
    // The values are listed in the order of the members of Settings; exchanging two of the options
    // would still compile.
    const Program_State& s = State();
    return {s.Project_Name,
            s.Last_IP_Address,
            s.Language_Name,
            s.Opt_Enable_Internet,
            s.Opt_Enable_Update,
            s.Opt_Jump_Field_Tables,
            s.Opt_Double_Click_Auto_Size};
}

const Settings Defaults{"", "192.168.2.205", "English", 0, 0, 0, 0};
}  // namespace

TEST(Settings_File, RoundTrip)
{
    Temp_Folder dir;
    Reset_State(0);
    State().App_Dir = dir.Path();
    // The name holds markup characters, which have to be escaped in the file and come back
    // unchanged.
    State().Project_Name = "Plant <1> & co";
    State().Last_IP_Address = "10.0.0.7";
    State().Language_Name = "Deutsch";
    State().Opt_Enable_Internet = 1;
    State().Opt_Enable_Update = 0;
    State().Opt_Jump_Field_Tables = 1;
    // The file keeps only on or off, so this 7 is read back as 1.
    State().Opt_Double_Click_Auto_Size = 7;  // any non-zero byte is on
    ASSERT_TRUE(Done(Save_Setting()));

    const QByteArray bytes = dir.Read("Arvento.xml");
    // The file starts directly with the root element, without an XML declaration.
    EXPECT_TRUE(bytes.startsWith("<Conf_Settings>")) << bytes.toStdString();
    EXPECT_FALSE(bytes.contains("SW_VERSION"));
    const Xml_Load xml = Load_Xml_File(dir.Path("Arvento.xml"));
    QStringList order;
    for (const QDomElement& e : Child_Elements(xml.Root))
        order << e.tagName();
    for (const QDomElement& e : Child_Elements(Child(xml.Root, "lastinternet")))
        order << e.tagName();
    // The first four names are children of the root, the last four are children of lastinternet;
    // the order in the file counts.
    EXPECT_EQ(order, (QStringList{"lastproj", "lastipadd", "lastlang", "lastinternet", "enable_internet",
                                  "enable_update", "enable_jump_field_tables", "Double_Click_Auto_Size"}));

    // Without this reset the values would still be in memory and the load would prove nothing.
    Reset_State(0);
    State().App_Dir = dir.Path();
    ASSERT_TRUE(Done(Load_Setting()));
    EXPECT_EQ(Read_Back(), (Settings{"Plant <1> & co", "10.0.0.7", "Deutsch", 1, 0, 1, 1}));
}

TEST(Settings_File, MissingAndDamagedContent)
{
    // The first option is fixed at 1, so a rejected second one is seen to fall to 0 alone: "01"
    // gives 1 and 0. Only the exact text "1" turns an option on.
    const auto opts = [](const char* update) {
        return QByteArray("<Conf_Settings><lastinternet><enable_internet>1</enable_internet><enable_update>") + update +
               "</enable_update></lastinternet></Conf_Settings>";
    };
    struct {
        const char* Name;
        QByteArray File;  // empty: no file
        bool Loads;
        Settings Expected;
    } cases[] = {
        {"no file", {}, true, Defaults},
        {"only a language",
         "<Conf_Settings><lastlang><language>Deutsch</language></lastlang></Conf_Settings>",
         true,
         {"", "192.168.2.205", "Deutsch", 0, 0, 0, 0}},
        {"root only", "<Conf_Settings/>", true, Defaults},
        {"option 1", opts("1"), true, {"", "192.168.2.205", "English", 1, 1, 0, 0}},
        {"option true", opts("true"), true, {"", "192.168.2.205", "English", 1, 0, 0, 0}},
        {"option 01", opts("01"), true, {"", "192.168.2.205", "English", 1, 0, 0, 0}},
        {"option blank 1", opts(" 1"), true, {"", "192.168.2.205", "English", 1, 0, 0, 0}},
        {"option outside lastinternet",
         "<Conf_Settings><enable_internet>1</enable_internet><lastproj><projectname>P</projectname></lastproj></"
         "Conf_Settings>",
         true,
         {"P", "192.168.2.205", "English", 0, 0, 0, 0}},
        {"declaration in front",
         "<?xml version=\"1.0\"?><Conf_Settings><lastipadd><ipaddress>1.2.3.4</ipaddress></lastipadd></Conf_Settings>",
         true,
         {"", "1.2.3.4", "English", 0, 0, 0, 0}},
        {"not well-formed", "<Conf_Settings><lastproj><projectname>P</projectname>", false, Defaults},
        {"empty file", "", false, Defaults},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Temp_Folder dir;
        // An empty byte array stands for no file, so the case of a file with no content has to be
        // told apart by its name.
        if (c.File.size() || std::string_view(c.Name) == "empty file")
            dir.Write("Arvento.xml", c.File);
        Reset_State(0);
        State().App_Dir = dir.Path();
        // Loading must clear the project folder, also when the load fails: the file supplies a
        // project name, and a folder from before may not match it.
        State().Project_Dir = "left over";
        const Outcome loaded = Load_Setting();
        const QString& error = loaded.Text;
        // A missing file counts as loaded with the defaults; only a file that exists but cannot be
        // parsed is an error.
        EXPECT_EQ(loaded.Ok(), c.Loads);
        EXPECT_EQ(Read_Back(), c.Expected);
        EXPECT_TRUE(State().Project_Dir.isEmpty());
        if (!c.Loads) {
            EXPECT_TRUE(error.contains("Arvento.xml")) << error.toStdString();
        }
    }
}

TEST(Settings_File, FailedSaveIsReported)
{
    Temp_Folder dir;
    Reset_State(0);
    // The folder does not exist and saving does not create it, so the write fails and the message
    // has to name the file.
    State().App_Dir = dir.Path("no such folder");
    const Outcome saved = Save_Setting();
    EXPECT_FALSE(saved.Ok());
    EXPECT_TRUE(saved.Text.contains("Arvento.xml")) << saved.Text.toStdString();
}
