/*
 * Reads the network file into nodes and variables, writes them back, and imports another file in
 * its place. A read loads the XML, then walks its node elements with Reader, which appends each
 * node to the result before filling in its variables and keeps the text of the failure that
 * stopped it. The writer emits the same attributes in a fixed order, and in both directions the
 * product type decides whether the wireless ones take part. An import runs the ordinary read as a
 * check on the chosen file and then saves that file's own bytes, not a rewritten network.
 */
#include "mbus/MBus_Network.h"

#include "formats/M_Bus.h"
#include "formats/Row_Reader.h"
#include "shell/MBus_Unit_Proposal.h"
#include "shell/Parse_Int.h"
#include "shell/Product_Types.h"
#include "shell/Xml_Read.h"
#include "shell/Xml_Write.h"

#include "platform/Safe_File.h"

#include <QFileInfo>
#include <limits>
#include <optional>

namespace M = Formats::M_Bus;

bool Has_Wireless_MBus(int product_type) { return product_type == PT_wMBus_BACnet_Slave; }

// The node's type alone does not decide: a node with MBus_Type 0 still counts as wired under a
// product that has no wireless meters.
bool TNodo::Is_Wireless(int product_type) const
{
    return Has_Wireless_MBus(product_type) && MBus_Type == MBus_Type_Wireless;
}

int Found_BACnet_EngUnits(int tod, int vife) { return MBus_To_BACnet_Unit(tod, vife); }

namespace {

using Formats::Str;

// The attribute as a whole number inside the range of its field, or nothing.
template <typename T>
std::optional<T> Number(Formats::Row_Reader& r, Formats::Name name)
{
    const std::optional<QString> text = r.Cell(Str(name));
    if (!text)
        return std::nullopt;
    const std::optional<int64_t> v = Parse_Int64(*text);
    // The comparison is made in 64 bits before narrowing, so "300" for a uint8_t field yields
    // nothing instead of wrapping to 44.
    if (!v || *v < int64_t(std::numeric_limits<T>::min()) || *v > int64_t(std::numeric_limits<T>::max()))
        return std::nullopt;
    return T(*v);
}

// Missing, unreadable and out-of-range text all end in the same fallback, so a caller cannot tell
// them apart; use Number where the difference matters.
template <typename T>
T Number_Or(Formats::Row_Reader& r, Formats::Name name, T fallback)
{
    return Number<T>(r, name).value_or(fallback);
}

// An absent attribute and an empty one read alike.
QString Text_Or_Empty(Formats::Row_Reader& r, Formats::Name name) { return r.Cell(Str(name)).value_or(QString()); }

// Enable_Node: only "0" disables. Files of the scan carry Node_Enable instead,
// "0" for a meter the user did not tick.
bool Node_Enabled(Formats::Row_Reader& r)
{
    // Enable_Node wins when both attributes are present. The comparison is with the exact text, so
    // an empty value or "00" leaves the node enabled.
    if (const std::optional<QString> t = r.Cell(Str(M::Enable_Node)))
        return *t != u"0";
    if (const std::optional<QString> t = r.Cell(Str(M::Node_Enable)))
        return *t != u"0";
    return true;
}

// The state of one read. Read_MBus_Network fills it by position, so the order of the four fields
// matters.
struct Reader {
    QString File;
    int Product_Type;
    MBus_Read_Defaults Defaults;
    // Stays empty until Fail sets it. Reading stops at the first failure, so a later one cannot
    // overwrite it.
    QString Error;

    // Returns false so that Read_Node can fail and return in one statement; Read_Variable drops
    // that value with a comma and returns nullopt. A variable of 0 means that the node itself is
    // at fault.
    bool Fail(int node, int variable, Formats::Name attribute, bool numeric = false)
    {
        const QString where = variable > 0 ? QStringLiteral("node %1, variable %2").arg(node).arg(variable)
                                           : QStringLiteral("node %1").arg(node);
        // All four texts go into one arg call, which substitutes in a single pass, so a "%2"
        // inside the file path is not taken for a placeholder.
        Error = QStringLiteral("%1: %2: the attribute %3 is %4")
                    .arg(File, where, Str(attribute),
                         numeric ? QStringLiteral("missing or no whole number") : QStringLiteral("missing"));
        return false;
    }

