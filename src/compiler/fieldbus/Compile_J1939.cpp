/*
 * Builds bank1.bin for the J1939 converter, with one table of received and one of transmitted
 * parameter groups. Compile_J1939 has the keys read first, because the timeout found there goes
 * into the receive records and the BBMD flags decide about the distribution table.
 * Read_J1939_Frames then turns each row into a 32-byte record, while a Data_Area per table hands
 * out consecutive byte positions. The totals and row counts go into the parameter block, so the
 * block can be written only after both tables have been read.
 */
#include "compiler/fieldbus/Compile_J1939.h"

#include "compiler/Bank_Param_Block.h"
#include "compiler/Classic_Bank1.h"
#include "compiler/ParGen_Reader.h"
#include "compiler/fieldbus/Record_Table.h"
#include "formats/J1939_NMEA.h"

#include <array>
#include <climits>

namespace P = Formats::ParGen;
namespace G = Formats::PGN_Tables;

namespace {

// 512 records of 32 bytes take 0x4000 bytes, exactly the distance from the receive table to the
// transmit table. A larger capacity would need new addresses.
constexpr int J1939_Table_Capacity = 512;
constexpr uint32_t Rx_Table_Address = 0x60000;
constexpr uint32_t Tx_Table_Address = 0x64000;
constexpr int Max_Position = 0xFFFF;  // positions and sizes are 16-bit
// The identifier's fields: 3 bits of priority, the data page, 17 bits of PGN
// (the data page among them) and the 8-bit source address.
constexpr int Max_Priority = 7;
constexpr int Max_DP = 1;
// Bit 16 is the data page, so this range overlaps the DP cell: either of them can set that bit.
constexpr int Max_PGN = 0x1FFFF;
constexpr int Max_SA = 0xFF;

// J1939 bit rates by J1939_BAUDRATE index; any other index gives 250000.
constexpr std::array<uint32_t, 9> J1939_Rates = {10000, 20000, 50000, 100000, 125000, 250000, 500000, 800000, 1000000};

// One parameter group of the receive or the transmit table (a 32-byte record).
namespace J1939_Entry {
constexpr qsizetype Identifier = 0;
constexpr qsizetype Send_Period = 4;  // 0 in the receive table
// In milliseconds, from the J1939_TIMEOUT key, or 0 when the row's Delete is not Y.
constexpr qsizetype Delete_Timeout = 8;  // receive table only
constexpr qsizetype Position = 12;  // 2 bytes: the group's first byte in the data area
constexpr qsizetype TP_Start = 14;  // 2 bytes
constexpr qsizetype Size = 16;  // 2 bytes
constexpr qsizetype On_Request_Time = 20;  // receive table only
// Taken from the TP cell in the receive table but derived from the size in the transmit table.
constexpr qsizetype Transport_Protocol = 28;  // 2 bytes
// 0x80 marks a received group that is requested. A transmit record has 0x01 always, plus 0x40 on
// request, 0x20 on data change and 0x10 on timer.
constexpr qsizetype Flags = 30;  // 1 byte: how a group is sent or requested
}  // namespace J1939_Entry
namespace E = J1939_Entry;

// Adds up to one 32-byte record: 0xFF over the identifier and both times, 0 over position, start
// and size, 0xFF over the request time, 0 over the rest.
QByteArray Free_Entry()
{
    return QByteArray(12, '\xFF') + QByteArray(8, '\0') + QByteArray(4, '\xFF') + QByteArray(8, '\0');
}

// Hands the timeout back to the caller instead of putting it into the block, since it belongs in
// the receive records. It is cleared first so that it has a value even if no key is read.
Compile_Status Read_ParGen_J1939(const Project& project, Image_Block& block, bool& long_names, uint32_t& timeout_ms)
{
    long_names = false;
    timeout_ms = 0;
    block.Put_U8(Classic::Hardware_Mode, 0x26);
    block.Put_U16(Classic::Other_Port_2, 34963);
    block.Put_U16(Classic::Other_Option_Word, 0);

    return Read_ParGen_Keys(project, [&](const ParGen_File& f) {
        Read_ParGen_BACnet_Side(f, block, nullptr, BBMD_Keys::Read, long_names);
        const int index = f.Int(P::J1939_BAUDRATE);
        // Index 3 gives 100000; a negative index or one of 9 and above gives 250000.
        block.Put_U32(Classic::Fieldbus_Baud,
                      index >= 0 && index < int(J1939_Rates.size()) ? J1939_Rates[size_t(index)] : 250000);
        // A key of 5 becomes 5000.
        timeout_ms = uint32_t(f.Int(P::J1939_TIMEOUT)) * 1000;
        block.Put_U32(Classic::J1939_Flags, f.Is_One(P::J1939_PEER_TO_PEER) ? 1 : 0);
        // The device address has no key that anything writes: it stays 0.
        block.Put_U32(Classic::J1939_Device_Address, 0);
        return f.Status();
    });
}

// The fields are ORed, the PGN kept to its 17 bits (data page included).
uint32_t Identifier(int priority, int dp, int pgn, int sa)
{
    // Priority 6, DP 0, PGN 0xFEF1 and source 0 give 0x18FEF100; with DP 1 it is 0x19FEF100. A PGN
    // of 0x1FEF1 sets the same bit 24, and because of the OR, having both does no harm.
    return uint32_t(priority) << 26 | uint32_t(dp) << 24 | (uint32_t(pgn) & 0x1FFFF) << 8 | (uint32_t(sa) & 0xFF);
}

// Case matters here: used for Delete and TP of a receive row. OnRequest and the three send modes
// go through Is_Y_Any_Case instead.
bool Is_Y(Formats::Row_Reader& row, Formats::Name name)
{
    return Formats::Is_Y(row.Text_Or(name, {}), Formats::Y_Match::Exact);
}
bool Is_Y_Any_Case(Formats::Row_Reader& row, Formats::Name name)
{
    return Formats::Is_Y(row.Text_Or(name, {}), Formats::Y_Match::Any_Case);
}

// The send modes of a transmit row; an older row's T_Type names one, as the
// editor converts it.
struct Send_Modes {
    bool On_Request, On_Data_Change, On_Timer;
};
Send_Modes Send_Modes_Of(Formats::Row_Reader& row)
{
    // When the row has a T_Type cell, it alone decides and the three newer cells are not looked
    // at. "On timer" gives the timer mode only, and a text that is neither of the two gives no
    // mode.
    if (const std::optional<QString> type = row.Cell(G::T_Type)) {
        const QString upper = type->toUpper();
        return {false, upper == QLatin1String("ON DATA CHANGE"), upper == QLatin1String("ON TIMER")};
    }
    return {Is_Y_Any_Case(row, G::On_Request), Is_Y_Any_Case(row, G::On_Data_Change), Is_Y_Any_Case(row, G::On_Timer)};
}

// One table's data area: each row takes the next bytes.
struct Data_Area {
    QString File;
    const Formats::Section& Rows;
    // Start of the next row's bytes and, after the last row, the size of the whole area.
    int Position = 0;

