// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#include "canvas/canvas.h"

#include "canvas/palette.h"
#include "faces/fonts.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace lumedra {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kDotsPerMeter96 = 3780; // 96 dots per inch

// The binary raster operation of a DrawMode, on one pixel.
inline QRgb rasterOp(int mode, QRgb pen, QRgb dst)
{
    QRgb r;
    switch (mode) {
    case 1: r = 0; break;
    case 2: r = ~(pen | dst); break;
    case 3: r = dst & ~pen; break;
    case 4: r = ~pen; break;
    case 5: r = pen & ~dst; break;
    case 6: r = ~dst; break;
    case 7: r = pen ^ dst; break;
    case 8: r = ~(pen & dst); break;
    case 9: r = pen & dst; break;
    case 10: r = ~(pen ^ dst); break;
    case 11: r = dst; break;
    case 12: r = dst | ~pen; break;
    case 14: r = pen | ~dst; break;
    case 15: r = pen | dst; break;
    case 16: r = 0xffffffu; break;
    default: r = pen; break;
    }
    return r | 0xff000000u;
}

QPainter::CompositionMode compositionOf(int mode)
{
    switch (mode) {
    case 1: return QPainter::RasterOp_ClearDestination;
    case 2: return QPainter::RasterOp_NotSourceAndNotDestination;
    case 3: return QPainter::RasterOp_NotSourceAndDestination;
    case 4: return QPainter::RasterOp_NotSource;
    case 5: return QPainter::RasterOp_SourceAndNotDestination;
    case 6: return QPainter::RasterOp_NotDestination;
    case 7: return QPainter::RasterOp_SourceXorDestination;
    case 8: return QPainter::RasterOp_NotSourceOrNotDestination;
    case 9: return QPainter::RasterOp_SourceAndDestination;
    case 10: return QPainter::RasterOp_NotSourceXorDestination;
    case 11: return QPainter::CompositionMode_Destination;
    case 12: return QPainter::RasterOp_NotSourceOrDestination;
    case 14: return QPainter::RasterOp_SourceOrNotDestination;
    case 15: return QPainter::RasterOp_SourceOrDestination;
    case 16: return QPainter::RasterOp_SetDestination;
    default: return QPainter::CompositionMode_SourceOver;
    }
}

// The whole number at or below v, for positions on and near the image; far off it, or not a
// number, a value far off it.
inline int floorOf(double v)
{
    if (!(v > -1e9 && v < 1e9))
        return v > 0 ? 1000000000 : -1000000000;
    const int i = int(v); // towards zero: one too high for a negative fraction
    return i - (v < i);
}

// Dash patterns of the line styles, in pixels (on, off, ...), as a 1-pixel pen draws them.
QList<qreal> dashPattern(int style)
{
    switch (style) {
    case 1: return {18, 6};
    case 2: return {3, 3};
    case 3: return {9, 6, 3, 6};
    case 4: return {9, 3, 3, 3, 3, 3};
    default: return {};
    }
}

} // namespace

Canvas::Canvas(QSize innerPixels, double scale)
    : m_image(QSize(int(std::lround(innerPixels.width() * std::max(scale, 1.0))),
                    int(std::lround(innerPixels.height() * std::max(scale, 1.0)))),
              QImage::Format_RGB32),
      m_logicalSize(innerPixels), m_scale(std::max(scale, 1.0)), m_width(m_image.width()),
      m_height(m_image.height()), m_foreColor(palette::Black), m_backColor(palette::White),
      m_fillColor(palette::Black), m_fontName(QStringLiteral("MS Sans Serif"))
{
    // Text sizes in points come out in device pixels through the image's resolution.
    const int dotsPerMeter = int(std::lround(kDotsPerMeter96 * m_scale));
    m_image.setDotsPerMeterX(dotsPerMeter);
    m_image.setDotsPerMeterY(dotsPerMeter);
    m_plainPoints = m_scale == 1;
    m_image.fill(m_backColor);
    refreshBits();
    setScaleMode(ScalePixels);
    m_dirtyLeft = 0;
    m_dirtyTop = 0;
    m_dirtyRight = m_image.width();
    m_dirtyBottom = m_image.height();
}

Canvas::~Canvas()
{
    endPainter();
}

const QImage& Canvas::image()
{
    writePendingPoints();
    endPainter();
    m_bits = nullptr;
    return m_image;
}

