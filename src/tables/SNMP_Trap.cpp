/*
 * Describes and checks the two grids of the SNMP agent's objects, one for reading and one for
 * writing. They share most of their columns but not the places of these, so the helpers take a
 * write flag and pick the matching column numbers and messages; table 0 is Read and table 1 is
 * Write. Prepare sets the image sizes and position lists, then resets both models. After that the
 * rules work cell by cell in Cross_Column_Rules, by size in Image_Bytes, and over both tables
 * together in Budget_Rules.
 */
#include "tables/SNMP_Trap.h"

#include "formats/SNMP_Trap.h"
#include "formats/Y_Flag.h"
#include "shell/Lang_Texts.h"
#include "shell/Text_Ids.h"

#include <QSet>

namespace {

namespace S = Formats::SNMP_Trap;

// The column numbers of SNMP_Trap are the places of their attributes in the file.
static_assert(Formats::Column_Of(S::Read, S::Enable) == SNMP_Trap::Enable);
static_assert(Formats::Column_Of(S::Read, S::Community_Name) == SNMP_Trap::Community_Name);
static_assert(Formats::Column_Of(S::Read, S::Type) == SNMP_Trap::Type);
static_assert(Formats::Column_Of(S::Read, S::On_Change) == SNMP_Trap::On_Change);
static_assert(Formats::Column_Of(S::Read, S::On_Command) == SNMP_Trap::On_Command);
static_assert(Formats::Column_Of(S::Read, S::On_Timer) == SNMP_Trap::On_Timer);
static_assert(Formats::Column_Of(S::Read, S::Time) == SNMP_Trap::Time);
// From here on the two lists part: the read list has the On_ columns and Time before its Position,
// so the same attribute stands eighth there and fourth in the write list. That is why these
// enumerators carry a Read_ or Write_ prefix.
static_assert(Formats::Column_Of(S::Read, S::Position) == SNMP_Trap::Read_Position);
static_assert(Formats::Column_Of(S::Read, S::Bit) == SNMP_Trap::Read_Bit);
static_assert(Formats::Column_Of(S::Read, S::NumBits) == SNMP_Trap::Read_NumBits);
static_assert(Formats::Column_Of(S::Read, S::Description) == SNMP_Trap::Read_Description);
static_assert(Formats::Column_Of(S::Read, S::IP_Address) == SNMP_Trap::IP_Address);
static_assert(Formats::Column_Of(S::Read, S::Conversion) == SNMP_Trap::Read_Conversion);
static_assert(Formats::Column_Of(S::Read, S::Mnemonic) == SNMP_Trap::Read_Mnemonic);
// Enable, Community_Name and Type have one enumerator for both lists. These asserts keep that
// true, and code such as Int_Row and Enabled relies on it to work on either table.
static_assert(Formats::Column_Of(S::Write, S::Enable) == SNMP_Trap::Enable);
static_assert(Formats::Column_Of(S::Write, S::Community_Name) == SNMP_Trap::Community_Name);
static_assert(Formats::Column_Of(S::Write, S::Type) == SNMP_Trap::Type);
static_assert(Formats::Column_Of(S::Write, S::Position) == SNMP_Trap::Write_Position);
static_assert(Formats::Column_Of(S::Write, S::Bit) == SNMP_Trap::Write_Bit);
static_assert(Formats::Column_Of(S::Write, S::NumBits) == SNMP_Trap::Write_NumBits);
static_assert(Formats::Column_Of(S::Write, S::Description) == SNMP_Trap::Write_Description);
static_assert(Formats::Column_Of(S::Write, S::Conversion) == SNMP_Trap::Write_Conversion);
static_assert(Formats::Column_Of(S::Write, S::Mnemonic) == SNMP_Trap::Write_Mnemonic);

// The messages of one list, in the order of its rules; the rules the language
// table has no text for carry their own.
struct List_Texts {
    // These are text numbers of the language table. String_Bit, Int_Bits and String_Bytes are the
    // messages that depend on the row's Type.
    int Community, Type, Position, Bit, String_Bit, Int_Bits, String_Bytes, Description, Conversion;
    const char* Community_Long;
    const char* Description_Long;
    const char* Description_MIB;
    // This text and the next go to the image rule and end just before the limit that completes
    // them.
    const char* Position_Range;
    const char* Too_Far;
};

// The values are matched to the fields by place alone. Nine numbers of the same type follow each
// other, so a swapped pair would compile and merely show the wrong message; Write_Texts must keep
// the same order.
constexpr List_Texts Read_Texts{Txt::SNMP_Trap_Read_Community_Name_Error,
                                Txt::SNMP_Trap_Read_Type_Error,
                                Txt::SNMP_Trap_Read_Position_Error,
                                Txt::SNMP_Trap_Read_Bit_Error,
                                Txt::SNMP_Trap_Read_String_Bit_Error,
                                Txt::SNMP_Trap_Read_Int_Bits_Error,
                                Txt::SNMP_Trap_Read_String_Bytes_Error,
                                Txt::SNMP_Trap_Read_Description_Error,
                                Txt::SNMP_Trap_Read_Conversion_Error,
                                "!! [SNMP Read] Community Name must have at most 15 characters",
                                "!! [SNMP Read] Description must have at most 15 characters",
                                "!! [SNMP Read] Description is a name the MIB file gives itself",
                                "!! [SNMP Read] Position must be between 0 and ",
                                "!! [SNMP Read] Position plus Num Bits/Bytes must be minor or equal to "};
constexpr List_Texts Write_Texts{Txt::SNMP_Trap_Write_Community_Name_Error,
                                 Txt::SNMP_Trap_Write_Type_Error,
                                 Txt::SNMP_Trap_Write_Position_Error,
                                 Txt::SNMP_Trap_Write_Bit_Error,
                                 Txt::SNMP_Trap_Write_String_Bit_Error,
                                 Txt::SNMP_Trap_Write_Int_Bits_Error,
                                 Txt::SNMP_Trap_Write_String_Bytes_Error,
                                 Txt::SNMP_Trap_Write_Description_Error,
                                 Txt::SNMP_Trap_Write_Conversion_Error,
                                 "!! [SNMP Write] Community Name must have at most 15 characters",
                                 "!! [SNMP Write] Description must have at most 15 characters",
                                 "!! [SNMP Write] Description is a name the MIB file gives itself",
                                 "!! [SNMP Write] Position must be between 0 and ",
                                 "!! [SNMP Write] Position plus Num Bits/Bytes must be minor or equal to "};

// The lists both grids offer.
struct Lists {
    // The order of these members matters: both column builders unpack the struct by place, and as
    // all four have the same type, a change of order would give a column the wrong list without
    // any compile error.
    Shared_List communities = Text_List({"Public", "Private"});
    Shared_List types = Text_List({"Int", "String"});
    Shared_List bits = Number_List(0, 7);
    Shared_List conversions = Text_List({"None", "Float", "Float * 10", "Float * 100", "Float / 10", "Float / 100"});
};

const Lists& Shared_Lists()
{
    // Built at the first call and then shared, so both grids offer the same entries.
    static const Lists l;
    return l;
}

// The columns both lists share, then those of the read list only.
Column_Def Enable_Column(int header, int hint)
{
    return Col(S::Enable, header).As(Column_Kind::Check).Reset_To("Y").Default("Y").Hint(hint).Rules_Only_When_Ticked();
}

// Follows the column order of the enum, which the static_asserts tie to the file but not to this
// list. Position gets no items here, as Prepare supplies them from the image size. Limits that
// hang on another cell, such as that of NumBits on Type, are left to Cross_Column_Rules.
QList<Column_Def> Read_Columns()
{
    const auto& [communities, types, bits, conversions] = Shared_Lists();
    const auto check = Column_Kind::Check;
    const auto fixed = Column_Kind::Fixed_List;
    return {
        Enable_Column(Txt::SNMP_Trap_Read_Enable, Txt::SNMP_Trap_Read_Enable_Hint),
        Col(S::Community_Name, Txt::SNMP_Trap_Read_Community_Name)
            .As(Column_Kind::Edit_List)
            .Items(communities)
            .Max(S::Max_Name_Length)
            .Hint(Txt::SNMP_Trap_Read_Community_Name_Hint)
            .Device_Text(),
        Col(S::Type, Txt::SNMP_Trap_Read_Type)
            .As(fixed)
            .Items(types)
            .Hint(Txt::SNMP_Trap_Read_Type_Hint)
            .Not_Empty(Txt::SNMP_Trap_Read_Type_Error),
        Col(S::On_Change, Txt::SNMP_Trap_Read_On_Change)
            .As(check)
            .Default("N")
            .Hint(Txt::SNMP_Trap_Read_On_Change_Hint),
        Col(S::On_Command, Txt::SNMP_Trap_Read_On_Command)
            .As(check)
            .Default("N")
            .Hint(Txt::SNMP_Trap_Read_On_Command_Hint),
        Col(S::On_Timer, Txt::SNMP_Trap_Read_On_Timer).As(check).Default("N").Hint(Txt::SNMP_Trap_Read_On_Timer_Hint),
        Col(S::Time, Txt::SNMP_Trap_Read_Time).Hint(Txt::SNMP_Trap_Read_Time_Hint),
        Col(S::Position, Txt::SNMP_Trap_Read_Position)
            .As(fixed)
            .Hint(Txt::SNMP_Trap_Read_Position_Hint)
            .Not_Empty(Txt::SNMP_Trap_Read_Position_Error),
        Col(S::Bit, Txt::SNMP_Trap_Read_Bit)
            .As(fixed)
            .Items(bits)
            .Hint(Txt::SNMP_Trap_Read_Bit_Hint)
            .Not_Empty(Txt::SNMP_Trap_Read_Bit_Error)
            .In_Range(0, 7, Txt::SNMP_Trap_Read_Bit_Error),
        Col(S::NumBits, Txt::SNMP_Trap_Read_NumBits).Hint(Txt::SNMP_Trap_Read_NumBits_Hint),
        Col(S::Description, Txt::SNMP_Trap_Read_Description)
            .Max(S::Max_Name_Length)
            .Hint(Txt::SNMP_Trap_Read_Description_Hint)
            .Device_Text(),
        Col(S::IP_Address, Txt::SNMP_Trap_Read_IP_Address)
            .Hint(Txt::SNMP_Trap_Read_IP_Address_Hint)
            .Valid_IP(Txt::SNMP_Trap_Read_IP_Address_Error),
        Col(S::Conversion, Txt::SNMP_Trap_Read_Conversion)
            .As(fixed)
            .Items(conversions)
            .Default("None")
            .Hint(Txt::SNMP_Trap_Read_Conversion_Hint)
            .Not_Empty(Txt::SNMP_Trap_Read_Conversion_Error),
        Col(S::Mnemonic, Txt::SNMP_Trap_Read_Mnemonic).Hint(Txt::SNMP_Trap_Read_Mnemonic_Hint),
    };
}

// The same as the read list without the On_ columns, Time and IP_Address, which leaves nine
// columns of the fourteen. A change to a shared column has to be made in both builders, except for
// Enable, which they take from one helper.
QList<Column_Def> Write_Columns()
{
    const auto& [communities, types, bits, conversions] = Shared_Lists();
    const auto fixed = Column_Kind::Fixed_List;
    return {
        Enable_Column(Txt::SNMP_Trap_Write_Enable, Txt::SNMP_Trap_Write_Enable_Hint),
        Col(S::Community_Name, Txt::SNMP_Trap_Write_Community_Name)
            .As(Column_Kind::Edit_List)
            .Items(communities)
            .Max(S::Max_Name_Length)
            .Hint(Txt::SNMP_Trap_Write_Community_Name_Hint)
            .Device_Text(),
        Col(S::Type, Txt::SNMP_Trap_Write_Type)
            .As(fixed)
            .Items(types)
            .Hint(Txt::SNMP_Trap_Write_Type_Hint)
            .Not_Empty(Txt::SNMP_Trap_Write_Type_Error),
        Col(S::Position, Txt::SNMP_Trap_Write_Position)
            .As(fixed)
            .Hint(Txt::SNMP_Trap_Write_Position_Hint)
            .Not_Empty(Txt::SNMP_Trap_Write_Position_Error),
        Col(S::Bit, Txt::SNMP_Trap_Write_Bit)
            .As(fixed)
            .Items(bits)
            .Hint(Txt::SNMP_Trap_Write_Bit_Hint)
            .Not_Empty(Txt::SNMP_Trap_Write_Bit_Error)
            .In_Range(0, 7, Txt::SNMP_Trap_Write_Bit_Error),
        Col(S::NumBits, Txt::SNMP_Trap_Write_NumBits).Hint(Txt::SNMP_Trap_Write_NumBits_Hint),
        Col(S::Description, Txt::SNMP_Trap_Write_Description)
            .Max(S::Max_Name_Length)
            .Hint(Txt::SNMP_Trap_Write_Description_Hint)
            .Device_Text(),
        Col(S::Conversion, Txt::SNMP_Trap_Write_Conversion)
            .As(fixed)
            .Items(conversions)
            .Default("None")
            .Hint(Txt::SNMP_Trap_Write_Conversion_Hint)
            .Not_Empty(Txt::SNMP_Trap_Write_Conversion_Error),
        Col(S::Mnemonic, Txt::SNMP_Trap_Write_Mnemonic).Hint(Txt::SNMP_Trap_Write_Mnemonic_Hint),
    };
}

// The columns that both lists have, at different places, and that the shared rules need.
struct Columns_Of {
    int Position, Bit, NumBits, Description;
};

// Lets one piece of code serve both tables. The values are returned by place, so they must follow
// the order of the fields in Columns_Of.
Columns_Of Columns_For(bool write)
{
    if (write)
        return {SNMP_Trap::Write_Position, SNMP_Trap::Write_Bit, SNMP_Trap::Write_NumBits,
                SNMP_Trap::Write_Description};
    return {SNMP_Trap::Read_Position, SNMP_Trap::Read_Bit, SNMP_Trap::Read_NumBits, SNMP_Trap::Read_Description};
}

// Only "Int", in whatever case, makes an integer row; every other text, an empty one included, is
// handled as a string row. The cell is not trimmed.
bool Int_Row(const Table_Model& t, int r) { return t.Cell(r, SNMP_Trap::Type).toUpper() == QLatin1String("INT"); }

bool Enabled(const Table_Model& t, int r)
{
    return Formats::Is_Y(t.Cell(r, SNMP_Trap::Enable), Formats::Y_Match::Any_Case);
}

bool Out_Of(int v, int low, int high) { return v < low || v > high; }

// Called once for each table from the constructor. The image rule is given NumBits as its size
// column, but that cell counts bits in an integer row, so Image_Bytes turns it into bytes.
void Declare_Rules(Table_Model& t, bool write)
{
    const List_Texts& tx = write ? Write_Texts : Read_Texts;
    const Columns_Of c = Columns_For(write);
    t.Rules().Row_Prefix = Txt::SNMP_Trap_Error_Row;
    t.Rules().Image = {c.Position, -1, -1, c.NumBits, true, tx.Position_Range, tx.Too_Far};
}

}  // namespace