    // Only a missing description keeps the node out of the list. Once it is appended, a failing
    // variable ends the read but leaves the node in place.
    bool Read_Node(Formats::Row_Reader& r, MBus_Nodes& nodes)
    {
        const int node_number = r.Number();
        TNodo n;
        n.Enable = Node_Enabled(r);
        const std::optional<QString> desc = r.Cell(Str(M::Descrizione));
        if (!desc)
            return Fail(node_number, 0, M::Descrizione);
        n.Description = *desc;
        // Must be read before the addresses, because it decides which of the two a Legacy_ID
        // belongs to.
        n.Node_ID_Type = Number_Or<uint8_t>(r, M::Node_ID_Type, Node_ID_Is_Primary);
        // Legacy_ID is a single address that takes precedence over the ID_Primary and ID_Secondary
        // pair. With Node_ID_Type 1 and Legacy_ID 1234 the secondary address becomes 1234 and the
        // primary 1; with type 0 it is the other way round. Without a usable Legacy_ID the pair is
        // read.
        if (const std::optional<int32_t> id = Number<int32_t>(r, M::Legacy_ID)) {
            n.Node_ID_Primary = n.Node_ID_Type != Node_ID_Is_Primary ? 1 : *id;
            n.Node_ID_Secondary = n.Node_ID_Type != Node_ID_Is_Primary ? *id : 1;
        } else {
            n.Node_ID_Primary = Number_Or<int32_t>(r, M::ID_Primary, Defaults.Node_ID);
            n.Node_ID_Secondary = Number_Or<int32_t>(r, M::ID_Secondary, Defaults.Node_ID);
        }
        n.Send_SNK = Number_Or<uint8_t>(r, M::Send_SND_NKE, 0);
        n.Reset_App = Number_Or<uint8_t>(r, M::Reset_App, 0);
        n.Node_State = Number_Or<uint8_t>(r, M::Node_State, 0);
        n.Ident_Num = Number_Or<uint8_t>(r, M::Ident_Num, 0);
        n.BCDtoINT_IN = Number_Or<uint8_t>(r, M::BCDtoINT_IN, 0);
        n.Swap_Ident = Number_Or<int32_t>(r, M::Swap_IN, 0);
        n.Var_List_Type = Number_Or<uint8_t>(r, M::Var_List_Type, 0);
        // A uint8_t can hold up to 255, but the last list index is 249, so a stored 252 is brought
        // down to 249.
        n.Cut_After = std::min<uint8_t>(Number_Or<uint8_t>(r, M::Cut_After, Defaults.Cut_After), Cut_After_Last);
        n.NS_VarType = Number_Or<int32_t>(r, M::NS_VarType, 0);
        // For other products these attributes are not looked at, and the node keeps its initial
        // values: wired, with empty texts and no key.
        if (Has_Wireless_MBus(Product_Type)) {
            n.MBus_Type = Number_Or<uint8_t>(r, M::MBus_Type, MBus_Type_Wired);
            n.wMBus_ManID = Text_Or_Empty(r, M::wMBus_ManID);
            n.wMBus_Add = Text_Or_Empty(r, M::wMBus_Add);
            n.wMBus_Ver = Text_Or_Empty(r, M::wMBus_Ver);
            n.wMBus_DevType = Text_Or_Empty(r, M::wMBus_DevType);
            n.wMBus_En_Key = Number_Or<uint8_t>(r, M::wMBus_En_Key, 0);
            // Each key byte has its own attribute and is kept as text, without a range check;
            // Make_Node checks the range when the node is edited.
            for (int k = 0; k < M::Key_Bytes; ++k)
                n.wMBus_Key[std::size_t(k)] = Text_Or_Empty(r, M::wMBus_Key[k]);
        }
        // The node stays with the variables read before a failing one.
        nodes.append(n);
        // The append stored a copy, so the variables must go into the list's node and not into n.
        // The reference holds because nothing is appended to nodes while it is in use.
        TNodo& kept = nodes.last();
        // A second row reader, rooted at this node's element, so it walks only the variables of
        // this node.
        Formats::Row_Reader vars(File, M::Variables, r.Element());
        kept.Var_List.reserve(vars.Count());
        while (vars.Next()) {
            std::optional<TVariabile> v = Read_Variable(vars, node_number);
            if (!v)
                return false;
            kept.Var_List.append(*v);
        }
        return true;
    }

