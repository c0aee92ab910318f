// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
//
// Constructions 13 to 19, probed at world points that a wrong colour, centre, radius or fill
// would miss, and the behaviours a probe cannot see: the counted loops of the point runs, the
// erasing swing of construction 18, dotted lines and dot sizes.
#include "construction_fixture.h"

#include "canvas/counted_loop.h"

#include <cmath>

using namespace lumedra;
using namespace lumedra::golden;
using namespace lumedra::golden::testing;

namespace {

// The golden ratio φ ≈ 1.618, used by construction 19's rows; there φ² − φ = 1, φ² + φ = φ³ and 2φ
// + 1 = φ³ ≈ 4.236.
const double kPhi = (std::sqrt(5.0) + 1) / 2;
const double kRoot3 = std::sqrt(3.0);

} // namespace

// Qt data-driven tests: each slot ending in _data fills a table, and the slot of the same name
// without the suffix runs once per row. Each row builds its own host with runConstruction, so rows
// never share canvas state.
class TestConstructions1319 : public QObject {
    Q_OBJECT
private slots:
    // Probes of each construction at a gate (0: the finished figure). `present` false means the
    // colour must not lie within a pixel of the point.
    void probes_data()
    {
        // The rows below fill the columns in this order: construction, gate, world point, QBColor
        // index and `present`. Index 15 is the white of an empty canvas, so a `true` white row
        // checks that nothing was painted there.
        addProbeColumns();

        QTest::newRow("13: AB") << 13 << 0 << QPointF(-5.0, -3.0) << 9 << true;
        QTest::newRow("13: arc of B, top") << 13 << 0 << QPointF(0.0, 1.0) << 11 << true;
        // The arc of B lies on the circle centred (3, −3) with radius 5. At x = 5 the height is
        // √(16 + 30 − 25) − 3 = √21 − 3 ≈ 1.58.
        QTest::newRow("13: arc of B ends at x = 5")
            << 13 << 0 << QPointF(5.0, std::sqrt(21.0) - 3) << 11 << true;
        // x = 5.2 lies on the same circle, with y ≈ 1.49, so the absence there shows that the arc
        // is cut off, not mislaid.
        QTest::newRow("13: arc of B, nothing beyond x = 5")
            << 13 << 0 << QPointF(5.2, std::sqrt(16 + 6 * 5.2 - 5.2 * 5.2) - 3) << 11 << false;
        QTest::newRow("13: C") << 13 << 0 << QPointF(3.0, 2.0) << 11 << true;
        // The line runs from A (−7, −3) through C (3, 2) with slope 0.5: at x = 4.6, y = −3 +
        // 0.5·11.6 = 2.8, past C.
        QTest::newRow("13: line from A beyond C") << 13 << 0 << QPointF(4.6, 2.8) << 13 << true;
        QTest::newRow("13: circle of C, right") << 13 << 0 << QPointF(8.0, 2.0) << 10 << true;
        QTest::newRow("13: circle of C, top") << 13 << 0 << QPointF(3.0, 7.0) << 10 << true;
        // A circle of radius 6.2 about A is present at 0.9 rad and absent at 1.2 rad, which pins
        // the arc's end between them.
        QTest::newRow("13: arc of A at 0.9 rad")
            << 13 << 0 << QPointF(-7 + 6.2 * std::cos(0.9), -3 + 6.2 * std::sin(0.9)) << 12 << true;
        QTest::newRow("13: arc of A stops at 1 rad")
            << 13 << 0 << QPointF(-7 + 6.2 * std::cos(1.2), -3 + 6.2 * std::sin(1.2)) << 12
            << false;
        // P is the arc's start at angle 0: (−7 + 6.2, −3).
        QTest::newRow("13: P") << 13 << 0 << QPointF(-0.8, -3.0) << 9 << true;
        QTest::newRow("13: empty inside") << 13 << 0 << QPointF(-4.0, 0.0) << 15 << true;

        QTest::newRow("14: the line") << 14 << 0 << QPointF(-6.0, 0.0) << 9 << true;
        QTest::newRow("14: circle of A through B") << 14 << 0 << QPointF(-1.0, 2.0) << 9 << true;
        QTest::newRow("14: circle of B through A") << 14 << 0 << QPointF(1.0, -2.0) << 9 << true;
        QTest::newRow("14: circle of A through D") << 14 << 0 << QPointF(-1.0, 4.0) << 10 << true;
        QTest::newRow("14: circle of B through C") << 14 << 0 << QPointF(1.0, -4.0) << 11 << true;
        QTest::newRow("14: line through P") << 14 << 0 << QPointF(0.0, -5.0) << 12 << true;
        QTest::newRow("14: circles not filled") << 14 << 0 << QPointF(-1.5, 1.0) << 15 << true;

        // In construction 15's own world (-9, 6)-(7, -10).
        QTest::newRow("15: circle of A") << 15 << 0 << QPointF(-1.0, 0.0) << 9 << true;
        QTest::newRow("15: circle of B") << 15 << 0 << QPointF(5.0, -3.0) << 9 << true;
        QTest::newRow("15: CD") << 15 << 0 << QPointF(0.5, -5.0) << 9 << true;
        QTest::newRow("15: circle of C") << 15 << 0 << QPointF(3.5, -0.4) << 10 << true;
        // The radius of the circle centred (−2.5, −0.4): √(3² + 2.95²) ≈ 4.21. The next two rows
        // probe its top and its left end.
        const double rF = std::sqrt(9 + 2.95 * 2.95);
        QTest::newRow("15: circle of F, top") << 15 << 0 << QPointF(-2.5, -0.4 + rF) << 11 << true;
        QTest::newRow("15: circle of F, left") << 15 << 0 << QPointF(-2.5 - rF, -0.4) << 11 << true;
        QTest::newRow("15: Q") << 15 << 0 << QPointF(-5.8, -3.0) << 12 << true;
        QTest::newRow("15: extension of AB") << 15 << 0 << QPointF(-3.0, -3.0) << 9 << true;
        // E is probed at gate 3, the last of construction 15, not at 0.
        QTest::newRow("15: E") << 15 << 3 << QPointF(0.5, -3.35) << 12 << true;

        // The equilateral triangle of side 12 on the base y = −4 has its apex at height 6√3 above
        // the base. yD is half that height, where DF runs.
        const double yA = 6 * kRoot3 - 4;
        const double yD = 3 * kRoot3 - 4;
        // The circumcircle is centred on the centroid, 2√3 above the base, with radius 12/√3 =
        // √48.
        QTest::newRow("16: circle, left")
            << 16 << 0 << QPointF(-std::sqrt(48.0), 2 * kRoot3 - 4) << 11 << true;
        QTest::newRow("16: circle, bottom")
            << 16 << 0 << QPointF(0.0, 2 * kRoot3 - 4 - std::sqrt(48.0)) << 11 << true;
        QTest::newRow("16: base") << 16 << 0 << QPointF(0.0, -4.0) << 9 << true;
        // The midpoint of the apex (0, yA) and (6, −4).
        QTest::newRow("16: side AC") << 16 << 0 << QPointF(3.0, (yA - 4) / 2) << 9 << true;
        QTest::newRow("16: DF beyond E") << 16 << 0 << QPointF(5.0, yD) << 13 << true;
        QTest::newRow("16: BF") << 16 << 0 << QPointF(0.35, (-4 + yD) / 2) << 10 << true;
        QTest::newRow("16: CD") << 16 << 0 << QPointF(1.5, (-4 + yD) / 2) << 8 << true;
        QTest::newRow("16: GH") << 16 << 0 << QPointF(0.95, 1.65) << 12 << true;
        QTest::newRow("16: HI") << 16 << 0 << QPointF(3.15, -1.0) << 12 << true;
        QTest::newRow("16: empty inside") << 16 << 0 << QPointF(-2.0, -2.0) << 15 << true;

        QTest::newRow("17: rectangle light yellow inside")
            << 17 << 0 << QPointF(-3.0, -3.0) << 14 << true;
        QTest::newRow("17: square's edge light blue on top")
            << 17 << 0 << QPointF(-6.0, 0.0) << 9 << true;
        QTest::newRow("17: square's top over the rectangle")
            << 17 << 0 << QPointF(-2.0, 6.0) << 9 << true;
        QTest::newRow("17: DM over the rectangle") << 17 << 0 << QPointF(-2.0, 4.0) << 9 << true;
        QTest::newRow("17: PQ") << 17 << 0 << QPointF(1.42, 0.0) << 9 << true;
        QTest::newRow("17: square beyond PQ stays white")
            << 17 << 0 << QPointF(4.0, -4.0) << 15 << true;
        // Yellow stops at PQ (x ≈ 1.42), so x = 1.8 must be free of it.
        QTest::newRow("17: yellow stops at PQ") << 17 << 0 << QPointF(1.8, -3.0) << 14 << false;
        // Gate 4 is construction 17's last gate, so the yellow appears only after it.
        QTest::newRow("17: no yellow before the end")
            << 17 << 4 << QPointF(-3.0, -3.0) << 15 << true;

        // The distance from the pivot (−2, −4) to (2, 4): √(4² + 8²) = √80 ≈ 8.94.
        const double L = std::sqrt(80.0);
        QTest::newRow("18: square's right edge") << 18 << 0 << QPointF(2.0, 0.0) << 9 << true;
        // (0, 0) is the midpoint of the dotted radius from (−2, −4) to (2, 4).
        QTest::newRow("18: dotted radius to (2, 4)") << 18 << 0 << QPointF(0.0, 0.0) << 9 << true;
        // The tip's position is taken as an angle from the vertical: (−2 + L·sin θ, −4 + L·cos θ).
        QTest::newRow("18: arc of the tip")
            << 18 << 0 << QPointF(-2 + L * std::sin(0.8), -4 + L * std::cos(0.8)) << 9 << true;
        QTest::newRow("18: swept area left white") << 18 << 0 << QPointF(5.0, 1.0) << 15 << true;
        QTest::newRow("18: inside the square white") << 18 << 0 << QPointF(-4.0, 0.0) << 15 << true;
        QTest::newRow("18: final radius on the base") << 18 << 3 << QPointF(5.0, -4.0) << 9 << true;
        QTest::newRow("18: red base") << 18 << 0 << QPointF(5.0, -4.0) << 12 << true;
        // The radius laid on the base ends at x = −2 + L ≈ 6.94.
        QTest::newRow("18: red far side") << 18 << 0 << QPointF(L - 2, 0.0) << 12 << true;
        QTest::newRow("18: red top") << 18 << 0 << QPointF(4.0, 4.0) << 12 << true;
        QTest::newRow("18: red over the square's left edge")
            << 18 << 0 << QPointF(-6.0, 0.0) << 12 << true;
        // Red appears only in the last step: at gate 3 there is none over the left edge.
        QTest::newRow("18: no red before the last step")
            << 18 << 3 << QPointF(-6.0, 0.0) << 12 << false;

        // Construction 19 draws in (-8, 8)-(8, -8); gate 5 is the whole figure with its centres.
        const double topY = 1 + 3 / std::sqrt(5.0);
        // topR = φ³/√5 ≈ 1.894 and encR = 2φ + 1 ≈ 4.236, so topR is encR/√5.
        const double topR = std::pow(kPhi, 3) / std::sqrt(5.0);
        const double encR = 2 * kPhi + 1;
        QTest::newRow("19: bottom circle") << 19 << 5 << QPointF(-topR, -topY) << 9 << true;
        // −0.785398 ≈ −π/4, a point on the enclosing circle, still centred on the origin at gate
        // 5.
        QTest::newRow("19: enclosing circle")
            << 19 << 5 << QPointF(encR * std::cos(-0.785398), encR * std::sin(-0.785398)) << 9
            << true;
        QTest::newRow("19: side centre") << 19 << 5 << QPointF(kPhi * kPhi, 0.0) << 9 << true;
        QTest::newRow("19: circles not filled") << 19 << 5 << QPointF(1.8, 0.0) << 15 << true;
        QTest::newRow("19: first rectangle") << 19 << 6 << QPointF(0.0, 1.2) << 14 << true;
        QTest::newRow("19: first rectangle's red edge")
            << 19 << 6 << QPointF(1.0, 1.3) << 12 << true;
        QTest::newRow("19: dotted line at φ") << 19 << 6 << QPointF(-1.3, kPhi) << 9 << true;
        QTest::newRow("19: beside the first rectangle")
            << 19 << 6 << QPointF(1.8, 0.0) << 15 << true;
        QTest::newRow("19: second rectangle") << 19 << 7 << QPointF(1.8, 0.0) << 14 << true;
        QTest::newRow("19: third rectangle") << 19 << 8 << QPointF(0.0, 3.5) << 14 << true;
        QTest::newRow("19: half figure, first rectangle")
            << 19 << 9 << QPointF(0.5, -1.0) << 14 << true;
        QTest::newRow("19: half figure, left of it")
            << 19 << 9 << QPointF(-0.5, -1.0) << 15 << true;
        QTest::newRow("19: final rectangle between circles")
            << 19 << 0 << QPointF(-2.618, 0.5) << 14 << true;
        QTest::newRow("19: final rectangle's red edge")
            << 19 << 0 << QPointF(kPhi + 1, 1.0) << 12 << true;
        // 2.356194 ≈ 3π/4. In the finished figure the enclosing arc is centred at (0, −2).
        QTest::newRow("19: enclosing arc over the yellow")
            << 19 << 0 << QPointF(encR * std::cos(2.356194), -2 + encR * std::sin(2.356194)) << 9
            << true;
        QTest::newRow("19: top circle over the yellow")
            << 19 << 0 << QPointF(-topR, 3 / std::sqrt(5.0) - 1) << 9 << true;
        QTest::newRow("19: base line") << 19 << 0 << QPointF(-6.0, -2.0) << 9 << true;
        QTest::newRow("19: nothing below the base") << 19 << 0 << QPointF(0.0, -4.0) << 15 << true;
        // The bottom of that circle, (0, −2 − encR), carries no blue, so no lower arc is drawn.
        QTest::newRow("19: no lower arcs") << 19 << 0 << QPointF(0.0, -2 - encR) << 9 << false;
    }
    // checkProbe reads the current row's columns itself.
    void probes() { checkProbe(); }

