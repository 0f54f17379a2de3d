/*
 * Exports a CANopen project as an EDS file and checks the text, both directly and through an
 * importer that reads it back as a dictionary. Each test puts small PDO and SDO tables into a
 * scratch project and calls Write_EDS_File. The good case covers numbering, counts, data types and
 * line ends; the bad cases check that the error names the offending row or value. The clock is
 * passed in through Export_Context where the file's date matters.
 */
#include "Export_Project.h"
#include "exports/CANopen_EDS.h"
#include "shell/Product_Types.h"
#include "shell/Project_Files.h"
#include "support/EDS_Importer.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {
// Fixes the product type, so that a test only has to put its tables in place.
struct EDS_Project : Export_Project {
    EDS_Project() : Export_Project(PT_BACnet_CANopen) { }
};

// Makes a file of two sections under one root element. PDO and SDO files share this shape and
// differ only in section names and rows.
QByteArray Table(const char* read, const QByteArray& read_rows, const char* write, const QByteArray& write_rows)
{
    return QByteArray("<EtherNetIP_to_SDO_CANopen><") + read + ">" + read_rows + "</" + read + "><" + write + ">" +
           write_rows + "</" + write + "></EtherNetIP_to_SDO_CANopen>";
}

// The index is hexadecimal text with 0x, while sub and bytes are decimal: sub "10" turns up in the
// EDS as [2000subA]. The address bytes and the mnemonic play no part in these tests.
QByteArray SDO(const char* index, const char* sub, const char* bytes)
{
    return QByteArray("<row Index=\"") + index + "\" SubIndex=\"" + sub + "\" NByte=\"" + bytes +
           "\" Address_B1=\"0\" Address_B2=\"\" Address_B3=\"\" Address_B4=\"\" Mnemonic=\"\"/>";
}

}  // namespace

TEST(CANopen_EDS, Twelve_Hour_Clock)
{
    // Midnight and noon are the edges: hour 0 is written as 12 AM and hour 12 as 12 PM, while
    // 13:05 becomes 01:05PM with its leading zero.
    const struct {
        int Hour, Minute;
        const char* Text;
    } cases[] = {{0, 0, "12:00AM"},   {0, 30, "12:30AM"}, {9, 7, "09:07AM"},  {12, 0, "12:00PM"},
                 {12, 30, "12:30PM"}, {13, 5, "01:05PM"}, {23, 59, "11:59PM"}};
    for (const auto& c : cases)
        EXPECT_EQ(EDS_Time(QDateTime(QDate(2025, 3, 4), QTime(c.Hour, c.Minute))), QString(c.Text)) << c.Text;
    // Month first: 4 March 2025 is written 03-04-2025.
    EXPECT_EQ(EDS_Date(QDateTime(QDate(2025, 3, 4), QTime(1, 0))), "03-04-2025");
}

