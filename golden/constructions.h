// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#pragma once

#include "canvas/canvas.h"
#include "canvas/palette.h"
#include "canvas/step_script.h"

#include <QString>

namespace lumedra::golden {

class Form1;

// A construction of the golden-number page: a step script that draws on the page's canvas,
// pausing at the page's gate (co_yield page.WaitForContinue()).
using Construction = StepScript (*)(Form1& page);

// The routine of construction n (1..38); nullptr for a number this version does not draw.
Construction constructionRoutine(int n);

// The constructions, one source file per group.
StepScript Construction1(Form1& page);  // extreme and mean ratio
StepScript Construction2(Form1& page);  // Pythagorean triangle and the bisector of C
StepScript Construction3(Form1& page);  // equilateral triangle in its circle
StepScript Construction4(Form1& page);  // three concentric circles and a tangent
StepScript Construction5(Form1& page);  // square inscribed in a semicircle
StepScript Construction6(Form1& page);  // the regular pentagon and its diagonals
StepScript Construction7(Form1& page);  // right triangle 1, 2 and a midpoint found with arcs
StepScript Construction8(Form1& page);  // equilateral triangle on the height of another
StepScript Construction9(Form1& page);  // three equal circles in a semicircle
StepScript Construction10(Form1& page); // three equal segments on a half-line
StepScript Construction11(Form1& page); // equilateral triangle, square and circle
StepScript Construction12(Form1& page); // a segment and three circles
StepScript Construction13(Form1& page); // the golden segment of AB
StepScript Construction14(Form1& page); // four circles on a line
StepScript Construction15(Form1& page); // circles on a segment and its extension
StepScript Construction16(Form1& page); // equilateral triangle in a circle
StepScript Construction17(Form1& page); // the golden rectangle with a bisector
StepScript Construction18(Form1& page); // the golden rectangle by the compass swing
StepScript Construction19(Form1& page); // tangent circles and golden rectangles

// What every construction starts with: ResetCanvas, then DisableConstructionButtons.
void start(Form1& page);

// A label: the text printed with its top-left corner at (x, y), in ForeColor.
inline void label(Canvas& c, const QString& text, double x, double y)
{
    c.setCurrentX(float(x));
    c.setCurrentY(float(y));
    c.Print(text);
}

} // namespace lumedra::golden
