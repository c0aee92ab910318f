// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
//
// The golden-number page in front of a class: the presenter's keys (on, back one gate, replay),
// a step finished at once, the canvas drawn at a finer resolution, and the figure exported.
#include "../common/file_size_limit.h"
#include "golden_fixture.h"

#include "../common/paint_counter.h"
#include "drawing/full_screen_view.h"

#include <QApplication>
#include <QDir>
#include <QImageReader>
#include <QPointer>
#include <QPrinter>
#include <QShortcut>
#include <QTemporaryDir>

using namespace lumedra;
using namespace lumedra::golden;
using namespace lumedra::golden::testing;
using lumedra::testing::PaintCounter;
using lumedra::testing::paintsStop;

namespace {

// The full screen on view, once it shows the page drawn at its resolution (null if none).
drawing::FullScreenView* fullScreenDrawn()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* view = qobject_cast<drawing::FullScreenView*>(w);
        if (view && view->isVisible() &&
            QTest::qWaitFor([view] { return !view->hasStandIn(); }, 10000))
            return view;
    }
    return nullptr;
}

// The messages of Qt's SVG module while it is installed.
class SvgMessages {
public:
    SvgMessages() { m_previous = qInstallMessageHandler(&SvgMessages::handle); }
    ~SvgMessages() { qInstallMessageHandler(m_previous); }
    static QStringList& seen()
    {
        static QStringList messages;
        return messages;
    }

private:
    static void handle(QtMsgType, const QMessageLogContext& context, const QString& message)
    {
        if (context.category && QByteArrayView(context.category) == "qt.svg")
            seen() << message;
    }
    QtMessageHandler m_previous;
};

// A page waiting at gate `gate` of construction n, reached by pressing "Continuar" (gate 0:
// the construction drawn to its end).
std::unique_ptr<Form1> atGate(int n, int gate)
{
    auto page = std::make_unique<Form1>(StepRunner::Speed::Instant);
    if (gate == 0)
        page->runner().setAutoContinue(true);
    page->Command9_Click(n);
    while (page->runner().isWaitingForContinue() && page->runner().gatesReached() < gate) {
        page->Continuar_Click();
        QCoreApplication::processEvents(); // the click resumes the script on the next turn
    }
    page->runner().setAutoContinue(false); // from here on, as a reader's page
    return page;
}

} // namespace

class TestPresenter : public QObject {
    Q_OBJECT
private slots:
    // Going back from gate K draws the construction again to gate K - 1 and waits there: the
    // canvas is exactly what --gate K-1 gives, and the pictures are those of that gate.
    void backOneGate_data()
    {
        QTest::addColumn<int>("construction");
        QTest::addColumn<int>("gate");
        QTest::newRow("1, from gate 2 (pictures change)") << 1 << 2;
        QTest::newRow("7, from gate 3") << 7 << 3;
        QTest::newRow("18, from gate 3 (the swing)") << 18 << 3;
        QTest::newRow("19, from gate 9") << 19 << 9;
    }
    void backOneGate()
    {
        QFETCH(int, construction);
        QFETCH(int, gate);
        auto page = atGate(construction, gate);
        QCOMPARE(page->runner().gatesReached(), gate);
        page->goBack();
        QVERIFY(page->runner().isWaitingForContinue());
        QCOMPARE(page->runner().gatesReached(), gate - 1);

        auto expected = runConstruction(construction, gate - 1);
        QVERIFY(page->Picture1().image() == expected->Picture1().image());
        for (int i = 0; i < Form1::kExplanations; ++i) {
            QCOMPARE(control<ui::PictureBox>(page, QStringLiteral("Image2"), i)->isHidden(),
                     control<ui::PictureBox>(expected, QStringLiteral("Image2"), i)->isHidden());
        }
        // And on from there as usual.
        page->goOn();
        QTRY_COMPARE(page->runner().gatesReached(), gate);
    }

