#include "communication/Used_Bytes.h"

#include "shell/Parse_Int.h"
#include "shell/Xml_Read.h"

#include <QDir>
#include <QFileInfo>

namespace {

bool Plain_File_Name(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && !name.contains(QLatin1Char(':'));
}

int Variable_Bytes(const QDomElement& template_root)
{
    int bytes = 0;
    for (const QDomElement& v : Child_Elements(Child(template_root, QStringLiteral("List_Variables")))) {
        if (Key_Text(v, QStringLiteral("FrameNumber"), QString()) == QLatin1String("0"))
            continue;
        const int type = Key_Int(v, QStringLiteral("ObjectType"), 0);
        if (type == 2 || type == 13 || type == 23)
            bytes += 4;
    }
    return bytes;
}

int Device_Bytes(const QDomElement& device, const QString& template_dir)
{
    const QString name = Key_Text(device, QStringLiteral("Template"), QString());
    if (!Plain_File_Name(name))
        return 0;
    const Xml_Load t = Load_Xml_File(QDir(template_dir).filePath(name));
    if (!t.Ok())
        return 0;
    int bytes = 0;
    if (Key_Text(device, QStringLiteral("Node_State"), QString()) == QLatin1String("1"))
        bytes += 4;
    if (Key_Text(device, QStringLiteral("Identification_Number"), QString()) == QLatin1String("1"))
        bytes += 4;
    return bytes + Variable_Bytes(t.Root);
}

}  // namespace

int Used_Bytes_Configuration(const Project& project, const QString& template_dir)
{
    const Xml_Load list = Load_Xml_File(project.File(Project_File::M_Bus_Custom_BR));
    if (!list.Ok())
        return 0;
    int bytes = 0;
    for (const QDomElement& device : Child_Elements(Child(list.Root, QStringLiteral("List_Devices"))))
        bytes += Device_Bytes(device, template_dir);
    return bytes;
}
