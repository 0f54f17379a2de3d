/*
 * Turns the meters of the project's M-Bus file into the byte areas and the key table that go into
 * a device image. Compile_MBus_Nodes filters the meters, splits them into a wired and a wireless
 * list and places their values in the data memory. Lay_Out_MBus_Areas turns both lists into
 * records, and the Write functions copy the results into an image. MBus_Network carries the state
 * from step to step, so they must run in that order; Read_MBus_Network runs the steps before the
 * writing for the new format. A Compile_Status that tests true is an error, and the callers here
 * return it at once.
 */
#include "compiler/mbus/MBus_Network_Areas.h"

#include "compiler/Image_Text.h"
#include "compiler/Image_Writer.h"
#include "formats/M_Bus.h"
#include "mbus/MBus_Network.h"
#include "shell/Parse_Int.h"
#include "shell/Product_Types.h"

#include <algorithm>

namespace M = Formats::M_Bus;
namespace P = Formats::ParGen;

namespace {

// Where the compile's reading of M_Bus.xml differs from the editor's: a node
// without addresses is at address 0, a missing Cut_After polls all 250
// frames, and a value without a unit has none (95).
constexpr MBus_Read_Defaults Compile_MBus_Defaults{0, Cut_After_Last, false, 95};

constexpr qsizetype Header_Size = MBus_Network::Header_Size;
constexpr qsizetype Trailer_Size = MBus_Network::Trailer_Size;
// Must equal the sum of the fields MBus_Records writes for a node, as 24 must for a variable. The
// buffer size and the addresses are computed from these two sizes before a byte is written, so a
// field added there has to be counted here.
constexpr qsizetype Node_Record_Size = 23;
constexpr qsizetype Variable_Record_Size = 24;
// The fields of a key entry fill 25 bytes (2 + 4 + 1 + 1 + 16 + 1); Write_wMBus_Keys adds 7 zeros.
constexpr qsizetype Key_Entry_Size = 32;
constexpr int Dim_Variable_Length = 7;
constexpr int Type_VIF_Text = 21;

// The M-Bus data-field code of a dimension.
uint8_t Data_Field_Code(uint8_t dimension)
{
    // Indexed by the dimension: 0 gives 1 (8-bit integer), 6 gives 5 (32-bit real), 7 gives 13
    // (variable length). A dimension past the table gets 2, the 16-bit integer, the same as
    // dimension 1.
    constexpr uint8_t Codes[] = {1, 2, 4, 7, 3, 6, 5, 13};
    return dimension < std::size(Codes) ? Codes[dimension] : 2;
}

MBus_Compiled_Variable Compile_Variable(const TVariabile& v)
{
    MBus_Compiled_Variable c;
    c.Type_Of_Data = uint8_t(v.Type_Of_Data);
    const uint8_t f = uint8_t(v.Function_Field);
    // The file numbers minimum and maximum the other way round from the M-Bus function field, so 1
    // and 2 change places; other values pass unchanged.
    c.Function_Field = f == 1 ? 2 : f == 2 ? 1 : f;
    c.Dimension = uint8_t(v.Dimension);
    c.Unita = uint8_t(v.Unita);
    c.Storage_Num = v.Storage_Number;
    c.Tarif = uint32_t(v.Tariff);
    c.VIFE = v.VIFE;
    c.BCDtoINT = v.BCDtoINT ? 1 : 0;
    // The text is kept to 255 characters because its length goes into a single byte of the
    // variable record. For other types it stays empty and takes no room behind the records.
    if (c.Type_Of_Data == Type_VIF_Text)
        c.VIF_ASCII = Image_Text(v.VIF_ASCII, 255);
    // A length left in the file for a fixed-size dimension is dropped, so neither the record nor
    // Value_Size sees it.
    c.Length = c.Dimension == Dim_Variable_Length ? uint8_t(v.Length) : 0;
    c.Position = v.Position;
    c.BACnet_EngUnit = v.BACnet_EngUnit;
    c.BACnet_DataType = v.BACnet_DataType;
    c.Post_Ope = v.Post_Operation;
    c.Desc = v.Description;
    return c;
}

void Compile_Common(const TNodo& n, MBus_Format format, MBus_Compiled_Node& c)
{
    c.Node_State = n.Node_State;
    // Only a state of exactly 1 can become analog. The serial format must keep the plain 1, since
    // Place_Values gives a serial node's state room only for that value.
    if (c.Node_State == 1 && n.NS_VarType == 1 && format != MBus_Format::Serial)
        c.Node_State = Node_State_Analog;
    c.Ident_Num = n.Ident_Num;
    c.BCDtoINT_IN = n.BCDtoINT_IN;
    c.Swap_IN = uint8_t(n.Swap_Ident);
    c.Var_Type = n.Var_List_Type;
    c.Desc = n.Description;
    int row = 0;
    for (const TVariabile& v : n.Var_List) {
        // Counts the disabled variables too, so Row still finds the variable in the file's list
        // after some are left out. With the second of three disabled, the compiled ones have rows
        // 1 and 3.
        ++row;
        if (!v.Enable)
            continue;
        c.Vars.push_back(Compile_Variable(v));
        c.Vars.back().Row = row;
    }
}

// The VIF texts the records keep, each as the device's 8-bit text.
[[nodiscard]] Compile_Status Check_VIF_Texts(const QString& file, const TNodo& n, const MBus_Compiled_Node& c)
{
    for (const MBus_Compiled_Variable& v : c.Vars) {
        if (v.Type_Of_Data != Type_VIF_Text)
            continue;
        const QString& text = n.Var_List[v.Row - 1].VIF_ASCII;
        // Looks only at the part of the text that was kept: a character beyond the cut never
        // reaches the device and does not stop the compile.
        if (const qsizetype at = Unholdable_Char(QStringView(text).left(v.VIF_ASCII.size())); at >= 0)
            return MBus_Text_Error(file, c.Row, v.Row, M::VIF_ASCII, text, at);
    }
    return Compile_Ok;
}

// A wireless number as the editor writes it; a missing one is 0.
struct Wireless_Reader {
    const QString& File;
    int Node;  // 1-based in the file
    Compile_Status Error;

