// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#pragma once

#include <QPoint>

namespace lumedra::fibonacci {

// The device pixel of a world point of the illusions' square world of width
// `polygonWorldWidth` (S) centred on the origin, for the polygon fills: 317.5 + 635 x / S
// across, 317.5 - 635 y / S down, each rounded to the nearest integer, halves to even. The
// constants are the canvas's inner size, fixed, not read from the canvas.
QPoint WorldToPixel(double x, double y, double polygonWorldWidth);

} // namespace lumedra::fibonacci
