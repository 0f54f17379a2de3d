/*
 * Builds the errors that stop a compile and loads the project files whose damage can cause one.
 * The loaders return a status and pass the document back through a reference, while the other
 * functions fill in as much of the place as they know and compose the user's message.
 */
#include "compiler/Compile_Error.h"

#include "formats/Device_Text.h"

#include <QFileInfo>

Compile_Error Cell_Compile_Error(const Formats::Cell_Error& cell)
{
    Compile_Error e;
    e.File = cell.File;
    e.Section = cell.Section;
    e.Row = cell.Row;
    e.Attribute = cell.Attribute;
    e.Message = QStringLiteral("The project cannot be compiled.\n%1").arg(cell.Message());
    return e;
}

// Ok covers a missing file too, so callers must test load.Ok() before they use the root.
[[nodiscard]] Compile_Status Load_Project_File(const QString& path, Formats::Name root, Xml_Load& load)
{
    load = Load_Xml_File(path);
    // The root check comes before the Damaged test, so that a file with the wrong root is reported
    // through the same error.
    if (root != Any_Root)
        Expect_Root(load, path, Formats::Str(root));
    if (load.Result == Xml_Load::Damaged)
        return Damaged_File_Error(path, load.Error);
    return Compile_Ok;
}

[[nodiscard]] Compile_Status Compiler::Load_Table_File(const QString& path, Formats::Name root,
                                                       const Formats::Section& read, const Formats::Section& write,
                                                       Table_File& table)
{
    // Clearing the table first keeps sections of an earlier load from surviving when this file is
    // missing.
    table = Table_File{};
    if (Compile_Status s = Load_Project_File(path, root, table.Load))
        return s;
    if (table.Load.Ok()) {
        table.Read = Child(table.Load.Root, read.Element_Name());
        table.Write = Child(table.Load.Root, write.Element_Name());
    }
    return Compile_Ok;
}

Compile_Error Damaged_File_Error(const QString& file, const QString& detail)
{
    Compile_Error e;
    e.File = file;
    e.Message = QStringLiteral("The project cannot be compiled: %1 cannot be read.\n%2").arg(file, detail);
    return e;
}

Compile_Error Unholdable_Text_Error(const QString& file, const QString& section, int row, const QString& attribute,
                                    const QString& text, qsizetype at, Text_Shown shown)
{
    Compile_Error e;
    e.File = file;
    e.Section = section;
    e.Row = row;
    e.Attribute = attribute;
    // Row 0 means that no table row is involved. Row 3 gives "file: section S, row 3: attribute
    // A", row 0 gives "file: key A".
    const QString where =
        row > 0 ? QStringLiteral("%1: section %2, row %3: attribute %4").arg(file, section).arg(row).arg(attribute)
                : QStringLiteral("%1: key %2").arg(file, attribute);
    e.Message =
        QStringLiteral("The project cannot be compiled.\n%1 %2").arg(where, Formats::Unholdable_Char_Text(text, at, shown == Text_Shown::Yes));
    return e;
}

Compile_Error Table_Limit_Error(const QString& file, const QString& table, int limit, const QString& what, int rows)
{
    Compile_Error e;
    e.File = file;
    e.Section = table;
    // Each arg call fills the lowest places still open: table, limit, then what and file together
    // as %3 and %4, and rows last. A limit of 100 and 120 rows reads "holds at most 100 objects,
    // but the file gives 120".
    e.Message = QStringLiteral("The project cannot be compiled: %1 holds at most %2 %3, but %4 gives %5.")
                    .arg(table)
                    .arg(limit)
                    .arg(what, file)
                    .arg(rows);
    return e;
}

// File stays empty, as no project file is to blame; Section carries the image name instead.
Compile_Error Image_Overflow_Error(const QString& image)
{
    Compile_Error e;
    e.Section = image;
    e.Message = QStringLiteral("The project cannot be compiled: a section does not fit %1.").arg(image);
    return e;
}
