/*
 * Reads the Modbus master's request tables, RTU or TCP, into records and writes them as a
 * fixed-size section of the image. Both public readers go through one function that loads the
 * file, checks the row count, then reads the read section followed by the write section, so the
 * records keep that order. A row becomes a record once its cells have been read, and a bad cell
 * ends the reading with an error. The writer fills the remaining places with default records, so
 * the section's size does not depend on the rows.
 */
#include "compiler/modbus/Bank_Modbus_Requests.h"

#include "formats/Modbus_Requests.h"
#include "shell/Value_Parsers.h"
#include "shell/Xml_Read.h"

#include <QStringList>
#include <array>
#include <climits>
#include <cstdint>

namespace {

namespace M = Formats::Modbus_Requests;

// Code is a float because it is stored in the request's Factor field, in place of a real factor.
struct Operation_Code {
    const char* Text;
    float Code;
};
constexpr std::array<Operation_Code, 17> Modbus_Operation_Codes = {{
    {"NONE", 0},
    {": 10", 1},
    {": 100", 2},
    {": 1000", 3},
    {": 10000", 4},
    {"X 10", 5},
    {"X 100", 6},
    {"X 1000", 7},
    {"X 10000", 8},
    {": 256", 9},
    {"X 256", 10},
    {": 0.08", 11},
    {"X 0.08", 12},
    {": 0.008", 13},
    {"X 0.008", 14},
    {": 0.02", 15},
    {"X 0.02", 16},
}};

// Gives the Modbus function code for reads and writes alike. A read takes its place in the list
// plus one, so INPUT REGISTER gives 4 and the order of the list must stay. A write of one point
// gives 5 or 6, any other count 15 or 16. An unknown type gives 0, and its row is kept.
int Read_Function(const QString& type, bool write, int npoint)
{
    const QString t = type.toUpper();
    if (!write) {
        static const QStringList read_types = {QStringLiteral("COIL STATUS"), QStringLiteral("INPUT STATUS"),
                                               QStringLiteral("HOLDING REGISTER"), QStringLiteral("INPUT REGISTER")};
        return int(read_types.indexOf(t)) + 1;  // 0 when not recognised
    }
    if (t == QLatin1String("COIL STATUS"))
        return npoint == 1 ? 5 : 15;
    if (t == QLatin1String("HOLDING REGISTER"))
        return npoint == 1 ? 6 : 16;
    return 0;
}

// Coils and inputs are bit kinds; a register row leaves its Bit cell empty.
bool Is_Bit_Kind(const QString& type)
{
    const QString t = type.trimmed().toUpper();
    return t == QLatin1String("COIL STATUS") || t == QLatin1String("INPUT STATUS");
}

// The request file of one master: its sections and what its rows add.
struct Request_File {
    Project_File File;
    const Formats::Section& Read;
    const Formats::Section& Write;
    bool TCP;  // server address and port, free multiplication factor
};
constexpr Request_File RTU_File{Project_File::ModbusM_SetAccess, M::RTU_Read, M::RTU_Write, false};
constexpr Request_File TCP_File{Project_File::ModbusTCPM_SetAccess, M::TCP_Read, M::TCP_Write, true};

Compile_Error Bad_IP_Error(const QString& file, const Formats::Section& section, int row, const QString& text)
{
    Compile_Error e;
    e.File = file;
    e.Section = section.Label();
    e.Row = row;
    e.Attribute = QString::fromLatin1(M::IP_Address);
    e.Message = QStringLiteral("The project cannot be compiled.\n%1: section %2, row %3: attribute %4 is no IPv4 "
                               "address of four numbers 0 to 255 (\"%5\")")
                    .arg(file, e.Section)
                    .arg(e.Row)
                    .arg(e.Attribute, text);
    return e;
}

// The factor of a TCP row: its old scale option when it has one, else its free factor.
float TCP_Factor(Formats::Row_Reader& req, QChar decimal_mark)
{
    const std::optional<QString> operation = req.Cell(M::Operation);
    const QString text =
        operation ? Scale_To_Factor(*operation) : req.Text_Or(M::MultiplicationFactor, QStringLiteral("1"));
    float factor = 1.0f;
    Text_To_Float_Sep(text, decimal_mark, factor, decimal_mark);
    return factor;
}

[[nodiscard]] Compile_Status Read_Section(const QString& file, const QDomElement& section, const Request_File& kind, bool write,
                            QChar decimal_mark, std::vector<Modbus_Request>& requests)
{
    const Formats::Section& desc = write ? kind.Write : kind.Read;
    Formats::Row_Reader req(file, desc, section);
    const auto is_y = [&](Formats::Name name) {
        return Formats::Is_Y(req.Text_Or(name, {}), Formats::Y_Match::Any_Case);
    };
    while (req.Next()) {
        Modbus_Request q;
        if (kind.TCP) {
            const QString ip = req.Text_Or(M::IP_Address, {});
            uint8_t b[4] = {0, 0, 0, 0};
            if (IP_To_Bytes(ip, b[0], b[1], b[2], b[3]))
                return Bad_IP_Error(file, desc, req.Number(), ip);
            q.IP = uint32_t(b[0]) << 24 | uint32_t(b[1]) << 16 | uint32_t(b[2]) << 8 | b[3];
            q.Port = uint16_t(req.Int_Or_In(M::Port, 502, 0, UINT16_MAX));
        }
        const QString type = req.Text_Or(M::Type, {});
        const std::optional<int> slave = req.Int_In(M::Slave_ID, 0, UINT8_MAX);
        const std::optional<int> npoint = req.Int_In(M::NPoint, 0, UINT16_MAX);
        const std::optional<int> address = req.Int_In(M::Address, 0, UINT16_MAX);
        const std::optional<int> poll = req.Int_In(M::PollTime, 0, INT_MAX);
        const std::optional<int> max_error = req.Int_In(M::MaxError, 0, INT_MAX);
        const std::optional<int> position = req.Int_In(M::Position, 0, UINT16_MAX);
        // A blank Bit is accepted only when the type is not a bit kind. This call takes no range,
        // hence the check after it.
        const std::optional<int> bit = req.Int_Or_Blank(M::Bit, !Is_Bit_Kind(type));
        if (bit && (*bit < 0 || *bit > UINT16_MAX))
            req.Refuse_Out_Of_Range(M::Bit, *bit, 0, UINT16_MAX);
        // The lines below dereference the optionals, so this check must stay ahead of them; it
        // relies on a cell without a value counting as a failure.
        if (req.Failed())
            break;
        q.Slave_ID = uint8_t(*slave);
        q.Function = uint8_t(Read_Function(type, write, *npoint));
        q.NPoint = uint16_t(*npoint);
        if (!write) {
            // The answer's byte count is one byte, so are the points a read asks for.
            const int bytes = q.Function == 1 || q.Function == 2 ? (*npoint + 7) / 8 : 2 * *npoint;
            // Bits are rounded up to whole bytes: 2040 points give 255 and pass, 2041 give 256.
            // Registers take two bytes each, so 127 is the most, with 254 bytes. Function 0 counts
            // as a register here.
            if (bytes > UINT8_MAX) {
                req.Refuse_Out_Of_Range(M::NPoint, *npoint, 0,
                                        q.Function == 1 || q.Function == 2 ? 8 * UINT8_MAX : UINT8_MAX / 2);
                break;
            }
            q.Byte_Count = uint8_t(bytes);
        }
        q.Address = uint16_t(*address);
        q.Poll_Time = uint32_t(*poll);
        q.Max_Error = uint32_t(*max_error);
        q.Position = uint16_t(*position);
        q.Bit = uint16_t(*bit);

        if (is_y(M::Float_Conv)) {
            // Flag 2 marks the conversion and 1 little endian, so both give 3. Factor holds a true
            // factor for TCP but an operation code for RTU, where "X 10" gives 5.
            q.Flags = 2;
            q.Factor = kind.TCP ? TCP_Factor(req, decimal_mark)
                                : Modbus_Operation_Code(req.Text_Or(M::Operation, QStringLiteral("NONE")).toUpper());
            const std::optional<QString> endian = req.Cell(M::Endian);
            if (!endian)
                q.Flags = 0;  // the conversion settings are incomplete
            else if (endian->toUpper() == QLatin1String("LITTLE"))
                q.Flags |= 1;
        }
        // Comes after the endian test, which may set Flags to 0, so the signed flag survives
        // incomplete conversion settings.
        if (is_y(M::Signed))
            q.Flags |= 4;
        if (is_y(M::Swap_W))
            q.Options |= 8;
        if (write) {
            if (is_y(M::OnChange))
                q.Options |= 1;
            // Turns a single write into the multiple form: a one-point register row changes from 6
            // to 16, with NPoint still 1.
            if (is_y(M::Force_F16)) {
                if (q.Function == 5)
                    q.Function = 15;
                else if (q.Function == 6)
                    q.Function = 16;
            }
        }
        requests.push_back(q);
    }
    // Both the breaks and the normal end of the rows lead here; after a failure the requests still
    // hold the rows before it.
    if (const std::optional<Formats::Cell_Error>& e = req.Error())
        return Cell_Compile_Error(*e);
    return Compile_Ok;
}

}  // namespace

