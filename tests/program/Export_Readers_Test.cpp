/*
 * Drives the real program through its step buttons and judges the files it writes. For each
 * edition in the test's table a fresh project is opened, its input files are written with awkward
 * names, and the buttons of that edition's layout are walked. Dialog answers are queued in the
 * project's Prompts before a click, and the messages shown are read from there afterwards. Each
 * kind of file then goes to its own judge. The file writers depend on the shared State(), so a
 * project must be open before they run.
 */
#include "exports/ui/TFProfinetFileName.h"
#include "program/Arvento_Program.h"
#include "shell/Main_Layout.h"
#include "shell/Product_Types.h"
#include "shell/Program_State.h"
#include "shell/ui/TFArventoreFirmWare.h"
#include "support/Child.h"
#include "support/EDS_Importer.h"
#include "support/Outside_Readers.h"
#include "support/Program_Project.h"
#include "support/When_Shown.h"
#include "support/Xml_Lint.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>
#include <iostream>

// Every export of the editions below made through its step button from
// projects whose names hold what users type (';' '"' '&' '<', line breaks,
// letters outside ASCII, more than 32 characters), each file read back by a
// reader from outside the project.

namespace {
const QString Quoted_Name = QString::fromUtf8("\"Au\u00dfen\" F\u00fchler \u00e4");  // 16 characters
const QString Specials = QString::fromUtf8("Kessel;R\u00fccklauf & <Vorlauf>");
const QString Broken = QStringLiteral("Zeile eins\r\nzwei");
// 42 characters, so it is cut at both lengths used below: 32 gives "Wärmemengenzähler Gebäude Nord
// E", 16 gives "Wärmemengenzähle".
const QString Long_Name = QString::fromUtf8("W\u00e4rmemengenz\u00e4hler Geb\u00e4ude Nord Eingang S\u00fcd");

// A text as an attribute or element of the project's XML files holds it.
QByteArray Xml(const QString& text)
{
    // Escaping comes first; done after the replacements it would turn the '&' of "&#13;" into
    // "&amp;".
    QString t = text.toHtmlEscaped();
    // Line breaks go in as character references, because an XML parser turns a raw one inside an
    // attribute into a blank.
    t.replace('\r', QLatin1String("&#13;")).replace('\n', QLatin1String("&#10;"));
    return t.toUtf8();
}

// The field a text becomes, cut to n characters: ';', CR and LF each '_'.
QString Field(const QString& text, qsizetype n = -1)
{
    // The cut comes before the replacement, which keeps the length: Specials cut to 16 becomes
    // "Kessel_Rücklauf " with its blank at the end, and Broken becomes "Zeile eins__zwei", exactly
    // 16 characters.
    QString f = text.left(n < 0 ? text.size() : n);
    for (QChar& c : f)
        if (c == ';' || c == '\r' || c == '\n')
            c = '_';
    return f;
}

// Overwrites one input file of the open project. Returns void because ASSERT_TRUE needs that; a
// failed open ends only this helper, and the caller goes on.
void Put(Project_File f, const QByteArray& text)
{
    QFile out(State().File(f));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(text);
}

// Takes the mnemonic as plain text and escapes it here, so callers must not pass text already
// escaped.
QByteArray Access_Row(const char* type, const QString& mnemonic)
{
    return QByteArray("<row Data_Type=\"") + type +
           "\" Eng_Unit=\"62\" Position=\"1\" Bit=\"\" Length=\"4\" Mnemonic=\"" + Xml(mnemonic) + "\"/>";
}

// The argument is inserted as it is, so it must be well-formed XML elements.
QByteArray ParGen(const QByteArray& more = {})
{
    return "<Par_Gen><BACnet_DEV_IDE>7</BACnet_DEV_IDE><BACnet_Desc_Chars_Limit>1</BACnet_Desc_Chars_Limit>" + more +
           "</Par_Gen>";
}

// The editions whose objects come from the access table; BI 0 and BO 0 of
// one name among them.
void Access_Files(const QByteArray& pargen)
{
    Put(Project_File::ParGen, ParGen(pargen));
    // Quoted_Name stands in both the read and the write table, which puts the rule of unique
    // keynames in Judge_CSV to the test.
    Put(Project_File::BACnet_SetAccess,
        "<BACnet_to_Modbus><BACnet_in_Read>" + Access_Row("BINARY INPUT", Quoted_Name) +
            Access_Row("ANALOG INPUT", Specials) + Access_Row("ANALOG INPUT", Broken) +
            Access_Row("ANALOG VALUE", Long_Name) + "</BACnet_in_Read><BACnet_in_Write>" +
            Access_Row("BINARY OUT", Quoted_Name) + "</BACnet_in_Write></BACnet_to_Modbus>");
}

void MBus_Files()
{
    Put(Project_File::ParGen, ParGen());
    QByteArray vars;
    for (const QString& name : {Quoted_Name, Specials, Broken, Long_Name})
        vars += "<Variabile Enable=\"1\" Desc=\"" + Xml(name) +
                "\" Type=\"0\" Fun_Field=\"0\" Dim=\"0\" BACnet_EngUnits=\"62\"/>";
    // Reads the type of the open project, so this function gives the right file only after the
    // project of that edition has been opened.
    const QByteArray wireless = State().Product_Type == PT_wMBus_BACnet_Slave ? " MBus_Type=\"0\"" : "";
    Put(Project_File::M_Bus, "<M-Bus_Network><Nodo Descrizione=\"Heat\" ID_Primary=\"5\"" + wireless + ">" + vars +
                                 "</Nodo></M-Bus_Network>");
}

// Writes two files that belong together: the device list names Meter.xml, and the template of that
// name goes into the template folder. The device enables two variables, one for each description
// in the template.
void Template_Files(const QByteArray& pargen)
{
    Put(Project_File::ParGen, ParGen(pargen));
    Put(Project_File::M_Bus_Custom_BR,
        "<Configuration_MBus_BACnet><Type_Converter><Index>0</Index></Type_Converter><List_Devices>"
        "<Device><Template>Meter.xml</Template><ID_Type>0</ID_Type><ID_MBus>4</ID_MBus><Node_State>0</Node_State>"
        "<Identification_Number>0</Identification_Number><MSB>1</MSB><SST>2</SST><Third_Field>3</Third_Field>"
        "<List_Vars><Var><Enable>1</Enable></Var><Var><Enable>1</Enable></Var></List_Vars></Device></List_Devices>"
        "</Configuration_MBus_BACnet>");
    QByteArray vars;
    // Both variables carry the same split text, a quote and a T, with which the expected object
    // text "T0102003 starts; only their descriptions differ.
    for (const QString& description : {Specials, Quoted_Name})
        vars +=
            "<Var><FrameNumber>1</FrameNumber><ObjectType>2</ObjectType><Units>62</Units><ON_Split1>&quot;T</ON_Split1>"
            "<Description>" +
            Xml(description) + "</Description></Var>";
    // The template folder may not exist yet in a new project, and opening the file for writing
    // would not create it.
    QDir().mkpath(State().Template_Dir);
    QFile t(State().Template_Dir + "/Meter.xml");
    ASSERT_TRUE(t.open(QIODevice::WriteOnly));
    t.write("<Template><List_Variables>" + vars + "</List_Variables><List_Requests/></Template>");
}

void CANopen_Files()
{
    Put(Project_File::PDO_CANopen,
        "<EtherNetIP_to_SDO_CANopen><Receive_PDO><row COB-ID=\"0x201\" Dimension=\"2\"/></Receive_PDO>"
        "<Transmit_PDO/></EtherNetIP_to_SDO_CANopen>");
    auto sdo = [](const char* index, const char* sub, const char* bytes) {
        return QByteArray("<row Index=\"") + index + "\" SubIndex=\"" + sub + "\" NByte=\"" + bytes +
               "\" Address_B1=\"0\" Address_B2=\"\" Address_B3=\"\" Address_B4=\"\" Mnemonic=\"\"/>";
    };
    // 0x2100 has the single subindex 0, while 0x2000 is spread over the read table (subindex 1)
    // and the write table (subindex 2). The export has to join these two into one object, which
    // Judge_EDS checks.
    Put(Project_File::SDO_Server_CANopen, "<EtherNetIP_to_SDO_CANopen><SDO_Read>" + sdo("0x2100", "0", "2") +
                                              sdo("0x2000", "1", "1") + "</SDO_Read><SDO_Write>" +
                                              sdo("0x2000", "2", "4") + "</SDO_Write></EtherNetIP_to_SDO_CANopen>");
}

void SNMP_Files()
{
    QByteArray rows;
    // The same four names fill both tables. The object count in Judge_MIB depends on this number:
    // 30 fixed, 8 for the read rows and 4 for the write rows make 42.
    for (const QString& d : {Quoted_Name, Specials, Broken, Long_Name})
        rows += "<row Enable=\"Y\" Type=\"Int\" Description=\"" + Xml(d) + "\"/>";
    Put(Project_File::SNMP_Trap, "<SNMP_Trap><SNMP_Trap_Read>" + rows + "</SNMP_Trap_Read><SNMP_Trap_Write>" + rows +
                                     "</SNMP_Trap_Write></SNMP_Trap>");
}

// One edition to test: its product type, the function that writes its input files, and the texts
// its CSV files must hold. Files runs once the project is open, not when the table is built. An
// empty list means no particular text is looked for.
struct Edition {
    int Type;
    std::function<void()> Files;
    QStringList EDE;  // whole fields the EDE file holds
    QStringList Map;  // whole fields the objects or register map holds
};

// The CSV judges: every text the user typed read back as a whole field, the
// columns in place (every row of objects as many fields as the next) and, in
// the EDE file, every keyname once.
void Judge_CSV(const QString& file, const QStringList& expected, bool ede)
{
    SCOPED_TRACE(file.toStdString());
    const CSV_Rows read = Read_CSV_Rows(file, !ede);
    ASSERT_TRUE(read.Error.isEmpty()) << read.Error.toStdString();
    // Index of the first row of objects: 7 rows of heading in an EDE file, 1 in a map. The check
    // that follows makes sure such a row exists before it is used as the measure for the others.
    const qsizetype first = ede ? 7 : 1;
    ASSERT_GT(read.Rows.size(), first);
    QSet<QString> fields, keys;
    for (qsizetype i = first; i < read.Rows.size(); ++i) {
        EXPECT_EQ(read.Rows[i].size(), read.Rows[first].size()) << read.Rows[i].join('|').toStdString();
        for (const QString& f : read.Rows[i])
            fields.insert(f);
        // The first column is the keyname. It is looked up before it is added below, as otherwise
        // each row would find itself.
        if (ede) {
            EXPECT_FALSE(keys.contains(read.Rows[i].value(0))) << read.Rows[i].value(0).toStdString();
        }
        keys.insert(read.Rows[i].value(0));
    }
    for (const QString& e : expected)
        EXPECT_TRUE(fields.contains(e)) << "no field reads " << e.toStdString();
}
}  // namespace