QRgb* Canvas::pixels()
{
    writePendingPoints();
    if (!m_bits)
        refreshBits();
    return m_bits;
}

void Canvas::writePendingPoints()
{
    const int count = m_pendingCount;
    if (count == 0)
        return;
    m_pendingCount = 0;
    m_pointsDrawn = true;      // their change was noted when the fast path opened
    QRgb* const bits = m_bits; // never cleared while points are queued: image() writes them first
    for (int i = 0; i < count; ++i) {
        const quint64 point = m_pendingPoints[size_t(i)];
        bits[quint32(point)] = QRgb(point >> 32);
    }
}

void Canvas::refreshBits()
{
    m_bits = reinterpret_cast<QRgb*>(m_image.bits()); // copies first if the image is shared
    m_stride = m_image.bytesPerLine() / qsizetype(sizeof(QRgb));
}

void Canvas::endPainter()
{
    if (m_painter) {
        m_painter->end();
        m_painter.reset();
    }
}

QPainter& Canvas::painter(bool forText)
{
    writePendingPoints();
    if (!m_painter) {
        m_painter = std::make_unique<QPainter>(&m_image);
        m_painter->setRenderHint(QPainter::Antialiasing, false);
    }
    m_painter->setCompositionMode(forText ? QPainter::CompositionMode_SourceOver
                                          : compositionOf(m_drawMode));
    return *m_painter;
}

// ---- world ---------------------------------------------------------------------------------

void Canvas::Scale(float x1, float y1, float x2, float y2)
{
    m_scaleMode = ScaleUser;
    m_scaleLeft = x1;
    m_scaleTop = y1;
    m_scaleWidth = x2 - x1;
    m_scaleHeight = y2 - y1;
    updateMapping();
}

void Canvas::setScaleMode(int mode)
{
    m_scaleMode = mode;
    if (mode == ScaleUser)
        return;
    // Pixels and twips as the page lays the canvas out, whatever the image's resolution.
    const double unit = mode == ScaleTwips ? 15.0 : 1.0;
    m_scaleLeft = 0;
    m_scaleTop = 0;
    m_scaleWidth = float(m_logicalSize.width() * unit);
    m_scaleHeight = float(m_logicalSize.height() * unit);
    updateMapping();
}

void Canvas::updateMapping()
{
    m_sx = m_scaleWidth != 0 ? width() / m_scaleWidth : 0;
    m_sy = m_scaleHeight != 0 ? height() / m_scaleHeight : 0;
    m_ox = -double(m_scaleLeft) * m_sx;
    m_oy = -double(m_scaleTop) * m_sy;
}

QPointF Canvas::toDevice(double x, double y) const
{
    return {x * m_sx + m_ox, y * m_sy + m_oy};
}

QPointF Canvas::toWorld(QPointF device) const
{
    return {(device.x() - m_ox) / m_sx, (device.y() - m_oy) / m_sy};
}

// ---- dirty tracking ------------------------------------------------------------------------

void Canvas::markDirty(const QRectF& r, double margin)
{
    const int l = pixelOf(std::floor(r.left() - margin)) - 1;
    const int t = pixelOf(std::floor(r.top() - margin)) - 1;
    const int rr = pixelOf(std::ceil(r.right() + margin)) + 2;
    const int b = pixelOf(std::ceil(r.bottom() + margin)) + 2;
    m_dirtyLeft = std::min(m_dirtyLeft, l);
    m_dirtyTop = std::min(m_dirtyTop, t);
    m_dirtyRight = std::max(m_dirtyRight, rr);
    m_dirtyBottom = std::max(m_dirtyBottom, b);
    noteChange();
}

inline void Canvas::markDirtyPixel(int x, int y, int radius)
{
    m_dirtyLeft = std::min(m_dirtyLeft, x - radius);
    m_dirtyTop = std::min(m_dirtyTop, y - radius);
    m_dirtyRight = std::max(m_dirtyRight, x + radius + 1);
    m_dirtyBottom = std::max(m_dirtyBottom, y + radius + 1);
    // The change is noted by the one way here, PSetAnyPen, before each dot.
}

void Canvas::reportChange()
{
    m_changeNoted = true;
    if (m_changeListener)
        m_changeListener();
}

