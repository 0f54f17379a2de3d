/*
 * Keeps the list of wireless meters current from the datagrams heard. Decode_Wireless_Telegram
 * reads the header, finds the meter's row through Wireless_Meter_Index or appends a new meter,
 * then decodes the payload into it, all under one lock of the lists. The index is a cache beside
 * the list: Find compares sizes and checks each hit against the row, and rebuilds the map when
 * either disagrees.
 */
#include "scan/Wireless_Reception.h"

#include "scan/MBus_Helpers.h"

TWireless_Address Identity_Of(const TSlave_wMBus& m)
{
    return {m.ALA_Manufacturer, m.ALA_Address, m.ALA_Version, m.ALA_DeviceType};
}

namespace {

// The four parts of an identity fill 64 bits exactly.
uint64_t Key_Of(const TWireless_Address& a)
{
    // Manufacturer 0x2324, address 0x12345678, version 1 and device type 7 give
    // 0x2324123456780107.
    return uint64_t(a.Manufacturer) << 48 | uint64_t(a.Address) << 16 | uint64_t(a.Version) << 8 | a.DeviceType;
}

std::shared_ptr<TSlave_wMBus> New_Meter(const TWireless_Header& h)
{
    auto m = std::make_shared<TSlave_wMBus>();
    m->Message_Type = h.C_Field;
    m->LLA_Manufacturer = h.LLA.Manufacturer;
    m->LLA_Address = h.LLA.Address;
    m->LLA_Version = h.LLA.Version;
    m->LLA_DeviceType = h.LLA.DeviceType;
    m->LLA_Manu_str = Trova_Man(h.LLA.Manufacturer);
    m->ALA_Manufacturer = h.ALA.Manufacturer;
    m->ALA_Address = h.ALA.Address;
    m->ALA_Version = h.ALA.Version;
    m->ALA_DeviceType = h.ALA.DeviceType;
    m->ALA_Manu_str = Trova_Man(h.ALA.Manufacturer);
    m->RSSI = h.RSSI;
    m->RadioCrafts_Ind_Tab_Decript = -1;
    return m;
}

}  // namespace

int Find_Wireless_Slave(const QList<std::shared_ptr<TSlave_wMBus>>& List, const TWireless_Address& Identity)
{
    for (qsizetype i = 0; i < List.size(); ++i)
        if (Identity_Of(*List[i]) == Identity)
            return int(i);
    return -1;
}

void Wireless_Meter_Index::Rebuild(const QList<std::shared_ptr<TSlave_wMBus>>& List)
{
    Rows.clear();
    // Rows without a meter get no key but still count in Indexed, which has to equal the list's
    // size for Find to use the map.
    for (qsizetype i = 0; i < List.size(); ++i)
        if (List[i])
            Rows.try_emplace(Key_Of(Identity_Of(*List[i])), int(i));  // the first of equal meters
    Indexed = List.size();
}

int Wireless_Meter_Index::Find(const QList<std::shared_ptr<TSlave_wMBus>>& List, const TWireless_Address& Identity)
{
    const auto hit = [&]() -> int {
        const auto at = Rows.find(Key_Of(Identity));
        if (at == Rows.end())
            return -1;
        const int row = at->second;
        // -1 means the key is unknown; -2 means the row on record no longer holds that meter, as
        // after a list was emptied and filled again to the same size.
        return row < List.size() && List[row] && Identity_Of(*List[row]) == Identity ? row : -2;
    };
    if (Indexed != List.size())
        Rebuild(List);
    int row = hit();
    if (row == -2) {  // the list was changed behind the index
        Rebuild(List);
        row = hit();
    }
    return row < 0 ? -1 : row;
}

void Wireless_Meter_Index::Appended(const QList<std::shared_ptr<TSlave_wMBus>>& List, const TWireless_Address& Identity)
{
    // One row more than indexed means that only this meter was added: Indexed 4 and a size of 5
    // enter row 4. Any other difference needs a full rebuild.
    if (Indexed + 1 != List.size()) {
        Rebuild(List);
        return;
    }
    Rows.try_emplace(Key_Of(Identity), int(List.size() - 1));
    Indexed = List.size();
}

TWireless_Heard Decode_Wireless_Telegram(TScan_Lists& Lists, Wireless_Meter_Index& Index,
                                         std::span<const uint8_t> Datagram, TRadioModule Module, const QDateTime& Now,
                                         int Max_Meters, QChar Decimal_Separator)
{
    TWireless_Heard heard;
    const std::optional<TWireless_Header> header = Read_Wireless_Header(Datagram, Module);
    if (!header)
        return heard;
    TScan_Lists::Locked lists = Lists.Lock();
    auto& meters = lists.Slave_wMBus_List;
    int row = Index.Find(meters, header->ALA);
    if (row < 0) {
        // A full list refuses new meters only; those it holds are still updated.
        if (meters.size() >= Max_Meters) {
            heard.List_Full = true;
            return heard;
        }
        meters.append(New_Meter(*header));
        Index.Appended(meters, header->ALA);
        row = int(meters.size()) - 1;
    }
    TSlave_wMBus& meter = *meters[row];
    // Points into the meter itself, so the lock has to last until the payload is decoded. Null
    // means that no key is enabled.
    const TAES_Key* key = meter.Enable_Key ? &meter.Key : nullptr;
    const TWireless_Outcome outcome = Decode_Wireless_Payload(Datagram, Module, key, meter.List_Var, Decimal_Separator);
    if (outcome != TWireless_Outcome::Unchanged) {
        meter.DateTime = Now;
        meter.RSSI = header->RSSI;
        meter.Cripted = outcome == TWireless_Outcome::Encrypted;
    }
    heard.Row = row;
    // Filled while the lock is still held, so the report shows the meter as this telegram left it.
    heard.Report = {row, meter};
    return heard;
}
