#pragma once

#include "scan/Scan_Reports.h"
#include "shell/Scan_Lists.h"

#include <memory>
#include <vector>

struct TSlave_MBus;

// Puts the telegrams of one wired scan into the shared result lists: a
// meter's first telegram appends a TSlave_MBus made from its header to
// Slave_MBus_List, every later one adds its records to that meter and leaves
// its header as it is (the list of records is never cleared). A meter is kept
// by reference, so emptying the list during a scan loses no other meter's
// records. The lock is held while one telegram is decoded, and no longer.
class Wired_Answer_Writer {
public:
    explicit Wired_Answer_Writer(std::shared_ptr<TScan_Lists> lists);
    void Add_Wired_Answer(const Wired_Telegram& telegram);

private:
    std::shared_ptr<TScan_Lists> Lists;
    std::vector<std::shared_ptr<TSlave_MBus>> Meters;  // by Wired_Telegram::Meter_Index
};
