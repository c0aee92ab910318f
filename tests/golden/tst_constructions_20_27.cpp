// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
//
// Constructions 20 to 27, probed at world points that a wrong root, centre, radius, colour, fill
// or order of steps would miss, and what a probe cannot see: the dotted lines, the balls at the
// roots, the state each leaves behind, the constructions that draw in one go without touching
// the buttons, and the spiral drawn from what the formula interpreter returns.
#include "construction_fixture.h"

#include "../common/skipping_clock.h"
#include "canvas/counted_loop.h"
#include "equation/cls_equation.h"

#include <cmath>

using namespace lumedra;
using namespace lumedra::golden;
using namespace lumedra::golden::testing;

namespace {

const double kRoot2 = std::sqrt(2.0);
const double kRoot5 = std::sqrt(5.0);
const double kPhi = (kRoot5 + 1) / 2;
const double kPi = 4 * std::atan(1.0);

// The point of 26's spiral at angle t for a radius r.
QPointF spiralPoint(double t, double r)
{
    return {r * std::cos(t) + 2.4, r * std::sin(t) - 1.8};
}

} // namespace

class TestConstructions2027 : public QObject {
    Q_OBJECT
private slots:
    // Probes of each construction at a gate (0: the finished figure), in the construction's own
    // world. `present` false means the colour must not lie within a pixel of the point.
    void probes_data()
    {
        addProbeColumns();

        // 20 and 21 in (-5, 9)-(5, -1): the parabola, then the line, the root, the rectangle.
        QTest::newRow("20: parabola") << 20 << 1 << QPointF(-2.5, 6.25) << 9 << true;
        QTest::newRow("20: parabola cut off at y = 8")
            << 20 << 1 << QPointF(2.9, 8.41) << 9 << false;
        QTest::newRow("20: no line before the gate") << 20 << 1 << QPointF(2.0, 3.0) << 12 << false;
        QTest::newRow("20: y axis's arrowhead") << 20 << 1 << QPointF(-0.05, 8.45) << 9 << true;
        QTest::newRow("20: line y = x + 1") << 20 << 2 << QPointF(2.0, 3.0) << 12 << true;
        QTest::newRow("20: line cut off at y = -0.5")
            << 20 << 2 << QPointF(-1.6, -0.6) << 12 << false;
        QTest::newRow("20: line just above the cut")
            << 20 << 2 << QPointF(-1.45, -0.45) << 12 << true;
        QTest::newRow("20: ball at φ") << 20 << 2 << QPointF(kPhi, 0.0) << 12 << true;
        QTest::newRow("20: no yellow before the end") << 20 << 2 << QPointF(1.2, 0.3) << 15 << true;
        QTest::newRow("20: golden rectangle yellow") << 20 << 0 << QPointF(1.2, 0.3) << 14 << true;
        QTest::newRow("20: painted over the parabola")
            << 20 << 0 << QPointF(0.5, 0.25) << 9 << false;
        QTest::newRow("20: its blue side at φ") << 20 << 0 << QPointF(kPhi, 0.5) << 9 << true;
        QTest::newRow("20: no yellow beyond φ")
            << 20 << 0 << QPointF(kPhi + 0.1, 0.5) << 14 << false;
        QTest::newRow("21: line y = 2x + 1") << 21 << 2 << QPointF(2.0, 5.0) << 12 << true;
        QTest::newRow("21: line cut off at y = 8") << 21 << 2 << QPointF(3.6, 8.2) << 12 << false;
        QTest::newRow("21: line cut off at y = -0.5")
            << 21 << 2 << QPointF(-0.8, -0.6) << 12 << false;
        QTest::newRow("21: ball at 1 + √2") << 21 << 2 << QPointF(kRoot2 + 1, 0.0) << 12 << true;
        QTest::newRow("21: silver rectangle yellow") << 21 << 0 << QPointF(2.2, 0.5) << 14 << true;
        QTest::newRow("21: its blue side at 1 + √2")
            << 21 << 0 << QPointF(kRoot2 + 1, 0.5) << 9 << true;

        // 22: two squares of side 6, the swing of radius √72 about (-1, -3), the red rectangle.
        const double L = std::sqrt(72.0);
        QTest::newRow("22: left square") << 22 << 1 << QPointF(-7.0, 0.0) << 9 << true;
        QTest::newRow("22: common side") << 22 << 1 << QPointF(-1.0, 0.0) << 9 << true;
        QTest::newRow("22: right square") << 22 << 1 << QPointF(5.0, 0.0) << 9 << true;
        QTest::newRow("22: no radius before the swing")
            << 22 << 2 << QPointF(6.0, -3.0) << 9 << false;
        QTest::newRow("22: arc of the tip")
            << 22 << 3 << QPointF(-1 + L * std::sin(0.5), -3 + L * std::cos(0.5)) << 9 << true;
        QTest::newRow("22: arc's top") << 22 << 3 << QPointF(-1.0, -3 + L) << 9 << true;
        QTest::newRow("22: no arc before -0.78")
            << 22 << 3 << QPointF(-1 + L * std::sin(-0.9), -3 + L * std::cos(-0.9)) << 9 << false;
        QTest::newRow("22: swept area left white") << 22 << 3 << QPointF(-1.0, 4.0) << 15 << true;
        QTest::newRow("22: inside the squares white") << 22 << 3 << QPointF(2.0, 0.0) << 15 << true;
        QTest::newRow("22: final radius on the base") << 22 << 3 << QPointF(6.0, -3.0) << 9 << true;
        QTest::newRow("22: no red before the last step")
            << 22 << 3 << QPointF(-7.0, 0.0) << 12 << false;
        QTest::newRow("22: red base") << 22 << 0 << QPointF(6.0, -3.0) << 12 << true;
        QTest::newRow("22: red far side at √72 - 1")
            << 22 << 0 << QPointF(L - 1, 0.0) << 12 << true;
        QTest::newRow("22: nothing beyond it") << 22 << 0 << QPointF(L - 0.85, 0.0) << 12 << false;
        QTest::newRow("22: red top") << 22 << 0 << QPointF(6.0, 3.0) << 12 << true;
        QTest::newRow("22: red over the left square's side")
            << 22 << 0 << QPointF(-7.0, 0.0) << 12 << true;
        QTest::newRow("22: common side stays blue") << 22 << 0 << QPointF(-1.0, 0.0) << 9 << true;

        // 23 and 24 in (-8, 8)-(8, -8): four parabolas, cut off above y = 6.
        QTest::newRow("23: x² - x - 1") << 23 << 0 << QPointF(-1.5, 2.75) << 11 << true;
        QTest::newRow("23: x² - 2x - 1") << 23 << 0 << QPointF(3.0, 2.0) << 12 << true;
        QTest::newRow("23: x² - 3x - 1 at its vertex")
            << 23 << 0 << QPointF(1.5, -3.25) << 9 << true;
        QTest::newRow("23: x² - 4x - 1") << 23 << 0 << QPointF(2.0, -5.0) << 13 << true;
        QTest::newRow("23: cut off above y = 6") << 23 << 0 << QPointF(3.3, 6.59) << 11 << false;
        QTest::newRow("23: x axis") << 23 << 0 << QPointF(-5.5, 0.0) << 9 << true;
        QTest::newRow("23: y axis") << 23 << 0 << QPointF(0.0, -6.5) << 9 << true;
        QTest::newRow("24: x² - x - 1") << 24 << 0 << QPointF(-1.5, 2.75) << 11 << true;
        QTest::newRow("24: x² - x - 2") << 24 << 0 << QPointF(-1.5, 1.75) << 12 << true;
        QTest::newRow("24: x² - x - 3") << 24 << 0 << QPointF(-1.5, 0.75) << 9 << true;
        QTest::newRow("24: x² - x - 4 at its vertex")
            << 24 << 0 << QPointF(0.5, -4.25) << 13 << true;
        QTest::newRow("24: cut off above y = 6") << 24 << 0 << QPointF(-2.3, 6.59) << 11 << false;

        // 25: the golden rectangle 8 by √80 + 4, then three figures in a rectangle 13 by 8.
        const double AD = std::sqrt(80.0) + 4;
        QTest::newRow("25: golden rectangle's side") << 25 << 1 << QPointF(-4.0, 0.0) << 9 << true;
        QTest::newRow("25: its top") << 25 << 1 << QPointF(0.0, AD - 6) << 9 << true;
        QTest::newRow("25: arc of radius AD about A")
            << 25 << 2 << QPointF(-2.0, -6 + std::sqrt(AD * AD - 4)) << 9 << true;
        QTest::newRow("25: arc of radius AD about B")
            << 25 << 2 << QPointF(2.0, -6 + std::sqrt(AD * AD - 4)) << 9 << true;
        QTest::newRow("25: arc about A stops at x = 1")
            << 25 << 2 << QPointF(1.2, -6 + std::sqrt(AD * AD - 5.2 * 5.2)) << 9 << false;
        QTest::newRow("25: P") << 25 << 2 << QPointF(0.0, 6.29) << 12 << true;
        QTest::newRow("25: no triangle before its gate")
            << 25 << 2 << QPointF(-2.0, 0.145) << 12 << false;
        QTest::newRow("25: AP") << 25 << 3 << QPointF(-2.0, 0.145) << 12 << true;
        QTest::newRow("25: PB") << 25 << 3 << QPointF(2.0, 0.145) << 12 << true;
        QTest::newRow("25: AB red over the blue") << 25 << 3 << QPointF(0.0, -6.0) << 12 << true;
        QTest::newRow("25: cleared for the 13 by 8") << 25 << 4 << QPointF(-4.0, 0.0) << 9 << false;
        QTest::newRow("25: 13 by 8's side") << 25 << 4 << QPointF(-6.5, 0.0) << 9 << true;
        QTest::newRow("25: arc of radius 8 about A")
            << 25 << 5 << QPointF(-2.5, -4 + std::sqrt(48.0)) << 9 << true;
        QTest::newRow("25: P of the obtuse triangle") << 25 << 5 << QPointF(0.0, 0.7) << 12 << true;
        QTest::newRow("25: obtuse AP") << 25 << 6 << QPointF(-3.25, -1.65) << 12 << true;
        QTest::newRow("25: cleared for the rhombus")
            << 25 << 7 << QPointF(-3.25, -1.65) << 12 << false;
        QTest::newRow("25: rhombus PS") << 25 << 8 << QPointF(-3.25, 2.0) << 12 << true;
        QTest::newRow("25: rhombus RQ") << 25 << 8 << QPointF(3.25, -2.0) << 12 << true;
        QTest::newRow("25: cleared for the ellipse")
            << 25 << 0 << QPointF(-3.25, 2.0) << 12 << false;
        QTest::newRow("25: ellipse at 45°")
            << 25 << 0 << QPointF(6.5 * std::cos(kPi / 4), 6.5 * 0.615 * std::sin(kPi / 4)) << 12
            << true;
        QTest::newRow("25: ellipse's right end") << 25 << 0 << QPointF(6.5, 0.0) << 12 << true;
        QTest::newRow("25: ellipse not filled") << 25 << 0 << QPointF(0.0, 0.0) << 15 << true;

        // 26: the rectangle and its division, then the spiral about (2.4, -1.8).
        const double right = 4 * kRoot5 - 3;
        QTest::newRow("26: rectangle, 4 pixels wide") << 26 << 1 << QPointF(-6.8, 0.0) << 9 << true;
        QTest::newRow("26: its right side") << 26 << 1 << QPointF(right, 0.0) << 9 << true;
        QTest::newRow("26: first square's side") << 26 << 1 << QPointF(1.0, 2.0) << 9 << true;
        QTest::newRow("26: diagonal of the whole, green")
            << 26 << 1 << QPointF(-0.428, 3.85 - 7.85 * (6.372 / (right + 6.8))) << 10 << true;
        QTest::newRow("26: no spiral before the gate")
            << 26 << 1 << QPointF(3.41 + 2.4, -1.8) << 12 << false;
        QTest::newRow("26: spiral at t = 0") << 26 << 0 << QPointF(3.41 + 2.4, -1.8) << 12 << true;
        const double rDown = 3.41 * std::exp(0.3 * -kPi / 2);
        QTest::newRow("26: spiral at t = -π/2")
            << 26 << 0 << QPointF(2.4, -1.8 - rDown) << 12 << true;
        const double tBefore = kPi + 0.23 + 0.05;
        const QPointF before = spiralPoint(tBefore, 3.41 * std::exp(0.3 * tBefore));
        QTest::newRow("26: nothing before its first point")
            << 26 << 0 << QPointF(before.x(), before.y()) << 12 << false;

        // 27: the golden rectangle, its squares, and a red quarter circle in each.
        QTest::newRow("27: rectangle") << 27 << 0 << QPointF(-8.26, 0.0) << 9 << true;
        QTest::newRow("27: first square's side") << 27 << 0 << QPointF(1.95, 2.0) << 9 << true;
        QTest::newRow("27: smallest square's side") << 27 << 0 << QPointF(3.9, -2.16) << 9 << true;
        QTest::newRow("27: arc 1")
            << 27 << 0 << QPointF(-3.15, -5.1 + std::sqrt(104.2441 - 26.01)) << 12 << true;
        QTest::newRow("27: arc 2")
            << 27 << 0 << QPointF(6.0, -1.21 + std::sqrt(39.8161 - 16.4025)) << 12 << true;
        QTest::newRow("27: arc 3, lower")
            << 27 << 0 << QPointF(6.0, -1.21 - std::sqrt(15.1321 - 2.6569)) << 12 << true;
        QTest::newRow("27: arc 4, lower")
            << 27 << 0 << QPointF(3.0, -2.68 - std::sqrt(5.8564 - 1.8769)) << 12 << true;
        QTest::newRow("27: arc 5")
            << 27 << 0 << QPointF(2.5, -2.68 + std::sqrt(2.1609 - 0.8464)) << 12 << true;
        QTest::newRow("27: arc 6")
            << 27 << 0 << QPointF(4.0, -2.16 + std::sqrt(0.9025 - 0.3364)) << 12 << true;
        QTest::newRow("27: no lower half of arc 2")
            << 27 << 0 << QPointF(6.0, -1.21 - std::sqrt(39.8161 - 16.4025)) << 12 << false;
    }
    void probes() { checkProbe(); }

