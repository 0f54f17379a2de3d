// The descriptions of the field-bus table files against the attribute lists
// of the stored files, written out by hand.

#include "formats/CAN_Frames.h"
#include "formats/CANopen.h"
#include "formats/DeviceNet.h"
#include "formats/J1939_NMEA.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace Formats;

namespace {

// One described section next to what the stored file is known to hold. File is only a label for
// failure messages, which is why it can say "SDO_Server read" for one of two sections in a file.
struct File_Case {
    const char* File;
    // A reference, so the table looks at the very constants the readers and writers use and not at
    // copies.
    const Section& Rows;
    const char* Element;  // nullptr: rows under the root
    const char* Attributes;  // in the stored order, blank-separated
    int Capacity;
};

// Brings a described list into the same blank-separated form as File_Case::Attributes. An
// attribute name cannot contain a blank in XML, so the joined text stands for exactly one list.
QString Joined(Names names)
{
    QStringList l;
    for (Name n : names)
        l << QString::fromLatin1(n);
    return l.join(' ');
}

}  // namespace

TEST(Field_Bus_Tables, Each_Section_Holds_The_Stored_Attributes_In_Their_Order)
{
    const File_Case cases[] = {
        {"CAN_Rec_Frames", CAN_Rec_Frames::Rows, "Receive_Frames", "Cob_Id Type Dimension TimeOut Mnemonic", 500},
        {"CAN_Send_Frames", CAN_Send_Frames::Rows, "Send_Frames", "Cob_Id Type Dimension Send_Type Timer_Send Mnemonic",
         500},
        {"CAN_Rec_Info", CAN_Info::Rows, nullptr, "B1 B2 B3 B4 B5 B6 B7 B8", 500},
        {"SDO_Server read", SDO_Server_CANopen::Read, "SDO_Read",
         "Index SubIndex NByte Address_B1 Address_B2 Address_B3 Address_B4 Mnemonic", 500},
        {"SDO_Server write", SDO_Server_CANopen::Write, "SDO_Write",
         "Index SubIndex NByte Address_B1 Address_B2 Address_B3 Address_B4 Mnemonic", 500},
        {"SDO_Client read", SDO_Client_CANopen::Read, "SDO_Read",
         "Device_ID Index SubIndex NByte Poll_Time Address_B1 Address_B2 Address_B3 Address_B4 Mnemonic", 256},
        {"SDO_Client write", SDO_Client_CANopen::Write, "SDO_Write",
         "Device_ID Index SubIndex NByte Poll_Time On_Change Address_B1 Address_B2 Address_B3 Address_B4 Mnemonic",
         256},
        {"PDO receive", PDO_CANopen::Receive, "Receive_PDO",
         "COB-ID Dimension Address_B1 Address_B2 Address_B3 Address_B4 Address_B5 Address_B6 Address_B7 Address_B8 "
         "TimeOut Mnemonic",
         30},
        {"PDO transmit", PDO_CANopen::Transmit, "Transmit_PDO",
         "COB-ID Dimension Address_B1 Address_B2 Address_B3 Address_B4 Address_B5 Address_B6 Address_B7 Address_B8 "
         "Send_Time On_Change Mnemonic",
         30},
        {"DNETM_Net", DNETM_Net::Rows, nullptr, "ID NB_IN NB_OUT Mnemonic", 64},
        {"DNETM_DefOff in", DNETM_DefOff::In_Rows, "ByteIN", "Offset Mnemonic", 6000},
        {"DNETM_DefOff out", DNETM_DefOff::Out_Rows, "ByteOUT", "Offset Mnemonic", 6000},
        {"J1939_Rec_Frames", J1939_Rec_Frames::Rows, nullptr,
         "DP PGN SA TP TP_Start TP_NByte Delete OnRequest OnReq_Time Mnemonic", 512},
        {"J1939_Send_Frames", J1939_Send_Frames::Rows, nullptr,
         "Priority DP PGN SA TP_NByte On_Request On_Data_Change On_Timer SendTimer Mnemonic", 512},
        {"NMEA_Rec_Frames", NMEA_Rec_Frames::Rows, nullptr, "PGN SA TP FP TP_Start TP_NByte Delete Mnemonic", 62},
        {"NMEA_Send_Frames", NMEA_Send_Frames::Rows, nullptr,
         "Priority PGN SA TP FP TP_NByte T_Type SendTimer Mnemonic", 62},
    };
    for (const File_Case& c : cases) {
        SCOPED_TRACE(c.File);
        // One text comparison covers names, number and order: a missing, additional or swapped
        // attribute each changes the joined string.
        EXPECT_EQ(Joined(c.Rows.Attributes).toStdString(), c.Attributes);
        // A section without an element has an empty name. The null pointer is turned into ""
        // first, because a std::string must not be compared with a null pointer.
        EXPECT_EQ(c.Rows.Element_Name().toStdString(), c.Element ? c.Element : "");
        EXPECT_EQ(c.Rows.Capacity, c.Capacity);
    }
    // The older transmission type of the J1939 transmit file is read, not written.
    EXPECT_TRUE(J1939_Send_Frames::Rows.Holds(QStringLiteral("T_Type")));
    // The member Holds answers whether a name may be read, while the free Holds searches just the
    // list given to it, here the attributes in written order. T_Type passes the first and fails
    // the second, so old files stay readable and new ones do not get the attribute.
    EXPECT_FALSE(Holds(J1939_Send_Frames::Rows.Attributes, QStringLiteral("T_Type")));
}

TEST(Field_Bus_Tables, Roots_Are_Those_Of_The_Stored_Files)
{
    // The NMEA transmit file carries the same root as the receive file, "Receive_NMEA_2000". The
    // root therefore cannot tell these two files apart, and changing it to match the file name
    // would break the match with stored files.
    const std::pair<Name, const char*> roots[] = {
        {CAN_Rec_Frames::Root, "PROFINET_to_Receive_CAN"},
        {CAN_Send_Frames::Root, "PROFINET_to_Send_CAN"},
        {CAN_Info::Rec_Root, "Receive_Frames_Info"},
        {CAN_Info::Send_Root, "Send_Frames_Info"},
        {CANopen::Root, "EtherNetIP_to_SDO_CANopen"},
        {DNETM_Net::Root, "DNET_Net"},
        {DNETM_DefOff::Root, "Define_Offset"},
        {J1939_Rec_Frames::Root, "Receive_J1939"},
        {J1939_Send_Frames::Root, "Transmit_J1939"},
        {NMEA_Rec_Frames::Root, "Receive_NMEA_2000"},
        {NMEA_Send_Frames::Root, "Receive_NMEA_2000"},
    };
    // EXPECT_STREQ compares the characters; EXPECT_EQ on two C strings would compare their
    // addresses.
    for (const auto& [described, stored] : roots)
        EXPECT_STREQ(described, stored);
}
