/*
 * Compiles the SNMP manager's project data into bank1: the ParGen keys fill a parameter block, the
 * object table is built, and each enabled request row becomes one fixed-size entry. Entries hold
 * indices into a shared text pool, and these turn into device addresses only when the table is
 * written. All that can be refused is read before the first section goes into the bank. The pool
 * is measured at one byte per character, which holds because a row's texts are checked before the
 * row is read.
 */
#include "compiler/snmp/Compile_SNMP_Manager.h"

#include "compiler/Enabled_Rows.h"
#include "compiler/Image_Text.h"
#include "compiler/ParGen_Reader.h"
#include "compiler/bacnet/Bank_Object_Table.h"
#include "compiler/snmp/Bank_Param_Block_SNMP.h"
#include "formats/Row_Reader.h"
#include "formats/SNMP_Manager.h"
#include "shell/Value_Parsers.h"
#include "shell/Xml_Read.h"

namespace P = Formats::ParGen;
namespace M = Formats::SNMP_Manager;

namespace {

// Goes into the parameter block and is also the base of the text addresses inside the entries, so
// the section must be loaded exactly here.
constexpr uint32_t Table_Address = 0x68800;
// Must equal what Write_Manager_Table puts out per entry: three 32-bit fields, three text
// addresses, two 16-bit fields, four bytes and the OID address, 12 + 12 + 4 + 4 + 4 = 36.
constexpr qsizetype Entry_Size = 36;
constexpr qsizetype Table_Size = M::Capacity * Entry_Size;  // 17856
constexpr Group_Defaults Agent_Defaults = {{{192, 168, 0, 10}, {255, 255, 255, 0}, {192, 168, 0, 1}}};

// Entry flags.
constexpr uint32_t On_Change = 0x1, On_Command = 0x2, On_Timer = 0x4, Int_Type = 0x8, V1 = 0x10, V2c = 0x20, V3 = 0x40,
                   Cancel = 0x80, Auth = 0x1000, Priv = 0x2000, MD5 = 0x4000, SHA = 0x8000, DES = 0x10000,
                   AES = 0x20000;

// The code is the list position plus one, so the order of the list is part of the image format:
// FLOAT gives 1, INT * 10 gives 10. Case and outer spaces do not matter, but inner spaces must
// match.
uint8_t Conversion_Code(const QString& text)
{
    static const QStringList codes = {QStringLiteral("FLOAT"),        QStringLiteral("FLOAT * 10"),
                                      QStringLiteral("FLOAT * 100"),  QStringLiteral("FLOAT / 10"),
                                      QStringLiteral("FLOAT / 100"),  QStringLiteral("FLOAT * 1000"),
                                      QStringLiteral("FLOAT / 1000"), QStringLiteral("INT * 1000"),
                                      QStringLiteral("INT * 100"),    QStringLiteral("INT * 10")};
    return uint8_t(codes.indexOf(text.trimmed().toUpper()) + 1);  // 0 when none
}

Compile_Error Row_Error(const QString& file, int row, Formats::Name attribute, const QString& what)
{
    Compile_Error e;
    e.File = file;
    e.Section = M::Rows.Label();
    e.Row = row;
    e.Attribute = QString::fromLatin1(attribute);
    e.Message = QStringLiteral("The project cannot be compiled.\n%1: row %2: attribute %3 %4")
                    .arg(file)
                    .arg(row)
                    .arg(e.Attribute, what);
    return e;
}

// The row's texts for the device: none may hold a character its 8-bit text cannot.
[[nodiscard]] Compile_Status Check_Texts(const QString& file, Formats::Row_Reader& row)
{
    for (Formats::Name name : {M::Community_String, M::OID, M::User, M::Auth_Pass, M::Priv_Pass}) {
        const QString t = row.Text_Or(name, {});
        // The two pass phrases are passed as Secret, so the error can treat them differently from
        // the other texts.
        if (const qsizetype at = Unholdable_Char(t); at >= 0)
            return Unholdable_Text_Error(file, M::Rows.Label(), row.Number(), QString::fromLatin1(name), t, at,
                                         name == M::Auth_Pass || name == M::Priv_Pass ? Text_Shown::Secret
                                                                                      : Text_Shown::Yes);
    }
    return Compile_Ok;
}

[[nodiscard]] Compile_Status Read_Row(const QString& file, Formats::Row_Reader& row, SNMP_Manager_Table& table)
{
    const auto is_y = [&](Formats::Name name) {
        return Formats::Is_Y(row.Text_Or(name, {}), Formats::Y_Match::Any_Case);
    };
    SNMP_Manager_Entry e;
    uint8_t b[4] = {0, 0, 0, 0};
    IP_To_Bytes(row.Text_Or(M::IP_Address, {}), b[0], b[1], b[2], b[3]);
    e.Agent = uint32_t(b[0]) << 24 | uint32_t(b[1]) << 16 | uint32_t(b[2]) << 8 | b[3];
    const int version = row.Int_Or(M::Version, 1);
    // Any version other than 1 or 2 is taken as version 3, and so falls under the user and pass
    // phrase rules below.
    e.Flags = version == 1 ? V1 : version == 2 ? V2c : V3;
    // Enters the pool only for versions 1 and 2, so a version 3 row does not spend pool room on a
    // community.
    const QString community = row.Text_Or(M::Community_String, QStringLiteral("public"));
    e.OID = table.Pool.Index(row.Text_Or(M::OID, {}));  // a row's OID enters the pool before its texts
    if (row.Text_Or(M::Type, {}).toUpper() == QLatin1String("INT"))
        e.Flags |= Int_Type;
    const QString mode = row.Text_Or(M::Mode, {}).toUpper();
    // GET is 0, SET is 1, and any other text, a missing one included, is 2.
    e.Mode = mode == QLatin1String("GET") ? 0 : mode == QLatin1String("SET") ? 1 : 2;
    if (is_y(M::On_Change))
        e.Flags |= On_Change;
    if (is_y(M::On_Command))
        e.Flags |= On_Command;
    if (is_y(M::On_Timer))
        e.Flags |= On_Timer;
    e.Period = uint32_t(row.Int_Or_In(M::Time, 1000, 0, INT_MAX));
    e.Position = uint16_t(row.Int_Or_In(M::Position, 0, 0, UINT16_MAX));
    if (row.Failed())
        return Cell_Compile_Error(*row.Error());
    const int size = row.Int_Or(M::Number_Bytes, 1);
    // Checked before the cast below, which would turn 256 into 0.
    if (size < 0 || size > M::Max_Number_Bytes)
        return Row_Error(file, row.Number(), M::Number_Bytes,
                         QStringLiteral("is %1, but the device keeps a request's byte count in one byte (0 to %2).")
                             .arg(size)
                             .arg(M::Max_Number_Bytes));
    e.Size = uint8_t(size);
    e.Conversion = Conversion_Code(row.Text_Or(M::ConvertFrom, {}));
    if (is_y(M::Cancel))
        e.Flags |= Cancel;
    if (e.Flags & V3) {
        e.Text[0] = table.Pool.Index(row.Text_Or(M::User, QStringLiteral("admin")));
        // Bit 0 asks for authentication and bit 1 for privacy: 3 sets both flags, while zero or a
        // negative result sets neither.
        const int level = SNMPv3_Level_Flags(row.Text_Or(M::Security_Level, {}));
        if (level > 0) {
            if (level & 1)
                e.Flags |= Auth;
            if (level & 2)
                e.Flags |= Priv;
        }
        // No pass phrase stands in for one the user left empty.
        for (const auto& [flag, name, slot] : {std::tuple{Auth, M::Auth_Pass, 1}, std::tuple{Priv, M::Priv_Pass, 2}}) {
            // A pass phrase the level does not need is still stored, and it too marks the table as
            // holding secrets. An empty one leaves its slot at 0, which is written as the address
            // of the empty string.
            const QString pass = row.Text_Or(name, {});
            if ((e.Flags & flag) && pass.isEmpty())
                return Row_Error(file, row.Number(), name,
                                 QStringLiteral("is empty, but the row's SNMPv3 security level needs a pass phrase."));
            if (!pass.isEmpty()) {
                e.Text[slot] = table.Pool.Index(pass);
                table.Holds_Pass_Phrases = true;
            }
        }
        // Only the parity of the code counts: odd selects MD5, even SHA. The privacy code below
        // picks DES or AES the same way.
        if (e.Flags & Auth)
            e.Flags |= SNMPv3_Auth_Code(row.Text_Or(M::Auth_Mode, {})) % 2 == 1 ? MD5 : SHA;
        if (e.Flags & Priv)
            e.Flags |= SNMPv3_Priv_Code(row.Text_Or(M::Priv_Mode, {})) % 2 == 1 ? DES : AES;
    } else {
        e.Text[0] = table.Pool.Index(community);
    }
    table.Entries.push_back(e);
    return Compile_Ok;
}

// Each text takes its characters plus a closing zero byte. The empty string in front of the pool
// is not included; the writer adds 1 for it.
qsizetype Pool_Bytes(const SNMP_Text_Pool& pool)
{
    qsizetype n = 0;
    for (const QString& t : pool.Texts)
        n += t.size() + 1;
    return n;
}

// Works out the address of every pool text first, then writes the entries that point to them, then
// the texts in the same order. Both loops over the pool must advance by the same lengths, or the
// later addresses would point into the wrong text.
void Write_Manager_Table(const SNMP_Manager_Table& table, uint32_t base, Bank_Image& image)
{
    // The empty string follows the table directly: 0x68800 + 17856 is 0x6CDC0, and the first pool
    // text starts at 0x6CDC1. Index 0 maps to the empty string, which is why the address list has
    // one element more than the pool.
    const uint32_t empty = base + uint32_t(Table_Size);
    std::vector<uint32_t> address(size_t(table.Pool.Texts.size()) + 1, empty);
    uint32_t next = empty + 1;
    for (qsizetype k = 0; k < table.Pool.Texts.size(); ++k) {
        address[size_t(k) + 1] = next;
        next += uint32_t(table.Pool.Texts[k].size() + 1);
    }
    Image_Writer w = image.Append_Section(Table_Size + 1 + Pool_Bytes(table.Pool));
    for (int i = 0; i < M::Capacity; ++i) {
        // Slots past the last request are written too, with zero flags and all text addresses on
        // the empty string, so the texts start at the same place whatever the number of requests.
        const SNMP_Manager_Entry e = size_t(i) < table.Entries.size() ? table.Entries[size_t(i)] : SNMP_Manager_Entry{};
        w.U32(e.Period);
        w.U32(e.Agent);
        w.U32(e.Flags);
        for (int t : e.Text)
            w.U32(address[size_t(t)]);
        w.U16(e.Position);
        w.U16(0);
        w.U8(e.Conversion);
        w.U8(e.Mode);
        w.U8(e.Size);
        w.U8(0);
        w.U32(address[size_t(e.OID)]);
    }
    w.U8(0);  // the empty string
    for (const QString& t : table.Pool.Texts) {
        w.Bytes(Image_Text(t));
        w.U8(0);
    }
    image.Check(w);
}

}  // namespace

