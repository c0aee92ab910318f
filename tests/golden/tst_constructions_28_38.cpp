// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
//
// Constructions 28 to 38, probed at world points that a wrong centre, radius, colour, fill or
// step order would miss; the flood fills' seeds beside the lines that bound them; what each
// construction asks of its page (gates, buttons); dotted lines; the quartic's crossings; and
// where the two trigonometric graphs differ.
#include "construction_fixture.h"

#include <cmath>

using namespace lumedra;
using namespace lumedra::golden;
using namespace lumedra::golden::testing;
using lumedra::testing::colorNear; // on a Canvas too

namespace {

// kPi comes from 4·atan(1), which gives π to double precision. kPhi is the golden ratio, about
// 1.618, against which the quartic's crossing spacings are checked.
const double kPi = 4 * std::atan(1.0);
const double kPhi = (std::sqrt(5.0) + 1) / 2;

// Vertex k of the regular n-gon of radius r whose vertex 0 is at angle a0.
QPointF polygonVertex(double r, double a0, int n, int k)
{
    // Each vertex is 2π/n further round, counter-clockwise. For the pentagon (r 6, a0 π/2), k = 1
    // gives a = 0.9π, so the point is about (-5.706, 1.854); that 1.854 is the height that dLeft
    // and the V1V4 probe use.
    const double a = a0 + 2 * kPi * k / n;
    return {r * std::cos(a), r * std::sin(a)};
}

QPointF pentagon(int k)
{
    // Vertex 0 is at the top, (0, 6), so V1 and V4 are mirror images across the y axis, as are V2
    // and V3.
    return polygonVertex(6, kPi / 2, 5, k);
}

QPointF octagon(int k)
{
    // Starting at π/8 puts V0 at 22.5° and V1 at 67.5°, so side V0V1 is centred on the 45° line.
    // It also makes V3V4 the vertical side at x ≈ -5.543.
    return polygonVertex(6, kPi / 8, 8, k);
}

QPointF mid(QPointF p, QPointF q)
{
    // Plain midpoint of a segment. Most line probes use it so the point sits away from the
    // segment's ends, where other lines meet.
    return (p + q) / 2;
}

// The centre of the pixels of a colour within `radius` pixels of a world point, in world units
// (the point itself when there are none).
QPointF centreOfColorNear(Canvas& c, QPointF p, QRgb color, int radius)
{
    // Works in pixels: it scans a (2·radius+1)-square window round the world point's pixel,
    // averages the matching pixels' centres and maps that average back to world units.
    const QImage& image = c.image();
    const QPoint centre = c.toPixel(p.x(), p.y());
    QPointF sum;
    int n = 0;
    for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
            const QPoint q = centre + QPoint(dx, dy);
            // OR-ing in an opaque alpha on both sides compares RGB only, so the alpha byte of
            // neither the image nor `color` affects the match.
            if (image.rect().contains(q) &&
                (image.pixel(q) | 0xff000000u) == (color | 0xff000000u)) {
                // The +0.5 takes each pixel's centre rather than its top-left corner. Without it
                // the average would lean by half a pixel towards the top-left.
                sum += QPointF(q) + QPointF(0.5, 0.5);
                ++n;
            }
        }
    }
    // With no match this returns the probe point itself, so a caller comparing the result with the
    // expected point sees no error from this step alone.
    return n > 0 ? c.toWorld(sum / n) : p;
}

} // namespace

