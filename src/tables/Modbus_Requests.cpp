#include "tables/Modbus_Requests.h"

#include "formats/Modbus_Requests.h"
#include "formats/Y_Flag.h"
#include "shell/Value_Parsers.h"

namespace {

namespace M = Formats::Modbus_Requests;

const QStringList Operations = {"None",   ": 10",    ": 100",   ": 1000", ": 10000", "x 10",
                                "x 100",  "x 1000",  "x 10000", ": 256",  "x 256",   ": 0.08",
                                "x 0.08", ": 0.008", "x 0.008", ": 0.02", "x 0.02"};

struct Column_Row {
    Formats::Name Attribute;
    int Header;
};

Column_Def Def_For(const QString& attr, int header, bool write)
{
    static const Shared_List bits = Number_List(0, 7);
    static const Shared_List endians = Text_List({"Little", "Big"});
    static const Shared_List operations = Text_List(Operations);
    static const Shared_List read_types =
        Text_List({"Coil Status", "Input Status", "Holding Register", "Input Register"});
    static const Shared_List write_types = Text_List({"Coil Status", "Holding Register"});
    Column_Def c = Col(attr, header).Required();
    auto with_default = [&](Column_Kind kind, const char* value) { c.As(kind).Default(QString::fromLatin1(value)); };
    if (attr == M::Type) {
        c.Kind = Column_Kind::Fixed_List;
        c.List = write ? write_types : read_types;
    } else if (attr == M::Position) {
        c.Kind = Column_Kind::Fixed_List;
    } else if (attr == M::Bit) {
        c.Kind = Column_Kind::Fixed_List;
        c.List = bits;
    } else if (attr == M::OnChange) {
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
        with_default(Column_Kind::Text, "1");
    } else if (attr == M::Port) {
        with_default(Column_Kind::Text, "502");
    }
    return c;
}

QList<Column_Def> Columns(std::initializer_list<Column_Row> rows, bool write)
{
    QList<Column_Def> l;
    for (const Column_Row& r : rows)
        l.append(Def_For(QString::fromLatin1(r.Attribute), r.Header, write));
    return l;
}

QList<Column_Def> RTU_Read_Columns()
{
    return Columns({{M::Slave_ID, 392},
                    {M::Type, 393},
                    {M::Address, 394},
                    {M::NPoint, 395},
                    {M::PollTime, 396},
                    {M::MaxError, 397},
                    {M::Position, 398},
                    {M::Bit, 399},
                    {M::Float_Conv, 400},
                    {M::Endian, 401},
                    {M::Operation, 402},
                    {M::Signed, 1924},
                    {M::Swap_W, 1296},
                    {M::Mnemonic, 403}},
                   false);
}

QList<Column_Def> RTU_Write_Columns()
{
    return Columns({{M::Slave_ID, 405},
                    {M::Type, 406},
                    {M::Address, 407},
                    {M::NPoint, 408},
                    {M::PollTime, 409},
                    {M::OnChange, 410},
                    {M::MaxError, 411},
                    {M::Position, 412},
                    {M::Bit, 413},
                    {M::Float_Conv, 414},
                    {M::Endian, 415},
                    {M::Operation, 416},
                    {M::Signed, 1925},
                    {M::Swap_W, 1297},
                    {M::Force_F16, 2314},
                    {M::Mnemonic, 417}},
                   true);
}

QList<Column_Def> TCP_Read_Columns()
{
    return Columns({{M::IP_Address, 486},
                    {M::Port, 487},
                    {M::Slave_ID, 488},
                    {M::Type, 489},
                    {M::Address, 490},
                    {M::NPoint, 491},
                    {M::PollTime, 492},
                    {M::MaxError, 493},
                    {M::Position, 494},
                    {M::Bit, 495},
                    {M::Float_Conv, 1018},
                    {M::Endian, 1019},
                    {M::MultiplicationFactor, 1020},
                    {M::Signed, 1922},
                    {M::Swap_W, 1298},
                    {M::Mnemonic, 496}},
                   false);
}

QList<Column_Def> TCP_Write_Columns()
{
    return Columns({{M::IP_Address, 498},
                    {M::Port, 499},
                    {M::Slave_ID, 500},
                    {M::Type, 501},
                    {M::Address, 502},
                    {M::NPoint, 503},
                    {M::PollTime, 504},
                    {M::OnChange, 505},
                    {M::MaxError, 506},
                    {M::Position, 507},
                    {M::Bit, 508},
                    {M::Float_Conv, 1021},
                    {M::Endian, 1022},
                    {M::MultiplicationFactor, 1023},
                    {M::Signed, 1923},
                    {M::Swap_W, 1299},
                    {M::Force_F16, 2339},
                    {M::Mnemonic, 509}},
                   true);
}

// Messages of one table, in the order of its rules.
struct Rule_Texts {
    int Prefix;
    int IP, Port;  // TCP only
    int Slave, Type, Address, NPoint, Poll, Max_Error, Position, Bit, Too_Many;
    int Float_Prefix;
    int Endian, Scale;  // Operation (RTU) or Mul. Factor (TCP)
};

constexpr Rule_Texts RTU_Read_Texts{418, -1, -1, 419, 420, 421, 422, 423, 424, 425, 426, 427, 418, 428, 429};
constexpr Rule_Texts RTU_Write_Texts{418, -1, -1, 430, 431, 432, 433, 434, 435, 436, 437, 438, 418, 439, 440};
constexpr Rule_Texts TCP_Read_Texts{510, 511, 512, 513, 514, 515, 516, 517, 518, 519, 520, 521, 418, 1024, 1025};
constexpr Rule_Texts TCP_Write_Texts{510, 522, 523, 524, 525, 526, 527, 528, 529, 530, 531, 532, 418, 1026, 1027};

bool Out_Of(int v, int low, int high) { return v < low || v > high; }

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
    auto col = [&t](const char* attribute) -> Column_Def& { return t.Column(t.Column_Of(attribute)); };
    t.Rules().Row_Prefix = tx.Prefix;
    if (tcp) {
        col(M::IP_Address).Valid_IP(tx.IP);
        col(M::Port).In_Range(0, 65535, tx.Port);
    }
    col(M::Slave_ID).In_Range(tcp ? 0 : 1, tcp ? 255 : 247, tx.Slave);
    col(M::Type).Not_Empty(tx.Type);
    col(M::Address).In_Range(0, 65535, tx.Address);
    col(M::PollTime).In_Range(write ? 0 : 1, 100000000, tx.Poll);
    col(M::MaxError).In_Range(0, 100000000, tx.Max_Error);
    // A request ends after its bits (coils, inputs) or its registers.
    t.Rules().Image = {t.Column_Of(M::Position), tx.Position, tx.Too_Many, t.Column_Of(M::Bit)};
}

