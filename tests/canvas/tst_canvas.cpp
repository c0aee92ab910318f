// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
//
// The canvas: world mapping, lines, rectangles, circles and arcs, points, raster modes, text,
// number printing and the two fills, probed pixel by pixel.
#include "../common/canvas_probe.h"
#include "canvas/canvas.h"
#include "canvas/palette.h"
#include "faces/fonts.h"

#include <QTest>

#include <cmath>

using namespace lumedra;

namespace {

// A canvas of the golden-number page: 636 pixels square, world (-10, 10)-(10, -10).
struct GoldenCanvas {
    // 20 world units over 636 pixels give 31.8 pixels per unit, with the world origin at pixel
    // (318, 318). Each test builds its own canvas, so no drawing state carries over.
    Canvas c{QSize(636, 636)};
    GoldenCanvas() { c.Scale(-10, 10, 10, -10); }
};

// Leaves alpha out, so colours compare and print as plain "r,g,b" in failure messages.
QString rgb(QRgb c)
{
    return QStringLiteral("%1,%2,%3").arg(qRed(c)).arg(qGreen(c)).arg(qBlue(c));
}

int countColor(Canvas& c, QRgb color)
{
    const QImage& image = c.image();
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            n += (line[x] | 0xff000000u) == (color | 0xff000000u);
    }
    return n;
}

} // namespace