// Data-driven Qt tests: each `_data` slot fills a table of rows and the slot of the same name
// without `_data` runs once per row. Most slots run a construction to a gate and read colours of
// Picture1 at world points.
class TestConstructions2838 : public QObject {
    Q_OBJECT
private slots:
    // Probes of each construction at a gate (0: the finished figure), in the construction's
    // world. `present` false means the colour must not lie within a pixel of the point.
    void probes_data()
    {
        // The rows below push construction number, gate, world point, QBColor index and the
        // `present` flag, in that order.
        addProbeColumns();

        // 28: the divisions end at the computed crossings D..H and start from the rounded
        // points; one division a gate.
        const QPointF A(-4, -5), B(4, -5), C(0, 7.31);
        // D to H are given to six decimals, while the spiral's arcs below use the same points
        // rounded to two. The probes take the rounded ends where the divisions start from them.
        const QPointF D(-2.471971, -0.297491), E(-0.003260, -2.091913);
        const QPointF F(-1.527243, -3.207251), G(-1.890231, -2.094817), H(-1.16, -2.1);
        // Gate 1 shows the triangle's sides. Each later gate adds one division, so pairs of rows
        // with and without a line pin the step at which it appears.
        QTest::newRow("28: side AC") << 28 << 1 << mid(A, C) << 9 << true;
        QTest::newRow("28: side BC") << 28 << 1 << mid(B, C) << 9 << true;
        QTest::newRow("28: DB") << 28 << 1 << mid(D, B) << 9 << true;
        // The same segment is absent at gate 1 and present at gate 2; together the two rows show
        // that EA is drawn in the second step, not earlier.
        QTest::newRow("28: no EA at the first gate") << 28 << 1 << mid(E, A) << 9 << false;
        QTest::newRow("28: EA") << 28 << 2 << mid(E, A) << 9 << true;
        QTest::newRow("28: F to (-2.47, -0.3)")
            << 28 << 3 << mid(F, QPointF(-2.47, -0.3)) << 9 << true;
        QTest::newRow("28: G to (0, -2.1)") << 28 << 4 << mid(G, QPointF(0, -2.1)) << 9 << true;
        QTest::newRow("28: no H before the end")
            << 28 << 4 << mid(H, QPointF(-1.53, -3.21)) << 9 << false;
        QTest::newRow("28: H to (-1.53, -3.21)")
            << 28 << 0 << mid(H, QPointF(-1.53, -3.21)) << 9 << true;
        // A radius of 12 (light red per the probe names elsewhere), checked at gate 4, ensures the
        // spiral is drawn only in the last step.
        QTest::newRow("28: no spiral before the end")
            << 28 << 4 << QPointF(0, -6.94) << 12 << false;
        // The spiral: each arc at the middle of its run, y = yc + σ·√(r² − (x − xc)²).
        struct Arc {
            // (xc, yc) is the arc's centre and (xt, yt) a point it passes through, which fixes its
            // radius. sigma picks the upper (+1) or lower (-1) half, and x0 to x1 is the run in x
            // whose middle is probed.
            double xc, yc, xt, yt;
            int sigma;
            double x0, x1;
        };
        // Arcs are listed in drawing order, each starting where the previous one ends. For
        // example, arc 1 runs from x 0 to 5.54 and arc 2 goes back from 5.54 to 4 on the lower
        // half of the same circle.
        const Arc arcs[9] = {
            {-2.47, -0.3, 0, 7.31, +1, 0, 5.54},
            {-2.47, -0.3, 0, 7.31, -1, 5.54, 4},
            {0, -2.1, 4, -5, -1, 4, -4},
            {-1.53, -3.21, -4, -5, -1, -4, -4.59},
            {-1.53, -3.21, -4, -5, +1, -4.59, -2.47},
            {-1.9, -2.1, -2.47, -0.3, +1, -2.47, -0.015},
            {-1.16, -2.1, 0, -2.1, -1, -0.003, -1.53},
            {0, -2.1, -1.53, -3.21, -1, -1.53, -1.89},
            {-1.53, -3.21, -1.9, -2.1, +1, -1.9, -1.16},
        };
        for (int k = 0; k < 9; ++k) {
            const Arc& a = arcs[k];
            // r² is the squared distance from the centre to the through-point. For arc 1 that is
            // 2.47² + 7.61² = 64.013.
            const double r2 = (a.xt - a.xc) * (a.xt - a.xc) + (a.yt - a.yc) * (a.yt - a.yc);
            const double x = (a.x0 + a.x1) / 2;
            // Solves the circle for y at the run's middle. For arc 1, x = 2.77, (x − xc)² =
            // 27.4576 and y = -0.3 + √36.5554 ≈ 5.746.
            const double y = a.yc + a.sigma * std::sqrt(r2 - (x - a.xc) * (x - a.xc));
            // addRow formats the name with k + 1, giving rows "spiral arc 1" to "spiral arc 9".
            QTest::addRow("28: spiral arc %d", k + 1) << 28 << 0 << QPointF(x, y) << 12 << true;
        }
        // Colour 15 (white) present at the end means nothing has painted the inside of the
        // triangle at this point.
        QTest::newRow("28: inside the triangle white")
            << 28 << 0 << QPointF(1.5, 0.5) << 15 << true;

        // 29: the pentagon, its acute and obtuse triangles filled; the pentagram and its star.
        const QPointF dLeft(-1.347, 1.854); // where V0V2 crosses V1V4
        QTest::newRow("29: pentagon side") << 29 << 1 << mid(pentagon(1), pentagon(2)) << 9 << true;
        QTest::newRow("29: no diagonal at first")
            << 29 << 1 << mid(pentagon(0), pentagon(2)) << 9 << false;
        QTest::newRow("29: diagonal V0V2") << 29 << 2 << mid(pentagon(0), pentagon(2)) << 9 << true;
        // The probe checks white at the origin at gate 2, so the acute triangle must not be filled
        // before gate 3.
        QTest::newRow("29: not filled before the third gate")
            << 29 << 2 << QPointF(0, 0) << 15 << true;
        QTest::newRow("29: acute triangle light yellow") << 29 << 3 << QPointF(0, 0) << 14 << true;
        QTest::newRow("29: obtuse triangle left light green")
            << 29 << 3 << QPointF(-3, 0) << 10 << true;
        QTest::newRow("29: obtuse triangle right light green")
            << 29 << 3 << QPointF(3, 0) << 10 << true;
        QTest::newRow("29: diagonal stays blue over the fills")
            << 29 << 3 << mid(pentagon(0), pentagon(3)) << 9 << true;
        QTest::newRow("29: outside the pentagon white") << 29 << 3 << QPointF(-7, 0) << 15 << true;
        // At gate 4 the point that was light green at gate 3 must be white again, so the fills are
        // cleared before the pentagram is drawn.
        QTest::newRow("29: cleared for the pentagram") << 29 << 4 << QPointF(-3, 0) << 15 << true;
        QTest::newRow("29: pentagram V1V4") << 29 << 4 << QPointF(-4, 1.854) << 9 << true;
        QTest::newRow("29: star's point at V2") << 29 << 5 << QPointF(-2.5, -3.6) << 14 << true;
        // The centroid of V0, V1 and dLeft lies well inside that small triangle, away from all
        // three of its sides.
        QTest::newRow("29: obtuse triangle by V0 and V1 white")
            << 29 << 5 << (pentagon(0) + pentagon(1) + dLeft) / 3 << 15 << true;
        QTest::newRow("29: pentagram stays blue over the star")
            << 29 << 5 << mid(pentagon(1), pentagon(3)) << 9 << true;
        QTest::newRow("29: label E") << 29 << 6 << QPointF(3.8, -5.15) << 9 << true;
        QTest::newRow("29: no label before") << 29 << 5 << QPointF(3.8, -5.15) << 9 << false;
        // At the end the pentagon's side is gone while the pentagram's diagonals remain, so the
        // last step clears and redraws only the star.
        QTest::newRow("29: the pentagon gone at the end")
            << 29 << 0 << mid(pentagon(1), pentagon(2)) << 9 << false;
        QTest::newRow("29: the star's fill gone") << 29 << 0 << QPointF(-3, 0) << 14 << false;
        QTest::newRow("29: pentagram at the end")
            << 29 << 0 << mid(pentagon(3), pentagon(1)) << 9 << true;
        // Two points on each of the nested stars' edges; the midpoints of these pairs are probed
        // in green and red.
        const QPointF g0(0, -2.3), g1(-1.351906, 1.860739);
        const QPointF r0(0.499617, -0.687664), r1(-0.808398, 0.262664);
        QTest::newRow("29: green star") << 29 << 0 << mid(g0, g1) << 10 << true;
        QTest::newRow("29: red star") << 29 << 0 << mid(r0, r1) << 12 << true;
        QTest::newRow("29: inside the red star white") << 29 << 0 << QPointF(0, 0) << 15 << true;

        // 30: the decagon, its radii and the golden triangle above the centre.
        const auto decagon = [](int k) { return polygonVertex(6, 0, 10, k); };
        QTest::newRow("30: side W0W1") << 30 << 0 << mid(decagon(0), decagon(1)) << 9 << true;
        QTest::newRow("30: side W5W6") << 30 << 0 << mid(decagon(5), decagon(6)) << 9 << true;
        // Half the vertex vector is the midpoint of the radius from O, away from the centre where
        // all radii meet.
        QTest::newRow("30: radius to W7") << 30 << 0 << decagon(7) / 2 << 9 << true;
        QTest::newRow("30: triangle O W2 W3 light yellow")
            << 30 << 0 << QPointF(0, 2) << 14 << true;
        QTest::newRow("30: yellow reaches the side") << 30 << 0 << QPointF(0, 5.5) << 14 << true;
        // At y = 2 the radius O W2 is at x = 2·cot 72° ≈ 0.65, so (1, 2) lies in the neighbouring
        // triangle, which must stay unfilled.
        QTest::newRow("30: the next triangle white") << 30 << 0 << QPointF(1, 2) << 15 << true;
        QTest::newRow("30: below the centre white") << 30 << 0 << QPointF(0, -2) << 15 << true;

        // 31: the octagon with the side AB and the radius OA.
        QTest::newRow("31: AB light red") << 31 << 0 << mid(octagon(0), octagon(1)) << 12 << true;
        QTest::newRow("31: OA light green") << 31 << 0 << octagon(0) / 2 << 10 << true;
        QTest::newRow("31: side V4V5") << 31 << 0 << mid(octagon(4), octagon(5)) << 9 << true;
        QTest::newRow("31: centre marked") << 31 << 0 << QPointF(0, 0) << 9 << true;
        // Only the radius to A is drawn; the midpoint of O V1 must carry no light green within 10
        // pixels.
        QTest::newRow("31: no radius to B") << 31 << 0 << octagon(1) / 2 << 10 << false;

        // 32: circle of centre O = (-4, 0) and radius 4; P = (√8 - 4, √8); a = |AP|.
        const QPointF O32(-4, 0), A32(-4, 4), P32(std::sqrt(8.0) - 4, std::sqrt(8.0));
        const double a = std::sqrt(32 - 8 * std::sqrt(8.0));
        QTest::newRow("32: circle at B") << 32 << 1 << QPointF(0, 0) << 9 << true;
        QTest::newRow("32: circle at the bottom") << 32 << 1 << QPointF(-4, -4) << 9 << true;
        QTest::newRow("32: x axis") << 32 << 1 << QPointF(7, 0) << 9 << true;
        QTest::newRow("32: no bisector yet") << 32 << 1 << mid(O32, P32) << 9 << false;
        QTest::newRow("32: bisector OP") << 32 << 2 << mid(O32, P32) << 9 << true;
        QTest::newRow("32: no AP yet") << 32 << 2 << mid(A32, P32) << 12 << false;
        QTest::newRow("32: AP light red") << 32 << 3 << mid(A32, P32) << 12 << true;
        QTest::newRow("32: tangent at A") << 32 << 4 << QPointF(0, 4) << 9 << true;
        // The tangent at A is y = 4. AP is laid on it from x = 2, so it ends at about 5.061 and
        // its middle is at about 3.53.
        QTest::newRow("32: AP carried onto the tangent")
            << 32 << 4 << QPointF(2 + a / 2, 4) << 12 << true;
        // At x ≈ 5.36 the carried length would be 0.3 too long; this catches a segment that
        // overshoots a.
        QTest::newRow("32: not carried beyond a")
            << 32 << 4 << QPointF(2 + a + 0.3, 4) << 12 << false;
        QTest::newRow("32: no rectangle before the end")
            << 32 << 4 << QPointF(2 + a / 2, 2) << 14 << false;
        // The rectangle spans x from 2 to 2 + a and y from 0 to 4. It is filled only in the last
        // step, after gate 4.
        QTest::newRow("32: rectangle light yellow")
            << 32 << 0 << QPointF(2 + a / 2, 2) << 14 << true;
        QTest::newRow("32: rectangle's bottom light red")
            << 32 << 0 << QPointF(2 + a / 2, 0) << 12 << true;
        QTest::newRow("32: rectangle's left side light blue")
            << 32 << 0 << QPointF(2, 2) << 9 << true;
        QTest::newRow("32: rectangle's right side light blue")
            << 32 << 0 << QPointF(2 + a, 2) << 9 << true;
        QTest::newRow("32: right of the rectangle white")
            << 32 << 0 << QPointF(2 + a + 0.3, 2) << 15 << true;
        QTest::newRow("32: radius OA") << 32 << 0 << mid(O32, A32) << 9 << true;

        // 33: the circle of radius 6 standing for √2; the Córdova point at 6·cos(π/8).
        const QPointF Q33(6 * std::cos(kPi / 8), 6 * std::sin(kPi / 8));
        QTest::newRow("33: circle") << 33 << 1 << QPointF(0, -6) << 9 << true;
        // The marks are probed at y 0.06, just above the axis, so the axis itself does not account
        // for the match.
        QTest::newRow("33: mark 1 at 4.26") << 33 << 1 << QPointF(4.26, 0.06) << 9 << true;
        QTest::newRow("33: mark 2 at 8.5") << 33 << 1 << QPointF(8.5, 0.06) << 9 << true;
        QTest::newRow("33: y axis") << 33 << 1 << QPointF(0, 6.5) << 9 << true;
        // (2.1, 2.1) lies on the line y = x; it must be blank at gate 1 and carry the bisector
        // from gate 2.
        QTest::newRow("33: no bisector yet") << 33 << 1 << QPointF(2.1, 2.1) << 9 << false;
        QTest::newRow("33: bisector to P") << 33 << 2 << QPointF(2.1, 2.1) << 9 << true;
        QTest::newRow("33: no OQ yet") << 33 << 2 << Q33 / 2 << 9 << false;
        QTest::newRow("33: OQ") << 33 << 3 << Q33 / 2 << 9 << true;
        // Probing at half Q's height keeps the point clear of both Q and its foot on the axis.
        QTest::newRow("33: no perpendicular yet")
            << 33 << 3 << QPointF(Q33.x(), Q33.y() / 2) << 9 << false;
        QTest::newRow("33: perpendicular from Q")
            << 33 << 0 << QPointF(Q33.x(), Q33.y() / 2) << 9 << true;
        QTest::newRow("33: Córdova point light red")
            << 33 << 0 << QPointF(Q33.x(), 0) << 12 << true;

        // 34: the silver rectangles V3-V7, then V2-V6; last the radius and the side.
        QTest::newRow("34: octagon") << 34 << 1 << mid(octagon(1), octagon(2)) << 9 << true;
        // The origin is white at gate 1; the next row shows it filled light yellow at gate 2.
        QTest::newRow("34: empty at first") << 34 << 1 << QPointF(0, 0) << 15 << true;
        QTest::newRow("34: first rectangle light yellow") << 34 << 2 << QPointF(0, 0) << 14 << true;
        QTest::newRow("34: first rectangle over the side V3V4")
            << 34 << 2 << mid(octagon(3), octagon(4)) << 12 << true;
        // octagon(3).y = 6·sin 157.5° ≈ 2.296, the height of the first rectangle's top edge.
        QTest::newRow("34: first rectangle's top light red")
            << 34 << 2 << QPointF(0, octagon(3).y()) << 12 << true;
        QTest::newRow("34: above the first rectangle white")
            << 34 << 2 << QPointF(0, 4) << 15 << true;
        // (0, 4) is white at gate 2 but light yellow at gate 3, so the second rectangle is taller
        // than the first.
        QTest::newRow("34: second rectangle upright") << 34 << 3 << QPointF(0, 4) << 14 << true;
        QTest::newRow("34: first rectangle cleared") << 34 << 3 << QPointF(4, 0) << 15 << true;
        // octagon(6).x = 6·cos 292.5° ≈ 2.296, the second rectangle's right side.
        QTest::newRow("34: second rectangle's side light red")
            << 34 << 3 << QPointF(octagon(6).x(), 0) << 12 << true;
        QTest::newRow("34: cleared at the end") << 34 << 0 << QPointF(0, 4) << 15 << true;
        QTest::newRow("34: radius R light green") << 34 << 0 << octagon(1) / 2 << 10 << true;
        QTest::newRow("34: side L light red")
            << 34 << 0 << mid(octagon(0), octagon(1)) << 12 << true;

        // 35, in its world (-12, 12)-(12, -12): the cube's dense edges and the octahedron.
        QTest::newRow("35: front face, left") << 35 << 0 << QPointF(-8, 0) << 9 << true;
        QTest::newRow("35: front face, bottom") << 35 << 0 << QPointF(0, -8) << 9 << true;
        QTest::newRow("35: front face, right") << 35 << 0 << QPointF(4, 0) << 9 << true;
        QTest::newRow("35: front face, top") << 35 << 0 << QPointF(0, 4) << 9 << true;
        QTest::newRow("35: back face, top") << 35 << 0 << QPointF(2, 8) << 9 << true;
        QTest::newRow("35: back face, right") << 35 << 0 << QPointF(8, 2) << 9 << true;
        QTest::newRow("35: receding edge") << 35 << 0 << QPointF(6, 6) << 9 << true;
        QTest::newRow("35: equator") << 35 << 0 << QPointF(-3, 3) << 9 << true;
        QTest::newRow("35: edge to the front vertex") << 35 << 0 << QPointF(2, -1) << 9 << true;
        QTest::newRow("35: left face empty") << 35 << 0 << QPointF(-7, 2) << 15 << true;
    }
    // checkProbe reads the row's columns and runs the check, so probes and trigonometricGraphs
    // share the same logic.
    void probes() { checkProbe(); }

