// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#include "fibonacci/world_picture.h"

#include "drawing/canvas_view.h"

namespace lumedra::fibonacci {

WorldPicture::WorldPicture(drawing::CanvasView* view, QSize sizePx)
    : ui::PictureBox(view), m_view(view)
{
    resize(sizePx);
}

void WorldPicture::place(float left, float top)
{
    m_left = left;
    m_top = top;
    move(m_view->worldToWidget(left, top));
}

void WorldPicture::setLeft(float left)
{
    // Only the coordinate that is set moves: the other keeps its pixel.
    m_left = left;
    move(m_view->worldToWidget(left, 0).x(), y());
}

void WorldPicture::setTop(float top)
{
    m_top = top;
    move(x(), m_view->worldToWidget(0, top).y());
}

} // namespace lumedra::fibonacci
