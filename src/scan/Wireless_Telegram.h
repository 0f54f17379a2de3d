#pragma once

#include "platform/Decimal_Separator.h"
#include "scan/AES.h"
#include "scan/Scan_Types.h"
#include "scan/Variable_MBus.h"

#include <QChar>
#include <cstdint>
#include <optional>
#include <span>

// One wireless M-Bus telegram as the converter's radio module delivers it in a
// datagram: the link layer without CRCs (L, C, M, identification, version,
// device type, CI), an optional extended link layer (CI 0x8C, 0x8D) and
// authentication and fragmentation layer (CI 0x90), the transport layer, the
// data records, and the module's trailing bytes, the last of them the signal
// strength (Telit: two trailing bytes, RadioCrafts: one).
//
// Handling one telegram takes two calls, so that the caller can look the
// meter up between them: Read_Wireless_Header gives the identity the meter is
// known by; Decode_Wireless_Payload decrypts with the meter's key (security
// modes 5 and 7), decides whether the payload is readable and decodes its
// records. Both read only the datagram they are given, never past its end.

// A meter's address in one layer.
struct TWireless_Address {
    uint16_t Manufacturer = 0;
    uint32_t Address = 0;  // identification number, BCD digits read little-endian
    uint8_t Version = 0;
    uint8_t DeviceType = 0;
    friend bool operator==(const TWireless_Address&, const TWireless_Address&) = default;
};

struct TWireless_Header {
    uint8_t C_Field = 0;
    uint8_t CI = 0;
    TWireless_Address LLA;  // link layer, bytes 2..9
    // Application layer, the meter's identity: the link layer's address for
    // CI 0x78, 0x79, 0x7A, 0x8C and 0x8D, the long header's (bytes 11..18)
    // for every other CI.
    TWireless_Address ALA;
    int8_t RSSI = 0;
};

// The longest datagram either module delivers: L 255 and the trailing bytes.
constexpr int Max_Wireless_Datagram = 255 + 3;

// The datagram is one telegram of its module: its length is L + 3 (Telit) or
// L + 1 (RadioCrafts). Reception drops every other datagram.
bool Wireless_Length_Matches(std::span<const uint8_t> Datagram, TRadioModule Module);

// The datagram has the shape of a telegram of its module: its length fits
// its L field (as Wireless_Length_Matches) and the L field counts at least
// the link layer and the CI. No answer of either module to a command has
// that shape ("OK" CR, ">", the 257 bytes of the RadioCrafts memory), so a
// telegram heard while the module answers a command is told apart by it.
bool Is_Wireless_Telegram(std::span<const uint8_t> Datagram, TRadioModule Module);

// The signal strength in the module's last byte: Telit -b - 2, RadioCrafts
// b as a signed byte halved toward zero, plus 1.
int8_t Wireless_RSSI(uint8_t Last_Byte, TRadioModule Module);

// The header of a telegram sent with SND_NR (C field 0x44); none for any
// other C field, and none when the datagram is too short to hold the bytes
// that identify the meter.
std::optional<TWireless_Header> Read_Wireless_Header(std::span<const uint8_t> Datagram, TRadioModule Module);

enum class TWireless_Outcome {
    // A mode 7 telegram the key did not open: the meter stays as it was.
    Unchanged,
    // Not readable: the meter is shown as encrypted, its records stay.
    Encrypted,
    // Readable: Records now hold this telegram's records.
    Readable,
};

// The payload of a telegram whose header Read_Wireless_Header read. Key is
// the meter's key when the user gave it one, else null. Records is touched
// only when the outcome is Readable: it is emptied, then filled. Decryption
// runs only when the blocks the telegram announces lie inside the telegram;
// a telegram announcing none is not decrypted. The message authentication
// code of the AFL is skipped, not verified.
TWireless_Outcome Decode_Wireless_Payload(std::span<const uint8_t> Datagram, TRadioModule Module, const TAES_Key* Key,
                                          TVariable_MBus_List& Records,
                                          QChar Decimal_Separator = Get_Decimal_Separator());
