// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#pragma once

#include <QStringList>

namespace lumedra::editor {

// The names of the screen fonts, as a reader knows them: in alphabetical order (letter case
// aside), each once, without the foundry Qt adds where two foundries make a face of the same
// name ("C059 [urw]" and "C059 [UKWN]" are both "C059"), and without the system's private faces.
QStringList screenFontFamilies();

} // namespace lumedra::editor
