// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
//
// How soon the reader sees the pages that open first:
// - from the start of the process to the title page painted on the screen (the benchmark starts
//   itself again as a child that does what the program does at start, and times it whole:
//   loading, setting up, the title page with its pictures, its first paint); processor_ms is
//   the processor time the child used until then, which is what the start takes on an idle
//   machine, however loaded the machine it is measured on;
// - from "Instruções" to the viewer painted with its first page;
// - from a click on an arrow of the viewer to the next page painted.
// Run on the real display to time the real paint: under Xvfb, e.g.
//   Xvfb :65 & DISPLAY=:65 QT_QPA_PLATFORM=xcb build/bench/app/bench_pages
// (without QT_QPA_PLATFORM it runs offscreen).
#include "app/navigator.h"
#include "app/startup.h"
#include "ui/page_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cstdio>
#include <cstring>

using namespace lumedra;

namespace {

constexpr char kChild[] = "--title-page-child";

// Notes when a widget has been painted: the flag is set as its paint event arrives, and the
// paint is done by the time the event loop returns to the caller.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget* widget) { widget->installEventFilter(this); }
    bool painted = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};

bool waitForPaint(const PaintWatch& watch)
{
    QElapsedTimer timer;
    timer.start();
    while (!watch.painted && timer.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QCoreApplication::processEvents(); // the paint itself, and its flush
    return watch.painted;
}

// The processor time this process has used so far, in milliseconds: what the start costs on an
// idle machine, whatever else the machine is doing.
double processorMs()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// The child: what the program does at start, then "painted" and the processor time it took,
// once the title page is painted.
int titlePageChild(int argc, char** argv)
{
    QApplication app(argc, argv);
    app::setUpApplication(app);
    app::Navigator navigator;
    PaintWatch watch(navigator.page(ui::PageId::Title)->content());
    navigator.start();
    if (!waitForPaint(watch))
        return 1;
    std::printf("painted %.1f\n", processorMs());
    std::fflush(stdout);
    return 0;
}

void BM_StartToTitlePagePainted(benchmark::State& state)
{
    const QString self = QCoreApplication::applicationFilePath();
    double processor = 0;
    for (auto _ : state) {
        QProcess child;
        QElapsedTimer timer;
        timer.start();
        child.start(self, {QString::fromLatin1(kChild)});
        if (!child.waitForReadyRead(10000)) {
            state.SkipWithError("the child did not paint the title page");
            break;
        }
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
        const QList<QByteArray> words = child.readAll().trimmed().split(' ');
        if (words.value(0) != "painted") {
            state.SkipWithError("the child did not paint the title page");
            break;
        }
        processor += words.value(1).toDouble();
        child.waitForFinished();
    }
    // The processor time of the child up to the paint, for each start.
    state.counters["processor_ms"] =
        benchmark::Counter(processor, benchmark::Counter::kAvgIterations);
}

void BM_OpenInstructions(benchmark::State& state)
{
    app::Navigator navigator(StepRunner::Speed::Instant);
    navigator.start();
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        navigator.show(ui::PageId::Instructions);
        ui::PageWindow* viewer = navigator.page(ui::PageId::Instructions);
        PaintWatch watch(viewer->findChild<QWidget*>(QStringLiteral("Image1_1")));
        if (!waitForPaint(watch)) {
            state.SkipWithError("the first page was not painted");
            break;
        }
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
        navigator.leave(ui::PageId::Instructions, ui::PageId::None);
        QCoreApplication::processEvents();
    }
}

void BM_TurnPage(benchmark::State& state)
{
    app::Navigator navigator(StepRunner::Speed::Instant);
    navigator.start();
    navigator.show(ui::PageId::Instructions);
    ui::PageWindow* viewer = navigator.page(ui::PageId::Instructions);
    // The pages drawn in the background are ready a moment after the viewer opens.
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 1000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    auto* next = viewer->findChild<QAbstractButton*>(QStringLiteral("SetaD"));
    auto* previous = viewer->findChild<QAbstractButton*>(QStringLiteral("SetaE"));
    int page = 1;
    bool forward = true;
    for (auto _ : state) {
        if (page == 11)
            forward = false;
        if (page == 1)
            forward = true;
        page += forward ? 1 : -1;
        PaintWatch watch(viewer->findChild<QWidget*>(QStringLiteral("Image1_%1").arg(page)));
        QElapsedTimer timer;
        timer.start();
        (forward ? next : previous)->click();
        if (!waitForPaint(watch)) {
            state.SkipWithError("the page was not painted");
            break;
        }
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
    }
}

} // namespace

BENCHMARK(BM_StartToTitlePagePainted)
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenInstructions)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TurnPage)->UseManualTime()->Iterations(50)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc > 1 && std::strcmp(argv[1], kChild) == 0)
        return titlePageChild(argc, argv);
    QApplication app(argc, argv);
    app::setUpApplication(app);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
