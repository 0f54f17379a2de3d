/*
 * Turns the template compile data into the bytes of bank3 and bank4. One set of totals drives both
 * the size check and the address layout, and the writers then put the sections out in the order
 * the layout assumed: nodes, read variables, write variables, requests, and for the BACnet model
 * objects and distribution table. Layout_Template_Records and Count_Template_Objects must have run
 * before the writers, which copy addresses and counts unchanged. A change to a record or to the
 * section order has to be made in the sizes, the layout and the writers together.
 */
#include "compiler/templates/Template_Images.h"

#include "compiler/Image_Text.h"
#include "compiler/templates/Template_Params.h"
#include "shell/Product_Types.h"

using namespace Template_Layout;

namespace {

struct Record_Totals {
    qint64 Nodes = 0;
    qint64 Read_Vars = 0;
    qint64 Write_Vars = 0;
    qint64 Requests = 0;
    qint64 Objects = 0;
};

// Requests are counted per request set and not per node, because nodes that name the same set
// share one copy of its records.
Record_Totals Totals_Of(const Template_Compile& c)
{
    Record_Totals t;
    t.Nodes = qint64(c.Template_Nodes.size());
    for (const TNodo_Bank& n : c.Template_Nodes) {
        t.Read_Vars += qint64(n.List_Vars_MBus.size());
        t.Write_Vars += qint64(n.List_Vars_W_MBus.size());
    }
    for (const TDevice_Reqs& s : c.Template_Req_Sets)
        t.Requests += qint64(s.List_Reqs_MBus.size());
    t.Objects = qint64(c.Template_Objects.size());
    return t;
}

// Leaves out the objects, which only one model writes. Two nodes, 3 read variables, 1 write
// variable and 4 requests give 68 + 30 + 24 + 132 = 254 bytes.
qint64 Records_Bytes(const Record_Totals& t)
{
    return Node_Size * t.Nodes + Read_Var_Size * t.Read_Vars + Write_Var_Size * t.Write_Vars +
           Request_Size * t.Requests;
}

void Put_Text_Field(Image_Writer& w, const QString& text)
{
    // The resize fixes the width whatever length the conversion returns; the description's address
    // relies on the name filling its whole field.
    QByteArray field = Image_Text(text, TVar_BACnet::Text_Width);
    field.resize(TVar_BACnet::Text_Width, '\0');
    w.Bytes(field);
}

// The fields are written one by one without padding and add up to the 34 bytes of Node_Size, so a
// new field needs a new size too.
void Write_Node(Image_Writer& w, const TNodo_Bank& n)
{
    w.U16(n.Dev_Type);
    w.U8(n.ID_Type);
    w.U32(n.ID_MBus);
    w.U16(n.Num_Vars);
    w.U32(n.Add_Vars);
    w.U16(n.Num_W_Vars);
    w.U32(n.Add_W_Vars);
    w.U8(n.Num_Reqs);
    w.U32(n.Add_Reqs);
    w.U8(n.Node_State);
    w.U32(n.Add_NS);
    w.U8(n.Ide_Number);
    w.U32(n.Add_IN);
}

void Write_Read_Var(Image_Writer& w, const TVars_MBus& v)
{
    w.U8(v.FrameNum);
    w.U8(v.Pos_Frame);
    w.U8(v.Dimension);
    w.U8(v.MoreVars);
    w.U32(v.Pos_Array);
    w.U8(v.ObjType);
    w.U8(v.PostOpe);
}

void Write_Write_Var(Image_Writer& w, const TVars_W_MBus& v)
{
    w.U8(v.FrameNum);
    w.U8(v.Pos_Frame);
    w.U8(v.LenFrame);
    w.U8(v.ObjType);
    // The other fields take 14 bytes, so Write_Var_Size of 24 holds only while this loop writes
    // 10.
    for (int i = 0; i < TVars_W_MBus::Frame_In_Image; ++i)
        w.U8(v.Frame[size_t(i)]);
    w.U32(v.ObjInstance);
    w.U32(v.Pos_Array);
    w.U8(v.PostOpe);
    w.U8(v.Dimension);
}

void Write_Request(Image_Writer& w, const TReqs_MBus& r)
{
    w.U8(r.Step);
    w.U8(r.FrameNum);
    w.U8(r.LenFrame);
    for (uint8_t b : r.Frame)
        w.U8(b);
    w.U8(r.ByteToChange);
    w.U8(r.Reply);
    w.U8(r.NextStep);
    w.U8(r.VarForFrame);
}

void Write_Object(Image_Writer& w, const TVar_BACnet& o)
{
    w.U8(o.FrameNum);
    w.U8(o.Pos_Frame);
    w.Zeros(2);
    w.U32(o.Pos_Array);
    w.U16(o.Units);
    w.U8(o.Dimension);
    w.U8(o.Option);
    w.U32(o.PointerObjName);
    w.U32(o.PointerDesc);
    w.Zeros(4);
}

// Puts the objects out grouped by type, in the order of Counted_Object_Types, and in list order
// within a type. The names in bank4 stay in plain list order; the two still match because each
// object carries its own name address.
void Write_Object_Table(const Template_Compile& c, Bank_Image& image)
{
    Image_Writer w = image.Append_Section(Object_Size * qsizetype(c.Template_Objects.size()));
    qsizetype written = 0;
    for (int type : Counted_Object_Types)
        for (const TVar_BACnet& o : c.Template_Objects)
            if (o.NoBank_ObjType == type) {
                Write_Object(w, o);
                ++written;
            }
    // Objects of a type the table does not carry keep their room as zero
    // records, so the table is as long as the counters and 280 say.
    w.Zeros(Object_Size * (qsizetype(c.Template_Objects.size()) - written));
    image.Finish(w);
}

// The room is reserved from the count before write runs, so the callback must put out exactly
// count records of record_size bytes.
template <typename Write>
void Write_Section(Bank_Image& image, qsizetype record_size, qint64 count, Write write)
{
    Image_Writer w = image.Append_Section(qsizetype(record_size * count));
    write(w);
    image.Finish(w);
}

}  // namespace

