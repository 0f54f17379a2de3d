#pragma once

#include <QDomDocument>
#include <QSaveFile>
#include <QString>
#include <QXmlStreamWriter>

// Writing project and settings files: elements and attributes in the order
// they are given, no XML declaration, UTF-8. The file is replaced only when
// Commit succeeds; a failed write leaves the old file whole.
class Xml_Writer {
public:
    enum Comment { No_Version_Comment, Version_Comment };

    // The version comment ("SW_VERSION = " and the running firmware version)
    // follows the root's closing tag.
    Xml_Writer(const QString& path, const QString& root, Comment comment);

    void Start(const QString& name) { Xml.writeStartElement(name); }
    void Attribute(const QString& name, const QString& value) { Xml.writeAttribute(name, value); }
    void End() { Xml.writeEndElement(); }
    void Text_Element(const QString& name, const QString& text) { Xml.writeTextElement(name, text); }

    // Closes the root, writes the comment and replaces the file. On failure
    // the error names the file and the reason.
    bool Commit(QString* error);

    const QString& Path() const { return File_Path; }

private:
    QString File_Path;
    QSaveFile File;
    QXmlStreamWriter Xml;
    Comment With_Comment;
    bool Open_Failed = false;
};

// Saves a loaded document back (after an in-place edit) through the same
// all-or-nothing route.
bool Save_Dom_Document(const QDomDocument& doc, const QString& path, QString* error);
