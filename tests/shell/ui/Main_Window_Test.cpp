/*
 * Builds the whole program for one product type at a time and compares its main window with
 * expected values. Program_Fixture resets the shared state, then starts the program in a temporary
 * folder with scripted prompts, so no real dialog or user file is involved. The edition test walks
 * the Cases table, turning button positions into grid names through Slot_Of. The other tests drive
 * the same window through clicks, a restored project, a language switch and the link label.
 * State() is shared between programs, so it has to be reset before each program is built.
 */
#include "platform/Open_Link.h"
#include "program/Arvento_Program.h"
#include "program/Step_Dispatch.h"
#include "shell/Lang_Texts.h"
#include "shell/Language_File.h"
#include "shell/Program_State.h"
#include "shell/Web_Addresses.h"
#include "shell/ui/TFArventoreFirmWare.h"
#include "support/Child.h"
#include "support/Done.h"
#include "support/Scripted_Prompts.h"
#include "support/Temp_Folder.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>

namespace {
// Says which web domain opens the window title. None means the title stands alone, as for type
// 2016.
enum Domain { Maker, Partner, None };

// One expected window per product type. Steps leaves out the New, Open and Btn_Prm_Gen buttons,
// because the test adds those itself, and also the buttons that stand off the grid.
struct Edition_Case {
    // The number given to Reset_State. The numbers have gaps, so a row is found by this value and
    // not by its place in the table.
    int Type;
    Domain Prefix;
    // What follows the domain in the title. It is compared whole, so the blanks at its start and
    // end count.
    const char* Title;
    // Shown in L_SW_Code. It can differ from the code in the title: type 1001 has GW94234 in the
    // title and CF94234 here.
    const char* Code;
    const char* Desc;
    // Visible step buttons as column and row, e.g. "A3 Btn_MBus", sorted by row.
    std::vector<const char*> Steps;
    // Labels 1 to this number are visible. It is kept apart from Steps because the two can
    // disagree: type 1 shows 5 labels while its last button stands in row 6.
    int Step_Labels;
    // Follows the last button row, not the labels: 220 + 44 * row. Row 6 gives 484 and row 9 gives
    // 616. A row added to or taken from Steps therefore changes this number too.
    int Client_Height;
};

// Every product type as the edition table and the layout table give it.
const std::vector<Edition_Case> Cases = {
    {0,
     Maker,
     " - Arvento CF94211 - BACnet / Modbus m ",
     "CF94211",
     "BACnet / Modbus Master - Converter",
     {"A3 Btn_ModM_SetAccess", "B3 Btn_ModM_BACnet_SetAccess", "A4 Btn_BACnet_BDT_Access", "A5 Btn_BACnet_EDE_File",
      "A6 Btn_CreateBin"},
     6,
     484},
    {1,
     Maker,
     " - Arvento CF94105 - M-Bus / BACnet ",
     "CF94105",
     "M-Bus / BACnet - Converter",
     {"A3 Btn_MBus", "A4 Btn_BACnet_BDT_Access", "A5 Btn_BACnet_EDE_File", "A6 Btn_CreateBin"},
     5,
     484},
    {2,
     Maker,
     " - Arvento CF94212 - BACnet / Modbus s ",
     "CF94212",
     "BACnet / Modbus Slave - Converter",
     {"A3 Btn_ModS_BACnet_SetAccess", "A4 Btn_BACnet_BDT_Access", "A5 Btn_BACnet_EDE_File", "A6 Btn_CreateBin"},
     6,
     484},
    {3,
     Maker,
     " - Arvento CF94213 - BACnet / Modbus TCP m ",
     "CF94213",
     "BACnet / Modbus TCP Master - Converter",
     {"A3 Btn_ModTCPM_SetAccess", "B3 Btn_ModTCPM_BACnet_SetAccess", "A4 Btn_BACnet_EDE_File", "A5 Btn_CreateBin"},
     5,
     440},
    {4,
     Maker,
     " - Arvento CF94214 - BACnet / Modbus TCP s ",
     "CF94214",
     "BACnet / Modbus TCP Slave - Converter",
     {"A3 Btn_ModTCPS_BACnet_SetAccess", "A4 Btn_BACnet_Objects_Map", "A5 Btn_CreateBin"},
     5,
     440},
    {6,
     Maker,
     " - Arvento CF94216 - BACnet / PROFIBUS s ",
     "CF94216",
     "BACnet / PROFIBUS Slave - Converter",
     {"A3 Btn_PROFIBUSs_BACnet_SetAccess", "A4 Btn_BACnet_Objects_Map", "A5 Btn_PROFIBUS_GSD", "A6 Btn_CreateBin"},
     6,
     484},
    {7,
     Maker,
     " - Arvento CF94217 - BACnet / CAN ",
     "CF94217",
     "BACnet / CAN - Converter",
     {"A3 Btn_CAN_Rec_Frame", "B3 Btn_CAN_Rec_Info", "A4 Btn_CAN_Send_Frame", "B4 Btn_CAN_Send_Info",
      "A5 Btn_CAN_BACnet_SetAccess", "A6 Btn_BACnet_BDT_Access", "A7 Btn_BACnet_EDE_File", "A8 Btn_CreateBin"},
     8,
     572},
    {8,
     Maker,
     " - Arvento CF94218 - BACnet / CANopen ",
     "CF94218",
     "BACnet / CANopen - Converter",
     {"A3 Btn_SDO_Server_CANopen", "A4 Btn_SDO_Client_CANopen", "A5 Btn_PDO_CANopen", "A6 Btn_CAN_BACnet_SetAccess",
      "A7 Btn_BACnet_BDT_Access", "A8 Btn_BACnet_Objects_Map", "B8 Btn_CANopen_EDS", "A9 Btn_CreateBin"},
     9,
     616},
    {9,
     Maker,
     " - Arvento CF94219 - BACnet / PROFINET ",
     "CF94219",
     "BACnet / PROFINET - Converter",
     {"A3 Btn_PROFINET_BACnet_SetAccess", "A4 Btn_BACnet_BDT_Access", "A5 Btn_BACnet_EDE_File", "A6 Btn_PROFINET_XML",
      "A7 Btn_CreateBin"},
     7,
     528},
    {10,
     Maker,
     " - Arvento CF94220 - BACnet / DeviceNet m ",
     "CF94220",
     "BACnet / DeviceNet Master - Converter",
     {"A3 Btn_DNet_Net", "B3 Btn_DNet_Offset", "A4 Btn_DeviceNetM_BACnet_SetAccess", "A5 Btn_BACnet_Objects_Map",
      "A6 Btn_CreateBin"},
     6,
     484},
    {11,
     Maker,
     " - Arvento CF94221 - BACnet / DeviceNet s ",
     "CF94221",
     "BACnet / DeviceNet Slave - Converter",
     {"A3 Btn_DeviceNetS_BACnet_SetAccess", "A4 Btn_BACnet_EDE_File", "A5 Btn_CreateBin"},
     5,
     440},
    {12,
     Maker,
     " - Arvento CF94222 - BACnet / EtherNet/IP ",
     "CF94222",
     "BACnet / EtherNet/IP - Converter",
     {"A3 Btn_EtherNetIP_BACnet_SetAccess", "A4 Btn_BACnet_Objects_Map", "A5 Btn_CreateBin"},
     5,
     440},
    {13,
     Maker,
     " - Arvento CF94223 - BACnet / NMEA 2000 ",
     "CF94223",
     "BACnet / NMEA 2000 - Converter",
     {"A3 Btn_NMEA_Rec_Frame", "A4 Btn_NMEA_Send_Frame", "A5 Btn_NMEA_BACnet_SetAccess", "A6 Btn_BACnet_Objects_Map",
      "A7 Btn_CreateBin"},
     7,
     528},
    {14,
     Maker,
     " - Arvento CF94224 - BACnet / Ethernet ",
     "CF94224",
     "BACnet / Ethernet - Converter",
     {"A3 Btn_Ethernet_BACnet_SetAccess", "A4 Btn_BACnet_Objects_Map", "A5 Btn_CreateBin"},
     5,
     440},
    {15,
     Maker,
     " - Arvento CF94225 - BACnet / J1939 ",
     "CF94225",
     "BACnet / J1939 - Converter",
     {"A3 Btn_J1939_Rec_Frame", "A4 Btn_J1939_Send_Frame", "A5 Btn_J1939_BACnet_SetAccess", "A6 Btn_BACnet_Objects_Map",
      "A7 Btn_CreateBin"},
     7,
     528},
    {16,
     Maker,
     " - Arvento CF94302 - BACnet / KNX ",
     "CF94302",
     "BACnet / KNX - Converter",
     {"A3 Btn_KNX_Access", "A4 Btn_KNX_BACnet_SetAccess", "B4 Btn_BACnet_BDT_Access", "A5 Btn_BACnet_Objects_Map",
      "A6 Btn_CreateBin"},
     6,
     484},
    {17,
     Maker,
     " - Arvento CF94233 - BACnet / SNMP ",
     "CF94233",
     "BACnet / SNMP - Converter",
     {"A3 Btn_PROFINET_BACnet_SetAccess", "A4 Btn_SNMP_Trap", "A5 Btn_BACnet_EDE_File", "A6 Btn_SNMP_MIB",
      "A7 Btn_CreateBin"},
     7,
     528},
    {18,
     Maker,
     " - Arvento CF94210 - BACnet / DMX ",
     "CF94210",
     "BACnet / DMX - Converter",
     {"A3 Btn_DMX_BACnet_SetAccess", "A4 Btn_DMX_Default", "A5 Btn_BACnet_Objects_Map", "A6 Btn_CreateBin"},
     6,
     484},
    {19,
     Maker,
     " - Arvento CF94117 - BACnet / SNMP Manager ",
     "CF94117",
     "BACnet / SNMP Manager - Converter",
     {"A3 Btn_SNMP_Manager_BACnet_SetAccess", "A4 Btn_SNMP_Manager_Access", "A5 Btn_BACnet_Objects_Map",
      "A6 Btn_CreateBin"},
     6,
     484},
    {20,
     Maker,
     " - Arvento CFQBR001 - M-Bus / BACnet ",
     "CFQBR001",
     "M-Bus / BACnet - Converter",
     {"A3 Btn_MBus", "A4 Btn_BACnet_Objects_Map", "A5 Btn_CreateBin"},
     5,
     440},
    {21,
     Maker,
     " - Arvento CF94108 - M-Bus Wireless / BACnet slave ",
     "CF94108",
     "M-Bus Wireless / BACnet slave - Converter",
     {"A3 Btn_MBus", "A4 Btn_BACnet_EDE_File", "A5 Btn_CreateBin"},
     5,
     440},
    {1001,
     Maker,
     " - Arvento GW94234 BACnet IP Slave / M-Bus Master ",
     "CF94234",
     "BACnet IP Slave / M-Bus Master - Converter",
     {"A3 Btn_MBus", "A4 Btn_BACnet_BDT_Access", "A5 Btn_BACnet_EDE_File", "A6 Btn_CreateBin"},
     6,
     484},
    {1002,
     Maker,
     " - Arvento GW94236 PROFINET / M-Bus Master ",
     "CF94236",
     "PROFINET / M-Bus Master - Converter",
     {"A3 Btn_MBus", "A4 Btn_PROFINET_XML", "A5 Btn_PROFINET_Map", "A6 Btn_CreateBin"},
     6,
     484},
    {1003,
     Maker,
     " - Arvento GW94235 Modbus TCP Slave / M-Bus Master ",
     "CF94235",
     "Modbus TCP Slave / M-Bus Master - Converter",
     {"A3 Btn_MBus", "A4 Btn_PROFINET_Map", "A5 Btn_CreateBin"},
     5,
     440},
    {2016,
     None,
     "Dorvane - Arvento PX-DV-RM2-LN - BACnet / KNX ",
     "PX-DV-RM2-LN",
     "Gateway BACnet IP/MS TP server - KNX TP",
     {"A3 Btn_KNX_Access", "A4 Btn_KNX_BACnet_SetAccess", "B4 Btn_BACnet_BDT_Access", "A5 Btn_BACnet_Objects_Map",
      "A6 Btn_CreateBin"},
     6,
     484},
    {3000,
     Partner,
     " - CFRVA30Z - BACnet Converter",
     "CFRVA30Z",
     "Pelmora BACnet Converter",
     {"A3 Btn_BACnet_EDE_File", "A4 Btn_CreateBin"},
     4,
     396},
};

// "A3 Btn_MBus" for a button at column A, row 3; "?" where it stands off the grid.
std::string Slot_Of(const QPushButton* b)
{
    // The position is relative to the button's parent, so the grid numbers hold for buttons placed
    // directly in the window's own coordinates.
    const QPoint p = b->pos();
    const char column = p.x() == 80 ? 'A' : p.x() == 258 ? 'B' : '?';
    // Rows start at y 112 and are 44 apart. A button at (80, 200) gives (200 - 112) / 44 + 1 = 3,
    // so "A3". One pixel off, or a size other than 170 x 36, gives "?" for the row, and the
    // mismatch then shows in the compared lists.
    const bool on_row = p.y() >= 112 && (p.y() - 112) % 44 == 0 && b->size() == QSize(170, 36);
    const std::string row = on_row ? std::to_string((p.y() - 112) / 44 + 1) : "?";
    return column + row + " " + b->objectName().toStdString();
}

// Owns everything one running program needs. Members are destroyed in reverse order, so the
// program goes first, while its folder and prompts still exist. Keep Program declared last.
struct Program_Fixture {
    explicit Program_Fixture(int type)
    {
        // Must come before the program is built, because the window takes its edition from this
        // state.
        Reset_State(type);
        // Built here and not in the initializer list, so that the state is already reset and the
        // folder and prompts already exist.
        Program = std::make_unique<Arvento_Program>(Folder.Path());
    }
    TFArventoreFirmWare& Main() { return Program->Main_Window(); }
    QPushButton* Button(Step_Button b) { return Main().Button(b); }
    Temp_Folder Folder;
    Scripted_Prompts Prompts;
    std::unique_ptr<Arvento_Program> Program;
};
}  // namespace