void Canvas::setChangeListener(std::function<void()> listener)
{
    writePendingPoints();
    m_changeListener = std::move(listener);
    m_changeNoted = false;
    m_bits = nullptr;
}

QRect Canvas::takeDirty()
{
    writePendingPoints();
    if (m_pointsDrawn) {
        m_pointsDrawn = false;
        markDirty(QRectF(m_image.rect()), 0);
    }
    // Nothing marked leaves the bounds crossed (left beyond right), which QRect would take for
    // a rectangle the other way round.
    QRect r;
    if (m_dirtyLeft < m_dirtyRight && m_dirtyTop < m_dirtyBottom) {
        r = QRect(QPoint(m_dirtyLeft, m_dirtyTop), QPoint(m_dirtyRight - 1, m_dirtyBottom - 1))
                .intersected(m_image.rect());
    }
    m_dirtyLeft = m_dirtyTop = std::numeric_limits<int>::max() / 2;
    m_dirtyRight = m_dirtyBottom = std::numeric_limits<int>::min() / 2;
    // The next change is told again; the next point takes the way that tells it.
    m_changeNoted = false;
    m_bits = nullptr;
    return r;
}

QImage Canvas::finalPicture(const std::function<void(QPainter&)>& paintOver)
{
    writePendingPoints();
    endPainter();
    m_bits = nullptr;
    // Drawn in place: unless someone still holds a copy of the image (a page drawn for a
    // picture to save has no other reader), neither the painter nor the ratio copies it.
    m_image.setDevicePixelRatio(m_scale);
    {
        QPainter painter(&m_image);
        paintOver(painter);
    }
    m_image.setDevicePixelRatio(1);
    const QImage plain(1, 1, QImage::Format_RGB32);
    m_image.setDotsPerMeterX(plain.dotsPerMeterX());
    m_image.setDotsPerMeterY(plain.dotsPerMeterY());
    markDirty(QRectF(m_image.rect()), 0);
    return m_image;
}

// ---- operations ----------------------------------------------------------------------------

void Canvas::Cls()
{
    m_pendingCount = 0; // covered by the fill anyway
    endPainter();
    m_image.fill(m_backColor);
    refreshBits();
    m_currentX = 0;
    m_currentY = 0;
    markDirty(QRectF(m_image.rect()), 0);
}

void Canvas::preparePen(QRgb color)
{
    QPainter& p = painter();
    if (m_drawStyle == Invisible) {
        p.setPen(Qt::NoPen);
        return;
    }
    QPen pen{QColor::fromRgb(color)};
    if (m_scale == 1)
        pen.setWidth(m_drawWidth);
    else
        pen.setWidthF(m_drawWidth * m_scale); // dotted patterns, in pen widths, follow
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    if (m_drawWidth == 1 && m_drawStyle >= Dash && m_drawStyle <= DashDotDot) {
        pen.setCapStyle(Qt::FlatCap);
        pen.setDashPattern(dashPattern(m_drawStyle));
    }
    p.setPen(pen);
}

void Canvas::prepareBrush(bool fill, QRgb color)
{
    painter().setBrush(fill ? QBrush(QColor::fromRgb(color)) : QBrush(Qt::NoBrush));
}

void Canvas::Line(float x1, float y1, float x2, float y2)
{
    Line(x1, y1, x2, y2, m_foreColor);
}

void Canvas::Line(float x1, float y1, float x2, float y2, QRgb color)
{
    const QPoint a = toPixel(x1, y1);
    const QPoint b = toPixel(x2, y2);
    const bool drawn = m_scale == 1 ? drawThinLine(a, b, color) : drawScaledThinLine(a, b, color);
    if (!drawn) {
        preparePen(color);
        painter().drawLine(QPointF(a) + QPointF(0.5, 0.5), QPointF(b) + QPointF(0.5, 0.5));
    }
    markDirty(QRectF(QPointF(a), QPointF(b)).normalized(), devicePenWidth());
    m_currentX = x2;
    m_currentY = y2;
}

