/*
 * Compiles the SNMP agent project into bank1.bin: an object table, a parameter block and two trap
 * tables, one for read and one for write objects. The parameters are read first because the
 * long-names flag shapes the object table, and the trap rows next because their counts belong in
 * the block. Nothing is appended to the image until these steps have succeeded. Sections must then
 * follow in a fixed order, since the block holds constant addresses for the trap tables.
 */
#include "compiler/snmp/Compile_SNMP_Agent.h"

#include "compiler/Enabled_Rows.h"
#include "compiler/Image_Text.h"
#include "compiler/ParGen_Reader.h"
#include "compiler/bacnet/Bank_Object_Table.h"
#include "compiler/snmp/Bank_Param_Block_SNMP.h"
#include "formats/Row_Reader.h"
#include "formats/SNMP_Trap.h"
#include "shell/Parse_Int.h"
#include "shell/Value_Parsers.h"

#include <QStringList>
#include <climits>
#include <cstdint>

namespace P = Formats::ParGen;
namespace T = Formats::SNMP_Trap;

namespace {

// The read table takes the space up to the write table: 0x3000 bytes, or 256 records of 48 bytes.
// A change of capacity or record size must move the second address too.
constexpr uint32_t Read_Trap_Address = 0x68800;
constexpr uint32_t Write_Trap_Address = 0x6B800;
constexpr int Trap_Table_Capacity = T::Rows_Per_Section;
constexpr qsizetype Trap_Table_Size = Trap_Table_Capacity * 48;

// SNMP_Agent_Flags.
constexpr uint32_t V1 = 0x001, V2c = 0x002, V3 = 0x004, Auth = 0x010, Priv = 0x020, MD5 = 0x040, SHA = 0x080,
                   DES = 0x100, AES = 0x200;

// The code is the list position plus one, so the order of the list is part of the device format:
// FLOAT gives 1 and FLOAT / 10 gives 4. Case and outer spaces do not matter, but inner spaces do:
// FLOAT*10 gives 0.
uint8_t Conversion_Code(const QString& text)
{
    static const QStringList codes = {QStringLiteral("FLOAT"), QStringLiteral("FLOAT * 10"),
                                      QStringLiteral("FLOAT * 100"), QStringLiteral("FLOAT / 10"),
                                      QStringLiteral("FLOAT / 100")};
    return uint8_t(codes.indexOf(text.trimmed().toUpper()) + 1);  // 0 when none
}

Compile_Error Key_Error(const QString& file, Formats::Name key, const QString& what)
{
    Compile_Error e;
    e.File = file;
    e.Attribute = QString::fromLatin1(key);
    // The three texts are filled in by one call, so a percent sign in the file name is not taken
    // for a place marker.
    e.Message = QStringLiteral("The project cannot be compiled.\n%1: key %2 %3").arg(file, e.Attribute, what);
    return e;
}

// A pass phrase the security level needs: neither empty nor longer than its field.
[[nodiscard]] Compile_Status Put_Pass_Phrase(const ParGen_File& f, const QString& file, Formats::Name key, qsizetype offset,
                               Image_Block& b)
{
    // The unaltered text is checked, so that a phrase is refused with an error and not quietly
    // shortened or changed, which would make authentication fail later.
    const QString pass = f.Text_Or(key, {});
    if (pass.isEmpty())
        return Key_Error(file, key, QStringLiteral("is empty, but the SNMPv3 security level needs a pass phrase."));
    // A phrase of exactly 16 characters is accepted and fills the field with no end mark.
    if (pass.size() > SNMP_Block::Text_Width)
        return Key_Error(file, key,
                         QStringLiteral("holds more than the %1 characters the device keeps of a pass phrase.")
                             .arg(SNMP_Block::Text_Width));
    // An index of 0 or more is the first character the device cannot hold. The error is built with
    // the text marked as secret.
    if (const qsizetype at = Unholdable_Char(pass); at >= 0)
        return Unholdable_Text_Error(file, {}, 0, QString::fromLatin1(key), pass, at, Text_Shown::Secret);
    b.Put_Text(offset, SNMP_Block::Text_Width, pass);
    return Compile_Ok;
}

// Level 0 stores just the user name, level 1 adds authentication and level 2 adds privacy on top.
// With SHA and AES, level 2 adds 0x010, 0x080, 0x020 and 0x200, which together with V3 gives
// 0x2B4. After an error the flags may be half set, but the caller returns without storing them.
Compile_Status Read_V3(const ParGen_File& f, const QString& file, Image_Block& b, uint32_t& flags, bool& secrets)
{
    using namespace SNMP_Block;
    b.Put_Text(SNMPv3_User, SNMPv3_User_Width, f.Device_Text(P::SNMP_VER3_USER, {}));
    const int level = SNMPv3_Level_Code(f.Text_Or(P::SNMP_VER3_SECURITY_LEVEL, {}));
    if (level >= 1) {
        flags |= Auth;
        if (Compile_Status s = Put_Pass_Phrase(f, file, P::SNMP_VER3_AUTHORITY, SNMPv3_Auth_Pass, b))
            return s;
        flags |= SNMPv3_Is_SHA(f.Text_Or(P::SNMP_VER3_AUTHORITY_MODE, {})) ? SHA : MD5;
        // Also covers the privacy phrase, as level 2 passes through this branch first.
        secrets = true;
    }
    if (level == 2) {
        flags |= Priv;
        if (Compile_Status s = Put_Pass_Phrase(f, file, P::SNMP_VER3_PRIVACY, SNMPv3_Priv_Pass, b))
            return s;
        flags |= SNMPv3_Is_AES(f.Text_Or(P::SNMP_VER3_PRIVACY_MODE, {})) ? AES : DES;
    }
    return Compile_Ok;
}

// Turns one row into a table entry. The type must be known before the size is read, because it
// decides the unit and the upper limit. Rows of the write section have no trigger, period or
// destination, so those fields keep their initial values.
SNMP_Trap_Entry Read_Trap(Formats::Row_Reader& row, bool read_section)
{
    const auto is = [&](Formats::Name name, const char* text) {
        return row.Text_Or(name, {}).toUpper() == QLatin1String(text);
    };
    SNMP_Trap_Entry e;
    e.Community = Image_Text(row.Text_Or(T::Community_Name, {}), 16);
    // The flag bits are 0x01 on change, 0x02 on command, 0x04 on timer and 0x08 integer, so an
    // integer trap sent on change and by timer has 0x0D. Any type other than INT counts as a
    // string.
    if (is(T::Type, "INT"))
        e.Flags |= 0x08;
    if (read_section) {
        if (Formats::Is_Y(row.Text_Or(T::On_Change, {}), Formats::Y_Match::Any_Case))
            e.Flags |= 0x01;
        if (Formats::Is_Y(row.Text_Or(T::On_Command, {}), Formats::Y_Match::Any_Case))
            e.Flags |= 0x02;
        if (Formats::Is_Y(row.Text_Or(T::On_Timer, {}), Formats::Y_Match::Any_Case))
            e.Flags |= 0x04;
        e.Period = uint32_t(row.Int_Or_In(T::Time, 0, 0, INT_MAX));
    }
    // A missing cell leaves its field 0; a size that is no number counts 1.
    // Each field is 16 bits, a string's size counted in bits.
    const bool string = !(e.Flags & 0x08);
    const auto cell = [&](Formats::Name name, int not_a_number, int high) {
        return row.Cell(name) ? row.Int_Or_In(name, not_a_number, 0, high) : 0;
    };
    e.Position = uint16_t(cell(T::Position, 0, UINT16_MAX));
    e.Bit = uint16_t(cell(T::Bit, 0, UINT16_MAX));
    // The limit for strings keeps the later multiplication within 16 bits: 65535 / 8 is 8191, and
    // 8191 bytes make 65528 bits. A string of 20 bytes is stored as 160.
    e.Size = uint16_t(cell(T::NumBits, 1, string ? UINT16_MAX / 8 : UINT16_MAX));
    if (string)
        e.Size = uint16_t(e.Size * 8);  // a string's size is given in bytes
    e.Description = Image_Text(row.Text_Or(T::Description, {}), 16);
    if (read_section) {
        uint8_t b[4] = {0, 0, 0, 0};
        IP_To_Bytes(row.Text_Or(T::IP_Address, {}), b[0], b[1], b[2], b[3]);
        e.Destination = uint32_t(b[0]) << 24 | uint32_t(b[1]) << 16 | uint32_t(b[2]) << 8 | b[3];
    }
    e.Conversion = Conversion_Code(row.Text_Or(T::Conversion, {}));
    return e;
}

[[nodiscard]] Compile_Status Read_Trap_Section(const QString& file, const Formats::Section& desc, const QDomElement& section,
                                 std::vector<SNMP_Trap_Entry>& entries)
{
    // The section is recognised by the address of its description, so the caller must pass T::Read
    // itself; a copy would be treated as the write section.
    const bool read_section = &desc == &T::Read;
    Formats::Row_Reader rows(file, desc, section);
    const auto is_enabled = [](Formats::Row_Reader& row) {
        return Formats::Is_Y(row.Text_Or(T::Enable, {}), Formats::Y_Match::Any_Case);
    };
    const auto take = [&](Formats::Row_Reader& row) -> Compile_Status {
        // The texts are tested before Read_Trap turns them into bytes, while the error can still
        // name the row and show the text as written.
        for (Formats::Name text : {T::Community_Name, T::Description}) {
            const QString t = row.Text_Or(text, {});
            if (const qsizetype at = Unholdable_Char(t); at >= 0)
                return Unholdable_Text_Error(file, desc.Label(), row.Number(), QString::fromLatin1(text), t, at);
        }
        entries.push_back(Read_Trap(row, read_section));
        return Compile_Ok;
    };
    return Read_Enabled_Rows(rows, file,
                             {QStringLiteral("The %1 trap table").arg(desc.Label()), Trap_Table_Capacity,
                              QStringLiteral("enabled rows")},
                             is_enabled, take);
}

// The section has its full size however few entries there are, so the next table stays at its
// fixed address. A record is 48 bytes: three 16-bit fields, two single bytes, the period, two
// texts of 16 bytes and the destination.
void Write_Trap_Table(const std::vector<SNMP_Trap_Entry>& entries, Bank_Image& image)
{
    Image_Writer w = image.Append_Section(Trap_Table_Size);
    for (const SNMP_Trap_Entry& e : entries) {
        w.U16(e.Position);
        w.U16(e.Bit);
        w.U16(e.Size);
        w.U8(e.Conversion);
        w.U8(e.Flags);
        w.U32(e.Period);
        // Pads with zero bytes or cuts to exactly 16, because any other length would shift the
        // fields after it.
        w.Bytes(e.Community.leftJustified(16, '\0', true));
        w.Bytes(e.Description.leftJustified(16, '\0', true));
        w.U32(e.Destination);
    }
    image.Check(w);
}

}  // namespace

