/*
 * Edits the list of received or sent CAN frames and keeps the byte-map file in step with it. Map
 * rows carry no frame identifier and belong to frames by row number alone, so Save must rewrite
 * the maps whenever it writes the list. Load records in Last_Frame_Read where a partly read list
 * ended, and Save uses it to carry over the maps of the frames behind that point. Prepare clears
 * that mark.
 */
#include "tables/CAN_Frames.h"

#include "formats/CAN_Frames.h"
#include "shell/Parse_Int.h"
#include "shell/Product_Types.h"
#include "shell/Text_Ids.h"
#include "shell/Xml_Read.h"

#include <QDir>
#include <QFileInfo>

namespace {

namespace F = Formats::CAN_Frames;
namespace I = Formats::CAN_Info;

// The column numbers of CAN_Frames are the places of their attributes in the file.
static_assert(Formats::Column_Of(Formats::CAN_Rec_Frames::Rows, F::Cob_Id) == CAN_Frames::Cob_Id);
static_assert(Formats::Column_Of(Formats::CAN_Rec_Frames::Rows, F::Type) == CAN_Frames::Type);
static_assert(Formats::Column_Of(Formats::CAN_Rec_Frames::Rows, F::Dimension) == CAN_Frames::Dimension);
static_assert(Formats::Column_Of(Formats::CAN_Send_Frames::Rows, F::Cob_Id) == CAN_Frames::Cob_Id);
static_assert(Formats::Column_Of(Formats::CAN_Send_Frames::Rows, F::Type) == CAN_Frames::Type);
static_assert(Formats::Column_Of(Formats::CAN_Send_Frames::Rows, F::Dimension) == CAN_Frames::Dimension);

// The texts of a frame list's columns and rules, one set per direction.
struct Frame_Texts {
    // A text left at -1 is one the direction does not have: Rec_Texts sets no Send_Type, and
    // Frame_Columns uses it for sent frames only.
    int Cob_Id = -1;
    int Type = -1;
    int Dimension = -1;
    int Send_Type = -1;  // sent frames only
    int Time = -1;  // TimeOut of a received frame, Timer Send of a sent one
    int Mnemonic = -1;
    int Error_Row = -1;
    int Type_Error = -1;
    int Cob_Id_11_Bits_Error = -1;
    int Cob_Id_29_Bits_Error = -1;
    int Dimension_Error = -1;
    int Time_Error = -1;
};

constexpr Frame_Texts Rec_Texts{.Cob_Id = Txt::CAN_Rec_Cob_Id,
                                .Type = Txt::CAN_Rec_Type,
                                .Dimension = Txt::CAN_Rec_Dimension,
                                .Time = Txt::CAN_Rec_TimeOut,
                                .Mnemonic = Txt::CAN_Rec_Mnemonic,
                                .Error_Row = Txt::CAN_Rec_Error_Row,
                                .Type_Error = Txt::CAN_Rec_Type_Error,
                                .Cob_Id_11_Bits_Error = Txt::CAN_Rec_Cob_Id_11_Bits_Error,
                                .Cob_Id_29_Bits_Error = Txt::CAN_Rec_Cob_Id_29_Bits_Error,
                                .Dimension_Error = Txt::CAN_Rec_Dimension_Error,
                                .Time_Error = Txt::CAN_Rec_TimeOut_Error};
constexpr Frame_Texts Send_Texts{.Cob_Id = Txt::CAN_Send_Cob_Id,
                                 .Type = Txt::CAN_Send_Type,
                                 .Dimension = Txt::CAN_Send_Dimension,
                                 .Send_Type = Txt::CAN_Send_Send_Type,
                                 .Time = Txt::CAN_Send_Timer_Send,
                                 .Mnemonic = Txt::CAN_Send_Mnemonic,
                                 .Error_Row = Txt::CAN_Send_Error_Row,
                                 .Type_Error = Txt::CAN_Send_Type_Error,
                                 .Cob_Id_11_Bits_Error = Txt::CAN_Send_Cob_Id_11_Bits_Error,
                                 .Cob_Id_29_Bits_Error = Txt::CAN_Send_Cob_Id_29_Bits_Error,
                                 .Dimension_Error = Txt::CAN_Send_Dimension_Error,
                                 .Time_Error = Txt::CAN_Send_Timer_Send_Error};

const Frame_Texts& Texts_Of(CAN_Frames::Variant kind) { return kind == CAN_Frames::Receive ? Rec_Texts : Send_Texts; }

// Both directions begin with Cob_Id, Type and Dimension, which is why the CAN_Frames enum and the
// asserts can serve both. From column 4 on they differ: Mnemonic is the fifth entry for received
// frames and the sixth for sent ones.
QList<Column_Def> Frame_Columns(CAN_Frames::Variant kind)
{
    // Built at the first call and then shared by the editors of both directions.
    static const Shared_List types =
        Text_List({QString::fromLatin1(F::Type_11_Bits), QString::fromLatin1(F::Type_29_Bits)});
    static const Shared_List send_types =
        Text_List({QString::fromLatin1(F::Send_On_Data_Change), QString::fromLatin1(F::Send_On_Timer)});
    const Frame_Texts& t = Texts_Of(kind);
    QList<Column_Def> c = {
        Col(F::Cob_Id, t.Cob_Id).Required(),
        Col(F::Type, t.Type).As(Column_Kind::Fixed_List).Items(types).Required(),
        Col(F::Dimension, t.Dimension).Required().In_Range(1, F::Max_Dimension, t.Dimension_Error),
    };
    if (kind == CAN_Frames::Receive) {
        c << Col(F::TimeOut, t.Time).Required().In_Range(0, 10000000, t.Time_Error);
    } else {
        c << Col(F::Send_Type, t.Send_Type).As(Column_Kind::Fixed_List).Items(send_types).Required();
        c << Col(F::Timer_Send, t.Time).Required().In_Range(0, 10000000, t.Time_Error);
    }
    c << Col(F::Mnemonic, t.Mnemonic).Required();
    return c;
}

// The byte maps as the map file holds them, one row per frame.
Table_Model Map_Table()
{
    QList<Column_Def> c;
    // The same attributes in the same order as the map dialog uses, so the cells can be copied
    // column by column in Save.
    for (Formats::Name b : I::Attributes)
        c << Col(b, -1).Required();
    return Table_Model(I::Rows, c, 1);
}

}  // namespace

