/*
 * Turns the stored device list of an M-Bus master project into devices in memory and back into
 * text. Loading, adding and modifying share one route: the template is looked up through a
 * Template_Cache, and its frame rows become the device's variables, named with that device's own
 * address fields. The checks change nothing and are not repeated by the functions that alter or
 * save devices, so a caller runs Controllo_Dati and Device_ID_Used before Add_Device or
 * Modify_Device, and Check_Configuration before Save_Configuration.
 */
#include "devices/Device_Configuration.h"

#include "formats/ParGen.h"
#include "shell/Lang_Texts.h"
#include "shell/Parse_Int.h"
#include "shell/Product_Types.h"
#include "shell/Text_Ids.h"
#include "shell/Xml_Read.h"
#include "shell/Xml_Write.h"

#include <array>

namespace {

struct Converter_Model {
    std::array<const char*, 3> Name;  // 1001 (and every other type), 1002, 1003
    int Heating_Max;
    int Devices_Max;
};

// The row position is the number a device list stores, so a new order would turn saved projects
// into other models. A new row goes at the end, with Converter_Model_Count raised to match.
constexpr Converter_Model Models[Converter_Model_Count] = {
    {{"GW94234-IP-B2-1-10", "GW94236-IP-B2-1-10", "GW94235-IP-B2-1-10"}, 1, 10},
    {{"GW94234-IP-B2-3-25", "GW94236-IP-B2-3-25", "GW94235-IP-B2-3-25"}, 3, 25},
    {{"GW94234-IP-B2-15-50", "GW94236-IP-B2-15-50", "GW94235-IP-B2-15-50"}, 15, 50},
    {{"GW94234-IP-B2-30-75", "GW94236-IP-B2-30-75", "GW94235-IP-B2-30-75"}, 30, 75},
    {{"GW94234-IP-B2-50-100", "GW94236-IP-B2-50-100", "GW94235-IP-B2-50-100"}, 50, 100},
};

// An index outside the table falls back to row 0, so a number straight from a file needs no check
// first: -1 or 5 gives 1 heating controller and 10 devices.
const Converter_Model& Model_At(int converter)
{
    return Models[converter >= 0 && converter < Converter_Model_Count ? converter : 0];
}

QString Hex_Frame(const QStringList& bytes)
{
    QString text;
    for (const QString& b : bytes)
        text += QString::number(uint32_t(Template_Number(b, 0)), 16).toUpper().rightJustified(2, u'0') + u' ';
    return text;
}

TVar_Dev Variable_Of(const Template_Variable& v, const QString& msb, const QString& sst, const QString& third)
{
    TVar_Dev d;
    d.Frame_Num = Template_Number(v.FrameNumber, 1);
    d.Position = Template_Number(v.PositionInFrame, 1);
    d.Object_Type = Template_Number(v.ObjectType, 0);
    d.Post_Ope = Template_Number(v.PostOperation, 0);
    d.Frame = Hex_Frame(v.Frame);
    d.Units = Template_Number(v.Units, 0);
    d.ObjectName = Object_Name(v.ON_Split, msb, sst, third);
    d.Description = v.Description;
    return d;
}

void Take_Panel(TDevice_BR& d, const Device_Panel& p)
{
    d.Template_File = p.Template;
    d.Description = p.Description;
    d.ID_Type = p.ID_Type;
    d.ID_MBus = p.ID_MBus;
    d.Node_State = p.Node_State;
    d.Ide_Number = p.Ide_Number;
    d.MSB = p.MSB;
    d.SST = p.SST;
    d.Third_Field = p.Third_Field;
    // From here on To_Entry must write the panel's values; a kept Stored would win there and the
    // edit would be lost on saving.
    d.Stored.reset();
}

bool In(const QString& text, int low, int high)
{
    // Unreadable or empty text becomes -1, which fails as long as low is 0 or more, as it is for
    // the callers here.
    const int v = Parse_Int_Or(text, -1);
    return v >= low && v <= high;
}

QString Flag(bool set) { return set ? QStringLiteral("1") : QStringLiteral("0"); }

}  // namespace

QStringList Converter_Models(int product_type)
{
    const int column = product_type == PT_PROFINET_MBus_Master          ? 1
                       : product_type == PT_ModbusTCP_Slave_MBus_Master ? 2
                                                                        : 0;
    QStringList names;
    for (const Converter_Model& m : Models)
        names.append(QString::fromLatin1(m.Name[column]));
    return names;
}

int Heating_Controllers_Max(int converter) { return Model_At(converter).Heating_Max; }
int Devices_Max(int converter) { return Model_At(converter).Devices_Max; }

bool Is_Heating_Controller(const TDevice_BR& d) { return d.Device_Type == 1 || d.Device_Type > 5; }

