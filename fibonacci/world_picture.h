// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#pragma once

#include "fibonacci/figures/sprite.h"
#include "ui/picture_box.h"

namespace lumedra::drawing {
class CanvasView;
}

namespace lumedra::fibonacci {

// A picture laid over the canvas and placed in world units, as the rabbit pairs are. Left and
// Top are the world coordinates of its top-left corner (single-precision, as set); setting one
// moves the picture along that axis to the pixel it maps to in the canvas's current world, and
// a later change of world leaves the picture where it is. Its size is fixed, in pixels.
class WorldPicture : public ui::PictureBox, public Sprite {
    Q_OBJECT
public:
    WorldPicture(drawing::CanvasView* view, QSize sizePx);

    void place(float left, float top) override;
    void setLeft(float left) override;
    void setTop(float top) override;
    float Left() const override { return m_left; }
    float Top() const override { return m_top; }
    void setShown(bool shown) override { setVisible(shown); }

private:
    drawing::CanvasView* m_view;
    float m_left = 0;
    float m_top = 0;
};

} // namespace lumedra::fibonacci
