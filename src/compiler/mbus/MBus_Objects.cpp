/*
 * Turns the values of a compiled M-Bus network into entries of the BACnet object table and a pool
 * of zero-terminated names. A builder makes one pass per object type over the wired and then the
 * wireless nodes, so entries of one type lie together, and the command names come last. The first
 * error is kept in the builder and turns later additions into no-ops. The outer function takes the
 * layout from the table, runs the builder and writes the counts per type into the parameter block.
 * Names gathered on the way feed the shared-name warning and notice.
 */
#include "compiler/mbus/MBus_Objects.h"

#include "compiler/Image_Text.h"
#include "formats/Device_Text.h"
#include "formats/M_Bus.h"

namespace M = Formats::M_Bus;

namespace {

// The object types the M-Bus converters publish, by their place in Object_Type_Names.
enum MBus_Object : int { None = -1, Analog_Input = 0, Datetime = 5, Positive_Integer = 6, Text = 7, Command = 11 };
constexpr MBus_Object Pass_Order[] = {Analog_Input, Datetime, Positive_Integer, Text};

MBus_Object Table_Type(MBus_Value_Object o)
{
    switch (o) {
    case MBus_Value_Object::Analog_Input:
        return Analog_Input;
    case MBus_Value_Object::Datetime:
        return Datetime;
    case MBus_Value_Object::Positive_Integer:
        return Positive_Integer;
    case MBus_Value_Object::Text:
        return Text;
    case MBus_Value_Object::None:
        break;
    }
    // None is -1 and matches no type in Pass_Order, so such a value gets no entry and does not
    // index Counts.
    return None;
}

// A node's own value published as the given type: 1 as a positive integer,
// the analog flag as an analog input.
bool Node_Object(uint8_t flag, MBus_Object type)
{
    return (type == Analog_Input && flag == Node_State_Analog) || (type == Positive_Integer && flag == 1);
}

struct Builder {
    const QString& File;
    const MBus_Table_Layout& Layout;
    MBus_Rules Rules;
    Object_Table& Table;
    Compile_Status Error;

    // A name from the network file: the part the table keeps must be 8-bit.
    bool Holdable(const QString& name, qsizetype prefix, int node_row, int var_row, const char* attribute)
    {
        // Only the part within Name_Limit is examined, so a character past the cut does not
        // matter. The position is reported within the text of the network file: index 5 of a name
        // starting with "NS_" becomes 2.
        const qsizetype at = Unholdable_Char(QStringView(name).left(Layout.Name_Limit));
        if (at >= 0 && !Error)
            Error = MBus_Text_Error(File, node_row, var_row, attribute, name.mid(prefix), at - prefix);
        // An earlier error also gives false here, even for a good name.
        return !Error;
    }

    void Add(MBus_Object type, uint32_t position, uint16_t unit, uint8_t length, uint8_t flags, const QString& name,
             bool entry = true, int node_row = 0, int var_row = 0)
    {
        if (Error)
            return;
        // Names added without an entry do not count against this limit.
        if (entry && int(Table.Entries.size()) == Layout.Entry_Limit) {
            Error = Table_Limit_Error(File, QStringLiteral("the BACnet object table"), Layout.Entry_Limit,
                                      QStringLiteral("objects"), Layout.Entry_Limit + 1);
            return;
        }
        Object_Entry e;
        e.Position = position;
        e.Eng_Unit = unit;
        e.Length = length;
        e.Flags = flags;
        // Taken before the text is appended, so it is the address of the name's first byte.
        e.Name_Address = Layout.Pool_Address + uint32_t(Table.Pool.size());
        const QByteArray text = Image_Text(name, Layout.Name_Limit);
        // An empty text adds nothing to the pool and takes the pool's start address.
        if (text.isEmpty())
            e.Name_Address = Layout.Pool_Address;
        else if (Table.Pool.size() + text.size() + 1 > Object_Table::Pool_Size) {
            Error =
                Table_Limit_Error(File, QStringLiteral("the pool of BACnet object names"), int(Object_Table::Pool_Size),
                                  QStringLiteral("bytes"), int(Table.Pool.size() + text.size() + 1));
            return;
        } else
            Table.Pool += text + '\0';
        if (!entry)
            return;
        // The name goes in uncut. The row is 0 for the command objects, which keeps them out of
        // the list.
        if (Layout.Names && node_row > 0)
            Layout.Names->push_back({name, node_row, var_row});
        Table.Entries.push_back(e);
        ++Table.Counts[std::size_t(type)];
    }