QList<TVar_Dev> Device_Variables(const Device_Template& t, const QString& msb, const QString& sst,
                                 const QString& third_field)
{
    QList<TVar_Dev> vars;
    for (const Template_Variable& v : t.Variables)
        if (v.From_Frame())
            vars.append(Variable_Of(v, msb, sst, third_field));
    return vars;
}

Device_Configuration Load_Configuration(const Project& project, const QString& template_dir)
{
    Device_Configuration c;
    const QString path = project.File(Project_File::M_Bus_Custom_BR);
    const Device_List_Read read = Read_Device_List(path);
    if (!read.Ok()) {
        c.Error = read.Error;
        return c;
    }
    c.Converter = Template_Number(read.List.Type_Converter, 0);
    Template_Cache cache(template_dir);
    for (qsizetype i = 0; i < read.List.Devices.size(); ++i) {
        const Device_Entry& e = read.List.Devices[i];
        TDevice_BR d;
        d.Template_File = e.Template;
        d.Description = e.Description;
        d.ID_Type = Template_Number(e.ID_Type, 0);
        d.ID_MBus = e.ID_MBus;
        d.Node_State = e.Node_State == QLatin1String("1");
        d.Ide_Number = e.Identification_Number == QLatin1String("1");
        d.MSB = e.MSB;
        d.SST = e.SST;
        d.Third_Field = e.Third_Field;
        QString why;
        if (const Device_Template* t = cache.Template(e.Template, &why)) {
            d.Template_Found = true;
            d.Device_Type = Template_Number(t->Type, 0);
            d.Vars_List = Device_Variables(*t, d.MSB, d.SST, d.Third_Field);
        } else {
            d.Stored = e;
            // Name and reason go in through one arg call, so a "%3" inside the template name is
            // not taken for a place marker.
            c.Warnings.append(QStringLiteral("Device %1 (%2): %3").arg(i + 1).arg(e.Template, why));
        }
        c.Devices.append(d);
    }
    return c;
}

int Controllo_Dati(const Device_Panel& p)
{
    if (Trim_Blanks(p.Template).isEmpty())
        return Txt::Device_Select_Template;
    // An ID_Type other than 1 is held to the primary range: "300" passes as a secondary address
    // and fails as a primary one.
    if (p.ID_Type == 1 ? !In(p.ID_MBus, 0, 99999999) : !In(p.ID_MBus, 0, 255))
        return p.ID_Type == 1 ? Txt::Device_Secondary_ID_Range : Txt::Device_Primary_ID_Range;
    if (!In(p.MSB, 0, 99))
        return Txt::Device_MSB_Range;
    if (!In(p.SST, 0, 99))
        return Txt::Device_SST_Range;
    if (!In(p.Third_Field, 0, 999))
        return Txt::Device_Third_Field_Range;
    return 0;
}

std::optional<QString> Device_ID_Used(const QList<TDevice_BR>& devices, const Device_Panel& p, int skip)
{
    // The two fallbacks differ, -1 here and -2 for the list, so an unreadable panel ID does not
    // match an unreadable stored one. Comparing numbers rather than text catches the same ID
    // written in two ways.
    const int id = Parse_Int_Or(p.ID_MBus, -1);
    for (qsizetype i = 0; i < devices.size(); ++i)
        if (i != skip && Parse_Int_Or(devices[i].ID_MBus, -2) == id)
            return Lang_Text(Txt::ID_Node_Used) + p.ID_MBus.trimmed();
    return std::nullopt;
}

TDevice_BR Add_Device(const Device_Panel& p, const QString& template_dir)
{
    TDevice_BR d;
    Take_Panel(d, p);
    Template_Cache cache(template_dir);
    QString why;
    // A failed lookup is not reported: the reason in why is dropped and the caller sees
    // Template_Found false. t points into the local cache, so what is needed is copied out before
    // the return.
    if (const Device_Template* t = cache.Template(p.Template, &why)) {
        d.Template_Found = true;
        d.Device_Type = Template_Number(t->Type, 0);
        d.Vars_List = Device_Variables(*t, d.MSB, d.SST, d.Third_Field);
    }
    return d;
}

void Modify_Device(TDevice_BR& d, const Device_Panel& p, const QString& template_dir)
{
    // Has to run first, since the variables are named with the new MSB, SST and third field.
    Take_Panel(d, p);
    Template_Cache cache(template_dir);
    QString why;
    const Device_Template* t = cache.Template(p.Template, &why);
    d.Template_Found = t != nullptr;
    if (!t) {
        d.Vars_List.clear();
        return;
    }
    d.Device_Type = Template_Number(t->Type, 0);
    QList<TVar_Dev> vars = Device_Variables(*t, d.MSB, d.SST, d.Third_Field);
    // Old and new variables are paired by position, not by name, also when the panel names another
    // template. Enables of false, true on a template that now has three variables give false,
    // true, true.
    for (qsizetype k = 0; k < vars.size() && k < d.Vars_List.size(); ++k)
        vars[k].Enable = d.Vars_List[k].Enable;
    d.Vars_List = vars;
}