    // Each seed of a flood fill lies a few pixels from a line: the fill paints the seed's region
    // and stops at that line, so that the point just across it keeps its colour.
    void floodFillSeeds_data()
    {
        // Each row pairs a seed with a point just across a bounding line, both given with QBColor
        // indexes.
        QTest::addColumn<int>("construction");
        QTest::addColumn<int>("gate");
        QTest::addColumn<QPointF>("seed");
        QTest::addColumn<int>("color");
        QTest::addColumn<QPointF>("across");
        QTest::addColumn<int>("acrossColor");

        // The pentagon: V0V2 and V1V2 bound the left obtuse triangle.
        QTest::newRow("29: acute triangle, across V0V3")
            << 29 << 3 << QPointF(0, 0) << 14 << QPointF(2.5, 0) << 10;
        QTest::newRow("29: left obtuse triangle, across V1V2")
            << 29 << 3 << QPointF(-3, 0) << 10 << QPointF(-5.5, 0) << 15;
        QTest::newRow("29: right obtuse triangle, across V3V4")
            << 29 << 3 << QPointF(3, 0) << 10 << QPointF(5.5, 0) << 15;
        // The star: each seed's nearest line, and another that bounds its point. (-3, 0) lies 3
        // pixels above V1V3, (0, 2) 5 pixels above V1V4.
        QTest::newRow("29: point at V1, across V1V3")
            << 29 << 5 << QPointF(-3, 0) << 14 << QPointF(-3, -0.45) << 15;
        QTest::newRow("29: point at V4, across V4V2")
            << 29 << 5 << QPointF(3, 0) << 14 << QPointF(3, -0.45) << 15;
        // Here both sides are colour 14, because the inner pentagon is also yellow. The row shows
        // that crossing V1V4 at this point does not change the colour.
        QTest::newRow("29: point at V0, across V1V4 into the inner pentagon")
            << 29 << 5 << QPointF(0, 2) << 14 << QPointF(0, 1.6) << 14;
        QTest::newRow("29: point at V0, across V0V3")
            << 29 << 5 << QPointF(0, 2) << 14 << QPointF(1.6, 2) << 15;
        QTest::newRow("29: point at V2, across V2V4")
            << 29 << 5 << QPointF(-2, -3) << 14 << QPointF(-2, -4.2) << 15;
        QTest::newRow("29: point at V2, across V2V0")
            << 29 << 5 << QPointF(-2, -3) << 14 << QPointF(-3.2, -3) << 15;
        QTest::newRow("29: point at V3, across V3V1")
            << 29 << 5 << QPointF(2, -3) << 14 << QPointF(2, -4.2) << 15;
        QTest::newRow("29: point at V3, across V3V0")
            << 29 << 5 << QPointF(2, -3) << 14 << QPointF(3.2, -3) << 15;
        // The across point (0.9, 2) is just past O W2, which at y = 2 lies at x ≈ 0.65.
        QTest::newRow("30: triangle O W2 W3, across O W2")
            << 30 << 0 << QPointF(0, 2) << 14 << QPointF(0.9, 2) << 15;
    }
    void floodFillSeeds()
    {
        QFETCH(int, construction);
        QFETCH(int, gate);
        QFETCH(QPointF, seed);
        QFETCH(int, color);
        QFETCH(QPointF, across);
        QFETCH(int, acrossColor);
        // With a gate, the construction is run only up to that gate before the image is read.
        auto host = runConstruction(construction, gate);
        // Colours are compared as names, so a failure prints readable colours rather than numbers.
        QCOMPARE(colorAt(*host, seed.x(), seed.y()), colorName(QBColor(color)));
        QCOMPARE(colorAt(*host, across.x(), across.y()), colorName(QBColor(acrossColor)));
        // The seed's neighbourhood is filled whole: no white pixel was left beside it.
        QVERIFY(!colorNear(*host, seed.x(), seed.y(), QBColor(15), 2));
    }

