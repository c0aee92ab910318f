// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
//
// Constructions 25 to 27: golden figures and golden spirals. The acute and the obtuse golden
// triangle, the golden rhombus and the golden ellipse from a golden rectangle (25); the
// logarithmic spiral r = 3.41·e^(0.3·t), its radius computed by the formula interpreter (26);
// the spiral of quarter circles in a golden rectangle divided into squares (27). World
// (-10, 10)-(10, -10); values are computed in double precision and passed to the canvas as
// single-precision world coordinates.
#include "canvas/counted_loop.h"
#include "equation/cls_equation.h"
#include "golden/constructions/arc_points.h"
#include "golden/constructions/constructions.h"

#include <array>
#include <cmath>
#include <memory>

namespace lumedra::golden {

namespace {

// Pacing at the default speed. Each coarse arc of 25 (51 or 76 points) is seen traced point by
// point in about a third of a second; 26's spiral (170 840 points) grows in about three seconds
// and 27's six arcs (~252 000 points) in about three and a half.
constexpr int kCoarseArcPointWork = 800;
constexpr int kSpiralBatch = 64;
constexpr int kSpiralBatchWork = 160;
constexpr int kQuarterArcPointWork = 2;

// The rectangle of 25's second to fourth figures, 13 by 8 (13/8 = 1.625, close to φ), with its
// corners named.
void rectangle13by8(Canvas& c)
{
    c.LineB(-6.5f, 4, 6.5f, -4);
    label(c, QStringLiteral("A"), -6.7, -4.2);
    label(c, QStringLiteral("B"), 6.7, -4.2);
    label(c, QStringLiteral("D"), -6.7, 4.5);
    label(c, QStringLiteral("C"), 6.7, 4.5);
}

// The triangle A, P, B in red, closed along the base.
void redTriangle(Canvas& c, float ax, float ay, float px, float py, float bx, float by)
{
    c.Line(ax, ay, px, py, palette::LightRed);
    c.Line(px, py, bx, by, palette::LightRed);
    c.Line(bx, by, ax, ay, palette::LightRed);
}

// Construction 27's six quarter circles, in drawing order: each centred at a corner of its
// square, with the square's side as radius.
const std::array<ArcPoints, 6> kQuarterArcs = {
    ArcPoints{1.95, -5.1, 10.21, -8.26, 1.95, 0.0001, ArcPoints::Upper},
    ArcPoints{1.95, -1.21, 6.31, 1.97, 8.26, 0.0001, ArcPoints::Upper},
    ArcPoints{4.37, -1.21, 3.89, 8.26, 4.37, -0.0001, ArcPoints::Lower},
    ArcPoints{4.37, -2.68, 2.42, 4.37, 1.95, -0.0001, ArcPoints::Lower},
    ArcPoints{3.42, -2.68, 1.47, 1.95, 3.42, 0.0001, ArcPoints::Upper},
    ArcPoints{3.42, -2.16, 0.95, 3.42, 4.37, 0.0001, ArcPoints::Upper},
};

} // namespace

// Golden figures. The golden rectangle ABCD, 8 wide and √80 + 4 = 8φ tall: the arcs of radius
// AD centred at A and B cross at P, and ABP is the acute golden triangle (AP/AB = φ). Then in a
// rectangle 13 by 8: the arcs of radius AD = 8 give the obtuse golden triangle (AB/AP ≈ φ); the
// rhombus through the midpoints of the sides, its diagonals PR/SQ ≈ φ; the ellipse inscribed.
// P is marked at a rounded place each time ((0, 6.31) and (0, 0.66) exactly).
StepScript Construction25(ConstructionHost& page)
{
    Canvas& c = page.Picture1();
    const double AD = std::sqrt(80.0) + 4;
    start(page);
    c.LineB(-4, float(std::sqrt(80.0) - 2), 4, -6);
    label(c, QStringLiteral("A"), -4.2, -6.2);
    label(c, QStringLiteral("B"), 4.1, -6.2);
    label(c, QStringLiteral("D"), -4.2, 7.5);
    label(c, QStringLiteral("C"), 4.1, 7.5);
    co_yield page.WaitForContinue();

    c.setDrawWidth(1);
    co_yield plotArcPoints(c, ArcPoints{-4, -6, AD, -4, 1, 0.1, ArcPoints::Upper}, c.ForeColor(),
                           kCoarseArcPointWork);
    co_yield plotArcPoints(c, ArcPoints{4, -6, AD, 4, -1, -0.1, ArcPoints::Upper}, c.ForeColor(),
                           kCoarseArcPointWork);
    c.setDrawWidth(3);
    c.PSet(0, 6.29f, palette::LightRed);
    label(c, QStringLiteral("P"), 0.2, 6.8);
    co_yield page.WaitForContinue();

    c.setDrawWidth(2);
    redTriangle(c, -4, -6, 0, 6.29f, 4, -6);
    co_yield page.WaitForContinue();

    c.Cls();
    rectangle13by8(c);
    co_yield page.WaitForContinue();

    c.setDrawWidth(1);
    co_yield plotArcPoints(c, ArcPoints{-6.5, -4, 8, -6.5, 1, 0.1, ArcPoints::Upper}, c.ForeColor(),
                           kCoarseArcPointWork);
    co_yield plotArcPoints(c, ArcPoints{6.5, -4, 8, 6.5, -1, -0.1, ArcPoints::Upper}, c.ForeColor(),
                           kCoarseArcPointWork);
    c.setDrawWidth(3);
    c.PSet(0, 0.7f, palette::LightRed);
    label(c, QStringLiteral("P"), 0, 1.3);
    co_yield page.WaitForContinue();

    c.setDrawWidth(2);
    redTriangle(c, -6.5f, -4, 0, 0.7f, 6.5f, -4);
    co_yield page.WaitForContinue();

    c.Cls();
    rectangle13by8(c);
    co_yield page.WaitForContinue();

    // The golden rhombus through the midpoints of the sides.
    c.Line(-6.5f, 0, 0, 4, palette::LightRed);
    c.Line(0, 4, 6.5f, 0, palette::LightRed);
    c.Line(6.5f, 0, 0, -4, palette::LightRed);
    c.Line(0, -4, -6.5f, 0, palette::LightRed);
    label(c, QStringLiteral("P"), -6.9, 0);
    label(c, QStringLiteral("Q"), 0, -4.2);
    label(c, QStringLiteral("R"), 6.7, 0);
    label(c, QStringLiteral("S"), 0, 4.6);
    co_yield page.WaitForContinue();

    c.Cls();
    rectangle13by8(c);
    // The golden ellipse: horizontal radius 6.5, vertical 6.5 × 0.615 ≈ 4.
    c.Ellipse(0, 0, 6.5f, palette::LightRed, 0.615);
    page.FinishConstruction();
}

// The logarithmic golden spiral. A golden rectangle divided, dotted, into a square and a smaller
// golden rectangle, and each smaller one likewise, five squares in all; the green diagonals of the
// whole and of the first smaller rectangle meet at about (2.38, -1.81). Then the spiral r
// = 3.41·e^(0.3·t) centred at (2.4, -1.8), from t = π + 0.23 (r ≈ 9.38, near the lower left corner)
// winding clockwise inwards to t = -9 - 3π/2 (r ≈ 0.056). Its radius is what the formula
// interpreter gives for each t, 170 840 times.
StepScript Construction26(ConstructionHost& page)
{
    Canvas& c = page.Picture1();
    const double root5 = std::sqrt(5.0);
    const double pi = 4 * std::atan(1.0);
    const float right = float(4 * root5 - 3);    // the rectangle's right side
    const float across1 = float(8 - 4 * root5);  // the first smaller rectangle's top
    const float down2 = float(8 * root5 - 15);   // the next square's left side
    const float across3 = float(8 * root5 - 20); // the next one's top
    const float down4 = float(29 - 12 * root5);  // and the last one's side
    start(page);
    c.setDrawWidth(4);
    c.LineB(-6.8f, 3.85f, right, -4, palette::LightBlue);
    c.setDrawWidth(1);
    c.setDrawStyle(Canvas::Dot);
    c.Line(-6.8f, 3.85f, right, -4, palette::LightGreen);
    c.Line(1, -4, right, 3.85f, palette::LightGreen);
    c.Line(1, 3.85f, 1, -4, palette::LightBlue);
    c.Line(1, across1, right, across1, palette::LightBlue);
    c.Line(down2, -4, down2, across1, palette::LightBlue);
    c.Line(1, across3, down2, across3, palette::LightBlue);
    c.Line(down4, across1, down4, across3, palette::LightBlue);
    c.setDrawStyle(Canvas::Solid);
    co_yield page.WaitForContinue();

    c.setDrawWidth(1);
    // The interpreter lives only while the spiral is drawn.
    auto radius = std::make_unique<clsEquation>();
    radius->Equation("(3.41*exp(0.3*t))");
    int batch = 0;
    for (double t : CountedLoop(pi + 0.23, -9 - 3 * pi / 2, -0.0001)) {
        radius->Var("t", t);
        radius->Solve();
        const double x = radius->Solution() * std::cos(t) + 2.4;
        const double y = radius->Solution() * std::sin(t) - 1.8;
        c.PSet(float(x), float(y), palette::LightRed);
        if (++batch == kSpiralBatch) {
            batch = 0;
            co_yield Wait::tick(kSpiralBatchWork);
        }
    }
    radius.reset();
    page.FinishConstruction();
}

// The spiral of quarter circles: a golden rectangle 16.52 by 10.2, squares cut from it in turn,
// and in each square a red quarter circle centred at one of its corners. It never waits and
// leaves "Continuar" as it was; the pen stays red.
StepScript Construction27(ConstructionHost& page)
{
    Canvas& c = page.Picture1();
    start(page);
    c.LineB(-8.26f, 5.1f, 8.26f, -5.1f);
    c.setDrawWidth(1);
    c.Line(1.95f, 5.1f, 1.95f, -5.1f);
    c.Line(1.95f, -1.21f, 8.26f, -1.21f);
    c.Line(4.37f, -1.21f, 4.37f, -5.1f);
    c.Line(1.95f, -2.68f, 4.37f, -2.68f);
    c.Line(3.42f, -1.21f, 3.42f, -2.68f);
    c.Line(3.42f, -2.16f, 4.37f, -2.16f);
    c.setForeColor(palette::LightRed);
    for (const ArcPoints& arc : kQuarterArcs)
        co_yield plotArcPoints(c, arc, c.ForeColor(), kQuarterArcPointWork);
    page.EnableConstructionButtons();
}

} // namespace lumedra::golden
