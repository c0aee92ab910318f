// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
//
// The instructions viewer: turning its pages with the arrows and the keys, its ends, closing and
// opening it again at page 1, its eleven pages, and the screenshots laid into them.
#include "app/form5.h"
#include "app/navigator.h"

#include "../common/controls.h"
#include "ui/picture_box.h"

#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSvgRenderer>
#include <QTest>

#include <cmath>

using namespace lumedra;
using lumedra::app::Form5;
using lumedra::testing::control;

namespace {

// The pages that Image1(0..11) show: exactly one of 1..11, never the copy Image1(0).
QList<int> shownPages(const Form5& viewer)
{
    QList<int> shown;
    for (int k = 0; k <= Form5::kPages; ++k) {
        if (!control(&viewer, QStringLiteral("Image1"), k)->isHidden())
            shown << k;
    }
    return shown;
}

// The place a page's picture keeps for its screenshot, in pixels of the page.
QRect screenshotPlace(int page)
{
    QSvgRenderer renderer(Form5::pageSource(page));
    if (!renderer.elementExists(QStringLiteral("captura")))
        return {};
    const QRectF bounds = renderer.boundsOnElement(QStringLiteral("captura"));
    if (bounds.isEmpty())
        return {};
    const QRectF box = renderer.viewBoxF();
    const double s = renderer.defaultSize().width() / box.width();
    return QRect(int(std::lround((bounds.left() - box.left()) * s)),
                 int(std::lround((bounds.top() - box.top()) * s)),
                 int(std::lround(bounds.width() * s)), int(std::lround(bounds.height() * s)));
}

} // namespace

