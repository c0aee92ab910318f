// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#pragma once

#include <QFont>
#include <QString>

namespace lumedra::ui {

// The pages were designed with three Windows faces. This is the one place that maps them to
// the nearest free faces: "Comic Sans MS" to Comic Neue, "MS Sans Serif" to Liberation Sans and
// "MS Serif" to Liberation Serif. The Liberation faces have the widths of the faces the pages
// were laid out with, so labels keep to their boxes (DejaVu Sans runs some 15 % wider).
// Call once before any text is laid out; calling again is harmless.
void installFontSubstitutions();

// A font of the design: face name as written there, size in points, bold or not.
QFont designFont(const QString& face, double points, bool bold = false);

// The free face that stands for a design face (the name itself when it is not one of the three).
QString substituteFace(const QString& face);

} // namespace lumedra::ui
