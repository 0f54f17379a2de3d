#pragma once

#include "exports/Export_File.h"
#include "exports/Export_Settings.h"
#include "shell/Project.h"

#include <QString>
#include <vector>

// The SNMP MIB module (SMIv2) of the BACnet / SNMP agent: a fixed tree under
// the maker's enterprise node, one object per enabled row of the trap table
// and one notification per enabled read row.

struct MIB_Row {
    QString Description;
    bool Is_INT = false;
};

struct MIB_Rows {
    std::vector<MIB_Row> Read;
    std::vector<MIB_Row> Write;
};

// The enabled rows of the project's SNMP_Trap.xml (none when it is missing).
Export_Result Collect_MIB_Rows(const Project& project, MIB_Rows& rows);

// The object name of a description: lower-case first letter, then letters,
// digits and single hyphens, not ending in one; fallback when the
// description gives no such name or one already taken.
QString MIB_Identifier(const QString& description, const QString& fallback, const QStringList& taken);

Export_Text MIB_Text(const MIB_Rows& rows, const Export_Settings& settings);

// Collects the rows and writes the module (a full path, used as given).
Export_Result Write_MIB_File(const Project& project, const QString& file, const Export_Settings& settings);
