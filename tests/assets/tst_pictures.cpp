// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#include "picture_stamp.h"
#include "picture_tree.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>

using lumedra::test::PictureStamp;
using lumedra::test::PictureTree;

namespace {

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString& path, const QByteArray& data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(data) == data.size();
}

} // namespace

// The vector pictures under assets/: each made from its LaTeX source and up to date with it,
// each readable by Qt SVG at the size its page shows it, each compiled into the program.
class TestPictures : public QObject {
    Q_OBJECT
private:
    PictureTree m_tree{QStringLiteral(LUMEDRA_SOURCE_DIR "/assets")};

    // An SVG that is made from a source: it carries a stamp, or it lives in an area whose
    // pictures are all made from sources. Hand-drawn ones (the program's icon) are neither.
    bool isMade(const QString& svg) const
    {
        return PictureStamp::read(readFile(m_tree.assets().filePath(svg))).isValid() ||
               m_tree.areasWithSources().contains(svg.section(u'/', 0, 0));
    }

    void addSvgRows(bool madeOnly)
    {
        QTest::addColumn<QString>("svg");
        for (const QString& svg : m_tree.svgs()) {
            if (!madeOnly || isMade(svg))
                QTest::newRow(qPrintable(svg)) << svg;
        }
    }

private slots:
    void sourcesAreFound()
    {
        // Guards the tests below against passing on an empty tree.
        QVERIFY2(!m_tree.sources().isEmpty(), "no picture source under assets/src/");
        QVERIFY(m_tree.sources().contains(QStringLiteral("src/golden/image2_01.tex")));
    }

    void everySourceHasItsPicture_data()
    {
        QTest::addColumn<QString>("source");
        for (const QString& source : m_tree.sources())
            QTest::newRow(qPrintable(source)) << source;
    }
    void everySourceHasItsPicture()
    {
        QFETCH(QString, source);
        const QString svg = PictureTree::svgFor(source);
        QVERIFY2(QFile::exists(m_tree.assets().filePath(svg)),
                 qPrintable(QStringLiteral("%1 is missing: run tools/make-pictures.sh %2")
                                .arg(svg, QStringLiteral("assets/") + source)));
    }

    void everyMadePictureHasItsSource_data() { addSvgRows(true); }
    void everyMadePictureHasItsSource()
    {
        QFETCH(QString, svg);
        const QString source = PictureTree::sourceFor(svg);
        QVERIFY2(m_tree.sources().contains(source),
                 qPrintable(QStringLiteral("%1 has no source %2").arg(svg, source)));
    }

    void picturesMatchTheirSources_data() { addSvgRows(true); }
    void picturesMatchTheirSources()
    {
        QFETCH(QString, svg);
        const PictureStamp stamp = PictureStamp::read(readFile(m_tree.assets().filePath(svg)));
        const QString stale = stamp.staleness(m_tree.assets());
        QVERIFY2(stale.isEmpty(),
                 qPrintable(QStringLiteral("%1 is stale: %2; run tools/make-pictures.sh %3")
                                .arg(svg, stale,
                                     QStringLiteral("assets/") + PictureTree::sourceFor(svg))));
        QVERIFY2(
            stamp.inputs().contains(PictureTree::sourceFor(svg)),
            qPrintable(
                QStringLiteral("%1 was not made from %2").arg(svg, PictureTree::sourceFor(svg))));
    }

    void picturesLoadAtTheirSize_data() { addSvgRows(false); }
    void picturesLoadAtTheirSize()
    {
        QFETCH(QString, svg);
        QSvgRenderer renderer(m_tree.assets().filePath(svg));
        QVERIFY2(renderer.isValid(), "Qt SVG cannot read it");
        const QSize size = renderer.defaultSize();
        QVERIFY(!size.isEmpty());

        if (isMade(svg)) {
            // The size the source asked for: twips, 15 to a pixel, and 20 to a point in the
            // picture's own coordinates.
            const QSize twips = m_tree.pageSizeTwips(PictureTree::sourceFor(svg));
            QVERIFY2(!twips.isEmpty(), "its source gives no \\picturepage{W}{H}");
            QCOMPARE(size, QSize(qRound(twips.width() / 15.0), qRound(twips.height() / 15.0)));
            QVERIFY(qAbs(renderer.viewBoxF().width() * 20 - twips.width()) < 0.01);
            QVERIFY(qAbs(renderer.viewBoxF().height() * 20 - twips.height()) < 0.01);
        }

        // Drawn as a page draws it, the picture puts visible ink on a fair share of pixels:
        // a file that loads but shows nothing (glyphs lost, say) fails here.
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
        }
        int dark = 0;
        for (int y = 0; y < image.height(); ++y) {
            const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                if (qAlpha(line[x]) == 255 && qGray(line[x]) < 128)
                    ++dark;
            }
        }
        QVERIFY2(dark > image.width() * image.height() / 200,
                 qPrintable(QStringLiteral("only %1 dark pixels").arg(dark)));
    }

    void picturesAreCompiledIn_data() { addSvgRows(false); }
    void picturesAreCompiledIn()
    {
        QFETCH(QString, svg);
        QFile resource(QStringLiteral(":/") + svg);
        QVERIFY2(resource.open(QIODevice::ReadOnly), "not in the program's resources");
        QCOMPARE(resource.readAll(), readFile(m_tree.assets().filePath(svg)));
    }

    // The stamp check itself, on a small tree of its own: a picture whose sources changed, or
    // lost one of them, or that carries no stamp, is reported; an untouched one is not.
    void staleSourcesAreCaught_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("stale");
        QTest::newRow("untouched") << QString() << false;
        QTest::newRow("source edited") << QStringLiteral("edit src/area/pic.tex") << true;
        QTest::newRow("preamble edited") << QStringLiteral("edit src/preamble.tex") << true;
        QTest::newRow("input removed") << QStringLiteral("remove src/preamble.tex") << true;
        QTest::newRow("stamp removed") << QStringLiteral("unstamp") << true;
    }
    void staleSourcesAreCaught()
    {
        QFETCH(QString, change);
        QFETCH(bool, stale);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QDir assets(dir.path());
        QVERIFY(assets.mkpath(QStringLiteral("src/area")) && assets.mkpath(QStringLiteral("area")));
        QVERIFY(writeFile(assets.filePath(QStringLiteral("src/preamble.tex")),
                          "\\documentclass{article}\n"));
        QVERIFY(writeFile(assets.filePath(QStringLiteral("src/area/pic.tex")),
                          "\\input{preamble}\n\\begin{document}x\\end{document}\n"));
        const QStringList inputs{QStringLiteral("src/area/pic.tex"),
                                 QStringLiteral("src/preamble.tex")};
        QString error;
        const QByteArray hash = PictureStamp::hashInputs(assets, inputs, &error);
        QVERIFY2(!hash.isEmpty(), qPrintable(error));
        QByteArray svg = "<?xml version='1.0'?>\n<!-- lumedra-source sha256=" + hash +
                         " inputs=" + inputs.join(u' ').toUtf8() + " -->\n<svg/>\n";

        const QString target = change.section(u' ', 1);
        if (change.startsWith(QLatin1String("edit ")))
            QVERIFY(writeFile(assets.filePath(target), readFile(assets.filePath(target)) + "%\n"));
        else if (change.startsWith(QLatin1String("remove ")))
            QVERIFY(QFile::remove(assets.filePath(target)));
        else if (change == QLatin1String("unstamp"))
            svg.replace("lumedra-source", "");

        const QString reason = PictureStamp::read(svg).staleness(assets);
        QVERIFY2(reason.isEmpty() != stale, qPrintable(reason));
    }
};

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
