#include "scan/MBus_Records.h"

#include "scan/MBus_Helpers.h"
#include "scan/MBus_Record_Value.h"
#include "scan/MBus_Value_Reading.h"
#include "scan/Text_Writer.h"

#include <QDateTime>
#include <QLocale>
#include <QStringView>
#include <algorithm>
#include <cstring>
#include <ctime>

namespace {

constexpr int Max_Extensions = 11;  // DIFEs or VIFEs of one record
constexpr int Max_Unit_Length = 192;  // characters of a plain-text unit
constexpr int Interpreted_Vifes = 10;  // VIFEs that reach the value interpretation
constexpr int Max_Data_Length = 255;  // data bytes of one record (LVAR 0xBF and less, or 64)

struct Data_Field_Row {
    int Bytes;
    QStringView Data_Field_Str;
    QStringView Desc_Dim;
};

// By data field (DIF AND 0x0F); 13, variable length, is in the table below.
constexpr Data_Field_Row Data_Field_Rows[16] = {
    {0, u"", u"No data"},
    {1, u"8 Bit Integer", u"8 Bit Integer"},
    {2, u"16 Bit Integer", u"16 Bit Integer"},
    {3, u"24 Bit Integer", u"24 Bit Integer"},
    {4, u"32 Bit Integer", u"32 Bit Integer"},
    {4, u"32 Bit Real", u"32 Bit real"},
    {6, u"48 Bit Integer", u"48 Bit Integer"},
    {8, u"64 Bit Integer", u"64 Bit Integer"},
    {0, u"", u"Selection for Readout"},
    {1, u"2 Digit BCD", u"2 digit BCD"},
    {2, u"4 Digit BCD", u"4 digit BCD"},
    {3, u"6 Digit BCD", u"6 digit BCD"},
    {4, u"8 Digit BCD", u"8 digit BCD"},
    {0, u"", u""},
    {6, u"12 Digit BCD", u"12 digit BCD"},
    {0, u"Special Function", u""},
};

// Variable length by LVAR (EN 13757-3): a character string, a positive or a
// negative BCD number, a binary number, or a reserved code without data. The
// first text names N data bytes, or 2N digits where Digit_Factor is 2.
struct Lvar_Row {
    int First;
    int Last;
    bool Has_Data;
    int Digit_Factor;
    QStringView Str_Before, Str_After;
    QStringView Dim_Before, Dim_After;
};

constexpr QStringView Binary_Str = u"Variable Length - Binary Number with ";
constexpr QStringView Binary_Dim = u"Variable length: Binary number with ";

constexpr Lvar_Row Lvar_Rows[] = {
    {0x00, 0xBF, true, 1, u"Variable Length - ASCII String with ", u"characters",
     u"Variable length: ASCII string with ", u" characters"},
    {0xC0, 0xCF, true, 2, u"Variable Length - Positive BCD Number with ", u" digits",
     u"Variable length: Positive BCD number with ", u" *2 digits"},
    {0xD0, 0xDF, true, 2, u"Variable Length - Negative BCD Number with ", u" digits",
     u"Variable length: Negative BCD number with ", u" *2 digits"},
    {0xE0, 0xF6, true, 1, Binary_Str, u" Bytes", Binary_Dim, u" bytes"},
    {0xF7, 0xFF, false, 1, u"Variable Length - Reserved", u"", u"Variable length: Reserved", u""},
};

const Lvar_Row& Lvar_Row_Of(int lvar)
{
    for (const Lvar_Row& row : Lvar_Rows)
        if (lvar >= row.First && lvar <= row.Last)
            return row;
    return Lvar_Rows[std::size(Lvar_Rows) - 1];
}

}  // namespace

int Lvar_Data_Length(int lvar)
{
    if (lvar <= 0xBF)
        return lvar;  // characters
    if (lvar <= 0xDF)
        return lvar & 0x0F;  // BCD bytes
    if (lvar <= 0xEF)
        return lvar - 0xE0;  // binary bytes
    if (lvar <= 0xF4)
        return 4 * (lvar - 0xEC);  // binary: 16, 20, 24, 28 or 32 bytes
    if (lvar == 0xF5)
        return 48;
    if (lvar == 0xF6)
        return 64;
    return 0;  // reserved
}

