/*
 * Turns a product type into file names and full paths, all from one constant table.
 * Project_File_Name finds the name of one file, Type_File_Names collects the names of one type,
 * and Set_Files joins names with the project folder and stores the paths in the project. Nothing
 * here touches the disk, so a path says where a file belongs, not that it exists. Product_Type and
 * Project_Dir must be set before Set_Files runs, because a later change to either does not reach
 * the stored paths.
 */
#include "shell/Project_Files.h"

#include "shell/Product_Types.h"
#include "shell/Program_State.h"

namespace {

// One row per project file and file name: the product types that use the
// file under that name. A row without types names the file of every type. A
// new table file is one more row here.
struct File_Row {
    Project_File File;
    Product_Set Types;
    const char* Name;
};

using F = Project_File;

// Rows for the same file do not overlap in their types, so at most one row fits a given file and
// type. The order of the rows therefore matters only to Type_File_Names, which lists names in
// table order.
constexpr File_Row File_Rows[] = {
    {F::ParGen, {}, "ParGen.xml"},
    {F::BACnet_BDT, {}, "BACnet_BDT.xml"},
    {F::M_Bus, MBus_Family, "M_Bus.xml"},
    {F::ModbusM_SetAccess, Modbus_RTU_Masters, "ModbusM_SetAccess.xml"},
    {F::ModbusTCPM_SetAccess, {PT_BACnet_ModbusTCP_Master}, "ModbusTCPM_SetAccess.xml"},
    {F::CAN_Rec_Frames, {PT_BACnet_CAN}, "CAN_Rec_Frames.xml"},
    {F::CAN_Send_Frames, {PT_BACnet_CAN}, "CAN_Send_Frames.xml"},
    {F::CAN_Rec_Info, {PT_BACnet_CAN}, "CAN_Rec_Info.xml"},
    {F::CAN_Send_Info, {PT_BACnet_CAN}, "CAN_Send_Info.xml"},
    {F::SDO_Server_CANopen, {PT_BACnet_CANopen}, "SDO_Server_CANopen.xml"},
    {F::SDO_Client_CANopen, {PT_BACnet_CANopen}, "SDO_Client_CANopen.xml"},
    {F::PDO_CANopen, {PT_BACnet_CANopen}, "PDO_CANopen.xml"},
    {F::DNETM_Net, {PT_BACnet_DeviceNet_Master}, "DNETM_Net.xml"},
    {F::DNETM_DefOff, {PT_BACnet_DeviceNet_Master}, "DNETM_DefOff.xml"},
    {F::J1939_Rec_Frames, {PT_BACnet_J1939}, "J1939_Rec_Frames.xml"},
    {F::J1939_Send_Frames, {PT_BACnet_J1939}, "J1939_Send_Frames.xml"},
    {F::NMEA_Rec_Frames, {PT_BACnet_NMEA2000}, "NMEA_Rec_Frames.xml"},
    {F::NMEA_Send_Frames, {PT_BACnet_NMEA2000}, "NMEA_Send_Frames.xml"},
    {F::KNX_SetAccess, KNX_Models, "KNX_SetAccess.xml"},
    {F::DMX_Default_Values, {PT_BACnet_DMX}, "DMX_Default_Values.xml"},
    {F::SNMP_Trap, {PT_BACnet_SNMP}, "SNMP_Trap.xml"},
    {F::SNMP_Manager, {PT_BACnet_SNMP_Manager}, "SNMP_Manager.xml"},
    {F::M_Bus_Custom_BR, Template_MBus_Masters, "M_Bus_Custom_BR.xml"},
    // The BACnet access table, named after the field side of each type.
    {F::BACnet_SetAccess, Modbus_RTU_Masters, "ModbusM_BACnet_SetAccess.xml"},
    {F::BACnet_SetAccess, {PT_BACnet_Modbus_Slave}, "ModbusS_BACnet_SetAccess.xml"},
    {F::BACnet_SetAccess, {PT_BACnet_ModbusTCP_Master}, "ModbusTCPM_BACnet_SetAccess.xml"},
    {F::BACnet_SetAccess, {PT_BACnet_ModbusTCP_Slave}, "ModbusTCPS_BACnet_SetAccess.xml"},
    {F::BACnet_SetAccess, {PT_BACnet_PROFIBUS_Slave}, "PROFIBUSs_BACnet_SetAccess.xml"},
    {F::BACnet_SetAccess, {PT_BACnet_CAN}, "CAN_BACnet_SetAccess.xml"},
    {F::BACnet_SetAccess, {PT_BACnet_CANopen}, "CANopen_BACnet_SetAccess.xml"},
    {F::BACnet_SetAccess, {PT_BACnet_PROFINET}, "PROFINET_BACnet_SetAccess.xml"},
    {F::BACnet_SetAccess, {PT_BACnet_DeviceNet_Master}, "DeviceNetM_BACnet_SetAccess.xml"},
    {F::BACnet_SetAccess, {PT_BACnet_DeviceNet_Slave}, "DeviceNetS_BACnet_SetAccess.xml"},
    {F::BACnet_SetAccess, {PT_BACnet_EtherNetIP}, "EtherNetIP_BACnet_SetAccess.xml"},
    {F::BACnet_SetAccess, {PT_BACnet_NMEA2000}, "NMEA_BACnet_SetAccess.xml"},
    {F::BACnet_SetAccess, {PT_BACnet_Ethernet}, "Ethernet_BACnet_SetAccess.xml"},
    {F::BACnet_SetAccess, {PT_BACnet_J1939}, "J1939_BACnet_SetAccess.xml"},
    {F::BACnet_SetAccess, KNX_Models, "KNX_BACnet_SetAccess.xml"},
    {F::BACnet_SetAccess,
     {PT_BACnet_SNMP, PT_BACnet_DMX, PT_BACnet_SNMP_Manager},
     "SNMP_BACnet_SetAccess.xml"},  // the DMX model shares the name
};

// The Empty test is needed because Has finds nothing in an empty set; without it ParGen.xml and
// BACnet_BDT.xml would have no name for any type.
constexpr bool Uses(const File_Row& row, int type) { return row.Types.Empty() || row.Types.Has(type); }

}  // namespace

