// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
//
// Constructions 5 to 12, probed at world points (at a gate or at the end) that a wrong centre,
// radius, colour, fill or order of steps would miss; the arcs traced point by point; and the
// state each construction leaves behind.
#include "construction_fixture.h"

#include "golden/constructions/arc_points.h"

#include <cmath>

using namespace lumedra;
using namespace lumedra::golden;
using namespace lumedra::golden::testing;

namespace {
const double kRoot3 = std::sqrt(3.0);
} // namespace

class TestConstructions0512 : public QObject {
    Q_OBJECT
private slots:
    // A row with a gate stops the run there, so a colour-15 row at one gate and a coloured row at
    // the next show between which gates a step is drawn.
    void probes_data()
    {
        addProbeColumns();

        // Construction 5's square spans x from −half to half and y from 0 to 2·half, with half =
        // 6√5/5 ≈ 2.68, so its top lies at 12√5/5 ≈ 5.37 and A at (−half, 0).
        const double half = 6 * std::sqrt(5.0) / 5;
        QTest::newRow("5: circle first") << 5 << 1 << QPointF(0.0, -6.0) << 9 << true;
        QTest::newRow("5: no diameter yet") << 5 << 1 << QPointF(3.0, 0.0) << 15 << true;
        QTest::newRow("5: diameter outside the square")
            << 5 << kEnd << QPointF(4.5, 0.0) << 9 << true;
        QTest::newRow("5: square, right side") << 5 << kEnd << QPointF(half, 3.0) << 10 << true;
        QTest::newRow("5: square, top")
            << 5 << kEnd << QPointF(0.0, 12 * std::sqrt(5.0) / 5) << 10 << true;
        QTest::newRow("5: square left open") << 5 << kEnd << QPointF(0.0, 2.5) << 15 << true;
        QTest::newRow("5: A") << 5 << kEnd << QPointF(-half, 0.0) << 12 << true;
        QTest::newRow("5: P") << 5 << kEnd << QPointF(6.0, 0.0) << 12 << true;

        // Construction 6's vertices lie on the circle of radius 6 about the origin at angles π/2,
        // 9π/10, 13π/10 and 17π/10; a middle averages the top vertex (0, 6) with V(t), e.g. for
        // 9π/10 about (−2.85, 3.93).
        const double pi = 4 * std::atan(1.0);
        auto vx = [](double t) { return 6 * std::cos(t); };
        auto vy = [](double t) { return 6 * std::sin(t); };
        QTest::newRow("6: top vertex (0, 6)") << 6 << 1 << QPointF(0.0, 6.0) << 9 << true;
        QTest::newRow("6: first side, middle")
            << 6 << 1 << QPointF(vx(9 * pi / 10) / 2, (6 + vy(9 * pi / 10)) / 2) << 9 << true;
        QTest::newRow("6: bottom side") << 6 << 1 << QPointF(0.0, vy(13 * pi / 10)) << 9 << true;
        // The middle towards V(13π/10) is still colour 15 at gate 1 and colour 12 at gate 2, so
        // the diagonal is drawn between those gates.
        QTest::newRow("6: no diagonal yet")
            << 6 << 1 << QPointF(vx(13 * pi / 10) / 2, (6 + vy(13 * pi / 10)) / 2) << 15 << true;
        QTest::newRow("6: diagonal to V(13π/10)")
            << 6 << 2 << QPointF(vx(13 * pi / 10) / 2, (6 + vy(13 * pi / 10)) / 2) << 12 << true;
        QTest::newRow("6: diagonal to V(17π/10)")
            << 6 << 2 << QPointF(vx(17 * pi / 10) / 2, (6 + vy(17 * pi / 10)) / 2) << 12 << true;
        QTest::newRow("6: diagonal AC")
            << 6 << kEnd << QPointF(-3.0, vy(9 * pi / 10)) << 10 << true;

        QTest::newRow("7: hypotenuse") << 7 << 1 << QPointF(2.0, 0.0) << 9 << true;
        QTest::newRow("7: extension beyond C") << 7 << 2 << QPointF(-4.0, 3.0) << 9 << true;
        // The arc of C is the circle of centre (−2, 2) and radius 4: (−5.5, 2 + √3.75) is on it
        // since 3.5² + 3.75 = 16; (−4.5, 2 + √9.75) is on it too, but past P, and must stay empty.
        QTest::newRow("7: arc of C, below")
            << 7 << 3 << QPointF(-4.0, 2 - std::sqrt(12.0)) << 9 << true;
        QTest::newRow("7: arc of C, leftmost") << 7 << 3 << QPointF(-6.0, 2.0) << 9 << true;
        QTest::newRow("7: arc of C, above")
            << 7 << 3 << QPointF(-5.5, 2 + std::sqrt(3.75)) << 9 << true;
        QTest::newRow("7: arc of C stops past P")
            << 7 << 3 << QPointF(-4.5, 2 + std::sqrt(9.75)) << 15 << true;
        QTest::newRow("7: P") << 7 << 3 << QPointF(-5.55, 3.85) << 12 << true;
        QTest::newRow("7: no crossing yet") << 7 << 3 << QPointF(2.34, 5.15) << 15 << true;
        // The last arcs have radius 8 about (−1, −2) and about P = (−5.55, 3.85); their upper
        // crossing (2.34, 5.15) is still empty at gate 3.
        QTest::newRow("7: arc of B")
            << 7 << kEnd << QPointF(2.5, -2 + std::sqrt(64 - 3.5 * 3.5)) << 9 << true;
        QTest::newRow("7: arc of P, below")
            << 7 << kEnd << QPointF(-1.2, 3.85 - std::sqrt(64 - 4.35 * 4.35)) << 9 << true;
        QTest::newRow("7: upper crossing") << 7 << kEnd << QPointF(2.34, 5.15) << 10 << true;
        QTest::newRow("7: lower crossing") << 7 << kEnd << QPointF(-1.9, -3.3) << 10 << true;
        QTest::newRow("7: Q") << 7 << kEnd << QPointF(0.2, 0.9) << 12 << true;

        // apex = 6√3 − 4 ≈ 6.39 is A's height; the final arc has centre (−6, −4) and radius 12,
        // since A gives 6² + 108 = 144, the middle 9² + 63 = 144 and C = (6, −4) gives 12².
        const double apex = 6 * kRoot3 - 4;
        QTest::newRow("8: side AC") << 8 << 1 << QPointF(3.0, (apex - 4) / 2) << 9 << true;
        QTest::newRow("8: height AD") << 8 << 2 << QPointF(0.0, 0.0) << 11 << true;
        QTest::newRow("8: side DE")
            << 8 << 2 << QPointF(4.5, (-4 + 3 * kRoot3 - 4) / 2) << 11 << true;
        QTest::newRow("8: arc starts at A") << 8 << kEnd << QPointF(0.0, apex) << 13 << true;
        QTest::newRow("8: arc, middle")
            << 8 << kEnd << QPointF(3.0, -4 + std::sqrt(63.0)) << 13 << true;
        QTest::newRow("8: arc ends at C") << 8 << kEnd << QPointF(6.0, -4.0) << 13 << true;

        QTest::newRow("9: arc top") << 9 << 1 << QPointF(0.0, 3.472) << 9 << true;
        QTest::newRow("9: diameter") << 9 << 1 << QPointF(5.0, -3.0) << 9 << true;
        // Construction 9 shows one disc per gate: at gate 2 (−4, −1) is filled but (0, −1) is not;
        // gate 3 brings the second disc.
        QTest::newRow("9: no disc yet") << 9 << 1 << QPointF(-4.0, -1.0) << 15 << true;
        QTest::newRow("9: light green disc") << 9 << 2 << QPointF(-4.0, -1.0) << 10 << true;
        QTest::newRow("9: one disc at a time") << 9 << 2 << QPointF(0.0, -1.0) << 15 << true;
        QTest::newRow("9: light blue disc") << 9 << 3 << QPointF(0.0, -1.0) << 9 << true;
        QTest::newRow("9: light red disc") << 9 << kEnd << QPointF(4.0, -1.0) << 12 << true;
        // The green disc's rim at (−4, 1) keeps the line colour 9, and 0.2 inside it the fill
        // colour 10 begins.
        QTest::newRow("9: green disc's rim") << 9 << kEnd << QPointF(-4.0, 1.0) << 9 << true;
        QTest::newRow("9: green disc near its rim")
            << 9 << kEnd << QPointF(-4.0, 0.8) << 10 << true;
        QTest::newRow("9: dimension line of R") << 9 << kEnd << QPointF(3.0, -5.0) << 9 << true;
        QTest::newRow("9: dimension line of r") << 9 << kEnd << QPointF(1.5, -7.0) << 9 << true;
        QTest::newRow("9: extension line") << 9 << kEnd << QPointF(6.472, -4.0) << 9 << true;
        QTest::newRow("9: nothing filled below") << 9 << kEnd << QPointF(4.0, -6.0) << 15 << true;

        // At gate 1 construction 10's three segments wait at the top at heights 8, 7 and 6; later
        // gates find each moved beside the half-line.
        QTest::newRow("10: AB at the top") << 10 << 1 << QPointF(2.0, 8.0) << 9 << true;
        QTest::newRow("10: CD at the top") << 10 << 1 << QPointF(2.0, 7.0) << 10 << true;
        QTest::newRow("10: EF at the top") << 10 << 1 << QPointF(2.0, 6.0) << 12 << true;
        QTest::newRow("10: the half-line") << 10 << 1 << QPointF(0.0, -4.0) << 0 << true;
        QTest::newRow("10: AB at P") << 10 << 2 << QPointF(-8.0, 2.0) << 9 << true;
        QTest::newRow("10: CD, middle")
            << 10 << 3 << QPointF((std::sqrt(48.0) - 16) / 2, -2.0) << 10 << true;
        QTest::newRow("10: EF, middle")
            << 10 << kEnd << QPointF((2 * std::sqrt(12.0) - 16 + std::sqrt(60.0)) / 2, -3.0) << 12
            << true;

        // cy = √12 − 4 ≈ −0.54 is C's height; the circle has centre (0, cy) and radius √32, and D
        // = (2√3 + 2, −2) is on it since (2√3 + 2)² + (2 − 2√3)² = 32.
        const double cy = std::sqrt(12.0) - 4;
        QTest::newRow("11: side AC") << 11 << 1 << QPointF(-1.0, (cy - 4) / 2) << 9 << true;
        QTest::newRow("11: side BC in the square's colour")
            << 11 << 2 << QPointF(1.0, (cy - 4) / 2) << 10 << true;
        QTest::newRow("11: side BD") << 11 << 2 << QPointF(kRoot3 + 2, -3.0) << 10 << true;
        QTest::newRow("11: circle, bottom")
            << 11 << 3 << QPointF(0.0, cy - std::sqrt(32.0)) << 11 << true;
        QTest::newRow("11: circle through D")
            << 11 << 3 << QPointF(2 * kRoot3 + 2, -2.0) << 11 << true;
        QTest::newRow("11: extension of AB") << 11 << kEnd << QPointF(4.3, -4.0) << 12 << true;

        // Construction 12 draws in a world only 10 wide, so its points are probed at closer
        // spacing.
        QTest::newRow("12: segment") << 12 << 1 << QPointF(-2.0, 0.0) << 9 << true;
        QTest::newRow("12: circle of M") << 12 << 2 << QPointF(-1.0, 2.0) << 9 << true;
        QTest::newRow("12: no circle of B yet") << 12 << 2 << QPointF(3.0, 0.0) << 15 << true;
        QTest::newRow("12: circle of B") << 12 << 3 << QPointF(3.0, 0.0) << 9 << true;
        QTest::newRow("12: circle of A") << 12 << 4 << QPointF(-3.0, 4.0) << 13 << true;
        QTest::newRow("12: C") << 12 << 4 << QPointF(0.5, 1.94) << 12 << true;
        QTest::newRow("12: line CD") << 12 << kEnd << QPointF(0.25, 0.105) << 9 << true;
        QTest::newRow("12: P") << 12 << kEnd << QPointF(0.22, 0.0) << 12 << true;
    }
    // Reach 2 accepts the colour up to two pixels from the probed point.
    void probes() { checkProbe(2); }

