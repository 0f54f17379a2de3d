/*
 * Edits, for each frame of the saved frame list, the BACnet byte position tied to each of its
 * bytes. Prepare must run before Load: it reads the frame list into Frame_List, and its size and
 * Dimensions decide which map cells Load accepts. Take then changes single cells, Budget_Rules
 * checks all maps together, and Save writes the grid followed by the rows in Kept. Frames count
 * from 0 in the interface and rows from 1 in the table, hence the frame + 1 throughout; bytes
 * count from 1 in both.
 */
#include "tables/CAN_Byte_Maps.h"

#include "formats/CAN_Frames.h"
#include "formats/Row_Reader.h"
#include "shell/Lang_Texts.h"
#include "shell/Parse_Int.h"
#include "shell/Text_Ids.h"

#include <QDir>
#include <vector>

namespace {

namespace I = Formats::CAN_Info;

// Cells are compared with this text as strings, so a none must be stored in exactly this form.
const QString None_Text = QString::number(I::None);

// One byte's texts per column of the map.
static_assert(std::size(I::Attributes) == std::tuple_size_v<decltype(CAN_Map_Texts::Byte_Error)>);

// One column per byte attribute, in file order, so that column b is frame byte b. The columns
// carry -1 in place of a header text; the byte texts come from CAN_Map_Texts.
QList<Column_Def> Map_Columns()
{
    QList<Column_Def> c;
    for (Formats::Name b : I::Attributes)
        c << Col(b, -1).Required();
    return c;
}

constexpr CAN_Map_Texts Rec_Texts{
    .Caption = Txt::CAN_Rec_Map_Caption,
    .Desc = Txt::CAN_Rec_Map_Desc,
    .OK = Txt::CAN_Rec_Map_OK,
    .Cancel = Txt::CAN_Rec_Map_Cancel,
    .Frames = Txt::CAN_Rec_Map_Frames,
    .Bytes = Txt::CAN_Rec_Map_Bytes,
    .Byte = {Txt::CAN_Rec_Map_Byte_1, Txt::CAN_Rec_Map_Byte_2, Txt::CAN_Rec_Map_Byte_3, Txt::CAN_Rec_Map_Byte_4,
             Txt::CAN_Rec_Map_Byte_5, Txt::CAN_Rec_Map_Byte_6, Txt::CAN_Rec_Map_Byte_7, Txt::CAN_Rec_Map_Byte_8},
    .Of_BACnet = Txt::CAN_Rec_Map_Of_BACnet,
    .Not_In_Use = Txt::CAN_Rec_Map_Not_In_Use,
    .Byte_Error = {Txt::CAN_Rec_Map_Byte_1_Error, Txt::CAN_Rec_Map_Byte_2_Error, Txt::CAN_Rec_Map_Byte_3_Error,
                   Txt::CAN_Rec_Map_Byte_4_Error, Txt::CAN_Rec_Map_Byte_5_Error, Txt::CAN_Rec_Map_Byte_6_Error,
                   Txt::CAN_Rec_Map_Byte_7_Error, Txt::CAN_Rec_Map_Byte_8_Error},
    .Or_None = Txt::CAN_Rec_Map_Or_None,
};
constexpr CAN_Map_Texts Send_Texts{
    .Caption = Txt::CAN_Send_Map_Caption,
    .Desc = Txt::CAN_Send_Map_Desc,
    .OK = Txt::CAN_Send_Map_OK,
    .Cancel = Txt::CAN_Send_Map_Cancel,
    .Frames = Txt::CAN_Send_Map_Frames,
    .Bytes = Txt::CAN_Send_Map_Bytes,
    .Byte = {Txt::CAN_Send_Map_Byte_1, Txt::CAN_Send_Map_Byte_2, Txt::CAN_Send_Map_Byte_3, Txt::CAN_Send_Map_Byte_4,
             Txt::CAN_Send_Map_Byte_5, Txt::CAN_Send_Map_Byte_6, Txt::CAN_Send_Map_Byte_7, Txt::CAN_Send_Map_Byte_8},
    .Of_BACnet = Txt::CAN_Send_Map_Of_BACnet,
    .Not_In_Use = Txt::CAN_Send_Map_Not_In_Use,
    .Byte_Error = {Txt::CAN_Send_Map_Byte_1_Error, Txt::CAN_Send_Map_Byte_2_Error, Txt::CAN_Send_Map_Byte_3_Error,
                   Txt::CAN_Send_Map_Byte_4_Error, Txt::CAN_Send_Map_Byte_5_Error, Txt::CAN_Send_Map_Byte_6_Error,
                   Txt::CAN_Send_Map_Byte_7_Error, Txt::CAN_Send_Map_Byte_8_Error},
    .Or_None = Txt::CAN_Send_Map_Or_None,
};

}  // namespace