float Modbus_Operation_Code(const QString& operation)
{
    // The match is exact, so the caller must pass upper case. An unknown text gives 0, the same
    // code as NONE.
    for (const Operation_Code& c : Modbus_Operation_Codes)
        if (operation == QLatin1String(c.Text))
            return c.Code;
    return 0;
}

namespace {

[[nodiscard]] Compile_Status Read_Request_File(const Project& project, const Request_File& kind, QChar decimal_mark,
                                 std::vector<Modbus_Request>& requests)
{
    requests.clear();
    const QString& file = project.File(kind.File);
    Compiler::Table_File t;
    if (Compile_Status s = Compiler::Load_Table_File(file, M::Root, kind.Read, kind.Write, t))
        return s;
    // A table that did not load, yet gave no error above, leaves the requests empty and succeeds.
    if (!t.Load.Ok())
        return Compile_Ok;
    // Every row takes a record, a row of unknown type too.
    const int rows = int(Child_Elements(t.Read).size() + Child_Elements(t.Write).size());
    // Counted over both sections before any row is read, so a file over the limit fails without a
    // record.
    if (rows > Modbus_Request_Capacity)
        return Table_Limit_Error(file, QStringLiteral("The Modbus request table"), Modbus_Request_Capacity,
                                 QStringLiteral("requests"), rows);
    requests.reserve(size_t(rows));
    if (Compile_Status s = Read_Section(file, t.Read, kind, false, decimal_mark, requests))
        return s;
    return Read_Section(file, t.Write, kind, true, decimal_mark, requests);
}

}  // namespace