    // What a finished construction leaves on the canvas: gates passed, pen width and style, and
    // the world's width, whose height is its negative.
    void leavesItsState_data()
    {
        QTest::addColumn<int>("construction");
        QTest::addColumn<int>("gates");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("style");
        QTest::addColumn<float>("worldWidth");

        QTest::newRow("5") << 5 << 2 << 5 << int(Canvas::Solid) << 20.0f;
        QTest::newRow("6") << 6 << 2 << 2 << int(Canvas::Solid) << 20.0f;
        QTest::newRow("7") << 7 << 4 << 5 << int(Canvas::Dot) << 20.0f;
        QTest::newRow("8") << 8 << 2 << 2 << int(Canvas::Solid) << 20.0f;
        QTest::newRow("9") << 9 << 3 << 1 << int(Canvas::Dot) << 20.0f;
        QTest::newRow("10") << 10 << 3 << 2 << int(Canvas::Solid) << 20.0f;
        QTest::newRow("11") << 11 << 3 << 2 << int(Canvas::Solid) << 20.0f;
        QTest::newRow("12") << 12 << 4 << 5 << int(Canvas::Dot) << 10.0f;
    }
    void leavesItsState()
    {
        QFETCH(int, construction);
        QFETCH(int, gates);
        QFETCH(int, width);
        QFETCH(int, style);
        QFETCH(float, worldWidth);
        // Whatever its own pen, each construction ends with Continuar off, the buttons on,
        // transparent fill, pen colour 9 and a bold font.
        auto host = runConstruction(construction);
        QCOMPARE(host->runner().gatesReached(), gates);
        QVERIFY(!host->continuarEnabled());
        QVERIFY(host->buttonsEnabled());
        Canvas& c = host->Picture1();
        QCOMPARE(c.DrawWidth(), width);
        QCOMPARE(c.DrawStyle(), style);
        QCOMPARE(c.FillStyle(), int(Canvas::FillTransparent));
        QCOMPARE(c.ScaleWidth(), worldWidth);
        QCOMPARE(c.ScaleHeight(), -worldWidth);
        QCOMPARE(c.ForeColor(), QBColor(9));
        QVERIFY(c.FontBold());
    }

