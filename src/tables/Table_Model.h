#pragma once

#include "formats/Description.h"
#include "tables/Grid_Row_Ops.h"
#include "tables/Table_Rules.h"

#include <QAnyStringView>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

// How a cell is edited. Every cell holds text whatever its kind.
enum class Column_Kind {
    Text,  // free text, at most Max_Length characters when that is set
    Check,  // "Y" ticked, "N" cleared (an untouched cell may be empty)
    Fixed_List,  // one of the texts of List
    Edit_List,  // a text of List or any other text
};

// What the loader does when a row lacks the column's attribute.
enum class Missing_Attribute {
    Keep,  // the cell keeps what the reset put there
    Default,  // the cell takes Read_Default
    Required,  // the load stops there with a message
};

using Shared_List = std::shared_ptr<const QStringList>;

// One data column of a table: its attribute in the file, its header and hint,
// its editor, its defaults and the rules of its cells.
struct Column_Def {
    QString Attribute;
    int Header_Text = -1;  // language text of the header; -1: Header_Fixed
    QString Header_Fixed;
    Column_Kind Kind = Column_Kind::Text;
    int Max_Length = 0;  // 0: any length
    int Width_Chars = 0;  // the characters the grid makes room for; 0: Max_Length
    int Width_Pixels = 0;  // the column's own width, taken where its header fits; 0: from the contents
    Shared_List List;  // for the list kinds; shared between grids and rows
    QString Reset_Value;  // the cell after a reset
    Missing_Attribute Missing = Missing_Attribute::Keep;
    QString Read_Default;
    bool Hidden = false;
    bool Read_Only = false;
    int Hint_Text = -1;  // header hint; -1: none

    // The cell's own rules, checked in this order (text -1: no such rule).
    int Not_Empty_Text = -1;  // the cell, trimmed, is not empty
    int IP_Text = -1;  // the cell is a dotted IPv4 address
    std::optional<Int_Range> Range;
    // A check-box column whose rows are checked only while ticked ("Y" in any
    // case; with Switch_Trimmed also with blanks around it).
    bool Switches_Rules = false;
    bool Switch_Trimmed = false;
    // The grid shows the cell's text masked; it is edited and stored in clear.
    bool Masked = false;
    // The device keeps the text in 8 bits: a character above U+00FF is refused.
    bool Eight_Bit = false;

    // Chained setters, so a table's columns read as one list.
    Column_Def& As(Column_Kind kind)
    {
        Kind = kind;
        return *this;
    }
    Column_Def& Items(Shared_List list)
    {
        List = std::move(list);
        return *this;
    }
    Column_Def& Max(int length)
    {
        Max_Length = length;
        return *this;
    }
    // Room in the grid for that many characters, without limiting the text.
    Column_Def& Wide(int chars)
    {
        Width_Chars = chars;
        return *this;
    }
    // A width of its own, in pixels.
    Column_Def& Pixels(int width)
    {
        Width_Pixels = width;
        return *this;
    }
    Column_Def& Reset_To(const QString& value)
    {
        Reset_Value = value;
        return *this;
    }
    Column_Def& Default(const QString& value)
    {
        Missing = Missing_Attribute::Default;
        Read_Default = value;
        return *this;
    }
    Column_Def& Required()
    {
        Missing = Missing_Attribute::Required;
        return *this;
    }
    Column_Def& Hint(int text)
    {
        Hint_Text = text;
        return *this;
    }
    Column_Def& Not_Empty(int text)
    {
        Not_Empty_Text = text;
        return *this;
    }
    Column_Def& Valid_IP(int text)
    {
        IP_Text = text;
        return *this;
    }
    // An integer from min to max (a text that is no integer counts as fallback).
    Column_Def& In_Range(int min, int max, int text, int fallback = -1)
    {
        Range = Int_Range{min, max, text, false, fallback};
        return *this;
    }
    // The same, the message ending with max.
    Column_Def& In_Range_Showing_Max(int min, int max, int text, int fallback = -1)
    {
        Range = Int_Range{min, max, text, true, fallback};
        return *this;
    }
    // A list of numbers whose cell may stay blank: a number typed past the
    // list is refused with that message (a fixed one where text is -1).
    Column_Def& In_Range_Unless_Blank(int min, int max, int text, const char* fixed_text = nullptr)
    {
        Range = Int_Range{min, max, text, false, -1, true, fixed_text};
        return *this;
    }
    // trimmed: the switch is read as the compiler reads an Enable flag.
    Column_Def& Rules_Only_When_Ticked(bool trimmed = false)
    {
        Switches_Rules = true;
        Switch_Trimmed = trimmed;
        return *this;
    }
    Column_Def& Shown_Masked()
    {
        Masked = true;
        return *this;
    }
    Column_Def& Device_Text()
    {
        Eight_Bit = true;
        return *this;
    }
};

