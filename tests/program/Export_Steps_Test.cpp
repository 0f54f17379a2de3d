/*
 * Drives the export steps of the main window as a user would and checks the files they leave in
 * the project folder. A test makes a Program_Project for one model, writes the XML inputs the step
 * reads, queues file names and answers in p.Prompts, and calls Btn_Click. The steps take those
 * names and answers in order and leave their errors, questions and informations in the same
 * object, so the queues must be filled before the click. Input and output paths both come from
 * State(), which is why the project has to exist before Put is called.
 */
#include "exports/Objects_Map.h"
#include "exports/ui/TFProfinetFileName.h"
#include "program/Arvento_Program.h"
#include "shell/Lang_Texts.h"
#include "shell/Product_Types.h"
#include "shell/Program_State.h"
#include "shell/ui/TFArventoreFirmWare.h"
#include "support/Child.h"
#include "support/Program_Project.h"
#include "support/When_Shown.h"
#include "support/Xml_Lint.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// The path comes from the project now in State(), so the call is only meaningful after a
// Program_Project has been made. The file is closed when out goes out of scope, so a step clicked
// afterwards reads the whole text.
void Put(Project_File f, const QByteArray& text)
{
    QFile out(State().File(f));
    out.open(QIODevice::WriteOnly);
    out.write(text);
}

// A file that can't be opened reads as empty, so a missing export fails the endsWith, startsWith
// or contains check that uses it instead of needing a check of its own.
QByteArray Read(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// One read object and no write object, so the last line of each export is the line of this row.
// Eng_Unit 62 appears as 62 in the EDE file and as degrees-Celsius in the objects map.
const QByteArray Table =
    "<BACnet_to_Modbus><BACnet_in_Read><row Data_Type=\"ANALOG INPUT\" Eng_Unit=\"62\" Position=\"1\" Bit=\"\" "
    "Length=\"4\" Mnemonic=\"Temp\"/></BACnet_in_Read><BACnet_in_Write/></BACnet_to_Modbus>";
}  // namespace

TEST(Export_Steps, EDE_And_Objects_Map_From_The_Main_Window_Write_Their_Files)
{
    // The same table is exported under four models, and the expected lines don't depend on the
    // model; type is streamed into the failure text to tell which one broke.
    for (const int type : {PT_BACnet_Modbus_Master, PT_BACnet_CANopen, PT_BACnet_PROFINET, PT_BACnet_SNMP}) {
        Program_Project p(type);
        // The 7 is the device number that comes back twice in the EDE line, in "7_Temp_0" and in
        // the field after it.
        Put(Project_File::ParGen, "<Par_Gen><BACnet_DEV_IDE>7</BACnet_DEV_IDE></Par_Gen>");
        Put(Project_File::BACnet_SetAccess, Table);
        const QString dir = State().Project_Dir;
        // One name for each click, in click order. "ede" has no extension and is written as
        // ede.csv, while "map.CSV" already has one and keeps its capitals.
        p.Prompts.File_Names = {dir + "/ede", dir + "/map.CSV"};
        p.Program->Main_Window().Btn_Click(Step_Button::Btn_BACnet_EDE_File);
        p.Program->Main_Window().Btn_Click(Step_Button::Btn_BACnet_Objects_Map);
        EXPECT_TRUE(p.Prompts.Errors.isEmpty()) << type << p.Prompts.Errors.join('\n').toStdString();
        EXPECT_TRUE(Read(dir + "/ede.csv").endsWith("7_Temp_0;7;Temp;0;0;Temp;62;\r\n")) << type;
        EXPECT_TRUE(Read(dir + "/map.CSV").endsWith("Temp; 0; ANALOG INPUT; degrees-Celsius;Read;\r\n")) << type;
        // Neither file existed in this project before, so nothing may ask about replacing one.
        EXPECT_TRUE(p.Prompts.Questions.isEmpty());
    }
}

