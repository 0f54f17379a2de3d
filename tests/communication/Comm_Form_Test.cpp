#include "communication/Comm_Form.h"
#include "communication/ParGen_Keys.h"
#include "communication/Used_Bytes.h"
#include "shell/Lang_Texts.h"
#include "shell/Program_State.h"
#include "support/Scripted_Prompts.h"
#include "support/Temp_Folder.h"

#include <gtest/gtest.h>

namespace {

const QString Fixtures = QStringLiteral(ARVENTO_FIXTURE_DIR "/byte_count");

void Use_Device_List(const QString& list)
{
    State().Set_File(Project_File::M_Bus_Custom_BR, Fixtures + "/" + list);
    State().Template_Dir = Fixtures + "/TEMPLATE";
}

}  // namespace

TEST(Used_Bytes, CountsMappedStatesAndFourByteVariablesReadFromFrames)
{
    Reset_State(1002);
    Use_Device_List("M_Bus_Custom_BR.xml");
    EXPECT_EQ(Used_Bytes_Configuration(), 24);
}

TEST(Used_Bytes, UnreadableEntriesCountNothing)
{
    Reset_State(1002);
    // Missing, damaged and path-like template names, a device without a
    // template; node state "yes" is not mapped.
    Use_Device_List("M_Bus_Custom_BR_Odd.xml");
    EXPECT_EQ(Used_Bytes_Configuration(), 16 + 12);
    Use_Device_List("none.xml");
    EXPECT_EQ(Used_Bytes_Configuration(), 0);
    Use_Device_List("TEMPLATE/Damaged.xml");
    EXPECT_EQ(Used_Bytes_Configuration(), 0);
}

TEST(Comm_Form, AutoCalculationFillsTheOutputBytesOnShowAndOnTick)
{
    Reset_State(1002);
    Temp_Folder tmp;
    State().Set_File(Project_File::ParGen,
                     tmp.Write("ParGen.xml",
                               "<Par_Gen><PROFINET_NB_OUT>900</PROFINET_NB_OUT><PROFINET_AUTO_CALC_BYTE_USED>1</"
                               "PROFINET_AUTO_CALC_BYTE_USED></Par_Gen>"));
    Use_Device_List("M_Bus_Custom_BR.xml");
    Comm_Params v = Load_For_Show(1002);
    EXPECT_EQ(v.Text("E_B_OUT_PROFINET"), "24");

    Auto_Calc_Changed(v, false);
    v.Set_Text("E_B_OUT_PROFINET", "100");
    Use_Device_List("none.xml");
    Auto_Calc_Changed(v, true);
    EXPECT_EQ(v.Text("E_B_OUT_PROFINET"), "0");
    Auto_Calc_Changed(v, false);
    EXPECT_EQ(v.Text("E_B_OUT_PROFINET"), "0");
}

TEST(Comm_Form, DamagedFileIsToldAndReplacedOnlyOnOk)
{
    Reset_State(0);
    Load_Default_Texts();
    Scripted_Prompts prompts;
    Temp_Folder tmp;
    State().Set_File(Project_File::ParGen, tmp.Write("ParGen.xml", "<Par_Gen><BACnet_PORT>1"));
    const Comm_Params v = Load_For_Show(0);
    ASSERT_EQ(prompts.Errors.size(), 1);
    EXPECT_TRUE(prompts.Errors[0].contains(State().File(Project_File::ParGen)));
    EXPECT_EQ(v, Default_Params());
    EXPECT_EQ(tmp.Read("ParGen.xml"), "<Par_Gen><BACnet_PORT>1");
    EXPECT_TRUE(Save_Comm_Params(0, v));
    EXPECT_TRUE(tmp.Read("ParGen.xml").startsWith("<Par_Gen>\n"));
}