QString CAN_Version(int product_type) { return product_type == PT_BACnet_CAN ? QStringLiteral("1.201") : QString(); }

CAN_Frames::CAN_Frames(Variant variant)
    : One_Table_Editor(
          QString::fromLatin1(variant == Receive ? Formats::CAN_Rec_Frames::Root : Formats::CAN_Send_Frames::Root),
          Table_Model(variant == Receive ? Formats::CAN_Rec_Frames::Rows : Formats::CAN_Send_Frames::Rows,
                      Frame_Columns(variant), Cob_Id)),
      Kind(variant)
{
    // Kind is set by now, but the parameter is the same value.
    Rows.Rules().Row_Prefix = Texts_Of(variant).Error_Row;
    Rows.Set_Blank_Key_In_Use();
}

Table_Texts CAN_Frames::Texts() const
{
    if (Kind == Receive)
        return {.Caption = Txt::CAN_Rec_Caption,
                .Desc = Txt::CAN_Rec_Desc,
                .OK = Txt::CAN_Rec_OK,
                .Cancel = Txt::CAN_Rec_Cancel,
                .Delete_Row = Txt::CAN_Rec_Delete_Row,
                .Insert_Row = Txt::CAN_Rec_Insert_Row,
                .Header_N = {Txt::CAN_Rec_Header_N},
                .Delete_Question = Txt::CAN_Rec_Delete_Question};
    return {.Caption = Txt::CAN_Send_Caption,
            .Desc = Txt::CAN_Send_Desc,
            .OK = Txt::CAN_Send_OK,
            .Cancel = Txt::CAN_Send_Cancel,
            .Delete_Row = Txt::CAN_Send_Delete_Row,
            .Insert_Row = Txt::CAN_Send_Insert_Row,
            .Header_N = {Txt::CAN_Send_Header_N},
            .Delete_Question = Txt::CAN_Send_Delete_Question};
}

Table_Features CAN_Frames::Features() const
{
    Table_Features f;
    f.Client_Width = 759;
    return f;
}

void CAN_Frames::Prepare()
{
    Rows.Reset();
    // Below 0 means no frames were left unread, so a Save after Prepare alone looks for no maps to
    // keep.
    Last_Frame_Read = -1;
}

Table_Load CAN_Frames::Load()
{
    // The list is read first, since the call after it needs both the result and the rows.
    // CAN_Byte_Maps goes round this override and calls the base Load, to leave out what is said
    // here about the maps.
    Table_Load load = One_Table_Editor::Load();
    Last_Frame_Read = Tell_Dependent_Rows_Kept(load, Rows, Map_File(), QStringLiteral("byte maps"),
                                               QStringLiteral("frames"), QStringLiteral("frame"));
    return load;
}

QString CAN_Frames::Version() const { return CAN_Version(Editor_Project().Product_Type); }

const QString& CAN_Frames::File() const
{
    return Editor_Project().File(Kind == Receive ? Project_File::CAN_Rec_Frames : Project_File::CAN_Send_Frames);
}

const QString& CAN_Frames::Map_File() const
{
    return Editor_Project().File(Kind == Receive ? Project_File::CAN_Rec_Info : Project_File::CAN_Send_Info);
}