TEST(Main_Window, EveryEditionAsTheTablesGiveIt)
{
    // A fresh program is built for each row, so nothing a window did can leak into the next type.
    // SCOPED_TRACE puts the type number into each failure message.
    for (const Edition_Case& c : Cases) {
        SCOPED_TRACE(c.Type);
        Program_Fixture p(c.Type);
        TFArventoreFirmWare& w = p.Main();
        // Type 0 expects the maker domain followed by " - Arvento CF94211 ...", and type 3000 the
        // partner domain. Type 2016 expects its title with nothing in front.
        const QString domain = c.Prefix == Maker     ? Web_Addresses::Maker_Domain
                               : c.Prefix == Partner ? Web_Addresses::Partner_Domain
                                                     : "";
        EXPECT_EQ(w.windowTitle(), domain + c.Title);
        EXPECT_EQ(Child<QLabel>(&w, "L_SW_Code")->text(), c.Code);
        EXPECT_EQ(Child<QLabel>(&w, "L_SW_Desc")->text(), c.Desc);
        EXPECT_EQ(w.width(), 694);
        EXPECT_EQ(w.height(), c.Client_Height);

        std::vector<std::string> expected;
        // Type 3000 has no New button, so Open moves from column B to column A in row 1.
        if (c.Type != 3000) {
            expected = {"A1 Btn_New", "B1 Btn_Open"};
        } else {
            expected = {"A1 Btn_Open"};
        }
        expected.push_back("A2 Btn_Prm_Gen");
        expected.insert(expected.end(), c.Steps.begin(), c.Steps.end());
        std::vector<std::string> shown;
        // The window is never shown in this test, so isVisible would be false for each button.
        // isVisibleTo tells whether a button would appear once the window is shown. The four
        // buttons skipped by name stand off the grid and are checked by their geometry below.
        for (QPushButton* b : w.findChildren<QPushButton*>()) {
            const QString name = b->objectName();
            if (!b->isVisibleTo(&w) || name == "Btn_Info" || name == "Btn_Opz" || name == "Btn_Close" ||
                name == "Btn_ScanDecode")
                continue;
            shown.push_back(Slot_Of(b));
        }
        // Children come in creation order and the table is written by row, so both lists are
        // sorted as plain text. Only then does the comparison also catch an extra, missing or
        // doubled button.
        std::sort(expected.begin(), expected.end());
        std::sort(shown.begin(), shown.end());
        EXPECT_EQ(shown, expected);

        // All nine labels are checked for position, even the hidden ones. Label 1 stands at y 128
        // and label 9 at 128 + 44 * 8 = 480.
        for (int n = 1; n <= 9; ++n) {
            EXPECT_EQ(w.Step_Label(n)->isVisibleTo(&w), n <= c.Step_Labels) << "L_Step_" << n;
            EXPECT_EQ(w.Step_Label(n)->pos(), QPoint(16, 128 + 44 * (n - 1)));
        }
        // Only these two types show the button. Other types with a Btn_MBus step, such as 20 and
        // 1001, must keep it hidden.
        const bool scan = c.Type == 1 || c.Type == 21;
        QPushButton* scan_button = p.Button(Step_Button::Btn_ScanDecode);
        EXPECT_EQ(scan_button->isVisibleTo(&w), scan);
        if (scan) {
            // Its right edge is 516 + 166 = 682, the same as that of Btn_Close at 632 + 50, which
            // leaves 12 pixels to the window width of 694.
            EXPECT_EQ(scan_button->geometry(), QRect(516, 70, 166, 36));
        }
        for (const auto& [name, left] : {std::pair{"Btn_Info", 516}, {"Btn_Opz", 574}, {"Btn_Close", 632}}) {
            auto* b = w.findChild<QPushButton*>(name);
            // ASSERT stops the test here, since the next lines use the pointer.
            ASSERT_NE(b, nullptr);
            EXPECT_TRUE(b->isVisibleTo(&w));
            EXPECT_EQ(b->geometry(), QRect(left, 8, 50, 50));
        }

        // The link label at the last step label; the logo in its place for 2016.
        EXPECT_EQ(Child<QLabel>(&w, "L_Varnel")->isVisibleTo(&w), c.Type != 2016);
        EXPECT_EQ(Child<QLabel>(&w, "I_Dorvane")->isVisibleTo(&w), c.Type == 2016);
        if (c.Type == 2016) {
            EXPECT_EQ(Child<QLabel>(&w, "I_Dorvane")->pos(), QPoint(444, 310));
        } else {
            // With 6 labels the link stands at y 128 + 44 * 5 = 348. For type 1, with 5 labels, it
            // is 304, one row above the last button.
            EXPECT_EQ(Child<QLabel>(&w, "L_Varnel")->pos(), QPoint(565, 128 + 44 * (c.Step_Labels - 1)));
        }
        // Checked for type 2016 as well: its link label is hidden but still carries the maker
        // domain.
        EXPECT_TRUE(Child<QLabel>(&w, "L_Varnel")
                        ->text()
                        .contains(c.Type == 3000 ? Web_Addresses::Partner_Domain : Web_Addresses::Maker_Domain));
    }
}