// True when the column is that attribute's.
inline bool Is(const Column_Def& c, QAnyStringView attribute) { return QAnyStringView(c.Attribute) == attribute; }

// A column of that attribute with its header from the language table, or with
// a fixed header text when header is -1.
Column_Def Col(const QString& attribute, int header, const QString& fixed_header = {});

// A list of the numbers first .. last as texts ("0" to "1438" ...).
Shared_List Number_List(int first, int last);
Shared_List Text_List(const QStringList& texts);

// Which rows make up a table. As a rule a table takes every row with a key in
// grid order, leaving out the rows without one (a row inserted and never
// filled), so the file it writes has no gaps; a table without key takes
// every row.
enum class Row_Walk {
    Every_Keyed_Row,
    Every_Row,
};

// The cells of one table section: a fixed number of rows of text cells, one
// column per attribute. Rows and columns count from 1 as in the grid.
class Table_Model final : public Row_Grid {
public:
    // The section of the table file the table holds; its capacity is the
    // table's first.
    Table_Model(const Formats::Section& section, QList<Column_Def> columns, int key_column);

    const Formats::Section& Description() const { return *Desc; }
    // Element name of the section under the root; empty when the rows stand
    // directly under the root.
    const QString& Section() const { return Section_Name; }
    const QList<Column_Def>& Columns() const { return Defs; }
    const Column_Def& Column(int col) const { return Defs.at(col - 1); }
    Column_Def& Column(int col) { return Defs[col - 1]; }
    // The column of that attribute, 0 when the table has none.
    int Column_Of(QAnyStringView attribute) const;
    int Key_Column() const { return Key; }

    int Row_Count() const override { return Rows; }
    int Column_Count() const override { return int(Defs.size()); }
    QString Cell(int row, int col) const override;
    void Set_Cell(int row, int col, const QString& text) override;
    bool Is_Check_Column(int col) const override;
    void Row_Inserted(int n) override;
    void Row_Deleted(int n) override;

    // The row of the file the grid row was read from (after a reset each row
    // stands where the file has it), 0 for a row inserted since. Tables whose
    // rows another file pairs with by position follow their rows so.
    int Origin(int row) const { return row >= 1 && row <= Origins.size() ? Origins.at(row - 1) : 0; }

    // Every row back to its columns' reset values; a new capacity resets too.
    void Reset();
    void Set_Capacity(int rows);

    // True when the key cell of the row, trimmed, is not empty (for a table
    // whose key counts blanks, when it is not empty).
    bool Has_Key(int row) const;
    // The number column 0 shows for row 1 (the rows count from 1 as a rule).
    int First_Number() const { return First; }
    void Set_First_Number(int n) { First = n; }
    // Blanks in the key cell make a row in use, which its rules then refuse.
    void Set_Blank_Key_In_Use() { Blank_Key = true; }
    // The rows from 1 up to, not including, the first row without key: the
    // rows a reader of a saved file takes.
    int Rows_In_Use() const;

    void Set_Walk(Row_Walk walk) { Walk = walk; }
    // The row numbers of the table, in order, as its walk gives them: the rows
    // that are checked and saved.
    QList<int> Table_Rows() const;
    // How many rows Table_Rows gives.
    qsizetype Table_Row_Count() const;

    // A section the file carries but the program keeps empty: no rows, never
    // read, checked or shown, written without rows.
    void Set_Placeholder();
    bool Is_Placeholder() const { return Placeholder; }
    // The table holds fewer rows than its section (a count the project sets):
    // rows of the file past the table's rows but inside the section's capacity
    // are left out when the file is read, without a message.
    void Set_Rows_Past_Count_Ignored(bool ignored) { Past_Count_Ignored = ignored; }
    bool Rows_Past_Count_Ignored() const { return Past_Count_Ignored; }

    const Table_Rules& Rules() const { return Row_Rules; }
    Table_Rules& Rules() { return Row_Rules; }

    // Counts every change, so a view can tell that it must repaint.
    quint64 Revision() const { return Changes; }

private:
    const Formats::Section* Desc;
    QString Section_Name;
    QList<Column_Def> Defs;
    int Key;
    int Rows = 0;
    Row_Walk Walk = Row_Walk::Every_Keyed_Row;
    bool Blank_Key = false;
    bool Placeholder = false;
    bool Past_Count_Ignored = false;
    int First = 1;
    Table_Rules Row_Rules;
    QList<QString> Cells;  // row-major, Rows x Column_Count
    QList<int> Origins;  // per row, its row in the file
    quint64 Changes = 0;
};