// The one test for the BACnet model: sizing, record writing and the bank4 step all ask here, which
// keeps the checked size and the written sections in agreement.
bool Template_Writes_Objects(int product_type) { return product_type == PT_BACnetIP_Slave_MBus_Master; }

Template_Image_Sizes Template_Sizes_Of(const Template_Compile& c)
{
    const Record_Totals t = Totals_Of(c);
    Template_Image_Sizes s;
    // The 254 bytes of records from the example above give 2048 + 254 = 2302 for a model without
    // objects.
    s.Bank3 = Image_Block::Size + Records_Bytes(t);
    if (Template_Writes_Objects(c.Product_Type)) {
        s.Bank3 += Object_Size * t.Objects + BDT_Section_Size;
        s.Bank4 = Names_Size * t.Objects;
    }
    return s;
}

void Layout_Template_Records(Template_Compile& c)
{
    const Record_Totals t = Totals_Of(c);
    // Each section starts where the one before it ends. With 2 nodes the read variables start at
    // 0x51000 + 68 = 0x51044, and with 3 of them the write variables start at 0x51062.
    const uint32_t read_base = Records_Base + uint32_t(Node_Size * t.Nodes);
    const uint32_t write_base = read_base + uint32_t(Read_Var_Size * t.Read_Vars);
    const uint32_t request_base = write_base + uint32_t(Write_Var_Size * t.Write_Vars);
    const uint32_t object_table = request_base + uint32_t(Request_Size * t.Requests);

    // Holds the number of requests in front of each set: sets of 3, 5 and 2 requests start at 0, 3
    // and 8.
    std::vector<uint32_t> set_start;
    uint32_t requests_before = 0;
    for (const TDevice_Reqs& s : c.Template_Req_Sets) {
        set_start.push_back(requests_before);
        requests_before += uint32_t(s.List_Reqs_MBus.size());
    }
    uint32_t reads_before = 0;
    uint32_t writes_before = 0;
    for (TNodo_Bank& n : c.Template_Nodes) {
        n.Num_Vars = uint16_t(n.List_Vars_MBus.size());
        // The variables of all nodes lie in one run in node order. If the first of two nodes has 2
        // read variables, the second node's start at 0x51044 + 20 = 0x51058.
        n.Add_Vars = read_base + uint32_t(Read_Var_Size) * reads_before;
        reads_before += uint32_t(n.List_Vars_MBus.size());
        n.Num_W_Vars = uint16_t(n.List_Vars_W_MBus.size());
        n.Add_W_Vars = write_base + uint32_t(Write_Var_Size) * writes_before;
        writes_before += uint32_t(n.List_Vars_W_MBus.size());
        // An index outside the request sets makes at() throw instead of yielding a wrong address.
        const size_t s = size_t(n.NoBank_ID_Req);
        n.Add_Reqs = request_base + uint32_t(Request_Size) * set_start.at(s);
        n.Num_Reqs = uint8_t(c.Template_Req_Sets.at(s).List_Reqs_MBus.size());
    }

    Image_Block& p = c.Template_Params;
    p.Put_U32(Template_Block::Node_Table_Address, Records_Base);
    p.Put_U32(Template_Block::Object_Table_Address, object_table);
    // The distribution table is written right behind the object table, so this is where it starts.
    p.Put_U32(Template_Block::After_Object_Table, object_table + uint32_t(Object_Size * t.Objects));

    for (size_t h = 0; h < c.Template_Objects.size(); ++h) {
        // The slot follows the object's place in the list, so the list must not be reordered
        // between this step and Write_Template_Names. The description begins one text width after
        // the name.
        c.Template_Objects[h].PointerObjName = Names_Base + uint32_t(Names_Size * qsizetype(h));
        c.Template_Objects[h].PointerDesc = c.Template_Objects[h].PointerObjName + uint32_t(TVar_BACnet::Text_Width);
    }
}