namespace {
void Judge_MIB(const QString& file)
{
    SCOPED_TRACE(file.toStdString());
    EXPECT_TRUE(Smilint_Accepts(file));
    // The second reader depends on files that may be absent on this machine. That is reported and
    // not counted as a failure, since smilint has already judged the file.
    if (const QString missing = MIB_Store_Missing(); !missing.isEmpty()) {
        std::cout << "[ SKIPPED  ] the second MIB reader: " << missing.toStdString() << std::endl;
        return;
    }
    const MIB_Objects m = Read_MIB_Objects(file);
    ASSERT_TRUE(m.Error.isEmpty()) << m.Error.toStdString();
    // The fixed tree of 30 objects, four read rows with their notifications
    // and four write rows: every one under the enterprise node.
    EXPECT_EQ(m.Oids.size(), 30 + 4 * 2 + 4);
    for (auto o = m.Oids.begin(); o != m.Oids.end(); ++o)
        EXPECT_TRUE(o.value().startsWith(QLatin1String("1.3.6.1.4.1.99999")))
            << o.key().toStdString() << " " << o.value().toStdString();
}

void Judge_EDS(const QString& file)
{
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << file.toStdString();
    Imported_Dictionary d;
    ASSERT_TRUE(Import_EDS(f.readAll(), d));
    // In CANopen object type 7 is a plain variable and 9 a record. The row with 2 bytes in the
    // read table becomes an unsigned 16-bit value, "ro", with a default of four hex digits.
    EXPECT_EQ(d.value(0x2100).Object_Type, 7);
    EXPECT_EQ(d.value(0x2100).Subs.value(0), (Imported_Variable{0x0006, "ro", "0x0000"}));
    EXPECT_EQ(d.value(0x2000).Object_Type, 9);
    // Subindex 0 is in no input row; the export adds it to the record.
    EXPECT_EQ(d.value(0x2000).Subs.keys(), (QList<int>{0, 1, 2}));
    // 4 bytes from the write table: an unsigned 32-bit value, "rw", with eight hex digits.
    EXPECT_EQ(d.value(0x2000).Subs.value(2), (Imported_Variable{0x0007, "rw", "0x00000000"}));
}

// PROFINET XML: sizes past a frame are told before the file is named; then
// a user part the GSDML name pattern refuses is refused in the dialog, and
// the file written holds lengths inside the limits it declares.
void PROFINET_XML_Step(Program_Project& p, const QByteArray& sizes_over, const QByteArray& sizes_in)
{
    // A size of 1439 with the 6 bytes added below makes 1445, the number the question must name,
    // against a limit of 1440.
    Put(Project_File::ParGen, ParGen(sizes_over));
    // Should the dialog for the file name turn up, it is rejected, so no file can come from this
    // first click.
    When_Shown<TFProfinetFileName>([](TFProfinetFileName* d) { d->reject(); }, Other_Window::Closed);
    p.Program->Main_Window().Btn_Click(Step_Button::Btn_PROFINET_XML);
    QTest::qWait(20);  // the watch above has looked
    EXPECT_EQ(p.Prompts.Questions.size(), 1);
    EXPECT_TRUE(p.Prompts.Questions.value(0).contains("1445")) << p.Prompts.Questions.value(0).toStdString();
    EXPECT_TRUE(QDir(State().Project_Dir).entryList({"GSDML-*.xml"}).isEmpty());

    // 1434 + 6 is exactly 1440, the largest size that still fits.
    Put(Project_File::ParGen, ParGen(sizes_in));
    const QString dir = State().Project_Dir;
    // Only the folder of this answer matters here: the file is looked for by the pattern
    // GSDML-*.xml, not as x.xml.
    p.Prompts.File_Names = {dir + "/x.xml"};
    p.Prompts.Errors.clear();
    // Set up before the click, because the dialog is worked while Btn_Click is still running; the
    // folder is read as soon as that returns.
    When_Shown<TFProfinetFileName>([&p](TFProfinetFileName* d) {
        auto* user = Child<QLineEdit>(d, "E_XML_User");
        user->setText(QString::fromUtf8("Kessel S\u00fcd"));
        QTest::mouseClick(Child<QPushButton>(d, "Btn_OK"), Qt::LeftButton);
        EXPECT_EQ(p.Prompts.Errors.size(), 1);  // a blank: refused, the dialog stays
        p.Prompts.Errors.clear();
        user->setText(QString::fromUtf8("Kessel_S\u00fcd"));
        QTest::mouseClick(Child<QPushButton>(d, "Btn_OK"), Qt::LeftButton);
    });
    p.Program->Main_Window().Btn_Click(Step_Button::Btn_PROFINET_XML);
    const QStringList written = QDir(dir).entryList({"GSDML-*.xml"});
    ASSERT_EQ(written.size(), 1);
    const QString file = dir + '/' + written[0];
    EXPECT_TRUE(written[0].contains(QString::fromUtf8("_Kessel_S\u00fcd-"))) << written[0].toStdString();
    EXPECT_TRUE(Xmllint_Accepts(file));
    // Matching by local-name() finds the elements whatever namespace they are in. A missing
    // attribute reads as 0, which the comparisons below turn into a failure: 0 + 6 is not within a
    // limit of 0.
    auto value = [&file](const char* xpath) { return Xmllint_Value(file, QLatin1String(xpath)).toInt(); };
    const int max_in = value("string(//*[local-name()='IOConfigData']/@MaxInputLength)");
    const int max_out = value("string(//*[local-name()='IOConfigData']/@MaxOutputLength)");
    const int in = value("string(//*[local-name()='Input']/*[local-name()='DataItem']/@Length)");
    const int out = value("string(//*[local-name()='Output']/*[local-name()='DataItem']/@Length)");
    EXPECT_GT(in, 0);
    EXPECT_LE(in + 6, max_in);
    EXPECT_LE(out + 6, max_out);
    EXPECT_LE(max_in, 1440);
}
}  // namespace

