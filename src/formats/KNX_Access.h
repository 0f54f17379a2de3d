#pragma once

#include "formats/Description.h"

// The KNX access table (KNX_SetAccess.xml) of the BACnet / KNX converters:
// the telegrams the converter sends, each with its addresses, service,
// priority, conversion, triggers and place in the process image. The file
// also carries a read section, which is always written empty and never read.
namespace Formats::KNX_Access {

inline constexpr Name Root = "BACnet_to_KNX";

inline constexpr Name Enable = "Enable";  // "Y" or "N"
inline constexpr Name Source_Address = "Source_Address";
inline constexpr Name Destination_Address = "Destination_Address";  // group with "/", individual with "."
inline constexpr Name APCI = "APCI";  // "Read", "Write" or a number 0 to 1023
inline constexpr Name Priority = "Priority";
inline constexpr Name Format = "Format";
inline constexpr Name MultiplicationFactor = "MultiplicationFactor";
inline constexpr Name Extended = "Extended";
inline constexpr Name ReTest = "ReTest";
inline constexpr Name On_Command = "On_Command";
inline constexpr Name On_Change = "On_Change";
inline constexpr Name On_Timer = "On_Timer";
inline constexpr Name Poll_Time = "Poll_Time";
inline constexpr Name Position = "Position";
inline constexpr Name Bit_Mode = "Bit_Mode";  // "No", or the start bit 0 to 7
inline constexpr Name Length = "Length";  // bytes, or bits in bit mode
inline constexpr Name TimeOut = "TimeOut";
inline constexpr Name Mnemonic = "Mnemonic";

inline constexpr Name Read_Element = "KNX_in_Read";
inline constexpr Name Write_Element = "KNX_in_Write";

inline constexpr Name Read_Attributes[] = {
    Enable, Source_Address, Destination_Address, Format, TimeOut, Position, Bit_Mode, Length, Mnemonic};
inline constexpr Name Write_Attributes[] = {Enable,
                                            Source_Address,
                                            Destination_Address,
                                            APCI,
                                            Priority,
                                            Format,
                                            MultiplicationFactor,
                                            Extended,
                                            ReTest,
                                            On_Command,
                                            On_Change,
                                            On_Timer,
                                            Poll_Time,
                                            Position,
                                            Bit_Mode,
                                            Length,
                                            TimeOut,
                                            Mnemonic};

// The device takes 512 telegrams; the read section holds none.
inline constexpr int Capacity = 512;
// The process image: bytes 0 to 1438.
inline constexpr int Image_Size = 1439;
// The device keeps a telegram's Length in one byte.
inline constexpr int Max_Length_Field = 255;

inline constexpr Section Read{Read_Element, Read_Attributes, 0};
inline constexpr Section Write{Write_Element, Write_Attributes, Capacity};

}  // namespace Formats::KNX_Access
