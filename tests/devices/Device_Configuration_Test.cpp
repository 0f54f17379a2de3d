/*
 * Checks the rules a device list must meet and the way devices are made from the panel's entries
 * and a template file. One group of tests covers the limits: heating controllers and devices per
 * model, and for PROFINET the bytes used against a budget loaded from ParGen.xml, to which the
 * count is saved back. The other group follows a Device_Panel: Controllo_Dati checks its text
 * fields, Add_Device builds a device with its variables, and Modify_Device rebuilds that device
 * later. Files are written to a temporary folder, except for the fixture templates.
 */
#include "devices/Device_Configuration.h"

#include "support/Done.h"
#include "support/Temp_Folder.h"

#include "shell/Lang_Texts.h"
#include "shell/Product_Types.h"

#include <gtest/gtest.h>

namespace {

// The macro must expand to a string literal, since it is joined with "/TEMPLATE" at compile time.
const QString Fixture_Templates = QStringLiteral(ARVENTO_FIXTURE_DIR "/TEMPLATE");

// Makes a device without reading a template. Each variable has object type 2, which Used_Bytes
// counts as 4 bytes, so 359 variables give 1436.
TDevice_BR Device_Of_Type(int device_type, int four_byte_variables = 0)
{
    TDevice_BR d;
    d.Template_Found = true;
    d.Device_Type = device_type;
    TVar_Dev v;
    v.Object_Type = 2;
    d.Vars_List = QList<TVar_Dev>(four_byte_variables, v);
    return d;
}

// An accepted configuration gives an empty text, so a comparison with a message also fails when no
// error was raised.
QString Text(const Outcome& o) { return o.Ok() ? QString() : o.Text; }

// A ParGen.xml as Set Communication writes it, with keys on either side of
// the byte count.
const QByteArray ParGen_1002 = "<Par_Gen>\n  <PROFINET_NB_IN>20</PROFINET_NB_IN>\n"
                               "  <PROFINET_NB_OUT>900</PROFINET_NB_OUT>\n"
                               "  <PROFINET_AUTO_CALC_BYTE_USED>1</PROFINET_AUTO_CALC_BYTE_USED>\n"
                               "  <Meter_Baud>2400</Meter_Baud>\n</Par_Gen>\n<!--SW_VERSION = 1.003-->\n";

}  // namespace

TEST(Check_Configuration, TheModelsLimitsOfHeatingControllersAndDevices)
{
    // The messages are compared word for word below, so the default texts have to be loaded first.
    Load_Default_Texts();
    const int pt = PT_BACnetIP_Slave_MBus_Master;
    const Byte_Budget budget;
    // Type 1 and types above 5 are heating controllers.
    EXPECT_EQ(Text(Check_Configuration(pt, 0, {Device_Of_Type(1), Device_Of_Type(1)}, budget)),
              "Error!! Too many Heating Controllers");
    // Types 6 and 7 count and type 0 does not, which makes two controllers where model position 0
    // allows one.
    EXPECT_EQ(Text(Check_Configuration(pt, 0, {Device_Of_Type(6), Device_Of_Type(0), Device_Of_Type(7)}, budget)),
              "Error!! Too many Heating Controllers");
    // Type 5 is still an ordinary device, so only the type 1 device counts against the limit.
    EXPECT_TRUE(Check_Configuration(pt, 0, {Device_Of_Type(1), Device_Of_Type(5), Device_Of_Type(2)}, budget).Ok());
    EXPECT_TRUE(Check_Configuration(pt, 1, QList<TDevice_BR>(3, Device_Of_Type(1)), budget).Ok());
    // An unknown model position has the limits of the first.
    EXPECT_FALSE(Check_Configuration(pt, 9, {Device_Of_Type(1), Device_Of_Type(1)}, budget).Ok());

    // Ten devices are the limit at position 0 and a hundred at position 4; the limit itself is
    // accepted, one more is refused.
    EXPECT_TRUE(Check_Configuration(pt, 0, QList<TDevice_BR>(10, Device_Of_Type(0)), budget).Ok());
    EXPECT_EQ(Text(Check_Configuration(pt, 0, QList<TDevice_BR>(11, Device_Of_Type(0)), budget)),
              "Error!! Too many Devices");
    EXPECT_TRUE(Check_Configuration(pt, 4, QList<TDevice_BR>(100, Device_Of_Type(0)), budget).Ok());
    EXPECT_FALSE(Check_Configuration(pt, 4, QList<TDevice_BR>(101, Device_Of_Type(0)), budget).Ok());
}

