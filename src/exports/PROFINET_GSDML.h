#pragma once

#include "exports/Export_File.h"
#include "exports/Export_Settings.h"
#include "platform/Outcome.h"
#include "shell/Project.h"

#include <QByteArray>
#include <QDate>
#include <QString>

// The GSDML file (schema V2.31) of the two PROFINET models: a fixed template
// filled with the station name and the cyclic data lengths of ParGen.xml.

// The parts of the file name the user does not type: the model's first part,
// and "-YYYYMMDD.xml" of the day given.
QString GSDML_Fixed_Part(int product_type);
QString GSDML_Date_Part(const QDate& day);
// Why the user's part of the file name cannot be used: the GSDML name
// pattern leaves it no blank and no '-', and a file name no '/', '\', ':',
// '*', '?', '"', '<', '>', '|' or control character. Done when it can (a
// part of blanks alone stands for none).
Outcome Check_GSDML_User_Part(const QString& user);
// The whole file name: the user's part joined with '_' unless it begins with
// one, left out when blank.
QString GSDML_File_Name(int product_type, const QString& user, const QDate& day);

// Why a station name is no PROFINET name of station (lower-case letters,
// digits, '-' and '.'; labels of 1 to 63 characters, 240 in all); done when
// it is one.
Outcome Check_Station_Name(const QString& name);

struct GSDML_Values {
    int Input_Len = 1439;
    int Output_Len = 1439;
    QString Station_Name;
};

// A frame of the cyclic data carries at most 1440 bytes (MaxInputLength and
// MaxOutputLength of the file). Beside its data it holds a status byte of
// each submodule: the input frame the IOPS of the module and of the access
// point's four submodules and the IOCS of the module's outputs, the output
// frame the module's IOPS and the IOCS of all five.
inline constexpr int GSDML_Max_Frame_Length = 1440;
inline constexpr int GSDML_Status_Bytes = 6;
// What the user is told when the lengths make a frame longer than that,
// naming both sizes and the limit; empty when they fit.
QString GSDML_Frame_Warning(const GSDML_Values& values);

// The values of ParGen.xml; a station name that is no name of station is
// refused, naming the key.
Export_Result Read_GSDML_Values(const Project& project, GSDML_Values& values);

QByteArray GSDML_Bytes(int product_type, const GSDML_Values& values, const Export_Settings& settings);

// Writes the file (a full path, used as given) from values already read.
Export_Result Write_GSDML_File(const QString& file, int product_type, const GSDML_Values& values,
                               const Export_Settings& settings);
// Reads the values and writes the file.
Export_Result Write_GSDML_File(const Project& project, const QString& file, const Export_Context& context = {});
