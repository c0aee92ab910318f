// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#pragma once

#include "canvas/canvas.h"
#include "canvas/palette.h"
#include "canvas/step_script.h"
#include "golden/constructions/construction_host.h"

#include <QString>

namespace lumedra::golden {

// The number of constructions on the golden-number page.
inline constexpr int kConstructions = 38;

// A construction of the golden-number page: a step script that draws on the page's canvas,
// pausing at the page's gate (co_yield page.WaitForContinue()).
using Construction = StepScript (*)(ConstructionHost& page);

// The routine of construction n (1..38); nullptr for a number no construction has.
Construction constructionRoutine(int n);

// The constructions, one source file per group.
StepScript Construction1(ConstructionHost& page); // extreme and mean ratio
StepScript Construction2(ConstructionHost& page); // Pythagorean triangle and the bisector of C
StepScript Construction3(ConstructionHost& page); // equilateral triangle in its circle
StepScript Construction4(ConstructionHost& page); // three concentric circles and a tangent
StepScript Construction5(ConstructionHost& page); // square inscribed in a semicircle
StepScript Construction6(ConstructionHost& page); // the regular pentagon and its diagonals
StepScript
Construction7(ConstructionHost& page); // right triangle 1, 2 and a midpoint found with arcs
StepScript Construction8(ConstructionHost& page);  // equilateral triangle on the height of another
StepScript Construction9(ConstructionHost& page);  // three equal circles in a semicircle
StepScript Construction10(ConstructionHost& page); // three equal segments on a half-line
StepScript Construction11(ConstructionHost& page); // equilateral triangle, square and circle
StepScript Construction12(ConstructionHost& page); // a segment and three circles
StepScript Construction13(ConstructionHost& page); // the golden segment of AB
StepScript Construction14(ConstructionHost& page); // four circles on a line
StepScript Construction15(ConstructionHost& page); // circles on a segment and its extension
StepScript Construction16(ConstructionHost& page); // equilateral triangle in a circle
StepScript Construction17(ConstructionHost& page); // the golden rectangle with a bisector
StepScript Construction18(ConstructionHost& page); // the golden rectangle by the compass swing
StepScript Construction19(ConstructionHost& page); // tangent circles and golden rectangles

// Constructions 20 to 27 (function graphs, metallic numbers, golden figures and spirals).
StepScript Construction20(ConstructionHost& page); // the golden number as the root of x² - x - 1
StepScript Construction21(ConstructionHost& page); // the silver number as the root of x² - 2x - 1
StepScript Construction22(ConstructionHost& page); // the silver rectangle by the compass swing
StepScript Construction23(ConstructionHost& page); // the metallic numbers: x² - kx - 1
StepScript Construction24(ConstructionHost& page); // the roots of x² - x - p
StepScript Construction25(ConstructionHost& page); // golden triangles, rhombus and ellipse
StepScript Construction26(ConstructionHost& page); // the logarithmic golden spiral
StepScript Construction27(ConstructionHost& page); // the spiral of quarter circles

// Constructions 28 to 38 (golden triangles, the octagon, the octahedron, quartic and
// trigonometric graphs).
StepScript Construction28(ConstructionHost& page); // golden triangle and a "false" spiral
StepScript Construction29(ConstructionHost& page); // pentagon, pentagram and nested stars
StepScript Construction30(ConstructionHost& page); // decagon and its ten golden triangles
StepScript Construction31(ConstructionHost& page); // octagon and the Córdova number
StepScript Construction32(ConstructionHost& page); // the Córdova rectangle
StepScript Construction33(ConstructionHost& page); // the Córdova number on an axis
StepScript Construction34(ConstructionHost& page); // silver rectangles in the octagon
StepScript Construction35(ConstructionHost& page); // octahedron inscribed in a cube
StepScript Construction36(ConstructionHost& page); // the quartic, a picture over the canvas
StepScript Construction37(ConstructionHost& page); // sine, cosine, tangent and cosecant
StepScript Construction38(ConstructionHost& page); // sine, cosine, secant and cotangent

// The picture construction 36 lays in the canvas's place, drawn on `canvas` (cleared first):
// the graph of f(x) = x⁴ − 2x³ − 12x² in light blue and the line y = −13x − 22 through its
// inflection points in light red, in the graph frame of x from −4 to 5 and y/10 from −9 to 4
// (the y axis counts tens); the four crossings P, Q, R, S at x = (1 − 3√5)/2, −1, 2 and
// (1 + 3√5)/2 marked in black with dotted guides to the x axis.
void DrawQuarticGraph(Canvas& canvas);

// What every construction starts with: ResetCanvas, then DisableConstructionButtons.
void start(ConstructionHost& page);

// A label: the text printed with its top-left corner at (x, y), in ForeColor.
inline void label(Canvas& c, const QString& text, double x, double y)
{
    c.setCurrentX(float(x));
    c.setCurrentY(float(y));
    c.Print(text);
}

} // namespace lumedra::golden
