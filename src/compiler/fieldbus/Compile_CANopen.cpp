/*
 * Builds bank1.bin for the CANopen converter from the parameter keys, the SDO and PDO rows and the
 * broadcast distribution table. Compile_CANopen first has Start_Classic_Bank1 run the key reader,
 * then goes through CANopen_Tables, where Fill_Entry turns one row into one 32-byte record, and
 * puts each row count into the parameter block. Served_Objects lives through that whole loop, so
 * SDO server write rows are checked together with the read rows before them. The tables have fixed
 * device addresses, so the sections must be written in address order, with the parameter block
 * between the second and third table.
 */
#include "compiler/fieldbus/Compile_CANopen.h"

#include "compiler/Bank_Param_Block.h"
#include "compiler/Classic_Bank1.h"
#include "compiler/ParGen_Reader.h"
#include "compiler/fieldbus/Record_Table.h"
#include "formats/CANopen.h"

#include <array>
#include <climits>
#include <cstdint>
#include <vector>

namespace P = Formats::ParGen;
namespace C = Formats::CANopen;
namespace Server = Formats::SDO_Server_CANopen;

namespace {

// The end of the transmit PDO table: 0x6D800 plus 128 records of 32 bytes (0x1000) gives 0x6E800.
// Changing a table's capacity shifts this address and those of the tables behind it.
constexpr uint32_t CANopen_BDT_Address = 0x6E800;

// CANopen bit rates by CANopen_BAUDRATE index; any other index gives 1000000.
constexpr std::array<uint32_t, 9> CANopen_Rates = {10000,  20000,  50000,  100000, 125000,
                                                   250000, 500000, 800000, 1000000};

// Chooses the cells Fill_Entry reads and the layout it fills: SDO_Entry for the first two kinds,
// PDO_Entry for the other two.
enum class Entry_Kind { SDO_Server, SDO_Client, PDO_Receive, PDO_Transmit };

// One of the six tables: its rows, room, where the block keeps its count and
// address, and where it stands in the device.
struct CANopen_Table {
    const char* Name;
    Project_File File;
    const Formats::Section& Rows;
    Entry_Kind Kind;
    bool Write;
    int Capacity;
    // Filled once the table's rows have been read, whereas the address field is filled earlier, by
    // Read_ParGen_CANopen.
    qsizetype Count_Field;
    qsizetype Address_Field;
    // Follows from the capacities: 512 records take 0x4000 bytes, so the server tables run from
    // 0x60000 to 0x68000. The client read table starts only at 0x68800, which leaves 0x800 bytes
    // for the parameter block.
    uint32_t Address;
};
const CANopen_Table CANopen_Tables[] = {
    {"The SDO server read table", Project_File::SDO_Server_CANopen, Formats::SDO_Server_CANopen::Read,
     Entry_Kind::SDO_Server, false, 512, Classic::SDO_Server_Read_Count, Classic::SDO_Server_Read_Address, 0x60000},
    {"The SDO server write table", Project_File::SDO_Server_CANopen, Formats::SDO_Server_CANopen::Write,
     Entry_Kind::SDO_Server, true, 512, Classic::SDO_Server_Write_Count, Classic::SDO_Server_Write_Address, 0x64000},
    {"The SDO client read table", Project_File::SDO_Client_CANopen, Formats::SDO_Client_CANopen::Read,
     Entry_Kind::SDO_Client, false, 256, Classic::SDO_Client_Read_Count, Classic::SDO_Client_Read_Address, 0x68800},
    {"The SDO client write table", Project_File::SDO_Client_CANopen, Formats::SDO_Client_CANopen::Write,
     Entry_Kind::SDO_Client, true, 256, Classic::SDO_Client_Write_Count, Classic::SDO_Client_Write_Address, 0x6A800},
    {"The receive PDO table", Project_File::PDO_CANopen, Formats::PDO_CANopen::Receive, Entry_Kind::PDO_Receive, false,
     128, Classic::RPDO_Count, Classic::RPDO_Address, 0x6C800},
    {"The transmit PDO table", Project_File::PDO_CANopen, Formats::PDO_CANopen::Transmit, Entry_Kind::PDO_Transmit,
     true, 128, Classic::TPDO_Count, Classic::TPDO_Address, 0x6D800},
};
constexpr size_t Tables_Before_Block = 2;  // the SDO server tables stand before the parameter block

// One entry of the SDO tables and of the PDO tables (32-byte records of one
// size; the fields past the byte addresses are shared).
namespace SDO_Entry {
constexpr qsizetype Spare = 0;  // 4 bytes
constexpr qsizetype Index = 4;  // 2 bytes
constexpr qsizetype Sub_Index = 6;  // 1 byte
constexpr qsizetype Node = 7;  // 1 byte
// Stays 0 in the server tables, as Node does, since only client rows have these cells.
constexpr qsizetype Poll_Time = 8;
constexpr qsizetype Spare_2 = 12;  // 8 bytes
// Four 2-byte addresses from 20 end at 28, where the shared Size byte stands.
constexpr qsizetype Addresses = 20;  // four 16-bit byte addresses
constexpr int Address_Count = 4;
}  // namespace SDO_Entry
namespace PDO_Entry {
constexpr qsizetype COB_ID = 0;
constexpr qsizetype Spare = 4;  // 4 bytes
constexpr qsizetype Time = 8;
// Eight 2-byte addresses from 12 also end at 28, which lets both layouts share the CANopen_Entry
// fields.
constexpr qsizetype Addresses = 12;  // eight 16-bit byte addresses
constexpr int Address_Count = 8;
}  // namespace PDO_Entry
namespace CANopen_Entry {
constexpr qsizetype Size = 28;  // 1 byte: NByte or Dimension
// 0 in the read and receive tables, 1 in the write and transmit tables, 3 for a client write or
// transmit row with On_Change set.
constexpr qsizetype Mode = 29;  // 1 byte
constexpr qsizetype Spare = 30;  // 2 bytes
}  // namespace CANopen_Entry

// The 32 bytes given to each Record_Table as its free record. The 0xFF run covers bytes 12 to 27:
// all eight addresses of a PDO, or the second spare and the four addresses of an SDO entry.
QByteArray Free_Entry() { return QByteArray(12, '\0') + QByteArray(16, '\xFF') + QByteArray(4, '\0'); }

// Puts the fixed values and the table addresses first, because they depend on no key; the callback
// then adds what ParGen.xml sets.
[[nodiscard]] Compile_Status Read_ParGen_CANopen(const Project& project, Image_Block& block, bool& long_names)
{
    long_names = false;
    block.Put_U8(Classic::Hardware_Mode, 0x24);
    block.Put_U8(Classic::Serial_Mode, 0);
    block.Put_U8(Classic::Application_Variant, 2);
    block.Put_U16(Classic::Other_Option_Word, 0);
    for (const CANopen_Table& t : CANopen_Tables)
        block.Put_U32(t.Address_Field, t.Address);

    return Read_ParGen_Keys(project, [&](const ParGen_File& f) {
        Read_ParGen_BACnet_Side(f, block, nullptr, BBMD_Keys::Read, long_names);
        block.Put_U32(Classic::CANopen_Node_ID, uint32_t(f.Int(P::CANopen_IDDev)));
        const int index = f.Int(P::CANopen_BAUDRATE);
        // The index is tested as a signed number before the cast, so -1 cannot turn into a huge
        // subscript. Index 5 gives 250000; -1 and 9 both give 1000000.
        block.Put_U32(Classic::Fieldbus_Baud,
                      index >= 0 && index < int(CANopen_Rates.size()) ? CANopen_Rates[size_t(index)] : 1000000);
        // Bit 0 is the operational flag and bit 1 the network start; with both keys set the field
        // holds 3.
        block.Put_U32(Classic::CANopen_Flags,
                      (f.Is_One(P::CANopen_Set_Operational) ? 1 : 0) | (f.Is_One(P::CANopen_Network_Start) ? 2 : 0));
        // Scaled by 1000, so a key of 5 is stored as 5000, while the SDO timeout below is stored
        // as it stands. The cast comes before the product to keep the arithmetic unsigned.
        block.Put_U32(Classic::CANopen_Delay, uint32_t(f.Int(P::CANopen_Delay)) * 1000);
        block.Put_U32(Classic::CANopen_SDO_Timeout, uint32_t(f.Int(P::CANopen_SDO_TimeOut)));
        return f.Status();
    });
}

// The byte addresses of an entry: Address_Bn for the bytes its size says are
// there, 0 for the others.
bool Put_Addresses(Formats::Row_Reader& row, Image_Writer& e, qsizetype offset, int count,
                   bool (*present)(int n, int size), int size)
{
    for (int n = 1; n <= count; ++n) {
        uint32_t address = 0;
        if (present(n, size)) {
            // The cell is read only for a byte that is present, so a bad address beyond the
            // entry's size does not stop the compile. -1 is accepted as well as 0 to 65535.
            const std::optional<int> a = row.Int_In(QStringLiteral("Address_B%1").arg(n), -1, UINT16_MAX);
            if (!a)
                return false;
            address = uint32_t(*a);
        }
        // n counts from 1 as in the column names, so Address_B1 lands at offset itself and
        // Address_B3 four bytes further.
        e.Put_U16(offset + 2 * (n - 1), address);
    }
    return true;
}

// SDO objects of 3 bytes carry two addresses; PDOs one per byte.
bool SDO_Byte_Present(int n, int size) { return n == 1 || (n == 2 && size >= 2) || (n >= 3 && size >= 4); }
// Dimension 3 reads Address_B1 to Address_B3, and 0 reads none; an SDO entry, by contrast, reads
// its first address at any size.
bool PDO_Byte_Present(int n, int size) { return size >= n; }

// The rows of the SDO server table read so far, and its file.
struct Served_Objects {
    QString File;
    std::vector<Server::Object_Row> Rows;
};

// A value at sub-index 0 beside other sub-indexes of its index is no object
// the converter's dictionary can serve: refused as the editor refuses it.
[[nodiscard]] Compile_Status Check_Served_Object(const CANopen_Table& t, int row, int index, int sub,
                                                 Served_Objects& served)
{
    const Server::Object_Row here{t.Write, row, index, sub};
    if (const std::optional<QString> clash = Server::Sub_Index_0_Clash(here, served.Rows)) {
        Compile_Error e;
        e.File = served.File;
        e.Section = t.Rows.Label();
        e.Row = row;
        e.Attribute = Formats::Str(C::SubIndex);
        e.Message = QStringLiteral("The project cannot be compiled.\n%1: section %2, row %3: %4.")
                        .arg(e.File, e.Section)
                        .arg(row)
                        .arg(*clash);
        return e;
    }
    // Added only after the check, so a row is never compared with itself but later rows are
    // compared with it.
    served.Rows.push_back(here);
    return Compile_Ok;
}

// Fills one record from one row. Cells are read and checked before their values are used; a
// refusal returns at once and ends the compile.
[[nodiscard]] Compile_Status Fill_Entry(const CANopen_Table& t, Formats::Row_Reader& row, Image_Writer& e,
                                        Served_Objects& served)
{
    // On_Change is looked at only for client write and transmit rows, and needs the exact text.
    const bool on_change = t.Write && t.Kind != Entry_Kind::SDO_Server &&
                           Formats::Is_Y(row.Text_Or(C::On_Change, {}), Formats::Y_Match::Exact);
    const uint8_t mode = t.Write ? (on_change ? 3 : 1) : 0;
    if (t.Kind == Entry_Kind::SDO_Server || t.Kind == Entry_Kind::SDO_Client) {
        const bool client = t.Kind == Entry_Kind::SDO_Client;
        const std::optional<int> index = row.Int_In(C::Index, 0, UINT16_MAX);
        const std::optional<int> sub = row.Int_In(C::SubIndex, 0, UINT8_MAX);
        // A server row takes 0 here without touching the cell, so the optional has a value and
        // *node below holds for both kinds.
        const std::optional<int> node = client ? row.Int_In(C::Device_ID, 0, UINT8_MAX) : 0;
        const std::optional<int> poll = client ? row.Int_In(C::Poll_Time, 0, INT_MAX) : 0;
        const std::optional<int> size = row.Int_In(C::NByte, 0, UINT8_MAX);
        // Must come before the optionals are dereferenced: a cell that failed has no value to
        // take.
        if (row.Failed())
            return Cell_Compile_Error(*row.Error());
        // Server rows only, since the clash concerns the converter's own dictionary and not
        // objects of other devices.
        if (!client)
            if (Compile_Status s = Check_Served_Object(t, row.Number(), *index, *sub, served))
                return s;
        e.Put_U32(SDO_Entry::Spare, 0);
        e.Put_U16(SDO_Entry::Index, uint32_t(*index));
        e.Put_U8(SDO_Entry::Sub_Index, uint32_t(*sub));
        e.Put_U8(SDO_Entry::Node, uint32_t(*node));
        e.Put_U32(SDO_Entry::Poll_Time, uint32_t(*poll));
        e.Put_Bytes(SDO_Entry::Spare_2, QByteArray(8, '\0'));
        if (!Put_Addresses(row, e, SDO_Entry::Addresses, SDO_Entry::Address_Count, SDO_Byte_Present, *size))
            return Cell_Compile_Error(*row.Error());
        e.Put_U8(CANopen_Entry::Size, uint32_t(*size));
    } else {
        const std::optional<int> cob_id = row.Int_In(C::COB_ID, 0, INT_MAX);
        // The same record field holds the timeout of a received PDO and the send time of a
        // transmitted one.
        const std::optional<int> time =
            row.Int_In(t.Kind == Entry_Kind::PDO_Receive ? C::TimeOut : C::Send_Time, 0, INT_MAX);
        const std::optional<int> dimension = row.Int_In(C::Dimension, 0, UINT8_MAX);
        if (row.Failed())
            return Cell_Compile_Error(*row.Error());
        e.Put_U32(PDO_Entry::COB_ID, uint32_t(*cob_id));
        e.Put_U32(PDO_Entry::Spare, 0);
        e.Put_U32(PDO_Entry::Time, uint32_t(*time));
        if (!Put_Addresses(row, e, PDO_Entry::Addresses, PDO_Entry::Address_Count, PDO_Byte_Present, *dimension))
            return Cell_Compile_Error(*row.Error());
        e.Put_U8(CANopen_Entry::Size, uint32_t(*dimension));
    }
    e.Put_U8(CANopen_Entry::Mode, mode);
    e.Put_U16(CANopen_Entry::Spare, 0);
    return Compile_Ok;
}

}  // namespace

