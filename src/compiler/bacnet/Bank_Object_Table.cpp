/*
 * Turns the objects of the project's BACnet access file into the device's object table: 16-byte
 * entries, a pool of zero-terminated names and a count per object type. Read_BACnet_Access_Table
 * collects the rows, Build_Object_Table groups them by type and lays out the pool, one of the two
 * write functions appends the section, and Add_Object_Counts adds the counts to a parameter block.
 * Throughout, a type is its index in Object_Type_Names. Build_Classic_Object_Table runs the steps
 * up to the counts and leaves writing the section to its caller.
 */
#include "compiler/bacnet/Bank_Object_Table.h"

#include "compiler/Image_Text.h"
#include "formats/BACnet_Access.h"
#include "shell/Parse_Int.h"
#include "shell/Product_Types.h"
#include "shell/Xml_Read.h"

#include <algorithm>
#include <climits>
#include <cstdint>

// The position in this list is the type's index in rows and counts, and it sets the order of the
// groups in the device table. An offset of -1 marks a block without a counter for the type. The
// last type has to stay last, since the K64 table stops before it.
const std::array<Object_Type_Info, Object_Type_Count> Object_Type_Names = {{
    {"ANALOG INPUT", 0, 132, 312},
    {"ANALOG OUT", 1, 136, 316},
    {"BINARY INPUT", 3, 140, 324},
    {"BINARY OUT", 4, 144, 328},
    {"LARGE ANALOG VALUE", 46, 148, 336},
    {"DATETIME VALUE", 44, 152, 340},
    {"POSITIVE INTEGER VALUE", 48, 156, 344},
    {"CHARACTERSTRING VALUE", 40, 160, 348},
    {"INTEGER VALUE", 45, 164, 352},
    {"MULTI STATE INPUT", 13, 288, 356},
    {"MULTI STATE OUTPUT", 14, 292, 360},
    {"MULTI STATE VALUE", 19, 296, 364},
    {"ANALOG VALUE", 2, 300, 320},
    {"BINARY VALUE", 5, 304, 332},
    {"LIFE SAFETY POINT", 21, 308, 368},
    {"LIFE SAFETY ZONE", 22, 312, 372},
    {"ACCESS DOOR", 30, 316, 376},
    {"ACCUMULATOR", 23, 320, 380},
    {"OCTET STRING", 47, 612, 1792},
    {"BIT STRING VALUE", 39, 640, -1},
}};

