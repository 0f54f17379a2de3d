#pragma once

#include "formats/Description.h"

// The request table of the SNMP manager (SNMP_Manager.xml): one request to
// one agent per row, directly under the root. The root carries the name of
// another table kind; that is the stored format.
namespace Formats::SNMP_Manager {

inline constexpr Name Root = "SNMP_Agent_Access";

inline constexpr Name Enable = "Enable";
inline constexpr Name IP_Address = "IP_Address";
inline constexpr Name Version = "Version";  // "1", "2" or "3"
inline constexpr Name Community_String = "Community_String";
inline constexpr Name OID = "OID";
inline constexpr Name Type = "Type";  // "String" or "Int"
inline constexpr Name Mode = "Mode";  // "Get", "Set" or "Trap"
inline constexpr Name On_Change = "On_Change";
inline constexpr Name On_Command = "On_Command";
inline constexpr Name On_Timer = "On_Timer";
inline constexpr Name Time = "Time";
inline constexpr Name Position = "Position";
inline constexpr Name Number_Bytes = "Number_Bytes";
inline constexpr Name ConvertFrom = "ConvertFrom";
inline constexpr Name Cancel = "Cancel";
// Version 3 only. The pass phrases are kept in clear: the device takes them so.
inline constexpr Name User = "User";
inline constexpr Name Auth_Pass = "Auth_Pass";
inline constexpr Name Priv_Pass = "Priv_Pass";
inline constexpr Name Security_Level = "Security_Level";
inline constexpr Name Auth_Mode = "Auth_Mode";
inline constexpr Name Priv_Mode = "Priv_Mode";
inline constexpr Name Mnemonic = "Mnemonic";

inline constexpr Name Attributes[] = {
    Enable,     IP_Address, Version,        Community_String, OID,          Type,        Mode,   On_Change,
    On_Command, On_Timer,   Time,           Position,         Number_Bytes, ConvertFrom, Cancel, User,
    Auth_Pass,  Priv_Pass,  Security_Level, Auth_Mode,        Priv_Mode,    Mnemonic};

inline constexpr int Capacity = 496;
// The byte image shared with the BACnet side.
inline constexpr int Image_Size = 1440;
// The device keeps a request's byte count in one byte.
inline constexpr int Max_Number_Bytes = 255;
// Room of the device for the OIDs, user names and pass phrases, each with its end mark.
inline constexpr int Character_Room = 45056;
// The shortest pass phrase SNMPv3 takes (RFC 3414).
inline constexpr int Min_Pass_Phrase = 8;

inline constexpr Section Rows{nullptr, Attributes, Capacity};

}  // namespace Formats::SNMP_Manager
