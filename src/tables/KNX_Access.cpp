/*
 * Describes the columns of the KNX write table and checks its rows. The column definitions carry
 * the lists, defaults and simple ranges; Cross_Column_Rules adds the checks that need an address
 * parser or a second column. Image_Size_Of and Image_Bytes supply the figures for a row's place in
 * the byte image. A read table exists beside it as a placeholder, so table number 1 is the write
 * table throughout.
 */
#include "tables/KNX_Access.h"

#include "formats/KNX_Access.h"
#include "formats/Y_Flag.h"
#include "shell/Text_Ids.h"
#include "shell/Value_Parsers.h"

#include <algorithm>

namespace {

namespace K = Formats::KNX_Access;

// The column numbers of KNX_Access are the places of their attributes in the file.
static_assert(Formats::Column_Of(K::Write, K::Enable) == KNX_Access::Enable);
static_assert(Formats::Column_Of(K::Write, K::Source_Address) == KNX_Access::Source_Address);
static_assert(Formats::Column_Of(K::Write, K::Destination_Address) == KNX_Access::Destination_Address);
static_assert(Formats::Column_Of(K::Write, K::APCI) == KNX_Access::APCI);
static_assert(Formats::Column_Of(K::Write, K::Priority) == KNX_Access::Priority);
static_assert(Formats::Column_Of(K::Write, K::Format) == KNX_Access::Format);
static_assert(Formats::Column_Of(K::Write, K::MultiplicationFactor) == KNX_Access::MultiplicationFactor);
static_assert(Formats::Column_Of(K::Write, K::Extended) == KNX_Access::Extended);
static_assert(Formats::Column_Of(K::Write, K::ReTest) == KNX_Access::ReTest);
static_assert(Formats::Column_Of(K::Write, K::On_Command) == KNX_Access::On_Command);
static_assert(Formats::Column_Of(K::Write, K::On_Change) == KNX_Access::On_Change);
static_assert(Formats::Column_Of(K::Write, K::On_Timer) == KNX_Access::On_Timer);
static_assert(Formats::Column_Of(K::Write, K::Poll_Time) == KNX_Access::Poll_Time);
static_assert(Formats::Column_Of(K::Write, K::Position) == KNX_Access::Position);
static_assert(Formats::Column_Of(K::Write, K::Bit_Mode) == KNX_Access::Bit_Mode);
static_assert(Formats::Column_Of(K::Write, K::Length) == KNX_Access::Length);
static_assert(Formats::Column_Of(K::Write, K::TimeOut) == KNX_Access::TimeOut);
static_assert(Formats::Column_Of(K::Write, K::Mnemonic) == KNX_Access::Mnemonic);

// One list serves the drop-down, the conversion on reading and the rule, so the three cannot drift
// apart.
const QStringList Priorities = {"System", "Urgent", "Normal", "Low"};

// Positions are byte numbers from 0, so the last one is one below the image size.
Shared_List Positions() { return Number_List(0, K::Image_Size - 1); }

// The columns stand in the order of the Column enum. The assertions above compare that enum with
// the file's attributes, not with this list, so a new column has to be put in the same place in
// all three.
QList<Column_Def> Write_Columns()
{
    // Offered in an editable list: a number may be typed instead, and Cross_Column_Rules decides
    // whether it is acceptable.
    static const Shared_List apci = Text_List({"Read", "Write"});
    static const Shared_List priorities = Text_List(Priorities);
    static const Shared_List formats = Text_List({"None", "Swap16", "Swap32", "Swap All", "Int to Float",
                                                  "Float to Int", "Float16 to Float32", "Float16 to Int"});
    static const Shared_List bit_modes = Text_List({"No", "0", "1", "2", "3", "4", "5", "6", "7"});
    const auto check = Column_Kind::Check;
    return {
        Col(K::Enable, Txt::KNX_Write_Enable).As(check).Reset_To("Y").Default("Y").Rules_Only_When_Ticked(true),
        Col(K::Source_Address, Txt::KNX_Write_Source_Address),
        Col(K::Destination_Address, Txt::KNX_Write_Destination),
        Col(K::APCI, Txt::KNX_Write_APCI).As(Column_Kind::Edit_List).Items(apci),
        Col(K::Priority, Txt::KNX_Write_Priority).As(Column_Kind::Fixed_List).Items(priorities).Default("Normal"),
        Col(K::Format, Txt::KNX_Write_Format)
            .As(Column_Kind::Fixed_List)
            .Items(formats)
            .Default("None")
            .Not_Empty(Txt::KNX_Format_Error),
        Col(K::MultiplicationFactor, Txt::KNX_Write_Factor).Default(""),
        Col(K::Extended, Txt::KNX_Write_Extended).As(check),
        Col(K::ReTest, Txt::KNX_Write_ReTest).As(check),
        Col(K::On_Command, Txt::KNX_Write_On_Command).As(check).Default("N"),
        Col(K::On_Change, Txt::KNX_Write_On_Change).As(check),
        Col(K::On_Timer, Txt::KNX_Write_On_Timer).As(check).Default("N"),
        Col(K::Poll_Time, Txt::KNX_Write_Poll_Time),
        Col(K::Position, Txt::KNX_Write_Position).As(Column_Kind::Fixed_List).Items(Positions()),
        Col(K::Bit_Mode, Txt::KNX_Write_Bit_Mode).As(Column_Kind::Fixed_List).Items(bit_modes),
        Col(K::Length, Txt::KNX_Write_Length),
        Col(K::TimeOut, Txt::KNX_Write_TimeOut).Default("0").In_Range(0, 100000000, Txt::KNX_TimeOut_Range),
        Col(K::Mnemonic, Txt::KNX_Write_Mnemonic),
    };
}

// The columns of the read grid, which the dialog never shows.
QList<Column_Def> Read_Columns()
{
    // This order is not that of the Column enum, which fits the write table: Format is column 4
    // here and column 6 there. Do not use the enum beyond the first three columns of this table.
    return {Col(K::Enable, Txt::KNX_Read_Enable).As(Column_Kind::Check).Reset_To("Y"),
            Col(K::Source_Address, Txt::KNX_Read_Source_Address),
            Col(K::Destination_Address, Txt::KNX_Read_Destination),
            Col(K::Format, Txt::KNX_Read_Format),
            Col(K::TimeOut, Txt::KNX_Read_TimeOut),
            Col(K::Position, Txt::KNX_Read_Position).As(Column_Kind::Fixed_List).Items(Positions()),
            Col(K::Bit_Mode, Txt::KNX_Read_Bit_Mode),
            Col(K::Length, Txt::KNX_Read_Length),
            Col(K::Mnemonic, Txt::KNX_Read_Mnemonic)};
}

// Anything but No counts as bit mode, an empty cell included; the Bit_Mode rule then refuses what
// is not 0 to 7.
bool Byte_Mode(const QString& bit_mode) { return bit_mode.toUpper() == QLatin1String("NO"); }

// Both limits are allowed values. Callers pass -1 for text that is no number, which lies below the
// lower limits in use and so is refused too.
bool Out_Of(int v, int low, int high) { return v < low || v > high; }

}  // namespace

