// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#pragma once

#include <QFutureWatcher>
#include <QImage>
#include <QWidget>

class QSvgRenderer;

namespace lumedra::ui {

// A vector picture (SVG) drawn into a transparent image of `size` (in pixels of a screen of this
// pixel density); a null image when the source is empty or not a picture. Safe on any thread: it
// touches nothing but its own renderer and image.
QImage drawVector(const QString& source, QSize size, qreal pixelRatio);
// The same, from a picture already read (drawn again at another size without reading it again).
QImage drawSvg(QSvgRenderer& picture, QSize size, qreal pixelRatio);

// A picture laid on a page: a vector picture (SVG) scaled to the control's size, or a bitmap
// drawn at its own size from the top-left corner. A control whose picture has not been made yet
// shows nothing at all: it is transparent, never a placeholder.
//
// A vector picture is drawn once into an image the first time the control is shown, on a worker
// thread so that the window never waits for it (it appears a moment later), and that image is
// what every repaint shows.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);
    ~PictureBox() override;

    // A resource or file path; ".svg" is drawn as a vector picture, anything else as a bitmap.
    // An empty path, or one that cannot be read, leaves the control empty.
    void setSource(const QString& path);
    QString source() const { return m_source; }
    // A picture the program drew itself, shown at its own size from the top-left corner (its
    // device pixel ratio taken into account); a null image leaves the control empty.
    void setImage(const QImage& image);
    bool hasPicture() const { return m_exists; }

    // Draws the picture now, on this thread, if it is not drawn yet: for taking a snapshot of
    // a page headless.
    void ensureRendered();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool isVector() const;
    void startRendering();
    void forgetRendering();

    QString m_source;
    bool m_exists = false;
    QImage m_image; // the picture, drawn at the control's size (a bitmap: at its own size)
    QFutureWatcher<QImage>* m_watcher = nullptr;
};

} // namespace lumedra::ui
