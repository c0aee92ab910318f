// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#pragma once

#include <QTextFormat>

namespace lumedra::rtf {

// The language of a run of text, by the number RTF gives it in \langN (2070 European
// Portuguese, 1033 American English), kept in the run's character format under this property,
// so that spell-checkers of other programs take each run in its own language. Runs without it
// are the comments' own language, European Portuguese.
inline constexpr int kLanguageProperty = QTextFormat::UserProperty + 1;
inline constexpr int kEuropeanPortuguese = 2070;

} // namespace lumedra::rtf
