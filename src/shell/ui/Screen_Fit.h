#pragma once

#include <QRect>

class QWidget;

// Where a window may stand on its screen.

// The available area of the window's screen (without panels and task bars).
QRect Available_Area(const QWidget* window);

// What the window's frame (title bar and borders) adds to its height: as
// measured once the window is shown, and never less than a usual title bar.
int Frame_Extra_Height(const QWidget* window);

// The frame moved, as little as needed, so that it lies inside the area; a
// frame larger than the area keeps its top left corner on the area.
QRect Inside_Area(const QRect& frame, const QRect& area);

// Moves a shown window inside the area; one that already lies inside stays
// where it is and is centred again at its next showing.
void Keep_Inside(QWidget* window, const QRect& area);
