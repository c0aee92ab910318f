// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#include "editor/toolbar_button.h"

#include <QAction>
#include <QActionEvent>
#include <QPainter>
#include <QPointer>

namespace lumedra::editor {

ToolbarButton::ToolbarButton(const QString& key, Kind kind, QAction* command, QWidget* parent)
    : QToolButton(parent), m_kind(kind)
{
    setObjectName(key);
    setAutoRaise(true);
    setFocusPolicy(Qt::TabFocus); // never by a click: the editor keeps the focus and selection
    setIconSize(QSize(16, 16));
    if (kind == Kind::DropDown)
        setPopupMode(QToolButton::MenuButtonPopup);
    setDefaultAction(command);
    setCheckable(kind == Kind::TwoState);
}

bool ToolbarButton::keepsOwnState() const
{
    return m_kind == Kind::TwoState && !(defaultAction() && defaultAction()->isCheckable());
}

void ToolbarButton::setMixed(bool mixed)
{
    if (m_mixed == mixed)
        return;
    m_mixed = mixed;
    update();
}

void ToolbarButton::nextCheckState()
{
    if (keepsOwnState())
        setChecked(!isChecked());
    QPointer<ToolbarButton> self(this);
    QToolButton::nextCheckState(); // carries out the command (which may close the page)
    if (self)
        setMixed(false);
}

void ToolbarButton::checkStateSet()
{
    // Pressed or released from outside: the command's state follows.
    QAction* command = defaultAction();
    if (command && command->isCheckable())
        command->setChecked(isChecked());
}

void ToolbarButton::actionEvent(QActionEvent* event)
{
    // A change of the command (enabled, checked...) copies it onto the button again, pressed state
    // included: a two-state button whose command has none keeps its own.
    const bool pressed = isChecked();
    QToolButton::actionEvent(event);
    if (m_kind == Kind::TwoState && !isCheckable()) {
        setCheckable(true);
        setChecked(pressed);
    }
}

void ToolbarButton::paintEvent(QPaintEvent* event)
{
    QToolButton::paintEvent(event);
    if (!m_mixed && !hasFocus())
        return;
    QPainter painter(this);
    if (m_mixed) {
        QColor hatch = palette().color(QPalette::Highlight);
        hatch.setAlpha(110);
        painter.fillRect(rect().adjusted(1, 1, -1, -1), QBrush(hatch, Qt::Dense5Pattern));
        painter.setPen(palette().color(QPalette::Mid));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    if (hasFocus()) {
        // The style draws no focus frame on a flat tool button: a ring of two pixels.
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 3, 3);
    }
}

} // namespace lumedra::editor
