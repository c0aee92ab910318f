// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#pragma once

#include <QRgb>

#include <cstdint>

namespace lumedra {

// The 16-colour palette by index 0..15 (0 black, 9 light blue, 12 light red, 15 white...).
// Out-of-range indices wrap modulo 16.
QRgb QBColor(int index);

// A colour from its red, green and blue components, 0..255 each.
constexpr QRgb RGB(int r, int g, int b)
{
    return 0xff000000u | (uint32_t(r & 0xff) << 16) | (uint32_t(g & 0xff) << 8) |
           uint32_t(b & 0xff);
}

// A colour written in the designs' form &H00BBGGRR& (blue in the high byte).
constexpr QRgb fromBgr(uint32_t bgr)
{
    return RGB(int(bgr & 0xff), int((bgr >> 8) & 0xff), int((bgr >> 16) & 0xff));
}

} // namespace lumedra
