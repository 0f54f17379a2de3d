#pragma once

#include <QChar>
#include <QString>
#include <QStringView>
#include <algorithm>
#include <cstdint>
#include <span>

// Trova_Man ("find the maker"): the three letters of an EN 13757 manufacturer
// code: bits 14..10, 9..5 and 4..0, each plus 64; a value outside A..Z shows
// as "?" (so does the first letter of a code with bit 15 set).
QString Trova_Man(int num);
QChar Manufacturer_Letter(int value);

// The medium (device type) code of a meter's header as text.
QString Medium_Description(int code);

// The first n bytes of data as BCD, least significant byte first. A last byte
// with high nibble F makes the result negative (the F is no digit). Bytes past
// the end of data count as 0; at most 9 bytes (18 digits) are read.
int64_t BCD_To_Int64(std::span<const uint8_t> data, int n);

// 10^n for n in 0..18.
inline int64_t Power_Of_Ten(int n)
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

// Decimal text with a leading "0" below 10.
QString Two_Digit_Text(int v);

// A string over a text that lives as long as the program (a literal of a code
// table), without a copy: decoding allocates no text it need not.
QString Static_Text(QStringView text);
