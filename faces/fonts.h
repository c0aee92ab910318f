// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#pragma once

#include <QFont>
#include <QString>

namespace lumedra::faces {

// The pages were designed with three Windows faces: "Comic Sans MS", "MS Sans Serif" and
// "MS Serif". This is the one place that maps them to free faces, for two uses:
//
// - text of the pages' controls (labels, buttons, captions), drawn smooth: Comic Neue,
//   Liberation Sans and Liberation Serif. The Liberation faces have the widths of the faces the
//   pages were laid out with, so labels keep to their boxes (DejaVu Sans runs some 15 % wider);
// - text printed on a canvas, drawn pixel-exact without smoothing (fills and pixel probes need
//   exact colours): Comic Neue, DejaVu Sans and DejaVu Serif, whose hinting keeps small bold
//   letters bold and crisp where the Liberation faces thin out.

// Installs the control-text mapping as Qt font substitutions. Call once before any text is laid
// out; calling again is harmless.
void installFontSubstitutions();

// A font for a page's controls: design face name, size in points, bold or not.
QFont designFont(const QString& face, double points, bool bold = false);

// A font for text printed on a canvas (no smoothing).
QFont rasterFont(const QString& face, double points, bool bold = false);

// The free faces that stand for a design face (the name itself when it is not one of the three).
QString substituteFace(const QString& face);
QString rasterFace(const QString& face);

} // namespace lumedra::faces
