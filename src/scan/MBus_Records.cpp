#include "scan/MBus_Records.h"

#include "scan/MBus_Record_Value.h"
#include "scan/MBus_Value_Reading.h"
#include "scan/Text_Writer.h"

#include <QDateTime>
#include <QLocale>
#include <QStringView>
#include <algorithm>
#include <bit>
#include <cstring>
#include <ctime>

namespace {

constexpr int Max_Extensions = 11;  // DIFEs or VIFEs of one record
constexpr int Max_Unit_Length = 192;  // characters of a plain-text unit
constexpr int Interpreted_Vifes = 10;  // VIFEs that reach the value interpretation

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

// The same, with what the decoding walk reads of the DIFEs and the first
// VIFE while it passes them.
struct Decoded_Layout : Record_Layout {
    int64_t Storage = 0;  // the DIF's bit and 4 bits per DIFE
    uint32_t Tariff = 0;
    uint32_t Device = 0;
    int First_Vife = 0;
};

bool Is_Bare_Special(uint8_t dif)
{
    // No DIFE, VIF or data: manufacturer data follows (0x0F, 0x1F), an idle
    // filler (0x2F), or a special function that ends the records (0x3F..0x7F).
    return (dif & 0x8F) == 0x0F;
}

// Passes an extension chain at i: bytes while the last one read has bit 7
// set, each handed to Read with its place in the chain. False when the chain
// passes Max_Extensions or the telegram ends in it.
template <class Reader>
bool Pass_Chain(std::span<const uint8_t> data, qsizetype limit, qsizetype& i, int& count, Reader&& Read)
{
    uint8_t byte;
    do {
        if (i > limit || count == Max_Extensions)
            return false;
        byte = data[size_t(i++)];
        Read(byte, count);
        ++count;
    } while (byte & 0x80);
    return true;
}

void Read_Difes(Record_Layout&, uint8_t, int) { }
void Read_Difes(Decoded_Layout& r, uint8_t dife, int k)
{
    r.Storage |= int64_t(dife & 0x0F) << (1 + 4 * k);
    r.Tariff |= uint32_t((dife >> 4) & 3) << (2 * k);
    r.Device |= uint32_t((dife >> 6) & 1) << k;
}
void Read_Vifes(Record_Layout&, uint8_t, int) { }
void Read_Vifes(Decoded_Layout& r, uint8_t vife, int k)
{
    if (k == 0)
        r.First_Vife = vife;
}

// Reads the record at i and moves i past it. False when the record is not
// whole within data[0..limit] or breaks a limit: decoding ends there.
template <class Layout>
bool Read_Record_Layout(std::span<const uint8_t> data, qsizetype limit, qsizetype& i, Layout& r)
{
    r.At = i;
    r.Dif = data[size_t(i++)];
    if (Is_Bare_Special(r.Dif))
        return true;
    if ((r.Dif & 0x80) &&
        !Pass_Chain(data, limit, i, r.Dife_Count, [&](uint8_t b, int k) { Read_Difes(r, b, k); }))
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
    if ((r.Vif & 0x80) &&
        !Pass_Chain(data, limit, i, r.Vife_Count, [&](uint8_t b, int k) { Read_Vifes(r, b, k); }))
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
    template <class Layout>
    Walk_Step Next(Layout& layout)
    {
        if (I > Limit)
            return Walk_Step::End;
        layout = Layout();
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

// What a data field (DIF AND 0x0F) says at once, as bit masks by data field.
constexpr uint16_t Bcd_Fields = 0x5E00;  // 9..12 and 14
constexpr uint16_t Type_F_Fields = 1 << 4;  // a date and time of type F, with its invalid bit

// The data word of up to 8 bytes, by its length.
constexpr uint64_t Data_Masks[9] = {0,
                                    0xFF,
                                    0xFFFF,
                                    0xFF'FFFF,
                                    0xFFFF'FFFF,
                                    0xFF'FFFF'FFFF,
                                    0xFFFF'FFFF'FFFF,
                                    0xFF'FFFF'FFFF'FFFF,
                                    ~uint64_t(0)};

// The row index of the first VIFE in the extension table of the VIF 0xFD or
// 0xFB; 0 where the table has no row.
inline int32_t Extension_Index(uint8_t vif, uint8_t first_vife)
{
    return (vif == 0xFD ? Extension_FD_Indexes : Extension_FB_Indexes)[first_vife & 0x7F];
}

// Makes a decoded record from its layout: the numeric fields, and where its
// bytes lie for the texts written when read. Every byte is read before the
// record is made, so the compiler can write each field once: no default it
// would write first has to wait for a load of bytes that might alias it.
struct Record_Decoding {
    static void Make(void* place, const Decoded_Layout& layout, const uint8_t* bytes, int64_t now,
                     char16_t separator) noexcept
    {
        const int dif = layout.Dif;
        const int data_field = dif & 0x0F;
        if (layout.Filler) {
            Make_Filler(place, bytes, now);
            return;
        }
        const bool bcd = (Bcd_Fields >> data_field) & 1;

        const uint8_t vif = uint8_t(layout.Vif);
        const uint8_t first_vife = uint8_t(layout.First_Vife);
        const int vife_at = int(layout.Vife_Start - layout.At);
        const int data_at = int(layout.Data_Start - layout.At);
        const uint8_t* data = bytes + data_at;
        const int n = layout.Data_Length;
        uint32_t word_a, word_b;
        if (n <= 8) [[likely]] {
            // The list keeps 8 bytes of padding behind a telegram's bytes:
            // one load, and what lies past the record is masked off. The
            // data are little-endian, as the machines this runs on.
            static_assert(std::endian::native == std::endian::little);
            uint64_t v;
            std::memcpy(&v, data, sizeof v);
            v &= Data_Masks[n];
            word_a = uint32_t(v);
            word_b = uint32_t(v >> 32);
        } else {
            Long_Data_Words(data, n, word_a, word_b);
        }

        // The type codes: from the tables by the VIF and the first VIFE. A
        // VIF or VIFE with bit 7 set is followed by another VIFE, so
        // combinable VIFEs always follow the VIF 0x80..0xFA and 0xFC, and
        // follow 0xFB or 0xFD when the first VIFE has bit 7 set.
        const TVif_Code code = Vif_Codes[vif];
        const bool combinable =
            (code.Flags & TVif_Code::Combinable) || ((code.Flags & TVif_Code::Extension) && (first_vife & 0x80));
        // Type F carries an invalid bit (IV) in its minute byte. Asked for
        // only where it counts: most records never test it.
        auto invalid_bit_set = [&] { return ((Type_F_Fields >> data_field) & 1) && (word_a & 0x80); };
        int32_t type_data_vife;
        bool invalid_date;
        if (combinable) [[unlikely]] {
            const bool invalid_bit = invalid_bit_set();
            // The first combinable VIFE mostly settles the codes; only where
            // it does not (no type code in it, or a type F value with its
            // invalid bit set and more VIFEs that might make it a date) is
            // the whole chain read.
            bool settled;
            invalid_date = invalid_bit && (code.Flags & TVif_Code::Date_By_Data_Field);
            if (code.Flags & TVif_Code::Extension) {
                type_data_vife = Extension_Index(vif, first_vife);
                settled = type_data_vife != 0 && !invalid_bit;
            } else {
                const TCombinable_Code first = Combinable_Codes[first_vife];
                type_data_vife = first.Index;
                invalid_date |= invalid_bit && first.Date;
                settled = first.Index >= 0 && (first.Last || !invalid_bit);
            }
            if (!settled) {
                const int vifes = std::min(layout.Vife_Count, Interpreted_Vifes);
                const Record_Value_Reading reading =
                    Read_Value<false>(vif, first_vife, data_field, std::span<const uint8_t>(data, size_t(n)),
                                      std::span<const uint8_t>(bytes + vife_at, size_t(vifes)), nullptr);
                type_data_vife = reading.Type_Data_Vife;
                invalid_date = reading.Invalid_Date;
            }
        } else {
            type_data_vife = (code.Flags & TVif_Code::Extension) ? Extension_Index(vif, first_vife) : 0;
            invalid_date = (code.Flags & TVif_Code::Date_By_Data_Field) && invalid_bit_set();
        }
        const bool not_analysable = data_field == 13 && !Lvar_Row_Of(layout.Lvar).Has_Data;

        TVariable_MBus& r = *::new (place) TVariable_MBus;
        r.storage_number = layout.Storage | ((dif >> 6) & 1);
        r.dato_A = int32_t(word_a);
        r.dato_B = int32_t(word_b);
        r.tarif = layout.Tariff;
        r.nbyte = n;
        r.numdife = layout.Dife_Count;
        r.vifvalue = (code.Flags & TVif_Code::Value_Is_Vif)          ? int32_t(vif)
                     : (code.Flags & TVif_Code::Value_Is_First_Vife) ? int32_t(first_vife)
                                                                     : -1;
        r.PrinVIFE = first_vife;
        r.Type_Data_Vife = type_data_vife;
        r.function_fild = uint16_t((dif >> 4) & 3);
        r.device = uint16_t(layout.Device);
        r.type_data = code.Type_Data;
        r.dimension = uint8_t(data_field);
        r.casovif = code.Casovif;
        r.VIF = vif;
        r.errata = not_analysable || invalid_date;
        r.Is_BCD = bcd;
        r.Bytes.Set_In_List(bytes, uint16_t(data_at + n));
        r.Decoded_At = now;
        r.Separator = separator;
        r.Vif_At = uint16_t(1 + layout.Dife_Count);
        r.Vife_At = uint16_t(vife_at);
        r.Data_At = uint16_t(data_at);
        r.Data_Length = uint16_t(n);
        r.Vife_Count = uint8_t(layout.Vife_Count);
        r.Lvar = uint8_t(layout.Lvar);
        r.Kind = TVariable_MBus::Decoded;
        r.Error = not_analysable ? TVariable_MBus::Not_Analysable
                  : invalid_date ? TVariable_MBus::Invalid_Date
                                 : TVariable_MBus::No_Error;
    }

    // An idle filler (0x2F) shows only its DIF, data type and time.
    static void Make_Filler(void* place, const uint8_t* bytes, int64_t now) noexcept
    {
        TVariable_MBus& r = *::new (place) TVariable_MBus;
        r.Decoded_At = now;
        r.Bytes.Set_In_List(bytes, 1);
        r.Kind = TVariable_MBus::Idle_Filler;
        r.Real_Wireless_Var = false;
    }

    // Past byte 7 the bytes keep adding into dato_B, four to a turn.
    static void Long_Data_Words(const uint8_t* data, int n, uint32_t& word_a, uint32_t& word_b) noexcept
    {
        word_b = 0;
        std::memcpy(&word_a, data, sizeof word_a);
        for (int k = 4; k < n; ++k)
            word_b += uint32_t(data[k]) << (8 * (k % 4));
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
    if (const QString* hand = Bytes.Hand_Text(int(which)))
        return *hand;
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

// Records most telegrams' areas hold: the room first made for them. A
// record takes 7 bytes on average in real meters' answers, and at least one.
static size_t First_Room(qsizetype bytes) { return size_t(std::min<qsizetype>(bytes, bytes / 4 + 4)); }

int Decode_Data_Records(TVariable_MBus_List& List, int Last, bool Clear_List, std::span<const uint8_t> Data,
                        TMBusType MBus_Type, QChar Decimal_Separator)
{
    if (Clear_List)
        List.clear();
    const qsizetype limit = Limit_Of(Last, Data);
    if (limit < 0)
        return 1;

    // One walk finds the records and makes each as it passes it, in room
    // made once per telegram: a first guess, and when a telegram of many
    // short records outgrows it, room for all the bytes left.
    const uint8_t* kept = List.Keep(Data.first(size_t(limit + 1)));
    size_t room = First_Room(limit + 1);
    TVariable_MBus* place = List.Room_For(room);
    size_t made = 0;
    const int64_t now = std::time(nullptr);  // the second's clock: cheaper than a precise one
    const char16_t separator = Decimal_Separator.unicode();
    Walk walk{Data, limit};
    Decoded_Layout layout;
    for (Walk_Step step; (step = walk.Next(layout)) != Walk_Step::End;) {
        if (step == Walk_Step::Skip || (step == Walk_Step::Filler && MBus_Type != mtWireless))
            continue;
        if (made == room) [[unlikely]] {
            List.Take_Made(made);
            room = size_t(limit - layout.At + 1);
            place = List.Room_For(room);
            made = 0;
        }
        layout.Filler = step == Walk_Step::Filler;
        Record_Decoding::Make(place + made, layout, kept + layout.At, now, separator);
        ++made;
    }
    List.Take_Made(made);
    return walk.Result;
}
