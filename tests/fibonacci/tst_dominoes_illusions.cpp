// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
//
// The figures of the "Dominós" and "Ilusões" tabs, on a stage without widgets: every domino
// box probed cell by cell, the legend and nothing else, the illusions probed at unit-square
// centres, on their cuts and grids, and the pieces of each illusion compared above and below.
#include "figures_fixture.h"

#include "fibonacci/figures/figures.h"
#include "fibonacci/figures/illusion_pieces.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

using namespace lumedra;
using namespace lumedra::fibonacci;
using namespace lumedra::fibonacci::testing;

namespace {

// One box of the domino figures: its button, its top-left corner and the colour ranks of its
// cells, left to right, in its top and bottom rows.
struct DominoBox {
    // The domino button that draws this box; it is also the box's width in cells, which
    // dominoBoxes checks against the length of top.
    int button;
    // World coordinates of the box's top-left corner. The box is two cells high, so it spans y0
    // down to y0 - 2 and x0 to x0 + button.
    double x0;
    double y0;
    // One digit per cell, each a colour rank that rankColor turns into a colour.
    const char* top;
    const char* bottom;
};

// For buttons 1 to 5 the table holds 1, 2, 3, 5 and 8 boxes, which are consecutive Fibonacci
// numbers. Each button has as many cells per row as its number.
constexpr DominoBox kBoxes[] = {
    {1, -2, 6, "1", "1"},

    {2, -2, 6, "21", "21"},        {2, -2, 0, "11", "22"},

    {3, -2, 6, "123", "123"},      {3, -2, 2, "122", "133"},      {3, -2, -2, "221", "331"},

    {4, -2, 6, "1234", "1234"},    {4, -2, 1, "1233", "1244"},    {4, -8, -4, "1332", "1442"},
    {4, -2, -4, "3312", "4412"},   {4, 4, -4, "3311", "4422"},

    {5, -8, 7, "12345", "12345"},  {5, -1, 7, "12344", "12355"},  {5, -8, 3, "12443", "12553"},
    {5, -1, 3, "12245", "13345"},  {5, -8, -1, "12244", "13355"}, {5, -1, -1, "11345", "22345"},
    {5, -8, -5, "11344", "22355"}, {5, -1, -5, "11335", "22445"},
};

QRgb rankColor(char rank)
{
    // Rank digit '1'..'5' maps to QBColor(9..13). For example, '3' gives QBColor(11), the same
    // colour the legend uses for rank 3 (QBColor(8 + k) in dominoFigure).
    return QBColor(8 + (rank - '0'));
}

// The colour of the canvas's pixel under a world point.
QRgb pixelAt(Canvas& c, double x, double y)
{
    // Forces the alpha byte to full, so the pixel can be compared with QBColor values as the
    // callers do.
    return c.image().pixel(c.toPixel(x, y)) | 0xff000000u;
}

// True when a world point lies within `margin` world units of the rectangle (x1..x2, y2..y1).
bool near(QPointF p, double x1, double y1, double x2, double y2, double margin)
{
    // World y grows upward on these canvases, so y1 is the top edge and y2 the bottom. For
    // example, near(p, 7, 8, 9, 4, 0.1) accepts x from 6.9 to 9.1 and y from 3.9 to 8.1.
    return p.x() >= x1 - margin && p.x() <= x2 + margin && p.y() <= y1 + margin &&
           p.y() >= y2 - margin;
}

// ---- the illusions' pieces as shapes ---------------------------------------------------------

// A piece's shape, the same for congruent pieces: its area and its sides' squared lengths,
// sorted.
struct Shape {
    // Polygon area from the shoelace sum in shapeOf.
    double area;
    // Squared lengths, so no square root enters the exact comparison in operator==.
    std::vector<double> sides;
    bool operator<(const Shape& o) const
    {
        // Orders by area first, then by the sorted side lists, so std::sort can line up the shapes
        // of two figures for comparison.
        return area != o.area ? area < o.area : sides < o.sides;
    }
    // Compares doubles exactly, so two pieces match only when their coordinates give bit-equal
    // results.
    bool operator==(const Shape& o) const { return area == o.area && sides == o.sides; }
};

Shape shapeOf(const IllusionPiece& p)
{
    // Starts with area 0 and no sides, and accumulates both in a single pass over the vertices.
    Shape s{0, {}};
    for (int i = 0; i < p.count; ++i) {
        const WorldPoint& a = p.vertices[size_t(i)];
        // The modulo closes the polygon: the last vertex pairs with vertex 0.
        const WorldPoint& b = p.vertices[size_t((i + 1) % p.count)];
        // Shoelace term. For the unit square (0,0), (1,0), (1,1), (0,1) the terms are 0, 1, 1, 0,
        // so the sum is 2 and the area is 1.
        s.area += a.x * b.y - b.x * a.y;
        s.sides.push_back((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y));
    }
    // The absolute value makes the area the same whether the vertices run clockwise or
    // counter-clockwise.
    s.area = std::abs(s.area) / 2;
    // Sorting makes the list independent of the starting vertex and of the direction of travel.
    std::sort(s.sides.begin(), s.sides.end());
    return s;
}

bool above(const IllusionPiece& p, double splitY)
{
    // Only the first vertex decides the side. illusionPieces separately checks that every vertex
    // lies on that same side of splitY.
    return p.vertices[0].y > splitY;
}

// Takes the vector by value, so the sort does not reorder the caller's copy. Only the areas are
// printed, for the failure message.
QString shapesText(std::vector<Shape> shapes)
{
    std::sort(shapes.begin(), shapes.end());
    QStringList text;
    for (const Shape& s : shapes)
        text << QString::number(s.area);
    return text.join(QLatin1Char(' '));
}

} // namespace

