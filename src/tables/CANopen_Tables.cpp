#include "tables/CANopen_Tables.h"

#include "formats/CANopen.h"
#include "shell/Lang_Texts.h"
#include "shell/Parse_Int.h"

namespace {

namespace C = Formats::CANopen;

// Where a variant's texts stand in the language table.
struct Variant_Texts {
    int First;  // caption; OK .. Insert Row and the two sheets follow
    int Header_N[2];  // the "N" header of each grid; the other headers follow
    int Prefix;  // "Error row "
    int Delete_Question;
    int Width;
};

constexpr Variant_Texts Texts_Of[] = {
    {740, {748, 757}, 766, 781, 749},  // SDO server
    {689, {697, 708}, 720, 739, 798},  // SDO client
    {630, {638, 651}, 665, 688, 798},  // PDO
};

// The first rule text of each table; the rules' texts follow in the order
// of the columns they check.
constexpr int First_Rule[3][2] = {{767, 774}, {721, 730}, {666, 677}};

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

bool Is_Address(const Column_Def& c) { return c.Attribute.startsWith(QLatin1String("Address_B")); }

// The n of Address_Bn.
int Address_Byte(const Column_Def& c) { return c.Attribute.mid(9).toInt(); }

// A PDO column's width in pixels, the same in both grids but for Mnemonic.
int PDO_Width(const Column_Def& c, int table)
{
    if (Is_Address(c))
        return 45;
    if (Is(c, C::On_Change))
        return 68;
    if (Is(c, C::Mnemonic))
        return table == 0 ? 173 : 105;
    return 65;
}

// Every column from its description; the rules of one cell as data, the rest
// (sizes, the addresses they use) in Cross_Column_Rules.
QList<Column_Def> Columns(CANopen_Table::Variant v, int table)
{
    const Formats::Section& s = Section_Of(v, table);
    int header = Texts_Of[v].Header_N[table] + 1;
    int rule = First_Rule[v][table];
    QList<Column_Def> cols;
    for (Formats::Name a : s.Attributes) {
        Column_Def c = Col(a, header++).Required();
        const auto ranged = [&](int min, int max) { c.In_Range(min, max, rule++); };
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
        else if (Is(c, C::NByte) || Is(c, C::Dimension) || Is_Address(c))
            ++rule;  // checked with the row's size
        else if (Is(c, C::On_Change))
            c.As(Column_Kind::Check);
        if (v == CANopen_Table::PDO)
            c.Pixels(PDO_Width(c, table));
        cols << c;
    }
    return cols;
}

// The rule text of a column, counted as Columns counts them.
int Rule_Text(CANopen_Table::Variant v, int table, const Table_Model& t, int col)
{
    int rule = First_Rule[v][table];
    for (int c = 1; c < col; ++c) {
        const Column_Def& d = t.Column(c);
        if (!Is(d, C::On_Change) && !Is(d, C::Mnemonic))
            ++rule;
    }
    return rule;
}

// Texts of the duplicate-object rule, which the language table has no room for.
const char* const Duplicate_Text[2][2] = {
    {"!! [SDO in Read] Index and SubIndex are already used in [SDO in Read] row ", nullptr},
    {"!! [SDO in Write] Index and SubIndex are already used in [SDO in Read] row ",
     "!! [SDO in Write] Index and SubIndex are already used in [SDO in Write] row "},
};

}  // namespace

CANopen_Table::CANopen_Table(Variant variant)
    : Read_Write_Editor(QString::fromLatin1(C::Root), Table_Model(Section_Of(variant, 0), Columns(variant, 0), 1),
                        Table_Model(Section_Of(variant, 1), Columns(variant, 1), 1)),
      Which(variant)
{
    Read.Rules().Row_Prefix = Write.Rules().Row_Prefix = Texts_Of[variant].Prefix;
    NByte_IN = NByte_OUT = C::Positions;
}

Table_Texts CANopen_Table::Texts() const
{
    const Variant_Texts& v = Texts_Of[Which];
    return Two_Sheet_Texts(v.First, v.Header_N[0], v.Header_N[1], v.Delete_Question);
}

Table_Features CANopen_Table::Features() const
{
    Table_Features f;
    f.Client_Width = Texts_Of[Which].Width;
    return f;
}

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

