/*
 * Builds the three CANopen dialogs from tables of data: one class serves all of them, and the
 * variant picks the format section, the texts and the rules. The constructor makes both grids by
 * walking a section's attribute list, so an attribute's place there fixes its column number,
 * header and rule text. What one cell can decide is set in its column definition; what needs
 * another cell, another row or the image size goes through Cross_Column_Rules, whose helpers
 * return a message or nullopt. Throughout, table 0 is the read or receive grid and table 1 the
 * write or transmit grid, while rows and columns count from 1.
 */
#include "tables/CANopen_Tables.h"

#include "formats/CANopen.h"
#include "shell/Lang_Texts.h"
#include "shell/Parse_Int.h"
#include "shell/Text_Ids.h"

#include <span>

namespace {

namespace C = Formats::CANopen;

// The texts of one grid, both lists in the order of the grid's columns: the
// header of each column and its rule's text (No_Rule for a column without).
struct Grid_Texts {
    // The header over the row numbers. They are no attribute of the file, so it stands apart from
    // the two lists below.
    int Header_N;
    // Both spans only point into the constant arrays below. Those have static storage, so the
    // views stay valid as long as the program runs.
    std::span<const int> Headers;
    std::span<const int> Rules;
};

// A variant's texts.
struct Variant_Texts {
    Dialog_Captions Dialog;
    // Sheet and Grid are indexed by table, so the two entries of each must keep the same order.
    int Sheet[2];
    Grid_Texts Grid[2];
    int Prefix;  // "Error row "
    int Delete_Question;
    int Width;
};

// Fills the place of a column without a rule text, so that the entries after it stay aligned with
// their columns. It is no text id and must not reach a message: the code reads a rule entry only
// for columns with a range, a size or an address.
constexpr int No_Rule = -1;

constexpr int Server_Read_Headers[] = {Txt::SDO_Server_Read_Index,  Txt::SDO_Server_Read_SubIndex,
                                       Txt::SDO_Server_Read_NByte,  Txt::SDO_Server_Read_Add_B1,
                                       Txt::SDO_Server_Read_Add_B2, Txt::SDO_Server_Read_Add_B3,
                                       Txt::SDO_Server_Read_Add_B4, Txt::SDO_Server_Read_Mnemonic};
constexpr int Server_Read_Rules[] = {Txt::SDO_Server_Read_Index_Error,  Txt::SDO_Server_Read_SubIndex_Error,
                                     Txt::SDO_Server_Read_NByte_Error,  Txt::SDO_Server_Read_Add_B1_Error,
                                     Txt::SDO_Server_Read_Add_B2_Error, Txt::SDO_Server_Read_Add_B3_Error,
                                     Txt::SDO_Server_Read_Add_B4_Error, No_Rule};
constexpr int Server_Write_Headers[] = {Txt::SDO_Server_Write_Index,  Txt::SDO_Server_Write_SubIndex,
                                        Txt::SDO_Server_Write_NByte,  Txt::SDO_Server_Write_Add_B1,
                                        Txt::SDO_Server_Write_Add_B2, Txt::SDO_Server_Write_Add_B3,
                                        Txt::SDO_Server_Write_Add_B4, Txt::SDO_Server_Write_Mnemonic};
constexpr int Server_Write_Rules[] = {Txt::SDO_Server_Write_Index_Error,  Txt::SDO_Server_Write_SubIndex_Error,
                                      Txt::SDO_Server_Write_NByte_Error,  Txt::SDO_Server_Write_Add_B1_Error,
                                      Txt::SDO_Server_Write_Add_B2_Error, Txt::SDO_Server_Write_Add_B3_Error,
                                      Txt::SDO_Server_Write_Add_B4_Error, No_Rule};
constexpr int Client_Read_Headers[] = {Txt::SDO_Client_Read_Device_ID, Txt::SDO_Client_Read_Index,
                                       Txt::SDO_Client_Read_SubIndex,  Txt::SDO_Client_Read_NByte,
                                       Txt::SDO_Client_Read_Poll_Time, Txt::SDO_Client_Read_Add_B1,
                                       Txt::SDO_Client_Read_Add_B2,    Txt::SDO_Client_Read_Add_B3,
                                       Txt::SDO_Client_Read_Add_B4,    Txt::SDO_Client_Read_Mnemonic};
constexpr int Client_Read_Rules[] = {Txt::SDO_Client_Read_Device_ID_Error, Txt::SDO_Client_Read_Index_Error,
                                     Txt::SDO_Client_Read_SubIndex_Error,  Txt::SDO_Client_Read_NByte_Error,
                                     Txt::SDO_Client_Read_Poll_Time_Error, Txt::SDO_Client_Read_Add_B1_Error,
                                     Txt::SDO_Client_Read_Add_B2_Error,    Txt::SDO_Client_Read_Add_B3_Error,
                                     Txt::SDO_Client_Read_Add_B4_Error,    No_Rule};
// The write grid has On_Change after Poll_Time, which the read grid lacks, so Address_B1 is column
// 7 here and column 6 there. Code that needs a column finds it by attribute and not by a fixed
// number.
constexpr int Client_Write_Headers[] = {
    Txt::SDO_Client_Write_Device_ID, Txt::SDO_Client_Write_Index,     Txt::SDO_Client_Write_SubIndex,
    Txt::SDO_Client_Write_NByte,     Txt::SDO_Client_Write_Poll_Time, Txt::SDO_Client_Write_On_Change,
    Txt::SDO_Client_Write_Add_B1,    Txt::SDO_Client_Write_Add_B2,    Txt::SDO_Client_Write_Add_B3,
    Txt::SDO_Client_Write_Add_B4,    Txt::SDO_Client_Write_Mnemonic};
// No_Rule stands in the middle of this list, for On_Change, a check box that has no range to
// break. Without it each address would show the message of its neighbour.
constexpr int Client_Write_Rules[] = {Txt::SDO_Client_Write_Device_ID_Error,
                                      Txt::SDO_Client_Write_Index_Error,
                                      Txt::SDO_Client_Write_SubIndex_Error,
                                      Txt::SDO_Client_Write_NByte_Error,
                                      Txt::SDO_Client_Write_Poll_Time_Error,
                                      No_Rule,
                                      Txt::SDO_Client_Write_Add_B1_Error,
                                      Txt::SDO_Client_Write_Add_B2_Error,
                                      Txt::SDO_Client_Write_Add_B3_Error,
                                      Txt::SDO_Client_Write_Add_B4_Error,
                                      No_Rule};
constexpr int PDO_Receive_Headers[] = {Txt::PDO_Receive_COB_ID, Txt::PDO_Receive_Dimension, Txt::PDO_Receive_Add_B1,
                                       Txt::PDO_Receive_Add_B2, Txt::PDO_Receive_Add_B3,    Txt::PDO_Receive_Add_B4,
                                       Txt::PDO_Receive_Add_B5, Txt::PDO_Receive_Add_B6,    Txt::PDO_Receive_Add_B7,
                                       Txt::PDO_Receive_Add_B8, Txt::PDO_Receive_TimeOut,   Txt::PDO_Receive_Mnemonic};
constexpr int PDO_Receive_Rules[] = {
    Txt::PDO_Receive_COB_ID_Error, Txt::PDO_Receive_Dimension_Error, Txt::PDO_Receive_Add_B1_Error,
    Txt::PDO_Receive_Add_B2_Error, Txt::PDO_Receive_Add_B3_Error,    Txt::PDO_Receive_Add_B4_Error,
    Txt::PDO_Receive_Add_B5_Error, Txt::PDO_Receive_Add_B6_Error,    Txt::PDO_Receive_Add_B7_Error,
    Txt::PDO_Receive_Add_B8_Error, Txt::PDO_Receive_TimeOut_Error,   No_Rule};
constexpr int PDO_Transmit_Headers[] = {
    Txt::PDO_Transmit_COB_ID,  Txt::PDO_Transmit_Dimension, Txt::PDO_Transmit_Add_B1,    Txt::PDO_Transmit_Add_B2,
    Txt::PDO_Transmit_Add_B3,  Txt::PDO_Transmit_Add_B4,    Txt::PDO_Transmit_Add_B5,    Txt::PDO_Transmit_Add_B6,
    Txt::PDO_Transmit_Add_B7,  Txt::PDO_Transmit_Add_B8,    Txt::PDO_Transmit_Send_Time, Txt::PDO_Transmit_On_Change,
    Txt::PDO_Transmit_Mnemonic};
constexpr int PDO_Transmit_Rules[] = {Txt::PDO_Transmit_COB_ID_Error,
                                      Txt::PDO_Transmit_Dimension_Error,
                                      Txt::PDO_Transmit_Add_B1_Error,
                                      Txt::PDO_Transmit_Add_B2_Error,
                                      Txt::PDO_Transmit_Add_B3_Error,
                                      Txt::PDO_Transmit_Add_B4_Error,
                                      Txt::PDO_Transmit_Add_B5_Error,
                                      Txt::PDO_Transmit_Add_B6_Error,
                                      Txt::PDO_Transmit_Add_B7_Error,
                                      Txt::PDO_Transmit_Add_B8_Error,
                                      Txt::PDO_Transmit_Send_Time_Error,
                                      No_Rule,
                                      No_Rule};

// One header and one rule text per column of each grid.
static_assert(std::size(Server_Read_Headers) == std::size(Formats::SDO_Server_CANopen::Attributes));
// Only the counts are compared. Two entries swapped within a list still compile and put a wrong
// header or message on a column, so a new attribute needs its entry at the same place in both
// lists.
static_assert(std::size(Server_Read_Rules) == std::size(Formats::SDO_Server_CANopen::Attributes));
static_assert(std::size(Server_Write_Headers) == std::size(Formats::SDO_Server_CANopen::Attributes));
static_assert(std::size(Server_Write_Rules) == std::size(Formats::SDO_Server_CANopen::Attributes));
static_assert(std::size(Client_Read_Headers) == std::size(Formats::SDO_Client_CANopen::Read_Attributes));
static_assert(std::size(Client_Read_Rules) == std::size(Formats::SDO_Client_CANopen::Read_Attributes));
static_assert(std::size(Client_Write_Headers) == std::size(Formats::SDO_Client_CANopen::Write_Attributes));
static_assert(std::size(Client_Write_Rules) == std::size(Formats::SDO_Client_CANopen::Write_Attributes));
static_assert(std::size(PDO_Receive_Headers) == std::size(Formats::PDO_CANopen::Receive_Attributes));
static_assert(std::size(PDO_Receive_Rules) == std::size(Formats::PDO_CANopen::Receive_Attributes));
static_assert(std::size(PDO_Transmit_Headers) == std::size(Formats::PDO_CANopen::Transmit_Attributes));
static_assert(std::size(PDO_Transmit_Rules) == std::size(Formats::PDO_CANopen::Transmit_Attributes));

// Indexed by the value of Variant, so the entries must stand in the order of the enum: SDO_Server,
// SDO_Client, PDO. The compiler does not check this order.
constexpr Variant_Texts Texts_Of[] = {
    {.Dialog = {.Caption = Txt::SDO_Server_Caption,
                .Desc = Txt::SDO_Server_Desc,
                .OK = Txt::SDO_Server_OK,
                .Cancel = Txt::SDO_Server_Cancel,
                .Delete_Row = Txt::SDO_Server_Delete_Row,
                .Insert_Row = Txt::SDO_Server_Insert_Row},
     .Sheet = {Txt::SDO_Server_Read_Sheet, Txt::SDO_Server_Write_Sheet},
     .Grid = {{Txt::SDO_Server_Read_Header_N, Server_Read_Headers, Server_Read_Rules},
              {Txt::SDO_Server_Write_Header_N, Server_Write_Headers, Server_Write_Rules}},
     .Prefix = Txt::SDO_Server_Error_Row,
     .Delete_Question = Txt::SDO_Server_Delete_Question,
     .Width = 749},
    {.Dialog = {.Caption = Txt::SDO_Client_Caption,
                .Desc = Txt::SDO_Client_Desc,
                .OK = Txt::SDO_Client_OK,
                .Cancel = Txt::SDO_Client_Cancel,
                .Delete_Row = Txt::SDO_Client_Delete_Row,
                .Insert_Row = Txt::SDO_Client_Insert_Row},
     .Sheet = {Txt::SDO_Client_Read_Sheet, Txt::SDO_Client_Write_Sheet},
     .Grid = {{Txt::SDO_Client_Read_Header_N, Client_Read_Headers, Client_Read_Rules},
              {Txt::SDO_Client_Write_Header_N, Client_Write_Headers, Client_Write_Rules}},
     .Prefix = Txt::SDO_Client_Error_Row,
     .Delete_Question = Txt::SDO_Client_Delete_Question,
     .Width = 798},
    {.Dialog = {.Caption = Txt::PDO_Caption,
                .Desc = Txt::PDO_Desc,
                .OK = Txt::PDO_OK,
                .Cancel = Txt::PDO_Cancel,
                .Delete_Row = Txt::PDO_Delete_Row,
                .Insert_Row = Txt::PDO_Insert_Row},
     .Sheet = {Txt::PDO_Receive_Sheet, Txt::PDO_Transmit_Sheet},
     .Grid = {{Txt::PDO_Receive_Header_N, PDO_Receive_Headers, PDO_Receive_Rules},
              {Txt::PDO_Transmit_Header_N, PDO_Transmit_Headers, PDO_Transmit_Rules}},
     .Prefix = Txt::PDO_Error_Row,
     .Delete_Question = Txt::PDO_Delete_Question,
     .Width = 798},
};

// The format section behind one grid, which gives the model its attributes. PDO leaves the switch
// for the last return, so each path returns a section; a variant added to the enum without its own
// case would get the PDO sections too.
const Formats::Section& Section_Of(CANopen_Table::Variant v, int table)
{
    switch (v) {
    case CANopen_Table::SDO_Server:
        return table == 0 ? Formats::SDO_Server_CANopen::Read : Formats::SDO_Server_CANopen::Write;
    case CANopen_Table::SDO_Client:
        return table == 0 ? Formats::SDO_Client_CANopen::Read : Formats::SDO_Client_CANopen::Write;
    case CANopen_Table::PDO:
        break;
    }
    return table == 0 ? Formats::PDO_CANopen::Receive : Formats::PDO_CANopen::Transmit;
}

// Tests the prefix, so one check covers the address columns of all grids, four in the SDO grids
// and eight in the PDO grids.
bool Is_Address(const Column_Def& c) { return c.Attribute.startsWith(QLatin1String("Address_B")); }

// The n of Address_Bn.
int Address_Byte(const Column_Def& c) { return c.Attribute.mid(9).toInt(); }

// A PDO column's width in pixels, the same in both grids but for Mnemonic.
int PDO_Width(const Column_Def& c, int table)
{
    // The eight address columns take 360 pixels together, the largest share of either PDO grid, so
    // they are kept narrower than the others.
    if (Is_Address(c))
        return 45;
    if (Is(c, C::On_Change))
        return 68;
    // Mnemonic takes up the difference between the grids. Receive has 65 + 65 + 360 + 65 + 173 =
    // 728 pixels; transmit has the On_Change column as well and comes to 65 + 65 + 360 + 65 + 68 +
    // 105 = 728, the same total.
    if (Is(c, C::Mnemonic))
        return table == 0 ? 173 : 105;
    return 65;
}

// Every column from its description; the rules of one cell as data, the rest
// (sizes, the addresses they use) in Cross_Column_Rules.
QList<Column_Def> Columns(CANopen_Table::Variant v, int table)
{
    const Formats::Section& s = Section_Of(v, table);
    const Grid_Texts& g = Texts_Of[v].Grid[table];
    QList<Column_Def> cols;
    for (std::size_t i = 0; i < s.Attributes.size(); ++i) {
        // The loop index counts from 0 and serves the attribute, the header and the rule alike.
        // Each column is made required, Mnemonic included.
        Column_Def c = Col(s.Attributes[i], g.Headers[i]).Required();
        // Captures the column and the index by reference, so a range set below gets the message of
        // the column now being built.
        const auto ranged = [&](int min, int max) { c.In_Range(min, max, g.Rules[i]); };
        // A server's own objects lie in 0x2000 to 0x5FFF, the manufacturer-specific area of the
        // CANopen dictionary; a client asks other devices and may start at 0x1000, where the
        // communication objects begin. Further down, 1 to 127 are the valid CANopen node numbers
        // and 0x7FF is the highest 11-bit CAN identifier. NByte, Dimension and the addresses match
        // no branch: they are only required here, and Size_Rule and Address_Rule check their
        // values.
        if (Is(c, C::Index))
            v == CANopen_Table::SDO_Server ? ranged(0x2000, 0x5FFF) : ranged(0x1000, 0xFFFF);
        else if (Is(c, C::Device_ID))
            ranged(1, 127);
        else if (Is(c, C::SubIndex))
            ranged(0, 255);
        else if (Is(c, C::COB_ID))
            ranged(0, 0x7FF);
        else if (Is(c, C::Poll_Time) || Is(c, C::Send_Time))
            ranged(1, 100000000);
        else if (Is(c, C::TimeOut))
            ranged(0, 65535);
        else if (Is(c, C::On_Change))
            c.As(Column_Kind::Check);
        // Only the PDO grids set their widths; the SDO columns keep what Col gave them.
        if (v == CANopen_Table::PDO)
            c.Pixels(PDO_Width(c, table));
        cols << c;
    }
    return cols;
}

// The rule text of a column (from 1).
int Rule_Text(CANopen_Table::Variant v, int table, int col)
{
    // Columns count from 1 and the list from 0, hence the subtraction: column 3 reads entry 2. The
    // result may be No_Rule, so ask only for a size or an address column, as the two callers do.
    return Texts_Of[v].Grid[table].Rules[std::size_t(col - 1)];
}

// Texts of the duplicate-object rule, which the language table has no room for.
const char* const Duplicate_Text[2][2] = {
    {"!! [SDO in Read] Index and SubIndex are already used in [SDO in Read] row ", nullptr},
    {"!! [SDO in Write] Index and SubIndex are already used in [SDO in Read] row ",
     "!! [SDO in Write] Index and SubIndex are already used in [SDO in Write] row "},
};

}  // namespace

