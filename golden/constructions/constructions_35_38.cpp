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

// A dense edge of construction 35's cube: dots in ForeColor from `from` to `to` by `step`, along
// y at abscissa `at` (Qt::Vertical) or along x at height `at` (Qt::Horizontal).
StepScript denseEdge(Canvas& c, Qt::Orientation along, double at, double from, double to,
                     double step)
{
    int batch = 0;
    for (double v : CountedLoop(from, to, step)) {
        if (along == Qt::Vertical)
            c.PSet(float(at), float(v));
        else
            c.PSet(float(v), float(at));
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

// Their marks: "Phi" and "phi" beside the y axis (φ and 1/φ), the crossing's x, the dotted
// guides from the crossing x0 to 1.618 and 0.618 on the y axis, and the three marks in light red.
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
    co_yield denseEdge(c, Qt::Vertical, -8, 4, -8, -0.0001);
    co_yield denseEdge(c, Qt::Horizontal, -8, -8, 4, 0.0001);
    co_yield denseEdge(c, Qt::Vertical, 4, -8, 4, 0.0001);
    co_yield denseEdge(c, Qt::Horizontal, 4, 4, -8, -0.0001);
    // The visible receding edges and the back face's top and right edges.
    c.Line(-8, 4, -4, 8);
    co_yield denseEdge(c, Qt::Horizontal, 8, -4, 8, 0.0001);
    c.Line(8, 8, 4, 4);
    co_yield denseEdge(c, Qt::Vertical, 8, 8, -4, -0.0001);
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

namespace {

// What 37 and 38 differ in: the two curves drawn after the sine and the cosine, each with its
// colour and kept below 1.8, and where the golden marks stand.
struct TrigonometricGraph {
    double (*third)(double x);
    QRgb thirdColor;
    double (*fourth)(double x);
    QRgb fourthColor;
    float crossing;   // x0, where the marks meet the x axis
    const char* text; // x0 written beside it, at (textX, textY)
    double textX;
    double textY;
};

// Sine (light green), cosine (light blue) and the graph's two other curves on 0..1.4, growing
// from left to right, in the frame for -1..2 on both axes, then the golden marks.
StepScript trigonometricGraph(ConstructionHost& page, TrigonometricGraph g)
{
    Canvas& c = page.Picture1();
    page.ResetCanvas();
    DrawGraphFrame(c, {-1, 2, -1, 2}); // the pen black afterwards
    page.DisableConstructionButtons();
    c.setDrawWidth(1);
    for (double x : CountedLoop(0, 1.4, 0.0001)) {
        c.PSet(float(x), float(std::sin(x)), palette::LightGreen);
        c.PSet(float(x), float(std::cos(x)), palette::LightBlue);
        if (const double y = g.third(x); y < 1.8)
            c.PSet(float(x), float(y), g.thirdColor);
        if (const double y = g.fourth(x); y < 1.8)
            c.PSet(float(x), float(y), g.fourthColor);
        co_yield Wait::tick(kCurveStepWork);
    }
    goldenMarks(c, g.crossing, QString::fromLatin1(g.text), g.textX, g.textY);
    page.EnableConstructionButtons();
}

double tangent(double x)
{
    return std::tan(x);
}

double cosecant(double x)
{
    return 1 / std::sin(x); // +∞ at x = 0: no dot
}

double secant(double x)
{
    return 1 / std::cos(x);
}

double cotangent(double x)
{
    return 1 / std::tan(x); // +∞ at x = 0: no dot
}

} // namespace

// Sine, cosine, tangent (light red) and cosecant (light cyan) on 0..1.4, the last two only
// below 1.8: where cos x = tan x, sin x = 1/φ = 0.618... and cosec x = φ = 1.618..., at
// x0 = arcsin(1/φ) ≈ 0.666.
StepScript Construction37(ConstructionHost& page)
{
    return trigonometricGraph(page, {&tangent, palette::LightRed, &cosecant, palette::LightCyan,
                                     0.666f, "0.66 rad", 0.5, -0.06});
}

// Sine, cosine, secant (light cyan) and cotangent (light red) on 0..1.4, the last two only below
// 1.8: where sin x = cot x, cos x = 1/φ and sec x = φ, at x0 = arccos(1/φ) ≈ 0.904.
StepScript Construction38(ConstructionHost& page)
{
    return trigonometricGraph(page, {&secant, palette::LightCyan, &cotangent, palette::LightRed,
                                     0.904f, "0.904 rad", 0.8, -0.08});
}

} // namespace lumedra::golden
