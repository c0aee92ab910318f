// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#pragma once

#include "canvas/step_runner.h"
#include "ui/page_window.h"

#include <QImage>

#include <array>

#include <memory>
#include <span>

class QMenu;
class QPagedPaintDevice;
class QPrinter;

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
// The drawing pages share their menus: "Ficheiro" with "Fechar esta página" (leaves the page),
// "Abandonar o programa", "Exportar figura..." and "Imprimir figura...", then the page's own
// top-level entries and "Velocidade" (the pace of the figures). A window-manager close request
// leaves the page as "Fechar esta página" does.
//
// A page says what figure it has on view and can draw it again, at any resolution, on a page of
// its own: that is what an export, a print and a page of another resolution are made from.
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
    // canvasBorder: its sunken border in pixels; speed: how the page's figures are paced;
    // canvasScale: device pixels of the canvas's image for each pixel of the layout (the
    // screen's density, or more for a picture to export).
    DrawingPage(const QString& caption, QPoint positionTw, QSize sizeTw, QSize canvasPixels,
                int canvasBorder, std::span<const MenuEntry> entries, StepRunner::Speed speed,
                double canvasScale = 1.0, QWidget* parent = nullptr);
    ~DrawingPage() override;

    // The canvas (what the page's figures draw on) and the runner of its figures.
    Canvas& Picture1() { return *m_canvas; }
    StepRunner& runner() { return *m_runner; }
    const StepRunner& runner() const { return *m_runner; }

    // What a reader sees in the canvas's place: the drawing and everything laid over it, at the
    // canvas's resolution (its inner size times its scale). A page that can show something else
    // there says so.
    virtual QImage snapshot();
    // The same picture for a page that draws nothing more and whose picture is saved (a replica
    // made for an export, the page of "lumedra render"): made in the canvas's own image, so that
    // the figure is in memory once.
    virtual QImage finalSnapshot();

    // The pace of the page's figures (the runner's speed); the "Velocidade" menu shows it.
    void setSpeed(StepRunner::Speed speed);
    StepRunner::Speed speed() const;

    // The figure on view: whether there is one, what a reader sees of it drawn anew at `scale`
    // times the canvas's size (as far as it has gone), its title on paper ("Construção 18") and
    // the explanatory picture beside it (a resource path; empty for none).
    virtual bool hasFigure() const = 0;
    virtual QImage renderFigure(double scale) = 0;
    virtual QString figureTitle() const = 0;
    virtual QString explanationSource() const = 0;

    // "Exportar figura...": the figure as a PNG file at 1, 2 or 4 times its size, through the save
    // dialog; a file that cannot be written is reported and left as it was.
    void exportFigure();
    // "Imprimir figura...": the figure drawn at the printer's resolution with its picture beside
    // it and its title above, through the print dialog; a file that cannot be written is
    // reported and left as it was.
    void printFigure();
    // The printed page itself, on a printer already set up: on the printer, or into the PDF file
    // the dialog chose, through the checked save. Returns the reason it could not, or nothing.
    QString printFigureOn(QPrinter& printer);
    // Saves the figure at `scale` as a PNG file. Returns the reason it could not, or nothing.
    QString saveFigure(const QString& fileName, double scale);

    // The presenter's moves, which keys and clickers send: go on, go back one step, replay the
    // figure from its start. A page without such moves ignores them.
    virtual void goOn() {}
    virtual void goBack() {}
    virtual void replay() {}

    // The view of the canvas, on the page; controls laid over the canvas are its children.
    CanvasView* canvasView() const { return m_view; }
    // The "Velocidade" menu.
    QMenu* speedMenu() const { return m_speedMenu; }

signals:
    // The reader chose a speed in the "Velocidade" menu.
    void speedChosen(StepRunner::Speed speed);

private:
    void buildSpeedMenu();
    bool paintFigurePage(QPagedPaintDevice& device);
    QMenu* m_speedMenu = nullptr;
    std::array<QAction*, 4> m_speedEntries{};
    std::unique_ptr<Canvas> m_canvas;
    std::unique_ptr<StepRunner> m_runner;
    CanvasView* m_view = nullptr;
};

} // namespace lumedra::drawing
