#include "tables/Modbus_Requests.h"

#include "shell/Program_State.h"
#include "shell/Value_Parsers.h"

namespace {

const QStringList Operations = {"None",   ": 10",    ": 100",   ": 1000", ": 10000", "x 10",
                                "x 100",  "x 1000",  "x 10000", ": 256",  "x 256",   ": 0.08",
                                "x 0.08", ": 0.008", "x 0.008", ": 0.02", "x 0.02"};

struct Column_Row {
    const char* Attribute;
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
    if (attr == "Type") {
        c.Kind = Column_Kind::Fixed_List;
        c.List = write ? write_types : read_types;
    } else if (attr == "Position") {
        c.Kind = Column_Kind::Fixed_List;
    } else if (attr == "Bit") {
        c.Kind = Column_Kind::Fixed_List;
        c.List = bits;
    } else if (attr == "OnChange") {
        c.Kind = Column_Kind::Check;
    } else if (attr == "Float_Conv" || attr == "Signed" || attr == "Swap_W" || attr == "Force_F16") {
        with_default(Column_Kind::Check, "N");
    } else if (attr == "Endian") {
        with_default(Column_Kind::Fixed_List, "Little");
        c.List = endians;
    } else if (attr == "Operation") {
        with_default(Column_Kind::Fixed_List, "None");
        c.List = operations;
    } else if (attr == "MultiplicationFactor") {
        with_default(Column_Kind::Text, "1");
    } else if (attr == "Port") {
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
    return Columns({{"Slave_ID", 392},
                    {"Type", 393},
                    {"Address", 394},
                    {"NPoint", 395},
                    {"PollTime", 396},
                    {"MaxError", 397},
                    {"Position", 398},
                    {"Bit", 399},
                    {"Float_Conv", 400},
                    {"Endian", 401},
                    {"Operation", 402},
                    {"Signed", 1924},
                    {"Swap_W", 1296},
                    {"Mnemonic", 403}},
                   false);
}

QList<Column_Def> RTU_Write_Columns()
{
    return Columns({{"Slave_ID", 405},
                    {"Type", 406},
                    {"Address", 407},
                    {"NPoint", 408},
                    {"PollTime", 409},
                    {"OnChange", 410},
                    {"MaxError", 411},
                    {"Position", 412},
                    {"Bit", 413},
                    {"Float_Conv", 414},
                    {"Endian", 415},
                    {"Operation", 416},
                    {"Signed", 1925},
                    {"Swap_W", 1297},
                    {"Force_F16", 2314},
                    {"Mnemonic", 417}},
                   true);
}

QList<Column_Def> TCP_Read_Columns()
{
    return Columns({{"IP_Address", 486},
                    {"Port", 487},
                    {"Slave_ID", 488},
                    {"Type", 489},
                    {"Address", 490},
                    {"NPoint", 491},
                    {"PollTime", 492},
                    {"MaxError", 493},
                    {"Position", 494},
                    {"Bit", 495},
                    {"Float_Conv", 1018},
                    {"Endian", 1019},
                    {"MultiplicationFactor", 1020},
                    {"Signed", 1922},
                    {"Swap_W", 1298},
                    {"Mnemonic", 496}},
                   false);
}

QList<Column_Def> TCP_Write_Columns()
{
    return Columns({{"IP_Address", 498},
                    {"Port", 499},
                    {"Slave_ID", 500},
                    {"Type", 501},
                    {"Address", 502},
                    {"NPoint", 503},
                    {"PollTime", 504},
                    {"OnChange", 505},
                    {"MaxError", 506},
                    {"Position", 507},
                    {"Bit", 508},
                    {"Float_Conv", 1021},
                    {"Endian", 1022},
                    {"MultiplicationFactor", 1023},
                    {"Signed", 1923},
                    {"Swap_W", 1299},
                    {"Force_F16", 2339},
                    {"Mnemonic", 509}},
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

}  // namespace

Modbus_Requests::Modbus_Requests(Variant variant)
    : Read_Write_Editor(
          QStringLiteral("BACnet_to_Modbus"),
          {QStringLiteral("Modbus_Read"), variant == TCP ? TCP_Read_Columns() : RTU_Read_Columns(), 1, 2000},
          {QStringLiteral("Modbus_Write"), variant == TCP ? TCP_Write_Columns() : RTU_Write_Columns(), 1, 2000}),
      Kind(variant)
{ }

int Modbus_Requests::Column_Of(const Table_Model& t, const QString& attribute)
{
    for (int c = 1; c <= t.Column_Count(); ++c)
        if (t.Column(c).Attribute == attribute)
            return c;
    return 0;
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
    return Kind == RTU ? State().File_ModbusM_SetAccess : State().File_ModbusTCPM_SetAccess;
}

void Modbus_Requests::Prepare()
{
    NByte_IN = NByte_OUT = 1439;
    Read.Column(Column_Of(Read, "Position")).List = Number_List(0, NByte_IN - 1);
    Write.Column(Column_Of(Write, "Position")).List = Number_List(0, NByte_OUT - 1);
    Read.Reset();
    Write.Reset();
}

Row_Hook Modbus_Requests::Row_Conversion() const
{
    if (Kind == RTU)
        return {};
    // Older files hold the fixed scale option Operation in place of the factor;
    // it wins over a factor in the same row.
    return [](Table_Model& t, const QDomElement& row, int grid_row) {
        const QDomAttr op = QDomElement(row).attributeNode(QStringLiteral("Operation"));
        if (!op.isNull())
            t.Set_Cell(grid_row, Column_Of(t, "MultiplicationFactor"), Scale_To_Factor(op.value()));
    };
}

QString Modbus_Requests::Version() const { return Kind == RTU ? QStringLiteral("1.805") : QStringLiteral("1.703"); }

std::optional<QString> Modbus_Requests::Check_Table(const Table_Model& t, bool write) const
{
    const Rule_Texts& tx =
        Kind == RTU ? (write ? RTU_Write_Texts : RTU_Read_Texts) : (write ? TCP_Write_Texts : TCP_Read_Texts);
    const int image = write ? NByte_OUT : NByte_IN;
    const int c_ip = Column_Of(t, "IP_Address"), c_port = Column_Of(t, "Port"), c_slave = Column_Of(t, "Slave_ID");
    const int c_type = Column_Of(t, "Type"), c_addr = Column_Of(t, "Address"), c_np = Column_Of(t, "NPoint");
    const int c_poll = Column_Of(t, "PollTime"), c_err = Column_Of(t, "MaxError"), c_pos = Column_Of(t, "Position");
    const int c_bit = Column_Of(t, "Bit"), c_float = Column_Of(t, "Float_Conv"), c_endian = Column_Of(t, "Endian");
    const int c_scale = Column_Of(t, Kind == RTU ? "Operation" : "MultiplicationFactor");
    const QChar separator = Get_Decimal_Separator();

    for (int r : t.Table_Rows()) {
        auto fail = [&](int text, std::optional<int> limit = std::nullopt) {
            return Row_Message(tx.Prefix, r, text, limit);
        };
        if (Kind == TCP) {
            if (Check_IP_Address(t.Cell(r, c_ip)))
                return fail(tx.IP);
            if (Out_Of(Cell_Int(t, r, c_port, -1), 0, 65535))
                return fail(tx.Port);
        }
        const int slave = Cell_Int(t, r, c_slave, -1);
        if (Kind == RTU ? Out_Of(slave, 1, 247) : Out_Of(slave, 0, 255))
            return fail(tx.Slave);
        const QString type = t.Cell(r, c_type).trimmed().toUpper();
        if (type.isEmpty())
            return fail(tx.Type);
        const bool bits = type == "COIL STATUS" || (!write && type == "INPUT STATUS");
        if (Out_Of(Cell_Int(t, r, c_addr, -1), 0, 65535))
            return fail(tx.Address);
        const int limit = write ? (bits ? 1968 : 123) : (bits ? 2000 : 125);
        const int npoint = Cell_Int(t, r, c_np, -1);
        if (Out_Of(npoint, 1, limit))
            return fail(tx.NPoint, limit);
        if (Out_Of(Cell_Int(t, r, c_poll, -1), write ? 0 : 1, 100000000))
            return fail(tx.Poll);
        if (Out_Of(Cell_Int(t, r, c_err, -1), 0, 100000000))
            return fail(tx.Max_Error);
        const int pos = Cell_Int(t, r, c_pos, -1);
        if (Out_Of(pos, 0, image - 1))
            return fail(tx.Position, image - 1);
        qint64 last = 0;
        if (bits) {
            // The message promises 0 to 7; a bit outside would move the
            // request's last byte and reach the device as it stands.
            const int bit = Cell_Int(t, r, c_bit, -1);
            if (Out_Of(bit, 0, 7))
                return fail(tx.Bit);
            last = pos + (qint64(npoint) + bit - 1) / 8;
        } else {
            last = pos + 2 * qint64(npoint) - 1;
        }
        if (last >= image)
            return fail(tx.Too_Many);
        if (t.Cell(r, c_float).trimmed().toUpper() == "Y") {
            if (t.Cell(r, c_endian).trimmed().isEmpty())
                return Row_Message(tx.Float_Prefix, r, tx.Endian);
            if (Kind == RTU) {
                if (t.Cell(r, c_scale).trimmed().isEmpty())
                    return Row_Message(tx.Float_Prefix, r, tx.Scale);
            } else {
                float factor = 1.0f;
                if (!Text_To_Float_Sep(t.Cell(r, c_scale), separator, factor))
                    return Row_Message(tx.Float_Prefix, r, tx.Scale);
            }
        }
    }
    return std::nullopt;
}

std::optional<QString> Modbus_Requests::Check() const
{
    if (auto f = Check_Table(Read, false))
        return f;
    return Check_Table(Write, true);
}
