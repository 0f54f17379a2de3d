#pragma once

#include "tables/Table_Model.h"

#include <QStyledItemDelegate>
#include <map>

class QStringListModel;

// The list models of a dialog's combo editors: one per list, shared by every
// cell and grid that offers it.
class List_Models final : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    QStringListModel* Model_Of(const Shared_List& list);
    // Forgets them (the tables' lists are rebuilt at every opening).
    void Clear();

private:
    std::map<const QStringList*, std::pair<Shared_List, QStringListModel*>> Lists;
};

// Cell editors of one table grid, made only while a cell is edited: a line
// edit (with the column's length limit) or a combo box over a shared list model.
class Table_Delegate final : public QStyledItemDelegate {
    Q_OBJECT
public:
    Table_Delegate(List_Models& lists, QObject* parent);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

private:
    List_Models& Lists;
};
