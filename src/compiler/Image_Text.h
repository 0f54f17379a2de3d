#pragma once

#include "formats/Device_Text.h"

#include <QByteArray>
#include <QStringView>

// Texts in bank images are 8-bit: each character becomes the low 8 bits of its
// UTF-16 code unit. At most max_chars characters are kept (a negative limit
// keeps all); no terminator is added.
QByteArray Image_Text(QStringView text, qsizetype max_chars = -1);

// The place of the first character an 8-bit text field cannot hold, or -1.
using Formats::Unholdable_Char;
