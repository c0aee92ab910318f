// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#pragma once

#include "canvas/step_runner.h"
#include "ui/page_window.h"

#include <QImage>

#include <memory>
#include <span>

namespace lumedra {
class Canvas;
}

namespace lumedra::drawing {

class CanvasView;

// A page that draws step by step: the golden-number page and the Fibonacci page. Besides the
// page window it owns the canvas `Picture1`, the view that shows it on the page, and the runner
// that paces the page's figures, and it takes them down in the safe order — the runner first
// (a figure in progress is abandoned and draws nothing more), then the view, then the canvas.
//
// The drawing pages share their menus: "Ficheiro" with "Fechar esta página" (leaves the page)
// and "Abandonar o programa", then the page's own top-level entries. A window-manager close
// request leaves the page as "Fechar esta página" does.
class DrawingPage : public ui::PageWindow {
    Q_OBJECT
public:
    // A top-level menu entry: it leaves this page for `target`, or shows `target` over it.
    struct MenuEntry {
        const char* text; // UTF-8
        ui::PageId target;
        bool leaveThisPage;
    };

    // caption, position and size as for any page; canvasPixels: the canvas's inner size;
    // canvasBorder: its sunken border in pixels; speed: how the page's figures are paced.
    DrawingPage(const QString& caption, QPoint positionTw, QSize sizeTw, QSize canvasPixels,
                int canvasBorder, std::span<const MenuEntry> entries, StepRunner::Speed speed,
                QWidget* parent = nullptr);
    ~DrawingPage() override;

    // The canvas (what the page's figures draw on) and the runner of its figures.
    Canvas& Picture1() { return *m_canvas; }
    StepRunner& runner() { return *m_runner; }
    const StepRunner& runner() const { return *m_runner; }

    // What a reader sees in the canvas's place: the drawing and everything laid over it, at the
    // canvas's inner size. A page that can show something else there says so.
    virtual QImage snapshot();

protected:
    // The view of the canvas, on the page; controls laid over the canvas are its children.
    CanvasView* canvasView() const { return m_view; }

private:
    std::unique_ptr<Canvas> m_canvas;
    std::unique_ptr<StepRunner> m_runner;
    CanvasView* m_view = nullptr;
};

} // namespace lumedra::drawing
