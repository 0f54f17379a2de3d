/*
 * Compares the table editors with the descriptions of their file sections. One test builds the
 * listed editors through their factories and holds the attribute names, section name and row count
 * of their tables against Description(). The other renames a column in the model and expects the
 * load to stop with a message that locates the fault. Two helpers turn the model's columns and the
 * description into string lists, so a difference is reported by name.
 */
#include "Table_Fixture.h"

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

#include <memory>

namespace {

class Table_Descriptions_Test : public Table_Test { };

// Make is a function because the array is built before a test fixture exists; the test calls it at
// the moment it needs the editor.
struct Editor_Case {
    const char* Name;
    std::function<std::unique_ptr<Table_Editor>()> Make;
};

// An editor class with variants appears once per variant, since the variant is fixed at
// construction. An editor left out of this array is not compared.
const Editor_Case Editors[] = {
    {"BACnet access, Modbus masters",
     [] { return With_Project(std::make_unique<BACnet_Access>(BACnet_Access::Modbus_Master)); }},
    {"BACnet access, other models",
     [] { return With_Project(std::make_unique<BACnet_Access>(BACnet_Access::Other_Models)); }},
    {"Modbus RTU requests", [] { return With_Project(std::make_unique<Modbus_Requests>(Modbus_Requests::RTU)); }},
    {"Modbus TCP requests", [] { return With_Project(std::make_unique<Modbus_Requests>(Modbus_Requests::TCP)); }},
    {"BDT", [] { return With_Project(std::make_unique<BACnet_BDT>()); }},
    {"CAN receive frames", [] { return With_Project(std::make_unique<CAN_Frames>(CAN_Frames::Receive)); }},
    {"CAN send frames", [] { return With_Project(std::make_unique<CAN_Frames>(CAN_Frames::Send)); }},
    {"SDO server", [] { return With_Project(std::make_unique<CANopen_Table>(CANopen_Table::SDO_Server)); }},
    {"SDO client", [] { return With_Project(std::make_unique<CANopen_Table>(CANopen_Table::SDO_Client)); }},
    {"PDO", [] { return With_Project(std::make_unique<CANopen_Table>(CANopen_Table::PDO)); }},
    {"J1939 receive", [] { return With_Project(std::make_unique<PGN_Table>(PGN_Table::J1939_Receive)); }},
    {"J1939 transmit", [] { return With_Project(std::make_unique<PGN_Table>(PGN_Table::J1939_Transmit)); }},
    {"NMEA receive", [] { return With_Project(std::make_unique<PGN_Table>(PGN_Table::NMEA_Receive)); }},
    {"DeviceNet network", [] { return With_Project(std::make_unique<DeviceNet_Net>()); }},
    {"NMEA transmit", [] { return With_Project(std::make_unique<PGN_Table>(PGN_Table::NMEA_Transmit)); }},
    {"KNX access", [] { return With_Project(std::make_unique<KNX_Access>()); }},
    {"DMX defaults", [] { return With_Project(std::make_unique<DMX_Default_Values>()); }},
    {"SNMP manager", [] { return With_Project(std::make_unique<SNMP_Manager>()); }},
    {"SNMP agent", [] { return With_Project(std::make_unique<SNMP_Trap>()); }},
};

// Keeps the order of the columns, on which the comparison with the description depends.
QStringList Attributes_Of(const Table_Model& t)
{
    QStringList l;
    for (const Column_Def& c : t.Columns())
        l << c.Attribute;
    return l;
}

QStringList Described(const Formats::Section& s)
{
    QStringList l;
    for (Formats::Name n : s.Attributes)
        l << QString::fromLatin1(n);
    return l;
}

}  // namespace

// The editor writes exactly the attributes of its file's description, in
// their order, and offers the rows the description gives.
TEST_F(Table_Descriptions_Test, Every_Editor_Writes_The_Columns_Its_Description_Holds)
{
    for (const Editor_Case& c : Editors) {
        SCOPED_TRACE(c.Name);
        // The pointers from Tables() refer to tables of this editor, so it is held for the whole
        // inner loop.
        const std::unique_ptr<Table_Editor> e = c.Make();
        for (Table_Model* t : e->Tables()) {
            // Whole lists are compared, so a missing, an additional and a moved column fail alike.
            EXPECT_EQ(Attributes_Of(*t), Described(t->Description()));
            EXPECT_EQ(t->Section(), t->Description().Element_Name());
            // The test calls neither Prepare nor Load, so this is the row count the editor has
            // before a file is read.
            EXPECT_EQ(t->Row_Count(), t->Description().Capacity);
        }
    }
}

// A column its section does not describe is refused when the file is read,
// naming the file, section, row and attribute.
TEST_F(Table_Descriptions_Test, A_Column_Outside_The_Description_Stops_The_Reading)
{
    BACnet_BDT b;
    b.Use_Project(State());
    // Model and file agree on the name Prot, so the attribute is there to be found in the row. The
    // load stops because the section's description has no such name.
    b.Rows.Column(BACnet_BDT::Port).Attribute = "Prot";
    Dir.Write("BACnet_BDT.xml", R"(<BACnet_BDT><row Enable="Y" IP_Address="10.0.0.1" Prot="1"/></BACnet_BDT>)");
    b.Prepare();
    const Table_Load load = b.Load();
    EXPECT_FALSE(load.Complete);
    // These rows lie directly under the root element, and the message then says (root) where a
    // section name would stand.
    EXPECT_TRUE(load.Error.contains("BACnet_BDT.xml") && load.Error.contains("(root)") &&
                load.Error.contains("row 1") && load.Error.contains("Prot"))
        << load.Error.toStdString();
}
