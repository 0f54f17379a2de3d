#pragma once

// One input of the record decoder's fuzzing, shared by the libFuzzer target
// and the randomised test of test_scan. Byte 0 chooses the scan kind (bit 0:
// wireless) and the limit (bit 1: Last past the end of the buffer, which the
// decoder must cut to the buffer); the rest is the record area.

#include "scan/MBus_Records.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

inline void Fuzz_Decode_One(const uint8_t* data, size_t size)
{
    if (size < 1)
        return;
    const uint8_t flags = data[0];
    const std::span<const uint8_t> area(data + 1, size - 1);
    const int last = (flags & 2) ? int(area.size()) + 7 : int(area.size()) - 1;
    TVariable_MBus_List records;
    const int result = Decode_Data_Records(records, last, true, area, (flags & 1) ? mtWireless : mtWired, u'.');
    // Every record takes at least its DIF.
    if ((result != 0 && result != 1) || records.size() > area.size())
        std::abort();
    for (const auto& r : records)
        if (!r || r->nbyte < 0 || r->nbyte > 191)
            std::abort();
}
