#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// Counters of BACnet objects per object type, used to number the objects a
// compile or an export produces. Fifteen types are counted, in this order:
// analog-input 0, analog-output 1, binary-input 3, binary-output 4,
// large-analog-value 46, datetime-value 44, positive-integer-value 48,
// characterstring-value 40, integer-value 45, multi-state-input 13,
// multi-state-output 14, multi-state-value 19, analog-value 2, binary-value 5,
// accumulator 23. GUI thread only.
inline constexpr std::array<int, 15> Counted_Object_Types = {0, 1, 3, 4, 46, 44, 48, 40, 45, 13, 14, 19, 2, 5, 23};

// The place of a type in that order; -1 for a type that is not counted.
int Counted_Type_Slot(int object_type);

// One set of the fifteen counters, for an engine that numbers objects as a
// value of its own (any thread).
class Obj_Counter {
public:
    void Reset() { Counts.fill(0); }
    // Adds one to the counter of that object type; other types are ignored.
    void Add(int object_type);
    // The counter of that object type; 0 for a type that is not counted.
    int32_t Get(int object_type) const;
    // In the order of Counted_Object_Types.
    std::array<int32_t, 15> Counts{};
};

std::array<int32_t, 15>& BACnet_Obj_Count();

void Reset_Obj_Count();
// Adds one to the counter of that object type; other types are ignored.
void Add_Obj_Count(int object_type);
// The counter of that object type; 0 for a type that is not counted.
int32_t Get_Obj_Count(int object_type);
