/*
 * Saves and loads device lists as XML: a panel's values and a template make a device, devices
 * become entries in a file, and loading joins those entries to their templates again. The expected
 * bytes come from a hand-written fixture, so the writer and the reader are each held against it
 * and not just against each other. Missing templates, names with a path, damaged XML and a failing
 * save are covered too. Each test works in a Temp_Folder of its own.
 */
#include "devices/Device_Configuration.h"
#include "devices/Device_List.h"

#include "support/Done.h"
#include "support/Failing_Save_File.h"
#include "support/Fixture_File.h"
#include "support/Temp_Folder.h"
#include "support/Xml_Lint.h"

#include "shell/Product_Types.h"

#include <gtest/gtest.h>

namespace {

const QString Fixture_Templates = QStringLiteral(ARVENTO_FIXTURE_DIR "/TEMPLATE");

// Sets just the product type, the folder and the path of the list file. The folder is taken from
// the path itself, so the two cannot disagree.
Project List_At(const QString& path, int product_type = PT_BACnetIP_Slave_MBus_Master)
{
    Project p;
    p.Product_Type = product_type;
    p.Project_Dir = QFileInfo(path).absolutePath();
    p.Set_File(Project_File::M_Bus_Custom_BR, path);
    return p;
}

// These values must agree with One_Device.xml, which the first test compares byte for byte; a
// change here needs the same change there.
Device_Panel Meter_A_Panel()
{
    Device_Panel p;
    p.Template = "Meter_A.xml";
    p.Description = "Heat meter floor 1";
    p.ID_Type = 1;
    p.ID_MBus = "12345678";
    p.Node_State = true;
    p.MSB = "5";
    p.SST = "12";
    p.Third_Field = "3";
    return p;
}

}  // namespace

TEST(Device_List, OneDeviceIsWrittenAsTheHandWrittenFile)
{
    Temp_Folder tmp;
    const TDevice_BR d = Add_Device(Meter_A_Panel(), Fixture_Templates);
    // Meter_A.xml describes four variables, two of them with FrameNumber 0; the device gets two.
    ASSERT_EQ(d.Vars_List.size(), 2);
    QString error;
    ASSERT_TRUE(Done(Save_Configuration(tmp.Path("M_Bus_Custom_BR.xml"), 1, {d})));
    EXPECT_EQ(tmp.Read("M_Bus_Custom_BR.xml"), Fixture_File("One_Device.xml"));
    EXPECT_TRUE(Xmllint_Accepts(tmp.Path("M_Bus_Custom_BR.xml")));

    // The fixture is read here, not the file just saved, so a mistake made alike by writer and
    // reader cannot cancel out.
    const Device_List_Read read = Read_Device_List(QStringLiteral(ARVENTO_FIXTURE_DIR "/One_Device.xml"));
    ASSERT_EQ(read.Result, Device_List_Read::Loaded);
    EXPECT_EQ(read.List.Type_Converter, "1");
    ASSERT_EQ(read.List.Devices.size(), 1);
    EXPECT_EQ(read.List.Devices[0], To_Entry(d));
}

TEST(Device_List, AnEmptyListKeepsTheModelAndAMissingFileIsNoDevice)
{
    Temp_Folder tmp;
    Device_List list;
    list.Type_Converter = "4";
    QString error;
    ASSERT_TRUE(Done(Write_Device_List(tmp.Path("L.xml"), list)));
    EXPECT_TRUE(tmp.Read("L.xml").startsWith("<Configuration_MBus_BACnet>\n  <Type_Converter>\n    <Index>4</Index>\n"
                                             "  </Type_Converter>\n  <List_Devices/>\n</Configuration_MBus_BACnet>"));
    EXPECT_EQ(Read_Device_List(tmp.Path("L.xml")).List, list);

    // A missing list counts as Ok with no devices. A caller that must tell it from an empty list
    // has to look at Result.
    const Device_List_Read missing = Read_Device_List(tmp.Path("None.xml"));
    EXPECT_TRUE(missing.Ok());
    EXPECT_EQ(missing.Result, Device_List_Read::Missing);
    EXPECT_TRUE(missing.List.Devices.isEmpty());

    // The elements are never closed, so the XML is damaged. Unlike a missing file this is an
    // error, and Load_Configuration then hands out no devices at all.
    tmp.Write("Bad.xml", "<Configuration_MBus_BACnet><List_Devices>");
    const Device_List_Read bad = Read_Device_List(tmp.Path("Bad.xml"));
    EXPECT_FALSE(bad.Ok());
    EXPECT_TRUE(bad.Error.contains("Bad.xml"));
    const Device_Configuration c = Load_Configuration(List_At(tmp.Path("Bad.xml")), Fixture_Templates);
    EXPECT_FALSE(c.Ok());
    EXPECT_TRUE(c.Devices.isEmpty());
}

