// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
//
// The domino tilings: not drawn by this version of the program yet; their buttons do nothing.
#include "fibonacci/figures.h"

namespace lumedra::fibonacci {

void DrawDominoes(FibonacciStage&, int)
{
}

} // namespace lumedra::fibonacci
