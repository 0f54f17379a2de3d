#include "tables/Table_File.h"

#include "shell/Xml_Read.h"
#include "shell/Xml_Write.h"

#include <QFileInfo>

namespace {

bool Read_Rows(const QString& path, const QDomElement& section, Table_Model& table, const Row_Hook& hook,
               Table_Load& load)
{
    Required_Reader required{path, table.Section().isEmpty() ? QStringLiteral("(root)") : table.Section(), {}};
    const int cols = table.Column_Count();
    int grid_row = 0;
    for (QDomElement row = section.firstChildElement(); !row.isNull(); row = row.nextSiblingElement()) {
        if (grid_row == table.Row_Count()) {
            int total = grid_row;
            for (QDomElement r = row; !r.isNull(); r = r.nextSiblingElement())
                ++total;
            load.Error = QStringLiteral("%1: section %2 holds %3 rows, the table has room for %4; "
                                        "the rows after row %4 were not read")
                             .arg(path, required.Section)
                             .arg(total)
                             .arg(table.Row_Count());
            return false;
        }
        ++grid_row;
        for (int c = 1; c <= cols; ++c) {
            const Column_Def& def = table.Column(c);
            if (def.Missing == Missing_Attribute::Required) {
                const std::optional<QString> v = required.Text(row, grid_row, def.Attribute);
                if (!v) {
                    load.Error = required.Error;
                    return false;
                }
                table.Set_Cell(grid_row, c, *v);
                continue;
            }
            const QDomAttr a = row.attributeNode(def.Attribute);
            if (!a.isNull())
                table.Set_Cell(grid_row, c, a.value());
            else if (def.Missing == Missing_Attribute::Default)
                table.Set_Cell(grid_row, c, def.Read_Default);
        }
        if (hook)
            hook(table, row, grid_row);
    }
    return true;
}

}  // namespace

Table_Load Load_Table_File(const QString& path, const QList<Table_Model*>& tables, const Row_Hook& hook)
{
    Table_Load load;
    if (path.isEmpty() || !QFileInfo::exists(path))
        return load;
    load.Found = true;
    const Xml_Load xml = Load_Xml_File(path);
    if (!xml.Ok()) {
        load.Complete = false;
        load.Error = xml.Error.isEmpty() ? QStringLiteral("%1 could not be read").arg(path) : xml.Error;
        return load;
    }
    for (Table_Model* t : tables) {
        const QDomElement section = t->Section().isEmpty() ? xml.Root : Child(xml.Root, t->Section());
        if (section.isNull())
            continue;
        if (!Read_Rows(path, section, *t, hook, load)) {
            load.Complete = false;
            return load;
        }
    }
    return load;
}

bool Save_Table_File(const QString& path, const QString& root, const QString& version,
                     const QList<const Table_Model*>& tables, QString* error)
{
    Xml_Writer w(path, root, version);
    for (const Table_Model* t : tables) {
        const bool section = !t->Section().isEmpty();
        if (section)
            w.Start(t->Section());
        const int cols = t->Column_Count();
        for (int r : t->Table_Rows()) {
            w.Start(QStringLiteral("row"));
            for (int c = 1; c <= cols; ++c)
                w.Attribute(t->Column(c).Attribute, t->Cell(r, c));
            w.End();
        }
        if (section)
            w.End();
    }
    return w.Commit(error);
}
