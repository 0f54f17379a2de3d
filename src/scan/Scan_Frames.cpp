/*
 * Builds the byte sequences the scan sends to meters and converter, and classifies what comes
 * back. The builders share one checksum routine with the checks, and the longer requests go
 * through a common wrapper that adds lengths, checksum and end byte. The functions keep no state:
 * the caller supplies the telegram number that alternates the C field.
 */
#include "scan/Scan_Frames.h"

namespace {

// Adds the bytes from the first index up to, but not including, the second, modulo 256.
uint8_t Sum(QByteArrayView bytes, qsizetype from, qsizetype to_excl)
{
    uint8_t s = 0;
    for (qsizetype i = from; i < to_excl; ++i)
        s = static_cast<uint8_t>(s + static_cast<uint8_t>(bytes[i]));
    return s;
}

// The leading 0A 0D is also what Is_Stray_Datagram recognises these texts by.
QByteArray Framed_Text(const char* text, bool trailing_newline)
{
    QByteArray a("\x0A\x0D");
    a += text;
    if (trailing_newline)
        a += "\x0A\x0D";
    return a;
}

// A long frame around the user data from the C field on.
QByteArray Long_Frame(const QByteArray& user_data)
{
    QByteArray f;
    // The length must fit one byte; the longest user data built here is the select with 11 bytes.
    const auto l = static_cast<char>(user_data.size());
    f.append('\x68').append(l).append(l).append('\x68');
    f += user_data;
    f.append(static_cast<char>(Sum(user_data, 0, user_data.size())));
    f.append('\x16');
    return f;
}

}  // namespace

namespace Gateway_Text {
QByteArray Analyzer_Enabled() { return Framed_Text("Analyzer_Mode Enabled!", true); }
QByteArray Analyzer_Disabled() { return Framed_Text("Analyzer_Mode Disabled!", true); }
QByteArray Done() { return Framed_Text("Done!", false); }
QByteArray No_Slave() { return QByteArray("NO_SLAVE\x0A\x0D"); }
}  // namespace Gateway_Text

QByteArray Build_SND_NKE(uint8_t a)
{
    QByteArray f;
    // The checksum is cut to one byte: address 253 gives 0x40 + 0xFD = 0x13D, sent as 3D.
    f.append('\x10').append('\x40').append(static_cast<char>(a)).append(static_cast<char>(0x40 + a)).append('\x16');
    return f;
}

uint8_t REQ_UD2_C_Field(int n, bool fix_c_field, uint8_t fix_c_field_value)
{
    if (fix_c_field)
        return fix_c_field_value == 1 ? 0x7B : 0x5B;
    // The two values differ only in the frame count bit (0x20), whose change asks the meter for
    // its next telegram.
    return n % 2 == 0 ? 0x7B : 0x5B;
}

QByteArray Build_REQ_UD2(uint8_t a, int n, bool fix_c_field, uint8_t fix_c_field_value)
{
    const uint8_t c = REQ_UD2_C_Field(n, fix_c_field, fix_c_field_value);
    QByteArray f;
    f.append('\x10').append(static_cast<char>(c)).append(static_cast<char>(a)).append(static_cast<char>(c + a));
    f.append('\x16');
    return f;
}

uint8_t SND_UD_C_Field(bool fix_c_field, uint8_t fix_c_field_value)
{
    return fix_c_field && fix_c_field_value == 0 ? 0x53 : 0x73;
}

QByteArray Build_App_Reset(uint8_t a, int reset_byte, bool fix_c_field, uint8_t fix_c_field_value)
{
    QByteArray ud;
    ud.append(static_cast<char>(SND_UD_C_Field(fix_c_field, fix_c_field_value))).append(static_cast<char>(a));
    ud.append('\x50');
    // A negative reset byte means none, which shortens the length field from 4 to 3.
    if (reset_byte >= 0)
        ud.append(static_cast<char>(reset_byte & 0xFF));
    return Long_Frame(ud);
}

QByteArray Build_Select_Secondary(const std::array<int, 8>& digits, bool fix_c_field, uint8_t fix_c_field_value)
{
    // Any entry outside 0 to 9 becomes the wildcard. Digits 1 2 3 4 5 6 7 8 go out as 78 56 34 12.
    auto nibble = [&](int i) { return digits[i] < 0 || digits[i] > 9 ? 0xF : digits[i]; };
    QByteArray ud;
    ud.append(static_cast<char>(SND_UD_C_Field(fix_c_field, fix_c_field_value))).append('\xFD').append('\x52');
    for (int pair = 3; pair >= 0; --pair)  // I0 = digits 7 and 8 ... I3 = digits 1 and 2
        ud.append(static_cast<char>(nibble(2 * pair) << 4 | nibble(2 * pair + 1)));
    // Wildcards for manufacturer, version and medium, so the identification digits alone select.
    ud.append(4, '\xFF');
    return Long_Frame(ud);
}

QByteArray Build_Gateway_Serial_Params(int baud, int parity_index)
{
    QByteArray f("Varnel_S_M:");
    const auto b = static_cast<uint32_t>(baud);
    // Most significant byte first: 2400 baud is sent as 00 00 09 60.
    f.append(static_cast<char>(b >> 24)).append(static_cast<char>(b >> 16));
    f.append(static_cast<char>(b >> 8)).append(static_cast<char>(b));
    f.append(',');
    f.append(static_cast<char>(parity_index == 1 ? 2 : parity_index == 2 ? 1 : 0));
    return f;
}

bool Is_Valid_Long_Frame(QByteArrayView a)
{
    const qsizetype n = a.size();
    // This size test also keeps the fixed and end-relative indices below within the data.
    if (n <= 21)
        return false;
    const auto at = [&](qsizetype i) { return static_cast<uint8_t>(a[i]); };
    return at(0) == 0x68 && at(3) == 0x68 && at(1) == at(2) && at(n - 1) == 0x16 && at(n - 2) == Sum(a, 4, n - 2);
}

bool Is_Single_Ack(QByteArrayView a) { return a.size() == 1 && static_cast<uint8_t>(a[0]) == 0xE5; }

bool Is_Stray_Datagram(QByteArrayView a)
{
    const auto at = [&](qsizetype i) { return static_cast<uint8_t>(a[i]); };
    // The empty case must be settled before any byte is indexed.
    if (a.isEmpty() || Is_Single_Ack(a))
        return true;
    if (a.size() == 5 && at(0) == 0x10 && at(4) == 0x16 && at(3) == Sum(a, 1, 3))
        return true;
    return (a.size() >= 2 && at(0) == 0x0A && at(1) == 0x0D) || a == QByteArrayView(Gateway_Text::No_Slave());
}
