/*
 * Detects an object whose SubIndex 0 is used beside its other SubIndexes, by testing a row against
 * one earlier row or against a span of them, and words the refusal.
 */
#include "formats/CANopen.h"

namespace Formats::SDO_Server_CANopen {

namespace {
QLatin1String Sheet(bool in_write) { return in_write ? QLatin1String("SDO in Write") : QLatin1String("SDO in Read"); }
}  // namespace

std::optional<QString> Sub_Index_0_Clash(const Object_Row& row, const Object_Row& earlier)
{
    // The two tests against 0 differ only when exactly one row is at SubIndex 0: 0 and 3 clash,
    // while 1 and 2, or 0 and 0, do not, so a plain duplicate passes here.
    if (row.Index != earlier.Index || (row.Sub == 0) == (earlier.Sub == 0))
        return std::nullopt;
    return QStringLiteral("Index 0x%1 is used with SubIndex 0 and with other SubIndexes ([%2] row %3): SubIndex 0 "
                          "of an object with SubIndexes holds the highest SubIndex; give each value a SubIndex "
                          "from 1, or the object one value at SubIndex 0 alone")
        .arg(QString::number(row.Index, 16).toUpper().rightJustified(4, QLatin1Char('0')), Sheet(earlier.In_Write))
        .arg(earlier.Row);
}

std::optional<QString> Sub_Index_0_Clash(const Object_Row& row, std::span<const Object_Row> earlier)
{
    for (const Object_Row& e : earlier)
        if (std::optional<QString> clash = Sub_Index_0_Clash(row, e))
            return clash;
    return std::nullopt;
}

}  // namespace Formats::SDO_Server_CANopen
