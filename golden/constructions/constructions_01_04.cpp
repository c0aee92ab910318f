// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
//
// Constructions 1 to 4: the extreme and mean ratio, and three figures in which a ratio of two
// segments is the golden number. World (-10, 10)-(10, -10); values are computed in double
// precision and passed to the canvas as single-precision world coordinates.
#include "golden/constructions/constructions.h"

#include <cmath>

namespace lumedra::golden {

// Euclid's division of a segment AB in extreme and mean ratio, shown with the three bars laid
// over the canvas: the whole (blue), the larger part a (red) and the smaller part x - a (green).
StepScript Construction1(ConstructionHost& page)
{
    Canvas& c = page.Picture1();
    start(page);
    page.placeShape(1, -7, 5.8f);
    page.placeShape(2, 2.4f, 5.8f);
    page.placeShape(3, -7, 6);
    page.setShapeVisible(3, true);
    page.setShapeVisible(1, true);
    page.setShapeVisible(2, true);
    label(c, QStringLiteral("x"), 0, 6.5);
    label(c, QStringLiteral("A"), -7.3, 5.8);
    label(c, QStringLiteral("B"), 8, 5.8);
    co_yield page.WaitForContinue();

    page.setExplanationVisible(1, false);
    page.setExplanationVisible(37, true);
    // The two parts drop below the whole.
    page.placeShape(2, 2.4f, 1);
    page.placeShape(1, -7, 3);
    c.setDrawWidth(5);
    c.PSet(2, 6);
    label(c, QStringLiteral("a"), -2.3, 3.6);
    label(c, QStringLiteral("x - a"), 5.2, 1.6);
    label(c, QStringLiteral("P"), 2, 5.7);
    co_yield page.WaitForContinue();

    page.setExplanationVisible(37, false);
    page.setExplanationVisible(38, true);
    page.FinishConstruction();
}

// The right triangle ABC (legs 12 and 9, hypotenuse 15), the bisector of C meeting AB at O,
// and the circle of centre O through B meeting the bisector at P and Q: PQ/PC = φ.
StepScript Construction2(ConstructionHost& page)
{
    Canvas& c = page.Picture1();
    start(page);
    page.setExplanationVisible(2, true);
    c.Line(-2, -6, -2, 6, palette::LightBlue);
    c.Line(-2, -6, 7, -6, palette::LightBlue);
    c.Line(7, -6, -2, 6, palette::LightBlue);
    label(c, QStringLiteral("A"), -2.4, 6.4);
    label(c, QStringLiteral("B"), -2.4, -6.3);
    label(c, QStringLiteral("C"), 7.1, -6.3);
    co_yield page.WaitForContinue();

    // The bisector, drawn beyond the circle.
    c.Line(7, -6, -8, 1.5f, palette::LightGreen);
    c.setDrawWidth(5);
    c.PSet(-2, -1.5f);
    label(c, QStringLiteral("O"), -2.4, -1.5);
    co_yield page.WaitForContinue();

    c.setDrawWidth(2);
    c.Circle(-2, -1.5f, 4.5f, palette::LightCyan);
    label(c, QStringLiteral("Q"), -6.3, 1.3);
    label(c, QStringLiteral("P"), 2.2, -4);
    page.FinishConstruction();
}

// The equilateral triangle ABC of side 12 in its circumscribed circle; the line through the
// midpoints R and S of AB and AC meets the circle at P and Q: RQ/SQ = φ.
StepScript Construction3(ConstructionHost& page)
{
    Canvas& c = page.Picture1();
    const double root3 = std::sqrt(3.0);
    start(page);
    c.Line(-6, -4, 6, -4);
    c.Line(-6, -4, 0, float(6 * root3 - 4));
    c.Line(6, -4, 0, float(6 * root3 - 4));
    label(c, QStringLiteral("A"), 0, 7);
    label(c, QStringLiteral("B"), -6.4, -4.3);
    label(c, QStringLiteral("C"), 6.4, -4.3);
    co_yield page.WaitForContinue();

    c.Circle(0, float(2 * root3 - 4), float(std::sqrt(48.0)), palette::LightCyan);
    co_yield page.WaitForContinue();

    // The midline meets the circle at x = ±√45, drawn as ±6.7.
    c.Line(-6.7f, float(3 * root3 - 4), 6.7f, float(3 * root3 - 4), palette::LightRed);
    label(c, QStringLiteral("P"), -7.44, 1.5);
    label(c, QStringLiteral("Q"), 7.25, 1.5);
    label(c, QStringLiteral("R"), -3.44, 1.8);
    label(c, QStringLiteral("S"), 3.25, 1.8);
    page.FinishConstruction();
}

// Three concentric circles of radii 2, 4 and 8; the tangent to the smallest at C meets the
// middle one at A and B and the largest at D: AD/AB = φ. The points are marked at the rounded
// places ±3.5 and 7.75 (exactly ±√12 and √60).
StepScript Construction4(ConstructionHost& page)
{
    Canvas& c = page.Picture1();
    start(page);
    c.Circle(0, 0, 2);
    c.Circle(0, 0, 4);
    c.Circle(0, 0, 8);
    label(c, QStringLiteral("O"), -0.2, -0.2);
    c.setDrawWidth(5);
    c.PSet(0, 0);
    c.setDrawWidth(2);
    co_yield page.WaitForContinue();

    c.Line(-7.7f, 2, 7.7f, 2, palette::LightRed);
    label(c, QStringLiteral("A"), -3.9, 2.5);
    label(c, QStringLiteral("B"), 3.8, 2.5);
    label(c, QStringLiteral("C"), 0, 2.5);
    label(c, QStringLiteral("D"), 7.8, 2.5);
    c.setDrawWidth(5);
    c.PSet(0, 2, palette::LightRed);
    c.PSet(-3.5f, 2, palette::LightRed);
    c.PSet(3.5f, 2, palette::LightRed);
    c.PSet(7.75f, 2, palette::LightRed);
    // The pen stays at width 5 until the next construction starts.
    page.FinishConstruction();
}

} // namespace lumedra::golden
