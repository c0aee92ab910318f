// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#pragma once

#include <QImage>
#include <QWidget>

class QSvgRenderer;

namespace lumedra::ui {

// A picture laid on a page: a vector picture (SVG) scaled to the control's size, or a bitmap
// drawn at its own size from the top-left corner. A control whose picture has not been made
// yet shows nothing at all: it is transparent, never a placeholder.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);

    // A resource or file path; ".svg" is drawn as a vector picture, anything else as a bitmap.
    // An empty path, or one that cannot be read, leaves the control empty.
    void setSource(const QString& path);
    QString source() const { return m_source; }
    bool hasPicture() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_source;
    QSvgRenderer* m_svg = nullptr;
    QImage m_bitmap;
};

} // namespace lumedra::ui