// The models are built from the parameter and not from Which, because the base class is
// constructed before that member has a value.
CANopen_Table::CANopen_Table(Variant variant)
    : Read_Write_Editor(QString::fromLatin1(C::Root), Table_Model(Section_Of(variant, 0), Columns(variant, 0), 1),
                        Table_Model(Section_Of(variant, 1), Columns(variant, 1), 1)),
      Which(variant)
{
    // The rules below take the prefix from the model they check, so both grids need it.
    Read.Rules().Row_Prefix = Write.Rules().Row_Prefix = Texts_Of[variant].Prefix;
    NByte_IN = NByte_OUT = C::Positions;
}

Table_Texts CANopen_Table::Texts() const
{
    const Variant_Texts& v = Texts_Of[Which];
    // The captions common to the dialog come first; then the entries that exist once per tab are
    // added, in table order, so that each tab gets its own caption and number header.
    Table_Texts t = Texts_With(v.Dialog);
    t.Tab_Captions = {v.Sheet[0], v.Sheet[1]};
    t.Header_N = {v.Grid[0].Header_N, v.Grid[1].Header_N};
    t.Delete_Question = v.Delete_Question;
    return t;
}

Table_Features CANopen_Table::Features() const
{
    Table_Features f;
    f.Client_Width = Texts_Of[Which].Width;
    return f;
}