    // Reads a whole number from 0 to high, both included. After a first error the later calls
    // return 0 without parsing, so Error keeps the first bad attribute and the caller needs to
    // test it just once, at the end.
    uint32_t Number(const QString& text, Formats::Name attribute, int64_t high)
    {
        if (text.isEmpty() || Error)
            return 0;
        const std::optional<int64_t> v = Parse_Int64(text);
        if (v && *v >= 0 && *v <= high)
            return uint32_t(*v);
        // The text is not shown: it may be a byte of a key.
        Compile_Error e;
        e.File = File;
        e.Section = QString::fromLatin1(M::Node);
        e.Row = Node;
        e.Attribute = QString::fromLatin1(attribute);
        e.Message = QStringLiteral("The project cannot be compiled.\n%1: node %2: the attribute %3 is no whole number "
                                   "from 0 to %4.")
                        .arg(File)
                        .arg(Node)
                        .arg(e.Attribute)
                        .arg(high);
        Error = e;
        return 0;
    }
};

// Fills the key entry and the node from the same meter. The fields that Compile_Wired sets for the
// wired line, such as ID_Type and Cut_After, keep their 0 here. On an error both outputs are
// partly filled, and the caller drops them.
[[nodiscard]] Compile_Status Compile_Wireless(const QString& file, int node_number, const TNodo& n, MBus_Compiled_Node& c,
                                wMBus_Key_Entry& key)
{
    Wireless_Reader r{file, node_number, {}};
    key.Manufacturer = uint16_t(r.Number(n.wMBus_ManID, M::wMBus_ManID, 0xFFFF));
    key.Address = r.Number(n.wMBus_Add, M::wMBus_Add, 0xFFFFFFFFll);
    key.Version = uint8_t(r.Number(n.wMBus_Ver, M::wMBus_Ver, 0xFF));
    key.Device_Type = uint8_t(r.Number(n.wMBus_DevType, M::wMBus_DevType, 0xFF));
    key.Key_Enabled = n.wMBus_En_Key;
    // Key bytes are read only for an enabled key. A disabled one leaves 16 zeros in the table, and
    // a malformed byte in its text is no error.
    if (key.Key_Enabled == 1)
        for (int k = 0; k < M::Key_Bytes; ++k)
            key.Key[std::size_t(k)] = uint8_t(r.Number(n.wMBus_Key[std::size_t(k)], M::wMBus_Key[k], 0xFF));
    c.ID = key.Address;
    Compile_Common(n, MBus_Format::New, c);
    return r.Error;
}

void Compile_Wired(const TNodo& n, MBus_Format format, MBus_Compiled_Node& c)
{
    c.ID_Type = n.Node_ID_Type;
    c.ID = uint32_t(n.Identifying_Address());
    c.SND_NKE = n.Send_SNK;
    c.Reset_App = n.Reset_App;
    // The record holds one more than the file's value: 0 in the file is written as 1.
    c.Cut_After = uint8_t(n.Cut_After + 1);
    Compile_Common(n, format, c);
}

// Data offsets over both lists, one counter running on from the wired meters.
void Place_Values(std::vector<MBus_Compiled_Node>& nodes, MBus_Format format, uint32_t& d)
{
    // The serial hardware keeps a node's own value only when it is published.
    const auto takes_room = [format](uint8_t flag) { return format == MBus_Format::Serial ? flag == 1 : flag != 0; };
    // Each node takes its state, its identification number and then its variables, in that order.
    // With both own values on and d at 100, the state is at 100, the number at 104 and the first
    // variable at 108. A value that takes no room still gets an offset, equal to that of the next
    // one.
    for (MBus_Compiled_Node& n : nodes) {
        n.Add_NS = d;
        d += takes_room(n.Node_State) ? 4 : 0;
        n.Add_IN = d;
        d += takes_room(n.Ident_Num) ? 4 : 0;
        n.Add_Start_Var = d;
        for (MBus_Compiled_Variable& v : n.Vars) {
            v.Data_Offset = d;
            d += Value_Size(n, v, Rules_Of(format));
        }
    }
}

// An empty optional means the key is absent; a text means it is there but could not be read as a
// number, and the message then quotes it.
Compile_Error Required_Key_Error(const QString& file, const QString& key, const std::optional<QString>& text)
{
    Compile_Error e;
    e.File = file;
    e.Attribute = key;
    e.Message = text ? QStringLiteral("The project cannot be compiled.\n%1: the key %2 holds no number (\"%3\"); "
                                      "the M-Bus line needs it.")
                           .arg(file, key, *text)
                     : QStringLiteral("The project cannot be compiled.\n%1: the key %2 is missing; the M-Bus line "
                                      "needs it (set it in Set Communication).")
                           .arg(file, key);
    return e;
}

// The line parameters behind the wired records.
[[nodiscard]] Compile_Status Trailer(const Project& project, const ParGen_File& f, int nodes, QByteArray& area)
{
    MBus_Line line;
    // Read before anything is appended, so a missing setting leaves the area as it was.
    if (Compile_Status s = Read_MBus_Line(project, f, line))
        return s;
    const QByteArray trailer = MBus_Line_Trailer(line, nodes, Trailer_Size);
    area += trailer;
    return Compile_Ok;
}

}  // namespace

