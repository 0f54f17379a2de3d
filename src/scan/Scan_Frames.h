#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <array>
#include <cstdint>

// The M-Bus link-layer frames the scan sends, the converter's own text
// commands and answers, and the checks an answer must pass.

namespace Gateway_Text {
inline constexpr char Enable_Analyzer[] = "Varnel_Enable_Analyzer_Mode";
inline constexpr char Disable_Analyzer[] = "Varnel_Disable_Analyzer_Mode";
QByteArray Analyzer_Enabled();  // 0A 0D "Analyzer_Mode Enabled!" 0A 0D
QByteArray Analyzer_Disabled();  // 0A 0D "Analyzer_Mode Disabled!" 0A 0D
QByteArray Done();  // 0A 0D "Done!"
QByteArray No_Slave();  // "NO_SLAVE" 0A 0D, exactly 10 bytes
}  // namespace Gateway_Text

inline constexpr uint8_t Broadcast_Address = 255;  // no meter answers
inline constexpr uint8_t Selected_Address = 253;  // the meter selected by its secondary address

// 10 40 A CS 16.
QByteArray Build_SND_NKE(uint8_t a);
// The C field of REQ_UD2 for a meter's telegram number n: fixed 0x7B ("0x7X")
// or 0x5B ("0x5X"), else alternating 0x7B, 0x5B, 0x7B ... from n = 0.
uint8_t REQ_UD2_C_Field(int n, bool fix_c_field, uint8_t fix_c_field_value);
// 10 C A CS 16.
QByteArray Build_REQ_UD2(uint8_t a, int n, bool fix_c_field, uint8_t fix_c_field_value);
// The C field of the application reset and the select: 0x73, or 0x53 with a
// fixed C field of the 0x5X form.
uint8_t SND_UD_C_Field(bool fix_c_field, uint8_t fix_c_field_value);
// 68 03 03 68 C A 50 CS 16, or with a reset byte r (0..255)
// 68 04 04 68 C A 50 r CS 16.
QByteArray Build_App_Reset(uint8_t a, int reset_byte, bool fix_c_field, uint8_t fix_c_field_value);
// 68 0B 0B 68 C FD 52 I0 I1 I2 I3 FF FF FF FF CS 16: digits[0] is the most
// significant of the 8 identification digits, each 0..9 or -1 for the
// wildcard nibble F; I3 holds digits 1 and 2, I0 digits 7 and 8.
QByteArray Build_Select_Secondary(const std::array<int, 8>& digits, bool fix_c_field, uint8_t fix_c_field_value);
// "Varnel_S_M:", the baud rate big-endian in 4 bytes, ",", the parity code
// (index 0 none gives 0, 1 even gives 2, 2 odd gives 1).
QByteArray Build_Gateway_Serial_Params(int baud, int parity_index);

// 68 L L 68 ... CS 16 of more than 21 bytes whose checksum is the sum of
// bytes 4 to length - 3. The L field is not compared with the length.
bool Is_Valid_Long_Frame(QByteArrayView answer);
// Exactly one byte E5.
bool Is_Single_Ack(QByteArrayView answer);
// What no meter sends in answer to REQ_UD2, so that it cannot be a damaged
// answer either: nothing at all, a single E5 (the late acknowledgement of an
// earlier request), a short frame 10 C A CS 16 (a request), or a text of the
// converter's own (it starts with 0A 0D, or is "NO_SLAVE" 0A 0D).
bool Is_Stray_Datagram(QByteArrayView answer);
