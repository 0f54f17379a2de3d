/*
 * Checks the broadcast distribution table, from BACnet_BDT.xml through Read_BDT into a fixed
 * table, and from there through Write_BDT into its section of the bank image. The table has room
 * for ten entries, and a file that asks for more, or for a port that does not fit, yields a status
 * instead.
 */
#include "compiler/Compile_Fixtures.h"

#include "compiler/bacnet/Bank_BDT.h"
#include "shell/Product_Types.h"

#include <gtest/gtest.h>

TEST(BDT, EntriesFromTheFile)
{
    Test_Project p(PT_BACnet_Modbus_Master);
    p.Add({"bdt/BACnet_BDT.xml"});
    BDT_Table t;
    ASSERT_FALSE(Read_BDT(p.Value, t));
    Bank_Image image("Test", BDT_Section_Size);
    Write_BDT(t, image);
    EXPECT_EQ(Byte_Diff(image.Bytes(), Hex_Image("bdt/bdt_section.hex", BDT_Section_Size)), "");
}

TEST(BDT, APortPastSixteenBitsIsRefused)
{
    Test_Project p(PT_BACnet_Modbus_Master);
    // Row 1 holds the largest port and must pass. Row 2 is not enabled, yet its port is checked
    // all the same.
    p.Write("BACnet_BDT.xml", R"(<BACnet_BDT><row Enable="Y" IP_Address="10.0.0.1" Port="65535"/>)"
                              R"(<row Enable="N" IP_Address="10.0.0.2" Port="70000"/></BACnet_BDT>)");
    BDT_Table t;
    const Compile_Status s = Read_BDT(p.Value, t);
    ASSERT_TRUE(s);
    for (const char* part : {"BACnet_BDT.xml", "row 2", "Port", "70000", "0 to 65535"})
        EXPECT_TRUE(s->Message.contains(part)) << part << " in " << s->Message.toStdString();
}

TEST(BDT, MissingFileAndTooManyRows)
{
    Test_Project p(PT_BACnet_Modbus_Master);
    BDT_Table t;
    // A leftover entry in the caller's table must be cleared, even when there is no file to read.
    t[0].Enable = 1;
    ASSERT_FALSE(Read_BDT(p.Value, t));
    EXPECT_EQ(t[0].Enable, 0);

    for (const int rows : {10, 11}) {
        QByteArray xml = "<BACnet_BDT>";
        for (int i = 0; i < rows; ++i)
            xml += "<row Enable=\"Y\" IP_Address=\"10.0.0.1\" SubNet_Mask=\"255.255.255.255\" Port=\"47808\"/>";
        p.Write("BACnet_BDT.xml", xml + "</BACnet_BDT>");
        const Compile_Status s = Read_BDT(p.Value, t);
        EXPECT_EQ(bool(s), rows > 10);
        if (s)
            EXPECT_TRUE(s->Message.contains("broadcast distribution table") && s->Message.contains("10"));
        else
            EXPECT_EQ(t[9].IP, 0x0A000001u);
    }
}
