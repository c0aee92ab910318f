// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

#include <memory>

class QSvgRenderer;

namespace lumedra::drawing {

class DrawingPage;

// A drawing page's canvas and its explanatory picture filling the screen, for a class: the
// canvas as a square as tall as the screen, drawn by a page of its own at the screen's
// resolution (no enlarged bitmap), the picture beside it. The presenter's keys work here as on
// the page (on, back, replay); a click goes on; Escape or F11 leaves, and so does the entry of
// the context menu, which also sets the speed. With no figure on view it shows the empty canvas
// and how to leave.
//
// At rest it costs nothing: it repaints the canvas's place only when the page's canvas changed
// or its figure ran a while, and the picture is read once and drawn once for each size.
//
// Opening, it can show a stand-in first: what the reader saw a moment ago, enlarged, while the
// page has yet to draw the figure at the screen's resolution; once that frame is on the screen
// (or as soon as the reader acts) it asks for the drawing, which then replaces it.
//
// The view shows `page` and passes the keys to it; whoever made the page keeps it.
class FullScreenView : public QWidget {
    Q_OBJECT
public:
    explicit FullScreenView(DrawingPage& page, QWidget* parent = nullptr);
    ~FullScreenView() override;

    // The side of the square the canvas takes on a screen of this size, in pixels.
    static int canvasSide(QSize screen);

    // Until the page has drawn its figure: `frame` (at any resolution) stands in for the canvas,
    // enlarged to its place, beside the picture `pictureSource` (a resource path; empty for
    // none). A null frame ends the stand-in and shows the page again.
    void setStandIn(const QImage& frame, const QString& pictureSource);
    bool hasStandIn() const { return !m_standIn.isNull(); }

signals:
    void leaveRequested();
    // The stand-in is on the screen, or the reader acts before the page has drawn: the page
    // should draw its figure now (and end the stand-in).
    void drawingWanted();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void pageChanged();
    void wantDrawing();
    QString pictureSource() const;
    void layOut();

    DrawingPage& m_page;
    QImage m_standIn;
    QString m_standInPicture;
    bool m_drawingAsked = false;
    // The picture laid out (its source, read once), and where the canvas and the picture go.
    QString m_laidOutSource;
    std::unique_ptr<QSvgRenderer> m_pictureFile;
    double m_pictureAspect = 0; // width / height; 0 for none
    QRect m_canvasRect;
    QRect m_pictureRect;
    QImage m_picture; // the picture drawn at m_pictureRect's size
};

} // namespace lumedra::drawing
