#include "scan/MBus_Records.h"

#include "scan/MBus_Helpers.h"
#include "scan/MBus_Record_Value.h"
#include "scan/Text_Arena.h"

#include <QDateTime>
#include <QLocale>
#include <QStringView>
#include <algorithm>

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

// Where one record lies in the telegram.
struct Record_Layout {
    uint8_t Dif = 0;
    uint8_t Difes[Max_Extensions] = {};
    int Dife_Count = 0;
    uint8_t Vif = 0;
    qsizetype Unit_Start = 0;
    int Unit_Length = 0;
    uint8_t Vifes[Max_Extensions] = {};
    int Vife_Count = 0;
    int Lvar = 0;
    qsizetype Data_Start = 0;
    int Data_Length = 0;
};

bool Is_Bare_Special(uint8_t dif)
{
    // No DIFE, VIF or data: manufacturer data follows (0x0F, 0x1F), an idle
    // filler (0x2F), or a special function that ends the records (0x3F..0x7F).
    return (dif & 0x8F) == 0x0F;
}

// Reads an extension chain at i: bytes while the last one read has bit 7 set.
// False when the chain passes Max_Extensions or the telegram ends in it.
bool Read_Chain(std::span<const uint8_t> data, qsizetype limit, qsizetype& i, uint8_t (&chain)[Max_Extensions],
                int& count)
{
    do {
        if (i > limit || count == Max_Extensions)
            return false;
        chain[count++] = data[size_t(i++)];
    } while (chain[count - 1] & 0x80);
    return true;
}

