// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
//
// The constructions of the golden-number page drawn whole at instant speed, every gate passed at
// once, as the page's button starts them (canvas reset, picture shown, routine run to its end).
// The dense ones report their single points per second: 13's arc (7 001 points), 18's swing
// tips and red rectangle (11 158 tips, each with a radius drawn and erased, and 418 886 dots
// 3 pixels wide), 19's four half-figure redraws (4 x 16 947 points 2 pixels wide); 7 and 8 trace
// about 78 000 and 6 000 points of arcs. 20 and 21 plot two graphs of 8 001 points, 22 swings its
// radius 23 501 times and traces its red rectangle in 409 706 dots 3 pixels wide, 23 and 24 plot
// 14 000 rounds of four parabolas, 26 plots 170 840 points of its spiral, each radius computed by
// the formula interpreter, and 27 about 252 000 points of quarter circles; 28's spiral (228 725
// rounds of its nine arcs, 228 350 of them drawing a dot) and 35's cube (six edges of 120 001
// dots, 720 006 in all); 37 and 38 some 45 000 points of four curves. A construction this
// version does not draw is skipped.
//
// The whole page: every construction it draws, rendered one after another in one process.
//
// The spiral's 170 840 evaluations of "(3.41*exp(0.3*t))" alone, as construction 26 makes them
// (set t, Solve, read Solution twice), beside the same loop in C++.
//
// Beside it, how long the constructions with point runs take at the default speed, gates
// passed at once: the pace at which a reader sees them grow (a few seconds at most).
//
// In front of a class, on a screen of 1920 x 1080 (the offscreen screen is given that size):
// entering full screen from the key to its first frame painted, for every construction drawn to
// its end on the page (the full screen's page made, the page's own frame enlarged beside the
// picture), and in drawn_ms until the construction drawn at the screen's resolution replaced
// it; a paint of the full screen at rest; and the figure exported at 8 times its size, with the
// memory the export takes at its peak (the process's peak resident size, and what it grew by
// during the export: run that benchmark alone, e.g. --benchmark_filter=BM_Export/22, for a
// figure of its own). processor_ms is the processor time of the whole process (every thread)
// for one iteration: what it takes on an idle machine, however loaded the machine it is
// measured on.
// Run: build/bench/golden/bench_golden
#include "canvas/canvas.h"
#include "canvas/counted_loop.h"
#include "canvas/step_runner.h"
#include "drawing/full_screen_view.h"
#include "equation/cls_equation.h"
#include "golden/form1.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cmath>
#include <memory>

using namespace lumedra;
using namespace lumedra::golden;

