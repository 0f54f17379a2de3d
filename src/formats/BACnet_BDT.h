#pragma once

#include "formats/Description.h"

// The broadcast distribution table (BACnet_BDT.xml): the peer BBMDs, one row
// each directly under the root.
namespace Formats::BACnet_BDT {

inline constexpr Name Root = "BACnet_BDT";

inline constexpr Name Enable = "Enable";  // "Y" or "N"
inline constexpr Name IP_Address = "IP_Address";
inline constexpr Name SubNet_Mask = "SubNet_Mask";
inline constexpr Name Port = "Port";
inline constexpr Name Mnemonic = "Mnemonic";

inline constexpr Name Attributes[] = {Enable, IP_Address, SubNet_Mask, Port, Mnemonic};

// The device holds ten peers.
inline constexpr int Capacity = 10;

inline constexpr Section Rows{nullptr, Attributes, Capacity};

}  // namespace Formats::BACnet_BDT
