// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#pragma once

#include <QMainWindow>

class QMenu;

namespace lumedra::ui {

// A page of the program: a fixed-size top-level window with a menu bar, the program's icon and a
// title bar whose only button is the close box. The content area below the menu bar has the page's size
// in twips and is where its controls are laid out, by twips from its top-left corner.
//
// A page never closes itself on a window-manager close request (Alt+F4, say): it reports the
// request, and whoever owns the page does what the page's own way out does.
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

signals:
    void closeRequested();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* m_content = nullptr;
    QMenu* m_fileMenu = nullptr;
};

} // namespace lumedra::ui
