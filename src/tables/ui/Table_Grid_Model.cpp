/*
 * Presents one table of a Table_Editor to a Qt view and translates between Qt's indexes from 0 and
 * the table's rows and columns from 1. Column 0 holds the row number, so a view column is also the
 * table's column number, while a row needs one added. Reads go straight to the table. An edit
 * passes through setData, which stores the text, tells the editor of a list choice and then
 * announces the row.
 */
#include "tables/ui/Table_Grid_Model.h"

#include "formats/Y_Flag.h"
#include "shell/Lang_Texts.h"

Table_Grid_Model::Table_Grid_Model(Table_Editor& editor, int table, QObject* parent)
    : QAbstractTableModel(parent), Editor(editor), Index(table)
{ }

Table_Model& Table_Grid_Model::Table() const { return *Editor.Tables().at(Index); }

// A valid parent is a cell, and the cells of a flat table have no children.
int Table_Grid_Model::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : Table().Row_Count(); }

int Table_Grid_Model::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : Table().Column_Count() + 1;
}

QVariant Table_Grid_Model::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const int row = index.row() + 1;
    const int col = index.column();
    const Table_Model& t = Table();
    // With a First_Number of 0 the top row shows 0, with 1 it shows 1.
    if (col == 0)
        return role == Qt::DisplayRole ? QVariant(QString::number(row - 1 + t.First_Number())) : QVariant();
    if (t.Is_Check_Column(col)) {
        // Only the check state is given out, so no "Y" or "N" text is drawn beside the box.
        if (role == Qt::CheckStateRole)
            return Formats::Is_Y(t.Cell(row, col), Formats::Y_Match::Trimmed_Any_Case) ? Qt::Checked : Qt::Unchecked;
        return {};
    }
    // Only the display is masked, one bullet per character; the edit role below still hands the
    // editor the real text.
    if (role == Qt::DisplayRole && t.Column(col).Masked)
        return QString(t.Cell(row, col).size(), QChar(0x2022));
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return t.Cell(row, col);
    return {};
}

bool Table_Grid_Model::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || index.column() < 1)
        return false;
    const int row = index.row() + 1;
    const int col = index.column();
    Table_Model& t = Table();
    QString text;
    if (t.Is_Check_Column(col)) {
        if (role != Qt::CheckStateRole)
            return false;
        // A partly checked state is stored as "N" too.
        text = value.toInt() == Qt::Checked ? QStringLiteral("Y") : QStringLiteral("N");
    } else if (role == Qt::EditRole) {
        text = value.toString();
        // A Max_Length of 0 or less means no limit; longer text is cut, not refused.
        const int max = t.Column(col).Max_Length;
        if (max > 0)
            text.truncate(max);
    } else {
        return false;
    }
    // Compared after the cut, so an edit that changes nothing neither calls List_Picked nor
    // announces a change.
    if (t.Cell(row, col) == text)
        return true;
    // Stored before List_Picked, so that the editor finds the new choice in the cell.
    t.Set_Cell(row, col, text);
    const Column_Kind kind = t.Column(col).Kind;
    if (kind == Column_Kind::Fixed_List || kind == Column_Kind::Edit_List)
        Editor.List_Picked(Index, row, col);
    // The whole row is announced, so a change to its other cells is redrawn as well; a change in
    // another row would not be.
    emit dataChanged(this->index(index.row(), 1), this->index(index.row(), t.Column_Count()));
    return true;
}

Qt::ItemFlags Table_Grid_Model::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    if (index.column() == 0)
        return Qt::ItemIsEnabled;
    const Column_Def& c = Table().Column(index.column());
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Tested before the kind, so a read-only check box cannot be ticked.
    if (c.Read_Only)
        return f;
    if (c.Kind == Column_Kind::Check)
        return f | Qt::ItemIsUserCheckable;
    return f | Qt::ItemIsEditable;
}

QVariant Table_Grid_Model::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal) {
        if (role == Qt::DisplayRole)
            return Editor.Row_Label(Index, section + 1);
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    if (section == 0) {
        const QList<int> n = Editor.Texts().Header_N;
        return role == Qt::DisplayRole && Index < n.size() ? QVariant(Lang_Text(n.at(Index))) : QVariant();
    }
    if (section > Table().Column_Count())
        return {};
    const Column_Def& c = Table().Column(section);
    // A negative Header_Text means the column has no language text and uses its fixed one.
    if (role == Qt::DisplayRole)
        return c.Header_Text >= 0 ? Lang_Text(c.Header_Text) : c.Header_Fixed;
    if (role == Qt::ToolTipRole && c.Hint_Text >= 0 && Editor.Features().Header_Hints)
        return Lang_Text(c.Hint_Text);
    return {};
}

void Table_Grid_Model::Refresh()
{
    // A reset makes the view drop its selection and current cell, so a caller that needs them must
    // set them again.
    beginResetModel();
    endResetModel();
}

void Table_Grid_Model::Headers_Changed() { emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1); }
