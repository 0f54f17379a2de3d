#pragma once

// One input of the wireless telegram handler's fuzzing, shared by the
// libFuzzer target and the randomised test of test_scan. Byte 0: bit 0 the
// module (RadioCrafts when set), bit 1 the meter has the key
// 000102030405060708090A0B0C0D0E0F, the key of the seeds in wireless_corpus;
// the rest is the datagram.

#include "scan/Wireless_Telegram.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

inline void Fuzz_Wireless_One(const uint8_t* data, size_t size)
{
    if (size < 1)
        return;
    static const TAES_Key key = {0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07,
                                 0x08, 0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0x0E, 0x0F};
    const uint8_t flags = data[0];
    const TRadioModule module = (flags & 1) ? rmRadioCrafts : rmTelit;
    const std::span<const uint8_t> datagram(data + 1, size - 1);
    const auto header = Read_Wireless_Header(datagram, module);
    if (!header)
        return;
    if (header->C_Field != 0x44 || header->CI != datagram[10])
        std::abort();
    TVariable_MBus_List records;
    const TWireless_Outcome outcome =
        Decode_Wireless_Payload(datagram, module, (flags & 2) ? &key : nullptr, records, u'.');
    // Records change only with a readable payload; every record takes a byte.
    if ((outcome != TWireless_Outcome::Readable && !records.empty()) || records.size() > datagram.size())
        std::abort();
}
