// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#pragma once

#include "editor/rtf/char_props.h"
#include "editor/rtf/para_props.h"

#include <cstdint>

namespace lumedra::rtf {

// Where the text of a group goes: the document, a table of the header, or nowhere.
enum class Dest : std::uint8_t {
    Text,   // document text
    Skip,   // a group that is skipped whole
    Ignore, // text ignored, groups inside still read (\listtable, \upr ...)
    FontTable,
    ColorTable,
    ListTable,
    List,
    ListLevel,
    LevelText,
    ListOverrideTable,
    ListOverride,
    PnDef,    // old-style list definition, \*\pn
    ListText, // \listtext and \pntext: the list marker as text, kept aside
};

// What a group of RTF carries: a group starts as a copy of the one around it, and what its
// words change ends with it.
struct RtfGroup {
    Dest dest = Dest::Text;
    bool opened = false;  // this group began its destination
    bool starred = false; // \* seen: skip the group unless a known destination follows
    int uc = 1;           // fallback characters after \uN
    CharProps chr;
    ParaProps para;
};

} // namespace lumedra::rtf
