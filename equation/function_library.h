// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#pragma once

#include "equation/arithmetic.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

namespace lumedra {

class RandomSource;

// The 43 functions a formula can call, under 56 openers such as "sen(" and "sin(". Angles are in
// radians; x is the first argument and y the last, and only the two-argument functions use y.
// clang-format off
enum class Function : uint8_t {
    Abs, Arctan, Cos, Exp, Fix, Int, Log, Rnd, Sgn, Sin, Sqr, Tan,
    Min, Max, Random, Mod, Logn, Rand,
    Sec, Cosec, Cotan, Arcsin, Arccos, Arcsec, Arccosec, Arccotan,
    Sinh, Cosh, Tanh, Sech, Cosech, Cotanh,
    Arcsinh, Arccosh, Arctanh, Arcsech, Arccosech, Arccotanh,
    Log10, Log2, Graus, Rad, Mant,
};
// The functions of one argument that draw no random numbers, and those of two, as lists for
// macros that make one case per function.
#define LUMEDRA_ONE_ARGUMENT_FUNCTIONS(X)                                                          \
    X(Abs) X(Arctan) X(Cos) X(Exp) X(Fix) X(Int) X(Log) X(Sgn) X(Sin) X(Sqr) X(Tan) X(Sec)      \
    X(Cosec) X(Cotan) X(Arcsin) X(Arccos) X(Arcsec) X(Arccosec) X(Arccotan) X(Sinh) X(Cosh)      \
    X(Tanh) X(Sech) X(Cosech) X(Cotanh) X(Arcsinh) X(Arccosh) X(Arctanh) X(Arcsech)              \
    X(Arccosech) X(Arccotanh) X(Log10) X(Log2) X(Graus) X(Rad) X(Mant)
#define LUMEDRA_TWO_ARGUMENT_FUNCTIONS(X) X(Min) X(Max) X(Mod) X(Logn)
// clang-format on
inline constexpr int kFunctionCount = 43;

// The function an opener such as "sen(" calls, or nothing for an unknown opener.
std::optional<Function> functionForOpener(std::string_view opener);
bool takesTwoArguments(Function function);
// "rnd(", "random(" and "rand(" reseed from the clock and draw a random number.
constexpr bool drawsRandomNumbers(Function function)
{
    return function == Function::Rnd || function == Function::Random || function == Function::Rand;
}

// The value of a function with faults raised as EquationError 5, 6 or 11, or nothing when an
// argument lies outside the function's domain.
std::optional<double> applyFunction(Function function, double x, double y, RandomSource& random);

namespace functions {

inline constexpr double kHalfPi = 1.5707963267948966; // 2 × arctan 1 at full precision
inline constexpr double kLn10 = 2.302585092994045684;
inline constexpr double kLn2 = 0.693147180559945309;

inline double sgn(double x)
{
    return x > 0 ? 1.0 : x < 0 ? -1.0 : 0.0;
}
// NaN marks an argument outside the domain.
inline double outsideDomain()
{
    return std::numeric_limits<double>::quiet_NaN();
}

// The value of a function that draws no random numbers, with faults handled by policy P; NaN
// when an argument lies outside the domain. A NaN argument (possible only with QuietFaults)
// gives NaN.
template <Function F, class P> inline double evaluate(double x, double y)
{
    using namespace arithmetic;
    using enum Function;
    static_assert(!drawsRandomNumbers(F));
    if constexpr (F == Abs) {
        return std::fabs(x);
    } else if constexpr (F == Arctan) {
        return std::atan(x);
    } else if constexpr (F == Cos) {
        return std::cos(x);
    } else if constexpr (F == Exp) {
        return exponential<P>(x);
    } else if constexpr (F == Fix) {
        return std::trunc(x);
    } else if constexpr (F == Int) {
        return std::floor(x);
    } else if constexpr (F == Log) {
        return x > 0 ? std::log(x) : outsideDomain();
    } else if constexpr (F == Sgn) {
        return std::isnan(x) ? x : sgn(x);
    } else if constexpr (F == Sin) {
        return std::sin(x);
    } else if constexpr (F == Sqr) {
        return x >= 0 ? std::sqrt(x) : outsideDomain();
    } else if constexpr (F == Tan) {
        return std::tan(x);
    } else if constexpr (F == Min) {
        return std::isnan(x) ? x : x < y ? x : y;
    } else if constexpr (F == Max) {
        return std::isnan(x) ? x : x > y ? x : y;
    } else if constexpr (F == Mod) {
        return integerRemainder<P>(x, y);
    } else if constexpr (F == Logn) {
        return x > 0 && y > 0 ? divide<P>(std::log(x), std::log(y)) : outsideDomain();
    } else if constexpr (F == Sec) {
        return divide<P>(1, std::cos(x));
    } else if constexpr (F == Cosec) {
        return divide<P>(1, std::sin(x));
    } else if constexpr (F == Cotan) {
        return divide<P>(1, std::tan(x));
    } else if constexpr (F == Arcsin) {
        const double t = subtract<P>(1, multiply<P>(x, x));
        return t > 0 ? std::atan(divide<P>(x, std::sqrt(t))) : outsideDomain();
    } else if constexpr (F == Arccos) {
        const double t = subtract<P>(1, multiply<P>(x, x));
        return t > 0 ? std::atan(divide<P>(-x, std::sqrt(t))) + kHalfPi : outsideDomain();
    } else if constexpr (F == Arcsec) {
        const double t = subtract<P>(multiply<P>(x, x), 1);
        return t >= 0 ? (std::atan(std::sqrt(t)) - kHalfPi) * sgn(x) + kHalfPi : outsideDomain();
    } else if constexpr (F == Arccosec) {
        const double t = subtract<P>(multiply<P>(x, x), 1);
        return t > 0 ? sgn(x) * std::atan(divide<P>(1, std::sqrt(t))) : outsideDomain();
    } else if constexpr (F == Arccotan) {
        return kHalfPi - std::atan(x);
    } else if constexpr (F == Sinh) {
        return subtract<P>(exponential<P>(x), exponential<P>(-x)) / 2;
    } else if constexpr (F == Cosh) {
        return add<P>(exponential<P>(x), exponential<P>(-x)) / 2;
    } else if constexpr (F == Tanh) {
        const double ex = exponential<P>(x);
        const double emx = exponential<P>(-x);
        return divide<P>(subtract<P>(ex, emx), add<P>(emx, ex));
    } else if constexpr (F == Sech) {
        return divide<P>(2, add<P>(exponential<P>(-x), exponential<P>(x)));
    } else if constexpr (F == Cosech) {
        if (!(x != 0))
            return outsideDomain();
        return divide<P>(2, subtract<P>(exponential<P>(x), exponential<P>(-x)));
    } else if constexpr (F == Cotanh) {
        if (!(x != 0))
            return outsideDomain();
        const double ex = exponential<P>(x);
        const double emx = exponential<P>(-x);
        return divide<P>(add<P>(ex, emx), subtract<P>(ex, emx));
    } else if constexpr (F == Arcsinh) {
        return naturalLog<P>(add<P>(squareRoot<P>(add<P>(multiply<P>(x, x), 1)), x));
    } else if constexpr (F == Arccosh) {
        const double t = subtract<P>(multiply<P>(x, x), 1);
        if (!(t >= 0))
            return outsideDomain();
        const double s = add<P>(std::sqrt(t), x);
        return s > 0 ? std::log(s) : outsideDomain();
    } else if constexpr (F == Arctanh) {
        const double d = subtract<P>(1, x);
        if (!(d != 0))
            return outsideDomain();
        const double q = divide<P>(add<P>(x, 1), d);
        return q > 0 ? std::log(q) / 2 : outsideDomain();
    } else if constexpr (F == Arcsech) {
        const double t = subtract<P>(1, multiply<P>(x, x));
        if (!(t >= 0) || !(x != 0))
            return outsideDomain();
        const double q = divide<P>(add<P>(std::sqrt(t), 1), x);
        return q > 0 ? std::log(q) : outsideDomain();
    } else if constexpr (F == Arccosech) {
        if (!(x != 0))
            return outsideDomain();
        const double q = divide<P>(
            add<P>(multiply<P>(sgn(x), squareRoot<P>(add<P>(multiply<P>(x, x), 1))), 1), x);
        return q > 0 ? std::log(q) : outsideDomain();
    } else if constexpr (F == Arccotanh) {
        const double d = subtract<P>(x, 1);
        if (!(d != 0))
            return outsideDomain();
        const double q = divide<P>(add<P>(x, 1), d);
        return q > 0 ? std::log(q) / 2 : outsideDomain();
    } else if constexpr (F == Log10) {
        return x > 0 ? std::log(x) / kLn10 : outsideDomain();
    } else if constexpr (F == Log2) {
        return x > 0 ? std::log(x) / kLn2 : outsideDomain();
    } else if constexpr (F == Graus) {
        return multiply<P>(x, 57.2957795131);
    } else if constexpr (F == Rad) {
        return multiply<P>(x, 0.01745329251995);
    } else {
        static_assert(F == Mant);
        return x - std::floor(x);
    }
}

// The functions that draw random numbers; each reseeds from the clock first.
double rnd(RandomSource& source);                        // 20·r − 10 in single precision
double random(double x, double y, RandomSource& source); // x + r·(y − x)
double rand(double x, RandomSource& source);             // floor(r·x)

} // namespace functions

} // namespace lumedra
