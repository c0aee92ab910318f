// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
//
// The screenshots and thumbnails that the program makes of itself for the title page and the
// instructions: each one committed is what the program makes now (none is stale or missing),
// shows something, is compiled in, and the title page shows it.
#include "app/navigator.h"
#include "app/startup.h"
#include "tools/screenshots/scenes.h"
#include "ui/page_window.h"
#include "ui/picture_box.h"

#include <QApplication>
#include <QFile>
#include <QPainter>
#include <QTest>

using lumedra::screenshots::difference;
using lumedra::screenshots::Made;
using lumedra::screenshots::Scene;

namespace {

const QDir kAssets(QStringLiteral(LUMEDRA_SOURCE_DIR "/assets"));

const Scene* sceneOf(const QString& file)
{
    for (const Scene& scene : lumedra::screenshots::scenes()) {
        if (QLatin1String(scene.file) == file)
            return &scene;
    }
    return nullptr;
}

// Pixels that are neither transparent, nor white, nor the grey of the edge.
int inkPixels(const QImage& picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    int ink = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            ink += qAlpha(p) == 255 && p != qRgb(255, 255, 255) && p != qRgb(160, 160, 160);
        }
    }
    return ink;
}

} // namespace

class TestScreenshots : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { lumedra::app::setUpApplication(*qApp); }

    void scenes_data()
    {
        QTest::addColumn<QString>("file");
        for (const Scene& scene : lumedra::screenshots::scenes())
            QTest::newRow(scene.file) << QString::fromLatin1(scene.file);
    }

    // What the program makes now is what is committed: a page, a figure or a place that changed
    // since makes it stale.
    void scenes()
    {
        QFETCH(QString, file);
        const Made made = lumedra::screenshots::make(*sceneOf(file), kAssets);
        QVERIFY2(made.error.isEmpty(), qPrintable(made.error));
        const QString path = kAssets.filePath(file);
        const QImage stored(path);
        const QString unlike = difference(made.image, stored);
        QVERIFY2(unlike.isEmpty(), qPrintable(QStringLiteral("%1 %2: run build/tools/screenshots/"
                                                             "lumedra-screenshots %1")
                                                  .arg(file, unlike)));
        // Not blank: the figure or the page takes a fair share of it.
        QVERIFY2(inkPixels(stored) > stored.width() * stored.height() / 50,
                 qPrintable(QStringLiteral("only %1 pixels of ink").arg(inkPixels(stored))));
        QFile resource(QStringLiteral(":/") + file);
        QVERIFY2(resource.open(QIODevice::ReadOnly), "not in the program's resources");
        QFile committed(path);
        QVERIFY(committed.open(QIODevice::ReadOnly));
        QCOMPARE(resource.readAll(), committed.readAll());
    }

    // The comparison lets pass what another version of the font libraries changes (an edge
    // moved by a pixel, its shades) and fails a stale picture: another figure in the same place,
    // the figure moved further, a colour changed.
    void comparisonSeesFiguresNotShades()
    {
        const QString file = QStringLiteral("title/image6.png"); // construction 12
        const QImage stored = QImage(kAssets.filePath(file)).convertToFormat(QImage::Format_ARGB32);
        QVERIFY(!stored.isNull());
        // The picture inside its edge moved by (dx, dy), the edge where it was.
        const auto moved = [&stored](int dx, int dy) {
            QImage out = stored;
            QPainter painter(&out);
            painter.setClipRect(stored.rect().adjusted(2, 2, -2, -2));
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.drawImage(dx, dy, stored);
            return out;
        };
        QCOMPARE(difference(moved(1, 0), stored), QString());
        QCOMPARE(difference(moved(-1, 1), stored), QString());
        // Shades changed: every channel a little off.
        QImage shaded = stored;
        for (int y = 0; y < shaded.height(); ++y) {
            for (int x = 0; x < shaded.width(); ++x) {
                const QRgb p = shaded.pixel(x, y);
                shaded.setPixel(x, y,
                                qRgba(qMax(0, qRed(p) - 24), qMax(0, qGreen(p) - 24),
                                      qMax(0, qBlue(p) - 24), qAlpha(p)));
            }
        }
        QCOMPARE(difference(shaded, stored), QString());

        QVERIFY(!difference(moved(4, 0), stored).isEmpty());
        QVERIFY(!difference(moved(0, -3), stored).isEmpty());
        // Construction 13 where 12 belongs.
        Scene other = *sceneOf(file);
        other.construction = 13;
        const Made made = lumedra::screenshots::make(other, kAssets);
        QVERIFY2(made.error.isEmpty(), qPrintable(made.error));
        QVERIFY(!difference(made.image, stored).isEmpty());
        // The light blue lines drawn dark blue.
        QImage recoloured = stored;
        for (int y = 0; y < recoloured.height(); ++y) {
            for (int x = 0; x < recoloured.width(); ++x) {
                const QRgb p = recoloured.pixel(x, y);
                if (qBlue(p) > 200 && qRed(p) < 120 && qGreen(p) < 120)
                    recoloured.setPixel(x, y, qRgba(qRed(p), qGreen(p), qBlue(p) / 2, qAlpha(p)));
            }
        }
        QVERIFY(!difference(recoloured, stored).isEmpty());
    }

    // The title page shows every picture, in the control it was made for, and the credits line.
    void titlePageShowsItsPictures()
    {
        lumedra::app::Navigator navigator;
        const QWidget* title = navigator.page(lumedra::ui::PageId::Title);
        const auto pictures = title->findChildren<lumedra::ui::PictureBox*>();
        QCOMPARE(pictures.size(), 14);
        for (const lumedra::ui::PictureBox* picture : pictures) {
            const QString name = picture->objectName();
            const QString file = QStringLiteral("title/%1.png").arg(name.toLower());
            if (name == QLatin1String("Image7")) {
                QVERIFY(picture->hasPicture());
                QCOMPARE(picture->source(), QStringLiteral(":/title/image7.svg"));
                continue;
            }
            QVERIFY2(sceneOf(file), qPrintable(name + QStringLiteral(" has no scene")));
            QVERIFY2(picture->hasPicture(), qPrintable(name + QStringLiteral(" shows nothing")));
            QCOMPARE(picture->source(), QStringLiteral(":/") + file);
        }
    }
};

QTEST_MAIN(TestScreenshots)
#include "tst_screenshots.moc"