namespace {

// The angles of construction 26's spiral, from π + 0.23 down to -9 - 3π/2.
CountedLoop spiral()
{
    const double pi = 4 * std::atan(1.0);
    return CountedLoop(pi + 0.23, -9 - 3 * pi / 2, -0.0001);
}

// The single points that construction n plots in its dense runs (0 for one without).
double dotsOf(int n)
{
    const double L = std::sqrt(80.0);
    const double phi = (std::sqrt(5.0) + 1) / 2;
    switch (n) {
    case 13: return double(CountedLoop(-2, 5, 0.001).rounds());
    case 18:
        return double(CountedLoop(4 / L + 0.01, 1.573, 0.0001).rounds() +
                      2 * CountedLoop(-6, L - 2, 0.0001).rounds() +
                      2 * CountedLoop(-4, 4, 0.0001).rounds());
    case 19:
        return 4 * double(2 * CountedLoop(0, 1, 0.001).rounds() +
                          2 * CountedLoop(phi * phi - phi, phi * phi + phi, 0.001).rounds() +
                          CountedLoop(-phi * phi * phi, phi * phi * phi, 0.001).rounds());
    case 20:
    case 21: return 2 * double(CountedLoop(-4, 4, 0.001).rounds());
    case 22: {
        const double L2 = std::sqrt(72.0);
        return double(CountedLoop(-0.78, 1.57, 0.0001).rounds() +
                      2 * CountedLoop(-7, L2 - 1, 0.0001).rounds() +
                      2 * CountedLoop(-3, 3, 0.0001).rounds());
    }
    case 23:
    case 24: return 4 * double(CountedLoop(-7, 7, 0.001).rounds());
    case 26: return double(spiral().rounds());
    case 27:
        return double(
            CountedLoop(-8.26, 1.95, 0.0001).rounds() + CountedLoop(1.97, 8.26, 0.0001).rounds() +
            CountedLoop(8.26, 4.37, -0.0001).rounds() + CountedLoop(4.37, 1.95, -0.0001).rounds() +
            CountedLoop(1.95, 3.42, 0.0001).rounds() + CountedLoop(3.42, 4.37, 0.0001).rounds());
    case 28: {
        // The spiral's nine runs (a few rounds at the ends of arcs 1, 2, 4 and 5 draw nothing).
        const double runs[9][3] = {
            {0, 5.54, 1e-4},        {5.54, 4, -1e-4},      {4, -4, -1e-4},
            {-4, -4.59, -1e-4},     {-4.59, -2.47, 1e-4},  {-2.47, -0.015, 1e-4},
            {-0.003, -1.53, -1e-4}, {-1.53, -1.89, -1e-4}, {-1.9, -1.16, 1e-4}};
        double rounds = 0;
        for (const auto& r : runs)
            rounds += double(CountedLoop(r[0], r[1], r[2]).rounds());
        return rounds;
    }
    case 35: return 6 * double(CountedLoop(4, -8, -0.0001).rounds());
    default: return 0;
    }
}

void BM_Construction(benchmark::State& state)
{
    const int n = int(state.range(0));
    Form1 page(StepRunner::Speed::Instant);
    page.runner().setAutoContinue(true);
    for (auto _ : state) {
        page.Command9_Click(n);
        if (page.runner().isRunning()) {
            state.SkipWithError("the construction did not run to its end");
            break;
        }
        benchmark::DoNotOptimize(page.Picture1().image().constBits());
    }
    if (const double dots = dotsOf(n); dots > 0)
        state.counters["dots/s"] =
            benchmark::Counter(dots, benchmark::Counter::kIsIterationInvariantRate);
}

void BM_AllConstructions(benchmark::State& state)
{
    Form1 page(StepRunner::Speed::Instant);
    page.runner().setAutoContinue(true);
    int drawn = 0;
    for (auto _ : state) {
        drawn = 0;
        for (int n = 1; n <= kConstructions; ++n) {
            page.Command9_Click(n);
            benchmark::DoNotOptimize(page.Picture1().image().constBits());
            ++drawn;
        }
    }
    state.counters["constructions"] = drawn;
}

void BM_ConstructionAtDefaultSpeed(benchmark::State& state)
{
    const int n = int(state.range(0));
    for (auto _ : state) {
        Form1 page(StepRunner::Speed::Default);
        page.runner().setAutoContinue(true);
        QEventLoop loop;
        QObject::connect(&page.runner(), &StepRunner::finished, &loop, &QEventLoop::quit);
        page.Command9_Click(n);
        if (page.runner().isRunning())
            loop.exec();
    }
}

// The spiral's radii through the interpreter, as construction 26 asks for them (without the
// points' sines and cosines).
void BM_SpiralEvaluations(benchmark::State& state)
{
    const CountedLoop angles = spiral();
    for (auto _ : state) {
        clsEquation radius;
        radius.Equation("(3.41*exp(0.3*t))");
        double sum = 0;
        for (double t : angles) {
            radius.Var("t", t);
            radius.Solve();
            sum += radius.Solution() + radius.Solution();
        }
        benchmark::DoNotOptimize(sum);
    }
    state.counters["evaluations/s"] =
        benchmark::Counter(double(angles.rounds()), benchmark::Counter::kIsIterationInvariantRate);
}

// The same radii computed in C++, the floor the interpreter is measured against.
void BM_SpiralInCpp(benchmark::State& state)
{
    const CountedLoop angles = spiral();
    for (auto _ : state) {
        double sum = 0;
        for (double t : angles) {
            benchmark::DoNotOptimize(t);
            const double r = 3.41 * std::exp(0.3 * t);
            sum += r + r;
        }
        benchmark::DoNotOptimize(sum);
    }
}

} // namespace

// In front of a class. Going back one gate from the gate after the heaviest step of 18 and 22
// (the construction drawn again at once to the gate before), and a construction drawn whole at
// the resolution of a 1920 x 1080 screen in full screen (a canvas 1036 pixels square), on a page
// of its own as the full screen makes it.
void BM_GoBack(benchmark::State& state)
{
    const int n = int(state.range(0));
    const int gate = int(state.range(1));
    Form1 page(StepRunner::Speed::Instant);
    page.runner().setStopAtGate(0);
    for (auto _ : state) {
        state.PauseTiming();
        page.startConstruction(n, gate);
        state.ResumeTiming();
        page.goBack();
        if (page.runner().gatesReached() != gate - 1) {
            state.SkipWithError("not at the gate before");
            break;
        }
    }
}

void BM_FullScreenDraw(benchmark::State& state)
{
    const int n = int(state.range(0));
    const double scale = 1036.0 / 636.0;
    for (auto _ : state) {
        Form1 page(StepRunner::Speed::Instant, scale);
        page.runner().setAutoContinue(true);
        page.Command9_Click(n);
        benchmark::DoNotOptimize(page.Picture1().image().constBits());
    }
}

namespace {

// The processor time of the whole process so far, in milliseconds.
double processorMs()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// The peak resident size of the process so far, in MiB.
double peakMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024;
}

// Counts the paints of the full screen (the top-level widget "EcraInteiro"): the count grows as
// a paint event arrives, and that paint is done by the time the event loop returns.
class FullScreenPaints : public QObject {
public:
    FullScreenPaints() { qApp->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->objectName() == QLatin1String("EcraInteiro"))
            ++count;
        return false;
    }
};

