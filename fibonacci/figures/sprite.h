// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#pragma once

namespace lumedra::fibonacci {

// A picture laid over the canvas and placed in world units, as the rabbit pairs are: Left and
// Top are the world coordinates of its top-left corner (single-precision, as set). Setting one
// moves the picture along that axis only, to the pixel it maps to in the canvas's current world.
class Sprite {
public:
    virtual void place(float left, float top) = 0;
    virtual void setLeft(float left) = 0;
    virtual void setTop(float top) = 0;
    virtual float Left() const = 0;
    virtual float Top() const = 0;
    virtual void setShown(bool shown) = 0;

protected:
    ~Sprite() = default;
};

} // namespace lumedra::fibonacci