    // Returns nothing when a required attribute is missing or unreadable, with Error already set.
    // The caller then drops this variable and stops.
    std::optional<TVariabile> Read_Variable(Formats::Row_Reader& r, int node_number)
    {
        TVariabile v;
        const std::optional<QString> desc = r.Cell(Str(M::Desc));
        if (!desc)
            return Fail(node_number, r.Number(), M::Desc), std::nullopt;
        v.Description = *desc;
        // These three have no default. They are tried in the order written, so with several
        // missing the error names the first one.
        for (auto [name, field] : {std::pair{M::Type, &v.Type_Of_Data}, std::pair{M::Fun_Field, &v.Function_Field},
                                   std::pair{M::Dim, &v.Dimension}}) {
            const std::optional<int32_t> x = Number<int32_t>(r, name);
            if (!x)
                return Fail(node_number, r.Number(), name, true), std::nullopt;
            *field = *x;
        }
        // The reverse of the node's flag: only the exact text "1" enables a variable, and a
        // missing attribute disables it although the struct starts out enabled.
        v.Enable = Text_Or_Empty(r, M::Enable) == u"1";
        v.Unita = Number_Or<int32_t>(r, M::Unit, 0);
        v.Storage_Number = Number_Or<uint32_t>(r, M::StoNumber, 0);
        v.Tariff = Number_Or<int32_t>(r, M::Tariff, 0);
        v.VIFE = Number_Or<uint8_t>(r, M::VIFE, 0);
        v.BCDtoINT = Text_Or_Empty(r, M::BCDtoINT) == u"1";
        v.VIF_ASCII = Text_Or_Empty(r, M::VIF_ASCII);
        v.Length = Number_Or<int32_t>(r, M::Length, 0);
        v.Position = Number_Or<uint8_t>(r, M::Position, 1);
        // The proposal depends on the type of data and the VIFE, so both must have been read by
        // now. It is used only when BACnet_EngUnits is missing or does not fit 16 bits; a stored
        // unit wins.
        const uint16_t unit =
            Defaults.Proposed_Eng_Unit ? uint16_t(Found_BACnet_EngUnits(v.Type_Of_Data, v.VIFE)) : Defaults.Eng_Unit;
        v.BACnet_EngUnit = Number_Or<uint16_t>(r, M::BACnet_EngUnits, unit);
        v.BACnet_DataType = Number_Or<uint8_t>(r, M::BACnet_DataType, 0);
        v.Post_Operation = Number_Or<uint8_t>(r, M::Post_Operation, 0);
        return v;
    }
};

// The reader compares the variables' flags with exactly "1", so these texts must stay as they are.
QString Flag(bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); }

}  // namespace

MBus_Read Read_MBus_Network(const QString& path, int product_type)
{
    return Read_MBus_Network(path, product_type, MBus_Read_Defaults{});
}

