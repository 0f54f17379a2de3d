#pragma once

#include "shell/Project.h"

#include "compiler/Bank_Images.h"
#include "compiler/Compile_Error.h"

#include <QString>
#include <QStringView>
#include <cstdint>
#include <vector>

// The KNX table of the BACnet / KNX converters: one 24-byte entry per telegram
// the converter sends or reads for a place of its process image, 512 entries.
struct KNX_Entry {
    uint32_t Poll_Time = 0;  // ms, when sent on a timer
    uint32_t TimeOut = 0;
    uint8_t Priority = 0;
    uint8_t Length = 0;
    uint16_t Flags = 0;  // see Read_KNX_Access_Table
    uint16_t APCI = 0;
    uint16_t Source_Address = 0;
    uint16_t Destination_Address = 0;
    uint16_t Position = 0;  // a byte, or in bit mode a bit, of the process image
    float Factor = 1.0f;
};

inline constexpr int KNX_Table_Capacity = 512;
inline constexpr qsizetype KNX_Table_Section_Size = KNX_Table_Capacity * 24;

// The converter's own individual address from KNX_ID_DEV: a number, or
// area.line.device with 1, 1 and 20 for parts that are no number.
int Parse_KNX_Device_Address(QStringView text);
// A source or destination address of a row: a group address (main/sub or
// main/middle/sub) or an individual one (area.line.device), or a number.
uint16_t Parse_KNX_Address(QStringView text, bool group);

// The enabled rows of the project's KNX_SetAccess file. A missing file gives
// none; a file without its KNX_in_Write section, more enabled rows than the
// table holds or a Length the entry's byte cannot hold is refused.
[[nodiscard]] Compile_Status Read_KNX_Access_Table(const Project& project, std::vector<KNX_Entry>& entries);

// Appends the 12288-byte section, unused entries zero.
void Write_KNX_Table(const std::vector<KNX_Entry>& entries, Bank_Image& image);