void Count_Template_Objects(Template_Compile& c)
{
    Obj_Counter counts;
    for (const TVar_BACnet& o : c.Template_Objects)
        counts.Add(o.NoBank_ObjType);
    // One 32-bit counter per type slot: slot 3 lies 12 bytes after Object_Counts.
    for (size_t i = 0; i < counts.Counts.size(); ++i)
        c.Template_Params.Put_U32(Template_Block::Object_Counts + qsizetype(4 * i), uint32_t(counts.Counts[i]));
    c.Template_Params.Put_U32(Template_Block::Node_Count, uint32_t(c.Template_Nodes.size()));
}

void Write_Template_Param_Block(const Template_Compile& c, Bank_Image& image)
{
    // Works on a copy because c is const while clearing and sealing change the block. The space
    // between the record and the sum is zeroed before Seal, so the sum is taken over the bytes
    // that are written.
    Image_Block block = c.Template_Params;
    block.Zero(Template_Block::Record_Size, Image_Block::Sum_Offset - Template_Block::Record_Size);
    Image_Writer w = image.Append_Section(Image_Block::Size);
    w.Bytes(block.Seal());
    image.Finish(w);
}

void Write_Template_Records(const Template_Compile& c, Bank_Image& image)
{
    const Record_Totals t = Totals_Of(c);
    // The section order here is the one the addresses were computed for; swapping two sections
    // would leave the node records pointing at the wrong data.
    Write_Section(image, Node_Size, t.Nodes, [&](Image_Writer& w) {
        for (const TNodo_Bank& n : c.Template_Nodes)
            Write_Node(w, n);
    });
    Write_Section(image, Read_Var_Size, t.Read_Vars, [&](Image_Writer& w) {
        for (const TNodo_Bank& n : c.Template_Nodes)
            for (const TVars_MBus& v : n.List_Vars_MBus)
                Write_Read_Var(w, v);
    });
    Write_Section(image, Write_Var_Size, t.Write_Vars, [&](Image_Writer& w) {
        for (const TNodo_Bank& n : c.Template_Nodes)
            for (const TVars_W_MBus& v : n.List_Vars_W_MBus)
                Write_Write_Var(w, v);
    });
    Write_Section(image, Request_Size, t.Requests, [&](Image_Writer& w) {
        for (const TDevice_Reqs& s : c.Template_Req_Sets)
            for (const TReqs_MBus& r : s.List_Reqs_MBus)
                Write_Request(w, r);
    });
    if (!Template_Writes_Objects(c.Product_Type))
        return;
    Write_Object_Table(c, image);
    Write_BDT(c.Template_BDT, image);
}

void Write_Template_Names(const Template_Compile& c, Bank_Image& image)
{
    Image_Writer w = image.Append_Section(Names_Size * qsizetype(c.Template_Objects.size()));
    // Goes through every object, also those whose table record is zero, since the name addresses
    // count them all.
    for (const TVar_BACnet& o : c.Template_Objects) {
        Put_Text_Field(w, o.ObjectName);
        Put_Text_Field(w, o.Description);
    }
    image.Finish(w);
}
