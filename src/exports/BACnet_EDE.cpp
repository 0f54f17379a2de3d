/*
 * Builds the BACnet EDE object list of a project and saves it as semicolon-separated text. The
 * product type picks the builder that fills a vector of EDE_Object: the one for M-Bus networks,
 * the one for device templates, or the access-table one below. The vector then passes through
 * Make_Keynames_Unique, which has to run before EDE_Text turns it into lines. A failed build
 * returns before anything is saved.
 */
#include "exports/BACnet_EDE.h"

#include "exports/BACnet_Objects.h"
#include "exports/MBus_EDE.h"
#include "exports/Template_Exports.h"
#include "formats/ParGen.h"
#include "shell/Product_Types.h"

#include <QHash>
#include <QSet>
#include <algorithm>

namespace P = Formats::ParGen;

namespace {
struct Device_Code {
    int Product_Type;
    const char* Code;
};
constexpr Device_Code Device_Codes[] = {
    {PT_BACnet_Modbus_Master, "GW94211"},
    {PT_MBus_BACnet, "GW94105"},
    {PT_BACnet_Modbus_Slave, "GW94212"},
    {PT_BACnet_ModbusTCP_Master, "GW94213"},
    {PT_BACnet_ModbusTCP_Slave, "GW94214"},
    {PT_BACnet_PROFIBUS_Slave, "GW94216"},
    {PT_BACnet_CAN, "GW94217"},
    {PT_BACnet_CANopen, "GW94218"},
    {PT_BACnet_PROFINET, "GW94219"},
    {PT_BACnet_DeviceNet_Master, "GW94220"},
    {PT_BACnet_DeviceNet_Slave, "GW94221"},
    {PT_BACnet_EtherNetIP, "GW94222"},
    {PT_BACnet_NMEA2000, "GW94223"},
    {PT_BACnet_Ethernet, "GW94224"},
    {PT_BACnet_J1939, "GW94225"},
    {PT_BACnet_KNX, "GW94302"},
    {PT_BACnet_SNMP, "GW94233"},
    {PT_BACnet_DMX, "GW94210"},
    {PT_BACnet_SNMP_Manager, "GW94117"},
    {PT_MBus_BACnet_Customer, "QBR001"},
    {PT_wMBus_BACnet_Slave, "GW94108"},
};

// Pads to two digits, so 7 gives "07"; a longer number is not cut.
QString Two(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }
}  // namespace

QString EDE_Device_Code(int product_type)
{
    for (const Device_Code& d : Device_Codes)
        if (d.Product_Type == product_type)
            return QString::fromLatin1(d.Code);
    // A type without a code leaves two hyphens side by side in the project line of EDE_Text, as in
    // "domain--project".
    return {};
}

QString EDE_Time_Stamp(const QDateTime& at)
{
    const QTime t = at.time();
    const QDate d = at.date();
    return Two(t.hour()) + ':' + Two(t.minute()) + ':' + Two(t.second()) + ' ' + Two(d.day()) + '/' + Two(d.month()) +
           '/' + QString::number(d.year());
}

Export_Result Read_EDE_Device(const Project& project, std::initializer_list<int> mstp_types, EDE_Device& device)
{
    // Cleared first, so without a ParGen.xml the caller gets an empty instance and the
    // 16-character limit.
    device = {};
    Xml_Load pargen;
    if (Export_Result r = Load_Export_ParGen(project, pargen); !r.Ok())
        return r;
    if (pargen.Ok()) {
        const int type = Key_Int(pargen.Root, P::BACnet_Type, 0);
        // The instance has one key for MS/TP and another for BACnet/IP. Which type numbers mean
        // MS/TP is the caller's knowledge, since it passes the list.
        const bool mstp = std::find(mstp_types.begin(), mstp_types.end(), type) != mstp_types.end();
        device.Instance = Key_Text(pargen.Root, mstp ? P::BACnet_Ser_DEV_IDE : P::BACnet_DEV_IDE, {});
        device.Long_Names = Key_Text(pargen.Root, P::BACnet_Desc_Chars_Limit, {}) == QLatin1String("1");
    }
    return {};
}