TEST(CANopen_EDS, PDOs_And_Server_Objects_Make_A_Consistent_Dictionary)
{
    EDS_Project p;
    // The transmit row holds no usable COB-ID or Dimension. That is not refused: its COB-ID is
    // expected below as 0x00000000.
    p.Put(Project_File::PDO_CANopen, Table("Receive_PDO", "<row COB-ID=\"0x201\" Dimension=\"2\"/>", "Transmit_PDO",
                                           "<row COB-ID=\"x\" Dimension=\"\"/>"));
    // The rows are out of order and spread over both sections; the dictionary must still come out
    // sorted by sub-index. Rows of SDO_Read become ro and those of SDO_Write rw, and 1, 2 or 4
    // bytes become the types 0x0005, 0x0006 and 0x0007.
    p.Put(Project_File::SDO_Server_CANopen,
          Table("SDO_Read", SDO("0x2000", "3", "1") + SDO("0x2000", "1", "2"), "SDO_Write",
                SDO("0x2000", "2", "4") + SDO("0x2000", "10", "1") + SDO("0x2100", "0", "1")));
    Export_Context c;
    // A fixed clock, so the creation time and date in the file can be compared as text.
    c.Now = [] { return QDateTime(QDate(2025, 3, 4), QTime(12, 30)); };
    const QString file = p.Folder.Path("Plant 1.eds");
    const Export_Result r = Write_EDS_File(p.Value, file, c);
    ASSERT_TRUE(r.Ok()) << r.Error.toStdString();
    const QByteArray eds = p.Folder.Read("Plant 1.eds");
    Imported_Dictionary imported;
    ASSERT_TRUE(Import_EDS(eds, imported));
    // The server objects as an importer reads them: 0x2000 a record of four
    // values, 0x2100 one variable of its own.
    const QString ro = QStringLiteral("ro"), rw = QStringLiteral("rw");
    EXPECT_EQ(imported.value(0x2000).Object_Type, 9);
    // Sub-index 0 is added by the export and holds the highest sub-index, 0x0A, not the number of
    // entries. SubNumber in the text below counts the entries instead: 0, 1, 2, 3 and 10 make 5.
    EXPECT_EQ(imported.value(0x2000).Subs, (QMap<int, Imported_Variable>{{0, {0x0005, ro, "0x0A"}},
                                                                         {1, {0x0006, ro, "0x0000"}},
                                                                         {2, {0x0007, rw, "0x00000000"}},
                                                                         {3, {0x0005, ro, "0x00"}},
                                                                         {10, {0x0005, rw, "0x00"}}}));
    EXPECT_EQ(imported.value(0x2100).Object_Type, 7);
    // Used with SubIndex 0 alone, so it stays a plain variable and gets no added entry.
    EXPECT_EQ(imported.value(0x2100).Subs, (QMap<int, Imported_Variable>{{0, {0x0005, rw, "0x00"}}}));
    EXPECT_EQ(imported.value(0x1016).Subs.value(0).Default, "0x02");
    EXPECT_EQ(imported.value(0x7000).Subs.value(2), (Imported_Variable{0x0005, "rww", "0x00"}));
    EXPECT_TRUE(eds.startsWith("[FileInfo]\r\nFileName=Plant 1.eds\r\n"));
    // The leading line breaks tie a match to the start of a line, so "9=0x1400" cannot be found
    // inside "19=0x1400". A mapping value packs index, sub-index and bits: 0x70000208 is 0x7000,
    // sub-index 2, 8 bits.
    for (const char* expected :
         {"\r\nNrOfRXPDO=1\r\nNrOfTXPDO=1\r\n", "\r\nSupportedObjects=14\r\n", "\r\n9=0x1400\r\n10=0x1600\r\n",
          "\r\n13=0x7000\r\n14=0x7050\r\n", "[ManufacturerObjects]\r\nSupportedObjects=2\r\n1=0x2000\r\n2=0x2100\r\n",
          "CreationTime=12:30PM\r\nCreationDate=03-04-2025\r\n",
          "[1400sub1]\r\nParameterName=COB-ID\r\nObjectType=0x07\r\nDataType=0x0007\r\nAccessType=rw\r\n"
          "DefaultValue=0x00000201\r\n",
          "[1800sub1]\r\nParameterName=COB-ID\r\nObjectType=0x07\r\nDataType=0x0007\r\nAccessType=rw\r\n"
          "DefaultValue=0x00000000\r\n",
          "DefaultValue=0x70000108\r\n", "DefaultValue=0x70000208\r\n", "[7000sub2]\r\nParameterName=b2\r\n",
          "[1A00]\r\nSubNumber=9\r\nParameterName=Transmit PDO Mapping Parameter 1\r\n",
          "[2000]\r\nSubNumber=5\r\nParameterName=App Vars\r\nObjectType=0x9\r\n\r\n[2000sub0]\r\n"
          "ParameterName=Largest Sub-Index supported\r\nObjectType=0x7\r\nDataType=0x0005\r\nAccessType=ro\r\n"
          "DefaultValue=0x0A\r\nPDOMapping=0\r\n\r\n[2000sub1]\r\nParameterName=Application Variable\r\n"
          "ObjectType=0x7\r\nDataType=0x0006\r\nLowLimit=0x0000\r\nHighLimit=0xFFFF\r\nDefaultValue=0x0000\r\n"
          "AccessType=ro\r\nPDOMapping=0\r\n\r\n[2000sub2]\r\n",
          "[2000sub3]\r\nParameterName=Application Variable\r\nObjectType=0x7\r\nDataType=0x0005\r\n",
          "[2000subA]\r\nParameterName=Application Variable\r\nObjectType=0x7\r\nDataType=0x0005\r\nLowLimit=0x00\r\n"
          "HighLimit=0xFF\r\nDefaultValue=0x00\r\nAccessType=rw\r\n",
          "[2100]\r\nParameterName=Application Variable\r\nObjectType=0x7\r\nDataType=0x0005\r\n"})
        EXPECT_TRUE(eds.contains(expected)) << expected;
    EXPECT_TRUE(eds.endsWith("PDOMapping=0\r\n\r\n\r\n"));
}