// Returns the editor to its starting state. The byte counts go back to the value the constructor
// gave them, so a count set since then does not carry over to the next use.
void CANopen_Table::Prepare()
{
    Read.Reset();
    Write.Reset();
    NByte_IN = NByte_OUT = C::Positions;
}

QString CANopen_Table::Version() const { return QString(); }

const QString& CANopen_Table::File() const
{
    switch (Which) {
    case SDO_Server:
        return Editor_Project().File(Project_File::SDO_Server_CANopen);
    case SDO_Client:
        return Editor_Project().File(Project_File::SDO_Client_CANopen);
    case PDO:
        break;
    }
    return Editor_Project().File(Project_File::PDO_CANopen);
}

// Looks the column up by name because its number depends on the variant: Index is column 1 in the
// server grids and column 2 in the client grids, where Device_ID comes first.
int CANopen_Table::Col_Of(int table, const char* attribute) const
{
    return (table == 0 ? Read : Write).Column_Of(attribute);
}

// Chooses the rule by the attribute of the cell, so the same code serves all six grids. A column
// that matches none of the tests has no rule beyond its own definition.
std::optional<QString> CANopen_Table::Cross_Column_Rules(int table, int row, int col) const
{
    const Table_Model& t = table == 0 ? Read : Write;
    const Column_Def& d = t.Column(col);
    if (Is(d, C::NByte) || Is(d, C::Dimension))
        return Size_Rule(table, row);
    if (Is_Address(d))
        return Address_Rule(table, row, col);
    // Run at the SubIndex cell alone, so a clash is told once for a row and not again at its
    // Index.
    if (Which == SDO_Server && Is(d, C::SubIndex))
        return Duplicate_Object(table, row);
    return std::nullopt;
}

