/*
 * Reads the peers of the broadcast distribution table from the project and writes them as a bank
 * section. Read_BDT keeps one slot per row of the file, enabled or not, and slots without a row
 * stay zero. Write_BDT then writes the whole table, so its section has the same size for any
 * number of rows.
 */
#include "compiler/bacnet/Bank_BDT.h"

#include "formats/BACnet_BDT.h"
#include "shell/Value_Parsers.h"
#include "shell/Xml_Read.h"

#include <cstdint>

namespace {

namespace B = Formats::BACnet_BDT;

// An address that does not convert leaves the entry's field as it was.
void Read_Address(Formats::Row_Reader& row, Formats::Name name, uint32_t& field)
{
    const std::optional<QString> text = row.Cell(name);
    uint8_t b[4] = {0, 0, 0, 0};
    if (text && !IP_To_Bytes(*text, b[0], b[1], b[2], b[3]))
        field = uint32_t(b[0]) << 24 | uint32_t(b[1]) << 16 | uint32_t(b[2]) << 8 | b[3];
}

}  // namespace

[[nodiscard]] Compile_Status Read_BDT(const Project& project, BDT_Table& table)
{
    table = BDT_Table{};
    const QString& file = project.File(Project_File::BACnet_BDT);
    Xml_Load load;
    if (Compile_Status s = Load_Project_File(file, B::Root, load))
        return s;
    if (!load.Ok())
        return Compile_Ok;
    Formats::Row_Reader rows(file, B::Rows, load.Root);
    // Checked before the loop, because the row number indexes the fixed array.
    if (rows.Count() > BDT_Capacity)
        return Table_Limit_Error(file, QStringLiteral("The broadcast distribution table"), BDT_Capacity,
                                 QStringLiteral("rows"), rows.Count());
    while (rows.Next()) {
        BDT_Entry& e = table[size_t(rows.Number() - 1)];
        e.Enable = Formats::Is_Y(rows.Text_Or(B::Enable, {}), Formats::Y_Match::Any_Case) ? 1 : 0;
        Read_Address(rows, B::IP_Address, e.IP);
        Read_Address(rows, B::SubNet_Mask, e.Mask);
        e.Port = uint16_t(rows.Int_Or_In(B::Port, 0, 0, UINT16_MAX));
    }
    if (const std::optional<Formats::Cell_Error>& e = rows.Error())
        return Cell_Compile_Error(*e);
    return Compile_Ok;
}

[[nodiscard]] Compile_Status Read_BDT_Of_BBMD(const Project& project, uint32_t bacnet_ip_flags, BDT_Table& table)
{
    table = BDT_Table{};
    return bacnet_ip_flags & 1 ? Read_BDT(project, table) : Compile_Ok;
}

void Write_BDT(const BDT_Table& table, Bank_Image& image)
{
    Image_Writer w = image.Append_Section(BDT_Section_Size);
    // Each entry takes 1 + 1 + 2 + 4 + 4 = 12 bytes; the zero byte puts the port at offset 2.
    for (const BDT_Entry& e : table) {
        w.U8(e.Enable);
        w.U8(0);
        w.U16(e.Port);
        w.U32(e.IP);
        w.U32(e.Mask);
    }
    image.Check(w);
}
