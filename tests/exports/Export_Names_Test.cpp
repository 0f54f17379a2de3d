// Names that would break a file for the tool that reads it: a field
// separator or a line break in an objects map name, and MIB descriptors
// that differ only in letter case.

#include "Export_Project.h"
#include "support/Outside_Readers.h"
#include "exports/Objects_Map.h"
#include "exports/SNMP_MIB.h"
#include "shell/Product_Types.h"
#include "shell/Project_Files.h"

#include <gtest/gtest.h>

namespace {

// The fields of one line of a ';'-separated file, a quoted field kept whole.
QList<QByteArray> Fields(const QByteArray& line)
{
    QList<QByteArray> fields(1);
    bool quoted = false;
    for (const char c : line) {
        if (c == '"')
            quoted = !quoted;
        if (c == ';' && !quoted)
            fields.append(QByteArray());
        else
            fields.last() += c;
    }
    return fields;
}

// smilint at level 5, the first that reports identifiers differing only in
// letter case; the other warnings of that level are about the module's fixed
// head, not this test's.
::testing::AssertionResult Smilint_Finds_No_Case_Clash(const QString& path)
{
    const Smilint_Verdict v = Run_Smilint(path, 5);
    if (!v.Failure.isEmpty())
        return ::testing::AssertionFailure() << v.Failure.toStdString();
    if (v.Report.contains("only in case"))
        return ::testing::AssertionFailure() << v.Report.toStdString();
    return ::testing::AssertionSuccess();
}

}  // namespace

TEST(Export_Names, Separator_And_Line_Break_In_An_MBus_Name_Stay_In_Their_Field)
{
    Export_Project p(PT_MBus_BACnet_Customer);
    p.Put(Project_File::M_Bus,
          "<M-Bus_Network><Nodo Descrizione=\"Heat\" ID_Primary=\"5\" Node_State=\"0\">"
          "<Variabile Enable=\"1\" Desc=\"Flow;in&#10;out\" Type=\"0\" Fun_Field=\"0\" Dim=\"0\" "
          "BACnet_EngUnits=\"95\"/>"
          "</Nodo></M-Bus_Network>");
    ASSERT_TRUE(Write_Objects_Map_CSV(p.Value, p.Out()).Ok());
    const QList<QByteArray> lines = p.Read().split('\n');
    ASSERT_EQ(lines.size(), 1 + 1 + 4 + 1);  // header, the variable, the converter's four, and after the last CR LF
    const QList<QByteArray> row = Fields(lines[1]);
    ASSERT_EQ(row.size(), 7) << lines[1].toStdString();  // six fields and the line's end after the last ';'
    EXPECT_EQ(row[0], "Primary ID Node - 5");
    const QByteArray name = row[1].trimmed();
    EXPECT_TRUE(name.startsWith("Flow") && name.contains("in") && name.endsWith("out")) << name.toStdString();
    EXPECT_EQ(row[2], " 0");
    EXPECT_EQ(row[3], " Analog Input Object");
}

// Descriptors must be unique without regard to case: smilint reports the
// clash from level 5 on.
TEST(Export_Names, MIB_Descriptors_Differ_In_More_Than_Letter_Case)
{
    Export_Project p(PT_BACnet_SNMP);
    auto row = [](const char* description) {
        return QByteArray("<row Enable=\"Y\" Type=\"Int\" Description=\"") + description + "\"/>";
    };
    p.Put(Project_File::SNMP_Trap, "<SNMP_Trap><SNMP_Trap_Read>" + row("Room Temp") + row("room temp") +
                                       row("ROOMTEMP") + row("CountIn") + "</SNMP_Trap_Read><SNMP_Trap_Write>" +
                                       row("Roomtemp") + "</SNMP_Trap_Write></SNMP_Trap>");
    const QString file = p.Folder.Path("GATEWAY.mib");
    const Export_Result r = Write_MIB_File(p.Value, file, Export_Settings{});
    ASSERT_TRUE(r.Ok()) << r.Error.toStdString();
    EXPECT_TRUE(Smilint_Finds_No_Case_Clash(file));
}