const CAN_Map_Texts& CAN_Map_Texts_Of(CAN_Frames::Variant variant)
{
    return variant == CAN_Frames::Receive ? Rec_Texts : Send_Texts;
}

// Uses the parameter, not Kind: the base is built before the member Kind has its value.
CAN_Byte_Maps::CAN_Byte_Maps(CAN_Frames::Variant variant)
    : One_Table_Editor(QString::fromLatin1(variant == CAN_Frames::Receive ? I::Rec_Root : I::Send_Root),
                       Table_Model(I::Rows, Map_Columns(), 1)),
      Kind(variant)
{ }

QString CAN_Byte_Maps::Map_Root() const
{
    return QString::fromLatin1(Kind == CAN_Frames::Receive ? I::Rec_Root : I::Send_Root);
}

Table_Texts CAN_Byte_Maps::Texts() const
{
    const CAN_Map_Texts& t = CAN_Map_Texts_Of(Kind);
    return {.Caption = t.Caption,
            .Desc = t.Desc,
            .OK = t.OK,
            .Cancel = t.Cancel};
}

Table_Features CAN_Byte_Maps::Features() const
{
    Table_Features f;
    f.Client_Width = 654;
    return f;
}

void CAN_Byte_Maps::Prepare()
{
    Frame_List.clear();
    // A temporary editor of the same direction reads the list from the project's file, so changes
    // not yet saved in a frame dialog are not seen here.
    CAN_Frames frames(Kind);
    frames.Use_Project(Editor_Project());
    frames.Prepare();
    // A frame list read in part gives the frames it read; the list alone,
    // since this dialog tells itself what becomes of the maps.
    Frames_Read = frames.One_Table_Editor::Load();
    // The Dimension is clamped because it bounds the byte columns: 12 in the file counts as 8, and
    // a cell without a number as 0, which leaves the frame no byte in use.
    for (int r : frames.Rows.Table_Rows())
        Frame_List.append({frames.Rows.Cell(r, CAN_Frames::Cob_Id),
                           qBound(0, Cell_Int(frames.Rows, r, CAN_Frames::Dimension, 0), 8)});
    // Each frame gets a full row of none before Load, so a frame without a row in the map file
    // still has a map.
    Rows.Reset();
    for (int f = 0; f < Frame_List.size(); ++f)
        for (int b = 1; b <= Rows.Column_Count(); ++b)
            Rows.Set_Cell(f + 1, b, None_Text);
}

Table_Load CAN_Byte_Maps::Load()
{
    // Forgets the rows of an earlier reading, which Save would otherwise append again.
    Kept.clear();
    Kept_From = QDomDocument();
    const QString& path = File();
    Table_Load load;
    // One reading: the rows go to the grid and, after a frame list read in
    // part, the maps of the frames it did not give are kept from the same
    // document.
    if (const std::optional<Xml_Load> xml = Tables::Open_Table_File(path, Map_Root(), load)) {
        // Map rows go with frames by place. With 3 frames read and 5 map rows in the file, rows 4
        // and 5 are kept. Kept_From holds on to the document these elements belong to until Save
        // has used them.
        if (!Frames_Read.Complete) {
            Kept_From = xml->Document;
            Kept = Child_Elements(xml->Root).mid(Frame_List.size());
        }
        Tables::Read_Table_File(path, *xml, Tables(), Row_Conversion(), load);
    }
    if (Frames_Read.Complete)
        return load;
    // After a map reading that failed or stopped early nothing is kept, so Save adds no rows from
    // it.
    if (!load.Complete) {
        Kept.clear();
        Kept_From = QDomDocument();
    }
    Tell_Rows_Past_List_Kept(
        load, Frames_Read,
        Frame_List.isEmpty()
            ? QStringLiteral("No frame was read; the byte maps")
            : QStringLiteral("The frames after frame %1 were not read; their byte maps").arg(Frame_List.size()),
        path);
    return load;
}

Outcome CAN_Byte_Maps::Save() const { return Tables::Save_Table_File(File(), Map_Root(), Version(), Tables(), Kept); }

QString CAN_Byte_Maps::Version() const { return CAN_Version(Editor_Project().Product_Type); }

const QString& CAN_Byte_Maps::File() const
{
    return Editor_Project().File(Kind == CAN_Frames::Receive ? Project_File::CAN_Rec_Info
                                                             : Project_File::CAN_Send_Info);
}

