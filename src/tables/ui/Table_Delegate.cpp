#include "tables/ui/Table_Delegate.h"

#include "tables/ui/Table_Grid_Model.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QStringListModel>
#include <QStyle>

#include <algorithm>

namespace {
const Column_Def* Def_Of(const QModelIndex& index)
{
    const auto* m = qobject_cast<const Table_Grid_Model*>(index.model());
    if (!m || index.column() < 1 || index.column() > m->Table().Column_Count())
        return nullptr;
    return &m->Table().Column(index.column());
}
}  // namespace

QStringListModel* List_Models::Model_Of(const Shared_List& list)
{
    auto it = Lists.find(list.get());
    if (it != Lists.end())
        return it->second.second;
    auto* m = new QStringListModel(*list, this);
    Lists.emplace(list.get(), std::make_pair(list, m));
    return m;
}

void List_Models::Clear()
{
    for (auto& [key, entry] : Lists)
        entry.second->deleteLater();
    Lists.clear();
}

Table_Delegate::Table_Delegate(List_Models& lists, QObject* parent) : QStyledItemDelegate(parent), Lists(lists) { }

QWidget* Table_Delegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const
{
    const Column_Def* c = Def_Of(index);
    if (!c)
        return nullptr;
    if ((c->Kind == Column_Kind::Fixed_List || c->Kind == Column_Kind::Edit_List) && c->List) {
        auto* box = new QComboBox(parent);
        box->setEditable(c->Kind == Column_Kind::Edit_List);
        box->setModel(Lists.Model_Of(c->List));
        box->setMaxVisibleItems(20);
        // The list drops down wide enough for its longest entry, however
        // narrow the cell.
        int widest = 0;
        for (const QString& entry : *c->List)
            widest = std::max(widest, box->fontMetrics().horizontalAdvance(entry));
        box->view()->setMinimumWidth(widest + 2 * box->view()->frameWidth() +
                                     box->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, box) + 16);
        // A pick is taken at once, as the grid's combo change does.
        connect(box, QOverload<int>::of(&QComboBox::activated), this,
                [this, box] { emit const_cast<Table_Delegate*>(this)->commitData(box); });
        return box;
    }
    QWidget* w = QStyledItemDelegate::createEditor(parent, option, index);
    if (auto* line = qobject_cast<QLineEdit*>(w)) {
        if (c->Max_Length > 0)
            line->setMaxLength(c->Max_Length);
        if (c->Masked)
            line->setEchoMode(QLineEdit::Password);
    }
    return w;
}

void Table_Delegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    if (auto* box = qobject_cast<QComboBox*>(editor)) {
        const QString text = index.data(Qt::EditRole).toString();
        const int i = box->findText(text, Qt::MatchExactly);
        if (box->isEditable())
            box->setEditText(text);
        else
            box->setCurrentIndex(i);
        return;
    }
    QStyledItemDelegate::setEditorData(editor, index);
}

void Table_Delegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    if (auto* box = qobject_cast<QComboBox*>(editor)) {
        if (box->isEditable() || box->currentIndex() >= 0)
            model->setData(index, box->currentText(), Qt::EditRole);
        return;
    }
    QStyledItemDelegate::setModelData(editor, model, index);
}
