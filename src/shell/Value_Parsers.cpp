/*
 * Converts settings text into protocol codes, address bytes and floats, and checks OIDs and KNX
 * addresses. Option names are upper-cased and matched against constant tables, with the calling
 * function choosing the code for unmatched text. Result conventions differ: IP_To_Bytes returns
 * true for bad input, the Check_ functions return 0 for accepted text, and the float parsers
 * return true on success. No state is kept between calls.
 */
#include "shell/Value_Parsers.h"

#include "shell/Parse_Int.h"

#include <QLocale>
#include <cmath>
#include <limits>
#include <optional>

namespace {
struct Text_Code {
    const char* Text;
    int Code;
};

constexpr Text_Code KNX_Priorities[] = {
    {"SYSTEM", 0},
    {"URGENT", 2},
    {"NORMAL", 1},
    {"LOW", 3},
};

// Codes step by 0x1000, so the choice sits in the top four bits of a 16-bit word: row 9 gives
// 0x9000.
constexpr Text_Code Data_Conversions[] = {
    {"NONE", 0},
    {"SWAP16", 0x1000},
    {"SWAP32", 0x2000},
    {"SWAP ALL", 0x3000},
    {"INT TO FLOAT", 0x4000},
    {"FLOAT TO INT", 0x5000},
    {"FLOAT16 TO FLOAT32", 0x6000},
    {"FLOAT16 TO INT", 0x7000},
    {"FLOAT16 TO INT * 10", 0x8000},
    {"FLOAT16 TO INT * 100", 0x9000},
};

constexpr Text_Code SNMPv3_Levels[] = {{"AUTH NOPRIV", 1}, {"AUTH PRIV", 2}};
// Differs from SNMPv3_Levels only for AUTH PRIV: as flags it is 3, the auth bit 1 plus the privacy
// bit 2.
constexpr Text_Code SNMPv3_Level_Flag_Codes[] = {{"AUTH NOPRIV", 1}, {"AUTH PRIV", 3}};
constexpr Text_Code SNMPv3_Auths[] = {{"MD5", 1}, {"SHA", 2}};
constexpr Text_Code SNMPv3_Privs[] = {{"DES", 1}, {"AES", 2}};

struct Scale_Factor {
    const char* Option;
    const char* Factor;
};

// A division is stored as its reciprocal, so ": 0.08" becomes 1 / 0.08 = "12,5". Factors are text
// with a decimal comma.
constexpr Scale_Factor Scale_Factors[] = {
    {"None", "1"},    {": 10", "0,1"},    {": 100", "0,01"},  {": 1000", "0,001"},  {": 10000", "0,0001"},
    {"x 10", "10"},   {"x 100", "100"},   {"x 1000", "1000"}, {"x 10000", "10000"}, {": 256", "0,00390625"},
    {"x 256", "256"}, {": 0.08", "12,5"}, {"x 0.08", "0,08"}, {": 0.008", "125"},   {"x 0.008", "0,008"},
    {": 0.02", "50"}, {"x 0.02", "0,02"},
};

// The table texts are upper case and compared exactly, so the caller must pass upper-cased text.
// An empty optional keeps "no match" distinct from a row whose code is 0.
template <size_t N>
std::optional<int> Lookup(const Text_Code (&table)[N], const QString& upper)
{
    for (const Text_Code& row : table)
        if (upper == QLatin1String(row.Text))
            return row.Code;
    return std::nullopt;
}

QString Upper(QStringView text) { return text.toString().toUpper(); }

QString Upper_Trimmed(QStringView text) { return Trim_Blanks(text).toString().toUpper(); }

// A part of a KNX address: trimmed, then an integer in 0..max.
bool Part_In(QStringView part, int max, int& value)
{
    const std::optional<int> v = Parse_Int(Trim_Blanks(part));
    if (!v || *v < 0 || *v > max)
        return false;
    // Written only on success; a rejected part leaves the caller's variable as it was.
    value = *v;
    return true;
}

// An address written as one number must be 1..65535; zero is refused here whatever allow_zero says
// in Check_KNX_Address.
bool Plain_Address(QStringView text)
{
    int v = 0;
    return Part_In(text, 65535, v) && v >= 1;
}
}  // namespace

// Returns true when the text is wrong. Empty text leaves the four bytes untouched, while a bad
// part sets just its own byte to 0 and parsing goes on.
bool IP_To_Bytes(QStringView text, uint8_t& b1, uint8_t& b2, uint8_t& b3, uint8_t& b4)
{
    if (text.isEmpty())
        return true;
    uint8_t* bytes[4] = {&b1, &b2, &b3, &b4};
    bool wrong = false;
    QStringView rest = text;
    for (int k = 0; k < 4; ++k) {
        const qsizetype dot = rest.indexOf(u'.');
        QStringView part;
        // The last part takes all that remains, including any further dots. With too few dots the
        // unsplit tail also ends here: "10.7" puts 10 in b1 and 7 in b4.
        if (k == 3)
            part = rest;
        else
            part = dot < 0 ? QStringView() : rest.first(dot);
        const std::optional<int> v = Parse_Int(part);
        if (v && *v >= 0 && *v <= 255) {
            *bytes[k] = uint8_t(*v);
        } else {
            *bytes[k] = 0;
            wrong = true;
        }
        if (dot >= 0)
            rest = rest.sliced(dot + 1);
    }
    return wrong;
}