[[nodiscard]] Compile_Status Read_ParGen_SNMP_Agent(const Project& project, Image_Block& b, bool& long_names, bool& secrets)
{
    using namespace SNMP_Block;
    long_names = false;
    secrets = false;
    b.Put_U8(Hardware_Mode, 0x26);
    b.Put_U16(Option_Word, 0);
    // Both names need their qualifier: inside this function the offset and the global function of
    // the same name would otherwise be ambiguous.
    b.Put_U32(SNMP_Block::Object_Table_Base, ::Object_Table_Base(project.Product_Type));

    return Read_ParGen_Keys(project, [&](const ParGen_File& f) {
        Read_ParGen_SNMP_BACnet_Side(f, SNMP_Variant::Agent, b, long_names);
        b.Put_U32(Data_Area_1, 1024);
        b.Put_U32(Data_Area_2, 1024);
        // The station name keeps its end mark; contact and location fill their fields.
        const QString station = f.Device_Text(P::SNMP_Name_of_Station, QStringLiteral("SNMPdevice1"));
        b.Put_Text(SNMP_Station_Name, Text_Width, station.left(Text_Width - 1));
        b.Put_Text(SNMP_Contact, Text_Width, f.Device_Text(P::SNMP_Contact, {}));
        b.Put_Text(SNMP_Location, Text_Width, f.Device_Text(P::SNMP_Location, {}));
        const QString& file = project.File(Project_File::ParGen);

        uint32_t flags = 0;
        if (f.Is_One(P::SNMP_VERSION1))
            flags |= V1;
        if (f.Is_One(P::SNMP_VERSION2))
            flags |= V2c;
        if (f.Is_One(P::SNMP_VERSION3)) {
            flags |= V3;
            // Returning here skips the flags field, so a half-built security setting is not
            // recorded in it.
            if (Compile_Status s = Read_V3(f, file, b, flags, secrets))
                return s;
        }
        b.Put_U32(SNMP_Agent_Flags, flags);
        return f.Status();
    });
}

