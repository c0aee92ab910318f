// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
//
// Constructions 1 to 4, probed at world points that a wrong colour, centre or radius would miss.
#include "construction_fixture.h"

#include <cmath>

using namespace lumedra;
using namespace lumedra::golden;
using namespace lumedra::golden::testing;

// Each test runs a construction on a fresh TestHost at instant speed with every Continuar pressed
// for it, then reads the canvas or the runner it left.
class TestConstructions0104 : public QObject {
    Q_OBJECT
private slots:
    // Rows probing colour 15 mark places that must stay empty, as their names say; the other
    // colours must be found there.
    void probes_data()
    {
        addProbeColumns();

        // Construction 1 at its end: P sits at (2, 6) on AB, while (−5, 3) beneath the bars keeps
        // colour 15.
        QTest::newRow("1: P marked on AB") << 1 << kEnd << QPointF(2.0, 6.0) << 9 << true;
        QTest::newRow("1: nothing drawn under the bars")
            << 1 << kEnd << QPointF(-5.0, 3.0) << 15 << true;

        QTest::newRow("2: side AB") << 2 << kEnd << QPointF(-2.0, 5.0) << 9 << true;
        QTest::newRow("2: side BC") << 2 << kEnd << QPointF(3.0, -6.0) << 9 << true;
        QTest::newRow("2: hypotenuse") << 2 << kEnd << QPointF(2.5, 0.0) << 9 << true;
        QTest::newRow("2: bisector") << 2 << kEnd << QPointF(4.0, -4.5) << 10 << true;
        QTest::newRow("2: bisector beyond the circle")
            << 2 << kEnd << QPointF(-7.0, 1.0) << 10 << true;
        QTest::newRow("2: O") << 2 << kEnd << QPointF(-2.0, -1.5) << 9 << true;
        // The circle of construction 2 has centre O = (−2, −1.5) and radius 4.5, so its left point
        // is (−6.5, −1.5) and its bottom (−2, −6).
        QTest::newRow("2: circle, left") << 2 << kEnd << QPointF(-6.5, -1.5) << 11 << true;
        QTest::newRow("2: circle, bottom") << 2 << kEnd << QPointF(-2.0, -6.0) << 11 << true;
        QTest::newRow("2: inside the circle") << 2 << kEnd << QPointF(-4.0, -3.0) << 15 << true;

        // Construction 3's circle has centre (0, 2√3 − 4) ≈ (0, −0.54) and radius √48 = 4√3 ≈
        // 6.93, so its top is 6√3 − 4 ≈ 6.39 (at A) and its bottom −2√3 − 4 ≈ −7.46.
        const double r3 = std::sqrt(3.0);
        QTest::newRow("3: base") << 3 << kEnd << QPointF(0.0, -4.0) << 9 << true;
        // Side AB is probed 0.01 below the midline's height 3√3 − 4 ≈ 1.20, where R lies.
        QTest::newRow("3: side AB")
            << 3 << kEnd << QPointF(-3.0, 3 * r3 - 4 - 0.01) << 12 << true; // where R is
        QTest::newRow("3: side AC, lower") << 3 << kEnd << QPointF(4.5, 1.5 * r3 - 4) << 9 << true;
        QTest::newRow("3: circle, bottom")
            << 3 << kEnd << QPointF(0.0, 2 * r3 - 4 - std::sqrt(48.0)) << 11 << true;
        QTest::newRow("3: circle, top at A")
            << 3 << kEnd << QPointF(0.0, 2 * r3 - 4 + std::sqrt(48.0)) << 11 << true;
        QTest::newRow("3: circle, left")
            << 3 << kEnd << QPointF(-std::sqrt(48.0), 2 * r3 - 4) << 11 << true;
        // The midline must still be drawn at x = 6.6, just short of its end at 6.7.
        QTest::newRow("3: midline") << 3 << kEnd << QPointF(0.0, 3 * r3 - 4) << 12 << true;
        QTest::newRow("3: midline ends at 6.7")
            << 3 << kEnd << QPointF(6.6, 3 * r3 - 4) << 12 << true;

        // Construction 4 draws circles of radius 2, 4 and 8 about O = (0, 0); (0, −3) lies between
        // the first two and stays colour 15.
        QTest::newRow("4: inner circle") << 4 << kEnd << QPointF(0.0, -2.0) << 9 << true;
        QTest::newRow("4: middle circle") << 4 << kEnd << QPointF(-4.0, 0.0) << 9 << true;
        QTest::newRow("4: outer circle") << 4 << kEnd << QPointF(0.0, -8.0) << 9 << true;
        QTest::newRow("4: O") << 4 << kEnd << QPointF(0.0, 0.0) << 9 << true;
        QTest::newRow("4: tangent") << 4 << kEnd << QPointF(5.5, 2.0) << 12 << true;
        QTest::newRow("4: D") << 4 << kEnd << QPointF(7.75, 2.0) << 12 << true;
        QTest::newRow("4: between circles") << 4 << kEnd << QPointF(0.0, -3.0) << 15 << true;
    }
    // Reach 1 lets the colour lie one pixel from the point, absorbing the rounding of world
    // coordinates to pixels.
    void probes() { checkProbe(); }

    // How many gates each construction passes when drawn to its end with auto-continue on.
    void gatesPerConstruction_data()
    {
        QTest::addColumn<int>("construction");
        QTest::addColumn<int>("gates");
        QTest::newRow("1") << 1 << 2;
        QTest::newRow("2") << 2 << 2;
        QTest::newRow("3") << 3 << 2;
        QTest::newRow("4") << 4 << 1;
    }
    void gatesPerConstruction()
    {
        QFETCH(int, construction);
        QFETCH(int, gates);
        auto host = runConstruction(construction);
        QCOMPARE(host->runner().gatesReached(), gates);
    }

    // After construction 4 the canvas keeps the bold font, the labels' pen colour and the width it
    // last set.
    void labelsAreBoldInForeColor()
    {
        auto host = runConstruction(4);
        QVERIFY(host->Picture1().FontBold());
        QCOMPARE(host->Picture1().ForeColor(), QBColor(9));
        // Construction 4 leaves the pen at width 5.
        QCOMPARE(host->Picture1().DrawWidth(), 5);
    }
};

// QTEST_MAIN supplies main(), which runs each private slot in turn, feeding every slot the rows of
// its _data slot.
QTEST_MAIN(TestConstructions0104)
#include "tst_constructions_01_04.moc"
