/*
 * Reads XML rows and named values, checks each name asked for against a description, and words the
 * first failure as a message. A caller steps through the rows with Next and asks for cells by
 * name; optional reads go through Cell, required ones through Text, which builds on Cell. A
 * failure also makes Next return false, so the caller must look at Error after the loop to tell it
 * from the end of the rows.
 */
#include "formats/Row_Reader.h"

#include "shell/Parse_Int.h"

namespace Formats {

QString Cell_Error::Message() const
{
    // Key_Reader leaves Section empty and records only Not_Described, so one text is enough here.
    if (Section.isEmpty())  // a key under the root
        return QStringLiteral("%1: key %2 is not in the description of the file").arg(File, Attribute);
    const QString where =
        QStringLiteral("%1: section %2, row %3: attribute %4").arg(File, Section).arg(Row).arg(Attribute);
    switch (What) {
    case Missing:
        return where + QStringLiteral(" is missing");
    case Not_A_Number:
        return where + QStringLiteral(" is not a number (\"%1\")").arg(Text);
    case Out_Of_Range:
        return where + QStringLiteral(" is %1, but the device's field holds %2 to %3").arg(Text).arg(Low).arg(High);
    case Not_Described:
        break;
    }
    return where + QStringLiteral(" is not in the description of the section");
}

// Desc is kept as a reference, so the Section must outlive the reader.
Row_Reader::Row_Reader(QString file, const Section& section, const QDomElement& element)
    : File(std::move(file)), Desc(section), Parent(element)
{ }

int Row_Reader::Count() const
{
    int n = 0;
    for (QDomElement e = Parent.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        ++n;
    return n;
}

bool Row_Reader::Next()
{
    if (Failed() || Parent.isNull())
        return false;
    // Row number 0 means that no row was taken yet. At the end Current becomes null but the number
    // stays, so a further call gives false again.
    Current = Row_Number == 0 ? Parent.firstChildElement() : Current.nextSiblingElement();
    if (Current.isNull())
        return false;
    ++Row_Number;
    return true;
}

void Row_Reader::Fail(Cell_Error::Kind what, const QString& name, const QString& text)
{
    if (!First_Error)
        First_Error = Cell_Error{what, File, Desc.Label(), Row_Number, name, text};
}

bool Row_Reader::Described(const QString& name)
{
    if (Desc.Holds(name))
        return true;
    Fail(Cell_Error::Not_Described, name);
    return false;
}

std::optional<QString> Row_Reader::Cell(const QString& name)
{
    // An undescribed name is an error even for an optional cell; a missing attribute is not.
    if (!Described(name) || !Current.hasAttribute(name))
        return std::nullopt;
    return Current.attribute(name);
}

QString Row_Reader::Text_Or(const QString& name, const QString& fallback) { return Cell(name).value_or(fallback); }

int Row_Reader::Int_Or(const QString& name, int fallback)
{
    const std::optional<QString> text = Cell(name);
    return text ? Parse_Int_Or(*text, fallback) : fallback;
}

std::optional<QString> Row_Reader::Text(const QString& name)
{
    if (Failed())
        return std::nullopt;
    std::optional<QString> text = Cell(name);
    // If Cell has just recorded Not_Described, this Missing is dropped, since Fail keeps the first
    // error.
    if (!text)
        Fail(Cell_Error::Missing, name);
    return text;
}

std::optional<int> Row_Reader::Int(const QString& name)
{
    const std::optional<QString> text = Text(name);
    if (!text)
        return std::nullopt;
    const std::optional<int> v = Parse_Int(*text);
    if (!v)
        Fail(Cell_Error::Not_A_Number, name, *text);
    return v;
}

std::optional<int> Row_Reader::Int_In(const QString& name, int low, int high)
{
    const std::optional<int> v = Int(name);
    if (v && (*v < low || *v > high)) {
        Refuse_Out_Of_Range(name, *v, low, high);
        return std::nullopt;
    }
    return v;
}

// A missing cell or a text that is no number gives the fallback without an error; a number out of
// range gives it with one. With fallback 1 and the range 0 to 255, "abc" gives 1, while "300"
// gives 1 and makes Failed true.
int Row_Reader::Int_Or_In(const QString& name, int fallback, int low, int high)
{
    const std::optional<QString> text = Cell(name);
    const std::optional<int> v = text ? Parse_Int(*text) : std::nullopt;
    if (!v)
        return fallback;
    if (*v < low || *v > high) {
        Refuse_Out_Of_Range(name, *v, low, high);
        return fallback;
    }
    return *v;
}

void Row_Reader::Refuse_Out_Of_Range(const QString& name, long long value, long long low, long long high)
{
    // Without this return the lines below would write the new range into an earlier error.
    if (First_Error)
        return;
    Fail(Cell_Error::Out_Of_Range, name, QString::number(value));
    First_Error->Low = low;
    First_Error->High = high;
}

std::optional<int> Row_Reader::Int_Or_Blank(const QString& name, bool blank_allowed)
{
    // Failed is tested because a blank cell would otherwise still read as 0 after an error. A
    // missing attribute goes on to Int and fails there.
    if (blank_allowed && !Failed()) {
        const std::optional<QString> text = Cell(name);
        if (text && text->trimmed().isEmpty())
            return 0;
    }
    return Int(name);
}

Key_Reader::Key_Reader(QString file, Holds_Key described, const QDomElement& root)
    : File(std::move(file)), Described(described), Root(root)
{ }

// An element that is there but empty gives an empty text, not nothing, so Text_Or then returns the
// empty text and not its fallback.
std::optional<QString> Key_Reader::Text(const QString& key) const
{
    if (!Described(key)) {
        if (!First_Error)
            First_Error = Cell_Error{Cell_Error::Not_Described, File, {}, 0, key, {}};
        return std::nullopt;
    }
    const QDomElement e = Root.isNull() ? QDomElement() : Root.firstChildElement(key);
    if (e.isNull())
        return std::nullopt;
    return e.text();
}

QString Key_Reader::Text_Or(const QString& key, const QString& fallback) const { return Text(key).value_or(fallback); }

int Key_Reader::Int_Or(const QString& key, int fallback) const
{
    const std::optional<QString> text = Text(key);
    return text ? Parse_Int_Or(*text, fallback) : fallback;
}

}  // namespace Formats