// The hook captures this and reads Frame_List, so it must not outlive the editor, and Prepare must
// have filled the list first.
Tables::Row_Hook CAN_Byte_Maps::Row_Conversion() const
{
    return [this](Table_Model& t, Formats::Row_Reader& row) {
        const int r = row.Number();
        for (int b = 1; b <= t.Column_Count(); ++b) {
            if (r > Frame_List.size()) {
                t.Set_Cell(r, b, QString());  // a map without its frame is dropped
                continue;
            }
            const std::optional<int> v = row.Int(t.Column(b).Attribute);
            if (!v)
                return;  // no number: the reading stops here
            // Kept in 16 bits, as the device keeps it: -1 and 65535 are none.
            t.Set_Cell(r, b, In_Use(r - 1, b) ? QString::number(quint16(*v)) : None_Text);
        }
    };
}

// A frame outside the list has Dim 0 through In_Use, so it shows none as well.
QString CAN_Byte_Maps::Shown(int frame, int byte) const
{
    const QString cell = Rows.Cell(frame + 1, byte);
    return !In_Use(frame, byte) || cell == None_Text ? QStringLiteral("none") : cell;
}

// The byte must be 1 to 8; at() throws for anything else. The number put in is the highest valid
// position, one below I::Positions.
QString CAN_Byte_Maps::Byte_Message(int byte) const
{
    const CAN_Map_Texts& t = CAN_Map_Texts_Of(Kind);
    return Lang_Text(t.Byte_Error.at(std::size_t(byte - 1))) + QString::number(I::Positions - 1) + Lang_Text(t.Or_None);
}

std::optional<QString> CAN_Byte_Maps::Take(int frame, int byte, const QString& text)
{
    // A frame outside the list or a byte past the Dimension is ignored without a message, and no
    // cell changes.
    if (frame < 0 || frame >= Frame_List.size() || !In_Use(frame, byte))
        return std::nullopt;
    const QStringView t = Trim_Blanks(text);
    if (t.isEmpty() || t.compare(QLatin1String("NONE"), Qt::CaseInsensitive) == 0) {
        Rows.Set_Cell(frame + 1, byte, None_Text);
        return std::nullopt;
    }
    // Text that is no number becomes -1 and so is refused by the same test as a position out of
    // range.
    const int v = Parse_Int_Or(t, -1);
    if (v < 0 || v >= I::Positions)
        return Byte_Message(byte);
    Rows.Set_Cell(frame + 1, byte, QString::number(v));
    return std::nullopt;
}

std::optional<QString> CAN_Byte_Maps::Budget_Rules() const
{
    struct User {
        int Frame = -1;
        int Byte = 0;
    };
    // One slot per position remembers its first user, so one pass over the maps finds a position
    // used twice. Frame -1 marks a free slot.
    std::vector<User> used(I::Positions);
    for (int f = 0; f < Frame_List.size(); ++f)
        for (int b = 1; b <= Rows.Column_Count(); ++b) {
            // A cell without a number counts as none. None is tested before the range because it
            // lies outside the positions itself.
            const int pos = Cell_Int(Rows, f + 1, b, I::None);
            if (pos == I::None || !In_Use(f, b))
                continue;
            if (pos < 0 || pos >= I::Positions)  // a file's position past the area
                return Byte_Message(b) + QStringLiteral(" (COB ID %1)").arg(Frame_List[f].Cob_Id);
            if (Kind != CAN_Frames::Receive)
                continue;  // a BACnet byte may feed several sent bytes
            // If byte 2 of the first frame and byte 1 of the second both hold 10, the first fills
            // slot 10 and the second finds it taken. The message then names the later byte first
            // and the slot's byte after it.
            User& u = used[pos];
            if (u.Frame < 0) {
                u = {f, b};
                continue;
            }
            return Lang_Text(Txt::CAN_Rec_Map_Twice_Byte) + QString::number(pos) +
                   Lang_Text(Txt::CAN_Rec_Map_Twice_In_Cob_Id) + Frame_List[f].Cob_Id +
                   Lang_Text(Txt::CAN_Rec_Map_Twice_In_Byte) + QString::number(b) +
                   Lang_Text(Txt::CAN_Rec_Map_Twice_And_Cob_Id) + Frame_List[u.Frame].Cob_Id +
                   Lang_Text(Txt::CAN_Rec_Map_Twice_And_Byte) + QString::number(u.Byte);
        }
    return std::nullopt;
}
