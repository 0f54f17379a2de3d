/*
 * Defines the read and write tables of Modbus requests for two variants, RTU and TCP, and the
 * rules their rows must meet. The constructor picks sections and columns by variant and then
 * attaches the single-cell rules; Prepare sets the position lists and empties the tables.
 * Cross_Column_Rules handles limits that depend on other cells, and Image_Bytes gives the space a
 * request takes in the byte image. The four tables differ in their columns, so code finds a column
 * by its attribute and not by a fixed number.
 */
#include "tables/Modbus_Requests.h"

#include "formats/Modbus_Requests.h"
#include "formats/Y_Flag.h"
#include "shell/Text_Ids.h"
#include "shell/Value_Parsers.h"

namespace {

namespace M = Formats::Modbus_Requests;

// The choices of the Operation column, which the RTU tables have; the TCP tables have a free
// multiplication factor instead.
const QStringList Operations = {"None",   ": 10",    ": 100",   ": 1000", ": 10000", "x 10",
                                "x 100",  "x 1000",  "x 10000", ": 256",  "x 256",   ": 0.08",
                                "x 0.08", ": 0.008", "x 0.008", ": 0.02", "x 0.02"};

// Pairs an attribute of the file with the text id of its header, so that the four column lists
// below can be written as plain tables.
struct Column_Row {
    Formats::Name Attribute;
    int Header;
};

// Derives a column's behaviour from its attribute, so an attribute acts alike in the four tables
// except for Type, whose choices depend on the direction. An attribute without a branch keeps what
// Col and Required give it.
Column_Def Def_For(const QString& attr, int header, bool write)
{
    // The lists are built at the first call and shared by the columns of later calls.
    static const Shared_List bits = Number_List(0, 7);
    static const Shared_List endians = Text_List({"Little", "Big"});
    static const Shared_List operations = Text_List(Operations);
    static const Shared_List read_types =
        Text_List({"Coil Status", "Input Status", "Holding Register", "Input Register"});
    // The input types are missing here because Modbus discrete inputs and input registers can only
    // be read.
    static const Shared_List write_types = Text_List({"Coil Status", "Holding Register"});
    Column_Def c = Col(attr, header).Required();
    auto with_default = [&](Column_Kind kind, const char* value) { c.As(kind).Default(QString::fromLatin1(value)); };
    if (attr == M::Type) {
        c.Kind = Column_Kind::Fixed_List;
        c.List = write ? write_types : read_types;
    } else if (attr == M::Position) {
        // The list of positions is not set here; Prepare sets it from the size of the image.
        c.Kind = Column_Kind::Fixed_List;
    } else if (attr == M::Bit) {
        c.Kind = Column_Kind::Fixed_List;
        c.List = bits;
    } else if (attr == M::OnChange) {
        // Unlike the flags in the next branch, this one is given no default.
        c.Kind = Column_Kind::Check;
    } else if (attr == M::Float_Conv || attr == M::Signed || attr == M::Swap_W || attr == M::Force_F16) {
        with_default(Column_Kind::Check, "N");
    } else if (attr == M::Endian) {
        with_default(Column_Kind::Fixed_List, "Little");
        c.List = endians;
    } else if (attr == M::Operation) {
        with_default(Column_Kind::Fixed_List, "None");
        c.List = operations;
    } else if (attr == M::MultiplicationFactor) {
        // A factor of 1 leaves the value as it is.
        with_default(Column_Kind::Text, "1");
    } else if (attr == M::Port) {
        // 502 is the registered port of Modbus TCP.
        with_default(Column_Kind::Text, "502");
    }
    return c;
}

// The order of the rows given becomes the order of the table's columns.
QList<Column_Def> Columns(std::initializer_list<Column_Row> rows, bool write)
{
    QList<Column_Def> l;
    for (const Column_Row& r : rows)
        l.append(Def_For(QString::fromLatin1(r.Attribute), r.Header, write));
    return l;
}

// OnChange and Force_F16 are absent because they belong to the write tables.
QList<Column_Def> RTU_Read_Columns()
{
    return Columns({{M::Slave_ID, Txt::Modbus_RTU_Read_Slave_ID},
                    {M::Type, Txt::Modbus_RTU_Read_Type},
                    {M::Address, Txt::Modbus_RTU_Read_Address},
                    {M::NPoint, Txt::Modbus_RTU_Read_NPoint},
                    {M::PollTime, Txt::Modbus_RTU_Read_Poll_Time},
                    {M::MaxError, Txt::Modbus_RTU_Read_Max_Error},
                    {M::Position, Txt::Modbus_RTU_Read_Position},
                    {M::Bit, Txt::Modbus_RTU_Read_Start_Bit},
                    {M::Float_Conv, Txt::Modbus_RTU_Read_Float_Conv},
                    {M::Endian, Txt::Modbus_RTU_Read_Endian},
                    {M::Operation, Txt::Modbus_RTU_Read_Operation},
                    {M::Signed, Txt::Modbus_RTU_Read_Signed},
                    {M::Swap_W, Txt::Modbus_RTU_Read_Swap_W},
                    {M::Mnemonic, Txt::Modbus_RTU_Read_Mnemonic}},
                   false);
}

// OnChange stands after PollTime, which moves the columns behind it by one against the read table:
// Position is column 7 there and column 8 here.
QList<Column_Def> RTU_Write_Columns()
{
    return Columns({{M::Slave_ID, Txt::Modbus_RTU_Write_Slave_ID},
                    {M::Type, Txt::Modbus_RTU_Write_Type},
                    {M::Address, Txt::Modbus_RTU_Write_Address},
                    {M::NPoint, Txt::Modbus_RTU_Write_NPoint},
                    {M::PollTime, Txt::Modbus_RTU_Write_Poll_Time},
                    {M::OnChange, Txt::Modbus_RTU_Write_On_Change},
                    {M::MaxError, Txt::Modbus_RTU_Write_Max_Error},
                    {M::Position, Txt::Modbus_RTU_Write_Position},
                    {M::Bit, Txt::Modbus_RTU_Write_Start_Bit},
                    {M::Float_Conv, Txt::Modbus_RTU_Write_Float_Conv},
                    {M::Endian, Txt::Modbus_RTU_Write_Endian},
                    {M::Operation, Txt::Modbus_RTU_Write_Operation},
                    {M::Signed, Txt::Modbus_RTU_Write_Signed},
                    {M::Swap_W, Txt::Modbus_RTU_Write_Swap_W},
                    {M::Force_F16, Txt::Modbus_RTU_Write_Force_F16},
                    {M::Mnemonic, Txt::Modbus_RTU_Write_Mnemonic}},
                   true);
}

// IP_Address and Port come first, so Position is column 9 here. MultiplicationFactor takes the
// place that Operation has in the RTU table.
QList<Column_Def> TCP_Read_Columns()
{
    return Columns({{M::IP_Address, Txt::Modbus_TCP_Read_IP_Address},
                    {M::Port, Txt::Modbus_TCP_Read_Port},
                    {M::Slave_ID, Txt::Modbus_TCP_Read_Slave_ID},
                    {M::Type, Txt::Modbus_TCP_Read_Type},
                    {M::Address, Txt::Modbus_TCP_Read_Address},
                    {M::NPoint, Txt::Modbus_TCP_Read_NPoint},
                    {M::PollTime, Txt::Modbus_TCP_Read_Poll_Time},
                    {M::MaxError, Txt::Modbus_TCP_Read_Max_Error},
                    {M::Position, Txt::Modbus_TCP_Read_Position},
                    {M::Bit, Txt::Modbus_TCP_Read_Start_Bit},
                    {M::Float_Conv, Txt::Modbus_TCP_Read_Float_Conv},
                    {M::Endian, Txt::Modbus_TCP_Read_Endian},
                    {M::MultiplicationFactor, Txt::Modbus_TCP_Read_Factor},
                    {M::Signed, Txt::Modbus_TCP_Read_Signed},
                    {M::Swap_W, Txt::Modbus_TCP_Read_Swap_W},
                    {M::Mnemonic, Txt::Modbus_TCP_Read_Mnemonic}},
                   false);
}

// With the two address columns and OnChange in front of it, Position is column 10 here.
QList<Column_Def> TCP_Write_Columns()
{
    return Columns({{M::IP_Address, Txt::Modbus_TCP_Write_IP_Address},
                    {M::Port, Txt::Modbus_TCP_Write_Port},
                    {M::Slave_ID, Txt::Modbus_TCP_Write_Slave_ID},
                    {M::Type, Txt::Modbus_TCP_Write_Type},
                    {M::Address, Txt::Modbus_TCP_Write_Address},
                    {M::NPoint, Txt::Modbus_TCP_Write_NPoint},
                    {M::PollTime, Txt::Modbus_TCP_Write_Poll_Time},
                    {M::OnChange, Txt::Modbus_TCP_Write_On_Change},
                    {M::MaxError, Txt::Modbus_TCP_Write_Max_Error},
                    {M::Position, Txt::Modbus_TCP_Write_Position},
                    {M::Bit, Txt::Modbus_TCP_Write_Start_Bit},
                    {M::Float_Conv, Txt::Modbus_TCP_Write_Float_Conv},
                    {M::Endian, Txt::Modbus_TCP_Write_Endian},
                    {M::MultiplicationFactor, Txt::Modbus_TCP_Write_Factor},
                    {M::Signed, Txt::Modbus_TCP_Write_Signed},
                    {M::Swap_W, Txt::Modbus_TCP_Write_Swap_W},
                    {M::Force_F16, Txt::Modbus_TCP_Write_Force_F16},
                    {M::Mnemonic, Txt::Modbus_TCP_Write_Mnemonic}},
                   true);
}

// Messages of one table, in the order of its rules.
struct Rule_Texts {
    // Put before the message of a rule other than the float conversion ones.
    int Prefix;
    int IP = -1, Port = -1;  // TCP only
    // These have no initial value of their own: one left out of an initialiser below becomes 0,
    // not -1, and the code still compiles.
    int Slave, Type, Address, NPoint, Poll, Max_Error, Position, Bit, Too_Many;
    // Kept apart from Prefix because the TCP tables use a different prefix for the float
    // conversion messages than for the rest.
    int Float_Prefix;
    int Endian, Scale;  // Operation (RTU) or Mul. Factor (TCP)
};

// IP and Port are left at -1, as the RTU tables have no such columns. Designated initialisers must
// follow the order of the fields.
constexpr Rule_Texts RTU_Read_Texts{.Prefix = Txt::Modbus_Row_Error,
                                    .Slave = Txt::Modbus_RTU_Read_Slave_Range,
                                    .Type = Txt::Modbus_RTU_Read_Type_Error,
                                    .Address = Txt::Modbus_RTU_Read_Address_Range,
                                    .NPoint = Txt::Modbus_RTU_Read_NPoint_Range,
                                    .Poll = Txt::Modbus_RTU_Read_Poll_Range,
                                    .Max_Error = Txt::Modbus_RTU_Read_Max_Error_Range,
                                    .Position = Txt::Modbus_RTU_Read_Position_Range,
                                    .Bit = Txt::Modbus_RTU_Read_Bit_Range,
                                    .Too_Many = Txt::Modbus_RTU_Read_Too_Many_Bytes,
                                    .Float_Prefix = Txt::Modbus_Row_Error,
                                    .Endian = Txt::Modbus_RTU_Read_Endian_Error,
                                    .Scale = Txt::Modbus_RTU_Read_Operation_Error};
constexpr Rule_Texts RTU_Write_Texts{.Prefix = Txt::Modbus_Row_Error,
                                     .Slave = Txt::Modbus_RTU_Write_Slave_Range,
                                     .Type = Txt::Modbus_RTU_Write_Type_Error,
                                     .Address = Txt::Modbus_RTU_Write_Address_Range,
                                     .NPoint = Txt::Modbus_RTU_Write_NPoint_Range,
                                     .Poll = Txt::Modbus_RTU_Write_Poll_Range,
                                     .Max_Error = Txt::Modbus_RTU_Write_Max_Error_Range,
                                     .Position = Txt::Modbus_RTU_Write_Position_Range,
                                     .Bit = Txt::Modbus_RTU_Write_Bit_Range,
                                     .Too_Many = Txt::Modbus_RTU_Write_Too_Many_Bytes,
                                     .Float_Prefix = Txt::Modbus_Row_Error,
                                     .Endian = Txt::Modbus_RTU_Write_Endian_Error,
                                     .Scale = Txt::Modbus_RTU_Write_Operation_Error};
// Sets IP and Port as well, and here Prefix and Float_Prefix differ.
constexpr Rule_Texts TCP_Read_Texts{.Prefix = Txt::Modbus_TCP_Row_Error,
                                    .IP = Txt::Modbus_TCP_Read_IP_Error,
                                    .Port = Txt::Modbus_TCP_Read_Port_Range,
                                    .Slave = Txt::Modbus_TCP_Read_Slave_Range,
                                    .Type = Txt::Modbus_TCP_Read_Type_Error,
                                    .Address = Txt::Modbus_TCP_Read_Address_Range,
                                    .NPoint = Txt::Modbus_TCP_Read_NPoint_Range,
                                    .Poll = Txt::Modbus_TCP_Read_Poll_Range,
                                    .Max_Error = Txt::Modbus_TCP_Read_Max_Error_Range,
                                    .Position = Txt::Modbus_TCP_Read_Position_Range,
                                    .Bit = Txt::Modbus_TCP_Read_Bit_Range,
                                    .Too_Many = Txt::Modbus_TCP_Read_Too_Many_Bytes,
                                    .Float_Prefix = Txt::Modbus_Row_Error,
                                    .Endian = Txt::Modbus_TCP_Read_Endian_Error,
                                    .Scale = Txt::Modbus_TCP_Read_Factor_Error};
constexpr Rule_Texts TCP_Write_Texts{.Prefix = Txt::Modbus_TCP_Row_Error,
                                     .IP = Txt::Modbus_TCP_Write_IP_Error,
                                     .Port = Txt::Modbus_TCP_Write_Port_Range,
                                     .Slave = Txt::Modbus_TCP_Write_Slave_Range,
                                     .Type = Txt::Modbus_TCP_Write_Type_Error,
                                     .Address = Txt::Modbus_TCP_Write_Address_Range,
                                     .NPoint = Txt::Modbus_TCP_Write_NPoint_Range,
                                     .Poll = Txt::Modbus_TCP_Write_Poll_Range,
                                     .Max_Error = Txt::Modbus_TCP_Write_Max_Error_Range,
                                     .Position = Txt::Modbus_TCP_Write_Position_Range,
                                     .Bit = Txt::Modbus_TCP_Write_Bit_Range,
                                     .Too_Many = Txt::Modbus_TCP_Write_Too_Many_Bytes,
                                     .Float_Prefix = Txt::Modbus_Row_Error,
                                     .Endian = Txt::Modbus_TCP_Write_Endian_Error,
                                     .Scale = Txt::Modbus_TCP_Write_Factor_Error};

// Both limits are allowed values. Unreadable numbers arrive as -1 and so fall below the lower
// limits used in this file.
bool Out_Of(int v, int low, int high) { return v < low || v > high; }

// Declare_Rules and Cross_Column_Rules both take their texts from here, so a table's messages stay
// together.
const Rule_Texts& Texts_For(Modbus_Requests::Variant kind, bool write)
{
    if (kind == Modbus_Requests::RTU)
        return write ? RTU_Write_Texts : RTU_Read_Texts;
    return write ? TCP_Write_Texts : TCP_Read_Texts;
}

// The rules of single cells, and the place in the image.
void Declare_Rules(Table_Model& t, Modbus_Requests::Variant kind, bool write)
{
    const Rule_Texts& tx = Texts_For(kind, write);
    const bool tcp = kind == Modbus_Requests::TCP;
    // Returns a reference, so the rules are added to the table's own column. It needs an attribute
    // the table has, which is why the IP and port rules stand behind the tcp test.
    auto col = [&t](const char* attribute) -> Column_Def& { return t.Column(t.Column_Of(attribute)); };
    t.Rules().Row_Prefix = tx.Prefix;
    if (tcp) {
        col(M::IP_Address).Valid_IP(tx.IP);
        col(M::Port).In_Range(0, 65535, tx.Port);
    }
    // On a serial line Modbus gives single slaves the addresses 1 to 247, with 0 for broadcast;
    // over TCP the unit identifier may be any byte value.
    col(M::Slave_ID).In_Range(tcp ? 0 : 1, tcp ? 255 : 247, tx.Slave);
    col(M::Type).Not_Empty(tx.Type);
    col(M::Address).In_Range(0, 65535, tx.Address);
    // A read request needs a poll time of at least 1, while a write request may have 0.
    col(M::PollTime).In_Range(write ? 0 : 1, 100000000, tx.Poll);
    col(M::MaxError).In_Range(0, 100000000, tx.Max_Error);
    // A blank passes here because register requests need no start bit. Cross_Column_Rules refuses
    // the blank for coils and inputs.
    col(M::Bit).In_Range_Unless_Blank(0, 7, tx.Bit);
    // A request ends after its bits (coils, inputs) or its registers.
    t.Rules().Image = {t.Column_Of(M::Position), tx.Position, tx.Too_Many, t.Column_Of(M::Bit)};
}

// Coils and discrete inputs count bits from the Bit of the Position.
bool Bit_Request(const Table_Model& t, int row, bool write)
{
    // Compared without blanks at the ends and without regard to case. Other text, an empty type
    // included, is treated as a register request.
    const QString type = t.Cell(row, t.Column_Of(M::Type)).trimmed().toUpper();
    return type == "COIL STATUS" || (!write && type == "INPUT STATUS");
}

}  // namespace

