// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#include "ui/picture_box.h"

#include <QPainter>
#include <QSvgRenderer>

namespace lumedra::ui {

PictureBox::PictureBox(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
}

void PictureBox::setSource(const QString& path)
{
    m_source = path;
    delete m_svg;
    m_svg = nullptr;
    m_bitmap = QImage();
    if (path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
        m_svg = new QSvgRenderer(path, this);
        if (!m_svg->isValid()) {
            delete m_svg;
            m_svg = nullptr;
        }
    } else if (!path.isEmpty()) {
        m_bitmap.load(path);
    }
    update();
}

bool PictureBox::hasPicture() const
{
    return m_svg || !m_bitmap.isNull();
}

void PictureBox::paintEvent(QPaintEvent*)
{
    if (!hasPicture())
        return;
    QPainter painter(this);
    if (m_svg) {
        painter.setRenderHint(QPainter::Antialiasing);
        m_svg->render(&painter, QRectF(rect()));
    } else {
        painter.drawImage(0, 0, m_bitmap);
    }
}

} // namespace lumedra::ui
