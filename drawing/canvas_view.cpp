// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#include "drawing/canvas_view.h"

#include "canvas/canvas.h"
#include "ui/picture_box.h"
#include "ui/twips.h"

#include <QPaintEvent>
#include <QPainter>

#include <cmath>

namespace lumedra::drawing {

CanvasView::CanvasView(Canvas& canvas, int frameWidth, QWidget* parent)
    : QFrame(parent), m_canvas(canvas), m_border(frameWidth)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(frameWidth);
    setFixedSize(canvas.pixelSize() + QSize(2 * frameWidth, 2 * frameWidth));
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_refresh.setSingleShot(true);
    m_refresh.setInterval(0);
    connect(&m_refresh, &QTimer::timeout, this, &CanvasView::refresh);
    m_canvas.setChangeListener([this] { m_refresh.start(); });
}

CanvasView::~CanvasView()
{
    m_canvas.setChangeListener({});
}

QPoint CanvasView::worldToWidget(double x, double y) const
{
    QPoint p = m_canvas.toPixel(x, y);
    if (const double s = m_canvas.scale(); s != 1) // device pixels to the layout's
        p = QPoint(int(std::floor(p.x() / s)), int(std::floor(p.y() / s)));
    return p + QPoint(m_border, m_border);
}

QPoint CanvasView::twipsToWidget(double left, double top) const
{
    return ui::pointTw(left, top) + QPoint(m_border, m_border);
}

void CanvasView::refresh()
{
    QRect dirty = m_canvas.takeDirty();
    if (dirty.isEmpty())
        return;
    if (const double s = m_canvas.scale(); s != 1) {
        dirty = QRectF(dirty.x() / s, dirty.y() / s, dirty.width() / s, dirty.height() / s)
                    .toAlignedRect();
    }
    dirty.translate(m_border, m_border);
    update(dirty); // nothing while the view is not on the screen
    emit canvasChanged(dirty);
}

void CanvasView::paintEvent(QPaintEvent* event)
{
    if (m_paintingOnCanvas)
        return; // the image is already where it would be drawn
    QPainter painter(this);
    const QRect inner = contentsRect();
    // The image's device pixels fill the canvas's place: one for one on a screen of the
    // canvas's density.
    painter.drawImage(QRect(inner.topLeft(), m_canvas.pixelSize()), m_canvas.image());
    if (!inner.contains(event->rect()))
        drawFrame(&painter);
}

QImage CanvasView::snapshot()
{
    // Pictures over the canvas are drawn on a worker thread when first shown; a snapshot
    // wants them now.
    for (auto* picture : findChildren<ui::PictureBox*>())
        picture->ensureRendered();
    const double s = m_canvas.scale();
    QImage shot(m_canvas.deviceSize(), QImage::Format_RGB32);
    shot.fill(Qt::white);
    if (s == 1) {
        render(&shot, QPoint(), QRegion(contentsRect()));
        return shot;
    }
    // At the canvas's resolution: the drawing pixel for pixel, what lies over it drawn at that
    // resolution too.
    shot.setDevicePixelRatio(s);
    {
        QPainter painter(&shot);
        render(&painter, QPoint(), QRegion(contentsRect()));
    }
    shot.setDevicePixelRatio(1);
    return shot;
}

QImage CanvasView::snapshotInPlace()
{
    for (auto* picture : findChildren<ui::PictureBox*>())
        picture->ensureRendered();
    // What lies over the canvas is drawn as snapshot() draws it, the image beneath being the
    // canvas's own.
    m_paintingOnCanvas = true;
    const QImage picture = m_canvas.finalPicture(
        [this](QPainter& painter) { render(&painter, QPoint(), QRegion(contentsRect())); });
    m_paintingOnCanvas = false;
    return picture;
}

} // namespace lumedra::drawing