TEST(Device_List, ATemplateNamedByPathIsRefusedNamingFileDeviceAndElement)
{
    Device_List list;
    list.Devices.resize(3);
    list.Devices[0].Template = "Meter_A.xml";
    list.Devices[1].Template = "../x.xml";
    list.Devices[2].Template = "/etc/x.xml";
    // Entries 1 and 2 are both bad, but only the first is reported. The message counts devices
    // from one, so index 1 becomes "device 2", and it shows the file name without its folder.
    const std::optional<QString> e = Template_Name_Error(list, "/p/M_Bus_Custom_BR.xml");
    ASSERT_TRUE(e);
    EXPECT_EQ(*e, "M_Bus_Custom_BR.xml: device 2, element Template: \"../x.xml\" is no plain file name in the "
                  "template folder");
    // Removes both bad entries, leaving only the plain name Meter_A.xml.
    list.Devices.remove(1, 2);
    EXPECT_FALSE(Template_Name_Error(list, "M_Bus_Custom_BR.xml"));
}

TEST(Device_List, ADeviceWithoutItsTemplateIsKeptWarnedAboutAndWrittenBackUnchanged)
{
    Temp_Folder tmp;
    // Spelled with the writer's own indentation and element order, because the saved file must
    // contain exactly these bytes. Its one Var has to survive although no template is there to
    // explain it.
    const QByteArray gone = "    <Device>\n      <Template>Gone.xml</Template>\n      <Description>Old</Description>\n"
                            "      <ID_Type>0</ID_Type>\n      <ID_MBus>7</ID_MBus>\n      <Node_State>1</Node_State>\n"
                            "      <Identification_Number>1</Identification_Number>\n      <MSB>1</MSB>\n"
                            "      <SST>2</SST>\n      <Third_Field>3</Third_Field>\n"
                            "      <Num_Variables>1</Num_Variables>\n      <List_Vars>\n        <Var>\n"
                            "          <Enable>1</Enable>\n        </Var>\n      </List_Vars>\n    </Device>\n";
    // This path leads to a template that does exist in the fixtures, so the device is left without
    // one because of how the name is written, not because the file is absent.
    const QByteArray path_like = "    <Device>\n      <Template>../TEMPLATE/Meter_A.xml</Template>\n"
                                 "      <Node_State>1</Node_State>\n    </Device>\n";
    const QString path =
        tmp.Write("M_Bus_Custom_BR.xml", "<Configuration_MBus_BACnet>\n  <List_Devices>\n" + gone + path_like +
                                             "    <Device>\n      <Template>meter_a.XML</Template>\n"
                                             "      <Node_State>1</Node_State>\n    </Device>\n"
                                             "  </List_Devices>\n</Configuration_MBus_BACnet>\n");
    const Device_Configuration c = Load_Configuration(List_At(path), Fixture_Templates);
    ASSERT_TRUE(c.Ok());
    // The file has no Type_Converter element, which loads as 0.
    EXPECT_EQ(c.Converter, 0);
    ASSERT_EQ(c.Devices.size(), 3);
    EXPECT_FALSE(c.Devices[0].Template_Found);
    EXPECT_TRUE(c.Devices[0].Vars_List.isEmpty());
    EXPECT_FALSE(c.Devices[1].Template_Found);
    EXPECT_TRUE(c.Devices[2].Template_Found);  // found without regard to case
    EXPECT_EQ(c.Devices[2].Vars_List.size(), 2);
    // Devices 1 and 2 give one warning each; the match that differs only in letter case gives
    // none.
    ASSERT_EQ(c.Warnings.size(), 2);
    EXPECT_TRUE(c.Warnings[0].contains("Device 1") && c.Warnings[0].contains("Gone.xml"));
    EXPECT_TRUE(c.Warnings[1].contains("Device 2") && c.Warnings[1].contains("no plain file name"));
    // Only the device with its template counts: node state and the one
    // analog value of its frames.
    EXPECT_EQ(Used_Bytes(c.Devices), 8);

    QString error;
    // Saved over the file it was loaded from, so whatever loading had dropped would now be lost
    // for good.
    ASSERT_TRUE(Done(Save_Configuration(path, c.Converter, c.Devices)));
    const QByteArray saved = tmp.Read("M_Bus_Custom_BR.xml");
    EXPECT_TRUE(saved.contains(gone)) << saved.toStdString();
    const Device_List_Read again = Read_Device_List(path);
    EXPECT_EQ(again.List.Devices[1].Template, "../TEMPLATE/Meter_A.xml");
    EXPECT_EQ(again.List.Devices[1].Node_State, "1");
    // The third entry had no Num_Variables; the count written comes from the two variables its
    // template supplied.
    EXPECT_EQ(again.List.Devices[2].Num_Variables, "2");
}

TEST(Device_List, AFailedSaveLeavesTheOldList)
{
    Temp_Folder tmp;
    const QString path = tmp.Write("M_Bus_Custom_BR.xml", "old");
    Device_List list;
    list.Devices.append(Device_Entry());
    // The failing file is handed in as the save target, so the error path runs without a full or
    // locked disk. The old content must still be there afterwards, and the message must name the
    // file.
    const Outcome written = Write_Device_List(std::make_unique<Failing_Save_File>(path, 20), list);
    EXPECT_FALSE(written.Ok());
    EXPECT_TRUE(written.Text.contains("M_Bus_Custom_BR.xml"));
    EXPECT_EQ(tmp.Read("M_Bus_Custom_BR.xml"), "old");
}
