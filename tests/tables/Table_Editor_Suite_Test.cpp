// What every table editor does with its file, run against each editor: each
// supplies its editor, the model it runs under, its file in the scratch
// folder, a small sample of that file (tests/tables/fixtures, written in the
// form the editor saves, at least two rows in every table) and its version
// comment per product type. An editor whose rows follow the communication
// parameters gives the ParGen.xml its sample is written for.

#include "Table_Fixture.h"

#include "support/Partial_Read.h"
#include "support/Xml_Lint.h"
#include "tables/BACnet_Access.h"
#include "tables/BACnet_BDT.h"
#include "tables/CAN_Frames.h"
#include "tables/CANopen_Tables.h"
#include "tables/DMX_Default_Values.h"
#include "tables/DeviceNet_Net.h"
#include "tables/KNX_Access.h"
#include "tables/Modbus_Requests.h"
#include "tables/PGN_Tables.h"
#include "tables/SNMP_Manager.h"
#include "tables/SNMP_Trap.h"

#include <QDomDocument>
#include <QFile>
#include <memory>

namespace {

// One expectation of the version test: the model to run under and the version text the saved file
// has to carry.
struct Version_Of {
    int Product_Type;
    const char* Version;
};

// This and the following structs are used as types, without objects; the suite reads their static
// members. Name labels the tests, Product_Type is set before each test, File is the name in the
// scratch folder, Sample the fixture copied there, and Make builds a new editor. ParGen and
// Repeated_Rows_Refused are optional and may be left out.
struct BACnet_Access_Master {
    static constexpr const char* Name = "BACnet_Access_Master";
    static constexpr int Product_Type = 0;
    static constexpr const char* File = "BACnet_SetAccess.xml";
    static constexpr const char* Sample = "BACnet_Access_Master.xml";
    static std::unique_ptr<Table_Editor> Make()
    {
        return With_Project(std::make_unique<BACnet_Access>(BACnet_Access::Modbus_Master));
    }
    // The version depends on the model as well as on the file: product type 3 saves this file with
    // 1.703, type 0 with 1.805.
    static QList<Version_Of> Versions() { return {{0, "1.805"}, {3, "1.703"}}; }
};

// Saves under the same file name as the Modbus master variant but has a sample of its own.
struct BACnet_Access_Other {
    static constexpr const char* Name = "BACnet_Access_Other";
    static constexpr int Product_Type = 9;
    static constexpr const char* File = "BACnet_SetAccess.xml";
    static constexpr const char* Sample = "BACnet_Access_Other.xml";
    static std::unique_ptr<Table_Editor> Make()
    {
        return With_Project(std::make_unique<BACnet_Access>(BACnet_Access::Other_Models));
    }
    // The version test loads and saves once per entry, so each model listed here gets its own
    // pass.
    static QList<Version_Of> Versions()
    {
        return {{2, "1.301"},  {4, "1.104"},  {6, "1.204"},    {7, "1.201"},  {8, "1.002"},  {9, "1.305"},
                {10, "1.000"}, {11, "1.001"}, {12, "1.004"},   {13, "1.000"}, {14, "1.000"}, {15, "1.000"},
                {16, "1.012"}, {17, "1.303"}, {2016, "1.012"}, {18, "1.004"}, {19, "1.207"}};
    }
};

struct Modbus_RTU {
    static constexpr const char* Name = "Modbus_RTU";
    static constexpr int Product_Type = 0;
    static constexpr const char* File = "ModbusM_SetAccess.xml";
    static constexpr const char* Sample = "ModbusM_SetAccess.xml";
    static std::unique_ptr<Table_Editor> Make()
    {
        return With_Project(std::make_unique<Modbus_Requests>(Modbus_Requests::RTU));
    }
    // Both models give 1.805 here, while type 3 gives 1.703 for BACnet access, so the version
    // cannot be derived from the product type alone.
    static QList<Version_Of> Versions() { return {{0, "1.805"}, {3, "1.805"}}; }
};

struct Modbus_TCP {
    static constexpr const char* Name = "Modbus_TCP";
    static constexpr int Product_Type = 3;
    static constexpr const char* File = "ModbusTCPM_SetAccess.xml";
    static constexpr const char* Sample = "ModbusTCPM_SetAccess.xml";
    static std::unique_ptr<Table_Editor> Make()
    {
        return With_Project(std::make_unique<Modbus_Requests>(Modbus_Requests::TCP));
    }
    // Here it is type 0 that departs from its version in the other lists and gives 1.703.
    static QList<Version_Of> Versions() { return {{3, "1.703"}, {0, "1.703"}}; }
};

struct BDT {
    static constexpr const char* Name = "BACnet_BDT";
    static constexpr int Product_Type = 0;
    static constexpr const char* File = "BACnet_BDT.xml";
    static constexpr const char* Sample = "BACnet_BDT.xml";
    static std::unique_ptr<Table_Editor> Make() { return With_Project(std::make_unique<BACnet_BDT>()); }
    // Types 1 and 1001 appear in this list alone, so this editor is the one that covers their
    // versions.
    static QList<Version_Of> Versions()
    {
        return {{0, "1.805"}, {1, "1.614"},  {2, "1.301"},    {7, "1.201"},   {8, "1.002"},
                {9, "1.305"}, {16, "1.012"}, {2016, "1.012"}, {1001, "1.102"}};
    }
};

// Receive and send frames share one editor class but have separate files, so variant, file and
// sample must be changed together.
struct CAN_Rec {
    static constexpr const char* Name = "CAN_Rec_Frames";
    static constexpr int Product_Type = 7;
    static constexpr const char* File = "CAN_Rec_Frames.xml";
    static constexpr const char* Sample = "CAN_Rec_Frames.xml";
    static std::unique_ptr<Table_Editor> Make()
    {
        return With_Project(std::make_unique<CAN_Frames>(CAN_Frames::Receive));
    }
    static QList<Version_Of> Versions() { return {{7, "1.201"}}; }
};

struct CAN_Send {
    static constexpr const char* Name = "CAN_Send_Frames";
    static constexpr int Product_Type = 7;
    static constexpr const char* File = "CAN_Send_Frames.xml";
    static constexpr const char* Sample = "CAN_Send_Frames.xml";
    static std::unique_ptr<Table_Editor> Make() { return With_Project(std::make_unique<CAN_Frames>(CAN_Frames::Send)); }
    static QList<Version_Of> Versions() { return {{7, "1.201"}}; }
};

// The CANopen files carry no version comment.
template <CANopen_Table::Variant V>
struct CANopen_Editor {
    // The base holds what the three CANopen editors share; each derived struct adds its names and
    // passes its variant as the template argument.
    static constexpr int Product_Type = 8;
    static std::unique_ptr<Table_Editor> Make() { return With_Project(std::make_unique<CANopen_Table>(V)); }
    // With an empty list the loop of the version test makes no pass, so that test succeeds without
    // looking at a file.
    static QList<Version_Of> Versions() { return {}; }
};

struct SDO_Server : CANopen_Editor<CANopen_Table::SDO_Server> {
    static constexpr bool Repeated_Rows_Refused = true;  // an object used twice
    static constexpr const char* Name = "SDO_Server_CANopen";
    static constexpr const char* File = "SDO_Server_CANopen.xml";
    static constexpr const char* Sample = "SDO_Server_CANopen.xml";
};

// Has no Repeated_Rows_Refused, so when this table is overfilled the suite expects the question
// about lost rows and not an error.
struct SDO_Client : CANopen_Editor<CANopen_Table::SDO_Client> {
    static constexpr const char* Name = "SDO_Client_CANopen";
    static constexpr const char* File = "SDO_Client_CANopen.xml";
    static constexpr const char* Sample = "SDO_Client_CANopen.xml";
};

struct PDO : CANopen_Editor<CANopen_Table::PDO> {
    static constexpr const char* Name = "PDO_CANopen";
    static constexpr const char* File = "PDO_CANopen.xml";
    static constexpr const char* Sample = "PDO_CANopen.xml";
};

// Type serves twice, as the model the tests run under and as the single entry of Versions, so the
// two cannot drift apart.
template <PGN_Table::Variant V, int Type>
struct PGN_Editor {
    static constexpr int Product_Type = Type;
    static std::unique_ptr<Table_Editor> Make() { return With_Project(std::make_unique<PGN_Table>(V)); }
    static QList<Version_Of> Versions() { return {{Type, "1.000"}}; }
};

struct J1939_Rec : PGN_Editor<PGN_Table::J1939_Receive, 15> {
    static constexpr const char* Name = "J1939_Rec_Frames";
    static constexpr const char* File = "J1939_Rec_Frames.xml";
    static constexpr const char* Sample = "J1939_Rec_Frames.xml";
};

struct J1939_Send : PGN_Editor<PGN_Table::J1939_Transmit, 15> {
    static constexpr const char* Name = "J1939_Send_Frames";
    static constexpr const char* File = "J1939_Send_Frames.xml";
    static constexpr const char* Sample = "J1939_Send_Frames.xml";
};

// The NMEA variants run under product type 13 and the J1939 ones under 15, although the editor
// class is the same.
struct NMEA_Rec : PGN_Editor<PGN_Table::NMEA_Receive, 13> {
    static constexpr const char* Name = "NMEA_Rec_Frames";
    static constexpr const char* File = "NMEA_Rec_Frames.xml";
    static constexpr const char* Sample = "NMEA_Rec_Frames.xml";
};

struct NMEA_Send : PGN_Editor<PGN_Table::NMEA_Transmit, 13> {
    static constexpr const char* Name = "NMEA_Send_Frames";
    static constexpr const char* File = "NMEA_Send_Frames.xml";
    static constexpr const char* Sample = "NMEA_Send_Frames.xml";
};

struct DNet {
    static constexpr const char* Name = "DNETM_Net";
    static constexpr int Product_Type = 10;
    static constexpr const char* File = "DNETM_Net.xml";
    static constexpr const char* Sample = "DNETM_Net.xml";
    static constexpr bool Repeated_Rows_Refused = true;  // two slaves never share a MAC ID
    static std::unique_ptr<Table_Editor> Make() { return With_Project(std::make_unique<DeviceNet_Net>()); }
    static QList<Version_Of> Versions() { return {{10, "1.000"}}; }
};

struct KNX {
    static constexpr const char* Name = "KNX_Access";
    static constexpr int Product_Type = 16;
    static constexpr const char* File = "KNX_SetAccess.xml";
    static constexpr const char* Sample = "KNX_SetAccess.xml";
    static std::unique_ptr<Table_Editor> Make() { return With_Project(std::make_unique<KNX_Access>()); }
    // The other tests use type 16; the version test adds 2016, which expects the same text.
    static QList<Version_Of> Versions() { return {{16, "1.012"}, {2016, "1.012"}}; }
};

struct DMX {
    static constexpr const char* Name = "DMX_Default_Values";
    static constexpr int Product_Type = 18;
    static constexpr const char* File = "DMX_Default_Values.xml";
    static constexpr const char* Sample = "DMX_Default_Values.xml";
    // SetUp writes this text to ParGen.xml before a test makes its editor. A change of the channel
    // number has to go together with a change of the sample.
    static constexpr const char* ParGen = "<ParGen><DMX_Num_Channels>3</DMX_Num_Channels></ParGen>";
    static std::unique_ptr<Table_Editor> Make() { return With_Project(std::make_unique<DMX_Default_Values>()); }
    static QList<Version_Of> Versions() { return {{18, "1.004"}}; }
};

struct SNMP_Requests {
    static constexpr const char* Name = "SNMP_Manager";
    static constexpr int Product_Type = 19;
    static constexpr const char* File = "SNMP_Manager.xml";
    static constexpr const char* Sample = "SNMP_Manager.xml";
    static std::unique_ptr<Table_Editor> Make() { return With_Project(std::make_unique<SNMP_Manager>()); }
    static QList<Version_Of> Versions() { return {{19, "1.207"}}; }
};

// Has two tables in its file, so tests that go over Tables() cover the read list and the write
// list in one run.
struct SNMP_Agent {
    static constexpr bool Repeated_Rows_Refused = true;  // a Description used twice
    static constexpr const char* Name = "SNMP_Trap";
    static constexpr int Product_Type = 17;
    static constexpr const char* File = "SNMP_Trap.xml";
    static constexpr const char* Sample = "SNMP_Trap.xml";
    static std::unique_ptr<Table_Editor> Make() { return With_Project(std::make_unique<SNMP_Trap>()); }
    static QList<Version_Of> Versions() { return {{17, "1.303"}}; }
};

// Whether the editor refuses one row repeated over its table (an editor says
// so with a member Repeated_Rows_Refused).
template <class Editor>
constexpr bool Refuses_Repeated_Rows()
{
    // Looks for the member by name, so an editor type that leaves it out counts as false. With a
    // plain if, the first return would have to compile for those types too, and it could not.
    if constexpr (requires { Editor::Repeated_Rows_Refused; })
        return Editor::Repeated_Rows_Refused;
    else
        return false;
}

QByteArray Sample_Of(const char* name)
{
    QFile f(QStringLiteral(ARVENTO_FIXTURE_DIR "/") + QLatin1String(name));
    // ADD_FAILURE records the failure and goes on, since a gtest ASSERT needs a function that
    // returns void. The caller then gets an empty array in a test already marked as failed.
    if (!f.open(QIODevice::ReadOnly))
        ADD_FAILURE() << "no sample " << name;
    return f.readAll();
}

using Cells = QList<QStringList>;  // per table row, its cells

// Fixture of the typed tests. It depends on a template parameter, so the test bodies reach
// inherited members through this->, and TypeParam is the editor struct.
template <class Editor>
class Table_Editor_Suite : public Table_Test {
protected:
    void SetUp() override
    {
        Use(Editor::Product_Type);
        // The parameters have to be in the folder before the test body prepares its editor, whose
        // rows follow them.
        if constexpr (requires { Editor::ParGen; })
            Dir.Write("ParGen.xml", Editor::ParGen);
    }

