// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#pragma once

namespace lumedra::fibonacci {

class FibonacciStage;

// The figures of the Fibonacci page's "Dominós", "Ilusões" and "Diversos" tabs. Each draws at
// once, on the stage's canvas, what its button shows; none waits or animates.

// Dominó1..5: every tiling of the 2 x n box, with the legend of the dominoes' colours.
void DrawDominoes(FibonacciStage& stage, int n);
// BotãoI1..6: the dissection illusion n.
void DrawIllusion(FibonacciStage& stage, int n);
// BotãoD1..8: Pascal's triangle, the graphs, the table of the first 120 numbers.
void DrawMiscellaneous(FibonacciStage& stage, int n);
// FW1..6: the curve of a Fibonacci word.
void DrawFibonacciWord(FibonacciStage& stage, int n);

} // namespace lumedra::fibonacci
