#include "shell/Xml_Read.h"

#include "shell/Parse_Int.h"

#include "platform/Safe_File.h"

#include <QHash>
#include <QXmlStreamReader>
#include <vector>

namespace {

// A lone surrogate: one that is not the high half of a pair followed by its
// low half.
bool Has_Lone_Surrogate(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && QChar::isLowSurrogate(text[i + 1].unicode()))
            ++i;
        else if (QChar::isSurrogate(c))
            return true;
    }
    return false;
}

// Where the reader stands: the open elements from the root down, each with
// the number of element children seen so far.
struct Open_Element {
    QString Name;
    int Children = 0;
    int Position = 0;  // 1-based among the elements of its parent
};

// "section S, row R" for a row (an element under a section), "element E"
// above that.
QString Place_Of(const std::vector<Open_Element>& open)
{
    if (open.size() >= 3)
        return QStringLiteral("section %1, row %2").arg(open[1].Name).arg(open[2].Position);
    return QStringLiteral("element %1").arg(open.back().Name);
}

// Where the reading stopped, for a file that is not well-formed: the row (or
// the element under the root) the reader stood in.
QString Stop_Place(const std::vector<Open_Element>& open)
{
    if (open.size() == 2 && open[1].Children > 0)
        return QStringLiteral("section %1, after row %2").arg(open[1].Name).arg(open[1].Children);
    if (open.size() == 2)
        return QStringLiteral("element %1, number %2 under the root").arg(open[1].Name).arg(open[1].Position);
    if (open.size() == 1 && open[0].Children > 0)
        return QStringLiteral("the root, after its element number %1").arg(open[0].Children);
    return Place_Of(open);
}

QString Lone_Surrogate_Error(const std::vector<Open_Element>& open, const QString& what)
{
    return QStringLiteral("%1: %2 holds a character that an XML file cannot carry (a lone UTF-16 surrogate)")
        .arg(Place_Of(open), what);
}

// Builds the document from a stream reader rather than QDomDocument's own
// parser, which drops text nodes of blanks only: a value of " " must come back
// as " ". Comments are kept so that a document edited in place and saved
// again keeps its version comment; the declaration and processing
// instructions are dropped. Names are shared between elements and attributes
// of the same name, which keeps a document of many rows small. Every node
// read counts towards the limit, attributes, texts, comments and processing
// instructions as much as elements: each costs memory or time. A file that is
// not well-formed gives in *place where the reading stopped.
bool Build_Document(QXmlStreamReader& reader, QDomDocument& doc, QString* place)
{
    // A default document gets its inside only when its first node is
    // created, so a copy taken before would stay null.
    doc.appendChild(doc.createComment({}));
    doc.removeChild(doc.firstChild());
    QDomNode current = doc;
    std::vector<Open_Element> open;
    open.reserve(Max_Xml_Depth);
    int nodes = 0;
    QHash<QStringView, QString> names;
    const auto name = [&names](QStringView n) -> QString {
        auto it = names.constFind(n);
        if (it == names.constEnd()) {
            const QString s = n.toString();
            it = names.insert(QStringView(s), s);
        }
        return *it;
    };
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token != QXmlStreamReader::EndElement && token != QXmlStreamReader::StartDocument &&
            token != QXmlStreamReader::EndDocument && token != QXmlStreamReader::Invalid) {
            nodes += 1 + (token == QXmlStreamReader::StartElement ? int(reader.attributes().size()) : 0);
            if (nodes > Max_Xml_Nodes) {
                reader.raiseError(
                    QStringLiteral("the file holds more than %1 nodes (elements, attributes, texts, comments)")
                        .arg(Max_Xml_Nodes));
                return false;
            }
        }
        switch (token) {
        case QXmlStreamReader::StartElement: {
            if (int(open.size()) == Max_Xml_Depth) {
                reader.raiseError(QStringLiteral("elements are nested deeper than %1 levels").arg(Max_Xml_Depth));
                return false;
            }
            const int position = open.empty() ? 1 : ++open.back().Children;
            open.push_back({name(reader.qualifiedName()), 0, position});
            QDomElement e = doc.createElement(open.back().Name);
            for (const QXmlStreamAttribute& a : reader.attributes()) {
                if (Has_Lone_Surrogate(a.value())) {
                    reader.raiseError(
                        Lone_Surrogate_Error(open, QStringLiteral("attribute %1").arg(a.qualifiedName().toString())));
                    return false;
                }
                e.setAttribute(name(a.qualifiedName()), a.value().toString());
            }
            current.appendChild(e);
            current = e;
            break;
        }
        case QXmlStreamReader::EndElement:
            current = current.parentNode();
            open.pop_back();
            break;
        case QXmlStreamReader::Characters:
            if (!current.isElement())
                break;
            if (Has_Lone_Surrogate(reader.text())) {
                reader.raiseError(Lone_Surrogate_Error(open, QStringLiteral("the text")));
                return false;
            }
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
    if (!reader.hasError())
        return true;
    if (place && !open.empty())
        *place = Stop_Place(open);
    return false;
}
}  // namespace

Xml_Load Load_Xml_File(const QString& path) { return Load_Xml_File(path, nullptr); }

Xml_Load Load_Xml_File(const QString& path, QByteArray* text)
{
    Xml_Load load;
    const File_Bytes file = Read_File_In(path, Max_Xml_Bytes);
    if (file.Result == File_Bytes::Missing)
        return load;
    if (file.Result == File_Bytes::Refused) {
        load.Result = Xml_Load::Damaged;
        load.Error = file.Error;
        return load;
    }
    QXmlStreamReader reader(file.Bytes);
    reader.setNamespaceProcessing(false);
    QString place;
    if (!Build_Document(reader, load.Document, &place)) {
        load.Result = Xml_Load::Damaged;
        load.Error = QStringLiteral("%1, line %2, column %3: %4")
                         .arg(path)
                         .arg(reader.lineNumber())
                         .arg(reader.columnNumber())
                         .arg(reader.errorString());
        if (!place.isEmpty())
            load.Error += QStringLiteral(" (the reading stopped in %1)").arg(place);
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
    if (text)
        *text = file.Bytes;
    return load;
}

void Expect_Root(Xml_Load& load, const QString& path, const QString& root)
{
    if (!load.Ok() || load.Root.tagName() == root)
        return;
    load.Result = Xml_Load::Damaged;
    load.Error = QStringLiteral("%1: the root element is %2, where a file of its kind has %3")
                     .arg(path, load.Root.tagName(), root);
    load.Document = QDomDocument();
    load.Root = QDomElement();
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