TEST(CANopen_EDS, Objects_The_File_Cannot_Describe_Are_Refused)
{
    // Rows for the two SDO sections and a text the error must contain; {} leaves a section empty.
    // The first case shows that an index and sub-index pair may occur only once across both
    // sections together. Rows are counted from one, and a clash is reported at the later row with
    // a pointer to the earlier.
    const struct {
        QByteArray Read, Write;
        const char* Named;
    } cases[] = {
        {SDO("0x2000", "1", "1"), SDO("0x2000", "1", "2"), "given twice"},
        {SDO("0x1018", "1", "1"), {}, "0x1018"},
        {SDO("0x1400", "1", "1"), {}, "0x1400"},  // the first receive PDO's parameters
        {SDO("0x2000", "x", "1"), {}, "SubIndex"},
        {SDO("0x2000", "256", "1"), {}, "sub-index 256"},
        // Sub-index 0 of an object with sub-indexes is its highest sub-index.
        {SDO("0x3000", "0", "4"), SDO("0x3000", "1", "1"),
         "section SDO_Write, row 1: Index 0x3000 is used with SubIndex 0 and with other SubIndexes ([SDO in Read] "
         "row 1)"},
        {SDO("0x3000", "1", "4") + SDO("0x3000", "0", "1"),
         {},
         "section SDO_Read, row 2: Index 0x3000 is used with SubIndex 0 and with other SubIndexes ([SDO in Read] "
         "row 1)"},
    };
    // A new project for each case, so out.eds cannot be left over from the one before. The PDO
    // table is valid throughout; what is refused comes from the SDO rows.
    for (const auto& c : cases) {
        EDS_Project p;
        p.Put(Project_File::PDO_CANopen,
              Table("Receive_PDO", "<row COB-ID=\"0x201\" Dimension=\"2\"/>", "Transmit_PDO", {}));
        p.Put(Project_File::SDO_Server_CANopen, Table("SDO_Read", c.Read, "SDO_Write", c.Write));
        const Export_Result r = Write_EDS_File(p.Value, p.Folder.Path("out.eds"));
        EXPECT_TRUE(r.Error.contains(QLatin1String(c.Named))) << c.Named << ": " << r.Error.toStdString();
        // A refused export must not leave a file behind, not even a partial one.
        EXPECT_FALSE(QFile::exists(p.Folder.Path("out.eds")));
    }
    EDS_Project p;
    // A classic CAN frame carries at most 8 data bytes, so a PDO of 9 is refused.
    p.Put(Project_File::PDO_CANopen, Table("Receive_PDO", "<row COB-ID=\"1\" Dimension=\"9\"/>", "Transmit_PDO", {}));
    EXPECT_TRUE(Write_EDS_File(p.Value, p.Folder.Path("out.eds")).Error.contains(QLatin1String("Dimension")));
}