    QString Path() const { return Dir.Path(Editor::File); }
    QByteArray Sample() const { return Sample_Of(Editor::Sample); }

    // The cells of every table row of every table, in order.
    static QList<Cells> Contents(Table_Editor& e)
    {
        // Row numbers are dropped: if rows 1 and 3 are filled, the result holds two neighbouring
        // entries. Two editors therefore compare equal when their filled rows agree in order and
        // text.
        QList<Cells> all;
        for (const Table_Model* t : std::as_const(e).Tables()) {
            // A placeholder table is not read from the file, so its rows say nothing about the
            // load.
            if (t->Is_Placeholder())
                continue;
            Cells rows;
            for (int r : t->Table_Rows())
                rows.append(Row_Of(*t, r));
            all.append(rows);
        }
        return all;
    }

    // The sample with one edit of its DOM: the section of the table
    // (the root for rows directly under it) handed to the change.
    template <class Change>
    QByteArray Edited_Sample(const Table_Model& t, Change change) const
    {
        // Parses the sample anew on each call, so the edits of one call do not carry over into the
        // next.
        QDomDocument doc;
        EXPECT_TRUE(bool(doc.setContent(Sample())));
        QDomElement root = doc.documentElement();
        // QDomElement is a handle to the node inside doc and not a copy, so what the change does
        // to section shows up in the text returned.
        QDomElement section = t.Section().isEmpty() ? root : root.firstChildElement(t.Section());
        change(section);
        return doc.toByteArray();
    }
    // The first table the file fills (a placeholder section is never read).
    static const Table_Model& First_Read_Table(const Table_Editor& e)
    {
        // The result refers to a table of the editor, so the editor must outlive it.
        for (const Table_Model* t : e.Tables())
            if (!t->Is_Placeholder())
                return *t;
        // Reached when all tables are placeholders; the editor must have at least one table.
        return *e.Tables().first();
    }
    // The index counts from 0 while tables and messages count from 1, so index 1 is the row that
    // messages call row 2. Child elements are counted whatever their tag. Past the last one the
    // result is a null element, on which removing an attribute has no effect.
    static QDomElement Row_Element(const QDomElement& section, int index)
    {
        QDomElement row = section.firstChildElement();
        for (int i = 0; i < index; ++i)
            row = row.nextSiblingElement();
        return row;
    }
};

// gtest passes the position of the type in the list; returning Name lets the reports show the
// editor in place of a number.
struct Editor_Names {
    template <class Editor>
    static std::string GetName(int)
    {
        return Editor::Name;
    }
};

using Editors = ::testing::Types<BACnet_Access_Master, BACnet_Access_Other, Modbus_RTU, Modbus_TCP, BDT, CAN_Rec,
                                 CAN_Send, SDO_Server, SDO_Client, PDO, J1939_Rec, J1939_Send, NMEA_Rec, NMEA_Send,
                                 DNet, KNX, DMX, SNMP_Requests, SNMP_Agent>;
// Has to stand before the first TYPED_TEST of the suite. An editor struct that is not in Editors
// is not tested.
TYPED_TEST_SUITE(Table_Editor_Suite, Editors, Editor_Names);

}  // namespace