    // At the first gate there is nothing before: the page stays; after the end, back goes to the
    // last gate; without a construction the keys do nothing.
    void backAtTheEnds()
    {
        auto first = atGate(2, 1);
        const QImage before = first->Picture1().image();
        first->goBack();
        QVERIFY(first->runner().isWaitingForContinue());
        QCOMPARE(first->runner().gatesReached(), 1);
        QVERIFY(first->Picture1().image() == before);

        auto ended = atGate(2, 0);
        QVERIFY(!ended->runner().isRunning());
        ended->goBack();
        QVERIFY(ended->runner().isWaitingForContinue());
        QCOMPARE(ended->runner().gatesReached(), 2);

        Form1 idle(StepRunner::Speed::Instant);
        idle.goOn();
        idle.goBack();
        idle.replay();
        QVERIFY(!idle.runner().isRunning());
        QVERIFY(control<QLabel>(&idle, QStringLiteral("Label3"))->text().isEmpty());
    }

    // The keys a clicker sends reach the page whatever control has the focus: Space with a
    // construction button focused goes on, it does not press that button.
    void keysGoOnAndBack()
    {
        Form1 page(StepRunner::Speed::Instant);
        page.show();
        QVERIFY(QTest::qWaitForWindowActive(&page));
        page.Command9_Click(2);
        auto* five = control<QPushButton>(&page, QStringLiteral("Command9"), 5);
        five->setEnabled(true); // as if it could take the press
        five->setFocus();
        QTest::keyClick(five, Qt::Key_Space);
        QTRY_COMPARE(page.runner().gatesReached(), 2);
        QCOMPARE(control<QLabel>(&page, QStringLiteral("Label3"))->text(), QStringLiteral("2"));
        QTest::keyClick(&page, Qt::Key_Left);
        QCOMPARE(page.runner().gatesReached(), 1);
        QTest::keyClick(&page, Qt::Key_PageDown);
        QTRY_COMPARE(page.runner().gatesReached(), 2);
        QTest::keyClick(&page, Qt::Key_R); // replay from the start
        QCOMPARE(page.runner().gatesReached(), 1);
    }

    // While a step draws at the normal pace, going on finishes it at once: the construction
    // waits at its next gate with the step whole.
    void goOnFinishesTheStep()
    {
        Form1 page(StepRunner::Speed::Default);
        page.Command9_Click(18);
        page.Continuar_Click();
        QTRY_COMPARE(page.runner().gatesReached(), 2);
        page.Continuar_Click(); // the swing, some seconds long at the normal pace
        QTRY_VERIFY(page.runner().isRunning() && !page.runner().isWaitingForContinue());
        page.goOn();
        QTRY_VERIFY_WITH_TIMEOUT(page.runner().isWaitingForContinue(), 2000);
        QCOMPARE(page.runner().gatesReached(), 3);
        auto expected = runConstruction(18, 3);
        QVERIFY(page.Picture1().image() == expected->Picture1().image());
    }

    // At twice the resolution the figure holds the same colours at the same world points:
    // wherever a pixel and its eight neighbours have one colour at scale 1, the device pixel
    // under that pixel's centre has it at scale 2.
    void finerResolutionKeepsTheFigure_data()
    {
        QTest::addColumn<int>("construction");
        for (int n : {2, 6, 13, 17, 18, 19})
            QTest::addRow("%d", n) << n;
    }
    void finerResolutionKeepsTheFigure()
    {
        QFETCH(int, construction);
        auto plain = runConstruction(construction);
        Form1 fine(StepRunner::Speed::Instant, 2.0);
        fine.runner().setAutoContinue(true);
        fine.Command9_Click(construction);
        const QImage a = plain->Picture1().image();
        const QImage b = fine.Picture1().image();
        QCOMPARE(b.size(), a.size() * 2);
        int checked = 0;
        int wrong = 0;
        for (int y = 1; y + 1 < a.height(); ++y) {
            for (int x = 1; x + 1 < a.width(); ++x) {
                const QRgb c = a.pixel(x, y);
                bool uniform = true;
                for (int dy = -1; dy <= 1 && uniform; ++dy)
                    for (int dx = -1; dx <= 1 && uniform; ++dx)
                        uniform = a.pixel(x + dx, y + dy) == c;
                if (!uniform)
                    continue;
                ++checked;
                wrong += b.pixel(2 * x + 1, 2 * y + 1) != c;
            }
        }
        QVERIFY(checked > 100000);
        QVERIFY2(wrong <= checked / 2000,
                 qPrintable(QStringLiteral("%1 of %2").arg(wrong).arg(checked)));
    }

