#pragma once

#include "exports/Export_File.h"
#include "exports/Export_Settings.h"
#include "shell/Project.h"

#include <QDateTime>
#include <QString>
#include <vector>

// The CANopen EDS file (CiA 306, EDS version 4.0) of the BACnet / CANopen
// converter: a fixed communication profile, the PDOs of the PDO table and one
// manufacturer object per index of the SDO server table.

struct EDS_PDO {
    uint32_t COB_ID = 0;
    int Dimension = 8;
};

struct EDS_Sub {
    int Sub = 0;
    int Quantity = 0;
    bool Readonly = true;
};

struct EDS_Object {
    int Index = 0;
    std::vector<EDS_Sub> Subs;  // by Sub, ascending
};

struct EDS_Dictionary {
    std::vector<EDS_PDO> Receive;
    std::vector<EDS_PDO> Transmit;
    std::vector<EDS_Object> Objects;  // in order of first appearance
};

// Reads the PDO and SDO server tables. A cell that is no number, more PDOs
// than the table holds, a PDO longer than 8 bytes, and an object of the SDO
// table given twice, with a value at sub-index 0 beside other sub-indexes, or
// standing where the file's own objects stand are refused, naming the file
// and the row.
Export_Result Read_EDS_Dictionary(const Project& project, EDS_Dictionary& dictionary);

// "MM-DD-YYYY" and the hour of a 12-hour clock: "12:30AM" half an hour after
// midnight, "12:00PM" at noon.
QString EDS_Date(const QDateTime& at);
QString EDS_Time(const QDateTime& at);

// file_name: the name the file says it has (FileName=).
Export_Text EDS_Text(const EDS_Dictionary& dictionary, const Export_Context& context,
                     const QString& file_name = QStringLiteral("BACnet_CANopen.eds"));

// Reads the tables and writes the file (a full path, used as given).
Export_Result Write_EDS_File(const Project& project, const QString& file, const Export_Context& context = {});