    // The row's position, or a refusal when it or its size passes 16 bits.
    [[nodiscard]] Compile_Status Take(Formats::Row_Reader& row, int size, Image_Writer& entry)
    {
        // Checked before use, because earlier rows may have pushed it past the limit. Rows of 8,
        // 20 and 8 bytes get positions 0, 8 and 28 and leave 36 behind.
        if (Position > Max_Position)
            return Field_Limit_Error(File, Rows.Label(), row.Number(), QStringLiteral("the position"), Position,
                                     Max_Position);
        if (size < 0 || size > Max_Position)
            return Field_Limit_Error(File, Rows.Label(), row.Number(), QString::fromLatin1(G::TP_NByte), size,
                                     Max_Position);
        entry.Put_U16(E::Position, uint32_t(Position));
        entry.Put_U16(E::Size, uint32_t(size));
        // Both numbers have passed their checks, so the sum is at most 0x1FFFE and cannot overflow
        // an int.
        Position += size;
        return Compile_Ok;
    }
};

// Reads both files, receive rows first. The fillers capture their Data_Area by reference, so the
// order of the rows fixes their positions; moving a row in the project moves the data of those
// after it.
Compile_Status Read_J1939_Frames(const Project& project, uint32_t timeout_ms, Record_Table& rx, Record_Table& tx,
                                 Image_Block& block)
{
    Data_Area in{project.File(Project_File::J1939_Rec_Frames), Formats::J1939_Rec_Frames::Rows};
    const Record_Filler receive = [&](Formats::Row_Reader& row, Image_Writer& e) -> Compile_Status {
        // The priority is given as 0, as no such cell is read for a received group.
        e.Put_U32(E::Identifier, Identifier(0, row.Int_Or_In(G::DP, 0, 0, Max_DP), row.Int_Or_In(G::PGN, 0, 0, Max_PGN),
                                            row.Int_Or_In(G::SA, 0, 0, Max_SA)));
        e.Put_U32(E::Send_Period, 0);
        e.Put_U32(E::Delete_Timeout, Is_Y(row, G::Delete) ? timeout_ms : 0);
        e.Put_U16(E::Transport_Protocol, Is_Y(row, G::TP) ? 1 : 0);
        e.Put_U16(E::TP_Start, uint32_t(row.Int_Or_In(G::TP_Start, 0, 0, Max_Position)));
        e.Put_U32(E::On_Request_Time, uint32_t(row.Int_Or_In(G::OnReq_Time, 0, 0, INT_MAX)));
        // Covers all the ranged cells above; the row is refused before it takes any room in the
        // data area.
        if (row.Failed())
            return Cell_Compile_Error(*row.Error());
        e.Put_U8(E::Flags, Is_Y_Any_Case(row, G::OnRequest) ? 0x80 : 0);
        // A row without TP_NByte counts as 8 bytes, a full classic CAN frame. Take refuses a
        // negative size.
        return in.Take(row, row.Int_Or(G::TP_NByte, 8), e);
    };
    if (Compile_Status s = Read_Records(in.File, Formats::J1939_Rec_Frames::Root, in.Rows, rx, receive))
        return s;

    Data_Area out{project.File(Project_File::J1939_Send_Frames), Formats::J1939_Send_Frames::Rows};
    const Record_Filler send = [&](Formats::Row_Reader& row, Image_Writer& e) -> Compile_Status {
        e.Put_U32(E::Identifier,
                  Identifier(row.Int_Or_In(G::Priority, 0, 0, Max_Priority), row.Int_Or_In(G::DP, 0, 0, Max_DP),
                             row.Int_Or_In(G::PGN, 0, 0, Max_PGN), row.Int_Or_In(G::SA, 0, 0, Max_SA)));
        const Send_Modes m = Send_Modes_Of(row);
        // SendTimer is read only in timer mode, so an unusable value in another row is ignored.
        e.Put_U32(E::Send_Period, m.On_Timer ? uint32_t(row.Int_Or_In(G::SendTimer, 0, 0, INT_MAX)) : 0);
        if (row.Failed())
            return Cell_Compile_Error(*row.Error());
        // A group sent on request and on timer gets 0x51.
        e.Put_U8(E::Flags,
                 0x01 | (m.On_Request ? 0x40 : 0) | (m.On_Data_Change ? 0x20 : 0) | (m.On_Timer ? 0x10 : 0));
        const int size = row.Int_Or(G::TP_NByte, 8);
        // A classic CAN frame carries at most 8 data bytes, so 8 gives 0 and 9 gives 1.
        e.Put_U16(E::Transport_Protocol, size >= 9 ? 1 : 0);
        e.Put_U16(E::TP_Start, 0);
        return out.Take(row, size, e);
    };
    if (Compile_Status s = Read_Records(out.File, Formats::J1939_Send_Frames::Root, out.Rows, tx, send))
        return s;

    // The positions now stand at the total byte counts, which holds only once both tables have
    // been read in full.
    block.Put_U32(Classic::Fieldbus_In_Bytes, uint32_t(in.Position));
    block.Put_U32(Classic::J1939_Rx_Rows, uint32_t(rx.Count()));
    block.Put_U32(Classic::Fieldbus_Out_Bytes, uint32_t(out.Position));
    block.Put_U32(Classic::J1939_Tx_Rows, uint32_t(tx.Count()));
    return Compile_Ok;
}

}  // namespace

