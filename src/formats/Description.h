#pragma once

#include <QString>
#include <span>
#include <string_view>

// The names of the project files, each spelt once. A file's description holds
// its root, its sections with the attributes of their rows (or its keys under
// the root) and its capacities; the editors build their columns from it and
// the readers ask for cells and keys through it, so a writer and a reader
// cannot disagree about a name. The readers refuse a name that the file's
// description does not hold.
namespace Formats {

using Name = const char*;
using Names = std::span<const Name>;

// A name as the text the XML reader and writer take.
inline QString Str(Name n) { return QString::fromLatin1(n); }

// Whether the list holds the name, spelt exactly (names are case-sensitive).
bool Holds(Names names, const QString& name);

// The element of one row; every table file writes its rows so, but one.
inline constexpr Name Row = "row";

// One section of a table file: the element under the root that holds the
// rows, the attributes a row carries in the order the editor writes them,
// those older files may still hold (read, never written), the rows the
// editor offers and the element a row is written as.
struct Section {
    Name Element = nullptr;  // nullptr: the rows stand directly under the root
    Names Attributes;
    int Capacity = 0;
    Names Older_Attributes = {};
    Name Row_Element = Row;

    // The element's name; empty for rows under the root.
    QString Element_Name() const { return Element ? QString::fromLatin1(Element) : QString(); }
    QString Row_Name() const { return QString::fromLatin1(Row_Element); }
    // The section as messages name it: its element, or "(root)".
    QString Label() const;
    bool Holds(const QString& attribute) const
    {
        return Formats::Holds(Attributes, attribute) || Formats::Holds(Older_Attributes, attribute);
    }
};

// The column (from 1) an editor gives an attribute of the section: its place
// among Attributes, 0 when the section has none. The editors' column numbers
// are checked against it when they are compiled.
constexpr int Column_Of(const Section& s, std::string_view attribute)
{
    for (std::size_t i = 0; i < s.Attributes.size(); ++i)
        if (attribute == s.Attributes[i])
            return int(i) + 1;
    return 0;
}

}  // namespace Formats