MBus_Read Read_MBus_Network(const QString& path, int product_type, const MBus_Read_Defaults& defaults)
{
    MBus_Read read;
    // A link that leads to no file is refused by the reading, not missing.
    Xml_Load load = Load_Xml_File(path);
    // Leaves with no nodes and an empty Error, so Ok() is true. A caller that must tell a missing
    // file from an empty network has to test for the file itself, as the import does.
    if (load.Result == Xml_Load::Missing)
        return read;
    Expect_Root(load, path, Str(M::Root));
    if (!load.Ok()) {
        read.Error = load.Error;
        return read;
    }
    Reader reader{path, product_type, defaults, {}};
    Formats::Row_Reader nodes(path, M::Nodes, load.Root);
    read.Nodes.reserve(nodes.Count());
    // Stops at the first node that fails; later nodes are not tried, even if they would read well.
    while (nodes.Next())
        if (!reader.Read_Node(nodes, read.Nodes))
            break;
    // Empty when the loop reached the end. Otherwise Nodes may end with an incomplete node, so
    // check Ok() before writing the list back.
    read.Error = reader.Error;
    return read;
}

Outcome Write_MBus_Network(std::unique_ptr<QSaveFile> file, int product_type, const MBus_Nodes& nodes)
{
    // One decision picks both the version of the file and the set of attributes, which keeps the
    // two in step.
    const bool wireless = Has_Wireless_MBus(product_type);
    Xml_Writer w(std::move(file), Str(M::Root), Str(wireless ? M::Version_Wireless : M::Version_Wired));
    // QString::number promotes a uint8_t to int, so a field of 65 is written as "65" and not as a
    // character.
    const auto num = [](auto v) { return QString::number(v); };
    bool holds_key = false;
    for (const TNodo& n : nodes) {
        w.Start(Str(M::Node));
        w.Attribute(Str(M::Enable_Node), Flag(n.Enable));
        w.Attribute(Str(M::ID_Primary), num(n.Node_ID_Primary));
        w.Attribute(Str(M::ID_Secondary), num(n.Node_ID_Secondary));
        w.Attribute(Str(M::Descrizione), n.Description);
        w.Attribute(Str(M::Send_SND_NKE), num(n.Send_SNK));
        w.Attribute(Str(M::Reset_App), num(n.Reset_App));
        w.Attribute(Str(M::Node_State), num(n.Node_State));
        w.Attribute(Str(M::Ident_Num), num(n.Ident_Num));
        w.Attribute(Str(M::BCDtoINT_IN), num(n.BCDtoINT_IN));
        w.Attribute(Str(M::Swap_IN), num(n.Swap_Ident));
        w.Attribute(Str(M::Node_ID_Type), num(n.Node_ID_Type));
        w.Attribute(Str(M::Var_List_Type), num(n.Var_List_Type));
        w.Attribute(Str(M::Cut_After), num(n.Cut_After));
        w.Attribute(Str(M::NS_VarType), num(n.NS_VarType));
        // Written as a constant whatever the node's own field holds; Read_Node does not read it
        // back.
        w.Attribute(Str(M::IN_VarType), QStringLiteral("0"));
        if (wireless) {
            w.Attribute(Str(M::MBus_Type), num(n.MBus_Type));
            w.Attribute(Str(M::wMBus_ManID), n.wMBus_ManID);
            w.Attribute(Str(M::wMBus_Add), n.wMBus_Add);
            w.Attribute(Str(M::wMBus_Ver), n.wMBus_Ver);
            w.Attribute(Str(M::wMBus_DevType), n.wMBus_DevType);
            w.Attribute(Str(M::wMBus_En_Key), num(n.wMBus_En_Key));
            for (int k = 0; k < M::Key_Bytes; ++k) {
                w.Attribute(Str(M::wMBus_Key[k]), n.wMBus_Key[k]);
                // One non-empty key byte in one node is enough, even when wMBus_En_Key is 0,
                // because the key's text is in the file either way.
                holds_key = holds_key || !n.wMBus_Key[k].isEmpty();
            }
        }
        // The node's element is still open here, so the variables become its children. The inner
        // End closes a variable, the one after the loop the node.
        for (const TVariabile& v : n.Var_List) {
            w.Start(Str(M::Variable));
            w.Attribute(Str(M::Enable), Flag(v.Enable));
            w.Attribute(Str(M::Desc), v.Description);
            w.Attribute(Str(M::Type), num(v.Type_Of_Data));
            w.Attribute(Str(M::Fun_Field), num(v.Function_Field));
            w.Attribute(Str(M::Dim), num(v.Dimension));
            w.Attribute(Str(M::Unit), num(v.Unita));
            w.Attribute(Str(M::StoNumber), num(v.Storage_Number));
            w.Attribute(Str(M::Tariff), num(v.Tariff));
            w.Attribute(Str(M::VIFE), num(v.VIFE));
            w.Attribute(Str(M::BCDtoINT), Flag(v.BCDtoINT));
            w.Attribute(Str(M::VIF_ASCII), v.VIF_ASCII);
            w.Attribute(Str(M::Length), num(v.Length));
            w.Attribute(Str(M::Position), num(v.Position));
            w.Attribute(Str(M::BACnet_EngUnits), num(v.BACnet_EngUnit));
            w.Attribute(Str(M::BACnet_DataType), num(v.BACnet_DataType));
            w.Attribute(Str(M::Post_Operation), num(v.Post_Operation));
            w.End();
        }
        w.End();
    }
    // Decided only after the loop, since the sole key may sit in the last node.
    if (holds_key)
        w.Owner_Only();
    return w.Commit();
}

