// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#pragma once

#include <QPoint>
#include <QRgb>
#include <QSizeF>

namespace lumedra {
class Canvas;
}

namespace lumedra::golden {

// What the routines every construction shares do to the canvas, for whichever host offers them
// (the page, and the tests' host without widgets), so that a construction draws the same on
// every host.

// The canvas part of ResetCanvas: cleared, the pen light blue, solid and 2 pixels wide, no fill,
// the copy raster mode, the default world (-10, 10)-(10, -10) and bold text. The font's name and
// size stay.
void resetConstructionCanvas(Canvas& canvas);

// The pixel of a world point of the default world as the flood fill finds it, from the canvas's
// inner size in pixels (as laid out): rounded to the nearest integer, halves to even.
QPoint fillPixelOf(QSizeF canvasPixels, double x, double y);

// FloodFillAt: fills the area around a world point of the default world with `color`, as far as
// the colour under the point reaches, the fill style left transparent.
void floodFillAt(Canvas& canvas, QSizeF canvasPixels, float x, float y, QRgb color);

} // namespace lumedra::golden
