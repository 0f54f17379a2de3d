#pragma once

#include "shell/Project.h"

#include "compiler/Bank_Images.h"
#include "compiler/Compile_Error.h"
#include "compiler/Compile_Run.h"
#include "compiler/Image_Block.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

// The BACnet object table of an image: one 16-byte entry per object, grouped
// by object type, followed by a pool of the object names. The section always
// takes 0x10800 bytes.

struct Object_Type_Info {
    const char* Name;  // Data_Type, upper case
    int BACnet_Type;  // the object type number of the BACnet standard
    qsizetype Classic_Count;  // offset of its counter in the classic block
    qsizetype K64_Count;  // in the K64 block; -1: not in the K64 table
};
inline constexpr int Object_Type_Count = 20;
extern const std::array<Object_Type_Info, Object_Type_Count> Object_Type_Names;
inline constexpr int Bit_String_Value_Type = 19;

// One row of the BACnet access table whose Data_Type names an object type.
struct BACnet_Object_Row {
    int Type = 0;  // index into Object_Type_Names
    QString Data_Type;  // as the file holds it
    bool Write = false;  // from BACnet_in_Write
    int Row_Number = 0;  // 1-based over both sections
    int Section_Row = 0;  // 1-based in its own section
    uint32_t Position = 0;
    uint16_t Eng_Unit = 0;
    uint8_t Length = 0;
    uint8_t Bit = 0;
    bool Swap = false;  // Swap is "Y"
    QString Mnemonic;
};

enum class Object_Sections { Both, Read_Only, Write_Only };

// The matching rows of the project's BACnet_SetAccess file in file order (read section
// first). A missing file gives no rows. Eng_Unit, Position and Length are
// required; Length may be empty where the editor lets a type pass without one.
[[nodiscard]] Compile_Status Read_BACnet_Access_Table(const Project& project, Object_Sections sections,
                                        std::vector<BACnet_Object_Row>& rows);

struct Object_Entry {
    uint32_t Position = 0;
    uint16_t Eng_Unit = 0;
    uint8_t Length = 0;
    uint8_t Flags = 0;  // bit 0 writable, bit 1 swap
    uint32_t Name_Address = 0;
    uint16_t Row_Number = 0;
    uint8_t Bit = 0;
};

struct Object_Table {
    static constexpr qsizetype Entry_Size = 16;
    static constexpr qsizetype Pool_Size = 0x8800;
    static constexpr qsizetype Section_Size = 0x10800;

    uint32_t Base = 0;
    bool Long_Names = false;
    std::vector<Object_Entry> Entries;
    QByteArray Pool = QByteArray(1, '\0');  // byte 0 is the empty name
    std::array<uint32_t, Object_Type_Count> Counts{};

    bool All_Entries = false;  // the M-Bus tables use the last entry too: 2048 (1024)

    int Capacity() const { return (Long_Names ? 1023 : 2047) + (All_Entries ? 1 : 0); }
    int Name_Limit() const { return Long_Names ? 32 : 16; }
    uint32_t Pool_Address() const { return Base + uint32_t(Capacity() * Entry_Size); }
};

enum class Object_Table_Kind { Classic, K64 };

// Device address of the classic table of a product.
uint32_t Object_Table_Base(int product_type);

// Builds the table for a base from the rows. The K64 table leaves out BIT
// STRING VALUE objects. More objects than the table holds are refused, naming
// the project's access table.
[[nodiscard]] Compile_Status Build_Object_Table(const Project& project, const std::vector<BACnet_Object_Row>& rows,
                                  Object_Table_Kind kind, uint32_t base, bool long_names, Object_Table& table);

// Appends the 0x10800-byte section.
void Write_Object_Table(const Object_Table& table, Bank_Image& image);
// Appends the given number of 16-byte entries and the pool right behind them, unpadded.
void Write_Object_Entries(const Object_Table& table, int entry_slots, Bank_Image& image);

// Adds the object counts to the counters of a parameter block.
void Add_Object_Counts(const Object_Table& table, Object_Table_Kind kind, Image_Block& block);

// The classic table of a product from both sections of its access table, its
// counts added to the block: what every single-image product builds. Names
// the device would hold as one are told among the warnings.
[[nodiscard]] Compile_Status Build_Classic_Object_Table(const Project& project, bool long_names, Image_Block& block,
                                          Object_Table& table, std::vector<Compile_Warning>& warnings);

// One warning naming the rows whose object names become one name on the
// device, which keeps their first 16 (or 32) characters; none when all differ.
void Warn_Shared_Names(const Project& project, const std::vector<BACnet_Object_Row>& rows, bool long_names,
                       std::vector<Compile_Warning>& warnings);
// The same for any file's names, each place told by place_of(its index).
void Warn_Shared_Names(const QString& file, const QStringList& names, bool long_names,
                       const std::function<QString(qsizetype)>& place_of, std::vector<Compile_Warning>& warnings);
