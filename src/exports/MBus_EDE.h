#pragma once

#include "exports/BACnet_EDE.h"
#include "mbus/MBus_Network.h"

#include <optional>

// The BACnet objects of an M-Bus network: each enabled variable of an
// enabled meter, a meter's node-state and identification-number objects, and
// the four objects of the converter itself.

// The object type of a variable, or nothing when it gives no object.
std::optional<int> MBus_Variable_Object_Type(const TNodo& node, const TVariabile& variable);

// "W-" and the wireless address in eight hexadecimal digits for a wireless
// meter, else "S-" or "P-" and the identifying address.
QString EDE_Node_Text(const TNodo& node, int product_type);

// One object the network's meters give the converter, numbered per object
// type over the wired meters and then the wireless ones.
struct MBus_Object {
    enum Kinds { Node_State, Ident_Num, Variable };
    const TNodo* Node = nullptr;
    Kinds Kind = Variable;
    QString Name;  // uncut
    int Type = 0;
    int Instance = 0;
    int Unit = 95;
};
std::vector<MBus_Object> Served_MBus_Objects(const MBus_Nodes& nodes, int product_type);

// After the meters' objects the converter serves four multi-state values of
// its own, instances 0 to 3.
inline constexpr int MBus_Converter_Objects = 4;
inline constexpr int MBus_Converter_Object_Type = 19;

// The objects of the project's M_Bus.xml, wired meters first, with the
// device instance and the name length of ParGen.xml.
Export_Result Build_EDE_MBus_Objects(const Project& project, std::vector<EDE_Object>& objects);
