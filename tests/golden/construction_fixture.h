// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#pragma once

#include "../common/canvas_probe.h"
#include "canvas/canvas.h"
#include "canvas/palette.h"
#include "canvas/step_runner.h"
#include "golden/constructions/construction_canvas.h"
#include "golden/constructions/construction_host.h"
#include "golden/constructions/constructions.h"

#include <QPointF>
#include <QString>
#include <QTest>

#include <array>
#include <memory>

namespace lumedra::golden::testing {

using lumedra::testing::colorName;

// A host of the constructions without widgets, for their tests: a canvas of the page's size, the
// page's own canvas routines (construction_canvas.h), a runner, and what a construction asked of
// the page, kept as the page keeps it (the buttons, "Continuar", the pictures, the bars, Image1)
// and written down in order in `calls`.
class TestHost : public ConstructionHost {
public:
    static constexpr int kExplanations = 43; // Image2(0..42)

    explicit TestHost(StepRunner::Speed speed = StepRunner::Speed::Instant) : m_runner(speed) {}

    // Starts construction n on the runner, as the page's button does.
    void start(int n) { m_runner.start(constructionRoutine(n)(*this)); }
    StepRunner& runner() { return m_runner; }

    QString calls;
    bool continuarEnabled() const { return m_continuar; }
    bool buttonsEnabled() const { return m_buttons; }
    bool explanationShown(int index) const { return m_explanations.at(size_t(index)); }
    bool shapeShown(int k) const { return m_shapes.at(size_t(k)).shown; }
    QPointF shapePlace(int k) const { return m_shapes.at(size_t(k)).place; }
    // The picture laid in the canvas's place (construction 36), while it is there.
    const QImage& image1() const { return m_image1; }

    Canvas& Picture1() override { return m_canvas; }
    void ResetCanvas() override
    {
        note("reset");
        for (Shape& shape : m_shapes)
            shape.shown = false;
        m_image1 = {};
        resetConstructionCanvas(m_canvas);
    }
    void DisableConstructionButtons() override
    {
        note("disable");
        m_buttons = false;
    }
    void EnableConstructionButtons() override
    {
        note("enable");
        m_buttons = true;
    }
    Wait WaitForContinue() override
    {
        note("wait");
        m_continuar = true;
        return Wait::forContinue();
    }
    void FinishConstruction() override
    {
        note("finish");
        m_continuar = false;
        m_buttons = true;
    }
    void FloodFillAt(float x, float y, QRgb color) override
    {
        note("fill");
        floodFillAt(m_canvas, m_canvas.pixelSize(), x, y, color);
    }
    void setExplanationVisible(int index, bool visible) override
    {
        note("explanation");
        if (index >= 0 && index < kExplanations)
            m_explanations[size_t(index)] = visible;
    }
    void placeShape(int k, float left, float top) override
    {
        note("shape");
        m_shapes.at(size_t(k)).place = QPointF(left, top);
    }
    void setShapeVisible(int k, bool visible) override
    {
        note("shape");
        m_shapes.at(size_t(k)).shown = visible;
    }
    void showImage1(const QImage& picture) override
    {
        note("image1");
        m_image1 = picture;
    }

private:
    struct Shape {
        bool shown = false;
        QPointF place;
    };

    void note(const char* what)
    {
        if (!calls.isEmpty())
            calls += QLatin1Char(' ');
        calls += QLatin1String(what);
    }

    Canvas m_canvas{QSize(636, 636)};
    StepRunner m_runner;
    bool m_continuar = false;
    bool m_buttons = true;
    std::array<bool, kExplanations> m_explanations{};
    std::array<Shape, 4> m_shapes{}; // Shape1..Shape3
    QImage m_image1;
};

// Construction n on a fresh host at instant speed: every gate passed at once, or the run stopped
// for good at gate `stopAtGate` (1-based).
inline std::unique_ptr<TestHost> runConstruction(int n, int stopAtGate = 0)
{
    auto host = std::make_unique<TestHost>();
    host->runner().setAutoContinue(true);
    host->runner().setStopAtGate(stopAtGate);
    host->start(n);
    return host;
}

// The colour under a world point of the canvas's current world, as "r,g,b".
inline QString colorAt(TestHost& host, double x, double y)
{
    return colorName(host.Picture1().Point(float(x), float(y)));
}

// The canvas probes of tests/common, on the host's canvas in world coordinates.
inline bool colorNear(TestHost& host, double x, double y, QRgb color, int radius = 1)
{
    return lumedra::testing::colorNear(host.Picture1(), x, y, color, radius);
}
inline int pixelsNear(TestHost& host, double x, double y, QRgb color, int radius)
{
    return lumedra::testing::pixelsNear(host.Picture1(), x, y, color, radius);
}
inline double coverage(TestHost& host, double x1, double y1, double x2, double y2, QRgb color)
{
    return lumedra::testing::coverage(host.Picture1(), {x1, y1}, {x2, y2}, color);
}
using lumedra::testing::colorNear;
using lumedra::testing::coverage;
using lumedra::testing::pixelsNear;

// ---- a table of probes ---------------------------------------------------------------------
// Each row: a construction, the gate it stops at (0: drawn to its end), a world point, a colour
// of the palette by index, and whether that colour lies within reach of the point (true) or
// nowhere within it (false).

// The gate of a probe taken when the construction has ended.
constexpr int kEnd = 0;

inline void addProbeColumns()
{
    QTest::addColumn<int>("construction");
    QTest::addColumn<int>("gate");
    QTest::addColumn<QPointF>("p");
    QTest::addColumn<int>("color");
    QTest::addColumn<bool>("present");
}

// The probe of the current row: `reach` is how many pixels a rounded coordinate may move a line.
inline void checkProbe(int reach = 1)
{
    QFETCH(int, construction);
    QFETCH(int, gate);
    QFETCH(QPointF, p);
    QFETCH(int, color);
    QFETCH(bool, present);
    auto host = runConstruction(construction, gate);
    QCOMPARE(host->runner().isRunning(), gate > 0);
    QVERIFY2(colorNear(*host, p.x(), p.y(), QBColor(color), reach) == present,
             qPrintable(QStringLiteral("found %1").arg(colorAt(*host, p.x(), p.y()))));
}

} // namespace lumedra::golden::testing
