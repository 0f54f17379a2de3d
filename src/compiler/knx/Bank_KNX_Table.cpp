/*
 * Turns the enabled rows of the KNX_SetAccess file into binary entries and writes them as a
 * fixed-size section. Read_KNX_Access_Table loads the file and passes its rows through an enabled
 * test and a length check; Compile_Row then converts the cells to codes, flags and addresses.
 * Write_KNX_Table lays the entries out afterwards and relies on the reader for the limit of 512.
 * Address parts that are no number fall back to fixed values, whereas a length out of range stops
 * the compile.
 */
#include "compiler/knx/Bank_KNX_Table.h"

#include "compiler/Enabled_Rows.h"
#include "formats/KNX_Access.h"
#include "formats/Row_Reader.h"
#include "shell/Parse_Int.h"
#include "shell/Value_Parsers.h"
#include "shell/Xml_Read.h"

#include <QStringList>
#include <climits>
#include <cstdint>

namespace {

namespace K = Formats::KNX_Access;

// Flags of an entry.
constexpr uint16_t On_Change_Flag = 0x0001;
constexpr uint16_t ReTest_Flag = 0x0002;
constexpr uint16_t On_Command_Flag = 0x0008;
constexpr uint16_t Extended_Flag = 0x0010;
constexpr uint16_t Group_Flag = 0x0020;
constexpr uint16_t Bit_Mode_Flag = 0x0040;

// An absent part or one that is no number counts as 0, so callers need not check how many parts
// the split gave.
uint32_t Part(const QStringList& parts, qsizetype i)
{
    return i < parts.size() ? uint32_t(Parse_Int_Or(parts[i].trimmed(), 0)) : 0u;
}

Compile_Error Row_Error(const QString& file, int row, Formats::Name attribute, const QString& what)
{
    Compile_Error e;
    e.File = file;
    e.Section = QString::fromLatin1(K::Write_Element);
    e.Row = row;
    e.Attribute = QString::fromLatin1(attribute);
    e.Message = QStringLiteral("The project cannot be compiled.\n%1: section %2, row %3: attribute %4 %5")
                    .arg(file, e.Section)
                    .arg(row)
                    .arg(e.Attribute, what);
    return e;
}

KNX_Entry Compile_Row(Formats::Row_Reader& row, QChar decimal_mark)
{
    const auto is_y = [&](Formats::Name name) {
        return Formats::Is_Y(row.Text_Or(name, {}), Formats::Y_Match::Trimmed_Any_Case);
    };
    KNX_Entry e;
    e.APCI = uint16_t(KNX_APCI_Code(row.Text_Or(K::APCI, {})));
    e.Priority = uint8_t(KNX_Priority_Code(row.Text_Or(K::Priority, {})));
    if (is_y(K::Extended))
        e.Flags |= Extended_Flag;
    const QString destination = row.Text_Or(K::Destination_Address, {});
    // One decision sets both the flag and the way the address is parsed, so the two cannot
    // disagree.
    const bool group = Is_Group_Address(destination);
    if (group)
        e.Flags |= Group_Flag;
    if (is_y(K::ReTest))
        e.Flags |= ReTest_Flag;
    e.Source_Address = Parse_KNX_Address(row.Text_Or(K::Source_Address, {}), false);
    e.Destination_Address = Parse_KNX_Address(destination, group);
    if (is_y(K::On_Command))
        e.Flags |= On_Command_Flag;
    if (is_y(K::On_Change))
        e.Flags |= On_Change_Flag;
    // A telegram not sent on a timer gets 0 even when the row holds a time; with the timer on, a
    // missing time means 1000 ms.
    e.Poll_Time = is_y(K::On_Timer) ? uint32_t(row.Int_Or_In(K::Poll_Time, 1000, 0, INT_MAX)) : 0;
    // The conversion code shares the word with the flags, so a new flag must not use one of its
    // bits.
    if (const std::optional<QString> format = row.Cell(K::Format))
        e.Flags |= uint16_t(Data_Conversion_Code(*format));
    const QString factor = row.Text_Or(K::MultiplicationFactor, {}).trimmed();
    if (!factor.isEmpty())
        Text_To_Float_Sep(factor, decimal_mark, e.Factor);  // 1.0 when it is no number
    // The entry's 16-bit position counts bits in bit mode.
    if (row.Text_Or(K::Bit_Mode, {}).toUpper() != QLatin1String("NO")) {
        // Anything but NO selects bit mode, an absent cell included, which then means bit 0.
        e.Flags |= Bit_Mode_Flag;
        // Byte 100 with bit 3 becomes 803. The limit of 8191 keeps the result within 16 bits: 8191
        // * 8 + 7 is 65535.
        const int position = row.Int_Or_In(K::Position, 0, 0, UINT16_MAX / 8);
        e.Position = uint16_t(position * 8 + row.Int_Or_In(K::Bit_Mode, 0, 0, 7));
    } else {
        e.Position = uint16_t(row.Int_Or_In(K::Position, 0, 0, UINT16_MAX));
    }
    e.TimeOut = uint32_t(row.Int_Or_In(K::TimeOut, 0, 0, INT_MAX));
    return e;
}

}  // namespace

