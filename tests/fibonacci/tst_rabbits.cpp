// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
//
// The rabbit problem month by month: the chain of buttons and timers, what each month leaves
// in the table, the lines to the young and when they are drawn, the tooltips of the pairs and
// the animation of a slide at the default speed.
#include "fibonacci_fixture.h"

#include "../common/paint_counter.h"

#include "drawing/canvas_view.h"
#include "fibonacci/figures/rabbits.h"
#include "fibonacci/figures/sprite.h"
#include "fibonacci/figures/stage.h"
#include "ui/picture_box.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

using namespace lumedra;
using namespace lumedra::fibonacci;

namespace {

// The rabbits' stage without a page: pairs that only remember where they are, on a canvas of
// the page's size.
class BareStage : public RabbitStage {
public:
    Canvas& Picture1() override { return m_canvas; }
    Sprite& sprite(char name) override { return m_pairs[size_t(name - 'A')]; }
    void showStill(bool, int) override {}
    void showCount(int) override {}
    void setMonthButtonEnabled(int, bool) override {}
    void setTimerEnabled(int, bool) override {}
    bool linesWanted() const override { return true; }

private:
    struct Pair : Sprite {
        void place(float left, float top) override { m_left = left, m_top = top; }
        void setLeft(float left) override { m_left = left; }
        void setTop(float top) override { m_top = top; }
        float Left() const override { return m_left; }
        float Top() const override { return m_top; }
        void setShown(bool) override {}
        float m_left = 0, m_top = 0;
    };
    Canvas m_canvas{QSize(635, 635)};
    std::array<Pair, 5> m_pairs;
};

} // namespace
using namespace lumedra::fibonacci::testing;

namespace {

// A point in the middle of a line of each month (2 = February .. 6 = June): a vertical line of
// Abacílio and Anelberga, and a slanted line to a young pair where the month has one.
struct LineProbe {
    int month;
    double x;
    double y;
};
constexpr LineProbe kLineProbes[] = {
    {2, -20, 23}, {3, -20, 13}, {3, 7, 14.5},  {4, -20, 3},  {4, -3, 4},
    {5, -20, -7}, {5, 42, -6},  {6, -20, -17}, {6, 37, -16}, {6, 50, -17},
};

bool anyPixelOf(Canvas& c, QRgb color)
{
    const QImage& image = c.image();
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if ((line[x] | 0xff000000u) == (color | 0xff000000u))
                return true;
        }
    }
    return false;
}

} // namespace

class TestRabbits : public QObject {
    Q_OBJECT
private slots:
    void months_data()
    {
        QTest::addColumn<int>("months");
        QTest::addColumn<QString>("monthName");
        QTest::addColumn<QString>("enabled");
        QTest::addColumn<QString>("stills");
        QTest::addColumn<float>("youngSpriteLeft"); // where ImageB was left
        QTest::newRow("February") << 1 << QStringLiteral("Fevereiro") << QStringLiteral("2")
                                  << QStringLiteral("Y1 Y2") << -25.0f;
        QTest::newRow("March") << 2 << QStringLiteral("Março") << QStringLiteral("3")
                               << QStringLiteral("F1 Y1 Y2 Y3") << 25.0f;
        QTest::newRow("April") << 3 << QStringLiteral("Abril") << QStringLiteral("4")
                               << QStringLiteral("F1 F2 Y1 Y2 Y3 Y4 Y5") << 5.0f;
        QTest::newRow("May") << 4 << QStringLiteral("Maio") << QStringLiteral("5")
                             << QStringLiteral("F1 F2 F3 F5 Y1 Y2 Y3 Y4 Y5 Y6 Y7 Y8") << 45.0f;
        QTest::newRow("June, then nothing more") << 5 << QStringLiteral("Junho") << QString()
                                                 << QStringLiteral("F1 F2 F3 F4 F5 F6 F7 Y1 Y2 "
                                                                   "Y3 Y4 Y5 Y6 Y7 Y8 Y9 Y10 "
                                                                   "Y11 Y12 Y13")
                                                 << 35.0f;
    }
    void months()
    {
        QFETCH(int, months);
        QFETCH(QString, monthName);
        QFETCH(QString, enabled);
        QFETCH(QString, stills);
        QFETCH(float, youngSpriteLeft);
        Form3 page(StepRunner::Speed::Instant);
        QVERIFY(runMonths(page, months));
        QCOMPARE(control<QLabel>(&page, QStringLiteral("Label5"))->text(), monthName);
        QCOMPARE(enabledRabbitButtons(page), enabled);
        QCOMPARE(shownStills(page), stills);
        for (int k = 1; k <= Form3::kMonths; ++k) {
            QCOMPARE(control<QLabel>(&page, QStringLiteral("Mês"), k)->isHidden(), k > months + 1);
            QCOMPARE(control<QLabel>(&page, QStringLiteral("Casais"), k)->isHidden(),
                     k > months + 1);
            QCOMPARE(control<ui::PictureBox>(&page, QStringLiteral("Image3"), k - 1)->isHidden(),
                     k - 1 != months);
        }
        for (char s = 'A'; s <= 'E'; ++s)
            QVERIFY(control<WorldPicture>(&page, QStringLiteral("Image%1").arg(s))->isHidden());
        // The young pair that came back with its parents stopped 7 units right of where it
        // stopped following them.
        QCOMPARE(control<WorldPicture>(&page, QStringLiteral("ImageB"))->Left(), youngSpriteLeft);
        QVERIFY(!page.rabbitsBusy());
    }

