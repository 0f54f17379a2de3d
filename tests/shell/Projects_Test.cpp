/*
 * Checks how projects are created, listed, searched and opened, and how names for new templates
 * are judged. Each test works in a temporary folder with its own PROJECTS and TEMPLATE, to which
 * the shared program state is pointed. The functions tested take the folders as arguments and
 * return a result; the current project changes only when that result is passed to
 * Set_Current_Project. The tests look at both the state and the disk, so that a refused name is
 * seen to leave neither changed.
 */
#include "shell/Lang_Texts.h"
#include "shell/Program_State.h"
#include "shell/Projects.h"
#include "support/Scripted_Prompts.h"
#include "support/Temp_Folder.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {
struct Projects_Fixture {
    explicit Projects_Fixture(int type = 0)
    {
        // The reset has to come before the folders are entered in the state. Folder already exists
        // here, since members are constructed before the body runs.
        Reset_State(type);
        Load_Default_Texts();
        QDir().mkpath(Folder.Path("app/PROJECTS"));
        QDir().mkpath(Folder.Path("app/TEMPLATE"));
        State().Projects_Root = Folder.Path("app/PROJECTS");
        State().Template_Dir = Folder.Path("app/TEMPLATE");
    }
    // Hidden entries are listed as well, so that a stray file of any kind makes a comparison fail.
    QStringList Entries(const QString& dir) const
    {
        return QDir(Folder.Path(dir)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }
    Temp_Folder Folder;
    Scripted_Prompts Prompts;
};

// New and Open as their dialogs do them: the project got becomes the current one.
Outcome Create_Project(const QString& typed)
{
    // Works on a copy that starts from the current state. The state takes it over only on success,
    // so a refused name leaves the open project as it was. The leading :: picks the shell's
    // function over this helper of the same name.
    Project project = State();
    const Outcome created = ::Create_Project(State().Projects_Root, typed, project);
    if (created.Ok())
        Set_Current_Project(project);
    return created;
}
void Open_Project_Named(const QString& name)
{
    // There is no success check here: a name that cannot be opened also replaces the current
    // project, with an empty folder.
    Set_Current_Project(::Open_Project_Named(State(), State().Projects_Root, name));
}
}  // namespace

TEST(Projects, NewProjectCreatesItsFolderAndBinAndOpensIt)
{
    // Type 8 uses PDO_CANopen, so the path checked last shows that the file slots were filled on
    // opening, though no such file exists yet.
    Projects_Fixture f(8);
    const Outcome created = Create_Project("abc");
    ASSERT_TRUE(created.Ok()) << created.Text.toStdString();
    EXPECT_TRUE(QFileInfo(f.Folder.Path("app/PROJECTS/abc/bin")).isDir());
    EXPECT_EQ(f.Entries("app/PROJECTS/abc"), QStringList{"bin"});  // no project file yet
    EXPECT_EQ(State().Project_Name, "abc");
    EXPECT_EQ(State().Project_Dir, f.Folder.Path("app/PROJECTS/abc"));
    EXPECT_EQ(State().File(Project_File::PDO_CANopen), f.Folder.Path("app/PROJECTS/abc/PDO_CANopen.xml"));
}

TEST(Projects, NewProjectNamesThatAreRefused)
{
    // Text 32 answers an empty name, 31 an existing folder with case ignored ("ABC" against
    // "abc"), and 30 a name unfit for a folder, including one with a blank at either end.
    const std::pair<QString, int> cases[] = {
        {"", 32},    {"abc", 31},  {"ABC", 31},  {"  ", 30},  {"../x", 30}, {"..", 30},
        {"a/b", 30}, {"a\\b", 30}, {" a", 30},   {"a ", 30},  {"a:b", 30},  {"a*b", 30},
        {"a?", 30},  {"a\"b", 30}, {"a<b>", 30}, {"a|b", 30}, {".", 30},    {QString("a") + QChar(9) + "b", 30},
    };
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name.toStdString());
        Projects_Fixture f;
        QDir().mkpath(f.Folder.Path("app/PROJECTS/abc"));
        // A project is open beforehand, so that the check of its name below can show that a
        // refusal does not close it.
        State().Project_Dir = f.Folder.Path("app/PROJECTS/abc");
        State().Project_Name = "abc";
        const Outcome refused = Create_Project(name);
        EXPECT_FALSE(refused.Ok());
        EXPECT_EQ(refused.Text, Lang_Text(text));
        EXPECT_EQ(f.Entries("app/PROJECTS"), QStringList{"abc"});
        // The levels above PROJECTS are compared too, because a name such as "../x" would create
        // its folder there.
        EXPECT_EQ(f.Entries("app"), (QStringList{"PROJECTS", "TEMPLATE"}));
        EXPECT_EQ(f.Entries(""), QStringList{"app"});
        EXPECT_EQ(State().Project_Name, "abc");
    }
    // Texts 30 and 32 differ only in the capital P, so the comparison is case-sensitive for a
    // reason.
    EXPECT_EQ(Lang_Text(30), "Error! Name project is not valid");
    EXPECT_EQ(Lang_Text(31), "Error! Name project is not valid because directory already exists");
    EXPECT_EQ(Lang_Text(32), "Error! Name Project is not valid");
}

