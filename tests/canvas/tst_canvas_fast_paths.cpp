// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
//
// What the canvas writes straight into its image instead of going through QPainter: segments
// drawn with a 1-pixel solid pen must cover exactly the pixels that QPainter's raster engine
// covers for the same segment (a round-capped 1-pixel pen between the two pixel centres,
// aliased), in every raster mode; a dot wholly on the image must have the same shape as one cut
// by the image's edge; points written in batches must be in place before anything else looks.
#include "canvas/canvas.h"
#include "canvas/palette.h"

#include <QPainter>
#include <QTest>

#include <cmath>
#include <random>
#include <vector>

using namespace lumedra;

namespace {

struct Segment {
    QPoint a, b;
};

// The segment as QPainter draws it on an image that already holds what lies beneath.
void paintReference(QImage& image, const Segment& s, QPainter::CompositionMode mode, QRgb color)
{
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    QPen pen{QColor::fromRgb(color)};
    pen.setWidth(1);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    p.setPen(pen);
    p.setCompositionMode(mode);
    p.drawLine(QPointF(s.a) + QPointF(0.5, 0.5), QPointF(s.b) + QPointF(0.5, 0.5));
}

// The first differing pixel of two images of the same size, colours compared without their
// alpha byte.
QString firstDifference(const QImage& a, const QImage& b)
{
    for (int y = 0; y < a.height(); ++y) {
        const QRgb* la = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const QRgb* lb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            if ((la[x] & 0xffffffu) != (lb[x] & 0xffffffu))
                return QStringLiteral("(%1, %2): %3 instead of %4")
                    .arg(x)
                    .arg(y)
                    .arg(la[x] & 0xffffffu, 6, 16, QLatin1Char('0'))
                    .arg(lb[x] & 0xffffffu, 6, 16, QLatin1Char('0'));
    }
    return {};
}

// Segments of every direction and length on a canvas of the given size: all eight octants and
// the axes, slopes of exactly 1 and 1/2, one-pixel steps, ends on the borders, and random ones.
std::vector<Segment> segmentsFor(QSize size, int randomCount)
{
    const int w = size.width();
    const int h = size.height();
    const QPoint c(w / 2, h / 2);
    std::vector<Segment> out;
    for (int dx = -3; dx <= 3; ++dx)
        for (int dy = -3; dy <= 3; ++dy)
            out.push_back({c, c + QPoint(dx, dy)});
    for (const QPoint d : {QPoint(20, 20), QPoint(-20, 20), QPoint(20, 10), QPoint(-10, -20),
                           QPoint(17, -5), QPoint(5, 17), QPoint(-17, 6), QPoint(1, 19)}) {
        out.push_back({c, c + d});
        out.push_back({c + d, c});
    }
    out.push_back({QPoint(0, 0), QPoint(w - 1, h - 1)});
    out.push_back({QPoint(w - 1, 0), QPoint(0, h - 1)});
    out.push_back({QPoint(0, 0), QPoint(w - 1, 0)});
    out.push_back({QPoint(0, h - 1), QPoint(0, 0)});
    out.push_back({QPoint(w - 1, h - 1), QPoint(w - 1, 0)});
    std::mt19937 random(20260);
    std::uniform_int_distribution<int> rx(0, w - 1);
    std::uniform_int_distribution<int> ry(0, h - 1);
    for (int i = 0; i < randomCount; ++i)
        out.push_back({QPoint(rx(random), ry(random)), QPoint(rx(random), ry(random))});
    return out;
}

} // namespace

