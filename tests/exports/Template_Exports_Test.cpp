/*
 * Runs the EDE and register map writers on small projects built in temporary folders and compares
 * the text they write with stored fixtures, hand-written lines and the counters of a compiled bank
 * image. Template_Export_Project puts a default device list, ParGen file and template in place,
 * and a test may overwrite or remove them before it calls a writer. Context() supplies the fixed
 * clock and the template folder, the writer fills the path from Out(), and Read() gives the result
 * back for the checks.
 */
#include "Export_Project.h"

#include "compiler/Bank_Files.h"
#include "compiler/Compile_Banks.h"
#include "compiler/Image_Writer.h"
#include "exports/BACnet_EDE.h"
#include "exports/Template_Exports.h"
#include "shell/Obj_Count.h"
#include "shell/Product_Types.h"
#include "support/Fixture_File.h"

#include <gtest/gtest.h>

namespace {

// A fixture that cannot be opened comes back as the text "missing" and its name instead of empty
// bytes, so the gap shows in whatever is built from it.
QByteArray Compile_Fixture(const QString& name)
{
    QFile f(QStringLiteral(ARVENTO_FIXTURE_DIR "/../../compiler/fixtures/templates/") + name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("missing " + name.toUtf8());
}

// The project of the worked case: one heat meter at primary address 5 with
// both flags, BACnet_DEV_IDE 7; its template in a template folder of its own.
struct Template_Export_Project : Export_Project {
    // Context() hands out this folder's path, so templates added after construction are found by
    // the writers too.
    Temp_Folder Templates;
    explicit Template_Export_Project(int product_type) : Export_Project(product_type)
    {
        Put(Project_File::M_Bus_Custom_BR, Compile_Fixture(QStringLiteral("One_Heat_Meter.xml")));
        Put(Project_File::ParGen, "<Par_Gen><BACnet_DEV_IDE>7</BACnet_DEV_IDE></Par_Gen>");
        Templates.Write(QStringLiteral("Heat_Meter.xml"), Compile_Fixture(QStringLiteral("TEMPLATE/Heat_Meter.xml")));
    }
    Export_Context Context() const
    {
        Export_Context c;
        c.Settings.Maker_Web_Domain = QStringLiteral("domain");
        // A fixed clock keeps the output repeatable, which a comparison line for line needs.
        c.Now = [] { return QDateTime(QDate(2025, 11, 3), QTime(9, 7, 5)); };
        c.Template_Dir = Templates.Path();
        return c;
    }
};

// A device of a list, as the device list dialog writes it.
QByteArray Device_Xml(const char* template_name, const char* id_type, const char* id, const char* enables)
{
    // One Var element per character of enables: "101" gives three variables with Enable 1, 0 and
    // 1. An empty string gives an empty List_Vars.
    QByteArray vars;
    for (const char* e = enables; *e; ++e)
        vars += QByteArray("<Var><Enable>") + *e + "</Enable></Var>";
    // In the exported lines an id_type of "0" comes out as a primary address and "1" as a
    // secondary one.
    return QByteArray("<Device><Template>") + template_name + "</Template><Description/><ID_Type>" + id_type +
           "</ID_Type><ID_MBus>" + id +
           "</ID_MBus><Node_State>1</Node_State><Identification_Number>0</Identification_Number><MSB>1</MSB>"
           "<SST>2</SST><Third_Field>3</Third_Field><Num_Variables>3</Num_Variables><List_Vars>" +
           vars + "</List_Vars></Device>";
}

// The version comment stands after the root element, so the list ends with a comment and not with
// the closing tag.
QByteArray Device_List(const QByteArray& devices)
{
    return "<Configuration_MBus_BACnet><Type_Converter><Index>0</Index></Type_Converter><List_Devices>" + devices +
           "</List_Devices></Configuration_MBus_BACnet>\n<!--SW_VERSION = 2.001-->\n";
}

}  // namespace

TEST(Template_Exports, WorkedCaseLineForLine)
{
    struct Case {
        int Product_Type;
        const char* Expected;
    } cases[] = {
        {PT_BACnetIP_Slave_MBus_Master, "templates/ede_1001_one_device.csv"},
        {PT_PROFINET_MBus_Master, "templates/map_1002_one_device.csv"},
        {PT_ModbusTCP_Slave_MBus_Master, "templates/map_1003_one_device.csv"},
    };
    for (const Case& c : cases) {
        const Template_Export_Project p(c.Product_Type);
        // The product type picks the writer: the BACnet/IP case goes through the EDE writer, the
        // other two through the register map writer.
        const Export_Result r = c.Product_Type == PT_BACnetIP_Slave_MBus_Master
                                    ? Write_EDE_File(p.Value, p.Out(), p.Context())
                                    : Write_Register_Map_CSV(p.Value, p.Out(), p.Context());
        ASSERT_TRUE(r.Ok()) << r.Error.toStdString();
        EXPECT_TRUE(r.Notice.isEmpty()) << r.Notice.toStdString();
        // Splitting at the line feed leaves a carriage return at the end of each piece, so a wrong
        // line ending fails the comparison as well.
        const QList<QByteArray> got = p.Read().split('\n');
        const QList<QByteArray> expected = Fixture_File(QString::fromLatin1(c.Expected)).split('\n');
        // The sizes must agree before the loop, which indexes expected by the length of got.
        ASSERT_EQ(got.size(), expected.size()) << c.Expected;
        for (qsizetype i = 0; i < got.size(); ++i)
            EXPECT_EQ(got[i], expected[i]) << c.Expected << " line " << i + 1;
    }
}

TEST(Template_Exports, TheEDEListsTheObjectsTheCompileWrote)
{
    // A second template with an object type the table does not carry, and a
    // device with a variable disabled: neither gives the device an object.
    Template_Export_Project p(PT_BACnetIP_Slave_MBus_Master);
    // Four variables with object types 13, 30, 2 and 23 go in, but the total checked below leaves
    // this device with only two objects.
    p.Templates.Write(QStringLiteral("Odd.xml"),
                      "<Template><List_Variables><Var><FrameNumber>0</FrameNumber><ObjectType>13</ObjectType></Var>"
                      "<Var><FrameNumber>1</FrameNumber><ObjectType>30</ObjectType></Var>"
                      "<Var><FrameNumber>1</FrameNumber><PositionInFrame>4</PositionInFrame><ObjectType>2</ObjectType>"
                      "</Var><Var><FrameNumber>2</FrameNumber><ObjectType>23</ObjectType></Var></List_Variables>"
                      "<List_Requests/></Template>");
    // This replaces the one-meter list from the constructor; the heat meter comes first, and the
    // rows checked below depend on that order.
    p.Put(Project_File::M_Bus_Custom_BR,
          Device_List(Device_Xml("Heat_Meter.xml", "1", "12345678", "111") + Device_Xml("Odd.xml", "0", "3", "101")));
    ASSERT_TRUE(Write_EDE_File(p.Value, p.Out(), p.Context()).Ok());
    // The first seven lines are the head, so lines[0] is the row of the converter's reset object.
    const QList<QByteArray> lines = p.Read().split('\n').mid(7);

    // The compile reads the same project and templates as the export, so its image can serve as
    // the reference for the rows.
    const Compile_Result compiled = Compile_Banks(p.Value, p.Templates.Path());
    ASSERT_FALSE(compiled.Error) << compiled.Error->Message.toStdString();
    const QByteArray& bank3 = compiled.Run.Images.Template_Bank3.Bytes();
    int served = 0;
    for (size_t i = 0; i < Counted_Object_Types.size(); ++i) {
        const int type = Counted_Object_Types[i];
        // The counters are 32-bit values from offset 132 on, in the order of Counted_Object_Types:
        // entry 0 at 132, entry 2 at 140.
        const int count = int(Get_U32(bank3, qsizetype(132 + 4 * i)));
        served += count;
        for (int n = 0; n < count; ++n) {
            // Type and instance are neighbouring fields of a row, so the reset object, type 5
            // instance 0, is found by ";5;0;". Exactly one match rules out both a missing and a
            // doubled object.
            const QByteArray tail = ";" + QByteArray::number(type) + ";" + QByteArray::number(n) + ";";
            EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [&](const QByteArray& l) { return l.contains(tail); }),
                      1)
                << "type " << type << " instance " << n;
        }
    }
    // The line count after this closes the other direction: 7 head lines and 7 objects make 14
    // line ends, so no row exists without an object in the image.
    EXPECT_EQ(served, 7);  // reset, the heat meter's node state and three values, the odd meter's node state and
        // accumulator
    EXPECT_EQ(p.Read().count("\r\n"), 7 + served);
    // The leading 7 is the BACnet_DEV_IDE from ParGen, and S-12345678 is the secondary address.
    EXPECT_TRUE(lines[1].startsWith("7_S-12345678_HM01'F02'R003'NS_0;")) << lines[1].toStdString();
    // Row 0 is the reset object and rows 1 to 4 belong to the heat meter, so row 5 opens the
    // second device.
    EXPECT_TRUE(lines[5].startsWith("7_P-3_")) << lines[5].toStdString();
}

