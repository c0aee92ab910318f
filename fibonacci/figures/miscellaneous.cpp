// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
//
// The figures of "Diversos" (BotãoD1..8): Pascal's triangle, the graphs of the Fibonacci
// numbers extended to the reals and to the complex plane, the Fibonacci polynomials, the
// quotient of consecutive terms, and the table of the first 120 numbers. The graphs are plotted
// point by point in world units of the graph frame.
#include "canvas/canvas.h"
#include "canvas/counted_loop.h"
#include "canvas/graph_frame.h"
#include "canvas/palette.h"
#include "fibonacci/figures/fibonacci_numbers.h"
#include "fibonacci/figures/figures.h"
#include "fibonacci/figures/stage.h"

#include <cmath>

namespace lumedra::fibonacci {

namespace {

using Overlay = FibonacciStage::Overlay;

const double kPi = 4 * std::atan(1.0);
const double kSqrt5 = std::sqrt(5.0);
const double kPhi = (kSqrt5 + 1) / 2;
const double kInversePhi = 2 / (kSqrt5 + 1);

// A point of a graph; a value that is not a number, or infinite, is not drawn.
void plot(Canvas& c, double x, double y, QRgb color)
{
    if (std::isfinite(x) && std::isfinite(y))
        c.PSet(float(x), float(y), color);
}

// The graph frame for the bounds, with its arrowheads laid over the ends of the axes.
Canvas& graphFrame(FibonacciStage& stage, const GraphBounds& bounds)
{
    Canvas& c = stage.Picture1();
    const GraphFrame frame = DrawGraphFrame(c, bounds);
    if (frame.drawn) {
        stage.placeOverlay(Overlay::SetaH, frame.arrowX.x(), frame.arrowX.y());
        stage.placeOverlay(Overlay::SetaV, frame.arrowY.x(), frame.arrowY.y());
        stage.setOverlayVisible(Overlay::SetaH, true);
        stage.setOverlayVisible(Overlay::SetaV, true);
    }
    return c;
}

// A label printed with its top-left corner at a world point.
void printAt(Canvas& c, double x, double y, const QString& text)
{
    c.setCurrentX(float(x));
    c.setCurrentY(float(y));
    c.Print(text);
}

// BotãoD1: Pascal's triangle, a picture laid over the canvas.
void pascalTriangle(FibonacciStage& stage)
{
    stage.setOverlayVisible(Overlay::Image5, true);
}

// BotãoD2: F(x) = (φ^x − cos(πx)·φ^−x) / √5 for x from −10 to 10, through F(n) at every
// integer n, negative ones included.
void realExtension(FibonacciStage& stage)
{
    Canvas& c = graphFrame(stage, {-8, 8, -8, 8});
    for (double x : CountedLoop(-10, 10, 0.001)) {
        const double y =
            (std::pow(kPhi, x) - std::cos(kPi * x) * std::pow(kInversePhi, x)) / kSqrt5;
        plot(c, x, y, palette::LightBlue);
    }
}

// BotãoD3: the Fibonacci polynomials F1..F6 for x from −2 to 2, each in its colour, kept where
// −2 <= y <= 6.
void fibonacciPolynomials(FibonacciStage& stage)
{
    Canvas& c = graphFrame(stage, {-2, 2, -2, 6});
    static constexpr QRgb kColors[6] = {palette::LightBlue,    palette::LightGreen,
                                        palette::LightCyan,    palette::LightRed,
                                        palette::LightMagenta, palette::Grey};
    for (int n = 1; n <= 6; ++n) {
        const QRgb color = kColors[n - 1];
        for (double x : CountedLoop(-2, 2, 0.001)) {
            const double r = std::sqrt(x * x + 4);
            const double y = (std::pow(x + r, n) - std::pow(x - r, n)) / (std::pow(2.0, n) * r);
            if (y >= -2 && y <= 6)
                plot(c, x, y, color);
        }
    }
}

// Binet's formula at a real t, F(t) = (φ^t − (−1/φ)^t) / √5 with (−1/φ)^t taken as
// φ^−t·(cos πt + i·sin πt): its real part in x, its imaginary part in y.
QPointF binet(double t)
{
    const double p = kSqrt5 * std::pow(2.0, t);
    const double e = std::exp(t * std::log(kSqrt5 - 1)); // (√5 − 1)^t
    return {(std::pow(kSqrt5 + 1, t) - e * std::cos(kPi * t)) / p, -e * std::sin(kPi * t) / p};
}

// The path of F(t) in light blue, 1 pixel wide.
void binetPath(Canvas& c, double from, double to)
{
    c.setDrawWidth(1);
    for (double t : CountedLoop(from, to, 0.001)) {
        const QPointF z = binet(t);
        plot(c, z.x(), z.y(), palette::LightBlue);
    }
}

// BotãoD4 and BotãoD5: the path of F(t) for t from 0 to 10, with the marks of ±0.2 on the y axis
// (whose ticks stand at the integers only) and the numbers F(1)..F(10) as red balls on the real
// axis (those past xMax fall off the canvas). Each mark is a label whose trailing dash meets the
// axis as a tick: it starts 0.9 (and 1) units left of the axis when x runs to 25, and as many
// pixels left of it on the narrower world of BotãoD5.
void binetPositive(FibonacciStage& stage, double xMax)
{
    Canvas& c = graphFrame(stage, {-1, xMax, -0.3, 0.3});
    c.setDrawWidth(1);
    const double shrink = (xMax + 1) / 26;
    printAt(c, -0.9 * shrink, 0.2, QStringLiteral("0.2 -"));
    printAt(c, -1 * shrink, -0.2, QStringLiteral("-0.2 -"));
    binetPath(c, 0, 10);
    c.setDrawWidth(4);
    for (int n = 1; n <= 10; ++n) {
        const double f =
            (std::pow(1 + kSqrt5, n) - std::pow(1 - kSqrt5, n)) / (kSqrt5 * std::pow(2.0, n));
        plot(c, f, 0, palette::LightRed);
    }
}

// BotãoD6: the path of F(t) for t from −10 to 0, a spiral that meets the real axis at
// F(−1)..F(−6), the red balls.
void binetNegative(FibonacciStage& stage)
{
    Canvas& c = graphFrame(stage, {-10, 6, -10, 10});
    binetPath(c, -10, 0);
    c.setDrawWidth(4);
    for (double f : {1, 2, 5, -1, -3, -8})
        plot(c, f, 0, palette::LightRed);
}

// BotãoD7: the quotients F(n + 1) / F(n) at n = 1..24, the first in black and the others in
// light blue, beside the dotted red line y = φ they tend to.
void quotients(FibonacciStage& stage)
{
    Canvas& c = graphFrame(stage, {-1, 25, -3, 3});
    c.setDrawStyle(Canvas::Dot);
    c.Line(0, float(kPhi), 40, float(kPhi), palette::LightRed);
    c.setDrawStyle(Canvas::Solid);
    c.setDrawWidth(5);
    c.PSet(1, 1);
    // term[i] is F(i + 1): 1, 1, 2, 3, 5...
    long long term[25] = {1, 1, 1};
    for (int i = 2; i <= 24; ++i) {
        term[i] = term[i - 2] + term[i - 1];
        plot(c, i, double(term[i]) / double(term[i - 1]), palette::LightBlue);
    }
}

// BotãoD8: the first 120 Fibonacci numbers, exact, in three columns of 40 lines, each line the
// order then the number, in whatever pen colour the last drawing left.
void firstNumbers(FibonacciStage& stage)
{
    Canvas& c = stage.Picture1();
    c.Cls();
    c.Scale(-20, 25, 20, -25);
    c.setFontBold(true);
    c.setFontName(QStringLiteral("Comic sans ms"));
    c.setFontSize(7);
    for (int i = 1; i <= 120; ++i) {
        c.setCurrentX(i <= 40 ? -18 : i <= 80 ? -7 : 8);
        if (i == 1 || i == 41 || i == 81)
            c.setCurrentY(22);
        c.Print(fibonacciTableLine(i)); // the text position moves down a line
    }
}

} // namespace

void DrawMiscellaneous(FibonacciStage& stage, int n)
{
    if (n < 1 || n > 8)
        return;
    stage.ClearFibonacciCanvas();
    stage.showExplanation(FibonacciStage::Explanations::Miscellaneous, n);
    switch (n) {
    case 1: pascalTriangle(stage); break;
    case 2: realExtension(stage); break;
    case 3: fibonacciPolynomials(stage); break;
    case 4: binetPositive(stage, 25); break;
    case 5: binetPositive(stage, 10); break;
    case 6: binetNegative(stage); break;
    case 7: quotients(stage); break;
    case 8: firstNumbers(stage); break;
    default: break;
    }
}

} // namespace lumedra::fibonacci
