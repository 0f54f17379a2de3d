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

// The objects of the project's M_Bus.xml, wired meters first, with the
// device instance and the name length of ParGen.xml.
Export_Result Build_EDE_MBus_Objects(const Project& project, std::vector<EDE_Object>& objects);
