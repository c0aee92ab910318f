// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#pragma once

#include "canvas/canvas.h"
#include "ui/page_id.h"
#include "ui/page_window.h"

namespace lumedra {
class CanvasView;
}

namespace lumedra::fibonacci {

// The Fibonacci page: a square canvas beside the tabs of the rabbit problem, the domino
// tilings, the illusions and the miscellaneous figures. Constructing the page runs its Load.
class Form3 : public ui::PageWindow {
    Q_OBJECT
public:
    explicit Form3(QWidget* parent = nullptr);

    Canvas& Picture1() { return m_canvas; }
    CanvasView* canvasView() const { return m_view; }

    // The device pixel of a world point of the illusions' square world of width
    // polygonWorldWidth centred on the origin: 317.5 + 635 x / S across, 317.5 - 635 y / S
    // down, rounded to the nearest integer, halves to even.
    static QPoint WorldToPixel(double x, double y, double polygonWorldWidth);

signals:
    // "Instruções": show that page over this one, which stays as it is.
    void showRequested(ui::PageId page);
    // "Número de ouro", "Comentários", "Fechar esta página" or a close request: leave this
    // page, then show the target (None: no target).
    void leaveRequested(ui::PageId target);
    // "Abandonar o programa".
    void quitRequested();

private:
    void buildMenus();
    void Load();

    Canvas m_canvas;
    CanvasView* m_view = nullptr;
};

} // namespace lumedra::fibonacci
