/*
 * Moves rows between a table file and its models, one element per row and one attribute per
 * column. Reading opens the document, checks its root and fills the tables in list order until the
 * first error, which goes into the Table_Load that the steps share. Saving walks the same tables
 * and columns into an Xml_Writer and ends with its Commit.
 */
#include "tables/Table_File.h"

#include "shell/Xml_Read.h"
#include "shell/Xml_Write.h"

#include <memory>

namespace Tables {

namespace {

// On false the error text is set, but clearing Complete is left to the caller.
bool Read_Rows(const QString& path, const QDomElement& section, Table_Model& table, const Row_Hook& hook,
               Table_Load& load)
{
    Formats::Row_Reader rows(path, table.Description(), section);
    const int cols = table.Column_Count();
    while (rows.Next()) {
        // With a Row_Count of 10 and a Capacity of 32, a section of 20 rows fills the first 10 and
        // counts as complete if the table ignores the rest; a section of 40 is an error either
        // way. The rows up to the count are already in the table.
        if (rows.Number() > table.Row_Count()) {
            if (table.Rows_Past_Count_Ignored() && rows.Count() <= table.Description().Capacity)
                break;  // rows the project does not use now
            load.Error = QStringLiteral("%1: section %2 holds %3 rows, the table has room for %4; "
                                        "the rows after row %4 were not read")
                             .arg(path, table.Description().Label())
                             .arg(rows.Count())
                             .arg(table.Row_Count());
            return false;
        }
        const int grid_row = rows.Number();
        for (int c = 1; c <= cols; ++c) {
            const Column_Def& def = table.Column(c);
            const std::optional<QString> v =
                def.Missing == Missing_Attribute::Required ? rows.Text(def.Attribute) : rows.Cell(def.Attribute);
            // Tested before the value is used, so that a failed read is not taken for a missing
            // attribute and overwritten with the default. The break leaves only the column loop;
            // the hook has its own test.
            if (rows.Failed())
                break;  // the cells before it stay
            // An absent attribute gets Read_Default under the Default rule; otherwise the cell
            // keeps what it held before the load.
            if (v)
                table.Set_Cell(grid_row, c, *v);
            else if (def.Missing == Missing_Attribute::Default)
                table.Set_Cell(grid_row, c, def.Read_Default);
        }
        // Runs after the last column, so the hook sees the finished row and can replace its cells.
        if (hook && !rows.Failed())
            hook(table, rows);
    }
    if (const std::optional<Formats::Cell_Error>& e = rows.Error()) {
        load.Error = e->Message();
        return false;
    }
    return true;
}

}  // namespace

// An empty result has three causes: an empty path and a missing file leave load as it was, while a
// damaged file sets Found and clears Complete.
std::optional<Xml_Load> Open_Table_File(const QString& path, const QString& root, Table_Load& load)
{
    if (path.isEmpty())
        return std::nullopt;
    // A link that leads to no file is refused by the reading, not missing.
    Xml_Load xml = Load_Xml_File(path);
    if (xml.Result == Xml_Load::Missing)
        return std::nullopt;
    load.Found = true;
    // Comes before the Ok test, so that a wrong root is refused like a damaged file.
    Expect_Root(xml, path, root);
    if (!xml.Ok()) {
        load.Complete = false;
        load.Error = xml.Error.isEmpty() ? QStringLiteral("%1 could not be read").arg(path) : xml.Error;
        return std::nullopt;
    }
    return xml;
}

Table_Load Load_Table_File(const QString& path, const QString& root, const QList<Table_Model*>& tables,
                           const Row_Hook& hook)
{
    Table_Load load;
    if (const std::optional<Xml_Load> opened = Open_Table_File(path, root, load))
        Read_Table_File(path, *opened, tables, hook, load);
    return load;
}

void Read_Table_File(const QString& path, const Xml_Load& xml, const QList<Table_Model*>& tables,
                     const Row_Hook& hook, Table_Load& load)
{
    for (Table_Model* t : tables) {
        if (t->Is_Placeholder())
            continue;
        const QDomElement section = t->Section().isEmpty() ? xml.Root : Child(xml.Root, t->Section());
        // A missing section does not end the reading; the tables after it are still filled.
        if (section.isNull())
            continue;
        // The first failing table ends the reading, so the tables behind it keep their contents
        // from before the load.
        if (!Read_Rows(path, section, *t, hook, load)) {
            load.Complete = false;
            return;
        }
    }
}

Outcome Save_Table_File(const QString& path, const QString& root, const QString& version,
                        const QList<const Table_Model*>& tables, const QList<QDomElement>& kept)
{
    // Only a null version drops the comment; one that is empty but not null still takes the second
    // form.
    const std::unique_ptr<Xml_Writer> made =
        version.isNull() ? std::make_unique<Xml_Writer>(path, root, Xml_Writer::No_Version_Comment)
                         : std::make_unique<Xml_Writer>(path, root, version);
    Xml_Writer& w = *made;
    for (const Table_Model* t : tables) {
        const bool section = !t->Section().isEmpty();
        if (section)
            w.Start(t->Section());
        const int cols = t->Column_Count();
        for (int r : t->Table_Rows()) {
            w.Start(t->Description().Row_Name());
            for (int c = 1; c <= cols; ++c)
                w.Attribute(t->Column(c).Attribute, t->Cell(r, c));
            w.End();
        }
        // Kept rows go in before the last section is closed, so they land inside it. With an empty
        // table list they are not written.
        if (t == tables.back()) {
            QStringList order;
            for (int c = 1; c <= cols; ++c)
                order << t->Column(c).Attribute;
            for (const QDomElement& e : kept)
                w.Copy_Element(e, order);
        }
        if (section)
            w.End();
    }
    // This outcome is the function's only report of success or failure.
    return w.Commit();
}

}  // namespace Tables
