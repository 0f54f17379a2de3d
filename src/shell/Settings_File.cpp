/*
 * Moves the settings between Program_State and an XML file in the program folder. Load_Setting
 * puts defaults in place first and then overwrites them with what the file holds. When the file is
 * refused, it records the reason and a snapshot of the values, and Save_Setting uses both to
 * decide whether to write at all and whether the old file must first be moved aside. Loading
 * therefore has to come before the first save.
 */
#include "shell/Settings_File.h"

#include "shell/Program_State.h"
#include "shell/Xml_Read.h"
#include "shell/Xml_Write.h"

#include "platform/Safe_File.h"

#include <QDir>
#include <QFileInfo>
#include <optional>

namespace {
// Program_State starts with the same two texts, so a new default has to be changed in both places.
const QString Default_IP = QStringLiteral("192.168.2.205");
const QString Default_Language = QStringLiteral("English");

// The text of parent/child under the root, or nothing when either is missing.
std::optional<QString> Value(const QDomElement& root, const char* parent, const char* child)
{
    const QDomElement p = Child(root, QString::fromLatin1(parent));
    if (p.isNull())
        return std::nullopt;
    const QDomElement c = Child(p, QString::fromLatin1(child));
    if (c.isNull())
        return std::nullopt;
    // An element that is present but empty gives an empty text, not nothing, so the caller's
    // default does not replace it.
    return c.text();
}

// An option is on only when its text is exactly "1".
uint8_t Option(const QDomElement& root, const char* child)
{
    // The four options share the parent "lastinternet" in the file, also those that have nothing
    // to do with the internet. A missing element counts as off.
    return Value(root, "lastinternet", child).value_or(QString()) == QLatin1String("1") ? 1 : 0;
}

QString Flag(uint8_t option) { return option ? QStringLiteral("1") : QStringLiteral("0"); }

// Lists the values that Save_Setting writes, so that two snapshots can be compared. A setting
// written there but left out here would not count as a change, and after a refused file it would
// not be saved.
QStringList Settings_Values()
{
    const Program_State& s = State();
    return {s.Project_Name,
            s.Last_IP_Address,
            s.Language_Name,
            Flag(s.Opt_Enable_Internet),
            Flag(s.Opt_Enable_Update),
            Flag(s.Opt_Jump_Field_Tables),
            Flag(s.Opt_Double_Click_Auto_Size)};
}

// Moves the refused file aside under a free name; the new name, or nothing
// with *error set.
std::optional<QString> Keep_Refused(const QString& path, QString* error)
{
    const QDir folder = QFileInfo(path).dir();
    QString reason;
    // Tries the plain name first, then the numbers 2 to 100. A result other than Moved or Failed
    // goes on to the next name; Failed ends the search at once.
    for (int n = 1; n <= 100; ++n) {
        const QString name =
            n == 1 ? QStringLiteral("Arvento.refused.xml") : QStringLiteral("Arvento.refused-%1.xml").arg(n);
        const QString kept = folder.filePath(name);
        const Move_Result moved = Move_Without_Replacing(path, kept, &reason);
        if (moved == Move_Result::Moved)
            return kept;
        if (moved == Move_Result::Failed)
            break;
    }
    if (error)
        *error = QStringLiteral("The file %1 could not be written: the file that could not be read at start "
                                "could not be kept beside it (%2)")
                     .arg(QDir::toNativeSeparators(path), reason.isEmpty() ? QStringLiteral("no free name") : reason);
    return std::nullopt;
}
}  // namespace

// Depends on App_Dir, which must be set before settings are loaded or saved.
QString Settings_File_Path() { return QDir(State().App_Dir).filePath(QStringLiteral("Arvento.xml")); }

