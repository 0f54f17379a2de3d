#pragma once

#include <QStringView>
#include <array>
#include <cstdint>
#include <span>

// The value information codes of M-Bus data records (EN 13757-3) as this
// program names, indexes and scales them: the primary VIF table, the two
// extension tables selected by VIF 0xFD and 0xFB, and the combinable VIFE
// table. The indices are the type codes stored in M_Bus.xml ("Type" for the
// primary table, "VIFE" for the others).

enum class TVif_Effect : uint8_t {
    None,
    Date_By_Data_Field,  // primary 0x6C, 0x6D: the description and a date text by data field
    Date_G_F,  // the value becomes a date text for data fields 2 (type G) and 4 (type F)
    Multiply,  // a multiplicative correction: the exponent adds to the value's
    Phase,  // the next VIFE names a phase; it is consumed here
    Manufacturer,  // the VIFEs after this one are the maker's own
};

// The decimal exponent of a row: e = (code AND Mask) + Offset.
struct TVif_Exponent {
    bool Present;
    uint8_t Mask;
    int8_t Offset;
};

struct TVif_Row {
    uint8_t First;  // code range, by code AND 0x7F
    uint8_t Last;
    QStringView Text;
    int16_t Index;  // -1: none
    TVif_Exponent E;
    TVif_Effect Effect;

    int Exponent(uint8_t code) const { return (code & E.Mask) + E.Offset; }
};

// A table's rows by code AND 0x7F, made when the program is compiled.
struct TVif_Index {
    std::array<const TVif_Row*, 128> Rows{};

    constexpr explicit TVif_Index(std::span<const TVif_Row> table)
    {
        for (const TVif_Row& r : table)
            for (int c = r.First; c <= r.Last; ++c)
                Rows[size_t(c)] = &r;
    }
    constexpr const TVif_Row* Find(uint8_t code) const { return Rows[code & 0x7F]; }
};

extern const TVif_Index Primary_Vif_Index;
extern const TVif_Index Extension_FD_Index;
extern const TVif_Index Extension_FB_Index;
extern const TVif_Index Combinable_Vife_Index;

// The row of a code (AND 0x7F is applied here), or nullptr when no row holds it.
inline const TVif_Row* Primary_Vif_Row(uint8_t vif) { return Primary_Vif_Index.Find(vif); }
inline const TVif_Row* Extension_FD_Row(uint8_t vife) { return Extension_FD_Index.Find(vife); }
inline const TVif_Row* Extension_FB_Row(uint8_t vife) { return Extension_FB_Index.Find(vife); }
inline const TVif_Row* Combinable_Vife_Row(uint8_t vife) { return Combinable_Vife_Index.Find(vife); }

// What the decoder reads of a VIF byte at once, made from the tables when the
// program is compiled.
struct TVif_Code {
    enum Flag : uint8_t {
        Value_Is_Vif = 1,  // vifvalue is the VIF
        Value_Is_First_Vife = 2,  // vifvalue is the first VIFE (0xFB, 0xFD)
        Date_By_Data_Field = 4,  // a date for data fields 2, 3, 4 and 6
        Extension = 8,  // the first VIFE selects a row of an extension table
        Combinable = 16,  // the VIFEs are combinable ones from the first
    };
    uint16_t Type_Data;  // the primary row's index; none (-1) is 65535
    uint8_t Casovif;
    uint8_t Flags;
};
extern const std::array<TVif_Code, 256> Vif_Codes;

// What the decoder reads at once of the first combinable VIFE after a
// primary VIF: the type code it gives the record, -1 where it gives none
// (no row, or the phase VIFE) and the whole reading must say; whether it is
// the date VIFE of a type G or F value; whether the reading stops at it.
struct TCombinable_Code {
    int16_t Index;
    bool Date;
    bool Last;
};
extern const std::array<TCombinable_Code, 256> Combinable_Codes;

// The index of an extension table's row by the first VIFE (AND 0x7F); 0
// where the table has no row (no row has index 0).
extern const std::array<int16_t, 128> Extension_FD_Indexes;
extern const std::array<int16_t, 128> Extension_FB_Indexes;

// The text a phase VIFE (after the combinable VIFE 0x7C) appends; empty for
// codes without one.
QStringView Phase_Text(uint8_t vife);
