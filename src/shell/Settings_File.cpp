#include "shell/Settings_File.h"

#include "shell/Program_State.h"
#include "shell/Xml_Read.h"
#include "shell/Xml_Write.h"

#include <QDir>

namespace {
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
    return c.text();
}

// An option is on only when its text is exactly "1".
uint8_t Option(const QDomElement& root, const char* child)
{
    return Value(root, "lastinternet", child).value_or(QString()) == QLatin1String("1") ? 1 : 0;
}

QString Flag(uint8_t option) { return option ? QStringLiteral("1") : QStringLiteral("0"); }
}  // namespace

QString Settings_File_Path() { return QDir(State().App_Dir).filePath(QStringLiteral("Arvento.xml")); }

bool Load_Setting(QString* error)
{
    Program_State& s = State();
    s.Project_Name.clear();
    s.Project_Dir.clear();
    s.Last_IP_Address = Default_IP;
    s.Language_Name = Default_Language;
    s.Opt_Enable_Internet = s.Opt_Enable_Update = s.Opt_Jump_Field_Tables = s.Opt_Double_Click_Auto_Size = 0;

    const Xml_Load file = Load_Xml_File(Settings_File_Path());
    if (file.Result == Xml_Load::Damaged) {
        if (error)
            *error = file.Error;
        return false;
    }
    if (!file.Ok())
        return true;

    const QDomElement& root = file.Root;
    s.Project_Name = Value(root, "lastproj", "projectname").value_or(QString());
    s.Last_IP_Address = Value(root, "lastipadd", "ipaddress").value_or(Default_IP);
    s.Language_Name = Value(root, "lastlang", "language").value_or(Default_Language);
    s.Opt_Enable_Internet = Option(root, "enable_internet");
    s.Opt_Enable_Update = Option(root, "enable_update");
    s.Opt_Jump_Field_Tables = Option(root, "enable_jump_field_tables");
    s.Opt_Double_Click_Auto_Size = Option(root, "Double_Click_Auto_Size");
    return true;
}

bool Save_Setting(QString* error)
{
    const Program_State& s = State();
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
    return xml.Commit(error);
}