TEST(Main_Window, CaptionsFromTheTextTable)
{
    Program_Fixture p(1003);
    // The same button has a caption that depends on the type: "Modbus Map" for 1003 here,
    // "PROFINET Map" for 1002 below.
    EXPECT_EQ(p.Button(Step_Button::Btn_PROFINET_Map)->text(), "Modbus Map");
    EXPECT_EQ(p.Button(Step_Button::Btn_Info)->toolTip(), "Information");
    EXPECT_EQ(p.Button(Step_Button::Btn_Close)->toolTip(), "Close Configurator");
    EXPECT_EQ(p.Main().Step_Label(9)->text(), "Step 9");
    EXPECT_EQ(Child<QLabel>(&p.Main(), "L_Begin")->text(), "Begin");

    // Building the second fixture resets the shared state, so the checks on the first one have to
    // be finished before this line.
    Program_Fixture q(1002);
    EXPECT_EQ(q.Button(Step_Button::Btn_PROFINET_Map)->text(), "PROFINET Map");
    // The doubled ampersand is Qt's way to show a single one; one alone would mark a shortcut key.
    // The caption is set even though type 1002 hides this button.
    EXPECT_EQ(q.Button(Step_Button::Btn_ScanDecode)->text(), "Scan && Decode");
}

TEST(Main_Window, WithoutAProjectOnlyTheFreeStepsWork)
{
    for (int type : {0, 1, 8, 17, 1002, 3000}) {
        SCOPED_TRACE(type);
        Program_Fixture p(type);
        TFArventoreFirmWare& w = p.Main();
        std::vector<Step_Button> passed;
        // Replaces the window's step handler with a recorder, so a click that gets through is
        // noted and the step itself does not run.
        w.On_Step = [&](Step_Button b) { passed.push_back(b); };
        // The loop below asks isVisible and sends real mouse events, so here the window has to be
        // on screen.
        w.show();
        ASSERT_TRUE(State().Project_Dir.isEmpty());
        EXPECT_EQ(Child<QLabel>(&w, "L_Name_Conf")->text(), "None Configuration Opened ");
        EXPECT_EQ(Child<QLabel>(&w, "L_Name_Conf_L2")->text(), "Use Step1 to open or create new configuration");

        for (int i = 0; i < Step_Button_Count; ++i) {
            const auto b = static_cast<Step_Button>(i);
            QPushButton* button = w.Button(b);
            // Close would end the window in the middle of the loop, so it is clicked after it.
            if (!button->isVisible() || b == Step_Button::Btn_Close)
                continue;
            const QString name = button->objectName();
            // These four need no open project. Each other visible step must be refused,
            // Btn_ScanDecode of type 1 included.
            const bool free = b == Step_Button::Btn_New || b == Step_Button::Btn_Open || b == Step_Button::Btn_Info ||
                              b == Step_Button::Btn_Opz;
            // Both records are emptied before each click, so the two checks below speak of this
            // button alone. A refused step leaves exactly one error and never reaches On_Step; a
            // free one leaves no error and arrives once.
            p.Prompts.Errors.clear();
            passed.clear();
            QTest::mouseClick(button, Qt::LeftButton);
            EXPECT_EQ(p.Prompts.Errors, free ? QStringList{} : QStringList{"Error! Project not Valid"})
                << name.toStdString();
            EXPECT_EQ(passed, free ? std::vector<Step_Button>{b} : std::vector<Step_Button>{}) << name.toStdString();
        }
        EXPECT_TRUE(p.Prompts.Questions.isEmpty());

        // Close ends the window and writes the settings.
        QTest::mouseClick(p.Button(Step_Button::Btn_Close), Qt::LeftButton);
        EXPECT_FALSE(w.isVisible());
        EXPECT_TRUE(QFile::exists(p.Folder.Path("Arvento.xml")));
    }
}

