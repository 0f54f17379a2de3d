/*
 * Compiles M-Bus device lists together with their template files and checks bank3.bin, which holds
 * the records, and bank4.bin, which holds the object texts. Device_List builds the list as XML and
 * Template_Project keeps it beside a template folder of its own, so a test can change a single
 * element with Replaced. Records gives the compiled structures without saving anything, while
 * Update compiles and saves, and returns the error text. A device refers to its template by file
 * name, and its Enable entries are matched in order with the template's frame variables.
 */
#include "compiler/Compile_Fixtures.h"

#include "compiler/templates/Template_Loader.h"
#include "shell/Product_Types.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

const QString Fixture_Templates = QStringLiteral(ARVENTO_FIXTURE_DIR "/templates/TEMPLATE");

// One device of a list, every element as the list file holds its text.
struct Device {
    QString Template = QStringLiteral("Heat_Meter.xml");
    QString ID_MBus = QStringLiteral("5");
    QString Node_State = QStringLiteral("1");
    QString Ident = QStringLiteral("1");
    // One entry for each frame variable of Heat_Meter.xml: energy, flow temperature and alarm.
    QStringList Enable = {"1", "1", "1"};
};

QByteArray Device_List(const QList<Device>& devices)
{
    // Num_Variables stays 3 even when a test gives more or fewer Enable entries; the tests'
    // results follow the Var elements.
    QString s = QStringLiteral("<Configuration_MBus_BACnet><Type_Converter><Index>0</Index></Type_Converter>"
                               "<List_Devices>");
    for (const Device& d : devices) {
        s += QStringLiteral("<Device><Template>%1</Template><Description/><ID_Type>0</ID_Type><ID_MBus>%2</ID_MBus>"
                            "<Node_State>%3</Node_State><Identification_Number>%4</Identification_Number>"
                            "<MSB>7</MSB><SST>12</SST><Third_Field>5</Third_Field><Num_Variables>3</Num_Variables>"
                            "<List_Vars>")
                 .arg(d.Template, d.ID_MBus, d.Node_State, d.Ident);
        for (const QString& e : d.Enable)
            s += QStringLiteral("<Var><Enable>%1</Enable></Var>").arg(e);
        s += QStringLiteral("</List_Vars></Device>");
    }
    s += QStringLiteral("</List_Devices></Configuration_MBus_BACnet>\n<!--SW_VERSION = 2.001-->\n");
    return s.toUtf8();
}

// A project of the product type with its device list and a template folder
// of its own holding the given templates (fixture name -> name there).
struct Template_Project : Test_Project {
    Temp_Folder Templates;
    // The default {{}} is a list of one device with the default values above, not an empty list.
    explicit Template_Project(int product_type, const QList<Device>& devices = {{}}) : Test_Project(product_type)
    {
        Write("M_Bus_Custom_BR.xml", Device_List(devices));
        Put_Template("Heat_Meter.xml");
    }
    void Put_Template(const QString& name, const QByteArray& text = {}) const
    {
        // Empty text stands for the Heat_Meter.xml fixture, so a test cannot write an empty
        // template this way.
        Templates.Write(name,
                        text.isEmpty() ? Fixture_File(QStringLiteral("templates/TEMPLATE/Heat_Meter.xml")) : text);
    }
    // Compiling alone writes no bank; only Update goes on to Save_Banks.
    Compile_Result Compile() const { return Compile_Banks(Value, Templates.Path()); }
    // Compiles and saves as Update Device does; the error text, empty on success.
    QString Update(std::vector<Compile_Warning>* warnings = nullptr) const
    {
        const Compile_Result r = Compile();
        if (r.Error)
            return r.Error->Message;
        // Warnings are handed over before saving, so the caller has them even if the save then
        // fails.
        if (warnings)
            *warnings = r.Run.Warnings;
        const Compile_Status s = Save_Banks(Value, r.Run);
        return s ? s->Message : QString();
    }
    Template_Compile Records(std::vector<Compile_Warning>* warnings = nullptr) const
    {
        Template_Compile c;
        std::vector<Compile_Warning> w;
        // A refusal is only reported as a test failure here; c is returned all the same, so
        // callers that index into its lists check the sizes first where they may differ.
        EXPECT_FALSE(Build_Template_Compile(Value, Templates.Path(), c, w));
        if (warnings)
            *warnings = w;
        return c;
    }
};

