/*
 * Narrows text to one byte per UTF-16 unit, so U+0141 would come out as 0x41.
 */
#include "compiler/Image_Text.h"

#include <algorithm>

QByteArray Image_Text(QStringView text, qsizetype max_chars)
{
    const qsizetype n = max_chars < 0 ? text.size() : std::min(text.size(), max_chars);
    QByteArray bytes(n, '\0');
    for (qsizetype i = 0; i < n; ++i)
        bytes[i] = char(text[i].unicode() & 0xFF);
    return bytes;
}
