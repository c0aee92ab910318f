// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <cmath>

namespace lumedra::ui {

// Places and sizes of the pages are written in twips (1/1440 inch), as the page designs give
// them; the screen works in pixels at 96 dots per inch, 15 twips a pixel. Every conversion goes
// through these helpers so that a number in the code can be checked against the design.
inline constexpr int kTwipsPerPixel = 15;

constexpr int px(double twips)
{
    const double p = twips / kTwipsPerPixel;
    return static_cast<int>(p < 0 ? p - 0.5 : p + 0.5);
}

constexpr QPoint pointTw(double left, double top)
{
    return {px(left), px(top)};
}
constexpr QSize sizeTw(double width, double height)
{
    return {px(width), px(height)};
}
constexpr QRect rectTw(double left, double top, double width, double height)
{
    return {pointTw(left, top), sizeTw(width, height)};
}

} // namespace lumedra::ui
