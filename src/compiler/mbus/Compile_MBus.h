#pragma once

#include "compiler/Compile_Run.h"
#include "mbus/MBus_Network.h"

#include <QString>

// The wireless M-Bus converter: one image (bank1.bin) of its object table, the
// wireless area, the key table, the parameter block and the wired area.
[[nodiscard]] Compile_Status Compile_wMBus_Slave(const Project& project, Compile_Run& run);

// The wired M-Bus converters: the new-format image (bank3.bin) with the
// broadcast distribution table, the ESP32 board's two images, then the
// images of the older hardware (bank1.bin and bank2.bin, or the serial image).
[[nodiscard]] Compile_Status Compile_MBus(const Project& project, Compile_Run& run);

// What the network editor tells once it has written nodes: the nodes and
// values whose object names the device would hold as one, as Update Device
// names them among its warnings; empty when all differ, and when the network
// does not compile (the compile tells why).
QString Shared_MBus_Names_Notice(const Project& project, const MBus_Nodes& nodes);