namespace {

namespace A = Formats::BACnet_Access;

// Positions in Object_Type_Names, to be changed along with that list: T_Binary_Input = 2 is its
// third line.
enum Type_Index {
    T_Binary_Input = 2,
    T_Binary_Out = 3,
    T_CharacterString_Value = 7,
    T_Integer_Value = 8,
    T_Binary_Value = 13,
    T_Octet_String = 18,
    T_Bit_String_Value = 19,
};

// Case does not matter, but the rest has to match exactly: "Analog Input" gives 0 and an empty
// text gives -1.
int Find_Type(const QString& data_type)
{
    const QString upper = data_type.toUpper();
    for (int t = 0; t < Object_Type_Count; ++t)
        if (upper == QLatin1String(Object_Type_Names[size_t(t)].Name))
            return t;
    return -1;
}

// Types whose Length cell the editor accepts empty (the device ignores it
// there): they compile with Length 0.
bool Length_May_Be_Empty(int product_type, bool write, int type)
{
    // These products have a rule of their own: a write row needs a Length whatever its type, and
    // for read rows five types may leave it empty.
    if (Is_Modbus_Master_Editor(product_type)) {
        if (write)
            return false;
        return type == T_Binary_Input || type == T_Binary_Value || type == T_Integer_Value || type == T_Octet_String ||
               type == T_Bit_String_Value;
    }
    if (write) {
        if (Is_KNX(product_type))
            return true;
        return type == T_Binary_Out || type == T_Binary_Value ||
               (product_type == PT_BACnet_DMX && type == T_Octet_String);
    }
    return type == T_Binary_Input || type == T_Binary_Value || type == T_Integer_Value || type == T_Octet_String ||
           type == T_CharacterString_Value;
}

// The SNMP manager takes Swap for its classic table but not for its K64 table.
bool Reads_Swap(int product_type, Object_Table_Kind kind)
{
    switch (product_type) {
    case PT_BACnet_PROFIBUS_Slave:
    case PT_BACnet_PROFINET:
    case PT_BACnet_KNX:
    case PT_BACnet_DMX:
        return true;
    case PT_BACnet_SNMP_Manager:
        return kind == Object_Table_Kind::Classic;
    default:
        return false;
    }
}

[[nodiscard]] Compile_Status Read_Section(const Project& project, const QDomElement& section, const Formats::Section& desc,
                            bool write, int first_row_number, std::vector<BACnet_Object_Row>& rows)
{
    const int product_type = project.Product_Type;
    Formats::Row_Reader req(project.File(Project_File::BACnet_SetAccess), desc, section);
    while (req.Next()) {
        const int type = Find_Type(req.Text_Or(A::Data_Type, {}));
        if (type < 0)
            continue;  // no object type: skipped, but it keeps its row number
        BACnet_Object_Row row;
        row.Type = type;
        row.Data_Type = req.Text_Or(A::Data_Type, {});
        row.Write = write;
        // Row_Number runs on from the read section into the write section, while Section_Row
        // starts again at 1. After 3 read elements first_row_number is 4, so the second write row
        // gets 5.
        row.Row_Number = first_row_number + req.Number() - 1;
        row.Section_Row = req.Number();
        const std::optional<int> unit = req.Int_In(A::Eng_Unit, 0, UINT16_MAX);
        const std::optional<int> position = req.Int_In(A::Position, 0, INT_MAX);
        const std::optional<int> length = req.Int_Or_Blank(A::Length, Length_May_Be_Empty(product_type, write, type));
        // Int_Or_Blank is given no range, so the limits of the one-byte field are checked here.
        // The refusal goes into the reader.
        if (length && (*length < 0 || *length > UINT8_MAX))
            req.Refuse_Out_Of_Range(A::Length, *length, 0, UINT8_MAX);
        row.Bit = uint8_t(req.Int_Or_In(A::Bit, 0, 0, UINT8_MAX));
        // Has to come before the optionals below are dereferenced, as a refused cell may leave
        // them empty. The error is returned after the loop.
        if (req.Failed())
            break;
        row.Eng_Unit = uint16_t(*unit);
        row.Position = uint32_t(*position);
        row.Length = uint8_t(*length);
        row.Mnemonic = req.Text_Or(A::Mnemonic, {});
        if (const qsizetype at = Unholdable_Char(row.Mnemonic); at >= 0)
            return Unholdable_Text_Error(project.File(Project_File::BACnet_SetAccess), desc.Label(), req.Number(),
                                         A::Mnemonic, row.Mnemonic, at);
        // Only the variant with the Swap column writes it.
        row.Swap = desc.Holds(A::Swap) && Formats::Is_Y(req.Text_Or(A::Swap, {}), Formats::Y_Match::Exact);
        rows.push_back(std::move(row));
    }
    if (const std::optional<Formats::Cell_Error>& e = req.Error())
        return Cell_Compile_Error(*e);
    return Compile_Ok;
}

}  // namespace

[[nodiscard]] Compile_Status Read_BACnet_Access_Table(const Project& project, Object_Sections sections,
                                        std::vector<BACnet_Object_Row>& rows)
{
    rows.clear();
    const QString& file = project.File(Project_File::BACnet_SetAccess);
    const A::Variant variant = A::Variant_For(project.Product_Type);
    Compiler::Table_File t;
    if (Compile_Status s = Compiler::Load_Table_File(file, A::Root, A::Read(variant), A::Write(variant), t))
        return s;
    if (!t.Load.Ok())
        return Compile_Ok;
    int read_rows = 0;
    if (sections != Object_Sections::Write_Only) {
        // Counts the elements of the read section, including those Read_Section skips for their
        // type, so a skipped row still uses up a number. With Write_Only the count stays 0 and
        // write rows start at 1.
        read_rows = int(Child_Elements(t.Read).size());
        if (Compile_Status s = Read_Section(project, t.Read, A::Read(variant), false, 1, rows))
            return s;
    }
    if (sections != Object_Sections::Read_Only)
        return Read_Section(project, t.Write, A::Write(variant), true, read_rows + 1, rows);
    return Compile_Ok;
}

