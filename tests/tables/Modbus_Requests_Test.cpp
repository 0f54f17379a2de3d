/*
 * Tests the Modbus request tables for both variants, RTU and TCP, each with a read and a write
 * grid. One long list of cases drives Check: a good row is laid down, a few cells are changed, and
 * the result is compared with the expected message or with a pass. The other tests load stored
 * files, to show how older rows are completed and converted, and where a faulty file stops the
 * load.
 */
#include "Table_Fixture.h"

#include "tables/Modbus_Requests.h"

namespace {

class Modbus_Requests_Test : public Table_Test { };

// Sets cells by attribute name.
void Set(Table_Model& t, int row, const QList<std::pair<QString, QString>>& cells)
{
    // Finding the column by attribute name lets the same list of cells serve both variants and
    // both grids, whatever their column order. Cells not listed keep their value, so a later call
    // can override part of an earlier one.
    for (const auto& [attr, value] : cells)
        t.Set_Cell(row, t.Column_Of(attr), value);
}

// The base row asks for one register at Position 0 and passes for RTU as it stands. IP_Address and
// Port are left out because only TCP needs them; the loop below adds them there.
const QList<std::pair<QString, QString>> Good_Read = {{"Slave_ID", "1"}, {"Type", "Holding Register"},
                                                      {"Address", "0"},  {"NPoint", "1"},
                                                      {"PollTime", "1"}, {"MaxError", "0"},
                                                      {"Position", "0"}, {"Bit", "0"}};

// Kind and Write choose the grid under test. Prefix is the text number of the message heading and
// Text that of the broken rule; a Text of 0 means the row must pass, and then Prefix and Limit are
// not used. Limit is the highest value quoted in the message, empty for rules that quote none.
struct Case {
    Modbus_Requests::Variant Kind;
    bool Write;
    QList<std::pair<QString, QString>> Change;  // over a good row
    int Prefix;
    int Text;
    QString Limit;
};

}  // namespace

