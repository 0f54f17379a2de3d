/*
 * Pins the size of the built-in text table, sample entries and the number of its placeholders,
 * because callers address the texts by position.
 */
#include "shell/Lang_Texts.h"

#include <gtest/gtest.h>

TEST(Builtin_Texts, TableAsShipped)
{
    // The table is shared by the whole program, so it is loaded afresh rather than taken as an
    // earlier test left it.
    Load_Default_Texts();
    ASSERT_EQ(Lang_Texts().size(), 2600);
    EXPECT_EQ(Lang_Count(), 2600);
    EXPECT_EQ(Lang_Text(0), "Begin");
    EXPECT_EQ(Lang_Text(18), "Error! Project not Valid");
    EXPECT_EQ(Lang_Text(23), " ");
    EXPECT_EQ(Lang_Text(1399), " ");
    EXPECT_EQ(Lang_Text(1400), "Template Creation");
    EXPECT_EQ(Lang_Text(2599), " ");
    EXPECT_EQ(Lang_Text(1155), "BACnet / M-Bus Configuration (BR)");
    EXPECT_EQ(Lang_Text(291), "Nodes     ");
    EXPECT_EQ(Lang_Text(1167), "List of  M-Bus Devices");
    EXPECT_EQ(Lang_Text(1929), "PROFINET / M-Bus Configuration ");
    EXPECT_EQ(Lang_Text(1930), "PROFINET / M-Bus Configuration");
    EXPECT_TRUE(Lang_Text(843).contains(QChar(0x00B0)));
    // An index outside 0 to 2599 yields an empty string, unlike a placeholder, which is one blank.
    EXPECT_EQ(Lang_Text(2600), QString());
    EXPECT_EQ(Lang_Text(-1), QString());
}

TEST(Builtin_Texts, PlaceholderCount)
{
    Load_Default_Texts();
    int blanks = 0;
    for (const QString& t : Lang_Texts())
        blanks += t == " ";
    EXPECT_EQ(blanks, 793);
}
