#pragma once

#include <cstdint>

// Which BACnet object a meter value becomes, and so how many bytes it takes
// in the converter's data memory. The new-format images and the older
// hardware differ only in the VIFE rule of type of data 19.
enum class MBus_Value_Object { None, Analog_Input, Datetime, Positive_Integer, Text };
enum class MBus_Rules { New, Old };

struct MBus_Value_Codes {
    int Var_List_Type = 0;  // of the node: not 0 takes the BACnet data type
    int Dimension = 0;
    int BACnet_DataType = 0;
    int Type_Of_Data = 0;
    int VIFE = 0;
    int Length = 0;  // of a value of variable length
};

MBus_Value_Object MBus_Object_Of(const MBus_Value_Codes& v, MBus_Rules rules);

// Bytes the value takes: its length for a text, 8 for a date and time, 4 for
// a number and none when it gives no object.
uint32_t MBus_Value_Size(const MBus_Value_Codes& v, MBus_Rules rules);
