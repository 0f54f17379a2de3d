#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>

// The converter models. A build is made for exactly one of them; 5 is unused.
enum Product_Type_Code : int {
    PT_BACnet_Modbus_Master = 0,
    PT_MBus_BACnet = 1,
    PT_BACnet_Modbus_Slave = 2,
    PT_BACnet_ModbusTCP_Master = 3,
    PT_BACnet_ModbusTCP_Slave = 4,
    PT_BACnet_PROFIBUS_Slave = 6,
    PT_BACnet_CAN = 7,
    PT_BACnet_CANopen = 8,
    PT_BACnet_PROFINET = 9,
    PT_BACnet_DeviceNet_Master = 10,
    PT_BACnet_DeviceNet_Slave = 11,
    PT_BACnet_EtherNetIP = 12,
    PT_BACnet_NMEA2000 = 13,
    PT_BACnet_Ethernet = 14,
    PT_BACnet_J1939 = 15,
    PT_BACnet_KNX = 16,
    PT_BACnet_SNMP = 17,
    PT_BACnet_DMX = 18,
    PT_BACnet_SNMP_Manager = 19,
    PT_MBus_BACnet_Customer = 20,
    PT_wMBus_BACnet_Slave = 21,
    PT_BACnetIP_Slave_MBus_Master = 1001,
    PT_PROFINET_MBus_Master = 1002,
    PT_ModbusTCP_Slave_MBus_Master = 1003,
    PT_BACnet_KNX_Partner = 2016,
    PT_BACnet_Modbus_Master_Partner = 3000,
};

// A few product types: a family of models, or the key of a table row.
class Product_Set {
public:
    constexpr Product_Set() = default;
    constexpr Product_Set(std::initializer_list<int> types)
    {
        for (int t : types)
            Types.at(Count++) = t;  // more than the set holds does not compile
    }
    constexpr bool Has(int product_type) const
    {
        for (std::size_t i = 0; i < Count; ++i)
            if (Types[i] == product_type)
                return true;
        return false;
    }
    constexpr bool Empty() const { return Count == 0; }
    constexpr const int* begin() const { return Types.data(); }
    constexpr const int* end() const { return Types.data() + Count; }

private:
    std::array<int, 12> Types{};
    std::size_t Count = 0;
};

// The families the program tells apart. Each list stands here only; code asks
// the query beside it.

// The M-Bus / BACnet converters on a wired M-Bus line (the maker's and the customer's).
inline constexpr Product_Set Wired_MBus_BACnet_Models{PT_MBus_BACnet, PT_MBus_BACnet_Customer};
constexpr bool Is_Wired_MBus_BACnet(int pt) { return Wired_MBus_BACnet_Models.Has(pt); }

// The M-Bus / BACnet converters, wired and wireless: their meters are edited
// in M_Bus.xml by the meter network editor.
inline constexpr Product_Set MBus_Family{PT_MBus_BACnet, PT_MBus_BACnet_Customer, PT_wMBus_BACnet_Slave};
constexpr bool Is_MBus_Family(int pt) { return MBus_Family.Has(pt); }

// The template-based M-Bus masters: devices from templates, in M_Bus_Custom_BR.xml.
inline constexpr Product_Set Template_MBus_Masters{PT_BACnetIP_Slave_MBus_Master, PT_PROFINET_MBus_Master,
                                                   PT_ModbusTCP_Slave_MBus_Master};
constexpr bool Is_Template_MBus_Master(int pt) { return Template_MBus_Masters.Has(pt); }

// Every model with an M-Bus side.
constexpr bool Has_MBus_Side(int pt) { return Is_MBus_Family(pt) || Is_Template_MBus_Master(pt); }

// The template-based M-Bus masters without a BACnet side (PROFINET, Modbus TCP).
inline constexpr Product_Set Non_BACnet_MBus_Masters{PT_PROFINET_MBus_Master, PT_ModbusTCP_Slave_MBus_Master};
constexpr bool Has_BACnet_Side(int pt) { return !Non_BACnet_MBus_Masters.Has(pt); }

// The BACnet / Modbus RTU masters, the maker's and the partner's.
inline constexpr Product_Set Modbus_RTU_Masters{PT_BACnet_Modbus_Master, PT_BACnet_Modbus_Master_Partner};
constexpr bool Is_Modbus_RTU_Master(int pt) { return Modbus_RTU_Masters.Has(pt); }

// The Modbus masters, RTU and TCP: their BACnet access table is the master's
// variant, filled from the Modbus request tables.
inline constexpr Product_Set Modbus_Master_Editors{PT_BACnet_Modbus_Master, PT_BACnet_ModbusTCP_Master,
                                                   PT_BACnet_Modbus_Master_Partner};
constexpr bool Is_Modbus_Master_Editor(int pt) { return Modbus_Master_Editors.Has(pt); }

// The BACnet / KNX converters, the maker's and the partner's.
inline constexpr Product_Set KNX_Models{PT_BACnet_KNX, PT_BACnet_KNX_Partner};
constexpr bool Is_KNX(int pt) { return KNX_Models.Has(pt); }

// The models with a Modbus TCP slave side.
inline constexpr Product_Set Modbus_TCP_Slave_Models{PT_BACnet_ModbusTCP_Slave, PT_ModbusTCP_Slave_MBus_Master};
constexpr bool Has_Modbus_TCP_Slave_Side(int pt) { return Modbus_TCP_Slave_Models.Has(pt); }

// The models with a PROFINET side.
inline constexpr Product_Set PROFINET_Models{PT_BACnet_PROFINET, PT_PROFINET_MBus_Master};
constexpr bool Has_PROFINET_Side(int pt) { return PROFINET_Models.Has(pt); }

// The models whose BACnet objects come from the M-Bus network file: their EDE
// file lists the network's objects.
inline constexpr Product_Set EDE_MBus_Network_Models{PT_MBus_BACnet, PT_wMBus_BACnet_Slave};
constexpr bool EDE_From_MBus_Network(int pt) { return EDE_MBus_Network_Models.Has(pt); }

// The objects map of the access table: with ParGen.xml's name length (and,
// for DMX, its direction), or without ParGen.xml for the Modbus slaves.
inline constexpr Product_Set Objects_Map_Access_Models{PT_BACnet_Modbus_Master,  PT_BACnet_ModbusTCP_Master,
                                                       PT_BACnet_PROFIBUS_Slave, PT_BACnet_CAN,
                                                       PT_BACnet_CANopen,        PT_BACnet_PROFINET,
                                                       PT_BACnet_EtherNetIP,     PT_BACnet_KNX,
                                                       PT_BACnet_SNMP,           PT_BACnet_DMX,
                                                       PT_BACnet_SNMP_Manager,   PT_BACnet_KNX_Partner};
constexpr bool Objects_Map_From_Access(int pt) { return Objects_Map_Access_Models.Has(pt); }
inline constexpr Product_Set Objects_Map_Slave_Models{PT_BACnet_Modbus_Slave, PT_BACnet_ModbusTCP_Slave};
constexpr bool Objects_Map_From_Slave_Access(int pt) { return Objects_Map_Slave_Models.Has(pt); }
// Models with an Objects Map step but no layout of the map.
inline constexpr Product_Set Objects_Map_Unlaid_Models{PT_BACnet_DeviceNet_Master, PT_BACnet_NMEA2000,
                                                       PT_BACnet_Ethernet, PT_BACnet_J1939};
constexpr bool Objects_Map_Unlaid(int pt) { return Objects_Map_Unlaid_Models.Has(pt); }
