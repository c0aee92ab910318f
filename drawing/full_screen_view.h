// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#pragma once

#include <QImage>
#include <QString>
#include <QTimer>
#include <QWidget>

namespace lumedra::drawing {

class DrawingPage;

// A drawing page's canvas and its explanatory picture filling the screen, for a class: the
// canvas as a square as tall as the screen, drawn by a page of its own at the screen's
// resolution (no enlarged bitmap), the picture beside it. The presenter's keys work here as on
// the page (on, back, replay); a click goes on; Escape or F11 leaves, and so does the entry of
// the context menu, which also sets the speed.
//
// The view shows `page` and passes the keys to it; whoever made the page keeps it.
class FullScreenView : public QWidget {
    Q_OBJECT
public:
    explicit FullScreenView(DrawingPage& page, QWidget* parent = nullptr);

    // The side of the square the canvas takes on a screen of this size, in pixels.
    static int canvasSide(QSize screen);

signals:
    void leaveRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void refresh();
    QRect canvasRect() const;
    QRect pictureRect() const;

    DrawingPage& m_page;
    QTimer m_refresh;
    QString m_pictureSource; // the picture drawn in m_picture
    QImage m_picture;
};

} // namespace lumedra::drawing
