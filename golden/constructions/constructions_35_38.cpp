// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
//
// Constructions 35 to 38: the octahedron in a cube, the quartic whose crossings with the line
// through its inflection points are spaced in the golden ratio, and two graphs of trigonometric
// functions on which φ is read where two curves cross. Values are computed in double precision
// and passed to the canvas as single-precision world coordinates.
#include "canvas/counted_loop.h"
#include "canvas/graph_frame.h"
#include "golden/constructions/constructions.h"

#include <QImage>

#include <cmath>

namespace lumedra::golden {

namespace {

// Pacing at the default speed. The cube's six dense edges (720 006 dots) are drawn in batches
// of 128 dots worth 64 units of work, so that they grow edge after edge in about two and a half
// seconds; the curves of 37 and 38 grow from left to right in under a second.
constexpr int kEdgeBatch = 128;
constexpr int kEdgeBatchWork = 64;
constexpr int kCurveStepWork = 8;

// A dense edge of construction 35's cube: dots in ForeColor along y at abscissa x.
StepScript dotsAlongY(Canvas& c, double x, double from, double to, double step)
{
    int batch = 0;
    for (double y : CountedLoop(from, to, step)) {
        c.PSet(float(x), float(y));
        if (++batch == kEdgeBatch) {
            batch = 0;
            co_yield Wait::tick(kEdgeBatchWork);
        }
    }
}

// A dense edge along x at height y.
StepScript dotsAlongX(Canvas& c, double y, double from, double to, double step)
{
    int batch = 0;
    for (double x : CountedLoop(from, to, step)) {
        c.PSet(float(x), float(y));
        if (++batch == kEdgeBatch) {
            batch = 0;
            co_yield Wait::tick(kEdgeBatchWork);
        }
    }
}

// ---- the quartic of construction 36 ---------------------------------------------------------

// The graph shows y in tens: the frame's y numbers count tens.
constexpr double kQuarticYUnit = 10;
constexpr GraphBounds kQuarticBounds{-4, 5, -9, 4};

double quartic(double x)
{
    return x * x * x * x - 2 * x * x * x - 12 * x * x;
}

double inflectionLine(double x)
{
    return -13 * x - 22;
}

// A text in the canvas font, its top-left corner at (x, y), in a colour.
void labelIn(Canvas& c, QRgb color, const QString& text, double x, double y)
{
    c.setForeColor(color);
    label(c, text, x, y);
}

// ---- the graphs of constructions 37 and 38 ------------------------------------------------------

// Their common start: the canvas reset, the frame for -1..2 on both axes (black pen afterwards),
// the buttons disabled and a 1-pixel pen.
void trigonometricFrame(ConstructionHost& page)
{
    Canvas& c = page.Picture1();
    page.ResetCanvas();
    DrawGraphFrame(c, {-1, 2, -1, 2});
    page.DisableConstructionButtons();
    c.setDrawWidth(1);
}

// Their common end: "Phi" and "phi" beside the y axis, the crossing's x, the dotted guides from
// the crossing x0 to 1.618 and 0.618 on the y axis, and the three marks in light red.
void goldenMarks(Canvas& c, float x0, const QString& xText, double textX, double textY)
{
    c.setFontName(QStringLiteral("MS Sans Serif"));
    c.setFontBold(true);
    c.setFontSize(8);
    label(c, QStringLiteral("Phi"), -0.13, 1.638);
    label(c, QStringLiteral("phi"), -0.13, 0.638);
    label(c, xText, textX, textY);
    c.setDrawStyle(Canvas::Dot);
    c.Line(x0, 1.618f, x0, 0);
    c.Line(0, 1.618f, x0, 1.618f);
    c.Line(0, 0.618f, x0, 0.618f);
    c.setDrawWidth(5);
    c.PSet(0, 0.618f, palette::LightRed);
    c.PSet(0, 1.618f, palette::LightRed);
    c.PSet(x0, 0, palette::LightRed);
}

} // namespace

// An octahedron inscribed in a cube: the cube in oblique projection (front face (-8, -8)-(4, 4),
// back face moved by (4, 4)), six of its edges as dense runs of dots and its hidden edges
// dotted; the octahedron on the centres of the faces, its hidden edges dotted too. The edge of
// the cube is √2 times the octahedron's. World (-12, 12)-(12, -12).
StepScript Construction35(ConstructionHost& page)
{
    Canvas& c = page.Picture1();
    start(page);
    c.Scale(-12, 12, 12, -12);
    c.setDrawWidth(1);
    // The front face.
    co_yield dotsAlongY(c, -8, 4, -8, -0.0001);
    co_yield dotsAlongX(c, -8, -8, 4, 0.0001);
    co_yield dotsAlongY(c, 4, -8, 4, 0.0001);
    co_yield dotsAlongX(c, 4, 4, -8, -0.0001);
    // The visible receding edges and the back face's top and right edges.
    c.Line(-8, 4, -4, 8);
    co_yield dotsAlongX(c, 8, -4, 8, 0.0001);
    c.Line(8, 8, 4, 4);
    co_yield dotsAlongY(c, 8, 8, -4, -0.0001);
    c.Line(8, -4, 4, -8);

    c.setDrawStyle(Canvas::Dot);
    // The cube's hidden edges, then the octahedron's, to the back vertex (2, 2).
    c.Line(-4, 8, -4, -4);
    c.Line(-4, -4, -8, -8);
    c.Line(-4, -4, 8, -4);
    c.Line(-6, 0, 2, 2);
    c.Line(0, 6, 2, 2);
    c.Line(6, 0, 2, 2);
    c.Line(0, -6, 2, 2);

    c.setDrawStyle(Canvas::Solid);
    // The equator, then the edges to the front vertex (-2, -2).
    c.Line(-6, 0, 0, 6);
    c.Line(-6, 0, 0, -6);
    c.Line(0, -6, 6, 0);
    c.Line(6, 0, 0, 6);
    c.Line(-6, 0, -2, -2);
    c.Line(-2, -2, 6, 0);
    c.Line(0, -6, -2, -2);
    c.Line(-2, -2, 0, 6);
    page.EnableConstructionButtons();
}

void DrawQuarticGraph(Canvas& c)
{
    const double root5 = std::sqrt(5.0);
    const double crossings[4] = {(1 - 3 * root5) / 2, -1, 2, (1 + 3 * root5) / 2};
    const QString names[4] = {QStringLiteral("P"), QStringLiteral("Q"), QStringLiteral("R"),
                              QStringLiteral("S")};
    // Where each name stands from its point, in pixels (right, up): off both lines.
    const QPointF nameOffsets[4] = {{8, 20}, {-5, -9}, {8, 22}, {10, 14}};

    c.setFontName(QStringLiteral("MS Sans Serif"));
    c.setFontSize(8.25);
    c.setFontBold(true);
    DrawGraphFrame(c, kQuarticBounds);
    const double left = c.ScaleLeft();
    const double right = c.ScaleLeft() + c.ScaleWidth();

    // The line through the inflection points, across the whole window, then the quartic over
    // it, dot by dot (what rises beyond the window is clipped).
    c.setDrawWidth(2);
    c.Line(float(left), float(inflectionLine(left) / kQuarticYUnit), float(right),
           float(inflectionLine(right) / kQuarticYUnit), palette::LightRed);
    for (double x : CountedLoop(left, right, 0.0005))
        c.PSet(float(x), float(quartic(x) / kQuarticYUnit), palette::LightBlue);

    // The four crossings: dotted guides to the x axis, the points and their names.
    c.setDrawWidth(1);
    c.setDrawStyle(Canvas::Dot);
    for (double x : crossings)
        c.Line(float(x), float(inflectionLine(x) / kQuarticYUnit), float(x), 0, palette::Black);
    c.setDrawStyle(Canvas::Solid);
    c.setDrawWidth(6);
    c.setFontName(QStringLiteral("MS Sans Serif"));
    c.setFontSize(11);
    c.setFontBold(true);
    for (int k = 0; k < 4; ++k) {
        const double x = crossings[k];
        const double y = inflectionLine(x) / kQuarticYUnit;
        c.PSet(float(x), float(y), palette::Black);
        labelIn(c, palette::Black, names[k], x + c.pixelsToWorldX(nameOffsets[k].x()),
                y - c.pixelsToWorldY(nameOffsets[k].y()));
    }

    // What the curves are, in their colours, in the empty corner above the right of the x axis.
    c.setFontSize(10);
    labelIn(c, palette::LightBlue, QStringLiteral("f(x) = x⁴ − 2x³ − 12x²"), 1.2, 4.3);
    labelIn(c, palette::LightRed, QStringLiteral("y = −13x − 22"), 1.2, 3.85);
    labelIn(c, palette::Black, QStringLiteral("eixo dos yy em dezenas"), 1.2, 3.4);
}

// The quartic f(x) = x⁴ − 2x³ − 12x² and the line y = −13x − 22 through its inflection points
// (−1, −9) and (2, −48): a picture the program draws and lays in the canvas's place, hiding the
// canvas until the next construction's ResetCanvas. It draws in one go and leaves the buttons
// and "Continuar" as they are.
StepScript Construction36(ConstructionHost& page)
{
    // Drawn at the resolution of the canvas it stands for.
    Canvas graph(page.Picture1().pixelSize(), page.Picture1().scale());
    DrawQuarticGraph(graph);
    QImage picture = graph.image();
    picture.setDevicePixelRatio(graph.scale());
    page.showImage1(picture);
    co_return;
}

// Sine (light green), cosine (light blue), tangent (light red) and cosecant (light cyan) on
// 0..1.4, the last two only below 1.8: where cos x = tan x, sin x = φ = 0.618... and
// cosec x = Φ = 1.618..., at x0 = arcsin φ ≈ 0.666.
StepScript Construction37(ConstructionHost& page)
{
    Canvas& c = page.Picture1();
    trigonometricFrame(page);
    for (double x : CountedLoop(0, 1.4, 0.0001)) {
        c.PSet(float(x), float(std::sin(x)), palette::LightGreen);
        c.PSet(float(x), float(std::cos(x)), palette::LightBlue);
        const double t = std::tan(x);
        if (t < 1.8)
            c.PSet(float(x), float(t), palette::LightRed);
        const double cosec = 1 / std::sin(x); // +∞ at x = 0: no dot
        if (cosec < 1.8)
            c.PSet(float(x), float(cosec), palette::LightCyan);
        co_yield Wait::tick(kCurveStepWork);
    }
    goldenMarks(c, 0.666f, QStringLiteral("0.66 rad"), 0.5, -0.06);
    page.EnableConstructionButtons();
}

// Sine (light green), cosine (light blue), secant (light cyan) and cotangent (light red) on
// 0..1.4, the last two only below 1.8: where sin x = cot x, cos x = φ and sec x = Φ, at
// x0 = arccos φ ≈ 0.904.
StepScript Construction38(ConstructionHost& page)
{
    Canvas& c = page.Picture1();
    trigonometricFrame(page);
    for (double x : CountedLoop(0, 1.4, 0.0001)) {
        c.PSet(float(x), float(std::sin(x)), palette::LightGreen);
        c.PSet(float(x), float(std::cos(x)), palette::LightBlue);
        const double sec = 1 / std::cos(x);
        if (sec < 1.8)
            c.PSet(float(x), float(sec), palette::LightCyan);
        const double cot = 1 / std::tan(x); // +∞ at x = 0: no dot
        if (cot < 1.8)
            c.PSet(float(x), float(cot), palette::LightRed);
        co_yield Wait::tick(kCurveStepWork);
    }
    goldenMarks(c, 0.904f, QStringLiteral("0.904 rad"), 0.8, -0.08);
    page.EnableConstructionButtons();
}

} // namespace lumedra::golden
