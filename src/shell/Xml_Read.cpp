#include "shell/Xml_Read.h"

#include "shell/Parse_Int.h"

#include <QFile>
#include <QXmlStreamReader>

namespace {
// Builds the document from a stream reader rather than QDomDocument's own
// parser, which drops text nodes of blanks only: a value of " " must come back
// as " ". Comments are kept so that a document edited in place and saved
// again keeps its version comment; the declaration and processing
// instructions are dropped.
bool Build_Document(QXmlStreamReader& reader, QDomDocument& doc)
{
    // A default document gets its inside only when its first node is
    // created, so a copy taken before would stay null.
    doc.appendChild(doc.createComment({}));
    doc.removeChild(doc.firstChild());
    QDomNode current = doc;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            QDomElement e = doc.createElement(reader.qualifiedName().toString());
            for (const QXmlStreamAttribute& a : reader.attributes())
                e.setAttribute(a.qualifiedName().toString(), a.value().toString());
            current.appendChild(e);
            current = e;
            break;
        }
        case QXmlStreamReader::EndElement:
            current = current.parentNode();
            break;
        case QXmlStreamReader::Characters:
            if (current.isElement())
                current.appendChild(reader.isCDATA() ? QDomNode(doc.createCDATASection(reader.text().toString()))
                                                     : QDomNode(doc.createTextNode(reader.text().toString())));
            break;
        case QXmlStreamReader::Comment:
            current.appendChild(doc.createComment(reader.text().toString()));
            break;
        default:
            break;
        }
    }
    return !reader.hasError();
}
}  // namespace

Xml_Load Load_Xml_File(const QString& path)
{
    Xml_Load load;
    QFile f(path);
    if (!f.exists())
        return load;
    if (!f.open(QIODevice::ReadOnly)) {
        load.Result = Xml_Load::Damaged;
        load.Error = QStringLiteral("%1: %2").arg(path, f.errorString());
        return load;
    }
    QXmlStreamReader reader(&f);
    reader.setNamespaceProcessing(false);
    if (!Build_Document(reader, load.Document)) {
        load.Result = Xml_Load::Damaged;
        load.Error = QStringLiteral("%1, line %2, column %3: %4")
                         .arg(path)
                         .arg(reader.lineNumber())
                         .arg(reader.columnNumber())
                         .arg(reader.errorString());
        load.Document = QDomDocument();
        return load;
    }
    load.Root = load.Document.documentElement();
    if (load.Root.isNull()) {
        load.Result = Xml_Load::Damaged;
        load.Error = QStringLiteral("%1: no root element").arg(path);
        return load;
    }
    load.Result = Xml_Load::Loaded;
    return load;
}

QDomElement Child(const QDomElement& parent, const QString& name)
{
    return parent.isNull() ? QDomElement() : parent.firstChildElement(name);
}

QList<QDomElement> Child_Elements(const QDomElement& parent)
{
    QList<QDomElement> rows;
    for (QDomElement e = parent.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        rows.append(e);
    return rows;
}

QString Key_Text(const QDomElement& root, const QString& key, const QString& fallback)
{
    const QDomElement e = Child(root, key);
    return e.isNull() ? fallback : e.text();
}

int Key_Int(const QDomElement& root, const QString& key, int fallback)
{
    const QDomElement e = Child(root, key);
    return e.isNull() ? fallback : Parse_Int_Or(e.text(), fallback);
}

std::optional<QString> Attribute(const QDomElement& row, const QString& name)
{
    if (row.isNull() || !row.hasAttribute(name))
        return std::nullopt;
    return row.attribute(name);
}

QString Attr_Text(const QDomElement& row, const QString& name, const QString& fallback)
{
    return Attribute(row, name).value_or(fallback);
}

int Attr_Int(const QDomElement& row, const QString& name, int fallback)
{
    const std::optional<QString> a = Attribute(row, name);
    return a ? Parse_Int_Or(*a, fallback) : fallback;
}

std::optional<QString> Required_Reader::Text(const QDomElement& row, int row_number, const QString& name)
{
    if (Failed())
        return std::nullopt;
    std::optional<QString> a = Attribute(row, name);
    if (!a)
        Error = QStringLiteral("%1: section %2, row %3: attribute %4 is missing")
                    .arg(File, Section)
                    .arg(row_number)
                    .arg(name);
    return a;
}

std::optional<int> Required_Reader::Int(const QDomElement& row, int row_number, const QString& name)
{
    const std::optional<QString> a = Text(row, row_number, name);
    if (!a)
        return std::nullopt;
    const std::optional<int> v = Parse_Int(*a);
    if (!v)
        Error = QStringLiteral("%1: section %2, row %3: attribute %4 is not a number (\"%5\")")
                    .arg(File, Section)
                    .arg(row_number)
                    .arg(name, *a);
    return v;
}
