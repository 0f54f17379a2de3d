#pragma once

#include "tables/Table_Editor.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// The widget-free half of the device template editor: its table of BACnet
// objects (one row per variable) and its table of M-Bus requests, their CSV
// import, their checks and the template rows the checks accept. The editor
// always starts empty; it writes new templates and never reads one.

// One accepted row of the object table.
struct TStruct_BACnet {
    int FrameNumber = 0;
    int PositionInFrame = 0;
    int Dimension = 0;
    int UsedInMoreVars = 0;
    int ObjectType = 0;
    int PostOperation = 0;
    int LengthWriteFrame = 0;
    QByteArray WriteFrame;
    int Units = 95;
    int Options = 0;
    QString ObjectName;
    QString ON_Split1, ON_Split2, ON_Split3, ON_Split4;
    QString Description;
};

// One accepted row of the request table; Step is its row number.
struct TStruct_MBus {
    int Step = 0;
    int FrameNumber = 0;
    int FrameLength = 0;
    QByteArray Frame;
    int ByteToChange = 0;
    int Reply = 0;
    int NextStep = 0;
    int VariablesForFrame = 0;
};

// The two tables of the editor. Both hold 2000 data rows; the request table
// is filled by import and row paste only (its cells are not typed into).
class Template_Tables final : public Table_Editor {
public:
    Template_Tables();

    enum { Objects_Table = 0, Requests_Table = 1 };
    static constexpr int Data_Rows = 2000;

    Table_Model Objects;  // ACG_BACnet
    Table_Model Requests;  // ACG_MBus

    QList<Table_Model*> Tables() override { return {&Objects, &Requests}; }
    using Table_Editor::Tables;
    Table_Texts Texts() const override;
    Table_Features Features() const override;
    // Both tables emptied (Erase_Table).
    void Prepare() override;
    // The editor has no file of its own to read: the tables start empty.
    Table_Load Load() override;
    QString Version() const override { return {}; }

protected:
    const QString& File() const override;
};

// Every data row of the table empty (the row numbers stay).
void Erase_Table(Table_Model& table);

// The object table imports from its column 1, the request table from its
// column 0: the first field of a request line stands for the Step, which is
// the row number, and is passed over.
int Import_Start_Col(int table);

// Fills the table from the lines of a ";"-separated text: line 0 is a header,
// line n fills row n from column start_col (0 stands for the row-number
// column, whose field is passed over). Fields are trimmed; an empty field
// between two separators empties its cell, cells no field reaches keep their
// text, a field past the last column ends the line. The number of lines past
// the table's last row, which are not imported.
int Import_CSV(Table_Model& table, const QStringList& lines, int start_col);

// The lines of a CSV file as the import takes them (UTF-8 or UTF-16 with a
// byte-order mark, Windows-1252 without one), at most max_lines of them (all
// when negative); an error names the file.
struct CSV_Lines {
    QStringList Lines;
    QString Error;  // not empty: the file could not be read
    bool More = false;  // the file holds more lines than were asked for
};
CSV_Lines Read_CSV_Lines(const QString& path, int max_lines = -1);

// The bytes of a frame typed as hexadecimal text: trimmed, a "0" put in
// front of an odd count of digits, then one byte per pair; nullopt when a
// pair holds anything but two hexadecimal digits. Empty text gives no bytes.
std::optional<QByteArray> Hex_Frame_Bytes(QStringView text);

// What the checks of both tables give.
struct Template_Rows {
    QList<TStruct_BACnet> List_BACnet;
    QList<TStruct_MBus> List_MBus;
    // The first failing rule as the user reads it ("[BACnet Objects] Error
    // row 3!! Frames must be in ascending order"); empty when every row passed.
    QString Error;
    Cell_Place Failed;  // the table and row of the failing rule (no column)
    // What is accepted but looks wrong: a frame whose byte count differs from
    // its Length Write or Frame Length.
    QStringList Warnings;
    bool Ok() const { return Error.isEmpty(); }
};

// The checks of "Create Template" (Controllo_dati): the object table, then
// the request table. Every object row with a cell in use is checked against
// the accepted row before it and accepted in its order; an empty row is left
// out. The request table ends at its last row in use, and an empty row before
// that one fails (its Step is its row number). The first failing rule stops
// the checks; messages name the grid's row.
Template_Rows Check_Template_Tables(const Template_Tables& tables);

// The template the accepted rows make: every number as plain decimal text,
// each frame byte as its own decimal text, Device_Type 0.
struct Device_Template;
Device_Template Template_Of(const QList<TStruct_BACnet>& objects, const QList<TStruct_MBus>& requests);

// Writes the accepted rows as the template file at path, a file directly
// inside the template folder; a failure names the file.
Outcome Write_Template_Rows(const QString& path, const QList<TStruct_BACnet>& objects,
                            const QList<TStruct_MBus>& requests);
