/*
 * Holds the fixed table that ties a product type to its Ethernet updater, and the lookups beside
 * it. Find_Updater_Product hands out a row; Plan_Ethernet_Update takes the program and route from
 * it, and TCP_Updater_Arguments takes the firmware image and the shape of the command line.
 * Parameter_File rows also carry a title and a step layout, while rows of the two TCP routes leave
 * title and codes empty and have layout None. The table is constant, so the lookups can be called
 * in any order. Whether a serial updater exists is answered from the product type, without the
 * table.
 */
#include "update/Updater_Products.h"

#include "shell/Product_Types.h"

#include <iterator>

namespace {
using R = Update_Route;
using L = Step_Layout;
using T = Title_Prefix;
using P = Protection_Rule;

// Program name shared by the Parameter_File rows below, except the two partner rows, which name
// their own. In a new row the filled columns must fit the layout: Single rows have a bank1 value,
// Classic_ESP32 rows a K64 and an ESP32 image, the Board_105 row an ESP32 and a new board image,
// and Template rows just the main image. Empty text or nullptr marks an unused place. The rows
// with five codes have no nullptr at the end, so code that reads them must stop after five as well
// as at nullptr.
constexpr const char* Eth = "Ethernet_Update.exe";

// clang-format off
const Updater_Product Products[] = {
 // type                           device code     route         program                        title prefix       title                              layout            main firmware      K64 firmware         ESP32 firmware         new board             bank1     WID    codes
 {PT_BACnet_Modbus_Master,         "GW94211",      R::Parameter_File, Eth,                         T::Maker_Domain,   " - CF94211 Ethernet Update",      L::Classic_ESP32, "sim94211.sim",    "sim94211_K64.sim",  "Sim94211_ESP32.sim",  "",                   "",       false, P::By_BACnet_Type,     {"0x2A1", "0x2A2", "0x2B1", "0x2B2", nullptr}},
 {PT_BACnet_Modbus_Master_Partner, "RVA30Z",       R::Parameter_File, "Ethernet_Update_Pelmora.exe", T::Partner_Domain, " - CFRVA30Z - Ethernet Update", L::Classic_ESP32, "sim94211.sim",    "sim94211_K64.sim",  "Sim94211_ESP32.sim",  "",                   "",       false, P::By_BACnet_Type,     {"0x2A1", "0x2A2", "0x2B1", "0x2B2", nullptr}},
 {PT_BACnet_ModbusTCP_Master,      "GW94213",      R::Parameter_File, Eth,                         T::Maker_Domain,   " - CF94213 Ethernet Update",      L::Classic_ESP32, "sim94213.sim",    "sim94213_K64.sim",  "Sim94213_ESP32.sim",  "",                   "",       false, P::By_BACnet_Type,     {"0x2C1", "0x2C2", "0x2D1", "0x2D2", nullptr}},
 {PT_BACnet_Modbus_Slave,          "GW94212",      R::Parameter_File, Eth,                         T::Maker_Domain,   " - CF94212 Ethernet Update",      L::Single,        "sim94212.sim",    "", "", "",                                                         "0x4F800", false, P::By_BACnet_Type,    {"0x112", "0x212", nullptr, nullptr, nullptr}},
 {PT_BACnet_ModbusTCP_Slave,       "GW94214",      R::Parameter_File, Eth,                         T::Maker_Domain,   " - CF94214 Ethernet Update",      L::Single,        "sim94214.sim",    "", "", "",                                                         "0x4F800", false, P::By_BACnet_Type,    {"0x114", "0x214", nullptr, nullptr, nullptr}},
 {PT_BACnet_PROFIBUS_Slave,        "GW94216",      R::Parameter_File, Eth,                         T::Maker_Domain,   " - CF94216 Ethernet Update",      L::Single,        "sim94216.sim",    "", "", "",                                                         "0x4F800", false, P::By_BACnet_Type,    {"0x116", "0x216", nullptr, nullptr, nullptr}},
 {PT_BACnet_CAN,                   "GW94217",      R::Parameter_File, Eth,                         T::Maker_Domain,   " - CF94217 Ethernet Update",      L::Single,        "sim94217.sim",    "", "", "",                                                         "0x4F800", false, P::By_BACnet_Type,    {"0x117", "0x217", nullptr, nullptr, nullptr}},
 {PT_BACnet_CANopen,               "GW94218",      R::Parameter_File, Eth,                         T::Maker_Domain,   " - CF94218 Ethernet Update",      L::Single,        "sim94218.sim",    "", "", "",                                                         "0x4F800", false, P::By_BACnet_Type,    {"0x118", "0x218", nullptr, nullptr, nullptr}},
 {PT_BACnet_DeviceNet_Slave,       "GW94221",      R::Parameter_File, Eth,                         T::Maker_Domain,   " - CF94221 Ethernet Update",      L::Single,        "sim94221.sim",    "", "", "",                                                         "0x4F800", false, P::By_BACnet_Type,    {"0x121", "0x221", nullptr, nullptr, nullptr}},
 {PT_BACnet_EtherNetIP,            "GW94222",      R::Parameter_File, Eth,                         T::Maker_Domain,   " - CF94222 Ethernet Update",      L::Single,        "sim94222.sim",    "", "", "",                                                         "0x4F800", false, P::By_BACnet_Type,    {"0x122", "0x222", nullptr, nullptr, nullptr}},
 {PT_BACnet_J1939,                 "GW94225",      R::Parameter_File, Eth,                         T::Maker_Domain,   " - CF94225 Ethernet Update",      L::Single,        "sim94225.sim",    "", "", "",                                                         "0x4F800", false, P::By_BACnet_Type,    {"0x125", "0x225", nullptr, nullptr, nullptr}},
 {PT_BACnet_KNX,                   "GW94302",      R::Parameter_File, Eth,                         T::Maker_Domain,   " - CF94302 Ethernet Update",      L::Single,        "sim94302.sim",    "", "", "",                                                         "0x57800", false, P::By_BACnet_Type,    {"0x130", "0x230", nullptr, nullptr, nullptr}},
 {PT_BACnet_KNX_Partner,           "PX-DV-RM2-LN", R::Parameter_File, "Ethernet_Update_Dorvane.exe", T::None,         "PX-DV-RM2-LN Ethernet Update",    L::Single,        "sim94302.sim",    "", "", "",                                                         "0x57800", false, P::By_BACnet_Type,    {"0x130", "0x230", nullptr, nullptr, nullptr}},
 {PT_BACnet_SNMP,                  "GW94233",      R::Parameter_File, Eth,                         T::Maker_Domain,   " - CF94233 Ethernet Update",      L::Single,        "sim94233.sim",    "", "", "",                                                         "0x57800", false, P::By_BACnet_Type,    {"0x133", "0x233", nullptr, nullptr, nullptr}},
 {PT_BACnet_SNMP_Manager,          "GW94117",      R::Parameter_File, Eth,                         T::Maker_Domain,   " - CF94117 Ethernet Update",      L::Single,        "sim94117.sim",    "", "", "",                                                         "0x57800", false, P::By_BACnet_Type,    {"0x1A7", "0x2A7", nullptr, nullptr, nullptr}},
 {PT_wMBus_BACnet_Slave,           "GW94108",      R::Parameter_File, Eth,                         T::Maker_Domain,   " - CF94108 Ethernet Update",      L::Single,        "sim94108.sim",    "", "", "",                                                         "0x4F800", true,  P::Fixed,             {"0x81", "0x82", "0x83", "0x84", nullptr}},
 {PT_MBus_BACnet_Customer,         "QBR001",       R::Parameter_File, Eth,                         T::Maker_Domain,   " - CFQBR001 Ethernet Update",     L::Template,      "sim94105.sim",    "", "", "",                                                         "",       false, P::One_Empty,          {nullptr, nullptr, nullptr, nullptr, nullptr}},
 {PT_BACnetIP_Slave_MBus_Master,   "GW94234",      R::Parameter_File, Eth,                         T::Maker_Domain,   " - CF94234 Ethernet Update",      L::Template,      "sim94234.sim",    "", "", "",                                                         "",       false, P::By_Converter_Index, {"0x41", "0x42", "0x43", "0x44", "0x45"}},
 {PT_PROFINET_MBus_Master,         "GW94236",      R::Parameter_File, Eth,                         T::Maker_Domain,   " - CF94236 Ethernet Update",      L::Template,      "sim94236.sim",    "", "", "",                                                         "",       false, P::By_Converter_Index, {"0x51", "0x52", "0x53", "0x54", "0x55"}},
 {PT_ModbusTCP_Slave_MBus_Master,  "GW94235",      R::Parameter_File, Eth,                         T::Maker_Domain,   " - CF94235 Ethernet Update",      L::Template,      "sim94235.sim",    "", "", "",                                                         "",       false, P::By_Converter_Index, {"0x61", "0x62", "0x63", "0x64", "0x65"}},
 {PT_MBus_BACnet,                  "GW94105",      R::Parameter_File, Eth,                         T::Maker_Domain,   " - CF94105 Ethernet Update",      L::Board_105,     "sim94105.sim",    "",                  "Sim94105_ESP32.sim",  "Sim94105_R3M8.sim",  "",       false, P::Fixed,             {"0x105", "0x3A5", "0x3B5", nullptr, nullptr}},
 {PT_BACnet_PROFINET,              "GW94219",      R::TCP_Bank1,      "TCP_94219_Update.exe",      T::Maker_Domain,   "",                                L::None,          "sim94219.sim",    "", "", "",                                                         "",       false, P::None,               {}},
 {PT_BACnet_DMX,                   "GW94210",      R::TCP_Bank1,      "TCP_94210_Update.exe",      T::Maker_Domain,   "",                                L::None,          "sim94210.sim",    "", "", "",                                                         "",       false, P::None,               {}},
 {PT_BACnet_DeviceNet_Master,      "GW94220",      R::TCP_Folder,     "TCP_94220_Update.exe",      T::Maker_Domain,   "",                                L::None,          "sim94220.sim",    "", "", "",                                                         "",       false, P::None,               {}},
 {PT_BACnet_NMEA2000,              "GW94223",      R::TCP_Folder,     "TCP_94223_Update.exe",      T::Maker_Domain,   "",                                L::None,          "sim94223.sim",    "", "", "",                                                         "",       false, P::None,               {}},
 {PT_BACnet_Ethernet,              "GW94224",      R::TCP_Folder,     "TCP_94224_Update.exe",      T::Maker_Domain,   "",                                L::None,          "sim94224.sim",    "", "", "",                                                         "",       false, P::None,               {}},
};
// clang-format on
}  // namespace

