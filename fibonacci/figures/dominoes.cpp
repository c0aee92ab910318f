// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
//
// The domino tilings: every way of filling a box of 2 x n squares with 2 x 1 dominoes, for
// n = 1 .. 5 (1, 2, 3, 5 and 8 ways, the Fibonacci numbers), each box outlined and its dominoes
// coloured by rank, with a legend of the n colours at the top right under "Dominós:".
// The world is (-10, 10)-(10, -10); a box is n units wide and 2 high.
#include "canvas/canvas.h"
#include "canvas/palette.h"
#include "fibonacci/figures/figures.h"
#include "fibonacci/figures/stage.h"

#include <array>
#include <span>

namespace lumedra::fibonacci {

namespace {

// A domino by its top-left corner (world units) and its colour rank 1..5. An upright one covers
// x .. x + 1 and y - 2 .. y, a flat one x .. x + 2 and y - 1 .. y.
struct Domino {
    bool upright;
    double x;
    double y;
    int rank;
};

constexpr Domino V(double x, double y, int rank)
{
    return {true, x, y, rank};
}
constexpr Domino H(double x, double y, int rank)
{
    return {false, x, y, rank};
}

// One tiling of the 2 x n box: the box's top-left corner and its n dominoes, in drawing order.
struct Tiling {
    double x0;
    double y0;
    std::array<Domino, 5> dominoes;
};

// The tilings of each box, in drawing order. Read left to right (| an upright domino, = two
// flat ones stacked): n = 1: |; n = 2: ||, =; n = 3: |||, |=, =|; n = 4: ||||, ||=, |=|, =||,
// ==; n = 5: |||||, |||=, ||=|, |=||, |==, =|||, =|=, ==|.
constexpr Tiling kBox1[] = {
    {-2, 6, {V(-2, 6, 1)}},
};
constexpr Tiling kBox2[] = {
    {-2, 6, {V(-2, 6, 2), V(-1, 6, 1)}},
    {-2, 0, {H(-2, 0, 1), H(-2, -1, 2)}},
};
constexpr Tiling kBox3[] = {
    {-2, 6, {V(-2, 6, 1), V(-1, 6, 2), V(0, 6, 3)}},
    {-2, 2, {V(-2, 2, 1), H(-1, 2, 2), H(-1, 1, 3)}},
    {-2, -2, {V(0, -2, 1), H(-2, -2, 2), H(-2, -3, 3)}},
};
constexpr Tiling kBox4[] = {
    {-2, 6, {V(-2, 6, 1), V(-1, 6, 2), V(0, 6, 3), V(1, 6, 4)}},
    {-2, 1, {V(-2, 1, 1), V(-1, 1, 2), H(0, 1, 3), H(0, 0, 4)}},
    {-8, -4, {V(-8, -4, 1), V(-5, -4, 2), H(-7, -4, 3), H(-7, -5, 4)}},
    {-2, -4, {V(0, -4, 1), V(1, -4, 2), H(-2, -4, 3), H(-2, -5, 4)}},
    {4, -4, {H(4, -4, 3), H(4, -5, 4), H(6, -4, 1), H(6, -5, 2)}},
};
constexpr Tiling kBox5[] = {
    {-8, 7, {V(-8, 7, 1), V(-7, 7, 2), V(-6, 7, 3), V(-5, 7, 4), V(-4, 7, 5)}},
    {-1, 7, {V(-1, 7, 1), V(0, 7, 2), V(1, 7, 3), H(2, 7, 4), H(2, 6, 5)}},
    {-8, 3, {V(-8, 3, 1), V(-7, 3, 2), H(-6, 3, 4), H(-6, 2, 5), V(-4, 3, 3)}},
    {-1, 3, {V(-1, 3, 1), H(0, 3, 2), H(0, 2, 3), V(2, 3, 4), V(3, 3, 5)}},
    {-8, -1, {V(-8, -1, 1), H(-7, -1, 2), H(-7, -2, 3), H(-5, -1, 4), H(-5, -2, 5)}},
    {-1, -1, {H(-1, -1, 1), H(-1, -2, 2), V(1, -1, 3), V(2, -1, 4), V(3, -1, 5)}},
    {-8, -5, {H(-8, -5, 1), H(-8, -6, 2), V(-6, -5, 3), H(-5, -5, 4), H(-5, -6, 5)}},
    {-1, -5, {H(-1, -5, 1), H(-1, -6, 2), H(1, -5, 3), H(1, -6, 4), V(3, -5, 5)}},
};

std::span<const Tiling> tilingsOf(int n)
{
    switch (n) {
    case 1: return kBox1;
    case 2: return kBox2;
    case 3: return kBox3;
    case 4: return kBox4;
    case 5: return kBox5;
    default: return {};
    }
}

// The colour of rank 1..5.
QRgb rankColor(int rank)
{
    static constexpr QRgb kRankColors[5] = {palette::LightBlue, palette::LightGreen,
                                            palette::LightCyan, palette::LightRed,
                                            palette::LightMagenta};
    return kRankColors[rank - 1];
}

// A domino: solid in its colour, then outlined in black over the same rectangle.
void drawDomino(Canvas& c, const Domino& d)
{
    const double right = d.x + (d.upright ? 1 : 2);
    const double bottom = d.y - (d.upright ? 2 : 1);
    c.LineBF(float(d.x), float(d.y), float(right), float(bottom), rankColor(d.rank));
    c.LineB(float(d.x), float(d.y), float(right), float(bottom), palette::Black);
}

} // namespace

void DrawDominoes(FibonacciStage& stage, int n)
{
    const std::span<const Tiling> tilings = tilingsOf(n);
    if (tilings.empty())
        return;
    Canvas& c = stage.Picture1();
    c.Cls();
    stage.setOverlayVisible(FibonacciStage::Overlay::Label13, true);
    c.Scale(-10, 10, 10, -10);
    c.setDrawWidth(1);

    // The legend: one flat domino of each colour, rows at y 8, 6, 4, 2, 0 under "Dominós:".
    for (int k = 1; k <= n; ++k)
        drawDomino(c, H(7, 10 - 2 * k, k));

    // The boxes, 0.1 units clear of their dominoes on every side, in the pen left by the last
    // drawing on this canvas (black on a fresh page).
    for (const Tiling& t : tilings)
        c.LineB(float(t.x0 - 0.1), float(t.y0 + 0.1), float(t.x0 + n + 0.1), float(t.y0 - 2 - 0.1));

    for (const Tiling& t : tilings) {
        for (int i = 0; i < n; ++i)
            drawDomino(c, t.dominoes[size_t(i)]);
    }
}

} // namespace lumedra::fibonacci
