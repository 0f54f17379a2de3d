#pragma once

#include <QString>
#include <QStringList>

// Recomputes the project file paths of the running product type from
// Project_Dir: ParGen.xml and BACnet_BDT.xml for every type, then the files of
// the type's own tables. A path the type does not use is never set. Runs at
// start-up, after a project is created and after one is opened.
void Set_Files();

// Project_Dir + "/" + name; empty while no project is open.
QString Project_File(const QString& name);

// File name of the BACnet access table of a product type; empty for the types
// without one (the M-Bus family and the template-based M-Bus masters).
QString BACnet_Access_File_Name(int product_type);

// Names of the table files of a product type, its BACnet access table last;
// empty for a type that has none.
QStringList Type_File_Names(int product_type);
