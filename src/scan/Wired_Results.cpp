/*
 * Applies wired telegrams to the meter list while holding its lock: a telegram flagged as the
 * first of its meter appends an entry, any other adds records to the entry its index names.
 */
#include "scan/Wired_Results.h"

#include "scan/MBus_Helpers.h"
#include "scan/Scan_Reports.h"
#include "scan/Slave_MBus.h"

#include <memory>

int Add_Wired_Telegram(TScan_Lists& lists, const Wired_Telegram& t)
{
    TScan_Lists::Locked l = lists.Lock();
    QList<std::shared_ptr<TSlave_MBus>>& meters = l.Slave_MBus_List;
    if (t.New_Meter) {
        auto m = std::make_shared<TSlave_MBus>();
        m->Primary_Addresss = t.Primary_Address;
        m->Secondary_Addresss = Secondary_Address_Text(t.Identification);
        m->Manufacture = t.Manufacturer;
        m->Version = t.Version;
        m->Medium = t.Medium;
        m->Status = t.Status;
        m->descManufacture = Trova_Man(t.Manufacturer);
        m->descmedium = Medium_Description(t.Medium);
        Decode_Telegram_Records(t, m->List_Var);
        meters.append(std::move(m));
        return int(meters.size()) - 1;
    }
    // The index was counted by the scan, not by this list, so it is checked: with 3 meters, 0 to 2
    // pass.
    if (t.Meter_Index < 0 || t.Meter_Index >= meters.size())
        return -1;
    Decode_Telegram_Records(t, meters[t.Meter_Index]->List_Var);
    return t.Meter_Index;
}
