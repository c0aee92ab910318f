// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#pragma once

#include "canvas/canvas.h"

#include <QImage>
#include <QString>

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

// A colour as "r,g,b", so that a failed comparison reads well.
inline QString colorName(QRgb c)
{
    return QStringLiteral("%1,%2,%3").arg(qRed(c)).arg(qGreen(c)).arg(qBlue(c));
}

} // namespace lumedra::testing
