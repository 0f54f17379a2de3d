/*
 * Lists the contents of a template-based M-Bus master, either as EDE objects or as lines of a
 * register map. Both exports start with Load_Records, which fills a Template_Compile, and then
 * filter and format its nodes and objects. Warnings from that load do not stop an export; they
 * come back in the notice of a successful result.
 */
#include "exports/Template_Exports.h"

#include "compiler/templates/Template_Loader.h"
#include "devices/Device_Configuration.h"
#include "shell/Obj_Count.h"
#include "shell/Product_Types.h"

#include <QStringList>

namespace {

// The compile's records of the project; the warnings of left-out meters in
// the result's notice.
Export_Result Load_Records(const Project& project, const QString& template_dir, Template_Compile& c)
{
    std::vector<Compile_Warning> warnings;
    if (const Compile_Status s = Build_Template_Compile(project, template_dir, c, warnings))
        return Export_Error(s->Message);
    QStringList texts;
    for (const Compile_Warning& w : warnings)
        texts << w.Message;
    // Without warnings the joined text is empty, and so is the notice.
    return {{}, texts.join(QLatin1Char('\n')), {}};
}

// The objects the device's table carries: the object table has a record for
// the fifteen counted types only.
bool Served(const TVar_BACnet& o) { return Counted_Type_Slot(o.NoBank_ObjType) >= 0; }

// The objects of each node, in list order.
std::vector<std::vector<const TVar_BACnet*>> Objects_By_Node(const Template_Compile& c)
{
    // The pointers lead into c.Template_Objects, so c must outlive the result and its list must
    // not change meanwhile. Objects with a negative node belong to no meter and are left out.
    std::vector<std::vector<const TVar_BACnet*>> by_node(c.Template_Nodes.size());
    for (const TVar_BACnet& o : c.Template_Objects)
        if (o.NoBank_Node >= 0)
            by_node[size_t(o.NoBank_Node)].push_back(&o);
    return by_node;
}

QString Access_Of(const TVar_BACnet& o)
{
    if (o.Option == 1)
        return QStringLiteral("Read/Write");
    if (o.Option == 3)
        return QStringLiteral("Read/Write*");
    return QStringLiteral("Read Only");
}

// Node state and identification number do not come through here; the register map takes them from
// the flags of the node.
bool In_Register_Map(const TVar_BACnet& o)
{
    return o.NoBank_Kind == Template_Object_Kind::Variable && Is_Process_Data_Type(o.NoBank_ObjType);
}

}  // namespace

Export_Result Build_EDE_Template_Objects(const Project& project, const QString& template_dir,
                                         std::vector<EDE_Object>& objects)
{
    // Cleared before anything can fail, so an error leaves no objects of an earlier call.
    objects.clear();
    EDE_Device d;
    if (Export_Result r = Read_EDE_Device(project, {}, d); !r.Ok())
        return r;
    Template_Compile c;
    const Export_Result loaded = Load_Records(project, template_dir, c);
    if (!loaded.Ok())
        return loaded;
    const QString& device = d.Instance;
    for (const TVar_BACnet& o : c.Template_Objects) {
        if (!Served(o))
            continue;
        EDE_Object e;
        e.DevObjInstance = device;
        e.ObjectName = o.ObjectName;
        e.ObjectType = QString::number(o.NoBank_ObjType);
        e.ObjectInstance = QString::number(o.NoBank_Instance);
        e.Description = o.Description;
        e.UnitCode = QString::number(o.Units);
        // A negative node marks the converter's own object, which has no meter to name. For device
        // 100 its key is like "100_VRN_Reset_Converter_1"; a meter's object gives
        // "100_S-12345678_Energy_5", with S- for ID_Type 1 and P- otherwise.
        if (o.NoBank_Node < 0) {
            e.Keyname = device + QLatin1String("_VRN_Reset_Converter_") + e.ObjectInstance;
        } else {
            const TNodo_Bank& n = c.Template_Nodes[size_t(o.NoBank_Node)];
            const QString node = (n.ID_Type == 1 ? QLatin1String("S-") : QLatin1String("P-")) + n.NoBank_ID_Text;
            e.Keyname = device + '_' + node + '_' + o.ObjectName + '_' + e.ObjectInstance;
        }
        objects.push_back(std::move(e));
    }
    // Returned instead of an empty result to keep the warnings in its notice.
    return loaded;
}

Export_Result Write_Register_Map_CSV(const Project& project, const QString& file, const Export_Context& context)
{
    Template_Compile c;
    const Export_Result loaded = Load_Records(project, context.Template_Dir, c);
    if (!loaded.Ok())
        return loaded;
    const int width = project.Product_Type == PT_ModbusTCP_Slave_MBus_Master ? 2 : 4;
    Export_Text t;
    t.Line(QStringLiteral("Registers; ID Type; ID; Description;ReadWrite;"));
    // The next free register. The line lambda advances it by width, so the order of its calls
    // fixes the addresses: width 4 gives 0-3, 4-7, width 2 gives 0-1, 2-3.
    int r = 0;
    const auto line = [&](const TNodo_Bank& n, const QString& description, const QString& access) {
        t.Line(QStringLiteral("%1-%2;").arg(r).arg(r + width - 1) +
               (n.ID_Type == 0 ? QLatin1String("Primary") : QLatin1String("Secondary")) + ';' +
               t.Field(n.NoBank_ID_Text) + ';' + t.Field(description) + ';' + access + ';');
        r += width;
    };
    const std::vector<std::vector<const TVar_BACnet*>> by_node = Objects_By_Node(c);
    for (size_t i = 0; i < c.Template_Nodes.size(); ++i) {
        const TNodo_Bank& n = c.Template_Nodes[i];
        // A value whose flag is not 1 takes no registers, and what follows moves up. Changing the
        // order of these steps would shift the addresses listed.
        if (n.Node_State == 1)
            line(n, QStringLiteral("Node State"), QStringLiteral("Read Only"));
        if (n.Ide_Number == 1)
            line(n, QStringLiteral("Identification Number"), QStringLiteral("Read Only"));
        for (const TVar_BACnet* o : by_node[i])
            if (In_Register_Map(*o))
                line(n, o->ObjectName + QLatin1String(", ") + o->Description, Access_Of(*o));
    }
    Export_Result saved = Save_Export_Text(file, t);
    // The load's warnings join the notice of a good save; a failed save returns its own error
    // unchanged.
    if (saved.Ok())
        saved.Notice = Joined_Notices(loaded.Notice, saved.Notice);
    return saved;
}
