// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#include "drawing/drawing_page.h"

#include "canvas/canvas.h"
#include "drawing/canvas_view.h"

namespace lumedra::drawing {

DrawingPage::DrawingPage(const QString& caption, QPoint positionTw, QSize sizeTw,
                         QSize canvasPixels, int canvasBorder, std::span<const MenuEntry> entries,
                         StepRunner::Speed speed, QWidget* parent)
    : ui::PageWindow(caption, positionTw, sizeTw, parent),
      m_canvas(std::make_unique<Canvas>(canvasPixels)),
      m_runner(std::make_unique<StepRunner>(speed))
{
    m_view = new CanvasView(*m_canvas, canvasBorder, content());
    m_view->setObjectName(QStringLiteral("Picture1"));

    addFileLeaveEntry(QStringLiteral("Fechar esta página"), ui::PageId::None);
    addQuitEntry();
    for (const MenuEntry& entry : entries)
        addPageEntry(QString::fromUtf8(entry.text), entry.target, entry.leaveThisPage);
    connect(this, &ui::PageWindow::closeRequested, this,
            [this] { emit leaveRequested(ui::PageId::None); });
}

DrawingPage::~DrawingPage()
{
    m_runner.reset();
    delete m_view;
    m_view = nullptr;
    m_canvas.reset();
}

QImage DrawingPage::snapshot()
{
    return m_view->snapshot();
}

} // namespace lumedra::drawing
