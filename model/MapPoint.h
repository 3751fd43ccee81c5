// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <optional>

class tMapItem;

// A place on a feature's map picture, in whole pixels from its top-left
// corner (y downwards). A point may be unset.
class tMapPoint
{
public:
    tMapPoint() = default; // unset
    tMapPoint(int x, int y);
    // Each text must be a whole base-10 integer (optional sign, no separators,
    // no decimal point); when either is not, the point stays unset.
    tMapPoint(const QString &xText, const QString &yText);

    void set(int x, int y);
    void clear();
    bool isSet() const { return pos.has_value(); }
    // The coordinate, or -1 when the point is unset.
    int x() const { return pos ? pos->x() : -1; }
    int y() const { return pos ? pos->y() : -1; }

    bool operator==(const tMapPoint &other) const { return pos == other.pos; }
    bool operator!=(const tMapPoint &other) const { return !(*this == other); }

private:
    std::optional<QPoint> pos;
};

// A line of set points, read from "x1;y1;x2;y2;...". The owner item (not
// owned, may be null) gives the fallback point of an empty line: its button.
class tMapPointList
{
public:
    explicit tMapPointList(tMapItem *owner = nullptr, const QString &text = QString());

    // Replaces the points by those of the text. False when the number of
    // pieces is odd (nothing is read) or when a pair was not two plain
    // integers (that pair is dropped, the others are kept). An empty result
    // becomes a copy of the owner's button point, if it has one.
    bool setFromString(const QString &text);
    const QList<tMapPoint> &points() const { return points_; }
    // Only a list of two or more points draws a line.
    bool hasLine() const { return points_.size() > 1; }
    void clear() { points_.clear(); }
    // Keeps the first `count` points; returns the number of points dropped.
    int truncate(int count);
    // Drops the points outside the area; a list left empty becomes a copy of
    // the owner's button point, as after setFromString. Returns the number
    // of points dropped.
    int removePointsOutside(const QRect &area);
    tMapItem *owner() const { return owner_; }

private:
    tMapItem *owner_;
    QList<tMapPoint> points_;
};

// The text split at every ";", empty pieces dropped, each remaining piece
// white-space simplified (a piece of blanks only becomes an empty string).
QStringList splitTrimmed(const QString &text);
// One coordinate of the single-point form: "," removed, cut at the first ".",
// then a base-10 integer; -1 when that is no number.
int coordFromString(const QString &text);
// The single-point form "x;y": a set point, or none unless there are exactly
// two pieces.
std::optional<tMapPoint> pointFromText(const QString &text);
