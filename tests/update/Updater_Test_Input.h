#pragma once

#include "update/Ethernet_Update_File.h"

// What the Ethernet dialog hands over in the updater tests: fixed folders that
// need not exist, and the dialog's default address.
inline const QString Test_Master = QStringLiteral("/opt/arvento/MASTER");
inline const QString Test_Project = QStringLiteral("/opt/arvento/PROJECTS/Plant1");

inline Ethernet_Update_Input Test_Input(int type, Update_Steps steps = {}, int bacnet_type = 0)
{
    Ethernet_Update_Input in;
    in.Product_Type = type;
    in.BACnet_Type = bacnet_type;
    in.Device_Address = QStringLiteral("192.168.2.205");
    in.Steps = steps;
    in.Master_Dir = Test_Master;
    in.Project_Dir = Test_Project;
    in.File_ParGen = Test_Project + QStringLiteral("/ParGen.xml");  // not there
    in.File_Device_List = Test_Project + QStringLiteral("/M_Bus_Custom_BR.xml");
    return in;
}