    // What each construction asks of its page, in order: the gates, the buttons, "Continuar".
    void pageCalls_data()
    {
        QTest::addColumn<int>("construction");
        QTest::addColumn<QString>("calls");

        // Each word is one page call, recorded by TestHost in order. "wait" marks a gate, and 29
        // interleaves its fills between gates.
        QTest::newRow("28") << 28 << "reset disable wait wait wait wait finish";
        QTest::newRow("29") << 29
                            << "reset disable wait wait fill fill fill wait wait fill fill fill "
                               "fill fill fill wait wait finish";
        // 30 and 31 call neither "disable" nor "finish": they draw without gates or button
        // changes.
        QTest::newRow("30 draws in one go, the buttons untouched") << 30 << "reset fill";
        QTest::newRow("31 draws in one go, the buttons untouched") << 31 << "reset";
        QTest::newRow("32") << 32 << "reset disable wait wait wait wait finish";
        QTest::newRow("33") << 33 << "reset disable wait wait wait finish";
        QTest::newRow("34") << 34 << "reset disable wait wait wait finish";
        QTest::newRow("35 never waits") << 35 << "reset disable enable";
        // 36 records only "image1", with no reset.
        QTest::newRow("36 only lays its picture") << 36 << "image1";
        QTest::newRow("37 disables after the frame") << 37 << "reset disable enable";
        QTest::newRow("38") << 38 << "reset disable enable";
    }
    void pageCalls()
    {
        QFETCH(int, construction);
        QFETCH(QString, calls);
        TestHost host;
        // constructionRoutine returns a routine that is applied to the host and yields a resumable
        // StepScript.
        StepScript script = constructionRoutine(construction)(host);
        int turns = 0;
        // resume(0) advances the script and returns true while more remains. The 10-million turn
        // cap ends a script that never finishes, and the done() check then fails.
        while (script.resume(0) && ++turns < 10'000'000) {
        }
        QVERIFY(script.done());
        // The calls string must match exactly, including order and repetition.
        QCOMPARE(host.calls, calls);
    }

