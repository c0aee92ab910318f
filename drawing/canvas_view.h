// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#pragma once

#include <QFrame>
#include <QTimer>

namespace lumedra {
class Canvas;
}

namespace lumedra::drawing {

// The widget that shows a Canvas: a sunken frame whose inside is the canvas's image, pixel for
// pixel. It only shows; it never draws into the canvas. Told by the canvas that it changed, it
// looks on the next turn of the event loop and repaints what changed, so a figure grows on
// screen while it is drawn (a turn of drawing, one repaint); while nothing changes it does
// nothing at all.
//
// Controls laid over the canvas (labels, pictures, line shapes) are children of the view; the
// helpers below place them by world or by canvas twips, from the inner top-left corner.
class CanvasView : public QFrame {
    Q_OBJECT
public:
    // frameWidth: the sunken border in pixels; the view is the canvas plus that border.
    CanvasView(Canvas& canvas, int frameWidth, QWidget* parent = nullptr);
    ~CanvasView() override;

    Canvas& canvas() const { return m_canvas; }
    int borderWidth() const { return m_border; }

    // The widget position of a world point of the canvas's current scale.
    QPoint worldToWidget(double x, double y) const;
    // The widget position of a place given in twips from the canvas's inner top-left corner.
    QPoint twipsToWidget(double left, double top) const;

    // What a reader sees in the canvas's place: the image and every visible control over it,
    // at the canvas's inner size.
    QImage snapshot();
    // The same picture, made in the canvas's own image rather than a new one, for a page that
    // draws nothing more and saves it: the figure's memory is not doubled. The canvas holds that
    // picture afterwards.
    QImage snapshotInPlace();

signals:
    // The canvas changed within `rect` (this view's coordinates), whether the view is on the
    // screen or not: what shows the canvas elsewhere (full screen) follows this.
    void canvasChanged(const QRect& rect);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void refresh();

    Canvas& m_canvas;
    int m_border;
    bool m_paintingOnCanvas = false; // a snapshot in place: the image is the target
    QTimer m_refresh; // single shot, started by the canvas's first change since the last look
};

} // namespace lumedra::drawing