class TestCanvasFastPaths : public QObject {
    Q_OBJECT
private slots:
    void sameAsRasterEngine_data()
    {
        QTest::addColumn<int>("drawMode");
        QTest::addColumn<int>("composition"); // QPainter::CompositionMode
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("randomSegments");

        const QSize small(61, 47);
        QTest::newRow("copy pen") << 13 << int(QPainter::CompositionMode_SourceOver) << small
                                  << 3000;
        QTest::newRow("not-merge-pen")
            << 2 << int(QPainter::RasterOp_NotSourceAndNotDestination) << small << 3000;
        QTest::newRow("invert") << 6 << int(QPainter::RasterOp_NotDestination) << small << 3000;
        QTest::newRow("xor pen") << 7 << int(QPainter::RasterOp_SourceXorDestination) << small
                                 << 1000;
        // Steps longer than 511 pixels take the raster engine's 64-bit division.
        QTest::newRow("invert, long segments")
            << 6 << int(QPainter::RasterOp_NotDestination) << QSize(700, 690) << 100;
    }
    void sameAsRasterEngine()
    {
        QFETCH(int, drawMode);
        QFETCH(int, composition);
        QFETCH(QSize, size);
        QFETCH(int, randomSegments);

        // Beneath each segment: white with a few light-blue and red pixels, so that the raster
        // modes have more than one colour to combine with.
        auto beneathColor = [](int x, int y) { return (x + y) % 2 ? QBColor(9) : QBColor(12); };
        QImage beneath(size, QImage::Format_RGB32);
        beneath.fill(QBColor(15));
        for (int y = 0; y < size.height(); y += 3)
            for (int x = y % 7; x < size.width(); x += 7)
                beneath.setPixel(x, y, beneathColor(x, y));

        Canvas canvas(size);
        canvas.setScaleMode(Canvas::ScalePixels);
        canvas.setDrawWidth(1);
        for (const Segment& s : segmentsFor(size, randomSegments)) {
            QImage expected = beneath.copy();
            paintReference(expected, s, QPainter::CompositionMode(composition), QBColor(9));

            canvas.setDrawMode(Canvas::CopyPen);
            canvas.Cls();
            for (int y = 0; y < size.height(); y += 3)
                for (int x = y % 7; x < size.width(); x += 7)
                    canvas.PSet(x, y, beneathColor(x, y));
            canvas.setDrawMode(drawMode);
            canvas.Line(s.a.x(), s.a.y(), s.b.x(), s.b.y(), QBColor(9));

            const QString difference = firstDifference(canvas.image(), expected);
            QVERIFY2(difference.isEmpty(), qPrintable(QStringLiteral("(%1, %2)-(%3, %4): %5")
                                                          .arg(s.a.x())
                                                          .arg(s.a.y())
                                                          .arg(s.b.x())
                                                          .arg(s.b.y())
                                                          .arg(difference)));
        }
    }

    void dotShapeOnAndAtTheEdge_data()
    {
        QTest::addColumn<int>("width");
        for (int w = 1; w <= 6; ++w)
            QTest::newRow(qPrintable(QString::number(w))) << w;
    }
    void dotShapeOnAndAtTheEdge()
    {
        QFETCH(int, width);
        const QSize size(24, 24);
        auto pixelsOf = [&](QPoint at) {
            Canvas canvas(size);
            canvas.setScaleMode(Canvas::ScalePixels);
            canvas.setDrawWidth(width);
            canvas.PSet(at.x(), at.y(), QBColor(12));
            QList<QPoint> offsets;
            for (int y = 0; y < size.height(); ++y)
                for (int x = 0; x < size.width(); ++x)
                    if ((canvas.image().pixel(x, y) & 0xffffffu) == (QBColor(12) & 0xffffffu))
                        offsets.append(QPoint(x, y) - at);
            return offsets;
        };
        const QList<QPoint> whole = pixelsOf(QPoint(12, 12));
        QVERIFY(!whole.isEmpty());
        // Centred on the corner pixel: only the offsets that land on the image remain.
        QList<QPoint> cut;
        for (const QPoint& d : whole)
            if (d.x() >= 0 && d.y() >= 0)
                cut.append(d);
        QCOMPARE(pixelsOf(QPoint(0, 0)), cut);
    }

