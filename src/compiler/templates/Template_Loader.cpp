/*
 * Turns the project's device list and the templates it names into the nodes, BACnet objects and
 * request sets of a Template_Compile. Build_Template_Compile starts a fresh record, reads the
 * parameters, has Load_Template_Devices read the devices, then runs the layout and the counts. For
 * each device a Device_Reading walks the template's rows and appends to the shared record. The
 * process-image position and the object counter run on from one device to the next, so the order
 * of devices and rows decides addresses and instance numbers. The first error ends the load, while
 * a missing template only adds a warning.
 */
#include "compiler/templates/Template_Loader.h"

#include "compiler/Image_Text.h"
#include "compiler/templates/Template_Images.h"
#include "compiler/templates/Template_Params.h"
#include "devices/Device_List.h"
#include "devices/Device_Template.h"
#include "formats/Device_List.h"
#include "formats/Device_Template.h"

#include <QDir>
#include <limits>

namespace T = Formats::Device_Template;
namespace L = Formats::Device_List;

namespace {

// A value of a template the device's field cannot take.
Compile_Error Template_Error(const QString& file, Formats::Name section, int row, Formats::Name element,
                             const QString& what)
{
    Compile_Error e;
    e.File = file;
    e.Section = QString::fromLatin1(section);
    e.Row = row;
    e.Attribute = QString::fromLatin1(element);
    e.Message = QStringLiteral("The project cannot be compiled.\n%1: section %2, row %3: element %4: %5.")
                    .arg(QDir::toNativeSeparators(file), e.Section)
                    .arg(row)
                    .arg(e.Attribute, what);
    return e;
}

// For errors that concern a whole file, so no section, row or attribute is set. The message shows
// only the detail, which must therefore name the file itself if the user is to see it there.
Compile_Error File_Error(const QString& file, const QString& detail)
{
    Compile_Error e;
    e.File = file;
    e.Message = QStringLiteral("The project cannot be compiled: %1").arg(detail);
    return e;
}

// The numbers of one template row, each refused when the device's field
// cannot hold it (an 8-bit field more than 255, any field below 0); the first
// refusal is kept.
struct Row_Numbers {
    // Held by reference: the path must outlive the struct. The uses below are locals that end
    // before the path does.
    const QString& File;
    Formats::Name Section;
    int Row;
    Compile_Status Error;

    // Returns the number even when it is refused, so a caller can fill a whole record and test
    // Error once at the end. Nothing read through it may be kept while Error is set. The fallback
    // passes through the same range check.
    int Get(const QString& text, int fallback, Formats::Name element, int high)
    {
        const int v = Template_Number(text, fallback);
        if (!Error && (v < 0 || v > high))
            Error = Template_Error(File, Section, Row, element,
                                   QStringLiteral("%1 is no value the device takes (0 to %2)").arg(v).arg(high));
        return v;
    }
    // The cast wraps a refused number: 300 sets Error and comes back as 44. The result counts only
    // once Error has been found empty.
    uint8_t Byte(const QString& text, int fallback, Formats::Name element)
    {
        return uint8_t(Get(text, fallback, element, std::numeric_limits<uint8_t>::max()));
    }
};

// Reading one device against its template.
struct Device_Reading {
    // The record under construction, shared by the readings of all devices. Its object counter and
    // its lists already hold what earlier devices added.
    Template_Compile& C;
    const Device_Entry& Device;
    const Device_Template& Template;
    QString Template_File;  // its path, for the messages
    QString List_File;
    int Device_Row = 0;
    uint32_t& P;  // the next free process-image position

