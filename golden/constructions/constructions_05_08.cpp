// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
//
// Constructions 5 to 8: a square in a semicircle, the diagonals of the regular pentagon, the
// right triangle with legs 1 and 2 and a midpoint found with compass arcs, and an equilateral
// triangle on the height of another. World (-10, 10)-(10, -10); values are computed in double
// precision and passed to the canvas as single-precision world coordinates. Constructions 7 and
// 8 trace their arcs point by point from the circle's equation.
#include "golden/constructions/arc_points.h"
#include "golden/constructions/constructions.h"

#include <array>
#include <cmath>

namespace lumedra::golden {

namespace {

// Construction 7's arcs, in drawing order.
const std::array<ArcPoints, 6> kArcs7 = {
    // Centre C, radius 4: from A down and round to the leftmost point of the circle...
    ArcPoints{-2, 2, 4, -2, -6, -0.0001, ArcPoints::Lower},
    // ...then up again to just past P.
    ArcPoints{-2, 2, 4, -6, -5, 0.0001, ArcPoints::Upper},
    // Centre B, radius 8: the pieces around the two crossings.
    ArcPoints{6, -2, 8, 2, 3, 0.0001, ArcPoints::Upper},
    ArcPoints{6, -2, 8, -1.97, -1.7, 0.0001, ArcPoints::Lower},
    // Centre P (at its marked place), radius 8: the same two crossings.
    ArcPoints{-5.55, 3.85, 8, 2.1, 2.4, 0.0001, ArcPoints::Upper},
    ArcPoints{-5.55, 3.85, 8, -2.2, -1, 0.0001, ArcPoints::Lower},
};

// Construction 8's arc: centre B, radius 12, from the apex A down to C.
const std::array<ArcPoints, 1> kArcs8 = {
    ArcPoints{-6, -4, 12, 0, 6, 0.001, ArcPoints::Upper},
};

// Work reported per point, so that each run of points grows over a second or two.
constexpr int kWeightArcsCP = 4; // construction 7, the ~50 000 points around C
constexpr int kWeightArcsBP = 5; // construction 7, the ~28 000 points around B and P
constexpr int kWeightArcA8 = 24; // construction 8, ~6 000 points

} // namespace

std::span<const ArcPoints> pointArcs(int n)
{
    switch (n) {
    case 7: return kArcs7;
    case 8: return kArcs8;
    default: return {};
    }
}

// A square inscribed in a semicircle of radius 6, standing on the diameter with its upper
// corners on the circle; A and B are the ends of its base, P the right end of the diameter:
// AP/AB = φ and AB/BP = φ.
StepScript Construction5(ConstructionHost& page)
{
    Canvas& c = page.Picture1();
    const double half = 6 * std::sqrt(5.0) / 5; // half the side 12/√5
    start(page);
    c.Circle(0, 0, 6);
    co_yield page.WaitForContinue();

    c.Line(-6, 0, 6, 0);
    co_yield page.WaitForContinue();

    c.LineB(float(-half), float(12 * std::sqrt(5.0) / 5), float(half), 0, palette::LightGreen);
    label(c, QStringLiteral("A"), -half - 0.2, -0.2);
    label(c, QStringLiteral("B"), half + 0.2, -0.2);
    label(c, QStringLiteral("P"), 6.2, -0.2);
    c.setDrawWidth(5);
    c.PSet(float(-half), 0, palette::LightRed);
    c.PSet(float(half), 0, palette::LightRed);
    c.PSet(6, 0, palette::LightRed);
    // The pen stays at width 5 until the next construction starts.
    page.FinishConstruction();
}

// The regular pentagon of circumradius 6: its sides, the two diagonals from the top vertex,
// then the diagonal AC through the two remaining vertices, which the second diagonal from the
// top cuts at B: AC/AB = φ.
StepScript Construction6(ConstructionHost& page)
{
    Canvas& c = page.Picture1();
    const double pi = 4 * std::atan(1.0);
    // The vertex at angle θ; the first at the top (θ = π/2), the others counter-clockwise.
    auto vx = [](double theta) { return float(6 * std::cos(theta)); };
    auto vy = [](double theta) { return float(6 * std::sin(theta)); };
    auto side = [&](double t1, double t2, auto... color) {
        c.Line(vx(t1), vy(t1), vx(t2), vy(t2), color...);
    };
    start(page);
    side(pi / 2, 9 * pi / 10);
    side(9 * pi / 10, 13 * pi / 10);
    side(13 * pi / 10, 17 * pi / 10);
    side(17 * pi / 10, 21 * pi / 10);
    side(21 * pi / 10, pi / 2);
    co_yield page.WaitForContinue();

    side(pi / 2, 13 * pi / 10, palette::LightRed);
    side(pi / 2, 17 * pi / 10, palette::LightRed);
    co_yield page.WaitForContinue();

    // The horizontal diagonal, at y = 6·sin(9π/10).
    side(9 * pi / 10, 21 * pi / 10, palette::LightGreen);
    label(c, QStringLiteral("A"), -6, 2.3);
    label(c, QStringLiteral("B"), 1.5, 2.3);
    label(c, QStringLiteral("C"), 5.8, 2.3);
    page.FinishConstruction();
}

// The right triangle ABC with legs 4 and 8 (the 1 and 2 of the figure, at scale 4); the
// hypotenuse BC extended beyond C; the arc of centre C through A meets the extension at P; the
// arcs of radius 8 centred at B and P cross at two points, and the line through them gives the
// midpoint Q of PB: QB = φ and PQ/PC = φ (in units of the short leg).
StepScript Construction7(ConstructionHost& page)
{
    Canvas& c = page.Picture1();
    start(page);
    c.Line(-2, -2, 6, -2);
    c.Line(-2, 2, -2, -2);
    c.Line(-2, 2, 6, -2);
    label(c, QStringLiteral("A"), -2.4, -2);
    label(c, QStringLiteral("B"), 6.2, -2);
    label(c, QStringLiteral("C"), -2.3, 2.5);
    co_yield page.WaitForContinue();

    // The extension of BC beyond C.
    c.setDrawStyle(Canvas::Dot);
    c.setDrawWidth(1);
    c.Line(-6, 4, -2, 2);
    c.setDrawStyle(Canvas::Solid);
    co_yield page.WaitForContinue();

    co_yield plotArcPoints(c, kArcs7[0], c.ForeColor(), kWeightArcsCP);
    co_yield plotArcPoints(c, kArcs7[1], c.ForeColor(), kWeightArcsCP);
    // P, marked at a rounded place (exactly about (-5.58, 3.79)).
    c.setDrawWidth(5);
    c.PSet(-5.55f, 3.85f, palette::LightRed);
    label(c, QStringLiteral("P"), -5.9, 4.4);
    co_yield page.WaitForContinue();

    c.setDrawWidth(1);
    for (size_t i = 2; i < kArcs7.size(); ++i)
        co_yield plotArcPoints(c, kArcs7[i], c.ForeColor(), kWeightArcsBP);
    // The two crossings, at rounded places.
    c.setDrawWidth(5);
    c.PSet(2.34f, 5.15f, palette::LightGreen);
    c.PSet(-1.9f, -3.3f, palette::LightGreen);
    co_yield page.WaitForContinue();

    // The line through the two crossings; the pen stays dotted until the next start.
    c.setDrawWidth(1);
    c.setDrawStyle(Canvas::Dot);
    c.Line(2.34f, 5.15f, -1.9f, -3.3f);
    c.setDrawWidth(5);
    c.PSet(0.2f, 0.9f, palette::LightRed);
    label(c, QStringLiteral("Q"), 0, 1.5);
    page.FinishConstruction();
}

// The equilateral triangle ABC of side 12; the equilateral triangle ADE on its height AD; the
// arc of centre B through A cuts DE at P: DE/DP = φ.
StepScript Construction8(ConstructionHost& page)
{
    Canvas& c = page.Picture1();
    const double apex = 6 * std::sqrt(3.0) - 4; // A = (0, 6√3 - 4)
    const double ex = std::sqrt(81.0);          // E = (√81, 3√3 - 4)
    const double ey = 3 * std::sqrt(3.0) - 4;
    start(page);
    c.Line(-6, -4, 6, -4);
    c.Line(-6, -4, 0, float(apex));
    c.Line(6, -4, 0, float(apex));
    label(c, QStringLiteral("A"), 0, 7);
    label(c, QStringLiteral("B"), -6.4, -4.3);
    label(c, QStringLiteral("C"), 6.4, -4.3);
    co_yield page.WaitForContinue();

    c.Line(0, float(apex), float(ex), float(ey), palette::LightCyan);
    c.Line(0, -4, float(ex), float(ey), palette::LightCyan);
    c.Line(0, float(apex), 0, -4, palette::LightCyan);
    label(c, QStringLiteral("D"), 0, -4.3);
    label(c, QStringLiteral("E"), 9.2, 1.1);
    co_yield page.WaitForContinue();

    // Width 2, from A down to C, crossing DE at P.
    co_yield plotArcPoints(c, kArcs8[0], palette::LightMagenta, kWeightArcA8);
    label(c, QStringLiteral("P"), 6, -0.8);
    page.FinishConstruction();
}

} // namespace lumedra::golden
