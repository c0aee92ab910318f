// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
//
// lumedra-icons: makes the PNGs of the program's icon from its SVG drawings.
//
//   lumedra-icons [ASSETS]        (ASSETS: the source tree's assets/ folder)
//
// Writes ASSETS/app/lumedra-N.png for every size the icon is installed at. The PNGs are
// committed: they are the window icon and the desktop's icon, and tests/app/tst_icons fails
// when one no longer matches its drawing. Run it after changing assets/app/lumedra.svg or a
// drawing of assets/src/app/, on the offscreen platform: QT_QPA_PLATFORM=offscreen.
#include "icon_set.h"

#include <QGuiApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() > 1 || (args.size() == 1 && args.first().startsWith(QLatin1Char('-')))) {
        std::fprintf(stderr, "usage: lumedra-icons [ASSETS]\n");
        return 2;
    }
    const QDir assets(args.isEmpty() ? QStringLiteral(LUMEDRA_ASSETS_DIR) : args.first());
    for (const lumedra::icons::IconSize& size : lumedra::icons::iconSizes()) {
        const QImage image = lumedra::icons::renderIcon(assets, size);
        const QString out = assets.filePath(size.fileName());
        if (image.isNull()) {
            std::fprintf(stderr, "lumedra-icons: cannot read %s as SVG\n",
                         qPrintable(assets.filePath(size.source)));
            return 1;
        }
        if (!image.save(out, "PNG", 0)) {
            std::fprintf(stderr, "lumedra-icons: cannot write %s\n", qPrintable(out));
            return 1;
        }
        std::printf("wrote %s\n", qPrintable(out));
    }
    return 0;
}
