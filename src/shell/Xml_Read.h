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

Xml_Load Load_Xml_File(const QString& path);

// First child element of that name; a null element when there is none.
QDomElement Child(const QDomElement& parent, const QString& name);
// Child elements in document order, whatever their names (the rows of a section).
QList<QDomElement> Child_Elements(const QDomElement& parent);

// Guarded reads: a missing element, row or attribute, or a text that does not
// convert, gives the default.
QString Key_Text(const QDomElement& root, const QString& key, const QString& fallback);
int Key_Int(const QDomElement& root, const QString& key, int fallback);
std::optional<QString> Attribute(const QDomElement& row, const QString& name);  // missing != empty
QString Attr_Text(const QDomElement& row, const QString& name, const QString& fallback);
int Attr_Int(const QDomElement& row, const QString& name, int fallback);

// Required reads: a missing attribute, or one that is no integer, stops the
// load. The error names the file, the section, the row (1-based) and the attribute.
struct Required_Reader {
    QString File;
    QString Section;
    QString Error;  // first failure; empty while all is well

    std::optional<int> Int(const QDomElement& row, int row_number, const QString& name);
    std::optional<QString> Text(const QDomElement& row, int row_number, const QString& name);
    bool Failed() const { return !Error.isEmpty(); }
};
