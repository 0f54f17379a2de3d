/*
 * Turns text into whole numbers and reports failure as an empty optional, with 32-bit parsing
 * built on the 64-bit one.
 */
#include "shell/Parse_Int.h"

#include <cstdint>

// Takes leading blanks, one sign and a base prefix, in that order: "-$1F" gives -31. Trailing
// blanks make it fail, so a caller that may have them trims first.
std::optional<int64_t> Parse_Int64(QStringView text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text[i].unicode() <= 0x20)
        ++i;
    bool negative = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    int base = 10;
    if (i < n && text[i] == u'$') {
        base = 16;
        ++i;
    } else if (i < n && (text[i] == u'x' || text[i] == u'X')) {
        base = 16;
        ++i;
    } else if (i + 1 < n && text[i] == u'0' && (text[i + 1] == u'x' || text[i + 1] == u'X')) {
        base = 16;
        i += 2;
    }
    // Catches a lone sign or prefix such as "0x" as well as an empty text.
    if (i >= n)
        return std::nullopt;
    int64_t value = 0;
    for (; i < n; ++i) {
        const char16_t c = text[i].unicode();
        int digit;
        if (c >= u'0' && c <= u'9')
            digit = c - u'0';
        else if (base == 16 && c >= u'a' && c <= u'f')
            digit = c - u'a' + 10;
        else if (base == 16 && c >= u'A' && c <= u'F')
            digit = c - u'A' + 10;
        else
            return std::nullopt;
        // Tested before multiplying, because signed overflow is undefined behaviour.
        if (value > (INT64_MAX - digit) / base)
            return std::nullopt;
        value = value * base + digit;
    }
    // value is never below zero here, so the negation cannot overflow.
    return negative ? -value : value;
}

std::optional<int> Parse_Int(QStringView text)
{
    const std::optional<int64_t> value = Parse_Int64(text);
    if (!value || *value > INT32_MAX || *value < INT32_MIN)
        return std::nullopt;
    return int(*value);
}

int Parse_Int_Or(QStringView text, int fallback) { return Parse_Int(text).value_or(fallback); }

// The result is a view into the caller's characters and must not outlive them; a text of blanks
// alone gives an empty view.
QStringView Trim_Blanks(QStringView text)
{
    qsizetype b = 0;
    qsizetype e = text.size();
    while (b < e && text[b].unicode() <= 0x20)
        ++b;
    while (e > b && text[e - 1].unicode() <= 0x20)
        --e;
    return text.sliced(b, e - b);
}
