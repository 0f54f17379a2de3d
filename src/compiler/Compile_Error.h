#pragma once

#include "formats/Row_Reader.h"
#include "shell/Xml_Read.h"

#include <QString>
#include <optional>

// Why a compile stopped. Where the cause is one cell of a project file, the
// file, the section, the row (1-based) and the attribute name it; Message is
// the text shown to the user.
struct Compile_Error {
    QString File;
    QString Section;
    int Row = 0;
    QString Attribute;
    QString Message;
};

// Empty while the compile goes on.
using Compile_Status = std::optional<Compile_Error>;
// The Compile_Status of a step that went through: return Compile_Ok.
inline constexpr std::nullopt_t Compile_Ok = std::nullopt;

// Loads a project file the compile reads. A missing file is no error (the
// load then is not Ok and the reader keeps its defaults); a damaged one is,
// and so is one whose root element is not root, the one its description
// gives: another kind of file in its place never compiles into empty banks.
// ParGen.xml is read under any root (Any_Root).
inline constexpr Formats::Name Any_Root = nullptr;
[[nodiscard]] Compile_Status Load_Project_File(const QString& path, Formats::Name root, Xml_Load& load);

namespace Compiler {

// An access table file: a read and a write section under the root, found by
// their descriptions' elements. For a missing file Load is not Ok and both
// sections are null.
struct Table_File {
    Xml_Load Load;
    QDomElement Read;
    QDomElement Write;
};
[[nodiscard]] Compile_Status Load_Table_File(const QString& path, Formats::Name root, const Formats::Section& read,
                                             const Formats::Section& write, Table_File& table);

}  // namespace Compiler

// A cell the row reader could not read, as the compile reports it.
Compile_Error Cell_Compile_Error(const Formats::Cell_Error& cell);
// A project file that exists but cannot be read as XML.
Compile_Error Damaged_File_Error(const QString& file, const QString& detail);
// More rows than an image table holds: names the table and its limit.
// table: "the BACnet object table"; what: "objects"; rows: how many the file asks for.
Compile_Error Table_Limit_Error(const QString& file, const QString& table, int limit, const QString& what, int rows);
// A text for an 8-bit field of the device holding a character the field
// cannot hold (see Unholdable_Char); at is its place in the text. Without a
// section and row it names a key of the file. A secret (a pass phrase) is
// named by the place of the character alone, never shown.
enum class Text_Shown { Yes, Secret };
Compile_Error Unholdable_Text_Error(const QString& file, const QString& section, int row, const QString& attribute,
                                    const QString& text, qsizetype at, Text_Shown shown = Text_Shown::Yes);
// A section that would not fit its image (a fault of the compiler itself).
Compile_Error Image_Overflow_Error(const QString& image);
