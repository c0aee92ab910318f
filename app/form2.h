// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#pragma once

#include "ui/page_window.h"

namespace lumedra::app {

// The title page, "NÚMERO DE OURO E SUCESSÃO DE FIBONACCI": the program's name in large red
// letters among pictures of its pages, and the menu that leads to every other page. It is shown
// at start and stays open, beneath the other pages, for the whole run.
class Form2 : public ui::PageWindow {
    Q_OBJECT
public:
    explicit Form2(QWidget* parent = nullptr);
};

} // namespace lumedra::app
