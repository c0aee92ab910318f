// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#include "golden/constructions.h"

#include <array>

namespace lumedra::golden {

// Index n of the table holds Construction n, and slot 0 is left empty, so a construction number
// needs no offset.
Construction constructionRoutine(int n)
{
    static const std::array<Construction, kConstructions + 1> kRoutines = {
        nullptr, // there is no construction 0
        &Construction1,  &Construction2,  &Construction3,  &Construction4,  &Construction5,
        &Construction6,  &Construction7,  &Construction8,  &Construction9,  &Construction10,
        &Construction11, &Construction12, &Construction13, &Construction14, &Construction15,
        &Construction16, &Construction17, &Construction18, &Construction19,
    };
    // n of 0, a negative n or one past kConstructions gives nullptr instead of reading outside the
    // array.
    if (n < 1 || n > kConstructions)
        return nullptr;
    return kRoutines[size_t(n)];
}

// Each construction begins here: the canvas back to its defaults, then the construction buttons
// disabled.
void start(ConstructionHost& page)
{
    page.ResetCanvas();
    page.DisableConstructionButtons();
}

} // namespace lumedra::golden
