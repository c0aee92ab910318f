// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
//
// The frame of the function graphs: its world, axes, ticks and numbers for the bounds the
// figures give, and the bounds it refuses.
#include "../common/canvas_probe.h"
#include "canvas/canvas.h"
#include "canvas/graph_frame.h"
#include "canvas/palette.h"

#include <QGuiApplication>
#include <QTest>

using namespace lumedra;
using lumedra::testing::colorNear;

namespace {

// Black pixels in the box of `w` x `h` pixels whose top-left corner is at a world point.
int blackIn(Canvas& c, double x, double y, int w, int h)
{
    const QPoint p = c.toPixel(x, y);
    const QImage& image = c.image();
    int n = 0;
    for (int dy = 0; dy < h; ++dy)
        for (int dx = 0; dx < w; ++dx)
            if (image.rect().contains(p + QPoint(dx, dy)) &&
                (image.pixel(p + QPoint(dx, dy)) | 0xff000000u) == QBColor(0))
                ++n;
    return n;
}

} // namespace

class TestGraphFrame : public QObject {
    Q_OBJECT
private slots:
    // The bounds of constructions 37 and 38: a window grown by 0.12 on every side, axes from
    // -1.06 to 2.06, ticks and numbers at -1, 1 and 2 on both axes, none at 0.
    void goldenPageBounds()
    {
        Canvas c(QSize(636, 636));
        c.setForeColor(QBColor(12));
        const GraphFrame f = DrawGraphFrame(c, {-1, 2, -1, 2});
        QVERIFY(f.drawn);
        QCOMPARE(c.ScaleLeft(), -1.12f);
        QCOMPARE(c.ScaleTop(), 2.12f);
        QCOMPARE(c.ScaleWidth(), 3.24f);
        QCOMPARE(c.ScaleHeight(), -3.24f);
        QCOMPARE(c.ForeColor(), QBColor(0));
        QCOMPARE(c.DrawWidth(), 1);
        QCOMPARE(c.FontName(), QStringLiteral("MS Serif"));
        QCOMPARE(c.FontSize(), 6.0);

        const double px = 3.24 / 636;                   // world units of one pixel
        QVERIFY(colorNear(c, 2.05, 0, QBColor(0), 0));  // the x axis reaches 2.06...
        QVERIFY(!colorNear(c, 2.08, 0, QBColor(0), 0)); // ...and stops there
        QVERIFY(colorNear(c, 0, -1.05, QBColor(0), 0));
        for (double k : {-1.0, 1.0, 2.0}) {
            QVERIFY2(colorNear(c, k, 2 * px, QBColor(0), 0), qPrintable(QString::number(k)));
            QVERIFY(colorNear(c, -2 * px, k, QBColor(0), 0));
            // The numbers: some black in the text's box below the x axis and left of the y axis.
            QVERIFY(blackIn(c, k - 8 * px, -8 * px, 16, 10) > 0);
            QVERIFY(blackIn(c, -22 * px, k + 5 * px, 16, 10) > 0);
        }
        QVERIFY(!colorNear(c, 0.5, 2 * px, QBColor(0), 0)); // no tick between integers
        QVERIFY(blackIn(c, -8 * px, -8 * px, 6, 10) == 0);  // no number 0 on the x axis
        // The letters past the axes' ends, and the arrowheads' corners.
        QVERIFY(blackIn(c, 2.06 + 2 * px, -5 * px, 10, 12) > 0);
        QVERIFY(blackIn(c, -12 * px, 2.06 + 9 * px, 10, 12) > 0);
        QCOMPARE(f.arrowX.x(), 2.06 - 3 * px);
        QCOMPARE(f.arrowY.y(), 2.06);
    }

    // Bounds -1..25 and -0.3..0.3 (the Binet figures): 26 x ticks, and the only y tick, at -1,
    // falls outside the window; a range over 50 has no ticks at all.
    void ticksFollowTheRange()
    {
        Canvas c(QSize(635, 635));
        DrawGraphFrame(c, {-1, 25, -0.3, 0.3});
        const double py = (0.6 * 1.08) / 635;
        for (int k = -1; k <= 25; ++k) {
            if (k != 0)
                QVERIFY2(colorNear(c, k, 2 * py, QBColor(0), 0), qPrintable(QString::number(k)));
        }
        QVERIFY(!colorNear(c, 26, 2 * py, QBColor(0), 0));

        DrawGraphFrame(c, {-30, 30, -8, 8});
        const double px = 64.8 / 635;
        QVERIFY(!colorNear(c, 5, 2 * (16 * 1.08 / 635), QBColor(0), 0)); // no x tick
        QVERIFY(!colorNear(c, -2 * px, 5, QBColor(0), 0));               // no y tick
        QCOMPARE(c.FontName(), QStringLiteral("MS Sans Serif"));
    }

    // The letters "x" and "y" do not depend on the font a drawing left in force: a second graph
    // (after the first's tick font) and a graph after other text draw what the first one did.
    void lettersAsTheFirstGraph()
    {
        const GraphBounds bounds{-8, 8, -8, 8};
        Canvas first(QSize(635, 635));
        DrawGraphFrame(first, bounds);

        Canvas again(QSize(635, 635));
        DrawGraphFrame(again, {-2, 2, -2, 6});
        DrawGraphFrame(again, bounds);
        QCOMPARE(again.image(), first.image());

        Canvas afterText(QSize(635, 635));
        afterText.setFontName(QStringLiteral("Comic Sans MS"));
        afterText.setFontSize(11);
        afterText.setFontBold(false);
        DrawGraphFrame(afterText, bounds);
        QCOMPARE(afterText.image(), first.image());
    }

    // An empty range would divide by zero: the canvas is cleared, the world stays.
    void emptyRangeLeavesTheWorld()
    {
        Canvas c(QSize(635, 635));
        c.Scale(-10, 10, 10, -10);
        c.Line(-5, 0, 5, 0, QBColor(12));
        QVERIFY(!DrawGraphFrame(c, {2, 2, -1, 1}).drawn);
        QCOMPARE(c.ScaleLeft(), -10.0f);
        QVERIFY(!colorNear(c, 0, 0, QBColor(12), 2));
    }
};

QTEST_MAIN(TestGraphFrame)
#include "tst_graph_frame.moc"
