#pragma once

// The BACnet engineering unit proposed for an M-Bus type of data (the type
// index of the network file, 0 to 25) and, for type 19 (type of data in the
// VIFE), its VIFE index; 95 (no units) for everything else. A pure lookup,
// callable from any thread: the M-Bus editor proposes units with it and the
// scan thread fills the units of the meters it finds.
int MBus_To_BACnet_Unit(int tod, int vife);