namespace {

constexpr QStringView Function_Texts[4] = {u"Istantaneous value", u"Maximum value", u"Minimum value",
                                           u"Value during error state"};

// Where one record lies in the telegram: indexes into it, nothing copied.
// Whole words: a field read soon after it was written never waits for
// smaller writes to merge.
struct Record_Layout {
    qsizetype At = 0;  // the DIF
    qsizetype Vife_Start = 0;
    qsizetype Data_Start = 0;
    int Data_Length = 0;
    int Dif = 0;
    int Dife_Count = 0;
    int Vif = 0;
    int Vife_Count = 0;
    int Lvar = 0;
    int Filler = 0;
};

bool Is_Bare_Special(uint8_t dif)
{
    // No DIFE, VIF or data: manufacturer data follows (0x0F, 0x1F), an idle
    // filler (0x2F), or a special function that ends the records (0x3F..0x7F).
    return (dif & 0x8F) == 0x0F;
}

// Passes an extension chain at i: bytes while the last one read has bit 7
// set. False when the chain passes Max_Extensions or the telegram ends in it.
bool Skip_Chain(std::span<const uint8_t> data, qsizetype limit, qsizetype& i, int& count)
{
    uint8_t byte;
    do {
        if (i > limit || count == Max_Extensions)
            return false;
        byte = data[size_t(i++)];
        ++count;
    } while (byte & 0x80);
    return true;
}

// Reads the record at i and moves i past it. False when the record is not
// whole within data[0..limit] or breaks a limit: decoding ends there.
bool Read_Record_Layout(std::span<const uint8_t> data, qsizetype limit, qsizetype& i, Record_Layout& r)
{
    r.At = i;
    r.Dif = data[size_t(i++)];
    if (Is_Bare_Special(r.Dif))
        return true;
    if ((r.Dif & 0x80) && !Skip_Chain(data, limit, i, r.Dife_Count))
        return false;
    if (i > limit)
        return false;
    r.Vif = data[size_t(i++)];
    if ((r.Vif & 0x7F) == 0x7C) {
        if (i > limit)
            return false;
        const int length = data[size_t(i++)];
        if (length > Max_Unit_Length || length > limit - i + 1)
            return false;
        i += length;
    }
    r.Vife_Start = i;
    if ((r.Vif & 0x80) && !Skip_Chain(data, limit, i, r.Vife_Count))
        return false;
    const int data_field = r.Dif & 0x0F;
    int length;
    if (data_field == 13) {
        if (i > limit)
            return false;
        r.Lvar = data[size_t(i++)];
        length = Lvar_Data_Length(r.Lvar);
    } else {
        length = Data_Field_Rows[data_field].Bytes;
    }
    if (length > limit - i + 1)
        return false;
    r.Data_Start = i;
    r.Data_Length = length;
    i += length;
    return true;
}

// "$00" to "$FF", made once: a record's DIF text costs nothing.
QStringView Dif_Text(uint8_t dif)
{
    struct Table {
        char16_t Chars[256][3];
        Table()
        {
            static constexpr char16_t digits[] = u"0123456789ABCDEF";
            for (int b = 0; b < 256; ++b) {
                Chars[b][0] = u'$';
                Chars[b][1] = digits[b >> 4];
                Chars[b][2] = digits[b & 0x0F];
            }
        }
    };
    static const Table table;
    return QStringView(table.Chars[dif], 3);
}

// "$hh " per byte.
void Put_Extensions(Text_Writer& text, const uint8_t* bytes, int count)
{
    for (int k = 0; k < count; ++k)
        (text << u'$').Hex(bytes[k]) << u' ';
}

// The time of a decoding in the user's short date and long time forms, made
// anew only when the second asked changes (per thread: the scan dialog and
// the writers read apart).
struct Decoding_Time {
    qint64 Second = -1;
    QString Date_Text;
    QString Time_Text;
};

const Decoding_Time& Decoding_Time_Of(qint64 second)
{
    thread_local Decoding_Time time;
    if (second != time.Second) {
        const QDateTime local = QDateTime::fromSecsSinceEpoch(second);
        const QLocale locale = QLocale::system();
        QString format = locale.timeFormat(QLocale::LongFormat);
        format.remove(u't');  // no time zone
        time.Date_Text = locale.toString(local.date(), QLocale::ShortFormat);
        time.Time_Text = locale.toString(local.time(), format.trimmed());
        time.Second = second;
    }
    return time;
}

// What a walk over a telegram's records meets: a record to keep (with the
// idle fillers of a wireless scan), or the end.
enum class Walk_Step { Record, Filler, Skip, End };

struct Walk {
    std::span<const uint8_t> Data;
    qsizetype Limit;
    qsizetype I = 0;
    int Result = 1;