// Checks Cob_Id against the range its Type allows; other columns pass at once. An identifier of
// 2048 is refused in an 11-bit frame, where the limit is 0x7FF or 2047, and accepted in a 29-bit
// one, where it is 0x1FFFFFFF or 536870911.
std::optional<QString> CAN_Frames::Cross_Column_Rules(int, int row, int col) const
{
    if (col != Cob_Id)
        return std::nullopt;
    // The format first: it decides the identifier's range.
    const Frame_Texts& t = Texts_Of(Kind);
    const QString type = Rows.Cell(row, Type);
    // An unknown type is reported before the identifier is looked at, because without a valid type
    // there is no range to test it against.
    if (!F::Is_Frame_Type(type))
        return Row_Message(t.Error_Row, row, t.Type_Error);
    const bool long_id = F::Is_29_Bits(type);
    // Text that is no number gives no value and gets the same message as an identifier out of
    // range.
    const std::optional<int> id = Parse_Int(Rows.Cell(row, Cob_Id));
    const int max = long_id ? 0x1FFFFFFF : 0x7FF;
    if (!id || *id < 0 || *id > max)
        return Row_Message(t.Error_Row, row, long_id ? t.Cob_Id_29_Bits_Error : t.Cob_Id_11_Bits_Error);
    return std::nullopt;
}

// Everything that can refuse the save on account of the maps comes first, while both files are
// untouched. Then the list is written, and last the maps in the list's new order. The old maps
// must be read beforehand, as the new table is built from them.
Outcome CAN_Frames::Save() const
{
    const QString& map_path = Map_File();
    const QString map_root = QString::fromLatin1(Kind == Receive ? I::Rec_Root : I::Send_Root);
    Table_Model old_maps = Map_Table();
    // Without a map file only the list is saved; none is created here.
    const bool move_maps = !map_path.isEmpty() && QFileInfo::exists(map_path);
    std::optional<Xml_Load> map_file;  // holds the kept rows' document
    QList<QDomElement> kept;  // the maps of the frames the list did not give
    if (move_maps) {
        const Table_Load load = Tables::Load_Table_File(map_path, map_root, {&old_maps});
        if (!load.Complete) {
            // A map file that cannot be read whole is left for its own dialog,
            // which asks before replacing it.
            return Outcome::Error(load.Error);
        }
        // Opened a second time to get the XML elements themselves, which are written back as they
        // stand, where old_maps has only cell texts. If Last_Frame_Read is 3 and the file has 5
        // map rows, rows 4 and 5 are kept.
        if (Last_Frame_Read >= 0) {
            Table_Load again;
            map_file = Tables::Open_Table_File(map_path, map_root, again);
            if (!again.Complete)
                return Outcome::Error(again.Error);
            if (map_file)
                kept = Child_Elements(map_file->Root).mid(Last_Frame_Read);
        }
        // The kept rows go behind those of the frames here, so both together must fit. Checked
        // before the list is written, or the list could be saved while its maps could not.
        const qsizetype rows = Rows.Table_Row_Count() + kept.size();
        if (rows > I::Rows.Capacity)
            return Outcome::Error(
                QStringLiteral("%1 keeps the byte maps of %2 frames that were not read; with the %3 frames "
                               "here it would hold %4 rows, more than the %5 it may hold. Nothing was saved.")
                    .arg(QDir::toNativeSeparators(map_path))
                    .arg(kept.size())
                    .arg(Rows.Table_Row_Count())
                    .arg(rows)
                    .arg(I::Rows.Capacity));
    }
    // A failed save of the list returns before the map file is touched, so the old maps still
    // match the old list.
    if (Outcome saved = Table_Editor::Save(); !saved.Ok() || !move_maps)
        return saved;
    Table_Model maps = Map_Table();
    const int stored = old_maps.Rows_In_Use();
    const QList<int> frames = Rows.Table_Rows();
    // Map rows are numbered by i, the frame's place among the rows now in the table, while the
    // cells come from the row it had when the list was read.
    for (int i = 0; i < frames.size(); ++i) {
        // With three frames read and the second deleted, the frame now second has origin 3, so new
        // map row 2 is copied from old row 3. A frame with no origin among the stored maps, such
        // as one just inserted, gets none for each byte.
        const int from = Rows.Origin(frames[i]);
        for (int b = 1; b <= maps.Column_Count(); ++b)
            maps.Set_Cell(i + 1, b, from >= 1 && from <= stored ? old_maps.Cell(from, b) : QString::number(I::None));
    }
    // The kept elements still belong to the document in map_file, which therefore has to live
    // until this call.
    return Tables::Save_Table_File(map_path, map_root, CAN_Version(Editor_Project().Product_Type), {&maps}, kept);
}
