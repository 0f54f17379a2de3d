#pragma once

#include "formats/Description.h"

#include <algorithm>

// The DMX channel defaults (DMX_Default_Values.xml): one element per channel,
// in channel order, directly under the root, written as "Row".
namespace Formats::DMX_Default_Values {

inline constexpr Name Root = "DMX_Default_Values";
inline constexpr Name Row_Element = "Row";

inline constexpr Name Default_Value = "Default_Value";  // a level 0 to 255
inline constexpr Name Mnemonic = "Mnemonic";

inline constexpr Name Attributes[] = {Default_Value, Mnemonic};

// A DMX universe has 512 channels; the project uses the first
// DMX_Num_Channels of them (ParGen.xml), which Set Communication takes from
// Fewest_Entered_Channels to Channels.
inline constexpr int Channels = 512;
inline constexpr int Fewest_Entered_Channels = 24;

// The channels a stored DMX_Num_Channels stands for, in the editor's rows and
// in the compiled image alike: a count outside 1 to 512 (a file edited by
// hand) is the nearer end.
constexpr int Channel_Count(int stored) { return std::clamp(stored, 1, Channels); }

inline constexpr Section Rows{nullptr, Attributes, Channels, {}, Row_Element};

}  // namespace Formats::DMX_Default_Values
