// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#include "app/empty_page.h"

namespace lumedra::app {

EmptyPage::EmptyPage(const QString& caption, QPoint positionTw, QSize sizeTw,
                     const QString& closeText, QWidget* parent)
    : ui::PageWindow(caption, positionTw, sizeTw, parent)
{
    addFileLeaveEntry(closeText, ui::PageId::None);
    addQuitEntry();
    // Both ways out, the menu entry and the window's close, ask to leave towards PageId::None.
    connect(this, &ui::PageWindow::closeRequested, this,
            [this] { emit leaveRequested(ui::PageId::None); });
}

} // namespace lumedra::app
