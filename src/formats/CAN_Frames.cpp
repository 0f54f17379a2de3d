#include "formats/CAN_Frames.h"

#include "shell/Parse_Int.h"

namespace Formats::CAN_Frames {

namespace {
bool Reads_As(QStringView type, Name text)
{
    return Trim_Blanks(type).compare(QLatin1String(text), Qt::CaseInsensitive) == 0;
}
}  // namespace

bool Is_Frame_Type(QStringView type) { return Reads_As(type, Type_11_Bits) || Reads_As(type, Type_29_Bits); }

bool Is_29_Bits(QStringView type) { return Reads_As(type, Type_29_Bits); }

}  // namespace Formats::CAN_Frames
