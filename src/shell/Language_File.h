#pragma once

#include <QByteArray>
#include <QString>

// Language files LANGUAGE/<language>.lng: lines "STR<n> = <text>" that replace
// entries of the text table. The program only reads them.

// The text of a language file: UTF-8, UTF-16 LE or UTF-16 BE when it begins
// with that byte-order mark, Windows-1252 otherwise.
QString Decode_Lang_File(const QByteArray& bytes);

// One byte in Windows-1252 (the five unassigned bytes keep their value).
QChar Windows_1252_Char(unsigned char byte);

// Applies one line of a language file to the text table; lines that are no
// entry, or whose index or value does not hold, change nothing.
void Apply_Lang_Line(const QString& line);

// Reads one language file and replaces the entries it names. A file that
// cannot be opened changes nothing.
void Read_Lang_File(const QString& file_name);

// Builds the whole table for Language_Name: the built-in texts, then its
// language file; when that file is missing, Language_Name becomes "English"
// and English.lng is read when it exists.
void Load_Language();