TYPED_TEST(Table_Editor_Suite, A_Sample_Is_Saved_As_Read_And_Reads_Back_The_Same)
{
    const QByteArray sample = this->Sample();
    this->Dir.Write(TypeParam::File, sample);
    auto e = TypeParam::Make();
    ASSERT_TRUE(Open_Table_Editor(*e).Complete);
    const QList<Cells> read = this->Contents(*e);
    // Other tests rely on this: they damage the second row while the first stays good, or insert a
    // row between the two.
    for (const Cells& rows : read)
        ASSERT_GE(rows.size(), 2) << "the sample holds two rows in every table";
    const Outcome saved = Confirm_Table_Editor(*e, false);
    ASSERT_TRUE(saved.Ok()) << qPrintable(saved.Text);
    EXPECT_TRUE(Xmllint_Accepts(this->Path()));
    // The whole text is compared, so attribute order, layout and the version comment have to match
    // as well as the cells.
    EXPECT_EQ(QString::fromUtf8(this->Dir.Read(TypeParam::File)), QString::fromUtf8(sample));
    EXPECT_TRUE(Xmllint_Accepts(this->Path()));

    // A second editor starts without the cells of the first, so equal contents have to come from
    // the saved file.
    auto again = TypeParam::Make();
    const Table_Load load = Open_Table_Editor(*again);
    ASSERT_TRUE(load.Complete);
    EXPECT_EQ(this->Contents(*again), read);
    EXPECT_TRUE(load.Error.isEmpty());
}