// Draws on a TestStage, so each test probes the canvas with no page or widgets around it.
class TestDominoesIllusions : public QObject {
    Q_OBJECT
private slots:
    // Every cell of every box in its colour, the box outlined 0.1 units clear of it in the pen
    // (black on a fresh canvas), the domino outlines black.
    void dominoBoxes_data()
    {
        QTest::addColumn<int>("index");
        // One data row per kBoxes entry, carrying its index. Box {3, -2, 2} is named "3: box (-2,
        // 2) 122/133".
        for (size_t i = 0; i < std::size(kBoxes); ++i) {
            const DominoBox& b = kBoxes[i];
            QTest::addRow("%d: box (%g, %g) %s/%s", b.button, b.x0, b.y0, b.top, b.bottom)
                << int(i);
        }
    }
    void dominoBoxes()
    {
        QFETCH(int, index);
        const DominoBox& b = kBoxes[index];
        // A fresh stage for each row, so the canvas holds only this button's drawing.
        TestStage stage;
        DrawDominoes(stage, b.button);
        Canvas& c = stage.Picture1();
        const int n = int(qstrlen(b.top));
        // Guards the table: each row string needs exactly one rank per cell.
        QCOMPARE(n, b.button);
        for (int i = 0; i < n; ++i) {
            // Cell centres: x0 + i + 0.5 across, with the top row probed at y0 - 0.5 and the
            // bottom row at y0 - 1.5. For box (3, -2, 2), cell 0 is probed at (-1.5, 1.5) and
            // (-1.5, 0.5).
            const double x = b.x0 + i + 0.5;
            QCOMPARE(colorName(pixelAt(c, x, b.y0 - 0.5)), colorName(rankColor(b.top[i])));
            QCOMPARE(colorName(pixelAt(c, x, b.y0 - 1.5)), colorName(rankColor(b.bottom[i])));
        }
        // Left and right: the box's outline, a white gap, the domino's black edge.
        QVERIFY(colorNear(c, b.x0 - 0.1, b.y0 - 1, QBColor(0), 0));
        // At 635 pixels for 20 world units (31.75 px per unit), 0.05 lands between the outline at
        // 0.1 outside the box and the domino's edge, in the white gap of about 3 pixels.
        QCOMPARE(colorName(pixelAt(c, b.x0 - 0.05, b.y0 - 1)), colorName(QBColor(15)));
        QVERIFY(colorNear(c, b.x0, b.y0 - 1, QBColor(0), 0));
        // On the right and bottom sides a pixel's slack is allowed, where the open side of a
        // rounding boundary can shift a line by one pixel.
        QVERIFY(colorNear(c, b.x0 + n + 0.1, b.y0 - 1, QBColor(0), 1));
        QCOMPARE(colorName(pixelAt(c, b.x0 + n + 0.05, b.y0 - 1)), colorName(QBColor(15)));
        // Top and bottom.
        QVERIFY(colorNear(c, b.x0 + 0.5, b.y0 + 0.1, QBColor(0), 0));
        QVERIFY(colorNear(c, b.x0 + 0.5, b.y0 - 2.1, QBColor(0), 1));
    }