// Indices start at 1 because 0 stands for no text. Texts are only appended, so an index already
// stored in an entry stays valid. The comparison is case-sensitive: "public" and "Public" take two
// places.
int SNMP_Text_Pool::Index(const QString& text)
{
    const qsizetype at = Texts.indexOf(text);
    if (at >= 0)
        return int(at) + 1;
    Texts << text;
    return int(Texts.size());
}

[[nodiscard]] Compile_Status Read_ParGen_SNMP_Manager(const Project& project, Image_Block& b, bool& long_names)
{
    using namespace SNMP_Block;
    long_names = false;
    b.Put_U8(Hardware_Mode, 0x26);
    b.Put_U16(Option_Word, 0);

    return Read_ParGen_Keys(project, [&](const ParGen_File& f) {
        Read_ParGen_SNMP_BACnet_Side(f, SNMP_Variant::Manager, b, long_names);
        b.Put_U32(Data_Area_1, uint32_t(M::Image_Size));
        b.Put_U32(Data_Area_2, uint32_t(M::Image_Size));
        Read_Address_Group(f, P::SNMP_Agent, Agent_Defaults, b, Host_IP_Address);
        return f.Status();
    });
}

[[nodiscard]] Compile_Status Read_SNMP_Manager_Table(const Project& project, SNMP_Manager_Table& table)
{
    // Starts afresh, so entries and pass phrase marks of an earlier read cannot stay behind.
    table = SNMP_Manager_Table{};
    const QString& file = project.File(Project_File::SNMP_Manager);
    Xml_Load load;
    if (Compile_Status s = Load_Project_File(file, M::Root, load))
        return s;
    // A load that is not Ok but gave no error means no requests: the project still compiles, with
    // a row count of 0 and a table of unused entries.
    if (!load.Ok())
        return Compile_Ok;
    Formats::Row_Reader rows(file, M::Rows, load.Root);
    const auto is_enabled = [](Formats::Row_Reader& row) {
        // A row without Enable is compiled.
        return Formats::Is_Y(row.Text_Or(M::Enable, QStringLiteral("Y")), Formats::Y_Match::Trimmed_Any_Case);
    };
    // The check comes first so that no text outside the device's 8-bit set reaches the pool, where
    // Pool_Bytes would count it wrongly.
    const auto take = [&](Formats::Row_Reader& row) -> Compile_Status {
        if (Compile_Status s = Check_Texts(file, row))
            return s;
        return Read_Row(file, row, table);
    };
    if (Compile_Status s = Read_Enabled_Rows(
            rows, file, {QStringLiteral("The SNMP request table"), M::Capacity, QStringLiteral("enabled requests")},
            is_enabled, take))
        return s;
    // Measured after all rows are in, since a text shared by several requests takes room only
    // once.
    if (const qsizetype bytes = Pool_Bytes(table.Pool); bytes > M::Character_Room)
        return Table_Limit_Error(file, QStringLiteral("The room for OIDs, communities, users and pass phrases"),
                                 M::Character_Room, QStringLiteral("bytes"), int(bytes));
    return Compile_Ok;
}