uint32_t Object_Table_Base(int product_type)
{
    switch (product_type) {
    case PT_BACnet_KNX:
    case PT_BACnet_KNX_Partner:
    case PT_BACnet_SNMP:
    case PT_BACnet_DMX:
    case PT_BACnet_SNMP_Manager:
        return 0x57800;
    default:
        return 0x4F800;
    }
}

// Works in passes: count the rows that belong, group them by type, then lay out entries and names
// group by group. A refusal by the name pool leaves the table partly filled, so it must not be
// written after an error.
[[nodiscard]] Compile_Status Build_Object_Table(const Project& project, const std::vector<BACnet_Object_Row>& rows,
                                  Object_Table_Kind kind, uint32_t base, bool long_names, Object_Table& table)
{
    const int product_type = project.Product_Type;
    table = Object_Table{};
    table.Base = base;
    table.Long_Names = long_names;
    const bool k64 = kind == Object_Table_Kind::K64;
    const bool swap = Reads_Swap(product_type, kind);
    // K64 leaves out the last type, the bit string value. Its rows are neither counted against the
    // capacity nor entered.
    const int types = k64 ? Object_Type_Count - 1 : Object_Type_Count;

    const auto taken =
        std::count_if(rows.begin(), rows.end(), [&](const BACnet_Object_Row& r) { return r.Type < types; });
    if (taken > table.Capacity())
        return Table_Limit_Error(
            project.File(Project_File::BACnet_SetAccess), QStringLiteral("The BACnet object table"), table.Capacity(),
            long_names ? QStringLiteral("objects with 32-character names") : QStringLiteral("objects"), int(taken));
    table.Entries.reserve(size_t(taken));

    // Grouped by type in table order; within a type read rows come before
    // write rows, each in file order, which is the order of `rows`.
    std::vector<std::vector<const BACnet_Object_Row*>> by_type(static_cast<size_t>(types));
    for (const BACnet_Object_Row& r : rows)
        if (r.Type < types)
            by_type[size_t(r.Type)].push_back(&r);
    for (int t = 0; t < types; ++t) {
        // Stable, so file order survives within each half: write 1, read 1, read 2 becomes read 1,
        // read 2, write 1.
        std::stable_partition(by_type[size_t(t)].begin(), by_type[size_t(t)].end(),
                              [](const BACnet_Object_Row* r) { return !r->Write; });
        for (const BACnet_Object_Row* r : by_type[size_t(t)]) {
            Object_Entry e;
            e.Position = r->Position;
            e.Eng_Unit = r->Eng_Unit;
            e.Length = r->Length;
            // Bit 0 marks a write row and bit 1 a swap, so a write row with Swap gives 3 where the
            // product's table takes it.
            e.Flags = uint8_t((r->Write ? 1 : 0) | (swap && r->Swap ? 2 : 0));
            e.Row_Number = uint16_t(r->Row_Number);
            e.Bit = r->Bit;
            const QByteArray name = Image_Text(r->Mnemonic, table.Name_Limit());
            if (name.isEmpty()) {
                e.Name_Address = table.Pool_Address();
            } else {
                // The extra byte is the terminator: a name of 8 bytes brings a pool of 100 to 109.
                // Filling the pool exactly is allowed.
                if (table.Pool.size() + name.size() + 1 > Object_Table::Pool_Size)
                    return Table_Limit_Error(project.File(Project_File::BACnet_SetAccess),
                                             QStringLiteral("The BACnet name pool"), int(Object_Table::Pool_Size),
                                             QStringLiteral("bytes"), int(table.Pool.size() + name.size() + 1));
                // The pool's size before appending is the name's offset, so the address has to be
                // taken first.
                e.Name_Address = table.Pool_Address() + uint32_t(table.Pool.size());
                table.Pool += name;
                table.Pool += '\0';
            }
            table.Entries.push_back(e);
            ++table.Counts[size_t(t)];
        }
    }
    return Compile_Ok;
}

