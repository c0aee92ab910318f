// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#pragma once

#include <cstdint>

namespace lumedra::rtf {

// The character format a group of RTF is in, as the file says it: the font and the colour by
// their numbers in the header's tables, the size in half points.
struct CharProps {
    int font = -1;       // -1: the document's default font
    int halfPoints = 24; // 12 points
    int color = 0;       // index in the colour table; 0 is normally "automatic"
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    bool hidden = false;
    std::int8_t vertical = 0; // 0 normal, 1 superscript, 2 subscript
    int language = 0;         // \langN; 0: the document's \deflang
    bool operator==(const CharProps&) const = default;
};

} // namespace lumedra::rtf