// A template with the text of one element replaced in its n-th occurrence
// (from 0).
QByteArray Replaced(QByteArray t, const char* element, int n, const QByteArray& text)
{
    // The opening tag must stand in the template as written here, without attributes, and at least
    // n + 1 times. The search starts one character behind the last hit: n = 2 takes three rounds
    // and stops at the third element.
    const QByteArray open = QByteArray("<") + element + ">";
    qsizetype at = -1;
    for (int i = 0; i <= n; ++i)
        at = t.indexOf(open, at + 1);
    const qsizetype start = at + open.size();
    // The text reaches up to the next "<", so this suits only elements that contain plain text.
    return t.replace(start, t.indexOf('<', start) - start, text);
}
QByteArray Heat_Meter_With(const char* element, int n, const QByteArray& text)
{
    return Replaced(Fixture_File(QStringLiteral("templates/TEMPLATE/Heat_Meter.xml")), element, n, text);
}

QByteArray Text_64(const QString& text)
{
    // One byte per character, so the a with two dots is the single byte E4. The resize pads a
    // short text with zeros and cuts a long one at 64.
    QByteArray b = text.toLatin1();
    b.resize(64, '\0');
    return b;
}

}  // namespace

TEST(Template_Compile, OneDeviceOfTheBACnetModel)
{
    Template_Project p(PT_BACnetIP_Slave_MBus_Master);
    p.Write("ParGen.xml", "<Par_Gen><BACnet_DEV_IDE>7</BACnet_DEV_IDE></Par_Gen>");
    ASSERT_EQ(p.Update(), QString());
    // The 2456 bytes are the block of 2048, 34 + 20 + 24 for the device, 2 * 33 for its requests,
    // 6 * 24 for the objects and 120 more.
    EXPECT_EQ(Byte_Diff(p.Bank("bank3.bin"), Hex_Image(QStringLiteral("templates/bank3_1001_one_device.hex"), 2456)),
              "");
    QByteArray names;
    // Each object has two texts of 64 bytes, name and description. The converter itself is the
    // first object, and its name contains the 7 from ParGen.xml; the device's node state,
    // identification number and three variables follow.
    const char* texts[][2] = {{"Device_7_VRN_Reset_Converter", "VRN_Reset_Converter"},
                              {"HM07'F12'R005'NS", "Node state"},
                              {"HM07'F12'R005'ID", "Ident"},
                              {"HM07'F12'R005'E", "W\u00e4rme"},
                              {"HM07'F12'R005'T", "Flow temp"},
                              {"HM07'F12'R005'A", "Alarm"}};
    for (const auto& t : texts)
        names += Text_64(QString::fromUtf8(t[0])) + Text_64(QString::fromUtf8(t[1]));
    EXPECT_EQ(p.Bank("bank4.bin"), names);
}

