// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#pragma once

#include <QString>

namespace lumedra::fibonacci {

// A natural number of up to 38 digits, exact: F(120) has 25 digits, F(186) is the largest
// Fibonacci number that fits.
__extension__ typedef unsigned __int128 Natural;

// F(n) exactly, F(0) = 0, F(1) = 1, for n = 0..186 (0 outside that range).
Natural Fibonacci(int n);

// All the decimal digits of a natural number.
QString decimalDigits(Natural value);

// A natural number in the canvas's print form, as a double of that value would print, but
// rounded from the exact value: a blank, then up to 15 digits in full, or from 16 digits on
// the value correctly rounded (halves to even) to 15 significant digits in scientific notation
// without trailing zeros ("1.30496954492866E+15", "2.11148507797805E+15"), then a blank.
QString formatNatural(Natural value);

// Line i (1..120) of the table of the first 120 Fibonacci numbers: the order i followed at
// once by F(i), each in the print form (" 74  1.30496954492866E+15 ").
QString fibonacciTableLine(int i);

} // namespace lumedra::fibonacci