// With a var_row the section text carries the node's number and the error's row is the variable's;
// with 0 the row is the node's own. Both count from 1 in the file, disabled entries included.
Compile_Error MBus_Text_Error(const QString& file, int node_row, int var_row, const char* attribute,
                              const QString& text, qsizetype at)
{
    const QString section =
        var_row > 0
            ? QStringLiteral("%1 %2, %3").arg(QLatin1String(M::Node)).arg(node_row).arg(QLatin1String(M::Variable))
            : QString::fromLatin1(M::Node);
    return Unholdable_Text_Error(file, section, var_row > 0 ? var_row : node_row, QString::fromLatin1(attribute), text,
                                 at);
}

// Lays out three blocks: the node records, the variable records of the whole list, then the texts.
// Addresses are settled in a first pass because a node record, written first, already points to
// its variables further on. Two nodes with two and one variables at base 13 put the variables at
// 59 and 107 and the texts at 131.
QByteArray MBus_Records(std::vector<MBus_Compiled_Node>& nodes, uint32_t base)
{
    qsizetype vars = 0, texts = 0;
    for (const MBus_Compiled_Node& n : nodes)
        for (const MBus_Compiled_Variable& v : n.Vars) {
            ++vars;
            texts += v.VIF_ASCII.size();
        }
    const qsizetype node_bytes = Node_Record_Size * qsizetype(nodes.size());
    const qsizetype var_bytes = Variable_Record_Size * vars;
    QByteArray bytes(node_bytes + var_bytes + texts, '\0');
    Image_Writer w(bytes, 0, bytes.size());
    uint32_t var_address = base + uint32_t(node_bytes);
    uint32_t text_address = var_address + uint32_t(var_bytes);
    for (MBus_Compiled_Node& n : nodes) {
        n.Add = var_address;
        var_address += uint32_t(Variable_Record_Size * qsizetype(n.Vars.size()));
        for (MBus_Compiled_Variable& v : n.Vars) {
            // A variable without a text gets the address where the next text starts; its length
            // byte of 0 tells that there is none.
            v.Address_VIF_ASCII = text_address;
            text_address += uint32_t(v.VIF_ASCII.size());
        }
    }
    for (const MBus_Compiled_Node& n : nodes) {
        w.U8(n.ID_Type);
        for (int shift = 24; shift >= 0; shift -= 8)  // most significant byte first
            w.U8(n.ID >> shift);
        w.U16(uint32_t(n.Vars.size()));
        w.U32(n.Add);
        w.U8(n.SND_NKE);
        w.U8(n.Reset_App);
        w.U8(n.Node_State);
        w.U16(n.Add_NS);
        w.U8(n.Ident_Num);
        w.U16(n.Add_IN);
        w.U8(n.BCDtoINT_IN);
        w.U8(n.Swap_IN);
        w.U8(n.Var_Type);
        w.U8(n.Cut_After);
    }
    // This loop and the one for the texts must visit nodes and variables in the same order as the
    // address pass, or the stored addresses point at the wrong entries.
    for (const MBus_Compiled_Node& n : nodes)
        for (const MBus_Compiled_Variable& v : n.Vars) {
            w.U8(v.Type_Of_Data);
            w.U8(v.Function_Field);
            w.U8(Data_Field_Code(v.Dimension));
            w.U16(v.Data_Offset);
            w.U8(v.Unita);
            w.U32(v.Storage_Num);
            w.U32(v.Tarif);
            w.U8(v.VIFE);
            w.U8(v.BCDtoINT);
            w.U8(v.Length);
            w.U8(uint32_t(v.VIF_ASCII.size()));
            w.U32(v.Address_VIF_ASCII);
            w.U8(v.Position);
            w.U8(v.Post_Ope);
        }
    for (const MBus_Compiled_Node& n : nodes)
        for (const MBus_Compiled_Variable& v : n.Vars) {
            QByteArray text = v.VIF_ASCII;
            // Texts are stored last character first: "kWh" lies in the image as "hWk". The copy
            // leaves the compiled variable's text in reading order.
            std::reverse(text.begin(), text.end());
            w.Bytes(text);
        }
    return bytes;
}

