#include "shell/Obj_Count.h"

namespace {
int Slot(int object_type)
{
    for (std::size_t i = 0; i < Counted_Object_Types.size(); ++i)
        if (Counted_Object_Types[i] == object_type)
            return int(i);
    return -1;
}
}  // namespace

std::array<int32_t, 15>& BACnet_Obj_Count()
{
    static std::array<int32_t, 15> counters{};
    return counters;
}

void Reset_Obj_Count() { BACnet_Obj_Count().fill(0); }

void Add_Obj_Count(int object_type)
{
    const int i = Slot(object_type);
    if (i >= 0)
        ++BACnet_Obj_Count()[std::size_t(i)];
}

int32_t Get_Obj_Count(int object_type)
{
    const int i = Slot(object_type);
    return i >= 0 ? BACnet_Obj_Count()[std::size_t(i)] : 0;
}
