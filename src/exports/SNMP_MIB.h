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

// A text as the module's quoted strings may hold it (RFC 2578 3.1.1: ASCII
// alone): German letters spelt out (ae, ss ...), other letters without their
// marks, control characters as blanks, anything else as '?'; changed is set
// when the text changed.
QString MIB_Ascii(const QString& text, bool& changed);

// The object name of a description, spelt as MIB_Ascii spells it: lower-case
// first letter, then letters and digits; fallback when the description gives
// no such name or one already taken.
QString MIB_Identifier(const QString& description, const QString& fallback, const QStringList& taken);

// texts_changed, when given, is set when a description or setting had to be
// written otherwise than it stands.
Export_Text MIB_Text(const MIB_Rows& rows, const Export_Settings& settings, bool* texts_changed = nullptr);

// Collects the rows and writes the module (a full path, used as given).
Export_Result Write_MIB_File(const Project& project, const QString& file, const Export_Settings& settings);
