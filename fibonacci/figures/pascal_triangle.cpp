// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#include "fibonacci/figures/pascal_triangle.h"

#include "faces/fonts.h"

#include <QFontMetricsF>
#include <QPainter>

#include <array>
#include <cmath>

namespace lumedra::fibonacci {

namespace {

const QColor kGridColor(172, 190, 226);
const QColor kNumberColor(0, 40, 190);
const QColor kArrowColor(40, 100, 235);
const QColor kSumColor(220, 0, 0);
const QColor kIndexColor(140, 140, 140);

// Room, in pixels, for the row numbers on the left and the column numbers below, and the
// white border around everything.
constexpr double kIndexWidth = 30;
constexpr double kIndexHeight = 28;
constexpr double kBorder = 8;

// C(n, k) for the rows shown.
int binomial(int n, int k)
{
    if (k < 0 || k > n)
        return 0;
    int c = 1;
    for (int i = 1; i <= k; ++i)
        c = c * (n - k + i) / i;
    return c;
}

QFont pixelFont(double pixels, bool bold)
{
    QFont font = faces::designFont(QStringLiteral("MS Sans Serif"), 10, bold);
    font.setPixelSize(int(std::lround(pixels)));
    return font;
}

// The grid of cells: row -1 (above the triangle, for the first sum) to 9, columns 0 to 9.
class Grid {
public:
    explicit Grid(QSize size)
        : m_left(kBorder + kIndexWidth), m_top(kBorder),
          m_cellWidth((size.width() - m_left - kBorder) / kPascalRows),
          m_cellHeight((size.height() - m_top - kBorder - kIndexHeight) / (kPascalRows + 1))
    {
    }
    // Corner (column c, row r) of the cells; row -1 is the top.
    QPointF corner(double c, double r) const
    {
        return {m_left + c * m_cellWidth, m_top + (r + 1) * m_cellHeight};
    }
    QPointF centre(int r, int c) const { return corner(c + 0.5, r + 0.5); }
    QRectF cell(int r, int c) const { return {corner(c, r), corner(c + 1, r + 1)}; }
    double cellWidth() const { return m_cellWidth; }
    double cellHeight() const { return m_cellHeight; }

private:
    double m_left;
    double m_top;
    double m_cellWidth;
    double m_cellHeight;
};

// A number and the box its text takes, centred on a point.
struct Label {
    QString text;
    QPointF centre;
    QRectF box;
};

Label labelAt(const QString& text, QPointF centre, const QFontMetricsF& metrics)
{
    const QRectF tight = metrics.tightBoundingRect(text);
    QRectF box(0, 0, tight.width(), metrics.capHeight());
    box.moveCenter(centre);
    return {text, centre, box};
}

void drawLabel(QPainter& p, const Label& label, const QFontMetricsF& metrics)
{
    // Centred on the digits' own extent, not on the font's line box.
    const QRectF tight = metrics.tightBoundingRect(label.text);
    p.drawText(QPointF(label.box.left() - tight.left(), label.box.bottom()), label.text);
}

// How far a line through a label's centre, in the direction `unit`, runs inside the label's
// box grown by `margin`.
double reachOut(const Label& label, QPointF unit, double margin)
{
    const double halfW = label.box.width() / 2 + margin;
    const double halfH = label.box.height() / 2 + margin;
    const double alongX = unit.x() != 0 ? halfW / std::abs(unit.x()) : 1e9;
    const double alongY = unit.y() != 0 ? halfH / std::abs(unit.y()) : 1e9;
    return std::min(alongX, alongY);
}

void drawArrowhead(QPainter& p, QPointF tip, QPointF unit, double length, double halfWidth)
{
    const QPointF normal(-unit.y(), unit.x());
    const QPointF base = tip - unit * length;
    p.drawPolygon(QPolygonF{tip, base + normal * halfWidth, base - normal * halfWidth});
}

} // namespace

QImage PascalTriangleImage(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    if (size.isEmpty())
        return image;
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const Grid grid(size);

    const QFont numberFont = pixelFont(grid.cellHeight() * 0.36, true);
    const QFont sumFont = pixelFont(grid.cellHeight() * 0.40, true);
    const QFont indexFont = pixelFont(grid.cellHeight() * 0.27, false);
    const QFontMetricsF numberMetrics(numberFont);
    const QFontMetricsF sumMetrics(sumFont);
    const QFontMetricsF indexMetrics(indexFont);

    // The triangle's numbers, and the diagonals' sums just past its edge: diagonal d starts at
    // row d of the first column, rises through (d - 1, 1), (d - 2, 2)... and its sum F(d + 1)
    // stands in the next cell up and to the right.
    std::array<std::array<Label, kPascalRows>, kPascalRows> numbers;
    for (int r = 0; r < kPascalRows; ++r)
        for (int c = 0; c <= r; ++c)
            numbers[r][c] =
                labelAt(QString::number(binomial(r, c)), grid.centre(r, c), numberMetrics);
    std::array<Label, kPascalRows> sums;
    for (int d = 0; d < kPascalRows; ++d) {
        int sum = 0;
        for (int c = 0; c <= d / 2; ++c)
            sum += binomial(d - c, c);
        sums[d] =
            labelAt(QString::number(sum), grid.centre((d + 1) / 2 - 1, d / 2 + 1), sumMetrics);
    }

    // The grid of the triangle: a staircase of cells, row r holding columns 0..r.
    p.setPen(QPen(kGridColor, 1.2));
    p.setBrush(Qt::NoBrush);
    for (int r = 0; r < kPascalRows; ++r)
        for (int c = 0; c <= r; ++c)
            p.drawRect(grid.cell(r, c));

    // Row numbers on the left, column numbers below.
    p.setFont(indexFont);
    p.setPen(kIndexColor);
    for (int r = 0; r < kPascalRows; ++r) {
        const QPointF at(kBorder + kIndexWidth / 2, grid.centre(r, 0).y());
        drawLabel(p, labelAt(QString::number(r), at, indexMetrics), indexMetrics);
    }
    for (int c = 0; c < kPascalRows; ++c) {
        const QPointF at(grid.centre(0, c).x(), grid.corner(0, kPascalRows).y() + kIndexHeight / 2);
        drawLabel(p, labelAt(QString::number(c), at, indexMetrics), indexMetrics);
    }

    // The arrows: from the bottom-left corner of the diagonal's first cell, through the cells'
    // corners between its numbers, broken around each number, to a head just short of the sum.
    const double step = std::hypot(grid.cellWidth(), grid.cellHeight());
    const QPointF unit(grid.cellWidth() / step, -grid.cellHeight() / step);
    const double gap = grid.cellHeight() * 0.09;
    const double headLength = grid.cellHeight() * 0.22;
    for (int d = 0; d < kPascalRows; ++d) {
        const QPointF tip = sums[d].centre - unit * reachOut(sums[d], unit, gap);
        p.setPen(QPen(kArrowColor, 1.6, Qt::SolidLine, Qt::FlatCap));
        QPointF from = grid.corner(0, d + 1);
        for (int c = 0; c <= d / 2; ++c) {
            const Label& number = numbers[d - c][c];
            const double reach = reachOut(number, unit, gap);
            p.drawLine(from, number.centre - unit * reach);
            from = number.centre + unit * reach;
        }
        p.drawLine(from, tip - unit * headLength * 0.8);
        p.setPen(Qt::NoPen);
        p.setBrush(kArrowColor);
        drawArrowhead(p, tip, unit, headLength, headLength * 0.38);
    }

    // The numbers over everything.
    p.setFont(numberFont);
    p.setPen(kNumberColor);
    for (int r = 0; r < kPascalRows; ++r)
        for (int c = 0; c <= r; ++c)
            drawLabel(p, numbers[r][c], numberMetrics);
    p.setFont(sumFont);
    p.setPen(kSumColor);
    for (const Label& sum : sums)
        drawLabel(p, sum, sumMetrics);
    return image;
}

} // namespace lumedra::fibonacci