    // What each domino button leaves: the legend of its n colours under "Dominós:", nothing on
    // the canvas beyond the legend and the boxes of the table above (another button's figure
    // drawn first is cleared), the same picture each time.
    void dominoFigure_data()
    {
        QTest::addColumn<int>("n");
        // One row per domino button Dominó1..Dominó5.
        for (int n = 1; n <= 5; ++n)
            QTest::addRow("Dominó%d", n) << n;
    }
    void dominoFigure()
    {
        QFETCH(int, n);
        TestStage stage;
        QVERIFY(!stage.visible(FibonacciStage::Overlay::Label13));
        // Draws a different button first (4 when n is 5, otherwise 5), so a pass shows that the
        // earlier figure was cleared.
        DrawDominoes(stage, n == 5 ? 4 : 5);
        DrawDominoes(stage, n);
        QVERIFY(stage.visible(FibonacciStage::Overlay::Label13));
        Canvas& c = stage.Picture1();
        // The world runs from -10 to 10 on both axes, with y pointing up.
        QCOMPARE(c.ScaleLeft(), -10.0f);
        QCOMPARE(c.ScaleTop(), 10.0f);
        QCOMPARE(c.ScaleWidth(), 20.0f);
        QCOMPARE(c.ScaleHeight(), -20.0f);
        QCOMPARE(c.DrawWidth(), 1);

        // The legend: flat dominoes of ranks 1..n in rows from y = 8 down, outlined in black.
        for (int k = 1; k <= 5; ++k) {
            // Legend row k is probed at y = 9.5 - 2k; for example, k = 1 gives 7.5 and k = 5 gives
            // -0.5. Rows past n must stay white.
            const QRgb expected = k <= n ? QBColor(8 + k) : QBColor(15);
            QCOMPARE(colorName(pixelAt(c, 8, 9.5 - 2 * k)), colorName(expected));
        }
        QVERIFY(colorNear(c, 7, 7.5, QBColor(0), 0));
        QVERIFY(colorNear(c, 8, 8, QBColor(0), 0));

        // Nothing drawn beyond the legend and this button's boxes.
        const QImage image = c.image();
        int stray = 0;
        // Scans every pixel. Any non-white pixel that is neither in the legend nor within 0.2
        // units of one of this button's boxes counts as stray. The 0.2 margin covers the box
        // outline drawn 0.1 units out.
        for (int py = 0; py < image.height(); ++py) {
            for (int px = 0; px < image.width(); ++px) {
                if ((image.pixel(px, py) | 0xff000000u) == QBColor(15))
                    continue;
                const QPointF w = c.toWorld(QPointF(px, py));
                // The legend's area: x from 7 to 9, y from 8 down to 9 - 2n. For n = 2 that is 8
                // down to 5.
                bool known = near(w, 7, 8, 9, 9 - 2 * n, 0.1);
                for (const DominoBox& b : kBoxes) {
                    if (b.button == n)
                        known = known || near(w, b.x0, b.y0, b.x0 + n, b.y0 - 2, 0.2);
                }
                stray += known ? 0 : 1;
            }
        }
        QCOMPARE(stray, 0);

        // Redrawing the same button must reproduce the image pixel for pixel.
        DrawDominoes(stage, n);
        QCOMPARE(c.image(), image);
    }