    void finalState_data()
    {
        QTest::addColumn<int>("construction");
        QTest::addColumn<int>("drawWidth");
        QTest::addColumn<int>("drawStyle");
        // The index is turned into a colour with QBColor when compared against ForeColor.
        QTest::addColumn<int>("foreColor"); // QBColor index
        QTest::addColumn<QRectF>("world");  // left, top, width, height

        // QRectF(-10, 10, 20, -20) has its top at 10 and a negative height, because the world's y
        // axis points up. Its bottom is -10.
        const QRectF standard(-10, 10, 20, -20);
        // The graph world runs from -1.12 to 2.12 on both axes: left -1.12 plus width 3.24 gives
        // 2.12.
        const QRectF graph(-1.12, 2.12, 3.24, -3.24);
        QTest::newRow("28") << 28 << 2 << 0 << 9 << standard;
        QTest::newRow("29 leaves the pen light red") << 29 << 2 << 0 << 12 << standard;
        QTest::newRow("30") << 30 << 2 << 0 << 9 << standard;
        QTest::newRow("31") << 31 << 2 << 0 << 9 << standard;
        QTest::newRow("32") << 32 << 2 << 0 << 9 << standard;
        QTest::newRow("33") << 33 << 2 << 0 << 9 << standard;
        QTest::newRow("34") << 34 << 2 << 0 << 9 << standard;
        QTest::newRow("35 keeps its world") << 35 << 1 << 0 << 9 << QRectF(-12, 12, 24, -24);
        QTest::newRow("37 keeps the graph's world") << 37 << 5 << 2 << 0 << graph;
        QTest::newRow("38 keeps the graph's world") << 38 << 5 << 2 << 0 << graph;
    }
    void finalState()
    {
        QFETCH(int, construction);
        QFETCH(int, drawWidth);
        QFETCH(int, drawStyle);
        QFETCH(int, foreColor);
        QFETCH(QRectF, world);
        // Without a gate the construction runs to its end.
        auto host = runConstruction(construction);
        Canvas& c = host->Picture1();
        QVERIFY(!host->runner().isRunning());
        QCOMPARE(c.DrawWidth(), drawWidth);
        QCOMPARE(c.DrawStyle(), drawStyle);
        QCOMPARE(c.ForeColor(), QBColor(foreColor));
        QCOMPARE(c.DrawMode(), int(Canvas::CopyPen));
        QCOMPARE(c.FillStyle(), int(Canvas::FillTransparent));
        const QRectF actual(c.ScaleLeft(), c.ScaleTop(), c.ScaleWidth(), c.ScaleHeight());
        // Scale values are compared within 1e-5 rather than exactly. On failure the message prints
        // the actual world so it can be read off.
        QVERIFY2(std::abs(actual.left() - world.left()) < 1e-5 &&
                     std::abs(actual.top() - world.top()) < 1e-5 &&
                     std::abs(actual.width() - world.width()) < 1e-5 &&
                     std::abs(actual.height() - world.height()) < 1e-5,
                 qPrintable(QStringLiteral("world %1, %2, %3, %4")
                                .arg(actual.left())
                                .arg(actual.top())
                                .arg(actual.width())
                                .arg(actual.height())));
        // After a finished construction, "Continuar" is disabled and the buttons are enabled
        // again.
        QVERIFY(!host->continuarEnabled());
        QVERIFY(host->buttonsEnabled());
        if (construction == 37 || construction == 38) {
            // The font stays for the constructions that follow.
            QCOMPARE(c.FontName(), QStringLiteral("MS Sans Serif"));
            // 37 and 38 must leave this font set, since later constructions rely on it.
            QCOMPARE(c.FontSize(), 8.0);
        }
    }

