// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/PanelPlace.h"

#include <climits>

namespace {
// Room kept between the panel and the view's edges, the picture's edge and
// the squares (a flashing square grows a little beyond its place).
constexpr int gap = 4;

// The rectangle moved inside the bounds as far as it fits, top-left first.
QRect fitted(QRect rect, const QRect &bounds)
{
    if (rect.right() > bounds.right())
        rect.moveRight(bounds.right());
    if (rect.bottom() > bounds.bottom())
        rect.moveBottom(bounds.bottom());
    if (rect.left() < bounds.left())
        rect.moveLeft(bounds.left());
    if (rect.top() < bounds.top())
        rect.moveTop(bounds.top());
    return rect;
}

// The best of the places in their order: none that covers the asked square,
// the fewest squares covered, the earliest of equals; -1 when every place
// covers the asked square.
int bestPlace(const QList<QRect> &places, const QRect &view, const QList<QRect> &squares, const QRect &asked)
{
    int best = -1;
    int fewest = INT_MAX;
    for (int i = 0; i < places.size(); ++i) {
        if (!asked.isEmpty() && panelCovers(places.at(i), asked))
            continue;
        const int covered = squaresCovered(places.at(i), view, squares);
        if (covered < fewest) {
            best = i;
            fewest = covered;
            if (covered == 0)
                break;
        }
    }
    return best;
}
} // namespace

bool panelCovers(const QRect &panel, const QRect &square)
{
    return panel.adjusted(-gap, -gap, gap, gap).intersects(square);
}

int squaresCovered(const QRect &panel, const QRect &view, const QList<QRect> &squares)
{
    int covered = 0;
    for (const QRect &square : squares)
        if (square.intersects(view) && panelCovers(panel, square))
            ++covered;
    return covered;
}

QPoint panelPlace(const QRect &screen, const QRect &view, const QRect &picture, const QList<QRect> &squares,
                  const QSize &frame, const QRect &asked)
{
    QRect shown = view.intersected(screen);
    if (shown.isEmpty())
        shown = screen;
    const QRect area = shown.adjusted(gap, gap, -gap, -gap);
    QList<QRect> places;
    auto add = [&](const QPoint &topLeft) { places << fitted(QRect(topLeft, frame), area); };

    // The free room right of the picture, then below it, where the panel fits.
    const QRect pic = picture.intersected(shown);
    if (!pic.isEmpty()) {
        if (area.right() - pic.right() >= frame.width() + gap)
            add(QPoint(pic.right() + 1 + gap, area.top()));
        if (area.bottom() - pic.bottom() >= frame.height() + gap)
            add(QPoint(area.right() - frame.width() + 1, pic.bottom() + 1 + gap));
    }
    // The view's corners: top right, bottom right, bottom left, top left.
    const int right = area.right() - frame.width() + 1;
    const int bottom = area.bottom() - frame.height() + 1;
    add(QPoint(right, area.top()));
    add(QPoint(right, bottom));
    add(QPoint(area.left(), bottom));
    add(area.topLeft());

    int best = bestPlace(places, shown, squares, asked);
    if (best >= 0)
        return places.at(best).topLeft();

    // Every corner covers the asked square: beside it, to the right, left,
    // below or above.
    QList<QRect> beside;
    const QRect around = asked.adjusted(-gap - 1, -gap - 1, gap + 1, gap + 1);
    for (const QPoint &topLeft : {QPoint(around.right() + 1, around.top()),
                                  QPoint(around.left() - frame.width(), around.top()),
                                  QPoint(around.left(), around.bottom() + 1),
                                  QPoint(around.left(), around.top() - frame.height())})
        beside << fitted(QRect(topLeft, frame), area);
    best = bestPlace(beside, shown, squares, asked);
    if (best >= 0)
        return beside.at(best).topLeft();
    // A screen too small for anything better.
    return places.first().topLeft();
}