[[nodiscard]] Compile_Status Read_SNMP_Traps(const Project& project, SNMP_Trap_Tables& traps)
{
    // Starts from empty tables, so entries of an earlier call cannot remain.
    traps = SNMP_Trap_Tables{};
    const QString& file = project.File(Project_File::SNMP_Trap);
    Compiler::Table_File t;
    if (Compile_Status s = Compiler::Load_Table_File(file, T::Root, T::Read, T::Write, t))
        return s;
    // A load that is not Ok but gave no error above means a project without traps: both tables
    // stay empty and compiling goes on.
    if (!t.Load.Ok())
        return Compile_Ok;
    if (Compile_Status s = Read_Trap_Section(file, T::Read, t.Read, traps.Read))
        return s;
    return Read_Trap_Section(file, T::Write, t.Write, traps.Write);
}

[[nodiscard]] Compile_Status Compile_SNMP_Agent(const Project& project, Compile_Run& run)
{
    using namespace SNMP_Block;
    Image_Block block = Reset_Param_Block_SNMP();
    if (Compile_Status s = Read_ParGen_SNMP_Agent(project, block, run.Long_Object_Names, run.Holds_Secrets))
        return s;

    Object_Table table;
    // Puts the object counts into the block at the offsets of the SNMP layout, so it must come
    // before the block is written.
    if (Compile_Status s = Build_Counted_Object_Table(project, Object_Sections::Both, run.Long_Object_Names,
                                                      SNMP_Count_Layout(), block, table, run.Warnings))
        return s;

    SNMP_Trap_Tables traps;
    if (Compile_Status s = Read_SNMP_Traps(project, traps))
        return s;
    block.Put_U32(Read_Trap_Count, uint32_t(traps.Read.size()));
    block.Put_U32(Write_Trap_Count, uint32_t(traps.Write.size()));
    block.Put_U32(Read_Trap_Table_Address, Read_Trap_Address);
    block.Put_U32(Write_Trap_Table_Address, Write_Trap_Address);

    Bank_Image& bank1 = run.Images.Bank1;
    // This order has to match the addresses stored above. The block is written after its last
    // field is set, as writing seals it.
    Write_Object_Table(table, bank1);
    Write_Param_Block_SNMP(block, bank1);
    Write_Trap_Table(traps.Read, bank1);
    Write_Trap_Table(traps.Write, bank1);
    return Compile_Ok;
}
