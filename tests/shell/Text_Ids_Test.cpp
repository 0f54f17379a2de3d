/*
 * Reads the header of text names as plain text and compares it with the built-in text table, which
 * has to be loaded first. Each line with a constant is split into name, number and comment, and a
 * map of the numbers seen so far catches one that is used twice.
 */
#include "shell/Lang_Texts.h"

#include <QFile>
#include <QMap>
#include <QRegularExpression>

#include <gtest/gtest.h>

#ifndef ARVENTO_SOURCE_DIR
#error "the test reads the names header from the source tree"
#endif

// Every name in shell/Text_Ids.h names an existing built-in text, its comment
// is that text, and no number is named twice.
TEST(Text_Ids, Each_Name_Is_The_Text_Its_Comment_Gives)
{
    Load_Default_Texts();
    QFile header(QStringLiteral(ARVENTO_SOURCE_DIR "/src/shell/Text_Ids.h"));
    ASSERT_TRUE(header.open(QIODevice::ReadOnly | QIODevice::Text)) << header.fileName().toStdString();
    // The number is matched as digits only, so a negative one or an expression does not fit the
    // pattern.
    const QRegularExpression name_line(
        QStringLiteral(R"(^\s*inline constexpr int (\w+) = (\d+);\s*//(.*)$)"));
    QMap<int, QString> named;
    int lines = 0;
    while (!header.atEnd()) {
        // readLine keeps the line end and chopped removes it, so the last line of the header needs
        // one too.
        const QString line = QString::fromUtf8(header.readLine()).chopped(1);
        ++lines;
        // A line with constexpr that does not fit the pattern stops the test, so a name without a
        // comment cannot slip through.
        if (!line.contains(QStringLiteral("constexpr")))
            continue;
        const QRegularExpressionMatch m = name_line.match(line);
        ASSERT_TRUE(m.hasMatch()) << "line " << lines << " is not a name with its text: " << line.toStdString();
        const QString name = m.captured(1);
        const int number = m.captured(2).toInt();
        ASSERT_LT(number, Lang_Count_Builtin) << name.toStdString();
        EXPECT_EQ(m.captured(3).trimmed().toStdString(), Lang_Text(number).trimmed().toStdString()) << name.toStdString() << " = " << number;
        EXPECT_FALSE(named.contains(number))
            << number << " is named " << named.value(number).toStdString() << " and " << name.toStdString();
        named.insert(number, name);
    }
}