// The result points into the constant table, so it stays valid while the program runs and must not
// be freed. nullptr means that the type has no Ethernet updater, and callers turn it into a quiet
// result: Plan_Ethernet_Update returns a plan of kind Nothing, TCP_Updater_Arguments an empty
// list. Run_Ethernet_Update looks the row up a second time without a null test and relies on
// getting the same answer as its plan did, so the lookup must keep giving the same row for the
// same type.
const Updater_Product* Find_Updater_Product(int product_type)
{
    // The order of rows does not matter while a type has a single row; with a duplicate, the
    // earlier row would hide the later one. Example: PT_BACnet_KNX_Partner passes the
    // PT_BACnet_KNX row and stops at its own, which names the same sim94302.sim image but another
    // program and title. The loop variable has to be a reference, because the address of a copy
    // would be invalid after the return.
    for (const Updater_Product& p : Products)
        if (p.Product_Type == product_type)
            return &p;
    // Reached for a type without a row, for instance a new product added to Update_Start_For but
    // not to the table. Its dialog would still be planned, yet Execute would end as Nothing_To_Do
    // with no message, so both lists have to be extended together.
    return nullptr;
}

// On false, Run_Serial_Update returns Nothing_To_Do before it looks at the firmware or the port.
// The answer cannot be read off the table: PT_MBus_BACnet has an Ethernet row, yet
// Plan_Update_Dialog sends it to the serial dialog when its BACnet type is 1.
bool Has_Serial_Update(int product_type) { return Is_Wired_MBus_BACnet(product_type); }
