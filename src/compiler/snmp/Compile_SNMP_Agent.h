#pragma once

#include "compiler/Compile_Run.h"

#include <QByteArray>
#include <cstdint>
#include <vector>

class Image_Block;

// The BACnet / SNMP agent (product 17): bank1.bin with the object table, the
// SNMP parameter block and the read and write trap tables, loaded at 0x57800.
[[nodiscard]] Compile_Status Compile_SNMP_Agent(const Project& project, Compile_Run& run);

// ParGen.xml into the block: the BACnet side and the agent's SNMP keys.
// secrets: set when the block carries an SNMPv3 pass phrase.
[[nodiscard]] Compile_Status Read_ParGen_SNMP_Agent(const Project& project, Image_Block& block, bool& long_names, bool& secrets);

// One trap, 48 bytes in the image.
struct SNMP_Trap_Entry {
    uint16_t Position = 0;
    uint16_t Bit = 0;
    uint16_t Size = 0;  // bits
    uint8_t Conversion = 0;
    uint8_t Flags = 0;  // bit 0 on change, 1 on command, 2 on timer, 3 INT
    uint32_t Period = 0;
    QByteArray Community;  // at most 16 bytes
    QByteArray Description;  // at most 16 bytes
    uint32_t Destination = 0;  // first octet most significant
};

struct SNMP_Trap_Tables {
    std::vector<SNMP_Trap_Entry> Read;
    std::vector<SNMP_Trap_Entry> Write;
};

// The enabled rows of the project's SNMP_Trap file; more than a table holds
// is refused.
[[nodiscard]] Compile_Status Read_SNMP_Traps(const Project& project, SNMP_Trap_Tables& traps);
