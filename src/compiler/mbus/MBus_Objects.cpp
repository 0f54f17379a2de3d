#include "compiler/mbus/MBus_Objects.h"

#include "compiler/Image_Text.h"

namespace {

// The object types the M-Bus converters publish, by their place in Object_Type_Names.
enum MBus_Object : int { None = -1, Analog_Input = 0, Datetime = 5, Positive_Integer = 6, Text = 7, Command = 11 };
constexpr MBus_Object Pass_Order[] = {Analog_Input, Datetime, Positive_Integer, Text};

bool Analog_VIFE(uint8_t vife)
{
    return vife == 38 || vife == 39 || (vife >= 51 && vife <= 69) || vife == 131 || (vife >= 137 && vife <= 146);
}

MBus_Object Object_Of(const MBus_Compiled_Node& n, const MBus_Compiled_Variable& v)
{
    if (v.Dimension == 7)
        return Text;
    if (n.Var_Type != 0) {
        switch (v.BACnet_DataType) {
        case 0:
            return Analog_Input;
        case 1:
            return Datetime;
        case 2:
            return Positive_Integer;
        default:
            return None;
        }
    }
    const uint8_t t = v.Type_Of_Data;
    if (t <= 18)
        return Analog_Input;
    if (t == 19) {
        if (Analog_VIFE(v.VIFE))
            return Analog_Input;
        if (v.VIFE == 50)
            return Datetime;
        return v.VIFE == 0 || v.VIFE >= 147 ? None : Positive_Integer;
    }
    if (t == 20)
        return Datetime;
    return t <= 25 ? Positive_Integer : None;
}

// A node's own value published as the given type: 1 as a positive integer,
// the analog flag as an analog input.
bool Node_Object(uint8_t flag, MBus_Object type)
{
    return (type == Analog_Input && flag == Node_State_Analog) || (type == Positive_Integer && flag == 1);
}

struct Builder {
    const QString& File;
    Object_Table& Table;
    Compile_Status Error;

    void Add(MBus_Object type, uint32_t position, uint16_t unit, uint8_t length, uint8_t flags, const QString& name)
    {
        if (Error)
            return;
        if (int(Table.Entries.size()) == Table.Capacity()) {
            Error = Table_Limit_Error(File, QStringLiteral("the BACnet object table"), Table.Capacity(),
                                      QStringLiteral("objects"), Table.Capacity() + 1);
            return;
        }
        Object_Entry e;
        e.Position = position;
        e.Eng_Unit = unit;
        e.Length = length;
        e.Flags = flags;
        e.Name_Address = Table.Base + uint32_t(Table.Capacity()) * 16 + uint32_t(Table.Pool.size());
        const QByteArray text = Image_Text(name, Table.Name_Limit());
        if (text.isEmpty())
            e.Name_Address = Table.Base + uint32_t(Table.Capacity()) * 16;
        else if (Table.Pool.size() + text.size() + 1 > Object_Table::Pool_Size) {
            Error =
                Table_Limit_Error(File, QStringLiteral("the pool of BACnet object names"), int(Object_Table::Pool_Size),
                                  QStringLiteral("bytes"), int(Table.Pool.size() + text.size() + 1));
            return;
        } else
            Table.Pool += text + '\0';
        Table.Entries.push_back(e);
        ++Table.Counts[std::size_t(type)];
    }

    void Pass(const std::vector<MBus_Compiled_Node>& nodes, MBus_Object type)
    {
        for (const MBus_Compiled_Node& n : nodes) {
            if (Node_Object(n.Node_State, type))
                Add(type, n.Add_NS, 95, 4, 0, QStringLiteral("NS_") + n.Desc);
            if (Node_Object(n.Ident_Num, type))
                Add(type, n.Add_IN, 95, 4, 0, QStringLiteral("IN_") + n.Desc);
            for (const MBus_Compiled_Variable& v : n.Vars)
                if (Object_Of(n, v) == type)
                    Add(type, v.Data_Offset, v.BACnet_EngUnit,
                        type == Text       ? v.Length
                        : type == Datetime ? 8
                                           : 4,
                        0, v.Desc);
        }
    }
};

}  // namespace

Compile_Status Build_MBus_Object_Table(const Project& project, const MBus_Network& network, uint32_t base,
                                       const MBus_Settings& settings, Object_Table& table, Image_Block& block)
{
    table = Object_Table{};
    table.Base = base;
    table.Long_Names = settings.Long_Object_Names;
    table.All_Entries = true;
    Builder b{project.File(Project_File::M_Bus), table, {}};
    for (MBus_Object type : Pass_Order) {
        b.Pass(network.Wired, type);
        b.Pass(network.Wireless, type);
    }
    const QString n = QString::number(settings.Device_Instance);
    const QStringList commands =
        settings.Long_Object_Names
            ? QStringList{"Device" + n + "_AppReset_SUBCODE", "Device" + n + "_Address",
                          "Device" + n + "_Execute_Command", "Device" + n + "_Reset_Converter"}
            : QStringList{"Dev" + n + "_ApReS", "Dev" + n + "_Addr", "Dev" + n + "_ExCom", "Dev" + n + "_ResCo"};
    for (const QString& name : commands)
        b.Add(Command, 0, 95, 4, 1, name);
    if (b.Error)
        return b.Error;
    for (MBus_Object type : {Analog_Input, Datetime, Positive_Integer, Text, Command})
        block.Put_U32(MBus_Block::Object_Counts + 4 * type, table.Counts[std::size_t(type)]);
    return std::nullopt;
}