    // The marks on the axes (4 pixels wide) and the balls at the roots (5 pixels wide), which
    // a 1-pixel axis or graph through the same point is not.
    void dots_data()
    {
        QTest::addColumn<int>("construction");
        QTest::addColumn<int>("gate");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<int>("color");
        QTest::addColumn<int>("minimum"); // pixels of the colour among the 3 x 3 around the point

        QTest::newRow("20: mark at x = -3") << 20 << 1 << -3.0 << 0.0 << 9 << 6;
        QTest::newRow("20: mark at y = 8") << 20 << 1 << 0.0 << 8.0 << 9 << 6;
        QTest::newRow("20: ball at φ") << 20 << 2 << kPhi << 0.0 << 12 << 9;
        QTest::newRow("21: ball at 1 + √2") << 21 << 2 << kRoot2 + 1 << 0.0 << 12 << 9;
        QTest::newRow("23: mark at x = -7") << 23 << 0 << -7.0 << 0.0 << 9 << 6;
        QTest::newRow("23: mark at y = 7") << 23 << 0 << 0.0 << 7.0 << 9 << 6;
        QTest::newRow("23: ball at φ") << 23 << 0 << kPhi << 0.0 << 11 << 9;
        QTest::newRow("23: ball at 1 + √2") << 23 << 0 << kRoot2 + 1 << 0.0 << 12 << 9;
        QTest::newRow("23: ball at (3 + √13)/2")
            << 23 << 0 << (std::sqrt(13.0) + 3) / 2 << 0.0 << 9 << 9;
        QTest::newRow("23: ball at 2 + √5") << 23 << 0 << kRoot5 + 2 << 0.0 << 13 << 9;
        QTest::newRow("24: ball at φ") << 24 << 0 << kPhi << 0.0 << 11 << 9;
        QTest::newRow("24: ball at 2") << 24 << 0 << 2.0 << 0.0 << 12 << 9;
        QTest::newRow("24: ball at (1 + √13)/2")
            << 24 << 0 << (std::sqrt(13.0) + 1) / 2 << 0.0 << 9 << 9;
        QTest::newRow("24: ball at (1 + √17)/2")
            << 24 << 0 << (std::sqrt(17.0) + 1) / 2 << 0.0 << 13 << 9;
    }
    void dots()
    {
        QFETCH(int, construction);
        QFETCH(int, gate);
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(int, color);
        QFETCH(int, minimum);
        auto host = runConstruction(construction, gate);
        // A ball covers the 3 x 3 pixels around its centre; a mark at least six of them, where
        // the axis through it covers three.
        const int n = pixelsNear(*host, x, y, QBColor(color), 1);
        QVERIFY2(n >= minimum, qPrintable(QString::number(n)));
    }

