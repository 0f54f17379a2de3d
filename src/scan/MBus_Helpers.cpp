/*
 * Converts raw M-Bus header codes and BCD data into texts and numbers. The functions keep no
 * state; medium names are served from a constant table without copying.
 */
#include "scan/MBus_Helpers.h"

#include <QStringView>

#include <algorithm>

namespace {

struct Medium_Row {
    int Code;
    QStringView Text;
};

constexpr Medium_Row Medium_Rows[] = {
    {1, u"Oil"},
    {2, u"Electricity"},
    {3, u"Gas"},
    {4, u"Heat (outlet)"},
    {5, u"Steam"},
    {6, u"Hot Water"},
    {7, u"Water"},
    {8, u"Heat Cost Allocator."},
    {9, u"Compressed Air"},
    {10, u"Cooling load meter (outlet)"},
    {11, u"Cooling load meter (inlet)"},
    {12, u"Heat (inlet) "},
    {13, u"Heat/Cooling load meter"},
    {14, u"Bus/System"},
    {15, u"Unknown Medium"},
    {22, u"Cold Water"},
    {23, u"Dual Water"},
    {24, u"Pressure"},
    {25, u"A/D Converter"},
};

}  // namespace

QChar Manufacturer_Letter(int value) { return value >= 'A' && value <= 'Z' ? QChar(value) : QChar(u'?'); }

QString Trova_Man(int num)
{
    const QChar letters[3] = {
        Manufacturer_Letter((num >> 10) + 64),
        Manufacturer_Letter(((num >> 5) & 31) + 64),
        Manufacturer_Letter((num & 31) + 64),
    };
    return QString(letters, 3);
}

QString Medium_Description(int code)
{
    for (const Medium_Row& row : Medium_Rows)
        if (row.Code == code)
            return Static_Text(row.Text);
    // Reached for codes without a row, such as 16 to 21; code 15 has its own text.
    return QStringLiteral("Other");
}

int64_t BCD_To_Int64(std::span<const uint8_t> data, int n)
{
    auto byte = [&](int k) -> uint8_t { return size_t(k) < data.size() ? data[size_t(k)] : 0; };
    if (n > 9)
        n = 9;  // 18 digits: the most a 64-bit value holds
    if (n <= 0)
        return 0;
    // The sign sits in the last of the n bytes: 0x34, 0xF2 with n = 2 starts at 2, becomes 2 * 100
    // + 34 and returns -234. If data ends earlier, that byte reads as 0 and the result is not
    // negative.
    const bool negative = byte(n - 1) >= 0xF0;
    // From the most significant byte down; the F of a negative number is no digit.
    int64_t value = negative ? 0 : byte(n - 1) >> 4;
    value = value * 10 + (byte(n - 1) & 0x0F);
    for (int k = n - 2; k >= 0; --k) {
        const uint8_t b = byte(k);
        value = value * 100 + (b >> 4) * 10 + (b & 0x0F);
    }
    return negative ? -value : value;
}

QString Two_Digit_Text(int v)
{
    // 7 becomes "07", while -5 stays "-5".
    return v >= 0 && v < 10 ? QStringLiteral("0") + QString::number(v) : QString::number(v);
}

QString Static_Text(QStringView text) { return QString::fromRawData(text.data(), text.size()); }