// Coils and discrete inputs count bits from the Bit of the Position.
bool Bit_Request(const Table_Model& t, int row, bool write)
{
    const QString type = t.Cell(row, t.Column_Of(M::Type)).trimmed().toUpper();
    return type == "COIL STATUS" || (!write && type == "INPUT STATUS");
}

}  // namespace

Modbus_Requests::Modbus_Requests(Variant variant)
    : Read_Write_Editor(
          QString::fromLatin1(M::Root),
          {variant == TCP ? M::TCP_Read : M::RTU_Read, variant == TCP ? TCP_Read_Columns() : RTU_Read_Columns(), 1},
          {variant == TCP ? M::TCP_Write : M::RTU_Write, variant == TCP ? TCP_Write_Columns() : RTU_Write_Columns(),
           1}),
      Kind(variant)
{
    Declare_Rules(Read, variant, false);
    Declare_Rules(Write, variant, true);
}

Table_Texts Modbus_Requests::Texts() const
{
    return Kind == RTU ? Two_Sheet_Texts(383, 391, 404, 441) : Two_Sheet_Texts(477, 485, 497, 533);
}

Table_Features Modbus_Requests::Features() const
{
    Table_Features f;
    f.Client_Width = Kind == RTU ? 1165 : 1240;
    return f;
}

