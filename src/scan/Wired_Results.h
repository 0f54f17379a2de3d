#pragma once

#include "shell/Scan_Lists.h"

struct Wired_Telegram;

// Adds a telegram of a wired scan to Slave_MBus_List, which the dialog
// emptied before the scan: on a meter's first telegram a new meter made from
// its header, with its records; on a later one its records after those of
// the meter of that index. A later telegram of a meter the list does not
// hold is dropped. Returns the meter's index, -1 when dropped.
int Add_Wired_Telegram(TScan_Lists& lists, const Wired_Telegram& telegram);
