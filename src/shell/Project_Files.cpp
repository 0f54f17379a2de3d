#include "shell/Project_Files.h"

#include "shell/Product_Types.h"
#include "shell/Program_State.h"

namespace {
struct Access_File {
    Product_Set Types;
    const char* Name;
};

constexpr Access_File Access_Files[] = {
    {Modbus_RTU_Masters, "ModbusM_BACnet_SetAccess.xml"},
    {{PT_BACnet_Modbus_Slave}, "ModbusS_BACnet_SetAccess.xml"},
    {{PT_BACnet_ModbusTCP_Master}, "ModbusTCPM_BACnet_SetAccess.xml"},
    {{PT_BACnet_ModbusTCP_Slave}, "ModbusTCPS_BACnet_SetAccess.xml"},
    {{PT_BACnet_PROFIBUS_Slave}, "PROFIBUSs_BACnet_SetAccess.xml"},
    {{PT_BACnet_CAN}, "CAN_BACnet_SetAccess.xml"},
    {{PT_BACnet_CANopen}, "CANopen_BACnet_SetAccess.xml"},
    {{PT_BACnet_PROFINET}, "PROFINET_BACnet_SetAccess.xml"},
    {{PT_BACnet_DeviceNet_Master}, "DeviceNetM_BACnet_SetAccess.xml"},
    {{PT_BACnet_DeviceNet_Slave}, "DeviceNetS_BACnet_SetAccess.xml"},
    {{PT_BACnet_EtherNetIP}, "EtherNetIP_BACnet_SetAccess.xml"},
    {{PT_BACnet_NMEA2000}, "NMEA_BACnet_SetAccess.xml"},
    {{PT_BACnet_Ethernet}, "Ethernet_BACnet_SetAccess.xml"},
    {{PT_BACnet_J1939}, "J1939_BACnet_SetAccess.xml"},
    {KNX_Models, "KNX_BACnet_SetAccess.xml"},
    {{PT_BACnet_SNMP, PT_BACnet_DMX, PT_BACnet_SNMP_Manager},
     "SNMP_BACnet_SetAccess.xml"},  // the DMX model shares the name
};

// The table files of each product type, beside ParGen.xml, BACnet_BDT.xml and
// the BACnet access table.
struct Type_File {
    Product_Set Types;
    QString Program_State::*Path;
    const char* Name;
};

const Type_File Type_Files[] = {
    {MBus_Family, &Program_State::File_M_Bus, "M_Bus.xml"},
    {Modbus_RTU_Masters, &Program_State::File_ModbusM_SetAccess, "ModbusM_SetAccess.xml"},
    {{PT_BACnet_ModbusTCP_Master}, &Program_State::File_ModbusTCPM_SetAccess, "ModbusTCPM_SetAccess.xml"},
    {{PT_BACnet_CAN}, &Program_State::File_CAN_Rec_Frames, "CAN_Rec_Frames.xml"},
    {{PT_BACnet_CAN}, &Program_State::File_CAN_Send_Frames, "CAN_Send_Frames.xml"},
    {{PT_BACnet_CAN}, &Program_State::File_CAN_Rec_Info, "CAN_Rec_Info.xml"},
    {{PT_BACnet_CAN}, &Program_State::File_CAN_Send_Info, "CAN_Send_Info.xml"},
    {{PT_BACnet_CANopen}, &Program_State::File_SDO_Server_CANopen, "SDO_Server_CANopen.xml"},
    {{PT_BACnet_CANopen}, &Program_State::File_SDO_Client_CANopen, "SDO_Client_CANopen.xml"},
    {{PT_BACnet_CANopen}, &Program_State::File_PDO_CANopen, "PDO_CANopen.xml"},
    {{PT_BACnet_DeviceNet_Master}, &Program_State::File_DNETM_Net, "DNETM_Net.xml"},
    {{PT_BACnet_DeviceNet_Master}, &Program_State::File_DNETM_DefOff, "DNETM_DefOff.xml"},
    {{PT_BACnet_J1939}, &Program_State::File_J1939_Rec_Frames, "J1939_Rec_Frames.xml"},
    {{PT_BACnet_J1939}, &Program_State::File_J1939_Send_Frames, "J1939_Send_Frames.xml"},
    {{PT_BACnet_NMEA2000}, &Program_State::File_NMEA_Rec_Frames, "NMEA_Rec_Frames.xml"},
    {{PT_BACnet_NMEA2000}, &Program_State::File_NMEA_Send_Frames, "NMEA_Send_Frames.xml"},
    {KNX_Models, &Program_State::File_KNX_SetAccess, "KNX_SetAccess.xml"},
    {{PT_BACnet_DMX}, &Program_State::File_DMX_Default_Values, "DMX_Default_Values.xml"},
    {{PT_BACnet_SNMP}, &Program_State::File_SNMP_Trap, "SNMP_Trap.xml"},
    {{PT_BACnet_SNMP_Manager}, &Program_State::File_SNMP_Manager, "SNMP_Manager.xml"},
    {Template_MBus_Masters, &Program_State::File_M_Bus_Custom_BR, "M_Bus_Custom_BR.xml"},
};

}  // namespace

// With no project open the paths stay empty rather than pointing at the root.
QString Project_File(const QString& name)
{
    const QString& dir = State().Project_Dir;
    return dir.isEmpty() ? QString() : dir + u'/' + name;
}

QString BACnet_Access_File_Name(int product_type)
{
    for (const Access_File& a : Access_Files)
        if (a.Types.Has(product_type))
            return QLatin1String(a.Name);
    return {};
}

QStringList Type_File_Names(int product_type)
{
    QStringList names;
    for (const Type_File& f : Type_Files)
        if (f.Types.Has(product_type))
            names.append(QLatin1String(f.Name));
    if (const QString access = BACnet_Access_File_Name(product_type); !access.isEmpty())
        names.append(access);
    return names;
}

void Set_Files()
{
    Program_State& s = State();
    const int type = s.Product_Type;
    s.File_ParGen = Project_File(QStringLiteral("ParGen.xml"));
    s.File_BACnet_BDT = Project_File(QStringLiteral("BACnet_BDT.xml"));
    for (const Type_File& f : Type_Files)
        if (f.Types.Has(type))
            s.*f.Path = Project_File(QLatin1String(f.Name));
    for (const Access_File& a : Access_Files)
        if (a.Types.Has(type)) {
            s.File_BACnet_SetAccess = Project_File(QLatin1String(a.Name));
            s.File_BACnet_SetAccess_ModSlave = s.File_BACnet_SetAccess;
        }
}
