#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>

// What to do when the modal window that comes up is not the dialog awaited.
enum class Other_Window {
    Fails,  // the test fails; the window is closed so that the step returns
    Closed,  // closed without a failure (an update dialog after the step)
};

// Acts on the modal dialog that the next step opens, once it is up: call it
// right before the step, whose modal loop then runs the script.
template <class Dialog>
void When_Shown(std::function<void(Dialog*)> script, Other_Window other = Other_Window::Fails)
{
    QTimer::singleShot(0, [script, other] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* d = dynamic_cast<Dialog*>(modal)) {
            script(d);
            return;
        }
        if (other == Other_Window::Fails)
            ADD_FAILURE() << "the awaited dialog is not up; the modal window is "
                          << (modal ? modal->objectName().toStdString() : std::string("none"));
        if (modal)
            modal->close();
    });
}