TEST(Check_Configuration, TheByteCountOf1002MustStayBelowItsBudget)
{
    Load_Default_Texts();
    Temp_Folder tmp;
    const QString pargen = tmp.Write("ParGen.xml", ParGen_1002);
    const Byte_Budget budget = Load_Num_Byte_ParGen(pargen);
    ASSERT_TRUE(budget.Auto_Calc_Byte);
    // With automatic calculation on, the budget is the full 1439 and not the 900 in the file,
    // which is just the last count saved.
    ASSERT_EQ(budget.Num_Byte_Max, 1439);

    const QList<TDevice_BR> fits = {Device_Of_Type(0, 359)};
    ASSERT_EQ(Used_Bytes(fits), 1436);
    EXPECT_TRUE(Check_Configuration(PT_PROFINET_MBus_Master, 0, fits, budget).Ok());
    // 360 variables take 1440 bytes. As they come in steps of 4, 1436 is the largest such count
    // below 1439.
    const QList<TDevice_BR> too_many = {Device_Of_Type(0, 360)};
    EXPECT_EQ(Text(Check_Configuration(PT_PROFINET_MBus_Master, 0, too_many, budget)),
              "Error!! Too many Bytes used. The Number bytes must be between 0 and 1439");
    // Only 1002 counts bytes.
    EXPECT_TRUE(Check_Configuration(PT_ModbusTCP_Slave_MBus_Master, 0, too_many, budget).Ok());

    // A count equal to the budget is refused.
    Byte_Budget fixed;
    // The same 1436 bytes that passed above now meet a budget of 1436, which shows that the
    // comparison is strict.
    fixed.Num_Byte_Max = 1436;
    EXPECT_EQ(Text(Check_Configuration(PT_PROFINET_MBus_Master, 0, fits, fixed)),
              "Error!! Too many Bytes used. The Number bytes must be between 0 and 1436");

    QString error;
    ASSERT_TRUE(Done(Save_Num_Byte_ParGen(pargen, budget, Used_Bytes(fits))));
    QByteArray expected = ParGen_1002;
    // The tag is part of the search text, so only this number changes; spacing, the other keys and
    // the trailing comment must survive the save byte for byte.
    expected.replace("<PROFINET_NB_OUT>900<", "<PROFINET_NB_OUT>1436<");
    EXPECT_EQ(tmp.Read("ParGen.xml"), expected);
}

TEST(Num_Byte_ParGen, TheBudgetAndTheAutoCalculationFlagFromParGen)
{
    struct Case {
        const char* Keys;
        int Max;
        bool Auto;
    };
    // The number in the file is the budget only without automatic calculation. The flag is
    // compared as text, so "01" does not switch it on, and a missing or unreadable number gives
    // 1439.
    const Case cases[] = {
        {"<PROFINET_NB_OUT>500</PROFINET_NB_OUT>", 500, false},
        {"<PROFINET_NB_OUT>500</PROFINET_NB_OUT><PROFINET_AUTO_CALC_BYTE_USED>1</PROFINET_AUTO_CALC_BYTE_USED>", 1439,
         true},
        {"<PROFINET_NB_OUT>500</PROFINET_NB_OUT><PROFINET_AUTO_CALC_BYTE_USED>01</PROFINET_AUTO_CALC_BYTE_USED>", 500,
         false},
        {"<PROFINET_NB_OUT>many</PROFINET_NB_OUT>", 1439, false},
        {"", 1439, false},
    };
    Temp_Folder tmp;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Keys);
        // Each pass overwrites the same file, and Write returns the path that is loaded.
        const Byte_Budget b =
            Load_Num_Byte_ParGen(tmp.Write("ParGen.xml", QByteArray("<Par_Gen>") + c.Keys + "</Par_Gen>"));
        EXPECT_EQ(b.Num_Byte_Max, c.Max);
        EXPECT_EQ(b.Auto_Calc_Byte, c.Auto);
        EXPECT_TRUE(b.Error.isEmpty());
    }
    // A file that does not exist gives the same defaults as one without keys.
    const Byte_Budget none = Load_Num_Byte_ParGen(tmp.Path("None.xml"));
    EXPECT_EQ(none.Num_Byte_Max, 1439);
    EXPECT_FALSE(none.Auto_Calc_Byte);
}

