#pragma once

#include <QByteArray>
#include <QStringView>

// Texts in bank images are 8-bit: each character becomes the low 8 bits of its
// UTF-16 code unit. At most max_chars characters are kept (a negative limit
// keeps all); no terminator is added.
QByteArray Image_Text(QStringView text, qsizetype max_chars = -1);
