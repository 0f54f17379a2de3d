#pragma once

#include "platform/Decimal_Separator.h"
#include "scan/Scan_Types.h"
#include "scan/Variable_MBus.h"

#include <QChar>
#include <cstdint>
#include <span>

// Walks the data records of an M-Bus application telegram (DIF, DIFEs, VIF,
// plain-text unit, VIFEs, data) and appends one TVariable_MBus per record to
// List, after emptying it when Clear_List is set.
//
// Data starts at the first record byte; Last is the index of the last record
// byte (the record area's length - 1). Nothing outside Data[0..Last] is read.
// A telegram comes from outside: a record whose DIFE or VIFE chain goes past
// 11 bytes, whose plain-text unit passes 192 characters, or whose data run past
// Last ends the decoding, and the records before it stay in List.
//
// The records' bytes are kept with List, and every numeric field is filled;
// the texts are written from the bytes when they are read, with
// Decimal_Separator and the time of this decoding.
//
// Returns 0 when the telegram announced that more records follow (DIF 0x1F),
// else 1. Idle fillers (DIF 0x2F) are kept, as records that are not real,
// only in a wireless scan.
int Decode_Data_Records(TVariable_MBus_List& List, int Last, bool Clear_List, std::span<const uint8_t> Data,
                        TMBusType MBus_Type = mtWired, QChar Decimal_Separator = Get_Decimal_Separator());

// The records Decode_Data_Records would make of the telegram, idle fillers
// included, found by a walk over their boundaries alone.
int Count_Data_Records(int Last, std::span<const uint8_t> Data);

// What Decode_Data_Records returns for the telegram (0 when it announces
// that more records follow), found by the boundary walk alone.
int Data_Records_Result(int Last, std::span<const uint8_t> Data);

// The data bytes of a variable-length record by its LVAR (EN 13757-3):
// characters 0x00..0xBF, BCD 0xC0..0xDF, binary 0xE0..0xEF, 0xF0..0xF4
// (16 to 32 bytes), 0xF5 (48) and 0xF6 (64); a reserved code has none.
int Lvar_Data_Length(int lvar);
