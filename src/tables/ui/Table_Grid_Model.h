#pragma once

#include "tables/Table_Editor.h"

#include <QAbstractTableModel>

// A view's model over one table of an editor: column 0 the row number, the
// data columns after it. Cells are the table's texts; check-box columns show
// "Y" as ticked. Nothing is copied: the table is the only store.
class Table_Grid_Model final : public QAbstractTableModel {
    Q_OBJECT
public:
    Table_Grid_Model(Table_Editor& editor, int table, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    Table_Model& Table() const;
    int Table_Index() const { return Index; }
    // After the table changed behind the view (reset, load, row routines).
    void Refresh();
    // After a language change.
    void Headers_Changed();

private:
    Table_Editor& Editor;
    int Index;
};