[[nodiscard]] Compile_Status Compile_SNMP_Manager(const Project& project, Compile_Run& run)
{
    using namespace SNMP_Block;
    Image_Block block = Reset_Param_Block_SNMP();
    if (Compile_Status s = Read_ParGen_SNMP_Manager(project, block, run.Long_Object_Names))
        return s;

    Object_Table table;
    // Takes the block as well as the table, and needs the long-name setting that the ParGen step
    // has just stored in run.
    if (Compile_Status s = Build_Counted_Object_Table(project, Object_Sections::Both, run.Long_Object_Names,
                                                      SNMP_Count_Layout(), block, table, run.Warnings))
        return s;

    SNMP_Manager_Table requests;
    if (Compile_Status s = Read_SNMP_Manager_Table(project, requests))
        return s;
    run.Holds_Secrets = requests.Holds_Pass_Phrases;
    block.Put_U32(Manager_Row_Count, uint32_t(requests.Entries.size()));
    block.Put_U32(Manager_Table_Address, Table_Address);
    block.Put_U32(SNMP_Block::Object_Table_Base, table.Base);

    // The block is written only now because the row count and both table addresses had to be put
    // into it first.
    Bank_Image& bank1 = run.Images.Bank1;
    Write_Object_Table(table, bank1);
    Write_Param_Block_SNMP(block, bank1);
    Write_Manager_Table(requests, Table_Address, bank1);
    return Compile_Ok;
}
