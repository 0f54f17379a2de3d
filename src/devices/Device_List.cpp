/*
 * Moves the device list between its XML file and a Device_List, keeping each value as plain text
 * in both directions. Reading loads the document, tests the root and turns the children of the
 * device list into entries; writing sends the same element names, shared through
 * Formats::Device_List, to an Xml_Writer. Template_Name_Error is a separate step that neither
 * direction runs, so a caller who wants stray names refused calls it after reading.
 */
#include "devices/Device_List.h"

#include "devices/Device_Template.h"
#include "formats/Device_List.h"
#include "shell/Xml_Read.h"
#include "shell/Xml_Write.h"

#include <QFileInfo>

namespace L = Formats::Device_List;

namespace {

using Formats::Str;

QString Text_Of(const QDomElement& parent, Formats::Name name) { return Child(parent, Str(name)).text(); }

// A missing element overwrites the entry's default with an empty text, so the defaults of
// Device_Entry hold for entries made in code, not for those read here.
Device_Entry Read_Device(const QDomElement& d)
{
    Device_Entry e;
    e.Template = Text_Of(d, L::Template);
    e.Description = Text_Of(d, L::Description);
    e.ID_Type = Text_Of(d, L::ID_Type);
    e.ID_MBus = Text_Of(d, L::ID_MBus);
    e.Node_State = Text_Of(d, L::Node_State);
    e.Identification_Number = Text_Of(d, L::Identification_Number);
    e.MSB = Text_Of(d, L::MSB);
    e.SST = Text_Of(d, L::SST);
    e.Third_Field = Text_Of(d, L::Third_Field);
    e.Num_Variables = Text_Of(d, L::Num_Variables);
    // Num_Variables is not compared with the number of texts gathered here.
    for (const QDomElement& v : Child_Elements(Child(d, Str(L::List_Vars))))
        e.Var_Enable.append(Text_Of(v, L::Enable));
    return e;
}

}  // namespace

Device_List_Read Read_Device_List(const QString& path)
{
    Device_List_Read read;
    Xml_Load load = Load_Xml_File(path);
    if (load.Result == Xml_Load::Missing)
        return read;
    // Must come before the Ok test, which is where a foreign root turns into Damaged.
    Expect_Root(load, path, Str(L::Root));
    if (!load.Ok()) {
        read.Result = Device_List_Read::Damaged;
        read.Error = load.Error;
        return read;
    }
    read.Result = Device_List_Read::Loaded;
    read.List.Type_Converter = Text_Of(Child(load.Root, Str(L::Type_Converter)), L::Index);
    for (const QDomElement& d : Child_Elements(Child(load.Root, Str(L::List_Devices))))
        read.List.Devices.append(Read_Device(d));
    return read;
}

std::optional<QString> Template_Name_Error(const Device_List& list, const QString& file)
{
    // Stops at the first bad name and counts devices from 1 in the message.
    for (qsizetype i = 0; i < list.Devices.size(); ++i) {
        const QString& name = list.Devices[i].Template;
        if (!Is_Template_File_Name(name))
            return QStringLiteral("%1: device %2, element %3: \"%4\" is no plain file name in the template folder")
                .arg(QFileInfo(file).fileName())
                .arg(i + 1)
                .arg(Str(L::Template), name);
    }
    return std::nullopt;
}

// Start and End calls must pair up, as the nesting of the file follows from them. Num_Variables
// goes out as it stands, while the Var elements follow Var_Enable.
Outcome Write_Device_List(std::unique_ptr<QSaveFile> file, const Device_List& list)
{
    Xml_Writer w(std::move(file), Str(L::Root), Str(L::Version));
    w.Start(Str(L::Type_Converter));
    w.Text_Element(Str(L::Index), list.Type_Converter);
    w.End();
    w.Start(Str(L::List_Devices));
    for (const Device_Entry& d : list.Devices) {
        w.Start(Str(L::Device));
        w.Text_Element(Str(L::Template), d.Template);
        w.Text_Element(Str(L::Description), d.Description);
        w.Text_Element(Str(L::ID_Type), d.ID_Type);
        w.Text_Element(Str(L::ID_MBus), d.ID_MBus);
        w.Text_Element(Str(L::Node_State), d.Node_State);
        w.Text_Element(Str(L::Identification_Number), d.Identification_Number);
        w.Text_Element(Str(L::MSB), d.MSB);
        w.Text_Element(Str(L::SST), d.SST);
        w.Text_Element(Str(L::Third_Field), d.Third_Field);
        w.Text_Element(Str(L::Num_Variables), d.Num_Variables);
        w.Start(Str(L::List_Vars));
        for (const QString& enable : d.Var_Enable) {
            w.Start(Str(L::Var));
            w.Text_Element(Str(L::Enable), enable);
            w.End();
        }
        w.End();
        w.End();
    }
    w.End();
    return w.Commit();
}

Outcome Write_Device_List(const QString& path, const Device_List& list)
{
    return Write_Device_List(std::make_unique<QSaveFile>(path), list);
}
