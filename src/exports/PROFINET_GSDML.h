#pragma once

#include "exports/Export_File.h"
#include "exports/Export_Settings.h"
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
// Why the user's part of the file name cannot be used ('/' or a control
// character in it); empty when it can.
QString GSDML_User_Part_Error(const QString& user);
// The whole file name: the user's part joined with '_' unless it begins with
// one, left out when blank.
QString GSDML_File_Name(int product_type, const QString& user, const QDate& day);

// Why a station name is no PROFINET name of station (lower-case letters,
// digits, '-' and '.'; labels of 1 to 63 characters, 240 in all); empty when
// it is one.
QString Station_Name_Error(const QString& name);

struct GSDML_Values {
    int Input_Len = 1439;
    int Output_Len = 1439;
    QString Station_Name;
};

// The values of ParGen.xml; a station name that is no name of station is
// refused, naming the key.
Export_Result Read_GSDML_Values(const Project& project, GSDML_Values& values);

QByteArray GSDML_Bytes(int product_type, const GSDML_Values& values, const Export_Settings& settings);

// Reads the values and writes the file (a full path, used as given).
Export_Result Write_GSDML_File(const Project& project, const QString& file, const Export_Context& context = {});
