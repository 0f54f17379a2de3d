#pragma once

#include "platform/Decimal_Separator.h"

#include <QString>
#include <QStringView>
#include <cstdint>

// Checks and conversions of the texts typed into dialogs and stored in project
// files. None of them shows a message: the callers turn the result codes into
// their own texts.

// Dotted IPv4 text to four bytes. True when anything is wrong: an empty text
// (the bytes are left alone), or a part that is no number 0..255 (its byte
// becomes 0). A fifth part spoils the fourth.
bool IP_To_Bytes(QStringView text, uint8_t& b1, uint8_t& b2, uint8_t& b3, uint8_t& b4);

// SNMP object identifier: 0 valid, else the first rule broken:
// 1 longer than 128 characters, 2 a character other than a digit or ".",
// 3 a leading ".", 4 a trailing ".", 5 two "." in a row, 6 a part above
// 4294967295 (an empty text gives 6).
int Check_OID(QStringView text);

// KNX address: 0 valid, 1 not valid. Group addresses are a number 1..65535,
// main/sub (0..31/0..2047) or main/middle/sub (0..31/0..7/0..255), not all 0.
// Individual addresses are a number 1..65535 or area.line.device
// (0..15.0..15.0..255), 0.0.0 only with Allow_Zero; area.line alone is refused.
int Check_KNX_Address(QStringView text, bool group, bool allow_zero);
// Group addresses are written with "/", individual ones with ".".
bool Is_Group_Address(QStringView text);

int KNX_APCI_Code(QStringView text);
int KNX_Priority_Code(QStringView text);
int Data_Conversion_Code(QStringView text);

int SNMPv3_Level_Code(QStringView text);
int SNMPv3_Level_Flags(QStringView text);  // -1 for an empty text
int SNMPv3_Auth_Code(QStringView text);
int SNMPv3_Priv_Code(QStringView text);
bool SNMPv3_Is_SHA(QStringView text);
bool SNMPv3_Is_AES(QStringView text);

// Decimal text to a float. With separator "." every "," becomes ".", with any
// other separator every "." becomes ","; the text is then read with the
// system's decimal mark (Get_Decimal_Separator), so passing that mark accepts
// both. On failure value is 1.0 and the result false. Blanks around the
// number are allowed, group separators are not.
bool Text_To_Float_Sep(QStringView text, QChar separator, float& value, QChar system_mark = Get_Decimal_Separator());
// The same with the system's decimal mark as separator.
bool Text_To_Float(QStringView text, float& value);

// The scale option of a Modbus row ("x 10", ": 0.08" ...) to its factor,
// written with "," as decimal mark; exact comparison, "1" for anything else.
QString Scale_To_Factor(QStringView text);