TEST(Export_Steps, An_Existing_File_Is_Replaced_Only_On_Yes)
{
    Program_Project p(PT_BACnet_Modbus_Master);
    Put(Project_File::BACnet_SetAccess, Table);
    const QString file = State().Project_Dir + "/ede.csv";
    QFile old(file);
    old.open(QIODevice::WriteOnly);
    old.write("old");
    old.close();
    // Both clicks pick the same existing file, and the answers are used up in turn: No for the
    // first click, Yes for the second.
    p.Prompts.File_Names = {file, file};
    p.Prompts.Answers = {false, true};
    p.Program->Main_Window().Btn_Click(Step_Button::Btn_BACnet_EDE_File);
    // After No the old bytes must still be there, which also shows that the file isn't opened for
    // writing before the question is answered.
    EXPECT_EQ(Read(file), "old");
    p.Program->Main_Window().Btn_Click(Step_Button::Btn_BACnet_EDE_File);
    EXPECT_TRUE(Read(file).startsWith("PROJECT_NAME; "));
    // Two equal entries, one for each click: the first refusal is not remembered, and Yes doesn't
    // skip the question.
    EXPECT_EQ(p.Prompts.Questions, QStringList({Lang_Text(21), Lang_Text(21)}));
}

TEST(Export_Steps, PROFIBUS_GSD_Step)
{
    Program_Project p(PT_BACnet_PROFIBUS_Slave);
    const QString dir = State().Project_Dir;
    p.Prompts.File_Names = {dir + "/slave"};
    p.Program->Main_Window().Btn_Click(Step_Button::Btn_PROFIBUS_GSD);
    // There is no ParGen.xml yet, so the step ends with text 535 before its file dialog. The one
    // queued name is therefore still there for the second click below.
    EXPECT_EQ(p.Prompts.Errors, QStringList(Lang_Text(535)));
    EXPECT_EQ(p.Prompts.File_Names.size(), 1u);  // no file was asked for

    // With 64 in and 100 out the same step goes through, and the file it writes has Max_Module=3.
    Put(Project_File::ParGen, "<Par_Gen><PROFIBUS_SLAVE_NB_IN>64</PROFIBUS_SLAVE_NB_IN>"
                              "<PROFIBUS_SLAVE_NB_OUT>100</PROFIBUS_SLAVE_NB_OUT></Par_Gen>");
    p.Program->Main_Window().Btn_Click(Step_Button::Btn_PROFIBUS_GSD);
    EXPECT_TRUE(Read(dir + "/slave.gsd").contains("\r\nMax_Module=3\r\n"));
}

TEST(Export_Steps, PROFINET_XML_Names_The_File_In_Its_Dialog_And_Takes_Only_The_Folder_Of_The_Save_Dialog)
{
    // The step puts the current day into the file name, so the expected name has to be built at
    // run time.
    const QString date = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
    // Each model has its own fixed beginning of the file name, so the pair ties the model to the
    // name expected from it.
    for (const auto& [type, fixed] : {std::pair{PT_BACnet_PROFINET, "GSDML-V2.31-Varnel-GW94219"},
                                      std::pair{PT_PROFINET_MBus_Master, "GSDML-V2.31-Varnel-GW94236"}}) {
        Program_Project p(type);
        // 1434 bytes each way pass without the frame warning stopping the step. Left out, the
        // sizes would be 1439 each way, which the frame limit test further down shows to be held
        // up by a question.
        Put(Project_File::ParGen,
            "<Par_Gen><PROFINET_NB_IN>1434</PROFINET_NB_IN><PROFINET_NB_OUT>1434</PROFINET_NB_OUT>"
            "</Par_Gen>");
        const QString other = State().Project_Dir + "/other";
        QDir().mkpath(other);
        // Only the folder of this path may count. The name differs from the generated one on
        // purpose, so that a step using it would be caught by the last check of the loop.
        p.Prompts.File_Names = {other + "/typed-over.xml"};
        // The handler is set before the click because the step waits for its dialog: Btn_Click
        // comes back only after OK has been pressed and the file written.
        When_Shown<TFProfinetFileName>([](TFProfinetFileName* d) {
            QTest::keyClicks(Child<QLineEdit>(d, "E_XML_User"), "plant");
            QTest::mouseClick(Child<QPushButton>(d, "Btn_OK"), Qt::LeftButton);
        });
        p.Program->Main_Window().Btn_Click(Step_Button::Btn_PROFINET_XML);
        EXPECT_TRUE(p.Prompts.Errors.isEmpty()) << p.Prompts.Errors.join('\n').toStdString();
        // The full name is the fixed part, then "_" and the text typed into E_XML_User, then "-"
        // and the date, all in the folder chosen in the save dialog.
        const QString file = other + "/" + fixed + "_plant-" + date + ".xml";
        // Stops here when the file is missing, since running xmllint on it would only add a
        // second, less clear failure.
        ASSERT_TRUE(QFile::exists(file)) << file.toStdString();
        EXPECT_TRUE(Xmllint_Accepts(file));
        EXPECT_FALSE(QFile::exists(other + "/typed-over.xml"));
    }
}

