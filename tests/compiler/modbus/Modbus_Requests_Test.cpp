/*
 * Checks how the rows of ModbusM_SetAccess.xml become the 32-byte records of a table with 1024
 * places. The rows go into a temporary project as XML, Read_Modbus_Requests turns them into
 * Modbus_Request values, and Write_Modbus_Requests lays those out as a section image in one of two
 * layouts. Some tests look at the values in between, others at the bytes in the end. A status that
 * converts to true is a refusal, so success is expected as false.
 */
#include "compiler/Compile_Fixtures.h"

#include "compiler/modbus/Bank_Modbus_Requests.h"
#include "shell/Product_Types.h"

#include <gtest/gtest.h>

namespace {

// 1024 cleared records: zero with Factor 1.0.
QByteArray Cleared_Table()
{
    // Bytes 20 to 23 of a record hold the factor as a little-endian float, 00 00 80 3F being 1.0.
    // An unused record is therefore not all zero, and a comparison with plain zeros would fail at
    // its byte 20.
    QByteArray t(Modbus_Request_Section_Size, '\0');
    for (int i = 0; i < Modbus_Request_Capacity; ++i)
        t.replace(i * 32 + 20, 4, QByteArray::fromHex("0000803F"));
    return t;
}

QByteArray With_Fixture(const QString& fixture, int records)
{
    // The fixture covers only the first records, 96 bytes for three of them. The rest stays
    // cleared, so the comparison also catches a write behind the last request.
    QByteArray t = Cleared_Table();
    t.replace(0, records * 32, Hex_Image(fixture, records * 32));
    return t;
}

QByteArray Section(const std::vector<Modbus_Request>& requests, Request_Layout layout)
{
    // The image has the size of the whole section, so records that do not fit show up in
    // Overflowed and not just as a byte difference.
    Bank_Image image("Test", Modbus_Request_Section_Size);
    Write_Modbus_Requests(requests, layout, image);
    EXPECT_FALSE(image.Overflowed());
    return image.Bytes();
}

std::vector<Modbus_Request> Read(const Test_Project& p, const QString& read, const QString& write = {})
{
    // Both fragments go into one arg call, which fills all places in a single pass, so a percent
    // sign inside a row is not taken for another place. A section left out stays in the file as an
    // empty element.
    p.Write("ModbusM_SetAccess.xml",
            QStringLiteral(
                "<BACnet_to_Modbus><Modbus_Read>%1</Modbus_Read><Modbus_Write>%2</Modbus_Write></BACnet_to_Modbus>")
                .arg(read, write)
                .toUtf8());
    std::vector<Modbus_Request> requests;
    EXPECT_FALSE(Read_Modbus_Requests(p.Value, requests));
    return requests;
}

// Gives the numeric attributes besides NPoint fixed values, so that a case varies only what it is
// about. Extra holds whole name="value" pairs and must not repeat a name that already stands here,
// because XML allows an attribute only once per element.
QString Row(const QString& type, int npoint, const QString& extra = {})
{
    return QStringLiteral("<row Slave_ID=\"1\" Type=\"%1\" Address=\"0\" NPoint=\"%2\" PollTime=\"0\" MaxError=\"0\" "
                          "Position=\"0\" Bit=\"0\" %3/>")
        .arg(type)
        .arg(npoint)
        .arg(extra);
}

}  // namespace

TEST(Modbus_Requests, RecordsOfBothTablesByteForByte)
{
    Test_Project p(PT_BACnet_Modbus_Master);
    p.Add({"requests/ModbusM_SetAccess.xml"});
    std::vector<Modbus_Request> requests;
    ASSERT_FALSE(Read_Modbus_Requests(p.Value, requests));
    EXPECT_EQ(requests.size(), 3u);
    // The same values are laid out twice, so a difference in only one of the two comparisons
    // points to the layout and not to the reader.
    EXPECT_EQ(Byte_Diff(Section(requests, Request_Layout::Bank1), With_Fixture("requests/bank1_requests.hex", 3)), "");
    EXPECT_EQ(Byte_Diff(Section(requests, Request_Layout::K64), With_Fixture("requests/bank2_K64_requests.hex", 3)),
              "");
}

