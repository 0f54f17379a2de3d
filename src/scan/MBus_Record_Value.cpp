#include "scan/MBus_Record_Value.h"

#include "scan/MBus_Helpers.h"
#include "scan/MBus_Vif_Tables.h"

#include <QStringView>
#include <algorithm>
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
        // widths; longer ones, and the floating-point kinds, stay 0.
        if (lvar >= 0xE1 && lvar <= 0xE8)
            return Integer(Signed_Little_Endian(data, lvar - 0xE0));
        return Integer(0);
    default:
        return Integer(0);
    }
}

double Power_Of_Ten_Real(int n) { return n >= 0 && n <= 18 ? double(Power_Of_Ten(n)) : std::pow(10.0, n); }

QString Scaled_Text(const Raw_Number& raw, int e, QChar separator)
{
    double v = raw.Is_Real ? raw.Real : double(raw.Integer);
    // One multiplication or division by an exact power of ten: 12345 with
    // e = -3 gives the double nearest to 12.345.
    if (e > 0)
        v *= Power_Of_Ten_Real(e);
    else if (e < 0)
        v /= Power_Of_Ten_Real(-e);
    return Value_Number_Text(v, separator);
}

QStringView Weekday_Text(int weekday)
{
    static constexpr QStringView texts[8] = {u"",          u"Monday ", u"Tuesday ",  u"Wednesday ",
                                             u"Thursday ", u"Friday ", u"Saturday ", u"Sunday "};
    return texts[weekday & 7];
}

QStringView Date_Description(int data_field)
{
    switch (data_field) {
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

QString Day_Month_Year(uint8_t day_byte, uint8_t month_byte)
{
    const int day = day_byte & 0x1F;
    const int month = month_byte & 0x0F;
    const int year = (day_byte >> 5) | ((month_byte >> 1) & 0x78);
    return Two_Digit_Text(day) + u'/' + Two_Digit_Text(month) + u'/' + Two_Digit_Text(year);
}

// The date and time types G (2), F (4), J (3) and I (6); empty for other data fields.
QString Date_Text(int data_field, Bytes data)
{
    const uint8_t b0 = Byte_At(data, 0), b1 = Byte_At(data, 1), b2 = Byte_At(data, 2);
    const uint8_t b3 = Byte_At(data, 3), b4 = Byte_At(data, 4);
    switch (data_field) {
    case 2:
        return Day_Month_Year(b0, b1);
    case 4:
        return Day_Month_Year(b2, b3) + u' ' + Two_Digit_Text(b1 & 0x1F) + u':' + Two_Digit_Text(b0 & 0x3F);
    case 3:
        return Two_Digit_Text(b2 & 0x1F) + u':' + Two_Digit_Text(b1 & 0x3F) + u':' + Two_Digit_Text(b0 & 0x3F);
    case 6:
        return Weekday_Text(b2 >> 5).toString() + Day_Month_Year(b3, b4) + u' ' + Two_Digit_Text(b2 & 0x1F) + u':' +
               Two_Digit_Text(b1 & 0x3F) + u':' + Two_Digit_Text(b0 & 0x3F);
    default:
        return QString();
    }
}

// A variable-length text: the meter sends its last character first.
QString Characters_Last_First(Bytes data, int n)
{
    n = std::min<int>(n, int(data.size()));
    QString text;
    text.reserve(n);
    for (int k = n - 1; k >= 0; --k)
        text += QChar::fromLatin1(char(data[size_t(k)]));
    return text;
}

}  // namespace

QString Value_Number_Text(double value, QChar Decimal_Separator)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    if (value == 0)
        value = 0;  // no "-0"
    QString text = QString::number(value, 'g', 15);
    const qsizetype e = text.indexOf(u'e');
    if (e >= 0) {
        const int exponent = text.mid(e + 1).toInt();
        text = text.left(e) + u'E' + QString::number(exponent);
    }
    text.replace(u'.', Decimal_Separator);
    return text;
}

void Decode_Record_Value(uint8_t VIF, uint8_t First_VIFE, TVariable_MBus& Record, int nbyte, int LVAR, int Data_Field,
                         std::span<const uint8_t> Data, std::span<const uint8_t> Vifes, QChar Decimal_Separator)
{
    const Raw_Number raw = Raw_Value(Data_Field, LVAR, Data);

    // Primary VIF.
    QString description;
    QString text;  // a date or character text replaces the number
    int type_data = -1;
    int e = 0;
    if (const TVif_Row* primary = Primary_Vif_Row(VIF)) {
        type_data = primary->Index;
        if (primary->E.Present)
            e = primary->Exponent(VIF & 0x7F);
        if (primary->Effect == TVif_Effect::Date_By_Data_Field) {
            description = Static_Text(Date_Description(Data_Field));
            text = Date_Text(Data_Field, Data);
        } else {
            description = Static_Text(primary->Text);
        }
    }
    // A variable-length text shows its characters whatever the VIF; a number
    // shows as a number, also under a plain-text unit.
    if (Data_Field == 13 && LVAR >= 0 && LVAR <= 191)
        text = Characters_Last_First(Data, nbyte);

    // The extension tables of VIF 0xFD and 0xFB, selected by the first VIFE.
    int vife_index = 0;
    bool indexed = false;
    int start = -1;  // first combinable VIFE, -1 none
    if (VIF == 0xFD || VIF == 0xFB) {
        const TVif_Row* row = VIF == 0xFD ? Extension_FD_Row(First_VIFE) : Extension_FB_Row(First_VIFE);
        if (row) {
            description = Static_Text(row->Text);
            vife_index = row->Index;
            indexed = true;
            if (row->E.Present)
                e = row->Exponent(First_VIFE & 0x7F);
        } else {
            description = QStringLiteral("Reserved");
        }
        if (First_VIFE & 0x80)
            start = 1;
    } else if ((VIF & 0x80) && VIF != 0xFE && VIF != 0xFF) {
        start = 0;
    }

    // Combinable VIFEs, at most the first 10 of the record.
    const int count = int(std::min<size_t>(Vifes.size(), 10));
    for (int j = start; j >= 0 && j < count; ++j) {
        uint8_t vife = Vifes[size_t(j)];
        const TVif_Row* row = Combinable_Vife_Row(vife);
        if (!row) {
            description += u" - Reserved";
        } else {
            if (!indexed && row->Index >= 0) {
                vife_index = row->Index;
                indexed = true;
            }
            description += row->Text;
            switch (row->Effect) {
            case TVif_Effect::Phase:
                if ((vife & 0x80) && j + 1 < count) {
                    vife = Vifes[size_t(++j)];
                    description += Phase_Text(vife);
                }
                break;
            case TVif_Effect::Multiply:
                e += row->Exponent(vife & 0x7F);
                break;
            case TVif_Effect::Date_G_F:
                if (Data_Field == 2 || Data_Field == 4)
                    text = Date_Text(Data_Field, Data);
                break;
            case TVif_Effect::Manufacturer:
                vife = 0;  // what follows is the maker's: read no further
                break;
            default:
                break;
            }
        }
        if (!(vife & 0x80))
            break;
    }

    Record.type_data = uint16_t(type_data);
    Record.Type_Data_Vife = vife_index;
    Record.Desc_Type_Data = description;
    Record.ValueStr = text.isEmpty() ? Scaled_Text(raw, e, Decimal_Separator) : text;
}