    void gatesAndFinalState_data()
    {
        QTest::addColumn<int>("construction");
        QTest::addColumn<int>("gates");
        QTest::addColumn<int>("drawWidth");
        // Heights are negative because world y grows upwards: (−10, 10, 20, −20) spans y from 10
        // down to −10.
        QTest::addColumn<QRectF>("world"); // left, top, width, height

        const QRectF standard(-10, 10, 20, -20);
        QTest::newRow("13 leaves the pen 5 wide") << 13 << 5 << 5 << standard;
        QTest::newRow("14") << 14 << 5 << 2 << standard;
        QTest::newRow("15 keeps its world") << 15 << 3 << 2 << QRectF(-9, 6, 16, -16);
        QTest::newRow("16") << 16 << 6 << 2 << standard;
        QTest::newRow("17") << 17 << 4 << 2 << standard;
        QTest::newRow("18 leaves the pen 3 wide") << 18 << 3 << 3 << standard;
        QTest::newRow("19 keeps its world") << 19 << 11 << 2 << QRectF(-8, 8, 16, -16);
    }
    void gatesAndFinalState()
    {
        QFETCH(int, construction);
        QFETCH(int, gates);
        QFETCH(int, drawWidth);
        QFETCH(QRectF, world);
        // Without a gate the construction runs to its end.
        auto host = runConstruction(construction);
        Canvas& c = host->Picture1();
        // The count of gates the run stopped at must match the row.
        QCOMPARE(host->runner().gatesReached(), gates);
        QCOMPARE(c.DrawWidth(), drawWidth);
        // Each construction must end with the pen back in copy mode and solid style, whatever it
        // used on the way.
        QCOMPARE(c.DrawMode(), int(Canvas::CopyPen));
        QCOMPARE(c.DrawStyle(), int(Canvas::Solid));
        QCOMPARE(QRectF(c.ScaleLeft(), c.ScaleTop(), c.ScaleWidth(), c.ScaleHeight()), world);
        QVERIFY(!host->continuarEnabled());
        QVERIFY(host->buttonsEnabled());
    }

