// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#include "equation/function_library.h"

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

std::optional<Function> functionForOpener(std::string_view opener)
{
    for (const auto& [text, function] : kOpeners) {
        if (text == opener)
            return function;
    }
    return std::nullopt;
}

bool takesTwoArguments(Function function)
{
    switch (function) {
    case Function::Min:
    case Function::Max:
    case Function::Random:
    case Function::Mod:
    case Function::Logn:
        return true;
    default:
        return false;
    }
}

bool drawsRandomNumbers(Function function)
{
    return function == Function::Rnd || function == Function::Random || function == Function::Rand;
}

namespace functions {

double rnd(RandomSource& source)
{
    source.reseedFromClock();
    const float r = source.next();
    const float v = 20.0f * r - 10.0f;
    return v;
}

double random(double x, double y, RandomSource& source)
{
    source.reseedFromClock();
    const double r = source.next();
    return add(x, multiply(r, subtract(y, x)));
}

double rand(double x, RandomSource& source)
{
    source.reseedFromClock();
    const double r = source.next();
    return std::floor(multiply(r, x));
}

} // namespace functions

std::optional<double> applyFunction(Function function, double x, double y, RandomSource& random)
{
    namespace f = functions;
    switch (function) {
    case Function::Abs: return f::abs(x);
    case Function::Arctan: return f::arctan(x);
    case Function::Cos: return f::cos(x);
    case Function::Exp: return f::exp(x);
    case Function::Fix: return f::fix(x);
    case Function::Int: return f::intFloor(x);
    case Function::Log: return f::log(x);
    case Function::Rnd: return f::rnd(random);
    case Function::Sgn: return f::sgn(x);
    case Function::Sin: return f::sin(x);
    case Function::Sqr: return f::sqr(x);
    case Function::Tan: return f::tan(x);
    case Function::Min: return f::min(x, y);
    case Function::Max: return f::max(x, y);
    case Function::Random: return f::random(x, y, random);
    case Function::Mod: return f::mod(x, y);
    case Function::Logn: return f::logn(x, y);
    case Function::Rand: return f::rand(x, random);
    case Function::Sec: return f::sec(x);
    case Function::Cosec: return f::cosec(x);
    case Function::Cotan: return f::cotan(x);
    case Function::Arcsin: return f::arcsin(x);
    case Function::Arccos: return f::arccos(x);
    case Function::Arcsec: return f::arcsec(x);
    case Function::Arccosec: return f::arccosec(x);
    case Function::Arccotan: return f::arccotan(x);
    case Function::Sinh: return f::sinh(x);
    case Function::Cosh: return f::cosh(x);
    case Function::Tanh: return f::tanh(x);
    case Function::Sech: return f::sech(x);
    case Function::Cosech: return f::cosech(x);
    case Function::Cotanh: return f::cotanh(x);
    case Function::Arcsinh: return f::arcsinh(x);
    case Function::Arccosh: return f::arccosh(x);
    case Function::Arctanh: return f::arctanh(x);
    case Function::Arcsech: return f::arcsech(x);
    case Function::Arccosech: return f::arccosech(x);
    case Function::Arccotanh: return f::arccotanh(x);
    case Function::Log10: return f::log10(x);
    case Function::Log2: return f::log2(x);
    case Function::Graus: return f::graus(x);
    case Function::Rad: return f::rad(x);
    case Function::Mant: return f::mant(x);
    }
    return std::nullopt;
}

} // namespace lumedra