TEST(Num_Byte_ParGen, TheCountIsAddedWhenMissingAndNothingIsWrittenWithoutAutoCalculation)
{
    Temp_Folder tmp;
    const QString pargen = tmp.Write(
        "ParGen.xml", "<Par_Gen>\n  <PROFINET_AUTO_CALC_BYTE_USED>1</PROFINET_AUTO_CALC_BYTE_USED>\n</Par_Gen>\n");
    QString error;
    ASSERT_TRUE(Done(Save_Num_Byte_ParGen(pargen, Load_Num_Byte_ParGen(pargen), 12)));
    // The missing element goes right before the closing tag, without indentation or a line break
    // of its own.
    EXPECT_EQ(tmp.Read("ParGen.xml"), "<Par_Gen>\n  <PROFINET_AUTO_CALC_BYTE_USED>1</PROFINET_AUTO_CALC_BYTE_USED>\n"
                                      "<PROFINET_NB_OUT>12</PROFINET_NB_OUT></Par_Gen>\n");

    const QByteArray off = "<Par_Gen><PROFINET_NB_OUT>900</PROFINET_NB_OUT></Par_Gen>";
    tmp.Write("ParGen.xml", off);
    // The flag is off in the loaded budget, so the save reports success but leaves 900 in place
    // instead of 12.
    ASSERT_TRUE(Done(Save_Num_Byte_ParGen(pargen, Load_Num_Byte_ParGen(pargen), 12)));
    EXPECT_EQ(tmp.Read("ParGen.xml"), off);

    Byte_Budget on;
    on.Auto_Calc_Byte = true;
    // With the flag on but no file, the save also succeeds and must not create one.
    ASSERT_TRUE(Done(Save_Num_Byte_ParGen(tmp.Path("None.xml"), on, 12)));
    EXPECT_FALSE(QFileInfo::exists(tmp.Path("None.xml")));
}

TEST(Device_Panel, TheChecksOfTheLeftPanelInTheirOrder)
{
    // Text is the number of the message for the first failed check, or 0 when all the fields pass.
    struct Case {
        const char* Template;
        int ID_Type;
        const char* ID;
        const char* MSB;
        const char* SST;
        const char* Third;
        int Text;
    };
    // The first two rows hold the upper ends of the ranges: 255 or 99999999 for the ID depending
    // on ID_Type, 99 for MSB and SST, 999 for the third field. Rows with several bad fields show
    // the order: a blank template is reported before a bad ID, and the ID before the fields after
    // it. An empty number is an error and does not count as 0.
    const Case cases[] = {
        {"Meter_A.xml", 0, "255", "99", "0", "999", 0},
        {"Meter_A.xml", 1, "99999999", "0", "99", "0", 0},
        {"  ", 0, "x", "x", "x", "x", 1215},
        {"Meter_A.xml", 0, "256", "x", "x", "x", 1216},
        {"Meter_A.xml", 0, "", "0", "0", "0", 1216},
        {"Meter_A.xml", 1, "100000000", "0", "0", "0", 1217},
        {"Meter_A.xml", 1, "-1", "0", "0", "0", 1217},
        {"Meter_A.xml", 0, "1", "", "0", "0", 1218},
        {"Meter_A.xml", 0, "1", "100", "0", "0", 1218},
        {"Meter_A.xml", 0, "1", "5", "100", "0", 1219},
        {"Meter_A.xml", 0, "1", "5", "5", "1000", 1220},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.Template << " " << c.ID << " " << c.MSB << " " << c.Third);
        Device_Panel p;
        p.Template = c.Template;
        p.ID_Type = c.ID_Type;
        p.ID_MBus = c.ID;
        p.MSB = c.MSB;
        p.SST = c.SST;
        p.Third_Field = c.Third;
        EXPECT_EQ(Controllo_Dati(p), c.Text);
    }
}

