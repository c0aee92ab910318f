// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#pragma once

#include "ui/page_id.h"

#include <QMainWindow>

class QMenu;

namespace lumedra::ui {

// A page of the program: a fixed-size top-level window with a menu bar, the program's icon and a
// title bar whose only button is the close box. The content area below the menu bar has the
// page's size in twips and is where its controls are laid out, by twips from its top-left
// corner.
//
// A page never moves the reader by itself: its menus ask for a move (show another page over it,
// leave it for another, end the program) and whoever owns the pages makes it. A window-manager
// close request (the close box, Alt+F4) is reported too, and the page maps it to its own way out.
class PageWindow : public QMainWindow {
    Q_OBJECT
public:
    // caption: the window title; position and size in twips, as the page design gives them.
    PageWindow(const QString& caption, QPoint positionTw, QSize sizeTw, QWidget* parent = nullptr);

    // The widget that holds the page's controls, sized to the page.
    QWidget* content() const { return m_content; }

    // Resizes the content area (in twips); the window keeps a fixed size around it.
    void setContentSizeTw(QSize sizeTw);

    // The "Ficheiro" menu, created on first use as the first menu of the bar.
    QMenu* fileMenu();

    // A top-level entry of the menu bar that acts when clicked (it opens no submenu).
    QAction* addMenuBarAction(const QString& text);

    // Menu entries for the usual moves: "Ficheiro" > "Abandonar o programa" (ends the program),
    // an entry of "Ficheiro" that leaves this page for `target` (None: no target), and a
    // top-level entry that leaves this page for `target` or shows `target` over it.
    QAction* addQuitEntry();
    QAction* addFileLeaveEntry(const QString& text, PageId target);
    QAction* addPageEntry(const QString& text, PageId target, bool leaveThisPage);

signals:
    // Show `page` over this one, which stays as it is.
    void showRequested(ui::PageId page);
    // Leave this page (it is unloaded and reloaded fresh), then show `target` (None: none).
    void leaveRequested(ui::PageId target);
    // End the program.
    void quitRequested();
    // The window manager asked the window to close.
    void closeRequested();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* m_content = nullptr;
    QMenu* m_fileMenu = nullptr;
};

} // namespace lumedra::ui
