// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#pragma once

#include <QString>

namespace lumedra::files {

// Why a file could not be read or written, in European Portuguese, for a system error number
// (errno): "não há espaço livre no disco". Lower case, to follow a colon; a message that makes
// it a sentence of its own gives it its capital.
//
// The program's own words for the errors a file meets, whatever languages the system has
// installed (the C library's Portuguese needs locales that may be missing, and Qt words a few
// reasons in English); another error is said in the system's own Portuguese where it has one,
// or by its number.
QString systemReason(int error);

} // namespace lumedra::files
