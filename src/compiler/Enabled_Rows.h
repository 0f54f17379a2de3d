#pragma once

#include "compiler/Compile_Error.h"
#include "formats/Row_Reader.h"

#include <QString>

// A device table filled from the enabled rows of one section: what the
// refusal of too many rows names.
struct Enabled_Rows_Limit {
    QString Table;  // "The KNX table"
    int Capacity;
    QString What;  // "enabled telegrams"
};

// Hands each enabled row of rows to take, up to the table's capacity. Rows
// past it are only counted, so that the refusal says how many the file
// enables; it comes after the rows are read, as a damaged cell or a refusal of
// take stops the reading first.
template <typename Is_Enabled, typename Take>
[[nodiscard]] Compile_Status Read_Enabled_Rows(Formats::Row_Reader& rows, const QString& file, const Enabled_Rows_Limit& limit,
                                 Is_Enabled&& is_enabled, Take&& take)
{
    int enabled = 0;
    while (rows.Next()) {
        if (!is_enabled(rows))
            continue;
        if (++enabled > limit.Capacity)
            continue;  // counted for the refusal below
        if (Compile_Status s = take(rows))
            return s;
    }
    if (const std::optional<Formats::Cell_Error>& e = rows.Error())
        return Cell_Compile_Error(*e);
    if (enabled > limit.Capacity)
        return Table_Limit_Error(file, limit.Table, limit.Capacity, limit.What, enabled);
    return Compile_Ok;
}