    // Labels: ink of the pen's colour in the box right of and below the point where the text
    // starts, a box that no line or mark of the figure reaches.
    void labels_data()
    {
        QTest::addColumn<int>("construction");
        QTest::addColumn<int>("gate");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<QSize>("box"); // pixels across and down

        QTest::newRow("20: 8 on the y axis") << 20 << 1 << -0.3 << 8.1 << QSize(14, 12);
        QTest::newRow("20: -3 on the x axis") << 20 << 1 << -3.1 << -0.2 << QSize(16, 12);
        QTest::newRow("24: the origin's 0") << 24 << 0 << -0.3 << -0.1 << QSize(10, 12);
        QTest::newRow("23: -7 on the y axis") << 23 << 0 << -0.4 << -6.9 << QSize(14, 12);
        QTest::newRow("25: A") << 25 << 1 << -4.2 << -6.2 << QSize(8, 12);
        QTest::newRow("25: S of the rhombus") << 25 << 8 << 0.0 << 4.6 << QSize(8, 12);
    }
    void labels()
    {
        QFETCH(int, construction);
        QFETCH(int, gate);
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(QSize, box);
        auto host = runConstruction(construction, gate);
        Canvas& c = host->Picture1();
        const QImage& image = c.image();
        const QRect area(c.toPixel(x, y), box);
        int ink = 0;
        for (int py = area.top(); py <= area.bottom(); ++py)
            for (int px = area.left(); px <= area.right(); ++px)
                ink += (image.pixel(px, py) | 0xff000000u) == (QBColor(9) | 0xff000000u) ? 1 : 0;
        QVERIFY2(ink >= 6, qPrintable(QString::number(ink)));
    }

