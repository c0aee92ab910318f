// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#pragma once

#include <QByteArray>

namespace lumedra::editor {

// The line spacings of the editor's "EspaçoLinhas" menu and "EspaçoLinha" list, in twips, in
// menu order: "1 espaço", "1.5 espaço", "2 espaços", "2.5 espaços", "3 espaços". The last
// continues the series (its third differences are constant: 450, 750, 1100, 1600, 2350).
inline constexpr int kLineSpacings[] = {450, 750, 1100, 1600, 2350};

// RTF with every "\pard", whatever its letter case, followed by "\sl" and `spacing` in twips
// (at least that much between lines): "\pard" becomes "\pard\sl1100". A line spacing that our
// writer put right after a \pard (\slN, \slmultM) is replaced, so the new spacing takes effect.
QByteArray withLineSpacing(const QByteArray& rtf, int spacing);

} // namespace lumedra::editor
