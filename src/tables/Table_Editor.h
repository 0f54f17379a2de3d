#pragma once

#include "platform/Outcome.h"
#include "shell/Project.h"
#include "tables/Table_File.h"
#include "tables/Table_Model.h"

#include <QList>
#include <QString>
#include <optional>

// Language texts of a table dialog's fixed captions (names of shell/Text_Ids.h);
// -1 where the dialog has no such control.
struct Table_Texts {
    int Caption = -1;
    int Desc = -1;
    int OK = -1;
    int Cancel = -1;
    int Delete_Row = -1;
    int Insert_Row = -1;
    int Copy_Row = -1;
    int Paste_Row = -1;
    QList<int> Button_Hints = {};  // OK, Cancel, Delete, Insert, Copy, Paste
    QList<int> Tab_Captions = {};  // one per table when the tables are on tab sheets
    QList<int> Header_N = {};  // header of column 0 ("N") per table
    int Delete_Question = -1;  // "Are you sure to delete the Row number "
};

// The fixed captions alone, for the constant tables of editors with several
// variants; -1 where the dialog has no such control.
struct Dialog_Captions {
    int Caption = -1;
    int Desc = -1;
    int OK = -1;
    int Cancel = -1;
    int Delete_Row = -1;
    int Insert_Row = -1;
    int Copy_Row = -1;
    int Paste_Row = -1;
};

// Table_Texts with the captions of c and nothing else.
Table_Texts Texts_With(const Dialog_Captions& c);

// What a table dialog lets the user do with the grids.
struct Table_Features {
    bool Copy_Paste = false;
    bool Enter_Key = false;  // Enter moves to the next cell when the option says so
    bool Auto_Size = false;  // double click on a header fits the column
    bool Header_Hints = false;
    bool Keep_Sheet = false;  // reopening keeps the tab sheet of the last closing
    int Client_Width = 784;
    int Number_Width = 40;  // the fixed column of the row numbers
};

// Where the first failing rule stands: its table and cell (row and column
// from 1). Table -1: no cell, as for a rule over the whole dialog.
struct Cell_Place {
    int Table = -1;
    int Row = 0;
    int Col = 0;
};

// The widget-free half of one table dialog: its tables, its file, its rules.
// The dialog is a view over it.
class Table_Editor {
public:
    // root: the document element of the table file.
    explicit Table_Editor(QString root) : Root(std::move(root)) { }
    virtual ~Table_Editor() = default;

    // The project whose table file the editor reads and writes, and whose
    // product type its rules follow; the dialog gives the program's current
    // one before each showing.
    void Use_Project(const Project& project) { Proj = project; }
    const Project& Editor_Project() const { return Proj; }

    virtual QList<Table_Model*> Tables() = 0;
    QList<const Table_Model*> Tables() const;
    virtual Table_Texts Texts() const = 0;
    virtual Table_Features Features() const = 0;

    // Everything the show event does before the file is read: reset the rows,
    // set budgets, capacities and the dependent lists for the product type.
    virtual void Prepare() = 0;
    // Reads the file into the prepared tables.
    virtual Table_Load Load();
    // What the last opening read (Open_Table_Editor): OK asks before it
    // replaces a file that was not read whole, telling why.
    Table_Load Opened;
    // The project's table file, as the editor reads and writes it.
    const QString& File_Path() const { return File(); }
    // The first failing rule's message, or nothing when every rule passes.
    // Each shown table in order, each row of its walk (a row whose switch
    // column is not ticked is skipped), each column in order: the column's own
    // rules, the image rule's Position where it stands, the cross-column rules
    // of that column, the image rule's end where it stands; then the budgets.
    // With a place, it is told where the failing rule stands.
    std::optional<QString> Check(Cell_Place* place = nullptr) const;
    // Writes the file with the version comment; on failure the error names the file.
    virtual Outcome Save() const;
    // The file's version comment for the running product type; a null text
    // for a file without one.
    virtual QString Version() const = 0;

