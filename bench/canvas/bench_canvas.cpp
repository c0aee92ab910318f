// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
//
// The canvas's hot paths beside what they are measured against, in one run:
//   - PSet at width 1 against writing the same pixels straight into the image's bits (from
//     pixel positions computed beforehand, and from the world points mapped inline);
//   - PSet at width 5 against a raw 5 x 5 round stamp, and against QPainter's round points;
//   - the flood fill of the whole empty golden-number canvas.
// Run: QT_QPA_PLATFORM=offscreen build/bench/canvas/bench_canvas
#include "canvas/canvas.h"
#include "canvas/palette.h"

#include <QGuiApplication>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

using namespace lumedra;

namespace {

constexpr int kSide = 636;
constexpr int kPoints = 100000;

// A spiral of world points over the whole canvas, traced in small steps as the constructions
// plot their curves (neighbouring points a pixel or less apart).
struct Points {
    std::vector<float> x, y;
    std::vector<int> px, py;
    Points()
    {
        for (int i = 0; i < kPoints; ++i) {
            const double r = 9.5 * i / kPoints;
            const double t = i * 0.0015;
            x.push_back(float(r * std::cos(t)));
            y.push_back(float(r * std::sin(t)));
            px.push_back(int(std::floor((x.back() + 10) * kSide / 20.0 + 0.5)));
            py.push_back(int(std::floor((10 - y.back()) * kSide / 20.0 + 0.5)));
        }
    }
};

const Points& points()
{
    static const Points p;
    return p;
}

void BM_PSet(benchmark::State& state)
{
    const int width = int(state.range(0));
    Canvas c(QSize(kSide, kSide));
    c.Scale(-10, 10, 10, -10);
    c.setDrawWidth(width);
    const Points& p = points();
    QRgb color = QBColor(9);
    for (auto _ : state) {
        for (int i = 0; i < kPoints; ++i)
            c.PSet(p.x[size_t(i)], p.y[size_t(i)], color);
        color ^= 0x00ffffff;
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kPoints);
}

void BM_RawPixel(benchmark::State& state)
{
    QImage image(kSide, kSide, QImage::Format_RGB32);
    image.fill(Qt::white);
    uchar* bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    const Points& p = points();
    QRgb color = QBColor(9);
    for (auto _ : state) {
        for (int i = 0; i < kPoints; ++i) {
            const int x = p.px[size_t(i)], y = p.py[size_t(i)];
            if (unsigned(x) < unsigned(kSide) && unsigned(y) < unsigned(kSide))
                reinterpret_cast<QRgb*>(bits + y * stride)[x] = color;
        }
        color ^= 0x00ffffff;
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kPoints);
}

// The same pixels from the same world points, mapped inline: what any plotting of world points
// must at least do.
void BM_RawPixelFromWorld(benchmark::State& state)
{
    QImage image(kSide, kSide, QImage::Format_RGB32);
    image.fill(Qt::white);
    uchar* bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    const Points& p = points();
    const double scale = kSide / 20.0;
    QRgb color = QBColor(9);
    for (auto _ : state) {
        for (int i = 0; i < kPoints; ++i) {
            const double fx = (double(p.x[size_t(i)]) + 10) * scale + 0.5;
            const double fy = (10 - double(p.y[size_t(i)])) * scale + 0.5;
            if (fx >= 0 && fy >= 0 && fx < kSide && fy < kSide)
                reinterpret_cast<QRgb*>(bits + int(fy) * stride)[int(fx)] = color;
        }
        color ^= 0x00ffffff;
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kPoints);
}

void BM_RawRoundStamp5(benchmark::State& state)
{
    QImage image(kSide, kSide, QImage::Format_RGB32);
    image.fill(Qt::white);
    uchar* bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    // A 5 x 5 square without its corners.
    std::vector<QPoint> stamp;
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
            if (std::abs(dx) + std::abs(dy) < 4)
                stamp.push_back(QPoint(dx, dy));
    const Points& p = points();
    QRgb color = QBColor(9);
    for (auto _ : state) {
        for (int i = 0; i < kPoints; ++i) {
            for (const QPoint& d : stamp) {
                const int x = p.px[size_t(i)] + d.x(), y = p.py[size_t(i)] + d.y();
                if (unsigned(x) < unsigned(kSide) && unsigned(y) < unsigned(kSide))
                    reinterpret_cast<QRgb*>(bits + y * stride)[x] = color;
            }
        }
        color ^= 0x00ffffff;
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kPoints);
}

void BM_QPainterRoundPoint5(benchmark::State& state)
{
    QImage image(kSide, kSide, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QPen pen(QColor(0, 0, 255));
    pen.setWidth(5);
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    const Points& p = points();
    for (auto _ : state) {
        for (int i = 0; i < kPoints; ++i)
            painter.drawPoint(p.px[size_t(i)], p.py[size_t(i)]);
    }
    state.SetItemsProcessed(state.iterations() * kPoints);
}

void BM_FloodFillWholeCanvas(benchmark::State& state)
{
    Canvas c(QSize(kSide, kSide));
    QRgb surface = QBColor(15);
    QRgb fill = QBColor(11);
    for (auto _ : state) {
        c.setFillColor(fill);
        benchmark::DoNotOptimize(c.FloodFillPixels(QPoint(318, 318), surface));
        std::swap(surface, fill);
    }
    state.SetItemsProcessed(state.iterations() * kSide * kSide);
}

} // namespace

BENCHMARK(BM_RawPixel)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RawPixelFromWorld)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PSet)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RawRoundStamp5)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PSet)->Arg(5)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_QPainterRoundPoint5)->Unit(benchmark::kMicrosecond)->Iterations(3);
BENCHMARK(BM_FloodFillWholeCanvas)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv); // fonts and painters need it
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
