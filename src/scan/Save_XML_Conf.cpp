/*
 * Turns the meters of a finished scan into Node elements with one Variable child per written
 * record. Both savers take the same path: lock the lists, stop if there is nothing to save, open a
 * new or existing document, write the nodes, release the lock, then let Finish commit the file.
 * The device code decides which attributes appear. A register counter R runs through the node
 * attributes and records, so the order of writing fixes the Modbus numbering.
 */
#include "scan/Save_XML_Conf.h"

#include "formats/M_Bus.h"
#include "scan/Slave_MBus.h"
#include "shell/Lang_Texts.h"
#include "shell/MBus_Unit_Proposal.h"
#include "shell/Parse_Int.h"
#include "shell/Text_Ids.h"
#include "shell/Xml_Read.h"
#include "shell/Xml_Write.h"

#include <algorithm>
#include <memory>
#include <optional>

namespace M = Formats::M_Bus;

namespace {
using Formats::Str;
QString Num(auto v) { return QString::number(v); }
QString Flag(bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); }

bool Is_Code(int code, std::initializer_list<int> codes)
{
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}
// The converters whose other side numbers Modbus registers per meter.
bool Numbers_Registers_Per_Node(int code) { return Is_Code(code, {0, 1, 5, 9, 13, 14}); }
// The converters that keep their meters in one group of the line.
bool Groups_Nodes(int code) { return Is_Code(code, {4, 7}); }

// The data field whose size is not given by its code: the byte count of the record has to be used
// with it.
constexpr int Dim_Variable_Length = 13;

// The writer of the save: a new document, or the existing file's content
// first when adding to it.
struct Save_Document {
    // Null means that opening failed and Error holds the reason; callers test this before they use
    // the document.
    std::unique_ptr<Xml_Writer> Writer;
    bool Holds_Key = false;  // the file added to carries key bytes
    QString Error;
    QDomElement Root;  // of the file added to
};

// Searches the element and everything below it, and stops at the first hit. Only an empty or
// absent attribute counts as no key: a key byte written as "0" is enough to make the file a key
// carrier.
bool Carries_Key(const QDomElement& e)
{
    for (int k = 0; k < M::Key_Bytes; ++k)
        if (!e.attribute(Str(M::wMBus_Key[k])).isEmpty())
            return true;
    for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
        if (Carries_Key(c))
            return true;
    return false;
}

// Prepares the document to write into. On failure the result has no Writer, only the Error text.
Save_Document Open_Document(const TSaveConfXML& in)
{
    Save_Document d;
    // Any value other than 1 starts a new document, without looking at what the file holds now.
    if (in.Append != 1) {
        d.Writer = std::make_unique<Xml_Writer>(in.File_Name, Str(M::Root), Xml_Writer::No_Version_Comment);
        return d;
    }
    QByteArray text;
    // The raw text is kept beside the parsed tree: the tree serves the key and address checks,
    // while the text is what the writer continues from.
    const Xml_Load load = Load_Xml_File(in.File_Name, &text);
    if (load.Result == Xml_Load::Missing) {
        d.Error = QStringLiteral("The file %1 to add to does not exist").arg(in.File_Name);
        return d;
    }
    if (!load.Ok()) {
        d.Error = load.Error;
        return d;
    }
    // Noted before any new node is written, so that Finish still restricts the file when the nodes
    // being added have no keys themselves.
    d.Holds_Key = Carries_Key(load.Root);
    d.Root = load.Root;
    d.Writer = std::make_unique<Xml_Writer>(std::make_unique<QSaveFile>(in.File_Name), text);
    return d;
}

int Start_Register(const TSaveConfXML& in, qsizetype meter)
{
    return meter < in.SMN_Array.size() ? in.SMN_Array[meter] : 1;
}

