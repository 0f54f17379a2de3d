#pragma once

#include "platform/Outcome.h"
#include "update/Updater_Steps.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// The parameter file Ethernet_Update.xml that the Ethernet updater reads when
// it starts: the converter's address, the model identifier codes and the
// list of write steps. It is written anew, whole, before every start.

// One write step of the updater. Texts are written exactly as held here.
struct Update_Operation {
    QString Protection_Enabled;  // empty, one code, or "code, code"
    QString GoToApp_Before = QStringLiteral("0");
    QString IP_Address;  // empty: the step uses IP_Address_Dev
    QString Port = QStringLiteral("2008");
    std::optional<QString> Port_Sec = QStringLiteral("2007");
    QString File_Name;
    QString Start_Address;
    QString Memory_Type = QStringLiteral("0");
    QString Bank_Type;  // "1" firmware, "2" configuration
    QString Read_Back;
    QString Write_CSS;
    QString Address_CSS;
    QString Command_CSS = QStringLiteral("0x0B");
    bool Has_WID = true;  // the ESP32 firmware step has none of the four
    QString Write_Internal_Data = QStringLiteral("0");
    QString WID_Address;
    QString WID_Command = QStringLiteral("0x0B");
    QString WID_Data;
    QString GoToApp_After;
};

struct Ethernet_Update_Params {
    QString Title;
    QString IP_Address_Dev;
    QString Boot_Port;
    std::optional<QString> Boot_Port_Sec;
    QString Address_Protection;
    std::optional<QString> Address_Protection_Sec;
    QStringList Protections;
    QList<Update_Operation> Operations;
    bool Has_ESP32 = false;
    QList<Update_Operation> ESP32_Operations;
};

// What the dialog knows when Execute is pressed.
struct Ethernet_Update_Input {
    int Product_Type = 0;
    int BACnet_Type = 0;  // the dialog's BACnetType: 1 chooses the MS/TP codes
    QString Device_Address;  // the four octet texts joined by "."
    Update_Steps Steps;
    QString Master_Dir;
    QString Project_Dir;
    QString File_ParGen;  // read for 1001 (address of the bank4 step)
    QString File_Device_List;  // read for 1001 to 1003 (converter type)
};

// Builds the file's content for the input's product type. Fails (with a
// message naming the file) only when a project file it reads is damaged.
std::optional<Ethernet_Update_Params> Compile_XML_Parameter(const Ethernet_Update_Input& in, QString* error);

// Writes the parameters as Ethernet_Update.xml at path, replacing the old file
// only when the new one is complete.
Outcome Save_Ethernet_Update(const Ethernet_Update_Params& p, const QString& path);

inline constexpr const char* Ethernet_Update_File_Name = "Ethernet_Update.xml";
