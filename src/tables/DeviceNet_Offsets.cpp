/*
 * Pairs the bytes of the DeviceNet slaves with bytes of a BACnet area. Prepare reads the network
 * and builds a slave, with an input and an output table, for the network rows it accepts. Loading
 * fills those tables from the offsets file, matching nodes to slaves by position and not by ID.
 * Tables hands out the tables of the slave that Select chose, while Budget_Rules and Save go
 * through the whole list. When the network was not read whole, the nodes of the slaves it did not
 * give are held in Kept and written after the others, so that they keep their positions.
 */
#include "tables/DeviceNet_Offsets.h"

#include "formats/DeviceNet.h"
#include "formats/Row_Reader.h"
#include "shell/Lang_Texts.h"
#include "shell/Parse_Int.h"
#include "shell/Program_State.h"
#include "shell/Text_Ids.h"
#include "shell/Xml_Read.h"
#include "shell/Xml_Write.h"
#include "tables/DeviceNet_Net.h"

#include <QDir>
#include <vector>

namespace {

namespace N = Formats::DNETM_Net;
namespace O = Formats::DNETM_DefOff;

// The column numbers of DeviceNet_Offsets are the places of their attributes in the file.
static_assert(Formats::Column_Of(O::In_Rows, O::Offset) == DeviceNet_Offsets::Offset);
static_assert(Formats::Column_Of(O::In_Rows, O::Mnemonic) == DeviceNet_Offsets::Mnemonic);
// One Byte_Column enum serves both directions, so the output section must have the same places as
// the input section.
static_assert(Formats::Column_Of(O::Out_Rows, O::Offset) == DeviceNet_Offsets::Offset);
static_assert(Formats::Column_Of(O::Out_Rows, O::Mnemonic) == DeviceNet_Offsets::Mnemonic);

// The text for a byte without an offset. Reading accepts it in any case and puts this spelling
// into the table.
const QString None_Text = QString::fromLatin1(O::None);

// The headers of a byte grid's columns.
struct Byte_Headers {
    // Both fields hold text ids, not column numbers, although they share their names with the
    // values of Byte_Column.
    int Offset;
    int Mnemonic;
};
constexpr Byte_Headers In_Headers{Txt::DeviceNet_Offsets_In_Offset, Txt::DeviceNet_Offsets_In_Mnemonic};
constexpr Byte_Headers Out_Headers{Txt::DeviceNet_Offsets_Out_Offset, Txt::DeviceNet_Offsets_Out_Mnemonic};

// The headers of the slave grid, one per attribute of the network's rows.
constexpr int Slave_Headers[] = {Txt::DeviceNet_Offsets_Slave_ID, Txt::DeviceNet_Offsets_Slave_NB_IN,
                                 Txt::DeviceNet_Offsets_Slave_NB_OUT, Txt::DeviceNet_Offsets_Slave_Mnemonic};
// The two arrays are matched by index in Slave_Columns, so an attribute added without a header
// stops the build here instead of reading past the end.
static_assert(std::size(Slave_Headers) == std::size(N::Attributes));

// Input and output tables have the same columns; the headers argument changes the captions alone.
QList<Column_Def> Byte_Columns(const Byte_Headers& headers)
{
    // Built at the first call and then shared, because two byte tables are made for a slave and
    // the list has O::Offsets + 1 entries: None, then 0 to O::Offsets - 1.
    static const Shared_List offsets = [] {
        QStringList l{None_Text};
        for (int i = 0; i < O::Offsets; ++i)
            l << QString::number(i);
        return Text_List(l);
    }();
    return {
        Col(O::Offset, headers.Offset).As(Column_Kind::Fixed_List).Items(offsets).Reset_To(None_Text).Required(),
        Col(O::Mnemonic, headers.Mnemonic).Required(),
    };
}

// The columns are read-only because the slaves belong to the network file, which this class reads
// but does not write.
QList<Column_Def> Slave_Columns()
{
    QList<Column_Def> c;
    for (std::size_t i = 0; i < std::size(N::Attributes); ++i) {
        Column_Def d = Col(N::Attributes[i], Slave_Headers[i]);
        d.Read_Only = true;
        c << d;
    }
    return c;
}

// The capacity is the slave's byte count in one direction. Read_Bytes, Budget_Rules and Save take
// their row limit from the table's Row_Count.
Table_Model Byte_Table(const Formats::Section& s, const Byte_Headers& headers, int bytes)
{
    Table_Model t(s, Byte_Columns(headers), DeviceNet_Offsets::Offset);
    t.Set_First_Number(0);  // the DeviceNet byte numbers count from 0
    t.Set_Capacity(bytes);
    return t;
}

// Reads one direction of a slave's bytes from its element; false when the
// reading stopped, with the reason in error.
bool Read_Bytes(const QString& path, const QDomElement& element, Table_Model& t, const QString& slave, QString& error)
{
    // A slave without this element keeps the values its new table started with; that is no error.
    if (element.isNull())
        return true;
    Formats::Row_Reader rows(path, t.Description(), element);
    // Rows beyond the slave's byte count are ignored, so a file written for a larger count still
    // loads.
    while (rows.Next() && rows.Number() <= t.Row_Count()) {
        const std::optional<QString> offset = rows.Text(QString::fromLatin1(O::Offset));
        const std::optional<QString> mnemonic = rows.Text(QString::fromLatin1(O::Mnemonic));
        if (!offset || !mnemonic)
            break;
        const std::optional<int> v = Parse_Int(*offset);
        // None in any case passes; other text must be a number from 0 to O::Offsets - 1, so
        // O::Offsets itself is refused.
        if (offset->compare(None_Text, Qt::CaseInsensitive) != 0 && (!v || *v < 0 || *v >= O::Offsets)) {
            error = QStringLiteral("%1: %2, section %3, row %4: offset \"%5\" is neither None nor 0 to %6")
                        .arg(path, slave, t.Description().Label())
                        .arg(rows.Number())
                        .arg(*offset)
                        .arg(O::Offsets - 1);
            return false;
        }
        // None does not parse as a number, so v is empty and the standard spelling is stored.
        t.Set_Cell(rows.Number(), DeviceNet_Offsets::Offset, v ? QString::number(*v) : None_Text);
        t.Set_Cell(rows.Number(), DeviceNet_Offsets::Mnemonic, *mnemonic);
    }
    // The loop ends in the same way after the last row, on a missing text and on a reader error,
    // so the error has to be asked for afterwards.
    if (const std::optional<Formats::Cell_Error>& e = rows.Error()) {
        error = e->Message();
        return false;
    }
    return true;
}

}  // namespace