// A solid 1-pixel segment between the centres of pixels a and b, written straight into the
// image with the raster mode; the pixels are exactly those that QPainter's raster engine covers
// for the same segment with a round-capped 1-pixel pen, without its per-segment cost (pen set-up,
// spans handed to worker threads in the raster modes).
//
// One pixel for each step along the longer axis, both ends included, walking from the end with
// the smaller coordinate on that axis. The other coordinate is followed in 16.16 fixed point from
// the first pixel's centre, the slope truncated towards zero; a falling walk starts half a step
// further along, rounded down, as the engine's round cap shifts it.
//
// Returns false, having drawn nothing, for what it does not handle: a wider or patterned pen, a
// single point, or an end off the image.
bool Canvas::drawThinLine(QPoint a, QPoint b, QRgb color)
{
    if (m_drawWidth != 1 || (m_drawStyle >= Dash && m_drawStyle <= Invisible) || a == b)
        return false;
    const int w = m_image.width();
    const int h = m_image.height();
    const QRect bounds(0, 0, w, h);
    if (!bounds.contains(a) || !bounds.contains(b))
        return false;

    const bool alongX = std::abs(b.x() - a.x()) >= std::abs(b.y() - a.y());
    if (alongX ? b.x() < a.x() : b.y() < a.y())
        std::swap(a, b);
    const int steps = alongX ? b.x() - a.x() : b.y() - a.y();
    const int across = alongX ? b.y() - a.y() : b.x() - a.x();
    const int slope = int((qint64(across) << 16) / steps);
    int minor = ((alongX ? a.y() : a.x()) << 16) + 0x8000;
    if (slope < 0)
        minor -= slope >> 1;

    QRgb* const bits = pixels();
    const qsizetype stride = m_stride;
    // Walks the segment, handing each pixel on the image to `apply`.
    auto walk = [&](auto apply) {
        if (alongX) {
            QRgb* const column = bits + a.x();
            for (int i = 0; i <= steps; ++i, minor += slope) {
                const int y = minor >> 16;
                if (unsigned(y) < unsigned(h))
                    apply(column + y * stride + i);
            }
        } else {
            QRgb* const row = bits + a.y() * stride;
            for (int i = 0; i <= steps; ++i, minor += slope) {
                const int x = minor >> 16;
                if (unsigned(x) < unsigned(w))
                    apply(row + i * stride + x);
            }
        }
    };
    const QRgb pen = color | 0xff000000u;
    switch (m_drawMode) {
    case CopyPen: walk([pen](QRgb* p) { *p = pen; }); break;
    case NotMergePen: walk([color](QRgb* p) { *p = ~(color | *p) | 0xff000000u; }); break;
    case Invert: walk([](QRgb* p) { *p = ~*p | 0xff000000u; }); break;
    default: walk([mode = m_drawMode, color](QRgb* p) { *p = rasterOp(mode, color, *p); }); break;
    }
    return true;
}

int Canvas::devicePenWidth() const
{
    return m_scale == 1 ? m_drawWidth : std::max(1, int(std::lround(m_drawWidth * m_scale)));
}

// A solid 1-pixel segment on an image of a finer resolution: the pen is as many device pixels
// wide as a layout pixel, so a run of that many pixels across the segment for every device pixel
// along it, centred on the segment and each pixel taken once, as the raster modes need. Returns
// false for what it does not handle, as drawThinLine does.
bool Canvas::drawScaledThinLine(QPoint a, QPoint b, QRgb color)
{
    if (m_drawWidth != 1 || (m_drawStyle >= Dash && m_drawStyle <= Invisible) || a == b)
        return false;
    const bool alongX = std::abs(b.x() - a.x()) >= std::abs(b.y() - a.y());
    if (alongX ? b.x() < a.x() : b.y() < a.y())
        std::swap(a, b);
    const int steps = alongX ? b.x() - a.x() : b.y() - a.y();
    const double slope = double(alongX ? b.y() - a.y() : b.x() - a.x()) / steps;
    const int thickness = devicePenWidth();
    QRgb* const bits = pixels();
    // The walk in image terms: a step along the segment and a pixel across it, and how far
    // the image reaches both ways; only the steps that land on the image are taken.
    const int majorStart = alongX ? a.x() : a.y();
    const double minorCentre = (alongX ? a.y() : a.x()) + 0.5;
    const int majorLimit = alongX ? m_image.width() : m_image.height();
    const int minorLimit = alongX ? m_image.height() : m_image.width();
    const qsizetype majorStep = alongX ? 1 : m_stride;
    const qsizetype minorStep = alongX ? m_stride : 1;
    const int iFrom = std::max(0, -majorStart);
    const int iTo = std::min(steps, majorLimit - 1 - majorStart);
    auto walk = [&](auto put) {
        for (int i = iFrom; i <= iTo; ++i) {
            const double centre = minorCentre + slope * i;
            const int first = floorOf(centre - thickness / 2.0 + 0.5);
            const int from = std::max(first, 0);
            const int to = std::min(first + thickness, minorLimit);
            QRgb* p = bits + qsizetype(majorStart + i) * majorStep + qsizetype(from) * minorStep;
            for (int j = from; j < to; ++j, p += minorStep)
                put(p);
        }
    };
    const QRgb pen = color | 0xff000000u;
    switch (m_drawMode) {
    case CopyPen: walk([pen](QRgb* p) { *p = pen; }); break;
    case Invert: walk([](QRgb* p) { *p = ~*p | 0xff000000u; }); break;
    case NotMergePen: walk([color](QRgb* p) { *p = ~(color | *p) | 0xff000000u; }); break;
    default: walk([this, color](QRgb* p) { *p = rasterOp(m_drawMode, color, *p); }); break;
    }
    return true;
}

