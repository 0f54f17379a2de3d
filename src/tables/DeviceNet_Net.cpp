/*
 * Edits the list of polled slaves and keeps a second file, the offsets of their bytes, in step
 * with it. The nodes written there carry no slave ID and pair with the slaves by position alone,
 * so Save asks each row where it was read from and carries the stored node to the slave's new
 * place. Load records in Last_Slave_Read how far a partly read network got, and Save uses it to
 * keep the nodes beyond. Cell ranges stand in the column definitions, while unique IDs and the
 * byte total of the network have rules of their own.
 */
#include "tables/DeviceNet_Net.h"

#include "formats/DeviceNet.h"
#include "shell/Lang_Texts.h"
#include "shell/Text_Ids.h"
#include "shell/Xml_Read.h"
#include "shell/Xml_Write.h"

#include <QFileInfo>

namespace {

namespace N = Formats::DNETM_Net;
namespace O = Formats::DNETM_DefOff;

// The column numbers of DeviceNet_Net are the places of their attributes in the file.
static_assert(Formats::Column_Of(N::Rows, N::ID) == DeviceNet_Net::ID);
// If the enum and the attribute order part, the build stops here; otherwise Save would take its
// byte counts from the wrong column.
static_assert(Formats::Column_Of(N::Rows, N::NB_IN) == DeviceNet_Net::NB_IN);
static_assert(Formats::Column_Of(N::Rows, N::NB_OUT) == DeviceNet_Net::NB_OUT);
static_assert(Formats::Column_Of(N::Rows, N::Mnemonic) == DeviceNet_Net::Mnemonic);

// The bytes of the whole network in each direction: each byte passed takes a
// byte of the BACnet area, which holds this many.
constexpr int Network_Bytes = O::Offsets;

// The definitions must stand in the order of the Column enum. Zero is a valid byte count, so a
// slave may have bytes in one direction only.
QList<Column_Def> Net_Columns()
{
    return {
        Col(N::ID, Txt::DeviceNet_Net_ID).Required().In_Range(0, N::Max_ID, Txt::DeviceNet_Net_ID_Error),
        Col(N::NB_IN, Txt::DeviceNet_Net_NB_IN).Required().In_Range(0, N::Max_Bytes, Txt::DeviceNet_Net_NB_IN_Error),
        Col(N::NB_OUT, Txt::DeviceNet_Net_NB_OUT).Required().In_Range(0, N::Max_Bytes, Txt::DeviceNet_Net_NB_OUT_Error),
        Col(N::Mnemonic, Txt::DeviceNet_Net_Mnemonic).Required(),
    };
}

// Writes one direction of a slave's bytes: the stored rows first, as many as
// the slave has bytes, then "None" for bytes the file did not hold.
void Write_Bytes(Xml_Writer& w, const QString& element, const QDomElement& stored, int bytes)
{
    // The element is written even for 0 bytes, so each node holds both directions.
    w.Start(element);
    // A null element, as for a newly inserted slave, gives an empty list, and each byte then gets
    // "None".
    const QList<QDomElement> rows = stored.isNull() ? QList<QDomElement>() : Child_Elements(stored);
    // The slave's present byte count decides: with 2 stored rows, 4 bytes give the 2 rows and 2 of
    // "None", while 1 byte keeps the first row and drops the second.
    for (int j = 0; j < bytes; ++j) {
        w.Start(QString::fromLatin1(Formats::Row));
        const bool have = j < rows.size();
        w.Attribute(QString::fromLatin1(O::Offset),
                    have ? rows[j].attribute(QString::fromLatin1(O::Offset)) : QString::fromLatin1(O::None));
        w.Attribute(QString::fromLatin1(O::Mnemonic), have ? rows[j].attribute(QString::fromLatin1(O::Mnemonic)) : "");
        w.End();
    }
    w.End();
}

}  // namespace

DeviceNet_Net::DeviceNet_Net() : One_Table_Editor(QString::fromLatin1(N::Root), Table_Model(N::Rows, Net_Columns(), ID))
{
    Rows.Rules().Row_Prefix = Txt::DeviceNet_Net_Error_Row;
    Rows.Set_Blank_Key_In_Use();
}

Table_Texts DeviceNet_Net::Texts() const
{
    return {.Caption = Txt::DeviceNet_Net_Caption,
            .Desc = Txt::DeviceNet_Net_Desc,
            .OK = Txt::DeviceNet_Net_OK,
            .Cancel = Txt::DeviceNet_Net_Cancel,
            .Delete_Row = Txt::DeviceNet_Net_Delete_Row,
            .Insert_Row = Txt::DeviceNet_Net_Insert_Row,
            .Header_N = {Txt::DeviceNet_Net_Header_N},
            .Delete_Question = Txt::DeviceNet_Net_Delete_Question};
}