Export_Result Build_EDE_Access_Objects(const Project& project, std::vector<EDE_Object>& objects)
{
    objects.clear();
    EDE_Device d;
    // For the access-table products, type 1 alone takes the MS/TP instance.
    if (Export_Result r = Read_EDE_Device(project, {1}, d); !r.Ok())
        return r;
    const QString& device = d.Instance;
    // Must outlive the loop: each Served_Object points at a row held in here.
    Served_Objects served;
    if (Export_Result r = Read_Served_Objects(project, Object_Sections::Both, served); !r.Ok())
        return r;
    for (const Served_Object& o : served.Objects) {
        EDE_Object e;
        e.DevObjInstance = device;
        // Only the object name is shortened. The keyname below takes the whole mnemonic, so two
        // names that agree in their first 16 characters still give different keynames.
        e.ObjectName = o.Row->Mnemonic.left(d.Name_Length());
        e.ObjectType = QString::number(Object_Type_Names[size_t(o.Row->Type)].BACnet_Type);
        e.ObjectInstance = QString::number(o.Instance);
        // Instance 100, mnemonic "Temp" and object 0 give "100_Temp_0". Instances count per object
        // type, so a BI and a BO can arrive at the same text.
        e.Keyname = device + '_' + o.Row->Mnemonic + '_' + e.ObjectInstance;
        e.Description = e.ObjectName;
        e.UnitCode = QString::number(o.Row->Eng_Unit);
        objects.push_back(std::move(e));
    }
    return {};
}

Export_Text EDE_Text(const Project& project, const std::vector<EDE_Object>& objects, const Export_Context& context)
{
    Export_Text t;
    const QString& domain = context.Settings.Maker_Web_Domain;
    t.Line(QLatin1String("PROJECT_NAME; ") +
           t.Field(domain + '-' + EDE_Device_Code(project.Product_Type) + '-' + project.Project_Name) +
           QLatin1String(";;;;;;"));
    t.Line(QStringLiteral("VERSION_OF_REFERENCEFILE;1.0;;;;;;"));
    t.Line(QLatin1String("TIMESTAMP_OF_LAST_CHANGE;") + EDE_Time_Stamp(context.Now()) + QLatin1String(";;;;;;"));
    t.Line(QLatin1String("AUTHOR_OF_LAST_CHANGE;") + t.Field(domain) + QLatin1String(";;;;;;"));
    t.Line(QStringLiteral("VERSION_OF_LAYOUT;2;;;;;;"));
    t.Line(QStringLiteral("# mandatory;mandatory;mandatory;mandatory;mandatory;optional;optional;"));
    t.Line(QStringLiteral(
        "# keyname;device obj.-instance;object-name;object-type;object-instance;description;unit-code;"));
    for (const EDE_Object& o : objects) {
        QString line;
        // Each of the seven values is followed by a semicolon, the last one too, which matches the
        // column line above.
        for (const QString* f : {&o.Keyname, &o.DevObjInstance, &o.ObjectName, &o.ObjectType, &o.ObjectInstance,
                                 &o.Description, &o.UnitCode})
            line += t.Field(*f) + ';';
        t.Line(line);
    }
    return t;
}

void Make_Keynames_Unique(std::vector<EDE_Object>& objects)
{
    // Compared as written: "a;b" and "a_b" are one keyname in the file.
    std::vector<QString> written;
    written.reserve(objects.size());
    QHash<QString, int> count;
    count.reserve(qsizetype(objects.size()));
    // Fills written in step with objects, so the same index serves both below, and counts how
    // often each written form occurs.
    for (const EDE_Object& o : objects)
        ++count[written.emplace_back(Separators_Replaced(o.Keyname))];
    // As many different forms as objects means that nothing repeats.
    if (size_t(count.size()) == objects.size())
        return;
    // Holds the keynames that stay as they are before any new one is made, so a new one cannot
    // collide with an object further down the list.
    QSet<QString> used;
    for (const QString& w : written)
        if (count.value(w) == 1)
            used.insert(w);
    for (size_t i = 0; i < objects.size(); ++i) {
        if (count.value(written[i]) == 1)
            continue;
        EDE_Object& o = objects[i];
        // Every member of a repeating group is renamed, the first included. Two objects "k" of
        // type 3 become "k_3" and "k_3_2"; if another object is already called "k_3", they become
        // "k_3_2" and "k_3_3".
        const QString typed = o.Keyname + '_' + o.ObjectType;
        QString key = typed;
        for (int n = 2; used.contains(Separators_Replaced(key)); ++n)
            key = typed + '_' + QString::number(n);
        used.insert(Separators_Replaced(key));
        o.Keyname = key;
    }
}

Export_Result Write_EDE_File(const Project& project, const QString& file, const Export_Context& context)
{
    std::vector<EDE_Object> objects;
    Export_Result built;
    if (EDE_From_MBus_Network(project.Product_Type))
        built = Build_EDE_MBus_Objects(project, objects);
    else if (project.Product_Type == PT_BACnetIP_Slave_MBus_Master)
        built = Build_EDE_Template_Objects(project, context.Template_Dir, objects);
    else
        built = Build_EDE_Access_Objects(project, objects);
    if (!built.Ok())
        return built;
    Make_Keynames_Unique(objects);
    Export_Result saved = Save_Export_Text(file, EDE_Text(project, objects, context));
    // A notice of the build, which is no error, is passed on only with a file that was saved.
    if (saved.Ok())
        saved.Notice = Joined_Notices(built.Notice, saved.Notice);
    return saved;
}