TEST(Main_Window, RestoredProjectAndScanDecodeQuestion)
{
    // The two types that show Btn_ScanDecode.
    for (int type : {1, 21}) {
        SCOPED_TRACE(type);
        // The parts are set up by hand because Program_Fixture starts the program in its
        // constructor, which would be too early: the settings file and project folder must be
        // there before the program starts and restores the last project.
        Temp_Folder folder;
        folder.Write("PROJECTS/Plant/keep.txt", "x");
        folder.Write("Arvento.xml",
                     "<Conf_Settings><lastproj><projectname>Plant</projectname></lastproj></Conf_Settings>");
        Reset_State(type);
        Scripted_Prompts prompts;
        Arvento_Program program(folder.Path());
        TFArventoreFirmWare& w = program.Main_Window();
        ASSERT_FALSE(State().Project_Dir.isEmpty());
        EXPECT_EQ(Child<QLabel>(&w, "L_Name_Conf")->text(), "Opened Configuration of the Converter : ");
        EXPECT_EQ(Child<QLabel>(&w, "L_Name_Conf_L2")->text(), "Plant");

        // No M-Bus network yet: nothing to ask.
        State().Set_File(Project_File::M_Bus, folder.Path("PROJECTS/Plant/M_Bus.xml"));
        // The path is set but no file stands there yet, so the answer is yes without a question.
        EXPECT_TRUE(Confirm_Scan_Decode());
        EXPECT_TRUE(prompts.Questions.isEmpty());

        folder.Write("PROJECTS/Plant/M_Bus.xml", "<M_Bus/>");
        // One answer for each of the two calls that follow: the first is refused, the second
        // accepted.
        prompts.Answers = {false, true};
        EXPECT_FALSE(Confirm_Scan_Decode());
        EXPECT_EQ(prompts.Questions, QStringList{Lang_Text(1278)});
        // A refusal must leave the network file as it was.
        EXPECT_EQ(folder.Read("PROJECTS/Plant/M_Bus.xml"), "<M_Bus/>");
        EXPECT_TRUE(Confirm_Scan_Decode());
        EXPECT_TRUE(prompts.Errors.isEmpty());
    }
}

