/*
 * Writes the CANopen EDS file that describes the converter to configuration tools.
 * Read_EDS_Dictionary gathers the PDOs and the SDO server objects of the project into an
 * EDS_Dictionary and refuses what the file could not describe. EDS_Text then prints the dictionary
 * without further checks, so it relies on the limits, the sorting and the uniqueness that the
 * reading established. The small helpers in between each print one kind of section. Write_EDS_File
 * runs the two steps and saves the result.
 */
#include "exports/CANopen_EDS.h"

#include "compiler/Compile_Error.h"
#include "formats/CANopen.h"

#include <QFileInfo>
#include <algorithm>

namespace C = Formats::CANopen;
namespace PDO = Formats::PDO_CANopen;
namespace SDO = Formats::SDO_Server_CANopen;

namespace {
// Prefixes of the parameter names of the mapped bytes, one per receive PDO: the first PDO has "b1"
// to "b8". They are indexed by PDO number without a check, so the table must have at least as many
// entries as the section's Capacity allows PDOs.
constexpr const char* RPDO_Names[30] = {"b",  "c",  "d",  "e",  "f",  "g",  "h",  "j",  "k",  "i",
                                        "aa", "ab", "ac", "ad", "ae", "af", "ag", "ah", "ai", "al",
                                        "am", "an", "ao", "ap", "aq", "ar", "as", "at", "au", "av"};
// The same for the transmit PDOs. No prefix occurs in both tables, which keeps the names of the
// mapped bytes distinct across the file.
constexpr const char* TPDO_Names[30] = {"l",  "m",  "n",  "o",  "p",  "q",  "r",  "s",  "t",  "u",
                                        "ca", "cb", "cc", "cd", "ce", "cf", "cg", "ch", "ci", "cl",
                                        "cm", "cn", "co", "cp", "cq", "cr", "cs", "ct", "cu", "cv"};
// The three mandatory and eight optional objects that EDS_Text always prints. An object added
// there has to be added here too, or a project could define it a second time.
constexpr int Fixed_Objects[] = {0x1000, 0x1001, 0x1005, 0x1006, 0x1008, 0x1014,
                                 0x1016, 0x1017, 0x1018, 0x1029, 0x1280};
const QString Product_Name = QStringLiteral("Converter BACnet / CANopen");

// Upper-case hexadecimal without "0x". The digits are a minimum: 10 gives "A", or "0A" with two
// digits, and a longer number is kept whole.
QString Hex(uint32_t value, int digits = 0) { return QString::number(value, 16).toUpper().rightJustified(digits, '0'); }
QString X4(int value) { return Hex(uint32_t(value), 4); }
// Section name of a sub-index, with the object in four digits and the sub-index unpadded: object
// 0x1600, sub-index 10 gives "1600subA".
QString Sub_Section(int object, int sub) { return X4(object) + QLatin1String("sub") + Hex(uint32_t(sub)); }
QString Two(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

using Keys = std::initializer_list<std::pair<const char*, QString>>;

// A section and its keys, then an empty line unless told otherwise.
void Block(Export_Text& t, const QString& section, Keys keys, bool empty_after = true)
{
    t.Line('[' + section + ']');
    for (const auto& [key, value] : keys)
        t.Line(QLatin1String(key) + '=' + value);
    // The empty line separates this section from the next one.
    if (empty_after)
        t.Line();
}

// A variable of a PDO's parameters: ObjectType, DataType, AccessType, DefaultValue, PDOMapping.
void Variable(Export_Text& t, const QString& section, const QString& name, const char* data_type, const char* access,
              const QString& value, const char* mapping = "0", bool empty_after = true)
{
    Block(t, section,
          {{"ParameterName", name},
           {"ObjectType", QStringLiteral("0x07")},
           {"DataType", QLatin1String(data_type)},
           {"AccessType", QLatin1String(access)},
           {"DefaultValue", value},
           {"PDOMapping", QLatin1String(mapping)}},
          empty_after);
}

// Names the file, section and row, so that the user can find the entry in the table.
Export_Result Row_Error(const QString& file, const QString& section, int row, const QString& why)
{
    return Export_Error(
        QStringLiteral("%1: section %2, row %3: %4 No EDS file was written.").arg(file, section).arg(row).arg(why));
}

Export_Result Read_PDOs(const QString& file, const QDomElement& element, const Formats::Section& desc,
                        std::vector<EDS_PDO>& pdos)
{
    Formats::Row_Reader req(file, desc, element);
    // Checked before any row is read. The limit also protects the output: the prefix tables are
    // indexed by PDO number, and the receive data objects from 0x7000 must stay below the transmit
    // ones from 0x7050.
    if (req.Count() > desc.Capacity)
        return Export_Error(QStringLiteral("%1: section %2 holds %3 PDOs; the converter has %4. No EDS file was "
                                           "written.")
                                .arg(file, desc.Label())
                                .arg(req.Count())
                                .arg(desc.Capacity));
    while (req.Next()) {
        EDS_PDO p;
        p.COB_ID = uint32_t(req.Int_Or(C::COB_ID, 0));
        // A row without a usable length counts as a full PDO of 8 bytes.
        p.Dimension = req.Int_Or(C::Dimension, 8);
        // A CAN frame carries at most 8 data bytes. The length also sets how many mapping entries
        // and data sub-indexes are printed; 0 is accepted and leaves only sub-index 0.
        if (p.Dimension < 0 || p.Dimension > 8)
            return Row_Error(file, desc.Label(), req.Number(),
                             QStringLiteral("Dimension is %1; a PDO carries 0 to 8 bytes.").arg(p.Dimension));
        pdos.push_back(p);
    }
    return {};
}

// read_before: the rows of the table read so far, this section's added.
Export_Result Read_SDOs(const QString& file, const QDomElement& element, const Formats::Section& desc, bool readonly,
                        std::vector<SDO::Object_Row>& read_before, EDS_Dictionary& d)
{
    Formats::Row_Reader req(file, desc, element);
    while (req.Next()) {
        const std::optional<int> index = req.Int(C::Index);
        const std::optional<int> sub = req.Int(C::SubIndex);
        const std::optional<int> bytes = req.Int(C::NByte);
        // A cell that could not be read leaves its optional empty, so the loop must end before the
        // values are used. The error itself is reported after the loop.
        if (req.Failed())
            break;
        // An index has 16 bits and a sub-index 8, so 0xFFFF and 0xFF are the last ones allowed.
        if (*index < 0 || *index > 0xFFFF || *sub < 0 || *sub > 0xFF)
            return Row_Error(
                file, desc.Label(), req.Number(),
                QStringLiteral("object %1 sub-index %2 is outside the object dictionary.").arg(*index).arg(*sub));
        // Rows of one object need not stand together, and they may come from both the read and the
        // write section, since d is shared by the two calls. Objects keep the order in which they
        // first appear.
        auto object =
            std::find_if(d.Objects.begin(), d.Objects.end(), [&](const EDS_Object& o) { return o.Index == *index; });
        if (object == d.Objects.end()) {
            d.Objects.push_back({*index, {}});
            // Adding an object can move the vector's storage, so the iterator is taken anew.
            object = d.Objects.end() - 1;
        }
        // An object that stands in both the read and the write section with the same sub-index is
        // refused here as well, because each pair can have only one section in the file.
        if (std::any_of(object->Subs.begin(), object->Subs.end(), [&](const EDS_Sub& s) { return s.Sub == *sub; }))
            return Row_Error(file, desc.Label(), req.Number(),
                             QStringLiteral("object 0x%1 sub-index %2 is given twice.").arg(X4(*index)).arg(*sub));
        const SDO::Object_Row here{!readonly, req.Number(), *index, *sub};
        // Checked against the rows of both sections. EDS_Text depends on it: it prints an object
        // whose lowest sub-index is 0 as a single value and would leave out its other sub-indexes.
        if (const std::optional<QString> clash = SDO::Sub_Index_0_Clash(here, read_before))
            return Row_Error(file, desc.Label(), req.Number(), *clash + '.');
        read_before.push_back(here);
        object->Subs.push_back({*sub, *bytes, readonly});
    }
    if (const std::optional<Formats::Cell_Error>& e = req.Error())
        return Export_Error(e->Message() + QStringLiteral("\nNo EDS file was written."));
    return {};
}

// The objects the file writes itself: the fixed ones and those of the PDOs.
bool Own_Object(const EDS_Dictionary& d, int index)
{
    if (std::find(std::begin(Fixed_Objects), std::end(Fixed_Objects), index) != std::end(Fixed_Objects))
        return true;
    // The PDO ranges are only as long as the PDOs in use, so the PDOs must have been read before
    // this is asked. With two receive PDOs, 0x1400 and 0x1401 are taken while 0x1402 is free for
    // the project.
    const int r = int(d.Receive.size());
    const int t = int(d.Transmit.size());
    auto in = [index](int base, int count) { return index >= base && index < base + count; };
    return in(0x1400, r) || in(0x1600, r) || in(0x7000, r) || in(0x1800, t) || in(0x1A00, t) || in(0x7050, t);
}

// Prints the communication parameters of one PDO: the record itself and its sub-indexes 0 to 3.
// SubNumber is 4 because it counts sub-index 0, whereas sub-index 0 holds 3, the highest one after
// it.
void Communication(Export_Text& t, int object, const QString& name, uint32_t cob_id)
{
    const QString x = X4(object);
    Block(t, x, {{"SubNumber", QStringLiteral("4")}, {"ParameterName", name}, {"ObjectType", QStringLiteral("0x09")}});
    Variable(t, Sub_Section(object, 0), QStringLiteral("Number of Entries"), "0x0005", "ro", QStringLiteral("0x03"));
    Variable(t, Sub_Section(object, 1), QStringLiteral("COB-ID"), "0x0007", "rw", "0x" + Hex(cob_id, 8));
    Variable(t, Sub_Section(object, 2), QStringLiteral("Transmission Type"), "0x0005", "rw", QStringLiteral("0xFE"));
    Variable(t, Sub_Section(object, 3), QStringLiteral("Inhibit Time"), "0x0006", "rw", QStringLiteral("0x0"));
}

// Prints which data bytes one PDO carries. The mapped object is the one that Application prints
// for the same PDO, so both must be given the same number and the same dimension.
void Mapping(Export_Text& t, int object, const QString& name, int mapped, int dimension)
{
    // One more than the dimension, for sub-index 0: a PDO of 8 bytes has 9 sub-indexes, and an
    // empty one has 1.
    Block(t, X4(object),
          {{"SubNumber", QString::number(dimension + 1)},
           {"ParameterName", name},
           {"ObjectType", QStringLiteral("0x09")}});
    Variable(t, Sub_Section(object, 0), QStringLiteral("Number of Entries"), "0x0005", "ro",
             "0x" + Hex(uint32_t(dimension), 2));
    // Each entry is one 32-bit number made of the object, the sub-index and the length in bits.
    // Byte 2 of object 0x7000 gives 0x70000208, where the final 08 stands for 8 bits.
    for (int j = 1; j <= dimension; ++j)
        Variable(t, Sub_Section(object, j), QStringLiteral("Mapping Entry %1").arg(j), "0x0007", "ro",
                 "0x" + X4(mapped) + Hex(uint32_t(j), 2) + "08");
}

// Prints the data object of one PDO as an array with one unsigned byte per sub-index. The caller
// chooses the access texts, since they differ between the two directions.
void Application(Export_Text& t, int object, const QString& name, const char* prefix, int dimension,
                 const char* sub0_access, const char* access)
{
    Block(t, X4(object),
          {{"SubNumber", QString::number(dimension + 1)},
           {"ParameterName", name},
           {"ObjectType", QStringLiteral("0x08")}});
    Variable(t, Sub_Section(object, 0), QStringLiteral("Number of Entries"), "0x0005", sub0_access,
             "0x" + Hex(uint32_t(dimension), 2));
    // The bytes are named by prefix and position, as in "b1" and "b2". They are marked as mappable
    // with "1", unlike the parameters above, because the mapping entries refer to them.
    for (int j = 1; j <= dimension; ++j)
        Variable(t, Sub_Section(object, j), QLatin1String(prefix) + QString::number(j), "0x0005", access,
                 QStringLiteral("0x00"), "1");
}
}  // namespace

// The PDOs are read before the SDO objects are checked, because the objects reserved for the file
// depend on the number of PDOs. After an error d may be filled in part and must not be printed.
Export_Result Read_EDS_Dictionary(const Project& project, EDS_Dictionary& d)
{
    d = {};
    const QString& pdo_file = project.File(Project_File::PDO_CANopen);
    Compiler::Table_File pdo;
    if (const Compile_Status s = Compiler::Load_Table_File(pdo_file, C::Root, PDO::Receive, PDO::Transmit, pdo))
        return Export_Error(s->Message);
    // A table that did not load but raised no error adds nothing, and the EDS file is then written
    // without PDOs.
    if (pdo.Load.Ok()) {
        if (Export_Result r = Read_PDOs(pdo_file, pdo.Read, PDO::Receive, d.Receive); !r.Ok())
            return r;
        if (Export_Result r = Read_PDOs(pdo_file, pdo.Write, PDO::Transmit, d.Transmit); !r.Ok())
            return r;
    }
    const QString& sdo_file = project.File(Project_File::SDO_Server_CANopen);
    Compiler::Table_File sdo;
    if (const Compile_Status s = Compiler::Load_Table_File(sdo_file, C::Root, SDO::Read, SDO::Write, sdo))
        return Export_Error(s->Message);
    if (sdo.Load.Ok()) {
        // Shared by both calls, so that a write row is also checked against the read rows.
        std::vector<SDO::Object_Row> rows;
        if (Export_Result r = Read_SDOs(sdo_file, sdo.Read, SDO::Read, true, rows, d); !r.Ok())
            return r;
        if (Export_Result r = Read_SDOs(sdo_file, sdo.Write, SDO::Write, false, rows, d); !r.Ok())
            return r;
    }
    for (EDS_Object& o : d.Objects) {
        // An object with the same index as one the file prints itself would give two sections of
        // one name.
        if (Own_Object(d, o.Index))
            return Export_Error(QStringLiteral("%1: object 0x%2 is one the converter's EDS file describes itself. "
                                               "No EDS file was written.")
                                    .arg(sdo_file, X4(o.Index)));
        // The table may list sub-indexes in any order. EDS_Text takes the first as the lowest and
        // the last as the highest, and prints them in this order.
        std::stable_sort(o.Subs.begin(), o.Subs.end(),
                         [](const EDS_Sub& a, const EDS_Sub& b) { return a.Sub < b.Sub; });
    }
    return {};
}

// Month first, then day, with hyphens; the order differs from the EDE time stamp.
QString EDS_Date(const QDateTime& at)
{
    const QDate d = at.date();
    return Two(d.month()) + '-' + Two(d.day()) + '-' + QString::number(d.year());
}

QString EDS_Time(const QDateTime& at)
{
    const QTime t = at.time();
    // Hours 0 and 12 both show as 12 on a 12-hour clock: 00:05 gives "12:05AM", 12:05 gives
    // "12:05PM" and 13:05 gives "01:05PM".
    const int hour = t.hour() % 12 == 0 ? 12 : t.hour() % 12;
    return Two(hour) + ':' + Two(t.minute()) + (t.hour() < 12 ? QLatin1String("AM") : QLatin1String("PM"));
}

Export_Text EDS_Text(const EDS_Dictionary& d, const Export_Context& context, const QString& file_name)
{
    Export_Text t;
    // The clock is read once, so the creation and modification entries agree.
    const QDateTime now = context.Now();
    const QString date = EDS_Date(now);
    const QString time = EDS_Time(now);
    const QString& domain = context.Settings.Maker_Web_Domain;
    const int r = int(d.Receive.size());
    const int n = int(d.Transmit.size());

    Block(t, QStringLiteral("FileInfo"),
          {{"FileName", file_name},
           {"FileVersion", QStringLiteral("1")},
           {"FileRevision", QStringLiteral("0")},
           {"EDSVersion", QStringLiteral("4.0")},
           {"Description", Product_Name},
           {"CreationTime", time},
           {"CreationDate", date},
           {"CreatedBy", domain},
           {"ModificationTime", time},
           {"ModificationDate", date},
           {"ModifiedBy", domain}});
    Block(t, QStringLiteral("DeviceInfo"),
          {{"VendorName", domain},
           {"VendorNumber", QStringLiteral("0x00")},
           {"ProductName", Product_Name},
           {"ProductNumber", context.Settings.EDS_Product_Number},
           {"RevisionNumber", QStringLiteral("0x0")},
           {"OrderCode", QStringLiteral("GW94218")},
           {"BaudRate_10", QStringLiteral("1")},
           {"BaudRate_20", QStringLiteral("1")},
           {"BaudRate_50", QStringLiteral("1")},
           {"BaudRate_125", QStringLiteral("1")},
           {"BaudRate_250", QStringLiteral("1")},
           {"BaudRate_500", QStringLiteral("1")},
           {"BaudRate_800", QStringLiteral("0")},
           {"BaudRate_1000", QStringLiteral("1")},
           {"DynamicChannelsSupported", QStringLiteral("0")},
           {"GroupMessaging", QStringLiteral("0")},
           {"LSS_Supported", QStringLiteral("0")},
           {"Granularity", QStringLiteral("0")},
           {"SimpleBootUpSlave", QStringLiteral("1")},
           {"SimpleBootUpMaster", QStringLiteral("0")},
           {"NrOfRXPDO", QString::number(r)},
           {"NrOfTXPDO", QString::number(n)}});
    Block(t, QStringLiteral("Comments"), {{"Lines", QStringLiteral("0")}});
    t.Line(QStringLiteral("[DummyUsage]"));
    // Lists the seven dummy entries Dummy0001 to Dummy0007, all switched off.
    for (int i = 1; i <= 7; ++i)
        t.Line(QStringLiteral("Dummy000%1=0").arg(i));
    t.Line();
    // These three and the eight optional ones below together make up Fixed_Objects.
    Block(t, QStringLiteral("MandatoryObjects"),
          {{"SupportedObjects", QStringLiteral("3")},
           {"1", QStringLiteral("0x1000")},
           {"2", QStringLiteral("0x1001")},
           {"3", QStringLiteral("0x1018")}});

    t.Line(QStringLiteral("[OptionalObjects]"));
    // Eight fixed objects, and three for each PDO: communication, mapping and data. Two receive
    // PDOs and one transmit PDO give 3 * 2 + 3 * 1 + 8 = 17. The count must equal the last number
    // the two loops below reach.
    t.Line(QStringLiteral("SupportedObjects=%1").arg(3 * r + 3 * n + 8));
    // Runs on through both loops, because the entries of the section are numbered without a gap
    // from 1.
    int number = 0;
    for (const int o : {0x1005, 0x1006, 0x1008, 0x1014, 0x1016, 0x1017, 0x1029, 0x1280})
        t.Line(QStringLiteral("%1=0x%2").arg(++number).arg(X4(o)));
    // Each pair is the first object of a range and its length. The ranges are the ones Own_Object
    // reserves; a change to one has to be made in the other.
    for (const auto& [base, count] : {std::pair{0x1400, r}, std::pair{0x1600, r}, std::pair{0x1800, n},
                                      std::pair{0x1A00, n}, std::pair{0x7000, r}, std::pair{0x7050, n}})
        for (int i = 0; i < count; ++i)
            t.Line(QStringLiteral("%1=0x%2").arg(++number).arg(X4(base + i)));
    t.Line();

    t.Line(QStringLiteral("[ManufacturerObjects]"));
    // The project's own objects, listed in the order in which their sections are printed at the
    // end.
    t.Line(QStringLiteral("SupportedObjects=%1").arg(d.Objects.size()));
    for (size_t i = 0; i < d.Objects.size(); ++i)
        t.Line(QStringLiteral("%1=0x%2").arg(i + 1).arg(X4(d.Objects[i].Index)));
    t.Line();

    Variable(t, QStringLiteral("1000"), QStringLiteral("Device Type"), "0x0007", "const", QStringLiteral("0x000101A4"));
    Variable(t, QStringLiteral("1001"), QStringLiteral("Error Register"), "0x0005", "ro", QStringLiteral("0x00"));
    Variable(t, QStringLiteral("1005"), QStringLiteral("COB-ID SYNC"), "0x0007", "rw", QStringLiteral("0x80000080"));
    Variable(t, QStringLiteral("1006"), QStringLiteral("Communication Cycle Period"), "0x0007", "rw",
             QStringLiteral("0x00000000"));
    Variable(t, QStringLiteral("1008"), QStringLiteral("Manufacturer Device Name"), "0x0009", "const",
             QStringLiteral("s1"));
    Variable(t, QStringLiteral("1014"), QStringLiteral("COB-ID EMCY"), "0x0007", "ro", QStringLiteral("$NODEID+0x80"));
    // The fixed objects with sub-indexes follow the same counting as the PDO records: SubNumber
    // includes sub-index 0, so the two heartbeat entries give 3 here while 1016sub0 holds 2.
    Block(t, QStringLiteral("1016"),
          {{"SubNumber", QStringLiteral("3")},
           {"ParameterName", QStringLiteral("Heartbeat Consumer Entries")},
           {"ObjectType", QStringLiteral("0x08")}});
    Variable(t, QStringLiteral("1016sub0"), QStringLiteral("Number of Entries"), "0x0005", "ro",
             QStringLiteral("0x02"));
    Variable(t, QStringLiteral("1016sub1"), QStringLiteral("Consumer Heartbeat Time 1"), "0x0007", "rw",
             QStringLiteral("0x00000000"));
    Variable(t, QStringLiteral("1016sub2"), QStringLiteral("Consumer Heartbeat Time 2"), "0x0007", "rw",
             QStringLiteral("0x00000000"));
    Variable(t, QStringLiteral("1017"), QStringLiteral("Producer Heartbeat Time"), "0x0006", "rw",
             QStringLiteral("0x000003E8"));
    Block(t, QStringLiteral("1018"),
          {{"SubNumber", QStringLiteral("5")},
           {"ParameterName", QStringLiteral("Identity Object")},
           {"ObjectType", QStringLiteral("0x09")}});
    Variable(t, QStringLiteral("1018sub0"), QStringLiteral("number of entries"), "0x0005", "ro", QStringLiteral("0x4"));
    // The identity values are the device's own: no default is written.
    for (const auto& [sub, name] : {std::pair{"1018sub1", "Vendor Id"}, std::pair{"1018sub2", "Product Code"},
                                    std::pair{"1018sub3", "Revision number"}, std::pair{"1018sub4", "Serial number"}})
        Block(t, QLatin1String(sub),
              {{"ParameterName", QLatin1String(name)},
               {"ObjectType", QStringLiteral("0x07")},
               {"DataType", QStringLiteral("0x0007")},
               {"AccessType", QStringLiteral("ro")},
               {"PDOMapping", QStringLiteral("0")}});
    Block(t, QStringLiteral("1029"),
          {{"SubNumber", QStringLiteral("2")},
           {"ParameterName", QStringLiteral("Error Behaviour")},
           {"ObjectType", QStringLiteral("0x08")}});
    Variable(t, QStringLiteral("1029sub0"), QStringLiteral("Number of Entries"), "0x0005", "ro", QStringLiteral("1"));
    Variable(t, QStringLiteral("1029sub1"), QStringLiteral("Communication Error"), "0x0005", "rw",
             QStringLiteral("0x0"));
    Block(t, QStringLiteral("1280"),
          {{"SubNumber", QStringLiteral("4")},
           {"ParameterName", QStringLiteral("Client SDO Parameter 1")},
           {"ObjectType", QStringLiteral("0x09")}});
    Variable(t, QStringLiteral("1280sub0"), QStringLiteral("Number of Entries"), "0x0005", "ro",
             QStringLiteral("0x03"));
    // The last of the three sections is printed without the empty line after it, so the next
    // section follows it directly.
    for (const auto& [sub, name, type] : {std::tuple{"1280sub1", "COB-ID Client -> Server", "0x0007"},
                                          std::tuple{"1280sub2", "COB-ID Server -> Client", "0x0007"},
                                          std::tuple{"1280sub3", "Node ID of the SDO Server", "0x0005"}})
        Block(t, QLatin1String(sub),
              {{"ParameterName", QLatin1String(name)},
               {"ObjectType", QStringLiteral("0x07")},
               {"DataType", QLatin1String(type)},
               {"AccessType", QStringLiteral("rw")},
               {"PDOMapping", QStringLiteral("0")}},
              QLatin1String(sub) != QLatin1String("1280sub3"));

    // Sections are numbered from 0 in the object index but from 1 in the name: object 0x1400 is
    // parameter 1.
    for (int i = 0; i < r; ++i)
        Communication(t, 0x1400 + i, QStringLiteral("Receive PDO Communication Parameter %1").arg(i + 1),
                      d.Receive[size_t(i)].COB_ID);
    // Receive PDO i is mapped to object 0x7000 + i, which the Application loop below prints with
    // the same dimension.
    for (int i = 0; i < r; ++i)
        Mapping(t, 0x1600 + i, QStringLiteral("Receive PDO Mapping Parameter"), 0x7000 + i,
                d.Receive[size_t(i)].Dimension);
    for (int i = 0; i < n; ++i)
        Communication(t, 0x1800 + i, QStringLiteral("Transmit PDO Communication Parameter %1").arg(i + 1),
                      d.Transmit[size_t(i)].COB_ID);
    for (int i = 0; i < n; ++i)
        Mapping(t, 0x1A00 + i, QStringLiteral("Transmit PDO Mapping Parameter %1").arg(i + 1), 0x7050 + i,
                d.Transmit[size_t(i)].Dimension);
    // The prefix tables are indexed here; the Capacity check of Read_PDOs is what bounds i.
    for (int i = 0; i < r; ++i)
        Application(t, 0x7000 + i, QStringLiteral("RPDO%1").arg(i + 1), RPDO_Names[i], d.Receive[size_t(i)].Dimension,
                    "ro", "rww");
    for (int i = 0; i < n; ++i)
        Application(t, 0x7050 + i, QStringLiteral("TPDO%1").arg(i + 1), TPDO_Names[i], d.Transmit[size_t(i)].Dimension,
                    "rw", "rwr");

    for (const EDS_Object& o : d.Objects) {
        auto value = [&t](const QString& section, const EDS_Sub& s) {
            // One byte is written as unsigned 8-bit, two as unsigned 16-bit and any other quantity
            // as unsigned 32-bit. Type, number of digits and upper limit are chosen by the same
            // test and have to stay in step: two bytes give 0x0006, four digits and 0xFFFF.
            const char* type = s.Quantity == 1 ? "0x0005" : s.Quantity == 2 ? "0x0006" : "0x0007";
            const int digits = s.Quantity == 1 ? 2 : s.Quantity == 2 ? 4 : 8;
            const uint32_t high = s.Quantity == 1 ? 0xFF : s.Quantity == 2 ? 0xFFFF : 0xFFFFFFFF;
            Block(t, section,
                  {{"ParameterName", QStringLiteral("Application Variable")},
                   {"ObjectType", QStringLiteral("0x7")},
                   {"DataType", QLatin1String(type)},
                   {"LowLimit", "0x" + Hex(0, digits)},
                   {"HighLimit", "0x" + Hex(high, digits)},
                   {"DefaultValue", "0x" + Hex(0, digits)},
                   {"AccessType", s.Readonly ? QStringLiteral("ro") : QStringLiteral("rw")},
                   {"PDOMapping", QStringLiteral("0")}});
        };
        // A value at sub-index 0 alone is a variable of its own; the reading
        // refuses it beside other sub-indexes.
        if (o.Subs.front().Sub == 0) {
            // The section bears the plain index, without "sub". Every object has at least one
            // sub-index, as the reading adds an object only together with its first row, so
            // front() is valid.
            value(X4(o.Index), o.Subs.front());
            continue;
        }
        // The table gives no sub-index 0 for such an object, so the file adds one and counts it:
        // sub-indexes 1 and 3 give SubNumber 3.
        Block(t, X4(o.Index),
              {{"SubNumber", QString::number(o.Subs.size() + 1)},
               {"ParameterName", QStringLiteral("App Vars")},
               {"ObjectType", QStringLiteral("0x9")}});
        // Holds the highest sub-index, not their number: for sub-indexes 1 and 3 the default is
        // 0x03. It is the last one only because the reading sorted them.
        Block(t, Sub_Section(o.Index, 0),
              {{"ParameterName", QStringLiteral("Largest Sub-Index supported")},
               {"ObjectType", QStringLiteral("0x7")},
               {"DataType", QStringLiteral("0x0005")},
               {"AccessType", QStringLiteral("ro")},
               {"DefaultValue", "0x" + Hex(uint32_t(o.Subs.back().Sub), 2)},
               {"PDOMapping", QStringLiteral("0")}});
        for (const EDS_Sub& s : o.Subs)
            value(Sub_Section(o.Index, s.Sub), s);
    }
    t.Line();
    return t;
}

Export_Result Write_EDS_File(const Project& project, const QString& file, const Export_Context& context)
{
    EDS_Dictionary d;
    // Reading comes first, so a refused project leaves a file already at that place untouched.
    if (Export_Result r = Read_EDS_Dictionary(project, d); !r.Ok())
        return r;
    // FileInfo takes the bare file name, without its folder.
    return Save_Export_Text(file, EDS_Text(d, context, QFileInfo(file).fileName()));
}
