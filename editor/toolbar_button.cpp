// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#include "editor/toolbar_button.h"

#include <QPainter>

namespace lumedra::editor {

ToolbarButton::ToolbarButton(const QString& key, Kind kind, QWidget* parent) : QToolButton(parent)
{
    setObjectName(key);
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus); // the editor keeps the focus, and with it the selection
    setIconSize(QSize(16, 16));
    setCheckable(kind == Kind::TwoState);
    if (kind == Kind::DropDown)
        setPopupMode(QToolButton::MenuButtonPopup);
}

void ToolbarButton::setMixed(bool mixed)
{
    if (m_mixed == mixed)
        return;
    m_mixed = mixed;
    update();
}

void ToolbarButton::paintEvent(QPaintEvent* event)
{
    QToolButton::paintEvent(event);
    if (!m_mixed)
        return;
    QPainter painter(this);
    QColor hatch = palette().color(QPalette::Highlight);
    hatch.setAlpha(110);
    painter.fillRect(rect().adjusted(1, 1, -1, -1), QBrush(hatch, Qt::Dense5Pattern));
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace lumedra::editor
