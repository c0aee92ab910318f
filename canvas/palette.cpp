// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#include "canvas/palette.h"

namespace lumedra {

// Looks the colour up in a fixed sixteen-entry table.
QRgb QBColor(int index)
{
    // The position in this table is the palette index, so entry 9 is LightBlue and entry 15 is
    // White.
    static constexpr QRgb kPalette[16] = {
        palette::Black,    palette::Blue,         palette::Green,       palette::Cyan,
        palette::Red,      palette::Magenta,      palette::Brown,       palette::LightGrey,
        palette::Grey,     palette::LightBlue,    palette::LightGreen,  palette::LightCyan,
        palette::LightRed, palette::LightMagenta, palette::LightYellow, palette::White,
    };
    // Masking keeps the low four bits: 17 gives 1 (Blue) and -1 gives 15 (White).
    return kPalette[index & 15];
}

} // namespace lumedra
