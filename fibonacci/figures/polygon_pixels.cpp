// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#include "fibonacci/figures/polygon_pixels.h"

#include <cmath>

namespace lumedra::fibonacci {

QPoint WorldToPixel(double x, double y, double polygonWorldWidth)
{
    // std::nearbyint rounds halves to even in the default rounding mode.
    const double px = 317.5 + 635.0 * x / polygonWorldWidth;
    const double py = 317.5 - 635.0 * y / polygonWorldWidth;
    return {int(std::nearbyint(px)), int(std::nearbyint(py))};
}

} // namespace lumedra::fibonacci