KNX_Access::KNX_Access()
    : Table_Editor(QString::fromLatin1(K::Root)), Read(K::Read, Read_Columns(), Source_Address),
      Write(K::Write, Write_Columns(), Source_Address)
{
    // Keeps the read section present although it has no rows to edit.
    Read.Set_Placeholder();
    Table_Rules& rules = Write.Rules();
    rules.Row_Prefix = Txt::KNX_Row_Error;
    // Names the columns and messages for checking a row's place in the image; the sizes come from
    // Image_Size_Of and Image_Bytes.
    rules.Image = {Position, Txt::KNX_Position_Range, Txt::KNX_Position_Plus_Length_Error, Length, true};
}

// Length counts bits in bit mode and bytes otherwise, so the bit limits are eight times the byte
// limits: 14 * 8 = 112 and 255 * 8 = 2040. The width of the device's field then caps the result;
// with a one-byte field, extended bit mode ends at 255 and not at 2040.
int KNX_Access::Max_Length(bool bit_mode, bool extended)
{
    const int longest = bit_mode ? (extended ? 2040 : 112) : (extended ? 255 : 14);
    return std::min(longest, K::Max_Length_Field);
}

Table_Texts KNX_Access::Texts() const
{
    return {.Caption = Txt::KNX_Caption,
            .Desc = Txt::KNX_Desc,
            .OK = Txt::KNX_OK,
            .Cancel = Txt::KNX_Cancel,
            .Delete_Row = Txt::KNX_Delete_Row,
            .Insert_Row = Txt::KNX_Insert_Row,
            .Header_N = {Txt::KNX_Read_N, Txt::KNX_Write_N},
            .Delete_Question = Txt::KNX_Delete_Question};
}

Table_Features KNX_Access::Features() const
{
    Table_Features f;
    f.Copy_Paste = true;
    f.Client_Width = 1250;
    return f;
}

void KNX_Access::Prepare()
{
    Read.Reset();
    Write.Reset();
}

QString KNX_Access::Version() const { return QStringLiteral("1.012"); }

const QString& KNX_Access::File() const { return Editor_Project().File(Project_File::KNX_SetAccess); }