// The records of one meter, R advancing over the registers each takes.
void Write_Records(Xml_Writer& w, const TVariable_MBus_List& records, const TSaveConfXML& in, bool check_bcd,
                   bool wireless, int& R)
{
    // R is the caller's counter and is left at the register after the last record. Starting at 10,
    // a record of data field 4 takes 10 and 11, one of data field 2 takes 12, and R ends at 13.
    const int code = in.XML_Code_Dev;
    for (size_t i = 0; i < records.size(); ++i) {
        const TVariable_MBus& v = *records[i];
        if (wireless && !v.Real_Wireless_Var)
            continue;
        const int type = v.type_data;
        // The file numbers function fields 1 and 2 the other way round from the scan; other values
        // pass unchanged.
        const int fun = v.function_fild == 1 ? 2 : v.function_fild == 2 ? 1 : v.function_fild;
        w.Start(Str(M::Variable));
        w.Attribute(Str(M::Enable), Flag(v.Enable));
        // The position counts the whole list, including records skipped above. If the second of
        // three wireless records is skipped, the file holds positions 1 and 3.
        w.Attribute(Str(M::Position), Num(i + 1));
        w.Attribute(Str(M::Desc), QStringLiteral("%1 (U%2S%3T%4)")
                                      .arg(v.Desc_Type_Data())
                                      .arg(v.device)
                                      .arg(v.storage_number)
                                      .arg(v.tarif));
        w.Attribute(Str(M::Type), Num(type));
        // Only type 21 has its unit as text; the attribute is still written for other types, but
        // empty.
        w.Attribute(Str(M::VIF_ASCII), type == 21 ? v.VIF_ASCII() : QString());
        w.Attribute(Str(M::Fun_Field), Num(fun));
        // For fixed-size data fields the length follows from Dim, so 0 is written.
        w.Attribute(Str(M::Length), Num(v.dimension == Dim_Variable_Length ? v.nbyte : 0));
        // Device code 12 gets no register attribute, though R is still advanced below. With a
        // start register per meter, a disabled record shows the same number as the record after
        // it, because it reserves nothing.
        if (code != 12)
            w.Attribute(Str(M::ModReg), Num(R));
        w.Attribute(Str(M::Dim), Num(Record_Dim_Code(v.dimension)));
        w.Attribute(Str(M::Unit), Num(v.device));
        w.Attribute(Str(M::StoNumber), Num(v.storage_number));
        w.Attribute(Str(M::Tariff), Num(v.tarif));
        w.Attribute(Str(M::VIFE), Num(v.Type_Data_Vife));
        // Device code 12 takes BACnet attributes in place of the Modbus scale; its unit is derived
        // from both the type and the VIFE code.
        if (code == 12) {
            w.Attribute(Str(M::BACnet_EngUnits), Num(MBus_To_BACnet_Unit(type, v.Type_Data_Vife)));
            w.Attribute(Str(M::BACnet_DataType), QStringLiteral("0"));
            w.Attribute(Str(M::Post_Operation), QStringLiteral("0"));
        } else {
            w.Attribute(Str(M::ModScale), QStringLiteral("0"));
        }
        w.Attribute(Str(M::BCDtoINT), Flag(v.Is_BCD && check_bcd));
        w.Attribute(Str(M::SWAP), QStringLiteral("0"));
        w.End();
        // Per meter, a record left out takes no register.
        if (in.StartModnode != 1 || v.Enable)
            R += Record_Registers(v.dimension, v.nbyte);
    }
}

// Commits the document and turns the outcome into a Scan_Save, whose default Result is Saved. Call
// it after the lists are unlocked, since the file is written here.
Scan_Save Finish(Save_Document& d, bool owner_only)
{
    // The restriction has to be requested before Commit. It applies to wireless saves and to any
    // file that already carried keys.
    if (owner_only || d.Holds_Key)
        d.Writer->Owner_Only();
    Scan_Save s;
    if (Outcome written = d.Writer->Commit(); !written.Ok())
        s = {Scan_Save::Failed, std::move(written.Text)};
    return s;
}

Scan_Save Failed(QString error) { return {Scan_Save::Failed, std::move(error)}; }

