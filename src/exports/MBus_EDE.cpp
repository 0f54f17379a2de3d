/*
 * Turns an M-Bus network into the list of BACnet objects the converter serves, and that list into
 * EDE rows. Served_MBus_Objects walks the meters and gives out types and instance numbers, asking
 * MBus_Variable_Object_Type for the type of a variable. Build_EDE_MBus_Objects reads the device
 * data and the network, makes a row of each object and appends the converter's own. Instance
 * numbers follow from the walking order, so a changed order or skip condition renumbers the
 * objects after it.
 */
#include "exports/MBus_EDE.h"

#include "compiler/mbus/MBus_Object_Rules.h"
#include "exports/BACnet_Objects.h"
#include "formats/ParGen.h"
#include "shell/Parse_Int.h"

#include <map>

namespace P = Formats::ParGen;

namespace {
constexpr int Analog_Input = 0;
constexpr int CharacterString_Value = 40;
constexpr int DateTime_Value = 44;
constexpr int Positive_Integer_Value = 48;

uint32_t Wireless_Address(const QString& text)
{
    // Text that is no number, is negative or needs more than 32 bits counts as address 0, which
    // EDE_Node_Text shows as "W-00000000".
    const std::optional<int64_t> a = Parse_Int64(text);
    return a && *a >= 0 && *a <= 0xFFFFFFFFLL ? uint32_t(*a) : 0;
}
}  // namespace

std::optional<int> MBus_Variable_Object_Type(const TNodo& node, const TVariabile& v)
{
    // The rule of the compile, so the files list what the device serves.
    switch (MBus_Object_Of({node.Var_List_Type, v.Dimension, v.BACnet_DataType, v.Type_Of_Data, v.VIFE, v.Length},
                           MBus_Rules::New)) {
    case MBus_Value_Object::Analog_Input:
        return Analog_Input;
    case MBus_Value_Object::Datetime:
        return DateTime_Value;
    case MBus_Value_Object::Positive_Integer:
        return Positive_Integer_Value;
    case MBus_Value_Object::Text:
        return CharacterString_Value;
    case MBus_Value_Object::None:
        break;
    }
    return std::nullopt;
}

QString EDE_Node_Text(const TNodo& node, int product_type)
{
    // The digits are padded on the left: address 6699 is 1A2B in hexadecimal and gives
    // "W-00001A2B".
    if (node.Is_Wireless(product_type))
        return QStringLiteral("W-") +
               QString::number(Wireless_Address(node.wMBus_Add), 16).toUpper().rightJustified(8, QLatin1Char('0'));
    return (node.Node_ID_Type == Node_ID_Is_Primary ? QStringLiteral("P-") : QStringLiteral("S-")) +
           QString::number(uint32_t(node.Identifying_Address()));
}

std::vector<MBus_Object> Served_MBus_Objects(const MBus_Nodes& nodes, int product_type)
{
    // Each entry points into nodes, so nodes must outlive the returned list.
    std::vector<MBus_Object> objects;
    std::map<int, int> next;  // instance counters by object type
    // A type's counter starts at 0 and is shared by all kinds of object. If the first meter has a
    // node state of type 48, an identification number and one positive integer variable, they take
    // instances 0, 1 and 2 of type 48, and the next object of that type gets 3.
    auto add = [&](const TNodo& node, MBus_Object::Kinds kind, const QString& name, int type, int unit) {
        objects.push_back({&node, kind, name, type, next[type]++, unit});
    };
    for (const bool wireless : {false, true}) {
        for (const TNodo& node : nodes) {
            if (!node.Enable || node.Is_Wireless(product_type) != wireless)
                continue;
            // A meter without an enabled variable gives nothing, not even its node-state or
            // identification-number object.
            if (std::none_of(node.Var_List.begin(), node.Var_List.end(), [](const TVariabile& v) { return v.Enable; }))
                continue;
            // The node-state object: an analog input when its variable type asks for one.
            if (node.Node_State == 1)
                add(node, MBus_Object::Node_State, QLatin1String("NS_") + node.Description,
                    node.NS_VarType == 1 ? Analog_Input : Positive_Integer_Value, 95);
            if (node.Ident_Num == 1)
                add(node, MBus_Object::Ident_Num, QLatin1String("IN_") + node.Description, Positive_Integer_Value, 95);
            for (const TVariabile& v : node.Var_List) {
                if (!v.Enable)
                    continue;
                // A variable without an object type uses up no instance number.
                if (const std::optional<int> type = MBus_Variable_Object_Type(node, v))
                    add(node, MBus_Object::Variable, v.Description, *type, v.BACnet_EngUnit);
            }
        }
    }
    return objects;
}

Export_Result Build_EDE_MBus_Objects(const Project& project, std::vector<EDE_Object>& objects)
{
    objects.clear();
    EDE_Device pargen;
    if (Export_Result r = Read_EDE_Device(project, {1, 2}, pargen); !r.Ok())
        return r;
    const QString& device = pargen.Instance;
    const bool long_names = pargen.Long_Names;
    // Used only in the names of the converter's own objects, where text that is no number becomes
    // 1; the rows keep the instance text as it was read.
    const int device_number = Parse_Int(device).value_or(1);
    const qsizetype name_length = pargen.Name_Length();

    const MBus_Read network = Read_MBus_Network(project.File(Project_File::M_Bus), project.Product_Type);
    if (!network.Ok())
        return Export_Error(network.Error + QStringLiteral("\nNo EDE file was written."));

    // The key takes the name as already cut: device 100, primary address 5, name "Energy" and
    // instance 0 give "100_P-5_Energy_0".
    auto add = [&](const QString& key_part, const QString& name, int type, int instance, int unit) {
        EDE_Object o;
        o.DevObjInstance = device;
        o.ObjectName = name;
        o.ObjectType = QString::number(type);
        o.ObjectInstance = QString::number(instance);
        o.Keyname = device + '_' + key_part + o.ObjectName + '_' + o.ObjectInstance;
        o.Description = o.ObjectName;
        o.UnitCode = QString::number(unit);
        objects.push_back(std::move(o));
    };
    for (const MBus_Object& o : Served_MBus_Objects(network.Nodes, project.Product_Type))
        add(EDE_Node_Text(*o.Node, project.Product_Type) + '_', o.Name.left(name_length), o.Type, o.Instance, o.Unit);
    const QString d = QString::number(device_number);
    const char* const long_forms[] = {"_AppReset_SUBCODE", "_Address", "_Execute_Command", "_Reset_Converter"};
    const char* const short_forms[] = {"_ApReS", "_Addr", "_ExCom", "_ResCo"};
    // i picks the name and is also the instance; the key has no node part. With long names, device
    // 100 and i = 1 give the name "Device100_Address" and the key "100_Device100_Address_1".
    for (int i = 0; i < MBus_Converter_Objects; ++i)
        add({},
            (long_names ? QLatin1String("Device") : QLatin1String("Dev")) + d +
                QLatin1String(long_names ? long_forms[i] : short_forms[i]),
            MBus_Converter_Object_Type, i, 95);
    return {};
}