TYPED_TEST(Table_Editor_Suite, A_Missing_File_Leaves_The_Reset_Rows_Without_A_Message)
{
    auto e = TypeParam::Make();
    const Table_Load load = Open_Table_Editor(*e);
    // An absent file is a normal start: the load counts as complete and brings no error, and Found
    // tells it from a file that was there.
    ASSERT_TRUE(load.Complete);
    EXPECT_FALSE(e->Load().Found);
    EXPECT_TRUE(load.Error.isEmpty());
    // Stepping by Row_Count - 1 visits two rows: with 256 rows r is 1, then 256, then 511, which
    // ends the loop. It needs tables of at least two rows, as a single row would make the step 0.
    for (const Table_Model* t : std::as_const(*e).Tables())
        for (int r = 1; r <= t->Row_Count(); r += t->Row_Count() - 1)  // first and last rows
            for (int c = 1; c <= t->Column_Count(); ++c)
                EXPECT_EQ(t->Cell(r, c), t->Column(c).Reset_Value) << qPrintable(t->Section()) << " " << r << " " << c;
    // Opening and loading must not create the file.
    EXPECT_FALSE(QFile::exists(this->Path()));
}

TYPED_TEST(Table_Editor_Suite, A_Damaged_File_Stops_The_Load_And_OK_Asks_Before_Replacing_It)
{
    const QByteArray sample = this->Sample();
    // Half of the bytes ends before the root element is closed, so the text is no longer
    // well-formed XML.
    const QByteArray damaged = sample.left(sample.size() / 2);
    this->Dir.Write(TypeParam::File, damaged);
    auto e = TypeParam::Make();
    const Table_Load load = Open_Table_Editor(*e);
    EXPECT_FALSE(load.Complete);
    EXPECT_TRUE(load.Error.contains(TypeParam::File)) << qPrintable(load.Error);

    // Without consent the answer is a question whose text is checked against the error of the
    // load, and the file stays as it was, byte for byte.
    const Outcome asked = Confirm_Table_Editor(*e, false);
    EXPECT_EQ(asked.Result, Outcome::Kind::Question);
    EXPECT_TRUE(Asks_Over_Partial_Read(asked.Text, load.Error));
    EXPECT_EQ(this->Dir.Read(TypeParam::File), damaged);
    // The same call with consent saves, and the damaged text is replaced.
    EXPECT_TRUE(Confirm_Table_Editor(*e, true).Ok());
    EXPECT_NE(this->Dir.Read(TypeParam::File), damaged);
}