    void juneTable()
    {
        Form3 page(StepRunner::Speed::Instant);
        QVERIFY(runMonths(page, 5));
        QList<float> juneLefts;
        for (const StillPicture& s : stillPictures()) {
            WorldPicture* p = s.fertile
                                  ? control<WorldPicture>(&page, QStringLiteral("Image1"), s.index)
                                  : control<WorldPicture>(&page, QStringLiteral("Image2"), s.index);
            QVERIFY(!p->isHidden());
            QCOMPARE(p->pos(), control<drawing::CanvasView>(&page, QStringLiteral("Picture1"))
                                   ->worldToWidget(s.left, s.top));
            if (p->Top() == -20)
                juneLefts << p->Left();
        }
        std::sort(juneLefts.begin(), juneLefts.end());
        QCOMPARE(juneLefts, (QList<float>{-25, -15, -5, 5, 15, 25, 35, 45}));
        QStringList counts;
        for (int k = 1; k <= Form3::kMonths; ++k) {
            QVERIFY(!control<QLabel>(&page, QStringLiteral("Casais"), k)->isHidden());
            counts << control<QLabel>(&page, QStringLiteral("Casais"), k)->text();
        }
        QCOMPARE(counts.join(QLatin1Char(' ')), QStringLiteral("1 1 2 3 5 8"));
    }

    // A month's count shows when its movements end; February's "1" when its button is pressed.
    void countShownWhenTheMonthEnds()
    {
        Form3 page(StepRunner::Speed::Instant);
        page.Botao_Click(1);
        QVERIFY(!control<QLabel>(&page, QStringLiteral("Casais"), 2)->isHidden());
        QVERIFY(waitUntilIdle(page));
        page.Botao_Click(2);
        QVERIFY(!control<QLabel>(&page, QStringLiteral("Mês"), 3)->isHidden());
        QVERIFY(QTest::qWaitFor([&page] { return page.timerEnabled(3); }, 5000));
        QVERIFY(control<QLabel>(&page, QStringLiteral("Casais"), 3)
                    ->isHidden()); // the pair is at the hutch
        QCOMPARE(enabledRabbitButtons(page), QString());
        QVERIFY(waitUntilIdle(page));
        QVERIFY(!control<QLabel>(&page, QStringLiteral("Casais"), 3)->isHidden());
    }

    // The lines of a month are drawn if "Com linhas a apontar a descendência" is ticked when
    // the month's movements end.
    void lines_data()
    {
        QTest::addColumn<QString>("untickedMonths"); // months 2..6 told with Check1 unticked
        QTest::newRow("ticked throughout") << QString();
        QTest::newRow("unticked throughout") << QStringLiteral("23456");
        QTest::newRow("unticked for March and June") << QStringLiteral("36");
    }
    void lines()
    {
        QFETCH(QString, untickedMonths);
        Form3 page(StepRunner::Speed::Instant);
        for (int i = 1; i <= Form3::kRabbitButtons; ++i) {
            const int month = i + 1;
            control<QCheckBox>(&page, QStringLiteral("Check1"))
                ->setChecked(!untickedMonths.contains(QString::number(month)));
            page.Botao_Click(i);
            QVERIFY(waitUntilIdle(page));
        }
        for (const LineProbe& probe : kLineProbes) {
            const bool drawn = !untickedMonths.contains(QString::number(probe.month));
            QVERIFY2(canvasColorNear(page, probe.x, probe.y, QBColor(9), 2) == drawn,
                     qPrintable(QStringLiteral("month %1 at (%2, %3)")
                                    .arg(probe.month)
                                    .arg(probe.x)
                                    .arg(probe.y)));
        }
        if (untickedMonths.size() == 5)
            QVERIFY(!anyPixelOf(page.Picture1(), QBColor(9)));
    }

