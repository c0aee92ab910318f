// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#include "ui/labels.h"

#include "ui/twips.h"

namespace lumedra::ui {

QLabel* makeLabel(QWidget* parent, const QString& objectName, const QString& text,
                  const QFont& font, QColor color, QPoint placeTw, QSize sizeTw)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(objectName);
    label->setFont(font);
    QPalette palette = label->palette();
    // QLabel draws its text in the WindowText role, so the colour goes there on a copy of the
    // palette.
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    label->move(pointTw(placeTw.x(), placeTw.y()));
    // The default QSize is (-1,-1), which is invalid, so leaving out the size picks auto-sizing;
    // 1500 twips becomes 100 px.
    if (sizeTw.isValid()) {
        label->setFixedSize(px(sizeTw.width()), px(sizeTw.height()));
    } else {
        label->setAttribute(Qt::WA_TranslucentBackground);
        // Runs after the font is set, so the size fits the final metrics.
        label->adjustSize();
    }
    return label;
}

} // namespace lumedra::ui