    void gatesAndFinalState_data()
    {
        QTest::addColumn<int>("construction");
        QTest::addColumn<int>("gates");
        QTest::addColumn<int>("drawWidth");
        QTest::addColumn<int>("foreColor");
        QTest::addColumn<QRectF>("world"); // left, top, width, height

        const QRectF standard(-10, 10, 20, -20);
        const QRectF graphs(-8, 8, 16, -16);
        QTest::newRow("20") << 20 << 2 << 2 << 9 << QRectF(-5, 9, 10, -10);
        QTest::newRow("21") << 21 << 2 << 2 << 9 << QRectF(-5, 9, 10, -10);
        QTest::newRow("22 leaves the pen 3 wide") << 22 << 3 << 3 << 9 << standard;
        QTest::newRow("23 never waits") << 23 << 0 << 5 << 9 << graphs;
        QTest::newRow("24 never waits") << 24 << 0 << 5 << 9 << graphs;
        QTest::newRow("25") << 25 << 8 << 2 << 9 << standard;
        QTest::newRow("26") << 26 << 1 << 1 << 9 << standard;
        QTest::newRow("27 leaves the pen red") << 27 << 0 << 1 << 12 << standard;
    }
    void gatesAndFinalState()
    {
        QFETCH(int, construction);
        QFETCH(int, gates);
        QFETCH(int, drawWidth);
        QFETCH(int, foreColor);
        QFETCH(QRectF, world);
        auto host = runConstruction(construction);
        Canvas& c = host->Picture1();
        QVERIFY(!host->runner().isRunning());
        QCOMPARE(host->runner().gatesReached(), gates);
        QCOMPARE(c.DrawWidth(), drawWidth);
        QCOMPARE(c.ForeColor(), QBColor(foreColor));
        QCOMPARE(c.DrawMode(), int(Canvas::CopyPen));
        QCOMPARE(c.DrawStyle(), int(Canvas::Solid));
        QCOMPARE(QRectF(c.ScaleLeft(), c.ScaleTop(), c.ScaleWidth(), c.ScaleHeight()), world);
        QVERIFY(!host->continuarEnabled());
        QVERIFY(host->buttonsEnabled());
    }

