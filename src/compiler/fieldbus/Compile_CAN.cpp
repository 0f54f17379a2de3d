/*
 * Compiles a project with a CAN side into bank 1: object table, CAN frame table, parameter block
 * and BDT. Start_Classic_Bank1 gets the ParGen reader and prepares the block and the object table.
 * Receive frames and then send frames go into one shared Record_Table, and after each list its
 * byte maps are written into the records just added. A vector of dimensions grows in step with the
 * records, so that a map row finds its frame by index. The frame count and the BDT address must be
 * in the block before it is written.
 */
#include "compiler/fieldbus/Compile_CAN.h"

#include "compiler/Bank_Param_Block.h"
#include "compiler/Classic_Bank1.h"
#include "compiler/ParGen_Reader.h"
#include "compiler/fieldbus/Record_Table.h"
#include "formats/CAN_Frames.h"
#include "shell/Xml_Read.h"

#include <QFileInfo>
#include <array>
#include <climits>
#include <cstdint>

namespace P = Formats::ParGen;
namespace F = Formats::CAN_Frames;

namespace {

// Receive and send frames share this limit. At 32 bytes each, 1024 records take 0x8000 bytes.
constexpr int CAN_Frame_Capacity = 1024;
constexpr uint32_t CAN_Table_Address = 0x60000;

// One frame of the CAN frame table (a 32-byte record).
namespace CAN_Entry {
constexpr qsizetype Identifier = 0;  // bit 31 set for a 29-bit identifier
// A frame gets either this field or Time_Out, by its direction; the other stays 0 from the blank
// record.
constexpr qsizetype Send_Timer = 4;
constexpr qsizetype Time_Out = 8;
constexpr qsizetype Direction = 13;  // 1 byte: 0 receive, 1 send
constexpr qsizetype Dimension = 14;  // 1 byte
constexpr qsizetype Positions = 16;  // eight 16-bit byte positions, -1 for none
}  // namespace CAN_Entry

// CAN bit rates by CAN_BAUDRATE index; any other index gives 1000000.
constexpr std::array<uint32_t, 11> CAN_Rates = {10000,  20000,  50000,  62500,   100000, 125000,
                                                250000, 500000, 800000, 1000000, 90909};

[[nodiscard]] Compile_Status Read_ParGen_CAN(const Project& project, Image_Block& block, bool& long_names)
{
    long_names = false;
    block.Put_U8(Classic::Hardware_Mode, 0x24);
    block.Put_U8(Classic::Application_Variant, 1);
    block.Put_U16(Classic::Other_Option_Word, 0);
    block.Put_U32(Classic::CAN_Table_Address, CAN_Table_Address);

    return Read_ParGen_Keys(project, [&](const ParGen_File& f) {
        Read_ParGen_BACnet_Side(f, block, nullptr, BBMD_Keys::Read, long_names);
        // The index is a position in CAN_Rates, so the order of that list matters: 5 gives 125000
        // and 10 gives 90909, while -1 or 11 falls back to 1000000.
        const int index = f.Int(P::CAN_BAUDRATE);
        block.Put_U32(Classic::Fieldbus_Baud,
                      index >= 0 && index < int(CAN_Rates.size()) ? CAN_Rates[size_t(index)] : 1000000);
        return f.Status();
    });
}

// Receive and send frames differ in their timer field and direction.
struct Frame_List {
    Project_File Frames;
    Project_File Info;
    Formats::Name Frames_Root;
    Formats::Name Info_Root;
    // Held by reference, so the section description must outlive the list.
    const Formats::Section& Rows;
    // Picks the timer cell to read, the record field it goes to and the direction byte.
    bool Send;
};
const Frame_List Receive_List = {Project_File::CAN_Rec_Frames, Project_File::CAN_Rec_Info,
                                 Formats::CAN_Rec_Frames::Root, Formats::CAN_Info::Rec_Root,
                                 Formats::CAN_Rec_Frames::Rows, false};
const Frame_List Send_List = {Project_File::CAN_Send_Frames, Project_File::CAN_Send_Info,
                              Formats::CAN_Send_Frames::Root, Formats::CAN_Info::Send_Root,
                              Formats::CAN_Send_Frames::Rows, true};

// The byte maps of the frames from first on: row i gives the positions of frame
// first + i up to its dimension; rows past the frames are not read.
[[nodiscard]] Compile_Status Read_Byte_Maps(const QString& file, Formats::Name root, Record_Table& table,
                                            const std::vector<int>& dimensions, int first)
{
    Xml_Load load;
    if (Compile_Status s = Load_Project_File(file, root, load))
        return s;
    // With no map file the records keep 0xFFFF in their positions, which means no byte.
    if (!load.Ok())
        return Compile_Ok;
    Formats::Row_Reader rows(file, Formats::CAN_Info::Rows, load.Root);
    // The vector also holds the frames of an earlier list. With 3 receive and 2 send frames, the
    // send list has first = 3 and frames = 2, and its map row 1 goes to record 3.
    const int frames = int(dimensions.size()) - first;
    // The count is tested before Next(), so the reader does not step onto a row that has no frame.
    while (rows.Number() < frames && rows.Next()) {
        const int k = first + rows.Number() - 1;
        Image_Writer entry = table.Record(k);
        // A dimension may be as high as 255, but a record has room for eight positions, so both
        // limits are needed. Dimension 3 fills positions 0 to 2 and leaves the rest at 0xFFFF.
        for (int n = 0; n < F::Max_Dimension && n < dimensions[size_t(k)]; ++n) {
            // -1 as well as 65535 stands for no byte.
            const std::optional<int> position =
                rows.Int_In(QString::fromLatin1(Formats::CAN_Info::Attributes[n]), -1, UINT16_MAX);
            // This leaves the inner loop only; the error stays in the reader and is returned after
            // the outer loop.
            if (!position)
                break;
            entry.Put_U16(CAN_Entry::Positions + 2 * n, uint32_t(*position));
        }
    }
    if (rows.Failed())
        return Cell_Compile_Error(*rows.Error());
    return Compile_Ok;
}

// The frames of one list, then their byte maps.
[[nodiscard]] Compile_Status Read_Frame_List(const Project& project, const Frame_List& list, Record_Table& table,
                               std::vector<int>& dimensions)
{
    // Must be taken before Read_Records adds to the table: it is the index of this list's first
    // record, 0 for the list read first.
    const int first = table.Count();
    const Record_Filler fill = [&](Formats::Row_Reader& row, Image_Writer& entry) -> Compile_Status {
        const std::optional<int> id = row.Int_In(F::Cob_Id, 0, INT_MAX);  // bit 31 tells the 29-bit frames
        const std::optional<int> dimension = row.Int_In(F::Dimension, 0, UINT8_MAX);
        const std::optional<int> time = row.Int_In(list.Send ? F::Timer_Send : F::TimeOut, 0, INT_MAX);
        // The three values may be dereferenced only after this check, as a failed cell leaves its
        // value empty.
        if (row.Failed())
            return Cell_Compile_Error(*row.Error());
        // Such a frame is stored with a send timer of 0, whatever its timer cell holds; the cell
        // is still read and checked above.
        const bool on_change = list.Send && row.Text_Or(F::Send_Type, {}).toUpper() == QLatin1String("ON DATA CHANGE");
        // The identifier is at most 0x7FFFFFFF, so the addition cannot overflow and just sets bit
        // 31: 0x123 becomes 0x80000123.
        entry.Put_U32(CAN_Entry::Identifier,
                      uint32_t(*id) + (CAN_Type_Is_29_Bits(row.Text_Or(F::Type, {})) ? 0x80000000u : 0));
        entry.Put_U32(list.Send ? CAN_Entry::Send_Timer : CAN_Entry::Time_Out,
                      list.Send && on_change ? 0 : uint32_t(*time));
        entry.Put_U8(CAN_Entry::Direction, list.Send ? 1 : 0);
        entry.Put_U8(CAN_Entry::Dimension, uint32_t(*dimension));
        // One entry per record, in the same order; Read_Byte_Maps relies on both having the same
        // index.
        dimensions.push_back(uint8_t(*dimension));
        return Compile_Ok;
    };
    const QString& file = project.File(list.Frames);
    if (Compile_Status s = Read_Records(file, list.Frames_Root, list.Rows, table, fill))
        return s;
    // A missing frame file has added no records, so the map file is not opened and errors in it
    // are not reported.
    if (!QFileInfo::exists(file))
        return Compile_Ok;  // the maps belong to the frames of an existing list
    return Read_Byte_Maps(project.File(list.Info), list.Info_Root, table, dimensions, first);
}

}  // namespace