class TestForm5 : public QObject {
    Q_OBJECT
private slots:
    // Steps, one letter each: D and E click SetaD and SetaE (a disabled button takes no click),
    // > < ] [ are the Right, Left, Page Down and Page Up keys.
    void turningPages_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("previous"); // SetaE enabled
        QTest::addColumn<bool>("next");     // SetaD enabled
        QTest::newRow("loaded") << "" << 1 << false << true;
        QTest::newRow("one next") << "D" << 2 << true << true;
        QTest::newRow("ten nexts") << "DDDDDDDDDD" << 11 << true << false;
        QTest::newRow("eleven nexts stay at 11") << "DDDDDDDDDDD" << 11 << true << false;
        QTest::newRow("ten nexts, one previous") << "DDDDDDDDDDE" << 10 << true << true;
        QTest::newRow("three nexts, one previous") << "DDDE" << 3 << true << true;
        QTest::newRow("back to page 1") << "DE" << 1 << false << true;
        QTest::newRow("previous on page 1") << "E" << 1 << false << true;
        QTest::newRow("keys forward") << ">]>" << 4 << true << true;
        QTest::newRow("keys back") << ">>>><[" << 3 << true << true;
        QTest::newRow("keys at the ends") << "<[]]]]]]]]]]]]>" << 11 << true << false;
    }
    void turningPages()
    {
        QFETCH(QString, steps);
        QFETCH(int, page);
        QFETCH(bool, previous);
        QFETCH(bool, next);
        Form5 viewer;
        viewer.show();
        viewer.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&viewer)); // the keys go to the active window
        auto* setaE = control<QPushButton>(&viewer, QStringLiteral("SetaE"));
        auto* setaD = control<QPushButton>(&viewer, QStringLiteral("SetaD"));
        // The focus on the arrow that would take the arrow keys to move the focus instead.
        setaE->setFocus();
        for (const QChar step : steps) {
            switch (step.unicode()) {
            case 'D': QTest::mouseClick(setaD, Qt::LeftButton); break;
            case 'E': QTest::mouseClick(setaE, Qt::LeftButton); break;
            case '>': QTest::keyClick(&viewer, Qt::Key_Right); break;
            case '<': QTest::keyClick(&viewer, Qt::Key_Left); break;
            case ']': QTest::keyClick(&viewer, Qt::Key_PageDown); break;
            case '[': QTest::keyClick(&viewer, Qt::Key_PageUp); break;
            }
        }
        QCOMPARE(viewer.currentPage(), page);
        QCOMPARE(shownPages(viewer), QList<int>{page});
        QCOMPARE(setaE->isEnabled(), previous);
        QCOMPARE(setaD->isEnabled(), next);
        QCOMPARE(control<QLabel>(&viewer, QStringLiteral("Label1"))->text(),
                 QStringLiteral("Página"));
        QCOMPARE(control<QLabel>(&viewer, QStringLiteral("Label2"))->text(), QString::number(page));
        QCOMPARE(control<QLabel>(&viewer, QStringLiteral("Label3"))->text(),
                 QStringLiteral("de  11"));
    }

    // "Fechar" unloads the viewer; "Instruções" then opens it afresh at page 1. Asked for again
    // while it is open, it stays at its page.
    void closingAndOpeningAgain()
    {
        app::Navigator navigator(StepRunner::Speed::Instant);
        navigator.start();
        navigator.show(ui::PageId::Instructions);
        QPointer<Form5> viewer = static_cast<Form5*>(navigator.page(ui::PageId::Instructions));
        QVERIFY(viewer && viewer->isVisible());
        for (int i = 0; i < 3; ++i)
            viewer->SetaD_Click();
        navigator.show(ui::PageId::Instructions);
        QCOMPARE(navigator.page(ui::PageId::Instructions), viewer.data());
        QCOMPARE(viewer->currentPage(), 4);

        QTest::mouseClick(control<QPushButton>(viewer.data(), QStringLiteral("Command3")),
                          Qt::LeftButton);
        QVERIFY(!viewer->isVisible()); // at once
        QCoreApplication::processEvents();
        QVERIFY(viewer.isNull());
        QVERIFY(!navigator.page(ui::PageId::Instructions));
        QVERIFY(navigator.page(ui::PageId::Title)->isVisible());

        navigator.show(ui::PageId::Instructions);
        auto* fresh = static_cast<Form5*>(navigator.page(ui::PageId::Instructions));
        QCOMPARE(fresh->currentPage(), 1);
        QCOMPARE(shownPages(*fresh), QList<int>{1});
        QVERIFY(!control<QPushButton>(fresh, QStringLiteral("SetaE"))->isEnabled());
    }

    // Every page is a picture, drawn at the size it is shown at, with text on it; Image1(0) is
    // page 1. Page 1 is there as the viewer opens; the others follow from the worker.
    void everyPageHasItsPicture_data()
    {
        QTest::addColumn<int>("page");
        for (int k = 0; k <= Form5::kPages; ++k)
            QTest::addRow("Image1(%d)", k) << k;
    }
    void everyPageHasItsPicture()
    {
        QFETCH(int, page);
        QVERIFY2(QFile::exists(Form5::pageSource(page)), qPrintable(Form5::pageSource(page)));
        Form5 viewer;
        auto* picture = control<ui::PictureBox>(&viewer, QStringLiteral("Image1"), page);
        if (page <= 1)
            QVERIFY(picture->hasPicture());
        QTRY_VERIFY(picture->hasPicture());
        QCOMPARE(picture->size(), QSize(589, 625));
        const QImage image = picture->grab().toImage();
        int dark = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                dark += qAlpha(image.pixel(x, y)) == 255 && qGray(image.pixel(x, y)) < 128;
        }
        QVERIFY2(dark > image.width() * image.height() / 100,
                 qPrintable(QStringLiteral("only %1 dark pixels").arg(dark)));
    }

    // A page that keeps a place for a screenshot shows it there once it is turned to.
    void screenshotsGoWhereTheirPageKeepsThem_data()
    {
        QTest::addColumn<int>("page");
        for (int k = 1; k <= Form5::kPages; ++k) {
            if (!screenshotPlace(k).isEmpty())
                QTest::addRow("page %d", k) << k;
        }
    }
    void screenshotsGoWhereTheirPageKeepsThem()
    {
        QFETCH(int, page);
        QVERIFY(!Form5::screenshotSource(page).isEmpty());
        Form5 viewer;
        viewer.show();
        for (int k = 1; k < page; ++k)
            viewer.SetaD_Click();
        auto* screenshot =
            viewer.findChild<ui::PictureBox*>(QStringLiteral("Image1_%1_captura").arg(page));
        QVERIFY(screenshot);
        QVERIFY(screenshot->isVisible());
        QVERIFY(screenshot->hasPicture());
        QCOMPARE(screenshot->parentWidget(), control(&viewer, QStringLiteral("Image1"), page));
        QCOMPARE(screenshot->geometry(), screenshotPlace(page));
    }
};

QTEST_MAIN(TestForm5)
#include "tst_form5.moc"