// The base class builds both models first, so they exist when the body declares their rules. The
// order of the two descriptions, read and then write, is the one the table numbers follow.
SNMP_Trap::SNMP_Trap()
    : Read_Write_Editor(QString::fromLatin1(S::Root), {S::Read, Read_Columns(), Community_Name},
                        {S::Write, Write_Columns(), Community_Name})
{
    Declare_Rules(Read, false);
    Declare_Rules(Write, true);
}

Table_Texts SNMP_Trap::Texts() const
{
    // The designated initialisers must keep the order of the members of Table_Texts. Tab_Captions
    // and Header_N list Read before Write, to agree with the table numbers.
    return {.Caption = Txt::SNMP_Trap_Caption,
            .Desc = Txt::SNMP_Trap_Desc,
            .OK = Txt::SNMP_Trap_OK,
            .Cancel = Txt::SNMP_Trap_Cancel,
            .Delete_Row = Txt::SNMP_Trap_Delete_Row,
            .Insert_Row = Txt::SNMP_Trap_Insert_Row,
            .Copy_Row = Txt::SNMP_Trap_Copy_Row,
            .Paste_Row = Txt::SNMP_Trap_Paste_Row,
            .Button_Hints = {Txt::SNMP_Trap_OK_Hint, Txt::SNMP_Trap_Cancel_Hint, Txt::SNMP_Trap_Delete_Hint,
                             Txt::SNMP_Trap_Insert_Hint, Txt::SNMP_Trap_Copy_Hint, Txt::SNMP_Trap_Paste_Hint},
            .Tab_Captions = {Txt::SNMP_Trap_Read_Sheet, Txt::SNMP_Trap_Write_Sheet},
            .Header_N = {Txt::SNMP_Trap_Read_Header_N, Txt::SNMP_Trap_Write_Header_N},
            .Delete_Question = Txt::SNMP_Trap_Delete_Question};
}

