/*
 * Picks the BACnet object type of a meter value from its codes, testing variable length first,
 * then the BACnet data type, then the type of data, and derives the value's size from that type.
 */
#include "compiler/mbus/MBus_Object_Rules.h"

namespace {

constexpr int Dim_Variable_Length = 7;
constexpr int Type_By_VIFE = 19;

// The two rule sets share the first two tests and differ in the higher codes: 130 is a positive
// integer under New but gives no object under Old, and 140 is an analog input under New only.
MBus_Value_Object VIFE_Object(int vife, MBus_Rules rules)
{
    if (vife == 50)
        return MBus_Value_Object::Datetime;
    if (vife == 38 || vife == 39 || (vife >= 51 && vife <= 69))
        return MBus_Value_Object::Analog_Input;
    if (rules == MBus_Rules::Old)
        return vife == 0 || vife >= 126 ? MBus_Value_Object::None : MBus_Value_Object::Positive_Integer;
    if (vife == 131 || (vife >= 137 && vife <= 146))
        return MBus_Value_Object::Analog_Input;
    return vife == 0 || vife >= 147 ? MBus_Value_Object::None : MBus_Value_Object::Positive_Integer;
}

}  // namespace

MBus_Value_Object MBus_Object_Of(const MBus_Value_Codes& v, MBus_Rules rules)
{
    if (v.Dimension == Dim_Variable_Length)
        return MBus_Value_Object::Text;
    // Each case returns, so with a Var_List_Type other than 0 the type of data is not looked at; a
    // BACnet data type outside 0 to 2 gives no object.
    if (v.Var_List_Type != 0) {
        switch (v.BACnet_DataType) {
        case 0:
            return MBus_Value_Object::Analog_Input;
        case 1:
            return MBus_Value_Object::Datetime;
        case 2:
            return MBus_Value_Object::Positive_Integer;
        default:
            return MBus_Value_Object::None;
        }
    }
    const int t = v.Type_Of_Data;
    if (t >= 0 && t <= 18)
        return MBus_Value_Object::Analog_Input;
    if (t == Type_By_VIFE)
        return VIFE_Object(v.VIFE, rules);
    if (t == 20)
        return MBus_Value_Object::Datetime;
    return t >= 21 && t <= 25 ? MBus_Value_Object::Positive_Integer : MBus_Value_Object::None;
}

uint32_t MBus_Value_Size(const MBus_Value_Codes& v, MBus_Rules rules)
{
    switch (MBus_Object_Of(v, rules)) {
    case MBus_Value_Object::Text:
        return uint32_t(v.Length);
    case MBus_Value_Object::Datetime:
        return 8;
    case MBus_Value_Object::Analog_Input:
    case MBus_Value_Object::Positive_Integer:
        return 4;
    case MBus_Value_Object::None:
        break;
    }
    return 0;
}
