// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#pragma once

#include "equation/equation_error.h"

#include <cmath>
#include <cstdint>
#include <string_view>

// The interpreter's arithmetic on doubles: every operation either gives a finite double or
// throws EquationError 5, 6 or 11, so no infinity or NaN ever becomes a value. Both ways of
// evaluating a formula use these same inline functions, which keeps their results identical to
// the bit. This folder is built with -ffp-contract=off: no operation is fused with another.
namespace lumedra::arithmetic {

// The value itself when it is finite; error 6 (overflow) otherwise.
inline double finite(double v)
{
    if (!std::isfinite(v)) [[unlikely]]
        raiseEquationError(EquationError::kOverflow);
    return v;
}

inline double add(double a, double b) { return finite(a + b); }
inline double subtract(double a, double b) { return finite(a - b); }
inline double multiply(double a, double b) { return finite(a * b); }

// a / b; a division by exactly 0 is error 11, and 0 / 0 is error 6 (an invalid operation).
inline double divide(double a, double b)
{
    if (b == 0) [[unlikely]]
        raiseEquationError(a == 0 ? EquationError::kOverflow : EquationError::kDivisionByZero);
    return finite(a / b);
}

// a raised to the power b. A negative base with an exponent that is not a whole number, and 0
// raised to a negative power, have no real value: error 5.
inline double power(double a, double b)
{
    if ((a < 0 && b != std::trunc(b)) || (a == 0 && b < 0)) [[unlikely]]
        raiseEquationError(EquationError::kInvalidCall);
    return finite(std::pow(a, b));
}

inline double squareRoot(double v)
{
    if (v < 0) [[unlikely]]
        raiseEquationError(EquationError::kInvalidCall);
    return std::sqrt(v);
}

inline double naturalLog(double v)
{
    if (!(v > 0)) [[unlikely]]
        raiseEquationError(EquationError::kInvalidCall);
    return std::log(v);
}

inline double exponential(double v) { return finite(std::exp(v)); }

// The nearest 32-bit integer, halves to the even neighbour; error 6 beyond the 32-bit range.
inline int32_t roundToInt32(double v)
{
    const double r = std::nearbyint(v);
    if (!(r >= -2147483648.0 && r <= 2147483647.0)) [[unlikely]]
        raiseEquationError(EquationError::kOverflow);
    return static_cast<int32_t>(r);
}

// "/", "\" and "%" leave their operation undone when the divisor is this small.
inline bool divisorTooSmall(double divisor) { return !(std::fabs(divisor) > 0.000001); }

// "\": both operands rounded to 32-bit integers, the quotient truncated toward zero.
inline double integerQuotient(double a, double b)
{
    const int32_t l = roundToInt32(a);
    const int32_t r = roundToInt32(b);
    if (r == 0) [[unlikely]]
        raiseEquationError(EquationError::kDivisionByZero);
    if (l == INT32_MIN && r == -1) [[unlikely]]
        raiseEquationError(EquationError::kOverflow);
    return l / r;
}

// "%" and mod(: both operands rounded to 32-bit integers, the remainder of the truncated
// division, with the sign of the left operand.
inline double integerRemainder(double a, double b)
{
    const int32_t l = roundToInt32(a);
    const int32_t r = roundToInt32(b);
    if (r == 0) [[unlikely]]
        raiseEquationError(EquationError::kDivisionByZero);
    return r == -1 ? 0 : l % r;
}

// How a number written in a formula reads as a value. The tokenizer keeps the digits as written
// with "," for the decimal point; a valid text is digits with at most one "," and at least one
// digit ("3,41", "25", ",5", "5,"). Anything else ("1,2,3", ",", a name or an operator) is not a
// number. A number beyond the double range overflows; one too small to represent reads as 0.
enum class NumberText { Valid, NotANumber, Overflow };
NumberText readNumberText(std::string_view text, double& value);

} // namespace lumedra::arithmetic
