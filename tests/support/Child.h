#pragma once

#include <QObject>
#include <QString>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

// The widget of that object name and class inside a window, as the user
// finds it by its control name. A missing one fails the test and ends it.
template <class W>
W* Child(const QObject* window, const char* name)
{
    if (window) {
        if (W* w = window->findChild<W*>(QString::fromLatin1(name)))
            return w;
    }
    const std::string what = std::string("no control ") + name + " of that class in " +
                             (window ? window->objectName().toStdString() : std::string("(no window)"));
    ADD_FAILURE() << what;
    throw std::logic_error(what);
}
