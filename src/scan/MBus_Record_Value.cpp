#include "scan/MBus_Record_Value.h"

#include "scan/MBus_Helpers.h"
#include "scan/MBus_Value_Reading.h"
#include "scan/MBus_Vif_Tables.h"
#include "scan/Text_Writer.h"
#include "scan/Variable_MBus.h"

#include <QStringView>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

namespace {

using Bytes = std::span<const uint8_t>;

uint8_t Byte_At(Bytes data, int k) { return k >= 0 && size_t(k) < data.size() ? data[size_t(k)] : 0; }

uint64_t Little_Endian(Bytes data, int n)
{
    uint64_t v = 0;
    for (int k = 0; k < n; ++k)
        v |= uint64_t(Byte_At(data, k)) << (8 * k);
    return v;
}

// n bytes (1..8) as a two's complement number.
int64_t Signed_Little_Endian(Bytes data, int n)
{
    const uint64_t v = Little_Endian(data, n);
    if (n >= 8)
        return int64_t(v);
    const uint64_t sign = uint64_t(1) << (8 * n - 1);
    return int64_t(v ^ sign) - int64_t(sign);
}

struct Raw_Number {
    bool Is_Real = false;
    int64_t Integer = 0;
    double Real = 0;
};

Raw_Number Integer(int64_t v) { return {false, v, 0}; }

// The data as a number, by data field.
Raw_Number Raw_Value(int data_field, int lvar, Bytes data)
{
    switch (data_field) {
    case 1:
        return Integer(int8_t(Byte_At(data, 0)));
    case 2:
        return Integer(int16_t(Little_Endian(data, 2)));
    case 3:
        return Integer(Signed_Little_Endian(data, 3));
    case 4:
        return Integer(int32_t(Little_Endian(data, 4)));
    case 5: {
        const uint32_t bits = uint32_t(Little_Endian(data, 4));
        float f;
        std::memcpy(&f, &bits, sizeof f);
        return {true, 0, double(f)};
    }
    case 6:
        return Integer(Signed_Little_Endian(data, 6));
    case 7:
        return Integer(int64_t(Little_Endian(data, 8)));
    case 9:
        return Integer(BCD_To_Int64(data, 1));
    case 10:
        return Integer(BCD_To_Int64(data, 2));
    case 11:
        return Integer(BCD_To_Int64(data, 3));
    case 12:
        return Integer(BCD_To_Int64(data, 4));
    case 14:
        return Integer(BCD_To_Int64(data, 6));
    case 13:
        if (lvar >= 0xC0 && lvar <= 0xC9)
            return Integer(BCD_To_Int64(data, lvar - 0xC0));
        if (lvar >= 0xD0 && lvar <= 0xD9)
            return Integer(-BCD_To_Int64(data, lvar - 0xD0));
        // A binary number of 1 to 8 bytes is a signed integer like the fixed
        // widths; a longer one shows its digits (Binary_Digits).
        if (lvar >= 0xE1 && lvar <= 0xE8)
            return Integer(Signed_Little_Endian(data, lvar - 0xE0));
        return Integer(0);
    default:
        return Integer(0);
    }
}

double Power_Of_Ten_Real(int n) { return n >= 0 && n <= 18 ? double(Power_Of_Ten(n)) : std::pow(10.0, n); }

using Value_Text = Text_Builder<2 * 255 + 2>;  // the longest: 255 bytes as hexadecimal digits

// A number in the general floating-point form of the value texts, as
// characters: up to 15 significant digits, exponent form ("1.5E-6") below
// 1E-4 and from 1E15. Returns the length (at most 32).
int Number_Chars(double value, char* out)
{
    if (std::isnan(value)) {
        std::memcpy(out, "NAN", 3);
        return 3;
    }
    if (std::isinf(value)) {
        std::memcpy(out, value > 0 ? "INF" : "-INF", value > 0 ? 3 : 4);
        return value > 0 ? 3 : 4;
    }
    if (value == 0)
        value = 0;  // no "-0"
    char* end = out + 32;
    // An integer below 10^15 has at most 15 digits: it is exact as it is.
    if (std::fabs(value) < 1e15 && value == std::trunc(value))
        return int(std::to_chars(out, end, static_cast<long long>(value)).ptr - out);
    char* last = std::to_chars(out, end, value, std::chars_format::general, 15).ptr;
    char* e = std::find(out, last, 'e');
    if (e == last)
        return int(last - out);
    // "1.5e-06" becomes "1.5E-6", "1e+15" "1E15".
    char* digits = e + 1;
    const bool negative = *digits == '-';
    if (*digits == '-' || *digits == '+')
        ++digits;
    while (digits + 1 < last && *digits == '0')
        ++digits;
    char* w = e;
    *w++ = 'E';
    if (negative)
        *w++ = '-';
    w = std::copy(digits, last, w);
    return int(w - out);
}

void Put_Number(Text_Writer& text, double value, QChar separator)
{
    char chars[32];
    const int n = Number_Chars(value, chars);
    for (int k = 0; k < n; ++k)
        text << (chars[k] == '.' ? separator.unicode() : char16_t(chars[k]));
}

// An integer divided by 10^k as its exact decimal text, where that is also
// the general form of the nearest double: at most 15 significant digits (a
// double carries 15 decimal digits through unchanged) and no exponent form
// (the value is 0 or at least 1E-4). False where it is not.
bool Put_Exact_Decimal(Text_Writer& text, int64_t raw, int k, QChar separator)
{
    constexpr int64_t Fifteen_Digits = 1000000000000000;
    if (k < 1 || k > 18 || raw <= -Fifteen_Digits || raw >= Fifteen_Digits)
        return false;
    const uint64_t magnitude = raw < 0 ? uint64_t(-raw) : uint64_t(raw);
    if (magnitude != 0 && k >= 4 && magnitude < uint64_t(Power_Of_Ten(k - 4)))
        return false;  // below 1E-4: exponent form
    const uint64_t scale = uint64_t(Power_Of_Ten(k));
    uint64_t fraction = magnitude % scale;
    if (raw < 0)
        text << u'-';
    text.Number(static_cast<long long>(magnitude / scale));
    if (fraction == 0)
        return true;
    int digits = k;
    while (fraction % 10 == 0) {
        fraction /= 10;
        --digits;
    }
    char chars[20];
    for (int d = digits - 1; d >= 0; --d) {
        chars[d] = char('0' + fraction % 10);
        fraction /= 10;
    }
    text << separator.unicode();
    text.Latin1(chars, digits);
    return true;
}

void Put_Scaled(Text_Writer& text, const Raw_Number& raw, int e, QChar separator)
{
    if (!raw.Is_Real && e < 0 && Put_Exact_Decimal(text, raw.Integer, -e, separator))
        return;
    double v = raw.Is_Real ? raw.Real : double(raw.Integer);
    // One multiplication or division by an exact power of ten: 12345 with
    // e = -3 gives the double nearest to 12.345.
    if (e > 0)
        v *= Power_Of_Ten_Real(e);
    else if (e < 0)
        v /= Power_Of_Ten_Real(-e);
    Put_Number(text, v, separator);
}

QStringView Weekday_Text(int weekday)
{
    static constexpr QStringView texts[8] = {u"",          u"Monday ", u"Tuesday ",  u"Wednesday ",
                                             u"Thursday ", u"Friday ", u"Saturday ", u"Sunday "};
    return texts[weekday & 7];
}


void Put_Two_Digits(Text_Writer& text, int v)
{
    if (v >= 0 && v < 100)
        text << char16_t(u'0' + v / 10) << char16_t(u'0' + v % 10);
    else
        text.Number(v);
}

void Put_Day_Month_Year(Text_Writer& text, uint8_t day_byte, uint8_t month_byte)
{
    Put_Two_Digits(text, day_byte & 0x1F);
    text << u'/';
    Put_Two_Digits(text, month_byte & 0x0F);
    text << u'/';
    Put_Two_Digits(text, (day_byte >> 5) | ((month_byte >> 1) & 0x78));
}

void Put_Time(Text_Writer& text, int hour, int minute, int second)
{
    Put_Two_Digits(text, hour);
    text << u':';
    Put_Two_Digits(text, minute);
    if (second >= 0) {
        text << u':';
        Put_Two_Digits(text, second);
    }
}

// The date and time types G (2), F (4), J (3) and I (6); nothing for other data fields.
void Put_Date(Text_Writer& text, int data_field, Bytes data)
{
    const uint8_t b0 = Byte_At(data, 0), b1 = Byte_At(data, 1), b2 = Byte_At(data, 2);
    const uint8_t b3 = Byte_At(data, 3), b4 = Byte_At(data, 4);
    text.Clear();
    switch (data_field) {
    case 2:
        Put_Day_Month_Year(text, b0, b1);
        break;
    case 4:
        Put_Day_Month_Year(text, b2, b3);
        text << u' ';
        Put_Time(text, b1 & 0x1F, b0 & 0x3F, -1);
        break;
    case 3:
        Put_Time(text, b2 & 0x1F, b1 & 0x3F, b0 & 0x3F);
        break;
    case 6:
        text << Weekday_Text(b2 >> 5);
        Put_Day_Month_Year(text, b3, b4);
        text << u' ';
        Put_Time(text, b2 & 0x1F, b1 & 0x3F, b0 & 0x3F);
        break;
    default:
        break;
    }
}

// A variable-length text: the meter sends its last character first.
void Put_Characters_Last_First(Text_Writer& text, Bytes data, int n)
{
    n = std::min<int>(n, int(data.size()));
    text.Clear();
    for (int k = n - 1; k >= 0; --k)
        text << char16_t(data[size_t(k)]);
}

// A binary number too long for 64 bits: its hexadecimal digits, most
// significant byte (the last one sent) first.
void Put_Binary_Digits(Text_Writer& text, Bytes data, int n)
{
    n = std::min<int>(n, int(data.size()));
    text.Clear();
    for (int k = n - 1; k >= 0; --k)
        text.Hex(data[size_t(k)]);
}

}  // namespace

