// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
//
// The six dissection illusions built from consecutive Fibonacci numbers. Each draws two figures
// made of the same coloured pieces, one above the other, over a grid of unit squares, with the
// cuts in thick red: 64 = 65 (1), 169 = 168 (2), 65 = 63 (3), 168 = 170 (4) and two right
// triangles that lose or gain a square (5, 6). Each figure works in its own square world
// (-S/2, S/2)-(S/2, -S/2); the pieces are filled as polygons of device pixels that land on the
// lines of that world.
#include "canvas/canvas.h"
#include "canvas/palette.h"
#include "fibonacci/figures/figures.h"
#include "fibonacci/figures/illusion_pieces.h"
#include "fibonacci/figures/polygon_pixels.h"
#include "fibonacci/figures/stage.h"

#include <initializer_list>

namespace lumedra::fibonacci {

namespace {

// The colours of the pieces that are not the palette's.
constexpr QRgb kTurquoise = RGB(44, 220, 200);
constexpr QRgb kPink = RGB(224, 136, 207);
constexpr QRgb kMauve = RGB(187, 165, 181);
constexpr QRgb kViolet = RGB(108, 97, 255);

constexpr IllusionPiece piece(QRgb color, std::initializer_list<WorldPoint> vertices)
{
    IllusionPiece p{color, int(vertices.size()), {}};
    size_t i = 0;
    for (const WorldPoint& v : vertices)
        p.vertices[i++] = v;
    return p;
}

// A line of the figure between two world points, in its own colour or (kPen) in the canvas's
// pen; or (Box) the outline, in the pen, of the rectangle with those opposite corners.
struct Stroke {
    enum Kind { Segment, Box };
    Kind kind;
    double x1, y1, x2, y2;
    QRgb color;
};
constexpr QRgb kPen = 0; // no real colour is transparent

constexpr Stroke line(double x1, double y1, double x2, double y2, QRgb color = kPen)
{
    return {Stroke::Segment, x1, y1, x2, y2, color};
}
constexpr Stroke box(double x1, double y1, double x2, double y2)
{
    return {Stroke::Box, x1, y1, x2, y2, kPen};
}

// Grid lines of a rectangle of unit squares: (x1, y)-(x2, y) for y = from .. to, and
// (x, y1)-(x, y2) for x = from .. to.
void rows(Canvas& c, int from, int to, double x1, double x2)
{
    for (int y = from; y <= to; ++y)
        c.Line(float(x1), float(y), float(x2), float(y));
}
void columns(Canvas& c, int from, int to, double y1, double y2)
{
    for (int x = from; x <= to; ++x)
        c.Line(float(x), float(y1), float(x), float(y2));
}

// ---- Illusion 1: the 8 x 8 square (64) and the 13 x 5 rectangle (65) --------------------------

constexpr IllusionPiece kPieces1[] = {
    piece(palette::LightYellow, {{-4, 2}, {-1, 2}, {1, 7}, {-4, 7}}),
    piece(palette::LightYellow, {{-6, -2}, {-6, -7}, {-1, -7}, {-1, -4}}),
    piece(palette::LightGreen, {{1, 7}, {4, 7}, {4, 2}, {-1, 2}}),
    piece(palette::LightGreen, {{2, -2}, {7, -2}, {7, -7}, {2, -5}}),
    piece(kTurquoise, {{-4, 2}, {-4, -1}, {4, -1}}),
    piece(kTurquoise, {{-1, -4}, {-1, -7}, {7, -7}}),
    piece(kPink, {{-4, 2}, {4, -1}, {4, 2}}),
    piece(kPink, {{-6, -2}, {2, -5}, {2, -2}}),
};
void grid1(Canvas& c)
{
    rows(c, -1, 7, -4, 4);
    columns(c, -4, 4, 7, -1);
    rows(c, -7, -2, -6, 7);
    columns(c, -6, 7, -2, -7);
}
constexpr Stroke kCuts1[] = {
    line(-4, 2, 4, 2),    line(-1, 2, 1, 7),  line(-4, 2, 4, -1), line(-6, -2, 7, -7),
    line(-1, -4, -1, -7), line(2, -2, 2, -5), box(-4, 7, 4, -1),  box(-6, -2, 7, -7),
};
// Along the lower turquoise triangle's long side.
constexpr Stroke kClosing1[] = {line(-1, -4, 4, -5.9, kTurquoise)};

// ---- Illusion 2: the 13 x 13 square (169) and the 21 x 8 rectangle (168) ----------------------
// In the square the cut from (-2, 7) to (1, -1) makes two trapezoids with parallel sides 5 and 8,
// the same as the rectangle's.

constexpr IllusionPiece kPieces2[] = {
    piece(palette::LightYellow, {{-7, 7}, {-7, -1}, {1, -1}, {-2, 7}}),
    piece(palette::LightYellow, {{-11, -4}, {-3, -4}, {-3, -9}, {-11, -12}}),
    piece(palette::LightGreen, {{-2, 7}, {6, 7}, {6, -1}, {1, -1}}),
    piece(palette::LightGreen, {{2, -7}, {10, -4}, {10, -12}, {2, -12}}),
    piece(kTurquoise, {{-7, 12}, {-7, 7}, {6, 12}}),
    piece(kTurquoise, {{-3, -4}, {10, -4}, {-3, -9}}),
    piece(kPink, {{-7, 7}, {6, 12}, {6, 7}}),
    piece(kPink, {{-11, -12}, {2, -12}, {2, -7}}),
};
void grid2(Canvas& c)
{
    rows(c, -1, 12, -7, 6);
    columns(c, -7, 6, -1, 12);
    rows(c, -12, -4, -11, 10);
    columns(c, -11, 10, -12, -4);
}
constexpr Stroke kCuts2[] = {
    line(-7, 7, 6, 12),   line(-7, 7, 6, 7),   line(-2, 7, 1, -1), line(-11, -12, 10, -4),
    line(-3, -4, -3, -9), line(2, -7, 2, -12), box(-7, 12, 6, -1), box(-11, -4, 10, -12),
};

// ---- Illusion 3: 13 x 11 (143) less two 8 x 5 (80) above, 13 x 5 (65) below --------------------

constexpr IllusionPiece kPieces3[] = {
    piece(palette::LightYellow, {{-7, 10}, {-7, 5}, {1, 5}, {1, 10}}),
    piece(palette::LightYellow, {{-2, 4}, {-2, -1}, {6, -1}, {6, 4}}),
    piece(kMauve, {{-7, 2}, {-7, -1}, {-2, -1}, {-2, 4}}),
    piece(kMauve, {{-7, -4}, {-7, -9}, {-2, -9}, {-2, -6}}),
    piece(kPink, {{1, 10}, {6, 10}, {6, 7}, {1, 5}}),
    piece(kPink, {{1, -4}, {6, -4}, {6, -9}, {1, -7}}),
    piece(kViolet, {{-7, 5}, {-7, 2}, {1, 5}}),
    piece(kViolet, {{-7, -4}, {1, -7}, {1, -4}}),
    piece(palette::LightGreen, {{-2, 4}, {6, 4}, {6, 7}}),
    piece(palette::LightGreen, {{-2, -6}, {-2, -9}, {6, -9}}),
};
void grid3(Canvas& c)
{
    rows(c, -1, 10, -7, 6);
    columns(c, -7, 6, -1, 10);
    rows(c, -9, -4, -7, 6);
    columns(c, -7, 6, -4, -9);
}
// The violet stroke lies along the lower violet triangle's long side, under the red diagonal.
constexpr Stroke kCuts3[] = {
    box(-7, 10, 6, -1),   box(-7, -4, 6, -9), line(-2.7, -5.6, 1, -7, kViolet),
    line(-7, 5, 1, 5),    line(1, 5, 1, 10),  line(-2, -1, -2, 4),
    line(-2, 4, 6, 4),    line(-7, 2, 6, 7),  line(-7, -4, 6, -9),
    line(-2, -6, -2, -9), line(1, -4, 1, -7),
};
constexpr Stroke kClosing3[] = {line(-4.5, -5.12, 2, -7.5, palette::LightRed)};

// ---- Illusion 4: 21 x 18 (378) less two 13 x 8 (208) above, 21 x 8 (168) below -----------------

constexpr IllusionPiece kPieces4[] = {
    piece(palette::LightYellow, {{-11, 15}, {2, 15}, {2, 7}, {-11, 7}}),
    piece(palette::LightYellow, {{-3, 5}, {10, 5}, {10, -3}, {-3, -3}}),
    piece(kMauve, {{-11, 2}, {-3, 5}, {-3, -3}, {-11, -3}}),
    piece(kMauve, {{-11, -7}, {-3, -10}, {-3, -15}, {-11, -15}}),
    piece(kPink, {{2, 15}, {10, 15}, {10, 10}, {2, 7}}),
    piece(kPink, {{2, -7}, {10, -7}, {10, -15}, {2, -12}}),
    piece(kViolet, {{-11, 7}, {2, 7}, {-11, 2}}),
    piece(kViolet, {{-11, -7}, {2, -7}, {2, -12}}),
    piece(palette::LightGreen, {{-3, 5}, {10, 10}, {10, 5}}),
    piece(palette::LightGreen, {{-3, -10}, {10, -15}, {-3, -15}}),
};
// Inner lines only: the borders come with the boxes of the cuts.
void grid4(Canvas& c)
{
    rows(c, -2, 14, -11, 10);
    columns(c, -10, 9, -3, 15);
    rows(c, -14, -8, -11, 10);
    columns(c, -10, 9, -15, -7);
}
constexpr Stroke kCuts4[] = {
    box(-11, 15, 10, -3),   box(-11, -7, 10, -15), line(-11, 7, 2, 7), line(2, 7, 2, 15),
    line(-11, 2, 10, 10),   line(-3, -3, -3, 5),   line(-3, 5, 10, 5), line(-11, -7, 10, -15),
    line(-3, -10, -3, -15), line(2, -7, 2, -12),
};

// ---- Illusion 5: two right triangles with legs 13 and 5; the lower one lacks a square ---------
// Outer triangles (-7, 5), (6, 5), (6, 10) and (-7, -5), (6, -5), (6, 0), hypotenuses
// y = (100 + 5x)/13 and y = (5x - 30)/13.

constexpr IllusionPiece kPieces5[] = {
    piece(palette::LightYellow, {{-7, 5}, {1, 5}, {1, 8}}),
    piece(palette::LightYellow, {{-2, -3}, {6, -3}, {6, 0}}),
    piece(palette::LightGreen, {{1, 8}, {6, 8}, {6, 10}}),
    piece(palette::LightGreen, {{-7, -5}, {-2, -5}, {-2, -3}}),
    piece(kTurquoise, {{1, 8}, {6, 8}, {6, 7}, {3, 7}, {3, 6}, {1, 6}}),
    piece(kTurquoise, {{-2, -3}, {3, -3}, {3, -4}, {0, -4}, {0, -5}, {-2, -5}}),
    piece(kMauve, {{3, 7}, {6, 7}, {6, 5}, {1, 5}, {1, 6}, {3, 6}}),
    piece(kMauve, {{1, -5}, {1, -4}, {3, -4}, {3, -3}, {6, -3}, {6, -5}}),
};
// Clipped to the triangles: each line runs from the hypotenuse to a leg.
void grid5(Canvas& c)
{
    for (int x = -6; x <= 5; ++x)
        c.Line(float(x), float((100 + 5.0 * x) / 13), float(x), 5);
    for (int y = 5; y <= 10; ++y)
        c.Line(float(13.0 * y / 5 - 20), float(y), 6, float(y));
    for (int x = -6; x <= 5; ++x)
        c.Line(float(x), float((5.0 * x - 30) / 13), float(x), -5);
    for (int y = -5; y <= 0; ++y)
        c.Line(float(13.0 * y / 5 + 6), float(y), 6, float(y));
}
constexpr Stroke kCuts5[] = {
    line(-7, 5, 6, 5),   line(6, 5, 6, 10),  line(6, 10, -7, 5), line(1, 8, 6, 8),
    line(1, 8, 1, 5),    line(1, 6, 3, 6),   line(3, 6, 3, 7),   line(3, 7, 6, 7),
    line(-7, -5, 6, -5), line(6, -5, 6, 0),  line(6, 0, -7, -5), line(-2, -3, -2, -5),
    line(-2, -3, 6, -3), line(3, -3, 3, -4), line(0, -5, 0, -4), line(0, -4, 3, -4),
    line(1, -4, 1, -5),
};

// ---- Illusion 6: two right triangles with legs 21 and 8; 10 white squares above, 9 below ------
// Outer triangles (-10, 2), (11, 2), (11, 10) and (-10, -10), (11, -10), (11, -2), hypotenuses
// y = (122 + 8x)/21 and y = (8x - 130)/21.

constexpr IllusionPiece kPieces6[] = {
    piece(palette::LightYellow, {{3, 7}, {6, 7}, {6, 2}, {3, 2}}),
    piece(palette::LightYellow, {{-2, -7}, {3, -7}, {3, -10}, {-2, -10}}),
    piece(kMauve, {{6, 7}, {9, 7}, {9, 2}, {6, 2}}),
    piece(kMauve, {{3, -7}, {8, -7}, {8, -10}, {3, -10}}),
    piece(palette::LightGreen, {{-10, 2}, {3, 2}, {3, 7}}),
    piece(palette::LightGreen, {{-2, -7}, {11, -7}, {11, -2}}),
    piece(kPink, {{3, 7}, {11, 7}, {11, 10}}),
    piece(kPink, {{-10, -10}, {-2, -10}, {-2, -7}}),
};
// The upper triangle's grid, the lower triangle's outline and piece edges in the thin black pen,
// then the lower triangle's grid.
void grid6(Canvas& c)
{
    for (int x = -9; x <= 10; ++x)
        c.Line(float(x), float((122 + 8.0 * x) / 21), float(x), 2);
    for (int y = 2; y <= 10; ++y)
        c.Line(float(21.0 * y / 8 - 15.25), float(y), 11, float(y));
    c.Line(-10, -10, 11, -10);
    c.Line(11, -10, 11, -2);
    c.Line(11, -2, -10, -10);
    c.Line(-2, -7, -2, -10);
    c.Line(-2, -7, 11, -7);
    c.Line(3, -7, 3, -10);
    c.Line(8, -7, 8, -10);
    for (int x = -9; x <= 10; ++x)
        c.Line(float(x), float((8.0 * x - 130) / 21), float(x), -10);
    for (int y = -10; y <= -2; ++y)
        c.Line(float(21.0 * y / 8 + 16.25), float(y), 11, float(y));
}
constexpr Stroke kCuts6[] = {
    line(-10, 2, 11, 2),   line(11, 2, 11, 10),    line(11, 10, -10, 2), line(3, 7, 11, 7),
    line(3, 7, 3, 2),      line(6, 7, 6, 2),       line(9, 7, 9, 2),     line(-10, -10, 11, -10),
    line(11, -10, 11, -2), line(11, -2, -10, -10), line(-2, -7, 11, -7), line(-2, -7, -2, -10),
    line(3, -7, 3, -10),   line(8, -7, 8, -10),
};

// One illusion: its world's width, pieces, grid, cuts (red pen of width 3) and closing lines
// (width 1).
struct Illusion {
    double worldWidth;
    std::span<const IllusionPiece> pieces;
    void (*grid)(Canvas&);
    std::span<const Stroke> cuts;
    std::span<const Stroke> closing;
};

const Illusion kIllusions[] = {
    {24, kPieces1, grid1, kCuts1, kClosing1}, {28, kPieces2, grid2, kCuts2, {}},
    {28, kPieces3, grid3, kCuts3, kClosing3}, {36, kPieces4, grid4, kCuts4, {}},
    {28, kPieces5, grid5, kCuts5, {}},        {28, kPieces6, grid6, kCuts6, {}},
};

const Illusion* illusion(int n)
{
    return n >= 1 && n <= 6 ? &kIllusions[n - 1] : nullptr;
}

void draw(Canvas& c, const Stroke& s)
{
    const auto x1 = float(s.x1), y1 = float(s.y1), x2 = float(s.x2), y2 = float(s.y2);
    if (s.kind == Stroke::Box) {
        c.LineB(x1, y1, x2, y2); // boxes are drawn in the pen
    } else if (s.color == kPen) {
        c.Line(x1, y1, x2, y2);
    } else {
        c.Line(x1, y1, x2, y2, s.color);
    }
}

// A piece filled as a polygon of the device pixels of its vertices.
void fill(Canvas& c, const IllusionPiece& p, double worldWidth)
{
    std::array<QPoint, 6> pixels;
    for (int i = 0; i < p.count; ++i) {
        const WorldPoint& v = p.vertices[size_t(i)];
        pixels[size_t(i)] = WorldToPixel(v.x, v.y, worldWidth);
    }
    c.FillPolygon(pixels.data(), p.count, p.color);
}

} // namespace

std::span<const IllusionPiece> IllusionPieces(int n)
{
    const Illusion* i = illusion(n);
    return i ? i->pieces : std::span<const IllusionPiece>{};
}

double IllusionWorldWidth(int n)
{
    const Illusion* i = illusion(n);
    return i ? i->worldWidth : 0;
}

void DrawIllusion(FibonacciStage& stage, int n)
{
    const Illusion* ill = illusion(n);
    if (!ill)
        return;
    Canvas& c = stage.Picture1();
    stage.showExplanation(FibonacciStage::Explanations::Illusions, n);
    // The first illusion leaves the persistent image as it finds it; the others turn it on.
    if (n >= 2)
        c.setAutoRedraw(true);
    c.Cls();
    const double s = ill->worldWidth;
    c.Scale(float(-s / 2), float(s / 2), float(s / 2), float(-s / 2));

    c.setForeColor(palette::Black);
    c.setDrawWidth(1);
    for (const IllusionPiece& p : ill->pieces)
        fill(c, p, s);
    ill->grid(c);

    c.setDrawWidth(3);
    c.setForeColor(palette::LightRed);
    for (const Stroke& cut : ill->cuts)
        draw(c, cut);

    if (!ill->closing.empty()) {
        c.setDrawWidth(1);
        for (const Stroke& closing : ill->closing)
            draw(c, closing);
    }
}

} // namespace lumedra::fibonacci
