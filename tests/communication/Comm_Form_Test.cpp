/*
 * Takes communication values through loading, automatic calculation and saving with files in a
 * temporary folder, and counts output bytes from device lists among the fixtures. Each test resets
 * the shared State() first and then points it at its files, since the functions find their paths
 * there. Load_For_Show returns the values together with a flag that tells whether the file was
 * read whole. That flag goes back into Save_Comm_Params, which answers with success, an error or a
 * question.
 */
#include "communication/Comm_Form.h"
#include "communication/ParGen_Keys.h"
#include "communication/Used_Bytes.h"
#include "shell/Lang_Texts.h"
#include "shell/Program_State.h"
#include "support/Partial_Read.h"
#include "support/Scripted_Prompts.h"
#include "support/Temp_Folder.h"

#include <gtest/gtest.h>

namespace {

// The macro must expand to a string literal, because the folder name is joined to it at compile
// time.
const QString Fixtures = QStringLiteral(ARVENTO_FIXTURE_DIR "/byte_count");

// Sets both inputs of the byte count, the list and the folder with its templates. The name is not
// checked here, so tests can also pass a list that does not exist.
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
    EXPECT_EQ(Used_Bytes_Configuration(State(), State().Template_Dir), 24);
}

TEST(Used_Bytes, UnreadableEntriesCountNothing)
{
    Reset_State(1002);
    // Missing, damaged and path-like template names, a device without a
    // template; node state "yes" is not mapped.
    Use_Device_List("M_Bus_Custom_BR_Odd.xml");
    // The total is 28: entries that cannot be used add nothing, yet they do not stop the count of
    // the others. When the list itself cannot be read, as in the two cases below, the result is 0.
    EXPECT_EQ(Used_Bytes_Configuration(State(), State().Template_Dir), 16 + 12);
    Use_Device_List("none.xml");
    EXPECT_EQ(Used_Bytes_Configuration(State(), State().Template_Dir), 0);
    Use_Device_List("TEMPLATE/Damaged.xml");
    EXPECT_EQ(Used_Bytes_Configuration(State(), State().Template_Dir), 0);
}

// With the automatic calculation on, the stored 900 gives way to the counted 24 as soon as the
// values are loaded.
TEST(Comm_Form, AutoCalculationFillsTheOutputBytesOnShowAndOnTick)
{
    Reset_State(1002);
    Temp_Folder tmp;
    State().Set_File(Project_File::ParGen,
                     tmp.Write("ParGen.xml",
                               "<Par_Gen><PROFINET_NB_OUT>900</PROFINET_NB_OUT><PROFINET_AUTO_CALC_BYTE_USED>1</"
                               "PROFINET_AUTO_CALC_BYTE_USED></Par_Gen>"));
    Use_Device_List("M_Bus_Custom_BR.xml");
    Comm_Params v = Load_For_Show(State(), State().Template_Dir).Values;
    EXPECT_EQ(v.Text("E_B_OUT_PROFINET"), "24");

    Auto_Calc_Changed(State(), State().Template_Dir, v, false);
    // Stands for a number typed while the calculation is off. Ticking the box again has to
    // overwrite it, here with 0 because the list is missing, and unticking afterwards does not
    // bring the 100 back.
    v.Set_Text("E_B_OUT_PROFINET", "100");
    Use_Device_List("none.xml");
    Auto_Calc_Changed(State(), State().Template_Dir, v, true);
    EXPECT_EQ(v.Text("E_B_OUT_PROFINET"), "0");
    Auto_Calc_Changed(State(), State().Template_Dir, v, false);
    EXPECT_EQ(v.Text("E_B_OUT_PROFINET"), "0");
}

