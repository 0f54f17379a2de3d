#pragma once

#include "platform/Outcome.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// Language files LANGUAGE/<language>.lng: lines "STR<n> = <text>" that replace
// entries of the text table. The program only reads them.

// The text of a language file: UTF-8, UTF-16 LE or UTF-16 BE when it begins
// with that byte-order mark, Windows-1252 otherwise.
QString Decode_Lang_File(const QByteArray& bytes);

// One byte in Windows-1252 (the five unassigned bytes keep their value).
QChar Windows_1252_Char(unsigned char byte);
// The text in Windows-1252, the code page of the files the program writes as
// ANSI; a character the code page has no byte for becomes '?'.
QByteArray Windows_1252_Bytes(QStringView text);

// Applies one line of a language file to the text table; lines that are no
// entry, or whose index or value does not hold, change nothing.
void Apply_Lang_Line(const QString& line);

// Reads one language file and replaces the entries it names. A missing file
// changes nothing; so does one that is refused (see platform/Safe_File: not
// a regular file inside its folder, or larger than Max_Lang_File_Bytes), and
// the error then names it and why.
Outcome Read_Lang_File(const QString& file_name);

// A language file holds some 2000 texts, under 300 KB in UTF-16; 8 MiB
// leaves room for long texts many times over.
inline constexpr qint64 Max_Lang_File_Bytes = qint64(8) * 1024 * 1024;

// The language files of a folder, sorted without regard to case: the names
// (with their extension, which may be in any case) of the readable regular
// files "<name>.lng" whose name is a plain name. A link counts when it leads
// to such a file in the same folder.
QStringList Language_File_Names(const QString& folder);

// The file of a language in Language_Dir: <name>.lng when it exists, else
// the listed file whose name without its extension is name ("Deutsch.LNG");
// empty when there is none or name is no plain name.
QString Language_File_Of(const QString& name);

// Builds the whole table for Language_Name: the built-in texts, then its
// language file; when Language_Name is no plain file name (it would lead out
// of Language_Dir) or its file is missing, Language_Name becomes "English"
// and English.lng is read when it exists. The outcome is Read_Lang_File's.
Outcome Load_Language();