Table_Features SNMP_Trap::Features() const
{
    Table_Features f;
    f.Copy_Paste = f.Enter_Key = f.Auto_Size = f.Header_Hints = f.Keep_Sheet = true;
    f.Client_Width = 1256;
    return f;
}

void SNMP_Trap::Prepare()
{
    // The position lists below are made from these sizes, so they have to be set first.
    NByte_IN = NByte_OUT = S::Image_Size;
    // The highest offset is one below the size, since the first byte is number 0.
    Read.Column(Read_Position).List = Number_List(0, NByte_IN - 1);
    Write.Column(Write_Position).List = Number_List(0, NByte_OUT - 1);
    Read.Reset();
    Write.Reset();
}

QString SNMP_Trap::Version() const { return QStringLiteral("1.303"); }

const QString& SNMP_Trap::File() const { return Editor_Project().File(Project_File::SNMP_Trap); }

// Numbers the enabled rows from 1 and leaves the others blank: rows ticked Y, N, Y give "1", ""
// and "2". The list has an entry for disabled rows too, so that a row's place in it stays its row
// number less one.
QStringList SNMP_Trap::Index_Row_Build(const Table_Model& t)
{
    QStringList index;
    index.reserve(t.Row_Count());
    int n = 1;
    // Rows count from 1. The counter moves on only in the branch of an enabled row, which keeps
    // the numbers without gaps.
    for (int r = 1; r <= t.Row_Count(); ++r)
        index.append(Enabled(t, r) ? QString::number(n++) : QString());
    return index;
}