    void Pass(const std::vector<MBus_Compiled_Node>& nodes, MBus_Object type)
    {
        for (const MBus_Compiled_Node& n : nodes) {
            const QString ns = QStringLiteral("NS_") + n.Desc, in = QStringLiteral("IN_") + n.Desc;
            if (Node_Object(n.Node_State, type) && Holdable(ns, 3, n.Row, 0, M::Descrizione))
                Add(type, n.Add_NS, 95, 4, 0, ns, true, n.Row);
            if (Node_Object(n.Ident_Num, type) && Holdable(in, 3, n.Row, 0, M::Descrizione))
                Add(type, n.Add_IN, 95, 4, 0, in, true, n.Row);
            for (const MBus_Compiled_Variable& v : n.Vars)
                if (Table_Type(Object_Of(n, v, Rules)) == type && Holdable(v.Desc, 0, n.Row, v.Row, M::Desc))
                    Add(type, v.Data_Offset, v.BACnet_EngUnit,
                        type == Text       ? v.Length
                        : type == Datetime ? 8
                                           : 4,
                        0, v.Desc, true, n.Row, v.Row);
        }
    }
};

}  // namespace

// On an error the table and the name list keep what was added before it, so they are no complete
// result.
[[nodiscard]] Compile_Status Build_MBus_Objects(const Project& project, const MBus_Network& network, const MBus_Table_Layout& layout,
                                  Object_Table& table)
{
    Builder b{project.File(Project_File::M_Bus), layout, Rules_Of(network.Format), table, {}};
    for (MBus_Object type : Pass_Order) {
        b.Pass(network.Wired, type);
        b.Pass(network.Wireless, type);
    }
    for (const QString& name : layout.Command_Names)
        b.Add(Command, 0, 95, 4, 1, name, layout.Command_Entries);
    return b.Error;
}

[[nodiscard]] Compile_Status Build_MBus_Object_Table(const Project& project, const MBus_Network& network, uint32_t base,
                                       const MBus_Settings& settings, Object_Table& table, Image_Block& block,
                                       std::vector<MBus_Object_Name>* names)
{
    table = Object_Table{};
    table.Base = base;
    table.Long_Names = settings.Long_Object_Names;
    table.All_Entries = true;
    const QString n = QString::number(settings.Device_Instance);
    MBus_Table_Layout layout;
    // The table's base and name length are set before these calls, since the layout is taken from
    // the table itself.
    layout.Pool_Address = table.Pool_Address();
    layout.Entry_Limit = table.Capacity();
    layout.Name_Limit = table.Name_Limit();
    layout.Names = names;
    // The short forms stay short even for a long instance: "Dev4194303_ApReS" has 3 + 7 + 6 = 16
    // characters, the layout's default name limit.
    layout.Command_Names =
        settings.Long_Object_Names
            ? QStringList{"Device" + n + "_AppReset_SUBCODE", "Device" + n + "_Address",
                          "Device" + n + "_Execute_Command", "Device" + n + "_Reset_Converter"}
            : QStringList{"Dev" + n + "_ApReS", "Dev" + n + "_Addr", "Dev" + n + "_ExCom", "Dev" + n + "_ResCo"};
    if (Compile_Status s = Build_MBus_Objects(project, network, layout, table))
        return s;
    // Each count lies at its type's number times four: Datetime, 5, goes to 640 + 20 = 660. The
    // counts of other types are not written.
    for (MBus_Object type : {Analog_Input, Datetime, Positive_Integer, Text, Command})
        block.Put_U32(MBus_Block::Object_Counts + 4 * type, table.Counts[std::size_t(type)]);
    return Compile_Ok;
}

namespace {

// The names of the objects, and how the warning and the notice name the
// place of each: its node, and its value where it is one.
QStringList Texts_Of(const std::vector<MBus_Object_Name>& names)
{
    // The order is kept, so the index of a text is also the index that Places_Of looks up.
    QStringList texts;
    texts.reserve(qsizetype(names.size()));
    for (const MBus_Object_Name& n : names)
        texts.append(n.Name);
    return texts;
}

std::function<QString(qsizetype)> Places_Of(const std::vector<MBus_Object_Name>& names)
{
    // The list is captured by reference, so it must outlive the returned function.
    return [&names](qsizetype i) {
        const MBus_Object_Name& n = names[size_t(i)];
        return n.Var_Row > 0 ? QStringLiteral("node %1 value %2").arg(n.Node_Row).arg(n.Var_Row)
                             : QStringLiteral("node %1").arg(n.Node_Row);
    };
}

}  // namespace

void Warn_Shared_MBus_Names(const Project& project, const std::vector<MBus_Object_Name>& names, bool long_names,
                            std::vector<Compile_Warning>& warnings)
{
    Warn_Shared_Names(project.File(Project_File::M_Bus), Texts_Of(names), long_names, Places_Of(names), warnings);
}

QString Shared_MBus_Names_Notice(const std::vector<MBus_Object_Name>& names, bool long_names)
{
    return Formats::Shared_Names_Notice(Texts_Of(names), Formats::Object_Name_Chars(long_names), Places_Of(names));
}
