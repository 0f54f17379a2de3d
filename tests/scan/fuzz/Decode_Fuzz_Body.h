#pragma once

// One input of the record decoder's fuzzing, shared by the libFuzzer target
// and the randomised test of test_scan. Byte 0 chooses the scan kind (bit 0:
// wireless) and the limit (bit 1: Last past the end of the buffer, which the
// decoder must cut to the buffer); the rest is the record area. With bit 2
// the rest feeds Decode_Record_Value directly instead: VIF, data field, LVAR,
// nbyte, the number of VIFEs and the VIFEs, then the data, whose length need
// not match what the data field asks for.

#include "scan/MBus_Record_Value.h"
#include "scan/MBus_Records.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

inline void Fuzz_Decode_One(const uint8_t* data, size_t size)
{
    if (size < 1)
        return;
    const uint8_t flags = data[0];
    const std::span<const uint8_t> area(data + 1, size - 1);
    if ((flags & 4) && area.size() >= 5) {
        const size_t vifes = std::min<size_t>(area[4] % 12, area.size() - 5);
        const TRecord_Value value = Decode_Record_Value(area[0], vifes ? area[5] : 0, area[3], area[2], area[1] & 0x0F,
                                                        area.subspan(5 + vifes), area.subspan(5, vifes), u'.');
        if (value.Desc_Type_Data.size() > 4096)
            std::abort();
        return;
    }
    const int last = (flags & 2) ? int(area.size()) + 7 : int(area.size()) - 1;
    TVariable_MBus_List records;
    const int result = Decode_Data_Records(records, last, true, area, (flags & 1) ? mtWireless : mtWired, u'.');
    // Every record takes at least its DIF.
    if ((result != 0 && result != 1) || records.size() > area.size())
        std::abort();
    for (const auto& r : records)
        if (!r || r->nbyte < 0 || r->nbyte > 191)
            std::abort();
    // Every text is read, and read again from a copy that outlives the list.
    std::vector<TVariable_MBus> copies;
    for (const auto& r : records)
        copies.push_back(*r);
    records.clear();
    for (const TVariable_MBus& r : copies) {
        const QString texts = QString(r.DIF()) + r.DIFE() + r.VIFE() + r.VIF_ASCII() + r.totdati() + r.Desc_Type_Data() +
                              r.ValueStr() + r.DataFieldStr() + r.descdim() + r.FunctionFieldStr() + r.sterror();
        if (texts.size() < r.DIF().size() + r.ValueStr().size())
            std::abort();
    }
}