int Used_Bytes(const QList<TDevice_BR>& devices)
{
    int bytes = 0;
    for (const TDevice_BR& d : devices) {
        if (!d.Template_Found)
            continue;
        // With both flags set and variables of types 2, 13 and 5 a device adds 4 + 4 + 4 + 4 = 16
        // bytes.
        bytes += (d.Node_State ? 4 : 0) + (d.Ide_Number ? 4 : 0);
        for (const TVar_Dev& v : d.Vars_List)
            if (Is_Process_Data_Type(v.Object_Type))
                bytes += 4;
    }
    return bytes;
}

Byte_Budget Load_Num_Byte_ParGen(const QString& pargen_path)
{
    Byte_Budget b;
    const Xml_Load load = Load_Xml_File(pargen_path);
    if (!load.Ok()) {
        b.Error = load.Error;
        return b;
    }
    b.Num_Byte_Max = Key_Int(load.Root, QString::fromLatin1(Formats::ParGen::PROFINET_NB_OUT), Default_Num_Byte_Max);
    b.Auto_Calc_Byte = Key_Text(load.Root, QString::fromLatin1(Formats::ParGen::PROFINET_AUTO_CALC_BYTE_USED),
                                QString()) == QLatin1String("1");
    // Under auto-calculation the number in the file is the count Save_Num_Byte_ParGen last wrote,
    // not a limit. Taken as the budget it would make Check_Configuration refuse the unchanged
    // devices, whose count must stay strictly below it.
    if (b.Auto_Calc_Byte)
        b.Num_Byte_Max = Default_Num_Byte_Max;
    return b;
}

Outcome Save_Num_Byte_ParGen(const QString& pargen_path, const Byte_Budget& budget, int used_bytes)
{
    // Without auto-calculation the number in the file is the budget itself and must not be
    // overwritten.
    if (!budget.Auto_Calc_Byte)
        return Outcome::Done();
    Xml_Load load = Load_Xml_File(pargen_path);
    if (load.Result == Xml_Load::Missing)
        return Outcome::Done();
    if (!load.Ok())
        return Outcome::Error(load.Error);
    const QString key = QString::fromLatin1(Formats::ParGen::PROFINET_NB_OUT);
    QDomElement e = Child(load.Root, key);
    if (e.isNull())
        e = load.Root.appendChild(load.Document.createElement(key)).toElement();
    // The old content goes first; otherwise a former 200 followed by a new 16 would read as 20016.
    while (!e.firstChild().isNull())
        e.removeChild(e.firstChild());
    e.appendChild(load.Document.createTextNode(QString::number(used_bytes)));
    return Save_Dom_Document(load.Document, pargen_path);
}

Outcome Check_Configuration(int product_type, int converter, const QList<TDevice_BR>& devices,
                            const Byte_Budget& budget)
{
    qsizetype heating = 0;
    for (const TDevice_BR& d : devices)
        heating += Is_Heating_Controller(d) ? 1 : 0;
    if (heating > Heating_Controllers_Max(converter))
        return Outcome::Error(Lang_Text(Txt::Too_Many_Heating_Controllers));
    if (devices.size() > Devices_Max(converter))
        return Outcome::Error(Lang_Text(Txt::Too_Many_Devices));
    // Reaching the budget is already too much: with 1439 a count of 1438 passes and 1439 is
    // refused.
    if (product_type == PT_PROFINET_MBus_Master && Used_Bytes(devices) >= budget.Num_Byte_Max)
        return Outcome::Error(Lang_Text(Txt::Too_Many_Bytes) + QString::number(budget.Num_Byte_Max));
    return Outcome::Done();
}

Device_Entry To_Entry(const TDevice_BR& d)
{
    if (d.Stored)
        return *d.Stored;
    Device_Entry e;
    e.Template = d.Template_File;
    e.Description = d.Description;
    e.ID_Type = QString::number(d.ID_Type);
    e.ID_MBus = d.ID_MBus;
    e.Node_State = Flag(d.Node_State);
    e.Identification_Number = Flag(d.Ide_Number);
    e.MSB = d.MSB;
    e.SST = d.SST;
    e.Third_Field = d.Third_Field;
    // Count and enable texts both come from the size of Vars_List, so they agree: three variables
    // give "3" and three texts of "1".
    e.Num_Variables = QString::number(d.Vars_List.size());
    e.Var_Enable = QStringList(d.Vars_List.size(), QStringLiteral("1"));
    return e;
}

Outcome Save_Configuration(const QString& path, int converter, const QList<TDevice_BR>& devices)
{
    Device_List list;
    list.Type_Converter = QString::number(converter);
    for (const TDevice_BR& d : devices)
        list.Devices.append(To_Entry(d));
    return Write_Device_List(path, list);
}