int Parse_KNX_Device_Address(QStringView text)
{
    const qsizetype first = text.indexOf(u'.');
    if (first < 0)
        return Parse_Int_Or(text, 4372);  // 1.1.20
    const QStringView a = text.left(first).trimmed();
    const QStringView rest = text.mid(first + 1);
    const qsizetype second = rest.indexOf(u'.');
    const QStringView b = second < 0 ? QStringView() : rest.left(second).trimmed();
    const QStringView c = (second < 0 ? rest : rest.mid(second + 1)).trimmed();
    return Parse_Int_Or(a, 1) * 4096 + Parse_Int_Or(b, 1) * 256 + Parse_Int_Or(c, 20);
}

// Parts are masked to their field widths, so one that is too large wraps and cannot spill into its
// neighbour: main group 33 becomes 1. As examples, 1.1.20 gives 4372, 1/5 gives 2053 and 1/2/3
// gives 2563.
uint16_t Parse_KNX_Address(QStringView text, bool group)
{
    const QString t = text.trimmed().toString();
    const QChar mark = group ? u'/' : u'.';
    // Text without the separator is taken as the finished number, cut to 16 bits.
    if (!t.contains(mark))
        return uint16_t(Parse_Int_Or(t, 0));
    const QStringList parts = t.split(mark);
    if (!group)
        return uint16_t(((Part(parts, 0) & 0xF) << 12) + ((Part(parts, 1) & 0xF) << 8) + (Part(parts, 2) & 0xFF));
    if (parts.size() == 2)
        return uint16_t(((Part(parts, 0) & 0x1F) << 11) + (Part(parts, 1) & 0x7FF));
    return uint16_t(((Part(parts, 0) & 0x1F) << 11) + ((Part(parts, 1) & 7) << 8) + (Part(parts, 2) & 0xFF));
}

[[nodiscard]] Compile_Status Read_KNX_Access_Table(const Project& project, std::vector<KNX_Entry>& entries)
{
    entries.clear();
    const QString& file = project.File(Project_File::KNX_SetAccess);
    Compiler::Table_File t;
    if (Compile_Status s = Compiler::Load_Table_File(file, K::Root, K::Read, K::Write, t))
        return s;
    if (!t.Load.Ok())
        return Compile_Ok;
    if (t.Write.isNull()) {
        Compile_Error e;
        e.File = file;
        e.Section = QString::fromLatin1(K::Write_Element);
        e.Message = QStringLiteral("The project cannot be compiled: %1 has no section %2, which holds the KNX "
                                   "telegrams.")
                        .arg(file, e.Section);
        return e;
    }
    const QChar decimal_mark = Get_Decimal_Separator();
    Formats::Row_Reader rows(file, K::Write, t.Write);
    const auto is_enabled = [](Formats::Row_Reader& row) {
        // A row whose Enable cannot be read is compiled.
        return Formats::Is_Y(row.Text_Or(K::Enable, QStringLiteral("Y")), Formats::Y_Match::Trimmed_Any_Case);
    };
    const auto take = [&](Formats::Row_Reader& row) -> Compile_Status {
        // Length is tested as an int before the cast to one byte, where 256 would turn into 0. A
        // missing Length counts as 1.
        const int length = row.Int_Or(K::Length, 1);
        if (length < 0 || length > K::Max_Length_Field)
            return Row_Error(file, row.Number(), K::Length,
                             QStringLiteral("is %1, but the device keeps a telegram's length in one byte (0 to %2).")
                                 .arg(length)
                                 .arg(K::Max_Length_Field));
        KNX_Entry e = Compile_Row(row, decimal_mark);
        e.Length = uint8_t(length);
        entries.push_back(e);
        return Compile_Ok;
    };
    return Read_Enabled_Rows(
        rows, file, {QStringLiteral("The KNX table"), KNX_Table_Capacity, QStringLiteral("enabled telegrams")},
        is_enabled, take);
}

void Write_KNX_Table(const std::vector<KNX_Entry>& entries, Bank_Image& image)
{
    // The fields below add up to 24 bytes per entry in this order. Adding one changes the section
    // size and so the address of what follows the table in the image.
    Image_Writer w = image.Append_Section(KNX_Table_Section_Size);
    for (const KNX_Entry& e : entries) {
        w.U32(e.Poll_Time);
        w.U32(e.TimeOut);
        w.U8(e.Priority);
        w.U8(e.Length);
        w.U16(e.Flags);
        w.U16(e.APCI);
        w.U16(e.Source_Address);
        w.U16(e.Destination_Address);
        w.U16(e.Position);
        w.F32(e.Factor);
    }
    image.Check(w);
}