// Many cases test where the data ends, which may be no later than byte 1438. Registers take 2
// bytes each: 125 at Position 1189 end at 1189 + 250 - 1 = 1438 and pass, while 1190 is refused.
// Coils are packed from Bit on and rounded up: 2000 coils from Bit 7 need 2007 bits, so 251 bytes,
// and fit at 1188 but not at 1189. From Bit 0 they need only 250 bytes and fit at 1189.
TEST_F(Modbus_Requests_Test, Rules_At_Their_Boundaries)
{
    using M = Modbus_Requests;
    // Reads allow 125 registers or 2000 coils, writes 123 or 1968, and an unknown Type is held to
    // the register limit. RTU takes slave IDs 1 to 247 ($F7 is 247 in hexadecimal), TCP 0 to 255.
    // A PollTime of 0 is refused for reads but passes for RTU writes. An empty Bit passes for
    // registers, not for coils. Endian, Operation and the factor matter only when Float_Conv is Y,
    // in either letter case. The TCP float rules use heading 418, the other TCP rules 510.
    const Case cases[] = {
        {M::RTU, false, {{"NPoint", "125"}, {"Position", "1189"}}, 0, 0, ""},
        {M::RTU, false, {{"NPoint", "125"}, {"Position", "1190"}}, 418, 427, ""},
        {M::RTU, false, {{"Type", "Coil Status"}, {"NPoint", "2000"}, {"Bit", "7"}, {"Position", "1188"}}, 0, 0, ""},
        {M::RTU,
         false,
         {{"Type", "Coil Status"}, {"NPoint", "2000"}, {"Bit", "7"}, {"Position", "1189"}},
         418,
         427,
         ""},
        {M::RTU, false, {{"Type", "Coil Status"}, {"Bit", ""}}, 418, 426, ""},
        {M::RTU, false, {{"Type", "Coil Status"}, {"Bit", "8"}}, 418, 426, ""},  // hand-edited files
        {M::RTU, false, {{"Type", "Coil Status"}, {"Bit", "-3"}}, 418, 426, ""},
        {M::TCP, true, {{"Type", "Coil Status"}, {"Bit", "x8"}}, 510, 531, ""},
        {M::RTU, false, {{"Type", "Holding Register"}, {"Bit", ""}}, 0, 0, ""},
        {M::RTU, false, {{"Type", "Holding Register"}, {"Bit", "8"}}, 418, 426, ""},  // typed past the list
        {M::RTU, false, {{"PollTime", "0"}}, 418, 423, ""},
        {M::RTU, false, {{"Slave_ID", "0"}}, 418, 419, ""},
        {M::RTU, false, {{"Slave_ID", "248"}}, 418, 419, ""},
        {M::RTU, false, {{"Slave_ID", "$F7"}}, 0, 0, ""},
        {M::RTU, false, {{"Type", "Anything"}, {"NPoint", "126"}}, 418, 422, "125"},
        {M::RTU, false, {{"Position", "1439"}}, 418, 425, "1438"},
        {M::RTU, false, {{"Float_Conv", "Y"}, {"Endian", "Big"}, {"Operation", ""}}, 418, 429, ""},
        {M::RTU, false, {{"Float_Conv", "N"}, {"Endian", ""}, {"Operation", ""}}, 0, 0, ""},
        {M::RTU, true, {{"PollTime", "0"}}, 0, 0, ""},
        {M::RTU, true, {{"NPoint", "124"}}, 418, 433, "123"},
        {M::RTU, true, {{"Type", "Coil Status"}, {"NPoint", "9"}, {"Bit", "7"}, {"Position", "1437"}}, 0, 0, ""},
        {M::RTU, true, {{"Type", "Coil Status"}, {"NPoint", "17"}, {"Bit", "0"}, {"Position", "1437"}}, 418, 438, ""},
        {M::RTU, true, {{"Type", "Coil Status"}, {"NPoint", "1969"}}, 418, 433, "1968"},
        {M::RTU, true, {{"Float_Conv", "y"}, {"Endian", ""}}, 418, 439, ""},
        {M::TCP, false, {{"IP_Address", "192.168.001.010"}}, 0, 0, ""},
        {M::TCP, false, {{"IP_Address", "192.168.1"}}, 510, 511, ""},
        {M::TCP, false, {{"IP_Address", "192.168.1.1.5"}}, 510, 511, ""},
        {M::TCP, false, {{"IP_Address", "192.168.1.256"}}, 510, 511, ""},
        {M::TCP, false, {{"Port", "65536"}}, 510, 512, ""},
        {M::TCP, false, {{"Slave_ID", "0"}}, 0, 0, ""},
        {M::TCP, false, {{"Slave_ID", "256"}}, 510, 513, ""},
        {M::TCP, false, {{"Type", "Coil Status"}, {"NPoint", "2000"}, {"Bit", "0"}, {"Position", "1189"}}, 0, 0, ""},
        {M::TCP, false, {{"Float_Conv", "Y"}, {"Endian", "Little"}, {"MultiplicationFactor", "0.5"}}, 0, 0, ""},
        {M::TCP, false, {{"Float_Conv", "Y"}, {"Endian", "Little"}, {"MultiplicationFactor", "0,5"}}, 0, 0, ""},
        {M::TCP, false, {{"Float_Conv", "Y"}, {"Endian", "Little"}, {"MultiplicationFactor", ""}}, 418, 1025, ""},
        {M::TCP, false, {{"Float_Conv", "Y"}, {"Endian", ""}}, 418, 1024, ""},
        {M::TCP, false, {{"Float_Conv", "N"}, {"MultiplicationFactor", "abc"}}, 0, 0, ""},
        {M::TCP, true, {{"Float_Conv", "Y"}, {"Endian", "Big"}, {"MultiplicationFactor", "abc"}}, 418, 1027, ""},
        {M::TCP, true, {{"Position", "-1"}}, 510, 530, "1438"},
        // The remaining rules, each just past its range.
        {M::RTU, false, {{"Type", " "}}, 418, 420, ""},
        {M::RTU, false, {{"Address", "65536"}}, 418, 421, ""},
        {M::RTU, false, {{"Address", "65535"}}, 0, 0, ""},
        {M::RTU, false, {{"MaxError", "100000001"}}, 418, 424, ""},
        {M::RTU, false, {{"PollTime", "100000001"}}, 418, 423, ""},
        {M::RTU, false, {{"Float_Conv", "Y"}, {"Endian", ""}}, 418, 428, ""},
        {M::RTU, true, {{"Slave_ID", "abc"}}, 418, 430, ""},
        {M::RTU, true, {{"Type", ""}}, 418, 431, ""},
        {M::RTU, true, {{"Address", "-1"}}, 418, 432, ""},
        {M::RTU, true, {{"PollTime", "-1"}}, 418, 434, ""},
        {M::RTU, true, {{"MaxError", ""}}, 418, 435, ""},
        {M::RTU, true, {{"Position", "1439"}}, 418, 436, "1438"},
        {M::RTU, true, {{"Type", "Coil Status"}, {"Bit", ""}}, 418, 437, ""},
        {M::RTU, true, {{"Float_Conv", "Y"}, {"Endian", "Big"}, {"Operation", " "}}, 418, 440, ""},
        {M::TCP, false, {{"Type", ""}}, 510, 514, ""},
        {M::TCP, false, {{"Address", "70000"}}, 510, 515, ""},
        {M::TCP, false, {{"Type", "Input Status"}, {"NPoint", "2001"}}, 510, 516, "2000"},
        {M::TCP, false, {{"PollTime", "0"}}, 510, 517, ""},
        {M::TCP, false, {{"MaxError", "-1"}}, 510, 518, ""},
        {M::TCP, false, {{"Position", "1439"}}, 510, 519, "1438"},
        {M::TCP, false, {{"Type", "Coil Status"}, {"Bit", " "}}, 510, 520, ""},
        {M::TCP, false, {{"NPoint", "125"}, {"Position", "1190"}}, 510, 521, ""},
        {M::TCP, true, {{"IP_Address", "abc"}}, 510, 522, ""},
        {M::TCP, true, {{"Port", "x"}}, 510, 523, ""},
        {M::TCP, true, {{"Slave_ID", "-1"}}, 510, 524, ""},
        {M::TCP, true, {{"Type", ""}}, 510, 525, ""},
        {M::TCP, true, {{"Address", "65536"}}, 510, 526, ""},
        {M::TCP, true, {{"NPoint", "0"}}, 510, 527, "123"},
        {M::TCP, true, {{"PollTime", "100000001"}}, 510, 528, ""},
        {M::TCP, true, {{"MaxError", "100000001"}}, 510, 529, ""},
        {M::TCP, true, {{"Type", "Coil Status"}, {"Bit", ""}}, 510, 531, ""},
        {M::TCP, true, {{"NPoint", "2"}, {"Position", "1437"}}, 510, 532, ""},
        {M::TCP, true, {{"Float_Conv", "Y"}, {"Endian", ""}}, 418, 1026, ""},
    };
    for (const Case& c : cases) {
        // The variant is fixed when the object is built, so each case needs its own, which also
        // starts with clean grids.
        Modbus_Requests e(c.Kind);
        e.Use_Project(State());
        (void)Open_Table_Editor(e);  // what the test checks is the grid, not the load
        // The grid not chosen stays empty, and empty rows raise no error, so any message comes
        // from row 1 of this one.
        Table_Model& t = c.Write ? e.Write : e.Read;
        Set(t, 1, Good_Read);
        if (c.Write)
            Set(t, 1, {{"Type", "Holding Register"}});
        // TCP rows are checked for an address and a port as well; without these two cells each TCP
        // case would stop at a rule it does not mean to test.
        if (c.Kind == Modbus_Requests::TCP)
            Set(t, 1, {{"IP_Address", "10.0.0.1"}, {"Port", "502"}});
        // The changes go in last so that they win over the base cells, such as Type or IP_Address.
        Set(t, 1, c.Change);
        const std::optional<QString> f = e.Check();
        // The cases have no names, so a failure prints the changed cells instead, for example
        // Type=Coil Status Bit=8.
        QString what;
        for (const auto& [a, v] : c.Change)
            what += a + "=" + v + " ";
        // An empty optional means that the row passed. If an error was expected but none came, the
        // word passed stands in for the text, so the comparison fails readably instead of reading
        // an empty optional.
        if (c.Text == 0)
            EXPECT_FALSE(f) << qPrintable(what) << qPrintable(f.value_or(""));
        else
            EXPECT_EQ(f.value_or("passed"), Rule(c.Prefix, 1, c.Text, c.Limit)) << qPrintable(what);
    }
}