// No_Bytes is a byte table of capacity 0, there to give the byte grids a model while no slave is
// selected.
DeviceNet_Offsets::DeviceNet_Offsets()
    : Table_Editor(QString::fromLatin1(O::Root)), Slave_Rows(N::Rows, Slave_Columns(), 1),
      No_Bytes(Byte_Table(O::In_Rows, In_Headers, 0))
{ }

// The order is that of the Table enum. Without a selection the same empty table stands in both
// byte places, so the pointers are not always distinct. Pointers to a slave's tables end with the
// next Prepare, which clears the list.
QList<Table_Model*> DeviceNet_Offsets::Tables()
{
    if (Current < 0)
        return {&Slave_Rows, &No_Bytes, &No_Bytes};
    Slave& s = Slave_At(Current);
    return {&Slave_Rows, &s.In, &s.Out};
}

Table_Texts DeviceNet_Offsets::Texts() const
{
    // Header_N has one entry per table, with -1 in the place of the slave list, while Tab_Captions
    // names just the two byte sheets.
    return {.Caption = Txt::DeviceNet_Offsets_Caption,
            .Desc = Txt::DeviceNet_Offsets_Desc,
            .OK = Txt::DeviceNet_Offsets_OK,
            .Cancel = Txt::DeviceNet_Offsets_Cancel,
            .Tab_Captions = {Txt::DeviceNet_Offsets_In_Sheet, Txt::DeviceNet_Offsets_Out_Sheet},
            .Header_N = {-1, Txt::DeviceNet_Offsets_In_Header_N, Txt::DeviceNet_Offsets_Out_Header_N}};
}

Table_Features DeviceNet_Offsets::Features() const
{
    Table_Features f;
    f.Client_Width = 482;
    f.Keep_Sheet = true;
    return f;
}

const QString& DeviceNet_Offsets::File() const { return Editor_Project().File(Project_File::DNETM_DefOff); }

QString DeviceNet_Offsets::Version() const { return QStringLiteral("1.000"); }

