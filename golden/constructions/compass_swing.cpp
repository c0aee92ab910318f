// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#include "golden/constructions/compass_swing.h"

#include "canvas/counted_loop.h"

#include <cmath>

namespace lumedra::golden {

namespace {

// Dots drawn between two reports of work while a rectangle is traced.
constexpr int kDotBatch = 64;
// The distance between two dots of a traced side, in world units.
constexpr double kDotStep = 0.0001;

// One side of a traced rectangle, dot by dot along x at height y.
StepScript dotsAlongX(Canvas& c, double from, double to, double step, double y, QRgb color)
{
    int batch = 0;
    for (double x : CountedLoop(from, to, step)) {
        c.PSet(float(x), float(y), color);
        if (++batch == kDotBatch) {
            batch = 0;
            co_yield Wait::tick(kDotBatch);
        }
    }
}

// One side of a traced rectangle, dot by dot along y at abscissa x.
StepScript dotsAlongY(Canvas& c, double x, double from, double to, double step, QRgb color)
{
    int batch = 0;
    for (double y : CountedLoop(from, to, step)) {
        c.PSet(float(x), float(y), color);
        if (++batch == kDotBatch) {
            batch = 0;
            co_yield Wait::tick(kDotBatch);
        }
    }
}

} // namespace

float CompassSwing::tipX(double t) const
{
    return float(pivotX + radius * std::sin(t));
}

float CompassSwing::tipY(double t) const
{
    return float(pivotY + radius * std::cos(t));
}

double CompassSwing::last() const
{
    return CountedLoop(from, to, step).after();
}

StepScript swingRadius(Canvas& c, CompassSwing swing, QRgb color, int roundWork)
{
    const float px = float(swing.pivotX);
    const float py = float(swing.pivotY);
    for (double t : CountedLoop(swing.from, swing.to, swing.step)) {
        c.setDrawMode(Canvas::NotMergePen);
        c.Line(swing.tipX(t), swing.tipY(t), px, py, color);
        // The radius is on view here when a frame ends.
        co_yield Wait::tick(roundWork);
        c.setDrawMode(Canvas::Invert);
        c.Line(swing.tipX(t), swing.tipY(t), px, py, color);
        c.setDrawMode(Canvas::CopyPen);
        c.PSet(swing.tipX(t), swing.tipY(t), color);
    }
    const double t = swing.last();
    c.setDrawMode(Canvas::CopyPen);
    c.Line(swing.tipX(t), swing.tipY(t), px, py, color);
}

StepScript traceRectangleInDots(Canvas& c, double left, double bottom, double right, double top,
                                QRgb color)
{
    co_yield dotsAlongX(c, left, right, kDotStep, bottom, color);
    co_yield dotsAlongY(c, right, bottom, top, kDotStep, color);
    co_yield dotsAlongX(c, right, left, -kDotStep, top, color);
    co_yield dotsAlongY(c, left, top, bottom, -kDotStep, color);
}

} // namespace lumedra::golden