TEST(Template_Compile, ImagesOfEachModel)
{
    struct Case {
        int Product_Type;
        bool With_Device;
        qsizetype Bank3;
        // 2192 appears in two ways. A BACnet project without devices has 2048 + 24 + 120, for the
        // one object of the converter; the other models with a device have 2048 + 34 + 20 + 24 +
        // 66 and no objects. The 128 bytes of bank4 are the converter's two texts.
        qsizetype Bank4;  // -1: no bank4.bin
    } cases[] = {
        {PT_BACnetIP_Slave_MBus_Master, false, 2192, 128},
        {PT_PROFINET_MBus_Master, false, 2048, -1},
        {PT_ModbusTCP_Slave_MBus_Master, false, 2048, -1},
        {PT_PROFINET_MBus_Master, true, 2048 + 34 + 20 + 24 + 66, -1},
        {PT_ModbusTCP_Slave_MBus_Master, true, 2048 + 34 + 20 + 24 + 66, -1},
    };
    for (const Case& c : cases) {
        Test_Project p(c.Product_Type);
        if (c.With_Device)
            p.Write("M_Bus_Custom_BR.xml", Fixture_File(QStringLiteral("templates/One_Heat_Meter.xml")));
        const Compile_Result r = Compile_Banks(p.Value, Fixture_Templates);
        ASSERT_FALSE(r.Error) << c.Product_Type;
        ASSERT_FALSE(Save_Banks(p.Value, r.Run)) << c.Product_Type;
        const QByteArray bank3 = p.Bank("bank3.bin");
        EXPECT_EQ(bank3.size(), c.Bank3) << c.Product_Type;
        // A model without objects must not leave a bank4.bin at all, not even an empty one.
        EXPECT_EQ(p.Has_Bank("bank4.bin"), c.Bank4 >= 0) << c.Product_Type;
        if (c.Bank4 >= 0) {
            EXPECT_EQ(p.Bank("bank4.bin").size(), c.Bank4);
        }
        EXPECT_EQ(Get_U32(bank3, 248), 0x51000u) << c.Product_Type;
        // Offset 264 holds the number of devices compiled.
        EXPECT_EQ(Get_U32(bank3, 264), c.With_Device ? 1u : 0u) << c.Product_Type;
        if (c.With_Device) {  // the same addresses as the BACnet model's
            // 0x51090 is 144 bytes past 0x51000, as much as six 24-byte object records take. These
            // models keep that distance although their file has no such records.
            EXPECT_EQ(Get_U32(bank3, 252), 0x51090u) << c.Product_Type;
        }
    }
}

TEST(Template_Compile, DevicesSharingATemplateShareOneRequestSet)
{
    Device second;
    second.ID_MBus = QStringLiteral("6");
    Template_Project p(PT_BACnetIP_Slave_MBus_Master, {Device{}, second});
    const Template_Compile c = p.Records();
    ASSERT_EQ(c.Template_Nodes.size(), 2u);
    // Two devices, but one request set, because both name the same template. Both nodes therefore
    // have the same Add_Reqs and the index 0.
    ASSERT_EQ(c.Template_Req_Sets.size(), 1u);
    EXPECT_EQ(c.Template_Nodes[1].NoBank_ID_Req, 0);
    EXPECT_EQ(c.Template_Nodes[0].Add_Reqs, c.Template_Nodes[1].Add_Reqs);
    EXPECT_EQ(c.Template_Nodes[1].Num_Reqs, 2);
    // Each node's values follow the other's in the process image.
    EXPECT_EQ(c.Template_Nodes[1].Add_NS, 17u);
    EXPECT_EQ(c.Template_Nodes[1].List_Vars_MBus[0].Pos_Array, 25u);
    // The second node's energy is the third analog value.
    EXPECT_EQ(c.Template_Nodes[1].List_Vars_W_MBus[0].ObjInstance, 3u);
    ASSERT_EQ(p.Update(), QString());
    // The device records double, but the requests stay at 2 * 33. The 11 objects are the converter
    // and five for each device.
    EXPECT_EQ(p.Bank("bank3.bin").size(), 2048 + 2 * 34 + 4 * 10 + 2 * 24 + 2 * 33 + 11 * 24 + 120);
}

