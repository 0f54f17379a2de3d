#pragma once

#include "formats/Description.h"

// The PGN tables of the J1939 model (J1939_Rec_Frames.xml,
// J1939_Send_Frames.xml) and of the NMEA 2000 model (NMEA_Rec_Frames.xml,
// NMEA_Send_Frames.xml): one row per PGN directly under the root, the rows'
// data placed one after the other in the converter's data arrays.
namespace Formats::PGN_Tables {

inline constexpr Name Priority = "Priority";
inline constexpr Name DP = "DP";
inline constexpr Name PGN = "PGN";
inline constexpr Name SA = "SA";
inline constexpr Name TP = "TP";  // "Y" or "N"
inline constexpr Name FP = "FP";  // "Y" or "N"
inline constexpr Name TP_Start = "TP_Start";
inline constexpr Name TP_NByte = "TP_NByte";
inline constexpr Name Delete = "Delete";  // "Y" or "N"
inline constexpr Name OnRequest = "OnRequest";  // "Y" or "N"
inline constexpr Name OnReq_Time = "OnReq_Time";
inline constexpr Name On_Request = "On_Request";  // "Y" or "N"
inline constexpr Name On_Data_Change = "On_Data_Change";  // "Y" or "N"
inline constexpr Name On_Timer = "On_Timer";  // "Y" or "N"
inline constexpr Name T_Type = "T_Type";
inline constexpr Name SendTimer = "SendTimer";
inline constexpr Name Mnemonic = "Mnemonic";

inline constexpr Name On_Data_Change_Text = "On Data Change";
inline constexpr Name On_Timer_Text = "On Timer";

// Bytes of one frame, of a fast packet and of a transport-protocol message.
inline constexpr int Frame_Bytes = 8;
inline constexpr int Fast_Packet_Bytes = 223;
inline constexpr int Transport_Bytes = 1785;

}  // namespace Formats::PGN_Tables

namespace Formats::J1939_Rec_Frames {
using namespace Formats::PGN_Tables;
inline constexpr Name Root = "Receive_J1939";
inline constexpr Name Attributes[] = {DP, PGN, SA, TP, TP_Start, TP_NByte, Delete, OnRequest, OnReq_Time, Mnemonic};
inline constexpr int Capacity = 512;
inline constexpr int Byte_Budget = 1440;  // the input data array
inline constexpr Section Rows{nullptr, Attributes, Capacity};
}  // namespace Formats::J1939_Rec_Frames

namespace Formats::J1939_Send_Frames {
using namespace Formats::PGN_Tables;
inline constexpr Name Root = "Transmit_J1939";
inline constexpr Name Attributes[] = {Priority,       DP,       PGN,       SA,      TP_NByte, On_Request,
                                      On_Data_Change, On_Timer, SendTimer, Mnemonic};
// Older files hold one transmission type in place of the three flags.
inline constexpr Name Older_Attributes[] = {T_Type};
inline constexpr int Capacity = 512;
inline constexpr int Byte_Budget = 512;  // the output data array
inline constexpr Section Rows{nullptr, Attributes, Capacity, Older_Attributes};
}  // namespace Formats::J1939_Send_Frames

namespace Formats::NMEA_Rec_Frames {
using namespace Formats::PGN_Tables;
inline constexpr Name Root = "Receive_NMEA_2000";
inline constexpr Name Attributes[] = {PGN, SA, TP, FP, TP_Start, TP_NByte, Delete, Mnemonic};
inline constexpr int Capacity = 62;
inline constexpr int Byte_Budget = 512;
inline constexpr Section Rows{nullptr, Attributes, Capacity};
}  // namespace Formats::NMEA_Rec_Frames

namespace Formats::NMEA_Send_Frames {
using namespace Formats::PGN_Tables;
inline constexpr Name Root = "Receive_NMEA_2000";  // the receive file's root, as the stored files name it
inline constexpr Name Attributes[] = {Priority, PGN, SA, TP, FP, TP_NByte, T_Type, SendTimer, Mnemonic};
inline constexpr int Capacity = 62;
inline constexpr int Byte_Budget = 512;
inline constexpr Section Rows{nullptr, Attributes, Capacity};
}  // namespace Formats::NMEA_Send_Frames