    [[nodiscard]] Compile_Status Read(TNodo_Bank& node);

private:
    [[nodiscard]] Compile_Status Object_Type(const Template_Variable& v, int row, int& type) const;
    [[nodiscard]] Compile_Status Object_Texts(const Template_Variable& v, int row, TVar_BACnet& o) const;
    [[nodiscard]] Compile_Status Add_Frame_Variable(const Template_Variable& v, int row, int node_index, TNodo_Bank& node);
    [[nodiscard]] Compile_Status Add_Own_Object(const Template_Variable& v, int row, int node_index, Template_Object_Kind kind,
                                  uint32_t& address);
};

// The type is checked apart from the other numbers because it picks the counter, the instance and
// the size in the process image. It has to be known good before any of these is touched.
[[nodiscard]] Compile_Status Device_Reading::Object_Type(const Template_Variable& v, int row, int& type) const
{
    Row_Numbers n{Template_File, T::List_Variables, row, {}};
    type = n.Byte(v.ObjectType, 0, T::ObjectType);  // the object table's type field is one byte
    return n.Error;
}

// Tests the source texts before the name is put together, so an error can point to the element
// that holds the character and not to the finished name. The object's units and options are read
// last, and their refusal is the return value.
[[nodiscard]] Compile_Status Device_Reading::Object_Texts(const Template_Variable& v, int row, TVar_BACnet& o) const
{
    for (int i = 0; i < 4; ++i)
        if (const qsizetype at = Unholdable_Char(v.ON_Split[size_t(i)]); at >= 0)
            return Unholdable_Text_Error(Template_File, QString::fromLatin1(T::List_Variables), row,
                                         QString::fromLatin1(T::ON_Split[i]), v.ON_Split[size_t(i)], at);
    if (const qsizetype at = Unholdable_Char(v.Description); at >= 0)
        return Unholdable_Text_Error(Template_File, QString::fromLatin1(T::List_Variables), row,
                                     QString::fromLatin1(T::Description), v.Description, at);
    // These three belong to the device, not to the template, so their errors name the device list
    // and the device's row there.
    const std::pair<Formats::Name, const QString*> numbers[] = {
        {L::MSB, &Device.MSB}, {L::SST, &Device.SST}, {L::Third_Field, &Device.Third_Field}};
    for (const auto& [element, text] : numbers)
        if (const qsizetype at = Unholdable_Char(*text); at >= 0)
            return Unholdable_Text_Error(List_File, QString::fromLatin1(L::List_Devices), Device_Row,
                                         QString::fromLatin1(element), *text, at);
    o.ObjectName = Object_Name(v.ON_Split, Device.MSB, Device.SST, Device.Third_Field);
    o.Description = v.Description;
    Row_Numbers n{Template_File, T::List_Variables, row, {}};
    // Units is a 16-bit field, so it goes through Get with its own limit and not through Byte. The
    // fallback 95 is also the default in TVar_BACnet.
    o.Units = uint16_t(n.Get(v.Units, 95, T::Units, std::numeric_limits<uint16_t>::max()));
    o.Option = n.Byte(v.Options, 0, T::Options);
    return n.Error;
}

// An object of a counted type gets the instance after those of its type
// before it; any other type always 0.
int Instance_After_Add(const Obj_Counter& count, int type) { return std::max(count.Get(type) - 1, 0); }

// Makes the object of one enabled variable and, if the node does not read that frame and position
// yet, the read record and perhaps a write record. A second row with the same frame and position
// still gets an object, but no further read or write record.
[[nodiscard]] Compile_Status Device_Reading::Add_Frame_Variable(const Template_Variable& v, int row, int node_index, TNodo_Bank& node)
{
    Row_Numbers n{Template_File, T::List_Variables, row, {}};
    const int frame = n.Byte(v.FrameNumber, 1, T::FrameNumber);
    const int position = n.Byte(v.PositionInFrame, 0, T::PositionInFrame);
    if (n.Error)
        return n.Error;
    int type = 0;
    if (Compile_Status s = Object_Type(v, row, type))
        return s;
    // Counted before the records are built, because the write record and the object both take
    // their instance from the count. The third object of a counted type raises it to 3 and gets
    // instance 2 in both places.
    C.Obj_Count.Add(type);

    if (!Node_Has_Read_Var(node, frame, position)) {
        TVars_MBus r;
        r.FrameNum = uint8_t(frame);
        r.Pos_Frame = uint8_t(position);
        r.Dimension = n.Byte(v.Dimension, 1, T::Dimension);
        r.MoreVars = n.Byte(v.UsedInMoreVars, 0, T::UsedInMoreVars);
        r.ObjType = uint8_t(type);
        r.PostOpe = n.Byte(v.PostOperation, 0, T::PostOperation);
        // Read record, write record and object of a new variable share this position, which ties
        // them together. P must therefore not advance until the object has taken it too.
        r.Pos_Array = P;
        // Read without Row_Numbers because the limit is the 10 frame bytes of the image and the
        // message speaks of a frame length. Length 0, also the fallback, means that the value is
        // not written back and gets no write record.
        const int write_length = Template_Number(v.LengthWriteFrame, 0);
        if (write_length < 0 || write_length > TVars_W_MBus::Frame_In_Image)
            return Template_Error(Template_File, T::List_Variables, row, T::LengthWriteFrame,
                                  QStringLiteral("a write frame of %1 bytes, the device takes %2 at most")
                                      .arg(write_length)
                                      .arg(TVars_W_MBus::Frame_In_Image));
        if (write_length > 0) {
            TVars_W_MBus w;
            w.FrameNum = r.FrameNum;
            w.Pos_Frame = r.Pos_Frame;
            w.LenFrame = uint8_t(write_length);
            w.ObjType = r.ObjType;
            // The copy is bounded by the array's 12 bytes, not by the length given. A shorter list
            // leaves the rest at 0, and bytes beyond the length are still checked for range.
            for (qsizetype i = 0; i < std::min<qsizetype>(v.Frame.size(), TVars_W_MBus::Frame_Room); ++i)
                w.Frame[size_t(i)] = n.Byte(v.Frame[i], 0, T::Byte_Frame);
            w.ObjInstance = uint32_t(Instance_After_Add(C.Obj_Count, type));
            w.PostOpe = r.PostOpe;
            w.Dimension = r.Dimension;
            w.Pos_Array = P;
            node.List_Vars_W_MBus.push_back(w);
        }
        // A write record may be in the node by now. That does no harm, since an error ends the
        // load before the node is added to the list.
        if (n.Error)
            return n.Error;
        node.List_Vars_MBus.push_back(r);
    }

    TVar_BACnet o;
    o.FrameNum = uint8_t(frame);
    o.Pos_Frame = uint8_t(position);
    o.NoBank_ObjType = uint8_t(type);
    o.Pos_Array = P;
    // The object's size follows from its type, while the read record carries the Dimension of the
    // template. P advances by the object's size without alignment: from 10, an object of type 3
    // takes 10 and the next one starts at 11; one of type 0 there takes 11 to 14.
    o.Dimension = Template_Dimension_Of(type);
    P += o.Dimension;
    if (Compile_Status s = Object_Texts(v, row, o))
        return s;
    o.NoBank_Kind = Template_Object_Kind::Variable;
    o.NoBank_Node = node_index;
    o.NoBank_Instance = Instance_After_Add(C.Obj_Count, type);
    C.Template_Objects.push_back(std::move(o));
    return Compile_Ok;
}

// Makes an object whose value does not come from a reply frame: the node state or the
// identification number. Such an object has frame 0 and no read record, so its position is handed
// to the node through address, which the caller binds to Add_NS or Add_IN.
[[nodiscard]] Compile_Status Device_Reading::Add_Own_Object(const Template_Variable& v, int row, int node_index,
                                              Template_Object_Kind kind, uint32_t& address)
{
    int type = 0;
    if (Compile_Status s = Object_Type(v, row, type))
        return s;
    Row_Numbers n{Template_File, T::List_Variables, row, {}};
    TVar_BACnet o;
    o.FrameNum = 0;
    o.Pos_Frame = n.Byte(v.PositionInFrame, 0, T::PositionInFrame);
    if (n.Error)
        return n.Error;
    o.NoBank_ObjType = uint8_t(type);
    o.Pos_Array = P;
    address = P;
    o.Dimension = Template_Dimension_Of(type);
    P += o.Dimension;
    if (Compile_Status s = Object_Texts(v, row, o))
        return s;
    // Counting this late is enough here, as no write record needs the instance earlier. It must
    // still come before Instance_After_Add below.
    C.Obj_Count.Add(type);
    o.NoBank_Kind = kind;
    o.NoBank_Node = node_index;
    o.NoBank_Instance = Instance_After_Add(C.Obj_Count, type);
    C.Template_Objects.push_back(std::move(o));
    return Compile_Ok;
}

// Fills the node from the template's type and the device's own numbers, then goes through the
// template's rows in order. The caller must append the node to Template_Nodes afterwards, since
// the objects made here already refer to it by index.
[[nodiscard]] Compile_Status Device_Reading::Read(TNodo_Bank& node)
{
    Row_Numbers t{Template_File, T::Device_Type, 1, {}};
    node.Dev_Type = uint16_t(t.Get(Template.Type, 0, T::Type, std::numeric_limits<uint16_t>::max()));
    if (t.Error)
        return t.Error;
    // The device's own numbers, refused like a template's when a hand-edited
    // list holds one its field cannot take.
    Row_Numbers d{List_File, L::List_Devices, Device_Row, {}};
    node.ID_Type = d.Byte(Device.ID_Type, 0, L::ID_Type);
    // The limit is that of int, not of the 32-bit field, because the number is parsed as an int.
    // NoBank_ID_Text below keeps the address as it was written.
    node.ID_MBus = uint32_t(d.Get(Device.ID_MBus, 0, L::ID_MBus, std::numeric_limits<int>::max()));
    node.Node_State = d.Byte(Device.Node_State, 0, L::Node_State);
    node.Ide_Number = d.Byte(Device.Identification_Number, 0, L::Identification_Number);
    if (d.Error)
        return d.Error;
    node.NoBank_ID_Text = Device.ID_MBus;
    node.NoBank_Row = Device_Row;
    // The index this node will have once the loader appends it. It holds only as long as nothing
    // else is added to Template_Nodes during the reading.
    const int node_index = int(C.Template_Nodes.size());

    qsizetype k = 0;  // frame variables so far: the k-th has the k-th Enable of the device
    bool node_state_row = true;  // the next row with frame 0 is the node-state row
    for (qsizetype i = 0; i < Template.Variables.size(); ++i) {
        const Template_Variable& v = Template.Variables[i];
        const int row = int(i + 1);
        if (v.From_Frame()) {
            // A device listed with fewer variables than its template has now
            // gets no object for the ones it does not list.
            const bool enabled = k < Device.Var_Enable.size() && Device.Var_Enable[k] == QLatin1String("1");
            // Advances for disabled variables too, but not for the other rows. If a template has a
            // frame row, a frame 0 row and another frame row, the last one takes the second
            // Enable.
            ++k;
            if (enabled)
                if (Compile_Status s = Add_Frame_Variable(v, row, node_index, node))
                    return s;
        } else if (node_state_row) {
            // Cleared even when the device has no node-state object. Otherwise the
            // identification-number row would be taken for the node-state row.
            node_state_row = false;
            if (node.Node_State == 1)
                if (Compile_Status s =
                        Add_Own_Object(v, row, node_index, Template_Object_Kind::Node_State, node.Add_NS))
                    return s;
        } else if (node.Ide_Number == 1) {
            if (Compile_Status s = Add_Own_Object(v, row, node_index, Template_Object_Kind::Ident_Number, node.Add_IN))
                return s;
        }
    }
    // The node record counts its variables in 16 bits. The write list needs no test of its own,
    // since a write record is added only along with a read record and so that list is never the
    // longer one. No single row is to blame, so the error names the last.
    if (node.List_Vars_MBus.size() > std::numeric_limits<uint16_t>::max())
        return Template_Error(Template_File, T::List_Variables, int(Template.Variables.size()), T::Var,
                              QStringLiteral("more variables than a device record counts (%1)")
                                  .arg(std::numeric_limits<uint16_t>::max()));
    return Compile_Ok;
}

// Turns the template's request rows into the set that its devices share, in template order. A row
// is appended only after its numbers have been accepted.
[[nodiscard]] Compile_Status Read_Requests(const Device_Template& t, const QString& template_file, TDevice_Reqs& set)
{
    constexpr int Max_Requests = std::numeric_limits<uint8_t>::max();  // the node record counts them in a byte
    if (t.Requests.size() > Max_Requests)
        return Template_Error(
            template_file, T::List_Requests, int(t.Requests.size()), T::Request,
            QStringLiteral("%1 requests, a device takes %2 at most").arg(t.Requests.size()).arg(Max_Requests));
    for (qsizetype i = 0; i < t.Requests.size(); ++i) {
        const Template_Request& q = t.Requests[i];
        Row_Numbers n{template_file, T::List_Requests, int(i + 1), {}};
        TReqs_MBus r;
        r.Step = n.Byte(q.Step, 1, T::Step);
        r.FrameNum = n.Byte(q.FrameNumber, 0, T::FrameNumber);
        // A length above the 26 bytes of the record's array is refused here, which also keeps the
        // cast to a byte exact.
        const int length = Template_Number(q.FrameLength, 0);
        if (length < 0 || length > TReqs_MBus::Frame_Room)
            return Template_Error(template_file, T::List_Requests, int(i + 1), T::FrameLength,
                                  QStringLiteral("a request frame of %1 bytes, the device takes %2 at most")
                                      .arg(length)
                                      .arg(TReqs_MBus::Frame_Room));
        r.LenFrame = uint8_t(length);
        // As with the write frames, the array's size bounds the copy and missing bytes stay 0,
        // whatever length the row gives.
        for (qsizetype b = 0; b < std::min<qsizetype>(q.Frame.size(), TReqs_MBus::Frame_Room); ++b)
            r.Frame[size_t(b)] = n.Byte(q.Frame[b], 0, T::Byte_Frame);
        r.ByteToChange = n.Byte(q.ByteToChange, 0, T::ByteToChange);
        r.Reply = n.Byte(q.Reply, 0, T::Reply);
        r.NextStep = n.Byte(q.NextStep, 0, T::NextStep);
        r.VarForFrame = n.Byte(q.VariablesForFrame, 0, T::VariablesForFrame);
        if (n.Error)
            return n.Error;
        set.List_Reqs_MBus.push_back(r);
    }
    return Compile_Ok;
}

// Needs the parameters read and the counter reset. With device instance 1 the name is
// Device_1_VRN_Reset_Converter; the PROFINET and Modbus TCP readers set no instance, so there it
// is Device_0. NoBank_Node stays -1, as no meter owns the object.
void Add_Reset_Object(Template_Compile& c)
{
    TVar_BACnet o;
    o.Units = 95;
    o.Dimension = 1;
    o.Option = 3;
    o.NoBank_ObjType = 5;
    o.ObjectName = QStringLiteral("Device_%1_VRN_Reset_Converter")
                       .arg(c.Template_Params.U32(Template_Block::BACnet_Device_Instance));
    o.Description = QStringLiteral("VRN_Reset_Converter");
    o.NoBank_Kind = Template_Object_Kind::Reset_Converter;
    // Taken before the Add, so the count itself is the instance and the 1 that Instance_After_Add
    // takes off is not needed.
    o.NoBank_Instance = c.Obj_Count.Get(5);
    c.Obj_Count.Add(5);
    c.Template_Objects.push_back(std::move(o));
}

Compile_Warning Missing_Template_Warning(const QString& list_file, int row, const QString& name)
{
    Compile_Warning w;
    w.File = list_file;
    w.Section = QString::fromLatin1(L::List_Devices);
    w.Rows = {row};
    w.Message = QStringLiteral("Device %1 of %2: its template %3 is missing from the template folder, so the "
                               "device was left out.")
                    .arg(row)
                    .arg(QDir::toNativeSeparators(list_file), name);
    return w;
}

}  // namespace

