#pragma once

#include "exports/Export_File.h"
#include "exports/Export_Settings.h"
#include "shell/Project.h"

#include <QString>

// The PROFIBUS GSD file of the BACnet / PROFIBUS DP slave: a modular slave
// whose input and output areas are cut into modules of at most 64 bytes.

struct GSD_Sizes {
    int NB_IN = 0;  // bytes the converter receives: the output modules
    int NB_OUT = 0;  // bytes the converter sends: the input modules
};

// A DP slave exchanges at most 244 bytes each way, 488 in all.
inline constexpr int GSD_Max_Bytes_Per_Direction = 244;
inline constexpr int GSD_Max_Bytes = 488;

// The sizes of ParGen.xml (0 for a missing key). Without ParGen.xml the
// error is Txt::GSD_No_Parameters_Error; a size the slave cannot exchange
// names its key.
Export_Result Read_GSD_Sizes(const Project& project, GSD_Sizes& sizes);

// The name a save dialog's answer stands for: used unchanged when its first
// ".gsd" (in any case) ends it, else with ".gsd" appended.
QString With_GSD_Extension(const QString& chosen);

Export_Text GSD_Text(const GSD_Sizes& sizes, const Export_Settings& settings);
Export_Result Write_GSD_File(const QString& file, const GSD_Sizes& sizes, const Export_Settings& settings);
