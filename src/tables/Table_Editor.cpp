/*
 * Takes a table dialog from opening to OK without touching a widget. Open_Table_Editor prepares
 * the tables, loads the file and stores the result in the editor's Opened; Confirm_Table_Editor
 * reads that result later to decide whether to ask before saving, so opening has to come first.
 * The virtual functions are defaults around the table file functions, and the free functions build
 * messages and parse cells.
 */
#include "tables/Table_Editor.h"

#include "shell/Lang_Texts.h"
#include "shell/Parse_Int.h"
#include "shell/Value_Parsers.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

Table_Texts Texts_With(const Dialog_Captions& c)
{
    return {.Caption = c.Caption,
            .Desc = c.Desc,
            .OK = c.OK,
            .Cancel = c.Cancel,
            .Delete_Row = c.Delete_Row,
            .Insert_Row = c.Insert_Row,
            .Copy_Row = c.Copy_Row,
            .Paste_Row = c.Paste_Row};
}

// The cast reaches the virtual overload that editors implement, so an override of it must not
// change the editor: const functions such as Check and Save come through here.
QList<const Table_Model*> Table_Editor::Tables() const
{
    QList<const Table_Model*> list;
    for (Table_Model* t : const_cast<Table_Editor*>(this)->Tables())
        list.append(t);
    return list;
}

Table_Load Table_Editor::Load() { return Tables::Load_Table_File(File(), Root, Tables(), Row_Conversion()); }

// Passes no kept rows, so rows that were not read are missing from the new file. An editor whose
// load sets Keeps_Unread needs its own Save.
Outcome Table_Editor::Save() const { return Tables::Save_Table_File(File(), Root, Version(), Tables()); }

Tables::Row_Hook Table_Editor::Row_Conversion() const { return {}; }

bool Table_Editor::Table_Shown(int table) const
{
    // An index outside the list counts as shown; callers must bound it themselves.
    const QList<const Table_Model*> tables = Tables();
    return table < 0 || table >= tables.size() || !tables.at(table)->Is_Placeholder();
}

QString Table_Editor::Row_Label(int, int row) const { return QString::number(row); }

int Table_Editor::First_Table() const { return 0; }

void Table_Editor::List_Picked(int, int, int) { }

int Table_Editor::Unit_Column(int) const { return -1; }

Table_Load Open_Table_Editor(Table_Editor& editor)
{
    // Must precede the load, which clears nothing: when the file is missing, the rows of the
    // previous showing would remain.
    editor.Prepare();
    editor.Opened = editor.Load();
    return editor.Opened;
}

Outcome Confirm_Table_Editor(Table_Editor& editor, bool agreed, Cell_Place* failed)
{
    // The rules run again on the second call, after the user agreed, so a question is asked only
    // about tables that pass.
    if (const std::optional<QString> failure = editor.Check(failed))
        return Outcome::Error(*failure);
    if (!editor.Opened.Complete && !agreed)
        return Outcome::Question(
            Partial_Read_Question(editor.Opened.Error, editor.File_Path(), editor.Opened.Keeps_Unread));
    if (Outcome saved = editor.Save(); !saved.Ok())
        return saved;
    return Outcome::Done_Telling(editor.Notice());
}

QString Table_Editor::Notice() const { return {}; }

int Tell_Dependent_Rows_Kept(Table_Load& load, const Table_Model& list, const QString& dependent, const QString& rows,
                             const QString& items, const QString& item)
{
    if (load.Complete)
        return -1;
    const QList<int> read = list.Table_Rows();
    const int last = read.isEmpty() ? 0 : read.back();
    // Without a dependent file there is nothing to tell, but the caller still gets the last row
    // read.
    if (dependent.isEmpty() || !QFileInfo::exists(dependent))
        return last;
    // With "byte maps", "frames", "frame" and last 3 this gives "The byte maps of the frames after
    // frame 3"; with last 0, "The byte maps of the frames that were not read".
    const QString which = last == 0 ? QStringLiteral("The %1 of the %2 that were not read").arg(rows, items)
                                    : QStringLiteral("The %1 of the %2 after %3 %4").arg(rows, items, item).arg(last);
    load.Error += QStringLiteral("\n\n%1 stay in %2 as they are.").arg(which, QDir::toNativeSeparators(dependent));
    return last;
}

void Tell_Rows_Past_List_Kept(Table_Load& load, const Table_Load& list_read, const QString& unread,
                              const QString& path)
{
    if (load.Complete) {
        load.Keeps_Unread = true;
        load.Error =
            QStringLiteral("%1\n\n%2 stay in %3 as they are.").arg(list_read.Error, unread, QDir::toNativeSeparators(path));
    } else {
        load.Error = list_read.Error + QStringLiteral("\n\n") + load.Error;
    }
    // Cleared last, because the branch above still needs the dependent file's own result.
    load.Complete = false;
}

QString Row_Message(int prefix_text, int row, int rule_text, std::optional<int> limit)
{
    return Row_Message(prefix_text, row, Lang_Text(rule_text), limit);
}

// Nothing is put between the parts, so the texts bring their own blanks and punctuation, like the
// ": " that Check_Cell puts before an attribute name.
QString Row_Message(int prefix_text, int row, const QString& rule_text, std::optional<int> limit)
{
    QString m = Lang_Text(prefix_text) + QString::number(row) + rule_text;
    if (limit)
        m += QString::number(*limit);
    return m;
}

int Cell_Int(const Table_Model& t, int row, int col, int fallback) { return Parse_Int_Or(t.Cell(row, col), fallback); }

bool Check_IP_Address(const QString& ip_address)
{
    uint8_t b1 = 0, b2 = 0, b3 = 0, b4 = 0;
    return IP_To_Bytes(ip_address, b1, b2, b3, b4);
}
