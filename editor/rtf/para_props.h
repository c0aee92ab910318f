// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#pragma once

#include <cstdint>

namespace lumedra::rtf {

// The paragraph format a group of RTF is in, as the file says it: measures in twips, the list
// by its \ls number and level.
struct ParaProps {
    std::int8_t align = 0; // 0 left, 1 centre, 2 right, 3 justify
    int left = 0;          // twips
    int right = 0;
    int first = 0;
    int before = 0;
    int after = 0;
    int lineSpacing = 0;       // \sl
    bool lineMultiple = false; // \slmult1
    int listOverride = 0;      // \ls
    int level = 0;             // \ilvl
    int pnStyle = 0;           // old-style list (\pn): a QTextListFormat::Style, 0 for none
};

} // namespace lumedra::rtf