TEST(Template_Compile, WhichObjectsADeviceGets)
{
    // The second frame variable disabled: no object and no read variable, and
    // the third is still matched with the third Enable.
    {
        Device d;
        d.Enable = {"1", "0", "1"};
        const Template_Compile c = Template_Project(PT_BACnetIP_Slave_MBus_Master, {d}).Records();
        ASSERT_EQ(c.Template_Objects.size(), 5u);
        EXPECT_EQ(c.Template_Objects[4].Description, QStringLiteral("Alarm"));
        // The disabled flow temperature takes no room either: the alarm moves from 16 to the 12
        // right behind the energy.
        EXPECT_EQ(c.Template_Objects[4].Pos_Array, 12u);
        ASSERT_EQ(c.Template_Nodes[0].List_Vars_MBus.size(), 2u);
        EXPECT_EQ(c.Template_Nodes[0].List_Vars_MBus[1].ObjType, 3);
    }
    // A list with fewer Enable entries than the template has frame variables.
    {
        Device d;
        d.Enable = {"1"};
        const Template_Compile c = Template_Project(PT_BACnetIP_Slave_MBus_Master, {d}).Records();
        // The converter, node state, identification number and energy. A variable without an
        // Enable entry counts as disabled.
        EXPECT_EQ(c.Template_Objects.size(), 4u);
    }
    // Without the flags no node-state or identification object; positions start at 0.
    {
        Device d;
        d.Node_State = d.Ident = QStringLiteral("0");
        const Template_Compile c = Template_Project(PT_BACnetIP_Slave_MBus_Master, {d}).Records();
        ASSERT_EQ(c.Template_Objects.size(), 4u);
        // Object 0 is the converter, so 1 is the energy, which now begins the process image.
        EXPECT_EQ(c.Template_Objects[1].Pos_Array, 0u);
        EXPECT_EQ(c.Template_Nodes[0].Add_NS, 0u);
        EXPECT_EQ(c.Template_Nodes[0].Node_State, 0);
    }
    // A template whose first row is a frame variable has no node-state row;
    // a third row of frame 0 is one more identification-number object.
    {
        Template_Project p(PT_BACnetIP_Slave_MBus_Master);
        // Both rows of frame 0 read frame 1 now.
        p.Put_Template("Heat_Meter.xml", Replaced(Heat_Meter_With("FrameNumber", 0, "1"), "FrameNumber", 1, "1"));
        // All five rows are frame variables now, but only four have an Enable entry. With the
        // converter that makes five objects.
        Device d;
        d.Enable = {"1", "1", "1", "1"};
        p.Write("M_Bus_Custom_BR.xml", Device_List({d}));
        const Template_Compile c = p.Records();
        // The device still asks for node state and identification number, yet without rows of
        // frame 0 there is nothing to place, so both positions stay 0.
        EXPECT_EQ(c.Template_Nodes[0].Add_NS, 0u);
        EXPECT_EQ(c.Template_Nodes[0].Add_IN, 0u);
        EXPECT_EQ(c.Template_Objects.size(), 5u);
        EXPECT_EQ(c.Template_Objects[1].NoBank_Kind, Template_Object_Kind::Variable);
    }
    {
        Template_Project p(PT_BACnetIP_Slave_MBus_Master);
        p.Put_Template("Heat_Meter.xml", Heat_Meter_With("FrameNumber", 2, "0"));  // the energy row is frame 0 now
        // Rows of frame 0 use up no Enable entry, so two entries are enough for the flow
        // temperature and the alarm.
        Device d;
        d.Enable = {"1", "1"};
        p.Write("M_Bus_Custom_BR.xml", Device_List({d}));
        const Template_Compile c = p.Records();
        ASSERT_EQ(c.Template_Objects.size(), 6u);
        EXPECT_EQ(c.Template_Objects[2].NoBank_Kind, Template_Object_Kind::Ident_Number);
        EXPECT_EQ(c.Template_Objects[3].NoBank_Kind, Template_Object_Kind::Ident_Number);
        // The node has a single Add_IN, and a later identification row overwrites it: the first is
        // at 4, the second at 8.
        EXPECT_EQ(c.Template_Nodes[0].Add_IN, 8u);  // the last one's
        // The energy was the only variable with a write record. As an identification number it
        // gets none.
        EXPECT_TRUE(c.Template_Nodes[0].List_Vars_W_MBus.empty());
    }
}

TEST(Template_Compile, LongTextsKeepTheirFirst64Characters)
{
    Template_Project p(PT_BACnetIP_Slave_MBus_Master);
    // mid(1) leaves 56 of the 57 characters. With the 14 of "HM07'F12'R005'" in front, the name is
    // 70 characters long.
    const QByteArray long_piece(70 - 13, 'x');  // the name is 70 characters long
    p.Put_Template("Heat_Meter.xml", Heat_Meter_With("ON_Split4", 2, "'" + long_piece.mid(1)));
    ASSERT_EQ(p.Update(), QString());
    const QByteArray bank4 = p.Bank("bank4.bin");
    const QByteArray name = "HM07'F12'R005'" + long_piece.mid(1);
    ASSERT_EQ(name.size(), 70);
    // Occurrence 2 is the energy row, and its object is number 3 after the converter, node state
    // and identification number. Each object takes 128 bytes.
    EXPECT_EQ(bank4.mid(3 * 128, 64), name.left(64));  // no terminating 0
    // The description starts at its own 64 bytes, so the overlong name has not run into it.
    EXPECT_EQ(bank4.mid(3 * 128 + 64, 6), QByteArray("W\xe4rme\0", 6));
}

