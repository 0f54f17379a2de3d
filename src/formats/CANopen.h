#pragma once

#include "formats/Description.h"

#include <optional>
#include <span>

// The tables of the CANopen model: the objects of its own dictionary served by
// SDO (SDO_Server_CANopen.xml), the SDO requests it makes to other devices
// (SDO_Client_CANopen.xml) and its PDOs (PDO_CANopen.xml). All three carry the
// same root and no version comment.
namespace Formats::CANopen {

inline constexpr Name Root = "EtherNetIP_to_SDO_CANopen";  // as the stored files name it

inline constexpr Name Device_ID = "Device_ID";
inline constexpr Name Index = "Index";
inline constexpr Name SubIndex = "SubIndex";
inline constexpr Name NByte = "NByte";
inline constexpr Name Poll_Time = "Poll_Time";
inline constexpr Name On_Change = "On_Change";  // "Y" or "N"
inline constexpr Name Address_B1 = "Address_B1";
inline constexpr Name Address_B2 = "Address_B2";
inline constexpr Name Address_B3 = "Address_B3";
inline constexpr Name Address_B4 = "Address_B4";
inline constexpr Name Address_B5 = "Address_B5";
inline constexpr Name Address_B6 = "Address_B6";
inline constexpr Name Address_B7 = "Address_B7";
inline constexpr Name Address_B8 = "Address_B8";
inline constexpr Name COB_ID = "COB-ID";
inline constexpr Name Dimension = "Dimension";
inline constexpr Name TimeOut = "TimeOut";
inline constexpr Name Send_Time = "Send_Time";
inline constexpr Name Mnemonic = "Mnemonic";

// BACnet byte positions the tables may address: 0 to Positions - 1.
inline constexpr int Positions = 6000;

inline constexpr Name SDO_Read = "SDO_Read";
inline constexpr Name SDO_Write = "SDO_Write";
inline constexpr Name Receive_PDO = "Receive_PDO";
inline constexpr Name Transmit_PDO = "Transmit_PDO";

}  // namespace Formats::CANopen

namespace Formats::SDO_Server_CANopen {
using namespace Formats::CANopen;
inline constexpr Name Attributes[] = {Index, SubIndex, NByte, Address_B1, Address_B2, Address_B3, Address_B4, Mnemonic};
inline constexpr int Rows_Per_Section = 500;
inline constexpr Section Read{SDO_Read, Attributes, Rows_Per_Section};
inline constexpr Section Write{SDO_Write, Attributes, Rows_Per_Section};

// A row of the table as the rules between its rows see it.
struct Object_Row {
    bool In_Write = false;  // a row of SDO_Write, else of SDO_Read
    int Row = 0;  // from 1
    int Index = 0;
    int Sub = 0;
};

// Sub-index 0 of an object with sub-indexes holds its highest sub-index
// (UNSIGNED8, CiA 301), never a value of its own: a row at sub-index 0 and a
// row at another sub-index of the same index cannot both stand. For a row and
// one before it (the rows of SDO_Read come first), what is wrong, naming the
// index and the earlier row; nothing when the two do not clash so. The editor,
// the compile and the EDS export refuse the later row with this text.
std::optional<QString> Sub_Index_0_Clash(const Object_Row& row, const Object_Row& earlier);
// The first clash of the row with the rows before it, in their order.
std::optional<QString> Sub_Index_0_Clash(const Object_Row& row, std::span<const Object_Row> earlier);
}  // namespace Formats::SDO_Server_CANopen

namespace Formats::SDO_Client_CANopen {
using namespace Formats::CANopen;
inline constexpr Name Read_Attributes[] = {Device_ID,  Index,      SubIndex,   NByte,      Poll_Time,
                                           Address_B1, Address_B2, Address_B3, Address_B4, Mnemonic};
inline constexpr Name Write_Attributes[] = {Device_ID,  Index,      SubIndex,   NByte,      Poll_Time, On_Change,
                                            Address_B1, Address_B2, Address_B3, Address_B4, Mnemonic};
inline constexpr int Rows_Per_Section = 256;
inline constexpr Section Read{SDO_Read, Read_Attributes, Rows_Per_Section};
inline constexpr Section Write{SDO_Write, Write_Attributes, Rows_Per_Section};
}  // namespace Formats::SDO_Client_CANopen

namespace Formats::PDO_CANopen {
using namespace Formats::CANopen;
inline constexpr Name Receive_Attributes[] = {COB_ID,     Dimension,  Address_B1, Address_B2, Address_B3, Address_B4,
                                              Address_B5, Address_B6, Address_B7, Address_B8, TimeOut,    Mnemonic};
inline constexpr Name Transmit_Attributes[] = {COB_ID,     Dimension,  Address_B1, Address_B2, Address_B3,
                                               Address_B4, Address_B5, Address_B6, Address_B7, Address_B8,
                                               Send_Time,  On_Change,  Mnemonic};
inline constexpr int Rows_Per_Section = 30;
inline constexpr Section Receive{Receive_PDO, Receive_Attributes, Rows_Per_Section};
inline constexpr Section Transmit{Transmit_PDO, Transmit_Attributes, Rows_Per_Section};
}  // namespace Formats::PDO_CANopen
