// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#include "fibonacci/figures/fibonacci_numbers.h"

#include "canvas/canvas.h"

namespace lumedra::fibonacci {

namespace {

constexpr int kLargestIndex = 186;
constexpr int kSignificantDigits = 15;

} // namespace

Natural Fibonacci(int n)
{
    if (n < 0 || n > kLargestIndex)
        return 0;
    Natural a = 0; // F(k)
    Natural b = 1; // F(k + 1)
    for (int k = 0; k < n; ++k) {
        const Natural c = a + b;
        a = b;
        b = c;
    }
    return a;
}

QString decimalDigits(Natural value)
{
    QString digits;
    do {
        digits.prepend(QChar(u'0' + int(value % 10)));
        value /= 10;
    } while (value != 0);
    return digits;
}

QString formatNatural(Natural value)
{
    const QString digits = decimalDigits(value);
    if (digits.size() <= kSignificantDigits)
        return QLatin1Char(' ') + digits + QLatin1Char(' ');

    // The first 15 digits, rounded by what follows them: up past a half, to even on a half.
    int exponent = int(digits.size()) - 1;
    Natural cut = 1;
    for (int k = kSignificantDigits; k < digits.size(); ++k)
        cut *= 10;
    Natural kept = value / cut;
    const Natural rest = value % cut;
    if (rest > cut / 2 || (rest == cut / 2 && kept % 2 == 1))
        ++kept;
    if (decimalDigits(kept).size() > kSignificantDigits) { // 999...9 rounded up to 1000...0
        kept /= 10;
        ++exponent;
    }

    // One digit before the point, no trailing zeros after it, "E+" and two exponent digits.
    QString mantissa = decimalDigits(kept);
    while (mantissa.size() > 1 && mantissa.back() == u'0')
        mantissa.chop(1);
    if (mantissa.size() > 1)
        mantissa.insert(1, QLatin1Char('.'));
    return QStringLiteral(" %1E+%2 ").arg(mantissa).arg(exponent, 2, 10, QLatin1Char('0'));
}

QString fibonacciTableLine(int i)
{
    return Canvas::formatNumber(i) + formatNatural(Fibonacci(i));
}

} // namespace lumedra::fibonacci
