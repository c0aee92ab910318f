// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#pragma once

#include "canvas/canvas.h"
#include "canvas/step_script.h"

namespace lumedra::golden {

// The compass swing of the golden and silver rectangles (constructions 18 and 22): a radius of
// length `radius` turns about the pivot on the figure's base, from the angle `from` until the
// angle has passed `to` by steps of `step`, angles in radians measured from the upward vertical
// towards +x. Its tip is T(t) = (pivotX + radius·sin t, pivotY + radius·cos t). The angle grows
// by repeated addition, as the counted loops do. World units.
struct CompassSwing {
    double pivotX;
    double pivotY;
    double radius;
    double from;
    double to;
    double step;

    float tipX(double t) const;
    float tipY(double t) const;
    // The angle of the radius left on view: the first that passed `to`.
    double last() const;
};

// Draws the swing in `color` with the pen in force. Each round draws the radius T(t)-pivot in
// not-merge-pen, reports `roundWork` units of work while it is on view (a frame may end here),
// draws it again in invert, which gives back every pixel it covered (white and light blue, the
// colours beneath a swing, both do), and leaves the tip as a point in copy mode. After the
// loop the radius in its last position is drawn in copy mode and stays; the canvas is left in
// copy mode.
StepScript swingRadius(Canvas& c, CompassSwing swing, QRgb color, int roundWork);

// Traces the rectangle whose corners are (left, bottom) and (right, top) in dots of `color`
// with the pen width in force, 0.0001 world units apart: the base rightwards, the right side
// upwards, the top leftwards, the left side downwards. The dots are reported as work in
// batches of a few dozen, one unit a dot, so that the outline grows on screen.
StepScript traceRectangleInDots(Canvas& c, double left, double bottom, double right, double top,
                                QRgb color);

} // namespace lumedra::golden
