// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
//
// The illusions: not drawn by this version of the program yet; their buttons do nothing.
#include "fibonacci/figures.h"

namespace lumedra::fibonacci {

void DrawIllusion(FibonacciStage&, int)
{
}

} // namespace lumedra::fibonacci
