#include "shell/ui/Text_Fit.h"

#include <QApplication>
#include <QFontMetrics>
#include <QStringList>
#include <gtest/gtest.h>

namespace {
int Widest_Line(const QFontMetrics& m, const QString& text)
{
    int w = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        w = std::max(w, m.size(0, line).width());
    return w;
}
}  // namespace

TEST(Text_Fit, LinesBreakAtBlanksAndInsideOnlyAWordTooWideForTheWidth)
{
    const QFontMetrics m(QApplication::font());
    const int width = m.size(0, QStringLiteral("Slave Present")).width();
    EXPECT_EQ(Wrap_Text(m, QStringLiteral("Slave Present Array Position"), width), "Slave Present\nArray\nPosition");
    EXPECT_EQ(Wrap_Text(m, QStringLiteral("Slave"), width), "Slave");
    EXPECT_EQ(Wrap_Text(m, QStringLiteral("one\ntwo"), width), "one\ntwo");
    // A word wider than the width is cut, every piece within it and nothing lost.
    const QString word = QStringLiteral("Erweiterungszeitueberschreitung");
    const QString cut = Wrap_Text(m, word, width);
    EXPECT_GT(Line_Count(cut), 1);
    EXPECT_LE(Widest_Line(m, cut), width);
    EXPECT_EQ(QString(cut).remove(QLatin1Char('\n')), word);
}

TEST(Text_Fit, AColumnWidensOnlyAsFarAsTwoLinesNeed)
{
    const QFontMetrics m(QApplication::font());
    const QString text = QStringLiteral("Network Start at Start-up. Delay (s)");
    const int half = m.size(0, text).width() / 2;
    const Column_Fit narrow = Fit_Column(m, text, half / 2, half * 3, 2);
    EXPECT_EQ(narrow.Lines, 2);
    EXPECT_LE(Widest_Line(m, narrow.Text), narrow.Width);
    EXPECT_GT(Line_Count(Wrap_Text(m, text, narrow.Width - 1)), 2);  // the narrowest that holds it
    // Already at home in its width: unchanged.
    const Column_Fit roomy = Fit_Column(m, text, half * 4, half * 5, 2);
    EXPECT_EQ(roomy.Text, text);
    EXPECT_EQ(roomy.Width, half * 4);
    // Nothing up to the widest holds it in two lines: the widest, in more lines.
    const Column_Fit cramped = Fit_Column(m, text, 10, 20, 2);
    EXPECT_EQ(cramped.Width, 20);
    EXPECT_GT(cramped.Lines, 2);
}
