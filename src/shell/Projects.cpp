/*
 * Checks names, creates, lists and opens project folders, and works out the path of a new
 * template. A refused name comes back as a text for the user, and a project gets its folder only
 * after the checks pass; Set_Files then derives the file paths from it. New names go through the
 * strict test, while opening uses the looser one. The current project is not looked up here:
 * callers pass projects and folders in and take the result.
 */
#include "shell/Projects.h"

#include "platform/Natural_Order.h"
#include "shell/Lang_Texts.h"
#include "shell/Parse_Int.h"
#include "shell/Project_Files.h"
#include "shell/Text_Ids.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace {
Outcome Refuse(int text) { return Outcome::Error(Lang_Text(text)); }

bool Exists_In_Any_Case(const QString& root, const QString& name)
{
    if (QFileInfo::exists(QDir(root).filePath(name)))
        return true;
    // On a case-sensitive file system the exact look misses "plant" beside "Plant", so each entry
    // is compared. Files and hidden entries count too, since they also occupy the name.
    return Search_Open_Conf(QDir(root).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), name) >= 0;
}
}  // namespace

bool Is_Plain_Name(const QString& name)
{
    if (name.isEmpty() || name.contains(QLatin1String("..")))
        return false;
    // Trimming cuts only at the ends, so an equal size means no blank stood there; blanks inside
    // the name are allowed.
    if (Trim_Blanks(name).size() != name.size())
        return false;
    for (QChar c : name) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return false;
        if (QStringView(u"<>:\"/\\|?*").contains(c))
            return false;
    }
    return name != QLatin1String(".");
}

bool Is_Project_Folder_Name(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") && !name.contains(u'/') &&
           !name.contains(u'\\');
}

Outcome Create_Project(const QString& projects_root, const QString& typed, Project& project)
{
    if (typed.isEmpty())
        return Refuse(Txt::Project_Name_Empty);
    if (!Is_Plain_Name(typed) || projects_root.isEmpty())
        return Refuse(Txt::Project_Name_Invalid);
    if (Exists_In_Any_Case(projects_root, typed))
        return Refuse(Txt::Project_Folder_Exists);
    QDir root(projects_root);
    // Makes one level only, and fails when the projects folder is missing. The project is still
    // untouched here, so a refusal leaves the caller's project as it was.
    if (!root.mkdir(typed))
        return Refuse(Txt::Project_Name_Invalid);
    const QString dir = root.filePath(typed);
    QDir().mkpath(dir + QStringLiteral("/bin"));  // a failure here shows when the images are saved
    project.Project_Name = typed;
    project.Project_Dir = dir;
    Set_Files(project);
    return Outcome::Done();
}

Template_Name New_Template_Name(const QString& template_dir, const QString& typed)
{
    const QString name = Trim_Blanks(typed).toString();
    const QString& dir = template_dir;
    if (!Is_Plain_Name(name) || dir.isEmpty())
        return {{}, Lang_Text(Txt::Template_Name_Invalid)};
    // "meter" becomes "meter.xml", "meter.XML" keeps its spelling, and "meter.v2" is refused
    // because everything from the last dot counts as the extension.
    const qsizetype dot = name.lastIndexOf(u'.');
    const QString extension = dot < 0 ? QString() : name.mid(dot).toUpper();
    if (!extension.isEmpty() && extension != QLatin1String(".XML"))
        return {{}, Lang_Text(Txt::Template_Extension_Invalid)};
    const QString file = name + (extension.isEmpty() ? QStringLiteral(".xml") : QString());
    // Device lists find their templates also by a name in another case, so no
    // second template may differ from one in case only.
    if (Exists_In_Any_Case(dir, file))
        return {{}, Lang_Text(Txt::Template_Exists)};
    const QString path = dir + u'/' + file;
    return {path, {}};
}

QStringList Load_Existing_Configuration(const QString& projects_root)
{
    const QString& root = projects_root;
    if (root.isEmpty())
        return {};
    QStringList names = QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    std::sort(names.begin(), names.end(), Natural_Less);
    return names;
}

int Search_Open_Conf(const QStringList& names, const QString& name)
{
    if (name.isEmpty())
        return -1;
    for (int i = 0; i < names.size(); ++i)
        if (names[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QString Open_Project_Folder_Name(const Project& project, const QString& projects_root)
{
    if (!project.Is_Open())
        return {};
    // The slash keeps a neighbour folder from matching: with root "C:/P", "C:/P/Plant" gives
    // "Plant", while "C:/P2/Plant" fails the test and takes its last path part below.
    const QString prefix = projects_root + u'/';
    if (project.Project_Dir.startsWith(prefix))
        return project.Project_Dir.mid(prefix.size());
    return QFileInfo(project.Project_Dir).fileName();
}

Project Open_Project_Named(Project project, const QString& projects_root, const QString& name)
{
    Project& s = project;
    s.Project_Name = name;
    // For an empty name this is the projects folder itself, which exists, so the name test below
    // is needed besides the folder test.
    const QString dir = QDir(projects_root).filePath(name);
    // Any folder directly under PROJECTS opens, even one named by hand in a way
    // New would refuse; a folder removed since the list was made does not.
    if (Is_Project_Folder_Name(name) && QFileInfo(dir).isDir())
        s.Project_Dir = dir;
    else
        s.Project_Dir.clear();
    Set_Files(project);
    return project;
}