// The base class is built before Kind, so its arguments are chosen with the variant parameter;
// Kind has no value yet at that point.
Modbus_Requests::Modbus_Requests(Variant variant)
    : Read_Write_Editor(
          QString::fromLatin1(M::Root),
          {variant == TCP ? M::TCP_Read : M::RTU_Read, variant == TCP ? TCP_Read_Columns() : RTU_Read_Columns(), 1},
          {variant == TCP ? M::TCP_Write : M::RTU_Write, variant == TCP ? TCP_Write_Columns() : RTU_Write_Columns(),
           1}),
      Kind(variant)
{
    // The rules look up columns by attribute, so they can be added only after the base class has
    // built both tables.
    Declare_Rules(Read, variant, false);
    Declare_Rules(Write, variant, true);
}

// The two variants have separate texts throughout, down to the buttons and the delete question.
Table_Texts Modbus_Requests::Texts() const
{
    if (Kind == RTU)
        return {.Caption = Txt::Modbus_RTU_Caption,
                .Desc = Txt::Modbus_RTU_Desc,
                .OK = Txt::Modbus_RTU_OK,
                .Cancel = Txt::Modbus_RTU_Cancel,
                .Delete_Row = Txt::Modbus_RTU_Delete_Row,
                .Insert_Row = Txt::Modbus_RTU_Insert_Row,
                .Tab_Captions = {Txt::Modbus_RTU_Read_Sheet, Txt::Modbus_RTU_Write_Sheet},
                .Header_N = {Txt::Modbus_RTU_Read_N, Txt::Modbus_RTU_Write_N},
                .Delete_Question = Txt::Modbus_RTU_Delete_Question};
    return {.Caption = Txt::Modbus_TCP_Caption,
            .Desc = Txt::Modbus_TCP_Desc,
            .OK = Txt::Modbus_TCP_OK,
            .Cancel = Txt::Modbus_TCP_Cancel,
            .Delete_Row = Txt::Modbus_TCP_Delete_Row,
            .Insert_Row = Txt::Modbus_TCP_Insert_Row,
            .Tab_Captions = {Txt::Modbus_TCP_Read_Sheet, Txt::Modbus_TCP_Write_Sheet},
            .Header_N = {Txt::Modbus_TCP_Read_N, Txt::Modbus_TCP_Write_N},
            .Delete_Question = Txt::Modbus_TCP_Delete_Question};
}

