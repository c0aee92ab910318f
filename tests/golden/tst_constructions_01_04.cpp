// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
//
// Constructions 1 to 4, probed at world points that a wrong colour, centre or radius would miss.
#include "golden_fixture.h"

#include "drawing/canvas_view.h"
#include "ui/line_shape.h"

#include <QLabel>

#include <cmath>

using namespace lumedra;
using namespace lumedra::golden;
using namespace lumedra::golden::testing;

class TestConstructions0104 : public QObject {
    Q_OBJECT
private slots:
    void probes_data()
    {
        QTest::addColumn<int>("construction");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<int>("color"); // QBColor index

        QTest::newRow("1: P marked on AB") << 1 << 2.0 << 6.0 << 9;
        QTest::newRow("1: nothing drawn under the bars") << 1 << -5.0 << 3.0 << 15;

        QTest::newRow("2: side AB") << 2 << -2.0 << 5.0 << 9;
        QTest::newRow("2: side BC") << 2 << 3.0 << -6.0 << 9;
        QTest::newRow("2: hypotenuse") << 2 << 2.5 << 0.0 << 9;
        QTest::newRow("2: bisector") << 2 << 4.0 << -4.5 << 10;
        QTest::newRow("2: bisector beyond the circle") << 2 << -7.0 << 1.0 << 10;
        QTest::newRow("2: O") << 2 << -2.0 << -1.5 << 9;
        QTest::newRow("2: circle, left") << 2 << -6.5 << -1.5 << 11;
        QTest::newRow("2: circle, bottom") << 2 << -2.0 << -6.0 << 11;
        QTest::newRow("2: inside the circle") << 2 << -4.0 << -3.0 << 15;

        const double r3 = std::sqrt(3.0);
        QTest::newRow("3: base") << 3 << 0.0 << -4.0 << 9;
        QTest::newRow("3: side AB") << 3 << -3.0 << 3 * r3 - 4 - 0.01 << 12; // where R is
        QTest::newRow("3: side AC, lower") << 3 << 4.5 << 1.5 * r3 - 4 << 9;
        QTest::newRow("3: circle, bottom") << 3 << 0.0 << 2 * r3 - 4 - std::sqrt(48.0) << 11;
        QTest::newRow("3: circle, top at A") << 3 << 0.0 << 2 * r3 - 4 + std::sqrt(48.0) << 11;
        QTest::newRow("3: circle, left") << 3 << -std::sqrt(48.0) << 2 * r3 - 4 << 11;
        QTest::newRow("3: midline") << 3 << 0.0 << 3 * r3 - 4 << 12;
        QTest::newRow("3: midline ends at 6.7") << 3 << 6.6 << 3 * r3 - 4 << 12;

        QTest::newRow("4: inner circle") << 4 << 0.0 << -2.0 << 9;
        QTest::newRow("4: middle circle") << 4 << -4.0 << 0.0 << 9;
        QTest::newRow("4: outer circle") << 4 << 0.0 << -8.0 << 9;
        QTest::newRow("4: O") << 4 << 0.0 << 0.0 << 9;
        QTest::newRow("4: tangent") << 4 << 5.5 << 2.0 << 12;
        QTest::newRow("4: D") << 4 << 7.75 << 2.0 << 12;
        QTest::newRow("4: between circles") << 4 << 0.0 << -3.0 << 15;
    }
    void probes()
    {
        QFETCH(int, construction);
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(int, color);
        auto page = runConstruction(construction);
        QVERIFY(!page->runner().isRunning());
        QVERIFY2(colorNear(*page, x, y, QBColor(color)),
                 qPrintable(QStringLiteral("found %1").arg(colorAt(*page, x, y))));
    }

    void construction1ChangesPictures()
    {
        auto atFirstGate = runConstruction(1, 1);
        QVERIFY(!control<ui::PictureBox>(atFirstGate, QStringLiteral("Image2"), 1)->isHidden());
        QVERIFY(control<ui::PictureBox>(atFirstGate, QStringLiteral("Image2"), 37)->isHidden());

        auto atSecondGate = runConstruction(1, 2);
        QVERIFY(control<ui::PictureBox>(atSecondGate, QStringLiteral("Image2"), 1)->isHidden());
        QVERIFY(!control<ui::PictureBox>(atSecondGate, QStringLiteral("Image2"), 37)->isHidden());

        auto done = runConstruction(1);
        QVERIFY(control<ui::PictureBox>(done, QStringLiteral("Image2"), 1)->isHidden());
        QVERIFY(control<ui::PictureBox>(done, QStringLiteral("Image2"), 37)->isHidden());
        QVERIFY(!control<ui::PictureBox>(done, QStringLiteral("Image2"), 38)->isHidden());
        QCOMPARE(control<QLabel>(done, QStringLiteral("Label3"))->text(), QStringLiteral("1"));
    }

    void construction1Bars()
    {
        // The bars keep their layout lengths; their left ends go where the routine puts them.
        auto first = runConstruction(1, 1);
        drawing::CanvasView* view = control<drawing::CanvasView>(first, QStringLiteral("Picture1"));
        QCOMPARE(control<ui::LineShape>(first, QStringLiteral("Shape%1").arg(3))->start(),
                 view->worldToWidget(-7, 6));
        QCOMPARE(control<ui::LineShape>(first, QStringLiteral("Shape%1").arg(1))->start(),
                 view->worldToWidget(-7, 5.8));
        QCOMPARE(control<ui::LineShape>(first, QStringLiteral("Shape%1").arg(2))->start(),
                 view->worldToWidget(2.4, 5.8));
        QCOMPARE(control<ui::LineShape>(first, QStringLiteral("Shape%1").arg(3))->length(), 475);
        QCOMPARE(control<ui::LineShape>(first, QStringLiteral("Shape%1").arg(1))->length(), 300);
        QCOMPARE(control<ui::LineShape>(first, QStringLiteral("Shape%1").arg(2))->length(), 175);
        for (int k = 1; k <= 3; ++k)
            QVERIFY(!control<ui::LineShape>(first, QStringLiteral("Shape%1").arg(k))->isHidden());

        auto done = runConstruction(1);
        QCOMPARE(
            control<ui::LineShape>(done, QStringLiteral("Shape%1").arg(1))->start(),
            control<drawing::CanvasView>(done, QStringLiteral("Picture1"))->worldToWidget(-7, 3));
        QCOMPARE(
            control<ui::LineShape>(done, QStringLiteral("Shape%1").arg(2))->start(),
            control<drawing::CanvasView>(done, QStringLiteral("Picture1"))->worldToWidget(2.4, 1));

        // The next construction hides them again.
        done->Command9_Click(2);
        for (int k = 1; k <= 3; ++k)
            QVERIFY(control<ui::LineShape>(done, QStringLiteral("Shape%1").arg(k))->isHidden());
    }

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
        auto page = runConstruction(construction);
        QCOMPARE(page->runner().gatesReached(), gates);
    }

    void labelsAreBoldInForeColor()
    {
        auto page = runConstruction(4);
        QVERIFY(page->Picture1().FontBold());
        QCOMPARE(page->Picture1().ForeColor(), QBColor(9));
        // Construction 4 leaves the pen at width 5.
        QCOMPARE(page->Picture1().DrawWidth(), 5);
    }
};

QTEST_MAIN(TestConstructions0104)
#include "tst_constructions_01_04.moc"