    // In full screen the construction goes on where the page stood, drawn at the screen's
    // resolution; back on the page it stands where full screen left it.
    void fullScreenGoesOnAndComesBack()
    {
        Form1 page(StepRunner::Speed::Instant);
        page.show();
        page.Command9_Click(19);
        page.Continuar_Click();
        QTRY_COMPARE(page.runner().gatesReached(), 2);
        page.setFullScreen(true);
        QVERIFY(page.isFullScreenShown());
        QWidget* view = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName() == QStringLiteral("EcraInteiro"))
                view = w;
        }
        QVERIFY(view);
        QVERIFY(view->isVisible());
        QTest::keyClick(view, Qt::Key_Space);
        QTest::qWait(50);
        QTest::keyClick(view, Qt::Key_Space);
        QTest::qWait(50);
        QTest::keyClick(view, Qt::Key_Escape);
        QTRY_VERIFY(!page.isFullScreenShown());
        QVERIFY(page.runner().isWaitingForContinue());
        QCOMPARE(page.runner().gatesReached(), 4);
        auto expected = runConstruction(19, 4);
        QVERIFY(page.Picture1().image() == expected->Picture1().image());
    }

    // A finished construction is drawn whole in full screen and stands whole back on the page,
    // at any speed (not drawn again from its start).
    void fullScreenKeepsAFinishedConstruction()
    {
        auto page = atGate(22, 0);
        page->setSpeed(StepRunner::Speed::Default);
        page->show();
        page->setFullScreen(true);
        QVERIFY(fullScreenDrawn());
        page->setFullScreen(false);
        QVERIFY(!page->runner().isRunning());
        QVERIFY(page->Picture1().image() == runConstruction(22)->Picture1().image());
    }

    // At rest nothing is painted: once a construction has ended, its canvas on the page, and
    // the full screen (with a construction or without one, showing how to leave), are painted
    // no more however long the event loop turns; and the picture of no construction is never
    // asked of the SVG renderer (it would complain of a file without a name at every paint).
    void restingPaintsNothing()
    {
        Form1 page(StepRunner::Speed::Fast);
        page.runner().setAutoContinue(true);
        page.show();
        PaintCounter canvasPaints(page.canvasView());
        page.Command9_Click(7);
        QTRY_VERIFY_WITH_TIMEOUT(!page.runner().isRunning(), 10000);
        QTRY_VERIFY(canvasPaints.count() > 0);
        QVERIFY(paintsStop(canvasPaints));
    }
    void fullScreenAtRestPaintsNothing_data()
    {
        QTest::addColumn<int>("construction");
        QTest::newRow("22, finished") << 22;
        QTest::newRow("none") << 0;
    }
    void fullScreenAtRestPaintsNothing()
    {
        QFETCH(int, construction);
        const SvgMessages svg;
        SvgMessages::seen().clear();
        auto page = construction ? atGate(construction, 0) : std::make_unique<Form1>();
        page->show();
        page->setFullScreen(true);
        drawing::FullScreenView* view = fullScreenDrawn();
        QVERIFY(view);
        PaintCounter paints(view);
        view->update();
        QTRY_VERIFY(paints.count() > 0);
        QVERIFY(paintsStop(paints));
        QVERIFY2(SvgMessages::seen().isEmpty(), qPrintable(SvgMessages::seen().join('\n')));
        page->setFullScreen(false);
    }

    // A page left while in full screen (or drawing again) takes its full screen with it.
    void leavingInFullScreenAbandonsCleanly()
    {
        auto page = std::make_unique<Form1>(StepRunner::Speed::Default);
        page->show();
        page->Command9_Click(18);
        page->setFullScreen(true);
        QPointer<QWidget> view;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName() == QStringLiteral("EcraInteiro"))
                view = w;
        }
        QVERIFY(view);
        page.reset();
        QVERIFY(view.isNull());
        QTest::qWait(50); // nothing of either page draws any more
    }

    // A printed page: the figure drawn at the printer's resolution, its picture and its title,
    // here into a PDF file. The file goes through the checked save: when the disk fills up (here
    // a file-size limit), the PDF printed before stays byte for byte, and the reason is said.
    void printsThePage()
    {
        auto page = atGate(17, 0);
        QTemporaryDir dir;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("figura.pdf")));
        printer.setPageOrientation(QPageLayout::Landscape);
        QCOMPARE(page->printFigureOn(printer), QString());
        QFile pdf(printer.outputFileName());
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        const QByteArray bytes = pdf.readAll();
        pdf.close();
        QVERIFY(bytes.startsWith("%PDF"));
        QVERIFY(bytes.trimmed().endsWith("%%EOF"));
        QVERIFY(bytes.contains("/Image")); // the figure
        QVERIFY(bytes.size() > 20000);
        QCOMPARE(page->figureTitle(), QStringLiteral("Construção 17"));

        QString reason;
        {
            const lumedra::testing::FileSizeLimit limit(4096);
            reason = page->printFigureOn(printer);
        }
        QCOMPARE(reason, QStringLiteral("o ficheiro é grande demais"));
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QCOMPARE(pdf.readAll(), bytes);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("figura.pdf")});
    }

    // An export draws the figure on view again at the chosen size, into a PNG file; a folder
    // that cannot be written is reported and nothing is left there.
    void exportWritesAPictureOfTheChosenSize()
    {
        auto page = atGate(3, 2);
        QTemporaryDir dir;
        const QString name = dir.filePath(QStringLiteral("figura.png"));
        QVERIFY(page->saveFigure(name, 2).isEmpty());
        QImageReader reader(name);
        QCOMPARE(reader.size(), QSize(1272, 1272));
        QImage exported = reader.read();
        // What the page shows, at gate 2, pixel for pixel where the page is of one colour.
        QCOMPARE(QColor(exported.pixel(2 * 318 + 1, 2 * 318 + 1)),
                 QColor(page->Picture1().image().pixel(318, 318)));

        const QString blocked = dir.filePath(QStringLiteral("no/such/folder/figura.png"));
        QVERIFY(!page->saveFigure(blocked, 1).isEmpty());
        QVERIFY(!QFile::exists(blocked));
    }

    // The picture saved is made in the canvas's own image (the figure in memory once), and is
    // what a snapshot gives, with what lies over the canvas: the bars of construction 1, the
    // picture that takes the canvas's place in 36.
    void finalSnapshotIsTheSnapshot_data()
    {
        QTest::addColumn<int>("construction");
        QTest::addColumn<int>("gate");
        QTest::newRow("1, the bars") << 1 << 1;
        QTest::newRow("19") << 19 << 0;
        QTest::newRow("36, a picture in the canvas's place") << 36 << 0;
    }
    void finalSnapshotIsTheSnapshot()
    {
        QFETCH(int, construction);
        QFETCH(int, gate);
        auto drawn = [&] {
            auto page = std::make_unique<Form1>(StepRunner::Speed::Instant, 2.0);
            page->runner().setAutoContinue(true);
            page->runner().setStopAtGate(gate);
            page->Command9_Click(construction);
            return page;
        };
        const QImage expected = drawn()->snapshot();
        auto page = drawn();
        const QImage saved = page->finalSnapshot();
        QCOMPARE(saved.size(), QSize(1272, 1272));
        QVERIFY(saved == expected);
        QVERIFY(saved.constBits() == page->Picture1().image().constBits());
    }
};

QTEST_MAIN(TestPresenter)
#include "tst_presenter.moc"
