// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#include "app/empty_page.h"

#include <QMenu>

namespace lumedra::app {

EmptyPage::EmptyPage(const QString& caption, QPoint positionTw, QSize sizeTw,
                     const QString& closeText, QWidget* parent)
    : ui::PageWindow(caption, positionTw, sizeTw, parent)
{
    connect(fileMenu()->addAction(closeText), &QAction::triggered, this,
            &EmptyPage::leaveRequested);
    connect(fileMenu()->addAction(QStringLiteral("Abandonar o programa")), &QAction::triggered,
            this, &EmptyPage::quitRequested);
    connect(this, &ui::PageWindow::closeRequested, this, &EmptyPage::leaveRequested);
}

} // namespace lumedra::app