void Canvas::LineB(float x1, float y1, float x2, float y2)
{
    LineB(x1, y1, x2, y2, m_foreColor);
}

void Canvas::LineB(float x1, float y1, float x2, float y2, QRgb color)
{
    const QRect r = QRect(toPixel(x1, y1), toPixel(x2, y2)).normalized();
    if (m_fillStyle == FillSolid) {
        QPainter& p = painter();
        p.fillRect(r, QColor::fromRgb(m_fillColor));
    }
    preparePen(color);
    prepareBrush(false, 0);
    QPainter& p = painter();
    // Pixel centres of the corners, so that the outline covers both corner pixels.
    p.drawRect(
        QRectF(QPointF(r.topLeft()) + QPointF(0.5, 0.5), QSizeF(r.width() - 1, r.height() - 1)));
    markDirty(QRectF(r), devicePenWidth());
    m_currentX = x2;
    m_currentY = y2;
}

void Canvas::LineBF(float x1, float y1, float x2, float y2, QRgb color)
{
    const QRect r = QRect(toPixel(x1, y1), toPixel(x2, y2)).normalized();
    QPainter& p = painter();
    // A wide pen also widens the edge of a solid rectangle.
    const int grow = (devicePenWidth() - 1) / 2;
    p.fillRect(r.adjusted(-grow, -grow, grow, grow), QColor::fromRgb(color));
    markDirty(QRectF(r), devicePenWidth());
    m_currentX = x2;
    m_currentY = y2;
}

void Canvas::Circle(float x, float y, float r)
{
    Circle(x, y, r, m_foreColor);
}

void Canvas::Circle(float x, float y, float r, QRgb color)
{
    drawEllipseArc(x, y, r, color, 1.0, false, 0, 0);
}

void Canvas::Arc(float x, float y, float r, QRgb color, double start, double end)
{
    drawEllipseArc(x, y, r, color, 1.0, true, start, end);
}

void Canvas::Ellipse(float x, float y, float r, QRgb color, double aspect)
{
    drawEllipseArc(x, y, r, color, aspect, false, 0, 0);
}

void Canvas::drawEllipseArc(float x, float y, float r, QRgb color, double aspect, bool arc,
                            double start, double end)
{
    const QPoint c = toPixel(x, y);
    const QPointF centre = QPointF(c) + QPointF(0.5, 0.5);
    // The radius is measured along x; a circle stays round in a world that is not square.
    const double rp = std::abs(double(r) * m_sx);
    double rx = rp;
    double ry = rp;
    if (aspect < 1.0)
        ry = rp * aspect;
    else
        rx = rp / aspect;
    rx = std::round(rx);
    ry = std::round(ry);
    const QRectF box(centre.x() - rx, centre.y() - ry, 2 * rx, 2 * ry);
    preparePen(color);
    QPainter& p = painter();
    if (!arc) {
        prepareBrush(m_fillStyle == FillSolid, m_fillColor);
        p.drawEllipse(box);
        prepareBrush(false, 0);
    } else {
        const bool radiusAtStart = start < 0;
        const bool radiusAtEnd = end < 0;
        start = std::abs(start);
        end = std::abs(end);
        double span = end - start;
        if (span < 0)
            span += 2 * kPi;
        const int a16 = int(std::lround(start * 180.0 / kPi * 16.0));
        const int s16 = int(std::lround(span * 180.0 / kPi * 16.0));
        p.drawArc(box, a16, s16);
        auto endPoint = [&](double angle) {
            return QPointF(centre.x() + rx * std::cos(angle), centre.y() - ry * std::sin(angle));
        };
        if (radiusAtStart)
            p.drawLine(centre, endPoint(start));
        if (radiusAtEnd)
            p.drawLine(centre, endPoint(end));
    }
    markDirty(box, devicePenWidth());
    m_currentX = x;
    m_currentY = y;
}