    // Reads the next record's layout and says what to do with it.
    Walk_Step Next(Record_Layout& layout)
    {
        if (I > Limit)
            return Walk_Step::End;
        layout = Record_Layout();
        if (!Read_Record_Layout(Data, Limit, I, layout))
            return Walk_Step::End;
        const int dif = layout.Dif;
        const int data_field = dif & 0x0F;
        if (data_field == 15) {
            if (dif == 0x1F)
                Result = 0;
            if (dif == 0x0F || dif == 0x1F || (dif < 0x80 && dif != 0x2F))
                return Walk_Step::End;  // the maker's data or a special function: no more records
            // An idle filler, or 0x8F..0xFF with its DIFEs, VIF and VIFEs skipped.
            return dif == 0x2F ? Walk_Step::Filler : Walk_Step::Skip;
        }
        if (data_field == 8)
            return Walk_Step::End;  // selection for readout: no records in an answer
        if ((layout.Vif & 0x7F) == 0x7E)
            return Walk_Step::End;  // any VIF: the same
        return Walk_Step::Record;
    }
};

qsizetype Limit_Of(int last, std::span<const uint8_t> data)
{
    return std::min<qsizetype>(last, qsizetype(data.size()) - 1);
}

}  // namespace

// Fills a decoded record from its layout: the numeric fields, and where its
// bytes lie for the texts written when read.
struct Record_Decoding {
    static void Fill(TVariable_MBus& r, const Record_Layout& layout, const uint8_t* bytes, int64_t now,
                     char16_t separator)
    {
        const int data_field = layout.Dif & 0x0F;
        r.Decoded_At = now;
        r.Separator = separator;
        r.Is_BCD = (data_field >= 9 && data_field <= 12) || data_field == 14;
        if (layout.Filler) {
            r.Bytes.Set_In_List(bytes, 1);
            r.Kind = TVariable_MBus::Idle_Filler;
            r.Real_Wireless_Var = false;
            return;
        }
        const qsizetype at = layout.At;
        r.Kind = TVariable_MBus::Decoded;
        r.Vif_At = uint16_t(1 + layout.Dife_Count);
        r.Vife_At = uint16_t(layout.Vife_Start - at);
        r.Vife_Count = uint8_t(layout.Vife_Count);
        r.Data_At = uint16_t(layout.Data_Start - at);
        r.Data_Length = uint16_t(layout.Data_Length);
        r.Lvar = uint8_t(layout.Lvar);
        r.Bytes.Set_In_List(bytes, uint16_t(r.Data_At + r.Data_Length));

        r.dimension = uint8_t(data_field);
        r.nbyte = layout.Data_Length;
        if (data_field == 13 && !Lvar_Row_Of(layout.Lvar).Has_Data) {
            r.errata = true;
            r.Error = TVariable_MBus::Not_Analysable;
        }

        r.function_fild = uint16_t((layout.Dif >> 4) & 3);
        int64_t storage = (layout.Dif >> 6) & 1;
        uint32_t tariff = 0;
        uint32_t device = 0;
        for (int k = 0; k < layout.Dife_Count; ++k) {
            const uint8_t dife = bytes[1 + k];
            storage |= int64_t(dife & 0x0F) << (1 + 4 * k);
            tariff |= uint32_t((dife >> 4) & 3) << (2 * k);
            device |= uint32_t((dife >> 6) & 1) << k;
        }
        r.storage_number = storage;
        r.numdife = layout.Dife_Count;
        r.tarif = tariff;
        r.device = uint16_t(device);

        const uint8_t vif = layout.Vif;
        r.VIF = vif;
        const uint8_t first_vife = layout.Vife_Count > 0 ? bytes[r.Vife_At] : 0;
        r.PrinVIFE = first_vife;
        if ((vif & 0x7F) == 0x7C) {
            r.casovif = 101;
        } else if (vif == 0xFB) {
            r.casovif = 2;
            r.vifvalue = first_vife;
        } else if (vif == 0xFD) {
            r.casovif = 1;
            r.vifvalue = first_vife;
        } else if ((vif & 0x7F) == 0x7F) {
            r.casovif = 100;
        } else if ((vif & 0x7F) != 0x7B && (vif & 0x7F) != 0x7D) {
            r.vifvalue = vif;
        }

        const uint8_t* data = bytes + r.Data_At;
        const int n = layout.Data_Length;
        if (n <= 8) {
            // The list keeps 8 bytes of padding behind a telegram's bytes:
            // one load, and what lies past the record is masked off.
            uint64_t v;
            std::memcpy(&v, data, sizeof v);
            if (n < 8)
                v &= (uint64_t(1) << (8 * n)) - 1;
            r.dato_A = int32_t(uint32_t(v));
            r.dato_B = int32_t(uint32_t(v >> 32));
        } else {
            // Past byte 7 the bytes keep adding into dato_B, four to a turn.
            uint32_t a, b = 0;
            std::memcpy(&a, data, sizeof a);
            for (int k = 4; k < n; ++k)
                b += uint32_t(data[k]) << (8 * (k % 4));
            r.dato_A = int32_t(a);
            r.dato_B = int32_t(b);
        }

        const Record_Value_Reading reading =
            Read_Value<false>(vif, first_vife, data_field, std::span<const uint8_t>(data, size_t(n)),
                              std::span<const uint8_t>(bytes + r.Vife_At, std::min(layout.Vife_Count, Interpreted_Vifes)),
                              nullptr);
        r.type_data = uint16_t(reading.Type_Data);
        r.Type_Data_Vife = reading.Type_Data_Vife;
        if (reading.Invalid_Date) {
            r.errata = true;
            r.Error = TVariable_MBus::Invalid_Date;
        }
    }
};