// Drops the old slaves and the selection first, since Current is an index into the list being
// rebuilt. The byte tables are made here because their sizes come from the network's counts.
void DeviceNet_Offsets::Prepare()
{
    Slaves.clear();
    Current = -1;
    Slave_Rows.Reset();
    DeviceNet_Net net;
    net.Use_Project(Editor_Project());
    net.Prepare();
    // A network read in part gives the slaves it read; the network alone,
    // since this dialog tells itself what becomes of the offsets.
    Net_Read = net.One_Table_Editor::Load();
    for (int r : net.Rows.Table_Rows()) {
        // A count that is no number gives the slave no bytes: it and the
        // slaves after it are not read, so that their offsets are not lost.
        const auto no_number = [&](int col) { return !Parse_Int(net.Rows.Cell(r, col)); };
        // Columns count from 1, so 0 can mean that both counts are numbers. If both are bad, the
        // input count is the one reported.
        if (const int col = no_number(DeviceNet_Net::NB_IN)    ? int(DeviceNet_Net::NB_IN)
                            : no_number(DeviceNet_Net::NB_OUT) ? int(DeviceNet_Net::NB_OUT)
                                                               : 0) {
            // This replaces whatever result the network's own reading had left in Net_Read.
            Net_Read.Complete = false;
            Net_Read.Error =
                QStringLiteral("%1: section %2, row %3: the attribute %4 \"%5\" is no number; the "
                               "slaves from this row on were not read")
                    .arg(QDir::toNativeSeparators(Editor_Project().File(Project_File::DNETM_Net)), N::Rows.Label())
                    .arg(r)
                    .arg(net.Rows.Column(col).Attribute, net.Rows.Cell(r, col));
            // Skipping just this slave would shift the ones after it onto the wrong nodes of the
            // offsets file, because the two are matched by position.
            break;
        }
        for (int c = 1; c <= Slave_Rows.Column_Count(); ++c)
            Slave_Rows.Set_Cell(r, c, net.Rows.Cell(r, c));
        // A count the network's rules refuse (by hand in the file) gives no
        // more bytes than a slave may have.
        const auto bytes = [&](int col) { return qBound(0, Cell_Int(net.Rows, r, col, 0), N::Max_Bytes); };
        // An unreadable ID becomes -1 and does not stop the reading, as the ID serves in messages
        // and not for matching.
        Slaves.push_back({Cell_Int(net.Rows, r, DeviceNet_Net::ID, -1),
                          Byte_Table(O::In_Rows, In_Headers, bytes(DeviceNet_Net::NB_IN)),
                          Byte_Table(O::Out_Rows, Out_Headers, bytes(DeviceNet_Net::NB_OUT))});
    }
    Select(Slaves.empty() ? -1 : 0);
}

// An index outside the list becomes -1, so Tables can use Current without a further range check.
void DeviceNet_Offsets::Select(int slave) { Current = slave >= 0 && slave < Slave_Count() ? slave : -1; }

// Relies on the slaves and on Net_Read, both of which Prepare fills.
Table_Load DeviceNet_Offsets::Load()
{
    Kept.clear();
    Kept_From = QDomDocument();
    Table_Load load = Load_Offsets();
    if (Net_Read.Complete)
        return load;
    if (!load.Complete)
        Kept.clear();
    // Without a slave there is no last number to name, hence the separate wording.
    Tell_Rows_Past_List_Kept(load, Net_Read,
                             Slave_Count() == 0 ? QStringLiteral("No slave was read; the offsets")
                                                : QStringLiteral("The slaves after slave %1 were not read; their offsets")
                                                      .arg(Slave_Count()),
                             File());
    return load;
}

// Fills the tables of the slaves in order. Slaves without a node keep their starting values, and
// the first bad row ends the reading with its message in load.
Table_Load DeviceNet_Offsets::Load_Offsets()
{
    Table_Load load;
    const QString& path = File();
    const std::optional<Xml_Load> xml = Tables::Open_Table_File(path, QString::fromLatin1(O::Root), load);
    if (!xml)
        return load;
    const QList<QDomElement> nodes = Child_Elements(xml->Root);
    // With 2 slaves read and 5 nodes in the file, nodes 3 to 5 are kept. Their document is held
    // with them because QDom elements are handles to shared data, not copies. After a whole
    // reading, surplus nodes belong to no slave and are not kept.
    if (!Net_Read.Complete) {
        Kept_From = xml->Document;
        Kept = nodes.mid(Slave_Count());
    }
    for (int k = 0; k < nodes.size() && k < Slave_Count(); ++k) {
        Slave& s = Slave_At(k);
        const QString name = QStringLiteral("slave %1 (ID %2)").arg(k + 1).arg(s.ID);
        // The output bytes are not read once the input bytes have failed, so the first error
        // message stays.
        if (!Read_Bytes(path, Child(nodes[k], QString::fromLatin1(O::Byte_In)), s.In, name, load.Error) ||
            !Read_Bytes(path, Child(nodes[k], QString::fromLatin1(O::Byte_Out)), s.Out, name, load.Error)) {
            load.Complete = false;
            return load;
        }
    }
    return load;
}

