/*
 * Compiles small hand-written table files and checks where a number stops fitting its device
 * field. Each case fills XML templates with one value just past a limit and one that fits, writes
 * them into a fresh project beside an old bank file, and runs the whole compile and save. A
 * refused value must give a message that names the place and leave the bank alone; an accepted one
 * must give an empty message and a new bank. A second test does the same for a byte position in
 * the CAN map, in a project with no bank yet.
 */
#include "Compile_Fixtures.h"

#include "shell/Product_Types.h"

#include <gtest/gtest.h>

// A number of a table file edited by hand that its device field cannot hold
// stops the compile, naming the file, the section, the row and the attribute;
// the old bank files stay as they were. The largest value the field holds
// compiles.
TEST(Field_Limits, NumbersPastTheirDeviceFieldStopTheCompile)
{
    // The placeholders are Eng_Unit, Length and Bit, in that order, and the single arg call with
    // three values fills them in one pass. The root element is the same for EtherNet/IP and
    // PROFINET projects below.
    const QString objects =
        R"(<BACnet_to_Modbus><BACnet_in_Read><row Data_Type="Analog Input" Eng_Unit="%1" Position="0" )"
        R"(Length="%2" Bit="%3" Mnemonic="T"/></BACnet_in_Read></BACnet_to_Modbus>)";
    // NByte is 1, so Address_B1 is the one byte address given. Both placeholders take text, which
    // lets a case pass hexadecimal such as 0xFFFF or the accepted address -1.
    const QString canopen = R"(<EtherNetIP_to_SDO_CANopen><SDO_Read><row Index="%1" SubIndex="0" NByte="1" )"
                            R"(Address_B1="%2"/></SDO_Read><SDO_Write/></EtherNetIP_to_SDO_CANopen>)";
    const QString can = R"x(<PROFINET_to_Receive_CAN><Receive_Frames><row Cob_Id="1" Type="2.0A (11 bits)" )x"
                        R"(Dimension="%1" TimeOut="0"/></Receive_Frames></PROFINET_to_Receive_CAN>)";
    // Only B1 varies; the other seven positions stay at -1, which the compile accepts.
    const QString can_map = R"(<Receive_Frames_Info><row B1="%1" B2="-1" B3="-1" B4="-1" B5="-1" B6="-1" B7="-1" )"
                            R"(B8="-1"/></Receive_Frames_Info>)";
    const QString knx = R"(<BACnet_to_KNX><KNX_in_Read/><KNX_in_Write><row Enable="Y" Destination_Address="1/1" )"
                        R"(Position="%1" Bit_Mode="%2" Length="1"/></KNX_in_Write></BACnet_to_KNX>)";
    const QString j1939 = R"(<Receive_J1939><row DP="0" PGN="%1" SA="%2"/></Receive_J1939>)";
    const QString dmx = R"(<DMX_Default_Values><Row Default_Value="%1"/></DMX_Default_Values>)";
    // Position and the empty Bit stay fixed, so that Address or NPoint is the only reason a row
    // can be refused.
    const QString requests =
        R"(<BACnet_to_Modbus><Modbus_Read><row Slave_ID="1" Type="Holding Register" Address="%1" )"
        R"(NPoint="%2" PollTime="1000" MaxError="3" Position="0" Bit=""/></Modbus_Read></BACnet_to_Modbus>)";
    const QString manager = R"(<SNMP_Agent_Access><row Enable="Y" IP_Address="127.0.0.1" Version="1" OID="1.3" )"
                            R"(Position="%1" Number_Bytes="1"/></SNMP_Agent_Access>)";

    // Too_Large and Largest should differ from a compiling file only in the field under test, or
    // the message would name another cell. Numbers in messages are decimal even when the file has
    // hexadecimal: 0x12345 is reported as 74565 and 0x20000 as 131072. Some limits depend on the
    // rest of the row: a KNX Position may reach 65535 with Bit_Mode "No" but only 8191 with a bit
    // number, and 8191 * 8 + 7 is 65535. NPoint ends at 127 because registers have two bytes: 127
    // give 254 bytes, while 128 give 256, too many for a one-byte count.
    const struct {
        const char* Where;
        int Product;
        const char* File;
        QString Too_Large;  // refused
        QString Largest;  // compiles
        QStringList Named;  // in the message besides the file
    } cases[] = {
        {"CANopen Index",
         PT_BACnet_CANopen,
         "SDO_Server_CANopen.xml",
         canopen.arg("0x12345", "0"),
         canopen.arg("0xFFFF", "-1"),
         {"SDO_Read", "row 1", "Index", "74565", "0 to 65535"}},
        {"CANopen byte address",
         PT_BACnet_CANopen,
         "SDO_Server_CANopen.xml",
         canopen.arg("1", "65536"),
         canopen.arg("1", "65535"),
         {"SDO_Read", "row 1", "Address_B1", "65536"}},
        {"CAN Dimension",
         PT_BACnet_CAN,
         "CAN_Rec_Frames.xml",
         can.arg("300"),
         can.arg("255"),
         {"Receive_Frames", "row 1", "Dimension", "300", "0 to 255"}},
        {"KNX Position",
         PT_BACnet_KNX,
         "KNX_SetAccess.xml",
         knx.arg("70000", "No"),
         knx.arg("65535", "No"),
         {"KNX_in_Write", "row 1", "Position", "70000"}},
        {"KNX bit-mode Position",
         PT_BACnet_KNX,
         "KNX_SetAccess.xml",
         knx.arg("8192", "0"),
         knx.arg("8191", "7"),
         {"KNX_in_Write", "row 1", "Position", "8192", "0 to 8191"}},
        {"EtherNet/IP Length",
         PT_BACnet_EtherNetIP,
         "EtherNetIP_BACnet_SetAccess.xml",
         objects.arg("62", "300", "0"),
         objects.arg("65535", "255", "255"),
         {"BACnet_in_Read", "row 1", "Length", "300", "0 to 255"}},
        {"Eng_Unit",
         PT_BACnet_PROFINET,
         "PROFINET_BACnet_SetAccess.xml",
         objects.arg("65536", "4", "0"),
         objects.arg("65535", "4", "0"),
         {"BACnet_in_Read", "row 1", "Eng_Unit", "65536"}},
        {"J1939 PGN",
         PT_BACnet_J1939,
         "J1939_Rec_Frames.xml",
         j1939.arg("0x20000", "0"),
         j1939.arg("0x1FFFF", "255"),
         {"row 1", "PGN", "131072", "0 to 131071"}},
        {"J1939 source address",
         PT_BACnet_J1939,
         "J1939_Rec_Frames.xml",
         j1939.arg("1", "256"),
         j1939.arg("1", "0"),
         {"row 1", "SA", "256"}},
        {"DMX default value",
         PT_BACnet_DMX,
         "DMX_Default_Values.xml",
         dmx.arg("256"),
         dmx.arg("255"),
         {"row 1", "Default_Value", "256"}},
        {"Modbus Address",
         PT_BACnet_Modbus_Master,
         "ModbusM_SetAccess.xml",
         requests.arg("70000", "1"),
         requests.arg("65535", "1"),
         {"Modbus_Read", "row 1", "Address", "70000"}},
        {"Modbus NPoint past the answer's byte count",
         PT_BACnet_Modbus_Master,
         "ModbusM_SetAccess.xml",
         requests.arg("0", "128"),
         requests.arg("0", "127"),
         {"Modbus_Read", "row 1", "NPoint", "128"}},
        {"SNMP manager Position",
         PT_BACnet_SNMP_Manager,
         "SNMP_Manager.xml",
         manager.arg("65536"),
         manager.arg("65535"),
         {"row 1", "Position", "65536"}},
    };
    // The trace adds the case's name to any failure, since all cases share the same expectations.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Where);
        // Both runs build their own project, so the accepted run cannot profit from files or banks
        // that the refused one left behind.
        for (const bool too_large : {true, false}) {
            Test_Project p(c.Product);
            // A bank with known content has to exist before the compile; without it nothing would
            // show whether a refused compile touched the bank or an accepted one replaced it.
            p.Write("bin/bank1.bin", "old");
            p.Write(c.File, (too_large ? c.Too_Large : c.Largest).toUtf8());
            // The CAN product gets its byte map as a second file. B1 is 0 beside the refused
            // Dimension of 300 and -1 beside the accepted 255.
            if (c.Product == PT_BACnet_CAN)
                p.Write("CAN_Rec_Info.xml", can_map.arg(too_large ? "0" : "-1").toUtf8());
            const QString error = Compile_And_Save(p.Value);
            if (!too_large) {
                // An empty message means success. The bank is compared with the old text as well,
                // because a compile that did nothing would also report no error.
                EXPECT_EQ(error, "");
                EXPECT_NE(p.Bank("bank1.bin"), "old");
                continue;
            }
            EXPECT_TRUE(error.contains(p.Folder.Path(c.File))) << error.toStdString();
            // Each part is looked for separately, so the wording around the names and numbers can
            // change without breaking the test.
            for (const QString& part : c.Named)
                EXPECT_TRUE(error.contains(part)) << part.toStdString() << " in " << error.toStdString();
            EXPECT_EQ(p.Bank("bank1.bin"), "old");
        }
    }
}

// The row has Dimension 2, so both B1 and B2 matter. B1 is a valid 0 and B2 is one past 65535, and
// the message must name B2 rather than the first column. The range begins at -1, not 0.
TEST(Field_Limits, ACANBytePositionPastSixteenBitsIsRefused)
{
    Test_Project p(PT_BACnet_CAN);
    p.Write("CAN_Rec_Frames.xml", R"x(<PROFINET_to_Receive_CAN><Receive_Frames><row Cob_Id="1" Type="2.0A (11 bits)" )x"
                                  R"(Dimension="2" TimeOut="0"/></Receive_Frames></PROFINET_to_Receive_CAN>)");
    p.Write("CAN_Rec_Info.xml", R"(<Receive_Frames_Info><row B1="0" B2="65536"/></Receive_Frames_Info>)");
    const QString error = Compile_And_Save(p.Value);
    for (const char* part : {"CAN_Rec_Info.xml", "row 1", "B2", "65536", "-1 to 65535"})
        EXPECT_TRUE(error.contains(part)) << part << " in " << error.toStdString();
    // No bank was written beforehand, so a refused compile must not create one either.
    EXPECT_FALSE(p.Has_Bank("bank1.bin"));
}