    // The point runs: how many rounds each loop makes and where it stops.
    void countedLoops_data()
    {
        QTest::addColumn<double>("from");
        QTest::addColumn<double>("to");
        QTest::addColumn<double>("step");
        // QFETCH must name the type given to addColumn, which is why the rows write 7001L.
        QTest::addColumn<long>("rounds");
        QTest::addColumn<double>("last");

        const double L = std::sqrt(80.0);
        // (5 − (−2)) / 0.001 = 7000 steps, so 7001 rounds, the last one landing on 5.
        QTest::newRow("13: arc from M to x = 5") << -2.0 << 5.0 << 0.001 << 7001L << 5.0;
        // 4/L + 0.01 ≈ 0.45721. (1.573 − 0.45721) / 0.0001 ≈ 11157.9, so the floor is 11157 steps
        // and 11158 rounds, the last at ≈ 1.5729.
        QTest::newRow("18: swing") << 4 / L + 0.01 << 1.573 << 0.0001 << 11158L << 1.5729;
        // The span 12.944 / 0.0001 ≈ 129442.7 gives 129443 rounds.
        QTest::newRow("18: base, rightwards") << -6.0 << L - 2 << 0.0001 << 129443L << L - 2;
        QTest::newRow("18: top, leftwards") << L - 2 << -6.0 << -0.0001 << 129443L << -6.0;
        // Exact arithmetic would give 80001 rounds. The expected 80000 means the repeated sum
        // passes −4 before landing on it.
        QTest::newRow("18: left side, downwards") << 4.0 << -4.0 << -0.0001 << 80000L << -4.0;
        // Likewise 1000 rounds, not 1001: the sum of the steps overshoots 1, so the last round is
        // 0.999, within one step of 1.
        QTest::newRow("19: small circle") << 0.0 << 1.0 << 0.001 << 1000L << 1.0;
        // The span is 2φ ≈ 3.236, which gives 3236.07 steps and 3237 rounds. The next row's span
        // 2φ³ ≈ 8.472 gives 8473.
        QTest::newRow("19: side circle")
            << kPhi * kPhi - kPhi << kPhi * kPhi + kPhi << 0.001 << 3237L << kPhi * kPhi + kPhi;
        QTest::newRow("19: enclosing circle")
            << -(2 * kPhi + 1) << 2 * kPhi + 1 << 0.001 << 8473L << 2 * kPhi + 1;
    }
    void countedLoops()
    {
        QFETCH(double, from);
        QFETCH(double, to);
        QFETCH(double, step);
        QFETCH(long, rounds);
        QFETCH(double, last);
        const CountedLoop loop(from, to, step);
        QCOMPARE(loop.rounds(), rounds);
        // Starting from `from` keeps a value to check even if the loop makes no round.
        double final = from;
        for (double v : loop)
            final = v;
        // The last round is within a step of `last` and not beyond `to`; after() has passed it.
        QVERIFY2(std::abs(final - last) <= std::abs(step),
                 qPrintable(QString::number(final, 'g', 17)));
        QVERIFY(step > 0 ? final <= to : final >= to);
        QVERIFY(step > 0 ? loop.after() > to : loop.after() < to);
        // QCOMPARE on doubles is fuzzy, so after() only has to match final + step up to rounding.
        QCOMPARE(loop.after(), final + step);
    }