TEST(Template_Compile, ValuesTheDeviceCannotHoldRefuseTheCompile)
{
    struct Case {
        const char* Element;
        int Occurrence;
        QByteArray Text;
        const char* Named;  // in the message beside the template
    } cases[] = {
        {"LengthWriteFrame", 2, "11", "section List_Variables, row 3: element LengthWriteFrame"},
        {"LengthWriteFrame", 2, "-1", "section List_Variables, row 3: element LengthWriteFrame"},
        {"Type", 0, "65536", "section Device_Type, row 1: element Type"},
        {"FrameLength", 1, "27", "section List_Requests, row 2: element FrameLength"},
        {"FrameLength", 0, "-1", "section List_Requests, row 1: element FrameLength"},
        // A byte of the device's records never takes what it cannot hold as another value.
        {"PositionInFrame", 2, "275", "section List_Variables, row 3: element PositionInFrame"},
        {"Byte_Frame", 0, "256", "section List_Variables, row 3: element Byte_Frame"},
        {"PostOperation", 2, "-3", "section List_Variables, row 3: element PostOperation"},
        {"PositionInFrame", 0, "300", "section List_Variables, row 1: element PositionInFrame"},  // the node-state row
        {"NextStep", 1, "256", "section List_Requests, row 2: element NextStep"},
        {"ObjectType", 3, "256", "section List_Variables, row 4: element ObjectType"},
        {"ObjectType", 0, "300", "section List_Variables, row 1: element ObjectType"},  // the node-state row
        {"ON_Split1", 4, "\u0141odz", "section List_Variables, row 5: attribute ON_Split1"},
    };
    for (const Case& c : cases) {
        Template_Project p(PT_BACnetIP_Slave_MBus_Master);
        p.Put_Template("Heat_Meter.xml", Heat_Meter_With(c.Element, c.Occurrence, c.Text));
        const QString e = p.Update();
        EXPECT_TRUE(e.contains(QStringLiteral("Heat_Meter.xml"))) << e.toStdString();
        EXPECT_TRUE(e.contains(QString::fromLatin1(c.Named))) << e.toStdString();
        // One bad value keeps the whole bank from being written.
        EXPECT_FALSE(p.Has_Bank("bank3.bin")) << c.Element;
    }
}

TEST(Template_Compile, DeviceNumbersItsFieldsCannotHoldRefuseTheCompile)
{
    struct Case {
        QString Device::*Field;
        QString Text;
        const char* Named;
    } cases[] = {
        {&Device::ID_MBus, "-1", "section List_Devices, row 2: element ID_MBus"},
        {&Device::Node_State, "256", "section List_Devices, row 2: element Node_State"},
        {&Device::Ident, "-1", "section List_Devices, row 2: element Identification_Number"},
    };
    for (const Case& c : cases) {
        Device bad;
        bad.*c.Field = c.Text;
        // The first device is valid and the second is not: the message has to name row 2, and the
        // valid one must not lead to a bank.
        Template_Project p(PT_BACnetIP_Slave_MBus_Master, {Device{}, bad});
        const QString e = p.Update();
        EXPECT_TRUE(e.contains(QStringLiteral("M_Bus_Custom_BR.xml"))) << e.toStdString();
        EXPECT_TRUE(e.contains(QString::fromLatin1(c.Named))) << e.toStdString();
        EXPECT_FALSE(p.Has_Bank("bank3.bin")) << c.Named;
    }
}

TEST(Template_Compile, ATemplateNameOutsideTheTemplateFolderIsRefused)
{
    Device d;
    d.Template = QStringLiteral("../x.xml");
    Template_Project p(PT_BACnetIP_Slave_MBus_Master, {Device{}, d});
    // The file really exists where the name leads, so the refusal has to come from the name. A
    // file that is merely missing would only give a warning and leave the device out.
    p.Templates.Write("../x.xml", Fixture_File(QStringLiteral("templates/TEMPLATE/Heat_Meter.xml")));
    const QString e = p.Update();
    EXPECT_TRUE(e.contains(QStringLiteral("device 2, element Template"))) << e.toStdString();
    EXPECT_FALSE(p.Has_Bank("bank3.bin"));
}