    void construction12DrawsInAHalfSizeWorld()
    {
        // The circle of centre B = (1, 0) and radius 2 reaches x = 3, that is four fifths of
        // the way across the canvas.
        auto host = runConstruction(12, 3);
        const QImage& image = host->Picture1().image();
        const int row = image.height() / 2;
        // World x runs from −5 across 10 units, so x = 3 lies (3 + 5) / 10 = 0.8 of the way; y = 0
        // is the middle row.
        const int column = int(std::lround(image.width() * 0.8));
        bool found = false;
        for (int dx = -2; dx <= 2; ++dx)
            found = found || (image.pixel(column + dx, row) | 0xff000000u) == QBColor(9);
        QVERIFY(found);
    }

    // Each run of constructions 7 and 8 is stepped from first() while goesOn(x), and no x may feed
    // the square root a negative argument; over 1000 points per run shows each arc is plotted
    // finely. Construction 6 has no point arcs.
    void arcRootsAreNeverNegative()
    {
        for (int n : {7, 8}) {
            QVERIFY(!pointArcs(n).empty());
            for (const ArcPoints& arc : pointArcs(n)) {
                int points = 0;
                for (double x = arc.first(); arc.goesOn(x); x = arc.next(x)) {
                    QVERIFY2(
                        arc.rootArgument(x) >= 0,
                        qPrintable(
                            QStringLiteral("construction %1, x = %2").arg(n).arg(x, 0, 'g', 17)));
                    ++points;
                }
                QVERIFY(points > 1000);
            }
        }
        QVERIFY(pointArcs(6).empty());
    }

