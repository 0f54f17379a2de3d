#pragma once

#include "compiler/Compile_Run.h"
#include "compiler/ParGen_Reader.h"
#include "mbus/MBus_Network.h"

// The images of the older M-Bus hardware, compiled from the meters already
// read. On BACnet/IP: bank1 (the classic parameter block and the wired area
// addressed from the image's first byte) and bank2 (the object table), which
// the customer model merges into its bank3. On MS/TP: the serial image in
// bank1.
[[nodiscard]] Compile_Status Compile_MBus_Old(const Project& project, const ParGen_File& pargen, const MBus_Nodes& nodes,
                                Compile_Run& run);

// bank1 and bank2 of the customer model in one image: bank1, zeros up to
// Customer_Bank2_At, bank2. A bank1 that reaches past it is refused.
inline constexpr qsizetype Customer_Bank2_At = 0xF800;
Compile_Status Merge_Bank3_Customer(const Project& project, const Bank_Image& bank1, const Bank_Image& bank2,
                                    Bank_Image& bank3);