TEST(Template_Compile, AMissingTemplateLeavesItsDeviceOutWithAWarning)
{
    Device missing;
    missing.Template = QStringLiteral("Gone.xml");
    Device other_case;
    other_case.Template = QStringLiteral("heat_meter.XML");  // found without regard to case
    // The missing template comes first, which shows that the compile goes on with the devices
    // after it.
    Template_Project p(PT_BACnetIP_Slave_MBus_Master, {missing, other_case});
    std::vector<Compile_Warning> warnings;
    ASSERT_EQ(p.Update(&warnings), QString());
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_TRUE(warnings[0].Message.contains(QStringLiteral("Gone.xml"))) << warnings[0].Message.toStdString();
    // The warning carries the device's row in the list, counted from 1.
    EXPECT_EQ(warnings[0].Rows, QList<int>{1});
    EXPECT_EQ(Get_U32(p.Bank("bank3.bin"), 264), 1u);
    const Template_Compile c = p.Records();
    EXPECT_EQ(c.Template_Req_Sets.size(), 1u);
    // The request set keeps the name as the device list spells it, not as the file is called on
    // disk.
    EXPECT_EQ(c.Template_Req_Sets[0].Nome_File_Xml, QStringLiteral("heat_meter.XML"));
}

// A template that is no file is named for what it is, a folder as a FIFO.
TEST(Template_Compile, ATemplateThatIsAFolderOrAFifoStopsTheCompileNamingIt)
{
    // Opening a FIFO to read normally waits for a writer, so a compile that did not look at the
    // kind of file first could hang here instead of failing.
    for (const char* kind : {"folder", "FIFO"}) {
        SCOPED_TRACE(kind);
        Device d;
        d.Template = QStringLiteral("Odd.xml");
        Template_Project p(PT_BACnetIP_Slave_MBus_Master, {d});
        const QString path = p.Templates.Path("Odd.xml");
        if (QByteArray(kind) == "folder")
            QDir().mkdir(path);
        else
            ::mkfifo(QFile::encodeName(path).constData(), 0600);
        const QString e = p.Update();
        EXPECT_TRUE(e.contains("Odd.xml") && e.contains(QStringLiteral("it is a ") + kind)) << e.toStdString();
        EXPECT_FALSE(p.Has_Bank("bank3.bin"));
    }
}

TEST(Template_Compile, MoreThanTheDevicesAreaIsRefused)
{
    // 33 devices of 1000 objects each: bank4 would need more than its 4 MiB.
    QByteArray vars;
    // Each variable reads frame 1, so it is a frame variable that needs an Enable entry. The
    // device below has 1000 of them and both flags off, so its objects come from these variables
    // alone.
    for (int i = 0; i < 1000; ++i)
        vars += "<Var><FrameNumber>1</FrameNumber><ObjectType>0</ObjectType></Var>";
    const QByteArray big = "<Template><List_Variables>" + vars + "</List_Variables><List_Requests/></Template>";
    Device d;
    d.Template = QStringLiteral("Big.xml");
    d.Node_State = d.Ident = QStringLiteral("0");
    d.Enable = QStringList(1000, QStringLiteral("1"));
    // 33 * 1000 objects of 128 bytes are 4,224,000 bytes, more than the 4,194,304 of 4 MiB. With
    // 32 devices it would be 4,096,000, which still fits.
    Template_Project p(PT_BACnetIP_Slave_MBus_Master, QList<Device>(33, d));
    p.Put_Template("Big.xml", big);
    const QString e = p.Update();
    EXPECT_TRUE(e.contains(QStringLiteral("bank4.bin"))) << e.toStdString();
    // bank3 is missing too, although bank4 is the one that is too large: the banks are refused
    // together.
    EXPECT_FALSE(p.Has_Bank("bank3.bin"));
    // Without bank4 the same list fits the PROFINET model.
    Template_Project profinet(PT_PROFINET_MBus_Master, QList<Device>(33, d));
    profinet.Put_Template("Big.xml", big);
    EXPECT_EQ(profinet.Update(), QString());
}