    void arcEnds_data()
    {
        QTest::addColumn<int>("construction");
        QTest::addColumn<int>("arc");
        QTest::addColumn<QPointF>("first");
        QTest::addColumn<QPointF>("last");

        // Construction 7's runs go from A = (−2, −2) to the leftmost point (−6, 2), then on to
        // (−5, 2 + √7), past P; all lie on the circle of radius 4 about (−2, 2), e.g. 3² + 7 = 16.
        const QPointF a7(-2, -2);
        const QPointF leftmost7(-6, 2);
        QTest::newRow("7: from A to the leftmost point") << 7 << 0 << a7 << leftmost7;
        QTest::newRow("7: from the leftmost point to just past P")
            << 7 << 1 << leftmost7 << QPointF(-5, 2 + std::sqrt(7.0));
        QTest::newRow("8: from A to C") << 8 << 0 << QPointF(0, 6 * kRoot3 - 4) << QPointF(6, -4);
    }
    void arcEnds()
    {
        QFETCH(int, construction);
        QFETCH(int, arc);
        QFETCH(QPointF, first);
        QFETCH(QPointF, last);
        const ArcPoints& run = pointArcs(construction)[size_t(arc)];
        double x = run.first();
        QCOMPARE(x, first.x());
        // The first x must match exactly and its y to 1e-12; the last x, reached by repeated
        // steps, to 1e-9.
        QVERIFY(std::abs(run.y(x) - first.y()) < 1e-12);
        double lastX = x;
        for (; run.goesOn(x); x = run.next(x))
            lastX = x;
        QVERIFY(std::abs(lastX - last.x()) < 1e-9);
        // y is checked more loosely because the square root is steep near a circle's leftmost
        // point, where a tiny x error moves y much further.
        QVERIFY2(std::abs(run.y(lastX) - last.y()) < 1e-5,
                 qPrintable(QString::number(run.y(lastX), 'g', 17)));
    }

