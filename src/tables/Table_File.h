#pragma once

#include "formats/Row_Reader.h"
#include "platform/Outcome.h"
#include "shell/Xml_Read.h"
#include "tables/Table_Model.h"

#include <QDomElement>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

// Outcome of reading a table file into its models.
struct [[nodiscard]] Table_Load {
    bool Found = false;  // the file exists
    bool Complete = true;  // false when reading stopped before the file's end:
        // rows of the file are not in the tables
    QString Error;  // why it stopped, naming the file, section and row
    bool Keeps_Unread = false;  // the save keeps the rows it did not read as they stand
};

namespace Tables {

// Called after the columns of a row were read, for the few conversions a
// table makes beyond its columns' rules; the reader stands on the row, whose
// number is the grid row.
using Row_Hook = std::function<void(Table_Model& table, Formats::Row_Reader& row)>;

// Reads a table file into tables that the caller has reset; its root element
// must be root, as its writer writes it. Each table takes
// its section under the root (the root itself for an unnamed section); its
// i-th row element fills grid row i + 1, each column from its attribute by
// the column's Missing rule, every attribute asked for through the section's
// description (a column it does not describe stops the reading). A missing section is an empty one; a missing file
// leaves the tables as they are. A required attribute that is missing, a
// damaged file and a section with more rows than its table holds stop the
// reading (Complete false); what was read before stays.
Table_Load Load_Table_File(const QString& path, const QString& root, const QList<Table_Model*>& tables,
                           const Row_Hook& hook = {});

// The same over a document Open_Table_File opened: the rows of its tables,
// the errors in load.
void Read_Table_File(const QString& path, const Xml_Load& xml, const QList<Table_Model*>& tables,
                     const Row_Hook& hook, Table_Load& load);

// The first step of every table file's reading: the document when the file
// exists, reads as XML and has that root; load tells a missing file (nothing)
// and a damaged one (Complete false, with the error). A file refused for what
// it is (a FIFO, a folder, a link out of its folder or to no file) is damaged.
std::optional<Xml_Load> Open_Table_File(const QString& path, const QString& root, Table_Load& load);

// Writes the tables: the root, the "SW_VERSION = " comment with the version
// behind it, then per table its section (or its rows directly under the root)
// with one "row" element per table row, every column as an attribute in
// column order, the text exactly as the cell holds it. A null version writes
// no comment. Kept rows (of a file read in part) follow the last table's rows
// as they stood in the file, their attributes in column order. The old file is replaced only when the whole
// file was written.
Outcome Save_Table_File(const QString& path, const QString& root, const QString& version,
                        const QList<const Table_Model*>& tables, const QList<QDomElement>& kept = {});

}  // namespace Tables
