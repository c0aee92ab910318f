// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
//
// Moving between pages: show, leave (unload and reload fresh), the instructions over a page,
// window-manager close requests, and ending the program, also in the middle of a construction.
#include "app/navigator.h"

#include "../common/controls.h"
#include "../editor/scripted_dialogs.h"
#include "canvas/canvas.h"
#include "canvas/palette.h"
#include "canvas/step_runner.h"
#include "editor/form4.h"
#include "fibonacci/form3.h"
#include "golden/form1.h"
#include "ui/page_window.h"
#include "ui/picture_box.h"

#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

using namespace lumedra;
using namespace lumedra::app;
using lumedra::testing::control;
using lumedra::testing::menuEntry;
using ui::PageId;

namespace {

// Looks up the menu entry by its text on the given page and triggers it. A missing entry fails the
// test, but the QTest macro returns only from this helper, so the caller carries on with its own
// checks.
void choose(QWidget* page, const QString& text)
{
    QAction* entry = menuEntry(page, text);
    QVERIFY2(entry, qPrintable(text));
    entry->trigger();
    QCoreApplication::processEvents(); // the navigator acts on the next turn of the loop
}

// The cast assumes that the Golden slot holds a golden::Form1. Before the page is first shown,
// nav->page gives null, and the cast passes that null on unchanged.
golden::Form1* goldenPage(const std::unique_ptr<Navigator>& nav)
{
    return static_cast<golden::Form1*>(nav->page(PageId::Golden));
}

// Same as goldenPage, for the Fibonacci slot and its fibonacci::Form3.
fibonacci::Form3* fibonacciPage(const std::unique_ptr<Navigator>& nav)
{
    return static_cast<fibonacci::Form3*>(nav->page(PageId::Fibonacci));
}

// Same as goldenPage, for the Comments slot and its editor::Form4.
editor::Form4* commentsPage(const std::unique_ptr<Navigator>& nav)
{
    return static_cast<editor::Form4*>(nav->page(PageId::Comments));
}

// Samples every third pixel in each direction and compares it with the colour QBColor(15) returns.
// For a 9×9 image it checks the nine points at 0, 3 and 6 on each axis. One differing sample makes
// the page not blank, and an empty image counts as blank because nothing is checked.
bool isBlank(golden::Form1* page)
{
    const QImage& image = page->Picture1().image();
    for (int y = 0; y < image.height(); y += 3) {
        for (int x = 0; x < image.width(); x += 3) {
            if (image.pixel(x, y) != QBColor(15))
                return false;
        }
    }
    return true;
}

} // namespace

// Each test builds its own navigator. Instead of ending the test process, the quit function counts
// its calls in m_quits.
class TestNavigation : public QObject {
    Q_OBJECT

    int m_quits = 0;

    // Instant speed lets constructions finish without waiting on timers. The quit function is
    // swapped for a counter before start(), so "Abandonar o programa" can be checked without
    // ending the process. start() shows the title page, which the menu tests then act on.
    std::unique_ptr<Navigator> makeNavigator()
    {
        auto nav = std::make_unique<Navigator>(StepRunner::Speed::Instant);
        nav->setQuitFunction([this] { ++m_quits; });
        nav->start();
        return nav;
    }

private slots:
    // QTest calls init before every test function and every data row, so each case starts counting
    // quits from zero.
    void init() { m_quits = 0; }

