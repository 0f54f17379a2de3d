#include "shell/Obj_Count.h"

#include <gtest/gtest.h>

#include <set>

TEST(Obj_Count, CountsOnlyTheFifteenTypes)
{
    // The counted BACnet object types in the counters' order: analog-input,
    // analog-output, binary-input, binary-output, large-analog-value,
    // datetime-value, positive-integer-value, characterstring-value,
    // integer-value, multi-state-input, multi-state-output, multi-state-value,
    // analog-value, binary-value, accumulator.
    const int counted[15] = {0, 1, 3, 4, 46, 44, 48, 40, 45, 13, 14, 19, 2, 5, 23};
    const std::set<int> counted_set(std::begin(counted), std::end(counted));

    Reset_Obj_Count();
    // Type counted[i] is added i + 1 times, every other code once.
    for (int i = 0; i < 15; ++i)
        for (int n = 0; n <= i; ++n)
            Add_Obj_Count(counted[i]);
    for (int type = -2; type <= 60; ++type)
        if (!counted_set.count(type))
            Add_Obj_Count(type);
    Add_Obj_Count(1000);

    for (int i = 0; i < 15; ++i) {
        EXPECT_EQ(Get_Obj_Count(counted[i]), i + 1) << counted[i];
        EXPECT_EQ(BACnet_Obj_Count()[size_t(i)], i + 1) << "counter " << i;
    }
    for (int type = -2; type <= 60; ++type)
        if (!counted_set.count(type)) {
            EXPECT_EQ(Get_Obj_Count(type), 0) << type;
        }
    EXPECT_EQ(Get_Obj_Count(1000), 0);

    Reset_Obj_Count();
    for (int type : counted)
        EXPECT_EQ(Get_Obj_Count(type), 0) << type;
}
