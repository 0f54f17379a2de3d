#include "shell/Project_Files.h"

#include "shell/Program_State.h"

#include <initializer_list>

namespace {
struct Access_File {
    std::initializer_list<int> Types;
    const char* Name;
};

constexpr Access_File Access_Files[] = {
    {{0, 3000}, "ModbusM_BACnet_SetAccess.xml"},
    {{2}, "ModbusS_BACnet_SetAccess.xml"},
    {{3}, "ModbusTCPM_BACnet_SetAccess.xml"},
    {{4}, "ModbusTCPS_BACnet_SetAccess.xml"},
    {{6}, "PROFIBUSs_BACnet_SetAccess.xml"},
    {{7}, "CAN_BACnet_SetAccess.xml"},
    {{8}, "CANopen_BACnet_SetAccess.xml"},
    {{9}, "PROFINET_BACnet_SetAccess.xml"},
    {{10}, "DeviceNetM_BACnet_SetAccess.xml"},
    {{11}, "DeviceNetS_BACnet_SetAccess.xml"},
    {{12}, "EtherNetIP_BACnet_SetAccess.xml"},
    {{13}, "NMEA_BACnet_SetAccess.xml"},
    {{14}, "Ethernet_BACnet_SetAccess.xml"},
    {{15}, "J1939_BACnet_SetAccess.xml"},
    {{16, 2016}, "KNX_BACnet_SetAccess.xml"},
    {{17, 18, 19}, "SNMP_BACnet_SetAccess.xml"},  // the DMX model shares the name
};

// The table files of each product type, beside ParGen.xml, BACnet_BDT.xml and
// the BACnet access table.
struct Type_File {
    std::initializer_list<int> Types;
    QString Program_State::*Path;
    const char* Name;
};

const Type_File Type_Files[] = {
    {{1, 20, 21}, &Program_State::File_M_Bus, "M_Bus.xml"},
    {{0, 3000}, &Program_State::File_ModbusM_SetAccess, "ModbusM_SetAccess.xml"},
    {{3}, &Program_State::File_ModbusTCPM_SetAccess, "ModbusTCPM_SetAccess.xml"},
    {{7}, &Program_State::File_CAN_Rec_Frames, "CAN_Rec_Frames.xml"},
    {{7}, &Program_State::File_CAN_Send_Frames, "CAN_Send_Frames.xml"},
    {{7}, &Program_State::File_CAN_Rec_Info, "CAN_Rec_Info.xml"},
    {{7}, &Program_State::File_CAN_Send_Info, "CAN_Send_Info.xml"},
    {{8}, &Program_State::File_SDO_Server_CANopen, "SDO_Server_CANopen.xml"},
    {{8}, &Program_State::File_SDO_Client_CANopen, "SDO_Client_CANopen.xml"},
    {{8}, &Program_State::File_PDO_CANopen, "PDO_CANopen.xml"},
    {{10}, &Program_State::File_DNETM_Net, "DNETM_Net.xml"},
    {{10}, &Program_State::File_DNETM_DefOff, "DNETM_DefOff.xml"},
    {{15}, &Program_State::File_J1939_Rec_Frames, "J1939_Rec_Frames.xml"},
    {{15}, &Program_State::File_J1939_Send_Frames, "J1939_Send_Frames.xml"},
    {{13}, &Program_State::File_NMEA_Rec_Frames, "NMEA_Rec_Frames.xml"},
    {{13}, &Program_State::File_NMEA_Send_Frames, "NMEA_Send_Frames.xml"},
    {{16, 2016}, &Program_State::File_KNX_SetAccess, "KNX_SetAccess.xml"},
    {{18}, &Program_State::File_DMX_Default_Values, "DMX_Default_Values.xml"},
    {{17}, &Program_State::File_SNMP_Trap, "SNMP_Trap.xml"},
    {{19}, &Program_State::File_SNMP_Manager, "SNMP_Manager.xml"},
    {{1001, 1002, 1003}, &Program_State::File_M_Bus_Custom_BR, "M_Bus_Custom_BR.xml"},
};

bool Has(std::initializer_list<int> types, int type)
{
    for (int t : types)
        if (t == type)
            return true;
    return false;
}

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
        if (Has(a.Types, product_type))
            return QLatin1String(a.Name);
    return {};
}

void Set_Files()
{
    Program_State& s = State();
    const int type = s.Product_Type;
    s.File_ParGen = Project_File(QStringLiteral("ParGen.xml"));
    s.File_BACnet_BDT = Project_File(QStringLiteral("BACnet_BDT.xml"));
    for (const Type_File& f : Type_Files)
        if (Has(f.Types, type))
            s.*f.Path = Project_File(QLatin1String(f.Name));
    for (const Access_File& a : Access_Files)
        if (Has(a.Types, type)) {
            s.File_BACnet_SetAccess = Project_File(QLatin1String(a.Name));
            s.File_BACnet_SetAccess_ModSlave = s.File_BACnet_SetAccess;
        }
}
