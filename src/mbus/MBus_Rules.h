#pragma once

#include "mbus/MBus_Network.h"

#include <QString>
#include <array>
#include <variant>

// What the network editor checks before it stores a node or a variable, as
// tables of rules over the typed fields and the network: the first rule that
// fails gives the language text of its message, and nothing is stored. A
// result of 0 means every rule passed.

// The editor's selection: a node, or a variable of a node, or nothing (-1).
struct MBus_Selection {
    int Node = -1;
    int Variable = -1;
};

// The node page as typed. Lists are given by index; for the wireless model a
// wireless node takes its node-state, identification and list kind from the
// wireless set of controls.
struct Node_Fields {
    bool Enable = true;
    QString Description;
    bool Secondary_Chosen = false;
    QString ID_Primary = QStringLiteral("1");
    QString ID_Secondary = QStringLiteral("1");
    bool Send_SNK = false;
    bool Reset_App = false;
    bool Node_State = false;
    bool Ident_Num = false;
    bool BCDtoINT_IN = false;
    int Swap_Ident = 0;
    int Var_List_Type = 0;
    int Cut_After = 0;
    int NS_VarType = 0;

    int MBus_Type = MBus_Type_Wired;
    QString wMBus_ManID;
    QString wMBus_Add;
    QString wMBus_Ver;
    QString wMBus_DevType;
    bool Key_Enable = false;
    std::array<QString, 16> Keys;
    bool W_Node_State = false;
    bool W_Ident_Num = false;
    bool W_BCDtoINT = false;
    int W_NS_VarType = 0;
    int W_Swap_Ident = 0;
    int W_Var_List_Type = 0;
};

// The node page filled from a node (what the editor shows when it is selected).
Node_Fields Fields_Of(const TNodo& node);

// Checks the fields and, when all pass, makes the node; otherwise the text of
// the first failure. Adding and changing both go through here, so a node is
// never changed half-way. A disabled node passes the checks; its address fields
// must still be whole numbers. The node made has no variables: a node being
// changed keeps its own.
std::variant<TNodo, int> Make_Node(const Node_Fields& f, int product_type, const MBus_Nodes& nodes,
                                   MBus_Selection selection);

// Whether an address is in use. Check_Node_ID compares with the identifying
// address of every node (wired ones only for the wireless model), skipping the
// node being changed: Txt::MBus_ID_Used_By_Selected_Node when the match is the
// node of the selected variable, Txt::ID_Node_Used for another.
// Check_Node_ID2 compares address and kind over every node:
// Txt::New_Node_ID_Used. 0 when the address is free.
int Check_Node_ID(int64_t id, int product_type, const MBus_Nodes& nodes, MBus_Selection selection);
int Check_Node_ID2(int64_t id, int type_id, int product_type, const MBus_Nodes& nodes);

// The variable page as typed; By_Position is the node's "By Position" list.
struct Variable_Fields {
    bool Enable = true;
    QString Description;
    int Type_Of_Data = 0;
    QString VIF_ASCII;
    int Function_Field = 0;
    int Dimension = 0;
    QString Length = QStringLiteral("0");
    int Unita = 0;  // the unit
    QString Storage_Number = QStringLiteral("0");
    QString Tariff = QStringLiteral("0");
    int VIFE = 0;
    bool BCDtoINT = false;
    QString Position = QStringLiteral("1");
    QString BACnet_EngUnit = QStringLiteral("95");
    int BACnet_DataType = 0;
    int Post_Operation = 0;
    bool By_Position = false;
};

Variable_Fields Fields_Of(const TVariabile& variable, bool by_position);
std::variant<TVariabile, int> Make_Variable(const Variable_Fields& f);

// Whether the VIFE allows no post operation (only volts, amperes and the
// second extension table do).
bool Check_VIFE_PostOpe(int vife);

// The New Node ID dialog: mode 1 asks a wired address (primary or secondary),
// mode 2 a wireless meter address.
inline constexpr int New_ID_Wired = 1;
inline constexpr int New_ID_Wireless = 2;
struct New_Node_ID {
    int Mode = New_ID_Wired;
    bool Secondary_Chosen = false;
    QString Primary = QStringLiteral("1");
    QString Secondary = QStringLiteral("1");
    QString Wireless_Address = QStringLiteral("1");
};
int Check_New_Node_ID(const New_Node_ID& id, int product_type, const MBus_Nodes& nodes);
// The dialog preset for pasting the copy.
New_Node_ID New_Node_ID_For(const TNodo& copy, int product_type);
// The pasted node: the copy with the address given in the dialog (already
// checked); the hidden or unchosen address fields keep the copy's own values.
TNodo Pasted_Node(const TNodo& copy, const New_Node_ID& id, int product_type);

// Tree texts. A wired node's address as typed, when given, stands in place of
// its number.
QString Node_Item_Text(const TNodo& node, int product_type, const QString& typed_address = {});
QString Variable_Item_Text(const TVariabile& variable);