    // 23 and 24 draw whole inside the click, even at the default speed, and leave the buttons
    // enabled and "Continuar" grey; 27 disables the buttons while it draws and enables them at
    // its end.
    void drawnInOneGo_data()
    {
        QTest::addColumn<int>("construction");
        QTest::addColumn<QPointF>("probe");
        QTest::addColumn<int>("color");
        QTest::addColumn<bool>("inOneGo");
        QTest::newRow("23") << 23 << QPointF(3, 2) << 12 << true;
        QTest::newRow("24") << 24 << QPointF(-1.5, 1.75) << 12 << true;
        QTest::newRow("27") << 27 << QPointF(6, -1.21 + std::sqrt(39.8161 - 16.4025)) << 12
                            << false;
    }
    void drawnInOneGo()
    {
        QFETCH(int, construction);
        QFETCH(QPointF, probe);
        QFETCH(int, color);
        QFETCH(bool, inOneGo);
        lumedra::testing::SkippingClock clock; // the frames pass at once, the turns as on screen
        TestHost host(StepRunner::Speed::Default);
        host.runner().setClock(&clock);
        host.start(construction);
        QCOMPARE(!host.runner().isRunning(), inOneGo);
        QCOMPARE(host.buttonsEnabled(), inOneGo);
        QCOMPARE(colorNear(host, probe.x(), probe.y(), QBColor(color)), inOneGo);
        QTRY_VERIFY_WITH_TIMEOUT(!host.runner().isRunning(), 30000);
        QVERIFY(colorNear(host, probe.x(), probe.y(), QBColor(color)));
        QVERIFY(host.buttonsEnabled());
        QVERIFY(!host.continuarEnabled());
    }