// ParGen.xml is read once, before the frame warning: the file written holds
// the values that warning was decided on, even when the file changes behind
// the dialogs.
TEST(Export_Steps, PROFINET_XML_Writes_What_Was_Read_Before_Its_Dialog)
{
    Program_Project p(PT_BACnet_PROFINET);
    Put(Project_File::ParGen, "<Par_Gen><PROFINET_NB_IN>40</PROFINET_NB_IN><PROFINET_NB_OUT>100</PROFINET_NB_OUT>"
                              "<PROFINET_NAME_STA>plc-1</PROFINET_NAME_STA></Par_Gen>");
    p.Prompts.File_Names = {State().Project_Dir + "/x.xml"};
    When_Shown<TFProfinetFileName>([](TFProfinetFileName* d) {
        // Replaces the input while the name dialog is open. Had the step read the file again, the
        // export would hold plc-2 and 1439 instead of plc-1, 40 and 100.
        Put(Project_File::ParGen, "<Par_Gen><PROFINET_NB_IN>1439</PROFINET_NB_IN><PROFINET_NB_OUT>1439"
                                  "</PROFINET_NB_OUT><PROFINET_NAME_STA>plc-2</PROFINET_NAME_STA></Par_Gen>");
        QTest::mouseClick(Child<QPushButton>(d, "Btn_OK"), Qt::LeftButton);
    });
    p.Program->Main_Window().Btn_Click(Step_Button::Btn_PROFINET_XML);
    EXPECT_TRUE(p.Prompts.Errors.isEmpty()) << p.Prompts.Errors.join('\n').toStdString();
    // 40 and 100 are below the limit, so no question comes up; the 1439 written behind the dialog
    // must not raise one either.
    EXPECT_TRUE(p.Prompts.Questions.isEmpty());
    // The generated name holds the date, so the file is found by pattern. Exactly one match is
    // required before written[0] is used.
    const QStringList written = QDir(State().Project_Dir).entryList({"GSDML-*.xml"});
    ASSERT_EQ(written.size(), 1);
    const QByteArray bytes = Read(State().Project_Dir + "/" + written[0]);
    EXPECT_TRUE(bytes.contains("DNS_CompatibleName=\"plc-1\""));
    // The directions cross over: PROFINET_NB_OUT, 100, becomes the length of Input, and
    // PROFINET_NB_IN, 40, that of Output. Different sizes are used so that a swap would show.
    EXPECT_TRUE(bytes.contains("<Input> <DataItem DataType=\"OctetString\" Length=\"100\""));
    EXPECT_TRUE(bytes.contains("<Output><DataItem DataType=\"OctetString\" Length=\"40\""));
}

TEST(Export_Steps, EDS_Step_Adds_Its_Extension_Names_The_File_In_It_And_Asks_Before_Replacing)
{
    Program_Project p(PT_BACnet_CANopen);
    const QString typed = State().Project_Dir + "/device";
    // Three picks for three clicks: a name without extension, one with the extension in capitals,
    // and the first again, which by then leads to an existing device.eds.
    p.Prompts.File_Names = {typed, typed + ".EDS", typed};
    p.Program->Main_Window().Btn_Click(Step_Button::Btn_CANopen_EDS);
    EXPECT_TRUE(p.Prompts.Errors.isEmpty()) << p.Prompts.Errors.join('\n').toStdString();
    // The FileName entry inside the file must be the name after the extension was added, not the
    // "device" that was typed.
    EXPECT_TRUE(Read(typed + ".eds").startsWith("[FileInfo]\r\nFileName=device.eds\r\n"));
    EXPECT_FALSE(QFile::exists(typed));
    EXPECT_TRUE(p.Prompts.Questions.isEmpty());
    EXPECT_EQ(p.Prompts.Informations, QStringList(QDir::toNativeSeparators(typed + ".eds") + " was written."));
    p.Program->Main_Window().Btn_Click(Step_Button::Btn_CANopen_EDS);  // device.EDS: no second extension
    EXPECT_TRUE(QFile::exists(typed + ".EDS"));
    EXPECT_FALSE(QFile::exists(typed + ".EDS.eds"));
    p.Program->Main_Window().Btn_Click(Step_Button::Btn_CANopen_EDS);
    // The third pick becomes device.eds before the check for an existing file, so the question
    // comes up although no file called just "device" exists.
    EXPECT_EQ(p.Prompts.Questions, QStringList(Lang_Text(21)));
}

