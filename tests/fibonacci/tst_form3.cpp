// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
//
// The Fibonacci page: its state after load, the tab selection and the canvas clearing, the
// restart of the rabbits tab, what happens to the animation when the reader switches tabs,
// restarts or leaves the page in the middle of a month, and what the figures of the other tabs
// leave on the page (legend, pictures, pen, persistent image, arrowheads).
#include "fibonacci_fixture.h"

#include "drawing/canvas_view.h"
#include "fibonacci/figures/illusion_pieces.h"
#include "ui/line_shape.h"
#include "ui/picture_box.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

#include <cmath>
#include <memory>

using namespace lumedra;
using namespace lumedra::fibonacci;
using namespace lumedra::fibonacci::testing;

namespace {

// Every overlay that a tab selection hides, with whether the rabbits tab shows it again.
QList<QPair<QWidget*, bool>> tableOverlays(const Form3& page)
{
    return {{control<QLabel>(&page, QStringLiteral("Label2")), true},
            {control<QLabel>(&page, QStringLiteral("Label5")), true},
            {control<QLabel>(&page, QStringLiteral("Label7")), true},
            {control<QLabel>(&page, QStringLiteral("Label8")), true},
            {control<ui::LineShape>(&page, QStringLiteral("Line1")), true},
            {control<ui::LineShape>(&page, QStringLiteral("Line2")), true},
            {control<ui::PictureBox>(&page, QStringLiteral("Image10")), true},
            {control<WorldPicture>(&page, QStringLiteral("Image2"), 1), true},
            {control<QLabel>(&page, QStringLiteral("Mês"), 1), true},
            {control<QLabel>(&page, QStringLiteral("Casais"), 1), true},
            {control<QLabel>(&page, QStringLiteral("Mês"), 2), false},
            {control<QLabel>(&page, QStringLiteral("Casais"), 2), false},
            {control<WorldPicture>(&page, QStringLiteral("Image2"), 2), false},
            {control<WorldPicture>(&page, QStringLiteral("Image1"), 1), false},
            {control<QLabel>(&page, QStringLiteral("Label13")), false},
            {control<ui::PictureBox>(&page, QStringLiteral("Image5")), false},
            {control<ui::PictureBox>(&page, QStringLiteral("SetaH")), false},
            {control<ui::PictureBox>(&page, QStringLiteral("SetaV")), false},
            {control<WorldPicture>(&page, QStringLiteral("ImageA")), false},
            {control<WorldPicture>(&page, QStringLiteral("ImageB")), false}};
}

int shownFrame(const Form3& page)
{
    const QGroupBox* frames[4] = {control<QGroupBox>(&page, QStringLiteral("FrameCoelhos")),
                                  control<QGroupBox>(&page, QStringLiteral("FrameDominó")),
                                  control<QGroupBox>(&page, QStringLiteral("FrameIlusões")),
                                  control<QGroupBox>(&page, QStringLiteral("FrameDiversos"))};
    int shown = -1;
    for (int i = 0; i < 4; ++i) {
        if (!frames[i]->isHidden()) {
            if (shown >= 0)
                return -2; // more than one
            shown = i;
        }
    }
    return shown;
}

// The state right after load or a restart, apart from the title and Check1.
void verifyJanuary(Form3& page)
{
    QCOMPARE(shownFrame(page), 0);
    QCOMPARE(enabledRabbitButtons(page), QStringLiteral("1"));
    QCOMPARE(control<QLabel>(&page, QStringLiteral("Label5"))->text(), QStringLiteral("Janeiro"));
    QCOMPARE(shownStills(page), QStringLiteral("Y1"));
    for (int n = 1; n <= Form3::kTimers; ++n)
        QVERIFY(!page.timerEnabled(n));
    QVERIFY(!page.runner().isRunning());
    for (int k = 1; k <= Form3::kMonths; ++k) {
        QCOMPARE(control<QLabel>(&page, QStringLiteral("Mês"), k)->isHidden(), k > 1);
        QCOMPARE(control<ui::PictureBox>(&page, QStringLiteral("Image3"), k - 1)->isHidden(),
                 k > 1);
    }
    for (char s = 'A'; s <= 'E'; ++s)
        QVERIFY(control<WorldPicture>(&page, QStringLiteral("Image%1").arg(s))->isHidden());
    Canvas& c = page.Picture1();
    QCOMPARE(c.ScaleLeft(), -40.0f);
    QCOMPARE(c.ScaleTop(), 40.0f);
    QCOMPARE(c.ScaleWidth(), 100.0f);
    QCOMPARE(c.ScaleHeight(), -70.0f);
    // No line of an earlier month is left on the canvas.
    QVERIFY(!canvasColorNear(page, -20, 23, QBColor(9), 2));
}

} // namespace

