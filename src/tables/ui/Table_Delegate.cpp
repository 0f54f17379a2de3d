#include "tables/ui/Table_Delegate.h"

#include "shell/Parse_Int.h"
#include "tables/ui/Table_Grid_Model.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QKeyEvent>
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

// A list of numbers (its last entry is one): a number typed is taken whole,
// in or out of the list, and the column's rules judge it.
bool Typed_Whole(const Column_Def& c)
{
    return c.Kind == Column_Kind::Edit_List ||
           (c.Kind == Column_Kind::Fixed_List && !c.List->isEmpty() && Parse_Int(c.List->last()).has_value());
}

// Typing into a fixed list of texts picks the first entry that begins with
// what was typed in a row, blanks included; a key the list does not go on
// with starts the search anew. F4 and Alt+Down open the list.
class List_Search final : public QObject {
public:
    explicit List_Search(QComboBox* box) : QObject(box), Box(box) { }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        if (text.isEmpty() || !text.at(0).isPrint() ||
            (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
            return false;
        if (!Since.isValid() || Since.elapsed() > QApplication::keyboardInputInterval())
            Typed.clear();
        Since.start();
        if (!Find(Typed + text) && !Find(text))
            return true;  // nothing begins so: the pick stays
        Typed = Find(Typed + text) ? Typed + text : text;
        Box->setCurrentIndex(*Find(Typed));
        return true;
    }

private:
    std::optional<int> Find(const QString& start) const
    {
        for (int i = 0; i < Box->count(); ++i)
            if (Box->itemText(i).startsWith(start, Qt::CaseInsensitive))
                return i;
        return std::nullopt;
    }
    QComboBox* Box;
    QString Typed;
    QElapsedTimer Since;
};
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
        box->setModel(Lists.Model_Of(c->List));
        box->setMaxVisibleItems(20);
        // The list drops down wide enough for its longest entry, however
        // narrow the cell.
        int widest = 0;
        for (const QString& entry : *c->List)
            widest = std::max(widest, box->fontMetrics().horizontalAdvance(entry));
        box->view()->setMinimumWidth(widest + 2 * box->view()->frameWidth() +
                                     box->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, box) + 16);
        if (Typed_Whole(*c)) {
            // What is typed stays as typed: no completion, and the shared
            // list never takes it in.
            box->setEditable(true);
            box->setCompleter(nullptr);
            box->setInsertPolicy(QComboBox::NoInsert);
        } else {
            box->installEventFilter(new List_Search(box));
        }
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
        if (box->isEditable()) {
            box->setEditText(text);
            box->lineEdit()->selectAll();  // the first key typed replaces the text
        } else {
            box->setCurrentIndex(i);
        }
        return;
    }
    QStyledItemDelegate::setEditorData(editor, index);
}

void Table_Delegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    if (auto* box = qobject_cast<QComboBox*>(editor)) {
        const Column_Def* c = Def_Of(index);
        if (box->isEditable() && c && c->Kind == Column_Kind::Edit_List) {
            model->setData(index, box->currentText(), Qt::EditRole);  // as typed, case and all
        } else if (box->isEditable()) {
            // A fixed entry typed in another case ("none") is the entry.
            const QString typed = box->currentText();
            const int i = box->findText(typed, Qt::MatchFixedString);
            model->setData(index, i >= 0 ? box->itemText(i) : typed, Qt::EditRole);
        } else if (box->currentIndex() >= 0) {
            model->setData(index, box->currentText(), Qt::EditRole);
        }
        return;
    }
    QStyledItemDelegate::setModelData(editor, model, index);
}
