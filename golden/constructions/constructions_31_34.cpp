// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
//
// Constructions 31 to 34: the regular octagon and two relatives of the golden number it carries,
// the Córdova number 1/√(2 − √2) ≈ 1.3066 (radius over side) and the silver number 1 + √2.
// World (-10, 10)-(10, -10); values are computed in double precision and passed to the canvas
// as single-precision world coordinates.
#include "golden/constructions/constructions.h"

#include <cmath>
#include <numbers>

namespace lumedra::golden {

namespace {

constexpr double kPi = std::numbers::pi; // 4·arctan 1

// Vertex k of the regular octagon of centre (0, 0) and radius 6, at the angle (2k + 1)π/8; the
// eighth is computed too and equals the first.
QPointF octagonVertex(int k)
{
    const double a = (2 * k + 1) * kPi / 8;
    return {6 * std::cos(a), 6 * std::sin(a)};
}

void line(Canvas& c, QPointF p, QPointF q)
{
    c.Line(float(p.x()), float(p.y()), float(q.x()), float(q.y()));
}

void line(Canvas& c, QPointF p, QPointF q, QRgb color)
{
    c.Line(float(p.x()), float(p.y()), float(q.x()), float(q.y()), color);
}

// The octagon's sides V(from)-V(from + 1) up to V7-V8, in ForeColor.
void octagonSides(Canvas& c, int from = 0)
{
    for (int k = from; k < 8; ++k)
        line(c, octagonVertex(k), octagonVertex(k + 1));
}

// A dot of the given pen width, after which the pen is `after` wide.
void dot(Canvas& c, double x, double y, int width, int after)
{
    c.setDrawWidth(width);
    c.PSet(float(x), float(y));
    c.setDrawWidth(after);
}

// A silver rectangle with opposite corners p and q: light yellow over the octagon's sides, with
// a light red outline.
void silverRectangle(Canvas& c, QPointF p, QPointF q)
{
    c.LineBF(float(p.x()), float(p.y()), float(q.x()), float(q.y()), palette::LightYellow);
    c.LineB(float(p.x()), float(p.y()), float(q.x()), float(q.y()), palette::LightRed);
}

} // namespace

// The octagon and the Córdova number: the side AB in light red, the radius OA in light green,
// the centre marked. It draws in one go and leaves the buttons and "Continuar" as they are.
StepScript Construction31(ConstructionHost& page)
{
    Canvas& c = page.Picture1();
    page.ResetCanvas();
    line(c, octagonVertex(0), octagonVertex(1), palette::LightRed);
    octagonSides(c, 1);
    line(c, {0, 0}, octagonVertex(0), palette::LightGreen);
    dot(c, 0, 0, 5, 2);
    label(c, QStringLiteral("O"), 0, -0.3);
    label(c, QStringLiteral("A"), 5.9, 2.5);
    label(c, QStringLiteral("B"), 2.6, 6.2);
    co_return;
}

// The Córdova rectangle: the circle of centre O = (-4, 0) and radius 4 with its axes; the
// bisector of the quadrant AOB meets the circle at P, and AP is the side a of the inscribed
// octagon; AP carried onto the tangent at A gives the light yellow rectangle of sides 4 and a,
// 4/a ≈ 1.3066.
StepScript Construction32(ConstructionHost& page)
{
    Canvas& c = page.Picture1();
    const double root8 = std::sqrt(8.0);
    const QPointF O(-4, 0);
    const QPointF A(-4, 4);
    const QPointF P(root8 - 4, root8);
    const double a = std::sqrt(32 - 8 * root8);
    const float right = float(2 + a);
    start(page);
    c.Circle(-4, 0, 4);
    dot(c, -4, 0, 5, 1);
    c.Line(-9, 0, 9, 0);
    c.Line(-4, 6, -4, -6);
    label(c, QStringLiteral("A"), -4.5, 4.5);
    label(c, QStringLiteral("O"), -4.5, -0.3);
    label(c, QStringLiteral("B"), 0.2, -0.2);
    co_yield page.WaitForContinue();

    line(c, O, P);
    label(c, QStringLiteral("P"), -0.8, 3);
    co_yield page.WaitForContinue();

    c.setDrawWidth(2);
    line(c, A, P, palette::LightRed);
    co_yield page.WaitForContinue();

    label(c, QStringLiteral("A"), 2, 4.5);
    label(c, QStringLiteral("P"), 5, 4.5);
    c.setDrawWidth(1);
    c.Line(-4, 4, 9, 4); // the tangent at A
    c.setDrawWidth(2);
    c.Line(2, 4, right, 4, palette::LightRed);
    co_yield page.WaitForContinue();

    // The rectangle, then its sides over it: a in light red, the radius's 4 in light blue.
    c.LineBF(2, 4, right, 0, palette::LightYellow);
    c.Line(2, 4, right, 4, palette::LightRed);
    c.Line(2, 0, right, 0, palette::LightRed);
    c.Line(2, 4, 2, 0, palette::LightBlue);
    c.Line(right, 4, right, 0, palette::LightBlue);
    c.Line(-4, 0, -4, 4, palette::LightBlue);
    label(c, QStringLiteral("O"), 1.8, -0.3);
    page.FinishConstruction();
}

// The Córdova number on an axis: the circle of radius 6 stands for radius √2, so the unit is
// about 4.24; 1 and 2 are marked at 4.26 and 8.5. The bisector of the quadrant meets the circle
// at P, that of the octant at Q; the perpendicular from Q meets the axis at the Córdova number,
// 6·cos(π/8) ≈ 5.5433, marked light red.
StepScript Construction33(ConstructionHost& page)
{
    Canvas& c = page.Picture1();
    const double root2 = std::sqrt(2.0);
    const QPointF Q(6 * std::cos(kPi / 8), 6 * std::sin(kPi / 8));
    start(page);
    c.Circle(0, 0, 6);
    c.setDrawWidth(5);
    c.PSet(0, 0);
    c.PSet(4.26f, 0);
    c.PSet(8.5f, 0);
    label(c, QStringLiteral("0"), -0.3, -0.3);
    label(c, QStringLiteral("1"), 4.2, -0.3);
    label(c, QStringLiteral("2"), 8.4, -0.3);
    c.setDrawWidth(1);
    c.Line(-7, 0, 9, 0);
    c.Line(0, 7, 0, -7);
    co_yield page.WaitForContinue();

    line(c, {0, 0}, {3 * root2, 3 * root2});
    label(c, QStringLiteral("P"), 4.5, 4.5);
    co_yield page.WaitForContinue();

    line(c, {0, 0}, Q);
    label(c, QStringLiteral("Q"), 5.7, 2.5);
    co_yield page.WaitForContinue();

    line(c, Q, {Q.x(), 0});
    c.setDrawWidth(5);
    c.PSet(float(Q.x()), 0, palette::LightRed);
    c.setDrawWidth(2);
    page.FinishConstruction();
}

// Silver rectangles in the octagon: between the parallel diagonals V0V3 and V4V7 the rectangle
// V3-V7, 2·6·cos(π/8) by 2·6·sin(π/8) (sides in the ratio 1 + √2); then, upright, V2-V6; last
// the octagon with a radius R (light green) and a side L (light red), R/L the Córdova number.
StepScript Construction34(ConstructionHost& page)
{
    Canvas& c = page.Picture1();
    start(page);
    octagonSides(c);
    co_yield page.WaitForContinue();

    silverRectangle(c, octagonVertex(3), octagonVertex(7));
    co_yield page.WaitForContinue();

    c.Cls();
    octagonSides(c);
    silverRectangle(c, octagonVertex(2), octagonVertex(6));
    co_yield page.WaitForContinue();

    c.Cls();
    octagonSides(c);
    line(c, {0, 0}, octagonVertex(1), palette::LightGreen);
    line(c, octagonVertex(0), octagonVertex(1), palette::LightRed);
    label(c, QStringLiteral("R"), 0.5, 3);
    label(c, QStringLiteral("L"), 4.5, 4.5);
    page.FinishConstruction();
}

} // namespace lumedra::golden