TEST(Projects, NewProjectWithoutAProjectsFolder)
{
    Projects_Fixture f;
    // A missing projects folder is not created on the way; the name is refused with text 30.
    State().Projects_Root = f.Folder.Path("gone");
    const Outcome refused = Create_Project("abc");
    EXPECT_FALSE(refused.Ok());
    EXPECT_EQ(refused.Text, Lang_Text(30));
    EXPECT_FALSE(QFileInfo::exists(f.Folder.Path("gone")));
    EXPECT_TRUE(State().Project_Dir.isEmpty());
}

TEST(Projects, TemplateNames)
{
    struct Case {
        QString Typed;
        QString File;  // inside TEMPLATE; empty when refused
        int Text;
    };
    // Outer blanks are dropped, unlike in project names, and ".xml" is added unless the name
    // already ends in it in either case. "OLD.XML" still collides with Old.xml (1605), another
    // extension gives 1606, and an empty name or one with path characters gives 1607.
    const Case cases[] = {
        {"Meter", "Meter.xml", 0},
        {"  Meter  ", "Meter.xml", 0},
        {"Meter.XML", "Meter.XML", 0},
        {"Meter.v2.xml", "Meter.v2.xml", 0},
        {"Old", {}, 1605},
        {"Old.xml", {}, 1605},
        {"old", {}, 1605},
        {"OLD.XML", {}, 1605},
        {"Meter.txt", {}, 1606},
        {"", {}, 1607},
        {"   ", {}, 1607},
        {"../Meter", {}, 1607},
        {"sub/Meter", {}, 1607},
        {"a:b", {}, 1607},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Typed.toStdString());
        Projects_Fixture f(1002);
        f.Folder.Write("app/TEMPLATE/Old.xml", "<Template/>");
        const Template_Name name = New_Template_Name(State().Template_Dir, c.Typed);
        if (c.File.isEmpty()) {
            EXPECT_TRUE(name.Path.isEmpty());
            EXPECT_EQ(name.Error, Lang_Text(c.Text));
        } else {
            EXPECT_EQ(name.Path, f.Folder.Path("app/TEMPLATE/" + c.File));
            EXPECT_TRUE(name.Error.isEmpty());
        }
        EXPECT_EQ(f.Entries("app/TEMPLATE"), QStringList{"Old.xml"});  // the name only: the editor writes the file
    }
}

TEST(Projects, ListSearchAndOpen)
{
    Projects_Fixture f(19);
    for (const char* name : {"b2", "B10", "a"})
        QDir().mkpath(f.Folder.Path(QStringLiteral("app/PROJECTS/%1").arg(name)));
    f.Folder.Write("app/PROJECTS/file.txt", "not a project");
    const QStringList names = Load_Existing_Configuration(State().Projects_Root);
    // The order ignores case and compares numbers by value: b2 comes before B10, and the plain
    // file is left out.
    EXPECT_EQ(names, (QStringList{"a", "b2", "B10"}));
    // The result is a position in the list, found with case ignored; -1 means no match.
    EXPECT_EQ(Search_Open_Conf(names, "b10"), 2);
    EXPECT_EQ(Search_Open_Conf(names, "c"), -1);
    EXPECT_EQ(Search_Open_Conf(names, ""), -1);

    EXPECT_EQ(Open_Project_Folder_Name(State(), State().Projects_Root), "");
    Open_Project_Named("B10");
    EXPECT_EQ(State().Project_Dir, f.Folder.Path("app/PROJECTS/B10"));
    EXPECT_EQ(State().File(Project_File::SNMP_Manager), f.Folder.Path("app/PROJECTS/B10/SNMP_Manager.xml"));
    EXPECT_EQ(Open_Project_Folder_Name(State(), State().Projects_Root), "B10");

    // An empty name closes the project and clears its file paths.
    Open_Project_Named("");
    EXPECT_TRUE(State().Project_Dir.isEmpty());
    EXPECT_TRUE(State().File(Project_File::ParGen).isEmpty());
    // A trailing blank is refused for a new project, but a folder that already has one can be
    // opened under its exact name.
    QDir().mkpath(f.Folder.Path("app/PROJECTS/by hand "));
    Open_Project_Named("by hand ");
    EXPECT_EQ(State().Project_Dir, f.Folder.Path("app/PROJECTS/by hand "));
    Open_Project_Named("../app");
    EXPECT_TRUE(State().Project_Dir.isEmpty());
    Open_Project_Named("vanished");
    EXPECT_TRUE(State().Project_Dir.isEmpty());
    // The name stays although the folder is gone; code that needs an open project has to look at
    // Project_Dir.
    EXPECT_EQ(State().Project_Name, "vanished");

    State().Projects_Root = f.Folder.Path("none");
    EXPECT_TRUE(Load_Existing_Configuration(State().Projects_Root).isEmpty());
}
