// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
//
// Constructions 9 to 12: three equal circles in a semicircle, three equal segments on a
// half-line, an equilateral triangle with a square and a circle, and a segment with three
// circles. World (-10, 10)-(10, -10), except construction 12's (-5, 5)-(5, -5); values are
// computed in double precision and passed to the canvas as single-precision world coordinates.
#include "golden/constructions/constructions.h"

#include <cmath>

namespace lumedra::golden {

// A semicircle of radius R = 6.472 (4φ to three decimals) holding three equal discs of radius
// 2 that stand on the diameter, touch each other and, the outer two, the arc: R/2r = φ. The
// only construction that paints filled discs.
StepScript Construction9(ConstructionHost& page)
{
    Canvas& c = page.Picture1();
    const double pi = 4 * std::atan(1.0);
    start(page);
    c.Arc(0, -3, 6.472f, palette::LightBlue, 0, pi);
    c.Line(-6.472f, -3, 6.472f, -3, palette::LightBlue);
    co_yield page.WaitForContinue();

    // Each disc is painted at once, rim and inside.
    c.setFillStyle(Canvas::FillSolid);
    c.setFillColor(palette::LightGreen);
    c.Circle(-4, -1, 2, palette::LightBlue);
    co_yield page.WaitForContinue();

    c.setFillColor(palette::LightBlue);
    c.Circle(0, -1, 2, palette::LightBlue);
    co_yield page.WaitForContinue();

    c.setFillColor(palette::LightRed);
    c.Circle(4, -1, 2, palette::LightBlue);
    // The dimension lines of R and r.
    c.Line(0, -5, 6.474f, -5);
    c.Line(0, -7, 2, -7);
    label(c, QStringLiteral("R"), 3.2, -4.5);
    label(c, QStringLiteral("r"), 1, -6.5);
    // The extension lines; the pen stays dotted until the next start.
    c.setFillStyle(Canvas::FillTransparent);
    c.setDrawWidth(1);
    c.setDrawStyle(Canvas::Dot);
    c.Line(0, -3, 0, -7);
    c.Line(2, -3, 2, -7);
    c.Line(6.472f, -3, 6.472f, -5);
    page.FinishConstruction();
}

// Three equal segments AB, CD, EF of length 8 and a half-line from P: AB stands on the
// half-line at P, CD leans from the midpoint of AB with D on the half-line, EF from the
// midpoint of CD with F on the half-line: AF/AD = φ.
StepScript Construction10(ConstructionHost& page)
{
    Canvas& c = page.Picture1();
    const double dx = std::sqrt(48.0) - 8;                   // D on the half-line
    const double fx = std::sqrt(12.0) - 8 + std::sqrt(60.0); // F on the half-line
    start(page);
    // The three segments, shown at the top.
    c.Line(-2, 8, 6, 8, palette::LightBlue);
    c.Line(-2, 7, 6, 7, palette::LightGreen);
    c.Line(-2, 6, 6, 6, palette::LightRed);
    label(c, QStringLiteral("A"), -2.4, 8);
    label(c, QStringLiteral("B"), 6.2, 8);
    label(c, QStringLiteral("C"), -2.4, 7);
    label(c, QStringLiteral("D"), 6.2, 7);
    label(c, QStringLiteral("E"), -2.4, 6);
    label(c, QStringLiteral("F"), 6.2, 6);
    // The half-line from P.
    c.Line(-8, -4, 8, -4, palette::Black);
    label(c, QStringLiteral("P"), -8.2, -4.2);
    co_yield page.WaitForContinue();

    c.Line(-8, -4, -8, 4, palette::LightBlue);
    label(c, QStringLiteral("A"), -8.2, -4.6);
    label(c, QStringLiteral("B"), -8.4, 4.5);
    co_yield page.WaitForContinue();

    c.Line(-8, 0, float(dx), -4, palette::LightGreen);
    label(c, QStringLiteral("D"), dx, -4.2);
    label(c, QStringLiteral("C"), -8.4, 0.3);
    co_yield page.WaitForContinue();

    c.Line(float(std::sqrt(12.0) - 8), -2, float(fx), -4, palette::LightRed);
    label(c, QStringLiteral("E"), -4.5, -1.3);
    label(c, QStringLiteral("F"), fx, -4.2);
    page.FinishConstruction();
}

// The equilateral triangle ABC of side 4; the square on BC outside it, with D opposite C; the
// circle of centre C through D; AB extended to meet the circle at E: AE/AB = φ.
StepScript Construction11(ConstructionHost& page)
{
    Canvas& c = page.Picture1();
    const double root3 = std::sqrt(3.0);
    const double cy = std::sqrt(12.0) - 4; // C = (0, √12 - 4)
    start(page);
    c.Line(-2, -4, 2, -4);
    c.Line(-2, -4, 0, float(cy));
    c.Line(0, float(cy), 2, -4);
    label(c, QStringLiteral("A"), -2.2, -4.2);
    label(c, QStringLiteral("B"), 2.1, -4.2);
    label(c, QStringLiteral("C"), -0.2, 0);
    co_yield page.WaitForContinue();

    // The square B, C, (2√3, 2√3 - 2), D = (2√3 + 2, -2).
    c.Line(0, float(cy), float(2 * root3), float(2 * root3 - 2), palette::LightGreen);
    c.Line(2, -4, float(2 * root3 + 2), -2, palette::LightGreen);
    c.Line(float(2 * root3 + 2), -2, float(2 * root3), float(2 * root3 - 2), palette::LightGreen);
    c.Line(0, float(cy), 2, -4, palette::LightGreen);
    label(c, QStringLiteral("D"), 5.7, -2);
    co_yield page.WaitForContinue();

    // The radius CD, √32.
    const double r = std::sqrt((2 - std::sqrt(12.0)) * (2 - std::sqrt(12.0)) +
                               (2 * root3 + 2) * (2 * root3 + 2));
    c.Circle(0, float(cy), float(r), palette::LightCyan);
    co_yield page.WaitForContinue();

    // AB extended up to the circle (the exact crossing is at x = √20).
    c.Line(2, -4, 4.45f, -4, palette::LightRed);
    label(c, QStringLiteral("E"), 4.7, -4.2);
    page.FinishConstruction();
}

// A segment AB of length 4 with midpoint M, in a world of half the usual size; the circles of
// radius 2 centred at M and B cross at D; the circle of centre A through B meets the second at
// C; the line CD meets AB at P: AB/AP = φ.
StepScript Construction12(ConstructionHost& page)
{
    Canvas& c = page.Picture1();
    start(page);
    c.Scale(-5, 5, 5, -5);
    c.Line(-3, 0, 1, 0);
    label(c, QStringLiteral("A"), -3.2, -0.2);
    label(c, QStringLiteral("M"), -1.3, -0.2);
    label(c, QStringLiteral("B"), 1.1, -0.2);
    c.setDrawWidth(5);
    c.PSet(-1, 0);
    c.PSet(1, 0);
    c.PSet(-3, 0);
    c.setDrawWidth(2);
    co_yield page.WaitForContinue();

    c.Circle(-1, 0, 2);
    co_yield page.WaitForContinue();

    c.Circle(1, 0, 2);
    co_yield page.WaitForContinue();

    c.setDrawWidth(5);
    c.PSet(-3, 0);
    c.setDrawWidth(2);
    c.Circle(-3, 0, 4, palette::LightMagenta);
    // D = (0, -√3) and C = (0.5, √3.75), marked at rounded places.
    c.setDrawWidth(5);
    c.PSet(0, -1.73f, palette::LightRed);
    c.PSet(0.5f, 1.94f, palette::LightRed);
    label(c, QStringLiteral("C"), 0.4, 2.3);
    label(c, QStringLiteral("D"), 0.2, -1.6);
    co_yield page.WaitForContinue();

    // The line CD; the pen stays dotted until the next start.
    c.setDrawWidth(1);
    c.setDrawStyle(Canvas::Dot);
    c.Line(0.5f, 1.94f, 0, -1.73f);
    // P, at about 0.236.
    c.setDrawWidth(5);
    c.PSet(0.22f, 0, palette::LightRed);
    label(c, QStringLiteral("P"), 0.4, 0.3);
    page.FinishConstruction();
}

} // namespace lumedra::golden
