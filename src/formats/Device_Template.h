#pragma once

#include "formats/Description.h"

// A device template (TEMPLATE/<name>.xml) of the template-based M-Bus
// masters: shared by all projects, beside the program. Every value is the text
// of an element; there are no attributes, no declaration and no version
// comment. Written by the template editor; read by the device list, the
// compile, the exports and the byte count of Set Communication.
namespace Formats::Device_Template {

inline constexpr Name Root = "Template";

inline constexpr Name List_Variables = "List_Variables";
inline constexpr Name Var = "Var";
// The elements of a variable, in the order they are written.
inline constexpr Name FrameNumber = "FrameNumber";
inline constexpr Name PositionInFrame = "PositionInFrame";
inline constexpr Name Dimension = "Dimension";
inline constexpr Name UsedInMoreVars = "UsedInMoreVars";
inline constexpr Name ObjectType = "ObjectType";
inline constexpr Name PostOperation = "PostOperation";
inline constexpr Name LengthWriteFrame = "LengthWriteFrame";
inline constexpr Name Frame = "Frame";
inline constexpr Name Byte_Frame = "Byte_Frame";  // one per byte of a Frame
inline constexpr Name Units = "Units";
inline constexpr Name Options = "Options";
inline constexpr Name ObjectName = "ObjectName";
inline constexpr Name ON_Split[4] = {"ON_Split1", "ON_Split2", "ON_Split3", "ON_Split4"};
inline constexpr Name Description = "Description";

inline constexpr Name List_Requests = "List_Requests";
inline constexpr Name Request = "Request";
// The elements of a request, in the order they are written.
inline constexpr Name Step = "Step";
inline constexpr Name FrameLength = "FrameLength";
inline constexpr Name ByteToChange = "ByteToChange";
inline constexpr Name Reply = "Reply";
inline constexpr Name NextStep = "NextStep";
inline constexpr Name VariablesForFrame = "VariablesForFrame";

inline constexpr Name Device_Type = "Device_Type";
inline constexpr Name Type = "Type";

// The FrameNumber text of the node-state and identification-number rows.
inline constexpr Name No_Frame = "0";

}  // namespace Formats::Device_Template