TEST(Template_Exports, ASecondMeterFollowsInTheRegisterMap)
{
    Template_Export_Project p(PT_ModbusTCP_Slave_MBus_Master);
    p.Put(Project_File::M_Bus_Custom_BR, Device_List(Device_Xml("Heat_Meter.xml", "0", "3", "111") +
                                                     Device_Xml("Heat_Meter.xml", "1", "12345678", "111")));
    ASSERT_TRUE(Write_Register_Map_CSV(p.Value, p.Out(), p.Context()).Ok());
    const QList<QByteArray> lines = p.Read().split('\n');
    // One head line, two rows for each of the two meters, and the empty piece after the last line
    // feed.
    ASSERT_EQ(lines.size(), 1 + 4 + 1);
    // Each row takes two registers and the numbering runs on across devices: the first meter ends
    // at 3, the second starts at 4.
    EXPECT_EQ(lines[1], "0-1;Primary;3;Node State;Read Only;\r");
    // The umlaut is the single Latin-1 byte E4, not a UTF-8 pair.
    EXPECT_EQ(lines[2], "2-3;Primary;3;HM01'F02'R003'E, W\xe4rme;Read/Write*;\r");
    EXPECT_EQ(lines[3], "4-5;Secondary;12345678;Node State;Read Only;\r");
    EXPECT_EQ(lines[4], "6-7;Secondary;12345678;HM01'F02'R003'E, W\xe4rme;Read/Write*;\r");
}