[[nodiscard]] Compile_Status Read_Modbus_Requests(const Project& project, std::vector<Modbus_Request>& requests)
{
    return Read_Request_File(project, RTU_File, u'.', requests);  // no decimal texts in the RTU file
}

[[nodiscard]] Compile_Status Read_ModbusTCP_Requests(const Project& project, std::vector<Modbus_Request>& requests,
                                       QChar decimal_mark)
{
    return Read_Request_File(project, TCP_File, decimal_mark, requests);
}

void Write_Modbus_Requests(const std::vector<Modbus_Request>& requests, Request_Layout layout, Bank_Image& image)
{
    Image_Writer w = image.Append_Section(Modbus_Request_Section_Size);
    const bool k64 = layout == Request_Layout::K64;
    for (int i = 0; i < Modbus_Request_Capacity; ++i) {
        const Modbus_Request q = size_t(i) < requests.size() ? requests[size_t(i)] : Modbus_Request{};
        // The fields add up to 32 bytes a record: 28 up to and including Max_Error, then four
        // single bytes.
        w.U16(q.Position);
        w.U16(q.Bit);
        w.U32(q.Poll_Time);
        w.U8(q.Slave_ID);
        w.U8(q.Function);
        w.U16(q.Address);
        w.U16(q.NPoint);
        w.U16(q.Port);
        w.U32(q.IP);
        w.F32(q.Factor);
        w.U32(q.Max_Error);
        // The flags take byte 28 of the record in the K64 layout and byte 29 otherwise; the other
        // of the two is 0.
        w.U8(k64 ? q.Flags : 0);
        w.U8(k64 ? 0 : q.Flags);
        w.U8(q.Byte_Count);
        w.U8(q.Options);
    }
    image.Check(w);
}
