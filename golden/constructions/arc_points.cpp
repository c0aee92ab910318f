// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#include "golden/constructions/arc_points.h"

#include <cmath>
#include <limits>

namespace lumedra::golden {

// The x != x2 test lets the run end after the snapped point; without it, next(x2) would snap back
// to x2 over and over.
double ArcPoints::next(double x) const
{
    const double n = x + m_step;
    if (x != m_x2 && !goesOn(n) && std::abs(n - m_x2) <= std::abs(m_step) * 1e-6)
        return m_x2;
    return n;
}

double ArcPoints::rootArgument(double x) const
{
    return m_radius * m_radius - (x - m_a) * (x - m_a);
}

// NaN off the circle lets the plot skip that x without ending the run.
double ArcPoints::y(double x) const
{
    const double r = rootArgument(x);
    if (r < 0)
        return std::numeric_limits<double>::quiet_NaN();
    return m_half == Upper ? m_b + std::sqrt(r) : m_b - std::sqrt(r);
}

StepScript plotArcPoints(Canvas& canvas, ArcPoints arc, QRgb color, int weight)
{
    // The tick is reported for every x, drawn or not, so points that fall off the circle still
    // take their share of the arc's time.
    for (double x = arc.first(); arc.goesOn(x); x = arc.next(x)) {
        const double y = arc.y(x);
        if (!std::isnan(y))
            canvas.PSet(float(x), float(y), color);
        co_yield Wait::tick(weight);
    }
}

} // namespace lumedra::golden