TEST(Modbus_Requests, FunctionsAndByteCounts)
{
    struct Case {
        bool Write;
        const char* Type;
        int NPoint;
        const char* Extra;
        int Function;
        int Byte_Count;
    };
    // Register types count two bytes per point: 125 points give 250. Coil and input status count
    // one bit per point, rounded up to whole bytes: 9 or 10 points give 2 and 2000 give 250. A
    // write row has byte count 0. One written point takes function 5 or 6, while Force_F16 or
    // three registers lead to 15 or 16. Type names and the Y of Force_F16 count in either case.
    const Case cases[] = {
        {false, "HOLDING REGISTER", 10, "", 3, 20},
        {false, "Coil Status", 10, "", 1, 2},
        {false, "Input Status", 9, "", 2, 2},
        {false, "input register", 125, "", 4, 250},
        {false, "Coil Status", 2000, "", 1, 250},
        {false, "Register", 2, "", 0, 4},  // unknown: function 0, the record stays
        {true, "Holding Register", 1, "", 6, 0},
        {true, "Holding Register", 1, "Force_F16=\"y\"", 16, 0},
        {true, "Holding Register", 3, "", 16, 0},
        {true, "Coil Status", 1, "", 5, 0},
        {true, "Coil Status", 1, "Force_F16=\"Y\"", 15, 0},
        {true, "Input Status", 1, "", 0, 0},
    };
    for (const Case& c : cases) {
        Test_Project p(PT_BACnet_Modbus_Master);
        const QString row = Row(c.Type, c.NPoint, c.Extra);
        const std::vector<Modbus_Request> r = c.Write ? Read(p, {}, row) : Read(p, row);
        // This must end the test, since r[0] does not exist in an empty vector.
        ASSERT_EQ(r.size(), 1u) << c.Type;
        EXPECT_EQ(r[0].Function, c.Function) << c.Type << " " << c.NPoint;
        EXPECT_EQ(r[0].Byte_Count, c.Byte_Count) << c.Type << " " << c.NPoint;
    }
}

TEST(Modbus_Requests, ConversionFlagsAndFactor)
{
    struct Case {
        const char* Extra;
        float Factor;
        int Flags;
    };
    // In Flags, 2 stands for the conversion, 1 is added for little endian and 4 for signed: "Big"
    // with Signed gives 2 + 4 = 6. An operation without a known factor gives 0.0, but the
    // conversion flag stays. Without conversion the factor is 1.0, whatever Operation says, and
    // Signed still counts.
    const Case cases[] = {
        {R"(Float_Conv="N" Operation="x 100" Endian="Little")", 1.0f, 0},
        {R"(Float_Conv="Y" Operation="x 100" Endian="Big")", 6.0f, 2},
        {R"(Float_Conv="y" Operation=": 0.02" Endian="LITTLE")", 15.0f, 3},
        {R"(Float_Conv="Y" Endian="Big")", 0.0f, 2},  // no Operation counts as "NONE"
        {R"(Float_Conv="Y" Operation="x 3" Endian="Big" Signed="Y")", 0.0f, 6},
        {R"(Float_Conv="Y" Operation="x 10")", 5.0f, 0},  // no Endian: conversion off
        {R"(Signed="Y")", 1.0f, 4},
    };
    for (const Case& c : cases) {
        Test_Project p(PT_BACnet_Modbus_Master);
        const std::vector<Modbus_Request> r = Read(p, Row("Holding Register", 1, c.Extra));
        ASSERT_EQ(r.size(), 1u);
        // Exact comparison of floats works here because the expected factors are small whole
        // numbers, which a float holds without rounding.
        EXPECT_EQ(r[0].Factor, c.Factor) << c.Extra;
        EXPECT_EQ(r[0].Flags, c.Flags) << c.Extra;
    }
}

TEST(Modbus_Requests, WriteRowsFollowReadRowsAndTheRestIsCleared)
{
    Test_Project p(PT_BACnet_Modbus_Master);
    const std::vector<Modbus_Request> r = Read(p, Row("Holding Register", 1) + Row("Holding Register", 2),
                                               Row("Coil Status", 1, R"(OnChange="Y" Swap_W="Y")"));
    ASSERT_EQ(r.size(), 3u);
    // The two read rows take places 0 and 1, so the only write row is found at 2. A single coil is
    // written with function 5.
    EXPECT_EQ(r[2].Function, 5);
    // OnChange and Swap_W set one bit each, 8 + 1 = 9.
    EXPECT_EQ(r[2].Options, 9);
    const QByteArray s = Section(r, Request_Layout::Bank1);
    EXPECT_EQ(s.mid(3 * 32), Cleared_Table().mid(3 * 32));
}

