#include "shell/Obj_Count.h"

#include <gtest/gtest.h>

TEST(Obj_Count, CountsOnlyTheFifteenTypes)
{
    Reset_Obj_Count();
    for (int type : Counted_Object_Types)
        for (int i = 0; i <= type; ++i)
            Add_Obj_Count(type);
    Add_Obj_Count(6);
    Add_Obj_Count(-1);
    Add_Obj_Count(1000);
    for (int type : Counted_Object_Types)
        EXPECT_EQ(Get_Obj_Count(type), type + 1) << type;
    EXPECT_EQ(Get_Obj_Count(6), 0);
    EXPECT_EQ(Get_Obj_Count(-1), 0);
    Reset_Obj_Count();
    EXPECT_EQ(Get_Obj_Count(23), 0);
}
