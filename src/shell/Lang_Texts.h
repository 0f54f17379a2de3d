#pragma once

#include <QString>
#include <QStringList>

// The user-interface texts, addressed by number. Every caption and message
// reads its entry when it is shown.
inline constexpr int Lang_Count_Builtin = 2600;

QStringList& Lang_Texts();
int Lang_Count();

// Entry n; an empty string for a number outside the table.
QString Lang_Text(int n);

// Empties the table and fills it with the 2600 built-in English texts.
void Load_Default_Texts();

// The question before a file that was not read whole is replaced: why the
// reading stopped (naming the file and the row), what Yes does with what was
// not read, then the overwrite question (Txt::Overwrite_Question). With keeps_unread the save keeps the rows it did not
// read as they stand in the file; otherwise they are lost.
QString Partial_Read_Question(const QString& why, const QString& file, bool keeps_unread = false);
