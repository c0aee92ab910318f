// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#include "golden/constructions/construction_canvas.h"

#include "canvas/canvas.h"
#include "canvas/palette.h"

#include <cmath>

namespace lumedra::golden {

void resetConstructionCanvas(Canvas& canvas)
{
    canvas.Cls();
    canvas.setForeColor(palette::LightBlue);
    canvas.setDrawStyle(Canvas::Solid);
    canvas.setDrawWidth(2);
    canvas.setFillStyle(Canvas::FillTransparent);
    canvas.setDrawMode(Canvas::CopyPen);
    // Scale(-10, 10, 10, -10) makes the top edge world y 10 and the bottom -10, so y grows
    // upwards.
    canvas.Scale(-10, 10, 10, -10);
    canvas.setFontBold(true);
}

// With a 400 by 300 canvas, x = 0 gives column 20·10 = 200 and y = 0 gives row -15·(-10) = 150; x
// = -10 and y = 10 give pixel (0, 0).
QPoint fillPixelOf(QSizeF canvasPixels, double x, double y)
{
    // std::nearbyint rounds halves to even in the default rounding mode.
    const double px = (canvasPixels.width() / 20.0) * (x + 10.0);
    const double py = (-canvasPixels.height() / 20.0) * (y - 10.0);
    return {int(std::nearbyint(px)), int(std::nearbyint(py))};
}

void floodFillAt(Canvas& canvas, QSizeF canvasPixels, float x, float y, QRgb color)
{
    canvas.setFillStyle(Canvas::FillSolid);
    canvas.setFillColor(color);
    // The start pixel comes from the laid-out size, while the colour to replace is read at the
    // world point; the fill style goes back to transparent afterwards so later shapes are not
    // filled.
    const QPoint start = fillPixelOf(canvasPixels, x, y);
    const QRgb surface = canvas.Point(x, y);
    canvas.FloodFillPixels(canvas.deviceOf(start), surface);
    canvas.setFillStyle(Canvas::FillTransparent);
}

} // namespace lumedra::golden
