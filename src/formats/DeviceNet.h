#pragma once

#include "formats/Description.h"

// The DeviceNet master's network (DNETM_Net.xml: one row per slave directly
// under the root) and the offsets of the slaves' bytes (DNETM_DefOff.xml: one
// Nodo_DNET per slave of the network, in its order, each holding a ByteIN and
// a ByteOUT section with one row per byte).
namespace Formats::DNETM_Net {

inline constexpr Name Root = "DNET_Net";
inline constexpr Name ID = "ID";
inline constexpr Name NB_IN = "NB_IN";
inline constexpr Name NB_OUT = "NB_OUT";
inline constexpr Name Mnemonic = "Mnemonic";
inline constexpr Name Attributes[] = {ID, NB_IN, NB_OUT, Mnemonic};

inline constexpr int Slaves = 64;
inline constexpr int Max_ID = 63;
// The bytes of one slave in one direction: each byte may take its own byte of
// the BACnet area, which holds Offsets bytes, so a slave never needs more.
inline constexpr int Max_Bytes = 6000;

inline constexpr Section Rows{nullptr, Attributes, Slaves};

}  // namespace Formats::DNETM_Net

namespace Formats::DNETM_DefOff {

inline constexpr Name Root = "Define_Offset";
inline constexpr Name Node = "Nodo_DNET";  // one per slave; pairs with the network's rows by position
inline constexpr Name Byte_In = "ByteIN";
inline constexpr Name Byte_Out = "ByteOUT";
inline constexpr Name Offset = "Offset";
inline constexpr Name Mnemonic = "Mnemonic";
inline constexpr Name Attributes[] = {Offset, Mnemonic};

// The offset of a byte that is not passed.
inline constexpr Name None = "None";
// The bytes of the BACnet area an offset may name: 0 to Offsets - 1.
inline constexpr int Offsets = 6000;

inline constexpr Section In_Rows{Byte_In, Attributes, DNETM_Net::Max_Bytes};
inline constexpr Section Out_Rows{Byte_Out, Attributes, DNETM_Net::Max_Bytes};

}  // namespace Formats::DNETM_DefOff