const std::vector<QPoint>& Canvas::dotStamp(int w) // w: the dot's diameter in device pixels
{
    w = std::clamp(w, 1, int(m_stamps.size()) - 1);
    auto& stamp = m_stamps[size_t(w)];
    if (stamp.empty()) {
        // Pixels whose centres lie within the dot's radius. An odd dot is centred on the
        // pixel's centre, an even one on its top-left corner.
        const double centre = (w % 2) ? 0.5 : 0.0;
        const double r2 = (w / 2.0) * (w / 2.0);
        const int reach = w / 2 + 1;
        for (int dy = -reach; dy <= reach; ++dy) {
            for (int dx = -reach; dx <= reach; ++dx) {
                const double cx = dx + 0.5 - centre;
                const double cy = dy + 0.5 - centre;
                if (cx * cx + cy * cy <= r2 + 1e-9)
                    stamp.push_back(QPoint(dx, dy));
            }
        }
    }
    return stamp;
}

inline void Canvas::stamp(int px, int py, QRgb color)
{
    const int w = m_image.width();
    const int h = m_image.height();
    QRgb* const bits = pixels();
    const qsizetype stride = m_stride;
    const int diameter = devicePenWidth();
    if (diameter == 1) {
        if (unsigned(px) >= unsigned(w) || unsigned(py) >= unsigned(h))
            return;
        QRgb* pixel = bits + py * stride + px;
        *pixel =
            m_drawMode == CopyPen ? (color | 0xff000000u) : rasterOp(m_drawMode, color, *pixel);
        markDirtyPixel(px, py, 0);
        return;
    }
    const auto& dots = dotStamp(diameter);
    const QRgb pen = color | 0xff000000u;
    const int reach = diameter / 2 + 1;
    if (m_drawMode == CopyPen && px >= reach && py >= reach && px + reach < w && py + reach < h) {
        // The whole dot lies on the image: no pixel to skip.
        QRgb* const centre = bits + py * stride + px;
        for (const QPoint& d : dots)
            centre[d.y() * stride + d.x()] = pen;
        markDirtyPixel(px, py, reach);
        return;
    }
    for (const QPoint& d : dots) {
        const int x = px + d.x();
        const int y = py + d.y();
        if (unsigned(x) >= unsigned(w) || unsigned(y) >= unsigned(h))
            continue;
        QRgb* pixel = bits + y * stride + x;
        *pixel = m_drawMode == CopyPen ? pen : rasterOp(m_drawMode, color, *pixel);
    }
    markDirtyPixel(px, py, reach);
}

void Canvas::PSetAnyPen(float x, float y, QRgb color)
{
    // Noted before the dot (a dot off the image changes nothing, but noting it here, before the
    // points' fast path opens again below, keeps the rule that a queued point always has its
    // change noted).
    noteChange();
    const QPoint p = toPixel(x, y);
    const int px = p.x();
    const int py = p.y();
    stamp(px, py, color);
    m_currentX = x;
    m_currentY = y;
    if (!m_bits)
        refreshBits();
}

void Canvas::Print(const QString& text)
{
    const QFont font = faces::rasterFont(m_fontName, m_fontSize, m_fontBold);
    QPainter& p = painter(true);
    p.setPen(QColor::fromRgb(m_foreColor));
    const QFontMetrics metrics(font, &m_image);
    const QPoint topLeft = toPixel(m_currentX, m_currentY);
    if (m_textMagnification == 1) {
        p.setFont(font);
        p.drawText(QPointF(topLeft.x(), topLeft.y() + metrics.ascent()), text);
        markDirty(QRectF(topLeft, QSizeF(metrics.horizontalAdvance(text), metrics.height())), 2);
    } else {
        const QFont large =
            faces::rasterFont(m_fontName, m_fontSize * m_textMagnification, m_fontBold);
        const QFontMetrics largeMetrics(large, &m_image);
        const QSizeF size(metrics.horizontalAdvance(text), metrics.height());
        const QSizeF largeSize(largeMetrics.horizontalAdvance(text), largeMetrics.height());
        const QPointF at =
            QPointF(topLeft) +
            QPointF(size.width() - largeSize.width(), size.height() - largeSize.height()) / 2;
        p.setFont(large);
        p.drawText(QPointF(at.x(), at.y() + largeMetrics.ascent()), text);
        markDirty(QRectF(at, largeSize), 2);
    }
    // The text position moves to the start of the next line.
    m_currentX = m_scaleLeft;
    m_currentY = float(m_currentY + pixelsToWorldY(metrics.height()));
}

