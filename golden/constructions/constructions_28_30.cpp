// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
//
// Constructions 28 to 30: golden triangles — a golden triangle cut again and again with a
// "false" spiral through it, the pentagon and its pentagram, the decagon and its radii. World
// (-10, 10)-(10, -10); values are computed in double precision and passed to the canvas as
// single-precision world coordinates.
#include "canvas/counted_loop.h"
#include "golden/constructions/constructions.h"

#include <cmath>
#include <numbers>

namespace lumedra::golden {

namespace {

constexpr double kPi = std::numbers::pi; // 4·arctan 1

// Pacing of construction 28's spiral at the default speed: its ~228 000 dots are drawn in
// batches, two units of work a dot, so that it winds in on the screen in about three seconds.
constexpr int kSpiralBatch = 64;
constexpr int kSpiralDotWork = 2;

struct Point {
    double x;
    double y;
};

// The second crossing of the line through p2 and p3 with the circle of centre p1 through p2
// (the crossing other than p2).
Point secondCrossing(Point p1, Point p2, Point p3)
{
    const double dx = p3.x - p2.x;
    const double dy = p3.y - p2.y;
    const double t = -2 * ((p2.x - p1.x) * dx + (p2.y - p1.y) * dy) / (dx * dx + dy * dy);
    return {p2.x + t * dx, p2.y + t * dy};
}

// One division of construction 28's triangle: the segment from the second crossing of line
// p2p3 with the circle of centre p1 through p2, to p1. From the second on, the points are the
// rounded crossings of the division before.
struct Division {
    Point centre;   // P1
    Point onCircle; // P2
    Point third;    // P3
};

constexpr Point kA{-4, -5};
constexpr Point kB{4, -5};
constexpr Point kC{0, 7.31};
constexpr Division kDivisions[5] = {
    {kB, kA, kC},
    {kA, {-2.47, -0.3}, kB},
    {{-2.47, -0.3}, {0, -2.1}, kA},
    {{0, -2.1}, {-1.53, -3.21}, {-2.47, -0.3}},
    {{-1.53, -3.21}, {-1.9, -2.1}, {0, -2.1}},
};

void drawDivision(Canvas& c, const Division& d)
{
    const Point x = secondCrossing(d.centre, d.onCircle, d.third);
    c.Line(float(x.x), float(x.y), float(d.centre.x), float(d.centre.y));
}

// An arc of the spiral: y = centre.y + sigma·√(r² − (x − centre.x)²) for x from x0 to x1 by
// `step`, r the distance from the centre to `through`.
struct SpiralArc {
    Point centre;
    Point through;
    int sigma;
    double x0;
    double x1;
    double step;
};

constexpr SpiralArc kSpiral[9] = {
    {{-2.47, -0.3}, kC, +1, 0, 5.54, 0.0001},
    {{-2.47, -0.3}, kC, -1, 5.54, 4, -0.0001},
    {{0, -2.1}, kB, -1, 4, -4, -0.0001},
    {{-1.53, -3.21}, kA, -1, -4, -4.59, -0.0001},
    {{-1.53, -3.21}, kA, +1, -4.59, -2.47, 0.0001},
    {{-1.9, -2.1}, {-2.47, -0.3}, +1, -2.47, -0.015, 0.0001},
    {{-1.16, -2.1}, {0, -2.1}, -1, -0.003, -1.53, -0.0001},
    {{0, -2.1}, {-1.53, -3.21}, -1, -1.53, -1.89, -0.0001},
    {{-1.53, -3.21}, {-1.9, -2.1}, +1, -1.9, -1.16, 0.0001},
};

// The arc dot by dot in light red. Where the root's argument is negative (the last steps of an
// arc whose run overshoots the circle's width) no dot is drawn.
StepScript drawSpiralArc(Canvas& c, SpiralArc arc)
{
    const double dx = arc.through.x - arc.centre.x;
    const double dy = arc.through.y - arc.centre.y;
    const double r2 = dx * dx + dy * dy;
    int batch = 0;
    for (double x : CountedLoop(arc.x0, arc.x1, arc.step)) {
        const double root = r2 - (x - arc.centre.x) * (x - arc.centre.x);
        if (root >= 0)
            c.PSet(float(x), float(arc.centre.y + arc.sigma * std::sqrt(root)), palette::LightRed);
        if (++batch == kSpiralBatch) {
            batch = 0;
            co_yield Wait::tick(kSpiralBatch * kSpiralDotWork);
        }
    }
}

// The vertices of construction 29's regular pentagon, radius 6, V0 at the top, counter-clockwise.
Point pentagonVertex(int k)
{
    const double a = kPi / 2 + 2 * kPi * k / 5;
    return {6 * std::cos(a), 6 * std::sin(a)};
}

void line(Canvas& c, Point p, Point q)
{
    c.Line(float(p.x), float(p.y), float(q.x), float(q.y));
}

// A closed star of five lines, in ForeColor: p0-p1, p1-p2, ..., p4-p0.
void star(Canvas& c, const Point (&p)[5])
{
    for (int k = 0; k < 5; ++k)
        line(c, p[k], p[(k + 1) % 5]);
}

void pentagon(Canvas& c)
{
    for (int k = 0; k < 5; ++k)
        line(c, pentagonVertex(k), pentagonVertex((k + 1) % 5));
}

void pentagram(Canvas& c)
{
    const Point p[5] = {pentagonVertex(3), pentagonVertex(1), pentagonVertex(4), pentagonVertex(2),
                        pentagonVertex(0)};
    star(c, p);
}

// The pen construction 29 draws its pentagon with.
void bluePen(Canvas& c)
{
    c.setDrawWidth(2);
    c.setDrawStyle(Canvas::Solid);
    c.setForeColor(palette::LightBlue);
}

} // namespace

// A golden triangle, its subdivision and a "false" spiral: ABC with base 8 and apex angle about
// 36°; five times the arc of centre P1 through P2 cuts line P2P3 again, and the crossing is
// joined to P1; then nine light red arcs wind from C round B and A inwards to (-1.16, -2.1).
StepScript Construction28(ConstructionHost& page)
{
    Canvas& c = page.Picture1();
    start(page);
    line(c, kA, kB);
    line(c, kA, kC);
    line(c, kB, kC);
    label(c, QStringLiteral("A"), -4.2, -5.2);
    label(c, QStringLiteral("B"), 4.1, -5.2);
    label(c, QStringLiteral("C"), 0.2, 7.31 + 0.4);
    for (int k = 0; k < 4; ++k) {
        drawDivision(c, kDivisions[k]);
        co_yield page.WaitForContinue();
    }
    drawDivision(c, kDivisions[4]);

    c.setDrawWidth(2);
    for (const SpiralArc& arc : kSpiral)
        co_yield drawSpiralArc(c, arc);
    page.FinishConstruction();
}

// The regular pentagon: the acute golden triangle of a vertex and the two obtuse ones beside
// it, filled; then the pentagram, its star filled light yellow with the five obtuse triangles
// around it left white, and its points named; last the pentagram alone with a green star upside
// down inside it and a red one upright inside that. ForeColor stays light red.
StepScript Construction29(ConstructionHost& page)
{
    Canvas& c = page.Picture1();
    start(page);
    bluePen(c);
    pentagon(c);
    co_yield page.WaitForContinue();

    line(c, pentagonVertex(0), pentagonVertex(2));
    line(c, pentagonVertex(0), pentagonVertex(3));
    line(c, pentagonVertex(2), pentagonVertex(3));
    co_yield page.WaitForContinue();

    page.FloodFillAt(0, 0, palette::LightYellow);
    page.FloodFillAt(-3, 0, palette::LightGreen);
    page.FloodFillAt(3, 0, palette::LightGreen);
    co_yield page.WaitForContinue();

    c.Cls();
    bluePen(c);
    pentagon(c);
    pentagram(c);
    co_yield page.WaitForContinue();

    // The inner pentagon and the five points of the star.
    page.FloodFillAt(0, 0, palette::LightYellow);
    page.FloodFillAt(-3, 0, palette::LightYellow);
    page.FloodFillAt(3, 0, palette::LightYellow);
    page.FloodFillAt(0, 2, palette::LightYellow);
    page.FloodFillAt(-2, -3, palette::LightYellow);
    page.FloodFillAt(2, -3, palette::LightYellow);
    co_yield page.WaitForContinue();

    label(c, QStringLiteral("A"), 0, 6.5);
    label(c, QStringLiteral("B"), 1.5, 2.5);
    label(c, QStringLiteral("C"), 6, 2);
    label(c, QStringLiteral("D"), -1.8, 2.5);
    label(c, QStringLiteral("E"), 3.7, -5);
    co_yield page.WaitForContinue();

    c.Cls();
    pentagram(c);
    // The green star (radius 2.3) upside down, the red one (radius 0.85) upright, each numbered
    // in drawing order, every second point of a circle.
    Point green[5];
    Point red[5];
    for (int k = 0; k < 5; ++k) {
        const double theta = 3 * kPi / 2 - 4 * kPi * k / 5;
        green[k] = {2.3 * std::cos(theta), 2.3 * std::sin(theta)};
        const double angle = 17 * kPi / 10 - 4 * kPi * k / 5;
        red[k] = {0.85 * std::cos(angle), 0.85 * std::sin(angle)};
    }
    c.setForeColor(palette::LightGreen);
    star(c, green);
    c.setForeColor(palette::LightRed);
    star(c, red);
    page.FinishConstruction();
}

// The regular decagon, radius 6: its ten sides, the ten radii, and the golden triangle above
// the centre filled light yellow. It draws in one go and leaves the buttons and "Continuar" as
// they are.
StepScript Construction30(ConstructionHost& page)
{
    Canvas& c = page.Picture1();
    page.ResetCanvas();
    Point w[11];
    w[0] = {6, 0};
    for (int k = 1; k <= 10; ++k)
        w[k] = {6 * std::cos(k * kPi / 5), 6 * std::sin(k * kPi / 5)};
    for (int k = 0; k < 10; ++k)
        line(c, w[k], w[k + 1]);
    for (int k = 1; k <= 10; ++k)
        line(c, {0, 0}, w[k]);
    page.FloodFillAt(0, 2, palette::LightYellow);
    co_return;
}

} // namespace lumedra::golden
