// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/MapPoint.h"

#include "model/Map.h"
#include "storage/FileUtil.h"

#include <QVarLengthArray>

namespace {
// A whole base-10 integer, or nothing.
std::optional<int> plainInt(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    if (!ok)
        return std::nullopt;
    return value;
}

// The pieces of a text of plain numbers joined by ";" (digits with an
// optional leading "-", at most nine of them, empty pieces dropped): the
// form of nearly every stored point and line, read here without making
// strings. False for any other text, which then takes the general road;
// both give the same points.
bool plainPieces(QStringView text, QVarLengthArray<int, 16> &values)
{
    const QChar *p = text.data();
    const QChar *const end = p + text.size();
    while (p < end) {
        if (*p == u';') {
            ++p;
            continue;
        }
        bool negative = false;
        if (*p == u'-') {
            negative = true;
            ++p;
        }
        int digits = 0;
        int value = 0;
        for (; p < end && *p != u';'; ++p, ++digits) {
            const char16_t c = p->unicode();
            if (c < u'0' || c > u'9' || digits == 9)
                return false;
            value = value * 10 + (c - u'0');
        }
        if (digits == 0)
            return false;
        values.append(negative ? -value : value);
    }
    return true;
}
} // namespace

tMapPoint::tMapPoint(int x, int y)
    : pos(QPoint(x, y))
{
}

tMapPoint::tMapPoint(const QString &xText, const QString &yText)
{
    const std::optional<int> x = plainInt(xText);
    const std::optional<int> y = plainInt(yText);
    if (x && y)
        pos = QPoint(*x, *y);
}

void tMapPoint::set(int x, int y)
{
    pos = QPoint(x, y);
}

void tMapPoint::clear()
{
    pos.reset();
}

// ------------------------------------------------------------- tMapPointList

tMapPointList::tMapPointList(tMapItem *owner, const QString &text)
    : owner_(owner)
{
    setFromString(text);
}

bool tMapPointList::setFromString(const QString &text)
{
    points_.clear();
    QVarLengthArray<int, 16> values;
    if (plainPieces(text, values)) {
        if (values.size() % 2 != 0)
            return false;
        points_.reserve(values.size() / 2);
        for (qsizetype i = 0; i + 1 < values.size(); i += 2)
            points_.append(tMapPoint(values[i], values[i + 1]));
        if (points_.isEmpty() && owner_ && owner_->hasBtn())
            points_.append(*owner_->btn());
        return true;
    }
    bool result = true;
    const QStringList pieces = splitTrimmed(text);
    if (pieces.size() % 2 != 0)
        return false;
    for (int i = 0; i + 1 < pieces.size(); i += 2) {
        const tMapPoint point(pieces.at(i), pieces.at(i + 1));
        if (point.isSet())
            points_.append(point);
        else
            result = false;
    }
    if (points_.isEmpty() && owner_ && owner_->hasBtn())
        points_.append(*owner_->btn());
    return result;
}

int tMapPointList::removePointsOutside(const QRect &area)
{
    const qsizetype before = points_.size();
    points_.removeIf([&area](const tMapPoint &point) { return !area.contains(point.x(), point.y()); });
    const int dropped = int(before - points_.size());
    if (dropped > 0 && points_.isEmpty() && owner_ && owner_->hasBtn())
        points_.append(*owner_->btn());
    return dropped;
}

int tMapPointList::truncate(int count)
{
    const qsizetype dropped = points_.size() - qMax(count, 0);
    if (dropped <= 0)
        return 0;
    points_.resize(points_.size() - dropped);
    return int(dropped);
}

// ------------------------------------------------------------ text functions

QStringList splitTrimmed(const QString &text)
{
    QStringList pieces = text.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (QString &piece : pieces)
        piece = simplifiedString(piece);
    return pieces;
}

int coordFromString(const QString &text)
{
    QString piece = text;
    piece.remove(QLatin1Char(','));
    const int dot = piece.indexOf(QLatin1Char('.'));
    if (dot >= 0)
        piece.truncate(dot);
    return plainInt(piece).value_or(-1);
}

std::optional<tMapPoint> pointFromText(const QString &text)
{
    QVarLengthArray<int, 16> values;
    if (plainPieces(text, values)) {
        if (values.size() != 2)
            return std::nullopt;
        return tMapPoint(values[0], values[1]);
    }
    const QStringList pieces = splitTrimmed(text);
    if (pieces.size() != 2)
        return std::nullopt;
    return tMapPoint(coordFromString(pieces.at(0)), coordFromString(pieces.at(1)));
}
