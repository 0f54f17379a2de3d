/*
 * Writes the list of served BACnet objects as semicolon-separated text, one row per object under a
 * header row. Write_Objects_Map_CSV picks the source by product type: the M-Bus family goes
 * through Served_MBus_Objects, the same walk the EDE rows use, so both show the same instance
 * numbers; other types with a layout go through Read_Served_Objects. The text is complete before
 * anything is saved, so a read error leaves an existing file as it was.
 */
#include "exports/Objects_Map.h"

#include "exports/BACnet_Objects.h"
#include "exports/MBus_EDE.h"
#include "formats/ParGen.h"
#include "shell/Eng_Units.h"
#include "shell/Product_Types.h"

namespace P = Formats::ParGen;

namespace {
QString Unit_Text(int code)
{
    // A code that Desc_Unit does not know keeps its number in the text, as in "unknown (9999)", so
    // the reader can still look it up.
    const QString unit = Desc_Unit(code);
    if (unit == QLatin1String("unknown"))
        return unit + QStringLiteral(" (%1)").arg(code);
    return unit;
}
QString Type_Text(int type)
{
    switch (type) {
    case 0:
        return QStringLiteral("Analog Input Object");
    case 40:
        return QStringLiteral("CharacterString Value Object");
    case 44:
        return QStringLiteral("DateTime Value Object");
    case 48:
        return QStringLiteral("Positive Integer Value Object");
    // The converter's own objects, type 19, end up here; the types MBus_Variable_Object_Type can
    // return are all listed above.
    default:
        return QStringLiteral("Multi State Value Object");
    }
}

QString Node_Text(const TNodo& node)
{
    return (node.Node_ID_Type == Node_ID_Is_Primary ? QStringLiteral("Primary ID Node - ")
                                                    : QStringLiteral("Secondary ID Node - ")) +
           QString::number(uint32_t(node.Identifying_Address()));
}
}  // namespace

Export_Result Objects_Map_MBus_Text(const Project& project, Export_Text& text)
{
    const MBus_Read network = Read_MBus_Network(project.File(Project_File::M_Bus), project.Product_Type);
    // Checked before the first Line, so that on an error the caller's text is still as it was
    // passed in.
    if (!network.Ok())
        return Export_Error(network.Error + QStringLiteral("\nNo objects map was written."));
    text.Line(
        QStringLiteral("M-Bus ID Node; Var Description; Istance; BACnet Data Type; BACnet Eng. Unit; Read/Write;"));
    // The name is cut to 16 characters before Field sees it, so the limit counts characters of the
    // name and not the quotes Field may add.
    auto line = [&](const QString& node, const QString& name, int instance, int type, const QString& unit,
                    const char* direction) {
        text.Line(node + QLatin1String("; ") + text.Field(name.left(16)) + QLatin1String("; ") +
                  QString::number(instance) + QLatin1String("; ") + Type_Text(type) + QLatin1String("; ") + unit +
                  QLatin1String("; ") + QLatin1String(direction) + ';');
    };
    // Node-state and identification-number objects get "no-units" directly; only a variable's unit
    // code is looked up.
    for (const MBus_Object& o : Served_MBus_Objects(network.Nodes, project.Product_Type))
        line(Node_Text(*o.Node), o.Name, o.Instance, o.Type,
             o.Kind == MBus_Object::Variable ? Unit_Text(o.Unit) : QStringLiteral("no-units"), "Read");
    const char* const names[MBus_Converter_Objects] = {"AppReset_SUBCODE", "Address", "Execute_Command",
                                                       "Reset_Converter"};
    // These rows belong to no meter, so their first column is empty: i = 1 gives "; Address; 1;
    // Multi State Value Object; no-units; Write;".
    for (int i = 0; i < MBus_Converter_Objects; ++i)
        line({}, QLatin1String(names[i]), i, MBus_Converter_Object_Type, QStringLiteral("no-units"), "Write");
    return {};
}

Export_Result Objects_Map_Access_Text(const Project& project, Export_Text& text)
{
    const int product_type = project.Product_Type;
    int name_length = 16;
    Object_Sections sections = Object_Sections::Both;
    // Types mapped from slave access skip ParGen altogether and keep names of 16 characters and
    // both sections.
    if (!Objects_Map_From_Slave_Access(product_type)) {
        Xml_Load pargen;
        if (Export_Result r = Load_Export_ParGen(project, pargen); !r.Ok())
            return r;
        // The load can succeed while pargen itself is not Ok; the name length then stays 16 and
        // the DMX setting below counts as 1.
        if (pargen.Ok() && Key_Text(pargen.Root, P::BACnet_Desc_Chars_Limit, {}) == QLatin1String("1"))
            name_length = 32;
        if (product_type == PT_BACnet_DMX) {
            // Only a DMX setting of 0 lists the read objects; 1, a missing key or another value
            // lists the write objects.
            const int dmx = pargen.Ok() ? Key_Int(pargen.Root, P::DMX_DMX, 1) : 1;
            sections = dmx == 0 ? Object_Sections::Read_Only : Object_Sections::Write_Only;
        }
    }
    Served_Objects served;
    if (Export_Result r = Read_Served_Objects(project, sections, served); !r.Ok())
        return r;
    text.Line(QStringLiteral("Var Description; Istance; BACnet Data Type; BACnet Eng. Unit; Read/Write"));
    for (const Served_Object& o : served.Objects) {
        const BACnet_Object_Row& r = *o.Row;
        text.Line(text.Field(r.Mnemonic.left(name_length)) + QLatin1String("; ") + QString::number(o.Instance) +
                  QLatin1String("; ") + text.Field(r.Data_Type) + QLatin1String("; ") + Unit_Text(r.Eng_Unit) + ';' +
                  (r.Write ? QLatin1String("Write") : QLatin1String("Read")) + ';');
    }
    return {};
}

QString Objects_Map_Unlaid_Message()
{
    return QStringLiteral("This converter has no objects map layout: nothing was written.");
}

Export_Result Write_Objects_Map_CSV(const Project& project, const QString& file)
{
    const int product_type = project.Product_Type;
    if (Is_MBus_Family(product_type)) {
        Export_Text text;
        if (Export_Result r = Objects_Map_MBus_Text(project, text); !r.Ok())
            return r;
        return Save_Export_Text(file, text);
    }
    if (Objects_Map_Unlaid(product_type))
        return Export_Error(Objects_Map_Unlaid_Message());
    // A type that fits no case ends without error, notice or file name, so Written_Message has
    // nothing to tell the user.
    if (!Objects_Map_From_Access(product_type) && !Objects_Map_From_Slave_Access(product_type))
        return {};
    Export_Text text;
    if (Export_Result r = Objects_Map_Access_Text(project, text); !r.Ok())
        return r;
    return Save_Export_Text(file, text);
}
