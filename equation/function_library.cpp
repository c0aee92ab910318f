// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#include "equation/function_library.h"

#include "equation/random_source.h"

#include <array>
#include <utility>

namespace lumedra {

namespace {

using Opener = std::pair<std::string_view, Function>;

// The openers in the order of the function table, Portuguese and English names side by side.
constexpr std::array<Opener, 56> kOpeners{{
    {"abs(", Function::Abs},
    {"arctg(", Function::Arctan},
    {"atn(", Function::Arctan},
    {"cos(", Function::Cos},
    {"exp(", Function::Exp},
    {"fix(", Function::Fix},
    {"int(", Function::Int},
    {"log(", Function::Log},
    {"ln(", Function::Log},
    {"rnd(", Function::Rnd},
    {"sgn(", Function::Sgn},
    {"sin(", Function::Sin},
    {"sen(", Function::Sin},
    {"sqr(", Function::Sqr},
    {"tg(", Function::Tan},
    {"tan(", Function::Tan},
    {"min(", Function::Min},
    {"max(", Function::Max},
    {"random(", Function::Random},
    {"mod(", Function::Mod},
    {"logn(", Function::Logn},
    {"rand(", Function::Rand},
    {"sec(", Function::Sec},
    {"cosec(", Function::Cosec},
    {"cotan(", Function::Cotan},
    {"cotg(", Function::Cotan},
    {"arcsin(", Function::Arcsin},
    {"arcsen(", Function::Arcsin},
    {"arccos(", Function::Arccos},
    {"arcsec(", Function::Arcsec},
    {"arccosec(", Function::Arccosec},
    {"arccotg(", Function::Arccotan},
    {"arccotan(", Function::Arccotan},
    {"sinh(", Function::Sinh},
    {"senh(", Function::Sinh},
    {"cosh(", Function::Cosh},
    {"tgh(", Function::Tanh},
    {"tanh(", Function::Tanh},
    {"sech(", Function::Sech},
    {"cosech(", Function::Cosech},
    {"cotgh(", Function::Cotanh},
    {"cotanh(", Function::Cotanh},
    {"arcsinh(", Function::Arcsinh},
    {"arcsenh(", Function::Arcsinh},
    {"arccosh(", Function::Arccosh},
    {"arctgh(", Function::Arctanh},
    {"arctanh(", Function::Arctanh},
    {"arcsech(", Function::Arcsech},
    {"arccosech(", Function::Arccosech},
    {"arccotgh(", Function::Arccotanh},
    {"arccotanh(", Function::Arccotanh},
    {"log10(", Function::Log10},
    {"log2(", Function::Log2},
    {"graus(", Function::Graus},
    {"rad(", Function::Rad},
    {"mant(", Function::Mant},
}};

} // namespace

// Compares the whole opener text against each table entry in turn, so "log(" does not match
// "logn(" or "log10(". The comparison is exact, and an unknown opener such as "foo(" gives
// nothing.
std::optional<Function> functionForOpener(std::string_view opener)
{
    for (const auto& [text, function] : kOpeners) {
        if (text == opener)
            return function;
    }
    return std::nullopt;
}

// Exactly the five functions that read y: Min, Max, Random, Mod and Logn. Rand draws a random
// number but reads only x.
bool takesTwoArguments(Function function)
{
    switch (function) {
    case Function::Min:
    case Function::Max:
    case Function::Random:
    case Function::Mod:
    case Function::Logn: return true;
    default: return false;
    }
}

namespace functions {

double rnd(RandomSource& source)
{
    // Mixing the clock into the state first makes the value depend on when the call happens, not
    // only on how many numbers were drawn before.
    source.reseedFromClock();
    const float r = source.next();
    // The arithmetic stays in single precision, so the result is rounded to a float before it
    // widens to double; r = 0.75 gives 20·0.75 − 10 = 5.
    const float v = 20.0f * r - 10.0f;
    return v;
}

double random(double x, double y, RandomSource& source)
{
    source.reseedFromClock();
    const double r = source.next();
    using P = arithmetic::RaiseFaults;
    // With x = 2, y = 6 and r = 0.25, this gives 2 + 0.25·4 = 3. When y < x, the value runs
    // downward from x.
    return arithmetic::add<P>(x, arithmetic::multiply<P>(r, arithmetic::subtract<P>(y, x)));
}

double rand(double x, RandomSource& source)
{
    source.reseedFromClock();
    const double r = source.next();
    // With x = 10 and r = 0.37, this gives floor(3.7) = 3. With x = −10, it gives floor(−3.7) =
    // −4.
    return std::floor(arithmetic::multiply<arithmetic::RaiseFaults>(r, x));
}

} // namespace functions

std::optional<double> applyFunction(Function function, double x, double y, RandomSource& random)
{
    using P = arithmetic::RaiseFaults;
    using enum Function;
    // Only the non-random cases set v; the three random cases return at once and skip the NaN
    // check below.
    double v = 0;
    switch (function) {
#define LUMEDRA_CASE(name)                                                                         \
    case name: v = functions::evaluate<name, P>(x, y); break;
        // Each macro entry becomes a case that calls evaluate with the function fixed at compile
        // time. One-argument functions receive y but ignore it.
        LUMEDRA_ONE_ARGUMENT_FUNCTIONS(LUMEDRA_CASE)
        LUMEDRA_TWO_ARGUMENT_FUNCTIONS(LUMEDRA_CASE)
#undef LUMEDRA_CASE
    case Rnd: return functions::rnd(random);
    // Random sits outside the two-argument macro list because evaluate statically rejects every
    // function that draws random numbers.
    case Random: return functions::random(x, y, random);
    case Rand: return functions::rand(x, random);
    }
    // With faults raised, NaN can only be the mark of an argument outside the domain.
    if (std::isnan(v))
        return std::nullopt;
    // For example, sqr(−4) comes back as NaN and gives nothing above, while sqr(4) gives 2.
    return v;
}

} // namespace lumedra
