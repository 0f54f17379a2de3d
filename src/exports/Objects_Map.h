#pragma once

#include "exports/Export_File.h"
#include "shell/Project.h"

#include <QString>

// The BACnet objects map: one semicolon-separated row per object the
// converter serves, with its name, instance, type, unit and direction.

// The map's text for the access-table layouts; an error when the project
// cannot be read as the compile reads it.
Export_Result Objects_Map_Access_Text(const Project& project, Export_Text& text);

// The map's text for the M-Bus models: the objects of the M-Bus network as
// the EDE file lists them, then the converter's own.
Export_Result Objects_Map_MBus_Text(const Project& project, Export_Text& text);

// What the Objects Map step of a converter without a layout of it tells the
// user, before any file is asked for.
QString Objects_Map_Unlaid_Message();

// The whole export for the project's product type, written to file (a full
// path, used as given). Types without a map write nothing; those with an
// Objects Map step but no layout of it say so in the error.
Export_Result Write_Objects_Map_CSV(const Project& project, const QString& file);