QString SNMP_Trap::Row_Label(int table, int row) const
{
    // The labels are built anew at each call, so they follow the Enable cells as they stand. The
    // row number is lowered by one to index the list, and value() gives an empty text for a row
    // outside it.
    return Index_Row_Build(table == 0 ? Read : Write).value(row - 1);
}

// Returns true for a bad text. Letters and digits of plain ASCII are allowed, so blanks, hyphens
// and accented letters are refused. With check_type 1 the first character must also be a lowercase
// letter, as object names in a MIB begin with one: "temp1" passes, while "Temp1" and "1temp" fail.
// "Public" passes with type 0. An empty text has nothing to fail on and passes either way.
bool SNMP_Trap::Check_Error_CommName_Desc(const QString& str, int check_type)
{
    for (int i = 0; i < str.size(); ++i) {
        const QChar c = str.at(i);
        const bool lower = c >= QLatin1Char('a') && c <= QLatin1Char('z');
        if (check_type == 1 && i == 0) {
            if (!lower)
                return true;
            // The first character is settled here; the wider test below would let a capital or a
            // digit through.
            continue;
        }
        const bool ok = lower || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
                        (c >= QLatin1Char('0') && c <= QLatin1Char('9'));
        if (!ok)
            return true;
    }
    return false;
}

