#include "tables/ui/Grid_Rows.h"

#include "shell/Program_State.h"

#include <QTableView>

bool Grid_Enter_Key(QTableView* grid, int key)
{
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    if (!State().Opt_Jump_Field_Tables || !grid || !grid->model())
        return true;
    const QModelIndex at = grid->currentIndex();
    const int rows = grid->model()->rowCount();
    const int cols = grid->model()->columnCount() - 1;
    if (!at.isValid() || rows < 1 || cols < 1)
        return true;
    Grid_Cell cell{at.row() + 1, at.column()};
    if (cell.Col < 1)
        return true;
    // Hidden columns are passed over; at most one round of the row.
    for (int step = 0; step <= cols; ++step) {
        cell = Grid_Enter_Target(cell, rows, cols);
        if (!grid->isColumnHidden(cell.Col))
            break;
    }
    grid->setCurrentIndex(grid->model()->index(cell.Row - 1, cell.Col));
    return true;
}

void Grid_Auto_Size_Col(QTableView* grid, int row, int col)
{
    if (!State().Opt_Double_Click_Auto_Size || row != 0 || !grid)
        return;
    grid->resizeColumnToContents(col);
}
