// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
//
// The figures of the Fibonacci page's other tabs, each drawn whole as its button draws it on a
// live page (canvas cleared, picture shown, figure drawn and written into the image): every one
// should take well under 20 ms. The dense graphs of "Diversos" plot 10 000 to 24 000 points;
// the table of the first 120 numbers lays out and prints 120 lines; a word curve draws 1594
// unit segments. Beside them, the drawing of Pascal's triangle that the page makes once when
// it is built.
// Run: build/bench/fibonacci/bench_fibonacci
#include "canvas/canvas.h"
#include "fibonacci/form3.h"
#include "fibonacci/pascal_triangle.h"

#include <QApplication>

#include <benchmark/benchmark.h>

using namespace lumedra;
using namespace lumedra::fibonacci;

namespace {

// The page's figures: a name, the tab that holds them, how many and the button that draws one.
struct Figures {
    const char* name;
    int tab;
    int count;
    void (Form3::*click)(int);
};

constexpr Figures kFigures[] = {
    {"misc", 3, 8, &Form3::BotaoD_Click},
    {"word", 3, 6, &Form3::FW_Click},
};

void BM_Figure(benchmark::State& state, const Figures& figures, int n)
{
    Form3 page(StepRunner::Speed::Instant);
    page.selectTab(figures.tab);
    for (auto _ : state) {
        (page.*figures.click)(n);
        benchmark::DoNotOptimize(page.Picture1().image().constBits());
    }
}

void BM_PascalTriangleImage(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(PascalTriangleImage(QSize(415, 541)).constBits());
}

} // namespace

BENCHMARK(BM_PascalTriangleImage)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv); // the page is a widget
    for (const Figures& figures : kFigures) {
        for (int n = 1; n <= figures.count; ++n) {
            const std::string name =
                std::string("BM_Figure/") + figures.name + "/" + std::to_string(n);
            benchmark::RegisterBenchmark(name.c_str(), BM_Figure, figures, n)
                ->Unit(benchmark::kMillisecond);
        }
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
