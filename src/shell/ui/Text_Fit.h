#pragma once

#include <QString>

class QFontMetrics;

// Texts broken into lines so that a label shows them whole.

// The text in lines no wider than width: broken at blanks, and inside a word
// only where the word alone is wider. Line breaks in the text stay.
QString Wrap_Text(const QFontMetrics& metrics, const QString& text, int width);

int Line_Count(const QString& wrapped);

// A label column beside an input: the text on at most max_lines lines, in the
// column's own width when it fits there, else in the narrowest width up to
// widest that holds it (widest, with as many lines as it takes, when none does).
struct Column_Fit {
    QString Text;  // with its line breaks
    int Width = 0;
    int Lines = 1;
};
Column_Fit Fit_Column(const QFontMetrics& metrics, const QString& text, int width, int widest, int max_lines);
