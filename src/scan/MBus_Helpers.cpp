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
    return QStringLiteral("Other");
}

int64_t Power_Of_Ten(int n)
{
    static constexpr int64_t powers[19] = {1,
                                           10,
                                           100,
                                           1000,
                                           10000,
                                           100000,
                                           1000000,
                                           10000000,
                                           100000000,
                                           1000000000,
                                           10000000000,
                                           100000000000,
                                           1000000000000,
                                           10000000000000,
                                           100000000000000,
                                           1000000000000000,
                                           10000000000000000,
                                           100000000000000000,
                                           1000000000000000000};
    return powers[std::clamp(n, 0, 18)];
}

int64_t BCD_To_Int64(std::span<const uint8_t> data, int n)
{
    auto byte = [&](int k) -> uint8_t { return size_t(k) < data.size() ? data[size_t(k)] : 0; };
    if (n > 9)
        n = 9;  // 18 digits: the most a 64-bit value holds
    const bool negative = n > 0 && byte(n - 1) >= 0xF0;
    int64_t value = 0;
    for (int k = 0; k < n; ++k) {
        const uint8_t b = byte(k);
        value += (b & 0x0F) * Power_Of_Ten(2 * k);
        if (!(negative && k == n - 1))
            value += (b >> 4) * Power_Of_Ten(2 * k + 1);
    }
    return negative ? -value : value;
}

QString Two_Digit_Text(int v)
{
    return v >= 0 && v < 10 ? QStringLiteral("0") + QString::number(v) : QString::number(v);
}

QString Static_Text(QStringView text) { return QString::fromRawData(text.data(), text.size()); }
