// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#include "canvas/graph_frame.h"

#include "canvas/canvas.h"
#include "canvas/palette.h"

#include <cmath>

namespace lumedra {

namespace {

// A text placed by its top-left corner.
void printAt(Canvas& c, double x, double y, const QString& text)
{
    c.setCurrentX(float(x));
    c.setCurrentY(float(y));
    c.Print(text);
}

void printAt(Canvas& c, double x, double y, double number)
{
    c.setCurrentX(float(x));
    c.setCurrentY(float(y));
    c.Print(number);
}

// The axes' letters: "MS Sans Serif" bold at the size a canvas starts with, whatever an earlier
// drawing left in force (the tick font of a previous graph would make them 6-point blots).
void letterFont(Canvas& c)
{
    c.setFontName(QStringLiteral("MS Sans Serif"));
    c.setFontSize(8.25);
    c.setFontBold(true);
}

void tickFont(Canvas& c)
{
    c.setFontName(QStringLiteral("MS Serif"));
    c.setFontSize(6);
    c.setFontBold(true);
}

} // namespace

GraphFrame DrawGraphFrame(Canvas& c, const GraphBounds& b)
{
    c.Cls();
    c.setDrawStyle(Canvas::Solid);
    c.setDrawWidth(1);
    c.setForeColor(palette::Black);
    if (b.xMin == b.xMax || b.yMin == b.yMax)
        return {};

    // The inner size in pixels, then the margins and the world size of one pixel.
    c.setScaleMode(Canvas::ScalePixels);
    const double widthPx = c.ScaleWidth();
    const double heightPx = c.ScaleHeight();
    const double xPad = std::abs(b.xMax - b.xMin) / 50;
    const double yPad = std::abs(b.yMax - b.yMin) / 50;
    const double px = std::abs((b.xMax + 2 * xPad) - (b.xMin - 2 * xPad)) / widthPx;
    const double py = std::abs((b.yMax + 2 * yPad) - (b.yMin - 2 * yPad)) / heightPx;
    c.Scale(float(b.xMin - 2 * xPad), float(b.yMax + 2 * yPad), float(b.xMax + 2 * xPad),
            float(b.yMin - 2 * yPad));

    GraphFrame frame;
    frame.drawn = true;
    frame.arrowX = {b.xMax + xPad - 3 * px, 0 + 4 * py};
    frame.arrowY = {0 - 4 * px, b.yMax + yPad};

    // The axes, and their letters past their ends.
    c.Line(float(b.xMin - xPad), 0, float(b.xMax + xPad), 0);
    c.Line(0, float(b.yMin - yPad), 0, float(b.yMax + yPad));
    letterFont(c);
    printAt(c, b.xMax + xPad + 2 * px, 0 - 5 * py, QStringLiteral("x"));
    printAt(c, 0 - 12 * px, b.yMax + yPad + 9 * py, QStringLiteral("y"));
    if (std::abs(b.xMax - b.xMin) > 50)
        return frame; // too many integers for ticks (the x range decides for both axes)

    // A tick at every integer but 0, from the integer part (floor) of each minimum.
    const int xFirst = int(std::floor(b.xMin));
    const int xLast = int(std::floor(b.xMax));
    const int yFirst = int(std::floor(b.yMin));
    const int yLast = int(std::floor(b.yMax));
    for (int k = xFirst; k <= xLast; ++k) {
        if (k != 0)
            c.Line(float(k), float(2 * py), float(k), float(-2 * py));
    }
    for (int k = yFirst; k <= yLast; ++k) {
        if (k != 0)
            c.Line(float(-2 * px), float(k), float(2 * px), float(k));
    }

    // Their numbers: below the x axis, 8 pixels left of the tick; left of the y axis, 5 pixels
    // above it.
    tickFont(c);
    for (int k = xFirst; k <= xLast; ++k) {
        if (k != 0)
            printAt(c, k - 8 * px, -8 * py, double(k));
    }
    tickFont(c);
    for (int k = yFirst; k <= yLast; ++k) {
        if (k != 0)
            printAt(c, -22 * px, k + 5 * py, double(k));
    }
    return frame;
}

} // namespace lumedra