namespace {

MBus_Value_Codes Codes_Of(const MBus_Compiled_Node& node, const MBus_Compiled_Variable& v)
{
    // Filled by position, so the order must follow the members of MBus_Value_Codes. Object_Of and
    // Value_Size both come through here and thus judge a variable by the same codes.
    return {node.Var_Type, v.Dimension, v.BACnet_DataType, v.Type_Of_Data, v.VIFE, v.Length};
}

}  // namespace

MBus_Value_Object Object_Of(const MBus_Compiled_Node& node, const MBus_Compiled_Variable& v, MBus_Rules rules)
{
    return MBus_Object_Of(Codes_Of(node, v), rules);
}

uint32_t Value_Size(const MBus_Compiled_Node& node, const MBus_Compiled_Variable& v, MBus_Rules rules)
{
    return MBus_Value_Size(Codes_Of(node, v), rules);
}

QByteArray MBus_Line_Trailer(const MBus_Line& line, int nodes, qsizetype size)
{
    QByteArray trailer(size, '\0');
    Image_Writer w(trailer, 0, size);
    w.U8(uint32_t(line.Baud));
    w.U8(uint32_t(line.Parity));
    w.U16(uint32_t(line.Request_Delay));
    w.U8(uint32_t(line.NS_Error_Code));
    w.U8(uint32_t(nodes));
    // The fields so far take 6 bytes, all that the older hardware's trailer has. The 10-byte form
    // repeats the request delay in 4 bytes.
    if (size == Trailer_Size)
        w.U32(uint32_t(line.Request_Delay));
    return trailer;
}

