#include "scan/Wireless_Reception.h"

#include "scan/MBus_Helpers.h"

namespace {

TWireless_Address Identity_Of(const TSlave_wMBus& m)
{
    return {m.ALA_Manufacturer, m.ALA_Address, m.ALA_Version, m.ALA_DeviceType};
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

int Decode_Wireless_Telegram(TScan_Lists& Lists, std::span<const uint8_t> Datagram, TRadioModule Module,
                             const QDateTime& Now, QChar Decimal_Separator)
{
    const std::optional<TWireless_Header> header = Read_Wireless_Header(Datagram, Module);
    if (!header)
        return -1;
    TScan_Lists::Locked lists = Lists.Lock();
    auto& meters = lists.Slave_wMBus_List;
    int row = Find_Wireless_Slave(meters, header->ALA);
    if (row < 0) {
        meters.append(New_Meter(*header));
        row = int(meters.size()) - 1;
    }
    TSlave_wMBus& meter = *meters[row];
    const TAES_Key* key = meter.Enable_Key ? &meter.Key : nullptr;
    const TWireless_Outcome outcome = Decode_Wireless_Payload(Datagram, Module, key, meter.List_Var, Decimal_Separator);
    if (outcome != TWireless_Outcome::Unchanged) {
        meter.DateTime = Now;
        meter.RSSI = header->RSSI;
        meter.Cripted = outcome == TWireless_Outcome::Encrypted;
    }
    return row;
}
