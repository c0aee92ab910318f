// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#pragma once

#include <QDir>
#include <QImage>
#include <QList>
#include <QString>

namespace lumedra::icons {

// One PNG of the program's icon: its size in pixels, the drawing it is made from (a path under
// assets/) and the size that drawing is drawn at, centred, when it is made for a smaller grid
// (the 22-pixel drawing serves 24 with a pixel around it).
struct IconSize {
    int pixels;
    QString source;
    int drawn;

    QString fileName() const { return QStringLiteral("app/lumedra-%1.png").arg(pixels); }
};

// The sizes the icon is installed at, in the desktop's hicolor theme and as the window icon.
QList<IconSize> iconSizes();

// The PNG for one size, drawn from its SVG under the assets folder; a null image when the SVG
// cannot be read.
QImage renderIcon(const QDir& assets, const IconSize& size);

} // namespace lumedra::icons
