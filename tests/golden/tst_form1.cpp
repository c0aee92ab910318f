// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
//
// The golden-number page: its state after load, the dispatch of the 38 buttons, the
// stop-and-continue gate, the flood fill, what it lays over its canvas for a construction and
// the pacing of a construction at the default speed.
#include "golden_fixture.h"

#include "../common/skipping_clock.h"
#include "drawing/canvas_view.h"
#include "golden/constructions/constructions.h"
#include "ui/line_shape.h"
#include "ui/picture_box.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <cmath>
#include <ctime>

using namespace lumedra;
using namespace lumedra::golden;
using namespace lumedra::golden::testing;

namespace {

// The colour of the button's face as the style draws it: one colour along a row just inside its
// border, or an invalid colour when the row is not of one colour (a gradient, say).
QColor buttonFace(QPushButton* b)
{
    const QImage face = b->grab().toImage();
    for (int y : {3, face.height() - 4}) {
        const QRgb first = face.pixel(3, y);
        for (int x = 3; x < face.width() - 3; ++x) {
            if (face.pixel(x, y) != first)
                return {};
        }
        if (face.pixel(3, 3) != first)
            return {};
    }
    return QColor(face.pixel(3, 3));
}

bool allButtonsEnabled(Form1& page, bool enabled)
{
    for (int n = 1; n <= kConstructions; ++n) {
        if (control<QPushButton>(&page, QStringLiteral("Command9"), n)->isEnabled() != enabled)
            return false;
    }
    return true;
}

int visibleExplanations(Form1& page)
{
    int count = 0;
    for (int i = 0; i < Form1::kExplanations; ++i)
        count += !control<ui::PictureBox>(&page, QStringLiteral("Image2"), i)->isHidden() ? 1 : 0;
    return count;
}

} // namespace

class TestForm1 : public QObject {
    Q_OBJECT
private slots:
    void idleAfterLoad()
    {
        Form1 page(StepRunner::Speed::Instant);
        // The canvas's inner size, read at load, is what the flood fill maps the world with.
        QCOMPARE(page.WorldToPixel(10, -10), QPoint(636, 636));
        Canvas& c = page.Picture1();
        QCOMPARE(c.ScaleLeft(), -10.0f);
        QCOMPARE(c.ScaleTop(), 10.0f);
        QCOMPARE(c.ScaleWidth(), 20.0f);
        QCOMPARE(c.ScaleHeight(), -20.0f);
        QCOMPARE(control<drawing::CanvasView>(&page, QStringLiteral("Picture1"))->size(),
                 QSize(640, 640));
        QVERIFY(control<QLabel>(&page, QStringLiteral("Label3"))->text().isEmpty());
        QVERIFY(!control<QPushButton>(&page, QStringLiteral("Continuar"))->isEnabled());
        QVERIFY(allButtonsEnabled(page, true));
        QCOMPARE(visibleExplanations(page), 0);
        QVERIFY(control<ui::PictureBox>(&page, QStringLiteral("Image1"))->isHidden());
        for (int k = 1; k <= 3; ++k)
            QVERIFY(control<ui::LineShape>(&page, QStringLiteral("Shape%1").arg(k))->isHidden());
    }

    void buttonGrid()
    {
        Form1 page(StepRunner::Speed::Instant);
        // Twelve to a row, 21 pixels square, rows 28 pixels apart; 37 and 38 on the fourth row.
        QCOMPARE(control<QPushButton>(&page, QStringLiteral("Command9"), 1)->geometry(),
                 QRect(8, 20, 21, 21));
        QCOMPARE(control<QPushButton>(&page, QStringLiteral("Command9"), 12)->geometry().topLeft(),
                 QPoint(320, 20));
        QCOMPARE(control<QPushButton>(&page, QStringLiteral("Command9"), 13)->geometry().topLeft(),
                 QPoint(8, 48));
        QCOMPARE(control<QPushButton>(&page, QStringLiteral("Command9"), 38)->geometry().topLeft(),
                 QPoint(36, 104));
        QCOMPARE(control<QPushButton>(&page, QStringLiteral("Command9"), 38)->text(),
                 QStringLiteral("38"));
    }