TEST(Main_Window, LanguageChangeAppliesAtOnce)
{
    Program_Fixture p(0);
    TFArventoreFirmWare& w = p.Main();
    // The byte e4 is a Latin-1 letter, so this also checks how the file is decoded. STR9 gets a
    // German text too, yet L_Name_Conf must still show its English line at the end of the test.
    p.Folder.Write("LANGUAGE/Deutsch.lng", "STR17 = Ger\xe4t aktualisieren\nSTR9 = Keine Konfiguration\n");
    State().Language_Name = "Deutsch";
    // Loading fills only the text table. The captions change when Change_Language puts the new
    // texts into the window, so the order of the two calls matters.
    EXPECT_TRUE(Done(Load_Language()));
    w.Change_Language();
    EXPECT_EQ(w.Button(Step_Button::Btn_CreateBin)->text(), QString::fromLatin1("Ger\xe4t aktualisieren"));
    // The project lines follow the language only when a project is next opened.
    EXPECT_EQ(Child<QLabel>(&w, "L_Name_Conf")->text(), "None Configuration Opened ");
}

TEST(Main_Window, LinkLabelOpensTheEditionsPage)
{
    QStringList opened;
    // Catches the addresses instead of starting a browser. The opener outlives the window and
    // holds a reference to the local list, so it must be taken out again before the test returns.
    Set_Link_Opener([&](const QString& a) { opened.append(a); });
    for (int type : {0, 3000}) {
        Program_Fixture p(type);
        // Emits the signal that a click on the link would emit. The "#" passed along does not show
        // up in the result; the address comes from the edition.
        QMetaObject::invokeMethod(Child<QLabel>(&p.Main(), "L_Varnel"), "linkActivated", Q_ARG(QString, "#"));
    }
    Set_Link_Opener({});
    // Type 0 opens the maker's page with its product code added, type 3000 the partner's page with
    // nothing added. The order is that of the loop.
    EXPECT_EQ(opened, (QStringList{QString(Web_Addresses::Maker_Home_Page) + "HOME/default.asp?frompg=CF94211",
                                   Web_Addresses::Partner_Home_Page}));
}