QStringView Date_Description(int Data_Field)
{
    switch (Data_Field) {
    case 2:
        return u"Time Point Date (Type G)";
    case 4:
        return u"Time Point Date and Time (Type F)";
    case 3:
        return u"Time Point Extended Time Point (Type J)";
    case 6:
        return u"Time Point Extended Date and Time Point (Type I)";
    default:
        return u"";
    }
}

QString Value_Number_Text(double value, QChar Decimal_Separator)
{
    Value_Text text;
    Put_Number(text, value, Decimal_Separator);
    return text.View().toString();
}

Record_Value_Reading Read_Record_Value(uint8_t VIF, uint8_t First_VIFE, int Data_Field, std::span<const uint8_t> Data,
                                       std::span<const uint8_t> Vifes, Text_Writer& Description)
{
    return Read_Value<true>(VIF, First_VIFE, Data_Field, Data, Vifes, &Description);
}

void Write_Record_Value(Text_Writer& Text, const Record_Value_Reading& Reading, int nbyte, int LVAR, int Data_Field,
                        std::span<const uint8_t> Data, QChar Decimal_Separator)
{
    // A variable-length text shows its characters whatever the VIF; a number
    // shows as a number, also under a plain-text unit; a binary number of
    // more than 8 bytes shows its digits.
    Text.Clear();
    if (Data_Field == 13 && LVAR >= 0 && LVAR <= 191)
        Put_Characters_Last_First(Text, Data, nbyte);
    else if (Data_Field == 13 && LVAR >= 0xE9 && LVAR <= 0xF6)
        Put_Binary_Digits(Text, Data, nbyte);
    else if (Reading.Date)
        Put_Date(Text, Data_Field, Data);
    if (Text.Size_Used() == 0)
        Put_Scaled(Text, Raw_Value(Data_Field, LVAR, Data), Reading.Exponent, Decimal_Separator);
}

TRecord_Value Decode_Record_Value(uint8_t VIF, uint8_t First_VIFE, int nbyte, int LVAR, int Data_Field,
                                  std::span<const uint8_t> Data, std::span<const uint8_t> Vifes,
                                  QChar Decimal_Separator)
{
    Record_Text_Buffer description;
    const Record_Value_Reading reading = Read_Record_Value(VIF, First_VIFE, Data_Field, Data, Vifes, description);
    Value_Text value;
    Write_Record_Value(value, reading, nbyte, LVAR, Data_Field, Data, Decimal_Separator);
    TRecord_Value out;
    out.type_data = uint16_t(reading.Type_Data);
    out.Type_Data_Vife = reading.Type_Data_Vife;
    if (reading.Invalid_Date) {
        out.errata = true;
        out.sterror = Invalid_Date_Text.toString();
    }
    out.Desc_Type_Data = reading.Description.toString();
    out.ValueStr = value.View().toString();
    return out;
}
