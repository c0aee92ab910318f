// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#pragma once

#include "ui/page_window.h"

namespace lumedra::app {

// A page that this version of the program does not fill yet: its window of the right caption
// and size, and a "Ficheiro" menu to leave it or end the program.
class EmptyPage : public ui::PageWindow {
    Q_OBJECT
public:
    EmptyPage(const QString& caption, QPoint positionTw, QSize sizeTw, const QString& closeText,
              QWidget* parent = nullptr);
};

} // namespace lumedra::app