TEST(Device_Panel, VariablesComeFromTheTemplatesFrameRowsNamedByTheDevicesNumbers)
{
    Device_Panel p;
    p.Template = "Meter_A.xml";
    p.ID_MBus = "5";
    p.MSB = "5";
    p.SST = "12";
    p.Third_Field = "3";
    const TDevice_BR d = Add_Device(p, Fixture_Templates);
    ASSERT_TRUE(d.Template_Found);
    // Stops the test before the list is indexed below.
    ASSERT_EQ(d.Vars_List.size(), 2);
    const TVar_Dev& energy = d.Vars_List[0];
    EXPECT_TRUE(energy.Enable);
    EXPECT_EQ(energy.Frame_Num, 1);
    EXPECT_EQ(energy.Position, 19);
    EXPECT_EQ(energy.Object_Type, 2);
    EXPECT_EQ(energy.Post_Ope, 3);
    EXPECT_EQ(energy.Frame, "01 0A FF ");
    EXPECT_EQ(energy.Units, 19);
    // MSB and SST are padded to two digits and the third field to three, so the entries 5, 12 and
    // 3 appear as 05, 12 and 003.
    EXPECT_EQ(energy.ObjectName, "Meter05' Floor12' Room003' Energy");
    EXPECT_EQ(energy.Description, "Energy & more");
    EXPECT_EQ(d.Vars_List[1].ObjectName, "05'_12'_003'");
    EXPECT_EQ(d.Vars_List[1].Frame, "");

    p.Template = "Gone.xml";
    // A missing template still yields a device: it keeps the file name, but is marked as not found
    // and has no variables.
    const TDevice_BR gone = Add_Device(p, Fixture_Templates);
    EXPECT_FALSE(gone.Template_Found);
    EXPECT_TRUE(gone.Vars_List.isEmpty());
    EXPECT_EQ(gone.Template_File, "Gone.xml");
}

TEST(Device_Panel, ModifyKeepsTheFormerVariablesEnableAndFollowsTheTemplatesNewLength)
{
    Temp_Folder tmp;
    const QByteArray var = "<Var><FrameNumber>1</FrameNumber><ObjectType>2</ObjectType><ON_Split1>V</ON_Split1></Var>";
    // Rewrites T.xml with the given number of identical variables, so the template can grow or
    // shrink under an existing device.
    const auto write = [&](int vars) {
        QByteArray t = "<Template><List_Variables>";
        for (int i = 0; i < vars; ++i)
            t += var;
        tmp.Write("T.xml", t + "</List_Variables><Device_Type><Type>6</Type></Device_Type></Template>");
    };
    write(2);
    Device_Panel p;
    p.Template = "T.xml";
    p.MSB = "1";
    TDevice_BR d = Add_Device(p, tmp.Path());
    ASSERT_EQ(d.Vars_List.size(), 2);
    // Switched off by hand, so that a rebuild which simply took the template's state would be
    // noticed.
    d.Vars_List[1].Enable = false;

    write(4);
    p.MSB = "2";
    Modify_Device(d, p, tmp.Path());
    ASSERT_EQ(d.Vars_List.size(), 4);
    EXPECT_EQ(d.Device_Type, 6);
    EXPECT_TRUE(Is_Heating_Controller(d));
    // Enable is carried over by position: the second variable stays off, and the two that the
    // longer template adds start switched on.
    EXPECT_EQ(QList<bool>({d.Vars_List[0].Enable, d.Vars_List[1].Enable, d.Vars_List[2].Enable, d.Vars_List[3].Enable}),
              QList<bool>({true, false, true, true}));
    // The name is made anew with the changed MSB: V, then 02, then 00 and 000 for the two fields
    // left empty.
    EXPECT_EQ(d.Vars_List[0].ObjectName, "V0200000");
    EXPECT_EQ(d.MSB, "2");

    // A shorter template cuts the list, and the variables past its end go together with their
    // Enable state.
    write(1);
    Modify_Device(d, p, tmp.Path());
    EXPECT_EQ(d.Vars_List.size(), 1);
}
