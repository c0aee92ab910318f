// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#pragma once

#include <QPoint>
#include <QString>

#include <vector>

namespace lumedra::fibonacci {

// The words of FW1..FW6: S(1) and S(2) are the button's seeds, S(i) is S(i - 1) followed by
// S(i - 2); `count` words, S(1) first.
std::vector<QString> FibonacciWords(int button, int count);

// The pen's way for FW1..FW6, in world units: the start point, then the end of each of the 1594
// unit steps steered by the letters of S(20) ("1" straight on; "0" a quarter turn, to the left
// at an even place and to the right at an odd one, before the step). Empty for another button.
std::vector<QPoint> FibonacciWordPath(int button);

// Half the side of the square world the curve of a button is drawn in (70, or 100 for FW6).
int FibonacciWordWorld(int button);

} // namespace lumedra::fibonacci
