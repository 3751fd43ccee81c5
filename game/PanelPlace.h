// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

// Where the game details panel stands, worked out from screen rectangles
// only (global coordinates), so that it can be checked for any screen, view
// and map:
// - screen: the screen's available area;
// - view: the part of the screen that shows the map (the canvas viewport);
// - picture: where the map picture lies on the screen (it may reach beyond
//   the view when the view scrolls); empty without a map;
// - squares: the click squares of the current level;
// - frame: the size of the panel with its window frame;
// - asked: the square of the question, which the panel never covers when
//   any other place can avoid it; empty without a question.
// The result is the top-left corner of the panel's frame: the free area
// right of or below the picture when there is one, else the corner of the
// view that covers no square or the fewest.
QPoint panelPlace(const QRect &screen, const QRect &view, const QRect &picture, const QList<QRect> &squares,
                  const QSize &frame, const QRect &asked = QRect());

// Whether a panel frame at `panel` covers the square, or comes so near to it
// that a flashing square would reach under it.
bool panelCovers(const QRect &panel, const QRect &square);

// How many of the squares that are visible in the view a panel frame at
// `panel` covers (a square counts when any part of it lies under the panel).
int squaresCovered(const QRect &panel, const QRect &view, const QList<QRect> &squares);

// What the placement needs to know of the map view, in global coordinates:
// the view, the picture, the click squares of the current level and the
// square of the question (empty without one).
struct tPanelScene
{
    QRect view;
    QRect picture;
    QList<QRect> squares;
    QRect asked;
};