    void dispatch_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("picture");
        QTest::newRow("construction 2") << 2 << 2;
        QTest::newRow("construction 4") << 4 << 4;
        QTest::newRow("construction 36") << 36 << 36;
        QTest::newRow("construction 37 shows picture 41") << 37 << 41;
        QTest::newRow("construction 38 shows picture 42") << 38 << 42;
    }
    void dispatch()
    {
        QFETCH(int, button);
        QFETCH(int, picture);
        Form1 page(StepRunner::Speed::Instant);
        page.runner().setAutoContinue(true);
        static_cast<ConstructionHost&>(page).setExplanationVisible(7, true); // one from before
        page.Command9_Click(button);
        QCOMPARE(control<QLabel>(&page, QStringLiteral("Label3"))->text(), QString::number(button));
        QVERIFY(!control<ui::PictureBox>(&page, QStringLiteral("Image2"), picture)->isHidden());
        QCOMPARE(visibleExplanations(page), 1);
    }

    void gateWaitsForContinuar()
    {
        Form1 page(StepRunner::Speed::Instant);
        page.Command9_Click(2);
        // At the first gate: "Continuar" yellow and enabled, the buttons disabled.
        QVERIFY(page.runner().isWaitingForContinue());
        QVERIFY(control<QPushButton>(&page, QStringLiteral("Continuar"))->isEnabled());
        QCOMPARE(buttonFace(control<QPushButton>(&page, QStringLiteral("Continuar"))),
                 QColor(255, 255, 0));
        QVERIFY(allButtonsEnabled(page, false));
        QCOMPARE(page.runner().gatesReached(), 1);

        QTest::mouseClick(control<QPushButton>(&page, QStringLiteral("Continuar")), Qt::LeftButton);
        QTRY_COMPARE(page.runner().gatesReached(), 2);
        QVERIFY(page.runner().isWaitingForContinue());
        QVERIFY(control<QPushButton>(&page, QStringLiteral("Continuar"))->isEnabled());

        QTest::mouseClick(control<QPushButton>(&page, QStringLiteral("Continuar")), Qt::LeftButton);
        QTRY_VERIFY(!page.runner().isRunning());
        // Idle again: grey, disabled "Continuar", every button enabled, figure and picture kept.
        QVERIFY(!control<QPushButton>(&page, QStringLiteral("Continuar"))->isEnabled());
        QVERIFY(buttonFace(control<QPushButton>(&page, QStringLiteral("Continuar"))) !=
                QColor(255, 255, 0));
        QVERIFY(allButtonsEnabled(page, true));
        QVERIFY(!control<ui::PictureBox>(&page, QStringLiteral("Image2"), 2)->isHidden());
        QCOMPARE(control<QLabel>(&page, QStringLiteral("Label3"))->text(), QStringLiteral("2"));
        QVERIFY(colorNear(page, -6.5, -1.5, QBColor(11))); // the circle of the last step
    }

    void continuarWhileDrawingIsForgotten()
    {
        Form1 page(StepRunner::Speed::Instant);
        page.runner().setSpeed(StepRunner::Speed::Default);
        page.runner().setWorkPerFrame(1);
        auto script = [](ConstructionHost& p) -> StepScript {
            co_yield Wait::tick(); // still drawing
            co_yield p.WaitForContinue();
            p.FinishConstruction();
        };
        page.runner().start(script(page));
        QVERIFY(page.runner().isRunning());
        QVERIFY(!page.runner().isWaitingForContinue());
        page.Continuar_Click(); // pressed while the figure draws
        QTRY_VERIFY(page.runner().isWaitingForContinue());
        QTest::qWait(100);
        QVERIFY(page.runner().isWaitingForContinue()); // it waits for a new click
        page.Continuar_Click();
        QTRY_VERIFY(!page.runner().isRunning());
    }

    void newConstructionReplacesTheOld()
    {
        Form1 page(StepRunner::Speed::Instant);
        page.runner().setAutoContinue(true);
        page.Command9_Click(4);
        QVERIFY(colorNear(page, 0, -8, QBColor(9)));
        page.Command9_Click(3);
        QCOMPARE(control<QLabel>(&page, QStringLiteral("Label3"))->text(), QStringLiteral("3"));
        QVERIFY(control<ui::PictureBox>(&page, QStringLiteral("Image2"), 4)->isHidden());
        QVERIFY(!control<ui::PictureBox>(&page, QStringLiteral("Image2"), 3)->isHidden());
        QCOMPARE(colorAt(page, 0, -8), colorName(QBColor(15))); // the old circle is gone
    }

    void resetCanvasRestoresTheDrawingState()
    {
        Form1 page(StepRunner::Speed::Instant);
        Canvas& c = page.Picture1();
        c.Scale(0, 1, 1, 0);
        c.setDrawWidth(5);
        c.setDrawMode(Canvas::Invert);
        c.setFillStyle(Canvas::FillSolid);
        c.setFontName(QStringLiteral("MS Serif"));
        c.setFontSize(6);
        c.setFontBold(false);
        static_cast<ConstructionHost&>(page).ResetCanvas();
        QCOMPARE(c.ScaleLeft(), -10.0f);
        QCOMPARE(c.ScaleHeight(), -20.0f);
        QCOMPARE(c.ForeColor(), QBColor(9));
        QCOMPARE(c.DrawWidth(), 2);
        QCOMPARE(c.DrawStyle(), int(Canvas::Solid));
        QCOMPARE(c.FillStyle(), int(Canvas::FillTransparent));
        QCOMPARE(c.DrawMode(), int(Canvas::CopyPen));
        QVERIFY(c.FontBold());
        // The font's name and size are left to the constructions that follow.
        QCOMPARE(c.FontName(), QStringLiteral("MS Serif"));
        QCOMPARE(c.FontSize(), 6.0);
    }

    void worldToPixel_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<QPoint>("pixel");
        QTest::newRow("centre") << 0.0 << 0.0 << QPoint(318, 318);
        QTest::newRow("top-left") << -10.0 << 10.0 << QPoint(0, 0);
        QTest::newRow("bottom-right") << 10.0 << -10.0 << QPoint(636, 636);
        QTest::newRow("(0, 2)") << 0.0 << 2.0 << QPoint(318, 254);
        QTest::newRow("(-7.5, 5)") << -7.5 << 5.0 << QPoint(80, 159); // 79.5 and 159 exactly
    }
    void worldToPixel()
    {
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(QPoint, pixel);
        Form1 page(StepRunner::Speed::Instant);
        QCOMPARE(page.WorldToPixel(x, y), pixel);
    }

    void floodFillStopsAtBlueLines()
    {
        Form1 page(StepRunner::Speed::Instant);
        ConstructionHost& host = page;
        host.ResetCanvas();
        Canvas& c = page.Picture1();
        c.setDrawWidth(1);
        c.Line(-3, 0, 3, 0, QBColor(9));
        c.Line(3, 0, 3, 4, QBColor(9));
        c.Line(3, 4, -3, 4, QBColor(9));
        c.Line(-3, 4, -3, 0, QBColor(9));
        host.FloodFillAt(0, 2, palette::LightYellow);
        QCOMPARE(colorAt(page, 0, 2), colorName(QBColor(14)));
        QCOMPARE(colorAt(page, 2.9, 3.9), colorName(QBColor(14)));
        QCOMPARE(colorAt(page, 3, 2), colorName(QBColor(9))); // the lines stay blue
        QCOMPARE(colorAt(page, 0, 4), colorName(QBColor(9)));
        QCOMPARE(colorAt(page, 0, 5), colorName(QBColor(15))); // outside stays white
        QCOMPARE(colorAt(page, 5, 2), colorName(QBColor(15)));
        QCOMPARE(c.FillStyle(), int(Canvas::FillTransparent));
    }

    // What the page shows of a construction beside its canvas: construction 1's pictures and
    // bars, and 36's picture in the canvas's place.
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

    void quarticPictureInTheCanvasPlace()
    {
        auto page = runConstruction(36);
        auto* view = control<drawing::CanvasView>(page, QStringLiteral("Picture1"));
        auto* image1 = control<ui::PictureBox>(page, QStringLiteral("Image1"));
        QVERIFY(view->isHidden());
        QVERIFY(!image1->isHidden());
        QCOMPARE(
            image1->geometry(),
            QRect(view->pos() + QPoint(view->borderWidth(), view->borderWidth()), QSize(636, 636)));
        // What a reader sees there is the picture, and the page is at rest.
        Canvas expected(QSize(636, 636));
        DrawQuarticGraph(expected);
        QCOMPARE(page->snapshot(), expected.image().convertToFormat(QImage::Format_RGB32));
        QVERIFY(control<QPushButton>(page, QStringLiteral("Command9"), 1)->isEnabled());

        // The next construction brings the canvas back.
        page->Command9_Click(31);
        QVERIFY(!view->isHidden());
        QVERIFY(image1->isHidden());
        Canvas& c = page->Picture1();
        const double pi = 4 * std::atan(1.0);
        const QPointF ab = (QPointF(std::cos(pi / 8), std::sin(pi / 8)) +
                            QPointF(std::cos(3 * pi / 8), std::sin(3 * pi / 8))) *
                           3; // the middle of the octagon's side V0V1
        QVERIFY(colorNear(*page, ab.x(), ab.y(), QBColor(12)));
        QCOMPARE(page->snapshot(), c.image().convertToFormat(QImage::Format_RGB32));
    }

    void windowStaysLiveWhileDrawing_data()
    {
        QTest::addColumn<int>("construction");
        QTest::newRow("2, as asked of every construction") << 2;
        QTest::newRow("18, the densest drawing of the page") << 18;
        QTest::newRow("22, the longest swing") << 22;
        QTest::newRow("26, the spiral through the interpreter") << 26;
        QTest::newRow("28, the spiral's 228 350 dots") << 28;
        QTest::newRow("35, the cube's 720 006 dots") << 35;
    }
    void windowStaysLiveWhileDrawing()
    {
        // The longest time the page's thread works between two turns of the event loop while a
        // construction draws at the default speed, gates passed at once. It is the thread's own
        // time, so that other programs on a busy machine do not count against the page. The
        // runner's frames pass at once (its clock skips them): the turns are those of the
        // default speed, without the waits between them.
        QFETCH(int, construction);
        lumedra::testing::SkippingClock clock;
        Form1 page(StepRunner::Speed::Instant);
        page.show();
        page.runner().setClock(&clock);
        page.runner().setSpeed(StepRunner::Speed::Default);
        page.runner().setAutoContinue(true);
        auto threadMs = [] {
            timespec t{};
            clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
            return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
        };
        double last = threadMs();
        double longest = 0;
        QTimer probe;
        probe.setInterval(0);
        connect(&probe, &QTimer::timeout, this, [&] {
            const double now = threadMs();
            longest = std::max(longest, now - last);
            last = now;
        });
        probe.start();
        QTimer::singleShot(0, &page, [&page, construction] { page.Command9_Click(construction); });
        QTRY_VERIFY_WITH_TIMEOUT(control<QLabel>(&page, QStringLiteral("Label3"))->text() ==
                                         QString::number(construction) &&
                                     !page.runner().isRunning(),
                                 30000);
        probe.stop();
        QVERIFY2(longest < 50, qPrintable(QStringLiteral("longest turn %1 ms").arg(longest)));
    }
};

QTEST_MAIN(TestForm1)
#include "tst_form1.moc"
