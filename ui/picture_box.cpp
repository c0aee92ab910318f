// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#include "ui/picture_box.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <QtConcurrent/QtConcurrentRun>

namespace lumedra::ui {

QImage drawVector(const QString& source, QSize size, qreal pixelRatio)
{
    if (source.isEmpty() || size.isEmpty())
        return {}; // the renderer would complain of a file without a name
    QSvgRenderer renderer(source);
    return drawSvg(renderer, size, pixelRatio);
}

QImage drawSvg(QSvgRenderer& renderer, QSize size, qreal pixelRatio)
{
    if (!renderer.isValid() || size.isEmpty())
        return {};
    // Size 200x100 at ratio 2 gives a 400x200 image; setting the ratio keeps painting in 200x100
    // logical units, the rectangle the renderer fills.
    QImage image(size * pixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(pixelRatio);
    // A new QImage's contents are undefined; clearing them lets the page show through where the
    // picture paints nothing.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

PictureBox::PictureBox(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
}

PictureBox::~PictureBox()
{
    // The pending watcher is disconnected, so a drawing still running cannot deliver its result
    // into this object.
    forgetRendering();
}

bool PictureBox::isVector() const
{
    return m_source.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive);
}

void PictureBox::setSource(const QString& path)
{
    forgetRendering();
    m_source = path;
    m_image = QImage();
    m_exists = !path.isEmpty() && QFile::exists(path);
    // A bitmap is read at once on this thread; a vector picture only has its file's existence
    // recorded and is drawn by startRendering.
    if (m_exists && !isVector())
        m_image.load(path);
    // A hidden control leaves the drawing to showEvent.
    if (isVisible())
        startRendering();
    update();
}

void PictureBox::setImage(const QImage& image)
{
    forgetRendering();
    m_source.clear();
    m_image = image;
    m_exists = !image.isNull();
    update();
}

void PictureBox::forgetRendering()
{
    if (m_watcher) {
        // A drawing still under way finishes on its own; its result is dropped.
        m_watcher->disconnect(this);
        m_watcher->deleteLater();
        m_watcher = nullptr;
    }
}

void PictureBox::startRendering()
{
    // Nothing to do when there is no vector picture, one is already drawn, or a drawing is
    // pending, so repeated shows start at most one.
    if (!m_exists || !isVector() || !m_image.isNull() || m_watcher)
        return;
    m_watcher = new QFutureWatcher<QImage>(this);
    connect(m_watcher, &QFutureWatcher<QImage>::finished, this, [this] {
        m_image = m_watcher->result();
        m_watcher->deleteLater();
        m_watcher = nullptr;
        update();
    });
    // Source, size and ratio are passed at start; a later resize forgets this watcher and starts
    // again at the new size.
    m_watcher->setFuture(QtConcurrent::run(drawVector, m_source, size(), devicePixelRatioF()));
}

void PictureBox::ensureRendered()
{
    if (!m_exists || !isVector() || !m_image.isNull())
        return;
    // The pending worker is dropped so its later result cannot replace the image drawn here.
    forgetRendering();
    m_image = drawVector(m_source, size(), devicePixelRatioF());
}

void PictureBox::showEvent(QShowEvent*)
{
    startRendering();
}

void PictureBox::resizeEvent(QResizeEvent*)
{
    // A vector picture is redrawn when its image's logical size no longer matches the control;
    // bitmaps ignore resizes.
    if (isVector() && (m_image.isNull() || m_image.deviceIndependentSize() != QSizeF(size()))) {
        forgetRendering();
        m_image = QImage();
        if (isVisible())
            startRendering();
    }
}

void PictureBox::paintEvent(QPaintEvent*)
{
    if (m_image.isNull())
        return;
    QPainter painter(this);
    if (isVector())
        painter.drawImage(rect(), m_image);
    else
        painter.drawImage(0, 0, m_image);
}

} // namespace lumedra::ui