// As the table dialogs do: a file that was shown with defaults in place of
// its damaged content is replaced only after a Yes to text 21.
TEST(Comm_Form, DamagedFileShownWithDefaultsAsksBeforeOkReplacesIt)
{
    Reset_State(0);
    Load_Default_Texts();
    Scripted_Prompts prompts;
    Temp_Folder tmp;
    State().Set_File(Project_File::ParGen, tmp.Write("ParGen.xml", "<Par_Gen><BACnet_PORT>1"));
    bool whole = true;
    const Comm_Params v = Load_For_Show(0, &whole);
    EXPECT_FALSE(whole);
    prompts.Answers = {false};
    EXPECT_FALSE(Save_Comm_Params(0, v, whole));
    EXPECT_EQ(prompts.Questions, QStringList{Lang_Text(21)});
    EXPECT_EQ(tmp.Read("ParGen.xml"), "<Par_Gen><BACnet_PORT>1");
    prompts.Answers = {true};
    EXPECT_TRUE(Save_Comm_Params(0, v, whole));
    EXPECT_TRUE(tmp.Read("ParGen.xml").startsWith("<Par_Gen>\n"));

    // A sound file, or none, replaces without a question.
    prompts.Questions.clear();
    Load_For_Show(0, &whole);
    EXPECT_TRUE(whole);
    EXPECT_TRUE(Save_Comm_Params(0, v, whole));
    EXPECT_TRUE(prompts.Questions.isEmpty());
}

TEST(Comm_Form, FailedCheckOrSaveWritesNothing)
{
    Reset_State(0);
    Load_Default_Texts();
    Scripted_Prompts prompts;
    Temp_Folder tmp;
    State().Set_File(Project_File::ParGen, tmp.Write("ParGen.xml", "old"));
    Comm_Params v = Default_Params();
    v.Set_Text("E_PORT", "10001");
    EXPECT_FALSE(Save_Comm_Params(0, v));
    EXPECT_EQ(prompts.Errors, QStringList{Lang_Text(218)});
    EXPECT_EQ(tmp.Read("ParGen.xml"), "old");

    State().Set_File(Project_File::ParGen, tmp.Path("gone/ParGen.xml"));
    EXPECT_FALSE(Save_Comm_Params(0, Default_Params()));
    EXPECT_TRUE(prompts.Errors.last().contains(State().File(Project_File::ParGen)));
}

TEST(Comm_Form, ValuesAreSavedAsTheChecksReadThem)
{
    const struct {
        int Pt;
        const char* Control;
        const char* Typed;
        const char* Element;
        const char* Saved;
    } cases[] = {
        {16, "E_ID_DEV_KNX", " 1.1.10 ", "KNX_ID_DEV", "1.1.10"},  // the address check trims both ends
        {16, "E_KNX_Delay_Packets", "  50", "KNX_DELAY_BETWEEN_PACKETS", "50"},  // a number reads past blanks
        {0, "E_PORT", "\t47809", "BACnet_PORT", "47809"},
        {0, "E_TO_Modbus_Master", " $10", "ModbusM_TIMEOUT", "$10"},
        // Not checked while its box is unticked: saved as typed.
        {0, "E_Modbus_Master_Array_Pos", " 300", "ModbusM_Slaves_Present_Array_Position", " 300"},
        {17, "E_SNMP_Contact", " Plant room ", "SNMP_Contact", " Plant room "},
    };
    Scripted_Prompts prompts;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Control);
        Reset_State(c.Pt);
        Load_Default_Texts();
        Temp_Folder tmp;
        State().Set_File(Project_File::ParGen, tmp.Path("ParGen.xml"));
        Comm_Params v = Default_Params();
        v.Set_Text(c.Control, c.Typed);
        ASSERT_TRUE(Save_Comm_Params(c.Pt, v)) << prompts.Errors.join(" ").toStdString();
        const QString saved = QString::fromUtf8(tmp.Read("ParGen.xml"));
        EXPECT_TRUE(saved.contains(QStringLiteral("<%1>%2</%1>").arg(c.Element, c.Saved))) << saved.toStdString();
        // Shown again as saved.
        EXPECT_EQ(Load_For_Show(c.Pt).Text(c.Control), c.Saved);
    }
}