class TestForm3 : public QObject {
    Q_OBJECT
private slots:
    void stateAfterLoad()
    {
        Form3 page(StepRunner::Speed::Instant);
        QCOMPARE(page.windowTitle(), QStringLiteral("SUCESSÃO DE FIBONACCI"));
        QCOMPARE(control<QLabel>(&page, QStringLiteral("Label9"))->text(),
                 QStringLiteral("OS COELHOS DE FIBONACCI"));
        QCOMPARE(control<QTabWidget>(&page, QStringLiteral("SSTab1"))->currentIndex(), 0);
        QVERIFY(control<QCheckBox>(&page, QStringLiteral("Check1"))->isChecked());
        verifyJanuary(page);
        // The table's headings and the first row; the rest of the table is hidden.
        QCOMPARE(control<QLabel>(&page, QStringLiteral("Label7"))->text() + QLatin1Char(' ') +
                     control<QLabel>(&page, QStringLiteral("Label8"))->text(),
                 QStringLiteral("Número de casais"));
        for (const auto& [overlay, onRabbitsTab] : tableOverlays(page))
            QVERIFY2(overlay->isHidden() != onRabbitsTab, qPrintable(overlay->objectName()));
        // The canvas: 635 pixels square inside a 1-pixel border, at (60, 1080) twips.
        QCOMPARE(control<drawing::CanvasView>(&page, QStringLiteral("Picture1"))->geometry(),
                 QRect(4, 72, 637, 637));
        QCOMPARE(control<WorldPicture>(&page, QStringLiteral("Image2"), 1)->pos(),
                 control<drawing::CanvasView>(&page, QStringLiteral("Picture1"))
                     ->worldToWidget(-25, 30));
        QCOMPARE(control<ui::PictureBox>(&page, QStringLiteral("Image10"))->pos(),
                 control<drawing::CanvasView>(&page, QStringLiteral("Picture1"))
                     ->twipsToWidget(7800, 0));
        // Every picture of the rabbits tab is there: the hutch, both kinds of pair, the six
        // month texts.
        QVERIFY(control<ui::PictureBox>(&page, QStringLiteral("Image10"))->hasPicture());
        QVERIFY(control<WorldPicture>(&page, QStringLiteral("Image1"), 1)->hasPicture() &&
                control<WorldPicture>(&page, QStringLiteral("ImageA"))->hasPicture());
        QVERIFY(control<WorldPicture>(&page, QStringLiteral("Image2"), 1)->hasPicture() &&
                control<WorldPicture>(&page, QStringLiteral("ImageB"))->hasPicture());
        QVERIFY(control<WorldPicture>(&page, QStringLiteral("Image1"), 1)->source() !=
                control<WorldPicture>(&page, QStringLiteral("Image2"), 1)->source());
        for (int k = 0; k < Form3::kMonths; ++k)
            QVERIFY2(control<ui::PictureBox>(&page, QStringLiteral("Image3"), k)->hasPicture(),
                     qPrintable(QString::number(k)));
    }

