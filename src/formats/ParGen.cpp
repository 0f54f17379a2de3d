/*
 * Builds the list of key names that ParGen.xml may hold and answers whether a given name is one of
 * them. The plain names come from a table; the address names are put together from a group prefix,
 * a kind and an octet number. Keys keeps the finished list and Holds makes its look-up set from
 * it, so the two agree.
 */
#include "formats/ParGen.h"

#include <QSet>

namespace Formats::ParGen {

namespace {

// A key constant declared in the header but left out of this table is unknown to Holds, and a
// Key_Reader that uses Holds then refuses it. Address keys do not belong here: Build_Keys adds
// them, and they would stand in Keys twice.
constexpr Name Plain_Keys[] = {
    BACnet_PORT,
    BACnet_NAME_STA,
    BACnet_DEV_IDE,
    BACnet_Desc_Chars_Limit,
    BACnet_EN_BBMD,
    BACnet_EN_FDR,
    BACnet_Type,
    BACnet_Ser_Baudrate,
    BACnet_Ser_Parity,
    BACnet_Ser_ID,
    BACnet_Ser_NAME_STA,
    BACnet_Ser_Max_Master,
    BACnet_Ser_Max_Info_Frames,
    BACnet_Ser_DEV_IDE,
    BACnet_Ser_Network,
    ModbusM_SERIAL,
    ModbusM_BAUDRATE,
    ModbusM_PARITY,
    ModbusM_STOPBITS,
    ModbusM_TIMEOUT,
    ModbusM_CYCLIC,
    ModbusM_Slaves_Present,
    ModbusM_Slaves_Present_Array_Position,
    Meter_Baud,
    Meter_Par,
    Meter_Req_Delay,
    Meter_NS_Error_Code,
    Enable_Use_Fix_C_Field,
    Use_Fix_C_Field_Value,
    Meter_Extention_TimeOut,
    Sel_Dev_MBus_Present,
    wMBus_Mode,
    wMBus_Radio_Channel,
    Enable_Wait_Answer,
    Wait_Answer,
    Enable_Idle_Time,
    Idle_Time,
    Reset_24H,
    MODBUS_SLAVE_SERIAL,
    MODBUS_SLAVE_BAUDRATE,
    MODBUS_SLAVE_PARITY,
    MODBUS_SLAVE_IDDEVICE,
    ModbusTCPM_PORT,
    ModbusTCPM_TIMEOUT,
    ModbusTCPM_CYCLIC,
    ModbusTCPS_PORT,
    PROFIBUS_SLAVE_ID_DEV,
    PROFIBUS_SLAVE_BAUDRATE,
    PROFIBUS_SLAVE_NB_IN,
    PROFIBUS_SLAVE_NB_OUT,
    CAN_BAUDRATE,
    CANopen_IDDev,
    CANopen_BAUDRATE,
    CANopen_Set_Operational,
    CANopen_Network_Start,
    CANopen_Delay,
    CANopen_SDO_TimeOut,
    PROFINET_PORT,
    PROFINET_NB_IN,
    PROFINET_NB_OUT,
    PROFINET_NAME_STA,
    PROFINET_AUTO_CALC_BYTE_USED,
    DNETM_ID_DEV,
    DNETM_BAUDRATE,
    DNETS_ID_DEV,
    DNETS_BAUDRATE,
    DNETS_NB_IN,
    DNETS_NB_OUT,
    EtherNetIP_PORT,
    EtherNetIP_NB_IN,
    EtherNetIP_NB_OUT,
    NMEA2000_BAUDRATE,
    NMEA2000_TIMEOUT,
    NMEA2000_PEER_TO_PEER,
    Ethernet_PORT,
    J1939_BAUDRATE,
    J1939_TIMEOUT,
    J1939_PEER_TO_PEER,
    KNX_TYPE,
    KNX_ID_DEV,
    KNX_DELAY_BETWEEN_PACKETS,
    SNMP_Name_of_Station,
    SNMP_Contact,
    SNMP_Location,
    SNMP_VERSION1,
    SNMP_VERSION2,
    SNMP_VERSION3,
    SNMP_VER3_USER,
    SNMP_VER3_SECURITY_LEVEL,
    SNMP_VER3_AUTHORITY,
    SNMP_VER3_AUTHORITY_MODE,
    SNMP_VER3_PRIVACY,
    SNMP_VER3_PRIVACY_MODE,
    DMX_DMX,
    DMX_Num_Channels,
};

// Each group listed here yields 13 keys: four octets for each of the three kinds, and the gateway
// flag.
constexpr const Address_Group* Address_Groups[] = {&BACnet,   &Eth2,       &Modbus_TCP_Master, &Modbus_TCP_Slave,
                                                   &PROFINET, &EtherNetIP, &SNMP_Agent};

QStringList Build_Keys()
{
    QStringList keys;
    for (Name n : Plain_Keys)
        keys.append(QString::fromLatin1(n));
    for (const Address_Group* g : Address_Groups) {
        for (Address_Kind k : {Address_Kind::IP, Address_Kind::SM, Address_Kind::GAT})
            for (int octet = 1; octet <= 4; ++octet)
                keys.append(Octet_Key(*g, k, octet));
        keys.append(QString::fromLatin1(g->Gateway_Flag));
    }
    return keys;
}

}  // namespace

// The kind's value is the index into Address_Kinds, so enum and array must keep the same order.
// BACnet, SM and 3 give "BACnet_SM3". The octet is not checked: 5 gives a name that Holds does not
// know.
QString Octet_Key(const Address_Group& group, Address_Kind kind, int octet)
{
    return QLatin1String(group.Prefix) + QLatin1String(Address_Kinds[int(kind)]) + QString::number(octet);
}

const QStringList& Keys()
{
    static const QStringList keys = Build_Keys();
    return keys;
}

bool Holds(const QString& key)
{
    // Both iterators must come from one list, which holds because Keys returns a reference to its
    // static one.
    static const QSet<QString> set(Keys().begin(), Keys().end());
    return set.contains(key);
}

}  // namespace Formats::ParGen
