// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#include "icon_set.h"

#include <QPainter>
#include <QSvgRenderer>

namespace lumedra::icons {

QList<IconSize> iconSizes()
{
    // Below 48 pixels the golden rectangle would blur: those sizes have their own drawings, on
    // whole pixels.
    const QString scalable = QStringLiteral("app/lumedra.svg");
    return {
        {16, QStringLiteral("src/app/lumedra-16.svg"), 16},
        {22, QStringLiteral("src/app/lumedra-22.svg"), 22},
        {24, QStringLiteral("src/app/lumedra-22.svg"), 22},
        {32, QStringLiteral("src/app/lumedra-32.svg"), 32},
        {48, scalable, 48},
        {64, scalable, 64},
        {128, scalable, 128},
        {256, scalable, 256},
    };
}

QImage renderIcon(const QDir& assets, const IconSize& size)
{
    QSvgRenderer svg(assets.filePath(size.source));
    if (!svg.isValid())
        return {};
    QImage image(size.pixels, size.pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    const int margin = (size.pixels - size.drawn) / 2;
    svg.render(&painter, QRectF(margin, margin, size.drawn, size.drawn));
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

} // namespace lumedra::icons