// Checks one cell against the rest of its row and gives back the first fault found. The column
// numbers of the two tables overlap, so a column is compared with the set chosen for this table
// and not with the Read_ or Write_ enumerators directly.
std::optional<QString> SNMP_Trap::Cross_Column_Rules(int table, int r, int col) const
{
    const bool write = table == 1;
    const Table_Model& t = write ? Write : Read;
    const List_Texts& tx = write ? Write_Texts : Read_Texts;
    const Columns_Of c = Columns_For(write);
    const QString cell = t.Cell(r, col);
    if (col == Community_Name) {
        // The characters are tested before the length, so a text that breaks both rules gets the
        // message about characters.
        if (Check_Error_CommName_Desc(cell, 0))
            return Row_Message(Txt::SNMP_Trap_Error_Row, r, tx.Community);
        if (cell.size() > S::Max_Name_Length)
            return Row_Message(Txt::SNMP_Trap_Error_Row, r, QString::fromUtf8(tx.Community_Long));
    } else if (!write && col == Time) {
        if (Formats::Is_Y(t.Cell(r, On_Timer), Formats::Y_Match::Any_Case) &&
            Out_Of(Cell_Int(t, r, col, -1), 1, 1000000000))
            return Row_Message(Txt::SNMP_Trap_Error_Row, r, Txt::SNMP_Trap_Read_Time_Error);
    } else if (col == c.Bit) {
        // A string starts on a byte boundary, so its bit must be 0; an integer may start at any
        // bit that the column's own range allows.
        if (!Int_Row(t, r) && cell.trimmed() != QLatin1String("0"))
            return Row_Message(Txt::SNMP_Trap_Error_Row, r, tx.String_Bit);
    } else if (col == c.NumBits) {
        // The cell's unit depends on the type: up to 32 bits for an integer, up to 16 bytes for a
        // string. The fallback of -1 lies below both ranges.
        const bool int_row = Int_Row(t, r);
        if (Out_Of(Cell_Int(t, r, col, -1), 1, int_row ? 32 : 16))
            return Row_Message(Txt::SNMP_Trap_Error_Row, r, int_row ? tx.Int_Bits : tx.String_Bytes);
    } else if (col == c.Description) {
        if (Check_Error_CommName_Desc(cell, 1))
            return Row_Message(Txt::SNMP_Trap_Error_Row, r, tx.Description);
        if (cell.size() > S::Max_Name_Length)
            return Row_Message(Txt::SNMP_Trap_Error_Row, r, QString::fromUtf8(tx.Description_Long));
        // Names that the MIB file uses for itself are refused, since a row with the same name
        // would define it twice.
        if (S::Is_MIB_Name(cell))
            return Row_Message(Txt::SNMP_Trap_Error_Row, r, QString::fromUtf8(tx.Description_MIB));
    }
    return std::nullopt;
}

