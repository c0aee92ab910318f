// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
//
// The program's icon: every PNG is what tools/icons makes from its drawing today, the desktop
// can read the scalable one, and the window icon carries every size.
#include "app/startup.h"
#include "tools/icons/icon_set.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QTest>

using lumedra::icons::IconSize;

class TestIcons : public QObject {
    Q_OBJECT
    const QDir m_assets{QStringLiteral(LUMEDRA_SOURCE_DIR "/assets")};

private slots:
    void pngsMatchTheirDrawings_data()
    {
        QTest::addColumn<int>("index");
        const QList<IconSize> sizes = lumedra::icons::iconSizes();
        for (int i = 0; i < sizes.size(); ++i)
            QTest::newRow(qPrintable(sizes[i].fileName())) << i;
    }
    void pngsMatchTheirDrawings()
    {
        QFETCH(int, index);
        const IconSize size = lumedra::icons::iconSizes().at(index);
        const QImage committed(m_assets.filePath(size.fileName()));
        QVERIFY2(!committed.isNull(), "missing: run build/tools/icons/lumedra-icons");
        QCOMPARE(committed.size(), QSize(size.pixels, size.pixels));
        const QImage fresh = lumedra::icons::renderIcon(m_assets, size);
        QVERIFY2(!fresh.isNull(), qPrintable(size.source + QStringLiteral(" is not an SVG")));
        QVERIFY2(committed.convertToFormat(QImage::Format_ARGB32) == fresh,
                 "stale: run build/tools/icons/lumedra-icons and commit the PNGs");
    }

    void noOtherPngs()
    {
        // The install and the window icon take every lumedra-N.png there is.
        QStringList expected;
        for (const IconSize& size : lumedra::icons::iconSizes())
            expected << size.fileName().section(u'/', 1);
        QStringList found = QDir(m_assets.filePath(QStringLiteral("app")))
                                .entryList({QStringLiteral("lumedra-*.png")}, QDir::Files);
        expected.sort();
        found.sort();
        QCOMPARE(found, expected);
    }

    void scalableIconIsKnownAsSvg()
    {
        // Desktops that tell a file's type by its content (shared-mime-info, so GTK's) look for
        // "<svg" in the first 256 bytes only; past them, the menu shows no icon.
        QFile svg(m_assets.filePath(QStringLiteral("app/lumedra.svg")));
        QVERIFY(svg.open(QIODevice::ReadOnly));
        QVERIFY(svg.read(256).contains("<svg"));
    }

    void windowIconHasEverySize()
    {
        lumedra::app::setUpApplication(*qApp);
        QList<QSize> expected;
        for (const IconSize& size : lumedra::icons::iconSizes())
            expected << QSize(size.pixels, size.pixels);
        QCOMPARE(QApplication::windowIcon().availableSizes(), expected);
    }
};

QTEST_MAIN(TestIcons)
#include "tst_icons.moc"