void Canvas::Print(double number)
{
    Print(formatNumber(number));
}

QString Canvas::formatNumber(double number)
{
    // Up to 15 significant digits; scientific notation from 1E+15 on and below 1E-04, with a
    // signed exponent of at least two digits; no zero before the decimal point.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.15G", number);
    QString digits = QString::fromLatin1(buffer);
    if (digits.startsWith(QLatin1String("0.")))
        digits.remove(0, 1);
    else if (digits.startsWith(QLatin1String("-0.")))
        digits.remove(1, 1);
    if (digits == QLatin1String("-0"))
        digits = QStringLiteral("0");
    if (!digits.startsWith(QLatin1Char('-')))
        digits.prepend(QLatin1Char(' '));
    digits.append(QLatin1Char(' '));
    return digits;
}

QRgb Canvas::Point(float x, float y)
{
    const QPoint p = toPixel(x, y);
    if (!m_image.rect().contains(p))
        return kOutside;
    writePendingPoints();
    endPainter();
    return m_image.pixel(p) | 0xff000000u;
}

int Canvas::FloodFillPixels(QPoint start, QRgb surface)
{
    writePendingPoints();
    endPainter();
    const int w = m_image.width();
    const int h = m_image.height();
    if (!m_image.rect().contains(start))
        return 0;
    surface |= 0xff000000u;
    const QRgb fill = m_fillColor | 0xff000000u;
    if (surface == fill)
        return 0;
    uchar* bits = m_image.bits();
    const qsizetype stride = m_image.bytesPerLine();
    auto row = [&](int y) { return reinterpret_cast<QRgb*>(bits + y * stride); };
    if (row(start.y())[start.x()] != surface)
        return 0;

    int painted = 0;
    int minX = start.x(), maxX = start.x(), minY = start.y(), maxY = start.y();
    std::vector<QPoint> seeds;
    seeds.reserve(1024);
    seeds.push_back(start);
    while (!seeds.empty()) {
        const QPoint s = seeds.back();
        seeds.pop_back();
        QRgb* line = row(s.y());
        if (line[s.x()] != surface)
            continue;
        int left = s.x();
        while (left > 0 && line[left - 1] == surface)
            --left;
        int right = s.x();
        while (right + 1 < w && line[right + 1] == surface)
            ++right;
        std::fill(line + left, line + right + 1, fill);
        painted += right - left + 1;
        minX = std::min(minX, left);
        maxX = std::max(maxX, right);
        minY = std::min(minY, s.y());
        maxY = std::max(maxY, s.y());
        for (int ny : {s.y() - 1, s.y() + 1}) {
            if (ny < 0 || ny >= h)
                continue;
            const QRgb* next = row(ny);
            bool inRun = false;
            for (int x = left; x <= right; ++x) {
                const bool match = next[x] == surface;
                if (match && !inRun)
                    seeds.push_back(QPoint(x, ny));
                inRun = match;
            }
        }
    }
    markDirty(QRectF(QPointF(minX, minY), QPointF(maxX + 1, maxY + 1)), 0);
    return painted;
}

void Canvas::FillPolygon(const QPoint* vertices, int count, QRgb color)
{
    if (count < 3 || !vertices)
        return;
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    path.moveTo(QPointF(vertices[0]) * m_scale);
    for (int i = 1; i < count; ++i)
        path.lineTo(QPointF(vertices[i]) * m_scale);
    path.closeSubpath();
    QPainter& p = painter(true);
    p.fillPath(path, QColor::fromRgb(color));
    markDirty(path.boundingRect(), 1);
}

} // namespace lumedra
