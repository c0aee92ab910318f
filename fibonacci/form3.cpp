// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#include "fibonacci/form3.h"

#include "canvas/canvas_view.h"
#include "ui/twips.h"

#include <QMenu>

#include <cmath>

namespace lumedra::fibonacci {

namespace {
// Inner size of the canvas: 9550 twips square with a 1-pixel sunken border, so that the fixed
// 635 of the polygon fills lands on its last pixel.
constexpr int kCanvasBorder = 1;
constexpr int kCanvasInner = 635;
} // namespace

Form3::Form3(QWidget* parent)
    : ui::PageWindow(QStringLiteral("SUCESSÃO DE FIBONACCI"), QPoint(45, 675), QSize(15240, 10710),
                     parent),
      m_canvas(QSize(kCanvasInner, kCanvasInner))
{
    setObjectName(QStringLiteral("Form3"));
    m_view = new CanvasView(m_canvas, kCanvasBorder, content());
    m_view->setObjectName(QStringLiteral("Picture1"));
    buildMenus();
    connect(this, &ui::PageWindow::closeRequested, this,
            [this] { emit leaveRequested(ui::PageId::None); });
    Load();
}

void Form3::buildMenus()
{
    QMenu* file = fileMenu();
    connect(file->addAction(QStringLiteral("Fechar esta página")), &QAction::triggered, this,
            [this] { emit leaveRequested(ui::PageId::None); });
    connect(file->addAction(QStringLiteral("Abandonar o programa")), &QAction::triggered, this,
            &Form3::quitRequested);
    connect(addMenuBarAction(QStringLiteral("Número de ouro")), &QAction::triggered, this,
            [this] { emit leaveRequested(ui::PageId::Golden); });
    connect(addMenuBarAction(QStringLiteral("Instruções")), &QAction::triggered, this,
            [this] { emit showRequested(ui::PageId::Instructions); });
    connect(addMenuBarAction(QStringLiteral("Comentários")), &QAction::triggered, this,
            [this] { emit leaveRequested(ui::PageId::Comments); });
}

void Form3::Load()
{
    m_view->move(ui::pointTw(60, 1080));
    m_canvas.setScaleMode(Canvas::ScalePixels);
    m_canvas.Scale(-40, 40, 60, -30);
}

QPoint Form3::WorldToPixel(double x, double y, double polygonWorldWidth)
{
    const double px = 317.5 + 635.0 * x / polygonWorldWidth;
    const double py = 317.5 - 635.0 * y / polygonWorldWidth;
    return {int(std::nearbyint(px)), int(std::nearbyint(py))};
}

} // namespace lumedra::fibonacci
