#pragma once

#include "formats/Description.h"

// M_Bus.xml, the M-Bus network of the M-Bus to BACnet models: one "Nodo" per
// meter under the root, one "Variabile" per value under its meter, every value
// an attribute. Written by the network editor and the scan, read by the
// editor, the compile and the exports. Nodes and variables are taken by
// position whatever their element names.
namespace Formats::M_Bus {

inline constexpr Name Root = "M-Bus_Network";
inline constexpr Name Node = "Nodo";
inline constexpr Name Variable = "Variabile";

// The version in the comment after the root: one for the wireless model, one
// for the others.
inline constexpr Name Version_Wireless = "1.007";
inline constexpr Name Version_Wired = "1.614";

// The attributes of a node, in the order the editor writes them.
inline constexpr Name Enable_Node = "Enable_Node";
inline constexpr Name ID_Primary = "ID_Primary";
inline constexpr Name ID_Secondary = "ID_Secondary";
inline constexpr Name Descrizione = "Descrizione";
inline constexpr Name Send_SND_NKE = "Send_SND_NKE";
inline constexpr Name Reset_App = "Reset_App";
inline constexpr Name Node_State = "Node_State";
inline constexpr Name Ident_Num = "Ident_Num";
inline constexpr Name BCDtoINT_IN = "BCDtoINT_IN";
inline constexpr Name Swap_IN = "Swap_IN";
inline constexpr Name Node_ID_Type = "Node_ID_Type";
inline constexpr Name Var_List_Type = "Var_List_Type";
inline constexpr Name Cut_After = "Cut_After";
inline constexpr Name NS_VarType = "NS_VarType";
inline constexpr Name IN_VarType = "IN_VarType";
// Written only by the wireless model.
inline constexpr Name MBus_Type = "MBus_Type";
inline constexpr Name wMBus_ManID = "wMBus_ManID";
inline constexpr Name wMBus_Add = "wMBus_Add";
inline constexpr Name wMBus_Ver = "wMBus_Ver";
inline constexpr Name wMBus_DevType = "wMBus_DevType";
inline constexpr Name wMBus_En_Key = "wMBus_En_Key";
inline constexpr int Key_Bytes = 16;
inline constexpr Name wMBus_Key[Key_Bytes] = {
    "wMBus_Key_1",  "wMBus_Key_2",  "wMBus_Key_3",  "wMBus_Key_4",  "wMBus_Key_5",  "wMBus_Key_6",
    "wMBus_Key_7",  "wMBus_Key_8",  "wMBus_Key_9",  "wMBus_Key_10", "wMBus_Key_11", "wMBus_Key_12",
    "wMBus_Key_13", "wMBus_Key_14", "wMBus_Key_15", "wMBus_Key_16",
};

// Read, never written by the editor: the single address of older files, and
// the flag the scan writes for a meter the user did not tick (honoured when
// Enable_Node is absent).
inline constexpr Name Legacy_ID = "ID";
inline constexpr Name Node_Enable = "Node_Enable";

// The attributes of a variable, in the order the editor writes them.
inline constexpr Name Enable = "Enable";
inline constexpr Name Desc = "Desc";
inline constexpr Name Type = "Type";
inline constexpr Name Fun_Field = "Fun_Field";
inline constexpr Name Dim = "Dim";
inline constexpr Name Unit = "Unit";
inline constexpr Name StoNumber = "StoNumber";
inline constexpr Name Tariff = "Tariff";
inline constexpr Name VIFE = "VIFE";
inline constexpr Name BCDtoINT = "BCDtoINT";
inline constexpr Name VIF_ASCII = "VIF_ASCII";
inline constexpr Name Length = "Length";
inline constexpr Name Position = "Position";
inline constexpr Name BACnet_EngUnits = "BACnet_EngUnits";
inline constexpr Name BACnet_DataType = "BACnet_DataType";
inline constexpr Name Post_Operation = "Post_Operation";

// Written only by the scan's save, for converters whose other side numbers
// Modbus registers or that keep their meters in groups of one line; no reader
// of this program looks at them.
inline constexpr Name Secondary_address = "Secondary_address";
inline constexpr Name ModReg = "ModReg";
inline constexpr Name ModScale = "ModScale";
inline constexpr Name SWAP = "SWAP";
inline constexpr Name Group = "Group";
inline constexpr Name Group_Baudrate = "Baudrate";
inline constexpr Name Group_Parity = "Parity";

inline constexpr Name Node_Attributes[] = {
    Enable_Node,   ID_Primary,    ID_Secondary, Descrizione,   Send_SND_NKE,  Reset_App,     Node_State,
    Ident_Num,     BCDtoINT_IN,   Swap_IN,      Node_ID_Type,  Var_List_Type, Cut_After,     NS_VarType,
    IN_VarType,    MBus_Type,     wMBus_ManID,  wMBus_Add,     wMBus_Ver,     wMBus_DevType, wMBus_En_Key,
    wMBus_Key[0],  wMBus_Key[1],  wMBus_Key[2], wMBus_Key[3],  wMBus_Key[4],  wMBus_Key[5],  wMBus_Key[6],
    wMBus_Key[7],  wMBus_Key[8],  wMBus_Key[9], wMBus_Key[10], wMBus_Key[11], wMBus_Key[12], wMBus_Key[13],
    wMBus_Key[14], wMBus_Key[15],
};
inline constexpr Name Older_Node_Attributes[] = {Legacy_ID, Node_Enable};
inline constexpr Name Variable_Attributes[] = {
    Enable,          Desc,           Type,     Fun_Field, Dim,    Unit,     StoNumber,
    Tariff,          VIFE,           BCDtoINT, VIF_ASCII, Length, Position, BACnet_EngUnits,
    BACnet_DataType, Post_Operation,
};

// The nodes stand under the root, the variables under their node. The file
// itself sets no limit on their number; the device's areas are checked by the
// compile.
inline constexpr Section Nodes{nullptr, Node_Attributes, 0, Older_Node_Attributes};
inline constexpr Section Variables{nullptr, Variable_Attributes, 0};

}  // namespace Formats::M_Bus
