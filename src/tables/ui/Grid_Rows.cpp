/*
 * Gives table grids their Enter key movement, header double click, column widths and shared row
 * clipboard. The two input functions read their options from the program state at each call, so a
 * changed option works at once. Spread_Widths is plain arithmetic on pixel widths, and the
 * clipboard lives in a hidden child object of the owning window.
 */
#include "tables/ui/Grid_Rows.h"

#include "shell/Program_State.h"

#include <QTableView>

namespace {
// Keeps the row clipboard for the dialogs of the window it belongs to.
class Row_Clipboard_Holder final : public QObject {
public:
    // As a child of the owner it is deleted with it; the object name is how later calls find it.
    explicit Row_Clipboard_Holder(QObject* owner) : QObject(owner) { setObjectName(Name()); }
    static QString Name() { return QStringLiteral("Row_Clipboard"); }
    QStringList Row;
};
}  // namespace

bool Grid_Enter_Key(QTableView* grid, int key)
{
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    if (!State().Opt_Jump_Field_Tables || !grid || !grid->model())
        return true;
    const QModelIndex at = grid->currentIndex();
    const int rows = grid->model()->rowCount();
    // Column 0 holds the row numbers and is not counted, so the data columns are 1 to cols.
    const int cols = grid->model()->columnCount() - 1;
    if (!at.isValid() || rows < 1 || cols < 1)
        return true;
    // Only the row shifts by one between model and grid; the column number is the same in both.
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

QList<int> Spread_Widths(const QList<int>& least, const QList<int>& wanted, int room)
{
    QList<int> widths = wanted;
    if (widths.isEmpty())
        return widths;
    int sum_least = 0, sum_wanted = 0;
    for (int i = 0; i < least.size(); ++i) {
        sum_least += least[i];
        sum_wanted += wanted[i];
    }
    if (sum_wanted <= room) {
        widths.last() += room - sum_wanted;
        return widths;
    }
    // Even the least widths do not fit, so the wanted ones stay and the grid scrolls.
    if (sum_least > room)
        return widths;
    const int spare = room - sum_least;
    // Above zero here, since sum_wanted exceeds room and sum_least does not, so the division below
    // is defined.
    const int over = sum_wanted - sum_least;
    int given = 0;
    for (int i = 0; i < widths.size(); ++i) {
        // Least 50, 50, wanted 100, 200 and room 201 give shares 25 and 75, so widths 75 and 125;
        // the last column then takes the 1 pixel left.
        const int share = int(qint64(wanted[i] - least[i]) * spare / over);
        widths[i] = least[i] + share;
        given += widths[i];
    }
    widths.last() += room - given;  // what the rounding left
    return widths;
}

QStringList& Row_Clipboard_Of(QWidget* dialog)
{
    QObject* owner = dialog->parentWidget() ? dialog->parentWidget()->window() : dialog;
    // The class has no Q_OBJECT macro, so qobject_cast cannot be used for it.
    auto* holder = dynamic_cast<Row_Clipboard_Holder*>(
        owner->findChild<QObject*>(Row_Clipboard_Holder::Name(), Qt::FindDirectChildrenOnly));
    if (!holder)
        holder = new Row_Clipboard_Holder(owner);
    return holder->Row;
}
