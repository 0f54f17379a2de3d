#pragma once

#include "exports/Export_File.h"
#include "exports/Export_Settings.h"
#include "shell/Project.h"

#include <QDateTime>
#include <QString>
#include <vector>

// The BACnet EDE file (engineering data exchange, layout 2): the objects the
// converter serves, for engineering tools that import object lists.

struct EDE_Object {
    QString Keyname;
    QString DevObjInstance;
    QString ObjectName;
    QString ObjectType;
    QString ObjectInstance;
    QString Description;
    QString UnitCode;
};

// The device code of the first header line; empty for types without one.
QString EDE_Device_Code(int product_type);
// HH:MM:SS DD/MM/YYYY.
QString EDE_Time_Stamp(const QDateTime& at);

// What ParGen.xml gives every object: the device instance (of MS/TP for the
// BACnet types listed, of BACnet/IP otherwise; empty without ParGen.xml) and
// whether names keep 32 characters rather than 16.
struct EDE_Device {
    QString Instance;
    bool Long_Names = false;
    qsizetype Name_Length() const { return Long_Names ? 32 : 16; }
};
Export_Result Read_EDE_Device(const Project& project, std::initializer_list<int> mstp_types, EDE_Device& device);

// The objects of the BACnet access table, with the device instance and the
// name length of ParGen.xml.
Export_Result Build_EDE_Access_Objects(const Project& project, std::vector<EDE_Object>& objects);

// A keyname that two objects would share (BI 0 and BO 0 of one name) gets
// the object type after it, and a number after that should it still repeat;
// keynames that do not repeat stay as they are.
void Make_Keynames_Unique(std::vector<EDE_Object>& objects);

// The seven header lines and one line per object.
Export_Text EDE_Text(const Project& project, const std::vector<EDE_Object>& objects, const Export_Context& context);

// The whole export for the project's product type, written to file (a full
// path, used as given).
Export_Result Write_EDE_File(const Project& project, const QString& file, const Export_Context& context = {});