std::optional<QString> CANopen_Table::Size_Rule(int table, int row) const
{
    const Table_Model& t = table == 0 ? Read : Write;
    const int col = Col_Of(table, Which == PDO ? C::Dimension : C::NByte);
    // A cell that gives no number reads as -1, which fails both tests below and so gets the same
    // message as a wrong size.
    const int n = Cell_Int(t, row, col, -1);
    // A PDO holds 1 to 8 bytes, as a classic CAN frame does; an SDO object must be 1, 2 or 4 bytes
    // long. A size of 3 therefore passes in a PDO grid and fails in an SDO grid.
    const bool ok = Which == PDO ? n >= 1 && n <= 8 : n == 1 || n == 2 || n == 4;
    if (!ok)
        return Row_Message(t.Rules().Row_Prefix, row, Rule_Text(Which, table, col));
    return std::nullopt;
}

std::optional<QString> CANopen_Table::Address_Rule(int table, int row, int col) const
{
    const Table_Model& t = table == 0 ? Read : Write;
    // With a size of 2, Address_B1 and Address_B2 are checked and Address_B3 is passed over, as 3
    // > 2. A size that is no number reads as -1, so no address is checked and the row is reported
    // by Size_Rule alone.
    const int size = Cell_Int(t, row, Col_Of(table, Which == PDO ? C::Dimension : C::NByte), -1);
    // An SDO object of 2 bytes uses two addresses, of 4 bytes four; a PDO
    // uses one per byte of its Dimension. The others are kept as typed.
    if (Address_Byte(t.Column(col)) > size)
        return std::nullopt;
    // Positions count from 0, so the last one allowed is limit - 1, the number the message also
    // shows. For an image of 512 bytes that is 511.
    const int limit = Image_Size_Of(table);
    const int pos = Cell_Int(t, row, col, -1);
    // The lower test also catches an address in use that gives no number, which reads as -1.
    if (pos < 0 || pos > limit - 1)
        return Row_Message(t.Rules().Row_Prefix, row, Rule_Text(Which, table, col), limit - 1);
    return std::nullopt;
}