TEST(Template_Exports, WithoutADeviceListOnlyTheHeadAndAMissingTemplateIsNamed)
{
    Template_Export_Project p(PT_PROFINET_MBus_Master);
    // Without the list file the export still succeeds and writes the head alone.
    QFile::remove(p.Value.File(Project_File::M_Bus_Custom_BR));
    ASSERT_TRUE(Write_Register_Map_CSV(p.Value, p.Out(), p.Context()).Ok());
    EXPECT_EQ(p.Read(), "Registers; ID Type; ID; Description;ReadWrite;\r\n");

    Template_Export_Project ede(PT_BACnetIP_Slave_MBus_Master);
    QFile::remove(ede.Value.File(Project_File::ParGen));
    ASSERT_TRUE(Write_EDE_File(ede.Value, ede.Out(), ede.Context()).Ok());  // fine with the template there
    ede.Put(Project_File::M_Bus_Custom_BR, Device_List(Device_Xml("Gone.xml", "0", "3", "1")));
    // A template that is not there does not fail the export: the device gives no row and the
    // notice names the file.
    const Export_Result r = Write_EDE_File(ede.Value, ede.Out(), ede.Context());
    ASSERT_TRUE(r.Ok()) << r.Error.toStdString();
    EXPECT_TRUE(r.Notice.contains(QStringLiteral("Gone.xml"))) << r.Notice.toStdString();
    const QList<QByteArray> lines = ede.Read().split('\n');
    // Seven head lines, the converter's reset row and the empty piece after the last line feed;
    // the device itself adds nothing.
    ASSERT_EQ(lines.size(), 7 + 1 + 1);
    // Without ParGen.xml the device instance is empty and the converter's is 0.
    EXPECT_EQ(lines[7], "_VRN_Reset_Converter_0;;Device_0_VRN_Reset_Converter;5;0;VRN_Reset_Converter;95;\r");
}

TEST(Template_Exports, ARefusedDeviceListWritesNothing)
{
    Template_Export_Project p(PT_ModbusTCP_Slave_MBus_Master);
    // The template name leads out of the template folder, which refuses the whole list.
    p.Put(Project_File::M_Bus_Custom_BR, Device_List(Device_Xml("../x.xml", "0", "3", "1")));
    const Export_Result r = Write_Register_Map_CSV(p.Value, p.Out(), p.Context());
    EXPECT_FALSE(r.Ok());
    EXPECT_TRUE(r.Error.contains(QStringLiteral("../x.xml"))) << r.Error.toStdString();
    // The project is fresh and nothing was exported before, so a file here could only come from
    // the refused run.
    EXPECT_FALSE(QFile::exists(p.Out()));
}