Outcome Load_Setting()
{
    Program_State& s = State();
    // Only the name of the last project is restored below; Project_Dir stays empty, so loading the
    // settings opens no project.
    s.Project_Name.clear();
    s.Project_Dir.clear();
    s.Last_IP_Address = Default_IP;
    s.Language_Name = Default_Language;
    s.Opt_Enable_Internet = s.Opt_Enable_Update = s.Opt_Jump_Field_Tables = s.Opt_Double_Click_Auto_Size = 0;
    s.Settings_Refused.clear();
    s.Settings_At_Start.clear();

    Xml_Load file = Load_Xml_File(Settings_File_Path());
    // Has to run before the test for Damaged, so that a file with another root can be refused in
    // the same way.
    Expect_Root(file, Settings_File_Path(), QStringLiteral("Conf_Settings"));
    if (file.Result == Xml_Load::Damaged) {
        s.Settings_Refused = file.Error;
        // Taken while the defaults are in place, so any later difference, even just another
        // project name, counts as a change.
        s.Settings_At_Start = Settings_Values();
        return Outcome::Error(file.Error +
                              QStringLiteral("\n\nThe file is left as it is. Should a setting change, it is kept "
                                             "beside under another name before the settings are saved."));
    }
    // Any other reason for not loading is no error: the defaults stay and the start goes on.
    if (!file.Ok())
        return Outcome::Done();

    const QDomElement& root = file.Root;
    s.Project_Name = Value(root, "lastproj", "projectname").value_or(QString());
    s.Last_IP_Address = Value(root, "lastipadd", "ipaddress").value_or(Default_IP);
    s.Language_Name = Value(root, "lastlang", "language").value_or(Default_Language);
    s.Opt_Enable_Internet = Option(root, "enable_internet");
    s.Opt_Enable_Update = Option(root, "enable_update");
    s.Opt_Jump_Field_Tables = Option(root, "enable_jump_field_tables");
    s.Opt_Double_Click_Auto_Size = Option(root, "Double_Click_Auto_Size");
    return Outcome::Done();
}

Outcome Save_Setting()
{
    Program_State& s = State();
    const QString path = Settings_File_Path();
    QString notice;
    if (!s.Settings_Refused.isEmpty()) {
        // Compares values, not actions: a setting changed and then changed back leaves the refused
        // file in place.
        if (Settings_Values() == s.Settings_At_Start)
            return Outcome::Done();  // nothing of this run to save over the refused file
        // Only when the file is still there to keep: one gone since is just made anew.
        if (Check_File_Place(path).Result != File_Place::Missing) {
            QString error;
            const std::optional<QString> kept = Keep_Refused(path, &error);
            if (!kept)
                return Outcome::Error(error);
            notice = QStringLiteral("The settings file %1 could not be read when the program started. It is kept "
                                    "as %2, and the settings are saved in a new %1.")
                         .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(*kept));
        }
        // The old file is out of the way now. Were the reason kept, a later save with changed
        // settings would move the newly written file aside as well.
        s.Settings_Refused.clear();
        s.Settings_At_Start.clear();
    }
    // The element names and their nesting must match what Load_Setting reads, or a value falls
    // back to its default at the next start.
    Xml_Writer xml(Settings_File_Path(), QStringLiteral("Conf_Settings"), Xml_Writer::No_Version_Comment);
    xml.Start(QStringLiteral("lastproj"));
    xml.Text_Element(QStringLiteral("projectname"), s.Project_Name);
    xml.End();
    xml.Start(QStringLiteral("lastipadd"));
    xml.Text_Element(QStringLiteral("ipaddress"), s.Last_IP_Address);
    xml.End();
    xml.Start(QStringLiteral("lastlang"));
    xml.Text_Element(QStringLiteral("language"), s.Language_Name);
    xml.End();
    xml.Start(QStringLiteral("lastinternet"));
    xml.Text_Element(QStringLiteral("enable_internet"), Flag(s.Opt_Enable_Internet));
    xml.Text_Element(QStringLiteral("enable_update"), Flag(s.Opt_Enable_Update));
    xml.Text_Element(QStringLiteral("enable_jump_field_tables"), Flag(s.Opt_Jump_Field_Tables));
    xml.Text_Element(QStringLiteral("Double_Click_Auto_Size"), Flag(s.Opt_Double_Click_Auto_Size));
    xml.End();
    Outcome saved = xml.Commit();
    // The notice says that the settings are saved in a new file, so it is given only when Commit
    // succeeded.
    if (saved.Ok() && !notice.isEmpty())
        return Outcome::Done_Telling(notice);
    return saved;
}