    // Pairs a title-page menu entry with the page it should load. PageId travels as an int because
    // the column holds ints.
    void titlePageMenus_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("page");
        QTest::newRow("golden") << "Número de ouro" << int(PageId::Golden);
        QTest::newRow("fibonacci") << "Sucessão de Fibonacci" << int(PageId::Fibonacci);
        QTest::newRow("comments") << "Comentários" << int(PageId::Comments);
        QTest::newRow("instructions") << "Instruções" << int(PageId::Instructions);
    }
    void titlePageMenus()
    {
        QFETCH(QString, entry);
        QFETCH(int, page);
        auto nav = makeNavigator();
        // This check is why navigator pages are compared against null throughout: pages are
        // created on demand.
        QVERIFY(!nav->page(PageId(page))); // nothing is loaded before it is first shown
        choose(nav->page(PageId::Title), entry);
        QVERIFY(nav->page(PageId(page)));
        QVERIFY(nav->page(PageId(page))->isVisible());
        // Opening a page leaves the title page visible beneath it rather than hiding it.
        QVERIFY(nav->page(PageId::Title)->isVisible());
    }

    // Content sizes per page: 1016×734 for the title page, 1016×714 for the three content pages,
    // and 622×713 for the instructions.
    void pagesHaveTheirCaptionAndFixedSize_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QSize>("content");
        QTest::newRow("title") << int(PageId::Title) << "NÚMERO DE OURO E SUCESSÃO DE FIBONACCI"
                               << QSize(1016, 734);
        QTest::newRow("golden") << int(PageId::Golden) << "NÚMERO DE OURO" << QSize(1016, 714);
        QTest::newRow("fibonacci")
            << int(PageId::Fibonacci) << "SUCESSÃO DE FIBONACCI" << QSize(1016, 714);
        QTest::newRow("comments") << int(PageId::Comments) << "COMENTÁRIOS" << QSize(1016, 714);
        QTest::newRow("instructions")
            << int(PageId::Instructions) << "INSTRUÇÕES" << QSize(622, 713);
    }
    void pagesHaveTheirCaptionAndFixedSize()
    {
        QFETCH(int, page);
        QFETCH(QString, caption);
        QFETCH(QSize, content);
        auto nav = makeNavigator();
        nav->show(PageId(page));
        auto* window = nav->page(PageId(page));
        QCOMPARE(window->windowTitle(), caption);
        QCOMPARE(window->content()->size(), content);
        // Equal minimum and maximum sizes mean the window cannot be resized.
        QCOMPARE(window->minimumSize(), window->maximumSize());
        // A title bar with a close button only: the close request is the page's way out.
        const Qt::WindowFlags flags = window->windowFlags();
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    }

    void leavingTheGoldenPageBringsItBackFresh()
    {
        auto nav = makeNavigator();
        nav->show(PageId::Golden);
        golden::Form1* first = goldenPage(nav);
        // Auto-continue lets construction 4 run past its gates without any click, so it leaves a
        // drawing on the picture.
        first->runner().setAutoContinue(true);
        first->Command9_Click(4);
        QVERIFY(!isBlank(first));
        // The QPointer turns null when the Form1 is deleted, which is how the test sees the
        // unload.
        QPointer<golden::Form1> old(first);

        choose(first, QStringLiteral("Fibonacci"));
        QVERIFY(old.isNull()); // unloaded
        QVERIFY(fibonacciPage(nav)->isVisible());
        // The navigator replaces the unloaded page at once with a new hidden instance, so
        // goldenPage is not null here.
        golden::Form1* fresh = goldenPage(nav);
        QVERIFY(fresh); // loaded again at once, hidden
        QVERIFY(!fresh->isVisible());

        choose(fibonacciPage(nav), QStringLiteral("Número de ouro"));
        // Returning shows that same prepared instance rather than building yet another one.
        QCOMPARE(goldenPage(nav), fresh);
        QVERIFY(fresh->isVisible());
        QVERIFY(isBlank(fresh));
        QVERIFY(control<QLabel>(fresh, QStringLiteral("Label3"))->text().isEmpty());
        QVERIFY(!control<QPushButton>(fresh, QStringLiteral("Continuar"))->isEnabled());
        // Every construction button, numbered 1 to kConstructions, must be usable again on the
        // fresh page.
        for (int n = 1; n <= golden::kConstructions; ++n)
            QVERIFY(control<QPushButton>(fresh, QStringLiteral("Command9"), n)->isEnabled());
        // Every explanation image, indexed 0 to kExplanations − 1, starts hidden.
        for (int i = 0; i < golden::Form1::kExplanations; ++i)
            QVERIFY(control<ui::PictureBox>(fresh, QStringLiteral("Image2"), i)->isHidden());
    }

    void leavingDuringAGateAbandonsTheConstruction()
    {
        auto nav = makeNavigator();
        nav->show(PageId::Golden);
        golden::Form1* page = goldenPage(nav);
        page->Command9_Click(2);
        // Construction 2 stops at a gate and waits for "Continuar", which is the state this test
        // needs.
        QVERIFY(page->runner().isWaitingForContinue());
        QTest::mouseClick(control<QPushButton>(page, QStringLiteral("Continuar")),
                          Qt::LeftButton);           // the click is queued...
        choose(page, QStringLiteral("Comentários")); // ...and the page left meanwhile
        QVERIFY(nav->page(PageId::Comments)->isVisible());
        golden::Form1* fresh = goldenPage(nav);
        // The wait lets the queued click and any timer of the old run be delivered. If they
        // reached the new page, it would no longer be blank.
        QTest::qWait(50);
        QVERIFY(isBlank(fresh)); // nothing of the old construction draws on the new page
        QVERIFY(!fresh->runner().isRunning());
        // A runner on the new page that has not started has no gate to release.
        fresh->Continuar_Click(); // and "Continuar" there wakes nothing
        QTest::qWait(20);
        QVERIFY(isBlank(fresh));
    }

    void quitDuringAGate()
    {
        auto nav = makeNavigator();
        nav->show(PageId::Golden);
        // Construction 3 is used here only to be paused at a gate when the program is ended.
        goldenPage(nav)->Command9_Click(3);
        QVERIFY(goldenPage(nav)->runner().isWaitingForContinue());
        choose(goldenPage(nav), QStringLiteral("Abandonar o programa"));
        // Exactly one call: quitting from a paused construction reaches the quit function once and
        // no more.
        QCOMPARE(m_quits, 1);
    }

    // The drawing pages call their way out "Fechar esta página", while the editor calls it "Fechar
    // este editor".
    void closePageEntries_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("entry");
        QTest::newRow("golden") << int(PageId::Golden) << "Fechar esta página";
        QTest::newRow("fibonacci") << int(PageId::Fibonacci) << "Fechar esta página";
        QTest::newRow("comments") << int(PageId::Comments) << "Fechar este editor";
    }
    void closePageEntries()
    {
        QFETCH(int, page);
        QFETCH(QString, entry);
        auto nav = makeNavigator();
        nav->show(PageId(page));
        QPointer<QWidget> before(nav->page(PageId(page)));
        choose(before, entry);
        // The page that was left is deleted, and a fresh hidden one takes its slot.
        QVERIFY(before.isNull());
        QVERIFY(nav->page(PageId(page)));
        QVERIFY(!nav->page(PageId(page))->isVisible()); // the title page is uncovered
        QVERIFY(nav->page(PageId::Title)->isVisible());
    }

    void closeRequestsActAsTheWayOut()
    {
        auto nav = makeNavigator();
        nav->show(PageId::Golden);
        QPointer<QWidget> golden(goldenPage(nav));
        // close() returns false when the close event is ignored. processEvents then lets the
        // navigator act on the request.
        QVERIFY(!golden->close()); // refused by the window...
        QCoreApplication::processEvents();
        QVERIFY(golden.isNull()); // ...and the page left as its menu leaves it
        QVERIFY(!goldenPage(nav)->isVisible());

        nav->show(PageId::Instructions);
        QVERIFY(!nav->page(PageId::Instructions)->close());
        QCoreApplication::processEvents();
        // Unlike the drawing pages, the instructions page is not reloaded after it is left, so its
        // slot is empty.
        QVERIFY(!nav->page(PageId::Instructions)); // unloaded: it starts afresh next time

        // The two earlier close requests must not have ended the program.
        QCOMPARE(m_quits, 0);
        QVERIFY(!nav->page(PageId::Title)->close());
        QCoreApplication::processEvents();
        QCOMPARE(m_quits, 1); // the title page's way out is ending the program
    }

    void instructionsLeaveThePageAsItIs()
    {
        auto nav = makeNavigator();
        nav->show(PageId::Golden);
        golden::Form1* page = goldenPage(nav);
        page->Command9_Click(1);
        QVERIFY(page->runner().isWaitingForContinue());
        choose(page, QStringLiteral("Instruções"));
        QVERIFY(nav->page(PageId::Instructions)->isVisible());
        // Opening the instructions neither unloads nor resets the page beneath them. The same
        // object stays, still at its gate, with Label3 still showing "1".
        QCOMPARE(goldenPage(nav), page);
        QVERIFY(page->isVisible());
        QVERIFY(page->runner().isWaitingForContinue());
        QCOMPARE(control<QLabel>(page, QStringLiteral("Label3"))->text(), QStringLiteral("1"));
    }

    // A page minimised by the window manager comes back when a menu shows it (the title page,
    // when a page is left).
    void minimisedPagesComeBack()
    {
        auto nav = makeNavigator();
        QWidget* title = nav->page(PageId::Title);

        nav->show(PageId::Golden);
        // Both windows are minimised, so one menu choice must restore the page it shows, and
        // leaving that page must restore the title page.
        goldenPage(nav)->setWindowState(Qt::WindowMinimized);
        title->setWindowState(Qt::WindowMinimized);
        choose(title, QStringLiteral("Número de ouro"));
        QVERIFY(!(goldenPage(nav)->windowState() & Qt::WindowMinimized));
        QVERIFY(goldenPage(nav)->isVisible());

        choose(goldenPage(nav), QStringLiteral("Fechar esta página"));
        QVERIFY(!(title->windowState() & Qt::WindowMinimized));
        QVERIFY(title->isVisible());
    }

    // The speed chosen in a drawing page's "Velocidade" menu applies to both drawing pages and
    // is the speed of the next start.
    void speedIsKeptBetweenRuns()
    {
        // The settings live in a temporary file, so the test never reads or writes the user's own
        // settings.
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("lumedra.conf"));
        {
            QSettings settings(file, QSettings::IniFormat);
            // This constructor takes the settings instead of a speed, and no quit function is set
            // because nothing here quits.
            Navigator nav(&settings);
            nav.start();
            nav.show(PageId::Golden);
            nav.show(PageId::Fibonacci);
            auto* golden = static_cast<golden::Form1*>(nav.page(PageId::Golden));
            // With no saved choice, the runner starts at the default speed.
            QCOMPARE(golden->runner().speed(), StepRunner::Speed::Default);
            QMenu* speeds = golden->findChild<QMenu*>(QStringLiteral("Velocidade"));
            QVERIFY(speeds);
            for (QAction* a : speeds->actions()) {
                if (a->text() == QStringLiteral("Rápida"))
                    a->trigger();
            }
            QCOMPARE(golden->runner().speed(), StepRunner::Speed::Fast);
            auto* fibonacci = static_cast<fibonacci::Form3*>(nav.page(PageId::Fibonacci));
            // The Fibonacci page was loaded before the choice was made and still follows it, so
            // the choice reaches pages that are already open.
            QCOMPARE(fibonacci->runner().speed(), StepRunner::Speed::Fast);
        }
        // The inner block has ended, destroying the first navigator and its QSettings, which
        // writes the file back. This second QSettings therefore reads what was stored.
        QSettings settings(file, QSettings::IniFormat);
        Navigator nav(&settings);
        // show() is used here without start(), which is enough to load a page.
        nav.show(PageId::Fibonacci);
        auto* fibonacci = static_cast<fibonacci::Form3*>(nav.page(PageId::Fibonacci));
        QCOMPARE(fibonacci->runner().speed(), StepRunner::Speed::Fast);
        QMenu* speeds = fibonacci->findChild<QMenu*>(QStringLiteral("Velocidade"));
        // Only "Rápida" may be checked, so the menu's marks agree with the speed that was read
        // back.
        for (QAction* a : speeds->actions())
            QCOMPARE(a->isChecked(), a->text() == QStringLiteral("Rápida"));
    }

    // Two title-page entries chosen in a row leave both pages open: opening one does not close the
    // other.
    void twoPagesFromTheTitlePageAtOnce()
    {
        auto nav = makeNavigator();
        choose(nav->page(PageId::Title), QStringLiteral("Número de ouro"));
        choose(nav->page(PageId::Title), QStringLiteral("Sucessão de Fibonacci"));
        QVERIFY(goldenPage(nav)->isVisible());
        QVERIFY(fibonacciPage(nav)->isVisible());
    }

    // Each page with an "Abandonar o programa" entry. The instructions page is not among them.
    void quitFromEveryPage_data()
    {
        QTest::addColumn<int>("page");
        QTest::newRow("title") << int(PageId::Title);
        QTest::newRow("golden") << int(PageId::Golden);
        QTest::newRow("fibonacci") << int(PageId::Fibonacci);
        QTest::newRow("comments") << int(PageId::Comments);
    }
    void quitFromEveryPage()
    {
        QFETCH(int, page);
        auto nav = makeNavigator();
        nav->show(PageId(page));
        choose(nav->page(PageId(page)), QStringLiteral("Abandonar o programa"));
        QCOMPARE(m_quits, 1);
    }

    // Each row gives a way out, the answer the scripted dialog returns, and whether that way out
    // should go ahead.
    void unsavedNotesAreNeverLostUnasked_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("goesOn");
        const int cancel = int(editor::Dialogs::SaveAnswer::Cancel);
        const int discard = int(editor::Dialogs::SaveAnswer::Discard);
        QTest::newRow("leave, cancelled") << "Fechar este editor" << cancel << false;
        QTest::newRow("leave, not saved") << "Fechar este editor" << discard << true;
        QTest::newRow("quit, cancelled") << "Abandonar o programa" << cancel << false;
        QTest::newRow("quit, not saved") << "Abandonar o programa" << discard << true;
    }
    void unsavedNotesAreNeverLostUnasked()
    {
        QFETCH(QString, entry);
        QFETCH(int, answer);
        QFETCH(bool, goesOn);
        // The page loads its comments from the working folder when they are there: an empty
        // folder, so that it loads the copy that ships with the program.
        QTemporaryDir dir;
        const QString previous = QDir::currentPath();
        // The scope guard restores the working folder even when a check fails and returns early.
        QDir::setCurrent(dir.path());
        auto restore = qScopeGuard([&previous] { QDir::setCurrent(previous); });
        auto nav = makeNavigator();
        nav->show(PageId::Comments);
        editor::Form4* page = commentsPage(nav);
        // The dialogs go with the page when it is unloaded: they leave what they were asked.
        struct Recorded : ScriptedDialogs {
            QStringList* out = nullptr;
            // The page owns the dialogs and deletes them when it is unloaded, so the destructor
            // copies what was asked into the test's list first. out must be set before the page
            // can be unloaded, which is done two lines below.
            ~Recorded() override { *out = asked; }
        };
        QStringList asked;
        auto dialogs = std::make_unique<Recorded>();
        dialogs->out = &asked;
        dialogs->answers.push_back(editor::Dialogs::SaveAnswer(answer));
        // This raw pointer is valid only while the page lives, which is why it is read only when
        // before is still set.
        Recorded* script = dialogs.get();
        page->setDialogs(std::move(dialogs));
        QTextEdit* text = page->findChild<QTextEdit*>();
        QVERIFY(text);
        text->insertPlainText(QStringLiteral("Uma nota sobre o número de ouro."));
        // The inserted text is what makes the page count as modified, and that is what triggers
        // the save question.
        QVERIFY(page->isModified());
        QPointer<editor::Form4> before(page);

        choose(page, entry);
        if (!before.isNull())
            asked = script->asked;
        // Exactly one question is expected, whichever entry and answer are used.
        QCOMPARE(asked, QStringList{QStringLiteral("ask")});
        // The quit function here only counts, so quitting never unloads the page. Only leaving can
        // show the page going away.
        if (entry == QLatin1String("Abandonar o programa")) {
            QCOMPARE(m_quits, goesOn ? 1 : 0);
        } else {
            QCOMPARE(before.isNull(), goesOn);
            QCOMPARE(commentsPage(nav)->isVisible(), !goesOn);
        }
        // page is dereferenced only when the way out was refused, because only then is the page
        // sure to still exist.
        if (!goesOn)
            QVERIFY(page->isModified()); // the notes are still there
    }

    void unchangedNotesAskNothing()
    {
        auto nav = makeNavigator();
        nav->show(PageId::Comments);
        auto dialogs = std::make_unique<ScriptedDialogs>();
        ScriptedDialogs* script = dialogs.get();
        commentsPage(nav)->setDialogs(std::move(dialogs));
        // The golden page was never shown, so goldenPage gives null and the title page's menu is
        // used instead.
        choose(goldenPage(nav) ? goldenPage(nav) : nav->page(PageId::Title),
               QStringLiteral("Abandonar o programa"));
        QCOMPARE(m_quits, 1);
        // With no changes to the notes, the dialogs are never asked anything.
        QVERIFY(script->asked.isEmpty());
    }
};

// QTEST_MAIN creates the application object and runs each private slot in turn, with init before
// each one.
QTEST_MAIN(TestNavigation)
#include "tst_navigation.moc"