// Works in two passes and returns the first problem found: first the range of the offsets in both
// directions, then output bytes that share a BACnet byte.
std::optional<QString> DeviceNet_Offsets::Budget_Rules() const
{
    // The first output byte found at a BACnet byte. Byte -1 marks a free place; ID cannot do that,
    // since an unreadable ID is -1 too.
    struct User {
        int ID = -1;
        int Byte = -1;
    };
    // An offset typed past the area: the file would not read back.
    for (std::size_t k = 0; k < Slaves.size(); ++k)
        for (const Table_Model* t : {&Slaves[k].In, &Slaves[k].Out})
            for (int r = 1; r <= t->Row_Count(); ++r) {
                const QString offset = t->Cell(r, Offset);
                const int pos = Cell_Int(*t, r, Offset, -1);
                if (offset.compare(None_Text, Qt::CaseInsensitive) != 0 && (pos < 0 || pos >= O::Offsets))
                    return QStringLiteral("Slave %1 (ID %2), %3, row %4: offset \"%5\" is neither None nor 0 to %6")
                        .arg(k + 1)
                        .arg(Slaves[k].ID)
                        .arg(t->Description().Label())
                        .arg(r)
                        .arg(offset)
                        .arg(O::Offsets - 1);
            }
    // Indexed by BACnet byte, so one pass over the outputs finds a clash. Inputs are not entered,
    // so several of them may use the same byte.
    std::vector<User> used(O::Offsets);
    for (const Slave& s : Slaves)
        for (int j = 0; j < s.Out.Row_Count(); ++j) {
            const int pos = Cell_Int(s.Out, j + 1, Offset, -1);
            if (pos < 0 || pos >= O::Offsets)
                continue;  // None
            User& u = used[std::size_t(pos)];
            // If slave ID 3 has offset 10 in its second output row, used[10] becomes {3, 1}; a
            // later output row with offset 10 finds the place taken.
            if (u.Byte < 0) {
                u = {s.ID, j};
                continue;
            }
            // The bytes as the grid numbers them, from 1, and the BACnet byte they share.
            return Lang_Text(Txt::DeviceNet_Offsets_Twice_Error) + "\n\r( " +
                   Lang_Text(Txt::DeviceNet_Offsets_Twice_First_ID) + QString::number(u.ID) +
                   Lang_Text(Txt::DeviceNet_Offsets_Twice_First_Byte) + QString::number(u.Byte + 1) +
                   Lang_Text(Txt::DeviceNet_Offsets_Twice_Second_ID) + QString::number(s.ID) +
                   Lang_Text(Txt::DeviceNet_Offsets_Twice_Second_Byte) + QString::number(j + 1) +
                   ", BACnet Byte = " + QString::number(pos) + ")";
        }
    return std::nullopt;
}

// The order of the nodes is the only link to the slaves, so it must stay that of the network.
Outcome DeviceNet_Offsets::Save() const
{
    Xml_Writer w(File(), QString::fromLatin1(O::Root), Version());
    for (const Slave& s : Slaves) {
        w.Start(QString::fromLatin1(O::Node));
        for (const Table_Model* t : {&s.In, &s.Out}) {
            w.Start(t->Section());
            for (int r = 1; r <= t->Row_Count(); ++r) {
                w.Start(QString::fromLatin1(Formats::Row));
                w.Attribute(QString::fromLatin1(O::Offset), t->Cell(r, Offset));
                w.Attribute(QString::fromLatin1(O::Mnemonic), t->Cell(r, Mnemonic));
                w.End();
            }
            w.End();
        }
        w.End();
    }
    // QDom keeps attributes in no fixed order, so copied rows are given the order of the rows
    // written above.
    const QStringList order = {QString::fromLatin1(O::Offset), QString::fromLatin1(O::Mnemonic)};
    for (const QDomElement& node : Kept)
        w.Copy_Element(node, order);
    return w.Commit();
}