// Turns the event loop until the full screen has been painted `count` times (false after 10 s).
bool waitForPaints(const FullScreenPaints& paints, int count)
{
    QElapsedTimer timer;
    timer.start();
    while (paints.count < count && timer.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return paints.count >= count;
}

QWidget* fullScreenView()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String("EcraInteiro") && w->isVisible())
            return w;
    }
    return nullptr;
}

// A page with construction n drawn to its end, as a reader leaves it before pressing F11.
std::unique_ptr<Form1> finishedPage(int n)
{
    auto page = std::make_unique<Form1>(StepRunner::Speed::Instant);
    page->runner().setAutoContinue(true);
    page->Command9_Click(n);
    page->runner().setAutoContinue(false);
    page->setSpeed(StepRunner::Speed::Default);
    return page;
}

void BM_FullScreenEntry(benchmark::State& state)
{
    const int n = int(state.range(0));
    auto page = finishedPage(n);
    page->show();
    QCoreApplication::processEvents();
    FullScreenPaints paints;
    double processor = 0;
    double sharp = 0;
    double sharpProcessor = 0;
    for (auto _ : state) {
        const int before = paints.count;
        QElapsedTimer timer;
        timer.start();
        const double start = processorMs();
        page->setFullScreen(true);
        if (!waitForPaints(paints, before + 1)) {
            state.SkipWithError("full screen was not painted");
            break;
        }
        processor += processorMs() - start;
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
        // Then the construction drawn at the screen's resolution in the stand-in's place.
        auto* view = qobject_cast<drawing::FullScreenView*>(fullScreenView());
        QElapsedTimer wait;
        wait.start();
        while (view && view->hasStandIn() && wait.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (!view || view->hasStandIn() || !waitForPaints(paints, before + 2)) {
            state.SkipWithError("the construction was not drawn in full screen");
            break;
        }
        sharp += double(timer.nsecsElapsed()) / 1e6;
        sharpProcessor += processorMs() - start;
        page->setFullScreen(false);
        QCoreApplication::processEvents();
    }
    const auto perIteration = benchmark::Counter::kAvgIterations;
    state.counters["processor_ms"] = benchmark::Counter(processor, perIteration);
    state.counters["drawn_ms"] = benchmark::Counter(sharp, perIteration);
    state.counters["drawn_processor_ms"] = benchmark::Counter(sharpProcessor, perIteration);
}

void BM_FullScreenPaintAtRest(benchmark::State& state)
{
    auto page = finishedPage(int(state.range(0)));
    page->show();
    FullScreenPaints paints;
    page->setFullScreen(true);
    QWidget* view = fullScreenView();
    if (!view || !waitForPaints(paints, 1)) {
        state.SkipWithError("full screen was not painted");
        return;
    }
    for (auto _ : state)
        view->repaint();
    page->setFullScreen(false);
}

void BM_Export(benchmark::State& state)
{
    const int n = int(state.range(0));
    const double scale = 8;
    auto page = finishedPage(n);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("figura.png"));
    const double before = peakMiB();
    double processor = 0;
    for (auto _ : state) {
        const double start = processorMs();
        if (const QString reason = page->saveFigure(file, scale); !reason.isEmpty()) {
            state.SkipWithError(qPrintable(reason));
            break;
        }
        processor += processorMs() - start;
    }
    const double side = 636 * scale;
    state.counters["processor_ms"] =
        benchmark::Counter(processor, benchmark::Counter::kAvgIterations);
    state.counters["image_MiB"] = side * side * 4 / (1024 * 1024);
    state.counters["peak_MiB"] = peakMiB();
    state.counters["grew_MiB"] = peakMiB() - before;
    state.counters["file_KiB"] = double(QFile(file).size()) / 1024;
}

} // namespace

BENCHMARK(BM_Construction)->DenseRange(1, 38)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GoBack)->Args({18, 4})->Args({22, 4})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullScreenDraw)->DenseRange(1, 38)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullScreenEntry)
    ->DenseRange(1, 38)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullScreenPaintAtRest)->Arg(22)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Export)->Arg(1)->Arg(22)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AllConstructions)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SpiralEvaluations)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SpiralInCpp)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConstructionAtDefaultSpeed)
    ->Arg(7)
    ->Arg(8)
    ->Arg(13)
    ->Arg(18)
    ->Arg(19)
    ->Arg(20)
    ->Arg(22)
    ->Arg(25)
    ->Arg(26)
    ->Arg(27)
    ->Arg(28)
    ->Arg(35)
    ->Arg(37)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // Offscreen, on a screen of 1920 x 1080 for full screen.
    QTemporaryDir configDir;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        const QString config = configDir.filePath(QStringLiteral("screen.json"));
        QFile file(config);
        if (file.open(QIODevice::WriteOnly)) {
            file.write(R"({"screens": [{"name": "bench", "x": 0, "y": 0, "width": 1920,
                "height": 1080, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
            file.close();
        }
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
    }
    QApplication app(argc, argv); // the page is a widget
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
