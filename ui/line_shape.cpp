// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#include "ui/line_shape.h"

#include <QPainter>

namespace lumedra::ui {

LineShape::LineShape(Qt::Orientation orientation, int lengthPx, int widthPx, QColor color,
                     QWidget* parent)
    : QWidget(parent), m_orientation(orientation), m_length(lengthPx), m_width(widthPx),
      m_color(color)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    if (orientation == Qt::Horizontal)
        setFixedSize(lengthPx, widthPx);
    else
        setFixedSize(widthPx, lengthPx);
}

void LineShape::placeStartAt(QPoint start)
{
    // The pen is centred on the line: a 2-pixel pen covers the row above and the row itself.
    const int across = m_width / 2;
    if (m_orientation == Qt::Horizontal)
        move(start.x(), start.y() - across);
    else
        move(start.x() - across, start.y());
}

QPoint LineShape::start() const
{
    const int across = m_width / 2;
    return m_orientation == Qt::Horizontal ? QPoint(x(), y() + across) : QPoint(x() + across, y());
}

void LineShape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_color);
}

} // namespace lumedra::ui
