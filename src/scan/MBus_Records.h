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
// Returns 0 when the telegram announced that more records follow (DIF 0x1F),
// else 1. Idle fillers (DIF 0x2F) are kept, as records that are not real,
// only in a wireless scan.
int Decode_Data_Records(TVariable_MBus_List& List, int Last, bool Clear_List, std::span<const uint8_t> Data,
                        TMBusType MBus_Type = mtWired, QChar Decimal_Separator = Get_Decimal_Separator());
