#include "tables/CAN_Frames.h"

#include "formats/CAN_Frames.h"
#include "shell/Parse_Int.h"
#include "shell/Product_Types.h"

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

QList<Column_Def> Frame_Columns(CAN_Frames::Variant kind)
{
    static const Shared_List types =
        Text_List({QString::fromLatin1(F::Type_11_Bits), QString::fromLatin1(F::Type_29_Bits)});
    static const Shared_List send_types =
        Text_List({QString::fromLatin1(F::Send_On_Data_Change), QString::fromLatin1(F::Send_On_Timer)});
    const bool rec = kind == CAN_Frames::Receive;
    const int h = rec ? 543 : 562;  // header of Cob-ID
    const int m = rec ? 548 : 568;  // the row prefix; the rule texts follow it
    QList<Column_Def> c = {
        Col(F::Cob_Id, h).Required(),
        Col(F::Type, h + 1).As(Column_Kind::Fixed_List).Items(types).Required(),
        Col(F::Dimension, h + 2).Required().In_Range(1, F::Max_Dimension, m + 4),
    };
    if (rec) {
        c << Col(F::TimeOut, h + 3).Required().In_Range(0, 10000000, m + 5);
    } else {
        c << Col(F::Send_Type, h + 3).As(Column_Kind::Fixed_List).Items(send_types).Required();
        c << Col(F::Timer_Send, h + 4).Required().In_Range(0, 10000000, m + 5);
    }
    c << Col(F::Mnemonic, rec ? h + 4 : h + 5).Required();
    return c;
}

// The byte maps as the map file holds them, one row per frame.
Table_Model Map_Table()
{
    QList<Column_Def> c;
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
    Rows.Rules().Row_Prefix = Message_Text();
    Rows.Set_Blank_Key_In_Use();
}

Table_Texts CAN_Frames::Texts() const
{
    Table_Texts t = Texts_In_A_Row(First_Text());
    t.Header_N = {First_Text() + 6};
    t.Delete_Question = Kind == Receive ? 554 : 574;
    return t;
}

Table_Features CAN_Frames::Features() const
{
    Table_Features f;
    f.Client_Width = 759;
    return f;
}

void CAN_Frames::Prepare() { Rows.Reset(); }

QString CAN_Frames::Version() const { return CAN_Version(Editor_Project().Product_Type); }

const QString& CAN_Frames::File() const
{
    return Editor_Project().File(Kind == Receive ? Project_File::CAN_Rec_Frames : Project_File::CAN_Send_Frames);
}

std::optional<QString> CAN_Frames::Cross_Column_Rules(int, int row, int col) const
{
    if (col != Cob_Id)
        return std::nullopt;
    // The format first: it decides the identifier's range.
    const QString type = Rows.Cell(row, Type);
    if (!F::Is_Frame_Type(type))
        return Row_Message(Message_Text(), row, Message_Text() + 1);
    const bool long_id = F::Is_29_Bits(type);
    const std::optional<int> id = Parse_Int(Rows.Cell(row, Cob_Id));
    const int max = long_id ? 0x1FFFFFFF : 0x7FF;
    if (!id || *id < 0 || *id > max)
        return Row_Message(Message_Text(), row, Message_Text() + (long_id ? 3 : 2));
    return std::nullopt;
}

Outcome CAN_Frames::Save() const
{
    const QString& map_path =
        Editor_Project().File(Kind == Receive ? Project_File::CAN_Rec_Info : Project_File::CAN_Send_Info);
    const QString map_root = QString::fromLatin1(Kind == Receive ? I::Rec_Root : I::Send_Root);
    Table_Model old_maps = Map_Table();
    const bool move_maps = !map_path.isEmpty() && QFileInfo::exists(map_path);
    if (move_maps) {
        const Table_Load load = Tables::Load_Table_File(map_path, map_root, {&old_maps});
        if (!load.Complete) {
            // A map file that cannot be read whole is left for its own dialog,
            // which asks before replacing it.
            return Outcome::Error(load.Error);
        }
    }
    if (Outcome saved = Table_Editor::Save(); !saved.Ok() || !move_maps)
        return saved;
    Table_Model maps = Map_Table();
    const int stored = old_maps.Rows_In_Use();
    const QList<int> frames = Rows.Table_Rows();
    for (int i = 0; i < frames.size(); ++i) {
        const int from = Rows.Origin(frames[i]);
        for (int b = 1; b <= maps.Column_Count(); ++b)
            maps.Set_Cell(i + 1, b, from >= 1 && from <= stored ? old_maps.Cell(from, b) : QString::number(I::None));
    }
    return Tables::Save_Table_File(map_path, map_root, CAN_Version(Editor_Project().Product_Type), {&maps});
}
