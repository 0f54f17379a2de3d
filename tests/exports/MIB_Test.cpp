/*
 * Checks the SNMP MIB module written from the trap table of a project. Each enabled row becomes an
 * object whose identifier MIB_Identifier makes from the description, with a numbered name to fall
 * back on, and the read rows also give notifications. The result is passed to smilint, and
 * selected lines are compared as text.
 */
#include "Export_Project.h"
#include "Smilint.h"
#include "exports/SNMP_MIB.h"
#include "shell/Product_Types.h"
#include "shell/Project_Files.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {
// Both row lists go into one file, read section first. With empty lists the sections are still
// there, which is the empty case tested at the end.
struct MIB_Project : Export_Project {
    explicit MIB_Project(const QByteArray& read_rows, const QByteArray& write_rows = {})
        : Export_Project(PT_BACnet_SNMP)
    {
        Put(Project_File::SNMP_Trap, "<SNMP_Trap><SNMP_Trap_Read>" + read_rows + "</SNMP_Trap_Read><SNMP_Trap_Write>" +
                                         write_rows + "</SNMP_Trap_Write></SNMP_Trap>");
    }
};

// The description goes into the XML unescaped, so quotes in it have to be passed as &quot;.
QByteArray Row(const char* enable, const char* type, const char* description)
{
    return QByteArray("<row Enable=\"") + enable + "\" Type=\"" + type + "\" Description=\"" + description + "\"/>";
}

// smilint (smitools) at level 3: no error and no warning of the first three
// levels.
::testing::AssertionResult Smilint_Accepts(const QString& path)
{
    // Report is tested as well as the exit code, so a message fails the test even if smilint ends
    // with 0.
    const Smilint_Verdict v = Run_Smilint(path, 3);
    if (!v.Failure.isEmpty())
        return ::testing::AssertionFailure() << v.Failure.toStdString();
    if (v.Exit_Code != 0 || !v.Report.trimmed().isEmpty())
        return ::testing::AssertionFailure() << v.Report.toStdString();
    return ::testing::AssertionSuccess();
}
}  // namespace

TEST(SNMP_MIB, Identifiers_From_Descriptions)
{
    // The first letter is lowered and blanks, '_' and '"' are dropped; repeated and trailing
    // hyphens go too, so "a--b-" becomes "a-b". The fallback is used when nothing is left, when
    // the name would start with a digit, or when it is taken: "Temp" is lowered to "temp" and then
    // collides. "trapval1" is refused although it is not in the list, because the module uses such
    // names for its notifications.
    const QStringList taken = {"countin", "temp"};
    const struct {
        const char* Description;
        const char* Name;
    } cases[] = {
        {"Room Temp", "roomTemp"}, {"a--b-", "a-b"}, {"9lives", "fb"},  {"", "fb"},
        {"countin", "fb"},         {"Temp", "fb"},   {"x_y\"z", "xyz"}, {"trapval1", "fb"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MIB_Identifier(c.Description, "fb", taken), QString(c.Name)) << c.Description;
}

TEST(SNMP_MIB, Module_Passes_Smilint)
{
    // The row with "N" is skipped and takes no number, so the empty description is object 2. The
    // second "Room Temp" finds its name taken and becomes bufferinval3. "y" and "INT" show that
    // case does not matter in these columns.
    MIB_Project p(Row("y", "Int", "Room Temp") + Row("N", "Int", "Off") + Row("Y", "String", "") +
                      Row("Y", "INT", "Room Temp") + Row("Y", "Int", "say &quot;hi&quot;"),
                  Row("Y", "Int", "Setpoint") + Row("Y", "String", "countin"));
    const QString file = p.Folder.Path("GATEWAY.mib");
    const Export_Result r = Write_MIB_File(p.Value, file, Export_Settings{});
    ASSERT_TRUE(r.Ok()) << r.Error.toStdString();
    EXPECT_TRUE(Smilint_Accepts(file));
    const QByteArray mib = p.Folder.Read("GATEWAY.mib");
    // The leading line break in the strings pins the identifier to the start of its line. Quotes
    // are left out of the description because they would end the quoted text in the module. The
    // last string also shows that the fourth notification is directly followed by END.
    for (const char* line :
         {"\r\nroomTemp OBJECT-TYPE SYNTAX INTEGER MAX-ACCESS read-only STATUS current DESCRIPTION \"Room Temp\" ::= "
          "{ bufferinval 1 }\r\n",
          "\r\nbufferinval2 OBJECT-TYPE SYNTAX OCTET STRING MAX-ACCESS read-only STATUS current DESCRIPTION \"\" ::= "
          "{ bufferinval 2 }\r\n",
          "\r\nbufferinval3 OBJECT-TYPE SYNTAX INTEGER MAX-ACCESS read-only STATUS current DESCRIPTION \"Room Temp\" "
          "::= { bufferinval 3 }\r\n",
          "DESCRIPTION \"say hi\" ::= { bufferinval 4 }\r\n",
          "\r\nbufferoutval2 OBJECT-TYPE SYNTAX OCTET STRING MAX-ACCESS read-write STATUS current DESCRIPTION "
          "\"countin\" ::= { bufferoutval 2 }\r\n",
          "\r\ntrapval1 NOTIFICATION-TYPE OBJECTS { roomTemp } STATUS current DESCRIPTION \"Room Temp\" ::= { "
          "trapsval 1 }\r\n",
          "\r\ntrapval4 NOTIFICATION-TYPE OBJECTS { sayhi } STATUS current DESCRIPTION \"say hi\" ::= { trapsval 4 "
          "}\r\nEND\r\n"})
        EXPECT_TRUE(mib.contains(line)) << line;
    // Four read rows are enabled, so a fifth notification would mean that a write row or the
    // disabled row had given one.
    EXPECT_FALSE(mib.contains("trapval5"));

    // A module without rows must still be valid; it is written to the same path and replaces the
    // one before.
    MIB_Project empty({});
    ASSERT_TRUE(Write_MIB_File(empty.Value, file, Export_Settings{}).Ok());
    EXPECT_TRUE(Smilint_Accepts(file));
}