    // Each row is a segment sampled along its length for the coverage share of one colour. The
    // dotted flag selects which range the share must fall in.
    void dottedLines_data()
    {
        QTest::addColumn<int>("construction");
        QTest::addColumn<QPointF>("from");
        QTest::addColumn<QPointF>("to");
        QTest::addColumn<int>("color");
        QTest::addColumn<bool>("dotted");

        // 35's hidden edges (probed away from the lines that cross them).
        QTest::newRow("35: hidden vertical edge")
            << 35 << QPointF(-4, 7.5) << QPointF(-4, 4.5) << 9 << true;
        QTest::newRow("35: hidden edge of the bottom")
            << 35 << QPointF(-1, -4) << QPointF(3.5, -4) << 9 << true;
        QTest::newRow("35: hidden edge to the back vertex")
            << 35 << QPointF(-5.5, 0.125) << QPointF(-2.5, 0.875) << 9 << true;
        QTest::newRow("35: dense edge solid")
            << 35 << QPointF(-8, 3) << QPointF(-8, -7) << 9 << false;
        QTest::newRow("35: edge to the front vertex solid")
            << 35 << QPointF(-1.5, -1.875) << QPointF(3.5, -0.625) << 9 << false;
        QTest::newRow("37: guide at 0.666")
            << 37 << QPointF(0.666, 1.55) << QPointF(0.666, 1.3) << 0 << true;
        QTest::newRow("37: guide to phi")
            << 37 << QPointF(0.05, 0.618) << QPointF(0.35, 0.618) << 0 << true;
        QTest::newRow("38: guide at 0.904")
            << 38 << QPointF(0.904, 1.55) << QPointF(0.904, 1.3) << 0 << true;
        QTest::newRow("38: guide to Phi")
            << 38 << QPointF(0.05, 1.618) << QPointF(0.5, 1.618) << 0 << true;
    }
    void dottedLines()
    {
        QFETCH(int, construction);
        QFETCH(QPointF, from);
        QFETCH(QPointF, to);
        QFETCH(int, color);
        QFETCH(bool, dotted);
        auto host = runConstruction(construction);
        // coverage gives the share of the segment in the given colour. A dotted line leaves gaps,
        // so its share must fall between 0.25 and 0.8, while a solid line must exceed 0.95.
        const double share = coverage(host->Picture1(), from, to, QBColor(color));
        if (dotted)
            QVERIFY2(share > 0.25 && share < 0.8, qPrintable(QString::number(share)));
        else
            QVERIFY2(share > 0.95, qPrintable(QString::number(share)));
    }

