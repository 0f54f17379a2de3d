#pragma once

#include "platform/Outcome.h"
#include "scan/Save_XML_Conf.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>

struct TSlave_MBus;
struct TVariable_MBus;
struct Wireless_Meter_Info;

// What the Scan & Decode dialog shows and checks, apart from its widgets.

// The progress list's line for one report of the scan; empty for a report
// that adds none (the start and end of a primary scan).
QString Progress_Line(int Kind, uint32_t Address, int Found, int Scan_Kind);
// A line of an address that did not answer (drawn in red, in two columns).
bool Is_Not_Found_Line(const QString& line);

// The result trees: a meter, a record under it and the twelve details under
// each record.
QString Wired_Meter_Text(const TSlave_MBus& meter);
QString Wireless_Meter_Text(const Wireless_Meter_Info& meter);
QString Record_Text(const TVariable_MBus& record);
QString Wireless_Record_Text(const TVariable_MBus& record);
inline constexpr int Record_Detail_Lines = 12;
// Detail line 0 to 11 of a record: storage number, tariff, unit, data field,
// function field, type, value, DIF, VIF, DIFE, VIFE, data.
QString Record_Detail(const TVariable_MBus& record, int detail);
QStringList Record_Details(const TVariable_MBus& record);

// One row of the wireless grid, made from the copy of the meter a telegram
// left (Wireless_Meter_Report), so the dialog never reads a meter the
// listener changes.
struct wMBus_Grid_Row {
    int Row = -1;  // the meter's index in Slave_wMBus_List
    QStringList Cells;  // columns 1 to 11
    bool Cripted = false;
};
wMBus_Grid_Row Grid_Row_Of(int row, const Wireless_Meter_Info& meter);
QStringList Wireless_Grid_Headers();

// The choices of a scan read from the option fields.
// The reset byte: -1 unless reset is asked and the field holds something,
// then 0 to 255; nothing (Txt::Scan_Reset_Byte_Error) for anything else.
std::optional<int> Reset_Byte_Of(bool reset, const QString& text);
// "Cut After": a number of 0 to Cut_After_Most (0 and 1 read one telegram),
// 3 when the text is no number; nothing for a number past that range
// (Cut_After_Range_Text says why).
std::optional<int> Cut_After_Of(const QString& text);
QString Cut_After_Range_Text();
// "Baudrate": a number, else 2400.
int Baud_Of(const QString& text);
// The wireless mode code of the "Mode" list's item.
int wMBus_Mode_Code(int index);

// ParGen.xml's address of the converter for the dialog's device code, one
// entry per address field; a key the file lacks leaves its field alone.
std::array<std::optional<QString>, 4> Converter_Address(const QString& pargen, int XML_Code_Dev);

// The device codes whose other side numbers Modbus registers: they ask the
// start registers before a save.
bool Asks_Start_Registers(int XML_Code_Dev);
// Whether "Save Node Add. Conf." is offered after a wired scan, and after a
// wireless reception.
bool Node_Save_After_Wired(int XML_Code_Dev);
bool Node_Save_After_Wireless(int XML_Code_Dev);

// The key typed for an encrypted wireless meter: 0 when it is one, else the
// number of the text that refuses it (Txt::Key_Length_Error its length,
// Txt::Key_Character_Error a character).
int Check_Key_Text(const QString& key);
// Two hexadecimal characters per byte, first byte first; a checked key only.
std::array<uint8_t, 16> Key_Bytes_Of(const QString& key);

// The start register of the Modbus numbering: 1 to 65535.
std::optional<int> Start_Register_Of(const QString& text);
// The per-meter start registers, one text per row: the message of the first
// row refused (Txt::Start_Rows_Error_Row and Txt::Start_Rows_Empty_Error or
// Txt::Start_Rows_Range_Error), done when every row passes.
Outcome Check_Start_Rows(const QStringList& rows);
// A row's start register as the save takes it: a number, else 1.
int32_t Start_Row_Value(const QString& text);
