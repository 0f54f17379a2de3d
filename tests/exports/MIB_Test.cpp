#include "Export_Project.h"
#include "exports/SNMP_MIB.h"
#include "shell/Product_Types.h"
#include "shell/Project_Files.h"

#include "support/Outside_Readers.h"

#include <QFile>
#include <algorithm>
#include <gtest/gtest.h>
#include <tuple>

namespace {
struct MIB_Project : Export_Project {
    explicit MIB_Project(const QByteArray& read_rows, const QByteArray& write_rows = {})
        : Export_Project(PT_BACnet_SNMP)
    {
        Put(Project_File::SNMP_Trap, "<SNMP_Trap><SNMP_Trap_Read>" + read_rows + "</SNMP_Trap_Read><SNMP_Trap_Write>" +
                                         write_rows + "</SNMP_Trap_Write></SNMP_Trap>");
    }
};

QByteArray Row(const char* enable, const char* type, const char* description)
{
    return QByteArray("<row Enable=\"") + enable + "\" Type=\"" + type + "\" Description=\"" + description + "\"/>";
}

// Every object of the module, as the second reader must resolve it: the
// fixed tree under the enterprise node, then the rows' objects and the read
// rows' notifications by the names given.
QMap<QString, QString> Expected_Oids(const QStringList& read, const QStringList& write)
{
    const QString root = QStringLiteral("1.3.6.1.4.1.99999");
    QMap<QString, QString> oids = {{"varnel", root},
                                   {"identity", root + ".2"},
                                   {"gateway", root + ".1"},
                                   {"application", root + ".1.1"},
                                   {"data", root + ".1.1.1"},
                                   {"hellostring", root + ".1.1.1.1"},
                                   {"countin", root + ".1.1.1.2"},
                                   {"countout", root + ".1.1.1.3"},
                                   {"traps", root + ".1.1.2"},
                                   {"trapsval", root + ".1.1.2.1"}};
    for (const auto& [parent, arc, names] :
         {std::tuple{QStringLiteral("bufferin"), 4, read}, std::tuple{QStringLiteral("bufferout"), 5, write}}) {
        const QString node = root + ".1.1.1." + QString::number(arc);
        oids[parent] = node;
        for (int k = 1; k <= 8; ++k)
            oids[parent + "blk" + QString::number(k)] = node + '.' + QString::number(k);
        oids[parent + "val"] = node + ".9";
        for (int i = 0; i < names.size(); ++i)
            oids[names[i]] = node + ".9." + QString::number(i + 1);
    }
    for (int i = 0; i < read.size(); ++i)
        oids["trapval" + QString::number(i + 1)] = root + ".1.1.2.1." + QString::number(i + 1);
    return oids;
}
}  // namespace

TEST(SNMP_MIB, Identifiers_From_Descriptions)
{
    const QStringList taken = {"countin", "temp"};
    const struct {
        const char* Description;
        const char* Name;
    } cases[] = {
        {"Room Temp", "roomTemp"},
        {"a--b-", "ab"},
        {"9lives", "fb"},
        {"", "fb"},
        {"countin", "fb"},
        {"Temp", "fb"},
        {"x_y\"z", "xyz"},
        {"trapval1", "fb"},
        // SMIv2 descriptors hold ASCII letters and digits alone.
        {"Au\u00dfen-F\u00fchler", "aussenFuehler"},
        {"\u00e9t\u00e9", "ete"},
        {"\u00c4", "ae"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MIB_Identifier(c.Description, "fb", taken), QString(c.Name)) << c.Description;
}

TEST(SNMP_MIB, Module_Passes_Smilint)
{
    MIB_Project p(Row("y", "Int", "Room Temp") + Row("N", "Int", "Off") + Row("Y", "String", "") +
                      Row("Y", "INT", "Room Temp") + Row("Y", "Int", "say &quot;hi&quot;"),
                  Row("Y", "Int", "Setpoint") + Row("Y", "String", "countin"));
    const QString file = p.Folder.Path("GATEWAY.mib");
    const Export_Result r = Write_MIB_File(p.Value, file, Export_Settings{});
    ASSERT_TRUE(r.Ok()) << r.Error.toStdString();
    EXPECT_TRUE(Smilint_Accepts(file));
    const QByteArray mib = p.Folder.Read("GATEWAY.mib");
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
    EXPECT_FALSE(mib.contains("trapval5"));

    MIB_Project empty({});
    ASSERT_TRUE(Write_MIB_File(empty.Value, file, Export_Settings{}).Ok());
    EXPECT_TRUE(Smilint_Accepts(file));
}

TEST(SNMP_MIB, Every_Object_Resolves_In_A_Second_Parser_And_Texts_Are_ASCII)
{
    // A hand-edited table: hyphens, letters outside ASCII, CSV and XML
    // specials, a line break and a description past 32 characters.
    MIB_Project p(Row("Y", "Int", "Au&#223;en-F&#252;hler") + Row("Y", "String", "a;b &quot;c&quot; &amp; &lt;d&gt;") +
                      Row("Y", "Int", "Zeile&#10;zwei") + Row("Y", "Int", "ThisDescriptionIsLongerThan32Chars"),
                  Row("Y", "Int", "Soll-Wert") + Row("Y", "String", "") + Row("Y", "Int", "w&#228;rme") +
                      Row("Y", "Int", "x"));
    const QString file = p.Folder.Path("GATEWAY.mib");
    const Export_Result r = Write_MIB_File(p.Value, file, Export_Settings{});
    ASSERT_TRUE(r.Ok()) << r.Error.toStdString();
    EXPECT_TRUE(r.Notice.contains(file)) << r.Notice.toStdString();
    EXPECT_TRUE(Smilint_Accepts(file));
    const QByteArray mib = p.Folder.Read("GATEWAY.mib");
    EXPECT_TRUE(std::all_of(mib.begin(), mib.end(), [](char c) { return uchar(c) < 0x80; }));
    for (const char* text :
         {"DESCRIPTION \"Aussen-Fuehler\" ::= { bufferinval 1 }", "DESCRIPTION \"a;b c & <d>\" ::= { bufferinval 2 }",
          "DESCRIPTION \"Zeile zwei\" ::= { bufferinval 3 }"})
        EXPECT_TRUE(mib.contains(text)) << text;

    if (const QString missing = MIB_Store_Missing(); !missing.isEmpty())
        GTEST_SKIP() << "The second MIB reader is missing: " << missing.toStdString();
    const MIB_Objects m = Read_MIB_Objects(file);
    ASSERT_TRUE(m.Error.isEmpty()) << m.Error.toStdString();
    const QMap<QString, QString> expected =
        Expected_Oids({"aussenFuehler", "abcd", "zeilezwei", "thisDescriptionIsLongerThan32Chars"},
                      {"sollWert", "bufferoutval2", "waerme", "x"});
    EXPECT_EQ(m.Oids, expected);
}
