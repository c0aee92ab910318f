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

// The palette's sixteen colours by name, as the figures draw with them: QBColor(9) is
// palette::LightBlue.
namespace palette {
inline constexpr QRgb Black = RGB(0, 0, 0);
inline constexpr QRgb Blue = RGB(0, 0, 128);
inline constexpr QRgb Green = RGB(0, 128, 0);
inline constexpr QRgb Cyan = RGB(0, 128, 128);
inline constexpr QRgb Red = RGB(128, 0, 0);
inline constexpr QRgb Magenta = RGB(128, 0, 128);
inline constexpr QRgb Brown = RGB(128, 128, 0); // the palette's dark yellow
inline constexpr QRgb LightGrey = RGB(192, 192, 192);
inline constexpr QRgb Grey = RGB(128, 128, 128);
inline constexpr QRgb LightBlue = RGB(0, 0, 255);
inline constexpr QRgb LightGreen = RGB(0, 255, 0);
inline constexpr QRgb LightCyan = RGB(0, 255, 255);
inline constexpr QRgb LightRed = RGB(255, 0, 0);
inline constexpr QRgb LightMagenta = RGB(255, 0, 255);
inline constexpr QRgb LightYellow = RGB(255, 255, 0);
inline constexpr QRgb White = RGB(255, 255, 255);
} // namespace palette

} // namespace lumedra
