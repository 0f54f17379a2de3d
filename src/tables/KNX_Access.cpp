#include "tables/KNX_Access.h"

#include "formats/KNX_Access.h"
#include "formats/Y_Flag.h"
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

constexpr int Prefix = 980;

const QStringList Priorities = {"System", "Urgent", "Normal", "Low"};

Shared_List Positions() { return Number_List(0, K::Image_Size - 1); }

QList<Column_Def> Write_Columns()
{
    static const Shared_List apci = Text_List({"Read", "Write"});
    static const Shared_List priorities = Text_List(Priorities);
    static const Shared_List formats = Text_List({"None", "Swap16", "Swap32", "Swap All", "Int to Float",
                                                  "Float to Int", "Float16 to Float32", "Float16 to Int"});
    static const Shared_List bit_modes = Text_List({"No", "0", "1", "2", "3", "4", "5", "6", "7"});
    const auto check = Column_Kind::Check;
    return {
        Col(K::Enable, 1040).As(check).Reset_To("Y").Default("Y").Rules_Only_When_Ticked(true),
        Col(K::Source_Address, 966),
        Col(K::Destination_Address, 967),
        Col(K::APCI, 968).As(Column_Kind::Edit_List).Items(apci),
        Col(K::Priority, 969).As(Column_Kind::Fixed_List).Items(priorities).Default("Normal"),
        Col(K::Format, 970).As(Column_Kind::Fixed_List).Items(formats).Default("None").Not_Empty(1047),
        Col(K::MultiplicationFactor, 2333).Default(""),
        Col(K::Extended, 971).As(check),
        Col(K::ReTest, 973).As(check),
        Col(K::On_Command, 1048).As(check).Default("N"),
        Col(K::On_Change, 975).As(check),
        Col(K::On_Timer, 1038).As(check).Default("N"),
        Col(K::Poll_Time, 974),
        Col(K::Position, 976).As(Column_Kind::Fixed_List).Items(Positions()),
        Col(K::Bit_Mode, 977).As(Column_Kind::Fixed_List).Items(bit_modes),
        Col(K::Length, 978),
        Col(K::TimeOut, 2334).Default("0").In_Range(0, 100000000, 2336),
        Col(K::Mnemonic, 979),
    };
}

// The columns of the read grid, which the dialog never shows.
QList<Column_Def> Read_Columns()
{
    return {Col(K::Enable, 1039).As(Column_Kind::Check).Reset_To("Y"),
            Col(K::Source_Address, 951),
            Col(K::Destination_Address, 952),
            Col(K::Format, 955),
            Col(K::TimeOut, 960),
            Col(K::Position, 961).As(Column_Kind::Fixed_List).Items(Positions()),
            Col(K::Bit_Mode, 962),
            Col(K::Length, 963),
            Col(K::Mnemonic, 964)};
}

bool Byte_Mode(const QString& bit_mode) { return bit_mode.toUpper() == QLatin1String("NO"); }

bool Out_Of(int v, int low, int high) { return v < low || v > high; }

}  // namespace

KNX_Access::KNX_Access()
    : Table_Editor(QString::fromLatin1(K::Root)), Read(K::Read, Read_Columns(), Source_Address),
      Write(K::Write, Write_Columns(), Source_Address)
{
    Read.Set_Placeholder();
    Table_Rules& rules = Write.Rules();
    rules.Row_Prefix = Prefix;
    rules.Image = {Position, 996, 999, Length, true};
}

int KNX_Access::Max_Length(bool bit_mode, bool extended)
{
    const int longest = bit_mode ? (extended ? 2040 : 112) : (extended ? 255 : 14);
    return std::min(longest, K::Max_Length_Field);
}

Table_Texts KNX_Access::Texts() const
{
    Table_Texts t = Texts_In_A_Row(942);
    t.Header_N = {950, 965};
    t.Delete_Question = 1000;
    return t;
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
        if (!Priorities.contains(t.Cell(row.Number(), Priority)))
            t.Set_Cell(row.Number(), Priority, QStringLiteral("Normal"));
    };
}

std::optional<QString> KNX_Access::Cross_Column_Rules(int table, int r, int col) const
{
    if (table != 1)
        return std::nullopt;
    const Table_Model& t = Write;
    const QString cell = t.Cell(r, col);
    switch (col) {
    case Source_Address:
        if (Check_KNX_Address(cell.trimmed(), false, true) != 0)
            return Row_Message(Prefix, r, 991);
        break;
    case Destination_Address: {
        const QString a = cell.trimmed();
        const bool group = Is_Group_Address(a);
        if (Check_KNX_Address(a, group, true) != 0)
            return Row_Message(Prefix, r, group ? 1002 : 992);
        break;
    }
    case APCI: {
        const QString up = cell.toUpper();
        if (up != QLatin1String("READ") && up != QLatin1String("WRITE") && Out_Of(Cell_Int(t, r, col, -1), 0, 1023))
            return Row_Message(Prefix, r, 993);
        break;
    }
    case Priority:
        if (!Priorities.contains(cell))
            return Row_Message(Prefix, r, 994);
        break;
    case MultiplicationFactor: {
        float factor = 1.0f;
        const QString f = cell.trimmed();
        if (!f.isEmpty() && !Text_To_Float_Sep(f, Get_Decimal_Separator(), factor))
            return Row_Message(Prefix, r, 2335);
        break;
    }
    case Poll_Time:
        if (Formats::Is_Y(t.Cell(r, On_Timer), Formats::Y_Match::Any_Case) &&
            Out_Of(Cell_Int(t, r, col, -1), 1, 100000000))
            return Row_Message(Prefix, r, 995);
        break;
    case Bit_Mode:
        if (!Byte_Mode(cell) && Out_Of(Cell_Int(t, r, col, -1), 0, 7))
            return Row_Message(Prefix, r, 997);
        break;
    case Length: {
        const int longest =
            Max_Length(!Byte_Mode(t.Cell(r, Bit_Mode)), Formats::Is_Y(t.Cell(r, Extended), Formats::Y_Match::Any_Case));
        if (Out_Of(Cell_Int(t, r, col, -1), 1, longest))
            return Row_Message(Prefix, r, 998, longest);
        break;
    }
    default:
        break;
    }
    return std::nullopt;
}

int KNX_Access::Image_Size_Of(int) const { return K::Image_Size; }

qint64 KNX_Access::Image_Bytes(int, int r) const
{
    const qint64 length = Cell_Int(Write, r, Length, -1);
    const QString bit_mode = Write.Cell(r, Bit_Mode);
    if (Byte_Mode(bit_mode))
        return length;
    return (Cell_Int(Write, r, Bit_Mode, -1) + length + 7) / 8;
}