Table_Features Modbus_Requests::Features() const
{
    Table_Features f;
    f.Client_Width = Kind == RTU ? 1165 : 1240;
    return f;
}

// Each variant has a file of its own, although both use the same root element name.
const QString& Modbus_Requests::File() const
{
    return Kind == RTU ? Editor_Project().File(Project_File::ModbusM_SetAccess)
                       : Editor_Project().File(Project_File::ModbusTCPM_SetAccess);
}

void Modbus_Requests::Prepare()
{
    // These are sizes, and positions count from 0, so the lists end one below them: 1439 gives 0
    // to 1438.
    NByte_IN = NByte_OUT = 1439;
    // The column is looked up in its own table, since Position has different numbers in the read
    // and write tables.
    Read.Column(Read.Column_Of(M::Position)).List = Number_List(0, NByte_IN - 1);
    Write.Column(Write.Column_Of(M::Position)).List = Number_List(0, NByte_OUT - 1);
    Read.Reset();
    Write.Reset();
}

// Gives the step that adapts a row while a file is read; the RTU variant needs none, because
// Operation is a regular column there.
Tables::Row_Hook Modbus_Requests::Row_Conversion() const
{
    if (Kind == RTU)
        return {};
    // Older files hold the fixed scale option Operation in place of the factor;
    // it wins over a factor in the same row.
    return [](Table_Model& t, Formats::Row_Reader& row) {
        // Read from the file's row and not from the table, as the TCP tables have no Operation
        // column. A row without the attribute keeps its factor.
        if (const std::optional<QString> op = row.Cell(M::Operation))
            t.Set_Cell(row.Number(), t.Column_Of(M::MultiplicationFactor), Scale_To_Factor(*op));
    };
}

