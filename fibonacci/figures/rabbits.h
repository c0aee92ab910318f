// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#pragma once

#include "canvas/step_script.h"

#include <span>

namespace lumedra::fibonacci {

class RabbitStage;

// The rabbit problem on the Fibonacci page, January to June, in the world
// (-40, 40)-(60, -30): one row per month at Top 40 - 10 k, a pair's column kept from the month
// it arrives. The animation is nine segments; each is a step script started by its timer.

// The pace of the slides at the default speed: world units per second, and the shortest time a
// move takes (short moves go slower, so that each is seen).
inline constexpr double kSlideUnitsPerSecond = 25;
inline constexpr double kMinMoveSeconds = 1.0;

// Segment n (1..9): February (1), March (2, 3), April (4, 5), May (6, 7, 8), June (9).
StepScript RabbitSegment(RabbitStage& page, int n);

// A still picture of a pair in the table: fertile (Image1) or young (Image2), its index, the
// world place of its top-left corner and its tooltip.
struct StillPicture {
    bool fertile;
    int index;
    float left;
    float top;
    const char* tooltip; // UTF-8
};
std::span<const StillPicture> stillPictures();

} // namespace lumedra::fibonacci