    // The trigonometric graphs: the curves the two share, and where they differ.
    void trigonometricGraphs_data()
    {
        addProbeColumns();

        // Both graphs share the sine, the cosine, and the marks at 0.618 and 1.618. A point at x
        // 1.43 must be past the curves' end at 1.4.
        for (int n : {37, 38}) {
            QTest::addRow("%d: sine", n) << n << kEnd << QPointF(1, std::sin(1.0)) << 10 << true;
            QTest::addRow("%d: cosine", n) << n << kEnd << QPointF(0.3, std::cos(0.3)) << 9 << true;
            QTest::addRow("%d: mark at phi", n) << n << kEnd << QPointF(0, 0.618) << 12 << true;
            QTest::addRow("%d: mark at Phi", n) << n << kEnd << QPointF(0, 1.618) << 12 << true;
            QTest::addRow("%d: curves end at 1.4", n)
                << n << kEnd << QPointF(1.43, std::sin(1.43)) << 10 << false;
        }
        // tan 1 ≈ 1.557 is drawn, but tan 1.1 ≈ 1.965 is past the 1.8 cut-off and must be blank.
        QTest::newRow("37: tangent") << 37 << kEnd << QPointF(1, std::tan(1.0)) << 12 << true;
        QTest::newRow("37: tangent stops below 1.8")
            << 37 << kEnd << QPointF(1.1, std::tan(1.1)) << 12 << false;
        // 1/sin 1 ≈ 1.188 is drawn, while 1/sin 0.55 ≈ 1.914 is above 1.8, so the cosecant must
        // not have started there.
        QTest::newRow("37: cosecant") << 37 << kEnd << QPointF(1, 1 / std::sin(1.0)) << 11 << true;
        QTest::newRow("37: cosecant starts below 1.8")
            << 37 << kEnd << QPointF(0.55, 1 / std::sin(0.55)) << 11 << false;
        QTest::newRow("37: no cosecant dot from x = 0")
            << 37 << kEnd << QPointF(0, 0) << 11 << false;
        // The secant belongs to 38 only; 1/cos 0.5 ≈ 1.139 must be blank in 37.
        QTest::newRow("37: no secant")
            << 37 << kEnd << QPointF(0.5, 1 / std::cos(0.5)) << 11 << false;
        // The crossing mark distinguishes the two graphs: 37 marks 0.666 and not 0.904, and 38 the
        // reverse.
        QTest::newRow("37: crossing marked at 0.666")
            << 37 << kEnd << QPointF(0.666, 0) << 12 << true;
        QTest::newRow("37: nothing marked at 0.904")
            << 37 << kEnd << QPointF(0.904, 0) << 12 << false;
        QTest::newRow("38: secant") << 38 << kEnd << QPointF(0.5, 1 / std::cos(0.5)) << 11 << true;
        // 1/cos 1 ≈ 1.851 is above 1.8, so the secant must have stopped before x = 1.
        QTest::newRow("38: secant stops below 1.8")
            << 38 << kEnd << QPointF(1.0, 1 / std::cos(1.0)) << 11 << false;
        QTest::newRow("38: cotangent") << 38 << kEnd << QPointF(1, 1 / std::tan(1.0)) << 12 << true;
        // cot 0.5 ≈ 1.830 is above 1.8, whereas cot 1 ≈ 0.642 is drawn.
        QTest::newRow("38: cotangent starts below 1.8")
            << 38 << kEnd << QPointF(0.5, 1 / std::tan(0.5)) << 12 << false;
        QTest::newRow("38: no cotangent dot from x = 0")
            << 38 << kEnd << QPointF(0, 1) << 12 << false;
        QTest::newRow("38: no tangent") << 38 << kEnd << QPointF(1, std::tan(1.0)) << 12 << false;
        QTest::newRow("38: crossing marked at 0.904")
            << 38 << kEnd << QPointF(0.904, 0) << 12 << true;
        QTest::newRow("38: nothing marked at 0.666")
            << 38 << kEnd << QPointF(0.666, 0) << 12 << false;
    }
    void trigonometricGraphs() { checkProbe(); }

