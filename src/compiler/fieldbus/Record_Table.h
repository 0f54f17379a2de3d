#pragma once

#include "compiler/Bank_Images.h"
#include "compiler/Compile_Error.h"
#include "formats/Description.h"
#include "formats/Row_Reader.h"

#include <QByteArray>
#include <QString>
#include <functional>

// A device table of fixed 32-byte records, written whole: the records filled
// first, then free records (a pattern of the table's own) up to its capacity.
class Record_Table {
public:
    static constexpr qsizetype Record_Size = 32;

    // name: the table as messages name it ("The CAN frame table").
    Record_Table(QString name, int capacity, QByteArray free_record);

    int Count() const { return int(Data.size() / Record_Size); }
    int Capacity() const { return Limit; }
    const QString& Name() const { return Label; }
    // A writer over record i (i < Count()), for fields filled later.
    Image_Writer Record(int i);
    // Appends a free record and returns a writer over it; only while Count() < Capacity().
    Image_Writer Append();

    // Appends the whole section (Capacity() records) to the image.
    void Write(Bank_Image& image) const;

private:
    QString Label;
    int Limit;
    QByteArray Free;
    QByteArray Data;
};

// Fills one record from the current row; a refusal stops the reading.
using Record_Filler = std::function<Compile_Status(Formats::Row_Reader& row, Image_Writer& record)>;

// The rows of one section of a table file, each into the next record of the
// table. A missing file gives no rows; a file under another root than root is
// refused (see Load_Project_File); more rows than the table has left are
// refused, naming the file, the table, the first row that does not fit and the
// limit, before anything is filled.
[[nodiscard]] Compile_Status Read_Records(const QString& file, Formats::Name root, const Formats::Section& section,
                                          Record_Table& table, const Record_Filler& fill);

// A value of a row wider than its device field allows (a 16-bit position
// above 65535 ...): names the file, section, row, attribute and the limit.
Compile_Error Field_Limit_Error(const QString& file, const QString& section, int row, const QString& what,
                                long long value, long long limit);
