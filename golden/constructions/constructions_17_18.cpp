// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
//
// Constructions 17 and 18: the golden rectangle from a square, with a bisector and with the
// compass swing from the midpoint of the base. World (-10, 10)-(10, -10); values are computed
// in double precision and passed to the canvas as single-precision world coordinates.
#include "golden/constructions/compass_swing.h"
#include "golden/constructions/constructions.h"

#include <cmath>

namespace lumedra::golden {

namespace {

// Pacing at the default speed. A round of the swing draws the radius, lets the frame end while
// it is on view, then erases it and leaves the tip: its 11 158 rounds take about 2 s, so the
// radius is seen sweeping. The red rectangle's ~420 000 dots grow along the four sides in
// about 3 s.
constexpr int kSwingRoundWork = 24;

// The bisector of construction 17, from D to P: dotted, with a 1-pixel pen, then back to solid
// and 2 pixels.
void drawBisector(Canvas& c)
{
    c.setDrawStyle(Canvas::Dot);
    c.setDrawWidth(1);
    c.Line(-6, 6, 1.42f, -6);
    c.setDrawStyle(Canvas::Solid);
    c.setDrawWidth(2);
}

} // namespace

// The golden rectangle with a bisector: the square ABCD of side 12; D joined to the midpoint
// M = (6, 0) of BC; the bisector of the angle ADM meets AB at P = (1.42, -6) (exactly
// -6 + 12·(√5 - 1)/2); APQD is a golden rectangle, AB/AP = φ, painted light yellow at the end
// with the lines drawn again on top.
StepScript Construction17(ConstructionHost& page)
{
    Canvas& c = page.Picture1();
    start(page);
    c.LineB(-6, 6, 6, -6);
    label(c, QStringLiteral("A"), -6.4, -6.2);
    label(c, QStringLiteral("B"), 6.2, -6.2);
    label(c, QStringLiteral("C"), 6.2, 6.4);
    label(c, QStringLiteral("D"), -6.4, 6.4);
    co_yield page.WaitForContinue();

    c.Line(-6, 6, 6, 0);
    label(c, QStringLiteral("M"), 6.2, 0.2);
    co_yield page.WaitForContinue();

    drawBisector(c);
    label(c, QStringLiteral("P"), 1.42, -6.2);
    co_yield page.WaitForContinue();

    c.Line(1.42f, 6, 1.42f, -6);
    label(c, QStringLiteral("Q"), 1.42, 6.6);
    co_yield page.WaitForContinue();

    // The golden rectangle APQD in light yellow, over the lines beneath it; then the lines
    // again on top (no label lies inside it).
    c.LineBF(-6, 6, 1.42f, -6, palette::LightYellow);
    c.LineB(-6, 6, 6, -6);
    c.Line(-6, 6, 6, 0);
    drawBisector(c);
    c.Line(1.42f, 6, 1.42f, -6);
    page.FinishConstruction();
}

// The golden rectangle by the compass swing: the square of side 8 with corners (-6, 4) and
// (2, -4); the radius from the midpoint O = (-2, -4) of its base to the vertex (2, 4), of length
// L = √80, swings down onto the extended base, its tip leaving the arc behind, and fixes the
// rectangle's far corner (L - 2, -4); the rectangle is then traced in red points.
//
// The moving radius is drawn in not-merge-pen and drawn again in invert, which gives back every
// pixel it covered (everything beneath it is white or light blue, whose bits the pen's contain).
StepScript Construction18(ConstructionHost& page)
{
    Canvas& c = page.Picture1();
    start(page);
    c.LineB(-6, 4, 2, -4, palette::LightBlue);
    co_yield page.WaitForContinue();

    c.setDrawWidth(1);
    c.setDrawStyle(Canvas::Dot);
    c.Line(-2, -4, 2, 4, palette::LightBlue);
    c.setDrawStyle(Canvas::Solid);
    co_yield page.WaitForContinue();

    // t is measured from the upward vertical towards +x; 4/L is the sine of the radius's
    // starting angle, used as the angle itself, so the first radius points just left of (2, 4).
    // The last radius, just below the base, stays on view.
    const double L = std::sqrt(80.0);
    co_yield swingRadius(c, {-2, -4, L, 4 / L + 0.01, 1.573, 0.0001}, palette::LightBlue,
                         kSwingRoundWork);
    co_yield page.WaitForContinue();

    // The golden rectangle (-6, -4), (L - 2, -4), (L - 2, 4), (-6, 4), traced in red points.
    c.setDrawWidth(3);
    co_yield traceRectangleInDots(c, -6, -4, L - 2, 4, palette::LightRed);
    // The pen stays 3 wide, in copy mode.
    page.FinishConstruction();
}

} // namespace lumedra::golden
