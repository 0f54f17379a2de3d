#pragma once

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>

// What to do when the modal window that comes up is not the dialog awaited.
enum class Other_Window {
    Fails,  // the test fails; the window is closed so that the step returns
    Closed,  // closed without a failure (an update dialog after the step)
};

// Closes a window a script left open, also one that refuses to close (a
// hidden dialog ends its modal loop).
inline void Close_Left_Open(QWidget* window)
{
    if (!window || !window->isVisible())
        return;
    window->close();
    if (window->isVisible())
        window->hide();
}

// Acts on the modal dialog that the next step opens, once it is up: call it
// right before the step, whose modal loop then runs the script. The dialog
// is closed when the script returns, however it returns: a failed assertion
// ends the script early and the step then returns at once, instead of
// waiting in its modal loop for the test's time-out.
template <class Dialog>
void When_Shown(std::function<void(Dialog*)> script, Other_Window other = Other_Window::Fails)
{
    QTimer::singleShot(0, [script, other] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* d = dynamic_cast<Dialog*>(modal)) {
            const QPointer<QWidget> shown(modal);
            script(d);
            Close_Left_Open(shown);
            return;
        }
        if (other == Other_Window::Fails)
            ADD_FAILURE() << "the awaited dialog is not up; the modal window is "
                          << (modal ? modal->objectName().toStdString() : std::string("none"));
        Close_Left_Open(modal);
    });
}
