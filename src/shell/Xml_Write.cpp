/*
 * Builds XML in memory and hands it to the checked save once it is complete. Xml_Writer starts a
 * fresh root or replays an existing text, and leaves the root open so that callers can add to it
 * until Commit closes it and saves; Save_Dom_Document writes a whole document in one go. A value
 * found unfit for XML does not stop the writing: the first one is remembered, and Finish then
 * refuses the save.
 */
#include "shell/Xml_Write.h"

#include "platform/Safe_File.h"

#include <QDomDocument>
#include <QXmlStreamReader>

namespace {
// Control characters other than tab, line feed and carriage return, and
// unpaired surrogates, cannot stand in an XML 1.0 file.
bool Xml_Can_Hold(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r')
            return false;
        if (c == 0xFFFE || c == 0xFFFF)
            return false;
        if (QChar::isHighSurrogate(c)) {
            if (i + 1 >= text.size() || !QChar::isLowSurrogate(text[i + 1].unicode()))
                return false;
            ++i;
        } else if (QChar::isLowSurrogate(c)) {
            return false;
        }
    }
    return true;
}

// A carriage return written as it stands would come back as a line feed.
void Write_Text(QXmlStreamWriter& xml, const QString& text)
{
    qsizetype from = 0;
    for (qsizetype cr = text.indexOf(u'\r'); cr >= 0; cr = text.indexOf(u'\r', from)) {
        xml.writeCharacters(text.mid(from, cr - from));
        // Readers keep a character reference as it is, so "a\r\nb" goes out as "a", the reference,
        // a line feed and "b". The text after the last carriage return, or a text without one, is
        // written below the loop.
        xml.writeEntityReference(QStringLiteral("#13"));
        from = cr + 1;
    }
    xml.writeCharacters(text.mid(from));
}

// Writes the text through the checked save path: the old file is replaced only
// when all of it is on the disk.
Outcome Finish(QSaveFile& file, const QByteArray& text, const QString& bad_value, bool owner_only)
{
    if (!bad_value.isEmpty())
        return Outcome::Error(QStringLiteral("The file %1 could not be written: %2 holds characters that an XML "
                                             "file cannot hold")
                                  .arg(file.fileName(), bad_value));
    return Save_File(file, text, owner_only);
}

// A node with everything in it. Without blanks, the texts of blanks only
// between elements are left to the writer's layout; the attributes named in
// order come first, in that order.
void Write_Node(QXmlStreamWriter& xml, const QDomNode& node, QString& bad_value, bool blanks = true,
                const QStringList& order = {})
{
    if (node.isElement()) {
        const QDomElement e = node.toElement();
        xml.writeStartElement(e.tagName());
        const auto write = [&](const QDomAttr& a) {
            if (!Xml_Can_Hold(a.value()) && bad_value.isEmpty())
                bad_value = QStringLiteral("the attribute %1 of %2").arg(a.name(), e.tagName());
            xml.writeAttribute(a.name(), a.value());
        };
        // With order {"B"}, an element holding A, B and C gets B first, then the other two as the
        // map lists them. The same list is passed down to the children.
        for (const QString& name : order)
            if (e.hasAttribute(name))
                write(e.attributes().namedItem(name).toAttr());
        const QDomNamedNodeMap attributes = e.attributes();
        for (int i = 0; i < attributes.count(); ++i)
            if (!order.contains(attributes.item(i).nodeName()))
                write(attributes.item(i).toAttr());
        for (QDomNode c = e.firstChild(); !c.isNull(); c = c.nextSibling())
            Write_Node(xml, c, bad_value, blanks, order);
        xml.writeEndElement();
    } else if (node.isCDATASection()) {
        // Asked before isText, because a CDATA section is a kind of text in the DOM and would
        // otherwise be written escaped.
        xml.writeCDATA(node.toCDATASection().data());
    } else if (node.isText()) {
        // Blanks are dropped only beside child elements: a " " in an element without any is its
        // value and stays.
        if (!blanks && node.toText().data().trimmed().isEmpty() && !node.parentNode().firstChildElement().isNull())
            return;
        if (!Xml_Can_Hold(node.toText().data()) && bad_value.isEmpty())
            bad_value = QStringLiteral("the text of %1").arg(node.parentNode().nodeName());
        Write_Text(xml, node.toText().data());
    } else if (node.isComment()) {
        xml.writeComment(node.toComment().data());
    }
}
}  // namespace

void Xml_Writer::Copy_Element(const QDomElement& element, const QStringList& order)
{
    // The source's own blanks are left out because they would mix with the writer's indentation.
    // An unfit value is noted in Bad_Value and makes Commit fail.
    Write_Node(Xml, element, Bad_Value, false, order);
}

Xml_Writer::Xml_Writer(const QString& path, const QString& root, Comment comment)
    : Xml_Writer(std::make_unique<QSaveFile>(path), root, comment)
{ }

// Members are initialised in declaration order, so File_Path must be declared ahead of File: its
// name has to be read before the pointer is moved away.
Xml_Writer::Xml_Writer(std::unique_ptr<QSaveFile> file, const QString& root, Comment)
    : File_Path(file->fileName()), File(std::move(file))
{
    // Formatting starts after the root tag, so the file begins with it.
    Xml.writeStartElement(root);
    Xml.setAutoFormatting(true);
    Xml.setAutoFormattingIndent(2);
}

