// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
//
// Constructions 20 to 24: function graphs and the metallic numbers. The golden and the silver
// number as the crossing of a parabola and a line, with their rectangles (20, 21); the silver
// rectangle by the compass swing over two squares (22); the graphs of x² - kx - 1 and of
// x² - x - p for k, p = 1 to 4 with their positive roots (23, 24). Graphs are plotted point by
// point; values are computed in double precision and passed to the canvas as single-precision
// world coordinates.
#include "canvas/counted_loop.h"
#include "golden/constructions/compass_swing.h"
#include "golden/constructions/constructions.h"

#include <array>
#include <cmath>

namespace lumedra::golden {

namespace {

// Pacing at the default speed. A graph of 20 or 21 (8 001 points) grows in about a second; the
// swing of 22 (23 501 rounds) takes about two and a half seconds, and its red rectangle's
// ~410 000 dots about three, as 18's do.
constexpr int kGraphPointWork = 16;
constexpr int kSwingRoundWork = 16;

// A number printed with its top-left corner at (x, y), in the canvas's numeric print form.
void labelNumber(Canvas& c, int v, double x, double y)
{
    c.setCurrentX(float(x));
    c.setCurrentY(float(y));
    c.Print(double(v));
}

// The axes of a graph: the x axis from xFrom to xTo and the y axis from yFrom to yTo, each with
// an arrowhead at its end, and marks 4 pixels wide at the integers of xMarks and yMarks with
// their numbers below the x axis and left of the y axis. The origin is numbered on the x axis
// with the other marks, or (originApart) once, below and left of it, and on neither axis.
struct Axes {
    float xFrom, xTo, yFrom, yTo;
    int xMarksFrom, xMarksTo;
    double xNumberOffset; // the numbers stand at (i + xNumberOffset, -0.2)
    int yMarksFrom, yMarksTo;
    double yNumberX; // the numbers stand at (yNumberX, i + 0.1)
    bool originApart;
};

// 20 and 21 in the world (-5, 9)-(5, -1): marks at -3..3 on x (0 included) and 1..8 on y.
constexpr Axes kAxes2021{-4, 4, -0.5f, 8.5f, -3, 3, -0.1, 1, 8, -0.3, false};
// 23 and 24 in the world (-8, 8)-(8, -8): marks at every integer of both.
constexpr Axes kAxes2324{-7, 7, -7, 7, -7, 7, -0.2, -7, 7, -0.4, true};

void drawAxes(Canvas& c, const Axes& a)
{
    c.setDrawWidth(1);
    c.Line(a.xFrom, 0, a.xTo, 0);
    c.Line(0, a.yFrom, 0, a.yTo);
    c.Line(-0.1f, float(a.yTo - 0.1), 0, a.yTo);
    c.Line(0.1f, float(a.yTo - 0.1), 0, a.yTo);
    c.Line(float(a.xTo - 0.1), -0.1f, a.xTo, 0);
    c.Line(float(a.xTo - 0.1), 0.1f, a.xTo, 0);
    c.setDrawWidth(4);
    for (int i = a.xMarksFrom; i <= a.xMarksTo; ++i) {
        c.PSet(float(i), 0);
        if (i != 0 || !a.originApart)
            labelNumber(c, i, i + a.xNumberOffset, -0.2);
    }
    for (int i = a.yMarksFrom; i <= a.yMarksTo; ++i) {
        c.PSet(0, float(i));
        if (i != 0 || !a.originApart)
            labelNumber(c, i, a.yNumberX, i + 0.1);
    }
    if (a.originApart)
        labelNumber(c, 0, -0.3, -0.1);
}

// What 20 and 21 differ in: the line y = g(x) that meets the parabola y = x², its positive
// root r and g(r), where the dotted vertical starts.
struct Crossing {
    double (*g)(double x);
    double root;
    double gOfRoot;
};

// The parabola and a line, the dotted vertical from their crossing down to the root, the ball
// at the root, and the rectangle r by 1 painted light yellow over the graphs.
StepScript parabolaAndLine(ConstructionHost& page, Crossing f)
{
    Canvas& c = page.Picture1();
    start(page);
    c.Scale(-5, 9, 5, -1);
    drawAxes(c, kAxes2021);
    c.setDrawWidth(1);
    for (double x : CountedLoop(-4, 4, 0.001)) {
        if (x * x < 8)
            c.PSet(float(x), float(x * x), palette::LightBlue);
        co_yield Wait::tick(kGraphPointWork);
    }
    co_yield page.WaitForContinue();

    for (double x : CountedLoop(-4, 4, 0.001)) {
        const double y = f.g(x);
        if (y < 8 && y > -0.5)
            c.PSet(float(x), float(y), palette::LightRed);
        co_yield Wait::tick(kGraphPointWork);
    }
    // The pen is still 1 pixel wide, so the vertical is dotted.
    c.setDrawStyle(Canvas::Dot);
    c.Line(float(f.root), float(f.gOfRoot), float(f.root), 0);
    c.setDrawWidth(5);
    c.PSet(float(f.root), 0, palette::LightRed);
    c.setDrawWidth(2);
    co_yield page.WaitForContinue();

    c.setDrawStyle(Canvas::Solid);
    c.LineBF(0, 1, float(f.root), 0, palette::LightYellow);
    c.LineB(0, 1, float(f.root), 0, palette::LightBlue);
    page.FinishConstruction();
}

// A family of four parabolas for 23 and 24, in the colours 11, 12, 9 and 13, and their
// positive roots in the same order.
struct Parabolas {
    std::array<double (*)(double x), 4> curve;
    std::array<double, 4> root;
};
constexpr std::array<QRgb, 4> kParabolaColors = {palette::LightCyan, palette::LightRed,
                                                 palette::LightBlue, palette::LightMagenta};

// The four parabolas, cut off above y = 6, and a ball at each positive root. Drawn in one go
// (about a millisecond), with no gate and no pause and the buttons left as they are: the script
// never yields, so no click can come in while it draws.
StepScript parabolas(ConstructionHost& page, Parabolas f)
{
    Canvas& c = page.Picture1();
    page.ResetCanvas();
    c.Scale(-8, 8, 8, -8);
    drawAxes(c, kAxes2324);
    c.setDrawWidth(1);
    for (double x : CountedLoop(-7, 7, 0.001)) {
        for (size_t k = 0; k < 4; ++k) {
            const double y = f.curve[k](x);
            if (y < 6)
                c.PSet(float(x), float(y), kParabolaColors[k]);
        }
    }
    c.setDrawWidth(5);
    for (size_t k = 0; k < 4; ++k)
        c.PSet(float(f.root[k]), 0, kParabolaColors[k]);
    co_return;
}

} // namespace

// y = x² and y = x + 1 meet where x² - x - 1 = 0; the positive root is φ, the side of the
// golden rectangle φ by 1.
StepScript Construction20(ConstructionHost& page)
{
    const double root5 = std::sqrt(5.0);
    co_yield parabolaAndLine(page,
                             {[](double x) { return x + 1; }, root5 / 2 + 0.5, root5 / 2 + 1.5});
}

// y = x² and y = 2x + 1 meet where x² - 2x - 1 = 0; the positive root is the silver number
// 1 + √2, the side of the silver rectangle.
StepScript Construction21(ConstructionHost& page)
{
    const double root2 = std::sqrt(2.0);
    co_yield parabolaAndLine(page, {[](double x) { return 1 + 2 * x; }, root2 + 1, 2 * root2 + 3});
}

// The silver rectangle by the compass swing: two squares of side 6 with corners (-7, 3) and
// (5, -3); the radius from the midpoint O = (-1, -3) of their base to the far vertex (-7, 3),
// of length L = √72, swings over onto the extended base and fixes the rectangle's far corner
// (L - 1, -3): its sides are in the ratio (6 + L)/6 = 1 + √2. The rectangle is then traced in
// red points.
StepScript Construction22(ConstructionHost& page)
{
    Canvas& c = page.Picture1();
    const double L = std::sqrt(72.0);
    start(page);
    c.LineB(-7, 3, -1, -3, palette::LightBlue);
    c.LineB(-1, 3, 5, -3, palette::LightBlue);
    co_yield page.WaitForContinue();

    c.setDrawWidth(1);
    c.setDrawStyle(Canvas::Dot);
    c.Line(-1, -3, -7, 3, palette::LightBlue);
    c.setDrawStyle(Canvas::Solid);
    co_yield page.WaitForContinue();

    // From just right of the dotted radius (exactly -π/4) round to just past the base.
    co_yield swingRadius(c, {-1, -3, L, -0.78, 1.57, 0.0001}, palette::LightBlue, kSwingRoundWork);
    co_yield page.WaitForContinue();

    c.setDrawWidth(3);
    co_yield traceRectangleInDots(c, -7, -3, L - 1, 3, palette::LightRed);
    // The pen stays 3 wide, in copy mode.
    page.FinishConstruction();
}

// The metallic numbers: x² - kx - 1 for k = 1 to 4; roots φ, 1 + √2, (3 + √13)/2, 2 + √5.
StepScript Construction23(ConstructionHost& page)
{
    static const Parabolas kFamily = {
        {[](double x) { return x * x - x - 1; }, [](double x) { return x * x - 2 * x - 1; },
         [](double x) { return x * x - 3 * x - 1; }, [](double x) { return x * x - 4 * x - 1; }},
        {(std::sqrt(5.0) + 1) / 2, std::sqrt(2.0) + 1, (std::sqrt(13.0) + 3) / 2,
         std::sqrt(5.0) + 2}};
    co_yield parabolas(page, kFamily);
}

// x² - x - p for p = 1 to 4; roots φ, 2, (1 + √13)/2, (1 + √17)/2.
StepScript Construction24(ConstructionHost& page)
{
    static const Parabolas kFamily = {
        {[](double x) { return x * x - x - 1; }, [](double x) { return x * x - x - 2; },
         [](double x) { return x * x - x - 3; }, [](double x) { return x * x - x - 4; }},
        {(std::sqrt(5.0) + 1) / 2, 2, (std::sqrt(13.0) + 1) / 2, (std::sqrt(17.0) + 1) / 2}};
    co_yield parabolas(page, kFamily);
}

} // namespace lumedra::golden
