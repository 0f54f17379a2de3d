#pragma once

#include "shell/Project.h"

#include <QString>
#include <QStringList>

// Derives the file paths of a project from its Project_Dir and product type:
// ParGen.xml and BACnet_BDT.xml for every type, then the files of the type's
// own tables. A path the type does not use stays empty, and so does every path
// while no project is open.
void Set_Files(Project& project);

// The same for the program's current project; runs at start-up, after a
// project is created and after one is opened.
void Set_Files();

// File name of a project file for a product type; empty when the type does
// not use that file.
QString Project_File_Name(Project_File file, int product_type);

// File name of the BACnet access table of a product type; empty for the types
// without one (the M-Bus family and the template-based M-Bus masters).
QString BACnet_Access_File_Name(int product_type);

// Names of the table files of a product type, its BACnet access table last;
// empty for a type that has none.
QStringList Type_File_Names(int product_type);