TEST(Export_Steps, SNMP_MIB_Step)
{
    Program_Project p(PT_BACnet_SNMP);
    // One enabled trap row is enough for a notification: it comes out as trapval1, with the
    // description Temp turned into the object name temp.
    Put(Project_File::SNMP_Trap, "<SNMP_Trap><SNMP_Trap_Read><row Enable=\"Y\" Type=\"Int\" Description=\"Temp\"/>"
                                 "</SNMP_Trap_Read><SNMP_Trap_Write/></SNMP_Trap>");
    const QString file = State().Project_Dir + "/agent.mib";
    // The first pick gets .mib added and so writes the very file that the second pick names in
    // full; only the second click can find it there.
    p.Prompts.File_Names = {State().Project_Dir + "/agent", file};
    p.Program->Main_Window().Btn_Click(Step_Button::Btn_SNMP_MIB);
    EXPECT_TRUE(p.Prompts.Errors.isEmpty()) << p.Prompts.Errors.join('\n').toStdString();
    EXPECT_TRUE(Read(file).contains("\r\ntrapval1 NOTIFICATION-TYPE OBJECTS { temp } STATUS current"));
    EXPECT_EQ(p.Prompts.Informations, QStringList(QDir::toNativeSeparators(file) + " was written."));
    p.Program->Main_Window().Btn_Click(Step_Button::Btn_SNMP_MIB);
    // This step asks with its own text, 1916, where the EDE and EDS steps use text 21.
    EXPECT_EQ(p.Prompts.Questions, QStringList(Lang_Text(1916)));
}

TEST(Export_Steps, Objects_Map_Without_A_Layout_Says_So_Before_Asking_For_A_File)
{
    // These models have no layout for the objects map. A name is queued all the same, so that a
    // step that did ask for a file would be noticed by the shorter queue.
    for (const int type : {PT_BACnet_DeviceNet_Master, PT_BACnet_NMEA2000, PT_BACnet_Ethernet, PT_BACnet_J1939}) {
        Program_Project p(type);
        p.Prompts.File_Names = {State().Project_Dir + "/map"};
        p.Program->Main_Window().Btn_Click(Step_Button::Btn_BACnet_Objects_Map);
        EXPECT_EQ(p.Prompts.Errors, QStringList(Objects_Map_Unlaid_Message())) << type;
        EXPECT_EQ(p.Prompts.File_Names.size(), 1u) << type;  // no file was asked for
        EXPECT_TRUE(p.Prompts.Informations.isEmpty()) << type;
    }
}

TEST(Export_Steps, PROFINET_XML_Tells_Of_Frames_Past_The_Limit_Before_Anything_Is_Written)
{
    Program_Project p(PT_PROFINET_MBus_Master);  // without ParGen.xml: 1439 bytes each way
    p.Prompts.File_Names = {State().Project_Dir + "/x.xml"};
    bool named = false;
    // This dialog must not come up. Should it do so, the handler notes it and rejects it, so the
    // test fails on the flag instead of waiting for input.
    When_Shown<TFProfinetFileName>(
        [&named](TFProfinetFileName* d) {
            named = true;
            d->reject();
        },
        Other_Window::Closed);
    p.Program->Main_Window().Btn_Click(Step_Button::Btn_PROFINET_XML);
    QTest::qWait(20);  // the watch above has looked
    ASSERT_EQ(p.Prompts.Questions.size(), 1);
    // The question must give the sizes both ways: 1445 is 1439 + 6, and 1440 is 1434 + 6.
    for (const char* part : {"1439", "1445", "1440", "1434"})
        EXPECT_TRUE(p.Prompts.Questions[0].contains(QLatin1String(part))) << part;
    EXPECT_FALSE(named);  // No: neither the name nor the file is asked for
    EXPECT_EQ(p.Prompts.File_Names.size(), 1u);
    EXPECT_TRUE(QDir(State().Project_Dir).entryList({"*.xml"}).isEmpty());
}