TEST(Modbus_Requests, RequiredAttributesAndEmptyBitOfRegisters)
{
    Test_Project p(PT_BACnet_Modbus_Master);
    // A register row may leave Bit empty. The same row comes first in the first refusal case,
    // where it has to pass so that the error names row 2.
    const QString register_row =
        R"(<row Slave_ID="1" Type="Input Register" Address="0" NPoint="1" PollTime="0" MaxError="0" Position="0" Bit=""/>)";
    ASSERT_EQ(Read(p, register_row).size(), 1u);

    struct Case {
        QString Read;
        QString Write;
        const char* Section;
        int Row;
        const char* Attribute;
    };
    // Rows are counted from 1. The cases cover an empty value, a missing attribute and a value
    // that is no whole number; a coil row needs its Bit, unlike a register row.
    const Case cases[] = {
        {register_row +
             R"(<row Slave_ID="1" Type="Coil Status" Address="0" NPoint="1" PollTime="0" MaxError="0" Position="0" Bit=""/>)",
         {},
         "Modbus_Read",
         2,
         "Bit"},
        {{},
         R"(<row Slave_ID="" Type="Coil Status" Address="0" NPoint="1" PollTime="0" MaxError="0" Position="0" Bit="1"/>)",
         "Modbus_Write",
         1,
         "Slave_ID"},
        {R"(<row Slave_ID="1" Type="Coil Status" Address="0" NPoint="1" MaxError="0" Position="0" Bit="1"/>)",
         {},
         "Modbus_Read",
         1,
         "PollTime"},
        {R"(<row Slave_ID="1" Type="Coil Status" Address="0" NPoint="1" PollTime="0" MaxError="1.5" Position="0" Bit="1"/>)",
         {},
         "Modbus_Read",
         1,
         "MaxError"},
    };
    for (const Case& c : cases) {
        // Each case overwrites the file of the same project, so the reader has to take the new
        // content on every call.
        p.Write("ModbusM_SetAccess.xml",
                QStringLiteral(
                    "<BACnet_to_Modbus><Modbus_Read>%1</Modbus_Read><Modbus_Write>%2</Modbus_Write></BACnet_to_Modbus>")
                    .arg(c.Read, c.Write)
                    .toUtf8());
        std::vector<Modbus_Request> requests;
        const Compile_Status s = Read_Modbus_Requests(p.Value, requests);
        // The status is dereferenced below, which is only allowed when it holds an error.
        ASSERT_TRUE(s) << c.Attribute;
        EXPECT_EQ(s->Section, c.Section);
        EXPECT_EQ(s->Row, c.Row);
        EXPECT_EQ(s->Attribute, c.Attribute);
        EXPECT_EQ(s->File, State().File(Project_File::ModbusM_SetAccess));
    }
}

TEST(Modbus_Requests, MoreRequestsThanTheTableHoldsAreRefused)
{
    // The largest count that fits and the first that does not. The limit applies to both sections
    // together: 1024 rows are 600 read and 424 write rows, and neither section alone comes near
    // it.
    for (const int rows : {1024, 1025}) {
        Test_Project p(PT_BACnet_Modbus_Master);
        QString read, write;
        for (int i = 0; i < rows; ++i)
            (i < 600 ? read : write) += Row("Holding Register", 1);
        p.Write("ModbusM_SetAccess.xml",
                QStringLiteral(
                    "<BACnet_to_Modbus><Modbus_Read>%1</Modbus_Read><Modbus_Write>%2</Modbus_Write></BACnet_to_Modbus>")
                    .arg(read, write)
                    .toUtf8());
        std::vector<Modbus_Request> requests;
        const Compile_Status s = Read_Modbus_Requests(p.Value, requests);
        // With 1024 rows the reader succeeds, and the section is then full: 1024 * 32 = 0x8000
        // bytes.
        EXPECT_EQ(bool(s), rows > 1024);
        if (s)
            EXPECT_TRUE(s->Message.contains("1024")) << s->Message.toStdString();
        else
            EXPECT_EQ(Section(requests, Request_Layout::K64).size(), 0x8000);
    }
}