const QString& Modbus_Requests::File() const
{
    return Kind == RTU ? Editor_Project().File(Project_File::ModbusM_SetAccess)
                       : Editor_Project().File(Project_File::ModbusTCPM_SetAccess);
}

void Modbus_Requests::Prepare()
{
    NByte_IN = NByte_OUT = 1439;
    Read.Column(Read.Column_Of(M::Position)).List = Number_List(0, NByte_IN - 1);
    Write.Column(Write.Column_Of(M::Position)).List = Number_List(0, NByte_OUT - 1);
    Read.Reset();
    Write.Reset();
}

Tables::Row_Hook Modbus_Requests::Row_Conversion() const
{
    if (Kind == RTU)
        return {};
    // Older files hold the fixed scale option Operation in place of the factor;
    // it wins over a factor in the same row.
    return [](Table_Model& t, Formats::Row_Reader& row) {
        if (const std::optional<QString> op = row.Cell(M::Operation))
            t.Set_Cell(row.Number(), t.Column_Of(M::MultiplicationFactor), Scale_To_Factor(*op));
    };
}

QString Modbus_Requests::Version() const { return Kind == RTU ? QStringLiteral("1.805") : QStringLiteral("1.703"); }

std::optional<QString> Modbus_Requests::Cross_Column_Rules(int table, int r, int col) const
{
    const bool write = table == 1;
    const Table_Model& t = write ? Write : Read;
    const Rule_Texts& tx = Texts_For(Kind, write);
    const QString& attribute = t.Column(col).Attribute;
    if (attribute == M::NPoint) {
        const bool bits = Bit_Request(t, r, write);
        const int limit = write ? (bits ? 1968 : 123) : (bits ? 2000 : 125);
        if (Out_Of(Cell_Int(t, r, col, -1), 1, limit))
            return Row_Message(tx.Prefix, r, tx.NPoint, limit);
    } else if (attribute == M::Bit) {
        // The message promises 0 to 7; a bit outside would move the request's
        // last byte and reach the device as it stands.
        if (Bit_Request(t, r, write) && Out_Of(Cell_Int(t, r, col, -1), 0, 7))
            return Row_Message(tx.Prefix, r, tx.Bit);
        // Any other request may leave it empty; a bit typed past the list is refused.
        if (!t.Cell(r, col).trimmed().isEmpty() && Out_Of(Cell_Int(t, r, col, -1), 0, 7))
            return Row_Message(tx.Prefix, r, tx.Bit);
    } else if (attribute == M::Float_Conv && Formats::Is_Y(t.Cell(r, col), Formats::Y_Match::Trimmed_Any_Case)) {
        if (t.Cell(r, t.Column_Of(M::Endian)).trimmed().isEmpty())
            return Row_Message(tx.Float_Prefix, r, tx.Endian);
        const QString scale = t.Cell(r, t.Column_Of(Kind == RTU ? M::Operation : M::MultiplicationFactor));
        float factor = 1.0f;
        if (Kind == RTU ? scale.trimmed().isEmpty() : !Text_To_Float_Sep(scale, Get_Decimal_Separator(), factor))
            return Row_Message(tx.Float_Prefix, r, tx.Scale);
    }
    return std::nullopt;
}

qint64 Modbus_Requests::Image_Bytes(int table, int r) const
{
    const bool write = table == 1;
    const Table_Model& t = write ? Write : Read;
    const qint64 npoint = Cell_Int(t, r, t.Column_Of(M::NPoint), -1);
    if (Bit_Request(t, r, write))
        return (npoint + Cell_Int(t, r, t.Column_Of(M::Bit), -1) - 1) / 8 + 1;
    return 2 * npoint;
}
