// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#pragma once

namespace lumedra::constants {

// The named constants of a formula, as short decimals (not the full-precision doubles of π and e).
inline constexpr double kPi = 3.14159265358979;
inline constexpr double kE = 2.718281828;
// The value a formula shows after a domain error.
inline constexpr double kDomainErrorValue = 1000;

} // namespace lumedra::constants
