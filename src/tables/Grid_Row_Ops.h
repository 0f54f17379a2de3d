#pragma once

#include "platform/Outcome.h"

#include <QString>
#include <QStringList>

// The data cells of a table grid as the row routines see them: rows 1 to
// Row_Count(), columns 1 to Column_Count() (column 0, the row number, and
// row 0, the header, are not part of it). Every data column counts, a column
// the dialog hides included.
class Row_Grid {
public:
    virtual ~Row_Grid() = default;
    virtual int Row_Count() const = 0;
    virtual int Column_Count() const = 0;
    virtual QString Cell(int row, int col) const = 0;
    virtual void Set_Cell(int row, int col, const QString& text) = 0;
    virtual bool Is_Check_Column(int col) const = 0;
    // Told after a row was opened at n or removed at n, for a grid that keeps
    // something per row beside its cells.
    virtual void Row_Inserted(int) { }
    virtual void Row_Deleted(int) { }
};

// Row n is in use when a cell outside the check-box columns holds more than blanks.
bool Grid_Row_In_Use(const Row_Grid& grid, int n);
// Opens an empty row at n; the rows from n on move down one. Refused, with
// nothing moved, while the last row is in use (a cell outside the check-box
// columns holds text): a full table keeps its rows.
Outcome Grid_Insert_Row(int n, Row_Grid& grid);
// Removes row n; the rows below move up one, the last row is emptied.
void Grid_Delete_Row(int n, Row_Grid& grid);
// Puts the texts of row n, as they are, into the row clipboard (the list the
// table dialogs of a window share).
void Grid_Copy_Row(const Row_Grid& grid, int n, QStringList& clipboard);
// Writes the row clipboard into row n. Refused with Paste_Nothing_Copied_Error
// when nothing was copied in this dialog (copied false) and with
// Paste_Other_Columns_Error when the copied row has another column count; asks
// Row_Overwrite_Question before overwriting a row in use
// (one with a non-blank cell outside the check-box columns) unless the user
// agreed already. Done when pasted.
Outcome Grid_Paste_Row(Row_Grid& grid, int n, const QStringList& clipboard, bool copied, bool agreed);

// Where Enter in cell (row, col) moves to when Opt_Jump_Field_Tables is on:
// the next column, or column 1 of the next row (row 1 after the last). Rows and
// columns as in Row_Grid; the same cell when (row, col) is no data cell.
struct Grid_Cell {
    int Row;
    int Col;
};
Grid_Cell Grid_Enter_Target(Grid_Cell at, int row_count, int column_count);
