// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#pragma once

#include <QPointF>

namespace lumedra {

class Canvas;

// The rectangle of the plane a function graph must show (GraphXMin, GraphXMax, GraphYMin,
// GraphYMax), in world units.
struct GraphBounds {
    double xMin;
    double xMax;
    double yMin;
    double yMax;
};

// Where DrawGraphFrame left things, in the canvas's new world: the top-left corners at which a
// page lays its two arrowheads (16 x 16 pixels) over the ends of the axes — SetaH over the x
// axis, SetaV over the y axis. `drawn` is false when the bounds were empty.
struct GraphFrame {
    bool drawn = false;
    QPointF arrowX; // SetaH
    QPointF arrowY; // SetaV
};

// The frame of a function graph (DrawGraphFrame): clears the canvas and chooses a world that
// holds the bounds with a margin of 2/50 of each range on every side (y upwards); draws the
// axes in black with a 1-pixel solid pen, the letters "x" and "y" at their ends ("MS Sans Serif"
// 8.25 pt bold, whatever font was in force), and, when the x range is at most 50, a tick at every
// integer but 0 with its number in the canvas's print form. Afterwards the pen is black, 1
// pixel, solid, and the font "MS Serif" 6 pt bold (or the letters' font, when there are no
// ticks). The caller sets its own pen and plots in the new world.
//
// Bounds with an empty range (xMin == xMax or yMin == yMax) would divide by zero: the canvas is
// cleared and the pen set, but the world is left as it was and nothing is drawn.
GraphFrame DrawGraphFrame(Canvas& canvas, const GraphBounds& bounds);

} // namespace lumedra
