/*
 * Breaks a text into lines by measured width and looks for the narrowest column that holds it.
 * Fit_Column tries one width after another through Wrap_Text, which splits the text at its own
 * line breaks and hands each paragraph to Wrap_Paragraph. That one fills lines word by word and
 * turns to Cut_Word for a word too wide for a line. The result holds only for the font of the
 * metrics passed in.
 */
#include "shell/ui/Text_Fit.h"

#include <QFontMetrics>
#include <QStringList>

namespace {

// The width a label takes for one line, as it measures itself.
int Width_Of(const QFontMetrics& m, const QString& line) { return m.size(0, line).width(); }

// A word wider than the width, cut into pieces that fit (at least one
// character each).
QStringList Cut_Word(const QFontMetrics& m, const QString& word, int width)
{
    QStringList pieces;
    QString piece;
    for (QChar c : word) {
        // The empty test lets a piece take its first character even when that alone is too wide,
        // so no empty pieces arise.
        if (!piece.isEmpty() && Width_Of(m, piece + c) > width) {
            pieces << piece;
            piece.clear();
        }
        piece += c;
    }
    if (!piece.isEmpty())
        pieces << piece;
    return pieces;
}

QStringList Wrap_Paragraph(const QFontMetrics& m, const QString& paragraph, int width)
{
    QStringList lines;
    QString line;
    for (const QString& word : paragraph.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString joined = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (Width_Of(m, joined) <= width) {
            line = joined;
            continue;
        }
        if (!line.isEmpty())
            lines << line;
        line = word;
        if (Width_Of(m, word) > width) {
            QStringList pieces = Cut_Word(m, word, width);
            // The last piece stays open as the current line, so the next word can still join it.
            line = pieces.takeLast();
            lines << pieces;
        }
    }
    // An empty paragraph adds one empty line here, which keeps the blank lines of the text.
    lines << line;
    return lines;
}

}  // namespace

QString Wrap_Text(const QFontMetrics& metrics, const QString& text, int width)
{
    if (Width_Of(metrics, text) <= width && !text.contains(QLatin1Char('\n')))
        return text;
    QStringList lines;
    for (const QString& paragraph : text.split(QLatin1Char('\n')))
        lines << Wrap_Paragraph(metrics, paragraph, width);
    return lines.join(QLatin1Char('\n'));
}

int Line_Count(const QString& wrapped) { return int(wrapped.count(QLatin1Char('\n'))) + 1; }

Column_Fit Fit_Column(const QFontMetrics& metrics, const QString& text, int width, int widest, int max_lines)
{
    Column_Fit fit;
    // With widest below width, the column's own width is still tried once.
    for (int w = width; w <= std::max(width, widest); ++w) {
        fit.Text = Wrap_Text(metrics, text, w);
        fit.Width = w;
        fit.Lines = Line_Count(fit.Text);
        if (fit.Lines <= max_lines)
            break;
    }
    return fit;
}