TYPED_TEST(Table_Editor_Suite, Rows_Past_A_Tables_Capacity_Are_Refused_And_Nothing_Is_Written_Past_It)
{
    auto e = TypeParam::Make();
    // Prepare runs before there is a file, because the number of rows is needed to build a file
    // that is too long.
    e->Prepare();
    const Table_Model& first = this->First_Read_Table(*e);
    if (first.Rows_Past_Count_Ignored())
        GTEST_SKIP() << "rows past the project's count are left out; the editor's own tests cover its capacity";
    const int capacity = first.Row_Count();
    QStringList last_row;  // the file's row that fills the table's last row
    // The change also collects last_row from the DOM it edits, so the expected cells come from the
    // file and not from the model under test.
    this->Dir.Write(TypeParam::File, this->Edited_Sample(first, [&](QDomElement& section) {
        const QDomNode row = section.firstChildElement().cloneNode();
        // Stops at capacity + 1 rows: a table of 256 and a sample of 2 take 255 copies and end at
        // 257. The copies go in at the front, which leaves the sample's own rows at the end. Each
        // pass needs a new clone, since inserting a node that is already in the tree would move
        // it.
        while (section.elementsByTagName(first.Description().Row_Name()).size() <= capacity)
            section.insertBefore(row.cloneNode(), section.firstChild());
        // Counted from 0, capacity - 1 is the last row that fits; the row behind it is the one too
        // many.
        const QDomElement last = this->Row_Element(section, capacity - 1);
        for (int c = 1; c <= first.Column_Count(); ++c)
            last_row.append(last.attribute(first.Column(c).Attribute));
    }));
    const Table_Load load = Open_Table_Editor(*e);
    EXPECT_FALSE(load.Complete);
    const QString& error = load.Error;
    EXPECT_TRUE(error.contains(TypeParam::File)) << qPrintable(error);
    EXPECT_TRUE(error.contains(first.Section())) << qPrintable(error);
    // The table has neither grown nor lost what fitted: it is full up to its last row, which holds
    // the cells expected there.
    EXPECT_EQ(first.Row_Count(), capacity);
    EXPECT_EQ(first.Table_Rows().size(), capacity);
    EXPECT_EQ(this->Row_Of(first, capacity), last_row);

    // OK keeps the file unless the user agrees to lose the rows that did not fit.
    const QByteArray longer = this->Dir.Read(TypeParam::File);
    // A table that refuses a row repeated (an object of a dictionary) refuses
    // the filled table before it asks.
    EXPECT_EQ(Confirm_Table_Editor(*e, false).Result,
              Refuses_Repeated_Rows<TypeParam>() ? Outcome::Kind::Error : Outcome::Kind::Question);
    // Whether the answer was an error or a question, the longer file is still there unchanged.
    EXPECT_EQ(this->Dir.Read(TypeParam::File), longer);
}

