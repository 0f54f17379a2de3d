#pragma once

#include "platform/Outcome.h"

#include <QList>
#include <QSaveFile>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

// The device list of a template-based M-Bus master project
// (M_Bus_Custom_BR.xml): the converter model and the configured meters, each
// naming its device template (devices/Device_Template.h) by file name.
//
// As with templates, every value is kept as the text its element holds, so
// each reader applies its own rule ("1" = set, a number with a default, ...)
// and a device is written back exactly as it was read, also one whose
// template is missing. A missing element reads as an empty text.
//
//   Device_List_Read r = Read_Device_List(project.File(Project_File::M_Bus_Custom_BR));
//   if (!r.Ok()) ... r.Error                  // damaged file: names file and line
//   if (auto e = Template_Name_Error(r.List, path)) ... *e   // "../x.xml" refused
//   for (const Device_Entry& d : r.List.Devices)
//       Find_Template(template_dir, d.Template) ...
//   Write_Device_List(path, list, &error);

struct Device_Entry {
    QString Template;  // file name in the template folder, extension included
    QString Description;
    QString ID_Type = QStringLiteral("0");  // "0" primary, "1" secondary
    QString ID_MBus = QStringLiteral("1");
    QString Node_State = QStringLiteral("0");  // "1" when the node-state object is wanted
    QString Identification_Number = QStringLiteral("0");  // "1" when that object is wanted
    QString MSB = QStringLiteral("0");
    QString SST = QStringLiteral("0");
    QString Third_Field = QStringLiteral("0");
    QString Num_Variables = QStringLiteral("0");
    QStringList Var_Enable;  // List_Vars: the Enable text of each Var, in template order

    bool operator==(const Device_Entry&) const = default;
};

struct Device_List {
    QString Type_Converter = QStringLiteral("0");  // Type_Converter/Index: the model's position
    QList<Device_Entry> Devices;

    bool operator==(const Device_List&) const = default;
};

struct Device_List_Read {
    enum Status { Missing, Damaged, Loaded };
    Status Result = Missing;
    Device_List List;  // a missing file is an empty list of model 0
    QString Error;  // for Damaged: names the file and the line
    bool Ok() const { return Result != Damaged; }
};
// A file of another root, or refused for what it is (a FIFO, a folder, a link
// out of its folder or to no file), is Damaged.
Device_List_Read Read_Device_List(const QString& path);

// The first device whose template is named with anything but a plain file
// name: "<file>: device <n>, element Template: ...". Nothing when all are plain.
std::optional<QString> Template_Name_Error(const Device_List& list, const QString& file);

// Writes the whole list, the version comment "SW_VERSION = 2.001" after the
// root. On failure the error names the file and the old file stays as it was.
Outcome Write_Device_List(const QString& path, const Device_List& list);
Outcome Write_Device_List(std::unique_ptr<QSaveFile> file, const Device_List& list);
