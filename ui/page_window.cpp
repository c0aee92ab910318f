// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#include "ui/page_window.h"

#include "ui/twips.h"

#include <QCloseEvent>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>

namespace lumedra::ui {

PageWindow::PageWindow(const QString& caption, QPoint positionTw, QSize sizeTw, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::MSWindowsFixedSizeDialogHint)
{
    setWindowTitle(caption);
    m_content = new QWidget(this);
    m_content->setObjectName(QStringLiteral("content"));
    m_content->setAutoFillBackground(true);
    setCentralWidget(m_content);
    setContentSizeTw(sizeTw);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    move(pointTw(positionTw.x(), positionTw.y()));
}

void PageWindow::setContentSizeTw(QSize sizeTw)
{
    m_content->setFixedSize(px(sizeTw.width()), px(sizeTw.height()));
}

QMenu* PageWindow::fileMenu()
{
    if (!m_fileMenu) {
        m_fileMenu = new QMenu(tr("Ficheiro"), this);
        m_fileMenu->setObjectName(QStringLiteral("Ficheiro"));
        const auto actions = menuBar()->actions();
        menuBar()->insertMenu(actions.isEmpty() ? nullptr : actions.first(), m_fileMenu);
    }
    return m_fileMenu;
}

QAction* PageWindow::addMenuBarAction(const QString& text)
{
    return menuBar()->addAction(text);
}

void PageWindow::closeEvent(QCloseEvent* event)
{
    event->ignore();
    emit closeRequested();
}

} // namespace lumedra::ui