// Gives the number of image bytes the row touches, counted from its Position.
qint64 SNMP_Trap::Image_Bytes(int table, int r) const
{
    const Table_Model& t = table == 1 ? Write : Read;
    const Columns_Of c = Columns_For(table == 1);
    const qint64 size = Cell_Int(t, r, c.NumBits, -1);
    if (!Int_Row(t, r))
        return size;
    // The start bit is added and the sum rounded up to whole bytes. Four bits from bit 5 give (5 +
    // 4 + 7) / 8 = 2, as they run over into the next byte; eight bits from bit 0 give 15 / 8 = 1.
    return (Cell_Int(t, r, c.Bit, -1) + size + 7) / 8;
}

// Looks at the enabled rows of both tables with one common set, so a read row and a write row may
// not share a name either.
std::optional<QString> SNMP_Trap::Budget_Rules() const
{
    // Every object's name in the MIB file: one Description may not serve two.
    QSet<QString> seen;
    for (const Table_Model* t : {&Read, &Write}) {
        // Description stands at another column in each table, so it is looked up again for each of
        // them.
        const int col = Columns_For(t == &Write).Description;
        for (int r : t->Table_Rows()) {
            // A disabled row does not reserve its name, so an enabled one may use it.
            if (!Enabled(*t, r))
                continue;
            const QString d = t->Cell(r, col);
            // The comparison is exact: "tempA" and "tempa" count as two names. Two empty
            // descriptions count as equal.
            if (seen.contains(d))
                return Lang_Text(Txt::SNMP_Trap_Descriptions_Differ);
            seen.insert(d);
        }
    }
    return std::nullopt;
}
