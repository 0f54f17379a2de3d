#pragma once

#include "platform/Decimal_Separator.h"

#include <QChar>
#include <QString>
#include <QStringView>
#include <cstdint>
#include <span>

class Text_Writer;

// What a record's VIF and VIFEs say of its value: the type codes, the
// unit's decimal exponent, and whether the value is a date or time (and one
// whose invalid bit is set).
struct Record_Value_Reading {
    int Type_Data = -1;
    int Type_Data_Vife = 0;
    int Exponent = 0;
    bool Date = false;
    bool Invalid_Date = false;
    // The description: a text of the tables, or what was written into the
    // Description given to Read_Record_Value once a VIFE appended to it (not
    // to be read from a reading made without one).
    QStringView Description;
};

// Reads the VIF, its VIFEs (at most the first 10) and, for a date, the data
// bytes in frame order (bytes past its end count as 0). Writes the
// description into Description only where a VIFE appends to a text of the
// tables.
Record_Value_Reading Read_Record_Value(uint8_t VIF, uint8_t First_VIFE, int Data_Field, std::span<const uint8_t> Data,
                                       std::span<const uint8_t> Vifes, Text_Writer& Description);

// The value text of a record as Reading found it: its data as a number
// scaled by the exponent, or as a date or character text.
void Write_Record_Value(Text_Writer& Text, const Record_Value_Reading& Reading, int nbyte, int LVAR, int Data_Field,
                        std::span<const uint8_t> Data, QChar Decimal_Separator);

// One record's value on its own, as the decoder interprets it.
struct TRecord_Value {
    uint16_t type_data = 65535;
    int32_t Type_Data_Vife = 0;
    bool errata = false;
    QString sterror;
    QString Desc_Type_Data;
    QString ValueStr;
};
TRecord_Value Decode_Record_Value(uint8_t VIF, uint8_t First_VIFE, int nbyte, int LVAR, int Data_Field,
                                  std::span<const uint8_t> Data, std::span<const uint8_t> Vifes,
                                  QChar Decimal_Separator = Get_Decimal_Separator());

// The text of an invalid date's mark.
inline constexpr QStringView Invalid_Date_Text = u"Invalid date and time";

// A number in the general floating-point form of the value texts: up to 15
// significant digits, exponent form ("1.5E-6") below 1E-4 and from 1E15.
QString Value_Number_Text(double value, QChar Decimal_Separator);
