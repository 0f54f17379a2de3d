#pragma once

#include "formats/Description.h"
#include "formats/Y_Flag.h"  // flag cells are read with Is_Y

#include <QDomElement>
#include <QString>
#include <optional>

namespace Formats {

// Why a cell or a key could not be read: the file, the section (empty for a
// key), the row (from 1; 0 for a key) and the attribute (or the key).
struct Cell_Error {
    enum Kind {
        Missing,  // a required attribute is not there
        Not_A_Number,  // a required number does not convert (Text holds it)
        Not_Described,  // the reader asked for a name the file's description does not hold
        Out_Of_Range,  // a number its device field cannot hold (Text holds it; Low, High the field's range)
    };
    Kind What = Missing;
    QString File;
    QString Section;
    int Row = 0;
    QString Attribute;
    QString Text;
    long long Low = 0;
    long long High = 0;

    // "<file>: section <section>, row <row>: attribute <name> is missing" and so on.
    QString Message() const;
};

// Reads the rows of one section, in document order, whatever their element
// names. Each cell is asked for by its attribute name, which the section's
// description must hold. Required cells fail when the attribute is missing or,
// for numbers, does not convert (Parse_Int); optional ones give nothing or
// the fallback. The first failure is kept and every read after it fails.
class Row_Reader {
public:
    // element: the section's element (the root for rows under the root); a
    // null one has no rows.
    Row_Reader(QString file, const Section& section, const QDomElement& element);

    // The rows of the section element.
    int Count() const;
    // Moves to the next row; false after the last one and once a read failed.
    bool Next();
    // The current row, from 1.
    int Number() const { return Row_Number; }
    const QDomElement& Element() const { return Current; }

    // Required cells.
    std::optional<QString> Text(const QString& name);
    std::optional<int> Int(const QString& name);
    // As Int, but where blank_allowed a cell that is there and blank reads as 0.
    std::optional<int> Int_Or_Blank(const QString& name, bool blank_allowed);
    // As Int, but a number outside low..high, which the device's field cannot
    // hold, fails too.
    std::optional<int> Int_In(const QString& name, int low, int high);

    // Optional cells: nothing, or the fallback, when the attribute is missing
    // (an empty attribute is there); the fallback too for a text that is no number.
    std::optional<QString> Cell(const QString& name);
    QString Text_Or(const QString& name, const QString& fallback);
    int Int_Or(const QString& name, int fallback);
    // As Int_Or, but a number outside low..high fails (and gives the fallback).
    int Int_Or_In(const QString& name, int fallback, int low, int high);
    // A number already read (value, from the cell's text) that its device
    // field cannot hold: fails as Int_In does.
    void Refuse_Out_Of_Range(const QString& name, long long value, long long low, long long high);

    bool Failed() const { return bool(First_Error); }
    const std::optional<Cell_Error>& Error() const { return First_Error; }

private:
    bool Described(const QString& name);
    void Fail(Cell_Error::Kind what, const QString& name, const QString& text = {});

    QString File;
    const Section& Desc;
    QDomElement Parent;
    QDomElement Current;
    int Row_Number = 0;
    std::optional<Cell_Error> First_Error;
};

// Reads the keys of a file of named value elements under the root
// (ParGen.xml): each key is the text of the first child element of its name.
// A null root has no keys. Asking for a key the description does not hold
// gives the fallback and is kept as the reader's error.
class Key_Reader {
public:
    using Holds_Key = bool (*)(const QString& key);
    Key_Reader(QString file, Holds_Key described, const QDomElement& root);

    // Nothing when the key is missing.
    std::optional<QString> Text(const QString& key) const;
    QString Text_Or(const QString& key, const QString& fallback) const;
    // The fallback when the key is missing or its text is no number.
    int Int_Or(const QString& key, int fallback) const;

    const std::optional<Cell_Error>& Error() const { return First_Error; }

private:
    QString File;
    Holds_Key Described;
    QDomElement Root;
    mutable std::optional<Cell_Error> First_Error;
};

}  // namespace Formats
