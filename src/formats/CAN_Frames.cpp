#include "formats/CAN_Frames.h"

namespace Formats::CAN_Frames {

// Exactly one of the two list texts: the editor refuses any other text and
// the compile reads only "2.0B (29 bits)" as 29-bit, so both agree on every
// cell a file can hold.
bool Is_Frame_Type(QStringView type)
{
    return type == QLatin1String(Type_11_Bits) || type == QLatin1String(Type_29_Bits);
}

bool Is_29_Bits(QStringView type) { return type == QLatin1String(Type_29_Bits); }

}  // namespace Formats::CAN_Frames