std::span<const uint8_t> TVariable_MBus::Data() const { return {Bytes.data() + Data_At, Data_Length}; }

std::span<const uint8_t> TVariable_MBus::Vifes() const
{
    return {Bytes.data() + Vife_At, std::min<size_t>(Vife_Count, Interpreted_Vifes)};
}

QStringView TVariable_MBus::Text(Record_Text_Name which, Record_Text_Buffer& Buffer) const
{
    Buffer.Clear();
    if (!Hand_Texts.isEmpty() && !Hand_Texts[int(which)].isNull())
        return Hand_Texts[int(which)];
    if (Kind == Made_By_Hand || !Bytes.data())
        return {};
    const uint8_t* bytes = Bytes.data();
    const uint8_t dif = bytes[0];
    const int data_field = dif & 0x0F;
    switch (which) {
    case Record_Text_Name::DIF:
        return Dif_Text(dif);
    case Record_Text_Name::datagiorno:
        Buffer << Decoding_Time_Of(Decoded_At).Date_Text;
        return Buffer.View();
    case Record_Text_Name::tempo:
        Buffer << Decoding_Time_Of(Decoded_At).Time_Text;
        return Buffer.View();
    case Record_Text_Name::DataFieldStr:
        if (data_field == 13) {
            const Lvar_Row& row = Lvar_Row_Of(Lvar);
            if (!row.Has_Data)
                return row.Str_Before;
            (Buffer << row.Str_Before).Number(row.Digit_Factor * Data_Length) << row.Str_After;
            return Buffer.View();
        }
        return Data_Field_Rows[data_field].Data_Field_Str;
    default:
        break;
    }
    if (Kind == Idle_Filler)
        return {};
    switch (which) {
    case Record_Text_Name::sterror:
        return Error == Not_Analysable ? QStringView(u"Non analizabile")
               : Error == Invalid_Date ? Invalid_Date_Text
                                       : QStringView();
    case Record_Text_Name::descdim:
        if (data_field == 13) {
            const Lvar_Row& row = Lvar_Row_Of(Lvar);
            if (!row.Has_Data)
                return row.Dim_Before;
            (Buffer << row.Dim_Before).Number(Data_Length) << row.Dim_After;
            return Buffer.View();
        }
        return Data_Field_Rows[data_field].Desc_Dim;
    case Record_Text_Name::DIFE:
        Put_Extensions(Buffer, bytes + 1, Vif_At - 1);
        return Buffer.View();
    case Record_Text_Name::VIFE:
        Put_Extensions(Buffer, bytes + Vife_At, Vife_Count);
        return Buffer.View();
    case Record_Text_Name::totdati:
        for (uint8_t b : Data())
            Buffer.Hex(b);
        return Buffer.View();
    case Record_Text_Name::VIF_ASCII:
        if ((bytes[Vif_At] & 0x7F) == 0x7C) {
            // The meter sends its unit's last character first.
            const uint8_t* unit = bytes + Vif_At + 2;
            for (int k = bytes[Vif_At + 1] - 1; k >= 0; --k)
                Buffer << char16_t(unit[k]);
        }
        return Buffer.View();
    case Record_Text_Name::Desc_Type_Data:
    case Record_Text_Name::ValueStr: {
        const uint8_t first_vife = Vife_Count > 0 ? bytes[Vife_At] : 0;
        if (which == Record_Text_Name::Desc_Type_Data)
            return Read_Record_Value(bytes[Vif_At], first_vife, data_field, Data(), Vifes(), Buffer).Description;
        const Record_Value_Reading reading =
            Read_Value<false>(bytes[Vif_At], first_vife, data_field, Data(), Vifes(), nullptr);
        Write_Record_Value(Buffer, reading, Data_Length, Lvar, data_field, Data(), QChar(Separator));
        return Buffer.View();
    }
    case Record_Text_Name::FunctionFieldStr:
        return Function_Texts[(dif >> 4) & 3];
    default:
        return {};
    }
}

