#pragma once

#include "formats/Description.h"

#include <QString>
#include <QStringList>

// ParGen.xml, the communication parameters: one element per key under the
// root, the value as its text. The Set Communication dialog writes the keys of
// its product type; the table editors, the compile and the device update read
// some of them.
namespace Formats::ParGen {

inline constexpr Name Root = "Par_Gen";

// The BACnet/IP side, written by every product type.
inline constexpr Name BACnet_PORT = "BACnet_PORT";
inline constexpr Name BACnet_NAME_STA = "BACnet_NAME_STA";
inline constexpr Name BACnet_DEV_IDE = "BACnet_DEV_IDE";
inline constexpr Name BACnet_Desc_Chars_Limit = "BACnet_Desc_Chars_Limit";
inline constexpr Name BACnet_EN_BBMD = "BACnet_EN_BBMD";
inline constexpr Name BACnet_EN_FDR = "BACnet_EN_FDR";

// BACnet type and BACnet MS/TP.
inline constexpr Name BACnet_Type = "BACnet_Type";
inline constexpr Name BACnet_Ser_Baudrate = "BACnet_Ser_Baudrate";
inline constexpr Name BACnet_Ser_Parity = "BACnet_Ser_Parity";
inline constexpr Name BACnet_Ser_ID = "BACnet_Ser_ID";
inline constexpr Name BACnet_Ser_NAME_STA = "BACnet_Ser_NAME_STA";
inline constexpr Name BACnet_Ser_Max_Master = "BACnet_Ser_Max_Master";
inline constexpr Name BACnet_Ser_Max_Info_Frames = "BACnet_Ser_Max_Info_Frames";
inline constexpr Name BACnet_Ser_DEV_IDE = "BACnet_Ser_DEV_IDE";
inline constexpr Name BACnet_Ser_Network = "BACnet_Ser_Network";

// Modbus RTU master.
inline constexpr Name ModbusM_SERIAL = "ModbusM_SERIAL";
inline constexpr Name ModbusM_BAUDRATE = "ModbusM_BAUDRATE";
inline constexpr Name ModbusM_PARITY = "ModbusM_PARITY";
inline constexpr Name ModbusM_STOPBITS = "ModbusM_STOPBITS";
inline constexpr Name ModbusM_TIMEOUT = "ModbusM_TIMEOUT";
inline constexpr Name ModbusM_CYCLIC = "ModbusM_CYCLIC";
inline constexpr Name ModbusM_Slaves_Present = "ModbusM_Slaves_Present";
inline constexpr Name ModbusM_Slaves_Present_Array_Position = "ModbusM_Slaves_Present_Array_Position";

// M-Bus, wired and wireless, and the template-based models.
inline constexpr Name Meter_Baud = "Meter_Baud";
inline constexpr Name Meter_Par = "Meter_Par";
inline constexpr Name Meter_Req_Delay = "Meter_Req_Delay";
inline constexpr Name Meter_NS_Error_Code = "Meter_NS_Error_Code";
inline constexpr Name Enable_Use_Fix_C_Field = "Enable_Use_Fix_C_Field";
inline constexpr Name Use_Fix_C_Field_Value = "Use_Fix_C_Field_Value";
inline constexpr Name Meter_Extention_TimeOut = "Meter_Extention_TimeOut";
inline constexpr Name Sel_Dev_MBus_Present = "Sel_Dev_MBus_Present";
inline constexpr Name wMBus_Mode = "wMBus_Mode";
inline constexpr Name wMBus_Radio_Channel = "wMBus_Radio_Channel";
inline constexpr Name Enable_Wait_Answer = "Enable_Wait_Answer";
inline constexpr Name Wait_Answer = "Wait_Answer";
inline constexpr Name Enable_Idle_Time = "Enable_Idle_Time";
inline constexpr Name Idle_Time = "Idle_Time";
inline constexpr Name Reset_24H = "Reset_24H";

// Modbus RTU slave, Modbus TCP master and slave.
inline constexpr Name MODBUS_SLAVE_SERIAL = "MODBUS_SLAVE_SERIAL";
inline constexpr Name MODBUS_SLAVE_BAUDRATE = "MODBUS_SLAVE_BAUDRATE";
inline constexpr Name MODBUS_SLAVE_PARITY = "MODBUS_SLAVE_PARITY";
inline constexpr Name MODBUS_SLAVE_IDDEVICE = "MODBUS_SLAVE_IDDEVICE";
inline constexpr Name ModbusTCPM_PORT = "ModbusTCPM_PORT";
inline constexpr Name ModbusTCPM_TIMEOUT = "ModbusTCPM_TIMEOUT";
inline constexpr Name ModbusTCPM_CYCLIC = "ModbusTCPM_CYCLIC";
inline constexpr Name ModbusTCPS_PORT = "ModbusTCPS_PORT";

// PROFIBUS DP slave, CAN, CANopen.
inline constexpr Name PROFIBUS_SLAVE_ID_DEV = "PROFIBUS_SLAVE_ID_DEV";
inline constexpr Name PROFIBUS_SLAVE_BAUDRATE = "PROFIBUS_SLAVE_BAUDRATE";
inline constexpr Name PROFIBUS_SLAVE_NB_IN = "PROFIBUS_SLAVE_NB_IN";
inline constexpr Name PROFIBUS_SLAVE_NB_OUT = "PROFIBUS_SLAVE_NB_OUT";
inline constexpr Name CAN_BAUDRATE = "CAN_BAUDRATE";
inline constexpr Name CANopen_IDDev = "CANopen_IDDev";
inline constexpr Name CANopen_BAUDRATE = "CANopen_BAUDRATE";
inline constexpr Name CANopen_Set_Operational = "CANopen_Set_Operational";
inline constexpr Name CANopen_Network_Start = "CANopen_Network_Start";
inline constexpr Name CANopen_Delay = "CANopen_Delay";
inline constexpr Name CANopen_SDO_TimeOut = "CANopen_SDO_TimeOut";

// PROFINET, DeviceNet master and slave, EtherNet/IP.
inline constexpr Name PROFINET_PORT = "PROFINET_PORT";
inline constexpr Name PROFINET_NB_IN = "PROFINET_NB_IN";
inline constexpr Name PROFINET_NB_OUT = "PROFINET_NB_OUT";
inline constexpr Name PROFINET_NAME_STA = "PROFINET_NAME_STA";
inline constexpr Name PROFINET_AUTO_CALC_BYTE_USED = "PROFINET_AUTO_CALC_BYTE_USED";
inline constexpr Name DNETM_ID_DEV = "DNETM_ID_DEV";
inline constexpr Name DNETM_BAUDRATE = "DNETM_BAUDRATE";
inline constexpr Name DNETS_ID_DEV = "DNETS_ID_DEV";
inline constexpr Name DNETS_BAUDRATE = "DNETS_BAUDRATE";
inline constexpr Name DNETS_NB_IN = "DNETS_NB_IN";
inline constexpr Name DNETS_NB_OUT = "DNETS_NB_OUT";
inline constexpr Name EtherNetIP_PORT = "EtherNetIP_PORT";
inline constexpr Name EtherNetIP_NB_IN = "EtherNetIP_NB_IN";
inline constexpr Name EtherNetIP_NB_OUT = "EtherNetIP_NB_OUT";

// NMEA 2000, Ethernet, J1939, KNX.
inline constexpr Name NMEA2000_BAUDRATE = "NMEA2000_BAUDRATE";
inline constexpr Name NMEA2000_TIMEOUT = "NMEA2000_TIMEOUT";
inline constexpr Name NMEA2000_PEER_TO_PEER = "NMEA2000_PEER_TO_PEER";
inline constexpr Name Ethernet_PORT = "Ethernet_PORT";
inline constexpr Name J1939_BAUDRATE = "J1939_BAUDRATE";
inline constexpr Name J1939_TIMEOUT = "J1939_TIMEOUT";
inline constexpr Name J1939_PEER_TO_PEER = "J1939_PEER_TO_PEER";
inline constexpr Name KNX_TYPE = "KNX_TYPE";
inline constexpr Name KNX_ID_DEV = "KNX_ID_DEV";
inline constexpr Name KNX_DELAY_BETWEEN_PACKETS = "KNX_DELAY_BETWEEN_PACKETS";

// SNMP agent, DMX.
inline constexpr Name SNMP_Name_of_Station = "SNMP_Name_of_Station";
inline constexpr Name SNMP_Contact = "SNMP_Contact";
inline constexpr Name SNMP_Location = "SNMP_Location";
inline constexpr Name SNMP_VERSION1 = "SNMP_VERSION1";
inline constexpr Name SNMP_VERSION2 = "SNMP_VERSION2";
inline constexpr Name SNMP_VERSION3 = "SNMP_VERSION3";
inline constexpr Name SNMP_VER3_USER = "SNMP_VER3_USER";
inline constexpr Name SNMP_VER3_SECURITY_LEVEL = "SNMP_VER3_SECURITY_LEVEL";
inline constexpr Name SNMP_VER3_AUTHORITY = "SNMP_VER3_AUTHORITY";
inline constexpr Name SNMP_VER3_AUTHORITY_MODE = "SNMP_VER3_AUTHORITY_MODE";
inline constexpr Name SNMP_VER3_PRIVACY = "SNMP_VER3_PRIVACY";
inline constexpr Name SNMP_VER3_PRIVACY_MODE = "SNMP_VER3_PRIVACY_MODE";
inline constexpr Name DMX_DMX = "DMX_DMX";
inline constexpr Name DMX_Num_Channels = "DMX_Num_Channels";
// An address group: IP address, subnet mask and gateway, four octets each
// ("BACnet_IP1" to "BACnet_GAT4"), and the flag that enables the gateway.
struct Address_Group {
    Name Prefix;
    Name Gateway_Flag;
};
inline constexpr Address_Group BACnet{"BACnet_", "BACnet_EN_GAT"};
inline constexpr Address_Group Eth2{"Eth2_", "Eth2_EN_GAT"};  // second port of the newer M-Bus board
inline constexpr Address_Group Modbus_TCP_Master{"Modbus_TCP_Master_", "Modbus_TCP_Master_EN_GAT"};
inline constexpr Address_Group Modbus_TCP_Slave{"Modbus_TCP_Slave_", "Modbus_TCP_Slave_EN_GAT"};
inline constexpr Address_Group PROFINET{"PROFINET_", "PROFINET_EN_GAT"};
inline constexpr Address_Group EtherNetIP{"EtherNetIP_", "EtherNetIP_EN_GAT"};
inline constexpr Address_Group SNMP_Agent{"SNMP_Agent_", "SNMP_Agent_EN_GAT"};  // the SNMP manager's own address

// The kinds of an address group in their order.
enum class Address_Kind { IP, SM, GAT };
inline constexpr Name Address_Kinds[3] = {"IP", "SM", "GAT"};

// The key of one octet (1 to 4) of an address group.
QString Octet_Key(const Address_Group& group, Address_Kind kind, int octet);

// Every key of the file, the octets of the address groups spelt out.
const QStringList& Keys();
bool Holds(const QString& key);

}  // namespace Formats::ParGen