// Names are compared with regard to case, so two spellings of one name count as two templates.
int Find_Req_Set(const Template_Compile& c, const QString& template_name)
{
    for (size_t i = 0; i < c.Template_Req_Sets.size(); ++i)
        if (c.Template_Req_Sets[i].Nome_File_Xml == template_name)
            return int(i);
    return -1;
}

// The arguments are cut to a byte for the comparison, so 256 would match 0. Add_Frame_Variable
// passes only numbers that have been through the byte check.
bool Node_Has_Read_Var(const TNodo_Bank& node, int frame, int position)
{
    for (const TVars_MBus& v : node.List_Vars_MBus)
        if (v.FrameNum == uint8_t(frame) && v.Pos_Frame == uint8_t(position))
            return true;
    return false;
}

// Clears the lists it fills, but relies on Template_Params and Product_Type as the caller set
// them. After an error the record holds whatever was read up to then and must not be used.
[[nodiscard]] Compile_Status Load_Template_Devices(const Project& project, const QString& template_dir, Template_Compile& c,
                                     std::vector<Compile_Warning>& warnings)
{
    c.Obj_Count.Reset();
    c.Template_Nodes.clear();
    c.Template_Objects.clear();
    c.Template_Req_Sets.clear();
    uint32_t p = 0;
    Add_Reset_Object(c);  // its value is at 0, and so is the first device object's

    const QString& list_file = project.File(Project_File::M_Bus_Custom_BR);
    const Device_List_Read list = Read_Device_List(list_file);
    if (!list.Ok())
        return File_Error(list_file, list.Error);
    // The names of the whole list are checked before the first template is looked up, so a bad
    // name in the last row refuses the compile at once.
    if (const std::optional<QString> e = Template_Name_Error(list.List, list_file))
        return File_Error(list_file, *e);

    Template_Cache templates(template_dir);
    for (qsizetype d = 0; d < list.List.Devices.size(); ++d) {
        const Device_Entry& device = list.List.Devices[d];
        const int row = int(d + 1);
        const Template_Cache::Found found = templates.Find(device.Template);
        if (!found.Lookup.Error.isEmpty())
            return File_Error(list_file, found.Lookup.Error);
        // The device left out uses up no node, position or instance. If row 2 is missing, row 3
        // becomes node 1, so a node's index cannot stand in for its row; NoBank_Row holds that.
        if (!found.Read || found.Read->Result == Template_Read::Missing) {
            warnings.push_back(Missing_Template_Warning(list_file, row, device.Template));
            continue;
        }
        const Template_Read& t = *found.Read;
        if (!t.Ok())
            return File_Error(found.Lookup.Path, t.Error);

        TNodo_Bank node;
        // The values are matched to the members by position. The two paths are both strings, so
        // swapping them would still compile and make errors name the wrong file.
        Device_Reading reading{c, device, t.Template, found.Lookup.Path, list_file, row, p};
        if (Compile_Status s = reading.Read(node))
            return s;
        // Devices with the same template share one set: templates A, B, A give the sets 0, 1, 0,
        // and the requests of A are read once.
        const int set = Find_Req_Set(c, device.Template);
        if (set >= 0) {
            node.NoBank_ID_Req = set;
        } else {
            // The size before the append is the index the new set gets below.
            node.NoBank_ID_Req = int(c.Template_Req_Sets.size());
            TDevice_Reqs requests;
            requests.Nome_File_Xml = device.Template;
            if (Compile_Status s = Read_Requests(t.Template, found.Lookup.Path, requests))
                return s;
            c.Template_Req_Sets.push_back(std::move(requests));
        }
        c.Template_Nodes.push_back(std::move(node));
    }

    // Emptied for every model, and read only for one that writes objects, so no earlier table
    // remains.
    c.Template_BDT = BDT_Table{};
    if (Template_Writes_Objects(c.Product_Type))
        return Read_BDT(project, c.Template_BDT);
    return Compile_Ok;
}

// The steps depend on each other: the reset object's name needs the parameters, and layout and
// counts need the complete lists. Warnings are appended to the caller's list, which is not cleared
// here.
[[nodiscard]] Compile_Status Build_Template_Compile(const Project& project, const QString& template_dir, Template_Compile& c,
                                      std::vector<Compile_Warning>& warnings)
{
    c = Template_Compile{};
    c.Product_Type = project.Product_Type;
    c.Template_Params = Reset_Template_Params();
    if (Compile_Status s = Read_Template_ParGen(project, c.Template_Params))
        return s;
    if (Compile_Status s = Load_Template_Devices(project, template_dir, c, warnings))
        return s;
    Layout_Template_Records(c);
    Count_Template_Objects(c);
    return Compile_Ok;
}
