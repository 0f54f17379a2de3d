#pragma once

// How a record's VIF and VIFEs are read, for the decoder and for the texts
// written when read: one body, inlined where the decoder runs.

#include "scan/MBus_Record_Value.h"
#include "scan/MBus_Vif_Tables.h"
#include "scan/Text_Writer.h"

#include <QStringView>
#include <algorithm>
#include <cstdint>
#include <span>

// The description of the date VIFs 0x6C and 0x6D, by data field.
QStringView Date_Description(int Data_Field);

inline bool Is_Date_Field(int Data_Field)
{
    return Data_Field == 2 || Data_Field == 3 || Data_Field == 4 || Data_Field == 6;
}

// One reading for both: with the description written into Description, or
// (With_Description false, Description null) the codes alone.
template <bool With_Description>
inline Record_Value_Reading Read_Value(uint8_t VIF, uint8_t First_VIFE, int Data_Field, std::span<const uint8_t> Data,
                                       std::span<const uint8_t> Vifes, Text_Writer* Description)
{
    Record_Value_Reading reading;
    auto date = [&] {
        if (!Is_Date_Field(Data_Field))
            return;
        reading.Date = true;
        // Type F carries an invalid bit (IV) in its minute byte.
        if (Data_Field == 4 && !Data.empty() && (Data[0] & 0x80))
            reading.Invalid_Date = true;
    };

    // Primary VIF. The description stays a text of the tables until one of
    // the combinable VIFEs (at most the first 10 of the record) appends to it.
    const int count = int(std::min<size_t>(Vifes.size(), 10));
    QStringView description;
    bool appending = false;
    auto append = [&](QStringView more) {
        if constexpr (With_Description) {
            if (!appending) {
                *Description << description;
                appending = true;
            }
            *Description << more;
        }
    };
    int e = 0;
    if (const TVif_Row* primary = Primary_Vif_Row(VIF)) {
        reading.Type_Data = primary->Index;
        if (primary->E.Present)
            e = primary->Exponent(VIF & 0x7F);
        if (primary->Effect == TVif_Effect::Date_By_Data_Field) {
            if constexpr (With_Description)
                description = Date_Description(Data_Field);
            date();
        } else if constexpr (With_Description) {
            description = primary->Text;
        }
    }

    // The extension tables of VIF 0xFD and 0xFB, selected by the first VIFE.
    int vife_index = 0;
    bool indexed = false;
    int start = -1;  // first combinable VIFE, -1 none
    if (VIF == 0xFD || VIF == 0xFB) {
        const TVif_Row* row = VIF == 0xFD ? Extension_FD_Row(First_VIFE) : Extension_FB_Row(First_VIFE);
        if (row) {
            if constexpr (With_Description)
                description = row->Text;
            vife_index = row->Index;
            indexed = true;
            if (row->E.Present)
                e = row->Exponent(First_VIFE & 0x7F);
        } else if constexpr (With_Description) {
            description = u"Reserved";
        }
        if (First_VIFE & 0x80)
            start = 1;
    } else if ((VIF & 0x80) && VIF != 0xFE && VIF != 0xFF) {
        start = 0;
    }

    for (int j = start; j >= 0 && j < count; ++j) {
        uint8_t vife = Vifes[size_t(j)];
        const TVif_Row* row = Combinable_Vife_Row(vife);
        if (!row) {
            append(u" - Reserved");
        } else {
            if (!indexed && row->Index >= 0) {
                vife_index = row->Index;
                indexed = true;
            }
            append(row->Text);
            switch (row->Effect) {
            case TVif_Effect::Phase:
                if ((vife & 0x80) && j + 1 < count) {
                    vife = Vifes[size_t(++j)];
                    append(Phase_Text(vife));
                }
                break;
            case TVif_Effect::Multiply:
                e += row->Exponent(vife & 0x7F);
                break;
            case TVif_Effect::Date_G_F:
                if (Data_Field == 2 || Data_Field == 4)
                    date();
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

    reading.Type_Data_Vife = vife_index;
    reading.Exponent = e;
    if constexpr (With_Description)
        reading.Description = appending ? Description->View() : description;
    return reading;
}

