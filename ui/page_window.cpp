// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#include "ui/page_window.h"

#include "ui/twips.h"

#include <QCloseEvent>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>

namespace lumedra::ui {

namespace {

// A title bar with a close button and nothing else: no minimise (a minimised page could not be
// found again) and no maximise (the page has a fixed size). The close button is named, since
// without any button Qt asks the window manager for a bare title bar through the functions of
// its Motif hints alone, which window managers such as openbox ignore, showing all three.
constexpr Qt::WindowFlags kPageWindowFlags = Qt::Window | Qt::CustomizeWindowHint |
                                             Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                                             Qt::MSWindowsFixedSizeDialogHint;

} // namespace

PageWindow::PageWindow(const QString& caption, QPoint positionTw, QSize sizeTw, QWidget* parent)
    : QMainWindow(parent, kPageWindowFlags)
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

QAction* PageWindow::addQuitEntry()
{
    QAction* entry = fileMenu()->addAction(QStringLiteral("Abandonar o programa"));
    connect(entry, &QAction::triggered, this, &PageWindow::quitRequested);
    return entry;
}

QAction* PageWindow::addFileLeaveEntry(const QString& text, PageId target)
{
    QAction* entry = fileMenu()->addAction(text);
    connect(entry, &QAction::triggered, this, [this, target] { emit leaveRequested(target); });
    return entry;
}

QAction* PageWindow::addPageEntry(const QString& text, PageId target, bool leaveThisPage)
{
    QAction* entry = addMenuBarAction(text);
    connect(entry, &QAction::triggered, this, [this, target, leaveThisPage] {
        if (leaveThisPage)
            emit leaveRequested(target);
        else
            emit showRequested(target);
    });
    return entry;
}

void PageWindow::closeEvent(QCloseEvent* event)
{
    event->ignore();
    emit closeRequested();
}

} // namespace lumedra::ui