QString Project_File_Name(Project_File file, int product_type)
{
    // The slave side of the Modbus models reads the same access table.
    if (file == Project_File::BACnet_SetAccess_ModSlave)
        file = Project_File::BACnet_SetAccess;
    // For BACnet_SetAccess and type 2016 the KNX_Models row fits and gives
    // KNX_BACnet_SetAccess.xml; M_Bus with type 7 fits no row and ends in the empty name.
    for (const File_Row& row : File_Rows)
        if (row.File == file && Uses(row, product_type))
            return QLatin1String(row.Name);
    return {};
}

QString BACnet_Access_File_Name(int product_type)
{
    return Project_File_Name(Project_File::BACnet_SetAccess, product_type);
}

QStringList Type_File_Names(int product_type)
{
    QStringList names;
    // Rows meant for every type are left out, and the access table waits until after the loop so
    // that it comes last. Type 8 gives the two SDO files, PDO_CANopen.xml and then
    // CANopen_BACnet_SetAccess.xml; type 1 gives M_Bus.xml alone.
    for (const File_Row& row : File_Rows)
        if (!row.Types.Empty() && row.File != Project_File::BACnet_SetAccess && row.Types.Has(product_type))
            names.append(QLatin1String(row.Name));
    if (const QString access = BACnet_Access_File_Name(product_type); !access.isEmpty())
        names.append(access);
    return names;
}

void Set_Files(Project& project)
{
    // Writes every slot, also those without a name, so no path of an earlier project is left
    // behind. The cast below relies on enumerators that count up from 0 without gaps, with
    // BACnet_BDT last.
    for (int i = 0; i < Project_File_Count; ++i) {
        const auto file = Project_File(i);
        const QString name = Project_File_Name(file, project.Product_Type);
        // With no project open the paths stay empty rather than pointing at the root.
        project.Set_File(file, project.Is_Open() && !name.isEmpty() ? project.Project_Dir + u'/' + name : QString());
    }
}

void Set_Files() { Set_Files(State()); }
