/*
 * Moves, copies and checks whole rows of a table through the Row_Grid interface, so the routines
 * do not depend on a particular grid. Rows and columns count from 1, and a bad row number is
 * refused before a cell is written. Insert and paste finish their checks before the first write,
 * so a refusal leaves the grid as it was.
 */
#include "tables/Grid_Row_Ops.h"

#include "shell/Lang_Texts.h"
#include "shell/Text_Ids.h"

bool Grid_Row_In_Use(const Row_Grid& grid, int n)
{
    for (int c = 1; c <= grid.Column_Count(); ++c)
        if (!grid.Is_Check_Column(c) && !grid.Cell(n, c).trimmed().isEmpty())
            return true;
    return false;
}

Outcome Grid_Insert_Row(int n, Row_Grid& grid)
{
    const int rows = grid.Row_Count();
    const int cols = grid.Column_Count();
    if (n < 1 || n > rows)
        return Outcome::Error({});
    if (Grid_Row_In_Use(grid, rows))
        return Outcome::Error(QStringLiteral("The table is full: its last row, %1, is in use. "
                                             "Delete a row before inserting one.")
                                  .arg(rows));
    // Runs from the bottom up so that a row is copied before it is overwritten: with 4 rows and n
    // = 2, row 3 goes to 4, then 2 to 3.
    for (int r = rows - 1; r >= n; --r)
        for (int c = 1; c <= cols; ++c)
            grid.Set_Cell(r + 1, c, grid.Cell(r, c));
    for (int c = 1; c <= cols; ++c)
        grid.Set_Cell(n, c, QString());
    grid.Row_Inserted(n);
    return Outcome::Done();
}

void Grid_Delete_Row(int n, Row_Grid& grid)
{
    const int rows = grid.Row_Count();
    const int cols = grid.Column_Count();
    if (n < 1 || n > rows)
        return;
    // Runs downwards for the same reason, as here each row takes the one below it.
    for (int r = n; r < rows; ++r)
        for (int c = 1; c <= cols; ++c)
            grid.Set_Cell(r, c, grid.Cell(r + 1, c));
    for (int c = 1; c <= cols; ++c)
        grid.Set_Cell(rows, c, QString());
    grid.Row_Deleted(n);
}

void Grid_Copy_Row(const Row_Grid& grid, int n, QStringList& clipboard)
{
    clipboard.clear();
    if (n < 1 || n > grid.Row_Count())
        return;
    for (int c = 1; c <= grid.Column_Count(); ++c)
        clipboard.append(grid.Cell(n, c));
}

Outcome Grid_Paste_Row(Row_Grid& grid, int n, const QStringList& list, bool copied, bool agreed)
{
    if (!copied)
        return Outcome::Error(Lang_Text(Txt::Paste_Nothing_Copied_Error));
    const int cols = grid.Column_Count();
    if (list.size() != cols)
        return Outcome::Error(Lang_Text(Txt::Paste_Other_Columns_Error));
    if (n < 1 || n > grid.Row_Count())
        return Outcome::Error({});
    // The caller repeats the call with agreed set once the user has said yes.
    if (Grid_Row_In_Use(grid, n) && !agreed)
        return Outcome::Question(Lang_Text(Txt::Row_Overwrite_Question));
    for (int c = 1; c <= cols; ++c)
        grid.Set_Cell(n, c, list.at(c - 1));
    return Outcome::Done();
}

Grid_Cell Grid_Enter_Target(Grid_Cell at, int row_count, int column_count)
{
    if (at.Row < 1 || at.Col < 1)
        return at;
    if (at.Col < column_count)
        return {at.Row, at.Col + 1};
    // From the last column of the last row the target is row 1, column 1.
    return {at.Row < row_count ? at.Row + 1 : 1, 1};
}
