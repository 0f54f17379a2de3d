#pragma once

#include "compiler/Compile_Run.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

class Image_Block;

// The BACnet / SNMP manager (product 19): bank1.bin with the object table,
// the SNMP parameter block, the 496 request entries and the pool of their
// texts, loaded at 0x57800.
[[nodiscard]] Compile_Status Compile_SNMP_Manager(const Project& project, Compile_Run& run);

// ParGen.xml into the block: the BACnet side and the manager's own address.
[[nodiscard]] Compile_Status Read_ParGen_SNMP_Manager(const Project& project, Image_Block& block, bool& long_names);

// One request, 36 bytes in the image; its texts as pool indices (0: none).
struct SNMP_Manager_Entry {
    uint32_t Period = 0;
    uint32_t Agent = 0;  // first octet most significant
    uint32_t Flags = 0;
    int Text[3] = {0, 0, 0};  // community or user, auth pass, priv pass
    uint16_t Position = 0;
    uint8_t Conversion = 0;
    uint8_t Mode = 0;
    uint8_t Size = 0;
    int OID = 0;
};

// The distinct texts of the requests in the order of their first use.
struct SNMP_Text_Pool {
    QStringList Texts;
    // The text's index (from 1), the text added when it is new.
    int Index(const QString& text);
};

struct SNMP_Manager_Table {
    std::vector<SNMP_Manager_Entry> Entries;
    SNMP_Text_Pool Pool;
    bool Holds_Pass_Phrases = false;
};

// The enabled rows of the project's SNMP_Manager file. More rows than the
// table holds, a byte count above 255, a version 3 row without a pass phrase
// its level needs, or texts past the device's room are refused.
[[nodiscard]] Compile_Status Read_SNMP_Manager_Table(const Project& project, SNMP_Manager_Table& table);
