// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#pragma once

#include "canvas/canvas.h"
#include "canvas/step_script.h"

#include <span>

namespace lumedra::golden {

// A circular arc drawn point by point from the circle's equation, as a compass would trace it:
// x runs from x1 towards x2 by `step` (negative to run leftwards), accumulating by repeated
// addition, and each x gives the point (x, b + √(R² - (x - a)²)) on the upper half of the
// circle of centre (a, b) and radius R, or (x, b - √(...)) on the lower half. World units.
//
// The run goes on while x has not passed x2. When the repeated addition overshoots x2 only by
// its own rounding (a millionth of a step or less), the last point is taken at x2 itself, so
// that a run meant to end at x2 reaches it.
class ArcPoints {
public:
    enum Half { Upper, Lower };

    constexpr ArcPoints(double a, double b, double radius, double x1, double x2, double step,
                        Half half)
        : m_a(a), m_b(b), m_radius(radius), m_x1(x1), m_x2(x2), m_step(step), m_half(half)
    {
    }

    double first() const { return m_x1; }
    // Whether x is still in the run (it has not passed x2).
    bool goesOn(double x) const { return m_step > 0 ? x <= m_x2 : x >= m_x2; }
    // The x after x.
    double next(double x) const;

    // The square root's argument R² - (x - a)² at x; negative off the circle's x-range.
    double rootArgument(double x) const;
    // The point's y at x; NaN where the root's argument is negative.
    double y(double x) const;

    double centreX() const { return m_a; }
    double centreY() const { return m_b; }
    double radius() const { return m_radius; }

private:
    double m_a, m_b, m_radius;
    double m_x1, m_x2, m_step;
    Half m_half;
};

// Draws the run's points one by one in `color` with the canvas's DrawWidth, reporting `weight`
// units of visible work after each point so that the arc grows on screen. A point whose y is
// undefined is not drawn, and the run goes on.
StepScript plotArcPoints(Canvas& canvas, ArcPoints arc, QRgb color, int weight);

// The arcs that construction n draws point by point, in drawing order (7 and 8; none for the
// others).
std::span<const ArcPoints> pointArcs(int n);

} // namespace lumedra::golden
