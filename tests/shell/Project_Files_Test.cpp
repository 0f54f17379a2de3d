/*
 * Checks which project files belong to each product type. Set_Files turns the type and project
 * folder held in the program state into one path per file slot, and leaves the slots the type does
 * not use empty. The tests therefore set the state first, call Set_Files, and then compare the
 * file names of the filled slots.
 */
#include "shell/Program_State.h"
#include "shell/Project_Files.h"

#include <gtest/gtest.h>

namespace {
QString Name_Of(const QString& path) { return path.section(u'/', -1); }

// Collects the names of the filled slots. Two slots holding the same file give two entries, which
// the expected lists rely on.
QStringList Set_Paths()
{
    QStringList names;
    for (int i = 0; i < Project_File_Count; ++i)
        if (const QString& p = State().File(Project_File(i)); !p.isEmpty())
            names.append(Name_Of(p));
    return names;
}

struct Case {
    int Type;
    QStringList Files;  // beside ParGen.xml and BACnet_BDT.xml; the access table twice
};

// The name is doubled because the access table's path sits in two slots, BACnet_SetAccess and
// BACnet_SetAccess_ModSlave.
QStringList Access(const char* name) { return {QLatin1String(name), QLatin1String(name)}; }
}  // namespace

TEST(Project_Files, EveryTypeGetsItsOwnFiles)
{
    const Case cases[] = {
        {0, QStringList{"ModbusM_SetAccess.xml"} + Access("ModbusM_BACnet_SetAccess.xml")},
        {3000, QStringList{"ModbusM_SetAccess.xml"} + Access("ModbusM_BACnet_SetAccess.xml")},
        {1, {"M_Bus.xml"}},
        {20, {"M_Bus.xml"}},
        {21, {"M_Bus.xml"}},
        {2, Access("ModbusS_BACnet_SetAccess.xml")},
        {3, QStringList{"ModbusTCPM_SetAccess.xml"} + Access("ModbusTCPM_BACnet_SetAccess.xml")},
        {4, Access("ModbusTCPS_BACnet_SetAccess.xml")},
        {6, Access("PROFIBUSs_BACnet_SetAccess.xml")},
        {7, QStringList{"CAN_Rec_Frames.xml", "CAN_Send_Frames.xml", "CAN_Rec_Info.xml", "CAN_Send_Info.xml"} +
                Access("CAN_BACnet_SetAccess.xml")},
        {8, QStringList{"SDO_Server_CANopen.xml", "SDO_Client_CANopen.xml", "PDO_CANopen.xml"} +
                Access("CANopen_BACnet_SetAccess.xml")},
        {9, Access("PROFINET_BACnet_SetAccess.xml")},
        {10, QStringList{"DNETM_Net.xml", "DNETM_DefOff.xml"} + Access("DeviceNetM_BACnet_SetAccess.xml")},
        {11, Access("DeviceNetS_BACnet_SetAccess.xml")},
        {12, Access("EtherNetIP_BACnet_SetAccess.xml")},
        {13, QStringList{"NMEA_Rec_Frames.xml", "NMEA_Send_Frames.xml"} + Access("NMEA_BACnet_SetAccess.xml")},
        {14, Access("Ethernet_BACnet_SetAccess.xml")},
        {15, QStringList{"J1939_Rec_Frames.xml", "J1939_Send_Frames.xml"} + Access("J1939_BACnet_SetAccess.xml")},
        {16, QStringList{"KNX_SetAccess.xml"} + Access("KNX_BACnet_SetAccess.xml")},
        {2016, QStringList{"KNX_SetAccess.xml"} + Access("KNX_BACnet_SetAccess.xml")},
        {17, QStringList{"SNMP_Trap.xml"} + Access("SNMP_BACnet_SetAccess.xml")},
        {18, QStringList{"DMX_Default_Values.xml"} + Access("SNMP_BACnet_SetAccess.xml")},
        {19, QStringList{"SNMP_Manager.xml"} + Access("SNMP_BACnet_SetAccess.xml")},
        {1001, {"M_Bus_Custom_BR.xml"}},
        {1002, {"M_Bus_Custom_BR.xml"}},
        {1003, {"M_Bus_Custom_BR.xml"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Type);
        // The reset comes first, as it sets the type; the folder follows, and Set_Files needs
        // both.
        Reset_State(c.Type);
        State().Project_Dir = "/p/PROJECTS/Plant";
        Set_Files();
        // Type 3000 thus expects five entries: the two common files, ModbusM_SetAccess.xml and the
        // access table twice. Type 1 expects three.
        QStringList expected = QStringList{"ParGen.xml", "BACnet_BDT.xml"} + c.Files;
        QStringList got = Set_Paths();
        // Sorting makes the comparison independent of the slot order but keeps duplicates, so a
        // missing second access path still shows.
        expected.sort();
        got.sort();
        EXPECT_EQ(got, expected);
        EXPECT_EQ(State().File(Project_File::ParGen), "/p/PROJECTS/Plant/ParGen.xml");
        // This holds for the M-Bus types too, where both slots are empty.
        EXPECT_EQ(State().File(Project_File::BACnet_SetAccess), State().File(Project_File::BACnet_SetAccess_ModSlave));
    }
}

TEST(Project_Files, NoProjectLeavesThePathsEmpty)
{
    // No project folder is set after the reset, so even the files common to the types must get no
    // path.
    Reset_State(0);
    Set_Files();
    EXPECT_TRUE(Set_Paths().isEmpty());
}