[[nodiscard]] Compile_Status Read_MBus_Line(const Project& project, const ParGen_File& f, MBus_Line& line)
{
    // The two arrays are paired by index, so a setting must hold the same place in both. A failure
    // at a later key leaves the earlier values already set in line.
    int* const values[3] = {&line.Baud, &line.Parity, &line.Request_Delay};
    const Formats::Name keys[3] = {P::Meter_Baud, P::Meter_Par, P::Meter_Req_Delay};
    for (int i = 0; i < 3; ++i) {
        const QString key = QString::fromLatin1(keys[i]);
        const std::optional<QString> text = f.Find(key);
        const std::optional<int> v = text ? Parse_Int(*text) : std::nullopt;
        if (!v)
            return Required_Key_Error(project.File(Project_File::ParGen), key, text);
        *values[i] = *v;
    }
    // The one setting whose absence does not stop the compile.
    line.NS_Error_Code = f.Int_Or(P::Meter_NS_Error_Code, 255);
    return Compile_Ok;
}

[[nodiscard]] Compile_Status Load_MBus_Nodes(const Project& project, MBus_Nodes& nodes)
{
    const QString& file = project.File(Project_File::M_Bus);
    MBus_Read read = Read_MBus_Network(file, project.Product_Type, Compile_MBus_Defaults);
    if (!read.Ok()) {
        Compile_Error e;
        e.File = file;
        e.Message = QStringLiteral("The project cannot be compiled.\n%1").arg(read.Error);
        return e;
    }
    // Reached only after a good read, so on an error the caller's list is unchanged.
    nodes = std::move(read.Nodes);
    return Compile_Ok;
}

[[nodiscard]] Compile_Status Compile_MBus_Nodes(const Project& project, const ParGen_File& pargen, const MBus_Nodes& nodes,
                                  MBus_Format format, MBus_Network& network)
{
    // Starts from an empty network, so that meters of an earlier compile do not stay in the lists.
    network = MBus_Network{};
    network.Format = format;
    const QString& file = project.File(Project_File::M_Bus);
    const int pt = project.Product_Type;
    // Wired meters count if the product type has the wired line by itself or ParGen.xml says it is
    // present. Otherwise they are left out below without an error.
    const bool wired_present =
        Is_Wired_MBus_BACnet(pt) || (pargen.Exists() && pargen.Int_Or(P::Sel_Dev_MBus_Present, 0) == 1);
    int node_number = 0;
    for (const TNodo& n : nodes) {
        // Counted before the skip, so errors name the node's place in the file and not its place
        // in the compiled list.
        ++node_number;
        // The older hardware has no radio: every meter is on its wires.
        const bool wireless = format == MBus_Format::New && n.Is_Wireless(pt);
        const bool any_enabled = std::any_of(n.Var_List.begin(), n.Var_List.end(), [](auto& v) { return v.Enable; });
        if (!n.Enable || !any_enabled || (!wireless && !wired_present))
            continue;
        MBus_Compiled_Node c;
        c.Row = node_number;
        if (wireless) {
            // Tested before the meter is added: 32 fit, and the next one is refused with a count
            // of 33. Meters skipped above do not count towards the limit.
            if (int(network.Wireless.size()) == MBus_Network::Key_Table_Entries)
                return Table_Limit_Error(file, QStringLiteral("the wireless M-Bus key table"),
                                         MBus_Network::Key_Table_Entries, QStringLiteral("meters"),
                                         int(network.Wireless.size()) + 1);
            wMBus_Key_Entry key;
            if (Compile_Status s = Compile_Wireless(file, node_number, n, c, key))
                return s;
            // Key and node are added together, so the same index in Keys and Wireless means the
            // same meter.
            network.Keys.push_back(key);
            network.Wireless.push_back(std::move(c));
        } else {
            if (int(network.Wired.size()) == MBus_Network::Wired_Node_Limit)
                return Table_Limit_Error(file, QStringLiteral("the wired M-Bus area"), MBus_Network::Wired_Node_Limit,
                                         QStringLiteral("meters"), int(network.Wired.size()) + 1);
            Compile_Wired(n, format, c);
            network.Wired.push_back(std::move(c));
        }
        // The node was moved into its list, so c can no longer be read here; the check takes it
        // from the list's end.
        const MBus_Compiled_Node& last = wireless ? network.Wireless.back() : network.Wired.back();
        if (Compile_Status s = Check_VIF_Texts(file, n, last))
            return s;
    }
    // Offsets are given out after the loop because the wireless values follow all the wired ones,
    // however the two kinds are mixed in the file.
    uint32_t d = 0;
    Place_Values(network.Wired, format, d);
    Place_Values(network.Wireless, format, d);
    return Compile_Ok;
}