    void swingErasesEveryRadius()
    {
        // Between the gate before the swing and the one after it, the canvas changes only by the
        // arc of the tip and the last radius: every radius drawn in not-merge-pen and again in
        // invert gives back what it covered, the square's blue edge and the dotted radius too.
        auto before = runConstruction(18, 2);
        auto after = runConstruction(18, 3);
        // Both images are brought to the same format so that pixel values compare directly.
        const QImage a = before->Picture1().image().convertToFormat(QImage::Format_RGB32);
        const QImage b = after->Picture1().image().convertToFormat(QImage::Format_RGB32);
        Canvas& c = after->Picture1();
        const QPointF pivot = c.toDevice(-2, -4);
        // Pixels per world unit, measured along x, turn the world length √80 into pixels.
        const double pixelsPerUnit = c.toDevice(1, 0).x() - c.toDevice(0, 0).x();
        const double L = std::sqrt(80.0) * pixelsPerUnit;
        int tip = 0;
        for (int y = 0; y < a.height(); ++y) {
            for (int x = 0; x < a.width(); ++x) {
                // Forcing alpha to opaque makes only the RGB channels count.
                const QRgb pa = a.pixel(x, y) | 0xff000000u;
                const QRgb pb = b.pixel(x, y) | 0xff000000u;
                if (pa == pb)
                    continue;
                const QPointF centre(x + 0.5, y + 0.5);
                const double d = std::hypot(centre.x() - pivot.x(), centre.y() - pivot.y());
                // A changed pixel counts as arc if its centre lies within 1.5 pixels of the tip's
                // radius.
                const bool onArc = std::abs(d - L) < 1.5;
                // The last radius lies along the base: in a band 2 pixels either side of the
                // pivot's row, to the right of the pivot, and no longer than the radius.
                const bool onLastRadius = std::abs(centre.y() - pivot.y()) < 2.0 &&
                                          centre.x() > pivot.x() - 1 && d < L + 1.5;
                QVERIFY2(onArc || onLastRadius,
                         qPrintable(QStringLiteral("pixel (%1, %2) changed to %3")
                                        .arg(x)
                                        .arg(y)
                                        .arg(colorName(pb))));
                // Every pixel that changed, on the arc or the last radius, must be colour 9.
                QCOMPARE(colorName(pb), colorName(QBColor(9)));
                tip += onArc ? 1 : 0;
            }
        }
        // The arc is there: a quarter circle of the tip, less what lay on the square already.
        QVERIFY2(tip > L, qPrintable(QString::number(tip)));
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

        // 13's line from A through C inherits the dotted pen of the perpendicular.
        QTest::newRow("13: perpendicular at B")
            << 13 << 0 << 3.0 << 4.8 << 3.0 << 2.5 << 10 << true;
        QTest::newRow("13: line from A through C")
            << 13 << 0 << -6.5 << -2.75 << -2.5 << -0.75 << 13 << true;
        QTest::newRow("13: AB stays solid")
            << 13 << 0 << -6.5 << -3.0 << -2.5 << -3.0 << 9 << false;
        QTest::newRow("17: bisector, drawn again")
            << 17 << 0 << -5.5 << 5.19 << 0.9 << -5.16 << 9 << true;
        QTest::newRow("17: DM over the yellow")
            << 17 << 0 << -5.0 << 5.5 << 0.0 << 3.0 << 9 << false;
        QTest::newRow("18: radius to the vertex")
            << 18 << 0 << -1.8 << -3.6 << 1.8 << 3.6 << 9 << true;
        QTest::newRow("19: carried long side")
            << 19 << 6 << -2.5 << kPhi << -1.1 << kPhi << 9 << true;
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
        // coverage gives the share of the segment showing the colour. Dotted lines must fall
        // between 0.25 and 0.8, solid ones above 0.95.
        const double share = coverage(*host, x1, y1, x2, y2, QBColor(color));
        if (dotted)
            QVERIFY2(share > 0.25 && share < 0.8, qPrintable(QString::number(share)));
        else
            QVERIFY2(share > 0.95, qPrintable(QString::number(share)));
    }

    void dotSizes()
    {
        // Construction 15 marks E with the 2-pixel pen in force, A and B with a 5-pixel one.
        auto marked = runConstruction(15, 1);
        // A 5-pixel dot at A covers more than 16 pixels within 4 of its centre.
        QVERIFY(pixelsNear(*marked, -1, -3, QBColor(12), 4) > 16);
        auto withE = runConstruction(15, 3);
        // E, marked with the 2-pixel pen, yields exactly 4 pixels, a 2 × 2 block.
        QCOMPARE(pixelsNear(*withE, 0.5, -3.35, QBColor(12), 4), 4);
    }
};

// QTEST_MAIN supplies main(). The .moc include is needed because the Q_OBJECT class is declared in
// this .cpp.
QTEST_MAIN(TestConstructions1319)
#include "tst_constructions_13_19.moc"