TYPED_TEST(Table_Editor_Suite, A_Missing_Required_Attribute_Stops_The_Load_Naming_File_Section_Row_And_Attribute)
{
    auto e = TypeParam::Make();
    e->Prepare();
    // Searches for the first required column and tests that one. The return below ends the test
    // after it, and the skip at the end is reached when no such column exists.
    for (const Table_Model* t : std::as_const(*e).Tables())
        for (int c = 1; c <= t->Column_Count(); ++c) {
            if (t->Is_Placeholder() || t->Column(c).Missing != Missing_Attribute::Required)
                continue;
            const QString attribute = t->Column(c).Attribute;
            // The attribute is taken from the second row, index 1, so the first row can still be
            // loaded before the stop.
            this->Dir.Write(TypeParam::File, this->Edited_Sample(*t, [&](QDomElement& section) {
                this->Row_Element(section, 1).removeAttribute(attribute);
            }));
            const Table_Load load = Open_Table_Editor(*e);
            EXPECT_FALSE(load.Complete);
            const QString& error = load.Error;
            // All these parts have to be in the message, so that the user can find the place in
            // the file.
            for (const QString& part :
                 {QString::fromLatin1(TypeParam::File), t->Section(), QStringLiteral("row 2"), attribute})
                EXPECT_TRUE(error.contains(part)) << qPrintable(part) << " in " << qPrintable(error);
            EXPECT_EQ(t->Table_Rows().size(), 1);  // the row before stays
            return;
        }
    GTEST_SKIP() << "no attribute of this file is required";
}

