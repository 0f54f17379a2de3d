#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

struct TSlave_MBus;  // wired meter found by a scan (scan/)
struct TSlave_wMBus;  // wireless meter found by a scan (scan/)

// Program-wide state, read everywhere. Each field has a short list of writers
// (start-up, the settings file, new/open project, the options and the Ethernet
// update dialog); nothing else assigns to it.
struct Program_State {
    int Product_Type = 0;  // fixed by the build, set once at start
    QString Project_Name;  // folder name under Projects_Root, empty when none
    QString Project_Dir;  // empty means no project is open
    QString Projects_Root;
    QString App_Dir;  // folder of the program file, no trailing separator
    QString Master_Dir;
    QString Language_Dir;
    QString Template_Dir;  // only for 1001 to 1003
    QString Main_Title;
    QString SW_Code;
    QString SW_Desc;
    QString Last_IP_Address = QStringLiteral("192.168.2.205");
    QString Language_Name = QStringLiteral("English");
    uint8_t Opt_Enable_Internet = 0;
    uint8_t Opt_Enable_Update = 0;
    uint8_t Opt_Jump_Field_Tables = 0;
    uint8_t Opt_Double_Click_Auto_Size = 0;

    // Full paths of the project files, set whenever a project is created or
    // opened. Readers and writers take them from here.
    QString File_ParGen;
    QString File_M_Bus;
    QString File_ModbusM_SetAccess;
    QString File_BACnet_SetAccess;
    QString File_BACnet_SetAccess_ModSlave;
    QString File_ModbusTCPM_SetAccess;
    QString File_CAN_Rec_Frames;
    QString File_CAN_Send_Frames;
    QString File_CAN_Rec_Info;
    QString File_CAN_Send_Info;
    QString File_SDO_Server_CANopen;
    QString File_SDO_Client_CANopen;
    QString File_PDO_CANopen;
    QString File_DNETM_Net;
    QString File_DNETM_DefOff;
    QString File_J1939_Rec_Frames;
    QString File_J1939_Send_Frames;
    QString File_NMEA_Rec_Frames;
    QString File_NMEA_Send_Frames;
    QString File_KNX_SetAccess;
    QString File_DMX_Default_Values;
    QString File_M_Bus_Custom_BR;
    QString File_SNMP_Manager;
    QString File_SNMP_Trap;
    QString File_BACnet_BDT;

    QStringList Copy_Row_List;  // row clipboard of the table grids
    QList<std::shared_ptr<TSlave_MBus>> Slave_MBus_List;
    QList<std::shared_ptr<TSlave_wMBus>> Slave_wMBus_List;
    QStringList MIB_Read_Desc_List;
    QStringList MIB_Write_Desc_List;
};

// The one instance.
Program_State& State();

// Puts every field back to its default and sets the product type; the program
// calls it once before the main window exists, tests call it to start clean.
void Reset_State(int product_type);

// Firmware version of the running product type ("1.805"), the text behind
// "SW_VERSION = " in project files.
QString Firmware_Version();
