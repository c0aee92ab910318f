// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>

namespace lumedra::ui {

// A label of a page design: text, font, colour and place (twips, from its parent's top-left
// corner). Without a size it is sized to its text on a transparent background, as the designs'
// "auto" labels are; with a size it keeps that size.
QLabel* makeLabel(QWidget* parent, const QString& objectName, const QString& text,
                  const QFont& font, QColor color, QPoint placeTw, QSize sizeTw = {});

} // namespace lumedra::ui