[[nodiscard]] Compile_Status Compile_CANopen(const Project& project, Compile_Run& run)
{
    Classic_Bank1 bank;
    const auto reader = [&](Image_Block& block, bool& long_names) {
        return Read_ParGen_CANopen(project, block, long_names);
    };
    // Has to run first: it fills the parameter block that the row counts, the BBMD flags and the
    // table address below go into or come from. The distribution table is not asked for here but
    // read further down.
    if (Compile_Status s = Start_Classic_Bank1(project, run, reader, false, bank))
        return s;
    std::vector<Record_Table> tables;
    // Declared outside the loop on purpose; one made per table would lose the read rows before the
    // write rows are checked.
    Served_Objects served{project.File(Project_File::SDO_Server_CANopen), {}};
    for (const CANopen_Table& t : CANopen_Tables) {
        tables.emplace_back(QString::fromLatin1(t.Name), t.Capacity, Free_Entry());
        const Record_Filler fill = [&](Formats::Row_Reader& row, Image_Writer& e) {
            return Fill_Entry(t, row, e, served);
        };
        if (Compile_Status s = Read_Records(project.File(t.File), C::Root, t.Rows, tables.back(), fill))
            return s;
        bank.Block.Put_U32(t.Count_Field, uint32_t(tables.back().Count()));
    }
    // Relies on the IP flags the key reader has already put into the block.
    if (Compile_Status s = Read_BDT_Of_BBMD(project, bank.Block.U32(Classic::BACnet_IP_Flags), bank.BDT))
        return s;
    bank.Block.Put_U32(Classic::BDT_Address, CANopen_BDT_Address);

    // From here on nothing reads the project, so a refused row or cell returns before this
    // function writes a section.
    Bank_Image& image = run.Images.Bank1;
    Write_Object_Table(bank.Table, image);
    for (size_t i = 0; i < tables.size(); ++i) {
        // At i = 2 both server tables are out and the block goes in before the client read table,
        // matching the gap at 0x68000.
        if (i == Tables_Before_Block)
            Write_Param_Block(bank.Block, image);
        tables[i].Write(image);
    }
    Write_BDT(bank.BDT, image);
    return Compile_Ok;
}