Xml_Writer::Xml_Writer(const QString& path, const QString& root, const QString& version)
    : Xml_Writer(std::make_unique<QSaveFile>(path), root, version)
{ }

Xml_Writer::Xml_Writer(std::unique_ptr<QSaveFile> file, const QString& root, const QString& version)
    : Xml_Writer(std::move(file), root, No_Version_Comment)
{
    // Only noted here: the version comment belongs after the root's end tag, which Commit writes.
    With_Version = true;
    Version = version;
}

Xml_Writer::Xml_Writer(std::unique_ptr<QSaveFile> file, const QByteArray& existing)
    : File_Path(file->fileName()), File(std::move(file))
{
    QXmlStreamReader r(existing);
    // Without namespace processing a prefixed name is copied as it stands, and an undeclared
    // prefix is no error.
    r.setNamespaceProcessing(false);
    int depth = 0;
    bool root_closed = false;
    while (!r.atEnd() && !r.hasError()) {
        switch (r.readNext()) {
        case QXmlStreamReader::StartElement:
            if (root_closed) {
                r.raiseError(QStringLiteral("a second root element"));
                break;
            }
            Xml.writeStartElement(r.qualifiedName().toString());
            for (const QXmlStreamAttribute& a : r.attributes())
                Xml.writeAttribute(a.qualifiedName().toString(), a.value().toString());
            if (depth++ == 0) {
                Xml.setAutoFormatting(true);
                Xml.setAutoFormattingIndent(2);
            }
            break;
        case QXmlStreamReader::EndElement:
            if (--depth == 0)
                root_closed = true;  // stays open for what comes next
            else
                Xml.writeEndElement();
            break;
        case QXmlStreamReader::Characters:
            if (depth > 0 && !r.isWhitespace())
                r.isCDATA() ? Xml.writeCDATA(r.text().toString()) : Write_Text(Xml, r.text().toString());
            break;
        case QXmlStreamReader::Comment:
            // The root is still open in the output, so a comment found behind it has to wait for
            // Commit. One in front of the root is not carried over.
            if (root_closed)
                Trailing_Comments.append(r.text().toString());
            else if (depth > 0)
                Xml.writeComment(r.text().toString());
            break;
        default:
            break;  // the declaration, a document type, processing instructions
        }
    }
    // A constructor has no result to return, so the error waits for Commit, which then saves
    // nothing. A text that breaks off before the root's end also lands here.
    if (r.hasError() || !root_closed)
        Existing_Error = QStringLiteral("line %1, column %2: %3")
                             .arg(r.lineNumber())
                             .arg(r.columnNumber())
                             .arg(r.hasError() ? r.errorString() : QStringLiteral("no root element"));
}

// Has to follow a start tag directly, before any text or child, as the stream writer can add
// attributes only to a tag not yet finished.
void Xml_Writer::Attribute(const QString& name, const QString& value)
{
    if (!Xml_Can_Hold(value) && Bad_Value.isEmpty())
        Bad_Value = QStringLiteral("the value of %1").arg(name);
    Xml.writeAttribute(name, value);
}

void Xml_Writer::Text_Element(const QString& name, const QString& text)
{
    if (!Xml_Can_Hold(text) && Bad_Value.isEmpty())
        Bad_Value = QStringLiteral("the value of %1").arg(name);
    Xml.writeStartElement(name);
    Write_Text(Xml, text);
    Xml.writeEndElement();
}

Outcome Xml_Writer::Commit()
{
    if (!Existing_Error.isEmpty())
        return Outcome::Error(QStringLiteral("The file %1 was not written: %2").arg(File_Path, Existing_Error));
    // Closes the root the constructor left open, so elements opened since then must be closed by
    // now. Behind the root come the carried-over comments, then the version.
    Xml.writeEndElement();
    for (const QString& c : Trailing_Comments)
        Xml.writeComment(c);
    if (With_Version)
        Xml.writeComment(QStringLiteral("SW_VERSION = ") + Version);
    Xml.writeCharacters(QStringLiteral("\n"));
    return Finish(*File, Text, Bad_Value, Owner_Only_File);
}

Outcome Save_Dom_Document(const QDomDocument& doc, QSaveFile& file)
{
    if (doc.documentElement().isNull())
        return Outcome::Error(
            QStringLiteral("The file %1 was not written: the document is empty").arg(file.fileName()));
    QByteArray text;
    QXmlStreamWriter xml(&text);
    QString bad_value;
    bool first = true;
    for (QDomNode n = doc.firstChild(); !n.isNull(); n = n.nextSibling()) {
        if (!n.isElement() && !n.isComment())
            continue;
        if (!first)
            xml.writeCharacters(QStringLiteral("\n"));
        // No auto-formatting is set here and blanks stays true, so the document's own blank texts
        // inside the root are kept as its layout.
        Write_Node(xml, n, bad_value);
        first = false;
    }
    xml.writeCharacters(QStringLiteral("\n"));
    return Finish(file, text, bad_value, false);
}

Outcome Save_Dom_Document(const QDomDocument& doc, const QString& path)
{
    QSaveFile file(path);
    return Save_Dom_Document(doc, file);
}
