#pragma once

#include "platform/Outcome.h"

#include <QHash>
#include <QList>
#include <QSaveFile>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>
#include <unordered_map>

// Device templates of the template-based M-Bus masters (1001, 1002, 1003).
//
// A template lives in the program's TEMPLATE folder as <name>.xml and tells
// which values the converter takes out of which M-Bus reply frame (its
// variables) and which request frames it sends for them (its requests).
//
// The model keeps every value as the text its element holds, so each reader
// applies its own default where a text is no number (Template_Number), and a
// template read and written again stays as it was. A missing element reads as
// an empty text. The writer puts the elements in the documented order.
//
//   Template_Lookup t = Find_Template(template_dir, "Meter_A.xml");
//   if (!t.Error.isEmpty()) ...             // no plain file name: refused
//   if (t.Found()) { Template_Read r = Read_Device_Template(t.Path); ... }
//   Write_Device_Template(template_dir, "Meter_A.xml", tmpl, &error);
//
// Object names: a pattern such as "Meter xx' Floor yy' Room zzz' Energy" is
// cut into four pieces (Split_Object_Name) that the template stores; a
// configured device puts its MSB, SST and third field between them
// (Object_Name).

// One variable, in the order of the editor's object table.
struct Template_Variable {
    QString FrameNumber;  // "0": the node-state row (the first), then the identification number
    QString PositionInFrame;
    QString Dimension;
    QString UsedInMoreVars;
    QString ObjectType;
    QString PostOperation;
    QString LengthWriteFrame;
    QStringList Frame;  // the write frame, one decimal text per byte
    QString Units;
    QString Options;
    QString ObjectName;  // the whole pattern as typed, trimmed
    std::array<QString, 4> ON_Split;  // its four pieces
    QString Description;

    // The zero test: only the exact text "0" marks a row that comes from no
    // frame ("00" is a frame variable).
    bool From_Frame() const { return FrameNumber != QLatin1String("0"); }

    bool operator==(const Template_Variable&) const = default;
};

// One request frame, in the order of the editor's request table.
struct Template_Request {
    QString Step;  // its row number, from 1
    QString FrameNumber;
    QString FrameLength;
    QStringList Frame;  // one decimal text per byte
    QString ByteToChange;
    QString Reply;
    QString NextStep;
    QString VariablesForFrame;

    bool operator==(const Template_Request&) const = default;
};

struct Device_Template {
    QList<Template_Variable> Variables;
    QList<Template_Request> Requests;
    QString Type = QStringLiteral("0");  // Device_Type/Type; the editor always writes "0"

    bool operator==(const Device_Template&) const = default;
};

// The text of an element as a number (the program's integer notation), or the
// reader's fallback when it is none.
int Template_Number(const QString& text, int fallback);

// Template names, from a device list or typed in the editor, are plain file
// names: no path separator, no "..", not absolute. Nothing is read or written
// outside the template folder.
bool Is_Template_File_Name(const QString& name);

// Where a named template is: the file of exactly that name in template_dir,
// else the first (in name order) whose name matches without regard to case.
// A name that is no plain file name is refused with a message and nothing is
// looked up.
struct Template_Lookup {
    QString Path;  // empty when there is no such file (or the name is refused)
    QString Error;  // for a refused name: says why
    bool Found() const { return !Path.isEmpty(); }
};
Template_Lookup Find_Template(const QString& template_dir, const QString& name);

// The templates offered to the user: the names of the regular, writable
// "*.xml" files of template_dir (any case of the extension), sorted without
// regard to case.
QStringList List_Templates(const QString& template_dir);

struct Template_Read {
    enum Status { Missing, Damaged, Loaded };
    Status Result = Missing;
    Device_Template Template;
    QString Error;  // for Missing and Damaged: names the file (and the line)
    bool Ok() const { return Result == Loaded; }
};
Template_Read Read_Device_Template(const QString& path);

// The templates of one folder as a compile or a device list needs them: each
// name looked up and each file read once, however many devices name it.
class Template_Cache {
public:
    explicit Template_Cache(QString template_dir) : Dir(std::move(template_dir)) { }

    struct Found {
        Template_Lookup Lookup;  // where the name led (or why it was refused)
        const Template_Read* Read = nullptr;  // the file's reading; null without a file
    };
    // Valid as long as the cache.
    Found Find(const QString& name);

    // The template itself, or null with the reason in *why: a refused name,
    // no such file, or a file that could not be read.
    const Device_Template* Template(const QString& name, QString* why);

private:
    QString Dir;
    QHash<QString, Template_Lookup> Lookups;  // by name as given
    // By path. A node map: a reading stays where it is when later ones are
    // added, so what Find and Template hand out stays valid.
    std::unordered_map<QString, Template_Read> Reads;
};

// Writes the template as template_dir/name. A name that is no plain file name
// is refused; a failed save names the file and leaves an old one whole.
Outcome Write_Device_Template(const QString& template_dir, const QString& name, const Device_Template& t);
Outcome Write_Device_Template(std::unique_ptr<QSaveFile> file, const Device_Template& t);

// The four pieces of an object-name pattern: the text before the first "xx'",
// then from that marker's apostrophe to the first "yy'", from its apostrophe
// to the first "zzz'", and from its apostrophe to the end, each trimmed (so
// all but the first begin with the apostrophe). Failed_Split tells the first
// marker that is missing: 1 for "xx'", 2 for "yy'" after it, 3 for "zzz'"
// after that; 0 when the pattern holds all three.
struct Name_Split {
    std::array<QString, 4> Pieces;
    int Failed_Split = 0;
    bool Ok() const { return Failed_Split == 0; }
};
Name_Split Split_Object_Name(const QString& pattern);

// The text with "0" put in front until it is min_len characters long.
QString Add_Zero_Str(const QString& text, int min_len);

// A configured variable's name: the pieces with MSB (2 digits at least), SST
// (2) and the third field (3) between them, as the device holds their texts.
QString Object_Name(const std::array<QString, 4>& pieces, const QString& msb, const QString& sst,
                    const QString& third_field);
