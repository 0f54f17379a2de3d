#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <functional>

// What the device's 8-bit texts hold, for the editors and the compile alike.
namespace Formats {

// The place of the first character an 8-bit text field cannot hold (a code
// unit above U+00FF, either half of a surrogate pair among them), or -1 when
// it holds them all. Such a character would come out as another one, or as
// the 0 that ends the text.
qsizetype Unholdable_Char(QStringView text);

// Why text cannot be held, at the place Unholdable_Char found: "holds the
// character U+0100 (place 3 of "..."), which the device's 8-bit text cannot
// hold." Without show_text (a pass phrase) the text itself is left out.
QString Unholdable_Char_Text(const QString& text, qsizetype at, bool show_text = true);

// The characters of a BACnet object name the device keeps: 16, or 32 with
// long names.
inline constexpr qsizetype Object_Name_Chars(bool long_names) { return long_names ? 32 : 16; }

// The names that become one on the device, which keeps max_chars of each:
// the places in names of each such group, in the order of their first
// members. Empty names are left out.
QList<QList<qsizetype>> Shared_Device_Names(const QStringList& names, qsizetype max_chars);

// The notice telling which names become one on the device, one line per
// shared name ("Read row 3, Write row 5: "Chiller_Supply_T""), each place
// as place_of(its index in names) tells it; an empty text when all differ.
QString Shared_Names_Notice(const QStringList& names, qsizetype max_chars,
                            const std::function<QString(qsizetype)>& place_of);

}  // namespace Formats
