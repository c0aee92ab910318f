// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
//
// The nine segments of the rabbit animation. Every place is the world position of a picture's
// top-left corner; every slide moves at kSlideUnitsPerSecond (at instant speed it jumps to its
// end); a fertile pair goes up into the hutch at the top right and comes back with its young.
#include "fibonacci/figures/rabbits.h"

#include "canvas/canvas.h"
#include "fibonacci/figures/sprite.h"
#include "fibonacci/figures/stage.h"

#include <algorithm>
#include <cmath>

namespace lumedra::fibonacci {

namespace {

enum class Axis { Left, Top };

// The pace of a move over `distance` world units: kSlideUnitsPerSecond, slowed so that no move
// takes less than kMinMoveSeconds (a pair's step down one row would otherwise be over in 0.4 s,
// before a class has looked up).
double unitsPerSecond(double distance)
{
    return std::min(kSlideUnitsPerSecond, std::abs(distance) / kMinMoveSeconds);
}

// A value that moves from `from` to `to` by the time since the last frame, at the pace of its
// distance, and stops exactly at `to`; `apply` gets each value, `from` and `to` included.
template <typename Apply> StepScript glide(double from, double to, Apply apply)
{
    const double direction = to >= from ? 1 : -1;
    const double pace = unitsPerSecond(to - from);
    double v = from;
    for (;;) {
        apply(v);
        if (v == to)
            co_return;
        const double ms = co_yield Wait::frame();
        v += direction * pace * ms / 1000.0;
        if ((v - to) * direction >= 0)
            v = to;
    }
}

// Slides one, two or three pictures together on one axis, from `from` to `to`: they all take
// the same value.
StepScript slide(Axis axis, double from, double to, Sprite* p, Sprite* q = nullptr,
                 Sprite* r = nullptr)
{
    return glide(from, to, [axis, p, q, r](double v) {
        for (Sprite* picture : {p, q, r}) {
            if (!picture)
                continue;
            if (axis == Axis::Left)
                picture->setLeft(float(v));
            else
                picture->setTop(float(v));
        }
    });
}

// Brings a fertile pair back from the hutch: its Left slides from `from` to `to`, and while the
// value is above `until` its young pair keeps 7 units to its right; the young pair stops at
// until + 7 when the parent passes there, and the parent goes on alone.
StepScript bringBack(Sprite* parent, Sprite* young, double from, double to, double until)
{
    return glide(from, to, [parent, young, until, following = from > until](double v) mutable {
        parent->setLeft(float(v));
        if (v > until) {
            young->setLeft(float(v + 7));
        } else if (following) {
            young->setLeft(float(until + 7));
            following = false;
        }
    });
}

// A fertile pair goes from its place in the table up into the hutch: its Left slides from
// `left` to the hutch's column, then its Top from `top` to the hutch.
StepScript toHutch(Sprite* p, double left, double top, double hutchLeft = 43)
{
    co_yield slide(Axis::Left, left, hutchLeft, p);
    co_yield slide(Axis::Top, top, 30, p);
}

// The lines from each pair to itself and to its young in the new row, (x1, y1, x2, y2) each,
// in the current pen, if "Com linhas a apontar a descendência" is ticked now.
template <size_t N> void drawLines(RabbitStage& page, const float (&lines)[N][4])
{
    if (!page.linesWanted())
        return;
    Canvas& c = page.Picture1();
    for (const auto& l : lines)
        c.Line(l[0], l[1], l[2], l[3]);
}

// The lines of February, March, April, May and June.
constexpr float kLines1[][4] = {{-20, 26, -20, 20}};
constexpr float kLines3[][4] = {{-16, 18, 30, 11}, {-20, 16, -20, 10}};
constexpr float kLines5[][4] = {{-20, 6, -20, 0}, {-16, 8, 10, 0}, {30, 6, 30, 0}};
constexpr float kLines8[][4] = {{-20, -4, -20, -10},
                                {-16, -2, 0, -10},
                                {10, -4, 10, -10},
                                {30, -4, 30, -10},
                                {34, -2, 50, -10}};
constexpr float kLines9[][4] = {{-20, -14, -20, -20}, {0, -14, 0, -20},   {10, -14, 10, -20},
                                {30, -14, 30, -20},   {50, -14, 50, -20}, {-16, -12, -10, -20},
                                {14, -12, 20, -20},   {34, -12, 40, -20}};

constexpr double kPauseMs = 1000;

// February: Abacílio and Anelberga move down to the February row.
StepScript Segment1(RabbitStage& page)
{
    Sprite* b = &page.sprite('B');
    b->place(-25, 30);
    b->setShown(true);
    page.setMonthButtonEnabled(1, false);
    co_yield slide(Axis::Top, 30, 20, b);
    page.showStill(false, 2);
    b->setShown(false);
    page.setTimerEnabled(1, false);
    page.setMonthButtonEnabled(2, true);
    drawLines(page, kLines1);
}

// March, outward: the pair, now fertile, moves down to March and goes to the hutch.
StepScript Segment2(RabbitStage& page)
{
    Sprite* a = &page.sprite('A');
    Sprite* b = &page.sprite('B');
    page.setMonthButtonEnabled(2, false);
    a->place(-25, 20);
    a->setShown(true);
    b->place(50, 30);
    b->setShown(false);
    co_yield slide(Axis::Top, 20, 10, a);
    co_yield toHutch(a, -25, 20);
    a->setShown(false);
    page.setTimerEnabled(2, false);
    page.setTimerEnabled(3, true);
}

// March, back with Bagófanes and Babília.
StepScript Segment3(RabbitStage& page)
{
    Sprite* a = &page.sprite('A');
    Sprite* b = &page.sprite('B');
    co_yield Wait::pause(int(kPauseMs));
    a->setShown(true);
    b->setShown(true);
    co_yield slide(Axis::Top, 30, 10, a, b);
    co_yield bringBack(a, b, 43, -25, 18);
    page.showCount(3);
    page.setTimerEnabled(3, false);
    page.setMonthButtonEnabled(3, true);
    page.showStill(true, 1);
    page.showStill(false, 3);
    a->setShown(false);
    b->setShown(false);
    drawLines(page, kLines3);
}

// April, outward: both pairs move down; Abacílio and Anelberga go to the hutch.
StepScript Segment4(RabbitStage& page)
{
    Sprite* a = &page.sprite('A');
    Sprite* b = &page.sprite('B');
    page.setMonthButtonEnabled(3, false);
    a->place(-25, 10);
    a->setShown(true);
    b->place(25, 10);
    b->setShown(true);
    co_yield slide(Axis::Top, 10, 0, a, b);
    co_yield toHutch(a, -25, 20);
    a->setShown(false);
    b->setShown(false);
    page.showStill(false, 4);
    page.setTimerEnabled(4, false);
    page.setTimerEnabled(5, true);
}

// April, back with Celidónio and Calpúrnia.
StepScript Segment5(RabbitStage& page)
{
    Sprite* a = &page.sprite('A');
    Sprite* b = &page.sprite('B');
    co_yield Wait::pause(int(kPauseMs));
    b->place(50, 30);
    a->setShown(true);
    b->setShown(true);
    co_yield slide(Axis::Top, 30, 0, a, b);
    co_yield bringBack(a, b, 43, -25, -2);
    page.showCount(4);
    page.setTimerEnabled(5, false);
    page.setMonthButtonEnabled(4, true);
    page.showStill(true, 2);
    page.showStill(false, 5);
    a->setShown(false);
    b->setShown(false);
    drawLines(page, kLines5);
}

// May: everyone moves down a row.
StepScript Segment6(RabbitStage& page)
{
    Sprite* a = &page.sprite('A');
    Sprite* b = &page.sprite('B');
    Sprite* c = &page.sprite('C');
    page.setMonthButtonEnabled(4, false);
    a->place(-25, 0);
    a->setShown(true);
    b->place(5, 0);
    b->setShown(true);
    c->place(25, 0);
    c->setShown(true);
    co_yield slide(Axis::Top, 0, -10, a, b, c);
    page.setTimerEnabled(6, false);
    page.setTimerEnabled(7, true);
}

// May: the two fertile pairs go to the hutch, one after the other.
StepScript Segment7(RabbitStage& page)
{
    Sprite* a = &page.sprite('A');
    Sprite* c = &page.sprite('C');
    co_yield toHutch(a, -25, 0);
    a->setShown(false);
    co_yield toHutch(c, 25, 0, 50);
    c->setShown(false);
    page.showStill(false, 7);
    page.setTimerEnabled(7, false);
    page.setTimerEnabled(8, true);
}

// May: back with Delucídio and Desolina, then with Erociano and Eremilda.
StepScript Segment8(RabbitStage& page)
{
    Sprite* a = &page.sprite('A');
    Sprite* b = &page.sprite('B');
    Sprite* c = &page.sprite('C');
    a->setShown(true);
    b->place(50, 30);
    b->setShown(true);
    co_yield slide(Axis::Top, 43, -10, a, b);
    co_yield bringBack(a, b, 43, -25, -12);
    page.showStill(false, 6);
    c->setShown(true);
    b->place(50, 30);
    c->setLeft(43);
    co_yield slide(Axis::Top, 50, -10, c, b);
    co_yield bringBack(c, b, 50, 25, 38);
    page.showCount(5);
    page.showStill(true, 3);
    page.showStill(false, 7);
    page.showStill(true, 5);
    page.showStill(false, 8);
    a->setShown(false);
    b->setShown(false);
    c->setShown(false);
    page.setMonthButtonEnabled(5, true);
    page.setTimerEnabled(8, false);
    drawLines(page, kLines8);
}

// A fertile pair comes back from the hutch to the June row with its young (ImageB), which
// stops 7 units right of `until`; the young pair's still picture Image2(youngStill) then takes
// its place.
StepScript backWithYoung(RabbitStage& page, Sprite* parent, double to, double until, int youngStill)
{
    Sprite* young = &page.sprite('B');
    parent->place(43, 30);
    parent->setShown(true);
    young->place(50, 30);
    young->setShown(true);
    co_yield slide(Axis::Top, 43, -20, parent, young);
    co_yield bringBack(parent, young, 43, to, until);
    young->setShown(false);
    page.showStill(false, youngStill);
}

// June: everyone moves down; the three fertile pairs go to the hutch and come back in turn.
StepScript Segment9(RabbitStage& page)
{
    Sprite* a = &page.sprite('A');
    Sprite* b = &page.sprite('B');
    Sprite* c = &page.sprite('C');
    Sprite* d = &page.sprite('D');
    Sprite* e = &page.sprite('E');
    page.setMonthButtonEnabled(5, false);
    // Each pair down one row in turn; the young pairs' stills show where B and E arrive.
    const struct {
        Sprite* pair;
        double left;
        int youngStill; // 0: none
    } down[] = {{a, -25, 0}, {b, -5, 10}, {c, 5, 0}, {d, 25, 0}, {e, 45, 13}};
    for (const auto& [pair, left, youngStill] : down) {
        pair->place(float(left), -10);
        pair->setShown(true);
        co_yield slide(Axis::Top, -10, -20, pair);
        if (youngStill)
            page.showStill(false, youngStill);
    }

    for (const auto& [pair, left] : {std::pair{a, -25.0}, {c, 5.0}, {d, 25.0}}) {
        co_yield toHutch(pair, left, -20);
        pair->setShown(false);
    }

    co_yield backWithYoung(page, a, -25, -22, 9);
    co_yield backWithYoung(page, c, 5, 8, 11);
    co_yield backWithYoung(page, d, 25, 28, 12);

    a->setShown(false);
    c->setShown(false);
    d->setShown(false);
    e->setShown(false);
    page.showStill(true, 4);
    page.showStill(true, 6);
    page.showStill(true, 7);
    page.showCount(6);
    page.setTimerEnabled(9, false);
    drawLines(page, kLines9);
}

// clang-format off
constexpr StillPicture kStillPictures[] = {
    {false,  1, -25,  30, "Nós somos o Abacílio e a Anelberga em Janeiro. "
                          "Ainda não estamos férteis."},
    {false,  2, -25,  20, "Nós somos o Abacílio e a Anelberga em Fevereiro. "
                          "Ainda não estamos férteis."},
    {true,   1, -25,  10, "Nós somos o Abacílio e a Anelberga em Março. Estamos férteis."},
    {false,  3,  25,  10, "Nós somos o Bagófanes e a Babília em Março. Não estamos férteis."},
    {true,   2, -25,   0, "Nós somos o Abacílio e a Anelberga em Abril. Estamos férteis."},
    {false,  5,   5,   0, "Nós somos o Celidónio e a Calpúrnia em Abril. Não estamos férteis."},
    {false,  4,  25,   0, "Nós somos o Bagófanes e a Babília em Abril. Não estamos férteis."},
    {true,   3, -25, -10, "Nós somos o Abacílio e a Anelberga em Maio. Estamos férteis."},
    {false,  6,  -5, -10, "Nós somos o Delucídio e a Desolina em Maio. Não estamos férteis."},
    {false,  7,   5, -10, "Nós somos o Celidónio e a Calpúrnia em Maio. Não estamos férteis."},
    {true,   5,  25, -10, "Nós somos o Bagófanes e a Babília em Maio. Estamos férteis."},
    {false,  8,  45, -10, "Nós somos o Erociano e a Eremilda em Maio. Não estamos férteis."},
    {true,   4, -25, -20, "Nós somos o Abacílio e a Anelberga em Junho. Estamos férteis."},
    {false,  9, -15, -20, "Nós somos o Faramundo e a Fredegunda em Junho. Não estamos férteis."},
    {false, 10,  -5, -20, "Nós somos o Delucídio e a Desolina em Junho. Não estamos férteis."},
    {true,   6,   5, -20, "Nós somos o Celidónio e a Calpúrnia em Junho. Estamos férteis."},
    {false, 11,  15, -20, "Nós somos o Gratulino e a Galdência em Junho. Não estamos férteis."},
    {true,   7,  25, -20, "Nós somos o Bagófanes e a Babília em Junho. Estamos férteis."},
    {false, 12,  35, -20, "Nós somos o Helânio e a Henedina em Junho. Não estamos férteis."},
    {false, 13,  45, -20, "Nós somos o Erociano e a Eremilda em Junho. Não estamos férteis."},
};
// clang-format on

} // namespace

StepScript RabbitSegment(RabbitStage& page, int n)
{
    switch (n) {
    case 1: return Segment1(page);
    case 2: return Segment2(page);
    case 3: return Segment3(page);
    case 4: return Segment4(page);
    case 5: return Segment5(page);
    case 6: return Segment6(page);
    case 7: return Segment7(page);
    case 8: return Segment8(page);
    case 9: return Segment9(page);
    default: return {};
    }
}

std::span<const StillPicture> stillPictures()
{
    return kStillPictures;
}

} // namespace lumedra::fibonacci
