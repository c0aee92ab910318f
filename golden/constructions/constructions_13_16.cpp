// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
//
// Constructions 13 to 16: ruler-and-compass constructions of the golden section. World
// (-10, 10)-(10, -10), except construction 15's own (-9, 6)-(7, -10); values are computed in
// double precision and passed to the canvas as single-precision world coordinates.
#include "canvas/counted_loop.h"
#include "golden/constructions/constructions.h"

#include <cmath>

namespace lumedra::golden {

namespace {
// Pacing of construction 13's point-by-point arc: work per point, so that its 7 001 points
// grow visibly for about a second at the default speed.
constexpr int kArcPointWork = 20;
} // namespace

// The golden segment of AB: A = (-7, -3), B = (3, -3), midpoint M; the perpendicular at B; the
// arc of centre B through M gives C = (3, 2); the line from A through C; the circle of centre C
// through B gives D; the arc of centre A through D gives P on AB, and AP is the golden segment.
StepScript Construction13(ConstructionHost& page)
{
    Canvas& c = page.Picture1();
    start(page);
    c.Line(-7, -3, 3, -3);
    label(c, QStringLiteral("A"), -7.2, -3.3);
    label(c, QStringLiteral("B"), 3.1, -3.3);
    label(c, QStringLiteral("M"), -2.1, -3.3);
    c.setDrawWidth(5);
    c.PSet(-7, -3);
    c.PSet(3, -3);
    c.PSet(-2, -3);
    c.setDrawWidth(2);
    co_yield page.WaitForContinue();

    // The perpendicular at B, dotted.
    c.setDrawStyle(Canvas::Dot);
    c.setDrawWidth(1);
    c.Line(3, 5, 3, -3, palette::LightGreen);
    co_yield page.WaitForContinue();

    // The upper arc of the circle of centre B and radius 5, point by point from M through C on
    // to x = 5.
    for (double x : CountedLoop(-2, 5, 0.001)) {
        c.PSet(float(x), float(std::sqrt(16 + 6 * x - x * x) - 3), palette::LightCyan);
        co_yield Wait::tick(kArcPointWork);
    }
    label(c, QStringLiteral("C"), 3.2, 2.6);
    c.setDrawWidth(5);
    c.PSet(3, 2, palette::LightCyan);
    c.setDrawWidth(1);
    co_yield page.WaitForContinue();

    // The line from A through C, continued beyond C; still dotted and 1 wide.
    c.Line(-7, -3, 5, 3, palette::LightMagenta);
    co_yield page.WaitForContinue();

    c.setDrawStyle(Canvas::Solid);
    c.setDrawWidth(2);
    c.Circle(3, 2, 5, palette::LightGreen);
    label(c, QStringLiteral("D"), -2, 0);
    c.setDrawWidth(5);
    c.PSet(-1.45f, -0.2f, palette::LightGreen);
    c.setDrawWidth(2);
    co_yield page.WaitForContinue();

    // The arc of centre A and radius AD (taken as 6.2) from P on AB upwards.
    c.Arc(-7, -3, 6.2f, palette::LightRed, 0, 1);
    label(c, QStringLiteral("P"), -0.9, -3.3);
    c.setDrawWidth(5);
    c.PSet(-0.8f, -3);
    // The pen stays 5 wide until the next construction starts.
    page.FinishConstruction();
}

// Four circles on a line: A = (-1, 0) and B = (1, 0); the circles of centre A through B and of
// centre B through A mark C and D; the circles of centre A through D and of centre B through
// C; the line through their crossings: RP/RQ = φ.
StepScript Construction14(ConstructionHost& page)
{
    Canvas& c = page.Picture1();
    start(page);
    c.Line(-7, 0, 7, 0);
    label(c, QStringLiteral("A"), -1.3, -0.2);
    label(c, QStringLiteral("B"), 1.3, -0.2);
    c.setDrawWidth(5);
    c.PSet(-1, 0);
    c.PSet(1, 0);
    c.setDrawWidth(2);
    co_yield page.WaitForContinue();

    c.Circle(-1, 0, 2);
    label(c, QStringLiteral("C"), -3.4, -0.2);
    co_yield page.WaitForContinue();

    c.Circle(1, 0, 2);
    label(c, QStringLiteral("D"), 3.2, -0.2);
    label(c, QStringLiteral("R"), 0.2, -2.1);
    label(c, QStringLiteral("Q"), 0.2, 2.4);
    co_yield page.WaitForContinue();

    c.Circle(-1, 0, 4, palette::LightGreen);
    co_yield page.WaitForContinue();

    c.Circle(1, 0, 4, palette::LightCyan);
    co_yield page.WaitForContinue();

    c.Line(0, -6, 0, 6, palette::LightRed);
    label(c, QStringLiteral("P"), 0.2, 4.5);
    page.FinishConstruction();
}

// Circles on a segment and its extension, in a world of its own, (-9, 6)-(7, -10): on AB
// (A = (-1, -3), B = (2, -3)) the circles of centres A and B through each other meet at C and
// D; the circle of centre C and radius AB meets the circle of A at F and CD at E; the circle of
// centre F through E meets the extension of AB at P: AB/AP = φ and QB/QA = φ.
StepScript Construction15(ConstructionHost& page)
{
    Canvas& c = page.Picture1();
    start(page);
    c.Scale(-9, 6, 7, -10);
    c.Line(-1, -3, 2, -3);
    c.setDrawWidth(5);
    c.PSet(-1, -3, palette::LightRed);
    c.PSet(2, -3, palette::LightRed);
    c.setDrawWidth(2);
    label(c, QStringLiteral("A"), -1.3, -3.2);
    label(c, QStringLiteral("B"), 2.1, -3.2);
    co_yield page.WaitForContinue();

    c.Circle(-1, -3, 3);
    c.Circle(2, -3, 3);
    label(c, QStringLiteral("C"), 0.3, 0.2);
    label(c, QStringLiteral("D"), 0.3, -5.8);
    // C and D are exactly -3 ± √6.75 high; marked at the rounded places.
    c.setDrawWidth(5);
    c.PSet(0.5f, -0.4f, palette::LightBlue);
    c.PSet(0.5f, -5.6f, palette::LightBlue);
    c.setDrawWidth(2);
    c.Line(0.5f, -0.4f, 0.5f, -5.6f);
    co_yield page.WaitForContinue();

    c.Circle(0.5f, -0.4f, 3, palette::LightGreen);
    label(c, QStringLiteral("F"), -3, 0);
    label(c, QStringLiteral("E"), 0.7, -3.6);
    // E is marked with the 2-pixel pen in force, smaller than the other points.
    c.PSet(0.5f, -3.35f, palette::LightRed);
    co_yield page.WaitForContinue();

    // The circle of centre F through E (as rounded).
    c.Circle(-2.5f, -0.4f, float(std::sqrt((-3.0) * (-3.0) + 2.95 * 2.95)), palette::LightCyan);
    c.setDrawWidth(5);
    c.PSet(-1, -3, palette::LightRed);
    c.PSet(2, -3, palette::LightRed);
    c.PSet(0.77f, -2.99f, palette::LightRed);
    c.PSet(-5.8f, -3, palette::LightRed);
    c.setDrawWidth(2);
    // The extension of AB beyond A.
    c.Line(-5.8f, -3, -1, -3);
    label(c, QStringLiteral("P"), 0.7, -2.3);
    label(c, QStringLiteral("Q"), -6, -3.3);
    // The world stays (-9, 6)-(7, -10) until the next construction starts.
    page.FinishConstruction();
}

// The equilateral triangle ABC of construction 3 in its circle; the line through the midpoints
// D and E of AB and AC meets the circle at F; C is joined to D and B to F, which crosses AC at
// H; the segments through H give G, I and J: DF/DE = AC/AH = DC/DI = φ.
StepScript Construction16(ConstructionHost& page)
{
    Canvas& c = page.Picture1();
    const double root3 = std::sqrt(3.0);
    const double yA = 6 * root3 - 4;
    start(page);
    c.Circle(0, float(2 * root3 - 4), float(std::sqrt(48.0)), palette::LightCyan);
    co_yield page.WaitForContinue();

    c.Line(-6, -4, 6, -4);
    c.Line(-6, -4, 0, float(yA));
    c.Line(6, -4, 0, float(yA));
    label(c, QStringLiteral("A"), 0, 7);
    label(c, QStringLiteral("B"), -6.4, -4.3);
    label(c, QStringLiteral("C"), 6.4, -4.3);
    co_yield page.WaitForContinue();

    // From D through E to F, which is taken at x = 6.7.
    c.Line(-3, float(yA / 2 - 2), 6.7f, float(3 * root3 - 4), palette::LightMagenta);
    label(c, QStringLiteral("F"), 7.25, 1.5);
    label(c, QStringLiteral("D"), -3.44, 1.8);
    label(c, QStringLiteral("E"), 3.25, 1.8);
    co_yield page.WaitForContinue();

    // B to F.
    c.Line(-6, -4, 6.7f, float(3 * root3 - 4), palette::LightGreen);
    label(c, QStringLiteral("H"), 4.1, 0);
    co_yield page.WaitForContinue();

    // C to D.
    c.Line(6, -4, -3, float(yA / 2 - 2), palette::Grey);
    co_yield page.WaitForContinue();

    // The segments through H, between the rounded points G, H and I.
    c.Line(-1.8f, 3.3f, 3.7f, 0, palette::LightRed);
    label(c, QStringLiteral("J"), 1.8, 1.8);
    label(c, QStringLiteral("G"), -2.2, 3.9);
    co_yield page.WaitForContinue();

    c.Line(3.7f, 0, 2.6f, -2, palette::LightRed);
    label(c, QStringLiteral("I"), 2.4, -2.3);
    page.FinishConstruction();
}

} // namespace lumedra::golden
