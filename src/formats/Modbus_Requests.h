/*
 * Names the attributes of the request rows and gathers them into four lists, one per master and
 * direction, each wrapped in a Section with its element and row limit. A list's order is both the
 * order of writing and, through Column_Of, the column numbering, so inserting or moving a name
 * renumbers the columns after it. The RTU and TCP sections share element names and limit; their
 * attribute lists are what sets them apart.
 */
#pragma once

#include "formats/Description.h"

// The request tables of the Modbus masters: ModbusM_SetAccess.xml of the RTU
// master and ModbusTCPM_SetAccess.xml of the TCP master. The TCP master adds
// the server's address and port and writes a free multiplication factor in
// place of the fixed scale option Operation, which its older files still hold.
namespace Formats::Modbus_Requests {

inline constexpr Name Root = "BACnet_to_Modbus";  // as the BACnet access table

inline constexpr Name IP_Address = "IP_Address";
inline constexpr Name Port = "Port";
inline constexpr Name Slave_ID = "Slave_ID";
inline constexpr Name Type = "Type";
inline constexpr Name Address = "Address";
inline constexpr Name NPoint = "NPoint";
inline constexpr Name PollTime = "PollTime";
inline constexpr Name OnChange = "OnChange";  // write rows only
inline constexpr Name MaxError = "MaxError";
inline constexpr Name Position = "Position";
inline constexpr Name Bit = "Bit";
inline constexpr Name Float_Conv = "Float_Conv";
inline constexpr Name Endian = "Endian";
inline constexpr Name Operation = "Operation";
inline constexpr Name MultiplicationFactor = "MultiplicationFactor";
inline constexpr Name Signed = "Signed";
inline constexpr Name Swap_W = "Swap_W";
inline constexpr Name Force_F16 = "Force_F16";  // write rows only
inline constexpr Name Mnemonic = "Mnemonic";

inline constexpr Name Read_Element = "Modbus_Read";
inline constexpr Name Write_Element = "Modbus_Write";
// Counts for each section on its own: 2000 read rows and 2000 write rows.
inline constexpr int Rows_Per_Section = 2000;

// Column_Of counts from 1 in this order, so Slave_ID is 1, Operation 11 and Mnemonic 14.
inline constexpr Name RTU_Read_Attributes[] = {Slave_ID, Type,       Address, NPoint,    PollTime, MaxError, Position,
                                               Bit,      Float_Conv, Endian,  Operation, Signed,   Swap_W,   Mnemonic};
// OnChange takes column 6, which puts MaxError at 7 instead of the 6 it has in the read list;
// Force_F16 then pushes Mnemonic to 16.
inline constexpr Name RTU_Write_Attributes[] = {Slave_ID, Type,     Address,   NPoint,     PollTime, OnChange,
                                                MaxError, Position, Bit,       Float_Conv, Endian,   Operation,
                                                Signed,   Swap_W,   Force_F16, Mnemonic};
// The address and port stand first, so the names shared with RTU_Read lie two columns further on:
// Slave_ID is 3 here, not 1.
inline constexpr Name TCP_Read_Attributes[] = {IP_Address,
                                               Port,
                                               Slave_ID,
                                               Type,
                                               Address,
                                               NPoint,
                                               PollTime,
                                               MaxError,
                                               Position,
                                               Bit,
                                               Float_Conv,
                                               Endian,
                                               MultiplicationFactor,
                                               Signed,
                                               Swap_W,
                                               Mnemonic};
inline constexpr Name TCP_Write_Attributes[] = {
    IP_Address, Port,     Slave_ID,  Type,    Address,    NPoint, PollTime,
    OnChange,   MaxError, Position,  Bit,     Float_Conv, Endian, MultiplicationFactor,
    Signed,     Swap_W,   Force_F16, Mnemonic};
// Kept apart from the current lists, so that Section::Holds accepts Operation in a TCP row while
// Column_Of gives it 0, no column.
inline constexpr Name TCP_Older_Attributes[] = {Operation};

// The RTU sections need no older list, since Operation is among their current attributes.
inline constexpr Section RTU_Read{Read_Element, RTU_Read_Attributes, Rows_Per_Section};
inline constexpr Section RTU_Write{Write_Element, RTU_Write_Attributes, Rows_Per_Section};
inline constexpr Section TCP_Read{Read_Element, TCP_Read_Attributes, Rows_Per_Section, TCP_Older_Attributes};
inline constexpr Section TCP_Write{Write_Element, TCP_Write_Attributes, Rows_Per_Section, TCP_Older_Attributes};

}  // namespace Formats::Modbus_Requests
