// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
//
// The cost of one evaluation of the logarithmic spiral's radius "(3.41*exp(0.3*t))", the formula
// the golden-number page evaluates 170 840 times: written in C++, through muparser, and through
// clsEquation. Every run takes t from the same table of 1024 angles.
#include "equation/cls_equation.h"

#include <benchmark/benchmark.h>
#include <muParser.h>

#include <array>
#include <cmath>

namespace {

constexpr char kFormula[] = "(3.41*exp(0.3*t))";
constexpr size_t kAngles = 1024;

const std::array<double, kAngles>& angles()
{
    static const std::array<double, kAngles> table = [] {
        std::array<double, kAngles> t{};
        for (size_t i = 0; i < kAngles; ++i)
            t[i] = 0.0001 * static_cast<double>(i) * 17.0;
        return t;
    }();
    return table;
}

void Native(benchmark::State& state)
{
    const auto& t = angles();
    size_t i = 0;
    for (auto _ : state) {
        double angle = t[i++ % kAngles];
        benchmark::DoNotOptimize(angle);
        const double r = (3.41 * std::exp(0.3 * angle));
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(Native);

void Muparser(benchmark::State& state)
{
    const auto& t = angles();
    double angle = 0;
    mu::Parser parser;
    parser.DefineVar("t", &angle);
    parser.SetExpr(kFormula);
    parser.Eval();
    size_t i = 0;
    for (auto _ : state) {
        angle = t[i++ % kAngles];
        const double r = parser.Eval();
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(Muparser);

// As the page does it: set the variable by name, evaluate, read the value.
void ClsEquation(benchmark::State& state)
{
    const auto& t = angles();
    lumedra::clsEquation equation;
    equation.Equation(kFormula);
    equation.Var("t", 0);
    equation.Solve();
    size_t i = 0;
    for (auto _ : state) {
        equation.Var("t", t[i++ % kAngles]);
        equation.Solve();
        const double r = equation.Solution();
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(ClsEquation);

// The first evaluation of a new formula: splitting and compiling included.
void ClsEquationFirstSolve(benchmark::State& state)
{
    lumedra::clsEquation equation;
    equation.Var("t", 2);
    for (auto _ : state) {
        equation.Equation(kFormula);
        const double r = equation.Solution();
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(ClsEquationFirstSolve);

} // namespace

BENCHMARK_MAIN();
