#pragma once

#include <QStringView>
#include <cstdint>
#include <optional>

// The one integer notation of the program, for every editor, the compiler and
// the exports: optional leading blanks (characters up to U+0020), an optional
// sign, then decimal digits, or hexadecimal digits after "$", "x" or "0x" (any
// case). Nothing may follow the digits; the value must fit 32 bits signed.
// "010" is ten.
std::optional<int> Parse_Int(QStringView text);

// The same notation for values wider than 32 bits (addresses and storage
// numbers up to 4294967295): the value must fit 64 bits signed. Callers check
// the range of their field afterwards.
std::optional<int64_t> Parse_Int64(QStringView text);

// Parse_Int, or the fallback when the text is no integer.
int Parse_Int_Or(QStringView text, int fallback);

// Removes leading and trailing blanks: characters up to U+0020, not the other
// Unicode spaces (a no-break space stays).
QStringView Trim_Blanks(QStringView text);
