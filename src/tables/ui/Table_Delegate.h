#pragma once

#include "tables/Table_Model.h"

#include <QStyledItemDelegate>
#include <map>

class QStringListModel;

// Cell editors of the table grids, made only while a cell is edited: a line
// edit (with the column's length limit) or a combo box over a list model
// shared by every cell that offers the same list.
class Table_Delegate final : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

    // Forgets the list models (the tables' lists are rebuilt at every opening).
    void Clear_Lists();

private:
    QStringListModel* List_Model(const Shared_List& list) const;
    mutable std::map<const QStringList*, std::pair<Shared_List, QStringListModel*>> Lists;
};