    // 1-pixel points are written in batches: whatever reads or draws the image afterwards must
    // find them there, in the order they were drawn.
    void queuedPointsKeepTheirOrder()
    {
        Canvas canvas(QSize(40, 40));
        canvas.setScaleMode(Canvas::ScalePixels);
        const QRgb red = QBColor(12) | 0xff000000u;
        const QRgb blue = QBColor(9) | 0xff000000u;
        auto at = [&](int x, int y) { return canvas.Point(x, y); };
        canvas.takeDirty();

        // More points than one batch: the first ones written, the last ones still queued.
        for (int i = 0; i < 70; ++i)
            canvas.PSet(i % 40, 5 + i / 40, red);
        QCOMPARE(at(0, 5), red);
        QCOMPARE(at(29, 6), red);
        QCOMPARE(at(30, 6), QBColor(15) | 0xff000000u);
        canvas.PSet(3, 3, red);
        QVERIFY(!canvas.takeDirty().isEmpty());
        canvas.PSet(1, 38, red);
        QCOMPARE(canvas.image().pixel(1, 38) | 0xff000000u, red);

        // Lines, thin and thick, and wide dots drawn after a point cover it; a point after them
        // covers them.
        for (int width : {1, 3}) {
            canvas.PSet(20, 20 + width, red);
            canvas.setDrawWidth(width);
            canvas.Line(15, 20 + width, 25, 20 + width, blue);
            canvas.setDrawWidth(1);
            QCOMPARE(at(20, 20 + width), blue);
            canvas.PSet(20, 20 + width, red);
            QCOMPARE(at(20, 20 + width), red);
        }
        canvas.PSet(30, 30, red);
        canvas.setDrawWidth(3);
        canvas.PSet(30, 30, blue);
        canvas.setDrawWidth(1);
        QCOMPARE(at(30, 30), blue);

        // A column of queued points bounds a flood fill.
        canvas.Cls();
        for (int y = 0; y < 40; ++y)
            canvas.PSet(35, y, red);
        canvas.setFillColor(blue);
        QCOMPARE(canvas.FloodFillPixels(QPoint(38, 10), QBColor(15)), 4 * 40);
    }

    // On an image of a finer resolution a 1-pixel segment is a run across it, as many device
    // pixels thick as a layout pixel, for each device pixel along it: its pixel centres, then
    // every run's first pixel rounded from the segment's centre. Ends off the image, either
    // way and at either end, cut it at the edge without shifting a pixel of what is left.
    void scaledSegmentsCutAtTheEdge_data()
    {
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("drawMode");
        QTest::newRow("1.63, copy pen") << 1036.0 / 636.0 << 13;
        QTest::newRow("2.5, invert") << 2.5 << 6;
        QTest::newRow("3, not-merge-pen") << 3.0 << 2;
    }
    void scaledSegmentsCutAtTheEdge()
    {
        QFETCH(double, scale);
        QFETCH(int, drawMode);
        Canvas canvas(QSize(40, 30), scale);
        canvas.setScaleMode(Canvas::ScalePixels);
        const QRgb pen = QBColor(9);
        std::mt19937 random(636);
        std::uniform_real_distribution<float> rx(-30, 70);
        std::uniform_real_distribution<float> ry(-30, 60);
        for (int n = 0; n < 400; ++n) {
            const QPointF from(rx(random), ry(random));
            const QPointF to(rx(random), ry(random));
            canvas.setDrawMode(Canvas::CopyPen);
            canvas.Cls();
            canvas.LineBF(0, 0, 20, 15, QBColor(12)); // red beneath part of it
            QImage expected = canvas.image().copy();
            canvas.setDrawMode(drawMode);
            canvas.Line(float(from.x()), float(from.y()), float(to.x()), float(to.y()), pen);

            QPoint a = canvas.toPixel(from.x(), from.y());
            QPoint b = canvas.toPixel(to.x(), to.y());
            const bool alongX = std::abs(b.x() - a.x()) >= std::abs(b.y() - a.y());
            if (alongX ? b.x() < a.x() : b.y() < a.y())
                std::swap(a, b);
            const int steps = alongX ? b.x() - a.x() : b.y() - a.y();
            if (steps == 0)
                continue;
            const double slope = double(alongX ? b.y() - a.y() : b.x() - a.x()) / steps;
            const int thickness = int(std::lround(scale));
            for (int i = 0; i <= steps; ++i) {
                const double centre = (alongX ? a.y() : a.x()) + 0.5 + slope * i;
                const int first = int(std::floor(centre - thickness / 2.0 + 0.5));
                for (int j = first; j < first + thickness; ++j) {
                    const QPoint p = alongX ? QPoint(a.x() + i, j) : QPoint(j, a.y() + i);
                    if (!expected.rect().contains(p))
                        continue;
                    const QRgb beneath = expected.pixel(p);
                    expected.setPixel(p, drawMode == 13  ? pen
                                         : drawMode == 6 ? ~beneath
                                                         : ~(pen | beneath));
                }
            }
            const QString difference = firstDifference(canvas.image(), expected);
            QVERIFY2(difference.isEmpty(), qPrintable(QStringLiteral("(%1, %2)-(%3, %4): %5")
                                                          .arg(from.x())
                                                          .arg(from.y())
                                                          .arg(to.x())
                                                          .arg(to.y())
                                                          .arg(difference)));
        }
    }
};

QTEST_MAIN(TestCanvasFastPaths)
#include "tst_canvas_fast_paths.moc"
