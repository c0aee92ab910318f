// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
//
// The figures of the Fibonacci page's "Dominós", "Ilusões" and "Diversos" tabs drawn as their
// buttons draw them, on a shown page with their tab selected, each press followed by the
// repaint it causes: every one must be there at once (the dominoes and illusions well under
// 10 ms, the dense graphs of "Diversos" — 10 000 to 24 000 points —, the table of the first 120
// numbers with its text and a word curve's 1594 segments under 20 ms). Beside them, the drawing
// of Pascal's triangle that the page makes once when it is built, and golden-number
// construction 5 drawn whole at instant speed, for scale.
// Run: build/bench/fibonacci/bench_fibonacci
#include "canvas/canvas.h"
#include "canvas/step_runner.h"
#include "fibonacci/figures/pascal_triangle.h"
#include "fibonacci/form3.h"
#include "golden/form1.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <string>

using namespace lumedra;

namespace {

// A kind of figure of the page: its name, its tab, its buttons' click and how many buttons.
struct FigureKind {
    const char* name;
    int tab;
    void (fibonacci::Form3::*click)(int);
    int count;
};

const FigureKind kFigureKinds[] = {
    {"domino", 1, &fibonacci::Form3::Domino_Click, 5},
    {"illusion", 2, &fibonacci::Form3::BotaoI_Click, 6},
    {"misc", 3, &fibonacci::Form3::BotaoD_Click, 8},
    {"word", 3, &fibonacci::Form3::FW_Click, 6},
};

void BM_FibonacciFigure(benchmark::State& state, const FigureKind& kind)
{
    const int n = int(state.range(0));
    fibonacci::Form3 page(StepRunner::Speed::Instant);
    page.show();
    page.selectTab(kind.tab);
    (page.*kind.click)(n);
    QCoreApplication::processEvents(); // the pictures the figure shows are drawn once
    for (auto _ : state) {
        (page.*kind.click)(n);
        benchmark::DoNotOptimize(page.Picture1().image().constBits());
        QCoreApplication::processEvents();
    }
}

void BM_PascalTriangleImage(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(fibonacci::PascalTriangleImage(QSize(415, 541)).constBits());
}

void BM_GoldenConstruction(benchmark::State& state)
{
    const int n = int(state.range(0));
    golden::Form1 page(StepRunner::Speed::Instant);
    page.runner().setAutoContinue(true);
    for (auto _ : state) {
        page.Command9_Click(n);
        benchmark::DoNotOptimize(page.Picture1().image().constBits());
    }
}

} // namespace

BENCHMARK(BM_PascalTriangleImage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GoldenConstruction)->Arg(5)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv); // the pages are widgets
    for (const FigureKind& kind : kFigureKinds) {
        benchmark::RegisterBenchmark(("BM_FibonacciFigure/" + std::string(kind.name)).c_str(),
                                     BM_FibonacciFigure, kind)
            ->DenseRange(1, kind.count)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
