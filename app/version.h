// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#pragma once

namespace lumedra::app {
inline constexpr char kVersion[] = "0.1.0";
} // namespace lumedra::app