Compile_Status Compile_J1939(const Project& project, Compile_Run& run)
{
    Classic_Bank1 bank;
    uint32_t timeout_ms = 0;
    // Captures timeout_ms by reference, so the value is there for Read_J1939_Frames once
    // Start_Classic_Bank1 has returned.
    const auto reader = [&](Image_Block& block, bool& long_names) {
        return Read_ParGen_J1939(project, block, long_names, timeout_ms);
    };
    if (Compile_Status s = Start_Classic_Bank1(project, run, reader, false, bank))
        return s;
    bank.Block.Put_U32(Classic::J1939_Rx_Table_Address, Rx_Table_Address);
    bank.Block.Put_U32(Classic::J1939_Tx_Table_Address, Tx_Table_Address);
    Record_Table rx(QStringLiteral("The J1939 receive table"), J1939_Table_Capacity, Free_Entry());
    Record_Table tx(QStringLiteral("The J1939 transmit table"), J1939_Table_Capacity, Free_Entry());
    if (Compile_Status s = Read_J1939_Frames(project, timeout_ms, rx, tx, bank.Block))
        return s;
    // Needs the IP flags that the key reader put into the block.
    if (Compile_Status s = Read_BDT_Of_BBMD(project, bank.Block.U32(Classic::BACnet_IP_Flags), bank.BDT))
        return s;
    bank.Block.Put_U32(Classic::BDT_Address, Bank1_BDT_Address);

    // Both tables go before the parameter block, in the order of their addresses: 0x60000, then
    // 0x64000, which ends at 0x68000.
    Bank_Image& image = run.Images.Bank1;
    Write_Object_Table(bank.Table, image);
    rx.Write(image);
    tx.Write(image);
    Write_Param_Block(bank.Block, image);
    Write_BDT(bank.BDT, image);
    return Compile_Ok;
}
