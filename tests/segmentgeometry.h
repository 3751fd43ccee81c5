// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Geometry shared by the map data tests.
#include <QPointF>
#include <QtGlobal>

namespace testsupport {

// Whether the segment a-b passes through the square of half-side h around c
// (clipping the segment's parameter range against the square's four sides).
inline bool segmentCrossesSquare(QPointF a, QPointF b, QPointF c, double h)
{
    double t0 = 0, t1 = 1;
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x() - (c.x() - h), c.x() + h - a.x(), a.y() - (c.y() - h), c.y() + h - a.y()};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = qMax(t0, t);
        else
            t1 = qMin(t1, t);
        if (t0 > t1)
            return false;
    }
    return true;
}

} // namespace testsupport
