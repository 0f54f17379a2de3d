#pragma once

#include <QString>
#include <QWidget>

// A widget of the scan dialogs, named by its control name.
template <typename W>
W* Make(QWidget* parent, const char* name)
{
    auto* w = new W(parent);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}
