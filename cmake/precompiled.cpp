// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
// The one source of the library that carries the precompiled headers (cmake/Precompiled.cmake).
