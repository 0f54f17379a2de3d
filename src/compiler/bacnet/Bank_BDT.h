#pragma once

#include "shell/Project.h"

#include "compiler/Bank_Images.h"
#include "compiler/Compile_Error.h"
#include "formats/BACnet_BDT.h"

#include <array>
#include <cstdint>

// The broadcast distribution table of a BBMD: 10 peers of 12 bytes each.
struct BDT_Entry {
    uint8_t Enable = 0;
    uint16_t Port = 0;
    uint32_t IP = 0;  // first octet most significant
    uint32_t Mask = 0;
};

inline constexpr int BDT_Capacity = Formats::BACnet_BDT::Capacity;
inline constexpr qsizetype BDT_Section_Size = BDT_Capacity * 12;
using BDT_Table = std::array<BDT_Entry, BDT_Capacity>;
// Device address of the table behind the parameter block of bank1.bin.
inline constexpr uint32_t Bank1_BDT_Address = 0x68800;

// Fills the table from the project's BACnet_BDT file; a missing file leaves it cleared.
// More rows than the table holds are refused.
[[nodiscard]] Compile_Status Read_BDT(const Project& project, BDT_Table& table);

// Read_BDT when bit 0 (BBMD) of the BACnet/IP flags is set; else the table stays cleared.
[[nodiscard]] Compile_Status Read_BDT_Of_BBMD(const Project& project, uint32_t bacnet_ip_flags, BDT_Table& table);

// Appends the 120-byte section.
void Write_BDT(const BDT_Table& table, Bank_Image& image);