// Reads the record at i and moves i past it. False when the record is not
// whole within data[0..limit] or breaks a limit: decoding ends there.
bool Read_Record_Layout(std::span<const uint8_t> data, qsizetype limit, qsizetype& i, Record_Layout& r)
{
    r.Dif = data[size_t(i++)];
    if (Is_Bare_Special(r.Dif))
        return true;
    if ((r.Dif & 0x80) && !Read_Chain(data, limit, i, r.Difes, r.Dife_Count))
        return false;
    if (i > limit)
        return false;
    r.Vif = data[size_t(i++)];
    if ((r.Vif & 0x7F) == 0x7C) {
        if (i > limit)
            return false;
        r.Unit_Length = data[size_t(i++)];
        if (r.Unit_Length > Max_Unit_Length || r.Unit_Length > limit - i + 1)
            return false;
        r.Unit_Start = i;
        i += r.Unit_Length;
    }
    if ((r.Vif & 0x80) && !Read_Chain(data, limit, i, r.Vifes, r.Vife_Count))
        return false;
    const int data_field = r.Dif & 0x0F;
    if (data_field == 13) {
        if (i > limit)
            return false;
        r.Lvar = data[size_t(i++)];
        r.Data_Length = Lvar_Data_Length(r.Lvar);
    } else {
        r.Data_Length = Data_Field_Rows[data_field].Bytes;
    }
    if (r.Data_Length > limit - i + 1)
        return false;
    r.Data_Start = i;
    i += r.Data_Length;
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
Arena_Text Extension_Text(const uint8_t* bytes, int count, Text_Arena& texts)
{
    Text_Writer text = texts.Claim(4 * count);
    for (int k = 0; k < count; ++k)
        (text << u'$').Hex(bytes[k]) << u' ';
    return texts.Commit(text);
}

Arena_Text Text_With_Number(QStringView before, int n, QStringView after, Text_Arena& texts)
{
    Text_Writer text = texts.Claim(72);
    (text << before).Number(n) << after;
    return texts.Commit(text);
}

// The characters a record's texts need at most beyond its static ones, to
// reserve a telegram's texts at once (a text that does not fit would still
// get a block of its own).
qsizetype Text_Bound(const Record_Layout& r)
{
    const qsizetype structure =
        4 * r.Dife_Count + 4 * r.Vife_Count + r.Unit_Length + 2 * r.Data_Length + ((r.Dif & 0x0F) == 13 ? 2 * 72 : 0);
    const qsizetype value = 2 * r.Data_Length + 48;  // characters, hexadecimal digits, a date or a number
    const qsizetype description = 128 + 128 * r.Vife_Count;
    return structure + value + description;
}

// The time of decoding in the user's short date and long time forms, made
// anew only when the second changes (per thread: the scan thread and the
// listener thread decode apart).
struct Decoding_Time {
    qint64 Second = -1;
    QString Date_Text;
    QString Time_Text;
};

const Decoding_Time& Current_Decoding_Time()
{
    thread_local Decoding_Time time;
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    if (now != time.Second) {
        const QDateTime local = QDateTime::fromSecsSinceEpoch(now);
        const QLocale locale = QLocale::system();
        QString format = locale.timeFormat(QLocale::LongFormat);
        format.remove(u't');  // no time zone
        time.Date_Text = locale.toString(local.date(), QLocale::ShortFormat);
        time.Time_Text = locale.toString(local.time(), format.trimmed());
        time.Second = now;
    }
    return time;
}

// The structural fields and texts of a record; the value comes after.
void Fill_Structure(TVariable_MBus& r, const Record_Layout& layout, std::span<const uint8_t> data, Text_Arena& texts)
{
    const int data_field = layout.Dif & 0x0F;
    r.dimension = uint8_t(data_field);
    r.nbyte = layout.Data_Length;
    if (data_field == 13) {
        const Lvar_Row& row = Lvar_Row_Of(layout.Lvar);
        if (row.Has_Data) {
            r.DataFieldStr =
                Text_With_Number(row.Str_Before, row.Digit_Factor * layout.Data_Length, row.Str_After, texts);
            r.descdim = Text_With_Number(row.Dim_Before, layout.Data_Length, row.Dim_After, texts);
        } else {
            r.DataFieldStr.Set_Static(row.Str_Before);
            r.descdim.Set_Static(row.Dim_Before);
            r.sterror.Set_Static(u"Non analizabile");
            r.errata = true;
        }
    } else {
        r.descdim.Set_Static(Data_Field_Rows[data_field].Desc_Dim);
    }

    r.function_fild = uint16_t((layout.Dif >> 4) & 3);
    int64_t storage = (layout.Dif >> 6) & 1;
    uint32_t tariff = 0;
    uint32_t device = 0;
    for (int k = 0; k < layout.Dife_Count; ++k) {
        const uint8_t dife = layout.Difes[k];
        storage |= int64_t(dife & 0x0F) << (1 + 4 * k);
        tariff |= uint32_t((dife >> 4) & 3) << (2 * k);
        device |= uint32_t((dife >> 6) & 1) << k;
    }
    r.storage_number = storage;
    if (layout.Dife_Count > 0) {
        r.DIFE = Extension_Text(layout.Difes, layout.Dife_Count, texts);
        r.numdife = layout.Dife_Count;
        r.tarif = tariff;
        r.device = uint16_t(device);
    }

    r.VIF = layout.Vif;
    const uint8_t first_vife = layout.Vife_Count > 0 ? layout.Vifes[0] : 0;
    if ((layout.Vif & 0x7F) == 0x7C) {
        r.casovif = 101;
        r.vifvalue = -1;
        Text_Writer unit = texts.Claim(layout.Unit_Length);
        for (int k = layout.Unit_Length - 1; k >= 0; --k)
            unit << char16_t(data[size_t(layout.Unit_Start + k)]);
        r.VIF_ASCII = texts.Commit(unit);
    } else if (layout.Vif == 0xFB) {
        r.casovif = 2;
        r.vifvalue = first_vife;
    } else if (layout.Vif == 0xFD) {
        r.casovif = 1;
        r.vifvalue = first_vife;
    } else if ((layout.Vif & 0x7F) == 0x7F) {
        r.casovif = 100;
        r.vifvalue = -1;
    } else if ((layout.Vif & 0x7F) == 0x7B || (layout.Vif & 0x7F) == 0x7D) {
        r.casovif = 0;
        r.vifvalue = -1;
    } else {
        r.casovif = 0;
        r.vifvalue = layout.Vif;
    }
    if (layout.Vife_Count > 0)
        r.VIFE = Extension_Text(layout.Vifes, layout.Vife_Count, texts);
    r.PrinVIFE = first_vife;

    uint32_t a = 0, b = 0;
    Text_Writer hex = texts.Claim(2 * layout.Data_Length);
    for (int k = 0; k < layout.Data_Length; ++k) {
        const uint8_t byte = data[size_t(layout.Data_Start + k)];
        hex.Hex(byte);
        // Past byte 7 the bytes keep adding into dato_B, four to a turn.
        (k < 4 ? a : b) += uint32_t(byte) << (8 * (k % 4));
    }
    r.totdati = texts.Commit(hex);
    r.dato_A = int32_t(a);
    r.dato_B = int32_t(b);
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
        const uint8_t dif = layout.Dif;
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

int Count_Data_Records(int Last, std::span<const uint8_t> Data, qsizetype* Text_Chars)
{
    Walk walk{Data, Limit_Of(Last, Data)};
    Record_Layout layout;
    int records = 0;
    qsizetype chars = 0;
    for (Walk_Step step; (step = walk.Next(layout)) != Walk_Step::End;) {
        if (step == Walk_Step::Skip)
            continue;
        ++records;
        chars += Text_Bound(layout);
    }
    if (Text_Chars)
        *Text_Chars = chars;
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

    // A first walk finds the records, so that their objects and their texts
    // are reserved once for the whole telegram.
    qsizetype chars = 0;
    const int count = Count_Data_Records(Last, Data, &chars);
    List.Reserve(size_t(count));
    Text_Arena& texts = List.Texts();
    // The time of decoding, once per telegram, shared by its records.
    Arena_Text date, time;
    if (count > 0) {
        const Decoding_Time& now = Current_Decoding_Time();
        texts.Reserve(chars + now.Date_Text.size() + now.Time_Text.size());
        date = texts.Store(now.Date_Text);
        time = texts.Store(now.Time_Text);
    }

    auto new_record = [&](const Record_Layout& layout) -> TVariable_MBus& {
        TVariable_MBus& r = List.Append();
        const int data_field = layout.Dif & 0x0F;
        r.Is_BCD = (data_field >= 9 && data_field <= 12) || data_field == 14;
        r.DataFieldStr.Set_Static(Data_Field_Rows[data_field].Data_Field_Str);
        r.datagiorno = date;
        r.tempo = time;
        r.DIF.Set_Static(Dif_Text(layout.Dif));
        return r;
    };

    Walk walk{Data, Limit_Of(Last, Data)};
    Record_Layout layout;
    for (Walk_Step step; (step = walk.Next(layout)) != Walk_Step::End;) {
        if (step == Walk_Step::Skip)
            continue;
        if (step == Walk_Step::Filler) {
            if (MBus_Type == mtWireless) {
                TVariable_MBus& filler = new_record(layout);
                filler.Real_Wireless_Var = false;
                filler.errata = false;
            }
            continue;
        }
        TVariable_MBus& r = new_record(layout);
        Fill_Structure(r, layout, Data, texts);
        const int data_field = layout.Dif & 0x0F;
        const auto data = Data.subspan(size_t(layout.Data_Start), size_t(layout.Data_Length));
        const auto vifes =
            std::span<const uint8_t>(layout.Vifes, size_t(std::min(layout.Vife_Count, Interpreted_Vifes)));
        Decode_Record_Value(layout.Vif, uint8_t(r.PrinVIFE), r, layout.Data_Length, layout.Lvar, data_field, data,
                            vifes, Decimal_Separator, &texts);
        r.FunctionFieldStr.Set_Static(Function_Texts[r.function_fild]);
    }
    return walk.Result;
}
