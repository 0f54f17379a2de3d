#pragma once

#include <QLineEdit>
#include <QString>
#include <QWidget>

// Controls made under their form's control names, as the dialogs find them.
template <class W>
W* Make(QWidget* parent, const char* name)
{
    auto* w = new W(parent);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

inline QLineEdit* Edit(QWidget* parent, const char* name, const QString& text = {})
{
    auto* e = Make<QLineEdit>(parent, name);
    e->setText(text);
    return e;
}