bool CAN_Type_Is_29_Bits(const QString& type) { return F::Is_29_Bits(type); }

[[nodiscard]] Compile_Status Compile_CAN(const Project& project, Compile_Run& run)
{
    Classic_Bank1 bank;
    const auto reader = [&](Image_Block& block, bool& long_names) {
        return Read_ParGen_CAN(project, block, long_names);
    };
    // The blank record is 16 zero bytes followed by 16 bytes of 0xFF, so a position reads as -1
    // until a byte map sets it.
    Record_Table frames(QStringLiteral("The CAN frame table"), CAN_Frame_Capacity,
                        QByteArray(CAN_Entry::Positions, '\0') + QByteArray(16, '\xFF'));
    std::vector<int> dimensions;
    // The frames are read after the object table, as the device's own tool does.
    if (Compile_Status s = Start_Classic_Bank1(project, run, reader, false, bank))
        return s;
    for (const Frame_List* list : {&Receive_List, &Send_List})
        if (Compile_Status s = Read_Frame_List(project, *list, frames, dimensions))
            return s;
    // Counts both lists together, so it has to follow the loop.
    bank.Block.Put_U32(Classic::CAN_Frame_Count, uint32_t(frames.Count()));
    // The flags are read back from the block, so this must come after Start_Classic_Bank1 has
    // filled it.
    if (Compile_Status s = Read_BDT_Of_BBMD(project, bank.Block.U32(Classic::BACnet_IP_Flags), bank.BDT))
        return s;
    bank.Block.Put_U32(Classic::BDT_Address, Bank1_BDT_Address);

    Bank_Image& image = run.Images.Bank1;
    // The order of these four writes fixes where each section lies; the block's CAN table and BDT
    // addresses depend on it.
    Write_Object_Table(bank.Table, image);
    frames.Write(image);
    Write_Param_Block(bank.Block, image);
    Write_BDT(bank.BDT, image);
    return Compile_Ok;
}