// The address a wired node of the file is known by, as the network editor
// compares it: the secondary one when its ID type says so, else the primary
// one; nothing for a wireless node or an address that is no number.
std::optional<int64_t> Node_Address(const QDomElement& node, int code)
{
    // An absent or empty attribute yields the given default; a text that does not parse yields no
    // value.
    const auto number = [&node](Formats::Name n, int64_t missing) -> std::optional<int64_t> {
        const QString text = node.attribute(Str(n));
        return text.isEmpty() ? std::optional<int64_t>(missing) : Parse_Int64(text);
    };
    // A node without a type counts as type 1, thus as wired, and its address is considered.
    if (code == 12 && number(M::MBus_Type, 1) == 0)
        return std::nullopt;
    // A missing address counts as 1, so such a node blocks adding a scanned meter with address 1.
    return number(number(M::Node_ID_Type, 0) == 1 ? M::ID_Secondary : M::ID_Primary, 1);
}

// The wired nodes' addresses under e, with their Node elements inside groups.
void Collect_Node_Addresses(const QDomElement& e, int code, QList<int64_t>& addresses)
{
    // Goes down through any element that is not a Node, so nodes directly under the root and nodes
    // in a Group are both found. A Node itself is not searched further.
    for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement()) {
        if (c.tagName() == Str(M::Node)) {
            if (const std::optional<int64_t> a = Node_Address(c, code))
                addresses.append(*a);
        } else {
            Collect_Node_Addresses(c, code, addresses);
        }
    }
}

// Adding to a file: the first scanned meter whose address (of the kind the
// save gives the nodes) a wired node of the file already has, refused as the
// network editor refuses a second node of one address.
Outcome Check_Addresses_Free(const QDomElement& root, const QList<std::shared_ptr<TSlave_MBus>>& meters,
                             const TSaveConfXML& in)
{
    // Collected once from the file alone, before anything is added; the scanned meters are
    // compared with it, not with each other.
    QList<int64_t> used;
    Collect_Node_Addresses(root, in.XML_Code_Dev, used);
    const bool secondary = in.Node_ID_Type == 1;
    for (const std::shared_ptr<TSlave_MBus>& m : meters) {
        const std::optional<int64_t> a =
            secondary ? Parse_Int64(m->Secondary_Addresss) : std::optional<int64_t>(m->Primary_Addresss);
        if (a && used.contains(*a))
            return Outcome::Error(
                QStringLiteral("%1: the scanned meter of %2 address %3 is already a node of %4. Nothing was saved.")
                    .arg(Lang_Text(Txt::ID_Node_Used).trimmed(), secondary ? QStringLiteral("secondary") : QStringLiteral("primary"))
                    .arg(*a)
                    .arg(in.File_Name));
    }
    return Outcome::Done();
}
}  // namespace

// Translates an M-Bus data field into the file's own size code. The BCD fields 9 to 12 and 14
// share the code of the binary field with the same number of bytes, for example 4 and 12 both give
// 2.
int Record_Dim_Code(int dimension)
{
    switch (dimension) {
    case 1:
    case 9:
        return 0;
    case 2:
    case 10:
        return 1;
    case 3:
    case 11:
        return 4;
    case 4:
    case 12:
        return 2;
    case 5:
        return 6;
    case 6:
    case 14:
        return 5;
    case 7:
        return 3;
    case Dim_Variable_Length:
        return 7;
    default:
        // Data fields without a size code, such as 0 and 8, end here; Record_Registers then gives
        // them 0 registers and R stays put.
        return 255;
    }
}

// Works on the file's size code, so a BCD and a binary record of equal size take the same number
// of 16-bit registers. A 24-bit value (code 4) fills two.
int Record_Registers(int dimension, int nbyte)
{
    switch (Record_Dim_Code(dimension)) {
    case 0:
    case 1:
        return 1;
    case 2:
    case 4:
    case 6:
        return 2;
    case 5:
        return 3;
    case 3:
        return 4;
    case 7: {
        // (nbyte + 1) / 2 registers, a half to the even neighbour.
        const int n = std::max(nbyte, 0);
        // Odd byte counts round up to whole registers: 5 bytes take 3. Even counts go to an even
        // number of registers: 4 bytes take 2, 6 bytes give k = 3 and take 4, 8 bytes take 4.
        if (n % 2 == 1)
            return (n + 1) / 2;
        const int k = n / 2;
        return k % 2 == 0 ? k : k + 1;
    }
    default:
        return 0;
    }
}

