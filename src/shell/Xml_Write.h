#pragma once

#include "platform/Outcome.h"

#include <QDomDocument>
#include <QSaveFile>
#include <QString>
#include <QStringList>
#include <QXmlStreamWriter>
#include <memory>

// Writing project and settings files: elements and attributes in the order
// they are given, no XML declaration, UTF-8. The text is made in memory and
// written at Commit through the checked save of platform/Safe_File: the file
// is replaced only when every byte of it reached the disk; a failed write
// leaves the old file whole, byte for byte.
class Xml_Writer {
public:
    enum Comment { No_Version_Comment };

    // A file that ends with its root.
    Xml_Writer(const QString& path, const QString& root, Comment comment);
    // The same over a save file of the caller's (tests hand in one that fails).
    Xml_Writer(std::unique_ptr<QSaveFile> file, const QString& root, Comment comment);
    // The version comment ("SW_VERSION = " and the version: the product
    // type's firmware, or a version fixed for the file) follows the root's
    // closing tag.
    Xml_Writer(const QString& path, const QString& root, const QString& version);
    Xml_Writer(std::unique_ptr<QSaveFile> file, const QString& root, const QString& version);
    // Adds to an existing file, given as its text: its root with everything
    // in it comes first, element by element with the attributes in their
    // order (layout and white space are the writer's); what is written next
    // goes after the root's last child, and the comments that followed the
    // root still follow it. A text that is not well-formed fails the Commit.
    Xml_Writer(std::unique_ptr<QSaveFile> file, const QByteArray& existing);

    void Start(const QString& name) { Xml.writeStartElement(name); }
    void Attribute(const QString& name, const QString& value);
    void End() { Xml.writeEndElement(); }
    void Text_Element(const QString& name, const QString& text);
    // An element read from a file, written as it stands with everything in
    // it (the blanks between elements are the writer's own); in it and in
    // every element under it the attributes named in order come first, in
    // that order, since a document does not keep the order of a file.
    void Copy_Element(const QDomElement& element, const QStringList& order = {});

    // The file will be readable and writable by its owner only (it holds a
    // secret of the user's).
    void Owner_Only() { Owner_Only_File = true; }

    // Closes the root, writes the comment and replaces the file. On failure
    // (the device fails, or a value holds a character XML cannot carry) the
    // error names the file and the reason, and the old file is untouched.
    Outcome Commit();

    const QString& Path() const { return File_Path; }

private:
    QString File_Path;
    std::unique_ptr<QSaveFile> File;
    QByteArray Text;
    QXmlStreamWriter Xml{&Text};
    bool With_Version = false;
    QString Version;
    bool Owner_Only_File = false;
    QString Bad_Value;  // the first value an XML file cannot hold
    QStringList Trailing_Comments;  // of the file added to
    QString Existing_Error;  // the file added to was not well-formed
};

// Saves a loaded document back after an in-place edit, through the same
// all-or-nothing route: nodes in document order, the comments where they
// were, no declaration. Attributes come in the document's own order, which is
// not stable; files whose attribute order matters are written with Xml_Writer.
Outcome Save_Dom_Document(const QDomDocument& doc, const QString& path);
Outcome Save_Dom_Document(const QDomDocument& doc, QSaveFile& file);
