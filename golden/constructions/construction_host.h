// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#pragma once

#include "canvas/step_script.h"

#include <QRgb>

class QImage;

namespace lumedra {
class Canvas;
}

namespace lumedra::golden {

// What a construction of the golden-number page sees of the page: the canvas it draws on, the
// stop-and-continue gate, the routines every construction shares, and the page's pictures and
// bars by number. Nothing else of the page reaches a construction: the constructions are a
// library of their own, which cannot see a widget (the page, Form1, is one host; the tests have
// another, without widgets).
//
// World coordinates are those of the canvas's current scale; the page's default world is
// (-10, 10)-(10, -10).
class ConstructionHost {
public:
    // The canvas, Picture1.
    virtual Canvas& Picture1() = 0;

    // Clears the canvas and resets the pen (light blue, solid, 2 pixels), the fill (none), the
    // raster mode (copy), the world (-10, 10)-(10, -10) and bold text; hides the bars and
    // Image1 and shows the canvas. The font's name and size stay.
    virtual void ResetCanvas() = 0;
    virtual void DisableConstructionButtons() = 0;
    virtual void EnableConstructionButtons() = 0;
    // The gate: "Continuar" turns yellow and enabled; the construction yields the returned wait
    // and goes on at the reader's next "Continuar":   co_yield page.WaitForContinue();
    virtual Wait WaitForContinue() = 0;
    // The end of a construction: "Continuar" grey and disabled, the 38 buttons enabled.
    virtual void FinishConstruction() = 0;

    // Fills the area around a world point of the default world with `color`, as far as the
    // colour under the point reaches (lines of other colours bound it).
    virtual void FloodFillAt(float x, float y, QRgb color) = 0;

    // The explanatory pictures Image2(0..42) beside the canvas.
    virtual void setExplanationVisible(int index, bool visible) = 0;
    // The bars Shape1..Shape3 over the canvas (construction 1), placed by their left end.
    virtual void placeShape(int k, float left, float top) = 0;
    virtual void setShapeVisible(int k, bool visible) = 0;
    // Hides the canvas and shows Image1 in its place: a picture of the canvas's size that the
    // program drew (construction 36). The next ResetCanvas brings the canvas back.
    virtual void showImage1(const QImage& picture) = 0;

protected:
    ~ConstructionHost() = default;
};

} // namespace lumedra::golden
