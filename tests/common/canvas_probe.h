// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#pragma once

#include "canvas/canvas.h"

#include <QImage>
#include <QPointF>
#include <QString>

#include <cmath>

namespace lumedra::testing {

// True when some pixel of the canvas image within `radius` pixels of the world point has the
// colour: a probe that allows for the pixel a rounded coordinate may move a line by.
inline bool colorNear(Canvas& c, double x, double y, QRgb color, int radius = 1)
{
    const QPoint p = c.toPixel(x, y);
    const QImage& image = c.image();
    for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
            const QPoint q = p + QPoint(dx, dy);
            if (image.rect().contains(q) && (image.pixel(q) | 0xff000000u) == (color | 0xff000000u))
                return true;
        }
    }
    return false;
}

// The number of pixels of a colour within `radius` pixels of a world point.
inline int pixelsNear(Canvas& c, double x, double y, QRgb color, int radius)
{
    const QPoint p = c.toPixel(x, y);
    const QImage& image = c.image();
    int n = 0;
    for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
            const QPoint q = p + QPoint(dx, dy);
            n +=
                image.rect().contains(q) && (image.pixel(q) | 0xff000000u) == (color | 0xff000000u);
        }
    }
    return n;
}

// The share of the pixel steps along a drawn segment between two world points (stepping along
// its longer axis) where the segment's colour lies within one pixel across it: about 1 for a
// solid line, about 0.5 for a dotted one.
inline double coverage(Canvas& c, QPointF p1, QPointF p2, QRgb color)
{
    const QImage& image = c.image();
    const QPointF a = c.toDevice(p1.x(), p1.y());
    const QPointF b = c.toDevice(p2.x(), p2.y());
    const bool alongX = std::abs(b.x() - a.x()) >= std::abs(b.y() - a.y());
    const int steps = int(std::abs(alongX ? b.x() - a.x() : b.y() - a.y()));
    int on = 0;
    for (int i = 0; i < steps; ++i) {
        const QPointF p = a + (b - a) * (double(i) / steps);
        bool found = false;
        for (int d = -1; d <= 1 && !found; ++d) {
            const QPoint q =
                alongX ? QPoint(int(p.x()), int(p.y()) + d) : QPoint(int(p.x()) + d, int(p.y()));
            found =
                image.rect().contains(q) && (image.pixel(q) | 0xff000000u) == (color | 0xff000000u);
        }
        on += found ? 1 : 0;
    }
    return steps > 0 ? double(on) / steps : 0;
}

// A colour as "r,g,b", so that a failed comparison reads well.
inline QString colorName(QRgb c)
{
    return QStringLiteral("%1,%2,%3").arg(qRed(c)).arg(qGreen(c)).arg(qBlue(c));
}

} // namespace lumedra::testing
