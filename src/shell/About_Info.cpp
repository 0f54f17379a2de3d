/*
 * Fills in the About texts and logo for one product type. General values come first, from the
 * edition table, the manual list and the web addresses; the two partner editions then replace or
 * clear some of them. That order matters, since general values set later would undo the partner
 * ones.
 */
#include "shell/About_Info.h"

#include "shell/Editions.h"
#include "shell/Main_Layout.h"
#include "shell/Product_Types.h"
#include "shell/Web_Addresses.h"

namespace {
struct Manual {
    int Product_Type;
    const char* Code;
};

// Every edition but the partner Modbus master, which names no manual.
constexpr Manual Manuals[] = {
    {PT_BACnet_Modbus_Master, "DM94211"},
    {PT_MBus_BACnet, "DM94105"},
    {PT_BACnet_Modbus_Slave, "DM94212"},
    {PT_BACnet_ModbusTCP_Master, "DM94213"},
    {PT_BACnet_ModbusTCP_Slave, "DM94214"},
    {PT_BACnet_PROFIBUS_Slave, "DM94216"},
    {PT_BACnet_CAN, "DM94217"},
    {PT_BACnet_CANopen, "DM94218"},
    {PT_BACnet_PROFINET, "DM94219"},
    {PT_BACnet_DeviceNet_Master, "DM94220"},
    {PT_BACnet_DeviceNet_Slave, "DM94221"},
    {PT_BACnet_EtherNetIP, "DM94222"},
    {PT_BACnet_NMEA2000, "DM94223"},
    {PT_BACnet_Ethernet, "DM94224"},
    {PT_BACnet_J1939, "DM94225"},
    {PT_BACnet_KNX, "DM94302"},
    {PT_BACnet_SNMP, "DM94233"},
    {PT_BACnet_DMX, "DM94210"},
    {PT_BACnet_SNMP_Manager, "DM94117"},
    {PT_MBus_BACnet_Customer, "DMQBR001"},
    {PT_wMBus_BACnet_Slave, "DM94108"},
    {PT_BACnetIP_Slave_MBus_Master, "DM94234"},
    {PT_PROFINET_MBus_Master, "DM94236"},
    {PT_ModbusTCP_Slave_MBus_Master, "DM94235"},
    {PT_BACnet_KNX_Partner, "DQDVRM2LN"},
};
}  // namespace

// Returns the code of the first row with this type, so a second row for the same type would have
// no effect; no match gives a null string.
QString Manual_Code(int product_type)
{
    for (const Manual& m : Manuals)
        if (m.Product_Type == product_type)
            return QLatin1String(m.Code);
    return {};
}

About_Info About_Edition(int product_type, const QString& sw_code)
{
    About_Info a;
    a.Title = QStringLiteral("Software Arvento ");
    // A type without a table row leaves description, code and version empty, while the title and
    // web caption are still set.
    if (const Edition* e = Find_Edition(product_type)) {
        a.Description = QString::fromUtf8(e->SW_Desc);
        a.SW_Code = QString::fromUtf8(e->SW_Code);
        a.Version = QString::fromLatin1(e->Firmware_Version);
    }
    a.Manual_Code = Manual_Code(product_type);
    a.Web_Caption = QString::fromLatin1(Web_Addresses::Maker_Domain);

    // The caller's sw_code goes into the link alone; the code shown comes from the table.
    a.Web_Address = Link_Label_Address(product_type, sw_code);  // the main window's link page

    if (product_type == PT_BACnet_KNX_Partner) {
        a.Shown_Logo = About_Info::Dorvane_Logo;
        a.Web_Caption.clear();
        a.Web_Address.clear();
    } else if (product_type == PT_BACnet_Modbus_Master_Partner) {
        a.Shown_Logo = About_Info::Pelmora_Logo;
        // The code and version below repeat those of this edition's table row, so a new version
        // has to be entered in both places.
        a.Title = QStringLiteral("Pelmora Software");
        a.Description = QStringLiteral("BACnet Converter");
        a.Web_Caption = QString::fromLatin1(Web_Addresses::Partner_Domain);
        a.SW_Code = QStringLiteral("CFRVA30Z");
        a.Version = QStringLiteral("1.003");
        a.Manual_Code.clear();
    }
    return a;
}
