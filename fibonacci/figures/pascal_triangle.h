// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#pragma once

#include <QImage>
#include <QSize>

namespace lumedra::fibonacci {

// Rows of Pascal's triangle that the picture shows (0..kPascalRows - 1).
constexpr int kPascalRows = 10;

// Pascal's triangle with its rising diagonals, the large figure of BotãoD1 (Image5): rows 0..9
// left-aligned in a grid, numbers in blue, each row's number at its left and each column's
// below in grey; a blue arrow along each diagonal that rises to the right from the first
// column, through its numbers, to the diagonal's sum in red just past the triangle's edge
// (1, 1, 2, 3, 5, 8, 13, 21, 34, 55). Drawn smooth on white at `size` pixels (415 x 541 on the
// page).
QImage PascalTriangleImage(QSize size);

} // namespace lumedra::fibonacci