    // Whether a table is offered at all (some models use only one section); a
    // placeholder section never is.
    virtual bool Table_Shown(int table) const;
    // The text in the fixed column before a row: its number as a rule.
    virtual QString Row_Label(int table, int row) const;
    // The table whose sheet is selected when the dialog opens.
    virtual int First_Table() const;
    // A cell of a list column was changed by the user (a combo pick).
    virtual void List_Picked(int table, int row, int col);
    // The column whose double click opens the engineering-unit picker, or -1.
    virtual int Unit_Column(int table) const;

protected:
    // The project's table file.
    virtual const QString& File() const = 0;
    // What a row of the file needs beyond its columns' rules (none as a rule).
    virtual Tables::Row_Hook Row_Conversion() const;

    // Rules over several cells of a row, checked right after the rules of
    // column col (none as a rule).
    virtual std::optional<QString> Cross_Column_Rules(int table, int row, int col) const;
    // The size of the process image a table's Position column points into.
    virtual int Image_Size_Of(int table) const;
    // How many bytes of that image the row takes from its Position on.
    virtual qint64 Image_Bytes(int table, int row) const;
    // Rules over the whole dialog, checked after every table's rows (none as a rule).
    virtual std::optional<QString> Budget_Rules() const;

public:
    // What the user is told once the file is saved, though no rule stops the
    // saving (empty as a rule).
    virtual QString Notice() const;

private:
    QString Root;
    Project Proj;
};

// An editor of one table.
class One_Table_Editor : public Table_Editor {
public:
    One_Table_Editor(QString root, Table_Model rows) : Table_Editor(std::move(root)), Rows(std::move(rows)) { }

    Table_Model Rows;

    QList<Table_Model*> Tables() override { return {&Rows}; }
    using Table_Editor::Tables;
};

// An editor of a read and a write table over the process image, each on its
// own tab sheet.
class Read_Write_Editor : public Table_Editor {
public:
    Read_Write_Editor(QString root, Table_Model read, Table_Model write)
        : Table_Editor(std::move(root)), Read(std::move(read)), Write(std::move(write))
    { }

    Table_Model Read;
    Table_Model Write;
    int NByte_IN = 1439;
    int NByte_OUT = 1439;

    QList<Table_Model*> Tables() override { return {&Read, &Write}; }
    using Table_Editor::Tables;

protected:
    int Image_Size_Of(int table) const override { return table == 0 ? NByte_IN : NByte_OUT; }
};

// The show event: prepare and read the file. The load says whether the whole
// file was read, and why not; the dialog tells the user.
Table_Load Open_Table_Editor(Table_Editor& editor);

// The OK button: checks every rule (the first failure is the error and nothing
// is saved); when the file was not read whole (the editor's Opened), asks Overwrite_Question before
// replacing it unless the user agreed already, after telling what stopped the
// reading and what becomes of the rows that were not read; saves (a failure is
// the error). Done when the file was written and the dialog may close, telling
// the editor's Notice. A failed rule puts its cell in failed.
Outcome Confirm_Table_Editor(Table_Editor& editor, bool agreed, Cell_Place* failed = nullptr);

// The rows of a list pair by position with the rows of a dependent file
// (frames and their byte maps, slaves and their offsets). After the list's
// reading: the last row of the list read (0 for none) when it was not read
// whole, -1 when it was. When it was not and the dependent file stands, the
// load's error tells that the dependent rows of what was not read ("byte
// maps", of the "frames" after "frame" n) stay in it as they are.
int Tell_Dependent_Rows_Kept(Table_Load& load, const Table_Model& list, const QString& dependent, const QString& rows,
                             const QString& items, const QString& item);

// The load of such a dependent file after its list was read in part
// (list_read): when the file was read whole, its rows past the list's stay in
// it as they are, which unread names ("The frames after frame 3 were not read;
// their byte maps"); else the load tells both errors. Either way the load is
// no longer complete.
void Tell_Rows_Past_List_Kept(Table_Load& load, const Table_Load& list_read, const QString& unread,
                              const QString& path);

// A rule message: the row prefix text, the row number, the rule's text and an
// optional limit, joined without separators.
QString Row_Message(int prefix_text, int row, int rule_text, std::optional<int> limit = std::nullopt);

// The same with the rule's text as it stands (a text the language table has no entry for).
QString Row_Message(int prefix_text, int row, const QString& rule_text, std::optional<int> limit = std::nullopt);

// The integer in a cell, or the fallback when the text is no integer.
int Cell_Int(const Table_Model& t, int row, int col, int fallback);

// True when the text is not a dotted IPv4 address of four numbers 0 to 255.
bool Check_IP_Address(const QString& ip_address);