TYPED_TEST(Table_Editor_Suite, Any_Other_Missing_Attribute_Gives_Its_Default_Or_The_Reset_Cell)
{
    auto e = TypeParam::Make();
    e->Prepare();
    const QList<const Table_Model*> tables = std::as_const(*e).Tables();
    for (int i = 0; i < tables.size(); ++i)
        for (int c = 1; c <= tables[i]->Column_Count(); ++c) {
            // Taken as a copy, because the expected values are still needed after the editor has
            // loaded again.
            const Column_Def def = tables[i]->Column(c);
            if (tables[i]->Is_Placeholder() || def.Missing == Missing_Attribute::Required)
                continue;
            SCOPED_TRACE(def.Attribute.toStdString());
            // Each pass removes one attribute from an unchanged sample, so the omissions do not
            // add up.
            this->Dir.Write(TypeParam::File, this->Edited_Sample(*tables[i], [&](QDomElement& section) {
                this->Row_Element(section, 1).removeAttribute(def.Attribute);
            }));
            // The same editor is opened for pass after pass, so a load also has to replace what
            // the one before left in the cells.
            ASSERT_TRUE(Open_Table_Editor(*e).Complete);
            const Table_Model& t = *std::as_const(*e).Tables()[i];
            // Of the kinds that are not required, Default takes the column's Read_Default, and the
            // rest leave the cell at its reset value.
            EXPECT_EQ(t.Cell(2, c), def.Missing == Missing_Attribute::Default ? def.Read_Default : def.Reset_Value);
        }
    // Filling in a default must go unnoticed: no error may have been shown to the user during the
    // passes.
    EXPECT_TRUE(this->Prompts.Errors.isEmpty());
}

TYPED_TEST(Table_Editor_Suite, The_Version_Comment_Follows_The_Root_With_The_Models_Version)
{
    for (const Version_Of& v : TypeParam::Versions()) {
        SCOPED_TRACE(v.Product_Type);
        // Replaces the model chosen in SetUp. The editor is made afterwards, so that it is built,
        // loaded and saved under the new one.
        this->Use(v.Product_Type);
        auto e = TypeParam::Make();
        // The test writes no sample: the rows of a new table are enough, as the comment does not
        // depend on the contents.
        ASSERT_TRUE(Open_Table_Editor(*e).Complete);
        ASSERT_TRUE(Confirm_Table_Editor(*e, false).Ok());
        QDomDocument doc;
        ASSERT_TRUE(bool(doc.setContent(this->Dir.Read(TypeParam::File))));
        // The comment stands behind the end tag of the root, so in the DOM it is a sibling of the
        // root and not a child.
        const QDomNode comment = doc.documentElement().nextSibling();
        ASSERT_TRUE(comment.isComment());
        EXPECT_EQ(comment.nodeValue(), QStringLiteral("SW_VERSION = ") + QLatin1String(v.Version));
        // Nothing may follow the comment or stand before the root; QDom would show an XML
        // declaration as a node in front.
        EXPECT_TRUE(comment.nextSibling().isNull());
        EXPECT_TRUE(doc.documentElement().previousSibling().isNull());
    }
}

TYPED_TEST(Table_Editor_Suite, A_Row_Inserted_And_Left_Empty_Drops_No_Row_After_It)
{
    const QByteArray sample = this->Sample();
    this->Dir.Write(TypeParam::File, sample);
    auto e = TypeParam::Make();
    // A negative Insert_Row marks a dialog that does not offer the command.
    if (e->Texts().Insert_Row < 0)
        GTEST_SKIP() << "the dialog has no Insert Row";
    ASSERT_TRUE(Open_Table_Editor(*e).Complete);
    // An empty row goes into each table of the file, so the save has to deal with the gap in all
    // of them. The sample's second row moves to row 3; a save that ended at the first empty row
    // would lose it.
    for (Table_Model* t : e->Tables()) {
        if (!t->Is_Placeholder()) {
            ASSERT_TRUE(Grid_Insert_Row(2, *t).Ok());  // between the sample's first two rows
        }
    }
    const Outcome saved = Confirm_Table_Editor(*e, false);
    ASSERT_TRUE(saved.Ok()) << qPrintable(saved.Text);
    // Equal text shows both that the empty row was not written and that the rows behind it were.
    EXPECT_EQ(QString::fromUtf8(this->Dir.Read(TypeParam::File)), QString::fromUtf8(sample));
}