namespace {

// The entries into entry_slots of 16 bytes (unused ones zero), then the pool.
void Put_Entries_And_Pool(const Object_Table& table, qsizetype entry_slots, Image_Writer& w)
{
    // Asking for one zero more than the section holds writes nothing and sets the writer's
    // overflow flag, which the callers pass on to image.Check.
    if (qsizetype(table.Entries.size()) > entry_slots) {
        w.Zeros(w.Size() + 1);  // more entries than entry_slots: the section is refused
        return;
    }
    for (const Object_Entry& e : table.Entries) {
        w.U32(e.Position);
        w.U16(e.Eng_Unit);
        w.U8(e.Length);
        w.U8(e.Flags);
        w.U32(e.Name_Address);
        w.U16(e.Row_Number);
        w.U8(e.Bit);
        w.U8(0);
    }
    // The pool's place depends on the slots, not on the entries used: with 100 slots it begins at
    // byte 1600 even if 3 are filled.
    w.Put_Bytes(entry_slots * Object_Table::Entry_Size, table.Pool);
}

}  // namespace

void Write_Object_Table(const Object_Table& table, Bank_Image& image)
{
    Image_Writer w = image.Append_Section(Object_Table::Section_Size);
    // The pool follows the last entry the table holds.
    Put_Entries_And_Pool(table, table.Capacity(), w);
    image.Check(w);
}

void Write_Object_Entries(const Object_Table& table, int entry_slots, Bank_Image& image)
{
    Image_Writer w = image.Append_Section(qsizetype(entry_slots) * Object_Table::Entry_Size + Object_Table::Pool_Size);
    Put_Entries_And_Pool(table, entry_slots, w);
    image.Check(w);
}

// Adds to the numbers already in the block, so several tables can be counted into one block. The
// counters have to be zero before the first table, and a second call for the same table counts it
// twice.
void Add_Object_Counts(const Object_Table& table, Object_Table_Kind kind, Image_Block& block)
{
    for (int t = 0; t < Object_Type_Count; ++t) {
        const Object_Type_Info& info = Object_Type_Names[size_t(t)];
        const qsizetype offset = kind == Object_Table_Kind::K64 ? info.K64_Count : info.Classic_Count;
        if (offset >= 0)
            block.Put_U32(offset, block.U32(offset) + table.Counts[size_t(t)]);
    }
}

void Warn_Shared_Names(const QString& file, const QStringList& names, bool long_names,
                       const std::function<QString(qsizetype)>& place_of, std::vector<Compile_Warning>& warnings)
{
    const QString notice = Formats::Shared_Names_Notice(names, Formats::Object_Name_Chars(long_names), place_of);
    if (notice.isEmpty())
        return;
    // Section and Rows stay empty; the places are told in the message, through place_of.
    Compile_Warning w;
    w.File = file;
    w.Message = QStringLiteral("%1: %2").arg(file, notice);
    warnings.push_back(std::move(w));
}

void Warn_Shared_Names(const Project& project, const std::vector<BACnet_Object_Row>& rows, bool long_names,
                       std::vector<Compile_Warning>& warnings)
{
    QStringList names;
    names.reserve(qsizetype(rows.size()));
    // No row is skipped, so index i in names is also index i in rows, which place_of relies on.
    for (const BACnet_Object_Row& r : rows)
        names.append(r.Mnemonic);
    const auto place_of = [&](qsizetype i) {
        const BACnet_Object_Row& r = rows[size_t(i)];
        return QStringLiteral("%1 row %2")
            .arg(QLatin1String(r.Write ? A::Write_Element : A::Read_Element))
            .arg(r.Section_Row);
    };
    Warn_Shared_Names(project.File(Project_File::BACnet_SetAccess), names, long_names, place_of, warnings);
}

[[nodiscard]] Compile_Status Build_Classic_Object_Table(const Project& project, bool long_names, Image_Block& block,
                                          Object_Table& table, std::vector<Compile_Warning>& warnings)
{
    std::vector<BACnet_Object_Row> rows;
    if (Compile_Status s = Read_BACnet_Access_Table(project, Object_Sections::Both, rows))
        return s;
    // Comes before the build, so the warnings are kept even when the table is refused.
    Warn_Shared_Names(project, rows, long_names, warnings);
    if (Compile_Status s = Build_Object_Table(project, rows, Object_Table_Kind::Classic,
                                              Object_Table_Base(project.Product_Type), long_names, table))
        return s;
    // Reached after a successful build, so a refused table leaves the block's counters untouched.
    Add_Object_Counts(table, Object_Table_Kind::Classic, block);
    return Compile_Ok;
}
