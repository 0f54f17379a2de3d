/*
 * Builds a device table of fixed-size records in memory and appends it to a bank image as one
 * section. Read_Records adds a record per row and lets the caller's filler write the fields, so
 * the field layout stays with the caller. Write comes last, since it copies the records as they
 * stand then.
 */
#include "compiler/fieldbus/Record_Table.h"

#include "shell/Xml_Read.h"

Record_Table::Record_Table(QString name, int capacity, QByteArray free_record)
    : Label(std::move(name)), Limit(capacity), Free(std::move(free_record))
{
    // A shorter pattern is padded with zeros and a longer one cut, because Count() divides the
    // size of Data by the record size and needs whole records.
    Free.resize(Record_Size, '\0');
    Data.reserve(qsizetype(capacity) * Record_Size);
}

Image_Writer Record_Table::Record(int i) { return Image_Writer(Data, qsizetype(i) * Record_Size, Record_Size); }

Image_Writer Record_Table::Append()
{
    if (Count() >= Limit)
        return Image_Writer();  // writes nothing
    Data += Free;
    return Record(Count() - 1);
}

void Record_Table::Write(Bank_Image& image) const
{
    Image_Writer w = image.Append_Section(qsizetype(Limit) * Record_Size);
    w.Bytes(Data);
    for (int i = Count(); i < Limit; ++i)
        w.Bytes(Free);
    image.Check(w);
}

[[nodiscard]] Compile_Status Read_Records(const QString& file, Formats::Name root, const Formats::Section& section,
                                          Record_Table& table, const Record_Filler& fill)
{
    Xml_Load load;
    if (Compile_Status s = Load_Project_File(file, root, load))
        return s;
    if (!load.Ok())
        return Compile_Ok;
    const QDomElement parent = !section.Element ? load.Root : Child(load.Root, section.Element_Name());
    Formats::Row_Reader rows(file, section, parent);
    // With capacity 512 and 500 records present, 12 are left; 15 rows are refused with row 13
    // named and 515 as the count.
    const int room = table.Capacity() - table.Count();
    if (rows.Count() > room) {
        Compile_Error e = Table_Limit_Error(file, table.Name(), table.Capacity(), QStringLiteral("records"),
                                            table.Count() + rows.Count());
        e.Section = section.Label();
        e.Row = room + 1;
        e.Message +=
            QStringLiteral("\n%1: section %2, row %3 is the first that does not fit.").arg(file, e.Section).arg(e.Row);
        return e;
    }
    while (rows.Next()) {
        // The record starts as the free pattern, so a field the filler leaves alone keeps the
        // table's free value.
        Image_Writer record = table.Append();
        if (Compile_Status s = fill(rows, record))
            return s;
    }
    // The loop also ends when a cell cannot be read, so a failure is told from the end of the rows
    // here.
    if (rows.Failed())
        return Cell_Compile_Error(*rows.Error());
    return Compile_Ok;
}

Compile_Error Field_Limit_Error(const QString& file, const QString& section, int row, const QString& what,
                                long long value, long long limit)
{
    Compile_Error e;
    e.File = file;
    e.Section = section;
    e.Row = row;
    e.Attribute = what;
    e.Message = QStringLiteral("The project cannot be compiled.\n%1: section %2, row %3: %4 is %5, but the device "
                               "holds at most %6.")
                    .arg(file, section)
                    .arg(row)
                    .arg(what)
                    .arg(value)
                    .arg(limit);
    return e;
}
