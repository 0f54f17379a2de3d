/*
 * Checks a table of texts against three ways of testing for a set flag, from the exact capital Y
 * to either case with blanks around it.
 */
#include "formats/Y_Flag.h"

#include <QString>
#include <gtest/gtest.h>

using Formats::Is_Y;
using Formats::Y_Match;

TEST(Y_Flag, Each_Comparison_Takes_Its_Own_Texts_As_Set)
{
    struct Case {
        const char16_t* Text;
        // Each step accepts what the one before accepts: "y" needs Any_Case, and " Y" passes only
        // when trimmed.
        bool Exact, Any_Case, Trimmed;
    };
    const Case cases[] = {
        {u"Y", true, true, true},
        {u"y", false, true, true},
        {u" Y", false, false, true},
        {u"y\t", false, false, true},
        {u"N", false, false, false},
        {u"", false, false, false},
        {u"  ", false, false, false},
        {u"YES", false, false, false},
        {u"Y Y", false, false, false},
        {u"\u00FF", false, false, false},  // 'ÿ' is no 'y'
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Text).toStdString());
        EXPECT_EQ(Is_Y(c.Text, Y_Match::Exact), c.Exact);
        EXPECT_EQ(Is_Y(c.Text, Y_Match::Any_Case), c.Any_Case);
        EXPECT_EQ(Is_Y(c.Text, Y_Match::Trimmed_Any_Case), c.Trimmed);
    }
}