// An object the dictionary holds twice would make the EDS ambiguous: the
// same index and sub-index in one table, or in both; and so would an index
// with a value at sub-index 0 beside values at other sub-indexes.
std::optional<QString> CANopen_Table::Duplicate_Object(int table, int row) const
{
    const Table_Model& t = table == 0 ? Read : Write;
    // Looked up in this row's table but used for both: the two server grids share one attribute
    // list, so the numbers hold in either.
    const int ic = Col_Of(table, C::Index);
    const int sc = Col_Of(table, C::SubIndex);
    const int index = Cell_Int(t, row, ic, -1);
    const int sub = Cell_Int(t, row, sc, -1);
    // A read row is compared with earlier read rows only; a write row with all read rows and then
    // with earlier write rows. Each pair is thus met once, at the later row, and the entry of
    // Duplicate_Text for a read row against a write row is never used, which is why it may be
    // null.
    for (int other = 0; other <= table; ++other) {
        const Table_Model& o = other == 0 ? Read : Write;
        const QList<int> rows = o.Table_Rows();
        for (int r : rows) {
            // Stops before the row meets itself, and only in its own table. The break relies on
            // Table_Rows giving the rows in rising order.
            if (other == table && r >= row)
                break;
            // Both rules below concern one index, so a row with another index cannot clash.
            if (Cell_Int(o, r, ic, -1) != index)
                continue;
            const int other_sub = Cell_Int(o, r, sc, -1);
            // Write row 4 with the index and sub-index of read row 2 gives the prefix, 4, the text
            // of entry [1][0] and 2: the row at fault first, the row it repeats last.
            if (other_sub == sub)
                return Lang_Text(t.Rules().Row_Prefix) + QString::number(row) +
                       QString::fromLatin1(Duplicate_Text[table][other]) + QString::number(r);
            // Reached only with equal indexes and different sub-indexes. The first value of each
            // group tells whether that row is in the write table. The text that comes back does
            // not open with this row's grid, so the name is put before it.
            if (const std::optional<QString> clash = Formats::SDO_Server_CANopen::Sub_Index_0_Clash(
                    {table == 1, row, index, sub}, {other == 1, r, index, other_sub}))
                return Lang_Text(t.Rules().Row_Prefix) + QString::number(row) +
                       (table == 0 ? QLatin1String("!! [SDO in Read] ") : QLatin1String("!! [SDO in Write] ")) + *clash;
        }
    }
    return std::nullopt;
}
