/*
 * Holds one constant row per product type and answers from it with the row itself, the window
 * title or the firmware version. Find_Edition does the searching, also for Firmware_Version, and a
 * row it finds can be passed on to Edition_Main_Title. A second table lists the software codes
 * alone, in a slightly different order. The tables are constant, so no setup call is needed.
 */
#include "shell/Editions.h"

#include "shell/Web_Addresses.h"

#include <iterator>

namespace {
// Look rows up by Product_Type, not by position: the numbers have gaps, so type 6 sits at index 5
// and type 1001 at index 21. Titles joined to a domain bring their own leading space and dash,
// while the No_Domain row holds the whole title.
constexpr Edition Rows[] = {
    {0, "PT_BACnet_Modbus_Master", " - Arvento CF94211 - BACnet / Modbus m ", Edition::Maker_Domain, "CF94211",
     "BACnet / Modbus Master - Converter", "1.805"},
    {1, "PT_MBus_BACnet", " - Arvento CF94105 - M-Bus / BACnet ", Edition::Maker_Domain, "CF94105",
     "M-Bus / BACnet - Converter", "1.614"},
    {2, "PT_BACnet_Modbus_Slave", " - Arvento CF94212 - BACnet / Modbus s ", Edition::Maker_Domain, "CF94212",
     "BACnet / Modbus Slave - Converter", "1.301"},
    {3, "PT_BACnet_ModbusTCP_Master", " - Arvento CF94213 - BACnet / Modbus TCP m ", Edition::Maker_Domain, "CF94213",
     "BACnet / Modbus TCP Master - Converter", "1.703"},
    {4, "PT_BACnet_ModbusTCP_Slave", " - Arvento CF94214 - BACnet / Modbus TCP s ", Edition::Maker_Domain, "CF94214",
     "BACnet / Modbus TCP Slave - Converter", "1.104"},
    {6, "PT_BACnet_PROFIBUS_Slave", " - Arvento CF94216 - BACnet / PROFIBUS s ", Edition::Maker_Domain, "CF94216",
     "BACnet / PROFIBUS Slave - Converter", "1.204"},
    {7, "PT_BACnet_CAN", " - Arvento CF94217 - BACnet / CAN ", Edition::Maker_Domain, "CF94217",
     "BACnet / CAN - Converter", "1.201"},
    {8, "PT_BACnet_CANopen", " - Arvento CF94218 - BACnet / CANopen ", Edition::Maker_Domain, "CF94218",
     "BACnet / CANopen - Converter", "1.002"},
    {9, "PT_BACnet_PROFINET", " - Arvento CF94219 - BACnet / PROFINET ", Edition::Maker_Domain, "CF94219",
     "BACnet / PROFINET - Converter", "1.305"},
    {10, "PT_BACnet_DeviceNet_Master", " - Arvento CF94220 - BACnet / DeviceNet m ", Edition::Maker_Domain, "CF94220",
     "BACnet / DeviceNet Master - Converter", "1.000"},
    {11, "PT_BACnet_DeviceNet_Slave", " - Arvento CF94221 - BACnet / DeviceNet s ", Edition::Maker_Domain, "CF94221",
     "BACnet / DeviceNet Slave - Converter", "1.001"},
    {12, "PT_BACnet_EtherNetIP", " - Arvento CF94222 - BACnet / EtherNet/IP ", Edition::Maker_Domain, "CF94222",
     "BACnet / EtherNet/IP - Converter", "1.004"},
    {13, "PT_BACnet_NMEA2000", " - Arvento CF94223 - BACnet / NMEA 2000 ", Edition::Maker_Domain, "CF94223",
     "BACnet / NMEA 2000 - Converter", "1.000"},
    {14, "PT_BACnet_Ethernet", " - Arvento CF94224 - BACnet / Ethernet ", Edition::Maker_Domain, "CF94224",
     "BACnet / Ethernet - Converter", "1.000"},
    {15, "PT_BACnet_J1939", " - Arvento CF94225 - BACnet / J1939 ", Edition::Maker_Domain, "CF94225",
     "BACnet / J1939 - Converter", "1.000"},
    {16, "PT_BACnet_KNX", " - Arvento CF94302 - BACnet / KNX ", Edition::Maker_Domain, "CF94302",
     "BACnet / KNX - Converter", "1.012"},
    {17, "PT_BACnet_SNMP", " - Arvento CF94233 - BACnet / SNMP ", Edition::Maker_Domain, "CF94233",
     "BACnet / SNMP - Converter", "1.303"},
    {18, "PT_BACnet_DMX", " - Arvento CF94210 - BACnet / DMX ", Edition::Maker_Domain, "CF94210",
     "BACnet / DMX - Converter", "1.004"},
    {19, "PT_BACnet_SNMP_Manager", " - Arvento CF94117 - BACnet / SNMP Manager ", Edition::Maker_Domain, "CF94117",
     "BACnet / SNMP Manager - Converter", "1.207"},
    {20, "PT_MBus_BACnet_Customer", " - Arvento CFQBR001 - M-Bus / BACnet ", Edition::Maker_Domain, "CFQBR001",
     "M-Bus / BACnet - Converter", "2.001"},
    {21, "PT_wMBus_BACnet_Slave", " - Arvento CF94108 - M-Bus Wireless / BACnet slave ", Edition::Maker_Domain,
     "CF94108", "M-Bus Wireless / BACnet slave - Converter", "1.007"},
    {1001, "PT_BACnetIP_Slave_MBus_Master", " - Arvento GW94234 BACnet IP Slave / M-Bus Master ", Edition::Maker_Domain,
     "CF94234", "BACnet IP Slave / M-Bus Master - Converter", "1.102"},
    {1002, "PT_PROFINET_MBus_Master", " - Arvento GW94236 PROFINET / M-Bus Master ", Edition::Maker_Domain, "CF94236",
     "PROFINET / M-Bus Master - Converter", "1.001"},
    {1003, "PT_ModbusTCP_Slave_MBus_Master", " - Arvento GW94235 Modbus TCP Slave / M-Bus Master ",
     Edition::Maker_Domain, "CF94235", "Modbus TCP Slave / M-Bus Master - Converter", "1.001"},
    {2016, "PT_BACnet_KNX_Partner", "Dorvane - Arvento PX-DV-RM2-LN - BACnet / KNX ", Edition::No_Domain,
     "PX-DV-RM2-LN", "Gateway BACnet IP/MS TP server - KNX TP", "1.012"},
    {3000, "PT_BACnet_Modbus_Master_Partner", " - CFRVA30Z - BACnet Converter", Edition::Partner_Domain, "CFRVA30Z",
     "Pelmora BACnet Converter", "1.003"},
};
}

