/*
 * Turns telegrams into meters held both in the shared list and in a private table, where later
 * telegrams find theirs by index.
 */
#include "scan/Add_Wired_Answer.h"

#include "scan/MBus_Helpers.h"
#include "scan/Slave_MBus.h"

Wired_Answer_Writer::Wired_Answer_Writer(std::shared_ptr<TScan_Lists> lists) : Lists(std::move(lists)) { }

void Wired_Answer_Writer::Add_Wired_Answer(const Wired_Telegram& t)
{
    if (!Lists || t.Meter_Index < 0)
        return;
    const auto at = static_cast<size_t>(t.Meter_Index);
    TScan_Lists::Locked l = Lists->Lock();
    // An empty slot gets a meter even without New_Meter, so decoding below has a target.
    if (t.New_Meter || at >= Meters.size() || !Meters[at]) {
        auto meter = std::make_shared<TSlave_MBus>();
        meter->Primary_Addresss = t.Primary_Address;
        meter->Secondary_Addresss = Secondary_Address_Text(t.Identification);
        meter->Manufacture = t.Manufacturer;
        meter->Version = t.Version;
        meter->Medium = t.Medium;
        meter->Status = t.Status;
        meter->descmedium = Medium_Description(t.Medium);
        meter->descManufacture = Trova_Man(t.Manufacturer);
        // Indexes may arrive with gaps: starting at 3 leaves slots 0 to 2 null.
        if (Meters.size() <= at)
            Meters.resize(at + 1);
        Meters[at] = meter;
        l.Slave_MBus_List.append(meter);
    }
    Decode_Telegram_Records(t, Meters[at]->List_Var);
}
