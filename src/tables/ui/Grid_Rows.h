#pragma once

#include "tables/Grid_Row_Ops.h"

#include <QList>

class QTableView;
class QWidget;

// The keyboard and mouse conveniences of the table grids, over a view whose
// model column 0 holds the row numbers and whose model row 0 is grid row 1.

// Enter (or Return) in the grid: with Opt_Jump_Field_Tables on, the current
// cell moves to the next visible data cell, then to column 1 of the next row,
// then back to row 1. True when the key was Enter: the caller consumes it
// whether the option is on or not, so Enter never reaches a dialog button.
bool Grid_Enter_Key(QTableView* grid, int key);

// A double click on the header of a column (row 0) fits the column's width to
// its contents when Opt_Double_Click_Auto_Size is on; anything else does nothing.
void Grid_Auto_Size_Col(QTableView* grid, int row, int col);

// The row clipboard of a dialog's grids: the one list every dialog made with
// the same window as its parent shares (the program's dialogs, with the main
// window), so a paste writes the row copied last in any of them; a dialog
// without a parent keeps its own.
QStringList& Row_Clipboard_Of(QWidget* dialog);

// Widths of a grid's columns in a room of that many pixels: what each column
// wants when all of that fits (the rest of the room to the last one); else
// at least what each column's header needs, and what is left shared out in
// proportion to what each wants beyond it; else what each wants, to scroll.
QList<int> Spread_Widths(const QList<int>& least, const QList<int>& wanted, int room);
