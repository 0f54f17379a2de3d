/*
 * Checks the unit table from two sides, the name found for a code and the picker's categories, and
 * then the mapping from M-Bus values to BACnet units. Both sides cover the codes 0 to 236, so a
 * unit added to one has to appear in the other.
 */
#include "shell/Eng_Units.h"
#include "shell/MBus_Unit_Proposal.h"

#include <gtest/gtest.h>

#include <set>

TEST(Eng_Units, Names_Of_Codes_At_The_Edges_Of_The_Table)
{
    const std::pair<int, const char*> cases[] = {
        {0, "square-meters"},
        {166, "meters-per-second-per-second"},
        {95, "no-units"},
        {207, "per-mille"},
        {236, "minutes-per-degree-kelvin"},
        {185, "square-meters-per-Newton"},
        {51, "horsepower"},
        {77, "feet-per-minute"},
        {103, "radians"},
        {128, "joules-per-kilogram-degree-Kelvin"},
        {237, "unknown"},
        {-1, "unknown"},
        {65535, "unknown"},
    };
    for (const auto& [code, name] : cases)
        EXPECT_EQ(Desc_Unit(code), QString::fromLatin1(name)) << code;
}

TEST(Eng_Units, Every_Code_Is_In_Exactly_One_Category)
{
    const auto& cats = Eng_Unit_Categories();
    ASSERT_EQ(cats.size(), 23);
    EXPECT_STREQ(cats.front().Name, "Acceleration");
    EXPECT_STREQ(cats.back().Name, "Other");
    std::multiset<int> codes;
    for (const auto& c : cats)
        for (const auto& u : c.Units)
            codes.insert(u.Code);
    // Size and counts work together: 237 entries with each code from 0 to 236 found once leave no
    // room for a duplicate or a foreign code.
    ASSERT_EQ(codes.size(), 237u);
    for (int code = 0; code < 237; ++code)
        EXPECT_EQ(codes.count(code), 1u) << code;
    // The picker's positions: Other's 30th unit, Electrical's 12th.
    EXPECT_EQ(cats[22].Units[29].Code, 207);
    EXPECT_EQ(cats[3].Units[11].Code, 172);
}

TEST(Eng_Units, M_Bus_Unit_Proposals)
{
    // With Tod 19 the Vife picks the unit: 38 gives 5, 68 gives 62, and 72 falls back to 95,
    // no-units.
    const struct {
        int Tod, Vife, Unit;
    } cases[] = {
        {0, 0, 18},   {2, 0, 80},   {4, 0, 95},    {8, 0, 135},  {14, 0, 63},  {16, 0, 55},
        {25, 0, 95},  {26, 0, 95},  {-1, 0, 95},   {19, 0, 95},  {19, 38, 5},  {19, 63, 64},
        {19, 67, 64}, {19, 68, 62}, {19, 71, 100}, {19, 72, 95}, {12, 38, 62},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MBus_To_BACnet_Unit(c.Tod, c.Vife), c.Unit) << c.Tod << "/" << c.Vife;
}
