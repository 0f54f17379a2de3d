#pragma once

#include "compiler/bacnet/Bank_Object_Table.h"
#include "exports/Export_File.h"
#include "shell/Project.h"
#include "shell/Xml_Read.h"

#include <array>
#include <vector>

// The BACnet objects of the access table as the device serves them: the rows
// the compile takes, read by the compile's own reader, numbered per object
// type from 0 over the read rows and then the write rows.
struct Served_Object {
    const BACnet_Object_Row* Row = nullptr;
    int Instance = 0;
};

struct Served_Objects {
    std::vector<BACnet_Object_Row> Rows;
    std::vector<Served_Object> Objects;  // in file order, read rows first
};

// Reads the objects of the sections asked for. An error names the file, the
// row and the attribute the compile would refuse.
Export_Result Read_Served_Objects(const Project& project, Object_Sections sections, Served_Objects& objects);

// The project's ParGen.xml for an export: a missing file loads as not Ok and
// is no error; a damaged one is.
Export_Result Load_Export_ParGen(const Project& project, Xml_Load& load);
