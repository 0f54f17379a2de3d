#pragma once

#include <QByteArray>
#include <QStringView>

// Texts in bank images are 8-bit: each character becomes the low 8 bits of its
// UTF-16 code unit. At most max_chars characters are kept (a negative limit
// keeps all); no terminator is added.
QByteArray Image_Text(QStringView text, qsizetype max_chars = -1);

// The place of the first character an 8-bit text field cannot hold (a code
// unit above U+00FF, either half of a surrogate pair among them), or -1 when
// it holds them all. Such a character would come out as another one, or as
// the 0 that ends the text.
qsizetype Unholdable_Char(QStringView text);