[[nodiscard]] Compile_Status Lay_Out_MBus_Areas(const Project& project, const ParGen_File& pargen, uint32_t wired_base,
                                  MBus_Network& network)
{
    const QString& file = project.File(Project_File::M_Bus);
    QByteArray& area = network.Wired_Area;
    area = QByteArray(Header_Size, '\0');
    // The records start right behind the header, so their addresses are counted from wired_base +
    // 13.
    area += MBus_Records(network.Wired, wired_base + Header_Size);
    Image_Writer header(area, 0, Header_Size);
    header.U8(0x20);
    header.U32(wired_base + Header_Size);
    // The address just past the records and texts, where the trailer goes, so it must be taken
    // before the trailer is appended. One node with one variable and no text at base 0 gives 13
    // and 60. These fields fill 9 of the header's 13 bytes; the rest stay zero.
    header.U32(wired_base + uint32_t(area.size()));
    if (pargen.Exists())
        if (Compile_Status s = Trailer(project, pargen, int(network.Wired.size()), area))
            return s;
    // Measured with the trailer in place, so its 10 bytes count towards the limit.
    if (area.size() > MBus_Network::Wired_Area_Size)
        return Table_Limit_Error(file, QStringLiteral("the wired M-Bus area"), int(MBus_Network::Wired_Area_Size),
                                 QStringLiteral("bytes"), int(area.size()));
    // The wireless area has no header or trailer, and its addresses count from its own start.
    network.Wireless_Area = MBus_Records(network.Wireless, 0);
    if (network.Wireless_Area.size() > MBus_Network::Wireless_Area_Size)
        return Table_Limit_Error(file, QStringLiteral("the wireless M-Bus area"), int(MBus_Network::Wireless_Area_Size),
                                 QStringLiteral("bytes"), int(network.Wireless_Area.size()));
    return Compile_Ok;
}

[[nodiscard]] Compile_Status Read_MBus_Network(const Project& project, const ParGen_File& pargen, uint32_t wired_base,
                                 MBus_Network& network)
{
    MBus_Nodes nodes;
    if (Compile_Status s = Load_MBus_Nodes(project, nodes))
        return s;
    if (Compile_Status s = Compile_MBus_Nodes(project, pargen, nodes, MBus_Format::New, network))
        return s;
    return Lay_Out_MBus_Areas(project, pargen, wired_base, network);
}

namespace {

void Write_Padded(const QByteArray& area, qsizetype size, Bank_Image& image)
{
    // The section has its full size however short the area is, so what follows in the image does
    // not move with the number of meters.
    Image_Writer w = image.Append_Section(size);
    w.Bytes(area);  // longer than its section: refused (the reader checks first)
    image.Check(w);
}

}  // namespace

void Write_MBus_Area(const MBus_Network& network, Bank_Image& image)
{
    Write_Padded(network.Wired_Area, MBus_Network::Wired_Area_Size, image);
}

void Write_wMBus_Area(const MBus_Network& network, Bank_Image& image)
{
    Write_Padded(network.Wireless_Area, MBus_Network::Wireless_Area_Size, image);
}

void Write_wMBus_Keys(const MBus_Network& network, Bank_Image& image)
{
    Image_Writer w = image.Append_Section(Key_Entry_Size * MBus_Network::Key_Table_Entries);
    for (const wMBus_Key_Entry& k : network.Keys) {
        // Remembers where the entry begins, so that the zeros at its end can be worked out from
        // what was written and the next entry starts 32 bytes on.
        const qsizetype start = w.Offset();
        w.U16(k.Manufacturer);
        w.U32(k.Address);
        w.U8(k.Version);
        w.U8(k.Device_Type);
        w.Bytes(QByteArrayView(reinterpret_cast<const char*>(k.Key.data()), qsizetype(k.Key.size())));
        w.U8(k.Key_Enabled);
        w.Zeros(Key_Entry_Size - (w.Offset() - start));
    }
    image.Check(w);
}