int CANopen_Table::Col_Of(int table, const char* attribute) const
{
    return (table == 0 ? Read : Write).Column_Of(attribute);
}

std::optional<QString> CANopen_Table::Cross_Column_Rules(int table, int row, int col) const
{
    const Table_Model& t = table == 0 ? Read : Write;
    const Column_Def& d = t.Column(col);
    if (Is(d, C::NByte) || Is(d, C::Dimension))
        return Size_Rule(table, row);
    if (Is_Address(d))
        return Address_Rule(table, row, col);
    if (Which == SDO_Server && Is(d, C::SubIndex))
        return Duplicate_Object(table, row);
    return std::nullopt;
}

std::optional<QString> CANopen_Table::Size_Rule(int table, int row) const
{
    const Table_Model& t = table == 0 ? Read : Write;
    const int col = Col_Of(table, Which == PDO ? C::Dimension : C::NByte);
    const int n = Cell_Int(t, row, col, -1);
    const bool ok = Which == PDO ? n >= 1 && n <= 8 : n == 1 || n == 2 || n == 4;
    if (!ok)
        return Row_Message(t.Rules().Row_Prefix, row, Rule_Text(Which, table, t, col));
    return std::nullopt;
}

std::optional<QString> CANopen_Table::Address_Rule(int table, int row, int col) const
{
    const Table_Model& t = table == 0 ? Read : Write;
    const int size = Cell_Int(t, row, Col_Of(table, Which == PDO ? C::Dimension : C::NByte), -1);
    // An SDO object of 2 bytes uses two addresses, of 4 bytes four; a PDO
    // uses one per byte of its Dimension. The others are kept as typed.
    if (Address_Byte(t.Column(col)) > size)
        return std::nullopt;
    const int limit = Image_Size_Of(table);
    const int pos = Cell_Int(t, row, col, -1);
    if (pos < 0 || pos > limit - 1)
        return Row_Message(t.Rules().Row_Prefix, row, Rule_Text(Which, table, t, col), limit - 1);
    return std::nullopt;
}

// An object the dictionary holds twice would make the EDS ambiguous: the
// same index and sub-index in one table, or in both; and so would an index
// with a value at sub-index 0 beside values at other sub-indexes.
std::optional<QString> CANopen_Table::Duplicate_Object(int table, int row) const
{
    const Table_Model& t = table == 0 ? Read : Write;
    const int ic = Col_Of(table, C::Index);
    const int sc = Col_Of(table, C::SubIndex);
    const int index = Cell_Int(t, row, ic, -1);
    const int sub = Cell_Int(t, row, sc, -1);
    for (int other = 0; other <= table; ++other) {
        const Table_Model& o = other == 0 ? Read : Write;
        const QList<int> rows = o.Table_Rows();
        for (int r : rows) {
            if (other == table && r >= row)
                break;
            if (Cell_Int(o, r, ic, -1) != index)
                continue;
            const int other_sub = Cell_Int(o, r, sc, -1);
            if (other_sub == sub)
                return Lang_Text(t.Rules().Row_Prefix) + QString::number(row) +
                       QString::fromLatin1(Duplicate_Text[table][other]) + QString::number(r);
            // Sub-index 0 of an object with sub-indexes is its highest
            // sub-index (UNSIGNED8), never a value of its own.
            if ((sub == 0) != (other_sub == 0))
                return Lang_Text(t.Rules().Row_Prefix) + QString::number(row) +
                       QStringLiteral("!! [SDO in %1] Index %2 is used with SubIndex 0 and with other SubIndexes "
                                      "([SDO in %3] row %4): SubIndex 0 of an object with SubIndexes holds the "
                                      "highest SubIndex; give each value a SubIndex from 1, or the object one "
                                      "value at SubIndex 0 alone")
                           .arg(table == 0 ? QLatin1String("Read") : QLatin1String("Write"),
                                "0x" + QString::number(index, 16).toUpper().rightJustified(4, QLatin1Char('0')),
                                other == 0 ? QLatin1String("Read") : QLatin1String("Write"))
                           .arg(r);
        }
    }
    return std::nullopt;
}