TEST(Comm_Form, DamagedFileIsToldAndReplacedOnlyOnOk)
{
    Reset_State(0);
    Load_Default_Texts();
    Scripted_Prompts prompts;
    Temp_Folder tmp;
    State().Set_File(Project_File::ParGen, tmp.Write("ParGen.xml", "<Par_Gen><BACnet_PORT>1"));
    const Comm_Show shown = Load_For_Show(State(), {});
    const Comm_Params& v = shown.Values;
    EXPECT_FALSE(shown.Loaded_Whole);
    EXPECT_TRUE(shown.Error.contains(State().File(Project_File::ParGen)));
    EXPECT_TRUE(prompts.Errors.isEmpty());  // the dialog shows it
    // Nothing read before the break is kept: the "1" of the port is dropped and all values are
    // defaults.
    EXPECT_EQ(v, Default_Params());
    EXPECT_EQ(tmp.Read("ParGen.xml"), "<Par_Gen><BACnet_PORT>1");
    // The third argument claims that the file was read whole, so no question comes up; the next
    // test passes the real flag.
    EXPECT_TRUE(Save_Comm_Params(State(), v, true, false).Ok());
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
    Comm_Show shown = Load_For_Show(State(), {});
    const Comm_Params v = shown.Values;
    EXPECT_FALSE(shown.Loaded_Whole);
    // The last argument tells whether the user has agreed. Without that the save returns a
    // question and leaves the file alone, and the caller repeats the call with true after a Yes.
    const Outcome asked = Save_Comm_Params(State(), v, shown.Loaded_Whole, false);
    EXPECT_EQ(asked.Result, Outcome::Kind::Question);
    EXPECT_TRUE(Asks_Over_Partial_Read(asked.Text, "The file " + State().File(Project_File::ParGen)));
    EXPECT_EQ(tmp.Read("ParGen.xml"), "<Par_Gen><BACnet_PORT>1");
    EXPECT_TRUE(Save_Comm_Params(State(), v, shown.Loaded_Whole, true).Ok());
    // The damaged file had no line break after its root tag, so this start proves that it was
    // written anew.
    EXPECT_TRUE(tmp.Read("ParGen.xml").startsWith("<Par_Gen>\n"));

    // A sound file, or none, replaces without a question.
    shown = Load_For_Show(State(), {});
    EXPECT_TRUE(shown.Loaded_Whole);
    EXPECT_TRUE(Save_Comm_Params(State(), v, shown.Loaded_Whole, false).Ok());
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
    // Port 10001 is refused for type 0, so the save must stop at the check, before the file is
    // touched.
    v.Set_Text("E_PORT", "10001");
    const Outcome refused = Save_Comm_Params(State(), v, true, false);
    EXPECT_EQ(refused.Result, Outcome::Kind::Error);
    EXPECT_EQ(refused.Text, Lang_Text(218));
    EXPECT_EQ(tmp.Read("ParGen.xml"), "old");

    // The test never creates the folder "gone", so the values pass the check and it is the writing
    // that fails. The message must name the path.
    State().Set_File(Project_File::ParGen, tmp.Path("gone/ParGen.xml"));
    const Outcome failed = Save_Comm_Params(State(), Default_Params(), true, false);
    EXPECT_EQ(failed.Result, Outcome::Kind::Error);
    EXPECT_TRUE(failed.Text.contains(State().File(Project_File::ParGen)));
}

TEST(Comm_Form, ValuesAreSavedAsTheChecksReadThem)
{
    // Blanks are dropped only where a check reads past them, and the rest stays as typed: " $10"
    // becomes "$10", not a converted number.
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
        const Outcome done = Save_Comm_Params(State(), v, true, false);
        // Stops the test here, since the file read below exists only after a successful save.
        ASSERT_TRUE(done.Ok()) << done.Text.toStdString();
        const QString saved = QString::fromUtf8(tmp.Read("ParGen.xml"));
        EXPECT_TRUE(saved.contains(QStringLiteral("<%1>%2</%1>").arg(c.Element, c.Saved))) << saved.toStdString();
        // Shown again as saved.
        EXPECT_EQ(Load_For_Show(State(), {}).Values.Text(c.Control), c.Saved);
    }
}