    void quarticCrossings()
    {
        // The graph shows y in tens. The four crossings are marked on both the curve and the
        // line, where their abscissae are; the middle-to-outer distances are in ratio φ.
        Canvas c(QSize(636, 636));
        DrawQuarticGraph(c);
        const double root5 = std::sqrt(5.0);
        // These are the roots of x⁴ − 2x³ − 12x² + 13x + 22 = 0, where the curve meets y = -13x -
        // 22. For example, x = -1 gives 1 + 2 − 12 − 13 + 22 = 0.
        const double xs[4] = {(1 - 3 * root5) / 2, -1, 2, (1 + 3 * root5) / 2};
        double found[4];
        for (int k = 0; k < 4; ++k) {
            const double x = xs[k];
            // For x = 2, y = 16 − 16 − 48 = -48, equal to -26 − 22 on the line, so it is plotted
            // at (2, -4.8).
            const double y = x * x * x * x - 2 * x * x * x - 12 * x * x;
            QVERIFY(std::abs(y - (-13 * x - 22)) < 1e-9); // a crossing indeed
            const QPointF p(x, y / 10);
            // A black mark must sit within 1 pixel, while the blue curve (9) and the red line (12)
            // need only be within 5, since the mark covers them.
            QVERIFY2(colorNear(c, p.x(), p.y(), QBColor(0), 1), qPrintable(QString::number(x)));
            QVERIFY(colorNear(c, p.x(), p.y(), QBColor(9), 5));
            QVERIFY(colorNear(c, p.x(), p.y(), QBColor(12), 5));
            // The centre of the black pixels locates each mark to well under a pixel, so a mark
            // drawn off its abscissa by 0.02 or more is caught.
            found[k] = centreOfColorNear(c, p, QBColor(0), 4).x();
            QVERIFY2(std::abs(found[k] - x) < 0.02, qPrintable(QString::number(found[k])));
        }
        // Middle-to-outer ratios: 3 / 1.854 ≈ 1.618 and 4.854 / 3 ≈ 1.618, both φ.
        const double ratio = (found[2] - found[1]) / (found[1] - found[0]);
        QVERIFY2(std::abs(ratio - kPhi) < 0.02, qPrintable(QString::number(ratio)));
        QVERIFY(std::abs((found[3] - found[1]) / (found[2] - found[1]) - kPhi) < 0.02);
        // The curve between the crossings, and the line: f(0.5) = -3.1875 and f(-2) = -16.
        QVERIFY(colorNear(c, 0.5, -0.31875, QBColor(9)));
        QVERIFY(colorNear(c, -2, -1.6, QBColor(9)));
        QVERIFY(colorNear(c, 0, -2.2, QBColor(12)));
        QVERIFY(colorNear(c, 4.5, (-13 * 4.5 - 22) / 10, QBColor(12)));
        // Nothing else at the origin's side of the curve: f's local maximum at (0, 0).
        QVERIFY(!colorNear(c, 0, 1, QBColor(9)));
    }
};

// QTEST_MAIN provides main(), which runs every private slot of the class. The .moc include is
// needed because the class declares Q_OBJECT in this .cpp.
QTEST_MAIN(TestConstructions2838)
#include "tst_constructions_28_38.moc"