// Returns 0 for a valid OID, otherwise the number of the first failed test, so the order matters:
// ".1..2" gives 3, not 5.
int Check_OID(QStringView text)
{
    if (text.size() > 128)
        return 1;
    for (QChar c : text)
        if (!(c == u'.' || (c >= u'0' && c <= u'9')))
            return 2;
    if (text.startsWith(u'.'))
        return 3;
    if (text.endsWith(u'.'))
        return 4;
    if (text.contains(u".."))
        return 5;
    // Code 6 is shared by empty text and a part above 32 bits.
    if (text.isEmpty())
        return 6;
    for (QStringView part : text.tokenize(u'.')) {
        uint64_t value = 0;
        for (QChar c : part) {
            value = value * 10 + (c.unicode() - u'0');
            // Testing after each digit keeps value small enough that the next multiplication by 10
            // cannot overflow 64 bits, however long the part is.
            if (value > 4294967295ull)
                return 6;
        }
    }
    return 0;
}

// Text without a dot counts as a group address, including a plain number such as "123" and empty
// text.
bool Is_Group_Address(QStringView text) { return !text.contains(u'.'); }

// Returns 0 if valid, 1 if not. The part limits fill 16 bits in both group forms (5+11 or 5+3+8)
// and in the dotted form (4+4+8). allow_zero affects only the three-part dotted form, letting
// "0.0.0" pass.
int Check_KNX_Address(QStringView text, bool group, bool allow_zero)
{
    if (group) {
        if (text.contains(u'.'))
            return 1;
        const QList<QStringView> parts = text.split(u'/');
        int a = 0, b = 0, c = 0;
        switch (parts.size()) {
        case 1:
            return Plain_Address(text) ? 0 : 1;
        case 2:
            if (Part_In(parts[0], 31, a) && Part_In(parts[1], 2047, b) && (a | b) != 0)
                return 0;
            return 1;
        case 3:
            // The zero test comes last because a, b and c hold the parsed parts only once the
            // Part_In calls have succeeded.
            if (Part_In(parts[0], 31, a) && Part_In(parts[1], 7, b) && Part_In(parts[2], 255, c) && (a | b | c) != 0)
                return 0;
            return 1;
        default:
            return 1;
        }
    }
    if (text.contains(u'/'))
        return 1;
    const QList<QStringView> parts = text.split(u'.');
    int a = 0, b = 0, c = 0;
    switch (parts.size()) {
    case 1:
        return Plain_Address(text) ? 0 : 1;
    case 3:
        if (Part_In(parts[0], 15, a) && Part_In(parts[1], 15, b) && Part_In(parts[2], 255, c) &&
            (allow_zero || (a | b | c) != 0))
            return 0;
        return 1;
    default:
        return 1;  // area.line without a device, or more than three parts
    }
}

// Names match in any letter case but are not trimmed; other text is read as a number, with 0 as
// the fallback.
int KNX_APCI_Code(QStringView text)
{
    const QString u = Upper(text);
    if (u == QLatin1String("WRITE"))
        return 128;
    if (u == QLatin1String("READ"))
        return 0;
    return Parse_Int_Or(text, 0);
}

// Unmatched text gets 2, the same code as URGENT. Blanks are not trimmed, so " LOW" also ends up
// there.
int KNX_Priority_Code(QStringView text) { return Lookup(KNX_Priorities, Upper(text)).value_or(2); }

int Data_Conversion_Code(QStringView text) { return Lookup(Data_Conversions, Upper(text)).value_or(0); }

int SNMPv3_Level_Code(QStringView text) { return Lookup(SNMPv3_Levels, Upper_Trimmed(text)).value_or(0); }

// Blank text gives -1 and an unknown level 0, so a caller can tell "not set" from "not
// recognised"; SNMPv3_Level_Code returns 0 for both.
int SNMPv3_Level_Flags(QStringView text)
{
    const QString u = Upper_Trimmed(text);
    if (u.isEmpty())
        return -1;
    return Lookup(SNMPv3_Level_Flag_Codes, u).value_or(0);
}

int SNMPv3_Auth_Code(QStringView text) { return Lookup(SNMPv3_Auths, Upper_Trimmed(text)).value_or(0); }

int SNMPv3_Priv_Code(QStringView text) { return Lookup(SNMPv3_Privs, Upper_Trimmed(text)).value_or(0); }

bool SNMPv3_Is_SHA(QStringView text) { return Upper_Trimmed(text) == QLatin1String("SHA"); }

bool SNMPv3_Is_AES(QStringView text) { return Upper_Trimmed(text) == QLatin1String("AES"); }

// Both marks are first unified to separator, then the result must agree with system_mark. "0,5"
// with a comma for both becomes "0.5" and parses; with separator '.' and system mark ',' it is
// refused. On failure value is set to 1, not left alone.
bool Text_To_Float_Sep(QStringView text, QChar separator, float& value, QChar system_mark)
{
    QString s = text.toString();
    if (separator == u'.')
        s.replace(u',', u'.');
    else
        s.replace(u'.', u',');
    // Read with the system's mark: the other mark is no part of a number.
    const QChar other = system_mark == u'.' ? u',' : u'.';
    if (s.contains(other)) {
        value = 1.0f;
        return false;
    }
    s.replace(system_mark, u'.');
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double d = c.toDouble(Trim_Blanks(s), &ok);
    if (!ok || !std::isfinite(d) || std::fabs(d) > double(std::numeric_limits<float>::max())) {
        value = 1.0f;
        return false;
    }
    value = float(d);
    return true;
}

bool Text_To_Float(QStringView text, float& value) { return Text_To_Float_Sep(text, Get_Decimal_Separator(), value); }

// The option must match exactly, including case and blanks; anything else gives "1", which leaves
// a value unscaled.
QString Scale_To_Factor(QStringView text)
{
    for (const Scale_Factor& row : Scale_Factors)
        if (text == QLatin1String(row.Option))
            return QLatin1String(row.Factor);
    return QStringLiteral("1");
}
