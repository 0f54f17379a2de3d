/*
 * Counts BACnet objects per type, either in an Obj_Counter of the caller's own or in the one
 * shared counter behind the free functions, which runs on until it is reset.
 */
#include "shell/Obj_Count.h"

int Counted_Type_Slot(int object_type)
{
    // Counts is indexed by position and not by type number: type 46 uses slot 4.
    for (std::size_t i = 0; i < Counted_Object_Types.size(); ++i)
        if (Counted_Object_Types[i] == object_type)
            return int(i);
    return -1;
}

void Obj_Counter::Add(int object_type)
{
    const int i = Counted_Type_Slot(object_type);
    if (i >= 0)
        ++Counts[std::size_t(i)];
}

int32_t Obj_Counter::Get(int object_type) const
{
    const int i = Counted_Type_Slot(object_type);
    return i >= 0 ? Counts[std::size_t(i)] : 0;
}

namespace {
Obj_Counter& Program_Counter()
{
    static Obj_Counter counter;
    return counter;
}
}  // namespace

// Hands out the shared array itself, so a write through the reference changes later counts.
std::array<int32_t, 15>& BACnet_Obj_Count() { return Program_Counter().Counts; }

void Reset_Obj_Count() { Program_Counter().Reset(); }

void Add_Obj_Count(int object_type) { Program_Counter().Add(object_type); }

int32_t Get_Obj_Count(int object_type) { return Program_Counter().Get(object_type); }
