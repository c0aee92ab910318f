// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#pragma once

#include "equation/equation_error.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>

// The interpreter's arithmetic on doubles. Every operation gives a finite double or meets a fault
// (5, 6 or 11); what happens then is the fault policy's choice:
//   RaiseFaults throws EquationError with that number (the reduction on numbers, which decides);
//   QuietFaults gives NaN, which every later operation passes on (the compiled tree, which then
//   leaves the formula to the reduction on numbers).
// So no infinity or NaN ever becomes a value. Both ways run these same inline functions, which
// keeps their values identical to the bit. This folder is built with -ffp-contract=off.
namespace lumedra::arithmetic {

struct RaiseFaults {
    [[noreturn]] static double fault(int number) { raiseEquationError(number); }
};

// NaN, out of line so that the checks that lead here stay cheap, predicted branches.
double irregularValue();

struct QuietFaults {
    static double fault(int) { return irregularValue(); }
};

// The value itself when it is finite; fault 6 (overflow) otherwise.
template <class P> inline double finite(double v)
{
    if (!std::isfinite(v)) [[unlikely]]
        return P::fault(EquationError::kOverflow);
    return v;
}

template <class P> inline double add(double a, double b)
{
    return finite<P>(a + b);
}
template <class P> inline double subtract(double a, double b)
{
    return finite<P>(a - b);
}
template <class P> inline double multiply(double a, double b)
{
    return finite<P>(a * b);
}

// a / b; a division by exactly 0 is fault 11, and 0 / 0 is fault 6 (an invalid operation).
template <class P> inline double divide(double a, double b)
{
    if (b == 0) [[unlikely]]
        return P::fault(a == 0 ? EquationError::kOverflow : EquationError::kDivisionByZero);
    return finite<P>(a / b);
}

// a raised to the power b. A negative base with an exponent that is not a whole number, and 0
// raised to a negative power, have no real value: fault 5.
template <class P> inline double power(double a, double b)
{
    if (!std::isfinite(a) || !std::isfinite(b)) [[unlikely]] // only ever with QuietFaults
        return P::fault(EquationError::kOverflow);
    if ((a < 0 && b != std::trunc(b)) || (a == 0 && b < 0)) [[unlikely]]
        return P::fault(EquationError::kInvalidCall);
    return finite<P>(std::pow(a, b));
}

template <class P> inline double squareRoot(double v)
{
    if (v < 0) [[unlikely]]
        return P::fault(EquationError::kInvalidCall);
    return std::sqrt(v);
}

template <class P> inline double naturalLog(double v)
{
    if (!(v > 0)) [[unlikely]]
        return P::fault(EquationError::kInvalidCall);
    return std::log(v);
}

template <class P> inline double exponential(double v)
{
    return finite<P>(std::exp(v));
}

// Rounding to the nearest 32-bit integer, halves to the even neighbour.
inline double roundHalfEven(double v)
{
    return std::nearbyint(v);
}
inline bool fitsInt32(double rounded)
{
    return rounded >= -2147483648.0 && rounded <= 2147483647.0;
}

// "/", "\" and "%" leave their operation undone when the divisor is this small.
inline bool divisorTooSmall(double divisor)
{
    return !(std::fabs(divisor) > 0.000001);
}

// "\": both operands rounded to 32-bit integers (fault 6 beyond that range), the quotient
// truncated toward zero.
template <class P> inline double integerQuotient(double a, double b)
{
    const double ra = roundHalfEven(a);
    const double rb = roundHalfEven(b);
    if (!fitsInt32(ra) || !fitsInt32(rb)) [[unlikely]]
        return P::fault(EquationError::kOverflow);
    const auto l = static_cast<int32_t>(ra);
    const auto r = static_cast<int32_t>(rb);
    if (r == 0) [[unlikely]]
        return P::fault(EquationError::kDivisionByZero);
    if (l == INT32_MIN && r == -1) [[unlikely]]
        return P::fault(EquationError::kOverflow);
    return l / r;
}

// "%" and mod(: both operands rounded as for "\", the remainder of the truncated division, with
// the sign of the left operand.
template <class P> inline double integerRemainder(double a, double b)
{
    const double ra = roundHalfEven(a);
    const double rb = roundHalfEven(b);
    if (!fitsInt32(ra) || !fitsInt32(rb)) [[unlikely]]
        return P::fault(EquationError::kOverflow);
    const auto l = static_cast<int32_t>(ra);
    const auto r = static_cast<int32_t>(rb);
    if (r == 0) [[unlikely]]
        return P::fault(EquationError::kDivisionByZero);
    return r == -1 ? 0 : l % r;
}

// How a number written in a formula reads as a value. The tokenizer keeps the digits as written
// with "," for the decimal point; a valid text is digits with at most one "," and at least one
// digit ("3,41", "25", ",5", "5,"). Anything else ("1,2,3", ",", a name or an operator) is not a
// number. A number beyond the double range overflows; one too small to represent reads as 0.
enum class NumberText { Valid, NotANumber, Overflow };
NumberText readNumberText(std::string_view text, double& value);

} // namespace lumedra::arithmetic