Scan_Save Save_XML_Conf_Wired(TScan_Lists& lists, const TSaveConfXML& in, bool Check_BCD)
{
    const int code = in.XML_Code_Dev;
    // Input outside 1 to 250 is pulled to the nearest bound first: 3 is stored as 2, 0 as 0, and
    // 300 as 249.
    const int cut_after = std::clamp(in.Cut_After, 1, 250) - 1;  // the file keeps frames minus one
    // Declared outside the locked block because Finish needs it after the lock is gone.
    Save_Document d;
    {
        TScan_Lists::Locked l = lists.Lock();
        if (l.Slave_MBus_List.isEmpty())
            return {Scan_Save::Nothing_To_Save, {}};
        d = Open_Document(in);
        if (!d.Writer)
            return Failed(d.Error);
        // Must come before the first element is written: a clash then abandons the whole save, not
        // just one meter.
        if (in.Append == 1)
            if (Outcome checked = Check_Addresses_Free(d.Root, l.Slave_MBus_List, in); !checked.Ok())
                return Failed(std::move(checked.Text));
        Xml_Writer& w = *d.Writer;
        // One Group encloses all nodes of this save and carries the line settings; the matching
        // End after the loop depends on the same condition.
        if (Groups_Nodes(code)) {
            w.Start(Str(M::Group));
            w.Attribute(Str(M::Group_Baudrate), Num(in.Index_Baud));
            w.Attribute(Str(M::Group_Parity), Num(in.Index_Par));
        }
        // Without a start register per meter, R runs on from one meter to the next, so their
        // ranges follow each other.
        int R = in.Mod_Start;
        for (qsizetype m = 0; m < l.Slave_MBus_List.size(); ++m) {
            const TSlave_MBus& s = *l.Slave_MBus_List[m];
            if (in.StartModnode == 1)
                R = Start_Register(in, m);
            w.Start(Str(M::Node));
            // Node_Enable as the scan always wrote it, Enable_Node as the
            // readers look for it first.
            w.Attribute(Str(M::Node_Enable), Flag(s.Enable));
            w.Attribute(Str(M::Enable_Node), Flag(s.Enable));
            if (Is_Code(code, {2, 4, 5, 7, 8}))
                w.Attribute(Str(M::Legacy_ID), Num(s.Primary_Addresss));
            if (Groups_Nodes(code))
                w.Attribute(Str(M::Secondary_address), s.Secondary_Addresss);
            w.Attribute(Str(M::ID_Primary), Num(s.Primary_Addresss));
            w.Attribute(Str(M::ID_Secondary), s.Secondary_Addresss);
            w.Attribute(Str(M::Node_ID_Type), Num(in.Node_ID_Type));
            w.Attribute(Str(M::Descrizione), s.descManufacture);
            w.Attribute(Str(M::Send_SND_NKE), Flag(in.SND_NKE == 1));
            w.Attribute(Str(M::Reset_App), Flag(in.Reset_App == 1));
            w.Attribute(Str(M::Cut_After), Num(cut_after));
            // Type 1 marks the node as wired. Node_Address reads it back for code 12 when a later
            // save adds to this file.
            if (code == 12) {
                w.Attribute(Str(M::MBus_Type), QStringLiteral("1"));
                for (Formats::Name n : {M::Node_State, M::Ident_Num, M::BCDtoINT_IN, M::Swap_IN, M::Var_List_Type,
                                        M::NS_VarType, M::IN_VarType})
                    w.Attribute(Str(n), QStringLiteral("0"));
            } else if (Is_Code(code, {13, 14})) {
                w.Attribute(Str(M::MBus_Type), QStringLiteral("1"));
            }
            // The registers of the node itself come before those of its records; 0 means not
            // provided. With R at 100 and both options on, the state gets 100, the identification
            // number 101 and 102, and the first record 103.
            if (Numbers_Registers_Per_Node(code) && in.StartModnode == 1) {
                w.Attribute(Str(M::Node_State), Num(in.En_NodeState ? R : 0));
                if (in.En_NodeState)
                    R += 1;
                w.Attribute(Str(M::Ident_Num), Num(in.En_IdeNum ? R : 0));
                if (in.En_IdeNum)
                    R += 2;
            }
            Write_Records(w, s.List_Var, in, Check_BCD, false, R);
            w.End();
        }
        if (Groups_Nodes(code))
            w.End();
    }
    // The wired nodes written here have no key attributes, so only keys already in the file
    // restrict it.
    return Finish(d, false);
}

