/*
 * Sorts a mixed list to check that digit runs compare by value and letters without case, and that
 * a name is never less than itself.
 */
#include "platform/Natural_Order.h"

#include <QStringList>
#include <algorithm>
#include <gtest/gtest.h>

TEST(Natural_Order, DigitsByValueLettersWithoutCase)
{
    QStringList names = {"ttyS10", "ttyUSB0", "ttyS2", "ttyS0", "b2", "B10", "a", "A1", "x007", "x7", "x10"};
    std::sort(names.begin(), names.end(), Natural_Less);
    EXPECT_EQ(names, (QStringList{"a", "A1", "b2", "B10", "ttyS0", "ttyS2", "ttyS10", "ttyUSB0", "x007", "x7", "x10"}));
    EXPECT_FALSE(Natural_Less("same", "same"));
}
