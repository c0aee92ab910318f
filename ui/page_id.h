// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#pragma once

namespace lumedra::ui {

// The program's pages, as the menus name them when they ask for one to be shown.
enum class PageId {
    None,         // no page: leaving a page without a target uncovers the one beneath
    Title,        // Form2, the title page
    Golden,       // Form1, the golden-number constructions
    Fibonacci,    // Form3, the Fibonacci page
    Comments,     // Form4, the comments editor
    Instructions, // Form5, the instructions viewer
};

} // namespace lumedra::ui