Outcome Write_MBus_Network(const QString& path, int product_type, const MBus_Nodes& nodes)
{
    return Write_MBus_Network(std::make_unique<QSaveFile>(path), product_type, nodes);
}

MBus_Import Import_MBus_Network(std::unique_ptr<QSaveFile> target, const QString& chosen, int product_type)
{
    MBus_Import import;
    // canonicalFilePath resolves links, so choosing the project's file through a link still counts
    // as choosing it. It is empty for a file that does not exist; without the isEmpty test, a new
    // project file and a missing choice would compare equal and be reported as Unchanged.
    const QString own = QFileInfo(target->fileName()).canonicalFilePath();
    if (!own.isEmpty() && own == QFileInfo(chosen).canonicalFilePath())
        return import;
    import.Result = MBus_Import::Failed;
    // Needed because Read_MBus_Network takes a missing file for an empty network and would report
    // no error.
    if (!QFileInfo::exists(chosen)) {
        import.Error = QStringLiteral("The file %1 does not exist.").arg(chosen);
        return import;
    }
    // Serves as the check, with the default values for absent attributes. Its nodes are used below
    // only to look for a key.
    const MBus_Read read = Read_MBus_Network(chosen, product_type);
    if (!read.Ok()) {
        import.Error = read.Error;
        return import;
    }
    // The file is read again as raw bytes, so attributes unknown to the reader survive the copy.
    const File_Bytes bytes = Read_File_In(chosen, Max_Xml_Bytes);
    if (bytes.Result != File_Bytes::Read) {
        import.Error =
            bytes.Error.isEmpty() ? QStringLiteral("The file %1 could not be read.").arg(chosen) : bytes.Error;
        return import;
    }
    // The bytes bypass the writer, so its test for key text is repeated here on the nodes that
    // were read.
    bool holds_key = false;
    for (const TNodo& n : read.Nodes)
        for (const QString& k : n.wMBus_Key)
            holds_key = holds_key || !k.isEmpty();
    // Result is still Failed at this point and turns to Replaced only after the save has
    // succeeded.
    if (Outcome saved = Save_File(*target, bytes.Bytes, holds_key); !saved.Ok()) {
        import.Error = std::move(saved.Text);
        return import;
    }
    import.Result = MBus_Import::Replaced;
    return import;
}

MBus_Import Import_MBus_Network(const QString& project_file, const QString& chosen, int product_type)
{
    return Import_MBus_Network(std::make_unique<QSaveFile>(project_file), chosen, product_type);
}
