// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#pragma once

#include "equation/arithmetic.h"
#include "equation/random_source.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

namespace lumedra {

// The 43 functions a formula can call, under 56 openers such as "sen(" and "sin(". Angles are in
// radians. Each function below gives its value, or nothing when its argument lies outside its
// domain (the formula then shows 1000), or throws EquationError 5, 6 or 11 on an arithmetic
// fault. x is the first argument and y the last; only the two-argument functions use y.
enum class Function : uint8_t {
    Abs, Arctan, Cos, Exp, Fix, Int, Log, Rnd, Sgn, Sin, Sqr, Tan,
    Min, Max, Random, Mod, Logn, Rand,
    Sec, Cosec, Cotan, Arcsin, Arccos, Arcsec, Arccosec, Arccotan,
    Sinh, Cosh, Tanh, Sech, Cosech, Cotanh,
    Arcsinh, Arccosh, Arctanh, Arcsech, Arccosech, Arccotanh,
    Log10, Log2, Graus, Rad, Mant,
};
inline constexpr int kFunctionCount = 43;

// The function an opener such as "sen(" calls, or nothing for an unknown opener.
std::optional<Function> functionForOpener(std::string_view opener);
bool takesTwoArguments(Function function);
bool drawsRandomNumbers(Function function); // "rnd(", "random(" and "rand("

// The value of any function, as the two ways of evaluating share it.
std::optional<double> applyFunction(Function function, double x, double y, RandomSource& random);

namespace functions {

inline constexpr double kHalfPi = 1.5707963267948966; // 2 × arctan 1 at full precision
inline constexpr double kLn10 = 2.302585092994045684;
inline constexpr double kLn2 = 0.693147180559945309;

using arithmetic::add;
using arithmetic::divide;
using arithmetic::exponential;
using arithmetic::multiply;
using arithmetic::naturalLog;
using arithmetic::squareRoot;
using arithmetic::subtract;
using Partial = std::optional<double>;

inline double sgn(double x) { return x > 0 ? 1.0 : x < 0 ? -1.0 : 0.0; }
inline double abs(double x) { return std::fabs(x); }
inline double arctan(double x) { return std::atan(x); }
inline double cos(double x) { return std::cos(x); }
inline double exp(double x) { return exponential(x); }
inline double fix(double x) { return std::trunc(x); }
inline double intFloor(double x) { return std::floor(x); }
inline Partial log(double x) { return x > 0 ? Partial(std::log(x)) : std::nullopt; }
inline double sin(double x) { return std::sin(x); }
inline Partial sqr(double x) { return x >= 0 ? Partial(std::sqrt(x)) : std::nullopt; }
inline double tan(double x) { return std::tan(x); }
inline double min(double x, double y) { return x < y ? x : y; }
inline double max(double x, double y) { return x > y ? x : y; }
inline double mod(double x, double y) { return arithmetic::integerRemainder(x, y); }
inline Partial logn(double x, double y)
{
    if (!(x > 0 && y > 0))
        return std::nullopt;
    return divide(std::log(x), std::log(y));
}
inline double sec(double x) { return divide(1, std::cos(x)); }
inline double cosec(double x) { return divide(1, std::sin(x)); }
inline double cotan(double x) { return divide(1, std::tan(x)); }
inline Partial arcsin(double x)
{
    const double t = subtract(1, multiply(x, x));
    if (!(t > 0))
        return std::nullopt;
    return std::atan(divide(x, std::sqrt(t)));
}
inline Partial arccos(double x)
{
    const double t = subtract(1, multiply(x, x));
    if (!(t > 0))
        return std::nullopt;
    return std::atan(divide(-x, std::sqrt(t))) + kHalfPi;
}
inline Partial arcsec(double x)
{
    const double t = subtract(multiply(x, x), 1);
    if (!(t >= 0))
        return std::nullopt;
    return (std::atan(std::sqrt(t)) - kHalfPi) * sgn(x) + kHalfPi;
}
inline Partial arccosec(double x)
{
    const double t = subtract(multiply(x, x), 1);
    if (!(t > 0))
        return std::nullopt;
    return sgn(x) * std::atan(divide(1, std::sqrt(t)));
}
inline double arccotan(double x) { return kHalfPi - std::atan(x); }
inline double sinh(double x) { return subtract(exponential(x), exponential(-x)) / 2; }
inline double cosh(double x) { return add(exponential(x), exponential(-x)) / 2; }
inline double tanh(double x)
{
    const double ex = exponential(x);
    const double emx = exponential(-x);
    return divide(subtract(ex, emx), add(emx, ex));
}
inline double sech(double x) { return divide(2, add(exponential(-x), exponential(x))); }
inline Partial cosech(double x)
{
    if (x == 0)
        return std::nullopt;
    return divide(2, subtract(exponential(x), exponential(-x)));
}
inline Partial cotanh(double x)
{
    if (x == 0)
        return std::nullopt;
    const double ex = exponential(x);
    const double emx = exponential(-x);
    return divide(add(ex, emx), subtract(ex, emx));
}
inline double arcsinh(double x)
{
    return naturalLog(add(squareRoot(add(multiply(x, x), 1)), x));
}
inline Partial arccosh(double x)
{
    const double t = subtract(multiply(x, x), 1);
    if (!(t >= 0))
        return std::nullopt;
    const double s = add(std::sqrt(t), x);
    if (!(s > 0))
        return std::nullopt;
    return std::log(s);
}
inline Partial arctanh(double x)
{
    const double d = subtract(1, x);
    if (d == 0)
        return std::nullopt;
    const double q = divide(add(x, 1), d);
    if (!(q > 0))
        return std::nullopt;
    return std::log(q) / 2;
}
inline Partial arcsech(double x)
{
    const double t = subtract(1, multiply(x, x));
    if (!(t >= 0) || x == 0)
        return std::nullopt;
    const double q = divide(add(std::sqrt(t), 1), x);
    if (!(q > 0))
        return std::nullopt;
    return std::log(q);
}
inline Partial arccosech(double x)
{
    if (x == 0)
        return std::nullopt;
    const double q = divide(add(multiply(sgn(x), squareRoot(add(multiply(x, x), 1))), 1), x);
    if (!(q > 0))
        return std::nullopt;
    return std::log(q);
}
inline Partial arccotanh(double x)
{
    const double d = subtract(x, 1);
    if (d == 0)
        return std::nullopt;
    const double q = divide(add(x, 1), d);
    if (!(q > 0))
        return std::nullopt;
    return std::log(q) / 2;
}
inline Partial log10(double x) { return x > 0 ? Partial(std::log(x) / kLn10) : std::nullopt; }
inline Partial log2(double x) { return x > 0 ? Partial(std::log(x) / kLn2) : std::nullopt; }
inline double graus(double x) { return multiply(x, 57.2957795131); }
inline double rad(double x) { return multiply(x, 0.01745329251995); }
inline double mant(double x) { return x - std::floor(x); }

// The functions that draw random numbers reseed from the clock first.
double rnd(RandomSource& source);                     // 20·r − 10 in single precision
double random(double x, double y, RandomSource& source); // x + r·(y − x)
double rand(double x, RandomSource& source);          // floor(r·x)

} // namespace functions

} // namespace lumedra
