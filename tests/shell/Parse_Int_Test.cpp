/*
 * Pins the integer notation the shell accepts: leading blanks, an optional sign, then decimal
 * digits or hexadecimal ones after a prefix. Text that does not fit as a whole, or a value out of
 * range, gives no value instead of a partial or wrapped one. The 32-bit and 64-bit parsers share
 * the notation and differ in range.
 */
#include "shell/Parse_Int.h"

#include <QString>
#include <gtest/gtest.h>

namespace {
struct Case {
    const char16_t* Text;
    std::optional<int> Value;
};

// The sign stands before the prefix and touches it: "-$10" is -16, while "$-5" and "- 5" give
// nothing. A leading zero does not mean octal, so "010" is 10.
const Case Cases[] = {
    {u"0", 0},
    {u"42", 42},
    {u"010", 10},
    {u"  7", 7},
    {u"\t7", 7},
    {u"-12", -12},
    {u"+12", 12},
    {u"$1F", 31},
    {u"$1f", 31},
    {u"x10", 16},
    {u"X10", 16},
    {u"0x10", 16},
    {u"0X7fffffff", 2147483647},
    {u"-$10", -16},
    {u"2147483647", 2147483647},
    {u"-2147483648", -2147483647 - 1},
    {u"2147483648", std::nullopt},
    {u"-2147483649", std::nullopt},
    {u"$100000000", std::nullopt},
    {u"99999999999", std::nullopt},
    {u"$FFFFFFFF", std::nullopt},  // no wrap into the negative
    {u" 12", 12},
    {u"x1F", 31},
    {u"0X1f", 31},
    {u"- 5", std::nullopt},
    {u"--5", std::nullopt},
    {u"$-5", std::nullopt},
    {u"", std::nullopt},
    {u"   ", std::nullopt},
    {u"-", std::nullopt},
    {u"$", std::nullopt},
    {u"0x", std::nullopt},
    {u"12 ", std::nullopt},
    {u"12a", std::nullopt},
    {u"1.5", std::nullopt},
    {u"$G", std::nullopt},
    {u"\u00a012", std::nullopt},  // a no-break space is no blank
    {u"\u0661", std::nullopt},  // only ASCII digits count
};
}  // namespace

TEST(Parse_Int, Notations)
{
    for (const Case& c : Cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Text).toStdString());
        EXPECT_EQ(Parse_Int(QStringView(c.Text)), c.Value);
    }
}

TEST(Parse_Int, FallbackOnlyWhenNoInteger)
{
    EXPECT_EQ(Parse_Int_Or(u"abc", -1), -1);
    EXPECT_EQ(Parse_Int_Or(u"0", -1), 0);
}

TEST(Parse_Int, Wide_Values_In_The_Same_Notation)
{
    EXPECT_EQ(Parse_Int64(u"4294967295"), 4294967295);
    // The same text is out of range for Parse_Int.
    EXPECT_EQ(Parse_Int64(u"$FFFFFFFF"), 4294967295);
    EXPECT_EQ(Parse_Int64(u" -0x10000"), -65536);
    EXPECT_EQ(Parse_Int64(u"9223372036854775807"), INT64_MAX);
    EXPECT_EQ(Parse_Int64(u"9223372036854775808"), std::nullopt);
    EXPECT_EQ(Parse_Int64(u"$10000000000000000"), std::nullopt);
    EXPECT_EQ(Parse_Int64(u"12 "), std::nullopt);
}
