// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#pragma once

#include "ui/picture_box.h"

namespace lumedra {
class CanvasView;
}

namespace lumedra::fibonacci {

// A picture laid over the canvas and placed in world units, as the rabbit pairs are. Left and
// Top are the world coordinates of its top-left corner (single-precision, as set); setting one
// moves the picture along that axis to the pixel it maps to in the canvas's current world, and
// a later change of world leaves the picture where it is. Its size is fixed, in pixels.
class WorldPicture : public ui::PictureBox {
    Q_OBJECT
public:
    WorldPicture(CanvasView* view, QSize sizePx);

    void place(float left, float top);
    void setLeft(float left);
    void setTop(float top);
    float Left() const { return m_left; }
    float Top() const { return m_top; }

private:
    CanvasView* m_view;
    float m_left = 0;
    float m_top = 0;
};

} // namespace lumedra::fibonacci
