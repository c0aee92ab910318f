// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#include "golden/constructions/constructions.h"

#include <array>

namespace lumedra::golden {

Construction constructionRoutine(int n)
{
    // One line a construction, as the page numbers them.
    // clang-format off
    static const std::array<Construction, kConstructions> kRoutines = {
        // 1 to 4: the extreme and mean ratio
        &Construction1,
        &Construction2,
        &Construction3,
        &Construction4,
        // 5 to 8: square, pentagon and triangles
        &Construction5,
        &Construction6,
        &Construction7,
        &Construction8,
        // 9 to 12: circles in a semicircle, equal segments, triangle and square, two circles
        &Construction9,
        &Construction10,
        &Construction11,
        &Construction12,
        // 13 to 16: compass constructions of the golden section
        &Construction13,
        &Construction14,
        &Construction15,
        &Construction16,
        // 17 to 18: the golden rectangle from a square
        &Construction17,
        &Construction18,
        // 19: tangent circles and golden rectangles
        &Construction19,
        // 20 to 24: function graphs and the metallic numbers
        &Construction20,
        &Construction21,
        &Construction22,
        &Construction23,
        &Construction24,
        // 25 to 27: golden figures and golden spirals
        &Construction25,
        &Construction26,
        &Construction27,
        // 28 to 30: golden triangles, pentagon and decagon
        &Construction28,
        &Construction29,
        &Construction30,
        // 31 to 34: the octagon, the Córdova number and silver rectangles
        &Construction31,
        &Construction32,
        &Construction33,
        &Construction34,
        // 35 to 38: octahedron, quartic and trigonometric graphs
        &Construction35,
        &Construction36,
        &Construction37,
        &Construction38,
    };
    // clang-format on
    if (n < 1 || n > kConstructions)
        return nullptr;
    return kRoutines[size_t(n - 1)];
}

void start(ConstructionHost& page)
{
    page.ResetCanvas();
    page.DisableConstructionButtons();
}

} // namespace lumedra::golden