// installFontSubstitutions runs once, before any slot prints text.
class TestCanvas : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { faces::installFontSubstitutions(); }

    void palette_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("color");
        // The low indices are the half-intensity colours (128) and 9, 11 and 14 their
        // full-intensity versions, while 7 is the 192 grey.
        QTest::newRow("0 black") << 0 << "0,0,0";
        QTest::newRow("4 red") << 4 << "128,0,0";
        QTest::newRow("6 brown") << 6 << "128,128,0";
        QTest::newRow("7 light grey") << 7 << "192,192,192";
        QTest::newRow("9 light blue") << 9 << "0,0,255";
        QTest::newRow("11 light cyan") << 11 << "0,255,255";
        QTest::newRow("14 light yellow") << 14 << "255,255,0";
        QTest::newRow("15 white") << 15 << "255,255,255";
    }
    void palette()
    {
        QFETCH(int, index);
        QFETCH(QString, color);
        QCOMPARE(rgb(QBColor(index)), color);
    }

    void worldMapping_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<QPoint>("pixel");
        // Worked with 31.8 pixels per unit: y = 5 lands at 318 - 159 = 159, and x = 5 at 318 + 159
        // = 477.
        QTest::newRow("origin") << 0.0 << 0.0 << QPoint(318, 318);
        QTest::newRow("top-left corner") << -10.0 << 10.0 << QPoint(0, 0);
        QTest::newRow("y grows upwards") << 0.0 << 5.0 << QPoint(318, 159);
        QTest::newRow("x grows to the right") << 5.0 << 0.0 << QPoint(477, 318);
    }
    void worldMapping()
    {
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(QPoint, pixel);
        GoldenCanvas g;
        QCOMPARE(g.c.toPixel(x, y), pixel);
    }

    void scaleModes()
    {
        Canvas c(QSize(636, 636));
        // The width is 60 - (-40) = 100. The height is -30 - 40 = -70, negative because y grows
        // upwards.
        c.Scale(-40, 40, 60, -30);
        QCOMPARE(c.ScaleMode(), int(Canvas::ScaleUser));
        QCOMPARE(c.ScaleWidth(), 100.0f);
        QCOMPARE(c.ScaleHeight(), -70.0f);
        c.setScaleMode(Canvas::ScalePixels);
        QCOMPARE(c.ScaleWidth(), 636.0f);
        QCOMPARE(c.ScaleHeight(), 636.0f);
        QCOMPARE(c.ScaleLeft(), 0.0f);
        c.setScaleMode(Canvas::ScaleTwips);
        // Twips are 15 to a pixel: 636 × 15 = 9540, and the world point (1500, 150) falls on pixel
        // (100, 10).
        QCOMPARE(c.ScaleWidth(), 9540.0f);
        QCOMPARE(c.toPixel(1500, 150), QPoint(100, 10));
    }

    void solidBoxIgnoresFillStyle_data()
    {
        QTest::addColumn<int>("fillStyle");
        QTest::newRow("transparent") << int(Canvas::FillTransparent);
        QTest::newRow("solid") << int(Canvas::FillSolid);
    }
    // LineBF paints the whole box in its own colour, whatever the fill style and fill colour are.
    // At x = 2.2 the probe is about 70 pixels from the centre, past the 63.6-pixel edge, so it
    // still shows the white background.
    void solidBoxIgnoresFillStyle()
    {
        QFETCH(int, fillStyle);
        GoldenCanvas g;
        g.c.setFillStyle(fillStyle);
        g.c.setFillColor(QBColor(10));
        g.c.LineBF(-2, 2, 2, -2, QBColor(12));
        QCOMPARE(rgb(g.c.Point(0, 0)), rgb(QBColor(12)));
        QCOMPARE(rgb(g.c.Point(-2, 2)), rgb(QBColor(12)));
        QCOMPARE(rgb(g.c.Point(2, -2)), rgb(QBColor(12)));
        QCOMPARE(rgb(g.c.Point(2.2f, 0)), rgb(QBColor(15)));
    }

    void boxFillsOnlyWithSolidFillStyle_data()
    {
        QTest::addColumn<int>("fillStyle");
        QTest::addColumn<int>("inside");
        QTest::newRow("solid fill") << int(Canvas::FillSolid) << 14;
        QTest::newRow("transparent") << int(Canvas::FillTransparent) << 15;
    }
    // LineB draws only the outline in colour 9. The inside takes the fill colour under FillSolid
    // and keeps the background under FillTransparent.
    void boxFillsOnlyWithSolidFillStyle()
    {
        QFETCH(int, fillStyle);
        QFETCH(int, inside);
        GoldenCanvas g;
        g.c.setDrawWidth(1);
        g.c.setFillStyle(fillStyle);
        g.c.setFillColor(QBColor(14));
        g.c.LineB(-3, 3, 3, -3, QBColor(9));
        QCOMPARE(rgb(g.c.Point(0, 0)), rgb(QBColor(inside)));
        QCOMPARE(rgb(g.c.Point(-3, 0)), rgb(QBColor(9))); // the outline
        QCOMPARE(rgb(g.c.Point(0, 3)), rgb(QBColor(9)));
        QCOMPARE(rgb(g.c.Point(3, -3)), rgb(QBColor(9)));
    }

    void dottedOnlyAtWidthOne_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("gaps");
        QTest::newRow("width 1: dotted") << 1 << true;
        QTest::newRow("width 2: solid") << 2 << false;
    }
    // Dot style only shows gaps at width 1. More than 20 of the 76 pixels from x 12 to 87 must be
    // white there, and none at width 2.
    void dottedOnlyAtWidthOne()
    {
        QFETCH(int, width);
        QFETCH(bool, gaps);
        Canvas c(QSize(100, 20));
        c.setDrawWidth(width);
        c.setDrawStyle(Canvas::Dot);
        c.Line(10, 10, 90, 10, QBColor(0));
        int white = 0;
        for (int x = 12; x < 88; ++x)
            white += c.image().pixel(x, 10) == QBColor(15);
        QCOMPARE(white > 20, gaps);
        QCOMPARE(white == 0, !gaps);
    }

    void invertTwiceRestores()
    {
        GoldenCanvas g;
        g.c.Circle(0, 0, 5, QBColor(9));
        g.c.LineBF(-8, -8, -6, -6, QBColor(14));
        const QImage before = g.c.image().copy();
        g.c.setDrawMode(Canvas::Invert);
        // Each width draws the same line twice, and the second pass must bring back the exact
        // image. A point set twice must do the same.
        for (int width : {1, 2, 5}) {
            g.c.setDrawWidth(width);
            g.c.Line(-9, -9, 9, 7);
            QVERIFY(g.c.image() != before);
            g.c.Line(-9, -9, 9, 7);
            QVERIFY2(g.c.image() == before, qPrintable(QStringLiteral("width %1").arg(width)));
            g.c.PSet(1, 1);
            g.c.PSet(1, 1);
            QVERIFY(g.c.image() == before);
        }
    }

    void notMergePenThenInvertRestores()
    {
        // A segment drawn in mode 2 then in mode 6 leaves white and light-blue pixels as they
        // were: the swinging radius of the compass constructions relies on it.
        GoldenCanvas g;
        g.c.setDrawWidth(2);
        g.c.Line(-9, 0, 9, 0, QBColor(9));
        const QImage before = g.c.image().copy();
        g.c.setDrawMode(Canvas::NotMergePen);
        g.c.Line(0, -9, 0, 9, QBColor(9));
        QCOMPARE(rgb(g.c.Point(0, 5)), rgb(QBColor(0))); // NOT (blue OR white) on white: black
        g.c.setDrawMode(Canvas::Invert);
        // Worked per pixel. White becomes black under mode 6, and inverting black gives white. A
        // blue (0,0,255) pixel becomes NOT blue, which is (255,255,0), and inverting that gives
        // blue again.
        g.c.Line(0, -9, 0, 9, QBColor(9));
        QVERIFY(g.c.image() == before);
    }

    void roundDots_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("pixels");
        QTest::newRow("1") << 1 << 1;
        QTest::newRow("3") << 3 << 9;
        // A 3-wide dot is a full 3 × 3 square, and a 5-wide dot is 25 pixels less its 4 corners,
        // which makes 21.
        QTest::newRow("5: 5 x 5 without its corners") << 5 << 21;
    }
    void roundDots()
    {
        QFETCH(int, width);
        QFETCH(int, pixels);
        GoldenCanvas g;
        g.c.setDrawWidth(width);
        g.c.PSet(0, 0, QBColor(12));
        QCOMPARE(countColor(g.c, QBColor(12)), pixels);
        QCOMPARE(rgb(g.c.Point(0, 0)), rgb(QBColor(12)));
    }

    void circleRadiusIsMeasuredAcross()
    {
        // In a world that is not square (100 across, 70 down) a circle stays round, its radius
        // measured along x.
        Canvas c(QSize(635, 635));
        c.Scale(-40, 40, 60, -30);
        c.setDrawWidth(1);
        c.Circle(10, 5, 10, QBColor(0));
        const QPoint centre = c.toPixel(10, 5);
        // 10 × 635 / 100 = 63.5, which rounds to 64 pixels. The same 64 pixels upwards is only
        // about 7 units in a world 70 tall, which shows the circle stays round in pixels. Three
        // pixels inside must stay white because no fill is set.
        const int r = int(std::lround(10 * 635 / 100.0));
        QCOMPARE(rgb(c.image().pixel(centre + QPoint(r, 0))), rgb(QBColor(0)));
        QCOMPARE(rgb(c.image().pixel(centre + QPoint(0, -r))), rgb(QBColor(0)));
        QCOMPARE(rgb(c.image().pixel(centre + QPoint(0, -r + 3))), rgb(QBColor(15)));
    }

    void circleFillsWithSolidFillStyle()
    {
        GoldenCanvas g;
        g.c.setFillStyle(Canvas::FillSolid);
        g.c.setFillColor(QBColor(10));
        g.c.Circle(0, 0, 3, QBColor(9));
        // Probes the inside (fill colour 10), the top of the outline (colour 9) and a point past
        // the radius (the white background).
        QCOMPARE(rgb(g.c.Point(1, 1)), rgb(QBColor(10)));
        QCOMPARE(rgb(g.c.Point(0, 3)), rgb(QBColor(9)));
        QCOMPARE(rgb(g.c.Point(4, 0)), rgb(QBColor(15)));
    }

    void arcRunsCounterClockwise()
    {
        GoldenCanvas g;
        // Angles are in radians, counted anticlockwise from +x. d = 5/√2 ≈ 3.54 puts the probe on
        // the 45° point of the circle.
        g.c.Arc(0, 0, 5, QBColor(12), 0, M_PI / 2); // the upper-right quarter
        const double d = 5 / std::sqrt(2.0);
        QVERIFY(testing::colorNear(g.c, d, d, QBColor(12)));
        QVERIFY(!testing::colorNear(g.c, -d, d, QBColor(12)));
        QVERIFY(!testing::colorNear(g.c, d, -d, QBColor(12)));
        GoldenCanvas wrap;
        // The start angle 3π/2 is past the end angle π/2, so the arc wraps through 0. That inks
        // (5, 0) but not (-5, 0).
        wrap.c.Arc(0, 0, 5, QBColor(12), 3 * M_PI / 2, M_PI / 2); // through angle 0
        QVERIFY(testing::colorNear(wrap.c, 5, 0, QBColor(12)));
        QVERIFY(!testing::colorNear(wrap.c, -5, 0, QBColor(12)));
    }

    void ellipseAspect_data()
    {
        QTest::addColumn<double>("aspect");
        QTest::addColumn<double>("rx");
        QTest::addColumn<double>("ry");
        // The aspect is height over width, and the longer axis takes the radius: 0.5 gives 6
        // across and 3 down, while 2.0 gives 3 across and 6 down.
        QTest::newRow("flat: r across") << 0.5 << 6.0 << 3.0;
        QTest::newRow("tall: r down") << 2.0 << 3.0 << 6.0;
    }
    void ellipseAspect()
    {
        QFETCH(double, aspect);
        QFETCH(double, rx);
        QFETCH(double, ry);
        GoldenCanvas g;
        g.c.setDrawWidth(1);
        g.c.Ellipse(0, 0, 6, QBColor(0), aspect);
        QCOMPARE(rgb(g.c.Point(float(rx), 0)), rgb(QBColor(0)));
        QCOMPARE(rgb(g.c.Point(0, float(ry))), rgb(QBColor(0)));
        // A probe 0.3 units (about 10 pixels) past the vertical radius must be background, which
        // bounds the ellipse from outside.
        QCOMPARE(rgb(g.c.Point(0, float(ry + 0.3))), rgb(QBColor(15)));
    }

    void pointOffTheCanvas()
    {
        GoldenCanvas g;
        // x = 11 lies beyond the world's right edge at 10. Reading it gives kOutside and leaves
        // the canvas white.
        QCOMPARE(g.c.Point(11, 0), Canvas::kOutside);
        QCOMPARE(rgb(g.c.Point(0, 0)), rgb(QBColor(15)));
    }

    void printNumbers_data()
    {
        QTest::addColumn<double>("number");
        QTest::addColumn<QString>("text");
        // A number gets a leading space when it is not negative and a '-' when it is, a trailing
        // space always, and no zero before the point.
        QTest::newRow("positive") << 5.0 << " 5 ";
        QTest::newRow("negative") << -2.0 << "-2 ";
        QTest::newRow("zero") << 0.0 << " 0 ";
        QTest::newRow("a fraction has no leading zero") << 0.5 << " .5 ";
        QTest::newRow("negative fraction") << -0.25 << "-.25 ";
        // Up to 15 significant digits print in full. A 16-digit integer goes to scientific form,
        // rounded to 15 significant digits. The exponent keeps two digits, as in E-05.
        QTest::newRow("F(73), all 15 digits") << 806515533049393.0 << " 806515533049393 ";
        QTest::newRow("F(74), scientific") << 1304969544928657.0 << " 1.30496954492866E+15 ";
        QTest::newRow("small") << 0.00001 << " 1E-05 ";
    }
    void printNumbers()
    {
        QFETCH(double, number);
        QFETCH(QString, text);
        QCOMPARE(Canvas::formatNumber(number), text);
    }

    void printPlacesTextByItsTopLeftCorner()
    {
        GoldenCanvas g;
        g.c.setForeColor(QBColor(12));
        g.c.setFontBold(true);
        g.c.setCurrentX(0);
        g.c.setCurrentY(0);
        g.c.Print(QStringLiteral("M"));
        // Some ink right of and below (0, 0), none above or left of it.
        const QImage& image = g.c.image();
        int below = 0, outside = 0;
        // A 40 × 40 window around pixel 318, the world origin. All ink must fall in the quadrant
        // right of and below it.
        for (int y = 300; y < 340; ++y) {
            for (int x = 300; x < 340; ++x) {
                if (image.pixel(x, y) != QBColor(15)) {
                    (x >= 318 && y >= 318 ? below : outside)++;
                }
            }
        }
        QVERIFY(below > 10);
        QCOMPARE(outside, 0);
    }

    // A thumbnail's labels: text drawn three times its size about the same centre, and the
    // print position moved on as at its own size.
    void magnifiedTextKeepsItsCentre()
    {
        // Returns the bounding box of every non-white pixel and passes out CurrentY after
        // printing, so sizes and print positions can be compared across magnifications.
        const auto inkOf = [](double magnification, float* nextY) {
            GoldenCanvas g;
            g.c.setTextMagnification(magnification);
            g.c.setForeColor(QBColor(0));
            g.c.setFontBold(true);
            g.c.setCurrentX(0);
            g.c.setCurrentY(0);
            g.c.Print(QStringLiteral("H"));
            *nextY = g.c.CurrentY();
            const QImage& image = g.c.image();
            QRect ink;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (image.pixel(x, y) != QBColor(15))
                        ink |= QRect(x, y, 1, 1);
            return ink;
        };
        float nextY = 0, magnifiedNextY = 0;
        const QRect ink = inkOf(1, &nextY);
        const QRect magnified = inkOf(3, &magnifiedNextY);
        // Three times the height, within 3 pixels, and the same centre within a Manhattan distance
        // of 4 pixels allow for rounding in glyph rendering.
        QVERIFY2(
            std::abs(magnified.height() - 3 * ink.height()) <= 3,
            qPrintable(QStringLiteral("%1 then %2").arg(ink.height()).arg(magnified.height())));
        QVERIFY((magnified.center() - ink.center()).manhattanLength() <= 4);
        QCOMPARE(magnifiedNextY, nextY);
    }

    void floodFillIsBoundedByOtherColours()
    {
        Canvas c(QSize(40, 40));
        c.setDrawWidth(1);
        c.LineB(5, 5, 30, 30, QBColor(9));
        c.Line(5, 17, 30, 17, QBColor(9)); // splits the box in two
        c.setFillColor(QBColor(14));
        const int painted = c.FloodFillPixels(QPoint(10, 10), QBColor(15));
        // Drawn coordinates equal pixels here, as the border check at pixel 5 shows. The upper
        // half inside the box runs from x 6 to 29 (24 columns) and from y 6 to 16 (11 rows),
        // between the top edge and the splitting line.
        QCOMPARE(painted, 24 * 11);
        QCOMPARE(rgb(c.image().pixel(10, 10)), rgb(QBColor(14)));
        QCOMPARE(rgb(c.image().pixel(10, 20)), rgb(QBColor(15))); // the other half
        QCOMPARE(rgb(c.image().pixel(5, 10)), rgb(QBColor(9)));   // the border
        QCOMPARE(rgb(c.image().pixel(2, 2)), rgb(QBColor(15)));   // outside
        // Starting on a pixel of another colour fills nothing.
        QCOMPARE(c.FloodFillPixels(QPoint(5, 10), QBColor(15)), 0);
    }

    void floodFillOfTheWholeCanvas()
    {
        GoldenCanvas g;
        g.c.setFillColor(QBColor(11));
        // The canvas starts all white, so filling from its centre reaches every one of the 636 ×
        // 636 = 404496 pixels.
        QCOMPARE(g.c.FloodFillPixels(QPoint(318, 318), QBColor(15)), 636 * 636);
        QCOMPARE(countColor(g.c, QBColor(11)), 636 * 636);
    }

    void polygonEvenOdd()
    {
        // A pentagram: its self-crossing outline leaves the inner pentagon, covered twice,
        // unfilled.
        Canvas c(QSize(635, 635));
        QPoint star[5];
        for (int k = 0; k < 5; ++k) {
            // A step of 4π/5 (144°) visits every second vertex of a pentagon, so the edges cross.
            // The points are centred on pixel 317.5 with a radius of 250.
            const double a = M_PI / 2 + k * 4 * M_PI / 5;
            star[k] = QPoint(int(317.5 + 250 * std::cos(a)), int(317.5 - 250 * std::sin(a)));
        }
        // FillPolygon takes its colour as an argument and must leave ForeColor as it was.
        const QRgb state = c.ForeColor();
        c.FillPolygon(star, 5, QBColor(12));
        QCOMPARE(rgb(c.image().pixel(317, 317)), rgb(QBColor(15))); // the centre
        QCOMPARE(rgb(c.image().pixel(317, 100)), rgb(QBColor(12))); // the top point
        QCOMPARE(rgb(c.image().pixel(20, 20)), rgb(QBColor(15)));
        QCOMPARE(c.ForeColor(), state);
    }

    void polygonCoversPixelsLikeARegion()
    {
        // A 10 x 10 square of device pixels (0..10): pixels 0..9 filled, 10 not.
        Canvas c(QSize(20, 20));
        const QPoint square[4] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
        c.FillPolygon(square, 4, QBColor(0));
        // Half-open coverage: the 0..10 square covers exactly 10 × 10 = 100 pixels, with column 10
        // and row 10 left out.
        QCOMPARE(countColor(c, QBColor(0)), 100);
        QCOMPARE(rgb(c.image().pixel(9, 9)), rgb(QBColor(0)));
        QCOMPARE(rgb(c.image().pixel(10, 5)), rgb(QBColor(15)));
    }

    void clsClearsToBackColor()
    {
        GoldenCanvas g;
        g.c.LineBF(-5, 5, 5, -5, QBColor(4));
        // Cls repaints every pixel in the back colour, which is white by default here.
        g.c.Cls();
        QCOMPARE(countColor(g.c, QBColor(15)), 636 * 636);
    }

    // What changed since the view last looked: every pixel an operation changed lies in it, and
    // then nothing until something is drawn again. The listener is told once, on the first
    // change after the view looked, whatever the operation (a point its fast path queues too).
    void changesAreReportedOnce_data()
    {
        QTest::addColumn<int>("operation");
        QTest::newRow("thin line") << 0;
        QTest::newRow("wide line") << 1;
        QTest::newRow("points, queued") << 2;
        QTest::newRow("dots 3 wide") << 3;
        QTest::newRow("text") << 4;
        QTest::newRow("filled box") << 5;
        QTest::newRow("polygon") << 6;
        QTest::newRow("flood fill") << 7;
        QTest::newRow("cls") << 8;
    }
    void changesAreReportedOnce()
    {
        QFETCH(int, operation);
        GoldenCanvas g;
        Canvas& c = g.c;
        c.setBackColor(QBColor(14)); // so that a clear changes every pixel
        int told = 0;
        c.setChangeListener([&told] { ++told; });
        // The first call returns the whole image, since the new canvas counts as changed
        // throughout. The next call must come back empty.
        c.takeDirty(); // the whole image, new
        QVERIFY(c.takeDirty().isEmpty());
        QCOMPARE(told, 0);
        const QImage before = c.image().copy();
        auto draw = [&c, operation](float shift) {
            switch (operation) {
            case 0: c.Line(-5 + shift, -3, 4, 6, QBColor(4)); break;
            case 1:
                c.setDrawWidth(4);
                c.Line(-5 + shift, -3, 4, 6, QBColor(4));
                break;
            case 2:
                for (int i = 0; i < 10; ++i) // fewer than a batch: they stay queued
                    c.PSet(-2 + shift + i * 0.3f, 1, QBColor(4));
                break;
            case 3:
                c.setDrawWidth(3);
                for (int i = 0; i < 10; ++i)
                    c.PSet(-2 + shift + i * 0.3f, 1, QBColor(4));
                break;
            case 4:
                c.setCurrentX(-3 + shift);
                c.setCurrentY(2);
                c.Print(QStringLiteral("AB"));
                break;
            case 5: c.LineBF(1 + shift, 1, 3 + shift, -2, QBColor(2)); break;
            case 6: {
                const QPoint square[] = {{100, 100}, {200, 100}, {200, 220}, {100, 220}};
                c.FillPolygon(square, 4, QBColor(2));
                break;
            }
            case 7:
                // The first draw fills with 10 and later draws with 12, so a repeat draw still
                // changes pixels. The fill starts at pixel (300, 300) and replaces the colour
                // found at the world origin.
                c.setFillColor(shift == 0 ? QBColor(10) : QBColor(12));
                c.FloodFillPixels(QPoint(300, 300), c.Point(0, 0));
                break;
            case 8: c.Cls(); break;
            }
        };
        // One operation may change many pixels, but the listener must be told exactly once.
        draw(0);
        QCOMPARE(told, 1);
        const QImage after = c.image().copy();
        const QRect dirty = c.takeDirty();
        QRect changed;
        // Brute force: the bounding box of every pixel that differs must lie inside the dirty
        // rectangle the canvas reported.
        for (int y = 0; y < after.height(); ++y) {
            for (int x = 0; x < after.width(); ++x) {
                if (after.pixel(x, y) != before.pixel(x, y))
                    changed |= QRect(x, y, 1, 1);
            }
        }
        QVERIFY(!changed.isEmpty());
        QVERIFY2(dirty.contains(changed),
                 qPrintable(QStringLiteral("changed %1,%2 %3x%4 outside the dirty %5,%6 %7x%8")
                                .arg(changed.x())
                                .arg(changed.y())
                                .arg(changed.width())
                                .arg(changed.height())
                                .arg(dirty.x())
                                .arg(dirty.y())
                                .arg(dirty.width())
                                .arg(dirty.height())));
        QVERIFY(c.takeDirty().isEmpty());
        QCOMPARE(told, 1);
        // Drawn again after the view looked: told again, once.
        draw(0.5f);
        // Two draws with new shifts after takeDirty raise told by just one, to 2, because only the
        // first change after the view looked is reported.
        draw(1);
        QCOMPARE(told, 2);
        QVERIFY(!c.takeDirty().isEmpty());
    }
};

QTEST_MAIN(TestCanvas)
#include "tst_canvas.moc"