// Positions do not match Rows throughout: index 19 is CF94108 here but CFQBR001 there, so the two
// must not be paired by index. The extern declaration in the header gives this const array the
// external linkage it would otherwise lack.
const char* const SW_Code_Table[26] = {
    "CF94211", "CF94105", "CF94212",  "CF94213", "CF94214", "CF94216", "CF94217",      "CF94218",  "CF94219",
    "CF94220", "CF94221", "CF94222",  "CF94223", "CF94224", "CF94225", "CF94302",      "CF94233",  "CF94210",
    "CF94117", "CF94108", "CFQBR001", "CF94234", "CF94236", "CF94235", "PX-DV-RM2-LN", "CFRVA30Z",
};

// Compares sizes, not codes. A new row needs the 26 raised here and in the header and its string
// added as well, since a left-out string would become a null pointer and still pass.
static_assert(std::size(SW_Code_Table) == std::size(Rows), "one software code per edition");

// The span is a view of the static rows, not a copy, and stays valid for the whole run.
std::span<const Edition> Edition_Table() { return Rows; }

// The pointer leads into the static table, so it stays valid and must not be deleted. Type 5 has
// no row and yields nullptr, which callers have to check for.
const Edition* Find_Edition(int product_type)
{
    for (const Edition& e : Rows)
        if (e.Product_Type == product_type)
            return &e;
    return nullptr;
}

QString Edition_Main_Title(const Edition& e)
{
    // With no default case, a compiler can warn when a newly added prefix is not handled.
    // No_Domain leaves the switch and gets the bare title below.
    switch (e.Prefix) {
    case Edition::Maker_Domain:
        return QString::fromLatin1(Web_Addresses::Maker_Domain) + QString::fromUtf8(e.Title);
    case Edition::Partner_Domain:
        return QString::fromLatin1(Web_Addresses::Partner_Domain) + QString::fromUtf8(e.Title);
    case Edition::No_Domain:
        break;
    }
    return QString::fromUtf8(e.Title);
}

QString Firmware_Version(int product_type)
{
    const Edition* e = Find_Edition(product_type);
    // Type 0 gives "1.805"; type 5 finds no row and gives a null string.
    return e ? QString::fromLatin1(e->Firmware_Version) : QString();
}
