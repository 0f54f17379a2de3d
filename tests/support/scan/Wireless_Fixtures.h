#pragma once

// Wireless telegrams of the tests. Their key and ciphertexts come from the
// openssl command line (fixtures/wireless_telegrams.sh); the plaintext is an
// idle filler, a 32-bit volume of 12345 m3 and idle fillers to the block's end.

#include "scan/Wireless_Telegram.h"

#include <QByteArray>
#include <string>
#include <vector>

namespace wireless_fixtures {

inline const TAES_Key Key = {0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07,
                             0x08, 0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0x0E, 0x0F};
inline const TAES_Key Wrong_Key = {0x0F, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07,
                                   0x08, 0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0x0E, 0x00};

// Manufacturer 0x2C2D, identification 12345678, version 0x1B, device type 7.
inline const QByteArray Address = "2D2C 78563412 1B 07 ";
inline const TWireless_Address Meter{0x2C2D, 0x12345678, 0x1B, 0x07};

// Mode 5 after an ELL: access number 2A, one encrypted block.
inline const QByteArray Mode_5 = "44 " + Address + "8C 20 33 7A 2A 00 10 05 CB4904162D221CA2F16B9E9A65298E7E";

// Mode 7 after an ELL and an AFL with message counter 1: one encrypted block.
inline const QByteArray Mode_7_Block = "7A 2A 00 10 07 10 29AA95DB01BBBEEB506A8DA87FE35DD5";
// AFL of 7 bytes: FCL, MCL, MCR.
inline const QByteArray Mode_7_Short_AFL = "44 " + Address + "8C 20 34 90 07 0028 05 01000000 " + Mode_7_Block;
// AFL of 15 bytes: FCL, MCL, MCR and an 8-byte MAC.
inline const QByteArray Mode_7_Long_AFL =
    "44 " + Address + "8C 20 34 90 0F 002C 05 01000000 1122334455667788 " + Mode_7_Block;

// The datagram a module delivers for a telegram from its C field on: the L
// field before, the module's trailing bytes after (Telit: a byte and the
// signal strength; RadioCrafts: the signal strength).
inline std::vector<uint8_t> Datagram(const QByteArray& hex, TRadioModule module = rmTelit, uint8_t strength = 0x50)
{
    QByteArray raw = QByteArray::fromHex(hex);
    // Telit: length L + 3; RadioCrafts: L + 1.
    const qsizetype l = module == rmTelit ? raw.size() : raw.size() + 1;
    raw.prepend(char(l));
    if (module == rmTelit)
        raw.append(char(0x00));
    raw.append(char(strength));
    return std::vector<uint8_t>(raw.begin(), raw.end());
}

// The values of the real records, idle fillers left out.
inline std::vector<std::string> Real_Values(const TVariable_MBus_List& records)
{
    std::vector<std::string> values;
    for (const TVariable_MBus* r : records)
        if (r->Real_Wireless_Var)
            values.push_back(r->ValueStr().toStdString());
    return values;
}

}  // namespace wireless_fixtures