TEST(Export_Steps, Template_Based_Models_Write_Their_EDE_File_And_Register_Map)
{
    // One device with one enabled variable. ID_MBus 4 comes back as "P-4" in the EDE line and as
    // "Primary;4" in the maps, and MSB 1, SST 2 and Third_Field 3 together form T0102003. The
    // device names Meter.xml, which must lie in the template folder.
    const QByteArray list = "<Configuration_MBus_BACnet><Type_Converter><Index>0</Index></Type_Converter><List_Devices>"
                            "<Device><Template>Meter.xml</Template><ID_Type>0</ID_Type><ID_MBus>4</ID_MBus>"
                            "<Node_State>0</Node_State><Identification_Number>0</Identification_Number><MSB>1</MSB>"
                            "<SST>2</SST><Third_Field>3</Third_Field><List_Vars><Var><Enable>1</Enable></Var>"
                            "</List_Vars></Device></List_Devices></Configuration_MBus_BACnet>";
    // The template adds what the device list doesn't hold: the description Temp, the units 62 and
    // the object type 2, all three seen in the EDE line.
    const QByteArray meter = "<Template><List_Variables><Var><FrameNumber>1</FrameNumber><ObjectType>2</ObjectType>"
                             "<Units>62</Units><ON_Split1>T</ON_Split1><Description>Temp</Description></Var>"
                             "</List_Variables><List_Requests/></Template>";
    // Typed is the name given to the save dialog and Written the one expected on disk. They differ
    // where the extension is added and are equal for "map.Csv", whose extension counts in any mix
    // of capitals.
    struct Case {
        int Type;
        Step_Button Step;
        const char* Typed;
        const char* Written;
        const char* Last_Line;
    } cases[] = {
        {PT_BACnetIP_Slave_MBus_Master, Step_Button::Btn_BACnet_EDE_File, "ede", "ede.csv",
         "7_P-4_T0102003_0;7;T0102003;2;0;Temp;62;\r\n"},
        {PT_PROFINET_MBus_Master, Step_Button::Btn_PROFINET_Map, "map", "map.csv",
         "0-3;Primary;4;T0102003, Temp;Read Only;\r\n"},
        {PT_ModbusTCP_Slave_MBus_Master, Step_Button::Btn_PROFINET_Map, "map.Csv", "map.Csv",
         "0-1;Primary;4;T0102003, Temp;Read Only;\r\n"},
    };
    for (const Case& c : cases) {
        Program_Project p(c.Type);
        Put(Project_File::ParGen, "<Par_Gen><BACnet_DEV_IDE>7</BACnet_DEV_IDE></Par_Gen>");
        Put(Project_File::M_Bus_Custom_BR, list);
        // With an empty folder the path below would become "/Meter.xml", outside the project, so
        // the test stops first.
        ASSERT_FALSE(State().Template_Dir.isEmpty());
        QDir().mkpath(State().Template_Dir);
        QFile t(State().Template_Dir + "/Meter.xml");
        ASSERT_TRUE(t.open(QIODevice::WriteOnly));
        t.write(meter);
        // Closed before the click, so that the step finds the whole template on disk and not a
        // part still in the buffer.
        t.close();
        const QString dir = State().Project_Dir;
        p.Prompts.File_Names = {dir + "/" + c.Typed};
        p.Program->Main_Window().Btn_Click(c.Step);
        EXPECT_TRUE(p.Prompts.Errors.isEmpty()) << c.Type << p.Prompts.Errors.join('\n').toStdString();
        EXPECT_TRUE(Read(dir + "/" + c.Written).endsWith(c.Last_Line))
            << c.Type << Read(dir + "/" + c.Written).toStdString();
        EXPECT_TRUE(p.Prompts.Questions.isEmpty());
    }
}
