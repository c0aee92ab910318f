// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#pragma once

#include <QColor>
#include <QWidget>

namespace lumedra::ui {

// A straight line control laid over a page or a canvas: horizontal or vertical, of a given
// length and pen width in pixels. Its place is the start of the line: for a horizontal line the
// left end, with the pen centred on that row; for a vertical line the top end.
class LineShape : public QWidget {
    Q_OBJECT
public:
    LineShape(Qt::Orientation orientation, int lengthPx, int widthPx, QColor color,
              QWidget* parent = nullptr);

    // Puts the start of the line at a point of the parent, in pixels.
    void placeStartAt(QPoint start);
    QPoint start() const;
    int length() const { return m_length; }
    QColor color() const { return m_color; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Qt::Orientation m_orientation;
    int m_length;
    int m_width;
    QColor m_color;
};

} // namespace lumedra::ui