    // Each illusion probed at unit-square centres (its pieces' colours and its white squares),
    // on its cuts and on its grid, after another illusion has left a red pen 3 pixels wide.
    void illusionProbes_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<QRgb>("color");
        // Radius 0 reads a unit-square centre exactly. Radius 1 looks for a line of the given
        // colour within a pixel.
        QTest::addColumn<int>("radius"); // 0: the pixel itself; 1: a line's pixel nearby

        // The pieces' fill colours, the red pen of the cuts and diagonals, the black grid and the
        // white background.
        const QRgb yellow = RGB(255, 255, 0), green = RGB(0, 255, 0), turquoise = RGB(44, 220, 200),
                   pink = RGB(224, 136, 207), mauve = RGB(187, 165, 181),
                   violet = RGB(108, 97, 255), red = QBColor(12), black = QBColor(0),
                   white = QBColor(15);
        struct Probe {
            int n;
            const char* what;
            double x, y;
            QRgb color;
            int radius;
        };
        // One probe per row, each named by its illusion and the feature it checks.
        const Probe probes[] = {
            {1, "square: yellow trapezoid", -3.5, 6.5, yellow, 0},
            {1, "square: green trapezoid", 3.5, 6.5, green, 0},
            {1, "square: turquoise triangle", -3.5, -0.5, turquoise, 0},
            {1, "square: pink triangle", 3.5, 1.5, pink, 0},
            {1, "rectangle: yellow trapezoid", -5.5, -6.5, yellow, 0},
            {1, "rectangle: green trapezoid", 6.5, -2.5, green, 0},
            {1, "rectangle: turquoise triangle", -0.5, -6.5, turquoise, 0},
            {1, "rectangle: pink triangle", 1.5, -2.5, pink, 0},
            {1, "cut across the square", 0, 2, red, 1},
            {1, "cut between the trapezoids", 0, 4.5, red, 1},
            {1, "rectangle's diagonal", 0.5, -4.5, red, 1},
            {1, "square's grid", -2, 4.5, black, 1},
            {1, "rectangle's grid", -3, -5.5, black, 1},
            {1, "outside both", -5, 3, white, 0},

            {2, "square: turquoise triangle", -6.5, 11.5, turquoise, 0},
            {2, "square: pink triangle", 5.5, 7.5, pink, 0},
            {2, "square: yellow trapezoid", -6.5, -0.5, yellow, 0},
            {2, "square: yellow trapezoid's base is 8", 0.5, -0.5, yellow, 0},
            {2, "square: yellow trapezoid's top is 5", -2.5, 6.5, yellow, 0},
            {2, "square: green trapezoid", 5.5, -0.5, green, 0},
            {2, "square: green trapezoid's top is 8", -1.5, 6.5, green, 0},
            {2, "square: green trapezoid's base is 5", 1.5, -0.5, green, 0},
            {2, "rectangle: yellow trapezoid", -10.5, -4.5, yellow, 0},
            {2, "rectangle: green trapezoid", 9.5, -11.5, green, 0},
            {2, "rectangle: turquoise triangle", -2.5, -4.5, turquoise, 0},
            {2, "rectangle: pink triangle", 1.5, -11.5, pink, 0},
            {2, "cut between the trapezoids", -0.5, 3, red, 1},
            {2, "square's diagonal", -0.5, 9.5, red, 1},
            {2, "rectangle's diagonal", -0.5, -8, red, 1},
            {2, "square's grid", -5, 9.5, black, 1},

            {3, "above: yellow rectangle", -6.5, 9.5, yellow, 0},
            {3, "above: second yellow rectangle", 5.5, -0.5, yellow, 0},
            {3, "above: mauve trapezoid", -6.5, -0.5, mauve, 0},
            {3, "above: pink trapezoid", 5.5, 9.5, pink, 0},
            {3, "above: violet triangle", -6.5, 4.5, violet, 0},
            {3, "above: green triangle", 5.5, 4.5, green, 0},
            {3, "below: mauve trapezoid", -6.5, -8.5, mauve, 0},
            {3, "below: pink trapezoid", 5.5, -4.5, pink, 0},
            {3, "below: violet triangle", 0.5, -4.5, violet, 0},
            {3, "below: green triangle", -1.5, -8.5, green, 0},
            {3, "above: the long cut", -0.5, 4.5, red, 1},
            {3, "below: the diagonal", -0.5, -6.5, red, 1},
            {3, "below: the thin closing line", -4.3, -5.1932, red, 1},
            {3, "grid", -4, 7.5, black, 1},

            {4, "above: yellow rectangle", -10.5, 14.5, yellow, 0},
            {4, "above: second yellow rectangle", 9.5, -2.5, yellow, 0},
            {4, "above: mauve trapezoid", -10.5, -2.5, mauve, 0},
            {4, "above: pink trapezoid", 9.5, 14.5, pink, 0},
            {4, "above: violet triangle", -10.5, 6.5, violet, 0},
            {4, "above: green triangle", 9.5, 5.5, green, 0},
            {4, "below: mauve trapezoid", -10.5, -14.5, mauve, 0},
            {4, "below: pink trapezoid", 9.5, -7.5, pink, 0},
            {4, "below: violet triangle", 1.5, -7.5, violet, 0},
            {4, "below: green triangle", -2.5, -14.5, green, 0},
            {4, "above: the long cut", -0.5, 6, red, 1},
            {4, "below: the diagonal", -0.5, -11, red, 1},
            {4, "above: the top edge", -5.5, 15, red, 1},
            {4, "inner grid", -5, 12.5, black, 1},

            {5, "above: yellow triangle", 0.5, 5.5, yellow, 0},
            {5, "above: green triangle", 5.5, 8.5, green, 0},
            {5, "above: turquoise L, top row", 5.5, 7.5, turquoise, 0},
            {5, "above: turquoise L, foot", 1.5, 6.5, turquoise, 0},
            {5, "above: mauve L, top row", 5.5, 6.5, mauve, 0},
            {5, "above: mauve L, foot", 1.5, 5.5, mauve, 0},
            {5, "below: yellow triangle", 5.5, -2.5, yellow, 0},
            {5, "below: green triangle", -2.5, -4.5, green, 0},
            {5, "below: turquoise L", -1.5, -4.5, turquoise, 0},
            {5, "below: mauve L, top row", 3.5, -3.5, mauve, 0},
            {5, "below: mauve L, foot", 5.5, -4.5, mauve, 0},
            {5, "below: the square that stays white", 0.5, -4.5, white, 0},
            {5, "above: hypotenuse", -0.5, 7.5, red, 1},
            {5, "below: hypotenuse", -0.5, -2.5, red, 1},
            {5, "grid up to the hypotenuse", -4, 5.5, black, 1},
            {5, "no grid beyond the hypotenuse", -4, 6.6, white, 0},

            {6, "above: green triangle", 2.5, 2.5, green, 0},
            {6, "above: yellow rectangle", 3.5, 6.5, yellow, 0},
            {6, "above: mauve rectangle", 8.5, 6.5, mauve, 0},
            {6, "above: pink triangle", 10.5, 7.5, pink, 0},
            {6, "above: the block that stays white", 10.5, 2.5, white, 0},
            {6, "below: pink triangle", -2.5, -9.5, pink, 0},
            {6, "below: yellow rectangle", -1.5, -7.5, yellow, 0},
            {6, "below: mauve rectangle", 7.5, -7.5, mauve, 0},
            {6, "below: green triangle", 10.5, -6.5, green, 0},
            {6, "below: the block that stays white", 10.5, -9.5, white, 0},
            {6, "above: hypotenuse", 0.5, 6, red, 1},
            {6, "below: hypotenuse", 0.5, -6, red, 1},
            {6, "upper grid", -5, 2.5, black, 1},
            {6, "lower grid over the white block", 10, -8.5, black, 1},
        };
        for (const Probe& p : probes)
            QTest::addRow("%d: %s", p.n, p.what) << p.n << p.x << p.y << p.color << p.radius;
    }
    void illusionProbes()
    {
        QFETCH(int, n);
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(QRgb, color);
        QFETCH(int, radius);
        TestStage stage;
        // A prior illusion (2 when n is 4, otherwise 4) leaves a red pen 3 pixels wide, so each
        // row checks that the next illusion sets its own pen.
        DrawIllusion(stage, n == 4 ? 2 : 4);
        DrawIllusion(stage, n);
        // Fills are read at one pixel; lines are searched for within the row's radius.
        if (radius == 0)
            QCOMPARE(colorName(pixelAt(stage.Picture1(), x, y)), colorName(color));
        else
            QVERIFY(colorNear(stage.Picture1(), x, y, color, radius));
    }

    // The same pieces above and below: for each colour, congruent pieces in both figures (the
    // yellow rectangles of illusions 3 and 4 are only above); and the pieces' total area in each.
    void illusionPieces_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<double>("splitY");
        QTest::addColumn<QRgb>("onlyAbove");
        QTest::addColumn<double>("areaAbove");
        QTest::addColumn<double>("areaBelow");
        // onlyAbove names the colour whose pieces may appear above but must not appear below.
        const QRgb none = 0, yellow = RGB(255, 255, 0);
        QTest::newRow("1: 64 in the 8 x 8 square, 64 in the 13 x 5 rectangle")
            << 1 << -1.5 << none << 64.0 << 64.0;
        QTest::newRow("2: 169 in the 13 x 13 square, 169 in the 21 x 8 rectangle")
            << 2 << -2.5 << none << 169.0 << 169.0;
        // Above, 144 = 80 + 64. The 80 are the yellow rectangles exempted from matching; the other
        // 64 must match the 64 below.
        QTest::newRow("3: 80 + 64 in 13 x 11, 64 in 13 x 5")
            << 3 << -2.5 << yellow << 144.0 << 64.0;
        QTest::newRow("4: 208 + 169 in 21 x 18, 169 in 21 x 8")
            << 4 << -5.0 << yellow << 377.0 << 169.0;
        QTest::newRow("5: 32 and 32") << 5 << 2.5 << none << 32.0 << 32.0;
        QTest::newRow("6: 74.5 and 74.5") << 6 << 0.0 << none << 74.5 << 74.5;
    }
    void illusionPieces()
    {
        QFETCH(int, n);
        QFETCH(double, splitY);
        QFETCH(QRgb, onlyAbove);
        QFETCH(double, areaAbove);
        QFETCH(double, areaBelow);
        std::map<QRgb, std::vector<Shape>> up, down;
        double totalUp = 0, totalDown = 0;
        // Each piece is sorted by colour and by side of splitY, and its area is added to that
        // side's total.
        for (const IllusionPiece& p : IllusionPieces(n)) {
            for (int i = 0; i < p.count; ++i)
                QCOMPARE(p.vertices[size_t(i)].y > splitY, above(p, splitY));
            const Shape s = shapeOf(p);
            (above(p, splitY) ? up : down)[p.color].push_back(s);
            (above(p, splitY) ? totalUp : totalDown) += s.area;
        }
        // QCOMPARE on doubles uses a fuzzy compare, so small rounding errors in the summed areas
        // pass.
        QCOMPARE(totalUp, areaAbove);
        QCOMPARE(totalDown, areaBelow);
        for (auto& [color, shapes] : up) {
            if (color == onlyAbove) {
                QVERIFY(!down.count(color));
                continue;
            }
            // down[color] inserts an empty list when the colour is missing below, so the
            // comparison then fails with "below" printed empty.
            std::vector<Shape> a = shapes, b = down[color];
            std::sort(a.begin(), a.end());
            std::sort(b.begin(), b.end());
            // Both lists are sorted, so equality means the same shapes occur the same number of
            // times on each side.
            QVERIFY2(a == b, qPrintable(QStringLiteral("%1: above %2, below %3")
                                            .arg(colorName(color), shapesText(a), shapesText(b))));
        }
        // The reverse check: no colour below is missing above.
        for (const auto& [color, shapes] : down)
            QVERIFY2(up.count(color), qPrintable(colorName(color)));
    }
};

// Builds the test's main(), which creates the application object and runs every private slot.
QTEST_MAIN(TestDominoesIllusions)
#include "tst_dominoes_illusions.moc"