Table_Features DeviceNet_Net::Features() const
{
    Table_Features f;
    f.Client_Width = 609;
    return f;
}

// Last_Slave_Read must go back to -1 with the rows, or a later Save would append nodes on the
// strength of an earlier partial load.
void DeviceNet_Net::Prepare()
{
    Rows.Reset();
    Last_Slave_Read = -1;
}

Table_Load DeviceNet_Net::Load()
{
    Table_Load load = One_Table_Editor::Load();
    Last_Slave_Read = Tell_Dependent_Rows_Kept(load, Rows, Offsets_File(), QStringLiteral("offsets"),
                                               QStringLiteral("slaves"), QStringLiteral("slave"));
    return load;
}

QString DeviceNet_Net::Version() const { return QStringLiteral("1.000"); }

const QString& DeviceNet_Net::File() const { return Editor_Project().File(Project_File::DNETM_Net); }

const QString& DeviceNet_Net::Offsets_File() const { return Editor_Project().File(Project_File::DNETM_DefOff); }

std::optional<QString> DeviceNet_Net::Cross_Column_Rules(int, int r, int col) const
{
    if (col != ID)
        return std::nullopt;
    // The two fallbacks differ, -1 here and -2 for the other row, so two IDs that give no number
    // do not count as equal.
    const int id = Cell_Int(Rows, r, ID, -1);
    // Only earlier rows are compared, so if rows 2 and 5 share an ID, row 5 is reported and names
    // row 2.
    for (int other : Rows.Table_Rows()) {
        if (other >= r)
            break;
        if (Cell_Int(Rows, other, ID, -2) == id)
            return Row_Message(Txt::DeviceNet_Net_Error_Row, r,
                               QStringLiteral("!! ID %1 is already used by row %2").arg(id).arg(other));
    }
    return std::nullopt;
}

std::optional<QString> DeviceNet_Net::Budget_Rules() const
{
    // Each direction has its own sum and limit: exactly Network_Bytes passes, one byte more in
    // either fails. A count that gives no number adds 0.
    qint64 in = 0, out = 0;
    for (int r : Rows.Table_Rows()) {
        in += Cell_Int(Rows, r, NB_IN, 0);
        out += Cell_Int(Rows, r, NB_OUT, 0);
    }
    // The message is the J1939 receive table's, which says the same.
    if (in > Network_Bytes || out > Network_Bytes)
        return Lang_Text(Txt::J1939_Rec_Too_Many_Bytes) + QString::number(Network_Bytes);
    return std::nullopt;
}

Outcome DeviceNet_Net::Save() const
{
    const QString& offsets = Offsets_File();
    Xml_Load old;
    if (!offsets.isEmpty() && QFileInfo::exists(offsets)) {
        // Read before anything is written, so an unreadable offsets file stops the save with the
        // network file still unchanged.
        old = Load_Xml_File(offsets);
        if (!old.Ok()) {
            // Left for the offsets dialog, which asks before replacing it.
            return Outcome::Error(old.Error.isEmpty() ? offsets : old.Error);
        }
    }
    // The network goes first; if that fails, the offsets are left alone. With no offsets file
    // loaded there is nothing to move, and the save ends here.
    if (Outcome saved = Table_Editor::Save(); !saved.Ok() || !old.Ok())
        return saved;
    const QList<QDomElement> nodes = Child_Elements(old.Root);
    Xml_Writer w(offsets, QString::fromLatin1(O::Root), Version());
    for (int r : Rows.Table_Rows()) {
        // Origins count from 1. With a slave inserted after the first, the old second slave is now
        // row 3 with origin 2 and takes nodes[1]. An origin outside the file gives a null node,
        // and a deleted slave's node is no row's origin, so it is not written.
        const int from = Rows.Origin(r);
        const QDomElement node = from >= 1 && from <= nodes.size() ? nodes[from - 1] : QDomElement();
        w.Start(QString::fromLatin1(O::Node));
        for (const auto& [element, col] : {std::pair{O::Byte_In, NB_IN}, {O::Byte_Out, NB_OUT}}) {
            const QString name = QString::fromLatin1(element);
            Write_Bytes(w, name, node.isNull() ? QDomElement() : Child(node, name), Cell_Int(Rows, r, col, 0));
        }
        w.End();
    }
    // The value is also the index of the first node not read: 3 copies from the fourth node on,
    // and 0 copies all of them.
    if (Last_Slave_Read >= 0) {
        // The slaves the network did not give keep their offsets, after those of the slaves here.
        const QStringList order = {QString::fromLatin1(O::Offset), QString::fromLatin1(O::Mnemonic)};
        for (const QDomElement& node : nodes.mid(Last_Slave_Read))
            w.Copy_Element(node, order);
    }
    // The network is already saved by now, so this outcome tells of the offsets file alone.
    return w.Commit();
}
