#pragma once

#include <QIODevice>
#include <array>
#include <cstdint>
#include <stdexcept>

// AES-128 (FIPS-197), AES-128 decryption in cipher block chaining mode over a
// byte stream, and AES-CMAC (RFC 4493) over a byte stream: what the wireless
// telegram handler needs to read encrypted meter telegrams.
//
// No key is built in: every key is the user's meter key or derived from one at
// run time. Nothing here logs or keeps a key; the schedules the stream
// routines expand are wiped before they return.

using TAES_Key = std::array<uint8_t, 16>;
using TAES_Block = std::array<uint8_t, 16>;

// 44 32-bit words: the 11 round keys, each word the big-endian reading of
// four key bytes.
struct TAES_Expanded_Key {
    uint32_t Words[44];
};

class EAESError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

void ExpandKeyForEncryption(const TAES_Key& Key, TAES_Expanded_Key& Schedule);
// The encryption schedule with InvMixColumns applied to round keys 1 to 9
// (the equivalent inverse cipher).
void ExpandKeyForDecryption(const TAES_Key& Key, TAES_Expanded_Key& Schedule);
void InvertKeySchedule(TAES_Expanded_Key& Schedule);

void EncryptBlock(const TAES_Block& In, const TAES_Expanded_Key& Schedule, TAES_Block& Out);
void DecryptBlock(const TAES_Block& In, const TAES_Expanded_Key& Schedule, TAES_Block& Out);

// CBC decryption from Source into Dest. Count 0 takes the whole of Source from
// position 0; otherwise the smaller of Count and what is left after Source's
// position. Raises EAESError "Invalid buffer size for decryption" when that
// size is no multiple of 16 (before anything is written), "Stream read error"
// or "Stream write error" on a short read or write.
void DecryptStreamCbcCore(QIODevice& Source, qint64 Count, const TAES_Expanded_Key& Schedule, QIODevice& Dest,
                          const TAES_Block& Vector);
void DecryptStreamCbc(QIODevice& Source, qint64 Count, const TAES_Key& Key, QIODevice& Dest, const TAES_Block& Vector);

// AES-CMAC of the first Count bytes of Source (the message starts at position
// 0). Raises EAESError "Stream read error" when Source holds fewer bytes.
void CmacStreamCore(QIODevice& Source, qint64 Count, const TAES_Expanded_Key& Schedule, TAES_Block& Mac);
void CmacStream(QIODevice& Source, qint64 Count, const TAES_Key& Key, TAES_Block& Mac);

// Helpers of the two modes.
TAES_Block XorBlock(const TAES_Block& A, const TAES_Block& B);
TAES_Block ShiftBlockLeft(const TAES_Block& Block);  // the 128-bit value shifted by one bit
// The first Used bytes of Part (0..15), then 0x80, then zeros.
TAES_Block CmacPadBlock(const uint8_t* Part, int Used);
void CmacSubkeys(const TAES_Expanded_Key& Schedule, TAES_Block& K1, TAES_Block& K2);
qint64 MinInt(qint64 A, qint64 B);
