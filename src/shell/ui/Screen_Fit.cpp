/*
 * Clamps a window's frame into a screen area: Keep_Inside measures the frame, Inside_Area works
 * out the position, and the window moves only if its top left corner changes.
 */
#include "shell/ui/Screen_Fit.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>

QRect Available_Area(const QWidget* window)
{
    const QScreen* s = window->screen();
    return s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
}

int Frame_Extra_Height(const QWidget* window)
{
    constexpr int title_bar = 40;
    const int measured = window->isVisible() ? window->frameGeometry().height() - window->height() : 0;
    return std::max(measured, title_bar);
}

QRect Inside_Area(const QRect& frame, const QRect& area)
{
    QRect r = frame;
    // The outer max wins when the frame is too wide: with an area from 0, 1000 wide, and a frame
    // of 1200, min gives -200 or less and max brings it back to 0.
    const int x = std::max(area.left(), std::min(r.left(), area.left() + area.width() - r.width()));
    const int y = std::max(area.top(), std::min(r.top(), area.top() + area.height() - r.height()));
    r.moveTo(x, y);
    return r;
}

void Keep_Inside(QWidget* window, const QRect& area)
{
    const QRect frame = window->frameGeometry();
    const QRect inside = Inside_Area(frame, area);
    if (inside.topLeft() == frame.topLeft())
        return;
    window->move(inside.topLeft());
    // Moved only to stay on the screen: the next showing centres it again.
    window->setAttribute(Qt::WA_Moved, false);
}
