#pragma once

#include "platform/Decimal_Separator.h"
#include "scan/Variable_MBus.h"

#include <QChar>
#include <cstdint>
#include <span>

class Text_Arena;

// Completes one decoded record: turns its data into a number scaled by the
// unit's decimal exponent (or into a date or character text), builds the
// description from the VIF and its VIFEs, and sets the type codes.
// Writes type_data, Type_Data_Vife, Desc_Type_Data and ValueStr.
//
// Data holds the record's data bytes in frame order (bytes past its end count
// as 0); Vifes the record's VIFEs, of which at most the first 10 are read.
// The value text uses Decimal_Separator. The texts are kept in Texts when
// given (the telegram's block), else each in a string of its own.
void Decode_Record_Value(uint8_t VIF, uint8_t First_VIFE, TVariable_MBus& Record, int nbyte, int LVAR, int Data_Field,
                         std::span<const uint8_t> Data, std::span<const uint8_t> Vifes,
                         QChar Decimal_Separator = Get_Decimal_Separator(), Text_Arena* Texts = nullptr);

// A number in the general floating-point form of the value texts: up to 15
// significant digits, exponent form ("1.5E-6") below 1E-4 and from 1E15.
QString Value_Number_Text(double value, QChar Decimal_Separator);
