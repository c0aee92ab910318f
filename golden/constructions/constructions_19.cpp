// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
//
// Construction 19: seven mutually tangent circles whose radii and distances are powers of φ,
// and the seven golden rectangles they contain. World (-8, 8)-(8, -8); values are computed in
// double precision and passed to the canvas as single-precision world coordinates.
#include "canvas/counted_loop.h"
#include "golden/constructions/constructions.h"

#include <cmath>

namespace lumedra::golden {

namespace {

// Pacing of the half-figure's point-by-point arcs at the default speed: work per point, so that
// the ~16 900 points of one redraw grow visibly for about a second and a half.
constexpr int kArcPointWork = 12;

// The figure: φ, and the tangent circles of the whole figure (centres on the axes).
struct Figure {
    double phi;
    double root5;

    double topCentreY() const { return 1 + 3 / root5; } // top circle; the bottom one mirrored
    double topRadius() const { return std::pow(phi, 3) / root5; }
    double sideCentreX() const { return phi * phi; }       // side circles, radius φ
    double enclosingRadius() const { return 2 * phi + 1; } // φ³
};

// A light yellow solid rectangle with its red outline, both with the pen width in force.
void rectangle(Canvas& c, double x1, double y1, double x2, double y2)
{
    c.LineBF(float(x1), float(y1), float(x2), float(y2), palette::LightYellow);
    c.LineB(float(x1), float(y1), float(x2), float(y2), palette::LightRed);
}

// The seven circles and the six centres of the whole figure, over whatever lies beneath.
void redrawWholeFigure(Canvas& c, const Figure& f)
{
    c.setDrawWidth(2);
    c.Circle(0.5f, 0, 0.5f);
    c.Circle(-0.5f, 0, 0.5f);
    c.Circle(float(f.sideCentreX()), 0, float(f.phi));
    c.Circle(float(-f.sideCentreX()), 0, float(f.phi));
    c.Circle(0, float(f.topCentreY()), float(f.topRadius()));
    c.Circle(0, float(-f.topCentreY()), float(f.topRadius()));
    c.Circle(0, 0, float(f.enclosingRadius()));
    c.setDrawWidth(5);
    c.PSet(0.5f, 0);
    c.PSet(-0.5f, 0);
    c.PSet(float(f.sideCentreX()), 0);
    c.PSet(float(-f.sideCentreX()), 0);
    c.PSet(0, float(f.topCentreY()));
    c.PSet(0, float(-f.topCentreY()));
    c.setDrawWidth(2);
}

// The upper half of the circle of centre (a, b) and radius R, point by point across x.
StepScript upperArcPoints(Canvas& c, double a, double b, double R)
{
    for (double x : CountedLoop(a - R, a + R, 0.001)) {
        const double root = R * R + ((x * 2 * a + (b * b - x * x)) - a * a - b * b);
        if (root >= 0) // a point whose height is undefined is left out
            c.PSet(float(x), float(b + std::sqrt(root)));
        co_yield Wait::tick(kArcPointWork);
    }
}

// The upper half of the figure moved down by 2, on the base line y = -2: the halves of the
// circles that cross it drawn point by point, and the top circle whole.
StepScript redrawHalfFigure(Canvas& c, const Figure& f)
{
    c.setDrawWidth(2);
    c.Line(-7, -2, 7, -2);
    co_yield upperArcPoints(c, 0.5, -2, 0.5);
    co_yield upperArcPoints(c, -0.5, -2, 0.5);
    co_yield upperArcPoints(c, f.sideCentreX(), -2, f.phi);
    co_yield upperArcPoints(c, -f.sideCentreX(), -2, f.phi);
    c.Circle(0, float(3 / f.root5 - 1), float(f.topRadius()));
    co_yield upperArcPoints(c, 0, -2, f.enclosingRadius());
}

} // namespace

// Tangent circles and golden rectangles: two small circles of unit diameter, the top and bottom
// circles tangent to both, the side circles tangent to those, and the enclosing circle; then
// three golden rectangles in the whole figure and, after the canvas is cleared, four in its
// upper half, where AO = 1, AB = φ, OB = φ² and OC = φ³. Every rectangle is painted over what
// lies beneath it and the figure is redrawn on top.
StepScript Construction19(ConstructionHost& page)
{
    Canvas& c = page.Picture1();
    const double root5 = std::sqrt(5.0);
    const Figure f{(root5 + 1) / 2, root5};
    const double phi = f.phi;
    const double phi3 = std::pow(phi, 3);
    start(page);
    c.Scale(-8, 8, 8, -8);
    c.Circle(0.5f, 0, 0.5f);
    c.Circle(-0.5f, 0, 0.5f);
    co_yield page.WaitForContinue();

    c.Circle(0, float(f.topCentreY()), float(f.topRadius()));
    c.Circle(0, float(-f.topCentreY()), float(f.topRadius()));
    co_yield page.WaitForContinue();

    c.Circle(float(f.sideCentreX()), 0, float(phi));
    c.Circle(float(-f.sideCentreX()), 0, float(phi));
    co_yield page.WaitForContinue();

    c.Circle(0, 0, float(f.enclosingRadius()));
    co_yield page.WaitForContinue();

    redrawWholeFigure(c, f);
    co_yield page.WaitForContinue();

    // The whole figure: the golden rectangle 2 by 2φ around the small circles and the dotted
    // lines that carry its long sides across the side circles; then the rectangles 2φ + 2 by
    // 2φ and 2φ + 2 by 2φ³.
    c.Cls();
    rectangle(c, -1, phi, 1, -phi);
    c.setDrawWidth(1);
    c.setDrawStyle(Canvas::Dot);
    c.Line(float(-1 - phi), float(phi), -1, float(phi));
    c.Line(1, float(phi), float(phi + 1), float(phi));
    c.Line(float(-1 - phi), float(-phi), -1, float(-phi));
    c.Line(1, float(-phi), float(phi + 1), float(-phi));
    c.setDrawWidth(1);
    c.setDrawStyle(Canvas::Solid);
    redrawWholeFigure(c, f);
    co_yield page.WaitForContinue();

    rectangle(c, -1 - phi, phi, phi + 1, -phi);
    redrawWholeFigure(c, f);
    co_yield page.WaitForContinue();

    rectangle(c, -1 - phi, phi3, phi + 1, -phi3);
    redrawWholeFigure(c, f);
    co_yield page.WaitForContinue();

    // The upper half, moved down by 2 onto the base line y = -2.
    c.Cls();
    rectangle(c, 0, phi - 2, 1, -2);
    c.setDrawWidth(1);
    c.setDrawStyle(Canvas::Dot);
    c.Line(float(-1 - phi), float(phi - 2), 0, float(phi - 2));
    c.Line(1, float(phi - 2), float(phi + 1), float(phi - 2));
    c.setDrawWidth(2);
    c.setDrawStyle(Canvas::Solid);
    co_yield redrawHalfFigure(c, f);
    c.setDrawWidth(5);
    c.PSet(0.5f, -2);
    c.PSet(-0.5f, -2);
    c.PSet(float(f.sideCentreX()), -2);
    c.PSet(float(-f.sideCentreX()), -2);
    c.PSet(0, float(3 / root5 - 1));
    c.setDrawWidth(2);
    // O, A, B and C just below the base line, outside every rectangle.
    label(c, QStringLiteral("O"), -0.1, -2.2);
    label(c, QStringLiteral("A"), 0.9, -2.2);
    label(c, QStringLiteral("B"), phi * phi - 0.1, -2.2);
    label(c, QStringLiteral("C"), 2 * phi + 1 - 0.1, -2.2);
    co_yield page.WaitForContinue();

    rectangle(c, 0, phi - 2, phi + 1, -2);
    co_yield redrawHalfFigure(c, f);
    co_yield page.WaitForContinue();

    rectangle(c, 0, phi3 - 2, phi + 1, -2);
    co_yield redrawHalfFigure(c, f);
    co_yield page.WaitForContinue();

    rectangle(c, -phi3, phi3 - 2, phi + 1, -2);
    co_yield redrawHalfFigure(c, f);
    // No wait before the end; the world stays (-8, 8)-(8, -8) and the pen 2 wide.
    page.FinishConstruction();
}

} // namespace lumedra::golden
