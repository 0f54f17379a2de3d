#include "scan/MBus_Records.h"

#include "scan/MBus_Record_Value.h"
#include "scan/MBus_Value_Reading.h"
#include "scan/Text_Writer.h"

#include <QDateTime>
#include <QLocale>
#include <QStringView>
#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstring>
#include <ctime>
#include <initializer_list>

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

// The data bytes by data field, as one small table for the walk.
constexpr std::array<uint8_t, 16> Data_Field_Bytes = [] {
    std::array<uint8_t, 16> bytes{};
    for (size_t k = 0; k < 16; ++k)
        bytes[k] = uint8_t(Data_Field_Rows[k].Bytes);
    return bytes;
}();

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

namespace {

// Defined here, where the record walk inlines it: called out of line, it
// cost the walk about a seventh of its time.
constexpr int Lvar_Length(int lvar)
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

}  // namespace

int Lvar_Data_Length(int lvar) { return Lvar_Length(lvar); }

namespace {

constexpr QStringView Function_Texts[4] = {u"Istantaneous value", u"Maximum value", u"Minimum value",
                                           u"Value during error state"};

bool Is_Bare_Special(uint8_t dif)
{
    // No DIFE, VIF or data: manufacturer data follows (0x0F, 0x1F), an idle
    // filler (0x2F), or a special function that ends the records (0x3F..0x7F).
    return (dif & 0x8F) == 0x0F;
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

// What the walk over a telegram's records meets: a record to keep (with the
// idle fillers of a wireless scan), one to pass over, or the end.
enum class Walk_Step { Record, Filler, Skip, End };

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

// What a DIF says of its record at once, as the record's fields from
// function_fild to Real_Wireless_Var hold it: the function field, no subunit
// yet (its bits come from the DIFEs), the data field, whether the data are
// BCD, and Enable and Real_Wireless_Var set.
constexpr std::array<uint64_t, 256> Dif_Words = [] {
    std::array<uint64_t, 256> words{};
    for (int dif = 0; dif < 256; ++dif) {
        const int data_field = dif & 0x0F;
        words[size_t(dif)] = uint64_t((dif >> 4) & 3) | uint64_t(data_field) << 32 |
                             uint64_t((Bcd_Fields >> data_field) & 1) << 40 | uint64_t(1) << 48 | uint64_t(1) << 56;
    }
    return words;
}();

// Where a field lies in a record, and its size.
struct Field_Place {
    size_t At;
    size_t Size;
};

// Whether the fields follow each other without a gap.
constexpr bool Is_Run(std::initializer_list<Field_Place> fields)
{
    size_t next = fields.begin()->At;
    for (const Field_Place& field : fields) {
        if (field.At != next)
            return false;
        next += field.Size;
    }
    return true;
}

// Reads the records of a telegram, and makes each decoded record as it reads
// it: the numeric fields, and where its bytes lie for the texts written when
// read.
//
// Making a record is mostly writing it. Its fields lie side by side in the
// order the reading learns them (what the DIF and DIFEs say, then the VIF,
// VIFEs and data length, then the value), and each run of neighbours is
// written as one word as soon as it is known: few writes, and little for the
// reading to hold on to.
struct Record_Decoding {
    // A word's first field lies in its low bytes, as on the machines this
    // runs on.
    static_assert(std::endian::native == std::endian::little);

    // Reads the record at I (no further than limit) and moves I past it.
    // With Make, a record is made at place (its bytes, kept with the list, at
    // kept + its index) unless the step is the end or a record passed over;
    // an idle filler is made as well. 0x1F sets result to 0. Where the step
    // is the end, I is left as it was and the record at place may be left
    // half written.
    template <bool Make>
    [[gnu::always_inline]] static Walk_Step
    Read(const uint8_t* __restrict d, qsizetype limit, qsizetype& I, int& result, TVariable_MBus* __restrict place,
         const uint8_t* __restrict kept, int64_t now, char16_t separator) noexcept
    {
        qsizetype i = I;
        const qsizetype at = i;
        const int dif = d[i++];
        const int data_field = dif & 0x0F;
        if (Is_Bare_Special(uint8_t(dif))) {
            // The maker's data (0x0F, 0x1F) or a special function ends the
            // records; an idle filler (0x2F) shows only its DIF, data type
            // and time.
            if (dif == 0x1F)
                result = 0;
            if (dif != 0x2F)
                return Walk_Step::End;
            I = i;
            if constexpr (Make)
                Make_Filler(place, kept + at, now);
            return Walk_Step::Filler;
        }
        // A selection for readout, or any VIF (0x7E, 0xFE), ends the records:
        // there are none in an answer. The decoder asks at once, and need not
        // hold on to the VIF to the end; the walk, which holds on to nothing,
        // asks last (asking at once made it slower).
        if (Make && data_field == 8)
            return Walk_Step::End;

        // The DIFEs: a storage number of the DIF's bit and 4 bits per DIFE,
        // 2 bits of tariff and 1 of subunit.
        // Both chains are read by loops written out: handing each byte to a
        // lambda, as a shared helper would, kept the decoder's running values
        // out of registers and made it a third slower.
        int difes = 0;
        int64_t storage = (dif >> 6) & 1;
        uint32_t tariff = 0, device = 0;
        if (dif & 0x80) {
            uint8_t dife = 0x80;
            if constexpr (Make) {
                // Most records have no DIFE or one: the decoder reads the
                // first on its own, and is faster for it. The walk is not.
                if (i > limit)
                    return Walk_Step::End;
                dife = d[i++];
                storage |= int64_t(dife & 0x0F) << 1;
                tariff = (dife >> 4) & 3;
                device = (dife >> 6) & 1;
                difes = 1;
            }
            if (dife & 0x80) {
                do {
                    if (i > limit || difes == Max_Extensions)
                        return Walk_Step::End;
                    dife = d[i++];
                    storage |= int64_t(dife & 0x0F) << (1 + 4 * difes);
                    tariff |= uint32_t((dife >> 4) & 3) << (2 * difes);
                    device |= uint32_t((dife >> 6) & 1) << difes;
                    ++difes;
                } while (dife & 0x80);
            }
        }
        TVariable_MBus* r = nullptr;
        if constexpr (Make) {
            r = ::new (place) TVariable_MBus(TVariable_MBus::Unset{});
            r->storage_number = storage;
            r->Node = nullptr;
            Put_Word<uint64_t>(&r->tarif, uint64_t(tariff) | uint64_t(uint32_t(difes)) << 32);
            Put_Word<uint64_t>(&r->function_fild, Dif_Words[dif] | uint64_t(uint16_t(device)) << 16);
            Put_Word<uint32_t>(&r->Separator, uint32_t(separator) | uint32_t(1 + difes) << 16);
            r->Decoded_At = now;
        }

        if (i > limit)
            return Walk_Step::End;
        const uint8_t vif = d[i++];
        if (Make && (vif & 0x7F) == 0x7E && data_field != 15)
            return Walk_Step::End;
        TVif_Code code{};
        if constexpr (Make) {
            // type_data and casovif as the code holds them, then the VIF.
            code = Vif_Codes[vif];
            uint32_t code_word;
            std::memcpy(&code_word, &code, sizeof code_word);
            Put_Word<uint32_t>(&r->type_data, (code_word & 0xFF'FFFF) | uint32_t(vif) << 24);
        }
        if ((vif & 0x7F) == 0x7C) {
            // A plain-text unit: its length, then its characters.
            if (i > limit)
                return Walk_Step::End;
            const int length = d[i++];
            if (length > Max_Unit_Length || length > limit - i + 1)
                return Walk_Step::End;
            i += length;
        }
        const int vife_at = int(i - at);
        int vifes = 0;
        uint8_t first_vife = 0;
        if (vif & 0x80) {
            uint8_t vife;
            do {
                if (i > limit || vifes == Max_Extensions)
                    return Walk_Step::End;
                vife = d[i++];
                if (vifes == 0)
                    first_vife = vife;
                ++vifes;
            } while (vife & 0x80);
        }
        uint8_t value_checks = 0;
        if constexpr (Make)
            value_checks = Put_Codes(*r, code, vif, first_vife);
        int lvar = 0;
        int n;
        if (data_field == 13) {
            if (i > limit)
                return Walk_Step::End;
            lvar = d[i++];
            n = Lvar_Length(lvar);
        } else {
            n = Data_Field_Bytes[data_field];
        }
        if (n > limit - i + 1)
            return Walk_Step::End;
        const int data_at = int(i - at);
        if constexpr (Make) {
            // At most 218 bytes come before a record's data (11 DIFEs, a unit
            // of 192 characters, 11 VIFEs, the LVAR) and 191 are data: every
            // place fits its 16 bits.
            Put_Word<uint64_t>(&r->PrinVIFE, uint64_t(first_vife) | uint64_t(uint32_t(n)) << 32);
            Put_Word<uint32_t>(&r->Vife_At, uint32_t(vife_at) | uint32_t(data_at) << 16);
            Put_Word<uint32_t>(&r->Data_Length,
                               uint32_t(uint16_t(n)) | uint32_t(uint8_t(vifes)) << 16 | uint32_t(uint8_t(lvar)) << 24);
            r->Bytes.Set_In_List(kept + at, uint16_t(data_at + n));
        }
        const uint8_t* data = nullptr;  // in the list's copy, where 8 bytes may be read at once
        if constexpr (Make)
            data = kept + i;
        i += n;
        I = i;
        if (data_field == 15)
            return Walk_Step::Skip;  // 0x8F..0xFF: its DIFEs, VIF and VIFEs passed over
        if (!Make && (data_field == 8 || (vif & 0x7F) == 0x7E))
            return Walk_Step::End;
        if constexpr (Make)
            Make_Value(*r, data, n, data_field, value_checks);
        return Walk_Step::Record;
    }

private:
    // Writes the fields from field on, as one word of their values, the
    // first in its low bytes.
    template <class Word>
    static void Put_Word(void* field, Word word) noexcept
    {
        std::memcpy(field, &word, sizeof word);
    }

    // What the value must still be asked, once read, for its type codes.
    enum Value_Check : uint8_t {
        Read_Chain = 1,  // the first VIFE settles nothing: the whole chain is read
        Chain_If_Invalid = 2,  // read the chain if the invalid bit is set
        Date_If_Invalid = 4,  // an invalid date if the invalid bit is set
    };

    // The type codes, from the tables by the VIF and the first VIFE, as far
    // as they tell them before the value is read; and what the value must
    // still be asked.
    [[gnu::always_inline]] static uint8_t Put_Codes(TVariable_MBus& r, TVif_Code code, uint8_t vif,
                                                    uint8_t first_vife) noexcept
    {
        // A VIF or VIFE with bit 7 set is followed by another VIFE, so
        // combinable VIFEs always follow the VIF 0x80..0xFA and 0xFC, and
        // follow 0xFB or 0xFD when the first VIFE has bit 7 set.
        const bool extension = code.Flags & TVif_Code::Extension;
        const bool combinable = (code.Flags & TVif_Code::Combinable) || (extension && (first_vife & 0x80));
        int32_t type_data_vife = extension ? Extension_Index(vif, first_vife) : 0;
        // Type F carries an invalid bit (IV) in its minute byte, which makes
        // a date of it invalid. The first combinable VIFE mostly settles the
        // codes; where it does not (no type code in it, or more VIFEs that
        // might make a date of a value whose invalid bit is set), the whole
        // chain is read once the value is.
        uint8_t checks = (code.Flags & TVif_Code::Date_By_Data_Field) ? Date_If_Invalid : 0;
        if (combinable) [[unlikely]] {
            if (extension) {
                checks |= type_data_vife == 0 ? Read_Chain : Chain_If_Invalid;
            } else {
                const TCombinable_Code first = Combinable_Codes[first_vife];
                type_data_vife = first.Index;
                checks |= (first.Index < 0 ? Read_Chain : 0) | (first.Last ? 0 : Chain_If_Invalid) |
                          (first.Date ? Date_If_Invalid : 0);
            }
        }
        const int32_t vifvalue = (code.Flags & TVif_Code::Value_Is_Vif)          ? int32_t(vif)
                                 : (code.Flags & TVif_Code::Value_Is_First_Vife) ? int32_t(first_vife)
                                                                                 : -1;
        Put_Word<uint64_t>(&r.vifvalue, uint64_t(uint32_t(vifvalue)) | uint64_t(uint32_t(type_data_vife)) << 32);
        return checks;
    }

    // The value, and what it makes of the record: an invalid date, or the
    // type codes of a whole VIFE chain. What the rarer records need (the
    // VIF, the VIFEs, the LVAR) is read back from the record.
    [[gnu::always_inline]] static void Make_Value(TVariable_MBus& r, const uint8_t* data, int n, int data_field,
                                                  uint8_t checks) noexcept
    {
        uint64_t word;
        if (n <= 8) [[likely]] {
            // The list keeps 8 bytes of padding behind a telegram's bytes:
            // one load, and what lies past the record is masked off. The
            // data are little-endian, as the words.
            std::memcpy(&word, data, sizeof word);
            word &= Data_Masks[n];
        } else {
            word = Long_Data_Word(data, n);
        }
        Put_Word<uint64_t>(&r.dato_A, word);  // dato_A, dato_B

        bool invalid_date = false;
        if (checks != 0) {
            const bool invalid_bit = ((Type_F_Fields >> data_field) & 1) && (word & 0x80);
            if ((checks & Read_Chain) || (invalid_bit && (checks & Chain_If_Invalid))) [[unlikely]] {
                const Record_Value_Reading reading =
                    Read_Value<false>(r.VIF, uint8_t(r.PrinVIFE), data_field, std::span<const uint8_t>(data, size_t(n)),
                                      r.Vifes(), nullptr);
                r.Type_Data_Vife = reading.Type_Data_Vife;
                invalid_date = reading.Invalid_Date;
            } else {
                invalid_date = invalid_bit && (checks & Date_If_Invalid);
            }
        }
        const bool not_analysable = data_field == 13 && !Lvar_Row_Of(r.Lvar).Has_Data;
        r.errata = not_analysable || invalid_date;
        const auto error = not_analysable ? TVariable_MBus::Not_Analysable
                           : invalid_date ? TVariable_MBus::Invalid_Date
                                          : TVariable_MBus::No_Error;
        Put_Word<uint16_t>(&r.Kind, uint16_t(TVariable_MBus::Decoded | error << 8));
    }

    // The runs of fields written as one word lie side by side.
    static void Check_Runs()
    {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
#define ARVENTO_FIELD(name)                                                                                            \
    Field_Place { offsetof(TVariable_MBus, name), sizeof(TVariable_MBus::name) }
        static_assert(Is_Run({ARVENTO_FIELD(tarif), ARVENTO_FIELD(numdife)}));
        static_assert(Is_Run({ARVENTO_FIELD(PrinVIFE), ARVENTO_FIELD(nbyte)}));
        static_assert(Is_Run({ARVENTO_FIELD(dato_A), ARVENTO_FIELD(dato_B)}));
        static_assert(Is_Run({ARVENTO_FIELD(vifvalue), ARVENTO_FIELD(Type_Data_Vife)}));
        static_assert(Is_Run({ARVENTO_FIELD(function_fild), ARVENTO_FIELD(device), ARVENTO_FIELD(dimension),
                              ARVENTO_FIELD(Is_BCD), ARVENTO_FIELD(Enable), ARVENTO_FIELD(Real_Wireless_Var)}));
        static_assert(Is_Run({ARVENTO_FIELD(type_data), ARVENTO_FIELD(casovif), ARVENTO_FIELD(VIF)}));
        static_assert(offsetof(TVif_Code, Type_Data) == 0 && offsetof(TVif_Code, Casovif) == 2 &&
                      sizeof(TVif_Code) == 4);
        static_assert(
            Is_Run({ARVENTO_FIELD(Separator), ARVENTO_FIELD(Vif_At), ARVENTO_FIELD(Vife_At), ARVENTO_FIELD(Data_At)}));
        static_assert(Is_Run({ARVENTO_FIELD(Data_Length), ARVENTO_FIELD(Vife_Count), ARVENTO_FIELD(Lvar)}));
        static_assert(Is_Run({ARVENTO_FIELD(Kind), ARVENTO_FIELD(Error)}));
#undef ARVENTO_FIELD
#pragma GCC diagnostic pop
    }

    static void Make_Filler(void* place, const uint8_t* bytes, int64_t now) noexcept
    {
        TVariable_MBus& r = *::new (place) TVariable_MBus;
        r.Decoded_At = now;
        r.Bytes.Set_In_List(bytes, 1);
        r.Kind = TVariable_MBus::Idle_Filler;
        r.Real_Wireless_Var = false;
    }

    // Past byte 7 the bytes keep adding into dato_B, four to a turn.
    static uint64_t Long_Data_Word(const uint8_t* data, int n) noexcept
    {
        uint32_t word_a, word_b = 0;
        std::memcpy(&word_a, data, sizeof word_a);
        for (int k = 4; k < n; ++k)
            word_b += uint32_t(data[k]) << (8 * (k % 4));
        return uint64_t(word_a) | uint64_t(word_b) << 32;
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

namespace {

// The boundary walk over a telegram's records: how many the decoding would
// make (idle fillers included), and what it would return.
struct Walk_Result {
    int Records = 0;
    int Result = 1;
};

[[gnu::always_inline]] inline Walk_Result Walk_Records(int Last, std::span<const uint8_t> Data)
{
    const qsizetype limit = Limit_Of(Last, Data);
    Walk_Result walk;
    for (qsizetype i = 0; i <= limit;) {
        const Walk_Step step = Record_Decoding::Read<false>(Data.data(), limit, i, walk.Result, nullptr, nullptr, 0, 0);
        if (step == Walk_Step::End)
            break;
        walk.Records += step != Walk_Step::Skip;
    }
    return walk;
}

}  // namespace

int Count_Data_Records(int Last, std::span<const uint8_t> Data) { return Walk_Records(Last, Data).Records; }

int Data_Records_Result(int Last, std::span<const uint8_t> Data) { return Walk_Records(Last, Data).Result; }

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
    // short records outgrows it, room for all the bytes left. Each record's
    // address goes into the list's order as it is made.
    const uint8_t* kept = List.Keep(Data.first(size_t(limit + 1)));
    const size_t room = First_Room(limit + 1);
    TVariable_MBus* place = List.Room_For(room);
    TVariable_MBus** order = List.Order_Room();
    TVariable_MBus** order_end = order + room;
    const int64_t now = std::time(nullptr);  // the second's clock: cheaper than a precise one
    const char16_t separator = Decimal_Separator.unicode();
    const bool keep_fillers = MBus_Type == mtWireless;
    int result = 1;
    for (qsizetype i = 0; i <= limit;) {
        if (order == order_end) [[unlikely]] {
            List.Take_Ordered(order);
            const size_t more = size_t(limit - i + 1);
            place = List.Room_For(more);
            order = List.Order_Room();
            order_end = order + more;
        }
        const Walk_Step step = Record_Decoding::Read<true>(Data.data(), limit, i, result, place, kept, now, separator);
        if (step == Walk_Step::End)
            break;
        if (step == Walk_Step::Record || (step == Walk_Step::Filler && keep_fillers))
            *order++ = place++;
    }
    List.Take_Ordered(order);
    return result;
}
