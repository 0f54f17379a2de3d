#pragma once

#include <QDomDocument>
#include <QDomElement>
#include <QList>
#include <QString>
#include <optional>

// Reading project and settings files. The root is the document element, so a
// declaration or a comment in front of it changes nothing. Keys and sections
// are found by name under the root, rows by position.
struct Xml_Load {
    enum Status { Missing, Damaged, Loaded };
    Status Result = Missing;
    QDomDocument Document;
    QDomElement Root;
    QString Error;  // for Damaged: names the file, line and column

    bool Ok() const { return Result == Loaded; }
};

// The file is read only when it is a regular file inside its own folder
// (links resolved; see platform/Safe_File) and holds at most Max_Xml_Bytes.
// While it is read, an element nested deeper than Max_Xml_Depth, more than
// Max_Xml_Nodes nodes (elements, attributes, texts, CDATA sections, comments
// and processing instructions alike), or a value
// holding a character that an XML file cannot carry (an unpaired UTF-16
// surrogate, which a UTF-16 file can hold), stops it before anything more is
// built. Each refusal is Damaged, its error naming the file (and the line,
// section, row and attribute where it applies). A link that leads to no
// file is refused, not missing.
Xml_Load Load_Xml_File(const QString& path);
// The same, also giving the bytes read when the file loaded.
Xml_Load Load_Xml_File(const QString& path, QByteArray* text);

// A loaded file whose root element is not root becomes Damaged, its error
// naming the file, the root found and the root expected.
void Expect_Root(Xml_Load& load, const QString& path, const QString& root);

// The largest project file is a full M-Bus network: some 4000 variables of
// 20 attributes (what the device's areas hold) and 250 meters, about 90 000
// elements and attributes in 2 MB (and a text of blanks between elements
// for each element); a 2000-row object table is under 400 KB. A document
// costs some 700 bytes of memory per attribute and less per text or comment,
// so the number of nodes is what bounds the memory (about 180 MB at the
// limit); the size limit bounds files of long values (about 7 bytes of memory
// per byte of file). Both leave room about tenfold.
inline constexpr qint64 Max_Xml_Bytes = qint64(32) * 1024 * 1024;
inline constexpr int Max_Xml_Nodes = 250000;
inline constexpr int Max_Xml_Depth = 32;

// First child element of that name; a null element when there is none.
QDomElement Child(const QDomElement& parent, const QString& name);
// Child elements in document order, whatever their names (the rows of a section).
QList<QDomElement> Child_Elements(const QDomElement& parent);

// Guarded reads of a key under the root: a missing element, or a text that
// does not convert, gives the default. The cells of table files are read by
// the row reader of formats/, through the file's description.
QString Key_Text(const QDomElement& root, const QString& key, const QString& fallback);
int Key_Int(const QDomElement& root, const QString& key, int fallback);