    void arcStartingAtTheCircleEdgeHasARootOfZero()
    {
        // The run that starts at the leftmost x of the circle starts exactly there.
        const ArcPoints& run = pointArcs(7)[1];
        // At x = −6, the circle's leftmost point, the argument is exactly 0, the edge of what
        // arcRootsAreNeverNegative allows.
        QCOMPARE(run.rootArgument(run.first()), 0.0);
    }

    void pointsOffTheCircleAreSkipped()
    {
        // A run wider than the circle draws the points it can and goes on past the others.
        Canvas c(QSize(100, 100));
        // World from −2 to 2 on both axes over 100 pixels, 25 pixels per unit.
        c.Scale(-2, 2, 2, -2);
        // The upper half of the unit circle about the origin, for x from −1.5 to 1.5 in steps of
        // 0.01.
        StepScript s =
            plotArcPoints(c, ArcPoints{0, 0, 1, -1.5, 1.5, 0.01, ArcPoints::Upper}, QBColor(12), 1);
        int ticks = 0;
        while (s.resume(0))
            ++ticks;
        // 3 / 0.01 + 1 = 301 resumes, one per x; the x with |x| > 1 still take their step but plot
        // nothing.
        QCOMPARE(ticks, 301);
        QCOMPARE(c.Point(0, 1), QBColor(12));
        QCOMPARE(c.Point(0.9f, float(std::sqrt(1 - 0.81))), QBColor(12));
        // (−1.5, 0) lies off the circle and keeps colour 15.
        QCOMPARE(c.Point(-1.5f, 0), QBColor(15));
    }

    void arcsGrowOverManyFrames_data()
    {
        QTest::addColumn<int>("construction");
        QTest::addColumn<QPointF>("farEnd"); // drawn last by the first run of points
        // farEnd is what the first run draws last: the leftmost point for construction 7, the
        // arc's middle for construction 8.
        QTest::newRow("7") << 7 << QPointF(-6, 2);
        QTest::newRow("8") << 8 << QPointF(3, -4 + std::sqrt(63.0));
    }
    void arcsGrowOverManyFrames()
    {
        // At the default speed the first turn of the event loop draws only the start of the
        // arc and hands the loop back; the rest follows on later turns.
        QFETCH(int, construction);
        QFETCH(QPointF, farEnd);
        TestHost host(StepRunner::Speed::Default);
        host.runner().setAutoContinue(true);
        host.start(construction);
        // After start() only the first frame's work is done, so the run goes on and the far end is
        // untouched.
        QVERIFY(host.runner().isRunning());
        QCOMPARE(host.Picture1().Point(float(farEnd.x()), float(farEnd.y())), QBColor(15));

        // A huge work budget lets the next frames finish at once; QTRY_VERIFY turns the event loop
        // until the run ends or it times out.
        host.runner().setWorkPerFrame(1 << 30);
        QTRY_VERIFY(!host.runner().isRunning());
        // Construction 8's arc is in colour 13 and construction 7's in 9, as the probe rows also
        // show.
        QVERIFY(colorNear(host, farEnd.x(), farEnd.y(),
                          construction == 8 ? QBColor(13) : QBColor(9), 1));
    }
};

QTEST_MAIN(TestConstructions0512)
#include "tst_constructions_05_12.moc"