    // 23, 24 and 27 leave "Continuar" as they find it: started (by a call, the buttons being
    // disabled) while 20 waits at its gate, they leave it enabled.
    void continuarUntouched_data()
    {
        QTest::addColumn<int>("construction");
        QTest::newRow("23") << 23;
        QTest::newRow("24") << 24;
        QTest::newRow("27") << 27;
    }
    void continuarUntouched()
    {
        QFETCH(int, construction);
        TestHost host;
        host.start(20);
        QVERIFY(host.runner().isWaitingForContinue());
        QVERIFY(host.continuarEnabled());
        host.start(construction);
        QVERIFY(!host.runner().isRunning());
        QVERIFY(host.continuarEnabled());
    }

    void swingErasesEveryRadius()
    {
        // Between the gate before the swing and the one after it, the canvas changes only by the
        // arc of the tip and the last radius: every radius drawn in not-merge-pen and again in
        // invert gives back what it covered, the squares' edges and the dotted radius too.
        auto before = runConstruction(22, 2);
        auto after = runConstruction(22, 3);
        const QImage a = before->Picture1().image();
        const QImage b = after->Picture1().image();
        Canvas& c = after->Picture1();
        const QPointF pivot = c.toDevice(-1, -3);
        const double L = std::sqrt(72.0) * (c.toDevice(1, 0).x() - c.toDevice(0, 0).x());
        int tip = 0;
        for (int y = 0; y < a.height(); ++y) {
            for (int x = 0; x < a.width(); ++x) {
                const QRgb pb = b.pixel(x, y) | 0xff000000u;
                if ((a.pixel(x, y) | 0xff000000u) == pb)
                    continue;
                const QPointF centre(x + 0.5, y + 0.5);
                const double d = std::hypot(centre.x() - pivot.x(), centre.y() - pivot.y());
                const bool onArc = std::abs(d - L) < 1.5;
                const bool onLastRadius = std::abs(centre.y() - pivot.y()) < 2.0 &&
                                          centre.x() > pivot.x() - 1 && d < L + 1.5;
                QVERIFY2(onArc || onLastRadius,
                         qPrintable(QStringLiteral("pixel (%1, %2) changed to %3")
                                        .arg(x)
                                        .arg(y)
                                        .arg(colorName(pb))));
                QCOMPARE(colorName(pb), colorName(QBColor(9)));
                tip += onArc ? 1 : 0;
            }
        }
        // The arc is there: from the far vertex over the top and down to the base, about 2.35
        // radians of it, less what lay on the squares already.
        QVERIFY2(tip > 1.5 * L, qPrintable(QString::number(tip)));
    }

