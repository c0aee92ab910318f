// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
//
// Constructions 5 to 12 drawn whole at instant speed, every gate passed at once, as the page's
// button starts them (canvas reset, picture shown, routine run to its end). The arcs of 7 and 8
// are traced point by point (about 78 000 and 6 000 points).
//
// Beside it, how long 7 and 8 take at the default speed, gates passed at once: the pace at
// which a reader sees their arcs grow (each run should take a second or two, never more than
// a few seconds).
// Run: QT_QPA_PLATFORM=offscreen build/bench/golden/bench_constructions_05_12
#include "canvas/step_runner.h"
#include "golden/form1.h"

#include <QApplication>
#include <QEventLoop>

#include <benchmark/benchmark.h>

using namespace lumedra;
using namespace lumedra::golden;

namespace {

void BM_Construction(benchmark::State& state)
{
    const int n = int(state.range(0));
    Form1 page;
    page.runner().setSpeed(StepRunner::Speed::Instant);
    page.runner().setAutoContinue(true);
    for (auto _ : state) {
        page.Command9_Click(n);
        if (page.runner().isRunning()) {
            state.SkipWithError("the construction did not run to its end");
            break;
        }
        benchmark::DoNotOptimize(page.Picture1().image().constBits());
    }
}

void BM_ConstructionAtDefaultSpeed(benchmark::State& state)
{
    const int n = int(state.range(0));
    for (auto _ : state) {
        Form1 page;
        page.runner().setSpeed(StepRunner::Speed::Default);
        page.runner().setAutoContinue(true);
        QEventLoop loop;
        QObject::connect(&page.runner(), &StepRunner::finished, &loop, &QEventLoop::quit);
        page.Command9_Click(n);
        if (page.runner().isRunning())
            loop.exec();
    }
}

} // namespace

BENCHMARK(BM_Construction)->DenseRange(5, 12)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConstructionAtDefaultSpeed)
    ->Arg(7)
    ->Arg(8)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv); // the page is a widget
    StepRunner::setDefaultSpeed(StepRunner::Speed::Instant);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