TEST_F(Modbus_Requests_Test, Old_Rows_Take_Their_Defaults_And_The_Tcp_Scale_Becomes_A_Factor)
{
    // This row has none of the attributes for float conversion, sign or word swap, and the loop
    // below lists the value that each of them gets.
    Dir.Write(
        "ModbusM_SetAccess.xml",
        R"(<BACnet_to_Modbus><Modbus_Read><row Slave_ID="1" Type="Coil Status" Address="0" NPoint="1" PollTime="1" MaxError="0" Position="0" Bit="0" Mnemonic=""/></Modbus_Read></BACnet_to_Modbus>)");
    Modbus_Requests rtu(Modbus_Requests::RTU);
    rtu.Use_Project(State());
    ASSERT_TRUE(Open_Table_Editor(rtu).Complete);
    for (const auto& [attr, value] : QList<std::pair<QString, QString>>{
             {"Float_Conv", "N"}, {"Endian", "Little"}, {"Operation", "None"}, {"Signed", "N"}, {"Swap_W", "N"}})
        EXPECT_EQ(rtu.Read.Cell(1, rtu.Read.Column_Of(attr)), value) << qPrintable(attr);

    Use(3);
    // The rows cover the three ways to reach a factor: from an old Operation alone, from an
    // Operation next to a stored factor, and from neither. None of them has a Port.
    Dir.Write("ModbusTCPM_SetAccess.xml", R"(<BACnet_to_Modbus>
<Modbus_Read>
 <row IP_Address="10.0.0.1" Slave_ID="1" Type="Coil Status" Address="0" NPoint="1" PollTime="1" MaxError="0" Position="0" Bit="0" Operation=": 100" Mnemonic=""/>
 <row IP_Address="10.0.0.1" Slave_ID="1" Type="Coil Status" Address="0" NPoint="1" PollTime="1" MaxError="0" Position="0" Bit="0" Operation="x 256" MultiplicationFactor="7" Mnemonic=""/>
 <row IP_Address="10.0.0.1" Slave_ID="1" Type="Coil Status" Address="0" NPoint="1" PollTime="1" MaxError="0" Position="0" Bit="0" Mnemonic=""/>
</Modbus_Read></BACnet_to_Modbus>)");
    Modbus_Requests tcp(Modbus_Requests::TCP);
    tcp.Use_Project(State());
    ASSERT_TRUE(Open_Table_Editor(tcp).Complete);
    const int factor = tcp.Read.Column_Of("MultiplicationFactor");
    // Dividing by 100 becomes the factor 1 / 100, written with a decimal comma.
    EXPECT_EQ(tcp.Read.Cell(1, factor), "0,01");
    // The old Operation wins over the stored factor: x 256 gives 256, and the 7 is dropped.
    EXPECT_EQ(tcp.Read.Cell(2, factor), "256");
    // With neither attribute the factor is 1, which leaves the value unchanged.
    EXPECT_EQ(tcp.Read.Cell(3, factor), "1");
    EXPECT_EQ(tcp.Read.Cell(3, tcp.Read.Column_Of("Port")), "502");
    ASSERT_TRUE(Confirm_Table_Editor(tcp, false).Ok());
    const QString text = QString::fromUtf8(Dir.Read("ModbusTCPM_SetAccess.xml"));
    // Operation must be gone from the saved file. Since it wins over the factor on loading, a
    // leftover one would override any factor edited later.
    EXPECT_FALSE(text.contains("Operation"));
    EXPECT_TRUE(text.contains(R"(Endian="Little" MultiplicationFactor="0,01" Signed="N")"));
    // The write section was absent from the file that was read and is still written, as an empty
    // element.
    EXPECT_TRUE(text.contains("<Modbus_Write/>"));
    EXPECT_TRUE(text.endsWith("<!--SW_VERSION = 1.703-->\n"));
}