Scan_Save Save_XML_Conf_Wireless(TScan_Lists& lists, const TSaveConfXML& in, bool Check_BCD)
{
    const int code = in.XML_Code_Dev;
    Save_Document d;
    {
        TScan_Lists::Locked l = lists.Lock();
        if (l.Slave_wMBus_List.isEmpty())
            return {Scan_Save::Nothing_To_Save, {}};
        // No address check follows, unlike in the wired save: the address attributes of these
        // nodes are the same constants for each meter.
        d = Open_Document(in);
        if (!d.Writer)
            return Failed(d.Error);
        Xml_Writer& w = *d.Writer;
        int R = in.Mod_Start;
        const QString one = QStringLiteral("1");
        const QString zero = QStringLiteral("0");
        for (qsizetype m = 0; m < l.Slave_wMBus_List.size(); ++m) {
            const TSlave_wMBus& s = *l.Slave_wMBus_List[m];
            if (in.StartModnode == 1)
                R = Start_Register(in, m);
            w.Start(Str(M::Node));
            w.Attribute(Str(M::Node_Enable), Flag(s.Enable));
            w.Attribute(Str(M::Enable_Node), Flag(s.Enable));
            if (Is_Code(code, {2, 4, 5, 7, 8, 10}))
                w.Attribute(Str(M::Legacy_ID), one);
            if (Groups_Nodes(code))
                w.Attribute(Str(M::Secondary_address), one);
            // These attributes are constants for a wireless node, and the addressing, reset and
            // telegram options of the save are not consulted. The meter is told apart by the wMBus
            // attributes further down.
            w.Attribute(Str(M::ID_Primary), one);
            w.Attribute(Str(M::ID_Secondary), one);
            w.Attribute(Str(M::Node_ID_Type), zero);
            w.Attribute(Str(M::Descrizione), s.ALA_Manu_str);
            w.Attribute(Str(M::Send_SND_NKE), zero);
            w.Attribute(Str(M::Reset_App), zero);
            w.Attribute(Str(M::Cut_After), QStringLiteral("3"));
            if (code == 12) {
                for (Formats::Name n : {M::Node_State, M::Ident_Num, M::BCDtoINT_IN, M::Swap_IN, M::Var_List_Type,
                                        M::NS_VarType, M::IN_VarType})
                    w.Attribute(Str(n), zero);
            }
            if (Numbers_Registers_Per_Node(code) && in.StartModnode == 1) {
                w.Attribute(Str(M::Node_State), Num(in.En_NodeState ? R : 0));
                if (in.En_NodeState)
                    R += 2;
                w.Attribute(Str(M::Ident_Num), Num(in.En_IdeNum ? R : 0));
                if (in.En_IdeNum)
                    R += 1;
            }
            // Type 0 marks the node as wireless; for code 12 Node_Address then leaves it out of
            // the address comparison.
            w.Attribute(Str(M::MBus_Type), zero);
            w.Attribute(Str(M::wMBus_ManID), Num(s.ALA_Manufacturer));
            w.Attribute(Str(M::wMBus_Add), Num(s.ALA_Address));
            w.Attribute(Str(M::wMBus_Ver), Num(s.ALA_Version));
            w.Attribute(Str(M::wMBus_DevType), Num(s.ALA_DeviceType));
            w.Attribute(Str(M::wMBus_En_Key), Flag(s.Enable_Key));
            // Written even when the key is not enabled, so Carries_Key will recognise this file in
            // a later save.
            for (int k = 0; k < M::Key_Bytes; ++k)
                w.Attribute(Str(M::wMBus_Key[k]), Num(s.Key[std::size_t(k)]));
            // In wireless mode records without Real_Wireless_Var are skipped and take no
            // registers.
            Write_Records(w, s.List_Var, in, Check_BCD, true, R);
            w.End();
        }
    }
    // Every wireless node carries its key bytes, given or not.
    return Finish(d, true);
}