// The two variants count their file versions separately.
QString Modbus_Requests::Version() const { return Kind == RTU ? QStringLiteral("1.805") : QStringLiteral("1.703"); }

// Checks one cell against others in its row and returns the first message, or nothing when it
// passes. Table 1 is the write table; any other number is taken as the read table.
std::optional<QString> Modbus_Requests::Cross_Column_Rules(int table, int r, int col) const
{
    const bool write = table == 1;
    const Table_Model& t = write ? Write : Read;
    const Rule_Texts& tx = Texts_For(Kind, write);
    // The rules go by attribute because the same column number means different things in the four
    // tables.
    const QString& attribute = t.Column(col).Attribute;
    if (attribute == M::NPoint) {
        const bool bits = Bit_Request(t, r, write);
        // These are the Modbus limits for one request: 2000 bits or 125 registers to read, both
        // 250 bytes, and 1968 bits or 123 registers to write, both 246 bytes. The type in the same
        // row decides between bits and registers.
        const int limit = write ? (bits ? 1968 : 123) : (bits ? 2000 : 125);
        if (Out_Of(Cell_Int(t, r, col, -1), 1, limit))
            return Row_Message(tx.Prefix, r, tx.NPoint, limit);
    } else if (attribute == M::Bit) {
        // The message promises 0 to 7; a bit outside would move the request's
        // last byte and reach the device as it stands.
        // Any other request may leave it empty (a bit typed past the list is
        // refused by the column's own rule).
        if (Bit_Request(t, r, write) && Out_Of(Cell_Int(t, r, col, -1), 0, 7))
            return Row_Message(tx.Prefix, r, tx.Bit);
    } else if (attribute == M::Float_Conv && Formats::Is_Y(t.Cell(r, col), Formats::Y_Match::Trimmed_Any_Case)) {
        // Endian and scale are checked for a row with float conversion ticked; a fault there is
        // reported from the Float_Conv cell.
        if (t.Cell(r, t.Column_Of(M::Endian)).trimmed().isEmpty())
            return Row_Message(tx.Float_Prefix, r, tx.Endian);
        // The scale stands in a different column for each variant, and so does its test: an RTU
        // operation must not be blank, while a TCP factor must parse as a number with the current
        // decimal separator.
        const QString scale = t.Cell(r, t.Column_Of(Kind == RTU ? M::Operation : M::MultiplicationFactor));
        // The parser needs a place for its result; the value itself is not used afterwards.
        float factor = 1.0f;
        if (Kind == RTU ? scale.trimmed().isEmpty() : !Text_To_Float_Sep(scale, Get_Decimal_Separator(), factor))
            return Row_Message(tx.Float_Prefix, r, tx.Scale);
    }
    return std::nullopt;
}

// Gives the number of image bytes a request covers from its Position. Type, NPoint and, for bit
// requests, Bit decide it.
qint64 Modbus_Requests::Image_Bytes(int table, int r) const
{
    const bool write = table == 1;
    const Table_Model& t = write ? Write : Read;
    const qint64 npoint = Cell_Int(t, r, t.Column_Of(M::NPoint), -1);
    // The start bit shifts the end of the request: 4 points from bit 6 give (4 + 6 - 1) / 8 + 1 =
    // 2 bytes, while 8 points from bit 0 give 7 / 8 + 1 = 1.
    if (Bit_Request(t, r, write))
        return (npoint + Cell_Int(t, r, t.Column_Of(M::Bit), -1) - 1) / 8 + 1;
    // A register has 16 bits, so 125 registers take 250 bytes; the Bit cell plays no part here.
    return 2 * npoint;
}