TEST_F(Modbus_Requests_Test, A_Row_Without_A_Required_Attribute_Stops_The_Load)
{
    // Row 2 lacks PollTime while the rows around it are whole, so the test can tell what is kept
    // from before the fault and what is not read after it.
    Dir.Write("ModbusM_SetAccess.xml", R"(<BACnet_to_Modbus><Modbus_Read>
<row Slave_ID="1" Type="Coil Status" Address="0" NPoint="1" PollTime="1" MaxError="0" Position="0" Bit="0" Mnemonic="a"/>
<row Slave_ID="2" Type="Coil Status" Address="0" NPoint="1" MaxError="0" Position="0" Bit="0" Mnemonic="b"/>
<row Slave_ID="3" Type="Coil Status" Address="0" NPoint="1" PollTime="1" MaxError="0" Position="0" Bit="0" Mnemonic="c"/>
</Modbus_Read><Modbus_Write><row Slave_ID="9"/></Modbus_Write></BACnet_to_Modbus>)");
    Modbus_Requests e(Modbus_Requests::RTU);
    e.Use_Project(State());
    const Table_Load load = Open_Table_Editor(e);
    EXPECT_FALSE(load.Complete);
    // The message must give both the row and the attribute, so that the user can find the place in
    // the file.
    EXPECT_TRUE(load.Error.contains("row 2")) << qPrintable(load.Error);
    EXPECT_TRUE(load.Error.contains("PollTime")) << qPrintable(load.Error);
    EXPECT_EQ(e.Read.Cell(1, 1), "1");
    EXPECT_EQ(e.Read.Cell(2, 1), "2");  // read up to the missing attribute
    // Nothing after the fault is read: row 3 stays empty although it is complete, and so does the
    // write grid, although its section holds a row.
    EXPECT_EQ(e.Read.Cell(3, 1), "");
    EXPECT_EQ(e.Write.Cell(1, 1), "");

    // The same editor is opened again on XML that is cut off. This fails as a damaged file, before
    // any row can be named, so the message gives the file name.
    Dir.Write("ModbusM_SetAccess.xml", "<BACnet_to_Modbus><Modbus_Read>");
    const Table_Load damaged = Open_Table_Editor(e);
    EXPECT_FALSE(damaged.Complete);
    EXPECT_TRUE(damaged.Error.contains("ModbusM_SetAccess.xml")) << qPrintable(damaged.Error);
}