    void dottedLines_data()
    {
        QTest::addColumn<int>("construction");
        QTest::addColumn<int>("gate");
        QTest::addColumn<double>("x1");
        QTest::addColumn<double>("y1");
        QTest::addColumn<double>("x2");
        QTest::addColumn<double>("y2");
        QTest::addColumn<int>("color");
        QTest::addColumn<bool>("dotted");

        const double gPhi = kRoot5 / 2 + 1.5;
        QTest::newRow("20: down from the crossing")
            << 20 << 2 << kPhi << gPhi - 0.2 << kPhi << 1.2 << 9 << true;
        QTest::newRow("20: x axis stays solid")
            << 20 << 2 << -3.8 << 0.0 << -1.2 << 0.0 << 9 << false;
        QTest::newRow("21: down from the crossing")
            << 21 << 2 << kRoot2 + 1 << 5.6 << kRoot2 + 1 << 1.2 << 9 << true;
        QTest::newRow("22: radius to the far vertex")
            << 22 << 2 << -1.5 << -2.5 << -6.5 << 2.5 << 9 << true;
        QTest::newRow("22: the swing gives it back")
            << 22 << 3 << -1.5 << -2.5 << -6.5 << 2.5 << 9 << true;
        QTest::newRow("26: diagonal of the first smaller rectangle")
            << 26 << 1 << 1.5 << -4 + 7.85 * 0.5 / (4 * kRoot5 - 4) << 5.0
            << -4 + 7.85 * 4 / (4 * kRoot5 - 4) << 10 << true;
        QTest::newRow("26: first square's side")
            << 26 << 1 << 1.0 << 3.5 << 1.0 << -0.5 << 9 << true;
        QTest::newRow("26: the spiral's rectangle solid")
            << 26 << 0 << -6.0 << 3.85 << -1.0 << 3.85 << 9 << false;
    }
    void dottedLines()
    {
        QFETCH(int, construction);
        QFETCH(int, gate);
        QFETCH(double, x1);
        QFETCH(double, y1);
        QFETCH(double, x2);
        QFETCH(double, y2);
        QFETCH(int, color);
        QFETCH(bool, dotted);
        auto host = runConstruction(construction, gate);
        const double share = coverage(*host, x1, y1, x2, y2, QBColor(color));
        if (dotted)
            QVERIFY2(share > 0.25 && share < 0.8, qPrintable(QString::number(share)));
        else
            QVERIFY2(share > 0.95, qPrintable(QString::number(share)));
    }

    // The loops of the point runs make the rounds the figures are drawn with: the counted loops
    // stop where the repeated addition passes the end (14 000 rounds from -7 to 7, whose last
    // x = 7 would draw above the cut anyway).
    void countedLoops_data()
    {
        QTest::addColumn<double>("from");
        QTest::addColumn<double>("to");
        QTest::addColumn<double>("step");
        QTest::addColumn<long>("rounds");

        const double L = std::sqrt(72.0);
        QTest::newRow("20, 21: graphs") << -4.0 << 4.0 << 0.001 << 8001L;
        QTest::newRow("22: swing") << -0.78 << 1.57 << 0.0001 << 23501L;
        QTest::newRow("22: base") << -7.0 << L - 1 << 0.0001 << 144853L;
        QTest::newRow("22: left side, downwards") << 3.0 << -3.0 << -0.0001 << 60000L;
        QTest::newRow("23, 24: graphs") << -7.0 << 7.0 << 0.001 << 14000L;
        QTest::newRow("26: spiral") << kPi + 0.23 << -9 - 3 * kPi / 2 << -0.0001 << 170840L;
    }
    void countedLoops()
    {
        QFETCH(double, from);
        QFETCH(double, to);
        QFETCH(double, step);
        QFETCH(long, rounds);
        QCOMPARE(CountedLoop(from, to, step).rounds(), rounds);
    }

    // The spiral is drawn from what the interpreter returns: its first and last points are where
    // the formula puts them, about (-6.73, -3.94) and, after 170 840 rounds, r ≈ 0.056 by the
    // centre.
    void spiralEndsWhereTheInterpreterPutsThem()
    {
        const CountedLoop loop(kPi + 0.23, -9 - 3 * kPi / 2, -0.0001);
        double last = 0;
        for (double t : loop)
            last = t;
        clsEquation radius;
        radius.Equation("(3.41*exp(0.3*t))");
        radius.Var("t", kPi + 0.23);
        const QPointF first = spiralPoint(kPi + 0.23, radius.Solution());
        radius.Var("t", last);
        const double rLast = radius.Solution();
        const QPointF end = spiralPoint(last, rLast);
        QVERIFY(std::abs(first.x() + 6.73) < 0.005 && std::abs(first.y() + 3.94) < 0.005);
        QVERIFY(std::abs(rLast - 0.056) < 0.001);

        auto host = runConstruction(26);
        QCOMPARE(colorAt(*host, first.x(), first.y()), colorName(QBColor(12)));
        QCOMPARE(colorAt(*host, end.x(), end.y()), colorName(QBColor(12)));
    }
};

QTEST_MAIN(TestConstructions2027)
#include "tst_constructions_20_27.moc"
