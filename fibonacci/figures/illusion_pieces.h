// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#pragma once

#include <QRgb>

#include <array>
#include <span>

namespace lumedra::fibonacci {

// A point of an illusion's world, in world units.
struct WorldPoint {
    double x;
    double y;
};

// One coloured piece of an illusion: a polygon of 3, 4 or 6 vertices (world units, the first
// `count` of `vertices`), filled in `color`. The pieces of both figures of an illusion share one
// table: the same piece appears once above and once below, in the same colour.
struct IllusionPiece {
    QRgb color;
    int count;
    std::array<WorldPoint, 6> vertices;
};

// The pieces of illusion n (1..6), in the order they are filled; empty for another n.
std::span<const IllusionPiece> IllusionPieces(int n);

// The width S of illusion n's square world (-S/2, S/2)-(S/2, -S/2): 24, 28 or 36 (0 for
// another n).
double IllusionWorldWidth(int n);

} // namespace lumedra::fibonacci