    void tabSelection_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("title");
        QTest::newRow("Dominós") << 1 << QStringLiteral("DOMINÓS");
        QTest::newRow("Ilusões") << 2 << QStringLiteral("ILUSÕES");
        QTest::newRow("Diversos") << 3 << QStringLiteral("DIVERSOS");
    }
    void tabSelection()
    {
        QFETCH(int, tab);
        QFETCH(QString, title);
        Form3 page(StepRunner::Speed::Instant);
        QVERIFY(runMonths(page, 2));
        control<ui::PictureBox>(&page, QStringLiteral("Image5"))->show();
        control<QTabWidget>(&page, QStringLiteral("SSTab1"))->setCurrentIndex(tab);
        QCOMPARE(shownFrame(page), tab);
        QCOMPARE(control<QLabel>(&page, QStringLiteral("Label9"))->text(), title);
        // The canvas is emptied and every overlay hidden.
        QVERIFY(!canvasColorNear(page, -20, 23, QBColor(9), 2));
        for (const auto& [overlay, onRabbitsTab] : tableOverlays(page))
            QVERIFY2(overlay->isHidden(), qPrintable(overlay->objectName()));
        QCOMPARE(shownStills(page), QString());

        // Back on the rabbits tab: the January row, without the article in the title.
        control<QTabWidget>(&page, QStringLiteral("SSTab1"))->setCurrentIndex(0);
        QCOMPARE(shownFrame(page), 0);
        QCOMPARE(control<QLabel>(&page, QStringLiteral("Label9"))->text(),
                 QStringLiteral("COELHOS DE FIBONACCI"));
        for (const auto& [overlay, onRabbitsTab] : tableOverlays(page))
            QVERIFY2(overlay->isHidden() != onRabbitsTab, qPrintable(overlay->objectName()));
    }

    void backToRabbitsAfterThreeMonths()
    {
        Form3 page(StepRunner::Speed::Instant);
        QVERIFY(runMonths(page, 3));
        control<QTabWidget>(&page, QStringLiteral("SSTab1"))->setCurrentIndex(2);
        control<QTabWidget>(&page, QStringLiteral("SSTab1"))->setCurrentIndex(0);
        // The story goes on where it stopped, over a table that shows January only.
        QCOMPARE(enabledRabbitButtons(page), QStringLiteral("4"));
        QCOMPARE(control<QLabel>(&page, QStringLiteral("Label5"))->text(), QStringLiteral("Abril"));
        QVERIFY(!control<ui::PictureBox>(&page, QStringLiteral("Image3"), 3)->isHidden());
        QCOMPARE(shownStills(page), QStringLiteral("Y1"));
        QVERIFY(control<QLabel>(&page, QStringLiteral("Mês"), 4)->isHidden());
        QVERIFY(control<QLabel>(&page, QStringLiteral("Casais"), 4)->isHidden());
        QVERIFY(!canvasColorNear(page, -20, 3, QBColor(9), 2));

        // May can be told over it.
        page.Botao_Click(4);
        QVERIFY(waitUntilIdle(page));
        QCOMPARE(enabledRabbitButtons(page), QStringLiteral("5"));
        QVERIFY(!control<QLabel>(&page, QStringLiteral("Casais"), 5)->isHidden());
        QVERIFY(canvasColorNear(page, -20, -7, QBColor(9), 2));
    }

    void restart_data()
    {
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<int>("tabFirst");
        QTest::newRow("lines ticked") << true << 0;
        QTest::newRow("lines unticked") << false << 0;
        QTest::newRow("after a tab round trip") << true << 3;
    }
    void restart()
    {
        QFETCH(bool, ticked);
        QFETCH(int, tabFirst);
        Form3 page(StepRunner::Speed::Instant);
        control<QTabWidget>(&page, QStringLiteral("SSTab1"))->setCurrentIndex(tabFirst);
        control<QTabWidget>(&page, QStringLiteral("SSTab1"))->setCurrentIndex(0);
        const QString title = control<QLabel>(&page, QStringLiteral("Label9"))->text();
        control<QCheckBox>(&page, QStringLiteral("Check1"))->setChecked(ticked);
        QVERIFY(runMonths(page, 5));
        QCOMPARE(enabledRabbitButtons(page), QString());

        QTest::mouseClick(control<QPushButton>(&page, QStringLiteral("Reiniciar")), Qt::LeftButton);
        verifyJanuary(page);
        QCOMPARE(control<QCheckBox>(&page, QStringLiteral("Check1"))->isChecked(), ticked);
        QCOMPARE(control<QLabel>(&page, QStringLiteral("Label9"))->text(), title);
        QVERIFY(control<QLabel>(&page, QStringLiteral("Casais"), 2)->isHidden());
        QVERIFY(!control<QLabel>(&page, QStringLiteral("Casais"), 1)->isHidden());
    }

    // Between two segments of a month the page takes clicks: a tab selected there empties the
    // canvas, and the next segment still runs, on the canvas of that tab.
    void tabSelectedBetweenSegments()
    {
        Form3 page(StepRunner::Speed::Instant);
        QVERIFY(runMonths(page, 1));
        page.Botao_Click(2);
        QVERIFY(QTest::qWaitFor([&page] { return page.timerEnabled(3); }, 5000));
        control<QTabWidget>(&page, QStringLiteral("SSTab1"))->setCurrentIndex(1);
        QVERIFY(waitUntilIdle(page));
        QCOMPARE(control<QLabel>(&page, QStringLiteral("Label9"))->text(),
                 QStringLiteral("DOMINÓS"));
        QCOMPARE(shownStills(page), QStringLiteral("F1 Y3"));
        QVERIFY(!control<QLabel>(&page, QStringLiteral("Casais"), 3)->isHidden());
        QCOMPARE(enabledRabbitButtons(page), QStringLiteral("3"));
        QVERIFY(canvasColorNear(page, -20, 13, QBColor(9), 2));  // March's lines
        QVERIFY(!canvasColorNear(page, -20, 23, QBColor(9), 2)); // February's were cleared
    }

    // While a segment runs, the page's clicks and keys are dropped, but for "Reiniciar" and a
    // click on a tab, which act at once.
    void inputWhileASegmentRuns()
    {
        Form3 page(StepRunner::Speed::Instant);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QVERIFY(runMonths(page, 1));
        // March's way to the hutch, at the default speed, takes a few seconds.
        page.runner().setSpeed(StepRunner::Speed::Default);
        page.Botao_Click(2);
        QVERIFY(QTest::qWaitFor([&page] { return page.runner().isRunning(); }, 5000));
        QTest::mouseClick(control<QCheckBox>(&page, QStringLiteral("Check1")), Qt::LeftButton);
        QTest::keyClick(control<QTabWidget>(&page, QStringLiteral("SSTab1")), Qt::Key_Tab,
                        Qt::ControlModifier);
        QVERIFY(page.runner().isRunning());
        QCOMPARE(control<QLabel>(&page, QStringLiteral("Label5"))->text(), QStringLiteral("Março"));
        QVERIFY(control<QCheckBox>(&page, QStringLiteral("Check1"))->isChecked());
        QCOMPARE(control<QTabWidget>(&page, QStringLiteral("SSTab1"))->currentIndex(), 0);

        // A tab click selects its tab at once; the segment goes on, on the emptied canvas.
        QTabBar* tabs = control<QTabWidget>(&page, QStringLiteral("SSTab1"))->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
        QCOMPARE(control<QTabWidget>(&page, QStringLiteral("SSTab1"))->currentIndex(), 1);
        QCOMPARE(control<QLabel>(&page, QStringLiteral("Label9"))->text(),
                 QStringLiteral("DOMINÓS"));
        QVERIFY(page.runner().isRunning());

        // "Reiniciar" abandons the segment and brings January back; nothing of March draws.
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
        QCOMPARE(control<QTabWidget>(&page, QStringLiteral("SSTab1"))->currentIndex(), 0);
        QTest::mouseClick(control<QPushButton>(&page, QStringLiteral("Reiniciar")), Qt::LeftButton);
        QVERIFY(!page.runner().isRunning());
        verifyJanuary(page);
        QTest::qWait(300);
        verifyJanuary(page);
        QVERIFY(control<WorldPicture>(&page, QStringLiteral("ImageA"))->isHidden());
    }

    // "Reiniciar" in the middle of a month (during the pause at the hutch) ends the animation:
    // nothing of the month draws on the fresh table afterwards.
    void restartInTheMiddleOfAMonth()
    {
        Form3 page(StepRunner::Speed::Instant);
        QVERIFY(runMonths(page, 1));
        page.Botao_Click(2);
        // The pair reached the hutch at once; the way back runs at the default speed.
        QVERIFY(QTest::qWaitFor([&page] { return page.timerEnabled(3); }, 5000));
        page.runner().setSpeed(StepRunner::Speed::Default);
        QVERIFY(QTest::qWaitFor([&page] { return page.runner().isRunning(); }, 5000));
        QVERIFY(control<WorldPicture>(&page, QStringLiteral("ImageA"))
                    ->isHidden()); // at the hutch, in the pause
        page.Reiniciar_Click();
        verifyJanuary(page);
        QTest::qWait(1500);
        verifyJanuary(page);
        QVERIFY(control<WorldPicture>(&page, QStringLiteral("ImageB"))->isHidden());
        QVERIFY(control<QLabel>(&page, QStringLiteral("Casais"), 3)->isHidden());
    }

    // Leaving the page (which destroys it) in the middle of a month stops the animation.
    void leavingInTheMiddleOfAMonth()
    {
        auto page = std::make_unique<Form3>(StepRunner::Speed::Instant);
        page->runner().setSpeed(StepRunner::Speed::Default);
        page->Botao_Click(1);
        QVERIFY(QTest::qWaitFor([&page] { return page->runner().isRunning(); }, 5000));
        page.reset();
        QTest::qWait(100);
    }

    // ---- what the figures of the other tabs leave on the page -----------------------------

    // The box outlines take the pen the last drawing left; the dominoes' outlines are black.
    void dominoBoxOutlineInThePenLeft_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QRgb>("outline");
        QTest::newRow("fresh page") << QString() << QBColor(0);
        QTest::newRow("after a month of the rabbits") << QStringLiteral("rabbits") << QBColor(9);
        QTest::newRow("after illusion 4") << QStringLiteral("illusion") << QBColor(12);
    }

    void dominoBoxOutlineInThePenLeft()
    {
        QFETCH(QString, before);
        QFETCH(QRgb, outline);
        Form3 page(StepRunner::Speed::Instant);
        if (before == QLatin1String("rabbits"))
            QVERIFY(runMonths(page, 2));
        if (before == QLatin1String("illusion"))
            page.BotaoI_Click(4);
        page.selectTab(1);
        page.Domino_Click(2);
        QVERIFY(canvasColorNear(page, -2.1, 5, outline, 0));
        QVERIFY(!canvasColorNear(page, -2.1, 5, QBColor(outline == QBColor(0) ? 9 : 0), 1));
        QVERIFY(canvasColorNear(page, -2, 5, QBColor(0), 0));
        QVERIFY(canvasColorNear(page, -1, 5, QBColor(0), 0));
        QCOMPARE(page.Picture1().DrawWidth(), 1);
    }

    // What an illusion leaves on the page: its picture alone on view, inside the frame; its world,
    // and the pen its last step set; the persistent image turned on by any illusion but the
    // first.
    void illusionPage_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<float>("halfWidth");
        QTest::addColumn<int>("penWidth");
        QTest::newRow("1") << 1 << 12.0f << 1;
        QTest::newRow("2") << 2 << 14.0f << 3;
        QTest::newRow("3") << 3 << 14.0f << 1;
        QTest::newRow("4") << 4 << 18.0f << 3;
        QTest::newRow("5") << 5 << 14.0f << 3;
        QTest::newRow("6") << 6 << 14.0f << 3;
    }

    void illusionPage()
    {
        QFETCH(int, n);
        QFETCH(float, halfWidth);
        QFETCH(int, penWidth);
        Form3 page(StepRunner::Speed::Instant);
        page.selectTab(2);
        Canvas& c = page.Picture1();
        page.BotaoI_Click(n);
        QCOMPARE(c.AutoRedraw(), n != 1);
        QCOMPARE(c.ScaleLeft(), -halfWidth);
        QCOMPARE(c.ScaleTop(), halfWidth);
        QCOMPARE(c.ScaleWidth(), 2 * halfWidth);
        QCOMPARE(c.ScaleHeight(), -2 * halfWidth);
        QCOMPARE(IllusionWorldWidth(n), double(2 * halfWidth));
        QCOMPARE(c.ForeColor() | 0xff000000u, QBColor(12));
        QCOMPARE(c.DrawWidth(), penWidth);

        const auto* frame = control<QGroupBox>(&page, QStringLiteral("FrameIlusões"));
        for (int k = 1; k <= 6; ++k) {
            const auto* picture = control<ui::PictureBox>(&page, QStringLiteral("ImageI"), k);
            QCOMPARE(picture->isHidden(), k != n);
            QVERIFY(picture->hasPicture());
            QVERIFY2(frame->rect().contains(picture->geometry()),
                     qPrintable(QStringLiteral("ImageI(%1) leaves its frame").arg(k)));
        }

        // The first illusion keeps the persistent image as later ones left it.
        page.BotaoI_Click(1);
        QCOMPARE(c.AutoRedraw(), n != 1);
    }

    // The dominoes' explanation is always on view, whole, in its frame, and their legend's
    // heading over the canvas; the illusions' labels.
    void framesShowTheirTexts()
    {
        Form3 page(StepRunner::Speed::Instant);
        page.selectTab(1);
        const auto* frame = control<QGroupBox>(&page, QStringLiteral("FrameDominó"));
        const auto* imageDO = control<ui::PictureBox>(&page, QStringLiteral("ImageDO"));
        QVERIFY(imageDO->isVisibleTo(&page));
        QVERIFY(imageDO->hasPicture());
        QVERIFY(frame->rect().contains(imageDO->geometry()));
        page.Domino_Click(3);
        QVERIFY(imageDO->isVisibleTo(&page));
        const auto* label13 = control<QLabel>(&page, QStringLiteral("Label13"));
        QVERIFY(label13->isVisibleTo(&page));
        QCOMPARE(label13->text(), QStringLiteral("Dominós:"));

        QCOMPARE(control<QLabel>(&page, QStringLiteral("Label12"))->text(),
                 QStringLiteral("Utilizando algumas figuras geométricas com dimensões que"));
        QCOMPARE(control<QLabel>(&page, QStringLiteral("Label11"))->text(),
                 QStringLiteral("são termos consecutivos da sucessão de Fibonacci podem"));
        QCOMPARE(control<QLabel>(&page, QStringLiteral("Label10"))->text(),
                 QStringLiteral("fazer-se algumas ilusões. Prima os botões para as ver."));
    }

    // On the page: every button shows its own picture (each made), Pascal's triangle is the
    // program's drawing at the control's size, and the arrowheads go when the triangle comes.
    void onThePage()
    {
        Form3 page(StepRunner::Speed::Instant);
        page.show();
        page.selectTab(3);
        auto* image5 = control<ui::PictureBox>(&page, QStringLiteral("Image5"));
        auto* setaH = control<ui::PictureBox>(&page, QStringLiteral("SetaH"));
        auto* setaV = control<ui::PictureBox>(&page, QStringLiteral("SetaV"));
        QVERIFY(image5->hasPicture());
        QCOMPARE(image5->size(), QSize(415, 541));
        for (int n = 1; n <= 14; ++n) {
            const bool word = n > 8;
            if (word)
                page.FW_Click(n - 8);
            else
                page.BotaoD_Click(n);
            const int shown = word ? 9 : n;
            for (int k = 1; k <= 9; ++k) {
                auto* picture = control<ui::PictureBox>(&page, QStringLiteral("ImageDiv"), k);
                QVERIFY(picture->hasPicture());
                QCOMPARE(picture->isHidden(), k != shown);
            }
            QCOMPARE(image5->isHidden(), n != 1);
            QCOMPARE(setaH->isHidden(), n < 2 || n > 7);
            QCOMPARE(setaV->isHidden(), n < 2 || n > 7);
        }
        page.BotaoD_Click(2);
        const auto* view = control<drawing::CanvasView>(&page, QStringLiteral("Picture1"));
        const QPoint corner = view->worldToWidget(0, 8.32) + QPoint(-4, 0);
        QVERIFY(std::abs(setaV->pos().x() - corner.x()) <= 1 &&
                std::abs(setaV->pos().y() - corner.y()) <= 1); // a pixel either way
        page.BotaoD_Click(1);
        QVERIFY(setaH->isHidden() && setaV->isHidden() && !image5->isHidden());
        QVERIFY(!canvasColorNear(page, 0, 0, QBColor(0), 3)); // no axes under the triangle
        // The triangle's sums in red and its numbers in blue, on white.
        const QImage shot = page.snapshot();
        int reddish = 0, bluish = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) {
                const QColor p = shot.pixelColor(x, y);
                reddish += p.red() > 180 && p.green() < 60 && p.blue() < 60;
                bluish += p.blue() > 150 && p.red() < 60 && p.green() < 80;
            }
        QVERIFY(reddish > 200);
        QVERIFY(bluish > 2000);
    }
};

QTEST_MAIN(TestForm3)
#include "tst_form3.moc"
