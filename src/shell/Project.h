#pragma once

#include <QString>
#include <array>

// The files a project may hold. Which of them a product type uses, and under
// which file name, is one row each in Project_Files.cpp.
enum class Project_File {
    ParGen,
    M_Bus,
    ModbusM_SetAccess,
    BACnet_SetAccess,
    BACnet_SetAccess_ModSlave,  // the same file as BACnet_SetAccess
    ModbusTCPM_SetAccess,
    CAN_Rec_Frames,
    CAN_Send_Frames,
    CAN_Rec_Info,
    CAN_Send_Info,
    SDO_Server_CANopen,
    SDO_Client_CANopen,
    PDO_CANopen,
    DNETM_Net,
    DNETM_DefOff,
    J1939_Rec_Frames,
    J1939_Send_Frames,
    NMEA_Rec_Frames,
    NMEA_Send_Frames,
    KNX_SetAccess,
    DMX_Default_Values,
    M_Bus_Custom_BR,
    SNMP_Manager,
    SNMP_Trap,
    BACnet_BDT,
};
constexpr int Project_File_Count = int(Project_File::BACnet_BDT) + 1;

// One project as engines see it: the product type it is built for, its
// folder and the full paths of its files. A copy is a snapshot; nothing in it
// refers back to the program's state.
struct Project {
    int Product_Type = 0;
    QString Project_Name;  // folder name under Projects_Root, empty when none
    QString Project_Dir;  // empty means no project is open

    bool Is_Open() const { return !Project_Dir.isEmpty(); }
    // Full path of a project file; empty for a file the product type does not
    // use, and while no project is open.
    const QString& File(Project_File f) const { return Files[std::size_t(f)]; }
    void Set_File(Project_File f, const QString& path) { Files[std::size_t(f)] = path; }

private:
    std::array<QString, Project_File_Count> Files;
};
