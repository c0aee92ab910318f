// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#include "drawing/canvas_view.h"

#include "canvas/canvas.h"
#include "ui/picture_box.h"
#include "ui/twips.h"

#include <QPaintEvent>
#include <QPainter>

namespace lumedra::drawing {

CanvasView::CanvasView(Canvas& canvas, int frameWidth, QWidget* parent)
    : QFrame(parent), m_canvas(canvas), m_border(frameWidth)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(frameWidth);
    setFixedSize(canvas.pixelSize() + QSize(2 * frameWidth, 2 * frameWidth));
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_refresh.setInterval(16);
    connect(&m_refresh, &QTimer::timeout, this, &CanvasView::refresh);
    m_refresh.start();
}

QPoint CanvasView::worldToWidget(double x, double y) const
{
    return m_canvas.toPixel(x, y) + QPoint(m_border, m_border);
}

QPoint CanvasView::twipsToWidget(double left, double top) const
{
    return ui::pointTw(left, top) + QPoint(m_border, m_border);
}

void CanvasView::refresh()
{
    if (!isVisible())
        return;
    const QRect dirty = m_canvas.takeDirty();
    if (!dirty.isEmpty())
        update(dirty.translated(m_border, m_border));
}

void CanvasView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRect inner = contentsRect();
    painter.drawImage(inner.topLeft(), m_canvas.image());
    if (!inner.contains(event->rect()))
        drawFrame(&painter);
}

QImage CanvasView::snapshot()
{
    // Pictures over the canvas are drawn on a worker thread when first shown; a snapshot
    // wants them now.
    for (auto* picture : findChildren<ui::PictureBox*>())
        picture->ensureRendered();
    QImage shot(m_canvas.pixelSize(), QImage::Format_RGB32);
    shot.fill(Qt::white);
    render(&shot, QPoint(), QRegion(contentsRect()));
    return shot;
}

} // namespace lumedra::drawing
