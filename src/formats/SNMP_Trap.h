#pragma once

#include "formats/Description.h"

#include <QString>

// The object and trap table of the SNMP agent (SNMP_Trap.xml): objects the
// agent reads from its input array (each may be sent as a trap) and objects
// managers set, written into its output array. The MIB export names an object
// after its Description, so the rules on Description bind the export too.
namespace Formats::SNMP_Trap {

inline constexpr Name Root = "SNMP_Trap";

inline constexpr Name Enable = "Enable";
inline constexpr Name Community_Name = "Community_Name";
inline constexpr Name Type = "Type";  // "Int" or "String"
inline constexpr Name On_Change = "On_Change";
inline constexpr Name On_Command = "On_Command";
inline constexpr Name On_Timer = "On_Timer";
inline constexpr Name Time = "Time";
inline constexpr Name Position = "Position";
inline constexpr Name Bit = "Bit";
inline constexpr Name NumBits = "NumBits";  // bits of an Int, bytes of a String
inline constexpr Name Description = "Description";
inline constexpr Name IP_Address = "IP_Address";
inline constexpr Name Conversion = "Conversion";
inline constexpr Name Mnemonic = "Mnemonic";

inline constexpr Name Read_Element = "SNMP_Trap_Read";
inline constexpr Name Write_Element = "SNMP_Trap_Write";

inline constexpr Name Read_Attributes[] = {Enable,      Community_Name, Type,       On_Change, On_Command,
                                           On_Timer,    Time,           Position,   Bit,       NumBits,
                                           Description, IP_Address,     Conversion, Mnemonic};
inline constexpr Name Write_Attributes[] = {Enable,  Community_Name, Type,       Position, Bit,
                                            NumBits, Description,    Conversion, Mnemonic};

inline constexpr int Rows_Per_Section = 256;
// The input and the output array of the agent.
inline constexpr int Image_Size = 1024;
// The device keeps Community Names and Descriptions in 15 characters.
inline constexpr int Max_Name_Length = 15;

inline constexpr Section Read{Read_Element, Read_Attributes, Rows_Per_Section};
inline constexpr Section Write{Write_Element, Write_Attributes, Rows_Per_Section};

// The names the MIB module gives itself: its fixed nodes, and the objects and
// notifications it numbers when a Description is empty ("trapval1" ...).
inline constexpr Name MIB_Node_Names[] = {
    "enterprises",   "identity",      "varnel",        "gateway",       "application",   "data",
    "hellostring",   "countin",       "countout",      "bufferin",      "bufferinblk1",  "bufferinblk2",
    "bufferinblk3",  "bufferinblk4",  "bufferinblk5",  "bufferinblk6",  "bufferinblk7",  "bufferinblk8",
    "bufferinval",   "bufferout",     "bufferoutblk1", "bufferoutblk2", "bufferoutblk3", "bufferoutblk4",
    "bufferoutblk5", "bufferoutblk6", "bufferoutblk7", "bufferoutblk8", "bufferoutval",  "traps",
    "trapsval"};
inline constexpr Name MIB_Numbered_Names[] = {"trapval", "bufferinval", "bufferoutval"};

// Whether a Description is a name the MIB module writes itself (exact case).
bool Is_MIB_Name(const QString& description);

}  // namespace Formats::SNMP_Trap