TEST(Export_Readers, Every_Export_Of_The_Step_Buttons_Reads_Back_In_Outside_Readers)
{
    // What each name must look like as a whole field. The access editions cut at 32 characters.
    const QStringList access = {Quoted_Name, Field(Specials), Field(Broken), Field(Long_Name, 32)};
    // The M-Bus maps cut at 16 where the EDE files of the same editions cut at 32, so one name is
    // expected in two forms.
    const QStringList mbus_map = {Quoted_Name, Field(Specials, 16), Field(Broken), Field(Long_Name, 16)};
    const QStringList templates = {"\"T0102003", Field(Specials), Quoted_Name};
    // The register map joins object text and description in one field, where the EDE file has them
    // in separate ones.
    const QStringList register_map = {"\"T0102003, " + Field(Specials), "\"T0102003, " + Quoted_Name};
    const QByteArray profibus = "<PROFIBUS_SLAVE_NB_IN>64</PROFIBUS_SLAVE_NB_IN>"
                                "<PROFIBUS_SLAVE_NB_OUT>100</PROFIBUS_SLAVE_NB_OUT>";
    const Edition editions[] = {
        {PT_BACnet_Modbus_Master, [] { Access_Files({}); }, access, access},
        {PT_MBus_BACnet, MBus_Files, access, mbus_map},
        {PT_BACnet_PROFIBUS_Slave, [&] { Access_Files(profibus); }, access, access},
        {PT_BACnet_CANopen, [] { Access_Files({}), CANopen_Files(); }, access, access},
        {PT_BACnet_PROFINET, [] { Access_Files({}); }, access, access},
        {PT_BACnet_SNMP, [] { Access_Files({}), SNMP_Files(); }, access, access},
        {PT_MBus_BACnet_Customer, MBus_Files, access, mbus_map},
        {PT_wMBus_BACnet_Slave, MBus_Files, access, mbus_map},
        {PT_BACnetIP_Slave_MBus_Master, [] { Template_Files({}); }, templates, {}},
        {PT_PROFINET_MBus_Master, [] { Template_Files({}); }, {}, register_map},
        {PT_ModbusTCP_Slave_MBus_Master, [] { Template_Files({}); }, {}, register_map},
    };
    for (const Edition& e : editions) {
        SCOPED_TRACE(e.Type);
        // A new project for each edition. It has to exist before e.Files() runs, as that writes to
        // the files State() points to.
        Program_Project p(e.Type);
        e.Files();
        const QString dir = State().Project_Dir;
        int exports = 0;
        // The buttons come from the edition's own layout, so the table need not say which exports
        // an edition has; buttons that export nothing are passed over.
        for (const Layout_Slot& slot : Layout_For(e.Type).Slots) {
            SCOPED_TRACE(Button_Name(slot.Button));
            // Cleared for each button, so that a message left by an earlier export cannot satisfy
            // or fail the checks of this one. The PROFINET step also counts on starting with no
            // questions.
            p.Prompts.Errors.clear();
            p.Prompts.Informations.clear();
            p.Prompts.Questions.clear();
            QString written;
            switch (slot.Button) {
            case Step_Button::Btn_BACnet_EDE_File:
                // The answer is given without an extension, and the program has to add it: "ede"
                // must end up as ede.csv.
                p.Prompts.File_Names = {dir + "/ede"};
                written = dir + "/ede.csv";
                break;
            case Step_Button::Btn_BACnet_Objects_Map:
            case Step_Button::Btn_PROFINET_Map:
                p.Prompts.File_Names = {dir + "/map"};
                written = dir + "/map.csv";
                break;
            case Step_Button::Btn_CANopen_EDS:
                p.Prompts.File_Names = {dir + "/dictionary"};
                written = dir + "/dictionary.eds";
                break;
            case Step_Button::Btn_SNMP_MIB:
                p.Prompts.File_Names = {dir + "/agent"};
                written = dir + "/agent.mib";
                break;
            case Step_Button::Btn_PROFIBUS_GSD:
                p.Prompts.File_Names = {dir + "/slave"};
                written = dir + "/slave.gsd";
                break;
            case Step_Button::Btn_PROFINET_XML:
                ++exports;
                // This export needs two clicks and a dialog, so it has its own step, which also
                // judges the file. The first sizes are too large by 5 bytes in one direction, the
                // second ones just fit.
                PROFINET_XML_Step(p,
                                  e.Type == PT_BACnet_PROFINET
                                      ? "<PROFINET_NB_IN>1439</PROFINET_NB_IN><PROFINET_NB_OUT>40</PROFINET_NB_OUT>"
                                      : "<PROFINET_NB_OUT>1439</PROFINET_NB_OUT>",
                                  "<PROFINET_NB_IN>1434</PROFINET_NB_IN><PROFINET_NB_OUT>1434</PROFINET_NB_OUT>");
                e.Files();  // ParGen.xml as the other steps read it
                // Goes on to the next button, past the common click and checks below.
                continue;
            default:
                continue;
            }
            ++exports;
            p.Program->Main_Window().Btn_Click(slot.Button);
            EXPECT_TRUE(p.Prompts.Errors.isEmpty()) << p.Prompts.Errors.join('\n').toStdString();
            // A missing file is recorded as a failure, and the remaining buttons are still tried.
            if (!QFile::exists(written)) {
                ADD_FAILURE() << written.toStdString() << " was not written";
                continue;
            }
            // The user is told which file was written.
            EXPECT_TRUE(std::any_of(
                p.Prompts.Informations.begin(), p.Prompts.Informations.end(),
                [&](const QString& i) { return i.endsWith(QDir::toNativeSeparators(written) + " was written."); }))
                << p.Prompts.Informations.join('\n').toStdString();
            switch (slot.Button) {
            case Step_Button::Btn_BACnet_EDE_File:
                Judge_CSV(written, e.EDE, true);
                break;
            case Step_Button::Btn_BACnet_Objects_Map:
            case Step_Button::Btn_PROFINET_Map:
                Judge_CSV(written, e.Map, false);
                break;
            case Step_Button::Btn_CANopen_EDS:
                Judge_EDS(written);
                break;
            case Step_Button::Btn_SNMP_MIB:
                Judge_MIB(written);
                break;
            default:
                break;
            }
        }
        // Without this an edition whose layout offers none of these buttons would pass with
        // nothing checked.
        EXPECT_GT(exports, 0);
    }
}
