#pragma once

#include "devices/Device_List.h"
#include "devices/Device_Template.h"
#include "platform/Outcome.h"
#include "shell/Project.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// The configured meters of a template-based M-Bus master as the device list
// dialog holds them: each device of the list with the variables its template
// gives it, the checks of the dialog's left panel and of OK, and the
// PROFINET byte count of 1002, which Set Communication shares.
//
//   Device_Configuration c = Load_Configuration(project, template_dir);
//   c.Warnings                                   // devices whose template is missing
//   Used_Bytes(c.Devices);                       // 1002's byte count
//   Outcome ok = Check_Configuration(product_type, c.Converter, c.Devices, budget);
//   Save_Configuration(path, c.Converter, c.Devices, &error);
//
// A device whose template is missing (or cannot be read, or is named with
// anything but a plain file name) is kept: it has no variables, counts
// nothing and is written back as it was read.

// One variable of a configured device, taken from its template.
struct TVar_Dev {
    bool Enable = true;
    int Frame_Num = 0;
    int Position = 0;
    int Object_Type = 0;
    int Post_Ope = 0;
    QString Frame;  // the write frame: two upper-case hex digits and a blank per byte
    int Units = 0;
    QString ObjectName;
    QString Description;

    bool operator==(const TVar_Dev&) const = default;
};

// One configured meter.
struct TDevice_BR {
    QString Template_File;
    QString Description;
    int ID_Type = 0;  // 0 primary, 1 secondary
    QString ID_MBus = QStringLiteral("1");
    bool Node_State = false;
    bool Ide_Number = false;
    QString MSB = QStringLiteral("0");
    QString SST = QStringLiteral("0");
    QString Third_Field = QStringLiteral("0");
    int Device_Type = 0;  // the template's Device_Type/Type
    QList<TVar_Dev> Vars_List;

    // Whether its template was found and read; without it the device has no
    // variables and counts nothing.
    bool Template_Found = false;
    // The device as the list file held it, while it is kept unchanged with
    // its template missing: it is written back so.
    std::optional<Device_Entry> Stored;

    bool operator==(const TDevice_BR&) const = default;
};

// The converter models of the product type (the first column for any type
// but 1002 and 1003), in the order of the model list; a device list stores
// the position.
QStringList Converter_Models(int product_type);
inline constexpr int Converter_Model_Count = 5;
// The limits of a position; an unknown one has those of position 0.
int Heating_Controllers_Max(int converter);
int Devices_Max(int converter);
// A heating controller: a device whose template's Type is 1 or above 5.
bool Is_Heating_Controller(const TDevice_BR& d);

// The variables of a template's frame rows (FrameNumber text other than "0"),
// each enabled, named with the device's MSB, SST and third field.
QList<TVar_Dev> Device_Variables(const Device_Template& t, const QString& msb, const QString& sst,
                                 const QString& third_field);

// The device list of the project with each device's template read from
// template_dir. A missing list is no device and model position 0.
struct Device_Configuration {
    int Converter = 0;  // Type_Converter/Index; 0 when no number
    QList<TDevice_BR> Devices;
    QStringList Warnings;  // one per device kept without its template, naming it
    QString Error;  // a damaged list: names the file; no device then
    bool Ok() const { return Error.isEmpty(); }
};
Device_Configuration Load_Configuration(const Project& project, const QString& template_dir);

// What the dialog's left panel holds.
struct Device_Panel {
    QString Template;
    QString Description;
    int ID_Type = 0;
    QString ID_MBus;
    bool Node_State = false;
    bool Ide_Number = false;
    QString MSB;
    QString SST;
    QString Third_Field;
};
// Controllo_Dati ("data check"): the checks of the left panel, in order; the
// number of the first failing rule's language text (Txt::Device_Select_Template
// no template, Txt::Device_Secondary_ID_Range or Txt::Device_Primary_ID_Range
// the M-Bus ID of a secondary or primary address, Txt::Device_MSB_Range,
// Txt::Device_SST_Range, Txt::Device_Third_Field_Range), 0 when all pass.
int Controllo_Dati(const Device_Panel& p);
// The M-Bus network's rule: no two devices share an M-Bus ID, whatever kind
// of address each is. The error naming the panel's ID when a device of the
// list other than the one at skip (-1: none) already has it.
std::optional<QString> Device_ID_Used(const QList<TDevice_BR>& devices, const Device_Panel& p, int skip);

// A new device from the panel, its variables from its template when that is
// found (none otherwise).
TDevice_BR Add_Device(const Device_Panel& p, const QString& template_dir);
// The device takes the panel's values. With its template found each former
// variable keeps its Enable and takes everything else anew; variables the
// template gained are appended enabled, those it lost are dropped.
void Modify_Device(TDevice_BR& d, const Device_Panel& p, const QString& template_dir);

// The object types a PROFINET or Modbus TCP model carries in its process
// data, four bytes each: analog value, multi-state input, accumulator.
constexpr bool Is_Process_Data_Type(int object_type)
{
    return object_type == 2 || object_type == 13 || object_type == 23;
}

// The PROFINET output bytes the devices use: 4 per device with its node state,
// 4 with its identification number, 4 per variable of object type 2, 13 or
// 23, enabled or not; devices without their template count nothing.
int Used_Bytes(const QList<TDevice_BR>& devices);

// 1002's byte budget from ParGen.xml: PROFINET_NB_OUT (1439 when missing or no
// number); with PROFINET_AUTO_CALC_BYTE_USED exactly "1" the budget is 1439
// whatever PROFINET_NB_OUT says. No file gives 1439 without auto-calculation.
struct Byte_Budget {
    int Num_Byte_Max = 1439;
    bool Auto_Calc_Byte = false;
    QString Error;  // a damaged ParGen.xml: names it (the defaults hold)
};
inline constexpr int Default_Num_Byte_Max = 1439;
Byte_Budget Load_Num_Byte_ParGen(const QString& pargen_path);

// With auto-calculation on and ParGen.xml there, sets PROFINET_NB_OUT (added
// at the end of the root when missing) to used_bytes and saves the file back;
// every other element and the version comment stay as they were. Otherwise
// nothing is written.
Outcome Save_Num_Byte_ParGen(const QString& pargen_path, const Byte_Budget& budget, int used_bytes);

// OK's check: more heating controllers than the model takes
// (Txt::Too_Many_Heating_Controllers), else more devices (Txt::Too_Many_Devices),
// else for 1002 a byte count not below the budget (Txt::Too_Many_Bytes with the
// budget).
Outcome Check_Configuration(int product_type, int converter, const QList<TDevice_BR>& devices,
                            const Byte_Budget& budget);

// The list file's form of the devices, and its writing.
Device_Entry To_Entry(const TDevice_BR& d);
Outcome Save_Configuration(const QString& path, int converter, const QList<TDevice_BR>& devices);