Tables::Row_Hook KNX_Access::Row_Conversion() const
{
    // A priority the list does not hold, in any spelling, is read as Normal.
    return [](Table_Model& t, Formats::Row_Reader& row) {
        // Looks at the cell already in the table, so a row without a priority is covered as well:
        // its empty text is not in the list and becomes Normal.
        if (!Priorities.contains(t.Cell(row.Number(), Priority)))
            t.Set_Cell(row.Number(), Priority, QStringLiteral("Normal"));
    };
}

// Checks one cell and returns the message for the first fault, or nothing when the cell passes.
// Columns without a case here have just the rules of their definition.
std::optional<QString> KNX_Access::Cross_Column_Rules(int table, int r, int col) const
{
    if (table != 1)
        return std::nullopt;
    const Table_Model& t = Write;
    const QString cell = t.Cell(r, col);
    switch (col) {
    case Source_Address:
        if (Check_KNX_Address(cell.trimmed(), false, true) != 0)
            return Row_Message(Txt::KNX_Row_Error, r, Txt::KNX_Source_Address_Error);
        break;
    case Destination_Address: {
        const QString a = cell.trimmed();
        // The text itself tells whether the destination is a group or an individual address. That
        // choice steers both the check and the message.
        const bool group = Is_Group_Address(a);
        if (Check_KNX_Address(a, group, true) != 0)
            return Row_Message(Txt::KNX_Row_Error, r,
                               group ? Txt::KNX_Group_Destination_Error : Txt::KNX_Individual_Destination_Error);
        break;
    }
    case APCI: {
        const QString up = cell.toUpper();
        // Read and Write pass in any case, as do numbers from 0 to 1023; other text becomes -1 and
        // fails.
        if (up != QLatin1String("READ") && up != QLatin1String("WRITE") && Out_Of(Cell_Int(t, r, col, -1), 0, 1023))
            return Row_Message(Txt::KNX_Row_Error, r, Txt::KNX_APCI_Error);
        break;
    }
    case Priority:
        if (!Priorities.contains(cell))
            return Row_Message(Txt::KNX_Row_Error, r, Txt::KNX_Priority_Error);
        break;
    case MultiplicationFactor: {
        float factor = 1.0f;
        const QString f = cell.trimmed();
        // An empty factor is allowed. The parsed value is not used, only whether the parsing
        // succeeded.
        if (!f.isEmpty() && !Text_To_Float_Sep(f, Get_Decimal_Separator(), factor))
            return Row_Message(Txt::KNX_Row_Error, r, Txt::KNX_Factor_Error);
        break;
    }
    case Poll_Time:
        // The poll time counts only for a row sent on a timer; without that tick the cell may hold
        // anything.
        if (Formats::Is_Y(t.Cell(r, On_Timer), Formats::Y_Match::Any_Case) &&
            Out_Of(Cell_Int(t, r, col, -1), 1, 100000000))
            return Row_Message(Txt::KNX_Row_Error, r, Txt::KNX_Poll_Time_Range);
        break;
    case Bit_Mode:
        if (!Byte_Mode(cell) && Out_Of(Cell_Int(t, r, col, -1), 0, 7))
            return Row_Message(Txt::KNX_Row_Error, r, Txt::KNX_Bit_Mode_Error);
        break;
    case Length: {
        // The limit depends on two other cells of the row, so changing Bit_Mode or Extended can
        // make an unchanged Length wrong. With No and no Extended, 14 passes and 15 is refused.
        const int longest =
            Max_Length(!Byte_Mode(t.Cell(r, Bit_Mode)), Formats::Is_Y(t.Cell(r, Extended), Formats::Y_Match::Any_Case));
        if (Out_Of(Cell_Int(t, r, col, -1), 1, longest))
            return Row_Message(Txt::KNX_Row_Error, r, Txt::KNX_Length_Range, longest);
        break;
    }
    default:
        break;
    }
    return std::nullopt;
}

int KNX_Access::Image_Size_Of(int) const { return K::Image_Size; }

// Gives the number of image bytes the row touches, counted from its Position.
qint64 KNX_Access::Image_Bytes(int, int r) const
{
    const qint64 length = Cell_Int(Write, r, Length, -1);
    const QString bit_mode = Write.Cell(r, Bit_Mode);
    if (Byte_Mode(bit_mode))
        return length;
    // The start bit adds to the length before rounding up to whole bytes: 4 bits from bit 6 give
    // (6 + 4 + 7) / 8 = 2 bytes, while 8 bits from bit 0 give 15 / 8 = 1.
    return (Cell_Int(Write, r, Bit_Mode, -1) + length + 7) / 8;
}