int Count_Data_Records(int Last, std::span<const uint8_t> Data)
{
    Walk walk{Data, Limit_Of(Last, Data)};
    Record_Layout layout;
    int records = 0;
    for (Walk_Step step; (step = walk.Next(layout)) != Walk_Step::End;)
        records += step != Walk_Step::Skip;
    return records;
}

int Data_Records_Result(int Last, std::span<const uint8_t> Data)
{
    Walk walk{Data, Limit_Of(Last, Data)};
    Record_Layout layout;
    while (walk.Next(layout) != Walk_Step::End) { }
    return walk.Result;
}

int Decode_Data_Records(TVariable_MBus_List& List, int Last, bool Clear_List, std::span<const uint8_t> Data,
                        TMBusType MBus_Type, QChar Decimal_Separator)
{
    if (Clear_List)
        List.clear();

    // One walk finds the records; then their objects are reserved at once
    // for the whole telegram, and the bytes they lie in kept with the list.
    thread_local std::vector<Record_Layout> layouts;
    layouts.clear();
    Walk walk{Data, Limit_Of(Last, Data)};
    qsizetype end = 0;
    // Each layout is read in its place: no copy of it waits on its writing.
    for (;;) {
        Record_Layout& layout = layouts.emplace_back();
        const Walk_Step step = walk.Next(layout);
        if (step == Walk_Step::End) {
            layouts.pop_back();
            break;
        }
        if (step == Walk_Step::Skip || (step == Walk_Step::Filler && MBus_Type != mtWireless)) {
            layouts.pop_back();
            continue;
        }
        layout.Filler = step == Walk_Step::Filler;
        end = walk.I;
    }
    if (layouts.empty())
        return walk.Result;

    const qsizetype first = layouts.front().At;
    const uint8_t* kept = List.Keep(Data.subspan(size_t(first), size_t(end - first)));
    List.Reserve(layouts.size());
    const int64_t now = std::time(nullptr);  // the second's clock: cheaper than a precise one
    const char16_t separator = Decimal_Separator.unicode();
    for (const Record_Layout& l : layouts)
        List.Append([&](TVariable_MBus& r) { Record_Decoding::Fill(r, l, kept + (l.At - first), now, separator); });
    return walk.Result;
}