    void tooltips_data()
    {
        QTest::addColumn<bool>("fertile");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("tooltip");
        QTest::newRow("January") << false << 1
                                 << QStringLiteral("Nós somos o Abacílio e a Anelberga em Janeiro. "
                                                   "Ainda não estamos férteis.");
        QTest::newRow("March, young") << false << 3
                                      << QStringLiteral("Nós somos o Bagófanes e a Babília em "
                                                        "Março. Não estamos férteis.");
        QTest::newRow("April, young") << false << 4
                                      << QStringLiteral("Nós somos o Bagófanes e a Babília em "
                                                        "Abril. Não estamos férteis.");
        QTest::newRow("June, fertile") << true << 6
                                       << QStringLiteral("Nós somos o Celidónio e a Calpúrnia em "
                                                         "Junho. Estamos férteis.");
    }
    void tooltips()
    {
        QFETCH(bool, fertile);
        QFETCH(int, index);
        QFETCH(QString, tooltip);
        Form3 page(StepRunner::Speed::Instant);
        WorldPicture* p = fertile ? control<WorldPicture>(&page, QStringLiteral("Image1"), index)
                                  : control<WorldPicture>(&page, QStringLiteral("Image2"), index);
        QCOMPARE(p->toolTip(), tooltip);
        QVERIFY(control<WorldPicture>(&page, QStringLiteral("ImageA"))->toolTip().isEmpty());
    }

    // At the default speed a slide moves the picture frame by frame and ends at its place.
    void slideAtDefaultSpeed()
    {
        Form3 page(StepRunner::Speed::Instant);
        page.runner().setSpeed(StepRunner::Speed::Default);
        page.Botao_Click(1);
        QVERIFY(QTest::qWaitFor([&page] { return page.runner().isRunning(); }, 5000));
        WorldPicture* b = control<WorldPicture>(&page, QStringLiteral("ImageB"));
        QVERIFY(!b->isHidden());
        QCOMPARE(b->Left(), -25.0f);
        QVERIFY(b->Top() > 20);
        QVERIFY(control<WorldPicture>(&page, QStringLiteral("Image2"), 2)->isHidden());
        QVERIFY(waitUntilIdle(page));
        QCOMPARE(b->Top(), 20.0f);
        QVERIFY(b->isHidden());
        QVERIFY(!control<WorldPicture>(&page, QStringLiteral("Image2"), 2)->isHidden());
    }

    // Once a month's animation has ended, the page rests: its timers are off and its canvas is
    // painted no more.
    void pageRestsWhenTheMonthEnds()
    {
        Form3 page(StepRunner::Speed::Fast);
        page.show();
        lumedra::testing::PaintCounter paints(page.canvasView());
        page.Botao_Click(1);
        QVERIFY(waitUntilIdle(page));
        QVERIFY(paints.count() > 0);
        QVERIFY(lumedra::testing::paintsStop(paints));
    }

    // The time each segment takes at the default speed, on a clock the test keeps: every frame
    // is 16 ms later than the one before, a pause as long as it asks. Every move takes at least
    // a second (a step down one row, ten units, took 0.4 s), the long ones go at 25 units a
    // second, and the pauses stay.
    void pace_data()
    {
        QTest::addColumn<int>("segment");
        QTest::addColumn<double>("seconds");
        QTest::newRow("February: one row down") << 1 << 1.0;
        // March, outward: down a row, across from -25 to 43, up a row.
        QTest::newRow("March, outward") << 2 << 1.0 + 68 / 25.0 + 1.0;
        // March, back: the pause, down two rows (a second too), back from 43 to -25.
        QTest::newRow("March, back") << 3 << 1.0 + 1.0 + 68 / 25.0;
    }
    void pace()
    {
        QFETCH(int, segment);
        QFETCH(double, seconds);
        BareStage stage;
        StepScript script = RabbitSegment(stage, segment);
        double clock = 0;
        double elapsed = 0;
        while (script.resume(elapsed)) {
            const Wait w = script.current();
            elapsed = w.kind == Wait::Kind::Pause ? w.amount : 16;
            clock += elapsed;
        }
        // Each move ends on the frame that reaches its end, at most one frame late.
        QVERIFY2(clock >= seconds * 1000 - 1 && clock <= seconds * 1000 + 5 * 16,
                 qPrintable(QString::number(clock)));
    }
};

QTEST_MAIN(TestRabbits)
#include "tst_rabbits.moc"
