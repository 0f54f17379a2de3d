#pragma once

#include "formats/Description.h"

// The frame lists of the CAN model: the frames it receives
// (CAN_Rec_Frames.xml) and those it sends (CAN_Send_Frames.xml), one row per
// frame in the order the byte maps pair with.
namespace Formats::CAN_Frames {

inline constexpr Name Cob_Id = "Cob_Id";
inline constexpr Name Type = "Type";
inline constexpr Name Dimension = "Dimension";
inline constexpr Name TimeOut = "TimeOut";  // receive list
inline constexpr Name Send_Type = "Send_Type";  // send list
inline constexpr Name Timer_Send = "Timer_Send";  // send list
inline constexpr Name Mnemonic = "Mnemonic";

// The frame formats, as the Type cell holds them.
inline constexpr Name Type_11_Bits = "2.0A (11 bits)";
inline constexpr Name Type_29_Bits = "2.0B (29 bits)";
inline constexpr Name Send_On_Data_Change = "On Data Change";
inline constexpr Name Send_On_Timer = "On Timer";

// Whether a Type cell names one of the two formats (trimmed, in any case),
// and whether that is the 29-bit one; the editor and the compiler read the
// cell so.
bool Is_Frame_Type(QStringView type);
bool Is_29_Bits(QStringView type);

inline constexpr int Frames = 500;
inline constexpr int Max_Dimension = 8;

}  // namespace Formats::CAN_Frames

namespace Formats::CAN_Rec_Frames {
inline constexpr Name Root = "PROFINET_to_Receive_CAN";  // as the stored files name it
inline constexpr Name Element = "Receive_Frames";
inline constexpr Name Attributes[] = {CAN_Frames::Cob_Id, CAN_Frames::Type, CAN_Frames::Dimension, CAN_Frames::TimeOut,
                                      CAN_Frames::Mnemonic};
inline constexpr Section Rows{Element, Attributes, CAN_Frames::Frames};
}  // namespace Formats::CAN_Rec_Frames

namespace Formats::CAN_Send_Frames {
inline constexpr Name Root = "PROFINET_to_Send_CAN";
inline constexpr Name Element = "Send_Frames";
inline constexpr Name Attributes[] = {CAN_Frames::Cob_Id,    CAN_Frames::Type,       CAN_Frames::Dimension,
                                      CAN_Frames::Send_Type, CAN_Frames::Timer_Send, CAN_Frames::Mnemonic};
inline constexpr Section Rows{Element, Attributes, CAN_Frames::Frames};
}  // namespace Formats::CAN_Send_Frames

// The byte maps of the frames (CAN_Rec_Info.xml, CAN_Send_Info.xml): one row
// directly under the root per frame of the frame list, the n-th row belonging
// to the n-th frame; per frame byte the BACnet byte it goes to or comes from.
namespace Formats::CAN_Info {

inline constexpr Name B1 = "B1";
inline constexpr Name B2 = "B2";
inline constexpr Name B3 = "B3";
inline constexpr Name B4 = "B4";
inline constexpr Name B5 = "B5";
inline constexpr Name B6 = "B6";
inline constexpr Name B7 = "B7";
inline constexpr Name B8 = "B8";
inline constexpr Name Attributes[] = {B1, B2, B3, B4, B5, B6, B7, B8};

// A byte tied to no BACnet byte; also every byte past the frame's Dimension.
inline constexpr int None = 65535;
// BACnet byte positions a map may use: 0 to Positions - 1.
inline constexpr int Positions = 6000;

inline constexpr Name Rec_Root = "Receive_Frames_Info";
inline constexpr Name Send_Root = "Send_Frames_Info";
inline constexpr Section Rows{nullptr, Attributes, CAN_Frames::Frames};

}  // namespace Formats::CAN_Info
